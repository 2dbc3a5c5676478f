// The advances of an order against the demo plant: the save checks on the real rows, the
// settlement lock, the title links of a delete, the favoured-account test, the advance dialog's
// PIX keys and account lookup, the settlement accounts saved whole or not at all, the advance
// page in the detail window, and the receipt's PDF.
#include "frame/bases/GravacaoRegistro.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/Consulta.h"
#include "orders/advances/AdiantamentosOrdem.h"
#include "orders/advances/ContasFavorecido.h"
#include "orders/advances/FichaAdiantamento.h"
#include "orders/advances/TF_OrdemCompraAdiantamento.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/advances/TF_OrdemCompraContaFavorecido.h"
#include "orders/advances/TF_OrdemCompraContasBancarias.h"
#include "orders/advances/ReciboAdiantamento.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/orders/detalhe_fixture.h"
#include "tests/orders/lotes_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <thread>

using namespace korva;
using namespace korva::orders;

namespace {

// The advance dataset of one demo order, without windows.
struct Adiantamentos : ::testing::Test {
    // The database must stand before the dataset that is built on it: members are made in this
    // order and destroyed in reverse, so `a` goes while its connection still lives.
    lotes::BancoDemo b;
    AdiantamentosOrdem a{b.db};

    // The dialog log is shared by all tests of the program, so it is emptied first; a message left
    // by an earlier test could satisfy `ultima`.
    void SetUp() override {
        ui::Dialogs::reset();
        abre(15240);
    }
    // Opens the advances of one order the way a window would: the order's header is read from the
    // database, put into `a.ordem`, and then the dataset is opened. A test that needs another
    // order calls it again.
    void abre(qint64 id) {
        const QString w = QStringLiteral(
                              " FROM korva_pec.ordem_compra_gado o JOIN korva_ven.entidade "
                              "e ON e.id_entidade = o.id_entidade_proprietario WHERE "
                              "o.id_ordem_compra_gado = ") +
                          QString::number(id);
        // The header comes before `Abre`, because the advances opened are those of the order it
        // names.
        a.ordem.idOrdemCompraGado = id;
        a.ordem.codigoEmpresa = b.valor("SELECT o.codigo_empresa" + w).toInt();
        a.ordem.pecuarista = b.valor("SELECT e.nome" + w);
        a.ordem.codigoPecuarista = b.valor("SELECT e.codigo_entidade" + w).toLongLong();
        a.ordem.idEntidadeProprietario = b.valor("SELECT e.id_entidade" + w).toLongLong();
        a.ordem.situacao = b.valor("SELECT o.situacao" + w);
        a.Abre();
    }
    // Field names such as "Agência" hold accents, so the bytes of the source are read as UTF-8.
    db::Field& f(const char* nome) { return a.Q_Adiantamento.FieldByName(QString::fromUtf8(nome)); }
    // Saves the row in edit as the dialog does; false when refused.
    bool grava() {
        return ui::guarded([&] { frame::GravaRegistro(a.Q_Adiantamento, {}); });
    }
    // Without any dialog there is no last one, so the pointer is tested and an empty text stands
    // for "nothing was said".
    QString ultima() const { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }
    // Takes all that follows FROM, condition included, so the text of a table and its WHERE can be
    // kept and counted again after a change.
    int conta(const QString& sql) { return b.valor("SELECT count(*) FROM " + sql).toInt(); }
};

}  // namespace

// What a new row is filled with before the user types. The rows are cancelled, so the four inserts
// differ just in the settings changed between them.
TEST_F(Adiantamentos, ANewAdvanceTakesTheServerDayAndTheRanchersData) {
    a.Q_Adiantamento.Insert();
    // The date is compared with the server's day, so the test holds on a machine whose own clock
    // or time zone gives another day.
    EXPECT_EQ(f("Data Pagamento").AsDate(),
              QDate::fromString(b.valor("SELECT current_date"), Qt::ISODate));
    EXPECT_EQ(f("Favorecido").AsString(), "João Batista Ferreira");
    EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), "62096654203");
    EXPECT_EQ(f("TIPO_PESSOA_FAVORECIDO").AsString(), "F");
    EXPECT_EQ(f("TIPO_CONTA").AsInteger(), 1);
    EXPECT_EQ(f("DEDUZ_ACERTO_FINAL").AsInteger(), 1);
    EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").AsString(),
              b.valor("SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = 1"));
    EXPECT_TRUE(f("Banco").IsNull()) << "payment validation is off";
    a.Q_Adiantamento.Cancel();

    // The parameter is switched on in the table and in the open object, which is not opened again
    // here. With it on, a new advance takes the bank data of the supplier record.
    b.sql(
        "update korva_pec.parametros set ativa_validacao_pagamento_oc = 1 where codigo_empresa = "
        "1");
    a.parametros.validacaoPagamento = true;
    a.Q_Adiantamento.Insert();
    EXPECT_EQ(f("Banco").AsInteger(), 1) << "copied from the active supplier record";
    EXPECT_EQ(f("Conta Corrente").AsString(), "86965");
    a.Q_Adiantamento.Cancel();
    // The supplier changes without a new `Abre`, so the insert has to read the record afresh. The
    // form 'B' gives type 4, a boleto, and then no bank is copied although the record still has
    // one.
    b.sql("update korva_mat.fornecedor set forma_lancamento = 'B' where id_entidade = 101");
    a.Q_Adiantamento.Insert();
    EXPECT_EQ(f("TIPO_CONTA").AsInteger(), 4);
    EXPECT_TRUE(f("Banco").IsNull());
    a.Q_Adiantamento.Cancel();
    // The inactive record still says 'B'. The expected type is 1, so an inactive supplier is
    // passed over whole and not just for its bank.
    b.sql("update korva_mat.fornecedor set ativo = 0 where id_entidade = 101");
    a.Q_Adiantamento.Insert();
    EXPECT_EQ(f("TIPO_CONTA").AsInteger(), 1) << "no active supplier record";
    EXPECT_TRUE(f("Banco").IsNull());
}

// Whether an advance is deducted reads "Sim"/"Não" in the row and in the module's language in
// the grid.
TEST_F(Adiantamentos, DeduzirIsShownInTheModulesLanguage) {
    abre(15226);  // one advance deducted, one not
    ASSERT_EQ(a.Q_Adiantamento.RecordCount(), 2);
    const struct {
        int idioma;
        QStringList vistos;
    } casos[] = {{ui::langPortuguese, {"Não", "Sim"}},
                 {ui::langEnglish, {"No", "Yes"}},
                 {ui::langSpanish, {"No", "Sí"}},
                 {ui::langPortuguese, {"Não", "Sim"}}};
    // The active language belongs to the whole program. The list ends with Portuguese, which tests
    // the way back and also leaves the language as the other tests expect it.
    for (const auto& c : casos) {
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        QStringList vistos, guardados;
        // Two readings of the same field: `DisplayText` is what the grid shows and follows the
        // language, `AsString` is the value of the row and must stay "Sim"/"Não" in any language.
        for (a.Q_Adiantamento.First(); !a.Q_Adiantamento.Eof(); a.Q_Adiantamento.Next()) {
            vistos << f("Deduzir").DisplayText();
            guardados << f("Deduzir").AsString();
        }
        // Sorted because the test is about the words and not about the order of the two advances.
        // The expected lists are written in sorted order for that reason.
        vistos.sort();
        guardados.sort();
        EXPECT_EQ(vistos, c.vistos) << c.idioma;
        EXPECT_EQ(guardados, QStringList({"Não", "Sim"})) << c.idioma;
    }
}

TEST_F(Adiantamentos, BoletoIcmsWithoutFavouredIsSavedTheSameAsAnAccountIsRefused) {
    // The order has advances already, so the count is taken first and the save is expected to add
    // one to it.
    const int antes =
        conta("korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 15240");
    // One row is tried twice and just the account type changes between the tries: as type 1 it is
    // refused, as type 4 it is stored. The amount is typed with a comma and kept as 1500.00.
    a.Q_Adiantamento.Insert();
    f("Tipo").SetAsString("ICMS COMPRA");
    f("Valor").SetAsString("1500,00");
    f("Favorecido").Clear();
    f("TIPO_CONTA").SetAsInteger(1);
    EXPECT_FALSE(grava());
    EXPECT_EQ(ultima(),
              "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam "
              "preenchidos corretamente! ");
    // The refusal comes before anything is written and leaves the row in insert, so the second
    // `grava` saves the same row without typing it again.
    EXPECT_EQ(a.Q_Adiantamento.State(), db::DatasetState::Insert) << "the typed values stay";
    EXPECT_EQ(f("Valor").AsServerText(), "1500.00");
    f("TIPO_CONTA").SetAsInteger(4);
    EXPECT_TRUE(grava()) << ultima().toStdString();
    EXPECT_EQ(conta("korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 15240"),
              antes + 1);
    EXPECT_EQ(b.valor("SELECT valor FROM korva_pec.adiantamento_compra_gado WHERE "
                      "id_ordem_compra_gado = 15240 AND tipo_conta = 4 AND tipo = 'ICMS COMPRA'"),
              "1500.00");
    EXPECT_FALSE(ui::Dialogs::texts().contains("Deseja incluir no cadastro de contas correntes?"))
        << "a boleto registers no account";
}

TEST_F(Adiantamentos, ALiveSettlementWithAdvancesRefusesEveryAddAndChange) {
    // The settlement counts because it is not cancelled and carries an advance amount. The same
    // table with `cancelado` 1 is tried at the end.
    b.sql(
        "insert into korva_pec.acerto (id_ordem_compra_gado, codigo_empresa, valor_adiantamento, "
        "cancelado) values (15240, 1, 500, 0)");
    const QString msg =
        "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de "
        "Compra para incluir ou modificar Adiantamento(s)! ";
    a.Q_Adiantamento.Insert();
    // A boleto asks for no favoured data, so the settlement is the reason left for the refusal.
    f("TIPO_CONTA").SetAsInteger(4);
    EXPECT_FALSE(grava());
    EXPECT_EQ(ultima(), msg);
    // `Cancel` ends the insert and `CancelUpdates` drops changes still held by the dataset;
    // without both, the refused row could come along in the next save.
    a.Q_Adiantamento.Cancel();
    a.Q_Adiantamento.CancelUpdates();
    ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 853));
    a.Q_Adiantamento.Edit();
    f("Valor").SetAsString("2900");
    EXPECT_FALSE(grava());
    EXPECT_EQ(ultima(), msg);
    // Read from the table and not from the dataset, which still shows the typed 2900 at this
    // point.
    EXPECT_EQ(b.valor("SELECT valor FROM korva_pec.adiantamento_compra_gado WHERE "
                      "id_adiantamento_compra_gado = 853"),
              "2850.00");
    a.Q_Adiantamento.Cancel();
    a.Q_Adiantamento.CancelUpdates();
    // The same change to the same advance as above, so the cancelled settlement is the one
    // difference that lets it pass.
    b.sql("update korva_pec.acerto set cancelado = 1 where id_ordem_compra_gado = 15240");
    a.Q_Adiantamento.Edit();
    f("Valor").SetAsString("2900");
    EXPECT_TRUE(grava()) << "a cancelled settlement does not block";
}

// Another user writes a settlement of the order while this window saves an advance of it: the
// save's check waits for that transaction under the order's lock, sees the settlement and
// refuses, whether the settlement is new or a cancelled one taken back.
TEST_F(Adiantamentos, ASettlementWrittenWhileTheAdvanceIsSavedIsSeenUnderTheOrdersLock) {
    // Settlement 991 starts out cancelled and so blocks nothing. The second case brings it back to
    // life, which is an update and not an insert: the check has to see both kinds of write.
    b.sql(
        "insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
        "valor_adiantamento, cancelado) values (991, 15240, 1, 500, 1)");
    // The settlements are written by the settlement side, with rights of its own.
    PGconn* outra = korva::test::connect(b.name, korva::test::kOwnerRole);
    // The server process of the connection that saves. The other connection watches this process
    // to learn when the save is waiting for a lock.
    const int pid = PQbackendPID(b.conn);
    struct Caso {
        const char* descricao;
        const char* escrita;
    };
    const Caso casos[] = {
        {"a new settlement",
         "insert into korva_pec.acerto (id_ordem_compra_gado, codigo_empresa, "
         "valor_adiantamento, cancelado) values (15240, 1, 500, 0)"},
        {"a cancelled settlement taken back",
         "update korva_pec.acerto set cancelado = 0 where id_acerto = 991"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Back to the same start for each case: an inserted settlement is removed and 991 is
        // cancelled again. Otherwise the first case would leave a live settlement that refuses the
        // second one without any waiting.
        b.sql(
            "delete from korva_pec.acerto where id_ordem_compra_gado = 15240 and id_acerto <> "
            "991; update korva_pec.acerto set cancelado = 1 where id_acerto = 991");
        ui::Dialogs::reset();
        // Reads the advances again and moves to 853, so the edit begins from the stored 2850.00.
        a.Abre();
        ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 853));
        a.Q_Adiantamento.Edit();
        f("Valor").SetAsString("2900");
        // The transaction stays open after the write. The settlement exists, but another
        // connection cannot see it before the commit; a save that does not wait would find no
        // settlement and go through.
        korva::test::exec(outra, std::string("begin; ") + c.escrita);
        // The other user commits once this save waits for a lock, or after three seconds.
        std::thread outroUsuario([&] {
            // Blocks this thread until the saving process is seen waiting, so the commit falls in
            // the middle of the save and not before it.
            korva::test::esperaTrava(outra, pid);
            PQclear(PQexec(outra, "commit"));
        });
        // Runs on the main thread, where the dataset lives, and stands still at the order's lock
        // until the other thread commits. Then it checks the settlements and refuses.
        const bool gravou = grava();
        // Joined before the checks and before the next case uses `outra`, because a PostgreSQL
        // connection must not be used by two threads at once.
        outroUsuario.join();
        EXPECT_FALSE(gravou);
        EXPECT_EQ(ultima().toStdString(),
                  "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de "
                  "Compra para incluir ou modificar Adiantamento(s)! ");
        EXPECT_EQ(b.valor("SELECT valor FROM korva_pec.adiantamento_compra_gado WHERE "
                          "id_adiantamento_compra_gado = 853"),
                  "2850.00");
        a.Q_Adiantamento.Cancel();
        a.Q_Adiantamento.CancelUpdates();
    }
    PQfinish(outra);
}

// The delete without an agreement about the title. An open title and a paid one both refuse it,
// each with its own wording, and the advance must still be in the table afterwards.
TEST_F(Adiantamentos, DeletingAnAdvanceWithAnOpenOrAPaidTitleIsRefused) {
    struct Caso {
        qint64 ordem, adiantamento;
        QString mensagem;
    };
    const Caso casos[] = {
        {15241, 856,
         "Este adiantamento não pode ser excluído, pois está vinculado a um Título a "
         "Pagar.\rTitulo a Pagar Chave: 880101"},
        {15226, 857,
         "Este adiantamento não pode ser excluído, pois está vinculado a um Título a "
         "Pagar Baixado(Liquidado).\rTitulo a Pagar Chave: 880102"},
    };
    for (const Caso& c : casos) {
        abre(c.ordem);
        ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", c.adiantamento));
        // The same delete that the page uses, run under `guarded`, which turns the refusal into a
        // dialog and a false result.
        EXPECT_FALSE(ui::guarded([&] { frame::ExcluiRegistroAtual(a.Q_Adiantamento, {}); }));
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(conta("korva_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = " +
                        QString::number(c.adiantamento)),
                  1);
    }
    // The counter-test: 853 has no title, so the same call on it succeeds and the refusals above
    // come from the titles.
    abre(15240);
    ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 853));
    EXPECT_TRUE(ui::guarded([&] { frame::ExcluiRegistroAtual(a.Q_Adiantamento, {}); }))
        << "an advance without title goes";
    EXPECT_EQ(conta("korva_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = 853"),
              0);
}

// Agreed to, an advance goes together with its unpaid title and the title's supplier-advance
// link, in the delete's transaction; a title with a payment, or settled, refuses the delete
// with the reason and nothing goes.
TEST_F(Adiantamentos, AnAdvanceGoesWithItsUnpaidTitleAndStaysWhenTheTitleWasPaid) {
    const QString titulo880101 = "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 880101";
    const QString vinculo880101 =
        "korva_fin.adiantamento_fornecedor WHERE sequencial_titulo_pagar = 880101";
    ASSERT_EQ(conta(titulo880101), 1);
    ASSERT_EQ(conta(vinculo880101), 1);
    // Deletes an advance as if the user had agreed to lose the given title with it. Returns
    // whether the delete went through and leaves the reason of a refusal in the dialog log.
    auto exclui = [&](qint64 ordem, qint64 adiantamento, qint64 titulo) {
        abre(ordem);
        // `EXPECT_TRUE` and not `ASSERT_TRUE`: a failing assert returns without a value, which
        // does not compile in a function that returns a bool.
        EXPECT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", adiantamento));
        // The agreement holds for one title and one delete. It is set after the order is open and
        // put back to 0 afterwards, so a later delete does not inherit it.
        a.TituloAExcluir = titulo;
        const bool ok = ui::guarded([&] { frame::ExcluiRegistroAtual(a.Q_Adiantamento, {}); });
        a.TituloAExcluir = 0;
        return ok;
    };
    auto adiantamentos = [&](qint64 id) {
        return conta("korva_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = " +
                     QString::number(id));
    };

    // The advance's reimbursement receivable, a payment of the title, a settled title: each
    // refused with its reason.
    EXPECT_FALSE(exclui(15241, 856, 880101));
    EXPECT_EQ(ultima(),
              "Este adiantamento não pode ser excluído, pois o Título a Pagar Chave: "
              "880101 tem pagamentos (ressarcimento do adiantamento).");
    b.sql(
        "DELETE FROM korva_fin.adiantamento_resarcimento WHERE id_adiantamento_fornecedor IN "
        "(SELECT id_adiantamento_fornecedor FROM korva_fin.adiantamento_fornecedor WHERE "
        "sequencial_titulo_pagar = 880101)");
    // The reimbursement was taken away first, so a bank payment is now the one reason and its name
    // must appear in the message.
    b.sql(
        "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
        "sequencial_titulo_pagar, data, usuario, valor_bruto, valor_liquido) "
        "VALUES (990001, 880101, localtimestamp(0), 'teste', 10, 10)");
    EXPECT_FALSE(exclui(15241, 856, 880101));
    EXPECT_EQ(ultima(),
              "Este adiantamento não pode ser excluído, pois o Título a Pagar Chave: "
              "880101 tem pagamentos (pagamento bancário).");
    // A refusal in the middle of the delete must undo everything: advance, title and link are
    // counted one by one.
    EXPECT_EQ(adiantamentos(856), 1);
    EXPECT_EQ(conta(titulo880101), 1);
    EXPECT_EQ(conta(vinculo880101), 1);
    EXPECT_FALSE(exclui(15226, 857, 880102));
    EXPECT_EQ(ultima(),
              "Este adiantamento não pode ser excluído, pois está vinculado a um "
              "Título a Pagar Baixado(Liquidado).\rTitulo a Pagar Chave: 880102");
    EXPECT_EQ(adiantamentos(857), 1);

    // Another title than the one agreed to is refused as before.
    b.sql("DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 990001");
    // The payment is gone, so 856 could be deleted with its own title 880101. Agreeing to 880102,
    // which belongs to advance 857, must not be enough.
    EXPECT_FALSE(exclui(15241, 856, 880102));
    EXPECT_EQ(adiantamentos(856), 1);

    // Unpaid: the advance, its title and the link go together.
    EXPECT_TRUE(exclui(15241, 856, 880101)) << ui::Dialogs::texts().join(" | ").toStdString();
    // All three rows are gone after one call. A link left behind would point to a title that no
    // longer exists.
    EXPECT_EQ(adiantamentos(856), 0);
    EXPECT_EQ(conta(titulo880101), 0);
    EXPECT_EQ(conta(vinculo880101), 0);
}

// An advance with a title keeps what the title repeats. The amount is tried and refused, then the
// type is changed on the same row and accepted.
TEST_F(Adiantamentos, ATitleLocksAmountDateAndFavoured) {
    abre(15241);
    ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 856));
    a.Q_Adiantamento.Edit();
    f("Valor").SetAsString("13000");
    EXPECT_FALSE(grava());
    EXPECT_TRUE(ultima().contains("Chave: 880101")) << ultima().toStdString();
    // Puts the stored amount back; with the typed 13000 still in the row, the second save would be
    // refused for the amount and say nothing about the type.
    a.Q_Adiantamento.Cancel();
    a.Q_Adiantamento.CancelUpdates();
    a.Q_Adiantamento.Edit();
    f("Tipo").SetAsString("COMPRA");
    EXPECT_TRUE(grava()) << "what the title does not carry may change";
}

// After an advance is saved to an account or key that is not registered yet, the user is asked
// whether to register it. Yes registers it for the rancher, and the next advance to the same key
// is saved without the question.
TEST_F(Adiantamentos, AnAccountIsOfferedForRegistrationAfterTheSave) {
    a.Q_Adiantamento.Insert();
    f("Tipo").SetAsString("COMPRA");
    f("Valor").SetAsString("100");
    f("TIPO_CONTA").SetAsInteger(3);
    f("TIPO_CHAVE").SetAsString("02");
    f("CHAVE_PIX").SetAsString("joao.ferreira@exemplo.com.br");
    // The answer is queued before the save, because the question comes up while `grava` is still
    // running.
    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_TRUE(grava()) << ultima().toStdString();
    // The new record belongs to the entity of the rancher, holds key and key type, and is active
    // at once.
    EXPECT_EQ(conta("korva_fin.conta_corrente_entidade WHERE id_entidade = 101 AND chave_pix = "
                    "'joao.ferreira@exemplo.com.br' AND tipo_chave = '02' AND ativa = 1"),
              1);
    // The same key again: found, not offered twice.
    a.Q_Adiantamento.Insert();
    f("Tipo").SetAsString("FRETE");
    f("Valor").SetAsString("50");
    f("TIPO_CONTA").SetAsInteger(3);
    f("TIPO_CHAVE").SetAsString("02");
    f("CHAVE_PIX").SetAsString("joao.ferreira@exemplo.com.br");
    // Clears the question of the first save from the log; without it the check below would find
    // that text and fail.
    ui::Dialogs::reset();
    EXPECT_TRUE(grava());
    EXPECT_FALSE(ui::Dialogs::texts().contains("Deseja incluir no cadastro de contas correntes?"));
}

// Whether an account may be used for an advance of entity 101. Only a registered account known to
// be inactive is refused; an unknown one passes, since it may be offered for registration later.
TEST_F(Adiantamentos, ValidaContaFavorecidoTruthTable) {
    // One account is made inactive and another gets a null ATIVA, so the table can tell a stated
    // "no" from a missing value.
    b.sql(
        "update korva_fin.conta_corrente_entidade set ativa = 0 where id_conta_corrente_entidade = "
        "703;"
        "update korva_fin.conta_corrente_entidade set ativa = null where "
        "id_conta_corrente_entidade = 701");
    struct Caso {
        const char* nome;
        QVariant banco;
        QString agencia, conta;
        int tipo;
        QString chave, pix;
        bool valida;
    };
    // The same inactive account 237/1120/55871 runs through several forms: refused as checking,
    // savings and PIX to bank data, allowed for a boleto, which uses no account, and for a PIX by
    // phone, where the key is looked up and not the bank data.
    const Caso casos[] = {
        {"boleto over inactive data", 237, "1120", "55871", 4, "", "", true},
        {"inactive account", 237, "1120", "55871", 1, "", "", false},
        {"inactive savings", 237, "1120", "55871", 2, "", "", false},
        {"PIX to inactive bank data", 237, "1120", "55871", 3, "05", "", false},
        {"PIX key of inactive account is tested by key", 237, "1120", "55871", 3, "01",
         "+5566999999999", true},
        {"inactive PIX key", QVariant(), "", "", 3, "01", "+5566984704333", false},
        {"null ATIVA counts as active", 1, "2579", "86965", 1, "", "", true},
        {"unregistered account", 341, "9999", "1", 1, "", "", true},
        {"other entity's key", QVariant(), "", "", 3, "02", "luiz.neto@exemplo.com.br", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(contas::ValidaContaFavorecido(b.db, 101, c.banco, c.agencia, c.conta, c.tipo,
                                                c.chave, c.pix),
                  c.valida)
            << c.nome;
}

// ---------------------------------------------------------------------------------------------
// The advance dialog on the dataset.

namespace {

// Puts the advance dialog on top of the order's dataset. `novo` and `altera` show it modally and
// run the steps of a test inside it, so the calls in a test read in the order of a user's actions.
struct Dialogo : Adiantamentos {
    TF_OrdemCompraAdiantamento* d = nullptr;
    void SetUp() override {
        // The base opens the order first; the dialog is built on `a` and needs it open.
        Adiantamentos::SetUp();
        d = ui::Form::make<TF_OrdemCompraAdiantamento>(a, nullptr);
    }
    // The dialog has no parent window that would delete it. It goes here, before the members of
    // the fixture, because it works on the dataset `a`.
    void TearDown() override { delete d; }
    // Runs `passos` while the dialog shows a new advance.
    void novo(const std::function<void()>& passos) {
        // Stays false if the dialog never comes up, for example after a refusal. Without this
        // check the steps, and all their expectations, could be skipped and the test would still
        // pass.
        bool rodou = false;
        // The timer is set before the dialog opens and fires once the dialog's own event loop
        // runs, so the steps find it on the screen. `NovoRegistro` does not return before the
        // dialog closes.
        QTimer::singleShot(0, [&] {
            rodou = true;
            passos();
            // A test may have closed the dialog by saving. If not, it is left through its exit
            // button with a No waiting for the question; a dialog left open would block the test
            // for good.
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                d->B_SairClick();
            }
        });
        ui::guarded([&] { d->NovoRegistro(a.Q_Adiantamento); });
        EXPECT_TRUE(rodou);
    }
    // Runs `passos` while the dialog changes the advance `id` of the open order.
    void altera(qint64 id, const std::function<void()>& passos) {
        ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", id));
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            rodou = true;
            passos();
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                d->B_SairClick();
            }
        });
        ui::guarded([&] { d->AlteraRegistro(a.Q_Adiantamento); });
        EXPECT_TRUE(rodou);
    }
    // Account types count from 1 and the radio group from 0, so type 3, PIX, is item 2. The key
    // index is taken as it is, and -1 chooses none. The enabling is then called by hand, so the
    // fields follow both choices at once.
    void tipoChave(int tipoConta, int indiceChave) {
        d->DBRadioGroup2->SetItemIndex(tipoConta - 1);
        d->DBRadioGroup3->SetItemIndex(indiceChave);
        d->HabilitaDadosBancarios();
    }
};

}  // namespace

// Three ways a key gets into the field: typed, where the filter sees every key press; pasted; and
// set in the row. The last two are caught when the field is left.
TEST_F(Dialogo, PixKeysAsTypedPastedAndLeft) {
    novo([&] {
        auto* u = d;
        tipoChave(3, 0);  // PIX, phone
        EXPECT_TRUE(u->DBMemo1->isEnabled());
        EXPECT_FALSE(u->DBEdit6->isEnabled()) << "no bank data for a phone key";
        // Key presses go to the widget with the focus, and that needs an active window, so the
        // test waits for it before typing.
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        u->DBMemo1->SetFocus();
        ASSERT_EQ(QApplication::focusWidget(), u->DBMemo1);
        // The first digit into the empty field brings the "+55" along, the second is just added.
        QTest::keyClicks(u->DBMemo1, "6");
        QTest::keyClicks(u->DBMemo1, "5");
        EXPECT_EQ(u->DBMemo1->Text(), "+5565");
        QTest::keyClicks(u->DBMemo1, "x9");
        EXPECT_EQ(u->DBMemo1->Text(), "+55659") << "letters are dropped";

        // Pasted text never went through the filter: the exit catches it.
        u->DBMemo1->selectAll();
        // The selection is replaced by the paste, so the field holds "abc" alone and nothing of
        // the valid number remains.
        QGuiApplication::clipboard()->setText("abc");
        QTest::keyClick(u->DBMemo1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(u->DBMemo1->Text(), "abc");
        // The exit is called directly, without moving the focus. A refusal reaches `guarded` and
        // comes back as false with the message in the log.
        EXPECT_FALSE(ui::guarded([&] { u->DBMemo1->DoExit(); }));
        EXPECT_EQ(ultima(), "Padrão tipo chave Telefone está incorreto! Por favor, verifique!");

        tipoChave(3, 2);  // CPF/CNPJ
        // Twelve digits are neither a CPF with 11 nor a CNPJ with 14; the valid key below differs
        // in having one digit less.
        f("CHAVE_PIX").SetAsString("620966542031");
        EXPECT_FALSE(ui::guarded([&] { u->DBMemo1->DoExit(); }));
        EXPECT_EQ(ultima(), "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!");
        f("CHAVE_PIX").SetAsString("62096654203");
        EXPECT_TRUE(ui::guarded([&] { u->DBMemo1->DoExit(); }));

        // The bank is cleared in the row and not just locked in the window, so no bank data left
        // from before is saved with an e-mail key.
        tipoChave(3, 1);  // e-mail clears the bank data
        EXPECT_TRUE(f("Banco").IsNull());
        // No key type is chosen with a boleto: the key is emptied in the row and the group of key
        // types is closed.
        tipoChave(4, -1);  // boleto clears the key
        EXPECT_TRUE(f("CHAVE_PIX").IsNull());
        EXPECT_FALSE(u->DBRadioGroup3->isEnabled());
        EXPECT_FALSE(d->B_Imprimir->Enabled()) << "no form for a new advance";
    });
}

// The mask follows the type of person: a company's CNPJ and a person's CPF share one field. The
// row holds plain digits, while the dots and dashes exist in the display alone.
TEST_F(Dialogo, TheCnpjOrCpfIsTypedThroughTheMaskAndKeptAsDigits) {
    novo([&] {
        auto* e = d->findChild<ui::DBEdit*>("DBEdit5");
        auto* rotulo = d->findChild<ui::Label*>("lblCnpjCpf");
        // Setting the field does not press the radio group, so its click handler is called to
        // bring caption and mask up to date.
        f("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
        d->DBRadioGroup1Click();
        EXPECT_EQ(rotulo->Caption(), "CNPJ");
        EXPECT_EQ(e->EditMask(), "99.999.999/9999-99");
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        e->SetFocus();
        e->selectAll();
        // Without the two letters the keys are 12345678000195, fourteen digits that fill the mask
        // exactly.
        QTest::keyClicks(e, "12ab345678000195");
        EXPECT_EQ(e->displayText(), "12.345.678/0001-95") << "the mask while typing, no letters";
        // Leaving the field carries the text into the row, without the signs of the mask.
        e->DoExit();
        EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), "12345678000195");
        f("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
        d->DBRadioGroup1Click();
        EXPECT_EQ(rotulo->Caption(), "CPF");
        f("CNPJ_CPF_FAVORECIDO").SetAsString("62096654203");
        EXPECT_EQ(e->displayText(), "620.966.542-03");
    });
}

// The lookup has to copy the row that is chosen and not the first one with the same bank or the
// same position. Two accounts at one bank make a wrong match visible.
TEST_F(Dialogo, OfTwoAccountsAtTheSameBankTheSecondPickedIsTheOneCopied) {
    novo([&] {
        bool escolheu = false;
        // A second timer inside the steps: `SpeedButton3Click` opens the lookup modally and waits
        // in it, so the choice must be prepared before the click.
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            escolheu = true;
            // Counts the rows of bank 1 over the whole list. A third would mean that an account is
            // listed twice, for instance once as registered and once from the supplier record.
            int noBanco = 0;
            for (p->Query.First(); !p->Query.Eof(); p->Query.Next())
                noBanco += p->Query.FieldByName("Banco").AsInteger() == 1;
            EXPECT_EQ(noBanco, 2) << "two accounts at Banco do Brasil, each once";
            // The user sorts the list by name: a row number would now point elsewhere.
            ASSERT_TRUE(p->Query.Locate("Favorecido", "ANTÔNIO FERREIRA NETO"));
            p->B_OKClick();
        });
        d->SpeedButton3Click();
        // If the lookup had not opened, the fields below would still hold the rancher's own data,
        // and the failure would point to the wrong place.
        EXPECT_TRUE(escolheu);
        EXPECT_EQ(f("Favorecido").AsString(), "ANTÔNIO FERREIRA NETO");
        EXPECT_EQ(f("Agência").AsString(), "3318");
        EXPECT_EQ(f("Conta Corrente").AsString(), "44120");
        EXPECT_EQ(f("DIGITO_CONTA_CORRENTE").AsString(), "1");
        EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), "71560348190");
        EXPECT_EQ(f("Nome Banco").AsString(), "Banco do Brasil S.A.");
    });
}

// First a registered but inactive account, which stops the save and keeps the dialog open; then
// another account, which is saved and written to the supplier record as well.
TEST_F(Dialogo, AnInactiveAccountStopsTheSaveAndTheSupplierTakesTheAccount) {
    novo([&] {
        auto* u = d;
        f("Tipo").SetAsString("COMPRA");
        f("Valor").SetAsString("700");
        f("Banco").SetAsInteger(237);
        f("Agência").SetAsString("1120");
        f("Conta Corrente").SetAsString("55871");
        f("DIGITO_CONTA_CORRENTE").SetAsString("0");
        // The button's handler is called under `guarded`, as the program runs it, so the refusal
        // becomes a message and does not end the test.
        EXPECT_FALSE(ui::guarded([&] { d->B_GravaClick(); }));
        EXPECT_EQ(ultima(),
                  "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de "
                  "Fornecedor! Não pode ser utilizada, por favor verifique.");
        EXPECT_TRUE(d->Showing());
        // The bank stays 237, while branch and account are replaced. No such account is registered
        // at that bank, so it is not inactive, and the save asks whether to register it.
        f("Agência").SetAsString("3318");
        f("Conta Corrente").SetAsString("44120");
        f("DIGITO_CONTA_CORRENTE").SetAsString("1");
        // Ticked, the save also writes the account to the rancher's supplier record, which the
        // query after the dialog reads.
        u->CheckBox1->SetChecked(true);
        ui::Dialogs::queueAnswer(ui::mrNo);  // not registered as an account
        EXPECT_TRUE(ui::guarded([&] { d->B_GravaClick(); })) << ultima().toStdString();
    });
    // The supplier has the account although the registration was answered with No, so the two are
    // independent. The form becomes 'D' for a payment to an account.
    EXPECT_EQ(
        b.valor("SELECT codigo_banco || '/' || codigo_agencia || '/' || conta_corrente_fornecedor "
                "|| '/' || forma_lancamento FROM korva_mat.fornecedor WHERE id_entidade = 101"),
        "237/3318/44120/D");
}

// ---------------------------------------------------------------------------------------------
// Through the order detail window.

namespace {

// Tests through the whole order window. `comJanela` opens it for an order and hands it to the
// test; `valor` and `sql` work on the database next to it.
struct Pagina : test::DetalheFixture {};

}  // namespace

// An advance added on the page, from the click on the button to the stored row: the list and the
// totals must follow without opening the window again.
TEST_F(Pagina, TheAdvancePageListsTotalsAndAddsAnAdvanceThroughTheDialog) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabSheet5");
        ASSERT_TRUE(aba && aba->isEnabled());
        // The page is chosen by code, and its change handler is called after it, so the advances
        // are there before they are counted.
        d.PageControl2->SetActivePage(aba);
        d.PageControl2Change();
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        EXPECT_EQ(p.Adiantamentos.Q_Adiantamento.RecordCount(), 3);
        // All advances give 71.985,00 and those deducted in the settlement 69.135,00. The 2.850,00
        // between them is the amount of advance 853.
        EXPECT_EQ(p.Adiantamentos.Q_Total_Adiantamento.FieldByName("Valor Total").DisplayText(),
                  "71.985,00");
        EXPECT_EQ(p.Adiantamentos.Q_Total_Adiantamento.FieldByName("TOTAL SIM").DisplayText(),
                  "69.135,00");
        EXPECT_TRUE(p.SpeedButton18->Enabled());
        EXPECT_TRUE(p.SpeedButton8->Enabled());
        EXPECT_TRUE(p.SpeedButton7->Enabled());

        bool rodou = false;
        // Set before the click on the button, which shows the dialog and does not return until it
        // is closed.
        QTimer::singleShot(0, [&] {
            auto* dlg =
                qobject_cast<TF_OrdemCompraAdiantamento*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            rodou = true;
            auto& q = p.Adiantamentos.Q_Adiantamento;
            q.FieldByName("Tipo").SetAsString("TAXA");
            q.FieldByName("Valor").SetAsString("250,75");
            // Item 2 is account type 3, PIX, and item 3 is key type 04, the random key. The query
            // at the end finds them as "3/04".
            dlg->DBRadioGroup2->SetItemIndex(2);
            dlg->DBRadioGroup3->SetItemIndex(3);
            dlg->HabilitaDadosBancarios();
            q.FieldByName("CHAVE_PIX").SetAsString("7d9f8b6e-2c1a-4e3b-9f0d-5a6b7c8d9e0f");
            // Pictures are written just when the variable names a folder for them; a normal run
            // leaves no files.
            if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
                dlg->grab().save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/adiantamento.png");
            // Yes to registering the key, which is new. The last query of the test counts it once
            // in the accounts.
            ui::Dialogs::queueAnswer(ui::mrYes);
            EXPECT_TRUE(ui::guarded([&] { dlg->B_GravaClick(); })) << mensagens().toStdString();
            fecha(*dlg);
        });
        p.SpeedButton18->Click();
        EXPECT_TRUE(rodou);
        // The page has read its rows and its total again after the dialog: 71.985,00 plus 250,75
        // makes 72.235,75.
        EXPECT_EQ(p.Adiantamentos.Q_Adiantamento.RecordCount(), 4);
        EXPECT_EQ(p.Adiantamentos.Q_Total_Adiantamento.FieldByName("Valor Total").DisplayText(),
                  "72.235,75");
        // The window is painted in every run, so an error while drawing shows up even when no
        // picture is kept.
        QPixmap foto = d.grab();
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
            foto.save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/adiantamentos.png");
    });
    // Read from the database after the window's work is done, so the row was really stored and not
    // just shown.
    EXPECT_EQ(valor("select tipo_conta || '/' || tipo_chave || '/' || valor from "
                    "korva_pec.adiantamento_compra_gado where id_ordem_compra_gado = 15240 and "
                    "tipo = 'TAXA'"),
              "3/04/250.75");
    EXPECT_EQ(valor("select count(*) from korva_fin.conta_corrente_entidade where chave_pix = "
                    "'7d9f8b6e-2c1a-4e3b-9f0d-5a6b7c8d9e0f'"),
              "1");
}

// Saving a settlement account writes the account, its link to the order and the supplier record.
// The write to the supplier is made to fail, and then the earlier ones must be undone with it.
TEST_F(Pagina, AFailureInTheMiddleOfTheAccountSaveLeavesNeitherAccountNorLink) {
    // The trigger raises an error on any update of a supplier, which is a failure in the server
    // and not one that the program could check beforehand.
    sql("create function korva_mat.falha_fornecedor() returns trigger language plpgsql as $$ "
        "begin raise exception 'Fornecedor bloqueado para alteração'; end $$;"
        "create trigger tr_falha before update on korva_mat.fornecedor for each row execute "
        "function korva_mat.falha_fornecedor()");
    // Gives "accounts/links" as one text: the accounts with the new bank and branch, and the links
    // of the order. At the start that is 0/1, because the order has one link already.
    const auto contar = [&] {
        return valor(
            "select (select count(*) from korva_fin.conta_corrente_entidade where "
            "codigo_banco = 341 and agencia = '5555') || '/' || (select count(*) from "
            "korva_pec.acerto_conta_bancaria where id_ordem_compra_gado = 15240)");
    };
    EXPECT_EQ(contar(), "0/1");
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraContasBancarias& p = *d.ContasBancarias;
        EXPECT_TRUE(d.findChild<ui::TabSheet*>("tabContaBancaria")->TabVisible());
        EXPECT_EQ(p.Q_AcertoContasBancarias.RecordCount(), 1);
        // The dialog is made without being shown; its save button's handler works on the row in
        // insert, so no timer is needed here.
        auto* dlg = ui::Form::make<TF_OrdemCompraContaFavorecido>(p, &d);
        auto& q = p.Q_AcertoContasBancarias;
        q.Insert();
        q.FieldByName("CODIGO_BANCO").SetAsInteger(341);
        q.FieldByName("AGENCIA").SetAsString("5555");
        q.FieldByName("CONTA").SetAsString("12345");
        q.FieldByName("DIGITO_CONTA").SetAsString("6");
        // Fails in the trigger. Account and link must be back to 0/1, and the dataset must stay in
        // insert with the typed values, so the user can try again.
        EXPECT_FALSE(ui::guarded([&] { dlg->B_GravaClick(); }));
        EXPECT_EQ(contar(), "0/1") << "the account went back with the link";
        EXPECT_EQ(q.State(), db::DatasetState::Insert) << "the typed values stay";
        // With the cause removed, the same row is saved by a second click, with no field typed
        // again. This shows that the failed try left nothing half done in the dataset.
        sql("drop trigger tr_falha on korva_mat.fornecedor");
        EXPECT_TRUE(ui::guarded([&] { dlg->B_GravaClick(); }))
            << ui::Dialogs::texts().join(" | ").toStdString();
        // Deleted before the page is opened again, since the dialog works on the same dataset as
        // the page.
        delete dlg;
        p.Abre();
        EXPECT_EQ(p.Q_AcertoContasBancarias.RecordCount(), 2);
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS")) {
            d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("tabContaBancaria"));
            d.grab().save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/contas.png");
        }
    });
    // One account and two links: the failed try added nothing, and the second one wrote each row
    // once.
    EXPECT_EQ(contar(), "1/2");
    EXPECT_EQ(
        valor("select tipo_conta || '/' || ativa from korva_fin.conta_corrente_entidade where "
              "codigo_banco = 341 and agencia = '5555'"),
        "1/1")
        << "registered active, with the type chosen";
    // The third write of the same save, the one the trigger had stopped before.
    EXPECT_EQ(valor("select codigo_banco || '/' || codigo_agencia from korva_mat.fornecedor where "
                    "id_entidade = 101"),
              "341/5555");
}

// The layout of the buttons, the mask and the change of language in the account dialog, on a row
// that is not saved.
TEST_F(Pagina, TheAccountDialogPutsGravaBeforeSairAndTypesTheCnpjThroughItsMask) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraContasBancarias& p = *d.ContasBancarias;
        // The row is put into insert first, because the dialog shows the dataset's current row and
        // takes the mask from it.
        p.Q_AcertoContasBancarias.Insert();
        // The window is the parent, but the pointer deletes the dialog at the end of this block. A
        // Qt child that is deleted leaves its parent's list, so it is not deleted a second time.
        std::unique_ptr<TF_OrdemCompraContaFavorecido> dlg(
            ui::Form::make<TF_OrdemCompraContaFavorecido>(p, &d));
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            rodou = true;
            EXPECT_EQ(dlg->B_Grava->Left(), 0);
            // The exit button begins where the save button ends, so the two stand side by side
            // without a gap or an overlap.
            EXPECT_EQ(dlg->B_Sair->Left(), dlg->B_Grava->Width());
            EXPECT_EQ(dlg->B_Grava->Caption(), "&Grava");
            auto* e = dlg->findChild<ui::DBEdit*>("DBEdit2");
            EXPECT_EQ(e->EditMask(), "99.999.999/9999-99") << "a new link is of a company";
            // The row is given plain digits and the field shows them through the mask; the signs
            // are not written back to the row.
            p.Q_AcertoContasBancarias.FieldByName("CNPJ_CPF_FAVORECIDO")
                .SetAsString("02822512000169");
            EXPECT_EQ(e->displayText(), "02.822.512/0001-69");
            // The language changes while the dialog is open, so its captions have to follow at
            // once. It is set back before leaving, as it holds for the whole program.
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
            EXPECT_EQ(dlg->B_Grava->Caption(), "&Save");
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
            // Closes the dialog, which lets `ShowModal` below return.
            dlg->B_SairClick();
        });
        dlg->ShowModal();
        EXPECT_TRUE(rodou);
    });
}

// Writes the receipt as a PDF and reads the text back, so what is tested is the printed page and
// not the fields that feed it.
TEST_F(Pagina, TheReceiptPdfHoldsTheAmountInWords) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        // Loads the advances without turning to their page, which is enough for a receipt.
        p.Ativa_Adiantamento();
        ASSERT_TRUE(p.Adiantamentos.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 852));
        // The receipt takes the company's data from this query, so it must be open for company 1
        // before the receipt is built.
        Reabre(p.Q_Empresa, {{"EMPRESA", 1}});
        ReciboAdiantamento recibo(
            db::Decimal::fromFieldOr0(p.Adiantamentos.Q_Adiantamento.FieldByName("Valor")),
            p.Q_Empresa, d.Ordem());
        // The folder goes with its files at the end of the block, so a copy to be kept has to be
        // made before that.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("recibo.pdf");
        recibo.exportPdf(pdf);
        EXPECT_EQ(recibo.pageCount(), 1) << "two copies on one page";
        QProcess texto;
        // The tool `pdftotext` must be installed on the machine. The last argument sends the text
        // to the standard output, and `-layout` keeps it placed as on the page.
        texto.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(texto.waitForFinished());
        const QString s = QString::fromUtf8(texto.readAllStandardOutput());
        // The amount in words appears once in each of the two copies, while the word "Cópia"
        // stands on one of them alone.
        EXPECT_EQ(s.count("(NOVE MIL CENTO E TRINTA E CINCO REAIS)"), 2) << s.toStdString();
        EXPECT_EQ(s.count("Cópia"), 1);
        EXPECT_TRUE(s.contains("1ª Via") && s.contains("2ª Via"));
        EXPECT_TRUE(s.contains("João Batista Ferreira"));
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
            QFile::copy(pdf, qEnvironmentVariable("KORVA_SCREENSHOTS") + "/recibo.pdf");
    });
}

// An ICMS advance paid to a key chosen in the lookup, then its receipt in the preview, all through
// the buttons of the page.
TEST_F(Pagina, AnAdvanceByARegisteredPixKeyAndItsReceiptPreviewed) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
        d.PageControl2Change();
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* dlg =
                qobject_cast<TF_OrdemCompraAdiantamento*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            rodou = true;
            auto& q = p.Adiantamentos.Q_Adiantamento;
            q.FieldByName("Tipo").SetAsString("ICMS COMPRA");
            // Leaving the type field proposes amount and commitment for that type. The handler is
            // called by hand, because the value was set in the row and nobody left the field.
            dlg->DBComboBox1Exit();
            EXPECT_EQ(q.FieldByName("Valor").AsServerText(), "9135.00")
                << "the order's ICMS less what was advanced";
            EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO").AsInteger(), 104);
            EXPECT_EQ(q.FieldByName("DESCRICAO_EMPENHO").AsString(),
                      "ICMS sobre Adiantamento de Gado");
            // Prepared before the click on the lookup button, which waits until the lookup closes.
            // It is a third level: window, advance dialog, lookup.
            QTimer::singleShot(0, [&] {
                auto* l =
                    qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
                ASSERT_TRUE(l);
                ASSERT_TRUE(l->Query.Locate("Chave PIX", "+5566984704333"));
                l->B_OKClick();
            });
            dlg->SpeedButton3Click();
            // The choice carries the account type and the key type along with the key, and the
            // fields are opened to match: the key is free and the bank data closed.
            EXPECT_EQ(q.FieldByName("TIPO_CONTA").AsInteger(), 3);
            EXPECT_EQ(q.FieldByName("TIPO_CHAVE").AsString(), "01");
            EXPECT_TRUE(dlg->DBMemo1->isEnabled());
            EXPECT_FALSE(dlg->DBEdit6->isEnabled());
            EXPECT_TRUE(ui::guarded([&] { dlg->B_GravaClick(); })) << mensagens().toStdString();
            fecha(*dlg);
        });
        p.SpeedButton18->Click();
        ASSERT_TRUE(rodou);
        EXPECT_FALSE(
            ui::Dialogs::texts().contains("Deseja incluir no cadastro de contas correntes?"))
            << "the key is registered already";
        auto& q = p.Adiantamentos.Q_Adiantamento;
        ASSERT_TRUE(q.Locate("Valor", 9135.0) && q.Locate("CHAVE_PIX", "+5566984704333"));
        int paginas = 0;
        QString extenso;
        // Called with the preview in place of a user looking at it. Pages and amount in words are
        // copied out here, because the report belongs to the preview and may be gone after the
        // click.
        report::TF_Preview::TestHook = [&](report::TF_Preview& v) {
            paginas = v.report()->pageCount();
            extenso = static_cast<ReciboAdiantamento*>(v.report())->Extenso;
        };
        p.SpeedButton8->Click();
        // The hook is static and refers to local variables of this test, so it must be taken away
        // before they go out of scope.
        report::TF_Preview::TestHook = nullptr;
        EXPECT_EQ(paginas, 1);
        EXPECT_EQ(extenso, "(NOVE MIL CENTO E TRINTA E CINCO REAIS)");
    });
    // One advance of the order used this key before, and the new one makes two.
    EXPECT_EQ(valor("select count(*) from korva_pec.adiantamento_compra_gado where "
                    "id_ordem_compra_gado = 15240 and chave_pix = '+5566984704333'"),
              "2");
}

// The list of accounts offered for a settlement. The supplier record may repeat a registered
// account, and then the account must appear once, under its registered key.
TEST_F(Pagina, TheSettlementLookupListsEachAccountOnce) {
    lotes::BancoDemo b;
    db::Query q;
    q.setDatabase(&b.db);
    q.SetSQL(contas::SqlPesquisaContasAcerto(101));
    q.Open();
    QStringList chaves;
    for (q.First(); !q.Eof(); q.Next()) chaves << q.FieldByName("ROWID").AsString();
    EXPECT_EQ(chaves, (QStringList{"C701", "C702"}))
        << "the supplier's account is the registered 701; inactive and PIX-only are left out";
    // The supplier's account number no longer equals that of a registered account, so it becomes
    // an entry of its own and the list grows from two to three.
    b.sql(
        "update korva_mat.fornecedor set conta_corrente_fornecedor = '99999' where id_entidade = "
        "101");
    // The query keeps the rows it has read, so it is closed and opened again to see the change.
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3) << "a supplier account of its own, once";
}

// Two things on one order: a missing supplier record gives a warning and does not stop the save,
// and the printed form of a stored advance shows the right labels and values.
TEST_F(Dialogo, TheSupplierUpdateSaysWhenThereIsNoSupplierAndTheFormPrintsItsDate) {
    // Gives the supplier record to another entity, which leaves the rancher of the order opened
    // next without one.
    b.sql("update korva_mat.fornecedor set id_entidade = 131 where id_entidade = 112");
    abre(15227);
    novo([&] {
        f("Tipo").SetAsString("TAXA");
        f("Valor").SetAsString("10");
        // A boleto needs no bank data and asks for no registration, so the warning about the
        // supplier is the last message.
        f("TIPO_CONTA").SetAsInteger(4);
        d->HabilitaDadosBancarios();
        d->CheckBox1->SetChecked(true);
        // The save succeeds and the message comes on top of it, so a true result does not mean
        // that nothing was said.
        EXPECT_TRUE(ui::guarded([&] { d->B_GravaClick(); })) << ultima().toStdString();
        EXPECT_EQ(ultima(),
                  "Atenção! O Pecuarista não possui Cadastro de Fornecedor! A conta não "
                  "foi atualizada no Cadastro do Fornecedor.");
    });
    EXPECT_EQ(conta("korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 15227"), 3)
        << "the advance is stored all the same";

    // The printed form of a stored advance.
    ASSERT_TRUE(a.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 854));
    // The form reads the order's names by column. They are given here as fixed texts, so no order
    // window is needed to print it.
    db::Query ordem;
    ordem.setDatabase(&b.db);
    ordem.SetSQL(
        "SELECT o.id_ordem_compra_gado, o.id_propriedade_rural, 'Pantanal' AS \"Propriedade "
        "Rural\", "
        "'2012' AS \"Código Pecuarista\", 'Francisco' AS \"Pecuarista\", '3001' AS \"Código "
        "Assessor\", "
        "'Carlos' AS \"Assessor Pecuário\" FROM korva_pec.ordem_compra_gado o WHERE "
        "id_ordem_compra_gado = 15227");
    ordem.Open();
    FichaAdiantamento ficha(a.Q_Adiantamento, ordem, "Adiantamento a Fornecedor", "Conta Poupança");
    QTemporaryDir dir;
    ficha.exportPdf(dir.filePath("ficha.pdf"));
    QProcess texto;
    texto.start("pdftotext", {"-layout", dir.filePath("ficha.pdf"), "-"});
    ASSERT_TRUE(texto.waitForFinished());
    const QString s = QString::fromUtf8(texto.readAllStandardOutput());
    // The label of the date must be there whole, and the check after it makes sure that it is not
    // printed with its ending doubled.
    EXPECT_TRUE(s.contains("Data Pagamento:")) << s.toStdString();
    EXPECT_FALSE(s.contains("Pagamentoto"));
    EXPECT_TRUE(s.contains("Adiantamento Ordem Compra Matéria-Prima"));
    EXPECT_TRUE(s.contains("380,50"));
    EXPECT_TRUE(s.contains("104 - Caixa Econômica Federal"));
}

// The dialog is not shown here: its captions change as soon as the language does. Fixed lists are
// tested first, then the captions that also depend on the chart of accounts.
TEST_F(Dialogo, CaptionsInTheActiveLanguage) {
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(d->DBRadioGroup2->Items().value(0), "Checking Account");
    EXPECT_EQ(d->DBRadioGroup3->Items().value(3), "Random Key");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
    EXPECT_EQ(d->DBRadioGroup2->Items().value(1), "Cuenta de Ahorro");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(d->DBRadioGroup2->Items().value(3), "Boleto Bancário");
    // The print button and the commitment's caption, by the chart in use.
    auto* empenho = d->findChild<ui::Label*>("lblEmpenho");
    // The commitment is called a ledger account when the unified chart is in use. The second case
    // keeps English and changes the chart alone, so setting the active language once more must
    // still renew the captions.
    struct Caso {
        int idioma, plano;
        const char *imprimir, *dica, *legenda;
    } casos[] = {
        {ui::langEnglish, 0, "&Print", "Print the advance", "Commitment"},
        {ui::langEnglish, 1, "&Print", "Print the advance", "Ledger Account"},
        {ui::langSpanish, 1, "&Imprimir", "Imprimir el anticipo", "Cuenta Contable"},
        {ui::langPortuguese, 1, "&Imprimir", "Imprimir o adiantamento", "Conta Contábil"},
        {ui::langPortuguese, 0, "&Imprimir", "Imprimir o adiantamento", "Empenho"},
    };
    for (const Caso& c : casos) {
        // The chart is set before the language, because the captions are built from both when the
        // language is set. The last case ends in Portuguese for the tests that follow.
        d->plano_contas_unificado = c.plano;
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(d->B_Imprimir->Caption(), QString::fromUtf8(c.imprimir));
        EXPECT_EQ(d->B_Imprimir->Hint(), QString::fromUtf8(c.dica));
        EXPECT_EQ(empenho->Caption(), QString::fromUtf8(c.legenda));
    }
}

// The lock as the user sees it: the fields that the title repeats are closed, and so is the button
// that looks up another account.
TEST_F(Dialogo, AnAdvanceWithATitleKeepsAmountDateAndFavouredLocked) {
    abre(15241);
    altera(856, [&] {
        EXPECT_TRUE(d->B_Imprimir->Enabled()) << "a stored advance prints its form";
        for (const char* nome : {"cxDBDateEdit1", "DBEdit1", "DBEdit4", "DBEdit5", "SpeedButton3"})
            EXPECT_FALSE(d->findChild<QWidget*>(nome)->isEnabled()) << nome;
        // Choosing another payment form opens and closes the favoured fields anew, and this must
        // not undo the lock of the title.
        d->DBRadioGroup2->SetItemIndex(3);
        d->HabilitaDadosBancarios();
        EXPECT_FALSE(d->findChild<QWidget*>("DBEdit5")->isEnabled()) << "still, after a click";
    });
    abre(15240);
    // The same fields on an advance without a title are open, so the lock comes from the title and
    // not from the dialog.
    altera(853, [&] {
        for (const char* nome : {"cxDBDateEdit1", "DBEdit1", "DBEdit4", "DBEdit5"})
            EXPECT_TRUE(d->findChild<QWidget*>(nome)->isEnabled()) << nome;
        EXPECT_FALSE(d->findChild<QWidget*>("DBEdit3")->isEnabled()) << "the local company stays";
    });
}

// One button with two tasks: without a title it opens a new one filled from the advance, with a
// title it opens that one again.
TEST_F(Pagina, GeraTituloStoresTheAdvancesTitleAndModificaTituloReopensIt) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
        d.PageControl2Change();
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        db::Query& q = p.Adiantamentos.Q_Adiantamento;
        ASSERT_TRUE(q.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 851));
        ASSERT_TRUE(p.SpeedButton7->Enabled());
        qint64 chave = 0;
        // The title window is modal too, so its steps are prepared before the click, as with the
        // dialogs above.
        QTimer::singleShot(0, [&] {
            auto* t =
                qobject_cast<payables::TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(t);
            // The title has its key before it is saved. It is noted here to find the stored title
            // and to compare it with the advance's link later.
            chave = t->Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
            EXPECT_EQ(t->Titulo().FieldByName("NUMERO_TITULO").AsString(), "15240");
            EXPECT_TRUE(ui::guarded([&] { t->B_GravaClick(); })) << mensagens().toStdString();
            // A save that succeeds closes the window, so a window still open means that the save
            // was refused.
            EXPECT_FALSE(t->Showing()) << "the save was refused: " << mensagens().toStdString();
            fecha(*t);
        });
        ui::guarded([&] { p.SpeedButton7Click(); });
        // The key stays 0 if the title window never opened, and the rest of the test would then
        // look for a title that does not exist.
        ASSERT_GT(chave, 0);
        // The advance was paid three days ago: its title is issued on that day and falls due
        // on it.
        EXPECT_EQ(valor("select data_emissao::date - current_date || '/' || data_vencimento::date "
                        "- current_date from korva_fin.titulo_pagar where "
                        "sequencial_titulo_pagar = " +
                        std::to_string(chave)),
                  "-3/-3");
        // The row is looked up again after the save: it now has to carry the title's key, and the
        // button's hint changes from creating to modifying.
        ASSERT_TRUE(q.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 851));
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
        EXPECT_EQ(p.SpeedButton7->toolTip(), "Modifica Título");
        bool reabriu = false;
        QTimer::singleShot(0, [&] {
            auto* t =
                qobject_cast<payables::TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(t);
            // The same key shows that the existing title was opened and not a second one created.
            reabriu = t->Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger() == chave;
            // Closes the title window as a dialog without saving, so the stored title stays as it
            // was.
            static_cast<QDialog*>(t)->done(0);
        });
        ui::guarded([&] { p.SpeedButton7Click(); });
        EXPECT_TRUE(reabriu);
    });
}

// "Exclui" on an advance with an unpaid title asks once whether the title goes too: No leaves
// both, Yes deletes both.
TEST_F(Pagina, ExcluiAsksWhetherTheUnpaidTitleGoesWithTheAdvance) {
    // The counterpart of the other fixture's `conta`, with the text of `valor` turned into a
    // number.
    auto conta = [&](const std::string& sql) {
        return std::stoi(valor("SELECT count(*) FROM " + sql));
    };
    // The demo's reimbursement of the advance would refuse the delete.
    sql("DELETE FROM korva_fin.adiantamento_resarcimento WHERE id_adiantamento_fornecedor IN "
        "(SELECT id_adiantamento_fornecedor FROM korva_fin.adiantamento_fornecedor WHERE "
        "sequencial_titulo_pagar = 880101)");
    comJanela(15241, [&](TF_OrdemCompraDetalhe& d) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
        d.PageControl2Change();
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        db::Query& q = p.Adiantamentos.Q_Adiantamento;
        // No comes first, because it leaves advance and title in place for the second round; Yes
        // deletes both.
        for (int resposta : {ui::mrNo, ui::mrYes}) {
            ASSERT_TRUE(q.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 856));
            // Empties the log for each round, so the first text is the question of this round and
            // a second text would be noticed.
            ui::Dialogs::clearLog();
            ui::Dialogs::queueAnswer(resposta);
            ui::guarded([&] { p.SpeedButton20->click(); });
            ASSERT_TRUE(ui::Dialogs::last());
            EXPECT_EQ(ui::Dialogs::texts().value(0),
                      "Este adiantamento está vinculado ao Título a Pagar Chave: 880101, que não "
                      "tem pagamentos.\rDeseja excluir o título junto com o adiantamento?");
            EXPECT_EQ(ui::Dialogs::texts().size(), 1) << "one question";
            // Advance and title share one expected count: they stay together or go together.
            const int esperado = resposta == ui::mrYes ? 0 : 1;
            EXPECT_EQ(conta("korva_pec.adiantamento_compra_gado WHERE "
                            "id_adiantamento_compra_gado = 856"),
                      esperado);
            EXPECT_EQ(conta("korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 880101"),
                      esperado);
        }
        // The row must be gone from the page's dataset too, not just from the table.
        EXPECT_FALSE(q.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 856));
    });
}

// The settlement is checked before the title window opens, so the user does not fill in a title
// that could not be saved.
TEST_F(Pagina, ALiveSettlementRefusesTheTitleBeforeItsWindowOpens) {
    // A live settlement with an advance amount of 50: 100 gross less 1.50 of Funrural and 50 gives
    // the 48.50 net.
    sql("insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, "
        "situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, "
        "valor_despesas, valor_adiantamento, valor_liquido) values (990, 15240, 1, current_date, "
        "'A', 0, 0, 1.5, 100, 1.5, 0, 50, 48.5)");
    const std::string antes = valor("select count(*) from korva_fin.titulo_pagar");
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
        d.PageControl2Change();
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        ASSERT_TRUE(p.Adiantamentos.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 851));
        bool abriu = false;
        // Here the window should not appear. If it does, it is noted and closed, so the test fails
        // instead of waiting in it.
        QTimer::singleShot(0, [&] {
            if (auto* t = qobject_cast<payables::TF_Titulo_Pagar_Detalhe*>(
                    QApplication::activeModalWidget())) {
                abriu = true;
                static_cast<QDialog*>(t)->done(0);
            }
        });
        ui::guarded([&] { p.SpeedButton7Click(); });
        // With no window opened there was perhaps no event loop to run the timer. It has to run
        // here, while the local flag it refers to still exists.
        QApplication::processEvents();
        EXPECT_FALSE(abriu);
        EXPECT_TRUE(ui::Dialogs::last() && ui::Dialogs::last()->text.startsWith(
                                               "ATENÇÃO: É necessário desfazer os acertos"));
    });
    // No title was added, counted over the whole table and not just for this order.
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar"), antes);
}

// "&Imprimir" of the dialog, clicked where the user sees it on a stored advance, shows the
// advance's form and leaves the advance in edit.
TEST_F(Pagina, PrintingFromTheDialogShowsTheAdvancesForm) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
        d.PageControl2Change();
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        ASSERT_TRUE(p.Adiantamentos.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 853));
        // Starts at -1, which tells a preview that never came from a report with 0 pages.
        int paginas = -1;
        QString titulo;
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* dlg =
                qobject_cast<TF_OrdemCompraAdiantamento*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            rodou = true;
            // Set right before the click and removed right after it, while the variables it refers
            // to still exist.
            report::TF_Preview::TestHook = [&](report::TF_Preview& v) {
                paginas = v.report()->pageCount();
                titulo = v.windowTitle();
            };
            ASSERT_TRUE(dlg->B_Imprimir->isVisible() && dlg->B_Imprimir->isEnabled());
            // Finds the widget at the middle of the button as the mouse would. The button itself
            // or a child of it is right; anything else lies on top and would take the click.
            QWidget* alvo =
                dlg->childAt(dlg->B_Imprimir->mapTo(dlg, dlg->B_Imprimir->rect().center()));
            EXPECT_TRUE(alvo == dlg->B_Imprimir || dlg->B_Imprimir->isAncestorOf(alvo))
                << "nothing covers the button";
            // A real mouse click and not a call of the handler, so a button that is covered or
            // closed would not react and no pages would be counted.
            QTest::mouseClick(dlg->B_Imprimir, Qt::LeftButton);
            report::TF_Preview::TestHook = nullptr;
            // Printing must neither save nor cancel: the user comes back to the dialog with the
            // advance still open for changes.
            EXPECT_EQ(p.Adiantamentos.Q_Adiantamento.State(), db::DatasetState::Edit);
            ui::Dialogs::queueAnswer(ui::mrNo);
            dlg->B_SairClick();
        });
        p.SpeedButton19->Click();
        ASSERT_TRUE(rodou);
        EXPECT_EQ(paginas, 1) << ui::Dialogs::texts().join(" | ").toStdString();
    });
}
