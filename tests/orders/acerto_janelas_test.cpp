// The settlement windows on the demo's order 15265: the list of its settlements in situation
// "C", the settlement with its read-only header and its installments, and the installment
// dialog: due date and commitment by payment form, percentage to value, the unified-chart
// account check, and the new installment stored and listed. Also the order detail's "Acerto".
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/settlement/TF_Acerto.h"
#include "orders/settlement/TF_AcertoDetalhe.h"
#include "orders/settlement/TF_AcertoDetalheItem.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QTimer>

using namespace korva;
using namespace korva::orders;

namespace {

// Null both when no modal window is open and when the open one is of another class, so callers
// test the pointer before using it.
template <class Janela>
Janela* modal() {
    return qobject_cast<Janela*>(QApplication::activeModalWidget());
}

// Runs `passos` once a window of the class is the modal one (it may take a few turns of the
// event loop to show).
template <class Janela>
void quandoModal(const std::function<void(Janela&)>& passos, int tentativas = 50) {
    // The first look comes on the next turn of the event loop and the later ones 10 ms apart: 51
    // looks with the default count, about half a second. The lambda captures by value because it
    // runs after this function has returned.
    QTimer::singleShot(tentativas == 50 ? 0 : 10, [=] {
        if (auto* j = modal<Janela>()) return passos(*j);
        // When the tries run out it ends without a failure, so the caller keeps a flag of its own
        // to know whether `passos` ran.
        if (tentativas > 0) quandoModal<Janela>(passos, tentativas - 1);
    });
}

// Drives the chain of windows from the list to the settlement and its installment dialog. Both
// dialogs are modal, so each helper first queues the steps on a timer and then clicks; the steps
// run inside the dialog's event loop and must leave it closed, or the click would not return.
struct JanelasAcerto : test::DetalheFixture {
    TF_Acerto* lista = nullptr;
    void TearDown() override {
        // The window goes before the base fixture takes down what it stands on. A test that did
        // not open the list has a null pointer here, and deleting that does nothing.
        delete lista;
        DetalheFixture::TearDown();
    }
    void abreLista() {
        lista = ui::Form::make<TF_Acerto>(nullptr);
        // The order is set before Show, so that the list already knows it when it opens.
        lista->FIdOrdemCompraGado = 15265;
        lista->Show();
        QCoreApplication::processEvents();
    }
    // Opens the settlement for a change and runs `passos` in it.
    void noDetalhe(const std::function<void(TF_AcertoDetalhe&)>& passos) {
        bool rodou = false;
        // Queued before the click, as the click returns only once the dialog is closed. Capturing
        // by reference is fine for that same reason: the locals outlive the callback.
        QTimer::singleShot(0, [&] {
            auto* d = modal<TF_AcertoDetalhe>();
            // A failed assertion here leaves only the lambda; `rodou` then stays false and the
            // check after the click fails as well.
            ASSERT_TRUE(d);
            rodou = true;
            passos(*d);
            // Closes the settlement through its save button unless the steps have closed it, so
            // each use of this helper also exercises the saving of an unchanged header.
            if (d->Showing()) d->B_GravaClick();
        });
        lista->B_AlteraClick();
        EXPECT_TRUE(rodou);
    }
    // "Inclui Forma Pagamento" with `passos` in the installment dialog; true when it ran.
    static bool novaParcela(TF_AcertoDetalhe& d,
                            const std::function<void(TF_AcertoDetalheItem&, db::Query&)>& passos) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* item = modal<TF_AcertoDetalheItem>();
            // Without the dialog the flag stays false and the caller's EXPECT_TRUE reports it.
            if (!item) return;
            rodou = true;
            // The steps receive the settlement's own installment query, since the dialog edits the
            // row in that query and has no copy.
            passos(*item, d.Q_FormaPagamento);
            // Still open means that the steps did not save. The queued No answers the question
            // about the changes, and the installment is dropped.
            if (item->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                item->B_SairClick();
            }
        });
        d.SpeedButton1Click(TF_AcertoDetalhe::Operacao::Inclui);
        return rodou;
    }
};

}  // namespace

TEST_F(JanelasAcerto, TheOrdersSettlementsInSituationCWithTheirValuesAndInstallments) {
    // A second settlement of the same order in situation 'A', so that a list without the filter on
    // "C" would show two rows.
    sql("insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
        "situacao_acerto) values (9701, 15265, 1, 'A')");
    abreLista();
    db::Query& q = *lista->MainTable;
    ASSERT_EQ(q.RecordCount(), 1) << "the open settlement is not listed";
    EXPECT_EQ(q.FieldByName("ID_ACERTO").AsInteger(), 565);
    EXPECT_EQ(q.FieldByName("PROPRIETARIO").AsString(), valor("select nome from korva_ven.entidade "
                                                              "where id_entidade = 103")
                                                            .c_str());
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Fazenda Três Marias");
    EXPECT_EQ(q.FieldByName("NFP").AsString(), "4588");
    // DisplayText gives the value as the user sees it, with a decimal comma and two places.
    EXPECT_EQ(q.FieldByName("VALOR_IRRF").DisplayText(), "644,38");
    EXPECT_EQ(q.FieldByName("VALOR_CSLL").DisplayText(), "429,58");
    EXPECT_EQ(q.FieldByName("DEVOLUCAO").AsInteger(), 0);
    EXPECT_FALSE(lista->B_Novo->isVisibleTo(lista));
    EXPECT_FALSE(lista->B_Exclui->isVisibleTo(lista));
    EXPECT_EQ(lista->Caption(), "Acerto");

    noDetalhe([&](TF_AcertoDetalhe& d) {
        EXPECT_EQ(d.Caption(), "Detalhe Acerto");
        EXPECT_EQ(d.Q_FormaPagamento.RecordCount(), 2);
        EXPECT_EQ(d.Q_FormaPagamento.FieldByName("Forma Pagamento").AsString(), "À Vista");
        // The stored rate, not a fixed one.
        EXPECT_EQ(d.findChild<ui::DBText*>("lblAliquotaFunrural")->text(), "1,5000");
        // The header is shown from the order and must not be typed over, so the edits are tested
        // one by one, with the name printed on failure.
        for (const char* nome : {"DBEdit1", "DBEdit3", "DBEdit8", "DBEdit11"})
            EXPECT_TRUE(d.findChild<ui::DBEdit*>(nome)->ReadOnly()) << nome;
        EXPECT_TRUE(d.findChild<ui::DBMemo*>("DBMemo1")->ReadOnly());
        EXPECT_EQ(d.findChild<ui::DBEdit*>("DBEdit8")->text(), "41.240,06");
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
            d.grab().save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/acerto.png");
    });
    // The helper left the settlement through its save button, so this shows that saving did not
    // touch the net value behind the read-only header.
    EXPECT_EQ(valor("select valor_liquido from korva_pec.acerto where id_acerto = 565"), "41240.06")
        << "nothing of the header is written";
}

TEST_F(JanelasAcerto, ANewInstallmentOfThirtyDaysIsStoredAndListed) {
    // A round net value makes the percentage easy to follow: 25 per cent of 1000 is the 250.00
    // expected below.
    sql("update korva_pec.acerto set valor_liquido = 1000 where id_acerto = 565");
    abreLista();
    qint64 chave = 0;
    noDetalhe([&](TF_AcertoDetalhe& d) {
        EXPECT_TRUE(novaParcela(d, [&](TF_AcertoDetalheItem& item, db::Query& q) {
            EXPECT_EQ(item.Caption(), "Itens do Acerto Forma de Pagamento");
            EXPECT_EQ(q.State(), db::DatasetState::Insert);
            // The key is in the row as soon as it is inserted and before it is saved, so it can be
            // kept here to find the row later.
            chave = q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").AsInteger();
            EXPECT_GT(chave, 0) << "the key from the sequence";
            EXPECT_EQ(item.Label7->Caption(), "Empenho");
            // Form 4 is the one of 30 days. Setting the field does not run the edit's exit
            // handler, so the handler is called in the next step; it fills in the date, the
            // description and the commitment.
            q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(4);
            item.DBEdit1Exit();
            // The expected date is computed by the database from its own current date, so the test
            // does not hold a fixed day.
            EXPECT_EQ(q.FieldByName("DATA").AsDateTime().date().toString(Qt::ISODate),
                      QString::fromStdString(valor("select (current_date + 30)::text")));
            // The term decides the date, so its editor is both read-only and disabled; compare
            // form 99 in the next test, where the date is typed.
            EXPECT_TRUE(item.MerlokDBDateTimeEdit1->ReadOnly());
            EXPECT_FALSE(item.MerlokDBDateTimeEdit1->isEnabled());
            EXPECT_EQ(q.FieldByName("Forma Pagamento").AsString(), "30 dias");
            EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO").AsInteger(), 102) << "the term commitment";
            EXPECT_EQ(q.FieldByName("Empenho").AsString(), "Compra de Gado a Prazo");
            q.FieldByName("PERCENTAGEM").SetAsString("25");
            item.DBEdit3Exit();
            EXPECT_EQ(q.FieldByName("VALOR").AsServerText(), "250.00");
            q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(2);
            // guarded returns false when the save raises an error; the dialogs' texts are then
            // printed to show why.
            EXPECT_TRUE(ui::guarded([&] { item.B_GravaClick(); }))
                << ui::Dialogs::texts().join(" | ").toStdString();
        }));
        // The two installments of the demo and the new one.
        ASSERT_EQ(d.Q_FormaPagamento.RecordCount(), 3) << "listed after the save";
        EXPECT_TRUE(
            d.Q_FormaPagamento.Locate("ID_ACERTO_FORMA_PAGAMENTO", QVariant(double(chave))));
        EXPECT_EQ(d.Q_FormaPagamento.FieldByName("VALOR").DisplayText(), "250,00");
    });
    // The stored row is read back as one text, so the link to the settlement, the situation, the
    // value, the commitment and the form are compared at once and without the window's formatting.
    EXPECT_EQ(valor("select id_acerto || '/' || situacao_pagamento || '/' || valor || '/' || "
                    "codigo_empenho || '/' || codigo_forma_pagamento from "
                    "korva_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = " +
                    std::to_string(chave)),
              "565/C/250.00/102/4");
}

TEST_F(JanelasAcerto, AnAccountWithChildrenIsRefusedAndTheInstallmentStaysInEdit) {
    // Turns the unified chart of accounts on, which also changes the label of the commitment
    // field, and adds account 100, which is refused below while 101 is accepted.
    sql("update korva.config_korva set plano_contas_unificado = 1;"
        "insert into korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) values "
        "(100, 'Adiantamentos a Fornecedores', 1)");
    abreLista();
    noDetalhe([&](TF_AcertoDetalhe& d) {
        EXPECT_TRUE(novaParcela(d, [&](TF_AcertoDetalheItem& item, db::Query& q) {
            EXPECT_EQ(item.Label7->Caption(), "Conta Contábil");
            // Form 99 keeps the date typed and the editor open.
            q.FieldByName("DATA").SetAsString("01/02/2027");
            q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(99);
            item.DBEdit1Exit();
            EXPECT_EQ(q.FieldByName("DATA").AsString(), "01/02/2027");
            EXPECT_TRUE(item.MerlokDBDateTimeEdit1->isEnabled());
            EXPECT_FALSE(item.MerlokDBDateTimeEdit1->ReadOnly());
            q.FieldByName("VALOR").SetAsString("500");
            // The commitment typed in its editor (leaving the payment form sets it by the term).
            item.DBEdit2->SetFocus();
            QCoreApplication::processEvents();
            q.FieldByName("CODIGO_EMPENHO").SetAsInteger(100);
            // Emptied just before the save, so that the last dialog in the log can only come from
            // it.
            ui::Dialogs::clearLog();
            EXPECT_FALSE(ui::guarded([&] { item.B_GravaClick(); }));
            ASSERT_NE(ui::Dialogs::last(), nullptr);
            EXPECT_EQ(ui::Dialogs::last()->text, acerto::MsgContaContabilInvalida);
            EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtError);
            // After the refusal the row must still be an unsaved insert holding the typed value,
            // so that the user can correct the account without typing the rest again.
            EXPECT_EQ(q.State(), db::DatasetState::Insert) << "left in edit";
            EXPECT_EQ(q.FieldByName("VALOR").AsString(), "500") << "with what was typed";
            // Nothing was written by the refused save: the two installments of the demo are all
            // there is.
            EXPECT_EQ(valor("select count(*) from korva_pec.acerto_forma_pagamento where "
                            "id_acerto = 565"),
                      "2");
            // An account without children of the company is accepted.
            q.FieldByName("CODIGO_EMPENHO").SetAsInteger(101);
            EXPECT_TRUE(ui::guarded([&] { item.B_GravaClick(); }))
                << ui::Dialogs::texts().join(" | ").toStdString();
        }));
        EXPECT_EQ(d.Q_FormaPagamento.RecordCount(), 3);
    });
    // The typed date 01/02/2027 is read as day and month, so the row is stored with the first of
    // February.
    EXPECT_EQ(valor("select count(*) from korva_pec.acerto_forma_pagamento where id_acerto = 565 "
                    "and codigo_empenho = 101 and data = date '2027-02-01'"),
              "1");
}

TEST_F(JanelasAcerto, TheOrderDetailOpensItsSettlements) {
    abre();
    posiciona(15265);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.btnAcerto->isEnabled());
        bool rodou = false;
        // Set up before the click for the same reason as in the helpers, and with repeated looks,
        // because the list may take several turns to become the modal window.
        quandoModal<TF_Acerto>([&](TF_Acerto& a) {
            rodou = true;
            EXPECT_EQ(a.MainTable->RecordCount(), 1);
            // Leaving the list ends its modal loop, and only then does the click on the button
            // return to the test.
            a.B_SairClick();
        });
        d.btnAcerto->Click();
        EXPECT_TRUE(rodou);
    });
}

TEST_F(JanelasAcerto, ACommitmentOffOrNotFinancialIsRefusedInItsEditor) {
    // Each row breaks one condition alone: 190 is inactive but financial, and 191 is active but
    // not financial. The message therefore tells which of the two checks refused it.
    sql("insert into korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
        "tipo_empenho_financeiro) values (190, 'Desativado', 1, 0, 1), (191, 'Só contábil', 1, "
        "1, 0)");
    abreLista();
    noDetalhe([&](TF_AcertoDetalhe& d) {
        EXPECT_TRUE(novaParcela(d, [&](TF_AcertoDetalheItem& item, db::Query& q) {
            const std::pair<int, const char*> casos[] = {
                {190, "Empenho Desativado!!"}, {191, "Empenho não ativado para Financeiro!!"}};
            for (const auto& [codigo, mensagem] : casos) {
                q.FieldByName("CODIGO_EMPENHO").SetAsInteger(codigo);
                ui::Dialogs::clearLog();
                EXPECT_FALSE(ui::guarded([&] { item.DBEdit2Exit(); })) << codigo;
                // Comparing the whole list also proves that a single dialog was shown; the log is
                // emptied in each turn for this.
                EXPECT_EQ(ui::Dialogs::texts(), QStringList{QString::fromUtf8(mensagem)});
                // The description is filled in even though the code is refused, so the user sees
                // which commitment was typed.
                EXPECT_EQ(q.FieldByName("Empenho").AsString(),
                          codigo == 190 ? "Desativado" : "Só contábil");
            }
            // No commitment has code 999, and leaving the editor with it raises no error. The
            // steps end without saving, so the helper drops the installment.
            q.FieldByName("CODIGO_EMPENHO").SetAsInteger(999);
            EXPECT_TRUE(ui::guarded([&] { item.DBEdit2Exit(); })) << "a code without a row passes";
        }));
    });
}
