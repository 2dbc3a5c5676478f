// Mail over SMTP to a real server on loopback: in the clear, with TLS from the first byte and
// with STARTTLS required; the server's certificate is made by the test and trusted, or not.
#include "platform/net/Http.h"
#include "platform/net/Smtp.h"
#include "tests/platform/net/TestPeer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::net;

namespace {

// The SMTP server of the tests (python3-aiosmtpd) with a login, in one of the TLS modes.
struct Servidor {
    QTemporaryDir caixa;
    QProcess processo;
    int porta = korva::test::TestPeer::closedPort();
    explicit Servidor(const QString& tls) {
        const auto& c = korva::test::TestCertificate::instance();
        QStringList args{QStringLiteral(KORVA_SMTP_PEER), QString::number(porta), caixa.path(),
                         "compras@valedocerrado.com.br", "segredo-smtp"};
        if (!tls.isEmpty())
            args << "--tls" << tls << "--cert" << QString::fromStdString(c.certFile) << "--key"
                 << QString::fromStdString(c.keyFile);
        processo.start("/usr/bin/python3", args);
        pronto = processo.waitForReadyRead(10000) && processo.readLine().startsWith("READY");
    }
    ~Servidor() {
        processo.kill();
        processo.waitForFinished();
    }
    bool pronto = false;
    QStringList recebidas() const { return QDir(caixa.path()).entryList({"*.json"}, QDir::Files); }
    QJsonObject primeira() const {
        QFile f(caixa.path() + "/" + recebidas().value(0));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
};

MailMensagem mensagem(int porta, Tls tls, const QString& senha = "segredo-smtp") {
    MailMensagem m;
    m.host = "127.0.0.1";
    m.porta = porta;
    m.tls = tls;
    m.autentica = true;
    m.usuario = m.remetente = "compras@valedocerrado.com.br";
    m.senha = senha;
    m.destinatario = "francisco.oliveira@exemplo.com.br";
    m.assunto = "Referente à Ordem de Compra 15227";
    m.corpo = "Prezado Fornecedor";
    m.anexos.push_back({"ORDEM_COMPRA.PDF", "application/pdf", QByteArray("%PDF-1.4 teste")});
    m.tempoLimiteMs = 10000;
    return m;
}

// The test's certificate trusted while it lives; the previous setting afterwards.
struct Confia {
    QString antes = HttpSettings::caFile();
    explicit Confia(bool confia) {
        HttpSettings::setCaFile(
            confia ? QString::fromStdString(korva::test::TestCertificate::instance().certFile)
                   : QString());
    }
    ~Confia() { HttpSettings::setCaFile(antes); }
};

QString falha(const MailMensagem& m) {
    try {
        EnviaMail(m);
    } catch (const SmtpFalha& f) {
        return f.mensagem;
    }
    return {};
}

}  // namespace

TEST(Smtp, TheCompanysSettingGivesTheTls) {
    struct Caso {
        bool seguro;
        int porta;
        Tls tls;
    } casos[] = {{false, 25, Tls::Nenhum},
                 {false, 465, Tls::Nenhum},
                 {true, 465, Tls::Implicito},
                 {true, 587, Tls::StartTls},
                 {true, 25, Tls::StartTls}};
    for (const Caso& c : casos)
        EXPECT_EQ(TlsDaConexao(c.seguro, c.porta), c.tls) << c.seguro << " " << c.porta;
}

// Both TLS roads deliver the message with its login and attachment, encrypted end to end.
TEST(Smtp, ImplicitTlsAndRequiredStartTlsDeliverOverTls) {
    const Confia confia(true);
    for (const auto& [modo, tls] :
         {std::pair{"implicit", Tls::Implicito}, std::pair{"starttls", Tls::StartTls}}) {
        SCOPED_TRACE(modo);
        Servidor s(modo);
        ASSERT_TRUE(s.pronto) << s.processo.readAllStandardError().toStdString();
        ASSERT_EQ(falha(mensagem(s.porta, tls)), QString());
        ASSERT_EQ(s.recebidas().size(), 1);
        const QJsonObject m = s.primeira();
        EXPECT_TRUE(m["tls"].toBool());
        EXPECT_EQ(m["login"].toString(), "compras@valedocerrado.com.br");
        EXPECT_EQ(m["assunto"].toString(), "Referente à Ordem de Compra 15227");
        EXPECT_EQ(m["anexos"].toArray().at(0).toObject()["inicio"].toString(), "%PDF-");
    }
}

// What must not go: STARTTLS required of a server that does not offer it, a certificate
// nobody trusts, TLS spoken to a server in the clear; and a refused login names no password.
TEST(Smtp, NothingGoesWithoutTheTlsAskedFor) {
    {
        const Confia confia(true);
        Servidor claro{QString()};
        ASSERT_TRUE(claro.pronto) << claro.processo.readAllStandardError().toStdString();
        EXPECT_FALSE(falha(mensagem(claro.porta, Tls::StartTls)).isEmpty());
        EXPECT_FALSE(falha(mensagem(claro.porta, Tls::Implicito)).isEmpty());
        EXPECT_TRUE(claro.recebidas().isEmpty()) << "nothing in the clear";
        Servidor tls("starttls");
        ASSERT_TRUE(tls.pronto);
        const QString f = falha(mensagem(tls.porta, Tls::StartTls, "senha-errada"));
        EXPECT_FALSE(f.isEmpty());
        EXPECT_FALSE(f.contains("senha-errada")) << f.toStdString();
        EXPECT_TRUE(tls.recebidas().isEmpty());
    }
    const Confia naoConfia(false);
    for (const auto& [modo, tls] :
         {std::pair{"implicit", Tls::Implicito}, std::pair{"starttls", Tls::StartTls}}) {
        SCOPED_TRACE(modo);
        Servidor s(modo);
        ASSERT_TRUE(s.pronto);
        EXPECT_FALSE(falha(mensagem(s.porta, tls)).isEmpty()) << "an untrusted certificate";
        EXPECT_TRUE(s.recebidas().isEmpty());
    }
}

// An address whose domain is not ASCII goes in the envelope in its IDNA form, which every
// server takes; the local part is left as it was typed.
TEST(Smtp, ANonAsciiDomainGoesIdnaEncoded) {
    const Confia confia(true);
    Servidor s("starttls");
    ASSERT_TRUE(s.pronto) << s.processo.readAllStandardError().toStdString();
    MailMensagem m = mensagem(s.porta, Tls::StartTls);
    m.destinatario = QString::fromUtf8("fornecedor@fazenda-são-joão.com.br");
    ASSERT_EQ(falha(m), QString());
    ASSERT_EQ(s.recebidas().size(), 1);
    EXPECT_EQ(s.primeira()["para"].toArray().at(0).toString(),
              "fornecedor@xn--fazenda-so-joo-yhbe.com.br");
}
