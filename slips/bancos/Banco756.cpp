// Sicoob: carteira, cooperative, modality, client code, the nosso número with its digit
// (weights 3 1 9 7 from the left over cooperative, client and number) and the installment.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("756");

struct Dados756 {
    QString agencia, cliente, nosso;
    explicit Dados756(const TBolTitulo& t)
        : agencia(obrigatorio(conta(t).CodigoAgencia, 4,
                              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Cooperativa")),
                              kBanco)),
          cliente(obrigatorio(t.Cedente().CodigoCedente, 7,
                              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código do cliente")),
                              kBanco)),
          nosso(numerico(t.NossoNumero, 7, kCampoNossoNumero, kBanco)) {}
    QString dvNosso() const {
        static const int pesos[4] = {3, 1, 9, 7};
        const QString s = agencia + QStringLiteral("000") + cliente + nosso;
        int soma = 0;
        for (int i = 0; i < s.size(); ++i) soma += digito(s[i], s) * pesos[i % 4];
        const int r = soma % 11;
        return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
    }
};

class Banco756 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados756(t).dvNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados756 d(t);
        const QString carteira = obrigatorio(t.Carteira, 1, kCampoCarteira, kBanco);
        const QString modalidade =
            t.CobrancaRegistrada == 1 ? QStringLiteral("01") : QStringLiteral("02");
        const QString parcela =
            numerico(t.Parcela().isEmpty() ? QStringLiteral("1") : t.Parcela(), 3,
                     QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Parcela")), kBanco);
        return carteira + d.agencia + modalidade + d.cliente + d.nosso + d.dvNosso() + parcela;
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados756 d(t);
        agenciaCodigo = d.agencia + u'/' + d.cliente;
        nossoNumero = d.nosso + u'-' + d.dvNosso();
        carteira = t.Carteira;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco756() {
    return std::make_unique<Banco756>();
}

}  // namespace korva::slips::bancos
