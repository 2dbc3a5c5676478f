// The dead-count and reason dialogs of the slaughter lots, on the offscreen platform against
// the demo plant.
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"
#include "orders/lots/TF_OrdemCompraDetalheJustificativa.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/lotes_fixture.h"

using namespace korva;
using namespace korva::orders;
using basewin::key;
using basewin::retype;
using basewin::whenModal;

namespace {

struct Dialogos : ::testing::Test, basewin::UiRecorder, lotes::BancoDemo {
    // Lot 69100 of order 15204 (first company): 38 heads alive and 2 dead in its pens, 41
    // carcasses weighed, one dead in transit and one in quarantine among them.
    void loteDe40Cabecas() {
        sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
            "codigo_empresa, numero_lote, sequencia, situacao, qtde_mortos_viagem) values (69100, "
            "15204, 1, 7100, 5, 'A', 1);"
            "insert into korva_pec.lote_abate_curral (id_lote_abate, curral, quantidade, "
            "quantidade_morto) values (69100, 'C30', 20, 2), (69100, 'C31', 18, 0);"
            "insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
            "id_especie_gado, id_tipificacao_gado, peso1, peso2) select "
            "nextval('korva_pec.sq_carcaca_pesagem'), 69100, 1, case g when 1 then 55 when 2 then "
            "56 else 54 end, 140, 141 from generate_series(1, 41) g");
    }
    // Opens the record as the weighing closing does: in edit, with the company and the heads
    // weighed filled in.
    void preenche(TF_LoteAbateQuantidadeMortos& w, qint64 lote, int empresa, int pesadas) {
        w.AbreLote(lote);
        w.MainTableMortos.Edit();
        w.MainTableMortos.FieldByName("CODIGO_EMPRESA").SetAsInteger(empresa);
        w.MainTableMortos.FieldByName("QTDE_PESADAS").SetAsInteger(pesadas);
    }
};

}  // namespace

TEST_F(Dialogos, DeadCountOf41WeighedAgainst40ReceivedIsRefused) {
    loteDe40Cabecas();
    auto* w = ui::Form::make<TF_LoteAbateQuantidadeMortos>();
    EXPECT_EQ(w->Caption(), "Quantidade Animais Mortos Lote");
    EXPECT_FALSE(w->B_Novo->Visible());
    preenche(*w, 69100, 1, 41);
    whenModal([&](QWidget*) {
        EXPECT_EQ(basewin::focused(), w->DBEditQtdeMortosSequestro);
        retype("1");
        key(Qt::Key_Tab);
        EXPECT_EQ(w->MainTableMortos.FieldByName("TOTAL_MORTOS").AsInteger(), 2);
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->vConfirmado);
        ASSERT_NE(ui::Dialogs::last(), nullptr);
        EXPECT_EQ(ui::Dialogs::last()->text,
                  "\"Operação não permitida! Quantidade de animais Pesadas(41) ultrapassou a "
                  "quantidade Recebida(40)!");
        EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtWarning);
        EXPECT_EQ(w->MainTableMortos.State(), db::DatasetState::Edit);
        EXPECT_EQ(w->MainTableMortos.FieldByName("QTDE_MORTOS_SEQUESTRO").AsInteger(), 1);
        // The closing counts 40 after all: now it passes and is written.
        w->MainTableMortos.FieldByName("QTDE_PESADAS").SetAsInteger(40);
        basewin::focusOn(w->DBEditQtdeMortosSequestro);
        key(Qt::Key_S, Qt::ControlModifier);
    });
    w->AlteraRegistro(w->MainTableMortos);
    EXPECT_TRUE(w->vConfirmado);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(valor("select qtde_mortos_viagem || '/' || qtde_mortos_sequestro from "
                    "korva_pec.lote_abate where id_lote_abate = 69100"),
              "1/1");
    delete w;
}

TEST_F(Dialogos, DeadCountsCheckTheParametersAndTheWeighingsFirst) {
    loteDe40Cabecas();
    auto* w = ui::Form::make<TF_LoteAbateQuantidadeMortos>();
    struct {
        const char* nome;
        int empresa, sequestro;
        const char* inicio;
    } casos[] = {
        {"company without destinations", 2, 1,
         "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem"},
        {"quarantine 3 against 1 weighing", 1, 3,
         "\"Atenção! A quantidade de animais mortos em sequestro não confere"},
    };
    for (auto& c : casos) {
        ui::Dialogs::clearLog();
        preenche(*w, 69100, c.empresa, 41);
        w->MainTableMortos.FieldByName("QTDE_MORTOS_SEQUESTRO").SetAsInteger(c.sequestro);
        EXPECT_THROW(w->MainTableMortos.Post(), db::Abort) << c.nome;
        EXPECT_FALSE(w->vConfirmado) << c.nome;
        ASSERT_EQ(ui::Dialogs::texts().size(), 1) << c.nome;
        EXPECT_TRUE(ui::Dialogs::texts()[0].startsWith(QString::fromUtf8(c.inicio))) << c.nome;
        w->MainTableMortos.Cancel();
    }
    EXPECT_EQ(valor("select coalesce(qtde_mortos_sequestro::text, 'null') from "
                    "korva_pec.lote_abate where id_lote_abate = 69100"),
              "null");

    // A count another session changed meanwhile is not overwritten.
    preenche(*w, 69100, 1, 40);
    w->MainTableMortos.FieldByName("QTDE_MORTOS_SEQUESTRO").SetAsInteger(1);
    sql("update korva_pec.lote_abate set qtde_mortos_sequestro = 5 where id_lote_abate = 69100");
    EXPECT_THROW(w->Grava(), db::Error);
    EXPECT_EQ(w->MainTableMortos.State(), db::DatasetState::Edit);
    EXPECT_EQ(valor("select qtde_mortos_sequestro from korva_pec.lote_abate where id_lote_abate "
                    "= 69100"),
              "5");
    delete w;
}

namespace {

// A price line of lot 60004 as the lot-price page holds it, written by its update statement.
struct LinhaPreco {
    db::Query q;
    db::UpdateSQL upd;
    explicit LinhaPreco(db::Database& db) {
        q.setDatabase(&db);
        q.SetSQL(
            "select l.*, coalesce(l.desconto, 0) as \"DESCONTO EFETUADO\", "
            "cast(cast(l.xmin as text) as bigint) as versao_registro from "
            "korva_pec.lote_abate_preco l where l.id_lote_abate = 60004 and l.tipo_peso = 'M' "
            "and l.id_motivo_reclassificacao is null order by l.id_lote_abate_preco limit 1");
        q.CachedUpdates = true;
        upd.ModifySQL = QStringList{sql::AtualizaLoteAbatePreco};
        q.UpdateObject = &upd;
        q.Open();
    }
    qint64 id() { return q.FieldByName("ID_LOTE_ABATE_PRECO").AsInteger(); }
};

}  // namespace

TEST_F(Dialogos, TheReasonTravelsInThePriceLinesOwnUpdate) {
    LinhaPreco linha(db);
    const QString motivoGravado = QStringLiteral(
                                      "select coalesce(id_motivo_reclassificacao::text, 'null') "
                                      "from korva_pec.lote_abate_preco"
                                      " where id_lote_abate_preco = %1")
                                      .arg(linha.id());
    linha.q.Edit();
    linha.q.FieldByName("VALOR_UNITARIO").SetAsString("330");

    auto* d = ui::Form::make<TF_OrdemCompraDetalheJustificativa>(linha.q);
    EXPECT_EQ(d->Caption(), "Justificativa");
    EXPECT_EQ(d->Label1->Caption(), "Informe a justificativa por modificar o valor unitário");
    whenModal([&](QWidget*) {
        d->SpeedButton2Click();  // OK with nothing chosen
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ui::Dialogs::last()->text, MsgInformeJustificativa.texto());
        EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtError);
        EXPECT_EQ(d->DBLookupComboBox1->count(), 4);
        d->DBLookupComboBox1->SetKeyValue(qint64(2));
        d->SpeedButton2Click();
    });
    EXPECT_EQ(d->ShowModal(), ui::mrOk);
    delete d;
    EXPECT_EQ(linha.q.FieldByName("ID_MOTIVO_RECLASSIFICACAO").AsInteger(), 2);
    EXPECT_EQ(valor(motivoGravado), "null") << "nothing is written by the dialog";

    // The line's post fails (a classification that does not exist): no reason is stored.
    linha.q.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetAsInteger(999999);
    linha.q.Post();
    EXPECT_THROW(frame::ExecutaEmTransacao(db, [&] { linha.q.ApplyUpdates(); }, {}),
                 db::ServerError);
    EXPECT_EQ(valor(motivoGravado), "null");

    // Mended and written again: the reason goes with the line.
    linha.q.Edit();
    linha.q.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetAsInteger(12);
    linha.q.Post();
    frame::ExecutaEmTransacao(db, [&] { linha.q.ApplyUpdates(); }, {});
    linha.q.CommitUpdates();
    EXPECT_EQ(valor(motivoGravado), "2");
}

TEST_F(Dialogos, AReasonChosenAndCancelledChangesNothing) {
    LinhaPreco linha(db);
    linha.q.Edit();
    auto* d = ui::Form::make<TF_OrdemCompraDetalheJustificativa>(linha.q);
    whenModal([&](QWidget*) {
        d->DBLookupComboBox1->SetKeyValue(qint64(3));
        d->SpeedButton1Click();
    });
    EXPECT_EQ(d->ShowModal(), ui::mrCancel);
    delete d;
    EXPECT_TRUE(linha.q.FieldByName("ID_MOTIVO_RECLASSIFICACAO").IsNull());
    EXPECT_FALSE(linha.q.Modified());
}

TEST_F(Dialogos, LayoutsFollowTheLanguage) {
    loteDe40Cabecas();
    LinhaPreco linha(db);
    auto* w = ui::Form::make<TF_LoteAbateQuantidadeMortos>();
    auto* d = ui::Form::make<TF_OrdemCompraDetalheJustificativa>(linha.q);
    auto* rotulo = w->findChild<ui::Label*>("Label4");
    ASSERT_NE(rotulo, nullptr);
    struct {
        ui::Language idioma;
        const char *mortos, *sequestro, *justificativa, *texto;
    } casos[] = {
        {ui::langEnglish, "Dead Animals of the Lot", "Dead in Quarantine", "Justification",
         "Give the reason for changing the unit value"},
        {ui::langSpanish, "Cantidad Animales Muertos Lote", "Muertos Secuestro", "Justificación",
         "Informe la justificación por modificar el valor unitario"},
        {ui::langPortuguese, "Quantidade Animais Mortos Lote", "Mortos Sequestro", "Justificativa",
         "Informe a justificativa por modificar o valor unitário"},
    };
    for (auto& c : casos) {
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(w->Caption(), QString::fromUtf8(c.mortos));
        EXPECT_EQ(rotulo->Caption(), QString::fromUtf8(c.sequestro));
        EXPECT_EQ(d->Caption(), QString::fromUtf8(c.justificativa));
        EXPECT_EQ(d->Label1->Caption(), QString::fromUtf8(c.texto));
    }
    delete d;
    delete w;
}
