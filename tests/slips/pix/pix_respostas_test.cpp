// Hostile PIX answers: an answer of another charge or Location, a copy-and-paste code that
// does not parse, a token that would add a header, a token without validity, an error body of
// raw bytes. Each is refused, and what was refused is neither stored nor sent on. The checks
// made before a request (txid, amount) and the BR Code's room close the table.
#include "slips/pix/BRCode.h"
#include "slips/pix/Validadores.h"
#include "tests/slips/pix/PixFixture.h"
#include "tests/slips/qt_gtest.h"

using namespace korva::slips::pix;
using namespace korva::test;

namespace {

const char* kTx = "TXNOSSA0000000000000000000001";

std::string comCrc(const std::string& semCrc) {
    const QString s = QString::fromStdString(semCrc);
    return (s + CRC16BRCode(s.toLatin1())).toStdString();
}

const std::string kCodigoBom = comCrc(
    "00020101021226470014BR.GOV.BCB.PIX2525pix.exemplo.test/qr/v2/7752040000530398654071500.50"
    "5802BR5911FRIGORIFICO6007GOIANIA62070503***6304");

std::string cob(const std::string& txid, const char* status, const std::string& copia = "") {
    return R"({"txid":")" + txid + R"(","status":")" + status +
           R"(","loc":{"id":77,"location":"pix.exemplo.test/qr/v2/77"},"valor":{"original":"1500.50"})" +
           (copia.empty() ? "" : R"(,"pixCopiaECola":")" + copia + "\"") +
           R"(,"pix":[{"endToEndId":"E1","txid":")" + txid +
           R"(","valor":"1500.50","horario":"2026-12-16T11:30:00Z"}]})";
}

struct Respostas : PixFixture {
    TCobranca cobranca() const {
        TCobranca c;
        c.ValorOriginal = 1500.5;
        c.TempoExpiracao = 3600;
        c.Vencimento = QDate(2026, 12, 30);
        return c;
    }
};

}  // namespace

TEST_F(Respostas, HostileAnswersAreRefused) {
    const std::string criar = std::string(kProd) + "/cob/";
    struct Caso {
        const char* nome;
        std::function<void(Respostas&)> preparar;
        std::function<void(Respostas&)> chamar;  // throws the refusal
        const char* erro;                        // the refusal begins so
    } casos[] = {
        {"consulta respondida por outra cobrança",
         [](Respostas& f) {
             f.peer.script(std::string(kProd) + "/cob/" + kTx,
                           Answer{200, cob("OUTRO9990000000000000000000001", "CONCLUIDA")});
         },
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.QR_TXID = QString::fromLatin1(kTx);
             TDadosPagamento pg;
             ConsultarCobrancaImediataPix(f.configuracao(), c, pg, nullptr);
             ADD_FAILURE() << "aceita: status " << int(pg.Status);
         },
         "Resposta do PSP em /cob é de outra cobrança: txid \"OUTRO999"},
        {"criação respondida por outra cobrança",
         [](Respostas& f) {
             f.peer.setDefault(Answer{201, cob("OUTRO9990000000000000000000001", "ATIVA")});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP em /cob é de outra cobrança"},
        {"cópia e cola com CRC errado",
         [](Respostas& f) {
             Answer a{201, {}};
             a.porCaminho = [](const std::string& p, const std::string&) {
                 std::string c = kCodigoBom;
                 c.replace(c.size() - 4, 4, c.substr(c.size() - 4) == "0000" ? "1111" : "0000");
                 return cob(p.substr(p.rfind('/') + 1), "ATIVA", c);
             };
             f.peer.setDefault(a);
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP inválida em /cob: pixCopiaECola recusado (CRC16"},
        {"cópia e cola de campos quebrados com CRC certo",
         [](Respostas& f) {
             Answer a{201, {}};
             a.porCaminho = [](const std::string& p, const std::string&) {
                 return cob(p.substr(p.rfind('/') + 1), "ATIVA",
                            comCrc("000201010212269914BR.GOV.BCB.PIX5802BR6304"));
             };
             f.peer.setDefault(a);
         },
         [](Respostas& f) { CriarCobrancaVencimentoPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP inválida em /cobv: pixCopiaECola recusado (campos mal formados)"},
        {"cópia e cola sem conta PIX",
         [](Respostas& f) {
             Answer a{201, {}};
             a.porCaminho = [](const std::string& p, const std::string&) {
                 return cob(p.substr(p.rfind('/') + 1), "ATIVA",
                            comCrc("0002012612000812345678520400005303986"
                                   "5802BR5911FRIGORIFICO6007GOIANIA62070503***6304"));
             };
             f.peer.setDefault(a);
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP inválida em /cob: pixCopiaECola recusado (sem a conta PIX"},
        {"consulta que lista o pagamento de outra cobrança",
         [](Respostas& f) {
             f.peer.script(std::string(kProd) + "/cob/" + kTx,
                           Answer{200, R"({"txid":")" + std::string(kTx) +
                                           R"(","status":"CONCLUIDA","pix":[{"endToEndId":"E9",)"
                                           R"("txid":"OUTRO9990000000000000000000001",)"
                                           R"("valor":"1500.50"}]})"});
         },
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.QR_TXID = QString::fromLatin1(kTx);
             TDadosPagamento pg;
             ConsultarCobrancaImediataPix(f.configuracao(), c, pg, nullptr);
         },
         "Resposta do PSP em /cob lista um pagamento de outra cobrança: txid \"OUTRO999"},
        {"Location com txid que não é de cobrança",
         [](Respostas& f) {
             f.peer.script(std::string(kProd) + "/loc/91",
                           Answer{200, locAnswer(91, "TX1/../cobv")});
         },
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.QR_IDLOCATION = QStringLiteral("91");
             ConsultarLocationPix(f.configuracao(), c);
         },
         "Resposta do PSP inválida em /loc: txid \"TX1/../cobv\" da Location"},
        {"Location com endereço fora do ASCII",
         [](Respostas& f) {
             f.peer.script(
                 std::string(kProd) + "/loc",
                 Answer{201, R"({"id":93,"location":"pix.exemplo.test/qr/v2/\u00e793"})"});
         },
         [](Respostas& f) { CriarLocationPix(f.configuracao(), f.cobranca()); },
         "BR Code não gerado: caractere fora do ASCII imprimível"},
        {"Location de outro id",
         [](Respostas& f) {
             f.peer.script(std::string(kProd) + "/loc/91", Answer{200, locAnswer(92)});
         },
         [](Respostas& f) {
             TPixCDLoc c;
             TPixCDPSPItau p;
             f.configurar(c, p);
             p.epLoc().ConsultarLocation(QStringLiteral("91"));
             c.setPSP(nullptr);
         },
         "Resposta do PSP em /loc é de outra Location: id 92 em vez de 91"},
        {"token com CR LF",
         [](Respostas& f) {
             f.peer.script(
                 "/as/token.oauth2",
                 Answer{200, R"({"access_token":"tok\r\nX-Injetado: 1","expires_in":300})"});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Erro de Autenticação: o token do PSP tem caracteres de controle"},
        {"token que termina em CR LF",
         [](Respostas& f) {
             f.peer.script("/as/token.oauth2",
                           Answer{200, R"({"access_token":"tok\r\n","expires_in":300})"});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Erro de Autenticação: o token do PSP tem caracteres de controle"},
        {"token com ESC",
         [](Respostas& f) {
             f.peer.script("/as/token.oauth2",
                           Answer{200, R"({"access_token":"tok\u001b[0m","expires_in":300})"});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Erro de Autenticação: o token do PSP tem caracteres de controle"},
        {"cobrança aninhada 200.000 níveis",
         [](Respostas& f) {
             f.peer.setDefault(Answer{201, R"({"txid":"x","loc":)" + std::string(200000, '[') +
                                               std::string(200000, ']') + "}"});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP inválida em /cob: o corpo não é um objeto JSON."},
        {"token aninhado 200.000 níveis",
         [](Respostas& f) {
             f.peer.script("/as/token.oauth2",
                           Answer{200, R"({"access_token":)" + std::string(200000, '[') +
                                           std::string(200000, ']') + "}"});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Resposta do PSP inválida em /token: o corpo não é um objeto JSON."},
        {"token com validade zero",
         [](Respostas& f) {
             f.peer.script("/as/token.oauth2", Answer{200, tokenAnswer(0)});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Erro de Autenticação: validade do token (expires_in) não positiva"},
        {"token com validade negativa",
         [](Respostas& f) {
             f.peer.script("/as/token.oauth2", Answer{200, tokenAnswer(-60)});
         },
         [](Respostas& f) { CriarCobrancaImediataPix(f.configuracao(), f.cobranca()); },
         "Erro de Autenticação: validade do token (expires_in) não positiva"},
        {"txid curto antes da consulta",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.QR_TXID = QStringLiteral("TX1");
             TDadosPagamento pg;
             ConsultarCobrancaImediataPix(f.configuracao(), c, pg, nullptr);
         },
         "txid inválido para uma cobrança (TX1)"},
        {"valor negativo antes da criação",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.ValorOriginal = -1;
             CriarCobrancaImediataPix(f.configuracao(), c);
         },
         "Valor da cobrança inválido para o PIX (-1.00)"},
        {"vencimento de 0,004, zero depois de arredondado",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.ValorOriginal = 0.004;
             CriarCobrancaVencimentoPix(f.configuracao(), c);
         },
         "Valor da cobrança inválido para o PIX (0.00)"},
        {"CPF do devedor de três dígitos",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.CompradorNome = QStringLiteral("Pecuária São José");
             c.CompradorDocumento = QStringLiteral("123");
             CriarCobrancaImediataPix(f.configuracao(), c);
         },
         "CPF do devedor inválido (123)"},
        {"CNPJ do devedor com dígito errado",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.CompradorNome = QStringLiteral("Frigorífico");
             c.CompradorDocumento = QStringLiteral("11.222.333/0001-82");
             CriarCobrancaVencimentoPix(f.configuracao(), c);
         },
         "CNPJ do devedor inválido (11222333000182)"},
        {"nome do devedor de 250 caracteres",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.CompradorNome = QString(250, u'a');
             c.CompradorDocumento = QStringLiteral("123.456.789-09");
             CriarCobrancaImediataPix(f.configuracao(), c);
         },
         "Nome do devedor com 250 caracteres: de 1 a 200"},
        {"valor de 14 caracteres antes da criação",
         {},
         [](Respostas& f) {
             TCobranca c = f.cobranca();
             c.ValorOriginal = 12345678901.5;
             CriarCobrancaVencimentoPix(f.configuracao(), c);
         },
         "Valor da cobrança inválido para o PIX (12345678901.50)"},
    };
    for (const Caso& k : casos) {
        peer.clear();
        peer.setDefault(Answer{500, "{}"});
        peer.script("/as/token.oauth2", Answer{200, tokenAnswer()});
        if (k.preparar) k.preparar(*this);
        try {
            k.chamar(*this);
            ADD_FAILURE() << k.nome << ": aceito";
        } catch (const EPixException& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(k.erro)))
                << k.nome << ": " << e.message().toStdString();
        }
        // A refused token never reaches a request's header.
        for (const Recorded& r : semToken()) EXPECT_EQ(r.header("X-Injetado"), "") << k.nome;
    }
    // The checks made before a request sent nothing.
    peer.clear();
    TCobranca c = cobranca();
    c.QR_TXID = QStringLiteral("TX1");
    TDadosPagamento pg;
    EXPECT_THROW(ConsultarCobrancaImediataPix(configuracao(), c, pg, nullptr), EPixException);
    EXPECT_TRUE(semToken().empty());
}

TEST_F(Respostas, AnErrorDetailCarriesNoUndecodedBytes) {
    peer.setDefault(Answer{500, std::string("falhou \xFF\xFE\x01\x02 \x80 aqui", 18),
                           "application/octet-stream"});
    TPIXProblema problema;
    EXPECT_TRUE(CriarCobrancaImediataPix(configuracao(), cobranca(), &problema).IsEmpty());
    EXPECT_EQ(problema.status, 500);
    EXPECT_TRUE(problema.detail.startsWith(QStringLiteral("falhou "))) << problema.detail;
    EXPECT_TRUE(problema.detail.endsWith(QStringLiteral(" aqui"))) << problema.detail;
    for (QChar ch : problema.detail) {
        EXPECT_NE(ch, QChar::ReplacementCharacter) << problema.detail;
        EXPECT_GE(ch.unicode(), 0x20) << problema.detail;
        EXPECT_FALSE(ch.unicode() >= 0x7F && ch.unicode() < 0xA0) << problema.detail;
    }
    // A JSON problem whose detail holds control characters keeps them out too.
    peer.setDefault(Answer{
        400, R"({"type":"t\u001bx","title":"Inv\u0000alido","status":400,"detail":"a\u0007b",)"
             R"("correlationId":"c\u0085d","violacoes":[{"razao":"r\u0001s","propriedade":)"
             R"("cob.valor","valor":"v\u009bw"}]})"});
    EXPECT_TRUE(CriarCobrancaImediataPix(configuracao(), cobranca(), &problema).IsEmpty());
    EXPECT_EQ(problema.type, QStringLiteral("t x"));
    EXPECT_EQ(problema.title, QStringLiteral("Inv alido"));
    EXPECT_EQ(problema.detail, QStringLiteral("a b"));
    EXPECT_EQ(problema.correlationId, QStringLiteral("c d"));
    ASSERT_EQ(problema.violacoes.size(), 1u);
    EXPECT_EQ(problema.violacoes[0].razao, QStringLiteral("r s"));
    EXPECT_EQ(problema.violacoes[0].valor, QStringLiteral("v w"));
    // A refusal nested 200,000 levels deep is no problem record: only its status is kept.
    peer.setDefault(Answer{
        400, R"({"violacoes":)" + std::string(200000, '[') + std::string(200000, ']') + "}"});
    EXPECT_TRUE(CriarCobrancaImediataPix(configuracao(), cobranca(), &problema).IsEmpty());
    EXPECT_EQ(problema.status, 400);
    EXPECT_TRUE(problema.violacoes.empty());
}

TEST(BRCodeEspaco, TheTemplateIsNeverCutBlindly) {
    const BRCodeRecebedor r{QStringLiteral("FRIGORIFICO"), QStringLiteral("GOIANIA"), {}, 0};
    // The optional information takes the room the key leaves, and the code still parses.
    const QString email = QStringLiteral("financeiro.cobranca.frigorifico@exemplo.com.br");
    const QString info = QString(72, u'I');
    const QString estatico = GerarBRCodeEstatico(r, email, 10, info, {});
    EXPECT_EQ(ProblemaBRCode(estatico), QString()) << estatico;
    EXPECT_TRUE(estatico.contains(QStringLiteral("2699"))) << estatico;
    EXPECT_EQ(ProblemaBRCode(GerarBRCodeEstatico(r, QString(77, u'k'), 10, info, {})), QString());
    // A receiver's line break is a blank in the code; a key outside printable ASCII is refused.
    const BRCodeRecebedor quebrado{
        QStringLiteral("FRIGO\nRIFICO"), QStringLiteral("GOIANIA\r"), {}, 0};
    const QString comQuebra =
        GerarBRCodeEstatico(quebrado, QStringLiteral("11144477735"), 10, {}, {});
    EXPECT_TRUE(comQuebra.contains(QStringLiteral("5912FRIGO RIFICO6007GOIANIA"))) << comQuebra;
    EXPECT_EQ(ProblemaBRCode(comQuebra), QString());
    EXPECT_THROW(GerarBRCodeDinamico(r, QStringLiteral("pix.exemplo.test/qr/\u00e7"), {}, 0),
                 EPixException);
    // A key or URL that cannot fit is refused, never cut.
    EXPECT_THROW(GerarBRCodeEstatico(r, QString(78, u'k'), 10, {}, {}), EPixException);
    EXPECT_THROW(
        GerarBRCodeDinamico(r, QStringLiteral("pix.exemplo.test/") + QString(61, u'u'), {}, 0),
        EPixException);
    EXPECT_EQ(ProblemaBRCode(GerarBRCodeDinamico(
                  r, QStringLiteral("pix.exemplo.test/") + QString(60, u'u'), {}, 0)),
              QString());
    // A static code's txid has at most 25 letters and digits; its amount is positive.
    EXPECT_NO_THROW(
        GerarBRCodeEstatico(r, QStringLiteral("11144477735"), 1, {}, QString(25, u'A')));
    EXPECT_THROW(GerarBRCodeEstatico(r, QStringLiteral("11144477735"), 1, {}, QString(26, u'A')),
                 EPixException);
    EXPECT_NO_THROW(GerarBRCodeEstatico(r, QStringLiteral("11144477735"), 1, {}, "***"));
    for (const QString& tx : {QStringLiteral("LOTE-12"), QStringLiteral("A*B"),
                              QStringLiteral("LOTE\u0661\u0662")})  // Arabic-Indic digits
        EXPECT_THROW(GerarBRCodeEstatico(r, QStringLiteral("11144477735"), 1, {}, tx),
                     EPixException)
            << tx.toStdString();
    EXPECT_THROW(GerarBRCodeEstatico(r, QStringLiteral("11144477735"), -5, {}, {}), EPixException);
    EXPECT_THROW(GerarBRCodeEstatico(r, QStringLiteral("11144477735"), 12345678901.5, {}, {}),
                 EPixException);
}
