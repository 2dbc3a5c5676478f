// Safra, registered collection: the system digit "7", agência and its digit, the account and
// its digit, the nosso número with its digit and the collection type (1 issued by the bank,
// 2 by the beneficiary). The nosso número's digit takes weights 9 down to 2 from the left;
// a remainder of 0 gives 1 and a remainder of 1 gives 0.
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("422");

struct Dados422 {
    QString agencia, digitoAgencia, numeroConta, digitoConta, nosso;
    explicit Dados422(const TBolTitulo& t)
        : agencia(obrigatorio(conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco)),
          digitoAgencia(obrigatorio(
              conta(t).DigitoAgencia, 1,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Dígito da agência")), kBanco)),
          numeroConta(obrigatorio(conta(t).NumeroConta, 8, kCampoConta, kBanco)),
          digitoConta(obrigatorio(conta(t).DigitoConta, 1, kCampoDigitoConta, kBanco)),
          nosso(obrigatorio(t.NossoNumero, 8, kCampoNossoNumero, kBanco)) {}
    // Weights 9 down to 2 from the left (2 to 9 from the right): 1 for a remainder of 0,
    // 0 for a remainder of 1, else 11 minus it.
    QString dvNosso() const { return DigitoModulo11Ajustado(nosso, 9, false); }
};

// The collection type: a slip the bank issues (or issues again) is "1", one the beneficiary
// issues "2".
QChar tipoCobranca(const TBolTitulo& t) {
    return t.EmissaoBoleto == TEmissaoBoleto::ebBancoEmite ||
                   t.EmissaoBoleto == TEmissaoBoleto::ebBancoReemite
               ? u'1'
               : u'2';
}

// The wallets of the bank's collection layout: 1 simple, 2 linked. Any other (or none) is
// refused, never printed as given.
QString carteira422(const TBolTitulo& t) {
    const QString c = t.Carteira.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    if (!ok || !std::all_of(c.begin(), c.end(), [](QChar d) { return d >= u'0' && d <= u'9'; }) ||
        (n != 1 && n != 2))
        throw ErroBoleto(QCoreApplication::translate("Banco422",
                                                     "Carteira inválida para o banco 422 (%1): 1 "
                                                     "(cobrança simples) ou 2 (vinculada)")
                             .arg(c.left(10)));
    return c;
}

class Banco422 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados422(t).dvNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados422 d(t);
        return u'7' + d.agencia + d.digitoAgencia + d.numeroConta + d.digitoConta + d.nosso +
               d.dvNosso() + tipoCobranca(t);
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados422 d(t);
        agenciaCodigo = d.agencia + d.digitoAgencia + QStringLiteral("/ ") + d.numeroConta + u'-' +
                        d.digitoConta;
        nossoNumero = d.nosso + u'-' + d.dvNosso();
        carteira = carteira422(t);
    }
    TextosBanco TextosBoleto(const TBolTitulo& t) const override {
        TextosBanco r;
        r.localPagamento = {
            QStringLiteral("Até o vencimento pagável em qualquer banco. Após o vencimento, apenas "
                           "nas agências do Banco Safra.")};
        r.aceite = aceiteExtenso(t);
        return r;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco422() {
    return std::make_unique<Banco422>();
}

}  // namespace korva::slips::bancos
