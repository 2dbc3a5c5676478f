// HSBC in its two forms, named by the slip's wallet. CNR (not registered): the beneficiary
// code, the 13-digit document number, the due date as day of the year and the year's last
// digit, and the product "2"; the bank reference printed is those 13 digits with DV1, the
// type (4 with a due date, 5 without) and DV2. CSB (registered): the 11-digit bank number
// (10 digits and a weights-2-to-7 digit), agência, the collection account, "00" and "1".
#include "slips/bancos/Bancos.h"

#include <QCoreApplication>
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("399");

enum class Forma { CNR, CSB };

// The form is the wallet's, and it must agree with the slip's collection kind, which picks
// the print form.
Forma forma(const TBolTitulo& t) {
    const QString c = t.Carteira.trimmed().toUpper();
    if (c == QStringLiteral("CNR")) {
        if (t.CobrancaRegistrada != 0)
            throw ErroBoleto(
                QCoreApplication::translate("Banco399",
                                            "Carteira CNR do banco 399 é de cobrança sem registro, "
                                            "mas o título está como cobrança registrada"));
        return Forma::CNR;
    }
    if (c == QStringLiteral("CSB")) {
        if (t.CobrancaRegistrada != 1)
            throw ErroBoleto(
                QCoreApplication::translate("Banco399",
                                            "Carteira CSB do banco 399 é de cobrança registrada, "
                                            "mas o título está como cobrança sem registro"));
        return Forma::CSB;
    }
    throw ErroBoleto(
        QCoreApplication::translate("Banco399",
                                    "Carteira inválida para o banco 399 (%1): CNR (sem registro) "
                                    "ou CSB (registrada)")
            .arg(t.Carteira));
}

// Weights 9 down to 2 from the right, repeated; the remainder of 11, 0 for 10.
QString dvCnr(const QString& numero) {
    int soma = 0, peso = 9;
    for (int i = int(numero.size()) - 1; i >= 0; --i) {
        soma += digito(numero[i], numero) * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    return QString::number(r == 10 ? 0 : r);
}

struct Cnr {
    QString beneficiario, documento, dv1, tipo, dv2, juliana;
    explicit Cnr(const TBolTitulo& t)
        : beneficiario(obrigatorio(
              t.Cedente().CodigoCedente, 7,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código do beneficiário")), kBanco)),
          documento(obrigatorio(t.NossoNumero, 13, kCampoNossoNumero, kBanco)) {
        const QDate& v = t.DataVencimento;
        dv1 = dvCnr(documento);
        tipo = v.isValid() ? QStringLiteral("4") : QStringLiteral("5");
        // The three numbers added whole: 13 digits with DV1 and type, the beneficiary code
        // and, with a due date, that date as DDMMYY.
        qint64 soma = (documento + dv1 + tipo).toLongLong() + beneficiario.toLongLong();
        if (v.isValid()) soma += v.toString(QStringLiteral("ddMMyy")).toLongLong();
        dv2 = dvCnr(QString::number(soma));
        juliana = v.isValid() ? QStringLiteral("%1").arg(v.dayOfYear(), 3, 10, QLatin1Char('0')) +
                                    QString::number(v.year() % 10)
                              : QStringLiteral("0000");
    }
    QString codigo() const { return documento + dv1 + tipo + dv2; }
};

// The collection account as the bank gives it: 5 digits and a 2-digit suffix. A shorter one
// would be padded into another account, so it is refused.
QString contaCobrancaCsb(const TBolTitulo& t) {
    const QString campo = QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Conta de cobrança"));
    const QString c = obrigatorio(conta(t).NumeroConta, 7, campo, kBanco);
    if (conta(t).NumeroConta.trimmed().size() != 7)
        throw ErroBoleto(QCoreApplication::translate("Banco399",
                                                     "%1 do banco 399 com %2 dígitos (%3): são 7, "
                                                     "a conta de 5 e o sufixo de 2")
                             .arg(nomeCampo(campo))
                             .arg(conta(t).NumeroConta.trimmed().size())
                             .arg(conta(t).NumeroConta.trimmed()));
    return c;
}

struct Csb {
    QString numero, agencia, contaCobranca;
    explicit Csb(const TBolTitulo& t)
        : numero(obrigatorio(t.NossoNumero, 10, kCampoNossoNumero, kBanco)),
          agencia(obrigatorio(conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco)),
          contaCobranca(contaCobrancaCsb(t)) {}
    // Weights 2 to 7 from the right, 11 minus the remainder; 0 for a remainder of 0 or 1.
    QString dv() const { return DigitoModulo11(numero, 7, false); }
};

class Banco399 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        if (forma(t) == Forma::CSB) return Csb(t).dv();
        const Cnr c(t);
        return c.dv1 + c.tipo + c.dv2;
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        if (forma(t) == Forma::CSB) {
            const Csb c(t);
            return c.numero + c.dv() + c.agencia + c.contaCobranca + QStringLiteral("001");
        }
        const Cnr c(t);
        return c.beneficiario + c.documento + c.juliana + u'2';
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString& especie, QString&) const override {
        if (forma(t) == Forma::CSB) {
            const Csb c(t);
            agenciaCodigo = c.agencia + u' ' + c.contaCobranca;
            nossoNumero = c.numero + c.dv();
            carteira = QStringLiteral("CSB");
            especie = QStringLiteral("PD");
            return;
        }
        const Cnr c(t);
        agenciaCodigo = c.beneficiario;
        nossoNumero = c.codigo();
        carteira = QStringLiteral("CNR");
    }
    TextosBanco TextosBoleto(const TBolTitulo& t) const override {
        TextosBanco r;
        r.localPagamento = {QStringLiteral("PAGAR PREFERENCIALMENTE EM AGÊNCIA DO HSBC")};
        r.aceite = aceiteExtenso(t);
        if (forma(t) == Forma::CNR) r.parcela = QStringLiteral("001 / 001");
        return r;
    }
    bool AceitaSemVencimento(const TBolTitulo& t) const override { return forma(t) == Forma::CNR; }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco399() {
    return std::make_unique<Banco399>();
}

}  // namespace korva::slips::bancos
