#pragma once
// A provider on loopback for the PIX tests: an HTTPS peer that demands a client certificate
// from the test's authority, the provider's hosts pointed at it, a token answer, and a PIX
// component with the bank-341 provider configured for production with the client's PEM
// files. The secrets used here are the ones the leak checks look for.
#include "slips/pix/PSPItau.h"
#include "slips/pix/PixCDLoc.h"
#include "slips/pix/PixCobrancas.h"
#include "slips/pix/PixFuncoes.h"
#include "tests/platform/net/TestPeer.h"
#include "tests/platform/net/TestPki.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korva::test {

inline const char* kClientId = "cliente-7f3e";
inline const char* kClientSecret = "Segredo+Cliente/9f3b&2";
inline const char* kToken = "tok-AbC123xyz789QwE";
inline const char* kRefresh = "ref-ZyX987wvu654";
inline const char* kChave = "11144477735";  // a CPF key
inline const char* kProd = "/pix_recebimentos/v2";
inline const char* kSandbox = "/sandboxapi/pix_recebimentos_ext_v2/v2";

inline std::string tokenAnswer(int expiresIn = 300) {
    return std::string(R"({"access_token":")") + kToken +
           R"(","token_type":"Bearer","expires_in":)" + std::to_string(expiresIn) +
           R"(,"refresh_token":")" + kRefresh + R"("})";
}

inline std::string locAnswer(int id, const std::string& txid = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"location":"pix.exemplo.test/qr/v2/)" +
           std::to_string(id) + R"(","tipoCob":"cob","criacao":"2026-12-16T10:00:00.000Z")" +
           (txid.empty() ? "" : R"(,"txid":")" + txid + "\"") + "}";
}

struct PixFixture : ::testing::Test {
    TestPeer peer{true, TestPki::instance().caFile};
    QTemporaryDir dir;
    QString logFile = dir.filePath(QStringLiteral("pix.log"));
    slips::pix::EnderecosPSPItau enderecosAntes = slips::pix::EnderecosPSPItau::Atual();

    void SetUp() override {
        auto& e = slips::pix::EnderecosPSPItau::Atual();
        const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        e = {host, host, host, QString::fromStdString(TestPeer::caFile())};
        peer.script("/as/token.oauth2", Answer{200, tokenAnswer()});
        peer.script("/api/jwt", Answer{200, tokenAnswer()});
    }
    void TearDown() override { slips::pix::EnderecosPSPItau::Atual() = enderecosAntes; }

    // Component and provider in production with the client's PEM files.
    void configurar(
        slips::pix::TPixCDLoc& c, slips::pix::TPixCDPSPItau& p,
        slips::pix::TPixCDAmbienteLoc amb = slips::pix::TPixCDAmbienteLoc::ambProducao) {
        c.Ambiente = amb;
        c.ArqLOG = logFile;
        c.NivelLog = 4;
        c.TimeOut = 5000;
        c.Recebedor.setNome(QStringLiteral("Frigorífico Boa Vista"));
        c.Recebedor.setCidade(QStringLiteral("Goiânia"));
        c.Recebedor.setUF(QStringLiteral("GO"));
        c.setPSP(&p);
        p.setChavePIX(QString::fromLatin1(kChave));
        p.setClientID(QString::fromLatin1(kClientId));
        p.setClientSecret(QString::fromLatin1(kClientSecret));
        p.setArquivoCertificado(QString::fromStdString(TestPki::instance().certPem));
        p.setArquivoChavePrivada(QString::fromStdString(TestPki::instance().keyPem));
    }

    slips::pix::TConfiguracaoPix configuracao(double banco = 341) const {
        slips::pix::TConfiguracaoPix c;
        c.ChavePIX = QString::fromLatin1(kChave);
        c.RecebedorNome = QStringLiteral("Frigorífico Boa Vista");
        c.RecebedorCidade = QStringLiteral("Goiânia");
        c.RecebedorCEP = QStringLiteral("74.000-100");
        c.RecebedorUF = QStringLiteral("GO");
        c.Ambiente = 1;
        c.TimeOut = 5000;
        c.CodigoBanco = banco;
        c.ClientID = QString::fromLatin1(kClientId);
        c.ClientSecret = QString::fromLatin1(kClientSecret);
        c.ArqCertificado = QString::fromStdString(TestPki::instance().certPem);
        c.ArqChavePrivada = QString::fromStdString(TestPki::instance().keyPem);
        return c;
    }

    QString log() const {
        QFile f(logFile);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    std::vector<Recorded> semToken() const {
        std::vector<Recorded> r;
        for (const Recorded& x : peer.requests())
            if (x.path != "/as/token.oauth2" && x.path != "/api/jwt") r.push_back(x);
        return r;
    }
    int tokens() const {
        int n = 0;
        for (const Recorded& x : peer.requests())
            n += x.path == "/as/token.oauth2" || x.path == "/api/jwt";
        return n;
    }
};

}  // namespace korva::test
