// The PIX charge functions against the loopback provider: the bank gate, the payer, the
// charge bodies, the reuse of an active charge, the consultation of a payment, and the bad
// answers a provider can give.
#include "tests/slips/pix/PixFixture.h"

#include "slips/pix/BRCode.h"

#include <QRegularExpression>

using namespace korva::slips::pix;
using namespace korva::test;

namespace {

// A BR Code as a provider hands it, with its right CRC16.
std::string copiaECola() {
    // The text already ends in "6304", because the CRC is computed over the field's number and
    // length too; the four digits are then appended.
    const QString s = QStringLiteral(
        "00020101021226470014BR.GOV.BCB.PIX2525pix.exemplo.test/qr/v2/7752040000530398654071500."
        "505802BR5911FRIGORIFICO6007GOIANIA62070503***6304");
    return (s + CRC16BRCode(s.toLatin1())).toStdString();
}

// The answer to a newly created charge. Its txid "X" is a mark that doPedido replaces with the id
// from the request's path; sent without doPedido it stays "X".
const std::string kCobCriada =
    R"({"calendario":{"criacao":"2026-12-16T10:00:00Z","expiracao":3600},
  "txid":"X","revisao":0,"status":"ATIVA","loc":{"id":77,"location":"pix.exemplo.test/qr/v2/77","tipoCob":"cob"},
  "location":"pix.exemplo.test/qr/v2/77","valor":{"original":"1500.50"},"chave":"11144477735",
  "pixCopiaECola":")" +
    copiaECola() + R"("})";

// The answer names the txid of the request's path, as a provider's does.
Answer doPedido(int status, const std::string& corpo) {
    // The client chooses the id and sends it in the path, so a fixed answer could not name it.
    // porCaminho takes what follows the last slash and writes it over the mark.
    Answer a{status, corpo};
    a.porCaminho = [](const std::string& caminho, const std::string& b) {
        std::string r = b;
        const std::string tx = caminho.substr(caminho.rfind('/') + 1);
        // The search starts again after each replacement, so several marks are all filled. The 10
        // is the length of the mark "txid":"X" with its quotes and colon.
        for (size_t i = r.find(R"("txid":"X")"); i != std::string::npos;
             i = r.find(R"("txid":"X")"))
            r.replace(i, 10, R"("txid":")" + tx + "\"");
        return r;
    };
    return a;
}

// 28 characters long, which is where the "0528" expected in the rebuilt code comes from.
const char* kTx1 = "TXUM000000000000000000000001";

// An answer without pixCopiaECola, so code that wants a QR text from it has to rebuild one. The
// pix argument is a ready JSON array, and the member is left out altogether when it is empty, as
// for a charge nobody has paid.
std::string cobStatus(const char* status, const std::string& pix = "",
                      const std::string& txid = kTx1) {
    return R"({"txid":")" + txid + R"(","status":")" + status +
           R"(","loc":{"id":77,"location":"pix.exemplo.test/qr/v2/77"},"valor":{"original":"1500.50"})" +
           (pix.empty() ? "" : ",\"pix\":" + pix) + "}";
}

// Adds the sample charge to the provider fixture. cobranca() leaves the QR_ fields empty, so it
// always stands for a new charge; a test that wants an earlier charge fills them in itself.
struct Funcoes : PixFixture {
    TCobranca cobranca() const {
        TCobranca c;
        c.CompradorNome = QStringLiteral("João Pecuarista");
        c.CompradorDocumento = QStringLiteral("111.444.777-35");
        c.Vencimento = QDate(2026, 12, 30);
        c.DiasPagarAposVenc = 10;
        c.ValorOriginal = 1500.5;
        c.TempoExpiracao = 3600;
        return c;
    }
    nlohmann::json corpo(const Recorded& r) const { return nlohmann::json::parse(r.body); }
};

}  // namespace

TEST_F(Funcoes, OnlyBank341ReachesTheProvider) {
    // 341.5 shows that the bank number is compared whole: cut down to an integer it would pass as
    // 341.
    for (double banco : {237.0, 341.5, 0.0}) {
        const TConfiguracaoPix cfg = configuracao(banco);
        TCobranca c = cobranca();
        EXPECT_TRUE(CriarCobrancaImediataPix(cfg, c).IsEmpty()) << banco;
        EXPECT_TRUE(CriarCobrancaVencimentoPix(cfg, c).IsEmpty()) << banco;
        EXPECT_TRUE(CriarLocationPix(cfg, c).IsEmpty()) << banco;
        // The location id is given so that the consultation has something to look for and the bank
        // alone can be what stops it. The transaction id below does the same for removal and
        // consultation.
        c.QR_IDLOCATION = QStringLiteral("77");
        EXPECT_TRUE(ConsultarLocationPix(cfg, c).IsEmpty()) << banco;
        c.QR_TXID = QStringLiteral("TXUM000000000000000000000001");
        // For another bank removal and consultation return false, unlike the case without a
        // transaction id below, which returns true.
        EXPECT_FALSE(RemoverCobrancaVencimentoPix(cfg, c)) << banco;
        TDadosPagamento pg;
        EXPECT_FALSE(ConsultarCobrancaImediataPix(cfg, c, pg, nullptr)) << banco;
    }
    EXPECT_EQ(peer.count(), 0u);
    // Without a transaction id there is nothing to remove or consult: true, no request.
    TDadosPagamento pg;
    EXPECT_TRUE(RemoverCobrancaVencimentoPix(configuracao(), cobranca()));
    EXPECT_TRUE(ConsultarCobrancaImediataPix(configuracao(), cobranca(), pg, nullptr));
    EXPECT_EQ(peer.count(), 0u);
}

TEST_F(Funcoes, APayerIsSentByTheDigitsOfTheDocument) {
    peer.setDefault(doPedido(201, kCobCriada));
    struct Caso {
        const char* nome;
        const char* documento;
        const char* campo;  // "" = no payer
        const char* valor;
    };
    // The punctuation is stripped and the number of digits picks the field: 11 go out as cpf, 14
    // as cnpj. Without a name no payer is sent, whatever the document says.
    for (const Caso& k : {Caso{"João", "111.444.777-35", "cpf", "11144477735"},
                          Caso{"Agropecuária Ltda", "11.222.333/0001-81", "cnpj", "11222333000181"},
                          Caso{"", "qualquer 123", "", ""}}) {
        // Clears the recorded requests, while the default answer set above stays in force for the
        // next round.
        peer.clear();
        TCobranca c = cobranca();
        c.CompradorNome = QString::fromUtf8(k.nome);
        c.CompradorDocumento = QString::fromLatin1(k.documento);
        ASSERT_FALSE(CriarCobrancaImediataPix(configuracao(), c).IsEmpty()) << k.nome;
        const auto j = corpo(semToken().back());
        if (*k.campo) {
            EXPECT_EQ(j["devedor"][k.campo], k.valor) << k.nome;
            EXPECT_EQ(j["devedor"]["nome"], k.nome);
        } else {
            EXPECT_FALSE(j.contains("devedor")) << k.nome;
        }
    }
    TCobranca c = cobranca();
    // A name whose document has no digits cannot be sent as a payer, so the call throws where the
    // empty name above just left the payer out.
    c.CompradorDocumento = QStringLiteral("sem dígitos");
    peer.clear();
    try {
        CriarCobrancaVencimentoPix(configuracao(), c);
        ADD_FAILURE();
    } catch (const EPixException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral(
                      "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    }
    EXPECT_EQ(semToken().size(), 0u);  // refused before any charge went out
}

TEST_F(Funcoes, AChargeWithDueDateAndItsDiscount) {
    peer.setDefault(doPedido(201, kCobCriada));
    struct Caso {
        int modalidade;
        bool dataFixa;
    };
    // Discount kinds 2 and 5 take different shapes in the body: 2 goes as a list with one dated
    // entry, 5 as a bare percentage. The test checks that each kind has its own shape and not the
    // other's.
    for (const Caso& k : {Caso{2, true}, Caso{5, false}}) {
        peer.clear();
        TCobranca c = cobranca();
        c.MultaModaliade = 2;
        c.MultaValorPerc = 2;
        c.JurosModaliade = 3;
        c.JurosValorPerc = 1.5;
        c.DescontoModaliade = k.modalidade;
        c.DescontoValorPerc = 5.0;
        const TDadosQrCode r = CriarCobrancaVencimentoPix(configuracao(), c);
        const Recorded put = semToken().back();
        EXPECT_EQ(put.method, "PUT");
        // The id is made on this side, 32 upper-case hexadecimal digits, and sent in the path of a
        // PUT.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^/pix_recebimentos/v2/cobv/[0-9A-F]{32}$"))
                        .match(QString::fromStdString(put.path))
                        .hasMatch())
            << put.path;
        // The result's id is the one from the path, which the provider repeats in its answer.
        EXPECT_EQ(r.IdTX.toStdString(), put.path.substr(put.path.size() - 32));
        EXPECT_EQ(r.idLocation, QStringLiteral("77"));
        EXPECT_TRUE(r.QrCode.startsWith(QStringLiteral("000201")));
        const auto j = corpo(put);
        EXPECT_EQ(j["calendario"]["dataDeVencimento"], "2026-12-30");
        EXPECT_EQ(j["calendario"]["validadeAposVencimento"], 10);
        // Amounts and percentages travel as strings with two decimals: 1500.5 becomes "1500.50"
        // and 2 becomes "2.00". The kinds stay numbers.
        EXPECT_EQ(j["valor"]["original"], "1500.50");
        EXPECT_EQ(j["valor"]["multa"]["valorPerc"], "2.00");
        EXPECT_EQ(j["valor"]["juros"]["modalidade"], 3);
        EXPECT_EQ(j["chave"], kChave);
        const auto& d = j["valor"]["desconto"];
        EXPECT_EQ(d["modalidade"], k.modalidade);
        if (k.dataFixa) {
            ASSERT_EQ(d["descontoDataFixa"].size(), 1u);
            // The charge has no separate discount date; the due date is used.
            EXPECT_EQ(d["descontoDataFixa"][0]["data"], "2026-12-30");
            EXPECT_EQ(d["descontoDataFixa"][0]["valorPerc"], "5.00");
            EXPECT_FALSE(d.contains("valorPerc"));
        } else {
            EXPECT_EQ(d["valorPerc"], "5.00");
            EXPECT_FALSE(d.contains("descontoDataFixa"));
        }
    }
    // Removal of the earlier charge.
    peer.clear();
    // The answer confirms the removal by its status, and the function returns true.
    peer.script(std::string(kProd) + "/cobv/TXNOVE0000000000000000000009",
                Answer{200, cobStatus("REMOVIDA_PELO_USUARIO_RECEBEDOR", "",
                                      "TXNOVE0000000000000000000009")});
    TCobranca c = cobranca();
    c.QR_TXID = QStringLiteral("TXNOVE0000000000000000000009");
    EXPECT_TRUE(RemoverCobrancaVencimentoPix(configuracao(), c));
    // A charge is not deleted but changed: a PATCH that carries nothing except the new status.
    EXPECT_EQ(semToken().back().method, "PATCH");
    EXPECT_EQ(semToken().back().body, R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
}

TEST_F(Funcoes, AnActiveImmediateChargeIsReusedNotAskedForTwice) {
    peer.setDefault(doPedido(201, kCobCriada));
    const std::string consulta = std::string(kProd) + "/cob/TXUM000000000000000000000001";
    TCobranca c = cobranca();
    c.QR_TXID = QStringLiteral("TXUM000000000000000000000001");
    // The Location and its id are kept together with the transaction id, as a slip that already
    // has a charge would have them.
    c.QR_LOCATION = QStringLiteral("pix.exemplo.test/qr/v2/77");
    c.QR_IDLOCATION = QStringLiteral("77");

    peer.script(consulta, Answer{200, cobStatus("ATIVA")});
    const TDadosQrCode r = CriarCobrancaImediataPix(configuracao(), c);
    // One GET and no PUT: the provider still calls the charge active, so it is handed back instead
    // of a second one being created.
    ASSERT_EQ(semToken().size(), 1u);
    EXPECT_EQ(semToken()[0].method, "GET");
    EXPECT_EQ(r.IdTX, QStringLiteral("TXUM000000000000000000000001"));
    EXPECT_EQ(r.idLocation, QStringLiteral("77"));
    // The scripted answer has no pixCopiaECola, so this text was rebuilt, with the old id in
    // subfield 05 and its length, 28.
    EXPECT_TRUE(r.QrCode.contains(QStringLiteral("0528TXUM000000000000000000000001")));

    // A paid or removed charge cannot be paid again. The GET still comes first, and its status
    // leads to a PUT with a fresh id.
    for (const char* status : {"CONCLUIDA", "REMOVIDA_PELO_PSP"}) {
        peer.clear();
        peer.script(consulta, Answer{200, cobStatus(status)});
        const TDadosQrCode n = CriarCobrancaImediataPix(configuracao(), c);
        const auto rs = semToken();
        ASSERT_EQ(rs.size(), 2u) << status;
        EXPECT_EQ(rs[1].method, "PUT");
        EXPECT_EQ(n.IdTX.size(), 32) << status;
        EXPECT_NE(n.IdTX, QStringLiteral("TXUM000000000000000000000001"));
        // Here the text comes from the pixCopiaECola of the new charge's answer.
        EXPECT_EQ(n.QrCode.left(6), QStringLiteral("000201"));
        const auto j = corpo(rs[1]);
        EXPECT_EQ(j["calendario"]["expiracao"], 3600);
        // The field is sent even when there is no text for the payer.
        EXPECT_EQ(j["solicitacaoPagador"], "");
    }
}

TEST_F(Funcoes, AConsultationReportsThePayment) {
    const std::string consulta = std::string(kProd) + "/cob/TXUM000000000000000000000001";
    TCobranca c = cobranca();
    c.QR_TXID = QStringLiteral("TXUM000000000000000000000001");
    struct Caso {
        std::string resposta;
        TPIXStatusCobranca status;
        double valor;
        const char* e2e;
    };
    // An unpaid charge gives zero, an empty end-to-end id and an invalid date. With two payments
    // the first one is reported: 1500.50 from E1, neither the sum of 1501.50 nor the later E2. The
    // two times also differ in form, with and without milliseconds.
    for (
        const Caso& k :
        {Caso{cobStatus("ATIVA"), TPIXStatusCobranca::stcATIVA, 0, ""},
         Caso{
             cobStatus(
                 "CONCLUIDA",
                 R"([{"endToEndId":"E1","txid":"TXUM000000000000000000000001","valor":"1500.50","horario":"2026-12-16T11:30:00.000Z"},
                                          {"endToEndId":"E2","txid":"TXUM000000000000000000000001","valor":"1.00","horario":"2026-12-16T12:00:00Z"}])"),
             TPIXStatusCobranca::stcCONCLUIDA, 1500.5, "E1"}}) {
        peer.script(consulta, Answer{200, k.resposta});
        TDadosPagamento pg;
        TPIXCobCompleta cob;
        ASSERT_TRUE(ConsultarCobrancaImediataPix(configuracao(), c, pg, &cob));
        EXPECT_EQ(pg.Status, k.status);
        EXPECT_DOUBLE_EQ(pg.Valor, k.valor);
        EXPECT_EQ(pg.endToEndId, QString::fromLatin1(k.e2e));
        // An amount above zero marks the paid case, the only one in which a date may be set.
        EXPECT_EQ(pg.DataHora.isValid(), k.valor > 0);
        EXPECT_EQ(cob.txid, QStringLiteral("TXUM000000000000000000000001"));
        // The caller also gets the answer's JSON text, so it can keep or show it.
        EXPECT_TRUE(pg.Retorno.contains("\"status\""));
    }
}

TEST_F(Funcoes, LocationsAndRebuiltCodes) {
    peer.script(std::string(kProd) + "/loc", Answer{201, locAnswer(91)});
    const TDadosQrCode r = CriarLocationPix(configuracao(), cobranca());
    EXPECT_EQ(r.idLocation, QStringLiteral("91"));
    EXPECT_EQ(r.Location, QStringLiteral("pix.exemplo.test/qr/v2/91"));
    // A location on its own has no charge yet, so there is no id and the code carries "***": 3
    // characters in subfield 05, which makes field 62 7 long.
    EXPECT_TRUE(r.IdTX.isEmpty());
    EXPECT_TRUE(r.QrCode.contains(QStringLiteral("62070503***")));
    // Compared as text, so the spaces around the colon count; building this body with a JSON
    // library would change it.
    EXPECT_EQ(semToken().back().body, R"({"tipoCob" : "cob"})");

    peer.script(std::string(kProd) + "/loc/91",
                Answer{200, locAnswer(91, "TXLOC0000000000000000000001")});
    TCobranca c = cobranca();
    c.QR_IDLOCATION = QStringLiteral("91");
    // The answer names the charge tied to the location, and that id is returned in IdTX. The QR
    // text does not take it over and keeps "***".
    const TDadosQrCode q = ConsultarLocationPix(configuracao(), c);
    EXPECT_EQ(q.IdTX, QStringLiteral("TXLOC0000000000000000000001"));
    EXPECT_TRUE(q.QrCode.contains(QStringLiteral("62070503***")));

    // Everything from here on must work from the kept data alone; the count is compared at the
    // end.
    const size_t antes = peer.count();
    c.QR_LOCATION = QStringLiteral("pix.exemplo.test/qr/v2/91");
    EXPECT_TRUE(
        RecuperarQrCodePix(configuracao(), c).QrCode.contains(QStringLiteral("62070503***")));
    // With a kept id the rebuilt code names it: "05", the length 27, then the id.
    c.QR_TXID = QStringLiteral("TXLOC0000000000000000000001");
    EXPECT_TRUE(RecuperarQrCodePix(configuracao(), c)
                    .QrCode.contains(QStringLiteral("0527TXLOC0000000000000000000001")));
    // The Location is still there, but without its id nothing is rebuilt: both are needed.
    c.QR_IDLOCATION.clear();
    EXPECT_TRUE(RecuperarQrCodePix(configuracao(), c).IsEmpty());
    EXPECT_EQ(peer.count(), antes);
}

TEST_F(Funcoes, BadAnswersGiveTheEmptyResultOrAClearError) {
    // One bad answer and what it must lead to, both for the charge function and in the log of a
    // component.
    struct Caso {
        const char* nome;
        Answer resposta;
        const char* erro;        // an exception beginning so; "" = the empty result
        int problemaStatus;      // of the record the caller gets
        const char* noProblema;  // in its title or detail
        const char* noLog;       // in the log of a component that has one
    };
    // Three mebibytes, more than the client is willing to read in one answer.
    const std::string grande(3 * 1024 * 1024, 'x');
    // The cases fall into two groups. A success status with content that cannot be used throws,
    // with a message that says what was wrong. An HTTP error, an answer over the limit or a
    // time-out gives the empty result and fills the problem record instead. When a 500 brings no
    // problem document, its raw body is what the record shows.
    const Caso casos[] = {
        {"JSON malformado", Answer{201, R"({"txid": "A", "loc": )"},
         "Resposta do PSP inválida em /cob", 0, "", R"({"txid": "A", "loc": )"},
        {"sem cópia e cola e sem Location", doPedido(201, R"({"txid":"X","status":"ATIVA"})"),
         "Resposta do PSP inválida: a cobrança veio sem pixCopiaECola", 0, "",
         R"("status":"ATIVA")"},
        {"status desconhecido", Answer{201, R"({"txid":"A","status":"PENDURADA"})"},
         "Resposta do PSP inválida em /cob: status desconhecido", 0, "", "PENDURADA"},
        {"campo de tipo errado", Answer{201, R"({"txid":"A","loc":"77"})"},
         "Resposta do PSP inválida em /cob: o campo loc", 0, "", R"("loc":"77")"},
        {"500 com problema",
         Answer{500, R"({"title":"Erro interno","status":500,"detail":"tente depois"})"}, "", 500,
         "tente depois", "tente depois"},
        {"500 sem problema", Answer{500, "<html>falhou</html>", "text/html"}, "", 500,
         "<html>falhou</html>", "<html>falhou</html>"},
        {"corpo acima do limite", Answer{201, grande, "application/octet-stream"}, "", 0,
         "passou do limite", "passou do limite"},
        {"demora além do tempo", Answer{201, kCobCriada, "application/json", 2500}, "", 0,
         "Tempo esgotado", "Tempo esgotado"},
    };
    for (const Caso& k : casos) {
        peer.setDefault(k.resposta);
        // Only the slow answer meets a short time-out; the others get time to be read.
        const int tempo =
            QString::fromUtf8(k.noLog) == QStringLiteral("Tempo esgotado") ? 800 : 15000;
        TConfiguracaoPix cfg = configuracao();
        // The slow answer waits 2500 ms against a limit of 800 ms, while the other cases have 15
        // seconds, enough to read the 3 MiB body.
        cfg.TimeOut = tempo;
        TPIXProblema problema;
        // Both ways out are checked: a normal return is right only when the case expects no error,
        // an exception only when it does.
        try {
            const TDadosQrCode r = CriarCobrancaImediataPix(cfg, cobranca(), &problema);
            EXPECT_STREQ(k.erro, "") << k.nome;
            EXPECT_TRUE(r.IsEmpty()) << k.nome;
            EXPECT_EQ(problema.status, k.problemaStatus) << k.nome;
            EXPECT_TRUE(
                (problema.title + problema.detail).contains(QString::fromUtf8(k.noProblema)))
                << k.nome << ": " << problema.title.toStdString();
        } catch (const EPixException& e) {
            // The test for a non-empty erro is needed because every message starts with the empty
            // string, so an unexpected exception would otherwise pass.
            EXPECT_TRUE(*k.erro && e.message().startsWith(QString::fromUtf8(k.erro)))
                << k.nome << ": " << e.message().toStdString();
        }
        // The same answer to a component with a log: the log shows what came back.
        QFile::remove(logFile);
        TPixCDLoc c;
        TPixCDPSPItau p;
        configurar(c, p);
        c.TimeOut = tempo;
        // Key and amount are set directly on the endpoint, as this part goes past the charge
        // functions and their TCobranca.
        p.epCob().CobSolicitada.chave = QString::fromLatin1(kChave);
        p.epCob().CobSolicitada.original = 1;
        // Some answers throw here and some do not. Either is fine, since this part looks only at
        // what was logged.
        try {
            p.epCob().CriarCobranca(NovoTxId());
        } catch (const EPixException&) {
        }
        // p is declared after c and so is destroyed first; detaching it here keeps it from going
        // while c still points to it.
        c.setPSP(nullptr);
        EXPECT_TRUE(log().contains(QString::fromUtf8(k.noLog))) << k.nome;
        // The client secret must stay out of the log even when the raw answer is written there.
        EXPECT_FALSE(log().contains(QString::fromLatin1(kClientSecret))) << k.nome;
    }
}
