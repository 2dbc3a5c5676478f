/*
 * Shows the slaughter lots of one day, company and production line and lets the user add, delete
 * or shift them. The caller fills Ordem first; FormShow turns it into m_linha, m_empresa and the
 * day in the editor, which the queries are then bound to. B_LocalizaClick is the common way back
 * after a change: it reopens the table, then reads the totals, then settles the export lock and
 * the buttons. Adding and deleting go through MainTable and its update statements, while shifting
 * a lot runs a separate statement in a transaction and finds the lot again.
 */
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/schedule/EscalaSql.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraAlteraEscalaAbate.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace korva::orders {

namespace {

const ui::Traducao t("TCF_AlteraEscalaAbate");

// Runs a query whose answer is one number, taken as an integer from its first column. The callers
// use it for counts, for a yes/no flag and for the next sequence number.
qint64 conta(db::Database& db, const QString& sql, const Valores& valores) {
    Consulta c(db, sql);
    DefineParametros(*c.q, valores);
    return c.abre().Fields(0).AsInteger();
}

}  // namespace

TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(QWidget* owner)
    : frame::TF_EntryGrid5(owner), m_ui(std::make_unique<Ui::TCF_AlteraEscalaAbate>()) {
    setClassName(QStringLiteral("TF_OrdemCompraAlteraEscalaAbate"));
    setObjectName(QStringLiteral("F_OrdemCompraAlteraEscalaAbate"));
    setupLayout(*m_ui, ClientArea());
    cbLinhaProducao = m_ui->cbLinhaProducao;
    edtDataAbate = m_ui->edtDataAbate;
    SpeedButton3 = m_ui->SpeedButton3;
    SpeedButton1 = m_ui->SpeedButton1;
    MainTable->SetSQL(escala::sql::Escala);
    // Insert and delete statements are set here but no modify statement: a change of place goes
    // through escala::sql::Move instead.
    UPD_MainTable->InsertSQL = {escala::sql::InsereLote};
    UPD_MainTable->DeleteSQL = {escala::sql::ExcluiLote};
    // Append fires this handler, so the new row already has its key and its schedule when
    // B_NovoClick goes on to save it.
    MainTable->AfterInsert.add(this, [this](db::Dataset&) { MainTableAfterInsert(); });

    DBGrid1 = new ui::CxGrid(m_ui->pnlGrade, false);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_ui->layout_pnlGrade->addWidget(DBGrid1);
    DBGrid1DBTableView1 = DBGrid1->View();
    DBGrid1DBTableView1->SetDataSource(DS_MainTable);
    DBGrid1DBTableView1->SetEditing(false);
    DBGrid1DBTableView1->SetInserting(false);
    DBGrid1DBTableView1->SetDeleting(false);
    cxGridTV = DBGrid1DBTableView1;
    struct Coluna {
        const char* campo;
        QString titulo;
        int largura;
    };
    for (const Coluna& c :
         {Coluna{"SEQUENCIA", t("Sequência"), 70}, Coluna{"NUMERO_LOTE", t("Lote"), 60},
          Coluna{"CURRAL", t("Curral"), 90}, Coluna{"ID_ORDEM_COMPRA_GADO", t("O. Compra"), 75},
          Coluna{"PECUARISTA", t("Pecuarista"), 200}, Coluna{"OBSERVACAO", t("Observação"), 160},
          Coluna{"ESPECIE", t("Espécie"), 140},
          Coluna{"QUANTIDADE_PREVISTA", t("Qtd. Prevista"), 80},
          Coluna{"QUANTIDADE", t("Quantidade"), 80}})
        DBGrid1DBTableView1->CreateColumn(QStringLiteral("DBGrid1") + QLatin1String(c.campo),
                                          QLatin1String(c.campo), c.titulo, c.largura);
    // Set on open, when the dataset has its fields to look up by name.
    MainTable->AfterOpen.add(this, [](db::Dataset& ds) {
        ds.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("##,###,##0");
    });

    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    // Changing a lot is all this window does with one: no change or print of its own.
    for (ui::SpeedButton* b : {B_Altera, B_Print, B_Filtro}) b->Hide();
    // The buttons left close ranks on the strip.
    std::vector<QWidget*> faixa;
    // Asks isHidden, not isVisible: the window is not on screen yet, so its children all count as
    // not visible, while isHidden picks out those hidden on purpose. The B_Altera, B_Print and
    // B_Filtro buttons must therefore be hidden before this loop.
    for (QWidget* c : ToolBar1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden()) faixa.push_back(c);
    // findChildren gives no left-to-right order, so the buttons are sorted by position before they
    // are packed.
    std::sort(faixa.begin(), faixa.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    int x = faixa.empty() ? 0 : faixa.front()->x();
    // Each button starts where the one before it ends. With buttons 25 wide at 0, 25 and 75, the
    // third moves to 50. This is QWidget's move, called on the child, not the window's own move,
    // which shifts a lot.
    for (QWidget* c : faixa) {
        c->move(x, c->y());
        x += c->width();
    }
    Altera1->SetVisible(false);
    Imprime1->SetVisible(false);
    Filtro1->SetVisible(false);
    resize(980, 560);
}

TF_OrdemCompraAlteraEscalaAbate::~TF_OrdemCompraAlteraEscalaAbate() {
    // The view lets go of DS_MainTable while both still exist; the grid is a child widget and is
    // destroyed later, by Qt, after this body has run.
    DBGrid1DBTableView1->SetDataSource(nullptr);
}

// The day as the queries and the new row take it. It comes from the date editor, so it holds the
// order's day only once FormShow has filled that editor.
QVariant TF_OrdemCompraAlteraEscalaAbate::dia() const {
    return Dia(edtDataAbate->Date());
}

void TF_OrdemCompraAlteraEscalaAbate::FormShow() {
    // The order's line, from the lines the user may see; its company is the one shown.
    m_linha = Ordem.idLinhaProducao;
    // Starting value, kept when the order's line is not among the rows read below. When it is, the
    // company of that row replaces it: an order of company 1 on a line of company 2 shows the
    // schedule of company 2.
    m_empresa = Ordem.codigoEmpresa;
    Consulta linhas(*MainTable->database(), escala::sql::Linhas);
    db::Query& l = linhas.abre();
    QStringList itens;
    // Stays -1 when the order's line is not in the list, so no entry of the combo is chosen.
    int atual = -1;
    for (l.First(); !l.Eof(); l.Next()) {
        itens << l.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (l.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger() == m_linha) {
            atual = itens.size() - 1;
            m_empresa = l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        }
    }
    cbLinhaProducao->SetItems(itens);
    cbLinhaProducao->SetItemIndex(atual);
    edtDataAbate->SetDate(Ordem.dataAbate);
    // Line and day are fixed for as long as the window is open; m_linha, m_empresa and dia() rely
    // on that to stay in step with what is shown.
    cbLinhaProducao->SetEnabled(false);
    edtDataAbate->SetEnabled(false);
    // The parameters of the company of the line shown.
    Consulta p(*MainTable->database(), escala::sql::FechamentoEscala);
    db::Query& pq = p.p("CODIGO_EMPRESA", m_empresa).abre();
    // A company without a parameter row counts as 0, and AtivaBotoes then leaves weighings out of
    // its decision.
    m_fechamentoEscala = pq.IsEmpty() ? 0 : int(pq.Fields(0).AsInteger());
    // Bound before the base FormShow, so that the table has its day, company and line whatever
    // that step does with it.
    DefineParametros(
        *MainTable,
        {{"DATA_ABATE", dia()}, {"CODIGO_EMPRESA", m_empresa}, {"ID_LINHA_PRODUCAO", m_linha}});
    frame::TF_EntryGrid5::FormShow();
    // Reloads through B_LocalizaClick, so the totals, the export lock and the buttons get their
    // first values here too.
    Reposiciona_Registro(Ordem.idLote);
}

// Fills the captions from two sources: the first three from a query of their own, the others from
// the current row of MainTable. The table must therefore be open already.
void TF_OrdemCompraAlteraEscalaAbate::abreTotais() {
    Consulta c(*MainTable->database(), escala::sql::Total);
    DefineParametros(
        *c.q,
        {{"DATA_ABATE", dia()}, {"CODIGO_EMPRESA", m_empresa}, {"ID_LINHA_PRODUCAO", m_linha}});
    db::Query& q = c.abre();
    m_ui->txtBois->SetCaption(q.FieldByName(QStringLiteral("BOIS")).AsString());
    m_ui->txtVacas->SetCaption(q.FieldByName(QStringLiteral("VACAS")).AsString());
    m_ui->txtTotalGado->SetCaption(q.FieldByName(QStringLiteral("TOTAL")).AsString());
    // The schedule's own totals, the same on every row.
    auto total = [&](const char* campo) {
        // With no lots there is no row to read a total from, so the caption shows 0.
        return MainTable->IsEmpty() ? QStringLiteral("0")
                                    : MainTable->FieldByName(QString::fromLatin1(campo)).AsString();
    };
    m_ui->txtTotalPrevisto->SetCaption(total("QUANTIDADE_PREVISTA_TOTAL"));
    m_ui->txtTouros->SetCaption(total("TOTAL_TOURO"));
    m_ui->txtOvinos->SetCaption(total("TOTAL_OVINOS"));
    m_ui->txtOutrosMachos->SetCaption(total("TOTAL_MACHO"));
    m_ui->txtFemeas->SetCaption(total("TOTAL_FEMEA"));
}

void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick() {
    frame::TF_EntryGrid5::B_LocalizaClick();
    // The order matters from here on: the totals and the button rules both read MainTable, so the
    // reopening comes first. leTravaExportacao comes last because it renews m_exportado and
    // settles the buttons by it.
    Reabre(*MainTable,
           {{"DATA_ABATE", dia()}, {"CODIGO_EMPRESA", m_empresa}, {"ID_LINHA_PRODUCAO", m_linha}});
    abreTotais();
    AtivaBotoes();
    leTravaExportacao();
}

// Reads again whether the day has been exported and sets the buttons and menu items to match. It
// runs at each reload, so an export made elsewhere shows up after the next one.
void TF_OrdemCompraAlteraEscalaAbate::leTravaExportacao() {
    db::Database& db = *MainTable->database();
    try {
        // The second query runs only when the first gives something other than 0. With 0 there,
        // the day counts as not exported and Exportado is not queried at all.
        m_exportado = conta(db, escala::sql::TemExportacao, {}) != 0 &&
                      conta(db, escala::sql::Exportado,
                            {{"DATA_ABATE", dia()}, {"CODIGO_EMPRESA", m_empresa}}) > 0;
    } catch (const db::Error&) {
        // A check that cannot be made keeps the day locked.
        m_exportado = true;
    }
    if (m_exportado) {
        for (ui::SpeedButton* b : {B_Novo, B_Exclui, SpeedButton3, SpeedButton1})
            b->SetEnabled(false);
        for (ui::MenuItem* m : {Novo1, Altera1, Exclui1}) m->SetEnabled(false);
        return;
    }
    // Sets the buttons anew rather than leaving them alone, since an earlier locked reading may
    // have disabled them. Deleting also needs a row to delete.
    B_Novo->SetEnabled(!NO_Insert);
    B_Exclui->SetEnabled(!NO_Delete && !MainTable->IsEmpty());
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(!MainTable->IsEmpty());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    AtivaBotoes();
}

// Decides on the two shift buttons together. They need an open table with at least one lot and a
// day that is not exported.
void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes() {
    bool moves = MainTable->Active() && !MainTable->IsEmpty() && !m_exportado;
    // Weighings are counted only if the company's parameter is 1 and the buttons would otherwise
    // be on. With the parameter at 1, a single weighing of the day turns both off; with 0 the
    // count is not made.
    if (moves && m_fechamentoEscala == 1)
        moves = conta(*MainTable->database(), escala::sql::PesagensDoDia,
                      {{"DATA_ABATE", dia()}, {"CODIGO_EMPRESA", m_empresa}}) == 0;
    SpeedButton3->SetEnabled(moves);
    SpeedButton1->SetEnabled(moves);
}

// Shifts the current lot one place; procedimento is pasted into the SQL text, not bound, so it
// must stay a literal of the code such as the two passed below.
void TF_OrdemCompraAlteraEscalaAbate::move(const char* procedimento) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // Read before the statement runs, because the reload afterwards reopens the table and the
    // cursor is put back by this key.
    const qint64 lote = MainTable->FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    db::Database& db = *MainTable->database();
    // The lot, the day and the line shown in this window.
    frame::ExecutaEmTransacao(db,
                              [&] {
                                  Executa(escala::sql::Move.arg(QLatin1String(procedimento)),
                                          {{"ID_LOTE_ABATE", lote},
                                           {"DATA", dia()},
                                           {"CODIGO_EMPRESA", m_empresa},
                                           {"ID_LINHA_PRODUCAO", m_linha}},
                                          &db);
                              },
                              {});
    Reposiciona_Registro(lote);
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click() {
    move("adianta");
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click() {
    move("retarda");
}

void TF_OrdemCompraAlteraEscalaAbate::Reposiciona_Registro(qint64 idLote) {
    B_LocalizaClick();
    // The key is compared as a double, which is exact for whole numbers up to 2^53. The result is
    // not checked, so a lot that is no longer listed gives no message here.
    MainTable->Locate(QStringLiteral("ID_LOTE_ABATE"), QVariant(double(idLote)));
}

void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick() {
    if (m_exportado || !B_Novo->Enabled()) return;
    // Comes before Append: when it returns false, no row has been started and there is nothing to
    // undo.
    if (!LancarLoteAbatePreco(*MainTable->database(), Ordem.idOrdem)) return;
    try {
        MainTable->Append();
    } catch (...) {
        // The new row never stays half made in the schedule.
        if (MainTable->State() == db::DatasetState::Insert) MainTable->Cancel();
        throw;
    }
    // The callback drops the pending row from the table's cache. The reload that follows replaces
    // the provisional sequence with the stored one.
    frame::GravaRegistro(*MainTable, {}, [this] { MainTable->CancelUpdates(); });
    B_LocalizaClick();
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterInsert() {
    auto& q = *MainTable;
    q.FieldByName(QStringLiteral("ID_LOTE_ABATE"))
        .SetValue(frame::ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_LOTE_ABATE")));
    q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem.idOrdem);
    q.FieldByName(QStringLiteral("PECUARISTA")).SetValue(Ordem.pecuarista);
    // Day, company and line are the same values the table is opened with, so the new lot belongs
    // to the schedule on screen.
    q.FieldByName(QStringLiteral("DATA")).SetValue(dia());
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(m_empresa);
    q.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetValue(m_linha);
    // The sequence shown until the schedule comes back; the server gives the stored one under
    // the day's lock. A failure to read it is the user's to see, never an empty day.
    q.FieldByName(QStringLiteral("SEQUENCIA"))
        .SetValue(conta(*q.database(), escala::sql::ProximaSequencia,
                        {{"DATA_ABATE", dia()},
                         {"CODIGO_EMPRESA", m_empresa},
                         {"ID_LINHA_PRODUCAO", m_linha}}));
}

void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick() {
    if (m_exportado || !MainTable->Active() || MainTable->IsEmpty()) return;
    const qint64 lote = MainTable->FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    Consulta d(*MainTable->database(), escala::sql::DependentesLote);
    db::Query& q = d.p("ID_LOTE_ABATE", lote).abre();
    // Pens are tested before weighings and prices, and the first hit ends the method: a lot with 2
    // pens and 5 other records gets just the message about pens.
    if (q.FieldByName(QStringLiteral("CURRAIS")).AsInteger() > 0) {
        ui::MessageBox(t("O Lote não pode ser excluído.") + QLatin1Char('\r') +
                           t("Verifique na Escala do Abate a Alocação de Currais"),
                       t("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    if (q.FieldByName(QStringLiteral("REGISTROS")).AsInteger() > 0) {
        ui::MessageBox(t("O Lote não pode ser excluído.") + QLatin1Char('\r') +
                           t("O Lote já possui pesagens ou preços lançados."),
                       t("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    frame::ExcluiRegistroAtual(*MainTable, {});
    B_LocalizaClick();
}

}  // namespace korva::orders
