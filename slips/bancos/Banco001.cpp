// Banco do Brasil: the agreement number decides the free field. With 7 digits, six zeros,
// the 17-digit nosso número (agreement and 10 digits) and the carteira; with 4 or 6 digits,
// the 11-digit nosso número (agreement and sequence), agência, conta and carteira.
#include "slips/bancos/Bancos.h"

#include <QCoreApplication>
#include <algorithm>
#include "slips/bancos/Cnab240.h"
#include "slips/bancos/Comum.h"

namespace korva::slips::bancos {
namespace {

const QString kBanco = QStringLiteral("001");

struct Dados001 {
    QString convenio, nosso, carteira;
    const TBolTitulo& t;
    explicit Dados001(const TBolTitulo& titulo) : t(titulo) {
        convenio = titulo.Cedente().CodigoConvenio.trimmed();
        if (convenio.size() != 4 && convenio.size() != 6 && convenio.size() != 7)
            throw ErroBoleto(
                QCoreApplication::translate("Banco001",
                                            "Convênio inválido para o banco 001 (%1): são 4, 6 "
                                            "ou 7 dígitos")
                    .arg(convenio));
        numerico(convenio, convenio.size(),
                 QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Convênio")), kBanco);
        const int tam = convenio.size() == 7 ? 10 : 11 - int(convenio.size());
        nosso = convenio + numerico(titulo.NossoNumero, tam, kCampoNossoNumero, kBanco);
        carteira = obrigatorio(titulo.Carteira, 2, kCampoCarteira, kBanco);
    }
    // Weights 9 down to 2 from the right; a remainder of 10 is written X.
    QString dvNosso() const {
        if (convenio.size() == 7) return {};
        int soma = 0, peso = 9;
        for (int i = int(nosso.size()) - 1; i >= 0; --i) {
            soma += digito(nosso[i], nosso) * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int r = soma % 11;
        return r == 10 ? QStringLiteral("X") : QString::number(r);
    }
};

class Banco001 : public Cnab240 {
  public:
    Banco001() : Cnab240(kBanco) {}
    QString GetNomeBanco() const override { return nomeBanco(kBanco); }
    QString CalcularDigitoNossoNumero(const TBolTitulo& t) const override {
        return Dados001(t).dvNosso();
    }
    QString GetCampoLivreCodigoBarra(const TBolTitulo& t) const override {
        const Dados001 d(t);
        if (d.convenio.size() == 7) return QStringLiteral("000000") + d.nosso + d.carteira;
        return d.nosso + obrigatorio(conta(t).CodigoAgencia, 4, kCampoAgencia, kBanco) +
               obrigatorio(conta(t).NumeroConta, 8, kCampoConta, kBanco) + d.carteira;
    }
    void FormatarBoleto(const TBolTitulo& t, QString& agenciaCodigo, QString& nossoNumero,
                        QString& carteira, QString&, QString&) const override {
        const Dados001 d(t);
        const TBolContaBancaria& c = conta(t);
        agenciaCodigo = c.CodigoAgencia +
                        (c.DigitoAgencia.isEmpty() ? QString() : u'-' + c.DigitoAgencia) +
                        QStringLiteral(" / ") + c.NumeroConta +
                        (c.DigitoConta.isEmpty() ? QString() : u'-' + c.DigitoConta);
        const QString dv = d.dvNosso();
        nossoNumero = dv.isEmpty() ? d.nosso : d.nosso + u'-' + dv;
        carteira = d.carteira;
    }

  protected:
    // Agreement (9), "0014" collection, carteira, variation; agência, conta and digits.
    QString beneficiarioHeader(const TBolTitulo& t) const override {
        const Dados001 d(t);
        const TBolContaBancaria& c = conta(t);
        return numerico(d.convenio, 9, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Convênio")),
                        kBanco) +
               QStringLiteral("0014") + d.carteira + QStringLiteral("000  ") +
               numerico(c.CodigoAgencia, 5, kCampoAgencia, kBanco) +
               AjustarCampo(c.DigitoAgencia, 1, true) +
               numerico(c.NumeroConta, 12, kCampoConta, kBanco) +
               AjustarCampo(c.DigitoConta, 1, true) + u' ';
    }
    // Conta, its digit, a blank, and the nosso número left-aligned in 20 positions.
    QString contaNossoNumero(const TBolTitulo& t) const override {
        const Dados001 d(t);
        const TBolContaBancaria& c = conta(t);
        const QString dv = d.dvNosso();
        return numerico(c.NumeroConta, 12, kCampoConta, kBanco) +
               AjustarCampo(c.DigitoConta, 1, true) + u' ' + AjustarCampo(d.nosso + dv, 20, true);
    }
    // The return's segment T holds the nosso número as the remittance wrote it: its digits
    // (with the check digit, X for ten, of the 4- and 6-digit agreements) left-aligned in 38
    // to 57, blanks after. A blank, a letter or a blank between digits refuses.
    QString lerNossoNumero(const Registro& r) const override {
        const QString campo = r.ler(38, 20);
        const QString n = r.lerTexto(38, 20);
        const bool digitos =
            !n.isEmpty() && campo.startsWith(n) &&
            std::all_of(n.begin(), n.end() - 1, [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
            ((n.back() >= u'0' && n.back() <= u'9') || (n.size() == 12 && n.back() == u'X'));
        if (!digitos)
            r.recusar(QCoreApplication::translate("Banco001",
                                                  "%1 inválido na posição 38 (%2): só dígitos, "
                                                  "alinhados à esquerda")
                          .arg(nomeCampo(kCampoNossoNumero), campo));
        return n;
    }
    QString versaoArquivo() const override { return QStringLiteral("084"); }
    QString versaoLote() const override { return QStringLiteral("043"); }
};

}  // namespace

std::unique_ptr<TBolBancoLayout> criarBanco001() {
    return std::make_unique<Banco001>();
}

}  // namespace korva::slips::bancos
