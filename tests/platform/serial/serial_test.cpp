// The reader's port: packets cut at CR LF however the bytes arrive, the port names, and the
// port itself over a socat pseudo-terminal pair.
#include "par_pty.h"
#include "platform/serial/PortaSerial.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

using namespace korva::serial;

namespace {

TEST(DivisorPacotes, PacketsEndAtTheirStopStringOnceEach) {
    struct Caso {
        const char* nome;
        std::vector<QByteArray> pedacos;
        std::vector<QByteArray> pacotes;
        QByteArray espera;
    };
    const std::vector<Caso> casos{
        {"one packet", {"123\r\n"}, {"123"}, ""},
        {"in pieces", {"12", "3\r", "\n"}, {"123"}, ""},
        {"CR and LF apart", {"123\r", "\n45"}, {"123"}, "45"},
        {"two in one read", {"A\r\nB\r\nC"}, {"A", "B"}, "C"},
        {"blanks kept for the receiver", {"  789 \r\n"}, {"  789 "}, ""},
        {"a lone CR or LF is data", {"1\r2\n3\r\n"}, {"1\r2\n3"}, ""},
        {"an empty packet", {"\r\n"}, {""}, ""},
        {"nothing complete", {"0019", "3373"}, {}, "00193373"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DivisorPacotes d;
        std::vector<QByteArray> todos;
        for (const auto& p : c.pedacos)
            for (auto& pacote : d.recebe(p)) todos.push_back(pacote);
        EXPECT_EQ(todos, c.pacotes);
        EXPECT_EQ(d.espera(), c.espera);
    }
}

TEST(PortaSerial, PortNames) {
    const std::vector<std::pair<QString, QString>> casos{
        {"COM1", "/dev/ttyS0"},
        {"COM2", "/dev/ttyS1"},
        {"com10", "/dev/ttyS9"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/pts/3", "/dev/pts/3"},
        {"COM0", ""},
        {"COM", ""},
        {"COM2x", ""},
        {"ttyS1", ""},
        {"/tmp/x", ""},
        {"/dev/", ""},
        {"/dev/../etc/passwd", ""},
        {"", ""},
    };
    for (const auto& [porta, dispositivo] : casos)
        EXPECT_EQ(NomePortaSistema(porta), dispositivo) << porta.toStdString();
}

TEST(PortaSerial, ACodeSentInPiecesArrivesOnceAtItsStopString) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    PortaSerial porta;
    QSignalSpy estados(&porta, &PortaSerial::estadoMudou);
    QSignalSpy pacotes(&porta, &PortaSerial::pacote);
    ConfigPorta c;
    c.porta = par.leitor;
    c.fluxo = ControleFluxo::Nenhum;
    porta.setConfiguracao(c);
    ASSERT_NO_THROW(porta.abre());
    EXPECT_TRUE(porta.aberta());
    ASSERT_EQ(estados.count(), 1);
    EXPECT_EQ(estados.at(0).at(0).toBool(), true);

    for (const QByteArray& pedaco : {QByteArray(" 2379975520000"), QByteArray("3700003381260007"),
                                     QByteArray("827139500006330 \r")}) {
        ASSERT_TRUE(par.escreve(pedaco));
        QTest::qWait(100);
        EXPECT_EQ(pacotes.count(), 0);
    }
    ASSERT_TRUE(par.escreve("\n"));
    ASSERT_TRUE(pacotes.wait(3000));
    QTest::qWait(100);
    ASSERT_EQ(pacotes.count(), 1);
    EXPECT_EQ(pacotes.at(0).at(0).toByteArray(), " 23799755200003700003381260007827139500006330 ");

    ASSERT_TRUE(par.escreve("A\r\nB\r\n"));
    QElapsedTimer t;
    t.start();
    while (pacotes.count() < 3 && t.elapsed() < 3000) QTest::qWait(20);
    ASSERT_EQ(pacotes.count(), 3);
    EXPECT_EQ(pacotes.at(1).at(0).toByteArray(), "A");
    EXPECT_EQ(pacotes.at(2).at(0).toByteArray(), "B");

    porta.fecha();
    EXPECT_FALSE(porta.aberta());
    ASSERT_EQ(estados.count(), 2);
    EXPECT_EQ(estados.at(1).at(0).toBool(), false);
}

TEST(PortaSerial, SettingsReachTheDevice) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    PortaSerial porta;
    ConfigPorta c;
    c.porta = par.leitor;
    c.velocidade = 19200;
    c.bitsParada = BitsParada::Dois;
    c.paridade = Paridade::Espaco;
    c.fluxo = ControleFluxo::Software;
    porta.setConfiguracao(c);
    ASSERT_NO_THROW(porta.abre());
    EXPECT_EQ(porta.porta().baudRate(), 19200);
    EXPECT_EQ(porta.porta().dataBits(), QSerialPort::Data8);
    EXPECT_EQ(porta.porta().stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(porta.porta().parity(), QSerialPort::SpaceParity);
    EXPECT_EQ(porta.porta().flowControl(), QSerialPort::SoftwareControl);
    // Opening again closes first, and takes the new settings.
    QSignalSpy estados(&porta, &PortaSerial::estadoMudou);
    c.paridade = Paridade::Nenhuma;
    c.velocidade = 2400;
    porta.setConfiguracao(c);
    ASSERT_NO_THROW(porta.abre());
    EXPECT_TRUE(porta.aberta());
    EXPECT_EQ(porta.porta().baudRate(), 2400);
    ASSERT_EQ(estados.count(), 2);
    EXPECT_FALSE(estados.at(0).at(0).toBool());
    EXPECT_TRUE(estados.at(1).at(0).toBool());

    // A setting the device refuses (a pseudo-terminal keeps eight data bits): the reason, and
    // the port closed.
    c.bitsDados = 7;
    porta.setConfiguracao(c);
    EXPECT_THROW(porta.abre(), ErroPorta);
    EXPECT_FALSE(porta.aberta());
}

TEST(PortaSerial, APortThatCannotOpenSaysWhyAndStaysClosed) {
    for (const QString& nome : {QString("COM200"), QString("/dev/k34-sem-porta"), QString("lpt1"),
                                QString("/dev/null")}) {
        SCOPED_TRACE(nome.toStdString());
        PortaSerial porta;
        QSignalSpy estados(&porta, &PortaSerial::estadoMudou);
        ConfigPorta c;
        c.porta = nome;
        porta.setConfiguracao(c);
        try {
            porta.abre();
            ADD_FAILURE() << "opened";
        } catch (const ErroPorta& e) {
            EXPECT_FALSE(e.motivo().isEmpty());
        }
        EXPECT_FALSE(porta.aberta());
        EXPECT_EQ(estados.count(), 0);
    }
}

TEST(DivisorPacotes, ALongRunWithoutAStopStringIsDroppedAndTheNextCodeStillArrives) {
    DivisorPacotes d;
    const QByteArray ruido(1024, 'x');
    for (int i = 0; i < 1024; ++i) {  // 1 MB without a line end, in reads of 1 KB
        EXPECT_TRUE(d.recebe(ruido).empty());
        ASSERT_LE(d.espera().size(), DivisorPacotes::kEsperaMaxima);
    }
    // The run's tail up to its line end is noise too, never a code; the next code arrives.
    EXPECT_EQ(d.recebe(ruido.left(100) + "\r\n8362\r\n"), std::vector<QByteArray>{"8362"});
    d.descarta();
    // A stop string split between two reads is still found by the scan of the new bytes.
    EXPECT_TRUE(d.recebe("0019\r").empty());
    EXPECT_EQ(d.recebe("\n"), std::vector<QByteArray>{"0019"});
    EXPECT_EQ(d.recebe(ruido.left(100) + "\r\n12\r\n"),
              (std::vector<QByteArray>{ruido.left(100), "12"}));
    // What waits just under the bound is kept; one byte over, dropped, up to its line end,
    // also when that line end straddles two reads.
    DivisorPacotes limite;
    EXPECT_TRUE(limite.recebe(QByteArray(DivisorPacotes::kEsperaMaxima, '1')).empty());
    EXPECT_EQ(limite.espera().size(), DivisorPacotes::kEsperaMaxima);
    EXPECT_TRUE(limite.recebe("1").empty());
    EXPECT_LT(limite.espera().size(), limite.fim().size());
    EXPECT_TRUE(limite.recebe("11\r").empty());
    EXPECT_TRUE(limite.recebe("\n").empty());
    EXPECT_EQ(limite.recebe("2\r\n"), std::vector<QByteArray>{"2"});
    // A run longer than the bound that arrives whole with its line end is dropped as well.
    DivisorPacotes inteiro;
    EXPECT_EQ(inteiro.recebe(QByteArray(DivisorPacotes::kEsperaMaxima + 1, 'x') + "\r\n3\r\n"),
              std::vector<QByteArray>{"3"});
}

TEST(DivisorPacotes, TheSameBytesGiveTheSamePacketsHoweverTheyAreSplit) {
    const qsizetype m = DivisorPacotes::kEsperaMaxima;
    // Packets at and around the bound, stray CRs and LFs, a run far past the bound, codes.
    QByteArray entrada;
    for (qsizetype tam : {m, m - 1, qsizetype(0), m + 1, m, qsizetype(3), 3 * m, m})
        entrada += QByteArray(tam, char('A' + tam % 26)) + "\r\n";
    entrada += QByteArray(m - 1, 'q') + "\r\r\n" + QByteArray(m, 'w') + "\r" + "x\r\n" +
               "0019\n3373\r\n" + QByteArray(m, 'z');
    DivisorPacotes inteiro;
    const std::vector<QByteArray> esperado = inteiro.recebe(entrada);
    // Every packet of at most the bound's size arrives, the 4,096-byte ones among them.
    EXPECT_EQ(std::count_if(esperado.begin(), esperado.end(),
                            [&](const QByteArray& p) { return p.size() == m; }),
              4);
    for (const QByteArray& p : esperado) EXPECT_LE(p.size(), m);
    auto emPedacos = [&](const std::function<qsizetype()>& tamanho) {
        DivisorPacotes d;
        std::vector<QByteArray> r;
        for (qsizetype i = 0; i < entrada.size();) {
            const qsizetype n = qMin(tamanho(), entrada.size() - i);
            for (QByteArray& p : d.recebe(entrada.mid(i, n))) r.push_back(std::move(p));
            EXPECT_LE(d.espera().size(), m + d.fim().size() - 1);
            i += n;
        }
        EXPECT_EQ(d.espera(), inteiro.espera());
        return r;
    };
    EXPECT_EQ(emPedacos([] { return qsizetype(1); }), esperado) << "byte a byte";
    std::mt19937 gerador(20261217);
    for (int rodada = 0; rodada < 40; ++rodada) {
        const int maior = std::uniform_int_distribution<int>(1, 3 * int(m))(gerador);
        std::uniform_int_distribution<int> tamanho(1, maior);
        EXPECT_EQ(emPedacos([&] { return qsizetype(tamanho(gerador)); }), esperado)
            << "rodada " << rodada << ", pedaços de até " << maior;
    }
}

TEST(PortaSerial, AnUnpluggedReaderIsNoticedAndAReplugResumesIt) {
    auto par = std::make_unique<ParPty>();
    ASSERT_TRUE(par->pronto());
    PortaSerial porta;
    porta.setIntervaloReligar(100);
    ConfigPorta c;
    c.porta = par->leitor;
    c.fluxo = ControleFluxo::Nenhum;
    porta.setConfiguracao(c);
    porta.abre();
    ASSERT_TRUE(porta.aberta());
    QSignalSpy estados(&porta, &PortaSerial::estadoMudou);
    QSignalSpy desligadas(&porta, &PortaSerial::desligada);
    QSignalSpy pacotes(&porta, &PortaSerial::pacote);

    par->desliga();
    ASSERT_TRUE(desligadas.wait(5000)) << "the port's error signal reports the lost device";
    EXPECT_FALSE(porta.aberta());
    ASSERT_GE(estados.count(), 1);
    EXPECT_EQ(estados.last().at(0).toBool(), false);
    EXPECT_TRUE(porta.aguardaReligar());

    // Plugged in again (the device comes back under the port's name): the port reopens by
    // itself and reads.
    par = std::make_unique<ParPty>();
    ASSERT_TRUE(par->pronto());
    c.porta = par->leitor;
    porta.setConfiguracao(c);
    QTRY_VERIFY_WITH_TIMEOUT(porta.aberta(), 5000);
    EXPECT_EQ(estados.last().at(0).toBool(), true);
    EXPECT_FALSE(porta.aguardaReligar());
    ASSERT_TRUE(par->escreve("8362\r\n"));
    ASSERT_TRUE(pacotes.wait(3000));
    EXPECT_EQ(pacotes.last().at(0).toByteArray(), "8362");

    // Closed by the user, it does not come back.
    par->desliga();
    QTRY_VERIFY_WITH_TIMEOUT(!porta.aberta(), 5000);
    porta.fecha();
    EXPECT_FALSE(porta.aguardaReligar());
}

}  // namespace
