// The bank register against a fresh database: the default account among the bank's own
// agencies, a new bank's empty cheque positions, the order of a new field row, the field names
// a map row may carry, the copy of a field map (by type, one transaction, refused without a
// type), a stale save of a field row, and the position dialog's "&Cancela".
#include "frame/bases/GravacaoRegistro.h"
#include "payables/banks/BancoRegras.h"
#include "payables/banks/TF_Banco.h"
#include "payables/banks/TF_BancoConfigBoleto.h"
#include "payables/banks/TF_BancoCopiaConfigBoleto.h"
#include "payables/banks/TF_BancoDetalhe.h"
#include "payables/banks/TF_BancoDetalheCheque.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/payables/foco.h"
#include "tests/support/testdb.h"
#include "ui_TF_BancoDetalhe.h"
#include "ui_TF_BancoDetalheChequeValores.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

namespace {

// Runs the bank register's rules and windows against a database of its own: GoogleTest builds a
// new fixture object for each test, so freshDatabase gives a new name and no test works on
// another's rows. The members depend on their order, since conn is opened with nome and must be
// declared after it. SetUp attaches banco to that connection and lays down the rows the tests
// count on. The forms and queries then change data as the program does, sql changes it from
// outside them by database name, and valor and mapa read back what was stored.
struct Bancos : ::testing::Test {
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};

    void SetUp() override {
        banco.attach(conn);
        // The dialogs' state is static and outlives a test. The tests compare ultima() and the
        // list of texts exactly, so a text left by an earlier test would spoil them.
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
        // Bank 1 and bank 756 hold an account numbered alike; the map of bank 237 has two
        // bar-code rows and one typed-line row, bank 341 one typed-line row.
        sql("delete from korva_fin.config_boleto");  // the demo maps give way to these
        // A known name for account 1 lets the default-account test tell it from the homonym added
        // below, which carries the same number under another bank.
        sql("update korva_fin.conta_corrente set nome = 'Movimento BB' where codigo_conta_corrente "
            "= 1");
        sql("insert into korva_fin.conta_corrente (codigo_conta_corrente, codigo_agencia, "
            "numero_conta, nome) values (3, 2, '40012-3', 'Sicoob homônima')");
        // The orders 0 to 3 run on across both banks instead of starting again at bank 341. The
        // tests lean on this: a new row of bank 237 expects order 4, though that bank's own
        // highest order is 2.
        sql("insert into korva_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, "
            "nome_campo, posicao, tamanho, descricao, tipo) values "
            "(nextval('korva_fin.sq_config_boleto'), 0, 237, 'NOSSO_NUMERO', 25, 11, 'NOSSO', 0), "
            "(nextval('korva_fin.sq_config_boleto'), 1, 237, 'FATOR_VENCIMENTO', 6, 4, 'FATOR', "
            "0), "
            "(nextval('korva_fin.sq_config_boleto'), 2, 237, 'CAMPO_LIVRE', 20, 25, 'LIVRE', 1), "
            "(nextval('korva_fin.sq_config_boleto'), 3, 341, 'CARTEIRA', 20, 3, 'CART', 1)");
    }
    void TearDown() override {
        // banco works over conn, so it is closed while the connection still exists; finishing conn
        // first would leave banco holding a freed connection.
        banco.Close();
        PQfinish(conn);
    }
    void sql(const std::string& s) { test::ownerExec(nome, s); }  // fixtures, as the owner
    QString valor(const QString& select) {
        db::Query q;
        q.SetSQL(select);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields(0).AsServerText();
    }
    // Writes a bank's map as "type:field" pairs sorted by type and then order; bank 237 starts as
    // "0:NOSSO_NUMERO,0:FATOR_VENCIMENTO,1:CAMPO_LIVRE". The aggregate returns one row even for a
    // bank without a map, and coalesce turns its NULL into an empty string.
    QString mapa(int bancoCodigo) {
        return valor(QStringLiteral("select coalesce(string_agg(tipo || ':' || nome_campo, ',' "
                                    "order by tipo, ordem), '') from korva_fin.config_boleto "
                                    "where codigo_banco = %1")
                         .arg(bancoCodigo));
    }
    // There may be no last dialog after a reset; an empty string then makes the comparison fail
    // instead of reading through a null pointer.
    QString ultima() const { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }
};

}  // namespace

TEST_F(Bancos, TheDefaultAccountIsMatchedAmongTheBanksOwnAgencies) {
    // One number, three answers: account 1 for bank 1, account 3 for bank 756 and none for bank
    // 237. A lookup by number alone could not tell the first two apart. Where nothing matches, the
    // key comes back as nullopt but the name as an empty string.
    EXPECT_EQ(ContaPadraoDoBanco("40012-3", 1), 1);
    EXPECT_EQ(ContaPadraoDoBanco("40012-3", 756), 3);
    EXPECT_EQ(ContaPadraoDoBanco("40012-3", 237), std::nullopt);
    EXPECT_EQ(ContaPadraoDoBanco("  ", 1), std::nullopt);
    EXPECT_EQ(NomeContaPadrao("40012-3", 1), "Movimento BB");
    EXPECT_EQ(NomeContaPadrao("99999", 1), "");
}

TEST_F(Bancos, ANewBankStoresEmptyPositionsAndKeepsAnUnknownAccountOut) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    db::Query& q = *lista->MainTable;
    q.Open();
    q.Append();
    q.FieldByName("CODIGO_BANCO").SetValue(999);
    q.FieldByName("NOME").SetAsString("BANCO DE TESTE");
    q.FieldByName("NUMERO_CONTA").SetAsString("40012-3");  // an account of bank 1 only
    frame::GravaRegistro(q, {});
    // concat_ws leaves NULL arguments out, so a position stored as NULL instead of 0 would shorten
    // the string and fail the comparison. The account is wrapped in coalesce for the same reason:
    // its expected NULL has to show, as -1.
    EXPECT_EQ(valor("select concat_ws('/', quantidade_linhas, largura, impressao_oitavos, "
                    "linha_valor, coluna_ano_cheque3, quantidade_cheques, "
                    "coalesce(sequencial_conta_corrente, -1)) from korva_fin.banco where "
                    "codigo_banco = 999"),
              "0/0/0/0/0/1/-1");
    // A known account of the bank becomes its default; an unknown number leaves it.
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 756));
    q.Edit();
    q.FieldByName("NUMERO_CONTA").SetAsString("40012-3");
    frame::GravaRegistro(q, {});
    // This second save starts from the account 3 stored by the first. "00000" matches no account,
    // and the key must come out unchanged, not cleared.
    q.Edit();
    q.FieldByName("NUMERO_CONTA").SetAsString("00000");
    frame::GravaRegistro(q, {});
    EXPECT_EQ(
        valor("select sequencial_conta_corrente from korva_fin.banco where codigo_banco = 756"),
        "3");
}

TEST(BancoRegras, TheRefusalsOfABankRow) {
    const QString longo(101, u'X');
    using C = CampoBanco;
    // The flag after the code says whether the code is already taken, so the rules run here
    // without a database. The last two texts are the name and the web page.
    struct Caso {
        DadosBanco dados;
        std::optional<QString> recusa;
        CampoBanco campo = C::Codigo;  // the field the refusal names
    };
    // The cases sit on both sides of each limit: code 99999 passes and 100000 is refused, as are
    // 0, a negative, a fraction and an empty text; a name of 100 characters passes and one of 101
    // is refused. A name of blanks counts as no name.
    const Caso casos[] = {
        {{"999", false, "BANCO DE TESTE", ""}, std::nullopt},
        {{"99999", false, QString(100, u'X'), QString(100, u'w')}, std::nullopt},
        {{"", false, "BANCO", ""}, MsgBanco::CodigoInvalido},
        {{"0", false, "BANCO", ""}, MsgBanco::CodigoInvalido},
        {{"-5", false, "BANCO", ""}, MsgBanco::CodigoInvalido},
        {{"100000", false, "BANCO", ""}, MsgBanco::CodigoInvalido},
        {{"12.5", false, "BANCO", ""}, MsgBanco::CodigoInvalido},
        {{"756", true, "BANCO", ""}, "Já existe um banco com o código 756!"},
        {{"999", false, "   ", ""}, MsgBanco::InformeNome, C::Nome},
        {{"999", false, longo, ""}, "O nome do banco pode ter no máximo 100 caracteres!", C::Nome},
        {{"999", false, "BANCO", longo},
         "A página web do banco pode ter no máximo 100 caracteres!",
         C::PaginaWeb},
    };
    for (const Caso& c : casos) {
        const auto r = RecusaBanco(c.dados);
        EXPECT_EQ(r ? std::optional(r->mensagem) : std::nullopt, c.recusa)
            << c.dados.codigo.toStdString();
        // The field is compared for refusals alone; in the accepted cases campo merely holds its
        // default, C::Codigo, and says nothing.
        if (r) {
            EXPECT_EQ(r->campo, c.campo) << c.dados.codigo.toStdString();
        }
    }
}

// The register refuses before the insert, with its own message; the typed row stays in edit
// and nothing is stored.
TEST_F(Bancos, ARepeatedOrImpossibleCodeAndABadNameAreRefusedBeforeTheInsert) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    db::Query& q = *lista->MainTable;
    q.Open();
    const QString antes = valor("select count(*) from korva_fin.banco");
    struct Caso {
        QVariant codigo;
        QString nome, mensagem;
    };
    const Caso casos[] = {
        {756, "OUTRO SICOOB", "Já existe um banco com o código 756!"},
        {0, "BANCO ZERO", MsgBanco::CodigoInvalido},
        {-5, "BANCO NEGATIVO", MsgBanco::CodigoInvalido},
        {998, "", MsgBanco::InformeNome},
        {998, QString(101, u'N'), "O nome do banco pode ter no máximo 100 caracteres!"},
    };
    for (const Caso& c : casos) {
        // Without this reset a refusal that showed no message could still match the text left by
        // the round before.
        ui::Dialogs::reset();
        q.Append();
        q.FieldByName("CODIGO_BANCO").SetValue(c.codigo);
        q.FieldByName("NOME").SetAsString(c.nome);
        // The message is shown first and Abort is thrown after it to stop the save, so both are
        // checked. The Insert state below proves that the refusal came before the row was posted.
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::Abort) << c.codigo.toString().toStdString();
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(q.State(), db::DatasetState::Insert);
        // Cancel leaves the insert and CancelUpdates drops whatever is still pending, so the next
        // round's Append does not carry the refused row along.
        q.Cancel();
        q.CancelUpdates();
    }
    EXPECT_EQ(valor("select count(*) from korva_fin.banco"), antes);
    // A bank keeps its own code when its name changes.
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 756));
    // The code 756 does exist, but as this very row. The check for a repeated code must not count
    // the row being edited, or no existing bank could be saved again.
    q.Edit();
    q.FieldByName("NOME").SetAsString("SICOOB RENOMEADO");
    frame::GravaRegistro(q, {});
    EXPECT_EQ(valor("select nome from korva_fin.banco where codigo_banco = 756"),
              "SICOOB RENOMEADO");
}

TEST_F(Bancos, FieldRowsTakeTheNextOrderAndOnlyColumnsOfTheModalityRecord) {
    // The next order is one above the highest in the whole table, here 3 + 1 = 4 with two banks in
    // it. With the table empty it starts at 0.
    EXPECT_EQ(ProximaOrdemConfigBoleto(), 4);
    sql("delete from korva_fin.config_boleto");
    EXPECT_EQ(ProximaOrdemConfigBoleto(), 0);
    // Letter case and surrounding blanks are forgiven, but the rest must be a column name as a
    // whole: text that merely begins with one, such as VALOR followed by a semicolon, is no match.
    const std::pair<const char*, bool> nomes[] = {
        {"CODIGO_BARRA_BOLETO", true},
        {"nosso_numero", true},
        {" VALOR_DOCUMENTO ", true},
        {"NUMERO_TITULO", false},  // a column of the title, not of the record the map fills
        {"", false},
        {"VALOR; DROP TABLE x", false},
    };
    for (const auto& [n, ok] : nomes) EXPECT_EQ(CampoDoRegistroModalidade(n), ok) << n;
}

TEST_F(Bancos, TheFieldWindowRefusesANameTheRecordLacksAndAStaleRowIsRefused) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    lista->MainTable->Open();
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", 237));
    TF_BancoDetalhe& d = *lista->F_BancoDetalhe;
    // The list must already stand on bank 237: the rows opened here, and the CODIGO_BANCO a new
    // row starts with, follow the current bank.
    d.AbreConfigBoleto();
    db::Query& c = d.Q_Config_Boleto;
    ASSERT_EQ(c.RecordCount(), 3);
    c.Append();
    EXPECT_EQ(c.FieldByName("ORDEM").AsInteger(), 4);
    EXPECT_EQ(c.FieldByName("TIPO").AsInteger(), 0);
    EXPECT_EQ(c.FieldByName("CODIGO_BANCO").AsInteger(), 237);
    c.FieldByName("NOME_CAMPO").SetAsString("NUMERO_TITULO");
    c.FieldByName("POSICAO").SetValue(1);
    c.FieldByName("TAMANHO").SetValue(3);
    // The name is checked in the dataset's own Post, so it is refused even without the window or
    // its save button. The row stays in edit, which is why correcting the name below is enough to
    // save it.
    EXPECT_THROW(c.Post(), db::Abort);
    EXPECT_EQ(ultima(), MsgBanco::CampoInvalido);
    c.FieldByName("NOME_CAMPO").SetAsString("CODIGO_BANCO");
    frame::GravaRegistro(c, {});
    EXPECT_EQ(mapa(237), "0:NOSSO_NUMERO,0:FATOR_VENCIMENTO,0:CODIGO_BANCO,1:CAMPO_LIVRE");

    ASSERT_TRUE(c.Locate("NOME_CAMPO", "FATOR_VENCIMENTO"));
    // Changes the row behind the open query, as another user would. The edit that follows touches
    // a different column, POSICAO, and must still be refused: overlap of the changed columns is
    // not needed for a row to be stale.
    sql("update korva_fin.config_boleto set tamanho = 5 where nome_campo = 'FATOR_VENCIMENTO'");
    c.Edit();
    c.FieldByName("POSICAO").SetValue(7);
    EXPECT_THROW(frame::GravaRegistro(c, {}), db::StaleRow);
    EXPECT_EQ(c.FieldByName("POSICAO").AsInteger(), 7) << "the typed value stays";
    c.CancelUpdates();
    // The stored row keeps its old position 6 and the other session's size 5, so the refused save
    // wrote nothing of its own.
    EXPECT_EQ(valor("select posicao || '/' || tamanho from korva_fin.config_boleto where "
                    "nome_campo = 'FATOR_VENCIMENTO'"),
              "6/5");
}

// A field name refused by its exit check never keeps the field window: Sair, Esc and the close
// box leave without checking it again, with the question of the changed row ("No" gives it up).
TEST_F(Bancos, ARefusedFieldNameNeverKeepsTheFieldWindow) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    lista->MainTable->Open();
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", 237));
    TF_BancoDetalhe& d = *lista->F_BancoDetalhe;
    d.AbreConfigBoleto();
    TF_BancoConfigBoleto& c = *d.F_BancoConfigBoleto;
    // The whole list is compared at the end of the round, in order: one refusal, from the Tab, and
    // then the question of the changed row. A second check of the name on leaving would add a
    // third text.
    const QStringList esperadas = {MsgBanco::CampoInvalido,
                                   "Dados alterados. Deseja gravar o registro?"};
    enum Como { Sair, Esc, Caixa };
    for (Como como : {Sair, Esc, Caixa}) {
        SCOPED_TRACE(int(como));
        ui::Dialogs::reset();
        bool rodou = false;
        // AlteraRegistro shows the window modally and returns when it closes, so the steps are
        // queued beforehand and run inside its event loop.
        QTimer::singleShot(0, [&] {
            rodou = true;
            c.activateWindow();
            // Focus and the exit check depend on the window being active; keys sent earlier might
            // never make the field lose its focus.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
            auto* campo = c.findChild<QLineEdit*>("DBEdit2");
            ASSERT_TRUE(campo);
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, "XYZ");
            QTest::keyClick(campo, Qt::Key_Tab);
            EXPECT_EQ(ui::Dialogs::texts(), QStringList{esperadas[0]});
            EXPECT_EQ(test_support::focado(c), "DBEdit2") << "refused: the focus stays";
            ui::Dialogs::queueAnswer(ui::mrNo);
            if (como == Sair) c.B_Sair->click();
            if (como == Esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (como == Caixa) c.close();
            EXPECT_FALSE(c.Showing()) << "the refused name did not keep the window";
            // Ends the modal loop when the window refused to close, so that a failure is reported
            // instead of hanging the run.
            if (c.Showing()) static_cast<QDialog&>(c).done(0);
        });
        ASSERT_TRUE(d.Q_Config_Boleto.Locate("NOME_CAMPO", "NOSSO_NUMERO"));
        ui::guarded([&] { c.AlteraRegistro(d.Q_Config_Boleto); });
        // The expectations above live in the queued steps. If those never ran they could not fail,
        // so the flag is checked after the window has closed.
        EXPECT_TRUE(rodou);
        EXPECT_EQ(ui::Dialogs::texts(), esperadas);
    }
    EXPECT_EQ(mapa(237), "0:NOSSO_NUMERO,0:FATOR_VENCIMENTO,1:CAMPO_LIVRE") << "nothing stored";
}

TEST_F(Bancos, TheCopyReplacesTheChosenTypesWholeOrNotAtAll) {
    struct Caso {
        const char* nome;
        TiposCopia tipos;
        QString destino;
    };
    // Bank 341 begins with a single typed-line row, CARTEIRA. It survives when bar codes alone are
    // copied, because replacing goes by type, and it vanishes whenever the typed line is among the
    // chosen types.
    const Caso casos[] = {
        {"both types replace all", {true, true}, "0:NOSSO_NUMERO,0:FATOR_VENCIMENTO,1:CAMPO_LIVRE"},
        {"bar code only keeps the typed line",
         {true, false},
         "0:NOSSO_NUMERO,0:FATOR_VENCIMENTO,1:CARTEIRA"},
        {"typed line only", {false, true}, "1:CAMPO_LIVRE"},
    };
    for (const Caso& c : casos) {
        sql("delete from korva_fin.config_boleto where codigo_banco = 341");
        sql("insert into korva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, "
            "tamanho, tipo) values (3, 341, 'CARTEIRA', 20, 3, 1)");
        CopiaConfigBoleto(banco, 237, 341, c.tipos);
        EXPECT_EQ(mapa(341), c.destino) << c.nome;
    }
    EXPECT_THROW(CopiaConfigBoleto(banco, 237, 341, {false, false}), db::Error);
    // Source and destination are the same bank here; replacing its rows would remove the very rows
    // to be copied.
    EXPECT_THROW(CopiaConfigBoleto(banco, 237, 237, {true, true}), db::Error);

    // A failure on the last insert leaves the destination's map as it was.
    sql("delete from korva_fin.config_boleto where codigo_banco = 341");
    sql("insert into korva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, "
        "tipo) values (3, 341, 'CARTEIRA', 20, 3, 1)");
    // The trigger lets the two bar-code rows of bank 237 through and fails on CAMPO_LIVRE, the
    // last by order. CARTEIRA can therefore still be there afterwards only if the replacement is
    // undone as one piece.
    sql("create function korva_fin.recusa_copia_teste() returns trigger language plpgsql as $$ "
        "begin if "
        "new.nome_campo = 'CAMPO_LIVRE' and new.codigo_banco = 341 then raise exception 'falha "
        "forçada'; end if; return new; end $$");
    sql("create trigger recusa before insert on korva_fin.config_boleto for each row execute "
        "function korva_fin.recusa_copia_teste()");
    EXPECT_THROW(CopiaConfigBoleto(banco, 237, 341, {true, true}), db::Error);
    EXPECT_EQ(mapa(341), "1:CARTEIRA");
    // The failed copy must also have closed the transaction it opened, or later work on the
    // connection would fall into it.
    EXPECT_FALSE(banco.InTransaction());
}

TEST_F(Bancos, TheCopyDialogAsksRefusesWithoutATypeAndCopiesWhatIsLeft) {
    sql("insert into korva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, "
        "tipo) values (9, 756, 'CAMPO_LIVRE', 1, 2, 1)");
    std::unique_ptr<TF_BancoCopiaConfigBoleto> d(
        ui::Form::make<TF_BancoCopiaConfigBoleto>(341, QStringLiteral("ITAÚ")));
    d->edtBancoDestino->SetText("341");
    d->B_OkClick();
    EXPECT_EQ(ultima(), MsgBanco::MesmoBanco);

    // Bank 341 has no bar-code rows: Yes unticks that type; the typed line is copied over
    // the destination's after the overwrite question.
    d->edtBancoDestino->SetText("756");
    // Answers are taken in the order they are queued: the first goes to the question about the
    // missing bar-code rows, the second to the overwrite of the destination's rows.
    ui::Dialogs::queueAnswer(ui::mrYes);
    ui::Dialogs::queueAnswer(ui::mrYes);
    d->B_OkClick();
    EXPECT_FALSE(d->cbCodigoBarras->Checked());
    EXPECT_TRUE(d->cbLinhaDigitavel->Checked());
    EXPECT_EQ(ultima(), MsgBanco::CopiaEfetuada.texto());
    EXPECT_EQ(mapa(756), "1:CARTEIRA");

    // Answering Yes to both origin questions leaves no type: refused, nothing deleted.
    std::unique_ptr<TF_BancoCopiaConfigBoleto> vazio(
        ui::Form::make<TF_BancoCopiaConfigBoleto>(1, QStringLiteral("BB")));
    // Bank 1 has no map at all, since SetUp emptied the table, so each of the two types raises its
    // own question. Bank 756 must keep the CARTEIRA it received from the copy above.
    vazio->edtBancoDestino->SetText("756");
    ui::Dialogs::queueAnswer(ui::mrYes);
    ui::Dialogs::queueAnswer(ui::mrYes);
    vazio->B_OkClick();
    EXPECT_EQ(ultima(), MsgBanco::NenhumTipo);
    EXPECT_EQ(mapa(756), "1:CARTEIRA");
}

TEST_F(Bancos, CancellingAPositionDialogPutsBackWhatItOpenedWith) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    db::Query& q = *lista->MainTable;
    q.Open();
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 1));
    q.Edit();
    // These values are set in the row but not saved. Cancelling must bring back 3 and 50, what the
    // dialog opened with, and not what the database holds.
    q.FieldByName("LINHA_VALOR").SetValue(3);
    q.FieldByName("COLUNA_VALOR").SetValue(50);
    // Cancelling comes first, so a proper restore leaves 3 and 50 in place for the second round,
    // which then confirms 7 and 61.
    for (bool cancela : {true, false}) {
        std::unique_ptr<TF_BancoDetalheChequeValores> d(
            ui::Form::make<TF_BancoDetalheChequeValores>(kElementosCheque[0],
                                                         *lista->DS_MainTable));
        QTimer::singleShot(0, [&] {
            ui::guarded([&] {
                d->ui().edtLinha->SetFocus();
                d->ui().edtLinha->selectAll();
                QTest::keyClicks(d->ui().edtLinha, "7");
                d->ui().edtColuna->SetFocus();
                d->ui().edtColuna->selectAll();
                QTest::keyClicks(d->ui().edtColuna, "61");
                if (cancela)
                    d->B_CancelaClick();
                else
                    d->B_OkClick();
            });
        });
        d->ShowModal();
        EXPECT_EQ(q.FieldByName("LINHA_VALOR").AsInteger(), cancela ? 3 : 7);
        EXPECT_EQ(q.FieldByName("COLUNA_VALOR").AsInteger(), cancela ? 50 : 61);
    }
}

TEST_F(Bancos, AFieldRowAddedToANewBankSavesTheBankFirstAndShowsInTheGrid) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    lista->MainTable->Open();
    TF_BancoDetalhe& d = *lista->F_BancoDetalhe;
    bool rodou = false;
    QTimer::singleShot(0, [&] {
        ui::guarded([&] {
            db::Query& q = *lista->MainTable;
            ASSERT_EQ(q.State(), db::DatasetState::Insert);
            q.FieldByName("CODIGO_BANCO").SetValue(998);
            q.FieldByName("NOME").SetAsString("BANCO NOVO");
            // Queued before b_adicionaClick, because that call saves the bank and then stays in
            // the field window's modal loop until it closes. The code 998 on the new field row
            // shows that it took its bank from the row just typed.
            QTimer::singleShot(0, [&] {
                TF_BancoConfigBoleto& c = *d.F_BancoConfigBoleto;
                db::Query& m = d.Q_Config_Boleto;
                EXPECT_EQ(m.FieldByName("CODIGO_BANCO").AsInteger(), 998);
                m.FieldByName("NOME_CAMPO").SetAsString("NOSSO_NUMERO");
                m.FieldByName("POSICAO").SetValue(26);
                m.FieldByName("TAMANHO").SetValue(11);
                ui::guarded([&] { c.B_GravaClick(); });
                if (c.Showing()) static_cast<QDialog&>(c).done(0);
            });
            d.b_adicionaClick();
            EXPECT_EQ(d.Q_Config_Boleto.RecordCount(), 1);
            rodou = true;
        });
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d.B_SairClick(); });
        if (d.Showing()) static_cast<QDialog&>(d).done(0);
    });
    ui::guarded([&] { lista->B_NovoClick(); });
    EXPECT_TRUE(rodou);
    // The cheque count was not typed here; the 1 was filled in when the bank was saved on the way
    // to its first field row.
    EXPECT_EQ(valor("select nome || ' ' || quantidade_cheques from korva_fin.banco where "
                    "codigo_banco = 998"),
              "BANCO NOVO 1");
    EXPECT_EQ(mapa(998), "0:NOSSO_NUMERO");
}

// A refused bank row puts the focus in the record window's field its message names; the copy
// dialog refused for want of a type puts it in the first type.
TEST_F(Bancos, ARefusedSaveFocusesTheFieldItsMessageNames) {
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    db::Query& q = *lista->MainTable;
    q.Open();
    TF_BancoDetalhe& d = *lista->F_BancoDetalhe;
    d.show();
    struct Caso {
        QVariant codigo;
        QString nome, pagina, mensagem;
        const char* campo;
    } casos[] = {
        {756, "OUTRO SICOOB", "", "Já existe um banco com o código 756!", "DBEdit1"},
        {998, "", "", MsgBanco::InformeNome, "DBEdit2"},
        {998, "BANCO", QString(101, u'w'),
         "A página web do banco pode ter no máximo 100 caracteres!", "DBEdit3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        q.Append();
        q.FieldByName("CODIGO_BANCO").SetValue(c.codigo);
        q.FieldByName("NOME").SetAsString(c.nome);
        q.FieldByName("HOME_PAGE").SetAsString(c.pagina);
        // DBEdit4 is not expected in any of the cases, so finding the focus elsewhere afterwards
        // proves that the refusal moved it.
        d.ui().DBEdit4->setFocus();
        ui::Dialogs::reset();
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::Abort);
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(test_support::focado(d), c.campo);
        q.Cancel();
        q.CancelUpdates();
    }
    d.hide();

    std::unique_ptr<TF_BancoCopiaConfigBoleto> copia(
        ui::Form::make<TF_BancoCopiaConfigBoleto>(237, QStringLiteral("BRADESCO")));
    copia->show();
    copia->edtBancoDestino->SetText("756");
    // With both types unticked by hand there is no origin question to answer, and the refusal
    // comes straight away. The focus is put in the destination first so that its move to the first
    // type can be seen.
    copia->cbCodigoBarras->SetChecked(false);
    copia->cbLinhaDigitavel->SetChecked(false);
    copia->edtBancoDestino->SetFocus();
    copia->B_OkClick();
    EXPECT_EQ(ultima(), MsgBanco::NenhumTipo);
    EXPECT_EQ(test_support::focado(*copia), "cbCodigoBarras");
}
