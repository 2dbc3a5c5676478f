// The purchase-order list window on the demo plant.
#include "frame/filters/FiltroGlobal2.h"
#include "frame/filters/FiltroPadrao.h"
#include "frame/routines/U_KORVA.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraPesquisa.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "tests/orders/lista_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

struct Lista : test::ListaFixture {
    // A copy of a demo order of line 1 with a new number, slaughter date today + dias.
    qint64 novaOrdem(int dias, const std::string& extra = "") {
        PGresult* r = PQexec(conn, "select nextval('korva_pec.sq_ordem_compra_gado')");
        qint64 id = std::atoll(PQgetvalue(r, 0, 0));
        PQclear(r);
        sql("create temp table if not exists t_oc as select * from korva_pec.ordem_compra_gado "
            "limit 0;"
            "delete from t_oc;"
            "insert into t_oc select * from korva_pec.ordem_compra_gado where id_linha_producao = "
            "1 and"
            " tipo_registro = 'C' order by id_ordem_compra_gado limit 1;"
            "update t_oc set id_ordem_compra_gado = " +
            std::to_string(id) + ", data_abate = current_date + " + std::to_string(dias) +
            ", situacao = 'PE', id_modifica_oc = null, id_ordem_recebimento = null" + extra +
            ";"
            "insert into korva_pec.ordem_compra_gado select * from t_oc;");
        return id;
    }
    bool listada(qint64 id) {
        return w->MainTable->Locate(QStringLiteral("Número Ordem Compra"), QVariant(id));
    }
};

}  // namespace

TEST_F(Lista, DefaultListIsTheLineAroundTheBaseDateInclusive) {
    qint64 a = novaOrdem(14), b = novaOrdem(-14), c = novaOrdem(15), d = novaOrdem(-15);
    abre();
    EXPECT_EQ(w->LinhaSelecionada(), 1);
    EXPECT_EQ(w->DBPlanner2->periodStart(), hoje.addDays(-14));
    EXPECT_EQ(w->DBPlanner2->periodEnd(), hoje.addDays(14));
    EXPECT_EQ(w->DBPlanner2->firstVisibleDay(), 14) << "the base date is the first visible day";
    EXPECT_TRUE(listada(a));
    EXPECT_TRUE(listada(b));
    EXPECT_FALSE(listada(c));
    EXPECT_FALSE(listada(d));
    QSet<QString> situacoes;
    for (w->MainTable->First(); !w->MainTable->Eof(); w->MainTable->Next())
        situacoes << w->MainTable->FieldByName("SITUACAO").AsString();
    EXPECT_GE(situacoes.size(), 4) << "every situation is listed";
    EXPECT_EQ(int(w->DBPlanner2->items().size()), w->MainTable->RecordCount());
    EXPECT_TRUE(w->B_Novo->Enabled()) << "new orders open the detail window";
}

TEST_F(Lista, OrdersOfADayTakePositionsInNumberOrder) {
    qint64 primeiro = novaOrdem(9), segundo = novaOrdem(9);
    abre();
    const CalendarItem* p = w->DBPlanner2->item(primeiro);
    const CalendarItem* s = w->DBPlanner2->item(segundo);
    ASSERT_TRUE(p && s);
    EXPECT_EQ(p->day, hoje.addDays(9));
    EXPECT_LT(p->position, s->position);
    EXPECT_EQ(s->position, p->position + 1);
}

TEST_F(Lista, CalendarTextMonitoringFuturesAndTheCut) {
    sql("update korva_ven.entidade set nome = 'Pecuarista de Nome Muito Comprido da Silva' where "
        "id_entidade ="
        " (select id_entidade_proprietario from korva_pec.ordem_compra_gado where "
        "id_linha_producao = 1 and"
        " tipo_registro = 'C' order by id_ordem_compra_gado limit 1)");
    qint64 id =
        novaOrdem(2, ", negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = null");
    abre();
    ASSERT_TRUE(listada(id));
    QString html = w->MainTable->FieldByName("NUMERO_DESCRICAO_OC").AsString();
    QStringList linhas = html.split("\r\n");
    ASSERT_EQ(linhas.size(), 6) << html.toStdString();
    EXPECT_TRUE(linhas[0].contains("Não Solicitado") && linhas[0].contains("clYellow"));
    EXPECT_EQ(linhas[1], QString("<P align=\"left\" >O.C: Nº %1</P>").arg(id));
    EXPECT_EQ(linhas[2].toStdString(),
              QString("<P align=\"left\" >Pec: Pecuarista de Nome M</P>").toStdString())
        << "cut to 25 characters";
    EXPECT_TRUE(linhas[5].contains("bgcolor=\"#FFF493\"") && linhas[5].contains("Mercado Futuro"));
    // The calendar shows the text in the module's language, the row keeps it as read.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    const CalendarItem* item = w->DBPlanner2->item(id);
    ASSERT_TRUE(item);
    const QString visto = item->html;
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_TRUE(visto.contains(QString(">P.O.: No. %1<").arg(id))) << visto.toStdString();
    EXPECT_TRUE(visto.contains(">Not Requested<") && visto.contains(">Futures Market<"))
        << visto.toStdString();
    EXPECT_EQ(w->MainTable->FieldByName("NUMERO_DESCRICAO_OC").AsString(), html);
    EXPECT_EQ(w->DBPlanner2->item(id)->html, html) << "back in Portuguese";
}

TEST_F(Lista, ButtonsFollowTheSituationAndTheApprover) {
    sql("update korva_pec.parametros set aprovacao_ordem_compra = 1 where codigo_empresa = 1;"
        "insert into korva_pec.permissao_aprovacao (codigo_empresa, usuario) values (1, '" +
        test::kErpRole + "')");
    abre();
    auto estado = [&](const char* sit) {
        w->MainTable->First();
        w->MainTable->Edit();
        w->MainTable->FieldByName("SITUACAO").SetAsString(sit);
        w->MainTable->Post();
        w->AtivaBotoes(*w->MainTable);
        QStringList out;
        for (auto* b : {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4})
            out << b->property("Glyph").toString() + "/" + b->property("EstadoSituacao").toString();
        return out.join(' ');
    };
    EXPECT_EQ(estado("PE"),
              "ImageFechar/true ImageCancelar/true ImageCalcular/false ImageAprovar/false");
    EXPECT_EQ(estado("FE"),
              "ImageRetorna/true ImageCancelar/false ImageCalcular/false ImageAprovar/true");
    EXPECT_EQ(w->SpeedButton1->Hint(), "Desfazer fechamento");
    EXPECT_EQ(estado("AP"),
              "ImageFechar/false ImageCancelar/false ImageCalcular/false ImageRetorna/true");
    EXPECT_EQ(w->SpeedButton4->Hint(), "Desfazer aprovação");
    EXPECT_TRUE(w->SpeedButton4->Enabled()) << "the approver may undo the approval";
    w->MainTable->CancelUpdates();
}

TEST_F(Lista, NotAnApproverCannotApprove) {
    sql("update korva_pec.parametros set aprovacao_ordem_compra = 1 where codigo_empresa = 1;"
        "delete from korva_pec.permissao_aprovacao where usuario = '" +
        test::kErpRole + "'");
    abre();
    w->MainTable->First();
    w->MainTable->Edit();
    w->MainTable->FieldByName("SITUACAO").SetAsString("FE");
    w->MainTable->Post();
    w->AtivaBotoes(*w->MainTable);
    EXPECT_EQ(w->SpeedButton4->property("EstadoSituacao").toString(), "false");
    w->MainTable->CancelUpdates();
}

TEST_F(Lista, VerificaSituacao) {
    qint64 id = novaOrdem(1);
    abre();
    ASSERT_TRUE(listada(id));
    struct Case {
        const char* sit;
        bool modificacao;
        bool validarRecebimento;
        bool ok;
        const char* msg;
    } cases[] = {
        {"AP", false, false, false,
         "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"},
        {"AP", true, false, true, nullptr},
        {"CA", false, false, false,
         "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"},
        {"AC", false, false, false,
         "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"},
        {"RE", false, false, true, nullptr},
        {"RE", false, true, false,
         "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
         "recebida!"},
        {"PE", false, true, true, nullptr},
    };
    for (auto& c : cases) {
        const std::string oc = std::to_string(id);
        std::string mod = "null";
        if (c.modificacao) {
            sql("insert into korva_pec.modifica_oc (id_ordem_compra_gado) values (" + oc + ")");
            mod =
                "(select max(id_modifica_oc) from korva_pec.modifica_oc where id_ordem_compra_gado "
                "= " +
                oc + ")";
        }
        sql("update korva_pec.ordem_compra_gado set situacao = '" + std::string(c.sit) +
            "', id_modifica_oc = " + mod + " where id_ordem_compra_gado = " + oc);
        ui::Dialogs::clearLog();
        EXPECT_EQ(w->VerificaSituacao(c.validarRecebimento), c.ok) << c.sit;
        if (c.msg) {
            ASSERT_NE(ui::Dialogs::last(), nullptr) << c.sit;
            EXPECT_EQ(ui::Dialogs::last()->text, QString::fromUtf8(c.msg));
            EXPECT_EQ(ui::Dialogs::last()->caption, "Atenção");
        } else {
            EXPECT_EQ(ui::Dialogs::last(), nullptr) << c.sit;
        }
    }
    w->habilitaBotaoInclui = [] { return true; };
    EXPECT_TRUE(w->VerificaSituacao(true))
        << "the item-inclusion switch lets a received order through";
}

TEST_F(Lista, DefaultsOfANewOrder) {
    abre();
    w->MainTable->Insert();
    auto& t = *w->MainTable;
    const QDateTime dia(hoje, QTime(0, 0));
    EXPECT_GT(t.FieldByName("Número Ordem Compra").AsFloat(), 0);
    EXPECT_EQ(t.FieldByName("Número Ordem Compra").AsFloat(),
              t.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    EXPECT_EQ(t.FieldByName("Empresa").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("ID_LINHA_PRODUCAO").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("Situação").AsString(), "PE");
    for (const char* f : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        EXPECT_EQ(t.FieldByName(QString::fromUtf8(f)).AsDateTime(), dia) << f;
    EXPECT_EQ(t.FieldByName("Comprador").AsString().toStdString(), test::kErpRole);
    EXPECT_EQ(t.FieldByName("VALOR_ICMS").AsFloat(), 1.0);
    EXPECT_EQ(t.FieldByName("Peso Morto").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("Pesar Balança").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("Código Moeda").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("Tipo Frete").AsString(), "C");
    EXPECT_EQ(t.FieldByName("TIPO_ABATE").AsString(), "P");
    EXPECT_FALSE(t.FieldByName("CABECA").IsNull());
    EXPECT_EQ(t.FieldByName("CABECA").AsFloat(), 0);
    PGresult* r =
        PQexec(conn,
               "select count(*) from korva_pec.ordem_compra_gado where data_abate >= current_date"
               " and data_abate < current_date + 1");
    EXPECT_EQ(t.FieldByName("CAMPO_RESOURCE").AsInteger(), std::atoll(PQgetvalue(r, 0, 0)));
    PQclear(r);
    t.Cancel();
}

TEST_F(Lista, SearchDialogFilters) {
    qint64 id = novaOrdem(3);
    abre();
    TF_OrdemCompraPesquisa* p = w->F_OrdemCompraPesquisa;
    ASSERT_NE(p, nullptr);
    w->B_Pesquisa_PrincipalClick();
    QCoreApplication::processEvents();
    // The initial choices: pending, closed and received, no period.
    p->SpeedButton1Click();
    int inicial = w->MainTable->RecordCount();
    for (w->MainTable->First(); !w->MainTable->Eof(); w->MainTable->Next())
        EXPECT_TRUE(QStringList({"PE", "FE", "RE"})
                        .contains(w->MainTable->FieldByName("SITUACAO").AsString()));
    EXPECT_GT(inicial, 0);
    EXPECT_EQ(w->MainTable->ParamByName("ABATE").AsInteger(), 0);

    p->NumEdit6->SetValue(double(id));
    p->SpeedButton1Click();
    ASSERT_EQ(w->MainTable->RecordCount(), 1);
    EXPECT_EQ(qint64(w->MainTable->FieldByName("Número Ordem Compra").AsFloat()), id);
    p->NumEdit6->SetValue(0);

    for (auto* c : {p->CheckBox1, p->CheckBox2, p->CheckBox3}) c->SetChecked(false);
    p->SpeedButton1Click();
    EXPECT_EQ(w->MainTable->RecordCount(), 0) << "no situation, no order";
    for (auto* c :
         {p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6})
        c->SetChecked(true);

    p->CheckBox7->SetChecked(true);
    p->CheckBox7Click();
    p->RadioGroup1->SetItemIndex(3);
    p->MerlokDateTimeEdit1->SetDate(hoje.addDays(-400));
    p->MerlokDateTimeEdit2->SetDate(hoje.addDays(400));
    p->SpeedButton1Click();
    EXPECT_EQ(w->MainTable->ParamByName("EMISSAO").AsInteger(), 1);
    for (const char* f : {"ORDEM_COMPRA", "ABATE", "FECHAMENTO"})
        EXPECT_EQ(w->MainTable->ParamByName(f).AsInteger(), 0);
    int porEmissao = w->MainTable->RecordCount();
    EXPECT_GT(porEmissao, 0);
    p->CheckBox7->SetChecked(false);
    p->CheckBox7Click();
    p->SpeedButton1Click();
    for (const char* f : {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
        EXPECT_EQ(w->MainTable->ParamByName(f).AsInteger(), 0);

    // The rancher of the order, alone and with the situations.
    PGresult* r = PQexec(
        conn, ("select e.codigo_entidade, e.id_entidade from korva_pec.ordem_compra_gado o join"
               " korva_ven.entidade e on e.id_entidade = o.id_entidade_proprietario where"
               " o.id_ordem_compra_gado = " +
               std::to_string(id))
                  .c_str());
    double codigo = std::atof(PQgetvalue(r, 0, 0)), idEntidade = std::atof(PQgetvalue(r, 0, 1));
    PQclear(r);
    p->NumEdit5->SetValue(codigo);
    p->NumEdit5Exit();
    EXPECT_FALSE(p->NumEdit1->isEnabled())
        << "the invoice rancher is off while the order rancher is set";
    EXPECT_FALSE(p->Label7->Caption().isEmpty());
    p->SpeedButton1Click();
    EXPECT_EQ(w->MainTable->ParamByName("PROPRIETARIO").AsFloat(), idEntidade);
    EXPECT_EQ(w->MainTable->ParamByName("PROPRIETARIO_NOTA").AsInteger(), 0);
    ASSERT_GT(w->MainTable->RecordCount(), 0);
    for (w->MainTable->First(); !w->MainTable->Eof(); w->MainTable->Next())
        EXPECT_EQ(w->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat(), idEntidade);
    p->NumEdit5->SetValue(0);
    p->NumEdit5Exit();
    EXPECT_TRUE(p->NumEdit1->isEnabled());
    EXPECT_EQ(p->Label7->Caption(), "<Todos>");

    // A rancher code given as assessor is refused and cleared.
    ui::Dialogs::clearLog();
    PGresult* q =
        PQexec(conn,
               "select e.codigo_entidade from korva_ven.entidade e where not exists (select 1 from"
               " korva_ven.relacionamento_entidade r join korva_ven.tipo_entidade t on"
               " t.id_tipo_entidade = r.id_tipo_entidade where r.id_entidade = e.id_entidade and"
               " t.codigo_tipo_entidade = 6) limit 1");
    double naoAssessor = std::atof(PQgetvalue(q, 0, 0));
    PQclear(q);
    p->NumEdit4->SetValue(naoAssessor);
    p->NumEdit4Exit();
    ASSERT_NE(ui::Dialogs::last(), nullptr);
    EXPECT_EQ(ui::Dialogs::last()->text, "O Código selecionado não é um assessor válido! ");
    EXPECT_EQ(p->NumEdit4->Value(), 0);
}

TEST_F(Lista, LineSelectorChangesTheList) {
    abre();
    w->DBLookupComboBox1->SetKeyValue(3.0);
    w->DBLookupComboBox1CloseUp();
    EXPECT_EQ(w->LinhaSelecionada(), 3);
    EXPECT_EQ(w->EmpresaSelecionada(), 2);
    for (w->MainTable->First(); !w->MainTable->Eof(); w->MainTable->Next())
        EXPECT_EQ(w->MainTable->FieldByName("ID_LINHA_PRODUCAO").AsFloat(), 3);
    EXPECT_GT(w->MainTable->RecordCount(), 0) << "the demo plant has orders on line 3";
}

TEST_F(Lista, SwitchesLanguageWhileOpen) {
    novaOrdem(0);
    abre();
    const QDate domingo =
        w->DBPlanner2->periodStart().addDays(7 - w->DBPlanner2->periodStart().dayOfWeek());
    struct Caso {
        int idioma;
        const char *titulo, *novo, *localiza, *linha, *fechar, *legenda, *canceladas, *domingo,
            *dica, *situacao;
    };
    const Caso casos[] = {
        {ui::langEnglish, "Raw Material Purchase Orders", "&New", "&Find", "Production Line",
         "&Close", "Legend:", "Cancelled", "Sunday", "Close Purchase Order", "Pending"},
        {ui::langSpanish, "Órdenes de Compra de Materia Prima", "&Nuevo", "&Localiza",
         "Línea Producción", "&Cerrar", "Leyenda:", "Canceladas", "Domingo", "Cierra Orden Compra",
         "Pendiente"},
        {ui::langPortuguese, "Ordens de Compra de Matéria Prima", "&Novo", "&Localiza",
         "Linha Produção", "&Fechar", "Legenda:", "Canceladas", "Domingo", "Fecha Ordem Compra",
         "Pendente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(w->Caption(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w->B_Novo->Caption(), QString::fromUtf8(c.novo));
        EXPECT_EQ(w->B_Localiza->Caption(), QString::fromUtf8(c.localiza));
        EXPECT_EQ(w->Label1->Caption(), QString::fromUtf8(c.linha));
        EXPECT_EQ(w->SpeedButton1->Caption(), QString::fromUtf8(c.fechar));
        EXPECT_EQ(w->Label3->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(w->Label9->Caption(), QString::fromUtf8(c.canceladas));
        EXPECT_EQ(SlaughterCalendar::dayName(domingo), QString::fromUtf8(c.domingo));
        // The hint follows the row's situation in the new language (a pending order here).
        ASSERT_TRUE(w->MainTable->Locate(QStringLiteral("SITUACAO"), QStringLiteral("PE")));
        w->MainTableAfterScroll();
        EXPECT_EQ(w->SpeedButton1->Hint(), QString::fromUtf8(c.dica));
        // The situation's description, which the server gives in Portuguese.
        EXPECT_EQ(w->MainTable->FieldByName(QStringLiteral("Descrição Situação")).DisplayText(),
                  QString::fromUtf8(c.situacao));
    }
}

TEST_F(Lista, SearchDialogShowsTodayAndClosesOnEsc) {
    abre();
    TF_OrdemCompraPesquisa* p = w->F_OrdemCompraPesquisa;
    w->B_Pesquisa_PrincipalClick();
    QCoreApplication::processEvents();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->Caption(), "Pesquisa Ordem de Compra");
    EXPECT_EQ(p->RadioGroup1->ItemIndex(), 1) << "\"Abate\" chosen at start";
    EXPECT_FALSE(p->RadioGroup1->isEnabled());
    // Today in both dates, while the period is not chosen yet.
    EXPECT_EQ(p->MerlokDateTimeEdit1->Date(), frame::DataHoraServidor().date());
    EXPECT_EQ(p->MerlokDateTimeEdit2->Date(), frame::DataHoraServidor().date());
    // The number and the codes start empty, not at 0.
    for (auto* e : {p->NumEdit6, p->NumEdit4, p->NumEdit5, p->NumEdit1}) {
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        EXPECT_DOUBLE_EQ(e->Value(), 0);
    }
    // Esc closes it from a field of any page, as its "&Sair".
    for (QWidget* campo : std::initializer_list<QWidget*>{p->NumEdit6, p->CheckBox1}) {
        w->B_Pesquisa_PrincipalClick();
        p->activateWindow();
        campo->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(campo, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(p->isVisible()) << campo->objectName().toStdString();
    }
    // The species list's "<Todas>" row shows in the module's language.
    for (auto [idioma, todas] :
         {std::pair{ui::langEnglish, "<All>"}, std::pair{ui::langPortuguese, "<Todas>"}}) {
        ui::LangDispatcher::Main().SetActiveLanguage(idioma);
        w->B_Pesquisa_PrincipalClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(p->DBLookupComboBox1->Text(), QString::fromUtf8(todas));
        p->Close();
    }
}

TEST_F(Lista, FilterDialogNarrowsTheList) {
    frame::RegistraFiltrosPadrao();
    qint64 id = novaOrdem(2);
    abre();
    ASSERT_GT(w->MainTable->RecordCount(), 1);
    bool visto = false;
    QTimer::singleShot(0, w, [&] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
        auto* f = qobject_cast<frame::TF_FiltroGlobal2*>(QApplication::activeModalWidget());
        if (!f) return;
        visto = true;
        // The criterion names a field of the list: its alias is a column of the outer select.
        f->Q_Criterio.Append();
        f->Q_Criterio.FieldByName("CONECTOR").SetAsString("E");
        f->Q_Criterio.FieldByName("CAMPO").SetAsString(QString::fromUtf8("Número Ordem Compra"));
        f->Q_Criterio.FieldByName("OPERADOR").SetAsString("IGUAL");
        f->Q_Criterio.FieldByName("VALOR1").SetAsString(QString::number(id));
        f->Q_Criterio.Post();
        f->B_OK->Click();
    });
    w->B_FiltroClick();
    ASSERT_TRUE(visto);
    EXPECT_TRUE(ui::Dialogs::log().empty()) << "no error shown";
    ASSERT_TRUE(w->MainTable->Active());
    ASSERT_EQ(w->MainTable->RecordCount(), 1);
    EXPECT_EQ(w->MainTable->FieldByName(QString::fromUtf8("Número Ordem Compra")).AsInteger(), id);
    EXPECT_EQ(w->DBPlanner2->items().size(), 1u) << "the calendar shows what the filter kept";
}
