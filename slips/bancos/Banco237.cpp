// Bradesco: agência, carteira, nosso número, conta and a zero; the nosso número's digit is
// modulus 11 with weights 2 to 7 over carteira and number, "P" for a remainder of 1.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Cnab400.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("237");

struct Dados237 {
    QString agencia, numeroConta, carteira, nosso;
    explicit Dados237(const TBolTitulo& t)
        : agencia(obrigatorio(bancos::conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco)),
          numeroConta(obrigatorio(bancos::conta(t).NumeroConta, 7, kCampoConta, kBanco)),
          carteira(obrigatorio(t.Carteira, 2, kCampoCarteira, kBanco)),
          nosso(numerico(t.NossoNumero, 11, kCampoNossoNumero, kBanco)) {}
    QString dvNosso() const { return digitoNosso(carteira, nosso); }
    // The digit needs only carteira and number, not the account.
    static QString digitoNosso(const QString& carteira, const QString& nosso) {
        const int r = DigitoModulo11(carteira + nosso, 7, true).toInt();
        if (r == 0) return QStringLiteral("0");
        if (r == 1) return QStringLiteral("P");
        return QString::number(11 - r);
    }
};

class Banco237 : public Cnab400 {
  public:
    Banco237() : Cnab400(kBanco, QStringLiteral("BRADESCO")) {}
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados237::digitoNosso(numerico(t.Carteira, 2, kCampoCarteira, kBanco),
                                     numerico(t.NossoNumero, 11, kCampoNossoNumero, kBanco));
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados237 d(t);
        return d.agencia + d.carteira + d.nosso + d.numeroConta + u'0';
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados237 d(t);
        const TBolContaBancaria& c = conta(t);
        agenciaCodigo =
            d.agencia + (c.DigitoAgencia.isEmpty() ? QString() : u'-' + c.DigitoAgencia) + u'/' +
            d.numeroConta + (c.DigitoConta.isEmpty() ? QString() : u'-' + c.DigitoConta);
        nossoNumero = d.carteira + u'/' + d.nosso + u'-' + d.dvNosso();
        carteira = d.carteira;
    }

  protected:
    QString contaHeader(const TBolTitulo& t) const override {
        // The company's code at the bank, 20 digits.
        return numerico(t.Cedente().CodigoCedente, 20,
                        QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código da empresa")),
                        kBanco);
    }
    QString nossoNumeroArquivo(const TBolTitulo& t) const override {
        const Dados237 d(t);
        return d.nosso + d.dvNosso();
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco237() {
    return std::make_unique<Banco237>();
}

}  // namespace korva::slips::bancos
