// Caixa, beneficiary-issued slips: the 6-digit beneficiary code and its digit, the 15 digits
// of the nosso número in three groups with the two constants (collection kind, issuer)
// between them, and the free field's own modulus 11 digit.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Cnab240.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("104");

struct Dados104 {
    QString beneficiario, sequencia, registro, emissao;
    explicit Dados104(const TBolTitulo& t)
        : beneficiario(obrigatorio(
              t.Cedente().CodigoCedente, 6,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código do beneficiário")), kBanco)),
          sequencia(numerico(t.NossoNumero, 15, kCampoNossoNumero, kBanco)),
          registro(t.CobrancaRegistrada == 1 ? QStringLiteral("1") : QStringLiteral("2")),
          emissao(t.EmissaoBoleto == TEmissaoBoleto::ebBancoEmite ? QStringLiteral("1")
                                                                  : QStringLiteral("4")) {}
    QString nosso17() const { return registro + emissao + sequencia; }
};

class Banco104 : public Cnab240 {
  public:
    Banco104() : Cnab240(kBanco) {}
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return dvMod11Zero(Dados104(t).nosso17());
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados104 d(t);
        const QString s = d.beneficiario + dvMod11Zero(d.beneficiario) + d.sequencia.mid(0, 3) +
                          d.registro + d.sequencia.mid(3, 3) + d.emissao + d.sequencia.mid(6, 9);
        return s + dvMod11Zero(s);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados104 d(t);
        agenciaCodigo =
            conta(t).CodigoAgencia + u'/' + d.beneficiario + u'-' + dvMod11Zero(d.beneficiario);
        nossoNumero = d.nosso17() + u'-' + dvMod11Zero(d.nosso17());
        carteira = t.CobrancaRegistrada == 1 ? QStringLiteral("RG") : QStringLiteral("SR");
    }

  protected:
    // Zeros, agência and its digit, the beneficiary code, zeros.
    QString beneficiarioHeader(const TBolTitulo& t) const override {
        const Dados104 d(t);
        return QString(20, u'0') + numerico(conta(t).CodigoAgencia, 5, kCampoAgencia, kBanco) +
               AjustarCampo(conta(t).DigitoAgencia, 1, false, u'0') + d.beneficiario +
               QString(8, u'0');
    }
    // The batch header names the beneficiary first (34 to 39, then zeros to 53), then as the
    // file header does.
    QString beneficiarioLote(const TBolTitulo& t) const override {
        return Dados104(t).beneficiario + beneficiarioHeader(t).mid(6);
    }
    // The beneficiary code, zeros, the modality (registration and issuer) and the 15 digits.
    QString contaNossoNumero(const TBolTitulo& t) const override {
        const Dados104 d(t);
        return d.beneficiario + QString(11, u'0') + d.registro + d.emissao + d.sequencia;
    }
    // The return's segment T of the beneficiary-issued layout: modality at 40 and 41, the
    // 15 digits of the nosso número at 42 to 56, the document number at 59 to 69.
    QString lerNossoNumero(const Registro& t) const override {
        return t.lerDigitos(42, 15, kCampoNossoNumero);
    }
    QString lerNumeroDocumento(const Registro& t) const override { return t.lerTexto(59, 11); }
    // The batch trailer counts and totals simple, pledged and discounted collection up to 92
    // and leaves 93 to 123 blank; the file trailer has no account count (30 to 35 blank).
    int totaisLote() const override { return 2; }
    bool contasNoTrailer() const override { return false; }
    // The versions of the layout for beneficiary codes of up to 6 digits, which this file
    // writes left-aligned with a zero after them.
    QString versaoArquivo() const override { return QStringLiteral("101"); }
    QString versaoLote() const override { return QStringLiteral("060"); }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco104() {
    return std::make_unique<Banco104>();
}

}  // namespace korva::slips::bancos
