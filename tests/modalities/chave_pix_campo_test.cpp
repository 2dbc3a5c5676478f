// The PIX key rules on a real multi-line edit, typed with key events on the offscreen platform.
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/FiltroChavePix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

using namespace korva::modalidades;

namespace {

struct CampoChave : ::testing::Test {
    QPlainTextEdit campo;
    int tipo = tipo_chave::kTelefone;
    FiltroChavePix* filtro = new FiltroChavePix(&campo, [this] { return tipo; });
    void SetUp() override {
        campo.show();
        campo.setFocus();
    }
    QString texto() const { return campo.toPlainText(); }
};

TEST_F(CampoChave, PhoneDigitsTakeThePrefix) {
    QTest::keyClicks(&campo, "67");
    EXPECT_EQ(texto(), "+5567");
    QTest::keyClicks(&campo, "98");
    EXPECT_EQ(texto(), "+556798");
    QTest::keyClicks(&campo, "a-( ");
    QTest::keyClick(&campo, Qt::Key_Return);
    EXPECT_EQ(texto(), "+556798");
    QTest::keyClicks(&campo, "99999999");
    EXPECT_EQ(texto(), "+5567989999999");  // 14 characters, the longest phone key
    EXPECT_EQ(texto().size(), 14);
    EXPECT_EQ(ConfereChavePixNaSaida(tipo, texto()), std::nullopt);
}

TEST_F(CampoChave, BackspaceOnOneDigitLeavesThePrefix) {
    QTest::keyClick(&campo, Qt::Key_6);
    EXPECT_EQ(texto(), "6");
    QTest::keyClick(&campo, Qt::Key_Backspace);
    EXPECT_EQ(texto(), "+55");
    // Leaving a bare prefix is refused.
    EXPECT_EQ(ConfereChavePixNaSaida(tipo, texto())->mensagem, kMsgChaveTelefone);
}

TEST_F(CampoChave, OtherTypesAndTheirLongestKeys) {
    tipo = tipo_chave::kCpfCnpj;
    QTest::keyClicks(&campo, "529.982.247-25 123");
    EXPECT_EQ(texto(), "52998224725123");
    tipo = tipo_chave::kAleatoria;
    campo.clear();
    QTest::keyClicks(&campo, QString(45, u'x'));
    EXPECT_EQ(texto().size(), 40);
    tipo = tipo_chave::kEmail;
    campo.clear();
    QTest::keyClicks(&campo, "ana@fazenda.com");
    EXPECT_EQ(texto(), "ana@fazenda.com");
    EXPECT_EQ(ChavePixGravada(tipo, texto()), "ANA@FAZENDA.COM");
    // A 12-character CPF/CNPJ key is refused on leaving.
    tipo = tipo_chave::kCpfCnpj;
    campo.clear();
    QTest::keyClicks(&campo, "529982247251");
    EXPECT_EQ(ConfereChavePixNaSaida(tipo, texto())->mensagem, kMsgChaveCpfCnpj);
}

}  // namespace
