#include "payables/satellites/ModalidadeRegras.h"

#include "frame/routines/Rotinas.h"
#include "platform/db/CpfCnpj.h"
#include "platform/db/Dataset.h"

#include <QDateTime>

namespace korva::payables {

using db::Decimal;

namespace {

// The money columns the checks compute with, read as exact text.
const QStringList kColunasValor = {QStringLiteral("VALOR"), QStringLiteral("VALOR_DOCUMENTO")};

std::optional<RecusaModalidade> aviso(const QString& msg,
                                      FocoModalidade foco = FocoModalidade::Nenhum) {
    return RecusaModalidade{msg, false, foco};
}
std::optional<RecusaModalidade> erro(const QString& msg,
                                     FocoModalidade foco = FocoModalidade::Nenhum) {
    return RecusaModalidade{msg, true, foco};
}

// A code compared as a number (phase A): "05" is 5; text that is no number counts as none.
int numero(const RegistroModalidade& r, const char* campo) {
    bool ok = false;
    const int n = r.texto(QString::fromLatin1(campo)).trimmed().toInt(&ok);
    return ok ? n : -1;
}
bool entre(int n, int de, int ate) {
    return n >= de && n <= ate;
}
bool umDe(int n, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), n) != l.end();
}
bool umDe(const QString& s, std::initializer_list<const char*> l) {
    for (const char* c : l)
        if (s == QLatin1String(c)) return true;
    return false;
}

// A bank code as a number; null or no number: -1.
qint64 banco(const RegistroModalidade& r, const char* campo) {
    bool ok = false;
    const qint64 n = r.texto(QString::fromLatin1(campo)).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

void contaComDoisDigitos(RegistroModalidade& r) {
    const QString t = r.texto(QStringLiteral("TIPO_CONTA")).trimmed();
    if (t == u"1" || t == u"2") r.define(QStringLiteral("TIPO_CONTA"), QStringLiteral("0") + t);
}

// A rule that names several fields: the first of them left empty, which takes the focus.
struct CampoObrigatorio {
    const char* coluna;
    FocoModalidade foco;
};
std::optional<FocoModalidade> primeiroVazio(const RegistroModalidade& r,
                                            std::initializer_list<CampoObrigatorio> campos) {
    for (const CampoObrigatorio& c : campos)
        if (r.vazio(QString::fromLatin1(c.coluna))) return c.foco;
    return std::nullopt;
}
const CampoObrigatorio kCampoTipoChave{"TIPO_CHAVE", FocoModalidade::TipoChave};
const CampoObrigatorio kCampoChavePix{"CHAVE_PIX", FocoModalidade::ChavePix};
const CampoObrigatorio kCampoQrCode{"PIX_QRCODE", FocoModalidade::QrCode};
const CampoObrigatorio kCampoTipoConta{"TIPO_CONTA", FocoModalidade::TipoConta};
const CampoObrigatorio kCampoTipoServico{"FINALIDADE_DOC", FocoModalidade::TipoServico};

// Modality 45: the PIX key; the four-field rule (bank 237) adds the account type.
std::optional<RecusaModalidade> chavePix(RegistroModalidade& r, bool quatroCampos) {
    const QString tipo = r.texto(QStringLiteral("TIPO_CHAVE")).trimmed();
    const QString chave = r.texto(QStringLiteral("CHAVE_PIX"));
    if (!tipo.isEmpty() && chave.trimmed().isEmpty())
        return aviso(MsgModalidade::ChaveSemPix, FocoModalidade::ChavePix);
    if (tipo == u"02" && !chave.contains(u'@'))
        return erro(MsgModalidade::ChaveEmail, FocoModalidade::ChavePix);
    if (tipo == u"03" && chave.trimmed().size() != 14 && chave.trimmed().size() != 11)
        return erro(MsgModalidade::ChaveCpfCnpj, FocoModalidade::ChavePix);
    contaComDoisDigitos(r);
    if (quatroCampos) {
        if (auto f = primeiroVazio(
                r, {kCampoTipoChave, kCampoChavePix, kCampoTipoConta, kCampoTipoServico}))
            return aviso(MsgModalidade::Pix237, *f);
    } else if (auto f = primeiroVazio(r, {kCampoTipoChave, kCampoChavePix, kCampoTipoServico})) {
        return aviso(MsgModalidade::Pix341, *f);
    }
    return std::nullopt;
}

// Modality 47: the QR code; the three-field rule (bank 237) adds the account type.
std::optional<RecusaModalidade> qrCode(RegistroModalidade& r, bool tresCampos) {
    contaComDoisDigitos(r);
    if (tresCampos) {
        if (auto f = primeiroVazio(r, {kCampoQrCode, kCampoTipoConta, kCampoTipoServico}))
            return aviso(MsgModalidade::QrCode237, *f);
    } else if (auto f = primeiroVazio(r, {kCampoQrCode, kCampoTipoServico})) {
        return aviso(MsgModalidade::QrCode341, *f);
    }
    return std::nullopt;
}

// A slip date counts as given when it is a real date (the old zero date counts as none).
bool dataPreenchida(const RegistroModalidade& r, const char* campo) {
    const QVariant v = r.valor(QString::fromLatin1(campo));
    if (v.isNull()) return false;
    const QDate d = v.toDate();
    return d.isValid() && d > QDate(1899, 12, 30);
}

std::optional<RecusaModalidade> camposBoleto(const RegistroModalidade& r) {
    if (r.vazio(QStringLiteral("CODIGO_BARRA_BOLETO")))
        return erro(MsgModalidade::CodigoBarras, FocoModalidade::CodigoBarras);
    if (!dataPreenchida(r, "DATA_VENCIMENTO_BOLETO"))
        return erro(MsgModalidade::DataVencimento, FocoModalidade::VencimentoBoleto);
    if (!dataPreenchida(r, "DATA_PAGAMENTO_BOLETO"))
        return erro(MsgModalidade::DataPagamento, FocoModalidade::PagamentoBoleto);
    return std::nullopt;
}

void bancoPadrao(RegistroModalidade& r) {
    if (r.vazio(QStringLiteral("CODIGO_BANCO")))
        r.define(QStringLiteral("CODIGO_BANCO"),
                 r.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
}

// Two decimals through the text "0.00": ties away from zero.
Decimal doisDecimais(const Decimal& d) {
    return d.roundSql(2);
}

// The digit of a branch or account of at most seven digits; nullopt for anything else.
std::optional<QString> digitoConta(const QString& numero) {
    const QString n = numero.trimmed();
    if (n.isEmpty() || n.size() > 7) return std::nullopt;
    for (QChar c : n)
        if (c < u'0' || c > u'9') return std::nullopt;
    return frame::CalculaDigitoConta(n);
}

}  // namespace

// --- The record --------------------------------------------------------------------------

RegistroModalidade RegistroModalidade::DaLinha(const db::Dataset& q) {
    std::map<QString, QVariant> campos;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        const QString nome = f.FieldName().toUpper();
        if (kColunasValor.contains(nome))
            campos[nome] = f.IsNull() ? QVariant() : QVariant(Decimal::fromFieldOr0(f).toQString());
        else
            campos[nome] = f.Value();
    }
    return RegistroModalidade(std::move(campos));
}

void RegistroModalidade::GravaAlteracoes(db::Dataset& q) const {
    for (const QString& c : m_alterados)
        if (db::Field* f = q.FindField(c)) f->SetValue(valor(c));
}

QVariant RegistroModalidade::valor(const QString& campo) const {
    const auto it = m_campos.find(campo.toUpper());
    return it == m_campos.end() ? QVariant() : it->second;
}
QString RegistroModalidade::texto(const QString& campo) const {
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
}
bool RegistroModalidade::vazio(const QString& campo) const {
    return texto(campo).trimmed().isEmpty();
}
Decimal RegistroModalidade::decimal(const QString& campo) const {
    const QString t = texto(campo).trimmed();
    if (t.isEmpty()) return Decimal();
    if (auto d = Decimal::parse(t.toStdString())) return *d;
    return Decimal::parseLocal(t).value_or(Decimal());
}
void RegistroModalidade::define(const QString& campo, const QVariant& v) {
    m_campos[campo.toUpper()] = v;
    m_alterados.insert(campo.toUpper());
}

// --- Phase A -----------------------------------------------------------------------------

std::optional<RecusaModalidade> ValidaCnpjCpfFavorecido(const RegistroModalidade& r,
                                                        const ContextoModalidade& c) {
    if (!c.validarCnpjCpf) return std::nullopt;
    if (r.vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")) &&
        r.vazio(QStringLiteral("CNPJ_CPF_FAVORECIDO")))
        return std::nullopt;
    const QString doc = r.texto(QStringLiteral("CNPJ_CPF_FAVORECIDO"));
    if (r.texto(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).trimmed() == u"J") {
        if (doc.trimmed().isEmpty() || !db::ValidaCNPJ(doc))
            return erro(MsgModalidade::CnpjFavorecido, FocoModalidade::DocumentoFavorecido);
    } else if (doc.trimmed().isEmpty() || !db::ValidaCPF(doc)) {
        return erro(MsgModalidade::CpfFavorecido, FocoModalidade::DocumentoFavorecido);
    }
    return std::nullopt;
}

std::optional<RecusaModalidade> ValidaModalidadeBanco(RegistroModalidade& r,
                                                      const ContextoModalidade& c) {
    const qint64 pagador = banco(r, "CODIGO_BANCO_MODALIDADE");
    const int mod = numero(r, "MODALIDADE_PAGAMENTO");
    switch (pagador) {
        case 237:
            if (mod == 45)
                if (auto x = chavePix(r, true)) return x;
            if (mod == 47)
                if (auto x = qrCode(r, true)) return x;
            return ValidaCnpjCpfFavorecido(r, c);
        case 399:
            if (numero(r, "FINALIDADE_DOC") != 22) return ValidaCnpjCpfFavorecido(r, c);
            return std::nullopt;
        case 1:
            if (!(mod == 11 || entre(mod, 16, 18) || entre(mod, 21, 24)))
                return ValidaCnpjCpfFavorecido(r, c);
            return std::nullopt;
        case 275:
            if (!(entre(mod, 16, 18) || entre(mod, 22, 27))) return ValidaCnpjCpfFavorecido(r, c);
            return std::nullopt;
        case 409:
            if (!entre(mod, 5, 7)) return ValidaCnpjCpfFavorecido(r, c);
            return std::nullopt;
        case 341:
            if (!(entre(mod, 16, 19) || umDe(mod, {22, 25, 27, 28})))
                if (auto x = ValidaCnpjCpfFavorecido(r, c)) return x;
            if (mod == 45)
                if (auto x = chavePix(r, false)) return x;
            if (mod == 47)
                if (auto x = qrCode(r, false)) return x;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// --- Phase B -----------------------------------------------------------------------------

std::optional<RecusaModalidade> ValidaModalidadeTitulo(RegistroModalidade& r,
                                                       const TituloParaModalidade& titulo,
                                                       const TotaisModalidade& totais,
                                                       const ContextoModalidade& c) {
    // The total against the title: the stored value of a changed record gives way to its new.
    const Decimal valor = r.decimal(QStringLiteral("VALOR"));
    const Decimal total =
        c.novo ? totais.aberto() + valor : totais.aberto() - c.valorArmazenado + valor;
    if (titulo.valorLiquido.redonda(2) < total.redonda(2))
        return aviso(MsgModalidade::ValorMaiorTitulo, FocoModalidade::Valor);

    const qint64 fornecedor = banco(r, "CODIGO_BANCO_FORNECEDOR");
    const Decimal documento = doisDecimais(r.decimal(QStringLiteral("VALOR_DOCUMENTO")));
    if (fornecedor != 33 && documento > Decimal(0)) {
        const bool confere = documento == doisDecimais(titulo.valor) ||
                             documento == doisDecimais(titulo.valorAberto) ||
                             documento == doisDecimais(titulo.valorAtualizado);
        if (!confere) return aviso(MsgModalidade::ValorDocumento, FocoModalidade::FormaPagamento);
    }

    const QString mod = r.texto(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed();
    if (fornecedor == 237 && mod == u"31") {
        const QString conta = r.texto(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
        if (conta.contains(u'.') || conta.contains(u'-'))
            return aviso(
                MsgModalidade::CaracteresEspeciais1 + conta + MsgModalidade::CaracteresEspeciais2,
                FocoModalidade::ContaFornecedor);
        const QString agencia = r.texto(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"));
        const auto da = digitoConta(agencia);
        if (!da)
            return aviso(MsgModalidade::DigitoConta1 + agencia + MsgModalidade::DigitoConta2,
                         FocoModalidade::AgenciaFornecedor);
        const auto dc = digitoConta(conta);
        if (!dc)
            return aviso(MsgModalidade::DigitoConta1 + conta + MsgModalidade::DigitoConta2,
                         FocoModalidade::ContaFornecedor);
        r.define(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), *da);
        r.define(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), *dc);
    }

    if (r.vazio(QStringLiteral("CODIGO_BANCO_MODALIDADE")))
        return erro(MsgModalidade::InformeBanco, FocoModalidade::BancoModalidade);
    const qint64 pagador = banco(r, "CODIGO_BANCO_MODALIDADE");

    if (pagador == 399) {
        if (umDe(mod, {"01", "02", "05", "07", "34", "30"}) && fornecedor != pagador)
            return aviso(MsgModalidade::MesmoBanco, FocoModalidade::BancoFornecedor);
        if (umDe(mod, {"03", "31"}) && fornecedor == pagador)
            return aviso(MsgModalidade::BancosDiferentes, FocoModalidade::BancoFornecedor);
    }
    if (pagador == 409 && umDe(mod, {"02", "03", "04"}) && fornecedor != 409)
        return aviso(MsgModalidade::Banco409, FocoModalidade::BancoFornecedor);
    if (pagador == 33 && !umDe(mod, {"11", "30", "31"}))
        r.define(QStringLiteral("CODIGO_BARRA_BOLETO"), QVariant());
    if (pagador == 237 && c.leiautePagfor && *c.leiautePagfor == u"CNAB 240") {
        bancoPadrao(r);
        if (mod == u"11")
            if (auto x = camposBoleto(r)) return x;
    }
    if (pagador == 756) {
        if (auto x = ValidaCnpjCpfFavorecido(r, c)) return x;
        bancoPadrao(r);
        if (mod == u"11")
            if (auto x = camposBoleto(r)) return x;
        if (mod != u"16")
            for (const char* campo :
                 {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                  "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                r.define(QString::fromLatin1(campo), QVariant());
    }
    return std::nullopt;
}

// --- Defaults and the portfolio ----------------------------------------------------------

PadroesModalidade PadroesNovaModalidade(qint64 id, qint64 titulo, const Decimal& valorAtualizado,
                                        const TotaisModalidade& totais,
                                        const QVariant& tipoContaFornecedor) {
    PadroesModalidade p;
    p.id = id;
    p.titulo = titulo;
    p.valor = valorAtualizado - totais.aberto();
    p.tipoConta = tipoContaFornecedor.toString().trimmed() == u"2" ? QStringLiteral("2")
                                                                   : QStringLiteral("1");
    return p;
}

Carteira CalculaCarteira(const Decimal& valorLiquido, const Decimal& semModalidade,
                         bool temRegistros, const Decimal& lancado, const Decimal& rejeitado,
                         bool baixado) {
    Carteira c;
    c.N = valorLiquido - semModalidade;
    c.F = c.N - (temRegistros ? lancado - rejeitado : Decimal());
    c.habilitaAdiciona = c.F > Decimal(0);
    if (!baixado) {
        if (!temRegistros)
            c.valorCarteira = c.N.isNegative() ? Decimal() : c.N.comoColuna(2);
        else if (c.N > Decimal(0))
            c.valorCarteira = c.F.isNegative() ? Decimal() : c.F.comoColuna(2);
    }
    return c;
}

}  // namespace korva::payables
