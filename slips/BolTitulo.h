#pragma once
// One bank slip as an object graph: the slip owns its beneficiary, payer and guarantor; each
// party owns its address and bank account; an account owns its bank. The copy operations copy
// exactly the members a copy is meant to carry (an account's correspondent bank, a slip's PIX
// data and its computed keys stay behind), so they are spelled out member by member.
//
// A slip read from a return file fills only its own fields, so the parties, the print texts
// and the PIX data are kept apart and made on first change: reading one of them from a slip
// that has none gives the empty one (the default place of payment for LocalPagamento). The slips of
// one return share their beneficiary until one of them changes it.
//
//     TBolTitulo t;
//     t.Cedente().ContaBancaria.Banco.setCodigo("341");
//     t.NossoNumero = "12345678";
//     t.DataVencimento = QDate(2026, 1, 5);
//     t.ValorDocumento = Money::fromUnits(15000, 2);
//     std::unique_ptr<TBolCobCodBar> cb = t.CodigoBarra();   // 44 digits, typed line, picture
#include "slips/BolPixDados.h"
#include "slips/BolTipos.h"

#include <QDate>
#include <QImage>
#include <QStringList>
#include <memory>
#include <typeinfo>
#include <vector>

class QWidget;

namespace korva::report {
class Report;
}

namespace korva::slips {

class TBolCobCodBar;

class TBolEndereco {
  public:
    QString Rua, Numero, Complemento, Bairro, Cidade, EMail;
    TEstado Estado;
    TCEP CEP;
    void Assign(const TBolEndereco& AEndereco);
};

class TBolBanco {
  public:
    // The three-digit COMPE code; "000" (or nothing) stores an empty code.
    const QString& Codigo() const { return fCodigo; }
    void setCodigo(const QString& codigo);
    // The bank's check digit (modulus 11, weights 2 to 9); empty for an empty code.
    QString Digito() const;
    // The bank's name from its layout; fails when the bank has no layout.
    QString Nome() const;
    void Assign(const TBolBanco& ABanco) { setCodigo(ABanco.fCodigo); }

  private:
    QString fCodigo;
};

class TBolContaBancaria {
  public:
    TBolBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    // The bank the slip is issued through, and the account there.
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente,
        NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    QString BoletoResponsabilidade;  // "S": the instructions are the guarantor's
    int ImprimirDigitoBoleto = 0;    // 1: the bank reference is shown with "-" and its digit
    int NossoNumeroRegraPadrao = 0;  // 1: the layout's standard bank-reference rule
    // Copies the account proper; the correspondent bank, CIP and the print switches stay.
    void Assign(const TBolContaBancaria& AContaBancaria);
};

class TBolPessoa {
  public:
    virtual ~TBolPessoa() = default;
    TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
    QString NumeroCPFCGC;  // digits only
    QString Nome, RazaoSocial;
    TBolEndereco Endereco;
    TBolContaBancaria ContaBancaria;
    QString EnderecoCedente;  // the whole address on one line
    void Assign(const TBolPessoa& APessoa);
};

class TBolCedente : public TBolPessoa {
  public:
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente,
        DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;  // "1": the payer receipt shows the typed line
    bool Cedente7posicoes = false;
    // The party copy, then the agreement and beneficiary codes (the company's ids stay).
    void Assign(const TBolCedente& ACedente);
};

class TBolTitulo {
  public:
    TBolTitulo();
    virtual ~TBolTitulo();
    TBolTitulo(const TBolTitulo&) = delete;
    TBolTitulo& operator=(const TBolTitulo&) = delete;

    TTipoOcorrencia TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    TBolCedente& Cedente();
    const TBolCedente& Cedente() const;
    TBolPessoa& Sacado();
    const TBolPessoa& Sacado() const;
    // From now on this slip's beneficiary is the one of `modelo`, shared until either slip
    // changes it (the records of one return file all name the same beneficiary).
    void PartilharCedente(const TBolTitulo& modelo) { m_cedente = modelo.m_cedente; }
    static inline const QString kLocalPagamentoPadrao =
        QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QString& LocalPagamento();
    const QString& LocalPagamento() const;
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = TAceiteDocumento::adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = TImprimeFichaRegistro::tNao;
    TEspecieDocumento EspecieDocumento = TEspecieDocumento::edRecibo;
    // Dates; a null date is "not set".
    QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito,
        DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Money ValorDocumento, DescontoAbatimento, ValorCobrado, ValorDespesaCobranca, ValorAbatimento,
        ValorDesconto, ValorMoraJuros, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList& Instrucoes();
    const QStringList& Instrucoes() const;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;  // 1 registered collection, 0 unregistered
    QString& Parcela();
    const QString& Parcela() const;
    QString& DataJuliana();
    const QString& DataJuliana() const;
    // The free field of a bank-021 slip, set by CodigoBarra.
    QString& ChaveASBACE();
    const QString& ChaveASBACE() const;
    TEmissaoBoleto EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;
    TBolPessoa& SacadoAvalista();
    const TBolPessoa& SacadoAvalista() const;
    int GeraObsevacaoPadraoVariaveis = 0;  // 1: the standard instruction lines are added
    TEmissaoQrCode& EmissaoQrCode();
    const TEmissaoQrCode& EmissaoQrCode() const;
    TQrCodePIX& QRCodePix();
    const TQrCodePIX& QRCodePix() const;
    int TipoImpressaoBoleto = 0;

    // Copies the slip's data; DataJuliana, ChaveASBACE, the PIX data and TipoImpressaoBoleto
    // are the copy's own and stay as they are.
    void Assign(const TBolTitulo& ATitulo);

    // The 44-digit bar code; fails, leaving ChaveASBACE as it was, when the bank has no
    // layout or the slip's data cannot be coded. The caller owns the result.
    std::unique_ptr<TBolCobCodBar> CodigoBarra();
    // The check digit of NossoNumero, as the bank's layout computes it.
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    QString CalcularDigitoNossoNumero() const;

    // Output: each builds the slip's print form, fills it, uses it once and frees it.
    void Visualizar(QWidget* parent = nullptr);
    void Imprimir(QWidget* parent = nullptr);
    // Writes the slip as PDF into a private folder of the temporary folder and returns the
    // path; "I..." also prints, "V..." also previews. `MensagemInstrucao` receives the
    // instruction lines printed on the payer receipt.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao,
                     QStringList& MensagemInstrucao);
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();
    static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

  private:
    struct Partes;
    Partes& partes();
    const Partes& partes() const;
    std::shared_ptr<TBolCedente> m_cedente;  // null: the empty beneficiary
    std::unique_ptr<Partes> m_partes;        // null: no payer, guarantor, print texts or PIX
};

// An ordered list that owns its slips.
class TBolTituloList {
  public:
    TBolTituloList() = default;
    TBolTituloList(const TBolTituloList&) = delete;
    TBolTituloList& operator=(const TBolTituloList&) = delete;
    TBolTituloList(TBolTituloList&&) = default;
    TBolTituloList& operator=(TBolTituloList&&) = default;

    int Count() const { return int(m_items.size()); }
    // Appends a copy of the slip (TBolTitulo::Assign) and returns its index.
    int Add(const TBolTitulo& ATitulo);
    // Takes the slip over at Index.
    void Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo);
    TBolTitulo& GetItem(int Index) const;
    TBolTitulo& operator[](int Index) const { return GetItem(Index); }
    // Stores the slip at Index, releasing the one it replaces.
    void SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo);
    int IndexOf(const TBolTitulo* ATitulo) const;
    // Removes and releases that very slip; its former index, or -1.
    int Remove(const TBolTitulo* ATitulo);
    void Clear() { m_items.clear(); }
    // The first index from AStartAt whose slip is a T (exactly, or T or derived); -1 if none.
    template <class T>
    int FindInstanceOf(bool AExact, int AStartAt = 0) const {
        for (int i = std::max(0, AStartAt); i < Count(); ++i) {
            const TBolTitulo* t = m_items[std::size_t(i)].get();
            if (AExact ? typeid(*t) == typeid(T) : dynamic_cast<const T*>(t) != nullptr) return i;
        }
        return -1;
    }

  private:
    void checkIndex(int Index, bool end = false) const;
    std::vector<std::unique_ptr<TBolTitulo>> m_items;
};

}  // namespace korva::slips
