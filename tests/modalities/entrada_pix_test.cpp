// PIX key entry attached to a small form carrying the four pages' object names (the window
// kit's radio groups and memos), typed with key events on the offscreen platform; and the
// Banrisul rules as tables.
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/EntradaPix.h"
#include "platform/ui/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace korva::modalidades;

namespace {

// Builds a form with one radio group and one memo per entry of PaginasPix(), hands it to
// InstalaEntradaPix and drives it with real key and focus events. Refusals arrive through the
// callback and collect in mostradas, so a test types, leaves the memo, then reads its text, the
// focus and that list.
struct FormaPix : ::testing::Test {
    // Members are destroyed in reverse order, so a callback fired while the window is torn down
    // still has a live list to write to.
    QStringList mostradas;  // outlives the form
    QWidget janela;
    QLineEdit* outro = new QLineEdit(&janela);

    void SetUp() override {
        auto* l = new QVBoxLayout(&janela);
        for (const PaginaPix& p : PaginasPix()) {
            auto* tipo = new korva::ui::RadioGroup(&janela);
            tipo->setObjectName(p.tipoChave);
            // Item order matters: the tests pass tipo_chave constants as item indexes.
            tipo->SetItems(
                {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"});
            auto* chave = new korva::ui::Memo(&janela);
            chave->setObjectName(p.chave);
            l->addWidget(tipo);
            l->addWidget(chave);
        }
        l->addWidget(outro);
        EXPECT_EQ(InstalaEntradaPix(&janela, [this](const Recusa& r) { mostradas << r.mensagem; }),
                  6);
        janela.show();
        janela.activateWindow();
        // hasFocus() needs an active window; a failure here is fatal, so gtest skips the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    QPlainTextEdit* chave(int pagina) {
        return janela.findChild<QPlainTextEdit*>(PaginasPix()[pagina].chave);
    }
    korva::ui::RadioGroup* tipo(int pagina) {
        return janela.findChild<korva::ui::RadioGroup*>(PaginasPix()[pagina].tipoChave);
    }
    // Types at the cursor without clearing, so later key clicks continue the text already there.
    void digita(int pagina, const QString& texto) {
        chave(pagina)->setFocus();
        QTest::keyClicks(chave(pagina), texto);
    }
    // Moves the focus to an edit that holds no key, then runs the event queue twice so that work
    // queued by the focus change is done before the test looks.
    void sai() {
        outro->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(FormaPix, APhoneKeyTakesThePrefixOnEveryPage) {
    for (int p = 0; p < 4; ++p) {
        tipo(p)->SetItemIndex(tipo_chave::kTelefone);
        digita(p, "6798");
        EXPECT_EQ(chave(p)->toPlainText(), "+556798") << p;
    }
    chave(2)->clear();
    digita(2, "6");
    // The backspace takes back the typed digit and leaves the prefix, not an empty memo.
    QTest::keyClick(chave(2), Qt::Key_Backspace);
    EXPECT_EQ(chave(2)->toPlainText(), "+55");
}

TEST_F(FormaPix, ATwelveCharacterCpfCnpjKeyKeepsTheFocus) {
    tipo(1)->SetItemIndex(tipo_chave::kCpfCnpj);
    // Twelve digits fit neither a CPF (11) nor a CNPJ (14), so leaving the memo is refused.
    digita(1, "112223330001");
    sai();
    EXPECT_EQ(mostradas, QStringList{kMsgChaveCpfCnpj});
    EXPECT_TRUE(chave(1)->hasFocus());
    // Works without a new setFocus() because the refusal kept both focus and text; the two digits
    // bring the key to 14.
    QTest::keyClicks(chave(1), "81");  // the CNPJ 11.222.333/0001-81
    sai();
    EXPECT_EQ(mostradas.size(), 1);
    EXPECT_TRUE(outro->hasFocus());
}

TEST_F(FormaPix, ALeftKeyIsStoredInUpperCaseAndTheItauTypeEmptiesIt) {
    tipo(3)->SetItemIndex(tipo_chave::kEmail);
    digita(3, "pagar@vale.com.br");
    sai();
    EXPECT_TRUE(mostradas.isEmpty());
    EXPECT_EQ(chave(3)->toPlainText(), "PAGAR@VALE.COM.BR");
    tipo(3)->SetItemIndex(tipo_chave::kAleatoria);
    EXPECT_EQ(chave(3)->toPlainText(), "PAGAR@VALE.COM.BR");
    tipo(0)->SetItemIndex(tipo_chave::kAleatoria);
    digita(0, "abc");
    // On page 0 this change of type empties the key, while page 3 above kept its text.
    tipo(0)->SetItemIndex(tipo_chave::kEmail);
    EXPECT_EQ(chave(0)->toPlainText(), "");
    digita(0, "semarroba");
    sai();
    EXPECT_EQ(mostradas, QStringList{kMsgChaveEmail});
}

TEST(PixBanrisul, AccountFieldsAndSaveRules) {
    EXPECT_TRUE(ContaBanrisulEditavel(false, tipo_chave::kTelefone));
    EXPECT_TRUE(ContaBanrisulEditavel(true, tipo_chave::kNenhum));
    EXPECT_TRUE(ContaBanrisulEditavel(true, tipo_chave::kDadosBancarios));
    EXPECT_FALSE(ContaBanrisulEditavel(true, tipo_chave::kTelefone));
    EXPECT_FALSE(ContaBanrisulEditavel(true, tipo_chave::kAleatoria));
    // An expected nullopt means the save goes through. With "45" the missing type is reported
    // before the key, a key of two spaces counts as missing, and kDadosBancarios needs no key.
    const struct {
        const char *compensacao, *forma;
        int tipo;
        const char* chave;
        std::optional<QString> mensagem;
    } casos[] = {
        {"009", "41", tipo_chave::kNenhum, "", kMsgSomentePix},
        {"018", "41", tipo_chave::kNenhum, "", std::nullopt},
        {"009", "45", tipo_chave::kNenhum, "", kMsgTipoPixObrigatorio},
        {"009", "45", tipo_chave::kTelefone, "  ", kMsgChavePixObrigatoria},
        {"009", "45", tipo_chave::kDadosBancarios, "", std::nullopt},
        {"009", "45", tipo_chave::kTelefone, "+5567999999999", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto r = ConfereSalvarPixBanrisul(c.compensacao, c.forma, c.tipo, c.chave);
        EXPECT_EQ(r ? std::optional<QString>(r->mensagem) : std::nullopt, c.mensagem)
            << c.compensacao << " " << c.forma << " " << c.tipo;
    }
}

TEST_F(FormaPix, ClosingTheWindowIsNoLeavingOfTheKey) {
    tipo(1)->SetItemIndex(tipo_chave::kCpfCnpj);
    // Again twelve digits, which sai() would get refused; here the memo still has the focus when
    // the window closes.
    digita(1, "123456789012");
    janela.close();
    QApplication::processEvents();
    EXPECT_TRUE(mostradas.isEmpty());
}
