// Banestes: the free field is the ASBACE key: nosso número, the account with its digit,
// the collection kind, the bank code and two check digits (modulus 10, then modulus 11 with
// weights 2 to 7; a remainder of 1 moves the first digit on by one and is computed again).
// The check digit of the nosso número alone is not coded here: the slip shows the number.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("021");

QString nosso8(const TBolTitulo& t) {
    return numerico(t.NossoNumero, 8, QStringLiteral("Nosso Número"), kBanco);
}

// The two check digits of the key's first 23 digits.
QString duploDigito(const QString& base) {
    int d1 = DigitoModulo10(base).toInt();
    for (;;) {
        const int r = DigitoModulo11(base + QString::number(d1), 7, true).toInt();
        if (r == 0) return QString::number(d1) + u'0';
        if (r != 1) return QString::number(d1) + QString::number(11 - r);
        d1 = (d1 + 1) % 10;
    }
}

class Banco021 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        obrigatorio(conta(t).NumeroConta, 10, QStringLiteral("Conta"), kBanco);
        obrigatorio(conta(t).DigitoConta, 1, QStringLiteral("Dígito da conta"), kBanco);
        const QString contaDv = numerico(conta(t).NumeroConta + conta(t).DigitoConta, 11,
                                         QStringLiteral("Conta"), kBanco);
        const QString base =
            nosso8(t) + contaDv +
            (t.CobrancaRegistrada == 1 ? QStringLiteral("4") : QStringLiteral("2")) + kBanco;
        return base + duploDigito(base);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        agenciaCodigo =
            conta(t).CodigoAgencia + u'/' + conta(t).NumeroConta + u'-' + conta(t).DigitoConta;
        nossoNumero = nosso8(t);
        carteira = t.Carteira;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco021() {
    return std::make_unique<Banco021>();
}

}  // namespace korva::slips::bancos
