// The reader's indicators and the "&Leitor" dialog on real widgets, the port a socat
// pseudo-terminal.
#include "../platform/serial/par_pty.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/LeitorCodBar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace korva::modalidades;
using namespace korva::serial;

TEST(IndicadoresLeitor, EveryLabelFollowsThePortAndLeitorReopensIt) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    QWidget janela;
    for (const IndicadorLeitor& i : IndicadoresLeitor()) {
        (new QWidget(&janela))->setObjectName(i.indicador);
        auto* l = new QLabel(QStringLiteral("Leitor CodBar"), &janela);
        l->setObjectName(i.rotulo);
    }
    PortaSerial porta;
    EXPECT_EQ(InstalaIndicadoresLeitor(&janela, porta), 18);
    const auto rotulos = [&] {
        QStringList r;
        for (const IndicadorLeitor& i : IndicadoresLeitor())
            r << janela.findChild<QLabel*>(i.rotulo)->text();
        r.removeDuplicates();
        return r;
    };
    EXPECT_EQ(rotulos(), QStringList{kLeitorDesativado});

    ConfigPorta c = porta.configuracao();
    c.porta = par.leitor;
    c.fluxo = ControleFluxo::Nenhum;
    porta.setConfiguracao(c);
    B_LeitorClick(porta, [](const ConfigPorta& atual) {
        DialogoLeitor d(atual);
        d.findChild<QComboBox*>("cbVelocidade")->setCurrentText("19200");
        return std::optional<ConfigPorta>(d.configuracao());
    });
    ASSERT_TRUE(porta.aberta());
    EXPECT_EQ(porta.porta().baudRate(), 19200);
    EXPECT_EQ(rotulos(), QStringList{kLeitorAtivado});
    EXPECT_TRUE(janela.findChild<QWidget*>("ComLed13")->property("ligado").toBool());

    // Cancelled, the port is reopened as it was; a port that cannot open stays closed, silently.
    B_LeitorClick(porta, [](const ConfigPorta&) { return std::optional<ConfigPorta>(); });
    EXPECT_TRUE(porta.aberta());
    B_LeitorClick(porta, [](ConfigPorta atual) {
        atual.porta = QStringLiteral("COM200");
        return std::optional<ConfigPorta>(atual);
    });
    EXPECT_FALSE(porta.aberta());
    EXPECT_EQ(rotulos(), QStringList{kLeitorDesativado});
}

TEST(IndicadoresLeitor, TheDialogGivesTheSettingsChosen) {
    ConfigPorta atual;
    atual.porta = QStringLiteral("/dev/ttyUSB0");
    DialogoLeitor d(atual);
    EXPECT_EQ(d.configuracao(), atual);
    d.findChild<QComboBox*>("cbPorta")->setCurrentText(" COM3 ");
    d.findChild<QComboBox*>("cbVelocidade")->setCurrentText("38400");
    d.findChild<QComboBox*>("cbBitsDados")->setCurrentText("7");
    d.findChild<QComboBox*>("cbBitsParada")->setCurrentIndex(1);
    d.findChild<QComboBox*>("cbParidade")->setCurrentIndex(2);
    d.findChild<QComboBox*>("cbControleFluxo")->setCurrentIndex(2);
    const ConfigPorta c = d.configuracao();
    EXPECT_EQ(c.porta, "COM3");
    EXPECT_EQ(c.velocidade, 38400);
    EXPECT_EQ(c.bitsDados, 7);
    EXPECT_EQ(c.bitsParada, BitsParada::UmEMeio);
    EXPECT_EQ(c.paridade, Paridade::Impar);
    EXPECT_EQ(c.fluxo, ControleFluxo::Software);
}
