// Looking changes nothing: every window of the payables beside the title that asks "Dados
// alterados. Deseja gravar o registro?" is opened on a stored row of the demo plant and left by
// its "Sair" without typing; nothing is asked and no row is written. (The title window itself
// is left so by the orders' tests, from an advance.)
#include "payables/attachments/PaginaAnexos.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/banks/TF_Banco.h"
#include "payables/banks/TF_BancoConfigBoleto.h"
#include "payables/banks/TF_BancoDetalhe.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/costs/TF_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "payables/occurrences/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/db/Dataset.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <functional>
#include <memory>

using namespace korva;
using namespace korva::payables;

namespace {

struct Olhar : test_support::PlantaTitulos {
    // The version of every row these windows write, read as the owner.
    std::string versoes() {
        return korva::test::ownerValue(
            nome,
            "select string_agg(t || ':' || v, ' ' order by t) from (select 't' || "
            "sequencial_titulo_pagar as t, xmin::text as v from korva_fin.titulo_pagar union all "
            "select 'c' || id_custo_titulo_pagar, xmin::text from korva_fin.custo_titulo_pagar "
            "union all select 'a' || id_titulo_pagar_anexos, xmin::text from "
            "korva_fin.titulo_pagar_anexos union all select 'o' || id_historico_ocorrencia, "
            "xmin::text from korva_fin.historico_ocorrencia union all select 'b' || codigo_banco, "
            "xmin::text from korva_fin.banco union all select 'f' || sequencial_config_boleto, "
            "xmin::text from korva_fin.config_boleto) x");
    }
    // Shows the modal window of class J that `abre` opens and leaves it by its "Sair" without
    // answering anything; true when it showed.
    template <class J>
    bool olha(const std::function<void()>& abre) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* j = qobject_cast<J*>(QApplication::activeModalWidget());
            if (!j) return;
            rodou = true;
            ui::guarded([&] { j->B_SairClick(); });
            // Never left open: a window that asked and kept itself open fails below.
            if (j->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                ui::guarded([&] { j->B_SairClick(); });
            }
        });
        ui::guarded(abre);
        return rodou;
    }
    void semPergunta(const char* onde) {
        EXPECT_FALSE(ui::Dialogs::texts().contains(db::kMsgDadosAlterados))
            << onde << ": " << ui::Dialogs::texts().join(" | ").toStdString();
    }
};

}  // namespace

// The satellites of title 880113: a cost line, an attachment, a new occurrence.
TEST_F(Olhar, TheTitlesSatelliteWindowsOpenAndAreLeftUnasked) {
    struct Caso {
        const char* nome;
        std::function<bool(TF_Titulo_Pagar_Detalhe&)> abre;
    };
    const Caso casos[] = {
        {"cost line",
         [&](TF_Titulo_Pagar_Detalhe& d) {
             d.PageControl1->SetActivePage(d.ui().TabSheet2);
             d.PageControl1Change();
             PaginaCusto& p = *d.Distribuicao;
             EXPECT_GT(p.Q_Custo_Titulo_Pagar.RecordCount(), 0);
             return olha<TF_Titulo_Pagar_Detalhe_Custo>([&] { p.b_modificaClick(); });
         }},
        {"attachment",
         [&](TF_Titulo_Pagar_Detalhe& d) {
             d.PageControl1->SetActivePage(d.ui().tabAnexos);
             d.PageControl1Change();
             PaginaAnexos& p = *d.Anexos;
             EXPECT_GT(p.Q_TituloPagarAnexos.RecordCount(), 0);
             return olha<TF_Titulo_Pagar_Detalhe_Anexos>([&] { p.B_ModificaAnexosClick(); });
         }},
        {"new occurrence",
         [&](TF_Titulo_Pagar_Detalhe& d) {
             PaginaOcorrencias& p = *d.Ocorrencias;
             const int antes = p.Q_HistoricoOcorrencia.RecordCount();
             const bool viu =
                 olha<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&] { p.b_add_ocorrenciaClick(); });
             EXPECT_EQ(p.Q_HistoricoOcorrencia.RecordCount(), antes) << "nothing added";
             return viu;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string antes = versoes();
        bool viu = false;
        comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
            ui::Dialogs::clearLog();
            viu = c.abre(d);
            semPergunta(c.nome);
        });
        EXPECT_TRUE(viu);
        EXPECT_EQ(versoes(), antes) << "nothing written by looking";
    }
}

// The bank window on every bank, and the slip field window on every field row of bank 237.
TEST_F(Olhar, TheBankWindowsOpenAndAreLeftUnasked) {
    const std::string antes = versoes();
    std::unique_ptr<TF_Banco> lista(ui::Form::make<TF_Banco>());
    lista->MainTable->Open();
    int bancos = 0, campos = 0;
    for (lista->MainTable->First(); !lista->MainTable->Eof(); lista->MainTable->Next()) {
        const qint64 codigo = lista->MainTable->FieldByName("CODIGO_BANCO").AsInteger();
        SCOPED_TRACE(codigo);
        ui::Dialogs::clearLog();
        EXPECT_TRUE(olha<TF_BancoDetalhe>([&] { lista->B_AlteraClick(); }));
        semPergunta("bank");
        ++bancos;
    }
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", 237));
    TF_BancoDetalhe& d = *lista->F_BancoDetalhe;
    d.AbreConfigBoleto();
    db::Query& c = d.Q_Config_Boleto;
    for (int r = 0; r < c.RecordCount(); ++r) {
        c.First();
        c.MoveBy(r);
        ui::Dialogs::clearLog();
        EXPECT_TRUE(olha<TF_BancoConfigBoleto>([&] { d.b_modificaClick(); }));
        semPergunta("slip field");
        ++campos;
    }
    EXPECT_GE(bancos, 2);
    EXPECT_GE(campos, 1);
    EXPECT_EQ(versoes(), antes) << "nothing written by looking";
}
