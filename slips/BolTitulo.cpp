/*
 * Holds a slip's data, copies it, and turns it into the 44-digit bar code. Changing accessors make
 * the party or print texts they return, while const accessors fall back on shared empty objects,
 * so which overload a caller reaches decides whether memory is allocated or a shared beneficiary
 * is split off. The copy operations go through these accessors too. The bank name, the reference's
 * check digit and the bar code's free field come from the bank layout chosen by the bank code of
 * the account. The list stores slips by pointer, either as copies it makes or as objects handed
 * over to it.
 */
#include "slips/BolTitulo.h"

#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"

#include <QCoreApplication>

namespace korva::slips {

void TBolEndereco::Assign(const TBolEndereco& AEndereco) {
    Rua = AEndereco.Rua;
    Numero = AEndereco.Numero;
    Complemento = AEndereco.Complemento;
    Bairro = AEndereco.Bairro;
    Cidade = AEndereco.Cidade;
    EMail = AEndereco.EMail;
    Estado = AEndereco.Estado;
    CEP = AEndereco.CEP;
}

// Padding comes first, so an empty text turns into "000" and is then cleared like a typed "000".
// An empty code is thus the one sign of "no bank" that `Digito`, `CalcularDigitoNossoNumero` and
// `CodigoBarra` need to test.
void TBolBanco::setCodigo(const QString& codigo) {
    QString c = AjustarCampo(codigo, 3, false, u'0');
    if (c == QStringLiteral("000")) c.clear();
    if (c != fCodigo) fCodigo = c;
}

QString TBolBanco::Digito() const {
    if (fCodigo.isEmpty()) return {};
    return DigitoModulo11(fCodigo, 9, false);
}

// The two texts tell apart a bank that isn't available at all and a bank whose name isn't
// available.
QString TBolBanco::Nome() const {
    return chamarLayout(
        codigoLayout(fCodigo),
        QCoreApplication::translate("BolTitulo", "O banco %1 não está disponível"),
        QCoreApplication::translate("BolTitulo", "O nome do banco %1 não está disponível"),
        [](TBolBancoLayout& l) { return l.GetNomeBanco(); });
}

// A member added to the account reaches copies only if it is also listed here.
void TBolContaBancaria::Assign(const TBolContaBancaria& AContaBancaria) {
    Banco.Assign(AContaBancaria.Banco);
    CodigoAgencia = AContaBancaria.CodigoAgencia;
    DigitoAgencia = AContaBancaria.DigitoAgencia;
    PostoAgencia = AContaBancaria.PostoAgencia;
    NumeroConta = AContaBancaria.NumeroConta;
    DigitoConta = AContaBancaria.DigitoConta;
    NomeCliente = AContaBancaria.NomeCliente;
    TipoConta = AContaBancaria.TipoConta;
    UsoBanco = AContaBancaria.UsoBanco;
    TipoContrato = AContaBancaria.TipoContrato;
    NumeroContrato = AContaBancaria.NumeroContrato;
    DigitoContrato = AContaBancaria.DigitoContrato;
}

// Not virtual: called through a TBolPessoa reference, it copies just the party part of a
// beneficiary.
void TBolPessoa::Assign(const TBolPessoa& APessoa) {
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    Endereco.Assign(APessoa.Endereco);
    ContaBancaria.Assign(APessoa.ContaBancaria);
}

void TBolCedente::Assign(const TBolCedente& ACedente) {
    // The qualified name is needed: a plain `Assign(ACedente)` would pick this same method and
    // recurse without end.
    TBolPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

// Since the shared empty object is also a Partes, the initial value of LocalPagamento is what
// gives a slip without parts the default place of payment.
struct TBolTitulo::Partes {
    TBolPessoa Sacado, SacadoAvalista;
    QString LocalPagamento = kLocalPagamentoPadrao;
    QStringList Instrucoes;
    QString Parcela, DataJuliana, ChaveASBACE;
    TEmissaoQrCode EmissaoQrCode;
    TQrCodePIX QRCodePix;
};

// Defined here rather than in the header because the unique_ptr needs the complete Partes to
// destroy it.
TBolTitulo::TBolTitulo() = default;
TBolTitulo::~TBolTitulo() = default;

// Makes the parts on the first call, even if the caller only wants to read; read through a const
// slip to avoid that.
TBolTitulo::Partes& TBolTitulo::partes() {
    if (!m_partes) m_partes = std::make_unique<Partes>();
    return *m_partes;
}

// Slips without parts share this one object. A reference taken from it doesn't follow the slip:
// once the slip makes its own parts, the reference still shows the empty ones.
const TBolTitulo::Partes& TBolTitulo::partes() const {
    static const Partes vazias;
    return m_partes ? *m_partes : vazias;
}

// Splitting off uses the copy constructor, so unlike `Assign` it keeps the correspondent bank, CIP
// and the company's ids. Don't hold the returned reference across `PartilharCedente`: writing
// through an older one would change the beneficiary of both slips.
TBolCedente& TBolTitulo::Cedente() {
    // A beneficiary shared with another slip is copied before it changes.
    if (!m_cedente)
        m_cedente = std::make_shared<TBolCedente>();
    else if (m_cedente.use_count() > 1)
        m_cedente = std::make_shared<TBolCedente>(*m_cedente);
    return *m_cedente;
}

const TBolCedente& TBolTitulo::Cedente() const {
    static const TBolCedente vazio;
    return m_cedente ? *m_cedente : vazio;
}

// This and the following pairs work alike: the non-const form makes the parts if needed, the const
// form leaves the slip untouched.
TBolPessoa& TBolTitulo::Sacado() {
    return partes().Sacado;
}
const TBolPessoa& TBolTitulo::Sacado() const {
    return partes().Sacado;
}
TBolPessoa& TBolTitulo::SacadoAvalista() {
    return partes().SacadoAvalista;
}
const TBolPessoa& TBolTitulo::SacadoAvalista() const {
    return partes().SacadoAvalista;
}
TEmissaoQrCode& TBolTitulo::EmissaoQrCode() {
    return partes().EmissaoQrCode;
}
const TEmissaoQrCode& TBolTitulo::EmissaoQrCode() const {
    return partes().EmissaoQrCode;
}
TQrCodePIX& TBolTitulo::QRCodePix() {
    return partes().QRCodePix;
}
const TQrCodePIX& TBolTitulo::QRCodePix() const {
    return partes().QRCodePix;
}
QString& TBolTitulo::LocalPagamento() {
    return partes().LocalPagamento;
}
const QString& TBolTitulo::LocalPagamento() const {
    return partes().LocalPagamento;
}
QStringList& TBolTitulo::Instrucoes() {
    return partes().Instrucoes;
}
const QStringList& TBolTitulo::Instrucoes() const {
    return partes().Instrucoes;
}
QString& TBolTitulo::Parcela() {
    return partes().Parcela;
}
const QString& TBolTitulo::Parcela() const {
    return partes().Parcela;
}
QString& TBolTitulo::DataJuliana() {
    return partes().DataJuliana;
}
const QString& TBolTitulo::DataJuliana() const {
    return partes().DataJuliana;
}
QString& TBolTitulo::ChaveASBACE() {
    return partes().ChaveASBACE;
}
const QString& TBolTitulo::ChaveASBACE() const {
    return partes().ChaveASBACE;
}

// The copy gets a beneficiary of its own, not a share in the source's.
void TBolTitulo::Assign(const TBolTitulo& ATitulo) {
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    // Parties neither slip has stay unmade.
    if (m_cedente || ATitulo.m_cedente) Cedente().Assign(ATitulo.Cedente());
    // Testing both sides matters when only the target has parts: its payer, guarantor,
    // instructions and instalment must then be overwritten with empty values, and its place of
    // payment with the default.
    if (m_partes || ATitulo.m_partes) {
        Sacado().Assign(ATitulo.Sacado());
        SacadoAvalista().Assign(ATitulo.SacadoAvalista());
        LocalPagamento() = ATitulo.LocalPagamento();
        Instrucoes() = ATitulo.Instrucoes();
        Parcela() = ATitulo.Parcela();
    }
    // Null dates, empty texts and zero amounts are copied as well, so no old value survives in
    // these fields.
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
}

// Being const, it reads the beneficiary without splitting it off. The missing bank is tested first
// so that the user is told to fill it in, not that a bank is unavailable.
QString TBolTitulo::CalcularDigitoNossoNumero() const {
    const QString& banco = Cedente().ContaBancaria.Banco.Codigo();
    if (banco.isEmpty())
        throw ErroBoleto(QCoreApplication::translate(
            "BolTitulo", "Banco da conta do beneficiário não informado"));
    return chamarLayout(
        codigoLayout(banco),
        QCoreApplication::translate("BolTitulo",
                                    "Os boletos para o banco %1 não estão disponíveis"),
        QCoreApplication::translate(
            "BolTitulo", "O cálculo do dígito do nosso número para o banco %1 não está disponível"),
        [this](TBolBancoLayout& l) { return l.CalcularDigitoNossoNumero(*this); });
}

std::unique_ptr<TBolCobCodBar> TBolTitulo::CodigoBarra() {
    // `as_const` picks the reading overload; in this non-const method a plain `Cedente()` would
    // make a beneficiary or split off a shared one.
    const QString banco = codigoLayout(std::as_const(*this).Cedente().ContaBancaria.Banco.Codigo());
    if (banco.isEmpty())
        throw ErroBoleto(QCoreApplication::translate(
            "BolTitulo", "Banco da conta do beneficiário não informado"));
    // Everything is checked before the free field is asked for, so a refused slip leaves
    // ChaveASBACE as it was.
    bool semVencimento = false;
    // The layout is asked only when the due date is missing; if none is registered for the bank,
    // the flag stays false.
    if (!DataVencimento.isValid())
        if (auto l = RegistroLayouts::instancia().criar(QStringLiteral("TBolBanco") + banco))
            semVencimento = l->AceitaSemVencimento(*this);
    // Both branches fill four places, as each later field depends on its position.
    const QString fator = semVencimento
                              ? QStringLiteral("0000")
                              : AjustarCampo(FatorVencimento(DataVencimento), 4, false, u'0');
    const Money cents = ValorEmCentavos(ValorDocumento);
    // A minus sign would end up inside a field that must hold digits.
    if (cents.isNegative())
        throw ErroBoleto(
            QCoreApplication::translate("BolTitulo", "Valor do documento negativo (%1)")
                .arg(db::formatMoney(ValorDocumento)));
    // The width given to `arg` below is a minimum, so an eleventh digit would lengthen the code
    // and shift the free field.
    if (cents.units() > 9999999999LL)
        throw ErroBoleto(QCoreApplication::translate(
                             "BolTitulo",
                             "Valor do documento acima do que o código de barras comporta (%1): "
                             "o máximo é 99.999.999,99")
                             .arg(db::formatMoney(ValorDocumento)));
    // Ten digits of cents: 150.00 becomes "0000015000".
    const QString valor = QStringLiteral("%1").arg(cents.units(), 10, 10, QLatin1Char('0'));
    const QString livre =
        chamarLayout(banco,
                     QCoreApplication::translate(
                         "BolTitulo", "Os boletos para o banco %1 não estão disponíveis"),
                     QCoreApplication::translate(
                         "BolTitulo",
                         "A geração de código de barras para títulos do banco %1 não está "
                         "disponível"),
                     [this](TBolBancoLayout& l) { return l.GetCampoLivreCodigoBarra(*this); });
    // The free field comes from the bank's layout, so its length and content are checked here. The
    // comparison admits ASCII digits only, where QChar::isDigit would accept those of other
    // scripts.
    if (livre.size() != 25 ||
        std::any_of(livre.begin(), livre.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        throw ErroBoleto(
            QCoreApplication::translate("BolTitulo",
                                        "Campo livre do código de barras do banco %1 inválido "
                                        "(%2): são 25 dígitos")
                .arg(banco, livre));
    // 3 + 1 + 4 + 10 + 25 = 43 digits, still without the check digit, which is computed over them.
    const QString base = banco + u'9' + fator + valor + livre;
    // A result of 4 gives the digit 7. Results 0 and 1 would give 11 and 10, which don't fit one
    // place, so they become 1.
    int dv = 11 - DigitoModulo11(base, 9, true).toInt();
    if (dv == 0 || dv == 10 || dv == 11) dv = 1;
    // Written after the last check. For other banks it is emptied, so a key from an earlier call
    // with another bank doesn't remain.
    ChaveASBACE() = banco == QStringLiteral("021") ? livre : QString();
    // The check digit goes in fifth place: "3419", then 7, then the due factor, amount and free
    // field.
    return std::make_unique<TBolCobCodBar>(base.left(4) + QString::number(dv) + base.mid(4));
}

// The copy is a plain TBolTitulo even when the source is of a derived class. It is appended once
// complete, so a failed copy leaves the list unchanged.
int TBolTituloList::Add(const TBolTitulo& ATitulo) {
    auto copia = std::make_unique<TBolTitulo>();
    copia->Assign(ATitulo);
    m_items.push_back(std::move(copia));
    return Count() - 1;
}

// `end` also admits the position after the last slip, for inserting: with 3 slips the range is 0
// to 2, or 0 to 3 with `end`.
void TBolTituloList::checkIndex(int Index, bool end) const {
    if (Index < 0 || Index > Count() - (end ? 0 : 1))
        throw ErroBoleto(QCoreApplication::translate(
                             "BolTitulo", "Índice da lista de títulos fora dos limites (%1)")
                             .arg(Index));
}

// ATitulo must not be null, since `GetItem` and `FindInstanceOf` dereference what is stored. The
// slip is already handed over when the index is checked, so a bad index destroys it.
void TBolTituloList::Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo) {
    checkIndex(Index, true);
    m_items.insert(m_items.begin() + Index, std::move(ATitulo));
}

// The reference outlives insertions, which move pointers and not slips, but ends when the slip is
// removed or replaced.
TBolTitulo& TBolTituloList::GetItem(int Index) const {
    checkIndex(Index);
    return *m_items[std::size_t(Index)];
}

void TBolTituloList::SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo) {
    checkIndex(Index);
    m_items[std::size_t(Index)] = std::move(ATitulo);
}

// Compares addresses, not contents, so a slip passed to `Add` isn't found: the list holds its
// copy.
int TBolTituloList::IndexOf(const TBolTitulo* ATitulo) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)].get() == ATitulo) return i;
    return -1;
}

// Once found, the slip is destroyed and the caller's pointer is no longer usable. Later slips move
// down one index, so a loop that removes should run from the end.
int TBolTituloList::Remove(const TBolTitulo* ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0) m_items.erase(m_items.begin() + i);
    return i;
}

}  // namespace korva::slips
