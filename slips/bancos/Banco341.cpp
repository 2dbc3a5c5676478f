// Itaú: carteira, nosso número and its DAC, agência, conta and its DAC, then zeros.
#include "slips/bancos/Bancos.h"

#include <QCoreApplication>
#include "slips/bancos/Cnab400.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("341");

struct Dados341 {
    QString agencia, numeroConta, carteira, nosso;
    explicit Dados341(const TBolTitulo& t)
        : agencia(obrigatorio(bancos::conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco)),
          numeroConta(obrigatorio(bancos::conta(t).NumeroConta, 5, kCampoConta, kBanco)),
          carteira(obrigatorio(t.Carteira, 3, kCampoCarteira, kBanco)),
          nosso(numerico(t.NossoNumero, 8, kCampoNossoNumero, kBanco)) {
        // These portfolios lay their free field out otherwise (document number, client code):
        // refused rather than coded with the common layout.
        static const QStringList outras = {QStringLiteral("106"), QStringLiteral("107"),
                                           QStringLiteral("122"), QStringLiteral("142"),
                                           QStringLiteral("143"), QStringLiteral("195"),
                                           QStringLiteral("196"), QStringLiteral("198")};
        if (outras.contains(carteira))
            throw ErroBoleto(
                QCoreApplication::translate("Banco341",
                                            "Carteira %1 do banco 341 não está disponível: o campo "
                                            "livre dessa carteira tem outro leiaute")
                    .arg(carteira));
    }
    // The portfolios whose DAC takes only carteira and nosso número. The bank's CNAB 400
    // manual (note 23) names its escritural portfolios (note 5: 104, 112, 138, 147) and the
    // direct ones 126, 131, 145, 150 and 168; its slip annex has 146 where note 23 has 145, so
    // both are kept. Every other portfolio takes agência and conta too.
    bool semConta() const {
        static const QStringList c = {QStringLiteral("104"), QStringLiteral("112"),
                                      QStringLiteral("126"), QStringLiteral("131"),
                                      QStringLiteral("138"), QStringLiteral("145"),
                                      QStringLiteral("146"), QStringLiteral("147"),
                                      QStringLiteral("150"), QStringLiteral("168")};
        return c.contains(carteira);
    }
    QString dacNosso() const {
        return DigitoModulo10(semConta() ? carteira + nosso
                                         : agencia + numeroConta + carteira + nosso);
    }
    QString dacConta() const { return DigitoModulo10(agencia + numeroConta); }
};

class Banco341 : public Cnab400 {
  public:
    Banco341() : Cnab400(kBanco, QStringLiteral("BANCO ITAU SA")) {}
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados341(t).dacNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados341 d(t);
        return d.carteira + d.nosso + d.dacNosso() + d.agencia + d.numeroConta + d.dacConta() +
               QStringLiteral("000");
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados341 d(t);
        agenciaCodigo = d.agencia + u'/' + d.numeroConta + u'-' + d.dacConta();
        nossoNumero = d.carteira + u'/' + d.nosso + u'-' + d.dacNosso();
        carteira = d.carteira;
    }

  protected:
    QString contaHeader(const TBolTitulo& t) const override {
        const Dados341 d(t);
        return d.agencia + QStringLiteral("00") + d.numeroConta + d.dacConta();
    }
    QString nossoNumeroArquivo(const TBolTitulo& t) const override { return Dados341(t).nosso; }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco341() {
    return std::make_unique<Banco341>();
}

}  // namespace korva::slips::bancos
