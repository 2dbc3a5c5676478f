// Banestes: the free field is the ASBACE key: nosso número, the account with its digit,
// the collection kind, the bank code and two check digits (modulus 10, then modulus 11 with
// weights 2 to 7; a remainder of 1 moves the first digit on by one and is computed again).
// The nosso número has two digits of its own, not in the key: D1 over its 8 digits with
// weights 9 down to 2, D2 over those and D1 with weights 10 down to 2, both from the left.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("021");

QString nosso8(const TBolTitulo& t) {
    return obrigatorio(t.NossoNumero, 8, kCampoNossoNumero, kBanco);
}

QString contaComDigito(const TBolTitulo& t) {
    obrigatorio(conta(t).NumeroConta, 10, kCampoConta, kBanco);
    obrigatorio(conta(t).DigitoConta, 1, kCampoDigitoConta, kBanco);
    return numerico(conta(t).NumeroConta.trimmed() + conta(t).DigitoConta.trimmed(), 11,
                    kCampoConta, kBanco);
}

// D1: weights 2 to 9 from the right over the 8 digits; D2: weights 2 to 10 from the right over
// those and D1, so the first digit takes 10. Each 11 minus the remainder, 0 for 0 or 1.
QString digitosNosso(const QString& nosso) {
    const QString d1 = DigitoModulo11(nosso, 9, false);
    return d1 + DigitoModulo11(nosso + d1, 10, false);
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

// The account's digits in groups of three from the right, joined by dots (00.000.000).
QString contaPontuada(const TBolTitulo& t) {
    QString digitos = RemoverZerosEsquerda(contaComDigito(t));
    digitos = QString(std::max<qsizetype>(0, 8 - digitos.size()), u'0') + digitos;
    QStringList grupos;
    for (qsizetype fim = digitos.size(); fim > 0; fim -= 3)
        grupos.prepend(digitos.mid(std::max<qsizetype>(0, fim - 3), std::min<qsizetype>(3, fim)));
    return grupos.join(u'.');
}

class Banco021 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return digitosNosso(nosso8(t));
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const QString base =
            nosso8(t) + contaComDigito(t) +
            (t.CobrancaRegistrada == 1 ? QStringLiteral("4") : QStringLiteral("2")) + kBanco;
        return base + duploDigito(base);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        // The agency is printed as given, but never left out: " / 06.573.315" names no branch.
        obrigatorio(conta(t).CodigoAgencia, 5, kCampoAgencia, kBanco);
        agenciaCodigo = conta(t).CodigoAgencia.trimmed() + QStringLiteral(" / ") + contaPontuada(t);
        nossoNumero = nosso8(t) + u'-' + digitosNosso(nosso8(t));
        carteira = t.Carteira;
    }
    TextosBanco TextosBoleto(const TBolTitulo&) const override {
        TextosBanco r;
        r.localPagamento = {QStringLiteral("PAGÁVEL PREFERENCIALMENTE NA REDE BANESTES")};
        return r;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco021() {
    return std::make_unique<Banco021>();
}

}  // namespace korva::slips::bancos
