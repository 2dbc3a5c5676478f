// The weighing reclassification and the closing of a lot's weighing on the demo plant: lot
// 60004 of order 15204 (first company, both halves graded, dead counts recorded) has 92
// weighings with their slaughter records, one dead in transit and one in quarantine.
#include "orders/weighing/TF_ReclassificacaoPesagens.h"
#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/lotes_fixture.h"

using namespace korva;
using namespace korva::orders;

namespace {

struct Reclassificacao : ::testing::Test, basewin::UiRecorder, lotes::BancoDemo {
    TF_ReclassificacaoPesagens* w = nullptr;

    void abre(bool informarMortos = true) {
        w = ui::Form::make<TF_ReclassificacaoPesagens>();
        w->IdLote = 60004;
        w->CodigoEmpresa = 1;
        w->InformarAnimaisMortos = informarMortos;
        w->Show();
    }
    void TearDown() override { delete w; }
    // Changes one column of the n-th weighing (from 0) as a lookup of the grid posts it.
    void muda(int linha, const char* campo, int valorNovo) {
        auto& q = w->Q_Pesagens;
        q.First();
        q.MoveBy(linha);
        if (q.State() != db::DatasetState::Edit) q.Edit();
        q.FieldByName(QLatin1String(campo)).SetAsInteger(valorNovo);
        q.Post();
    }
    qint64 idDaLinha(int linha) {
        auto& q = w->Q_Pesagens;
        q.First();
        q.MoveBy(linha);
        return q.FieldByName("ID_CARCACA_PESAGEM").AsInteger();
    }
};

}  // namespace

TEST_F(Reclassificacao, OpensTheLotsWeighingsInSlaughterOrderWithSideB) {
    abre();
    EXPECT_EQ(w->Caption(), "Reclassificação Pesagens");
    EXPECT_EQ(w->Q_Pesagens.RecordCount(), 92);
    EXPECT_EQ(w->Q_Pesagens.State(), db::DatasetState::Edit);
    EXPECT_TRUE(w->LadoBVisivel());
    w->Q_Pesagens.First();
    EXPECT_EQ(w->Q_Pesagens.FieldByName("SEQ").AsInteger(), 2);  // the floor's own sequence
    EXPECT_EQ(w->Q_Pesagens.FieldByName("Pesadas").AsInteger(), 92);
    EXPECT_EQ(w->Q_Pesagens.FieldByName("QUANTIDADE_MORTOS_VIAGEM").AsInteger(), 1);
    EXPECT_FALSE(w->btnEncerrarLote->isEnabled()) << "the demo lot's weighing is closed";
    // The second company does not grade side B.
    delete w;
    w = ui::Form::make<TF_ReclassificacaoPesagens>();
    w->IdLote = 60006;
    w->CodigoEmpresa = 2;
    w->Show();
    EXPECT_FALSE(w->LadoBVisivel());
    EXPECT_TRUE(w->btnEncerrarLote->isEnabled());
}

TEST_F(Reclassificacao, AnEmptyRequiredCellIsRefusedWithItsText) {
    abre();
    auto* grade = w->cxGridPesagens;
    const struct {
        const char *coluna, *texto;
    } casos[] = {
        {"ESPECIE_A", "Espécie é um campo obrigatório. Por favor, verifique!"},
        {"TIPIFICACAO_A", "Tipificação é um campo obrigatório. Por favor, verifique!"},
        {"QUALIDADE_A", "Qualidade é um campo obrigatório. Por favor, verifique!"},
        {"TIPIFICACAO_B", "Tipificação é campo obrigatório. Por favor, verifique!"},
        {"QUALIDADE_B", "Qualidade é um campo obrigatório. Por favor, verifique!"},
    };
    for (const auto& c : casos) {
        ui::GridColumn* col = w->cxGridPesagensDBTableView1->FindColumn(
            QStringLiteral("cxGridPesagensDBTableView1") + QLatin1String(c.coluna));
        ASSERT_TRUE(col) << c.coluna;
        ui::Dialogs::clearLog();
        grade->model()->setData(grade->model()->index(0, col->Index()), QString(), Qt::EditRole);
        ASSERT_TRUE(ui::Dialogs::last()) << c.coluna;
        EXPECT_EQ(ui::Dialogs::last()->text, c.texto);
    }
    EXPECT_FALSE(w->Q_Pesagens.FieldByName("ESPECIE_A").IsNull()) << "the value stays";
}

TEST_F(Reclassificacao, ConfirmWritesOnlyTheChangedWeighingsInReplicationModeAndClosesTheLot) {
    sql("update korva_pec.lote_abate set data_encerramento = null, usuario_encerramento = null "
        "where id_lote_abate = 60004; delete from korva_pec.carcaca_pesagem_log");
    abre();
    const qint64 a = idDaLinha(3), b = idDaLinha(5);
    muda(3, "QUALIDADE_A", 2);
    muda(5, "TIPIFICACAO_B", 51);
    w->B_Confirma->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(ui::Dialogs::last()->text, "Carcaças Abatidas atualizadas com Sucesso!");
    EXPECT_EQ(valor("select string_agg(id_carcaca_pesagem::text, ',' order by "
                    "id_carcaca_pesagem) from korva_pec.carcaca_pesagem where id_lote_abate = "
                    "60004 and modificado = 1"),
              QString::number(std::min(a, b)) + ',' + QString::number(std::max(a, b)));
    EXPECT_EQ(valor("select id_qualidade_carcaca || '/' || id_tipificacao_gado_b from "
                    "korva_pec.carcaca_pesagem where id_carcaca_pesagem = " +
                    QString::number(a)),
              "2/52");
    EXPECT_EQ(valor("select id_qualidade || '/' || id_tipificacao_b from korva_pec.registro_abate "
                    "where id_carcaca_pesagem = " +
                    QString::number(b)),
              valor("select id_qualidade_carcaca || '/51' from korva_pec.carcaca_pesagem where "
                    "id_carcaca_pesagem = " +
                    QString::number(b)));
    // Written in replication mode, which ended with the transaction.
    EXPECT_EQ(valor("select count(*) || '/' || min(replicacao) from korva_pec.carcaca_pesagem_log "
                    "where tabela = 'carcaca_pesagem'"),
              "2/1");
    EXPECT_EQ(valor("select korva.pkg_rpl__replication_mode()"), "0");
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60004 and "
                    "data_encerramento is not null and usuario_encerramento is not null"),
              "1");
    EXPECT_EQ(valor("select min(liberado_entrada) from korva_pec.carcaca_pesagem where "
                    "id_lote_abate = 60004"),
              "1");
    EXPECT_FALSE(w->Q_Pesagens.UpdatesPending());
}

TEST_F(Reclassificacao, ARowWithoutClassificationChangesNoRow) {
    sql("update korva_pec.classificacao_pesagem set ativo = 0 where id_especie_gado = 5");
    abre();
    const QString antes = valor(
        "select string_agg(id_carcaca_pesagem || ':' || "
        "id_qualidade_carcaca || ':' || id_especie_gado || ':' || "
        "modificado, ',' order by id_carcaca_pesagem) from "
        "korva_pec.carcaca_pesagem where id_lote_abate = 60004");
    muda(0, "QUALIDADE_A", 3);
    muda(1, "ESPECIE_A", 5);
    const QString peso =
        db::formatFixed(db::Decimal::fromFieldOr0(w->Q_Pesagens.FieldByName("PESO_TOTAL")), 2);
    w->B_Confirma->Click();
    ASSERT_TRUE(ui::Dialogs::last());
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Atenção! Classificação Pesagem não localizada! Espécie: 5-Touro Peso: " + peso +
                  " Empresa: 1");
    EXPECT_EQ(valor("select string_agg(id_carcaca_pesagem || ':' || id_qualidade_carcaca || ':' "
                    "|| id_especie_gado || ':' || modificado, ',' order by id_carcaca_pesagem) "
                    "from korva_pec.carcaca_pesagem where id_lote_abate = 60004"),
              antes);
    EXPECT_TRUE(w->Q_Pesagens.UpdatesPending()) << "the user's changes stay in the grid";
}

// A weighing another session deleted, or changed, after the window read it refuses the whole
// confirmation with the stale-row message: nothing of it is written, the grid keeps its changes.
TEST_F(Reclassificacao, AWeighingDeletedOrChangedSinceItWasReadRefusesTheWholeSave) {
    for (const char* outro : {"delete from korva_pec.carcaca_pesagem where id_carcaca_pesagem = ",
                              "update korva_pec.carcaca_pesagem set id_qualidade_carcaca = 4 "
                              "where id_carcaca_pesagem = "}) {
        SCOPED_TRACE(outro);
        abre();
        const QString antes = valor(
            "select string_agg(id_carcaca_pesagem || ':' || id_qualidade_carcaca || ':' || "
            "modificado, ',' order by id_carcaca_pesagem) from korva_pec.carcaca_pesagem where "
            "id_lote_abate = 60004 and id_carcaca_pesagem <> " +
            QString::number(idDaLinha(1)));
        const qint64 seq = [&] {
            w->Q_Pesagens.First();
            w->Q_Pesagens.MoveBy(1);
            return w->Q_Pesagens.FieldByName("SEQ").AsInteger();
        }();
        muda(0, "QUALIDADE_A", 3);
        muda(1, "QUALIDADE_A", 2);
        sql(outro + std::to_string(idDaLinha(1)));
        errors.clear();
        w->B_Confirma->Click();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(
            errors[0].contains("ATENÇÃO! Operação Cancelada, o registro de pesagem da "
                               "carcaça " +
                               QString::number(seq) + " foi alterado ou excluído"))
            << errors[0].toStdString();
        EXPECT_EQ(valor("select string_agg(id_carcaca_pesagem || ':' || id_qualidade_carcaca || "
                        "':' || modificado, ',' order by id_carcaca_pesagem) from "
                        "korva_pec.carcaca_pesagem where id_lote_abate = 60004 and "
                        "id_carcaca_pesagem <> " +
                        QString::number(idDaLinha(1))),
                  antes);
        EXPECT_TRUE(w->Q_Pesagens.UpdatesPending()) << "the user's changes stay in the grid";
        delete w;
        w = nullptr;
    }
}

TEST_F(Reclassificacao, ConfirmInsideTheCallersTransactionCommitsNothingOfItsOwn) {
    abre();
    muda(2, "QUALIDADE_A", 4);
    db.StartTransaction();
    sql("select 1");  // the fixture's own connection is the module's
    w->B_Confirma->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
    EXPECT_EQ(valor("select count(*) from korva_pec.carcaca_pesagem where id_lote_abate = 60004 "
                    "and modificado = 1"),
              "0");
}

TEST_F(Reclassificacao, ClosingAsksWhenAnyRowHasChangesNotOnlyTheCurrentOne) {
    abre();
    w->Q_Pesagens.MoveBy(3);  // moving about changes nothing
    w->Q_Pesagens.MoveBy(-2);
    w->Close();
    EXPECT_FALSE(w->isVisible()) << "nothing changed: no question";
    EXPECT_EQ(ui::Dialogs::log().size(), 0);
    w->Show();
    muda(1, "QUALIDADE_A", 2);
    w->Q_Pesagens.MoveBy(4);  // another row is the current one now
    ui::Dialogs::queueAnswer(ui::mrNo);
    w->Close();
    EXPECT_EQ(ui::Dialogs::last()->text,
              "As alterações realizadas não serão salvas. Deseja realmente sair?");
    EXPECT_TRUE(w->isVisible());
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->Close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Reclassificacao, CloseTheLotThroughTheDeadCounts) {
    sql("update korva_pec.lote_abate set data_encerramento = null, usuario_encerramento = null "
        "where id_lote_abate = 60004");
    abre();
    ASSERT_TRUE(w->btnEncerrarLote->isEnabled());
    // The pens count no death on the road, the weighings one: it cannot be closed.
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->btnEncerrarLote->Click();
    EXPECT_EQ(ui::Dialogs::last()->text,
              "Atenção! O Lote não pode ser encerrado: os currais têm 0 animal(is) morto(s) em "
              "viagem e as pesagens têm 1. Verifique!");
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60004 and "
                    "data_encerramento is null"),
              "1");
    // One pen found the dead head: the counts are asked, checked and saved, the lot closed.
    sql("update korva_pec.lote_abate_curral set quantidade = quantidade - 1, quantidade_morto = 1 "
        "where id_lote_abate = 60004 and curral = 'C05'");
    w->AbrePesagens();
    basewin::whenModal([&](QWidget* m) {
        auto* mortos = qobject_cast<TF_LoteAbateQuantidadeMortos*>(m);
        ASSERT_TRUE(mortos);
        EXPECT_EQ(mortos->MainTableMortos.FieldByName("QTDE_MORTOS_VIAGEM").AsInteger(), 1);
        EXPECT_EQ(mortos->MainTableMortos.FieldByName("QTDE_MORTOS_SEQUESTRO").AsInteger(), 1);
        EXPECT_EQ(mortos->MainTableMortos.FieldByName("QTDE_PESADAS").AsInteger(), 92);
        basewin::key(Qt::Key_S, Qt::ControlModifier);
    });
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->btnEncerrarLote->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(w->Encerrou);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60004 and "
                    "data_encerramento is not null"),
              "1");
}

TEST_F(Reclassificacao, WithoutDeadCountsTheLotClosesAtOnceAndOnlyOnce) {
    sql("update korva_pec.lote_abate set data_encerramento = null, usuario_encerramento = null "
        "where id_lote_abate = 60004");
    abre(false);
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->btnEncerrarLote->Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(w->Encerrou);
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 60004 and "
                    "data_encerramento is not null"),
              "1");
    // Again: refused, it is closed.
    w->Show();
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->btnEncerrarLoteClick();
    EXPECT_EQ(ui::Dialogs::last()->text, "Atenção!\nEste Lote já foi encerrado.");
    EXPECT_EQ(ui::Dialogs::last()->caption, "Atenção");
    // In English the same warning, broken where the Portuguese one is.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->btnEncerrarLoteClick();
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(ui::Dialogs::last()->text, "Attention!\nThis lot has already been closed.");
    EXPECT_EQ(ui::Dialogs::last()->caption, "Attention");
    // A window that saw the lot open before: the routine itself refuses, under the lock.
    const QString lido = QStringLiteral(
        "select data_encerramento::text from korva_pec.lote_abate where id_lote_abate = 60004");
    const std::string fechado = valor(lido).toStdString();
    try {
        sql("call korva_pec.pkg_lote_abate__encerrar_pesagem(60004, 1, true)");
        ADD_FAILURE() << "closed twice";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Este Lote já foi encerrado."), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(valor(lido).toStdString(), fechado);
}
