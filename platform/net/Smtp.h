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

struct MailMensagem {
    QString host;
    int porta = 25;
    bool autentica = false;
    QString usuario, senha;
    bool seguro = false;  // TLS: implicit on port 465, STARTTLS required on any other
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

// Sends the message; throws SmtpFalha with the server's or the transport's reason. The
// password goes only to the server and appears in no message.
void EnviaMail(const MailMensagem& m);

}  // namespace korva::net
