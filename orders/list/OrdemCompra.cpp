/*
 * Runs the purchase order window, a calendar of slaughter days laid over the order query, with
 * buttons that take the selected order from one situation to another. B_LocalizaClick binds
 * company, production line and period and opens MainTable, whose events then rebuild or patch the
 * calendar. Clicks on the calendar move MainTable's cursor, and the row under the cursor decides
 * the look and state of the buttons through MainTableAfterScroll and AtivaBotoes. Company and line
 * come from the current row of Q_Empresa, so that query has to be open and positioned before the
 * others are bound.
 */
#include "orders/list/OrdemCompra.h"

#include "frame/module/Modulo.h"
#include "frame/routines/U_KORVA.h"
#include "orders/list/OrdemCompraPesquisa.h"
#include "orders/list/OrdemCompraRegras.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/Situacao.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace korva::orders {

// Set by the factory in RegistraOrdemCompra and cleared by the destructor of the window it points
// to.
TF_OrdemCompra* F_OrdemCompra = nullptr;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");
const QString kDataAbate = QStringLiteral("Data Abate");

// The unique_ptr passed in owns the query; the returned raw pointer is valid only as long as that
// owner keeps it.
db::Query* novaQuery(std::unique_ptr<db::Query>& q, const QString& name, const QStringList& sql) {
    q = std::make_unique<db::Query>();
    q->Name = name;
    q->SetSQL(sql);
    return q.get();
}

// The pictures of the hidden images the bottom buttons take.
QIcon desenhaImagem(const QString& name) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::darkGreen, 2);
    if (name == u"ImageFechar") {
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawRect(3, 6, 10, 8);
        // Qt counts arc angles in sixteenths of a degree: 180 * 16 is a half circle, which makes
        // the shackle above the padlock's body.
        p.drawArc(5, 1, 6, 10, 0, 180 * 16);
    } else if (name == u"ImageCancelar") {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
    } else if (name == u"ImageCalcular") {
        p.setPen(QPen(QColor(128, 0, 128), 2));
        p.drawRect(3, 2, 10, 12);
        p.drawLine(5, 6, 11, 6);
        p.drawLine(5, 10, 11, 10);
    } else if (name == u"ImageAprovar") {
        p.setPen(QPen(Qt::blue, 2));
        p.drawLine(2, 8, 6, 12);
        p.drawLine(6, 12, 14, 3);
    } else {  // ImageRetorna: the undo arrow
        // Any name not matched above ends up here, so a new image needs its own branch or it is
        // drawn as this arrow.
        p.setPen(pen);
        // Starts at the top (90 degrees) and runs 270 degrees clockwise, the negative span giving
        // the direction.
        p.drawArc(3, 3, 10, 10, 90 * 16, -270 * 16);
        p.drawLine(8, 1, 8, 5);
        p.drawLine(8, 3, 5, 3);
    }
    return QIcon(pm);
}

}  // namespace

TF_OrdemCompra::TF_OrdemCompra(QWidget* owner) : TF_EntryGrid5(owner) {
    setClassName(QStringLiteral("TF_OrdemCompra"));
    setObjectName(QStringLiteral("F_OrdemCompra"));
    setupLayout(static_cast<Ui::TF_OrdemCompra&>(*this), ClientArea());

    MainTable->SetSQL(sql::Lista());
    UPD_MainTable->ModifySQL = sql::UpdModify();
    UPD_MainTable->InsertSQL = sql::UpdInsert();
    UPD_MainTable->DeleteSQL = sql::UpdDelete();
    UPD_MainTable->StaleMessage = sql::kMsgAlteradaPorOutroProcesso;
    MainTable->AfterInsert.add(this, [this](db::Dataset&) { MainTableAfterInsert(); });
    MainTable->AfterScroll.add(this, [this](db::Dataset&) { MainTableAfterScroll(); });
    MainTable->BeforePost.add(this, [this](db::Dataset&) { MainTableBeforePost(); });
    MainTable->BeforeDelete.add(this, [this](db::Dataset&) { MainTableBeforeDelete(); });

    Q_Parametro_Compra =
        novaQuery(m_parametroCompra, QStringLiteral("Q_Parametro_Compra"), sql::ParametroCompra());
    // Tied to the opening of the query, so the forecast button is decided again each time the
    // parameters are loaded for a company.
    Q_Parametro_Compra->AfterOpen.add(this,
                                      [this](db::Dataset&) { Q_Parametro_CompraAfterOpen(); });
    Q_Parametros = novaQuery(m_parametros, QStringLiteral("Q_Parametros"), sql::Parametros());
    Q_Permissao = novaQuery(m_permissao, QStringLiteral("Q_Permissao"), sql::Permissao());
    Q_Empresa = novaQuery(m_empresa, QStringLiteral("Q_Empresa"), sql::Empresa());
    Q_VerificaSituacao = novaQuery(m_verifica, QStringLiteral("Q_VerificaSituacao"),
                                   sql::VerificaSituacaoPropriedade());
    Q_TotalOrdemCompra = novaQuery(m_total, QStringLiteral("Q_TotalOrdemCompra"), sql::Total());
    DS_Empresa = new db::DataSource(Q_Empresa, this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));

    // Drawn once and kept by name, because AtivaBotoes looks the pictures up again at every change
    // of row.
    for (const char* n :
         {"ImageFechar", "ImageCancelar", "ImageCalcular", "ImageAprovar", "ImageRetorna"})
        m_imagens[QString::fromLatin1(n)] = desenhaImagem(QString::fromLatin1(n));

    // Comes last because it connects the controls to the data sources and queries prepared above.
    montaLayout();
}

TF_OrdemCompra::~TF_OrdemCompra() {
    // The test keeps the destruction of one window from clearing a pointer that already refers to
    // another.
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::montaLayout() {
    // "&Pesquisa" is shown here: the buttons after it make room for it.
    const int desde = B_Pesquisa_Principal->x();
    // Only direct children at or right of the search button are moved, each by that button's
    // width. With the button at x 100 and 30 wide, one at 130 goes to 160 and one at 70 stays.
    for (QWidget* w : ToolBar1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != B_Pesquisa_Principal && w->x() >= desde)
            w->move(w->x() + B_Pesquisa_Principal->width(), w->y());
    B_Pesquisa_Principal->Show();
    B_Pesquisa_Principal->OnClick = [this] { B_Pesquisa_PrincipalClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(Operacao::Novo); };
    // The layout's extra buttons go into the strip, after "&Sair".
    const int x = B_Sair->geometry().right() + 8;
    for (ui::SpeedButton* b : {b_enviar, btnReprogramar, btnFecharPrevisao}) {
        // The geometry is read before setParent, which hides the widget and moves it to the corner
        // of its new parent; hence also the setGeometry and show that follow.
        const QRect r = b->geometry();
        b->setParent(ToolBar1);
        b->setGeometry(r.translated(x, 0));
        b->show();
    }
    // Deleted only after the three buttons have moved out, since a Qt widget takes its remaining
    // children with it.
    delete BotoesDaBarra;
    BotoesDaBarra = nullptr;
    // Stays hidden until Q_Parametro_CompraAfterOpen finds that the company uses the forecast
    // closing.
    btnFecharPrevisao->Hide();

    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->OnCloseUp = [this] { DBLookupComboBox1CloseUp(); };

    // A single click only moves the cursor; the Scrolled event that follows marks the item and the
    // buttons adapt to the new row.
    connect(DBPlanner2, &SlaughterCalendar::itemClicked, this, [this](qint64 key) {
        ui::guarded([&] {
            if (MainTable->Active()) MainTable->Locate(kNumero, QVariant(key));
        });
    });
    connect(DBPlanner2, &SlaughterCalendar::itemDoubleClicked, this,
            [this](qint64 key) { ui::guarded([&] { DBPlanner2ItemDblClick(key); }); });
    connect(DBPlanner2, &SlaughterCalendar::itemMoved, this,
            [this](qint64 key, const QDate& dia, int) {
                ui::guarded([&] { DBPlanner2ItemMove(key, dia); });
            });
    connect(DS_MainTable, &db::DataSource::changed, this,
            [this](db::DatasetEvent ev, int row, db::Field*) {
                // Events that change which rows exist rebuild the whole calendar, a change inside
                // one row redraws only that order's item, and a move of the cursor only shifts the
                // selection.
                switch (ev) {
                    case db::DatasetEvent::Opened:
                    case db::DatasetEvent::Closed:
                    case db::DatasetEvent::RowsReset:
                    case db::DatasetEvent::RowInserted:
                    case db::DatasetEvent::RowRemoved:
                        atualizaCalendario();
                        break;
                    case db::DatasetEvent::RowChanged:
                        atualizaItemCalendario(row);
                        break;
                    case db::DatasetEvent::Scrolled:
                        if (!MainTable->IsEmpty())
                            DBPlanner2->setSelectedKey(MainTable->FieldByName(kNumero).AsInteger());
                        break;
                    default:
                        break;
                }
            });

    // The buttons look their action up in this map at the moment of the click. An entry can
    // therefore be replaced later, and AtivaBotoes keeps a button without an entry disabled.
    Transicoes[SpeedButton1] = [this] { SpeedButton1Click(); };
    Transicoes[SpeedButton2] = [this] { SpeedButton2Click(); };
    Transicoes[SpeedButton3] = [this] { SpeedButton3Click(); };
    Transicoes[SpeedButton4] = [this] { SpeedButton4Click(); };
    b_enviar->OnClick = [this] { b_enviarClick(); };
    btnReprogramar->OnClick = [this] { btnReprogramarClick(); };
    btnFecharPrevisao->OnClick = [this] { btnFecharPrevisaoClick(); };
    for (ui::SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        b->OnClick = [this, b] {
            auto it = Transicoes.find(b);
            if (it != Transicoes.end() && it->second) it->second();
        };
    // The legend, in the situations' own colours.
    namespace st = situacao;
    // Takes the colours from the same function as the calendar items, so the legend and the orders
    // cannot drift apart.
    const std::pair<ui::Label*, const QString&> legenda[] = {
        {Label4, st::Pendente}, {Label5, st::Fechada},   {Label6, st::Aprovada},
        {Label7, st::Recebida}, {Label8, st::Calculada}, {Label9, st::Cancelada}};
    for (const auto& [rotulo, codigo] : legenda) rotulo->SetFontColor(st::Cor(codigo));
    resize(1100, 700);
}

void TF_OrdemCompra::FormLanguageChanged() {
    TF_EntryGrid5::FormLanguageChanged();
    MainTableAfterScroll();  // the hints and the forecast caption follow the row
    atualizaCalendario();    // the orders' texts on the calendar too
    DBPlanner2->viewport()->update();
}

void TF_OrdemCompra::Q_Parametro_CompraAfterOpen() {
    // The forecast button only where the company closes its slaughter forecast.
    btnFecharPrevisao->SetVisible(
        !Q_Parametro_Compra->IsEmpty() &&
        Q_Parametro_Compra->FieldByName(QStringLiteral("UTILIZA_FECHAMENTO_PREVISAO"))
                .AsInteger() == 1);
}

QIcon TF_OrdemCompra::Imagem(const QString& name) const {
    // An unknown name gives an empty icon instead of an error.
    auto it = m_imagens.find(name);
    return it == m_imagens.end() ? QIcon() : it->second;
}

// Returns 0 when no line is loaded, and that 0 is then bound to the order query as its line.
qint64 TF_OrdemCompra::LinhaSelecionada() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty()
               ? Q_Empresa->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger()
               : 0;
}

qint64 TF_OrdemCompra::EmpresaSelecionada() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty()
               ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()
               : 0;
}

QDate TF_OrdemCompra::DataBase() const {
    // An empty or invalid date falls back to the server's day, not the workstation's.
    QDate d = cxDatePeriodo->Date();
    return d.isValid() ? d : frame::DataHoraServidor().date();
}

void TF_OrdemCompra::FormCreate() {
    TF_EntryGrid5::FormCreate();
    F_OrdemCompraPesquisa = ui::Form::make<TF_OrdemCompraPesquisa>(this);
}

void TF_OrdemCompra::FormDestroy() {
    TF_EntryGrid5::FormDestroy();
    // The pointer is cleared after Free because B_Pesquisa_PrincipalClick tests it before showing
    // the search window.
    if (F_OrdemCompraPesquisa) {
        F_OrdemCompraPesquisa->Free();
        F_OrdemCompraPesquisa = nullptr;
    }
}

// The order of the steps matters. The company list is opened first because every later query is
// bound with the company it is positioned on. The base date is set before the search because the
// calendar's period is computed from it, and the permission is loaded before the search because
// opening MainTable already sets the buttons, which depend on whether the user may approve.
void TF_OrdemCompra::FormShow() {
    TF_EntryGrid5::FormShow();
    // Has to be set before B_LocalizaClick, which scrolls the calendar to the base date only while
    // this is true.
    reposicionar_calendario = true;
    Q_Empresa->Close();
    Q_Empresa->Open();
    Q_Empresa->First();  // lines of the connected company come first
    if (!Q_Empresa->IsEmpty())
        DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").Value());
    cxDatePeriodo->SetDate(frame::DataHoraServidor().date());
    Q_Permissao->Close();
    m_usuario = frame::RetornaUsuario();
    Q_Permissao->ParamByName(QStringLiteral("USUARIO")).SetAsString(m_usuario);
    Q_Permissao->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaSelecionada());
    Q_Permissao->Open();
    B_LocalizaClick();
    form = QStringLiteral("O");
    Q_Parametro_Compra->Close();
    Q_Parametro_Compra->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaSelecionada());
    Q_Parametro_Compra->Open();
    // Run once more now that all the parameter queries are open; it does nothing if the period has
    // no order.
    AtivaBotoes(*MainTable);
}

void TF_OrdemCompra::DBLookupComboBox1CloseUp() {
    QVariant linha = DBLookupComboBox1->KeyValue();
    // With nothing chosen the company list keeps its position, and the search below still reloads
    // the orders for it.
    if (!linha.isNull()) Q_Empresa->Locate(QStringLiteral("ID_LINHA_PRODUCAO"), linha);
    B_LocalizaClick();
}

void TF_OrdemCompra::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    // Reopened before MainTable, because the calendar items built while MainTable opens read the
    // forecast parameter, and the buttons read the approval parameter, of the company just
    // selected.
    for (db::Query* q : {Q_Parametros, Q_Parametro_Compra}) {
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaSelecionada());
        q->Open();
    }
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaSelecionada());
    MainTable->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(LinhaSelecionada());
    // Bound on every search, together with ABATE, so that no value left in these parameters by an
    // earlier use of the query carries over.
    for (const char* p : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                          "ID_ORDEM_COMPRA_GADO", "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        MainTable->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    MainTable->ParamByName(QStringLiteral("ABATE")).SetAsInteger(1);
    // The parameters are numbered from 1 and the list from 0, so entry 0 goes to SITUACAO1. The
    // SQL needs one such parameter for each entry of situacao::Todas.
    for (int i = 0; i < int(situacao::Todas.size()); ++i)
        MainTable->ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1))
            .SetAsString(situacao::Todas[i]);

    // The calendar's period: fourteen days either side of the base date. (The planner has
    // no month of its own to set, so the month and year of the base date are not read.)
    DBPlanner2->setPeriod(DataBase().addDays(-14), 29);
    if (reposicionar_calendario) ReposicionarCalendario();

    // The limits are taken from the calendar itself, so the period must be set before this point
    // and the orders loaded are those of the days on display.
    MainTable->ParamByName(QStringLiteral("DATA_INICIO"))
        .SetAsDateTime(QDateTime(DBPlanner2->periodStart(), QTime(0, 0)));
    MainTable->ParamByName(QStringLiteral("DATA_FIM"))
        .SetAsDateTime(QDateTime(DBPlanner2->periodEnd(), QTime(0, 0)));
    MainTable->Open();
    // Opening the table has refilled the calendar and selected an item, so the base date is
    // brought into view again.
    if (reposicionar_calendario) ReposicionarCalendario();
}

// Fourteen days before, the base day and fourteen after make 29. For a base date of 20 March the
// period starts on 6 March and ends on 3 April, and day 14, counted from zero, is 20 March itself.
void TF_OrdemCompra::ReposicionarCalendario() {
    DBPlanner2->setPeriod(DataBase().addDays(-14), 29);
    DBPlanner2->scrollToDay(14);
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick() {
    if (F_OrdemCompraPesquisa) F_OrdemCompraPesquisa->Show();
}

// Reads whatever row MainTable is on, so callers run it inside withRow to choose the order.
void TF_OrdemCompra::DBPeriodSource1FieldsToItem(CalendarItem& Item) {
    db::Query& t = *MainTable;
    Item.key = t.FieldByName(kNumero).AsInteger();
    Item.day = t.FieldByName(kDataAbate).AsDate();
    Item.position = int(t.FieldByName(QStringLiteral("CAMPO_RESOURCE")).AsInteger());
    Item.html =
        TextoCalendarioTraduzido(t.FieldByName(QStringLiteral("NUMERO_DESCRICAO_OC")).AsString());
    // Built from the lines of the translated text, so Item.html has to be filled first; the full
    // names of the two people are passed along for it.
    Item.toolTip = LinhasCalendarioInteiras(
        calendarLines(Item.html), {t.FieldByName(QStringLiteral("Pecuarista")).AsString(),
                                   t.FieldByName(QStringLiteral("Assessor Pecuário")).AsString()});
    Item.fontColor = situacao::Cor(t.FieldByName(QStringLiteral("SITUACAO")).AsString());
    const bool previsao =
        Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
        Q_Parametro_Compra->FieldByName("UTILIZA_FECHAMENTO_PREVISAO").AsInteger() == 1;
    // The grey background needs both the company's parameter and the row's own state; with the
    // parameter off, a closed day looks like any other.
    if (previsao && t.FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString() == u"F")
        Item.color = ui::colors::clBtnFace;  // the day's forecast is closed
}

void TF_OrdemCompra::atualizaCalendario() {
    // Stays empty when the table is closed, and handing over the empty list clears the calendar.
    std::vector<CalendarItem> items;
    if (MainTable->Active()) {
        items.reserve(MainTable->RecordCount());
        for (int r = 0; r < MainTable->RecordCount(); ++r) {
            // Inside the callback the field reads refer to row r; the key selected after the loop
            // is read from the cursor's own row.
            MainTable->withRow(r, [&] {
                CalendarItem it;
                DBPeriodSource1FieldsToItem(it);
                items.push_back(std::move(it));
            });
        }
    }
    DBPlanner2->setItems(std::move(items));
    if (MainTable->Active() && !MainTable->IsEmpty())
        DBPlanner2->setSelectedKey(MainTable->FieldByName(kNumero).AsInteger());
}

// The item of one row that changed; the others stay as they are laid out.
void TF_OrdemCompra::atualizaItemCalendario(int row) {
    // A row number that no longer fits the table cannot be patched, so the whole calendar is
    // rebuilt instead.
    if (!MainTable->Active() || row < 0 || row >= MainTable->RecordCount())
        return atualizaCalendario();
    CalendarItem it;
    MainTable->withRow(row, [&] { DBPeriodSource1FieldsToItem(it); });
    DBPlanner2->updateItem(std::move(it));
}

void TF_OrdemCompra::MainTableAfterInsert() {
    db::Query& t = *MainTable;
    // The number is drawn as soon as the row is inserted, before the order is saved, and serves as
    // both the visible order number and the record's key.
    const qint64 numero =
        frame::ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ORDEM_COMPRA_GADO"));
    t.FieldByName(kNumero).SetAsInteger(numero);
    t.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(numero);
    t.FieldByName(QStringLiteral("Empresa")).SetAsInteger(EmpresaSelecionada());
    t.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(LinhaSelecionada());
    // The query exposes the situation twice and both fields start with the same code; the buttons
    // and the item colours read SITUACAO.
    t.FieldByName(QStringLiteral("Situação")).SetAsString(situacao::Pendente);
    t.FieldByName(QStringLiteral("SITUACAO")).SetAsString(situacao::Pendente);
    // The server's day, as every date the rules compare.
    const QDateTime hoje(frame::DataHoraServidor().date(), QTime(0, 0));
    for (const char* f : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        t.FieldByName(QString::fromUtf8(f)).SetAsDateTime(hoje);
    t.FieldByName(QStringLiteral("Comprador")).SetAsString(frame::RetornaUsuario());
    t.FieldByName(QStringLiteral("Peso Morto")).SetAsFloat(1);
    t.FieldByName(QStringLiteral("Pesar Balança")).SetAsFloat(1);
    t.FieldByName(QStringLiteral("VALOR_ICMS")).SetAsFloat(1.0);
    t.FieldByName(QStringLiteral("Código Moeda")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("Tipo Frete")).SetAsString(QStringLiteral("C"));
    t.FieldByName(QStringLiteral("TIPO_ABATE")).SetAsString(QStringLiteral("P"));
    // These start at 0 so that a new order carries a number in them rather than null.
    for (const char* f :
         {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL",
          "Valor Total", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
          "COMPRA_TRANSFERENCIA", "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA",
          "RASTREADO", "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO",
          "IMPRIMIR_ETIQUETA_COURO", "VALOR_BASE_MACHO"})
        t.FieldByName(QString::fromUtf8(f)).SetAsFloat(0);
    db::Query qtd;
    qtd.SetSQL(sql::QuantidadeNoDia());
    qtd.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(hoje);
    qtd.Open();
    // The count of orders already on that day becomes the new item's position: with three orders
    // at positions 0, 1 and 2, the new one gets 3.
    t.FieldByName(QStringLiteral("CAMPO_RESOURCE"))
        .SetAsInteger(qtd.IsEmpty() ? 0 : qtd.FieldByName("QTD").AsInteger());
}

void TF_OrdemCompra::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    desativaComandosFuturos();
    // FindField gives null for a column the query does not have, so such a column is skipped here.
    // The handler changes only the text shown, not the value stored.
    if (db::Field* f = MainTable->FindField(QStringLiteral("PREVIDENCIA")))
        f->OnGetText = [](const db::Field& f, bool) { return TextoPrevidencia(f.AsString()); };
    // The situation's description is the server's Portuguese; shown in the module's language.
    if (db::Field* f = MainTable->FindField(QStringLiteral("Descrição Situação")))
        db::ValoresTraduzidos(*f, "TF_OrdemCompra",
                              {QT_TRANSLATE_NOOP("TF_OrdemCompra", "Pendente"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fechada"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Recebida"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Calculada"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aprovada"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Cancelada")});
    if (db::Field* f = MainTable->FindField(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")))
        db::ValoresTraduzidos(*f, "TF_OrdemCompra",
                              {QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aceita"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Recusada"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Pendente")});
    // Sets one display format on a list of fields and passes over names that are not in the
    // result, so the lists below tolerate a changed query.
    auto mascara = [this](std::initializer_list<const char*> campos, const QString& m) {
        for (const char* c : campos)
            if (db::Field* f = MainTable->FindField(QString::fromUtf8(c))) f->DisplayFormat = m;
    };
    mascara({"Distância Terra",
             "Distância Asfalto",
             "Distância Total",
             "Valor Total",
             "ALIQUOTA_ICMS",
             "REDUCAO_ICMS",
             "VALOR_ICMS",
             "VALOR_FUNRURAL",
             "ALIQUOTA_FUNRURAL",
             "KM_FRETE",
             "VALOR_TOTAL_FRETE",
             "TOTAL_PAUTA",
             "CABECA",
             "VALOR_COMISSAO",
             "RENDIMENTO_NEGOCIADO",
             "RENDIMENTO_REAL",
             "PREJUIZO_LUCRO_LOTE",
             "AUMENTO_DIMINUICAO_CUSTO",
             "MEDIA_INDICADORES",
             "PESO_APLICADO_INDICADORES",
             "MEDIA_HEDGE",
             "PESO_APLICADO_HEDGE",
             "VALOR_FAT_BASE",
             "VALOR_FAT_PRAZO",
             "VALOR_FAT_FUNRURAL",
             "VALOR_FAT_ACERTO",
             "VALOR_BASE_MACHO",
             "AJUSTE_MACHO_PRAZO",
             "PESO_APLICADO_CONTRATO"},
            QStringLiteral("##,###,##0.00"));
    mascara({"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"},
            QStringLiteral("##,###,##0.000"));
    mascara({"PERCENTUAL_ACRESCIMO_FUNRURAL"}, QStringLiteral("##,###,##0.0"));
}

void TF_OrdemCompra::MainTableAfterPost() {
    TF_EntryGrid5::MainTableAfterPost();
    desativaComandosFuturos();
}

void TF_OrdemCompra::MainTableAfterDelete() {
    TF_EntryGrid5::MainTableAfterDelete();
    desativaComandosFuturos();
}

// The order commands need an order.
void TF_OrdemCompra::desativaComandosFuturos() {
    const bool ordem = MainTable->Active() && !MainTable->IsEmpty();
    for (ui::SpeedButton* b : {B_Print, b_enviar, btnReprogramar, btnFecharPrevisao})
        b->SetEnabled(ordem);
    Imprime1->SetEnabled(ordem);
    // Dragging an item changes the order's slaughter day, so it is allowed only where updating is.
    DBPlanner2->setMovable(!NoUpdate());
}

void TF_OrdemCompra::MainTableAfterScroll() {
    AtivaBotoes(*MainTable);
    // Without a row the state is an empty text, from which BotaoPrevisao still gives a caption and
    // a hint, while AtivaBotoes leaves its buttons as they were.
    const QString escala =
        MainTable->Active() && !MainTable->IsEmpty()
            ? MainTable->FieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).AsString()
            : QString();
    TextoBotao t = BotaoPrevisao(escala);
    btnFecharPrevisao->SetCaption(t.caption);
    btnFecharPrevisao->SetHint(t.hint);
}

QString TF_OrdemCompra::UsuarioConectado() const {
    // Before FormShow has stored the name, it is asked for directly.
    return m_usuario.isEmpty() ? frame::RetornaUsuario() : m_usuario;
}

void TF_OrdemCompra::AtivaBotoes(db::Query& M_Table) {
    if (!M_Table.Active() || M_Table.IsEmpty()) return;
    const QString usuario = UsuarioConectado();
    // Approving takes two things: the company's parameter set to 1 and a permission row whose user
    // equals the connected one. If either query is closed or empty, the user is not an approver.
    const bool aprovador =
        Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
        Q_Parametros->FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsInteger() == 1 &&
        Q_Permissao->Active() && !Q_Permissao->IsEmpty() &&
        Q_Permissao->FieldByName(QStringLiteral("USUARIO")).AsString() == usuario;
    auto estados =
        EstadosBotoes(M_Table.FieldByName(QStringLiteral("SITUACAO")).AsString(), aprovador);
    // A situation without defined button states leaves the buttons as the previous row set them.
    if (!estados) return;
    ui::SpeedButton* botoes[4] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4};
    for (int i = 0; i < 4; ++i) {
        const EstadoBotao& e = (*estados)[i];
        botoes[i]->SetGlyph(Imagem(e.image));
        botoes[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        botoes[i]->setProperty("Glyph", e.image);
        botoes[i]->SetHint(e.hint);
        // A transition the module does not offer yet keeps its button disabled.
        const bool disponivel = Transicoes.count(botoes[i]) && Transicoes[botoes[i]];
        // The state is optional. When absent, the button keeps what it had; false disables it;
        // true enables it only if its transition exists. The property set below records the state
        // asked for, even when the button stays disabled for lack of a transition.
        if (e.enabled) botoes[i]->SetEnabled(*e.enabled && disponivel);
        botoes[i]->setProperty("EstadoSituacao", e.enabled ? QVariant(*e.enabled) : QVariant());
    }
}

void TF_OrdemCompra::DBPlanner2ItemDblClick(qint64 key) {
    MainTable->Locate(kNumero, QVariant(key));
    // Opens the order through the change button's own handler, so a double click obeys the same
    // permission as the button.
    if (B_Altera->Enabled() && B_Altera->OnClick) B_Altera->OnClick();
}

namespace {

// The SQL passed in has to take the order number and return a column EXISTE; no row, or a value
// other than 1, counts as false.
bool existe(const QStringList& sql, qint64 ordem) {
    db::Query q;
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("EXISTE")).AsInteger() == 1;
}

}  // namespace

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
    return existe(sql::ExisteEscalaAbate(), MainTable->FieldByName(kNumero).AsInteger());
}

bool TF_OrdemCompra::VerificaExisteAbate() {
    return existe(sql::ExisteAbate(), MainTable->FieldByName(kNumero).AsInteger());
}

// Asks the server for the situation instead of trusting the loaded row, which another user may
// have outdated. On refusal it shows the reason itself and returns false, so callers only need to
// stop.
bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
    db::Query q;
    q.SetSQL(sql::SituacaoOrdem());
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .SetAsInteger(MainTable->FieldByName(kNumero).AsInteger());
    q.Open();
    const QString atual =
        q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    const qint64 modificacao =
        q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("MODIFICAO_OC")).AsInteger();
    // The callback is optional; when none is set, the exceptions below that depend on it do not
    // apply.
    const bool inclui = habilitaBotaoInclui ? habilitaBotaoInclui() : false;
    // Translates at the time of the call; the literals are wrapped in QT_TRANSLATE_NOOP below so
    // that Qt's tools still find them. It returns false so that a check can refuse in one
    // statement.
    auto recusa = [](const char* texto) {
        ui::MessageBox(QCoreApplication::translate("TF_OrdemCompra", texto), ui::kAtencao,
                       ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    };
    // Tested before any situation, so an order with MODIFICAO_OC at 1 passes even when it is
    // Aprovada or Calculada.
    if (modificacao > 0) return true;
    if (atual == situacao::Aprovada && !inclui)
        return recusa(QT_TRANSLATE_NOOP(
            "TF_OrdemCompra",
            "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"));
    // Unlike Aprovada and Recebida, this situation and Calculada are refused whatever
    // habilitaBotaoInclui says. Recebida is refused only if the caller asks for that check;
    // Pendente and Fechada reach the final true.
    if (atual == situacao::Cancelada)
        return recusa(QT_TRANSLATE_NOOP(
            "TF_OrdemCompra",
            "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"));
    if (atual == situacao::Calculada)
        return recusa(QT_TRANSLATE_NOOP(
            "TF_OrdemCompra",
            "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"));
    if (atual == situacao::Recebida && validar_recebimento && !inclui)
        return recusa(QT_TRANSLATE_NOOP(
            "TF_OrdemCompra",
            "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já "
            "foi recebida!"));
    return true;
}

// Registers a factory, so the window is built only when it is asked for; the global pointer is set
// there before the form is handed back.
void RegistraOrdemCompra() {
    frame::RegistraJanelaExportada(kJanelaOrdemCompra, [](bool) -> ui::Form* {
        auto* f = ui::Form::make<TF_OrdemCompra>(nullptr);
        F_OrdemCompra = f;
        return f;
    });
}

}  // namespace korva::orders
