// What a payable title is related to, against the demo plant: the advance balance by each kind
// of compensation, the titles an advance settled and the advances that paid a title, the
// electronic-payment cancellations, the conversion tab, the due dates of an entry invoice, the
// lookups of the enrolment, the favoured party and the sales order, the due term on close and
// the collection place under the METODO_C billing.
#include "frame/lookups/PesquisaGlobal5.h"
#include "payables/titles/EstadoControles.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaRelacoes.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloCompensacao.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::payables;

namespace {

struct Relacoes : test_support::PlantaTitulos {
    // Answers the next lookup dialog with the row whose `coluna` is `valor` (or cancels it).
    void escolhe(const QString& coluna, const QVariant& valor, QStringList* linhas = nullptr) {
        // The timer has to be armed before the click that opens the lookup, because that click
        // does not return until the dialog closes; the timer then fires inside the dialog's own
        // event loop. The arguments are captured by copy since escolhe has returned by then, and
        // linhas must point to a list that is still alive.
        QTimer::singleShot(0, [=] {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            // The rows are collected before Locate, which needs the cursor for itself and leaves
            // it on the row that B_OKClick takes.
            if (linhas)
                for (p->Query.First(); !p->Query.Eof(); p->Query.Next())
                    *linhas << p->Query.FieldByName(coluna).AsString();
            // Both an invalid valor and a value that no row holds end in the cancel branch. A
            // wrong value in a test therefore shows up as an unchanged field and not as a dialog
            // left open.
            if (valor.isValid() && p->Query.Locate(coluna, valor))
                p->B_OKClick();
            else
                static_cast<QDialog*>(p)->done(0);
        });
    }
};

QString f(TF_Titulo_Pagar_Detalhe& d, const char* campo) {
    return d.Titulo().FieldByName(QString::fromLatin1(campo)).AsString();
}

}  // namespace

TEST_F(Relacoes, TheAdvanceBalanceCountsEachKindOfCompensation) {
    struct Caso {
        const char* nome;
        const char* preparo;
        qint64 chave;
        bool temSaldo;
        // The balance is the advance less what was compensated and what was reimbursed: 50000 -
        // 8000 - 0 = 42000, or 12000 - 3000 - 2000 = 7000. For cases without a balance the four
        // zeros are placeholders that the loop does not read.
        double valor, compensado, ressarcido, saldo;
    };
    // An invoice worth more than the advance counts only up to the advance, 12000, yet the 2000
    // reimbursed still comes off, so the balance may go down to -2000. In the last case the 1500
    // of the due-date row and 10500 for the occurrence add up to the same 12000.
    const Caso casos[] = {
        {"settled a title, otherwise alone", "", 880102, true, 50000, 8000, 0, 42000},
        {"reimbursed by a receivable", "", 880101, true, 12000, 0, 2000, 10000},
        {"refused",
         "update korva_fin.titulo_pagar set situacao_aprovacao = 'R' where "
         "sequencial_titulo_pagar = 880101",
         880101, false, 0, 0, 0, 0},
        {"a travel advance", "insert into korva_ven.adiantamento_viagem values (1, 9101)", 880101,
         false, 0, 0, 0, 0},
        {"no commitment on its distribution",
         "delete from korva_fin.custo_titulo_pagar where sequencial_titulo_pagar = 880101", 880101,
         false, 0, 0, 0, 0},
        {"and a due-date row of an invoice",
         "insert into korva_mat.vencimentos_nota values (9001, 880101, 3000)", 880101, true, 12000,
         3000, 2000, 7000},
        {"and its own invoice, worth more than the advance",
         "update korva_fin.titulo_pagar set sequencial_nota_entrada = 9001 where "
         "sequencial_titulo_pagar = 880101",
         880101, true, 12000, 12000, 2000, -2000},
        {"and the advance occurrence",
         "update korva_fin.parametros set ocorrencia_adiantamento = 2 where codigo_empresa = 1;"
         "insert into korva_fin.historico_ocorrencia (id_historico_ocorrencia, "
         "sequencial_titulo_pagar, codigo_ocorrencia) values (990001, 880101, 2);"
         "insert into korva_mat.vencimentos_nota values (9001, 880101, 1500)",
         880101, true, 12000, 1500 + 10500, 2000, -2000},
    };
    // Each case on a copy of the demo of its own, its preparation written as the owner.
    banco.Close();
    for (const Caso& c : casos) {
        // The preparations delete and rewrite rows of the same title, 880101, so on a shared
        // database one case would change the figures of the next.
        const std::string copia = korva::test::freshDatabase();
        if (*c.preparo) korva::test::ownerExec(copia, c.preparo);
        PGconn* sessao = korva::test::connect(copia);
        banco.attach(sessao);
        PaginaCompensacao p(nullptr);
        p.Abre(c.chave);
        // A title without a balance must give no row at all, not a row of zeros. Being an ASSERT,
        // it also keeps the fields from being read on an empty result.
        ASSERT_EQ(!p.Q_Total.IsEmpty(), c.temSaldo) << c.nome;
        if (c.temSaldo) {
            EXPECT_EQ(p.Q_Total.RecordCount(), 1) << c.nome;
            EXPECT_DOUBLE_EQ(p.Q_Total.FieldByName("VALOR_ADIANTAMENTO").AsFloat(), c.valor);
            EXPECT_DOUBLE_EQ(p.Q_Total.FieldByName("T_COMPENSADO").AsFloat(), c.compensado)
                << c.nome;
            EXPECT_DOUBLE_EQ(p.Q_Total.FieldByName("T_RESARCIDO").AsFloat(), c.ressarcido)
                << c.nome;
            EXPECT_DOUBLE_EQ(p.Q_Total.FieldByName("SALDO").AsFloat(), c.saldo) << c.nome;
        }
        // The order matters: first the query, then the database object, and last the session both
        // of them use. The test opened that session itself, so it also has to finish it.
        p.Q_Total.Close();
        banco.Close();
        PQfinish(sessao);
    }
    // The fixture's own connection is put back, as the loop left the shared database object
    // closed.
    banco.attach(conn);
}

TEST_F(Relacoes, AnAdvanceShowsCompensationAndTheTitleItPaidShowsTheAdvance) {
    comDetalhe(880102, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& u = d.ui();
        // The same tab serves two purposes: for an advance it shows the compensation, for other
        // titles the entry invoice. Caption and page must switch together, which is why the second
        // half checks the opposite of both.
        EXPECT_EQ(u.TabSheet6->Caption(), "Compensação");
        EXPECT_TRUE(u.TabSheet6->TabVisible());
        EXPECT_FALSE(d.Compensacao->isHidden());
        // The 50000 of the advance less the 8000 that settled title 880110. The second window
        // shows the same 8.000,00 from the other side, as the amount paid by advance 880102.
        EXPECT_EQ(d.Compensacao->Q_Total.FieldByName("SALDO").DisplayText(), "42.000,00");
        ASSERT_EQ(d.Compensacao->Q_TipoBaixa.RecordCount(), 1);
        EXPECT_EQ(d.Compensacao->Q_TipoBaixa.FieldByName("CHAVE").AsInteger(), 880110);
        EXPECT_EQ(d.Compensacao->ui().lblTotalTipoBaixa->Caption(), "8.000,00");
        EXPECT_FALSE(u.tabTitulosAdiantamento->TabVisible());
    });
    comDetalhe(880110, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& u = d.ui();
        EXPECT_EQ(u.TabSheet6->Caption(), "Nota Entrada");
        EXPECT_TRUE(d.Compensacao->isHidden());
        EXPECT_TRUE(u.tabTitulosAdiantamento->TabVisible());
        ASSERT_EQ(d.TitulosAdiantamento->Q.RecordCount(), 1);
        EXPECT_EQ(d.TitulosAdiantamento->Q.FieldByName("CHAVE").AsInteger(), 880102);
        EXPECT_EQ(d.TitulosAdiantamento->Titulo->Caption(), "Total Pago: 8.000,00");
    });
}

TEST_F(Relacoes, CancellationsAndConversionShowOnlyWithRows) {
    comDetalhe(880114, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.ui().TabSheet7->TabVisible());
        ASSERT_EQ(d.HistoricoCancelamentoPagFor->Q.RecordCount(), 1);
        db::Query& q = d.HistoricoCancelamentoPagFor->Q;
        EXPECT_EQ(q.FieldByName("RETORNO").AsString(), "Rejeitado");
        EXPECT_EQ(q.FieldByName("NUMERO_PAGAMENTO").AsInteger(), 4471);
        EXPECT_EQ(q.FieldByName("DATA_BAIXA").DisplayText(), "") << "a day before 1900 is empty";
        EXPECT_FALSE(d.ui().tbs_Conversao->TabVisible());
    });
    comDetalhe(880115,
               [&](TF_Titulo_Pagar_Detalhe& d) { EXPECT_FALSE(d.ui().TabSheet7->TabVisible()); });
    // Both sides of the conversion show it: the closed title and the one it opened.
    for (const qint64 chave : {880116, 880118}) {
        comDetalhe(chave, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_TRUE(d.ui().tbs_Conversao->TabVisible()) << chave;
            ASSERT_EQ(d.Conversao->Q_ConversaoOrigem.RecordCount(), 1);
            ASSERT_EQ(d.Conversao->Q_ConversaoDestino.RecordCount(), 1);
            EXPECT_EQ(d.Conversao->Q_ConversaoOrigem.FieldByName("CHAVE").AsInteger(), 880116);
            EXPECT_EQ(d.Conversao->Q_ConversaoOrigem.FieldByName("VALOR").DisplayText(), "8.000,00")
                << "the origin shows the item's amount";
            EXPECT_EQ(d.Conversao->Q_ConversaoDestino.FieldByName("VALOR").DisplayText(),
                      "41.600,00")
                << "the destination its own value";
        });
    }
}

TEST_F(Relacoes, TheDueDatesWindowListsEachTitleOfTheInvoiceOnce) {
    // 880110 is linked both ways; 880113 only by its own key.
    sql("update korva_fin.titulo_pagar set sequencial_nota_entrada = 9001 where "
        "sequencial_titulo_pagar = 880113");
    comDetalhe(880110, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_FALSE(d.NotaEntrada->Q.IsEmpty());
        QList<qint64> chaves;
        QString legenda;
        // The window lets pending events run while it is created: wait until it is shown.
        QTimer espera;
        // The timer is polled because the window shows up at an unknown moment; until then the
        // cast gives null and the tick does nothing. It is stopped before the window is used, so
        // that a later tick cannot run the same steps again.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* v = qobject_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada*>(
                QApplication::activeModalWidget());
            if (!v) return;
            espera.stop();
            legenda = v->Caption();
            db::Query& q = v->Q_VencimentosNotaEntrada;
            for (q.First(); !q.Eof(); q.Next()) chaves << q.FieldByName("CHAVE").AsInteger();
            v->B_SairClick();
        });
        // Started before the click, which returns only after the window has closed. The stop that
        // follows covers the case in which the window never appeared.
        espera.start(5);
        d.SpeedButton6Click();
        espera.stop();
        EXPECT_EQ(legenda, "Vencimentos da Nota de Entrada");
        // The order of the rows is not part of the rule, so they are sorted. The comparison stays
        // on a list and not on a set, because 880110 appearing twice is exactly what it has to
        // catch.
        std::sort(chaves.begin(), chaves.end());
        EXPECT_EQ(chaves, (QList<qint64>{880110, 880111, 880113}));
    });
}

TEST_F(Relacoes, EnrolmentFavouredPartyAndSalesOrderLookups) {
    // An enrolment of another company's course is not offered.
    sql("insert into korva_acad.curso values (2, 'Outro', 2); insert into korva_acad.serie "
        "values (2, 2, 'x'); insert into korva_acad.pessoa values (3, 2003, 'Fora da Empresa'); "
        "insert into korva_acad.matricula values (3, 2, 2026, 3, 'Ativa')");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The lookups write into the title, so it has to be open in edit before the buttons are
        // tried.
        ASSERT_EQ(d.Titulo().State(), db::DatasetState::Edit);
        QStringList alunos;
        escolhe("Aluno", QStringLiteral("Pedro Henrique Lopes"), &alunos);
        d.b_MatriculaClick();
        // Both enrolments of the company's own courses are offered and the third, entered above
        // for a course of company 2, is missing. The chosen row then puts its enrolment number, 2,
        // in DOCUMENTO.
        EXPECT_EQ(alunos, (QStringList{"Ana Clara Ribeiro", "Pedro Henrique Lopes"}));
        EXPECT_EQ(f(d, "DOCUMENTO"), "2");

        QStringList codigos;
        escolhe("Código", 108, &codigos);
        d.btnFavorecidoClick();
        std::sort(codigos.begin(), codigos.end());
        EXPECT_EQ(codigos, (QStringList{"105", "108"}));
        // One choice fills four fields: the code, the name, the account and the branch. They have
        // to change together, or the title would show one party with the bank details of another.
        EXPECT_EQ(f(d, "CODIGO_FAVORECIDO"), "108");
        EXPECT_EQ(f(d, "RAZAO_FAVORECIDO"), "Agropecuária Três Irmãos Ltda");
        EXPECT_EQ(f(d, "CONTA_CORRENTE_FAV"), "91003-2");
        EXPECT_EQ(f(d, "CODIGO_AGENCIA_FAV"), "2579-6");

        escolhe("Nº Orden de Venda", 7002);
        d.btnOrdemVendaClick();
        EXPECT_EQ(f(d, "ID_ORDEM_VENDA"), "7002");
        EXPECT_EQ(d.Documento->ui().lblOrdemVenda->Caption(), "Couro salgado");

        // A lookup closed without a choice changes nothing.
        escolhe("Aluno", QVariant());
        // escolhe got an invalid value and cancels the dialog, so DOCUMENTO must still hold the 2
        // written earlier.
        d.b_MatriculaClick();
        EXPECT_EQ(f(d, "DOCUMENTO"), "2");

        // Without a supplier the button has to answer with its message before any lookup opens. No
        // escolhe is armed here, so an opened dialog would find nobody to close it. The reset
        // makes sure that the message read is from this click.
        d.Titulo().FieldByName("CODIGO_FORNECEDOR").Clear();
        ui::Dialogs::reset();
        ui::guarded([&] { d.btnFavorecidoClick(); });
        EXPECT_EQ(ultima(), MsgInformeFornecedor);
    });
}

// The sales-order panel shows for a title of supplier 105 (also customer 105) once one of its
// payment transactions was met by a compensation of that customer's receivable, and for no
// other settlement.
TEST_F(Relacoes, TheSalesOrderPanelShowsOnlyForACompensationWithTheSuppliersReceivable) {
    // One payment of title 880113 and two receipts of the same amount, one of customer 105 and one
    // of 108. As the amounts are equal, only the customer and the kind of settlement can decide
    // the cases.
    sql("insert into korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) values "
        "('CMP', 'Compensação', 'CD'), ('DEP', 'Depósito', 'B') on conflict do nothing; "
        "insert into korva_fin.transacao_titulo_pagar values (1, 880113, current_date, 500); "
        "insert into korva_fin.recebimento_fatura values (1, 105, 1, current_date, 500), "
        "(2, 108, 1, current_date, 500)");
    struct Caso {
        const char* descricao;
        int recebimento;
        const char* tipo;
        bool visivel;
    };
    const Caso casos[] = {
        {"no settlement", 0, nullptr, false},
        {"a deposit of the supplier's receivable", 1, "DEP", false},
        {"a compensation of another customer's receivable", 2, "CMP", false},
        {"a compensation of the supplier's receivable", 1, "CMP", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The links of the previous case are removed in the reverse order of their insertion,
        // while the payment and the receipts stay for all cases. With recebimento 0 nothing is put
        // back, and the null tipo is not read.
        sql("delete from korva_fin.transacao_receber_pagar; delete from "
            "korva_fin.transacao_tipo_baixa; delete from korva_fin.transacao_liquidacao");
        if (c.recebimento) {
            const std::string r = std::to_string(c.recebimento);
            sql("insert into korva_fin.transacao_liquidacao values (1, " + r +
                ", current_date, 500); insert into korva_fin.transacao_tipo_baixa values (1, '" +
                c.tipo + "', 500); insert into korva_fin.transacao_receber_pagar values (1, " + r +
                ", 1)");
        }
        // Starts as the opposite of what is expected, so the case fails if the window's callback
        // does not run.
        bool visivel = !c.visivel;
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            // isVisibleTo tells whether the panel would show if the window were shown, so the
            // answer does not depend on the window being on screen at that moment.
            visivel = d.Documento->ui().pnlOrdemVenda->isVisibleTo(&d);
        });
        EXPECT_EQ(visivel, c.visivel);
    }
}

TEST_F(Relacoes, TheDueTermIsCheckedOnCloseExceptForAConversionsTitle) {
    sql("update korva_fin.parametros set dias_minimo_vencimento = 30");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {  // 15 days from issue to due date
        ASSERT_TRUE(d.AtivaOuDesativa);
        // Another page is made active first; otherwise the return to the first page, which the
        // refusal must cause, could not be seen.
        d.PageControl1->SetActivePage(d.ui().tbFavorecido);
        ui::Dialogs::reset();
        ui::Dialogs::queueAnswer(ui::mrNo);  // "Dados alterados", when asked
        ui::guarded([&] { d.B_SairClick(); });
        EXPECT_EQ(ultima(), "O prazo de vencimento deve ser maior que 30 dias!");
        EXPECT_TRUE(d.Showing()) << "the window stays open";
        EXPECT_EQ(d.PageControl1->ActivePage(), d.ui().TabSheet1);
        sql("update korva_fin.parametros set dias_minimo_vencimento = 0");  // now it may close
    });
    // The same title with a lower minimum: its 15 days now exceed 10, so closing goes through. The
    // mrNo is queued in case the window asks about changed data.
    sql("update korva_fin.parametros set dias_minimo_vencimento = 10");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        ui::Dialogs::reset();
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d.B_SairClick(); });
        EXPECT_FALSE(d.Showing()) << "15 days are more than 10";
    });
    // 60 is set so that the term alone would hold back a title like 880113 above. The window of
    // 880118 must close all the same, and the last message must not be the one about the term.
    sql("update korva_fin.parametros set dias_minimo_vencimento = 60");
    comDetalhe(880118, [&](TF_Titulo_Pagar_Detalhe& d) {  // opened by a conversion
        ui::Dialogs::reset();
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d.B_SairClick(); });
        EXPECT_FALSE(d.Showing());
        EXPECT_NE(ultima(), "O prazo de vencimento deve ser maior que 60 dias!");
    });
}

TEST(MetodoC, TheCollectionPlaceOfAnIntegratedOrNotYetDueTitleIsOpen) {
    struct Caso {
        const char* nome;
        ModoTitulo modo;
        bool metodoC, recno;
        // Days until the original due date, empty when the title has none. One day or none left
        // keeps the place locked and two open it; a missing date counts as locked and not as far
        // away.
        std::optional<int> dias;
        bool daLista;
        const char* gravada;
        // The collection place and the supplier are expected separately, because the rule mostly
        // moves the first. In the last case neither opens, although 5 days, the list's flag and
        // the status "N" would each open the place in edit: when the title is only shown,
        // integration alone does it.
        bool local, fornecedor;
    };
    const Caso casos[] = {
        {"without METODO_C nothing changes", ModoTitulo::Edicao, false, false, 0, false, "A", true,
         true},
        {"due tomorrow: locked", ModoTitulo::Edicao, true, false, 1, false, "A", false, true},
        {"due in two days: open", ModoTitulo::Edicao, true, false, 2, false, "A", true, true},
        {"no original due date: locked", ModoTitulo::Edicao, true, false, std::nullopt, false, "A",
         false, true},
        {"the list's title flag opens it", ModoTitulo::Edicao, true, false, 0, true, "A", true,
         true},
        {"stored without approval: open", ModoTitulo::Edicao, true, false, 0, false, "N", true,
         true},
        {"integrated, in edit", ModoTitulo::Edicao, true, true, 0, false, "A", true, true},
        {"integrated, only shown: place and supplier open", ModoTitulo::Consulta, true, true, 0,
         false, "A", true, true},
        {"only shown, not integrated", ModoTitulo::Consulta, true, false, 5, true, "N", false,
         false},
    };
    for (const Caso& c : casos) {
        EntradaControles e;
        e.modo = c.modo;
        e.ativaOuDesativa = c.modo != ModoTitulo::Consulta;
        e.origem = QStringLiteral("D");
        // gravada feeds both the current and the stored approval status, so the cases describe a
        // title whose status has not changed since it was loaded.
        e.situacaoAprovacao = QString::fromLatin1(c.gravada);
        e.metodoC = c.metodoC;
        e.recnoGravado = c.recno;
        e.diasAteVencimentoOriginal = c.dias;
        e.tituloDaLista = c.daLista;
        e.situacaoAprovacaoGravada = QString::fromLatin1(c.gravada);
        const auto r = EstadoDosControles(e);
        const auto ligado = [&](const char* n) {
            const auto it = r.controles.find(QString::fromLatin1(n));
            // A control that no rule mentions counts as enabled. The field and its button are then
            // checked against the same expectation, since one left open beside the other would
            // still let the place be changed.
            return it == r.controles.end() || !it->second.habilitado || *it->second.habilitado;
        };
        EXPECT_EQ(ligado("DBEdit13"), c.local) << c.nome;
        EXPECT_EQ(ligado("B_Local"), c.local) << c.nome;
        EXPECT_EQ(ligado("DBEdit2"), c.fornecedor) << c.nome;
    }
}
