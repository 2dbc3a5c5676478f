// The slip pages' bar-code edits attached to a small form carrying their object names, over a
// real modality row and the demo banks' maps, typed with key events on the offscreen platform.
#include "exemplos.h"
#include "modalities/codes/EntradaBoleto.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace korva;
using namespace korva::modalidades;

namespace {

// Exactly 25 digits, the full width of the campo_livre column, so a split that drops or shifts a
// digit shows up in the comparison.
const QString kLivre = QStringLiteral("1091234567812345678901234");
// Built from kLivre, and kLinha is built from this in turn. Constants in one source file are
// initialised in the order written, so these three must keep theirs.
const QString kCodigo =
    exemplos::codBarraBoleto("341", exemplos::fator(QDate(2025, 2, 22)), "0000015075", kLivre);
const QString kLinha = exemplos::linhaBoleto(kCodigo);

// Member order matters: conn needs nome, and grade needs fonte. The window comes last so that it
// is destroyed first, while the record and grid its handlers use still exist.
struct FormaBoleto : ::testing::Test {
    // Collects the refusal messages in place of a dialog, so that a test can count and compare
    // them.
    QStringList mostradas;
    LayoutBoleto layout = LayoutBoleto::CodigoBarra;
    QString forma = QStringLiteral("31");
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};
    db::Query q;
    std::unique_ptr<RegistroDataset> registro;
    FonteMapaBanco fonte;
    GradeBoleto grade{fonte};
    QWidget janela;

    void SetUp() override {
        banco.attach(conn);
        // Everything but the id and id_tipo_codbar stays null. The Sicoob refusal relies on the
        // supplier bank being empty, and the splitting tests on an empty campo_livre.
        test::ownerExec(nome, R"SQL(
CREATE TABLE modalidade_fixture (
    id numeric(10) PRIMARY KEY, id_tipo_codbar numeric(5), codigo_banco_fornecedor numeric(5),
    digito_codigo_barra varchar(1), fator_vencimento varchar(4), valor_documento numeric(15,2),
    campo_livre varchar(25), carteira varchar(3), nosso_numero varchar(20),
    codigo_barra_boleto varchar(48));
INSERT INTO modalidade_fixture (id, id_tipo_codbar) VALUES (1, 5);
)SQL");
        q.SetSQL(QStringLiteral("SELECT * FROM modalidade_fixture WHERE id = 1"));
        q.Open();
        // The split writes to the fields of this row, so the query has to be in edit mode before
        // any typing.
        q.Edit();
        registro = std::make_unique<RegistroDataset>(q);

        auto* l = new QVBoxLayout(&janela);
        // The last two are not bar-code edits: one receives the focus when the supplier bank is
        // missing, the other is just somewhere to go on leaving.
        for (const char* n : {"edtCodBarItau", "edtCodBarSantander", "EdtCodBarraSicoob",
                              "DBEdtCodBancoFornSicoob", "outro"}) {
            auto* e = new QLineEdit(&janela);
            e->setObjectName(n);
            l->addWidget(e);
        }
        auto* b = new QPushButton("x", &janela);
        b->setObjectName("SpeedButton22");
        l->addWidget(b);
        ContextoBoleto c;
        c.registro = registro.get();
        c.grade = &grade;
        // Captures the fixture and not the current value, so a test can change layout or forma
        // after setup and the next event sees it.
        c.layout = [this](const PaginaBoleto&) { return layout; };
        c.modalidadePagamento = [this] { return forma; };
        c.mostra = [this](const Recusa& r) { mostradas << r.mensagem; };
        // Runs after the controls exist, since they are found by object name. Three is the number
        // of bar-code edits among the five.
        EXPECT_EQ(InstalaEntradaBoleto(&janela, c), 3);
        janela.show();
        janela.activateWindow();
        // In an inactive window setFocus would not give real focus, and the exit handling and
        // hasFocus checks depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    void TearDown() override {
        // The query closes before its database, and the connection, opened by the fixture, is
        // released last.
        q.Close();
        banco.Close();
        PQfinish(conn);
    }
    QLineEdit* edit(const char* n) { return janela.findChild<QLineEdit*>(n); }
    void digita(const char* n, const QString& texto) {
        edit(n)->setFocus();
        // Typing adds to the text already there, so a test clears an edit before using it again.
        QTest::keyClicks(edit(n), texto);
    }
    void sai() {
        edit("outro")->setFocus();
        // Two passes let work queued by the focus change run, and then work queued by that, before
        // anything is checked.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QString c(const char* coluna) { return q.FieldByName(coluna).AsString(); }
};

}  // namespace

TEST_F(FormaBoleto, ATypedLineIsCheckedAndSplitOnLeavingABarCodeOnEnter) {
    layout = LayoutBoleto::LinhaDigitavel;
    // A line as printed is taken whole (54 characters at most), then read by its digits.
    EXPECT_EQ(edit("edtCodBarItau")->maxLength(), kTamanhoLinhaImpressa);
    digita("edtCodBarItau", kLinha);
    sai();
    EXPECT_TRUE(mostradas.isEmpty());
    EXPECT_EQ(c("CAMPO_LIVRE"), kLivre);
    EXPECT_EQ(c("FATOR_VENCIMENTO"), "1000");
    EXPECT_EQ(grade.modelo().rowCount(), 4);

    layout = LayoutBoleto::CodigoBarra;
    edit("edtCodBarItau")->clear();
    // Emptied so that a later value can come only from the new code and not from the typed line
    // before.
    q.FieldByName("CAMPO_LIVRE").Clear();
    digita("edtCodBarItau", kCodigo);
    sai();
    EXPECT_TRUE(q.FieldByName("CAMPO_LIVRE").IsNull());  // leaving a bar code does not split
    edit("edtCodBarItau")->setFocus();
    QTest::keyClick(edit("edtCodBarItau"), Qt::Key_Return);
    EXPECT_EQ(c("CAMPO_LIVRE"), kLivre);
    EXPECT_EQ(grade.modelo().rowCount(), 6);

    // The button empties the edit and returns the focus to it, but leaves the fields already split
    // as they are.
    janela.findChild<QPushButton*>("SpeedButton22")->click();
    EXPECT_EQ(edit("edtCodBarItau")->text(), "");
    EXPECT_TRUE(edit("edtCodBarItau")->hasFocus());
    EXPECT_EQ(c("CAMPO_LIVRE"), kLivre);
}

TEST_F(FormaBoleto, RefusedCodesKeepTheFocusWhereThePageSays) {
    QString errado = kCodigo;
    // Position 4 holds the check digit of the whole bar code. Adding one modulo 10 gives a
    // different digit every time, 9 becoming 0, so the check must fail.
    errado[4] = QChar(u'0' + (exemplos::digito(errado[4]) + 1) % 10);
    digita("edtCodBarItau", errado);
    sai();
    EXPECT_EQ(mostradas, QStringList{kMsgCodBarraIncorreto});
    EXPECT_TRUE(edit("edtCodBarItau")->hasFocus());

    // Leaving again with the wrong code is refused again.
    sai();
    EXPECT_EQ(mostradas.size(), 2);
    EXPECT_TRUE(edit("edtCodBarItau")->hasFocus());

    mostradas.clear();
    // Emptied before moving on, because digita takes the focus from this edit and the wrong code
    // would be refused once more.
    edit("edtCodBarItau")->clear();
    // One digit is enough: the supplier bank is asked for first, and the focus goes to that edit
    // instead of back to the code.
    digita("EdtCodBarraSicoob", "1");
    sai();
    EXPECT_EQ(mostradas, QStringList{kMsgInformeBancoFornecedor});
    EXPECT_TRUE(edit("DBEdtCodBancoFornSicoob")->hasFocus());
    EXPECT_TRUE(q.FieldByName("CAMPO_LIVRE").IsNull());
}

TEST_F(FormaBoleto, ACodeReadGoesToItsFieldAndItsExitRuns) {
    forma = QStringLiteral("30");
    layout = LayoutBoleto::LinhaDigitavel;
    const auto d = DestinoDoCodigoLido(33, forma, "", "  " + kLinha + " \r\n");
    ASSERT_TRUE(std::holds_alternative<DestinoCodigoLido>(d));
    // Delivery also runs the exit, so the fields are filled without calling sai. The blanks and
    // line end around the code are already gone from the text.
    ASSERT_TRUE(EntregaCodigoLido(&janela, std::get<DestinoCodigoLido>(d)));
    EXPECT_EQ(edit("edtCodBarSantander")->text(), kLinha);
    EXPECT_EQ(c("CODIGO_BARRA_BOLETO"), kCodigo);
    EXPECT_EQ(c("CAMPO_LIVRE"), kLivre);
    EXPECT_TRUE(mostradas.isEmpty());
    // The form has no edit of this name, so delivery reports false.
    EXPECT_FALSE(EntregaCodigoLido(&janela, {QStringLiteral("edtCodBarHSBC"), kCodigo}));
    const auto semBanco = DestinoDoCodigoLido(std::nullopt, forma, "", kCodigo);
    ASSERT_TRUE(std::holds_alternative<Recusa>(semBanco));
    EXPECT_EQ(std::get<Recusa>(semBanco).mensagem, kMsgInformeBanco);
}
