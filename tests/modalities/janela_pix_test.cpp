// PIX key entry and the reader's indicators on the real modality window over the demo plant,
// on the offscreen platform: keys typed and pasted on the four PIX pages, the Banrisul account
// fields and save rules, and the indicators following a socat pseudo-terminal's port.
#include "../platform/serial/par_pty.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "janela_planta.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// The paying bank of each PIX page, in the order of PaginasPix().
constexpr int kBancosPix[] = {341, 237, 637, 41, 756, 748};

struct JanelaPix : test_support::PlantaModalidade {
    void novaModalidade(const std::function<void(Janela&)>& passos) {
        PlantaModalidade::novaModalidade(passos, Ativa::Sim);
    }
    // The page of `banco` shown for a PIX transfer, with no key yet.
    void transferenciaPix(Janela& j, int banco) {
        j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(banco);
        ui::guarded([&] { j.DBEdit2Exit(); });
        j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetValue("45");
        j.ConfiguraTelaModalidade();
        // The focus the hidden page let go of settles first, as the user's first click does.
        sai(j);
        j.MainTable->FieldByName("CHAVE_PIX").Clear();
    }
    static QPlainTextEdit* chave(Janela& j, int pagina) {
        return j.findChild<QPlainTextEdit*>(PaginasPix()[pagina].chave);
    }
    // Chooses a key type by a click on its button, as the user does.
    static void escolheTipo(Janela& j, int pagina, int posicao) {
        auto* tipo = j.findChild<ui::RadioGroupBase*>(PaginasPix()[pagina].tipoChave);
        ASSERT_TRUE(tipo && tipo->Buttons(posicao));
        ASSERT_TRUE(tipo->isEnabled());
        tipo->Buttons(posicao)->click();
    }
    // Focuses `w`, bringing its sub-page to the front as the user's click on its tab does.
    static void foca(QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* aba = qobject_cast<ui::TabSheet*>(p))
                if (auto* paginas = qobject_cast<ui::PageControl*>(
                        aba->parentWidget() ? aba->parentWidget()->parentWidget() : nullptr))
                    paginas->SetActivePage(aba);
        w->setFocus();
        QApplication::processEvents();
    }
    // Leaves the key for the page's value edit.
    static void sai(Janela& j) { foca(j.findChild<QWidget*>(j.PaginaAtual()->descritor->valor)); }
};

}  // namespace

TEST_F(JanelaPix, APhoneKeyTakesThePrefixOnEveryPixPageAndIsStored) {
    novaModalidade([&](Janela& j) {
        for (int p = 0; p < 4; ++p) {
            SCOPED_TRACE(kBancosPix[p]);
            transferenciaPix(j, kBancosPix[p]);
            escolheTipo(j, p, tipo_chave::kTelefone);
            EXPECT_EQ(campo(j, "TIPO_CHAVE"), "01");
            QPlainTextEdit* c = chave(j, p);
            ASSERT_TRUE(c);
            foca(c);
            ASSERT_EQ(QApplication::focusWidget(), c);
            QTest::keyClicks(c, "6");
            EXPECT_EQ(c->toPlainText(), "6");
            QTest::keyClicks(c, "7");
            EXPECT_EQ(c->toPlainText(), "+5567");
            QTest::keyClicks(c, "9x8");
            EXPECT_EQ(c->toPlainText(), "+556798");
            ui::Dialogs::reset();
            sai(j);
            EXPECT_EQ(ultima(), QString());
            EXPECT_EQ(campo(j, "CHAVE_PIX"), "+556798");
        }
        // Backspace on a single digit first makes it +556, then deletes the 6.
        QPlainTextEdit* c = chave(j, 3);
        foca(c);
        c->selectAll();
        QTest::keyClicks(c, "6");
        ASSERT_EQ(c->toPlainText(), "6");
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->toPlainText(), "+55");
    });
}

TEST_F(JanelaPix, ACpfCnpjKeyOfTwelveCharactersKeepsTheFocusWithItsMessage) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 237);
        escolheTipo(j, kPaginaPixBradescoCnab240, tipo_chave::kCpfCnpj);
        QPlainTextEdit* c = chave(j, kPaginaPixBradescoCnab240);
        foca(c);
        QTest::keyClicks(c, "529.982.247-251");
        EXPECT_EQ(c->toPlainText(), "529982247251");
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), kMsgChaveCpfCnpj);
        EXPECT_EQ(QApplication::focusWidget(), c) << "the refusal keeps the focus";
        // Fourteen characters that are no CNPJ: refused by the check digits.
        QTest::keyClicks(c, "23");
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), kMsgChaveCpfCnpjInvalida);
        EXPECT_EQ(QApplication::focusWidget(), c);
        // The CPF 529.982.247-25 passes.
        for (int i = 0; i < 3; ++i) QTest::keyClick(c, Qt::Key_Backspace);
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), QString());
        EXPECT_NE(QApplication::focusWidget(), c);
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "52998224725");
    });
}

// A formatted CPF or CNPJ pasted as the key is read by its digits, as typing it leaves it, and
// stored so.
TEST_F(JanelaPix, APastedFormattedCpfOrCnpjIsReadAndStoredByItsDigits) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 237);
        escolheTipo(j, kPaginaPixBradescoCnab240, tipo_chave::kCpfCnpj);
        QPlainTextEdit* c = chave(j, kPaginaPixBradescoCnab240);
        const auto cola = [&](const char* texto) {
            foca(c);
            c->selectAll();
            QApplication::clipboard()->setText(QString::fromLatin1(texto));
            QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(c->toPlainText(), QString::fromLatin1(texto));
        };
        cola("529.982.247-25");
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), QString());
        EXPECT_NE(QApplication::focusWidget(), c);
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "52998224725");
        // Wrong check digits are still refused, punctuation or not.
        cola("529.982.247-26");
        sai(j);
        EXPECT_EQ(ultima(), kMsgChaveCpfCnpjInvalida);
        EXPECT_EQ(QApplication::focusWidget(), c);
        // A CNPJ pasted and saved with the focus in the key.
        cola("11.222.333/0001-81");
        j.MainTable->FieldByName("TIPO_CONTA").SetAsString("01");
        j.MainTable->FieldByName("FINALIDADE_DOC").SetAsString("01");
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_FALSE(j.Showing()) << ultima().toStdString();
    });
    EXPECT_EQ(valor("select tipo_chave || ' ' || chave_pix from korva_fin.titulo_pagar_modalidade "
                    "where sequencial_titulo_pagar = 880113 and modalidade_pagamento = '45' "
                    "order by id_titulo_pagar_modalidade desc limit 1"),
              "03 11222333000181");
}

TEST_F(JanelaPix, APastedPhoneKeyWithLettersIsRefusedOnLeavingIt) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 637);
        const int sofisa = 2;
        escolheTipo(j, sofisa, tipo_chave::kTelefone);
        QPlainTextEdit* c = chave(j, sofisa);
        foca(c);
        QApplication::clipboard()->setText("+5567ABC99");
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(c->toPlainText(), "+5567ABC99") << "a paste passes the key press rules";
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), kMsgChaveTelefone);
        EXPECT_EQ(QApplication::focusWidget(), c);
    });
}

TEST_F(JanelaPix, AKeyIsUpperCasedOnLeavingAndTheItauTypeEmptiesIt) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 341);
        escolheTipo(j, 0, tipo_chave::kEmail);
        QPlainTextEdit* c = chave(j, 0);
        foca(c);
        QTest::keyClicks(c, "semarroba.com");
        ui::Dialogs::reset();
        sai(j);
        EXPECT_EQ(ultima(), kMsgChaveEmail);
        EXPECT_EQ(QApplication::focusWidget(), c);
        QTest::keyClicks(c, "@x");
        sai(j);
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "SEMARROBA.COM@X");
        // Choosing another type on the Itaú page empties the key; on the others it stays.
        escolheTipo(j, 0, tipo_chave::kAleatoria);
        EXPECT_EQ(c->toPlainText(), "");
        EXPECT_TRUE(j.MainTable->FieldByName("CHAVE_PIX").IsNull());
        transferenciaPix(j, 237);
        j.MainTable->FieldByName("CHAVE_PIX").SetAsString("ABC");
        escolheTipo(j, kPaginaPixBradescoCnab240, tipo_chave::kAleatoria);
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "ABC");
    });
}

TEST_F(JanelaPix, SavingATransferChecksTheKeyOfTheFocusedField) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 341);
        escolheTipo(j, 0, tipo_chave::kEmail);
        QPlainTextEdit* c = chave(j, 0);
        foca(c);
        QTest::keyClicks(c, "financeiro");
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_TRUE(j.Showing());
        EXPECT_EQ(ultima(), kMsgChaveEmail);
        EXPECT_EQ(c->toPlainText(), "financeiro") << "the typed key stays in edit";
        EXPECT_EQ(campo(j, "CHAVE_PIX"), "financeiro");
    });
}

TEST_F(JanelaPix, TheBanrisulKeyTypeOpensTheAccountFieldsAndTheSaveRulesFollowIt) {
    novaModalidade([&](Janela& j) {
        transferenciaPix(j, 41);
        const int banrisul = 3;
        auto* agencia = j.findChild<ui::DBEdit*>("edtBanrisulAgenciaFornecedor");
        auto* pesquisa = j.findChild<ui::SpeedButton*>(kPesquisaBancoBanrisul);
        ASSERT_TRUE(agencia && pesquisa);
        escolheTipo(j, banrisul, tipo_chave::kDadosBancarios);
        EXPECT_EQ(campo(j, "TIPO_CHAVE"), "05");
        for (const QString& n : CamposContaBanrisul())
            EXPECT_FALSE(j.findChild<ui::DBEdit*>(n)->ReadOnly()) << n.toStdString();
        EXPECT_TRUE(pesquisa->isEnabled());
        escolheTipo(j, banrisul, tipo_chave::kTelefone);
        for (const QString& n : CamposContaBanrisul())
            EXPECT_TRUE(j.findChild<ui::DBEdit*>(n)->ReadOnly()) << n.toStdString();
        EXPECT_FALSE(pesquisa->isEnabled());

        // A phone key type needs a key: the save is refused and the window stays.
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_TRUE(j.Showing());
        EXPECT_EQ(ultima(), kMsgChavePixObrigatoria);
        // The account's own data need none.
        escolheTipo(j, banrisul, tipo_chave::kDadosBancarios);
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_NE(ultima(), kMsgChavePixObrigatoria);
        EXPECT_NE(ultima(), kMsgTipoPixObrigatorio);
    });
}

TEST_F(JanelaPix, EveryReaderIndicatorStandsBesideItsBarCodeFieldAndFollowsThePort) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    const std::string estacao = frame::RetornaNomeEstacao().toUpper().toStdString();
    korva::test::ownerExec(nome, "insert into korva_pcp.parametro_balanca values (" +
                                     std::to_string(frame::RetornaEmpresa()) + ", '" + estacao +
                                     "', '" + par.leitor.toStdString() +
                                     "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    novaModalidade([&](Janela& j) {
        ASSERT_TRUE(j.ComPortLeitor.aberta());
        const auto estados = [&](bool aberta) {
            for (const IndicadorLeitor& i : IndicadoresLeitor()) {
                auto* led = j.findChild<QWidget*>(i.indicador);
                auto* rotulo = j.findChild<QLabel*>(i.rotulo);
                ASSERT_TRUE(led && rotulo) << i.indicador.toStdString();
                EXPECT_EQ(led->property("ligado").toBool(), aberta) << i.indicador.toStdString();
                EXPECT_EQ(rotulo->text(), LegendaLeitor(aberta)) << i.rotulo.toStdString();
            }
        };
        estados(true);
        for (const IndicadorLeitor& i : IndicadoresLeitor()) {
            QWidget* w = j.findChild<QWidget*>(i.indicador);
            while (w && !qobject_cast<ui::TabSheet*>(w)) w = w->parentWidget();
            ASSERT_TRUE(w) << i.indicador.toStdString();
            EXPECT_EQ(w->objectName(), i.subPagina);
        }
        j.ComPortLeitor.fecha();
        estados(false);
        // Opened again, they light again.
        j.ComPortLeitor.abre();
        estados(true);
        const QString capturas = qEnvironmentVariable("KORVA_CAPTURAS");
        if (!capturas.isEmpty()) {
            transferenciaPix(j, 237);
            QComboBox* formas = j.PaginaAtual()->formas;
            const int pix = formas->findText("Pix Transferência", Qt::MatchFixedString);
            if (pix >= 0) {
                j.MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString(formas->itemText(pix));
                j.MostraFormaLancamento();
            }
            if (auto* conta = j.findChild<ui::RadioGroupBase*>("cxDBRG_tipo_conta"))
                conta->Buttons(0)->click();
            escolheTipo(j, kPaginaPixBradescoCnab240, tipo_chave::kEmail);
            QPlainTextEdit* c = chave(j, kPaginaPixBradescoCnab240);
            foca(c);
            QTest::keyClicks(c, "financeiro@fazendaboavista.com.br");
            sai(j);
            j.resize(1280, 800);
            QApplication::processEvents();
            j.grab().save(QDir(capturas).filePath("modalidade-pix-1280x800.png"));
        }
    });
}

TEST_F(JanelaPix, APortThatCannotOpenLeavesEveryIndicatorOff) {
    const std::string estacao = frame::RetornaNomeEstacao().toUpper().toStdString();
    korva::test::ownerExec(nome, "insert into korva_pcp.parametro_balanca values (" +
                                     std::to_string(frame::RetornaEmpresa()) + ", '" + estacao +
                                     "', 'COM200', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    novaModalidade([&](Janela& j) {
        EXPECT_FALSE(j.ComPortLeitor.aberta());
        EXPECT_EQ(ultima(), kMsgLeitorNaoAbriu);
        for (const IndicadorLeitor& i : IndicadoresLeitor()) {
            EXPECT_FALSE(j.findChild<QWidget*>(i.indicador)->property("ligado").toBool());
            EXPECT_EQ(j.findChild<QLabel*>(i.rotulo)->text(), kLeitorDesativado);
        }
    });
}
