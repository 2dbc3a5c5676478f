// Banco do Nordeste: agência, the account with the digit the bank gave it, the nosso número
// with its modulus-11 digit, the operation code of the wallet and "000".
#include "slips/bancos/Bancos.h"

#include <QCoreApplication>
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("004");

// The operation code each remittance wallet is coded with (and printed as "Carteira").
QString operacao(const TBolTitulo& t) {
    static const std::pair<const char*, const char*> tabela[] = {
        {"1", "21"}, {"2", "41"}, {"4", "21"}, {"5", "41"}, {"6", "31"}, {"I", "51"}};
    const QString carteira = t.Carteira.trimmed().toUpper();
    if (carteira.isEmpty())
        throw ErroBoleto(
            QCoreApplication::translate("Banco004", "Carteira em branco para o banco %1")
                .arg(kBanco));
    for (const auto& [c, op] : tabela)
        if (carteira == QLatin1String(c)) return QLatin1String(op);
    throw ErroBoleto(
        QCoreApplication::translate("Banco004",
                                    "Carteira inválida para o banco 004 (%1): são 1, 2, 4, 5, 6 "
                                    "ou I")
            .arg(t.Carteira));
}

struct Dados004 {
    QString agencia, numeroConta, digitoConta, nosso, operacao;
    explicit Dados004(const TBolTitulo& t)
        : agencia(obrigatorio(conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco)),
          numeroConta(obrigatorio(conta(t).NumeroConta, 7, kCampoConta, kBanco)),
          digitoConta(obrigatorio(conta(t).DigitoConta, 1, kCampoDigitoConta, kBanco)),
          nosso(obrigatorio(t.NossoNumero, 7, kCampoNossoNumero, kBanco)),
          operacao(bancos::operacao(t)) {}
    // Weights 2 to 8 from the right, 11 minus the remainder; 0 for a remainder of 0 or 1.
    QString dvNosso() const { return DigitoModulo11(nosso, 8, false); }
};

class Banco004 : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados004(t).dvNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados004 d(t);
        return d.agencia + d.numeroConta + d.digitoConta + d.nosso + d.dvNosso() + d.operacao +
               QStringLiteral("000");
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados004 d(t);
        agenciaCodigo = d.agencia + u'/' + d.numeroConta + u'-' + d.digitoConta;
        nossoNumero = d.nosso + u'-' + d.dvNosso();
        carteira = d.operacao;
    }
    TextosBanco TextosBoleto(const TBolTitulo&) const override {
        TextosBanco r;
        r.localPagamento = {
            QStringLiteral("ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DO NORDESTE"),
            QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO BANCO DO NORDESTE")};
        return r;
    }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco004() {
    return std::make_unique<Banco004>();
}

}  // namespace korva::slips::bancos
