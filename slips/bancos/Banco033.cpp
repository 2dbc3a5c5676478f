// Santander: "9", the 7-digit beneficiary code, the 12-digit nosso número with its digit,
// the IOF flag (0 but for insurers) and the carteira.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("033");

QString nosso12(const TBolTitulo& t) {
    return numerico(t.NossoNumero, 12, kCampoNossoNumero, kBanco);
}

class Banco033 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return dvMod11Zero(nosso12(t));
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const QString n = nosso12(t);
        return u'9' +
               obrigatorio(
                   t.Cedente().CodigoCedente, 7,
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código do beneficiário")),
                   kBanco) +
               n + dvMod11Zero(n) + u'0' + obrigatorio(t.Carteira, 3, kCampoCarteira, kBanco);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const QString n = nosso12(t);
        agenciaCodigo = conta(t).CodigoAgencia + QStringLiteral(" / ") + t.Cedente().CodigoCedente;
        nossoNumero = n + u'-' + dvMod11Zero(n);
        carteira = t.Carteira;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco033() {
    return std::make_unique<Banco033>();
}

}  // namespace korva::slips::bancos
