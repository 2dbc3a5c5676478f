#pragma once
// The shared vocabulary of the PIX stack: environments, key kinds, scopes, charge states, the
// central bank's problem record and the one family of PIX errors.
#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace korva::slips::pix {

using Json = nlohmann::ordered_json;

enum class TPixCDAmbienteLoc { ambTeste = 0, ambProducao = 1, ambPreProducao = 2 };

enum class TPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

enum class TPSPScope {
    scCobWrite,
    scCobRead,
    scCobVWrite,
    scCobVRead,
    scLoteCobVWrite,
    scLoteCobVRead,
    scPixWrite,
    scPixRead,
    scWebhookWrite,
    scWebhookRead,
    scPayloadLocationWrite,
    scPayloadLocationRead
};

enum class TPIXStatusCobranca {
    stcNENHUM,
    stcATIVA,
    stcCONCLUIDA,
    stcREMOVIDA_PELO_USUARIO_RECEBEDOR,
    stcREMOVIDA_PELO_PSP
};
QString statusCobrancaTexto(TPIXStatusCobranca s);
// An unknown or missing text is stcNENHUM.
TPIXStatusCobranca statusCobrancaDeTexto(const QString& texto);

class EPixException : public std::runtime_error {
  public:
    explicit EPixException(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }
    virtual QString className() const { return QStringLiteral("EPixException"); }

  private:
    QString m_message;
};

class EPixHttpException : public EPixException {
  public:
    using EPixException::EPixException;
    QString className() const override { return QStringLiteral("EPixHttpException"); }
};

class EPSPException : public EPixException {
  public:
    using EPixException::EPixException;
    QString className() const override { return QStringLiteral("EPSPException"); }
};

// One entry of "violacoes" of a problem record.
struct TPIXViolacao {
    QString razao, propriedade, valor;
};

// The central bank's problem record (RFC 7807 shape) of a refused call.
struct TPIXProblema {
    QString type, title, detail, correlationId;
    int status = 0;
    std::vector<TPIXViolacao> violacoes;
    void Clear() { *this = TPIXProblema(); }
    bool IsEmpty() const {
        return type.isEmpty() && title.isEmpty() && detail.isEmpty() && status == 0;
    }
    // Reads what it knows of a JSON document; anything else is left as it was.
    void LerJson(const Json& j);
    Json ParaJson() const;
};

// Text routines the stack shares.
namespace texto {
bool EstaVazio(const QString& s);
bool NaoEstaVazio(const QString& s);
QString OnlyNumber(const QString& s);
// Accented Latin letters lose their accents; other characters outside printable ASCII
// (backspace, line feed and carriage return kept) become blanks.
QString TiraAcentos(const QString& s);
// Amounts with a decimal point and the given decimals ("10.50").
QString FormatarValor(double valor, int casas = 2);
}  // namespace texto

}  // namespace korva::slips::pix
