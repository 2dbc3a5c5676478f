// Sicredi: collection kind, carteira, the 9-digit nosso número (year, byte, sequence and
// digit), cooperative, post, beneficiary code, the value flag, a zero and the field's digit.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("748");

// Modulus 11, weights 2 to 9: 0 when the remainder is 0 or 1, else 11 minus it.
QString dv748(const QString& n) {
    const int r = DigitoModulo11(n, 9, true).toInt();
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

struct Dados748 {
    QString agencia, posto, cedente, nosso8;
    explicit Dados748(const TBolTitulo& t)
        : agencia(obrigatorio(conta(t).CodigoAgencia, 4,
                              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Cooperativa")),
                              kBanco)),
          posto(obrigatorio(conta(t).PostoAgencia, 2,
                            QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Posto")), kBanco)),
          cedente(obrigatorio(
              t.Cedente().CodigoCedente, 5,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código do beneficiário")), kBanco)),
          nosso8(numerico(t.NossoNumero, 8, kCampoNossoNumero, kBanco)) {}
    QString dvNosso() const { return dvMod11Zero(agencia + posto + cedente + nosso8); }
};

class Banco748 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados748(t).dvNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados748 d(t);
        const QString s = (t.CobrancaRegistrada == 1 ? QStringLiteral("1") : QStringLiteral("3")) +
                          QStringLiteral("1") + d.nosso8 + d.dvNosso() + d.agencia + d.posto +
                          d.cedente + (t.ValorDocumento.isZero() ? u'0' : u'1') + u'0';
        return s + dv748(s);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados748 d(t);
        agenciaCodigo = d.agencia + u'.' + d.posto + u'.' + d.cedente;
        nossoNumero = d.nosso8.left(2) + u'/' + d.nosso8.mid(2) + u'-' + d.dvNosso();
        carteira = t.Carteira;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco748() {
    return std::make_unique<Banco748>();
}

}  // namespace korva::slips::bancos
