// Looking changes nothing: every window of the orders that asks "Dados alterados. Deseja gravar o
// registro?" is opened on the demo plant and left without typing, and nothing is asked or
// written. The order detail on every order of the lines, the item dialog on every item and the
// advance dialog on every advance of the pending orders, the discount row window, the
// negotiated term passed through, the settlement windows and their installment window, and the
// dead-count dialog of a lot. What the show computes (the contract price, the futures
// negotiation's situation, descriptions, the dead total) is shown, and written only with what
// the user changes.
#include "orders/advances/TF_OrdemCompraAdiantamento.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/OrdemCompraItens.h"
#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"
#include "orders/items/TabelaDescontoDetalhe.h"
#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/settlement/TF_Acerto.h"
#include "orders/settlement/TF_AcertoDetalhe.h"
#include "orders/settlement/TF_AcertoDetalheItem.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/orders/lista_fixture.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace korva;
using namespace korva::orders;

namespace {

struct Olhar : test::ListaFixture {
    // The version of every row the order windows write, on a session of its own.
    std::string versoes() {
        return valor(
            "select string_agg(t || ':' || v, ' ' order by t) from (select 'o' || "
            "id_ordem_compra_gado as t, xmin::text as v from korva_pec.ordem_compra_gado union "
            "all select 'i' || id_item_ordem_compra_gado, xmin::text from "
            "korva_pec.item_ordem_compra_gado union all select 'f' || "
            "id_forma_pagamen_ordem_compra, xmin::text from "
            "korva_pec.forma_pagamento_ordem_compra union all select 'a' || "
            "id_adiantamento_compra_gado, xmin::text from korva_pec.adiantamento_compra_gado "
            "union all select 'c' || id_acerto, xmin::text from korva_pec.acerto union all select "
            "'d' || id_oc_tabela_desconto, xmin::text from korva_pec.ordem_compra_tabela_desconto "
            "union all select 'p' || id_acerto_forma_pagamento, xmin::text from "
            "korva_pec.acerto_forma_pagamento union all select 'l' || id_lote_abate, xmin::text "
            "from korva_pec.lote_abate) x");
    }
    // Runs `passos` in the modal window of class J that `abre` shows, then leaves it by its
    // "Sair" without answering anything.
    template <class J>
    bool olha(const std::function<void()>& abre, const std::function<void(J&)>& passos = {}) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* j = qobject_cast<J*>(QApplication::activeModalWidget());
            if (!j) return;
            rodou = true;
            if (passos) passos(*j);
            if (j->Showing()) j->B_SairClick();
            // Never left open: a window that asked and kept itself open fails below.
            if (j->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                j->B_SairClick();
            }
        });
        abre();
        return rodou;
    }
    void semPergunta(const std::string& onde) {
        EXPECT_FALSE(ui::Dialogs::texts().contains(db::kMsgDadosAlterados))
            << onde << ": " << ui::Dialogs::texts().join(" | ").toStdString();
    }
    std::vector<qint64> ordensDaLinha(qint64 linha) {
        w->DBLookupComboBox1->SetKeyValue(double(linha));
        w->DBLookupComboBox1CloseUp();
        std::vector<qint64> ids;
        for (w->MainTable->First(); !w->MainTable->Eof(); w->MainTable->Next())
            ids.push_back(w->MainTable->FieldByName("Número Ordem Compra").AsInteger());
        return ids;
    }
};

}  // namespace

TEST_F(Olhar, EveryOrderOpensAndIsLeftWithoutAQuestionOrAWrite) {
    abre();
    const std::string antes = versoes();
    int abertas = 0;
    for (qint64 linha : {1, 3, 4}) {
        for (qint64 id : ordensDaLinha(linha)) {
            SCOPED_TRACE(id);
            posiciona(id);
            ui::Dialogs::clearLog();
            EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
                [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); }));
            semPergunta("order " + std::to_string(id));
            ++abertas;
        }
    }
    EXPECT_GE(abertas, 20);
    EXPECT_EQ(versoes(), antes) << "nothing written by looking";
    // The orders the show once wrote into: the contract price of 15265 and the futures
    // negotiation of 15240.
    for (qint64 id : {15265, 15240})
        EXPECT_EQ(valor("select count(*) from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = " +
                        std::to_string(id)),
                  "1");
}

TEST_F(Olhar, TheContractPriceIsShownAndWrittenOnlyWithAChangeOfTheUsers) {
    abre();
    posiciona(15265);
    const std::string antes = valor(
        "select coalesce(valor_base_macho::text, '') from korva_pec.ordem_compra_gado where "
        "id_ordem_compra_gado = 15265");
    QString mostrado;
    ui::Dialogs::clearLog();
    EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
        [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
        [&](TF_OrdemCompraDetalhe& d) {
            // The contract page looked at again computes its figures again.
            d.pgContratos->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet1"));
            d.pgContratosChange();
            mostrado = d.MainTable->FieldByName("VALOR_BASE_MACHO").AsString();
        }));
    semPergunta("15265");
    EXPECT_EQ(valor("select coalesce(valor_base_macho::text, '') from korva_pec.ordem_compra_gado "
                    "where id_ordem_compra_gado = 15265"),
              antes);
    ASSERT_FALSE(mostrado.isEmpty());
    // A change of the user's writes the computed figures with it.
    posiciona(15265);
    EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
        [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
        [&](TF_OrdemCompraDetalhe& d) {
            d.MainTable->FieldByName("Observação").SetAsString("olhada e alterada");
            ui::guarded([&] { d.B_GravaClick(); });
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        }));
    EXPECT_EQ(valor("select observacao || '/' || replace(valor_base_macho::text, '.', ',') from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15265"),
              "olhada e alterada/" + mostrado.toStdString());
}

TEST_F(Olhar, EveryItemAndAdvanceOfThePendingOrdersOpensAndIsLeftUnasked) {
    abre();
    const std::string antes = versoes();
    int itens = 0, adiantamentos = 0;
    for (qint64 linha : {1, 3}) {
        for (qint64 id : ordensDaLinha(linha)) {
            posiciona(id);
            if (f("SITUACAO").AsString() != "PE") continue;
            SCOPED_TRACE(id);
            EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
                [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
                [&](TF_OrdemCompraDetalhe& d) {
                    db::Query& qi = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
                    for (int r = 0; r < qi.RecordCount(); ++r) {
                        qi.First();
                        qi.MoveBy(r);
                        ui::Dialogs::clearLog();
                        if (!olha<TF_OrdemCompraItens>([&] { d.Itens->SpeedButton11->click(); }))
                            continue;
                        semPergunta("item of " + std::to_string(id));
                        ++itens;
                    }
                    d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
                    d.PageControl2Change();
                    TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
                    db::Query& qa = p.Adiantamentos.Q_Adiantamento;
                    for (int r = 0; r < qa.RecordCount(); ++r) {
                        qa.First();
                        qa.MoveBy(r);
                        ui::Dialogs::clearLog();
                        if (!olha<TF_OrdemCompraAdiantamento>([&] { p.SpeedButton19->click(); }))
                            continue;
                        semPergunta("advance of " + std::to_string(id));
                        ++adiantamentos;
                    }
                    ui::Dialogs::clearLog();
                }));
            semPergunta("order " + std::to_string(id));
        }
    }
    EXPECT_GE(itens, 5);
    EXPECT_GE(adiantamentos, 1);
    EXPECT_EQ(versoes(), antes) << "nothing written by looking";
}

TEST_F(Olhar, TheSettlementOfAnOrderAndItsInstallmentsOpenAndAreLeftUnasked) {
    abre();
    const std::string antes = versoes();
    auto* lista = ui::Form::make<TF_Acerto>(nullptr);
    lista->FIdOrdemCompraGado = 15265;
    lista->Show();
    QCoreApplication::processEvents();
    ASSERT_GT(lista->MainTable->RecordCount(), 0);
    ui::Dialogs::clearLog();
    int parcelas = 0;
    EXPECT_TRUE(olha<TF_AcertoDetalhe>([&] { lista->B_AlteraClick(); },
                                       [&](TF_AcertoDetalhe& d) {
                                           db::Query& q = d.Q_FormaPagamento;
                                           for (int r = 0; r < q.RecordCount(); ++r) {
                                               q.First();
                                               q.MoveBy(r);
                                               ui::Dialogs::clearLog();
                                               if (!olha<TF_AcertoDetalheItem>([&] {
                                                       d.SpeedButton1Click(
                                                           TF_AcertoDetalhe::Operacao::Altera);
                                                   }))
                                                   continue;
                                               semPergunta("installment of the settlement");
                                               ++parcelas;
                                           }
                                           ui::Dialogs::clearLog();
                                       }));
    semPergunta("settlement of 15265");
    EXPECT_GE(parcelas, 1);
    EXPECT_EQ(versoes(), antes);
    delete lista;
}

// Every discount row of order 15229 (company 2 works with discount control), and the
// negotiated term of order 15242 passed through without typing.
TEST_F(Olhar, TheDiscountRowsAndTheNegotiatedTermAreLeftUnasked) {
    abre();
    const std::string antes = versoes();
    int descontos = 0;
    w->DBLookupComboBox1->SetKeyValue(3.0);  // company 2's line
    w->DBLookupComboBox1CloseUp();
    posiciona(15229);
    EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
        [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
        [&](TF_OrdemCompraDetalhe& d) {
            TF_OrdemCompraDetalheTabelaDesconto& p = *d.TabelaDesconto;
            db::Query& q = p.Descontos.Q_TabelaDesconto;
            for (int r = 0; r < q.RecordCount(); ++r) {
                q.First();
                q.MoveBy(r);
                ui::Dialogs::clearLog();
                if (!olha<TF_TabelaDescontoDetalhe>([&] { p.btnAlterarTabelaDescontoClick(); }))
                    continue;
                semPergunta("discount row of 15229");
                ++descontos;
            }
            ui::Dialogs::clearLog();
        }));
    semPergunta("order 15229");
    EXPECT_GE(descontos, 2);
    w->DBLookupComboBox1->SetKeyValue(1.0);
    w->DBLookupComboBox1CloseUp();
    posiciona(15242);
    ui::Dialogs::clearLog();
    EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
        [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
        [&](TF_OrdemCompraDetalhe& d) {
            TF_OrdemCompraDetalhePrecosNegociados& p = *d.PrecosNegociados;
            p.DBEdit5->OnEnter();
            p.DBEdit5->OnExit();
        }));
    semPergunta("term of 15242");
    EXPECT_EQ(versoes(), antes) << "nothing written by looking";
}

// The dead-count dialog of a lot, filled as the weighing closing opens it: the deaths counted in
// the pens, the company and the heads weighed; the total, a sum the dialog computes, left out of
// step.
TEST_F(Olhar, TheDeadCountOfALotIsLeftUnasked) {
    const std::string antes = versoes();
    std::unique_ptr<TF_LoteAbateQuantidadeMortos> m(ui::Form::make<TF_LoteAbateQuantidadeMortos>());
    m->AbreLote(60004);
    db::Query& q = m->MainTableMortos;
    ASSERT_FALSE(q.IsEmpty());
    q.Edit();
    q.FieldByName("QTDE_MORTOS_VIAGEM")
        .SetAsInteger(q.FieldByName("QTDE_MORTOS_VIAGEM").AsInteger() + 1);
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
    q.FieldByName("QTDE_PESADAS")
        .SetAsInteger(
            std::stoi(valor("select count(*) from korva_pec.carcaca_pesagem where id_lote_abate = "
                            "60004")));
    ui::Dialogs::clearLog();
    EXPECT_TRUE(olha<TF_LoteAbateQuantidadeMortos>([&] { m->AlteraRegistro(q); }));
    semPergunta("dead count of lot 60004");
    EXPECT_FALSE(m->vConfirmado);
    EXPECT_EQ(versoes(), antes) << "nothing written by looking";
}

// The payable title of an advance, opened by "Modifica Título" and left.
TEST_F(Olhar, TheTitleOfAnAdvanceOpensAndIsLeftUnasked) {
    abre();
    const auto titulo = [&] {
        return valor(
            "select xmin::text from korva_fin.titulo_pagar where "
            "sequencial_titulo_pagar = 880101");
    };
    const std::string antes = versoes(), tituloAntes = titulo();
    posiciona(15241);
    bool viu = false;
    EXPECT_TRUE(olha<TF_OrdemCompraDetalhe>(
        [&] { w->B_NovoClick(TF_OrdemCompra::Operacao::Altera); },
        [&](TF_OrdemCompraDetalhe& d) {
            d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet5"));
            d.PageControl2Change();
            TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
            ASSERT_TRUE(p.Adiantamentos.Q_Adiantamento.Locate("ID_ADIANTAMENTO_COMPRA_GADO", 856));
            ui::Dialogs::clearLog();
            viu = olha<payables::TF_Titulo_Pagar_Detalhe>([&] { p.SpeedButton7Click(); });
            semPergunta("title 880101");
            ui::Dialogs::clearLog();
        }));
    EXPECT_TRUE(viu);
    EXPECT_EQ(titulo(), tituloAntes);
    EXPECT_EQ(versoes(), antes);
}
