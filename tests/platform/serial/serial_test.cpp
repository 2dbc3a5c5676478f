// The reader's port: packets cut at CR LF however the bytes arrive, the port names, and the
// port itself over a socat pseudo-terminal pair.
#include "par_pty.h"
#include "platform/serial/PortaSerial.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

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

}  // namespace
