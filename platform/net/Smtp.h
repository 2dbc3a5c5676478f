#pragma once
// Sending one e-mail with attachments over SMTP (libcurl): plain, STARTTLS or implicit TLS,
// with or without login. Blocks until the server accepted or refused the message.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace korva::net {

struct MailAnexo {
    QString nome;         // file name the recipient sees
    QString tipo;         // MIME type, "application/pdf"
    QByteArray conteudo;  // the bytes, sent from memory
};

// How the connection is protected: not at all, TLS from the first byte, or STARTTLS that the
// server must offer (a server without it is refused, nothing goes in the clear).
enum class Tls { Nenhum, Implicito, StartTls };

// The TLS of a company's mail setting: none without its secure-connection flag; with it,
// implicit on port 465, STARTTLS required on any other.
Tls TlsDaConexao(bool seguro, int porta);

struct MailMensagem {
    QString host;
    int porta = 25;
    bool autentica = false;
    QString usuario, senha;
    Tls tls = Tls::Nenhum;
    QString remetente, destinatario;
    QString assunto, corpo;
    QString tipoCorpo = QStringLiteral("text/plain");
    std::vector<MailAnexo> anexos;
    int tempoLimiteMs = 30000;
};

class SmtpFalha : public std::runtime_error {
  public:
    explicit SmtpFalha(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// Sends the message; throws SmtpFalha with the server's or the transport's reason. Under TLS
// the server's certificate and name are verified (HttpSettings::caFile, else the system's
// store). The password goes only to the server and appears in no message.
void EnviaMail(const MailMensagem& m);

}  // namespace korva::net
