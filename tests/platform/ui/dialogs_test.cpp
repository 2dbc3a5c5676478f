#include "kit_test_util.h"

#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Guard.h"

#include <QTranslator>

using namespace korva::ui;
using korva::ui::test::UiTest;

namespace {

class DialogsTest : public UiTest {};

TEST_F(DialogsTest, QueuedAnswersAreTakenInOrderAndLogged) {
    Dialogs::queueAnswer(mrNo);
    Dialogs::queueAnswer(mrYes);
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageDlg("Segunda?", mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(Dialogs::pendingAnswers(), 0);
    ASSERT_EQ(Dialogs::log().size(), 2);
    const DialogRecord& r = Dialogs::log()[0];
    EXPECT_EQ(r.call, DialogCall::MessageDlg);
    EXPECT_EQ(r.text, "Deseja excluir registro?");
    EXPECT_EQ(r.kind, MsgDlgType::Confirmation);
    EXPECT_EQ(r.caption, "Confirmação");
    EXPECT_EQ(r.buttons, mbYesNo);
    EXPECT_EQ(r.result, mrNo);
    EXPECT_EQ(Dialogs::texts(), QStringList({"Deseja excluir registro?", "Segunda?"}));
}

// Without a queued answer the default button answers and nothing waits.
TEST_F(DialogsTest, DefaultButtonWithoutQueuedAnswer) {
    struct Case {
        MsgDlgButtons buttons;
        int expected;
    };
    for (Case c :
         {Case{mbOK, mrOk}, Case{mbYesNo, mrYes}, Case{mbYesNoCancel, mrYes},
          Case{mbOKCancel, mrOk}, Case{mbAbortRetryIgnore, mrAbort}, Case{mbNo | mbCancel, mrNo}}) {
        EXPECT_EQ(MessageDlg("x", mtWarning, c.buttons), c.expected) << c.buttons;
    }
    EXPECT_EQ(MessageDlg("x", mtWarning, mbYesNo, 0, mbNo), mrNo);
}

TEST_F(DialogsTest, MessageBoxFlagsGiveButtonsIconAndDefault) {
    struct Case {
        int flags;
        MsgDlgButtons buttons;
        MsgDlgType kind;
        int result;  // without an answer: the default button
    };
    for (Case c : {
             Case{MB_OK | MB_ICONWARNING, mbOK, mtWarning, IDOK},
             Case{MB_YESNO | MB_ICONQUESTION, mbYesNo, mtConfirmation, IDYES},
             Case{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mbYesNo, mtConfirmation, IDNO},
             Case{MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3, mbYesNoCancel, mtConfirmation,
                  IDCANCEL},
             Case{MB_OKCANCEL | MB_ICONERROR, mbOKCancel, mtError, IDOK},
             Case{MB_RETRYCANCEL | MB_ICONINFORMATION, mbRetry | mbCancel, mtInformation, IDRETRY},
         }) {
        Dialogs::clearLog();
        EXPECT_EQ(MessageBox("Texto\rlinha 2", kAtencao, c.flags), c.result) << c.flags;
        ASSERT_NE(Dialogs::last(), nullptr);
        EXPECT_EQ(Dialogs::last()->call, DialogCall::MessageBox);
        EXPECT_EQ(Dialogs::last()->caption, "Atenção");
        EXPECT_EQ(Dialogs::last()->text, "Texto\rlinha 2");
        EXPECT_EQ(Dialogs::last()->buttons, c.buttons) << c.flags;
        EXPECT_EQ(Dialogs::last()->kind, c.kind) << c.flags;
        EXPECT_EQ(Dialogs::last()->flags, c.flags);
    }
}

TEST_F(DialogsTest, QuestionsTitledAtencao) {
    Dialogs::queueAnswer(IDNO);
    EXPECT_FALSE(PerguntaSimNao("Deseja enviar?"));
    Dialogs::queueAnswer(IDCANCEL);
    EXPECT_EQ(PerguntaSimNaoCancela("Gravar?"), IDCANCEL);
    AtencaoBox("Atenção! Propriedade Rural Bloqueada!");
    ASSERT_EQ(Dialogs::log().size(), 3);
    for (const DialogRecord& r : Dialogs::log()) EXPECT_EQ(r.caption, "Atenção");
    EXPECT_EQ(Dialogs::log()[1].buttons, mbYesNoCancel);
    EXPECT_EQ(Dialogs::log()[2].kind, mtWarning);
}

TEST_F(DialogsTest, InputBoxesTakeQueuedTextOrKeepTheDefault) {
    Dialogs::queueText("123");
    EXPECT_EQ(InputBox("Valor Inicial", "", "0"), "123");
    Dialogs::queueAnswer(mrCancel);
    EXPECT_EQ(InputBox("Valor Final", "", "9"), "9");
    EXPECT_EQ(InputBox("Sem resposta", "", "d"), "d");

    QString v = "antes";
    Dialogs::queueAnswer(mrCancel);
    EXPECT_FALSE(InputQuery("Contendo", "", v));
    EXPECT_EQ(v, "antes");
    Dialogs::queueText("depois");
    EXPECT_TRUE(InputQuery("Contendo", "", v));
    EXPECT_EQ(v, "depois");
    ASSERT_EQ(Dialogs::log().size(), 5);
    EXPECT_EQ(Dialogs::log()[0].call, DialogCall::InputBox);
    EXPECT_EQ(Dialogs::log()[0].caption, "Valor Inicial");
    EXPECT_EQ(Dialogs::log()[1].result, mrCancel);
    EXPECT_EQ(Dialogs::log()[3].call, DialogCall::InputQuery);
}

TEST_F(DialogsTest, FileAndPrintDialogsCancelUnlessAnswered) {
    EXPECT_EQ(PromptForSaveFileName("Salvar", "ordem.pdf", "PDF|*.pdf"), "");
    Dialogs::queueFileName("/tmp/x.pdf");
    EXPECT_EQ(PromptForSaveFileName("Salvar", "ordem.pdf", "PDF|*.pdf"), "/tmp/x.pdf");
    EXPECT_FALSE(ExecutePrintDialog(nullptr));
    Dialogs::queueAnswer(mrOk);
    EXPECT_TRUE(ExecutePrintDialog(nullptr));
    EXPECT_EQ(Dialogs::log()[1].defaultText, "ordem.pdf");
    EXPECT_EQ(Dialogs::log()[1].answerText, "/tmp/x.pdf");
}

TEST_F(DialogsTest, ResponderAnswersByText) {
    Dialogs::setResponder([](const DialogRecord& r) -> std::optional<DialogAnswer> {
        if (r.text.startsWith("Excluir")) return DialogAnswer{mrNo, {}};
        return std::nullopt;
    });
    Dialogs::queueAnswer(mrCancel);
    EXPECT_EQ(MessageDlg("Excluir?", mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageDlg("Outra", mtConfirmation, mbOKCancel), mrCancel);  // from the queue
}

TEST_F(DialogsTest, ClipboardTextIsKeptAndLogged) {
    SetClipboardText("****** Mensagem Exibida ******\n");
    EXPECT_EQ(ClipboardText(), "****** Mensagem Exibida ******\n");
    EXPECT_EQ(Dialogs::last()->call, DialogCall::Clipboard);
}

// The guard: silent aborts vanish, other failures reach the handler, nothing escapes.
TEST_F(DialogsTest, GuardDropsAbortAndReportsOtherFailures) {
    EXPECT_FALSE(guarded([] { korva::db::abortSilently(); }));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(guarded([] { throw korva::db::Error("Campo 'X' não encontrado"); }));
    EXPECT_FALSE(guarded([] { throw std::runtime_error("falha de E/S"); }));
    EXPECT_FALSE(guarded([] { throw 42; }));
    EXPECT_TRUE(guarded([] {}));
    EXPECT_EQ(errors,
              QStringList({"Campo 'X' não encontrado", "falha de E/S", "Erro desconhecido"}));
}

TEST_F(DialogsTest, DefaultHandlerShowsAnErrorDialog) {
    setApplicationExceptionHandler({});
    guarded([] { throw korva::db::Error("ORA-00001: restrição exclusiva violada"); });
    ASSERT_NE(Dialogs::last(), nullptr);
    EXPECT_EQ(Dialogs::last()->kind, mtError);
    EXPECT_EQ(Dialogs::last()->text, "ORA-00001: restrição exclusiva violada");
    EXPECT_EQ(Dialogs::last()->buttons, mbOK);
}

TEST_F(DialogsTest, AFailingHandlerDoesNotEscape) {
    setApplicationExceptionHandler([](const std::exception*, const QString&) {
        throw std::runtime_error("handler quebrado");
    });
    EXPECT_FALSE(guarded([] { throw std::runtime_error("x"); }));
}

TEST_F(DialogsTest, ConnectGuardedRunsSlotsUnderTheGuard) {
    QObject sender;
    int runs = 0;
    connectGuarded(&sender, &QObject::objectNameChanged, &sender, [&](const QString& n) {
        ++runs;
        if (n == "abort") korva::db::abortSilently();
        if (n == "fail") throw korva::db::Error("falhou");
    });
    connectGuarded(&sender, &QObject::objectNameChanged, &sender, [&] { ++runs; });
    sender.setObjectName("abort");
    sender.setObjectName("fail");
    sender.setObjectName("ok");
    EXPECT_EQ(runs, 6);
    EXPECT_EQ(errors, QStringList({"falhou"}));
}

}  // namespace

namespace {

// A translator that knows one context only and marks what it translates.
class TradutorDeUmContexto : public QTranslator {
  public:
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        if (QByteArray(contexto) != "TCF_Janela") return {};
        return QStringLiteral("[en] ") + QString::fromUtf8(texto);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST_F(DialogsTest, ConfirmaIsAYesNoQuestionTrueOnlyForYes) {
    Dialogs::queueAnswer(mrYes);
    Dialogs::queueAnswer(mrNo);
    EXPECT_TRUE(confirma("Confirma a exclusão?"));
    EXPECT_FALSE(confirma("Confirma a exclusão?"));
    ASSERT_EQ(Dialogs::log().size(), 2);
    EXPECT_EQ(Dialogs::log()[0].kind, MsgDlgType::Confirmation);
    EXPECT_EQ(Dialogs::log()[0].buttons, mbYesNo);
}

TEST(Traducao, AWindowsShortcutTranslatesUnderItsOwnContext) {
    TradutorDeUmContexto tradutor;
    QCoreApplication::installTranslator(&tradutor);
    const Traducao t("TCF_Janela"), outra("TCF_Outra");
    EXPECT_EQ(t("Banco"), "[en] Banco");
    EXPECT_EQ(outra("Banco"), "Banco") << "another window's context keeps the Portuguese";
    EXPECT_EQ(korva::ui::t("TCF_Janela", "Nome"), "[en] Nome");
    EXPECT_STREQ(t.contexto(), "TCF_Janela");
    QCoreApplication::removeTranslator(&tradutor);
    EXPECT_EQ(t("Banco"), "Banco");
}
