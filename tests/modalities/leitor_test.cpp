// The bar-code reader of the modality window: the settings row applied to the port, opening
// it, the field each code goes to, and a code read over a socat pseudo-terminal pair.
#include "../platform/serial/par_pty.h"
#include "modalities/codes/LeitorCodBar.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace korva::modalidades;
using namespace korva::serial;

namespace {

ParametrosLeitor linha(const QString& porta, std::optional<qint64> velocidade,
                       std::optional<qint64> dados, std::optional<double> parada,
                       const QString& paridade, const QString& fluxo) {
    return ParametrosLeitor{porta, velocidade, dados, parada, paridade, fluxo};
}

TEST(LeitorCodBar, TheSettingsRowOnThePort) {
    const ConfigPorta padrao;  // COM2, 9600, 8 bits, no parity, one stop bit, hardware flow
    struct Caso {
        const char* nome;
        ParametrosLeitor p;
        ConfigPorta esperado;
    };
    auto com = [&](auto muda) {
        ConfigPorta c = padrao;
        muda(c);
        return c;
    };
    const std::vector<Caso> casos{
        {"all named", linha("COM3", 2400, 7, 1, "Par", "Software"), com([](ConfigPorta& c) {
             c.porta = "COM3";
             c.velocidade = 2400;
             c.bitsDados = 7;
             c.paridade = Paridade::Par;
             c.fluxo = ControleFluxo::Software;
         })},
        {"115200 keeps the speed", linha("COM2", 115200, 8, 1, "Nenhum", "Nenhum"),
         com([](ConfigPorta& c) { c.fluxo = ControleFluxo::Nenhum; })},
        {"38400 and 14400", linha("COM2", 38400, 8, 1, "Nenhum", "Hardware"),
         com([](ConfigPorta& c) { c.velocidade = 38400; })},
        {"stop bits 3 give two", linha("COM2", 9600, 8, 3, "Nenhum", "Hardware"),
         com([](ConfigPorta& c) { c.bitsParada = BitsParada::Dois; })},
        {"stop bits 1.5", linha("COM2", 9600, 8, 1.5, "Nenhum", "Hardware"),
         com([](ConfigPorta& c) { c.bitsParada = BitsParada::UmEMeio; })},
        {"no stop bits give two", linha("COM2", 9600, 8, std::nullopt, "Nenhum", "Hardware"),
         com([](ConfigPorta& c) { c.bitsParada = BitsParada::Dois; })},
        {"an unknown parity gives space", linha("COM2", 9600, 8, 1, "Qualquer", "Hardware"),
         com([](ConfigPorta& c) { c.paridade = Paridade::Espaco; })},
        {"parity without its accent is not odd", linha("COM2", 9600, 8, 1, "Impar", "Hardware"),
         com([](ConfigPorta& c) { c.paridade = Paridade::Espaco; })},
        {"odd and mark", linha("COM2", 4800, 5, 1, "Ímpar", "Hardware"), com([](ConfigPorta& c) {
             c.velocidade = 4800;
             c.bitsDados = 5;
             c.paridade = Paridade::Impar;
         })},
        {"mark", linha("COM2", 9600, 6, 1, "Marca", "Hardware"), com([](ConfigPorta& c) {
             c.bitsDados = 6;
             c.paridade = Paridade::Marca;
         })},
        {"9 data bits and an unknown flow keep theirs",
         linha("/dev/ttyUSB0", 19200, 9, 1, "Nenhum", "RTS"), com([](ConfigPorta& c) {
             c.porta = "/dev/ttyUSB0";
             c.velocidade = 19200;
         })},
        {"null speed and bits keep theirs",
         linha("COM2", std::nullopt, std::nullopt, 2, "Nenhum", "Hardware"),
         com([](ConfigPorta& c) { c.bitsParada = BitsParada::Dois; })},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AplicaParametrosLeitor(padrao, c.p), c.esperado);
    }
    // A speed refused keeps the one before, not the default.
    ConfigPorta atual = padrao;
    atual.velocidade = 4800;
    EXPECT_EQ(
        AplicaParametrosLeitor(atual, linha("COM2", 115200, 8, 1, "Nenhum", "Hardware")).velocidade,
        4800);
}

TEST(LeitorCodBar, WhereACodeReadGoes) {
    struct Caso {
        std::optional<int> banco;
        QString forma;
        QString leiaute;
        QString campo;  // empty: "Informe o Banco"
    };
    const std::vector<Caso> casos{
        {1, "11", "", "edtCodBarBB"},
        {1, "31", "", "edtCodBarBB"},
        {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "30", "", "edtCodBarSantander"},
        {41, "11", "", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "31", "", "edtBanrisulCodBarraTT"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {237, "11", "PAGFOR", "ed_Codigo_Barra"},
        {237, "31", "", "ed_Codigo_Barra"},
        {341, "11", "", "edtCodBarItau"},
        {356, "31", "", "edtCodBarReal"},
        {399, "11", "", "edtCodBarHSBC"},
        {409, "30", "", "edtCodBarUnb"},
        {422, "11", "", "edtSafraCodBarraTT"},
        {637, "11", "", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "30", "", "edtSofisaCodBarraTT"},
        {745, "11", "", "edtCodBarCtb"},
        {748, "11", "", "EdtCodBarraSicrediCtaTriComCodigoBarra"},
        {748, "31", "", "Edt_CodBarraSicredi"},
        {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "30", "", "EdtCodBarraSicoob"},
        {104, "11", "", ""},
        {std::nullopt, "31", "", ""},
        {0, "31", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco.value_or(-1)) + " " + c.forma.toStdString());
        const auto d = DestinoDoCodigoLido(c.banco, c.forma, c.leiaute, " 8362 \t");
        if (c.campo.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(d));
            EXPECT_EQ(std::get<Recusa>(d).mensagem, kMsgInformeBanco);
        } else {
            ASSERT_TRUE(std::holds_alternative<DestinoCodigoLido>(d));
            EXPECT_EQ(std::get<DestinoCodigoLido>(d).campo, c.campo);
            EXPECT_EQ(std::get<DestinoCodigoLido>(d).codigo, "8362");
        }
    }
    // A blank read goes nowhere and says nothing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DestinoDoCodigoLido(33, "30", "", "  ")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DestinoDoCodigoLido({}, "30", "", "")));
}

TEST(LeitorCodBar, OpeningAsTheWindowShows) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    PortaSerial porta;
    QSignalSpy pacotes(&porta, &PortaSerial::pacote);

    // No settings row: closed, and nothing said.
    EXPECT_EQ(AbreLeitorCodBar(porta, std::nullopt), std::nullopt);
    EXPECT_FALSE(porta.aberta());
    EXPECT_EQ(LegendaLeitor(porta.aberta()), "Leitor CodBar desativado");

    // A port that cannot open: the reader's message, the port closed.
    for (const auto& p : {linha("COM200", 9600, 8, 1, "Nenhum", "Nenhum"),
                          linha("LPT1", 9600, 8, 1, "Nenhum", "Nenhum"),
                          linha("", 9600, 8, 1, "Nenhum", "Nenhum")}) {
        const auto r = AbreLeitorCodBar(porta, p);
        ASSERT_TRUE(r.has_value()) << p.porta_leitor.toStdString();
        EXPECT_EQ(r->mensagem, kMsgLeitorNaoAbriu);
        EXPECT_FALSE(porta.aberta());
    }

    // The row of the table's edge cases, on a real pseudo-terminal: 115200 keeps 9600, an
    // unknown parity gives space, stop bits 3 give two.
    EXPECT_EQ(AbreLeitorCodBar(porta, linha(par.leitor, 115200, 8, 3, "Qualquer", "Nenhum")),
              std::nullopt);
    ASSERT_TRUE(porta.aberta());
    EXPECT_EQ(LegendaLeitor(porta.aberta()), "Leitor CodBar ativado");
    EXPECT_EQ(porta.porta().baudRate(), 9600);
    EXPECT_EQ(porta.porta().stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(porta.porta().parity(), QSerialPort::SpaceParity);

    // A slip code read in pieces reaches the Santander slip field once, trimmed.
    const QByteArray codigo = "03393999900009999999000123456789012345670101";
    ASSERT_TRUE(par.escreve("  " + codigo.left(20)));
    QTest::qWait(100);
    ASSERT_TRUE(par.escreve(codigo.mid(20) + "  \r\n"));
    ASSERT_TRUE(pacotes.wait(3000));
    QTest::qWait(100);
    ASSERT_EQ(pacotes.count(), 1);
    const auto d =
        DestinoDoCodigoLido(33, "30", "", QString::fromLatin1(pacotes.at(0).at(0).toByteArray()));
    ASSERT_TRUE(std::holds_alternative<DestinoCodigoLido>(d));
    EXPECT_EQ(std::get<DestinoCodigoLido>(d).campo, "edtCodBarSantander");
    EXPECT_EQ(std::get<DestinoCodigoLido>(d).codigo, QString::fromLatin1(codigo));

    // Opening again, the port is closed first; then a refused port leaves it closed.
    EXPECT_EQ(AbreLeitorCodBar(porta, linha(par.leitor, 19200, 8, 1, "Nenhum", "Nenhum")),
              std::nullopt);
    EXPECT_EQ(porta.porta().baudRate(), 19200);
    EXPECT_EQ(AbreLeitorCodBar(porta, linha("COM200", 9600, 8, 1, "Nenhum", "Nenhum")),
              std::optional<Recusa>(Recusa{kMsgLeitorNaoAbriu}));
    EXPECT_FALSE(porta.aberta());
}

TEST(LeitorCodBar, TheWorkstationsRowFromTheTableOpensThePort) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    const std::string nome = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(nome);
    korva::db::Database banco{"Data_Base"};
    banco.attach(conn);
    korva::test::ownerExec(nome,
                           "INSERT INTO korva_pcp.parametro_balanca VALUES "
                           "(1, 'CAIXA-01', '" +
                               par.leitor.toStdString() +
                               "', 115200, 8, 3, 'Qualquer', 'Nenhum'),"
                               "(1, 'CAIXA-02', 'COM200', 9600, 8, 1.5, 'Ímpar', 'Hardware'),"
                               "(2, 'CAIXA-01', NULL, NULL, NULL, NULL, NULL, NULL)");

    // The workstation's name is compared in upper case; another company has its own row.
    const auto p = LeParametrosLeitor(1, "caixa-01");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->porta_leitor, par.leitor);
    EXPECT_EQ(p->bits_segundos_leitor, 115200);
    EXPECT_EQ(p->Bits_Parada_leitor, 3.0);
    EXPECT_EQ(LeParametrosLeitor(1, "CAIXA-02")->Bits_Parada_leitor, 1.5);
    EXPECT_EQ(LeParametrosLeitor(1, "CAIXA-02")->Paridade_leitor, QStringLiteral("Ímpar"));
    EXPECT_EQ(LeParametrosLeitor(1, "CAIXA-03"), std::nullopt);
    const auto nulos = LeParametrosLeitor(2, "CAIXA-01");
    ASSERT_TRUE(nulos.has_value());
    EXPECT_EQ(nulos->bits_segundos_leitor, std::nullopt);
    EXPECT_EQ(nulos->Bits_Parada_leitor, std::nullopt);

    PortaSerial porta;
    EXPECT_EQ(AbreLeitorCodBar(porta, LeParametrosLeitor(1, "CAIXA-01")), std::nullopt);
    EXPECT_TRUE(porta.aberta());
    EXPECT_EQ(porta.porta().baudRate(), 9600);
    EXPECT_EQ(AbreLeitorCodBar(porta, LeParametrosLeitor(1, "CAIXA-02")),
              std::optional<Recusa>(Recusa{kMsgLeitorNaoAbriu}));
    EXPECT_FALSE(porta.aberta());
    // A row without a port cannot open either.
    EXPECT_EQ(AbreLeitorCodBar(porta, nulos), std::optional<Recusa>(Recusa{kMsgLeitorNaoAbriu}));
    EXPECT_EQ(AbreLeitorCodBar(porta, LeParametrosLeitor(3, "CAIXA-01")), std::nullopt);
    EXPECT_FALSE(porta.aberta());

    banco.Close();
    PQfinish(conn);
}

}  // namespace
