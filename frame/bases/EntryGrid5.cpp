#include "frame/bases/EntryGrid5.h"

#include "frame/bases/GridPrint.h"
#include "frame/routines/SortGlue.h"
#include "frame/routines/U_KORVA.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace korva::frame {

namespace {

const ui::LangTable kTextos(
    QStringLiteral("TF_EntryGrid5"),
    {
        {"IDS_0", "Listagem ", "Listado", "Report"},
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Cria um novo registro", "Crea un nuevo registro", "Create a new record"},
        {"B_Altera.Caption", "&Altera", "&Modifica", "&Change"},
        {"B_Altera.Hint", "Altera o registro corrente", "Modifica el registro actual",
         "Change the current record"},
        {"B_Exclui.Caption", "&Exclui", "&Borra", "&Delete"},
        {"B_Exclui.Hint", "Exclui o registro corrente", "Borra el registro actual",
         "Delete the current record"},
        {"B_Localiza.Caption", "&Localiza", "&Localiza", "&Find"},
        {"B_Localiza.Hint", "Localiza um registro", "Localiza un registro", "Find a record"},
        {"B_Pesquisa_Principal.Caption", "&Pesquisa", "&Busca", "&Search"},
        {"B_Pesquisa_Principal.Hint", "Localiza um registro", "Localiza un registro",
         "Find a record"},
        {"B_Filtro.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"B_Filtro.Hint", "Filtra os dados", "Filtra los datos", "Filter the data"},
        {"B_Print.Caption", "&Imprime", "&Imprime", "&Print"},
        {"B_Print.Hint", "Imprime relatório de conferência", "Imprime informe de conferencia",
         "Print a check report"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a janela", "Cerrar la ventana", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Altera1.Caption", "&Altera", "&Modifica", "&Change"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
        {"Filtro1.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"Imprime1.Caption", "&Imprime", "&Imprime", "&Print"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
    });

// The criteria query yields no rows but the five text columns of a criterion.
const QStringList kSqlCriterios = {
    QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) CONECTOR, CAST(NULL AS VARCHAR(30)) CAMPO,"),
    QStringLiteral("       CAST(NULL AS VARCHAR(15)) OPERADOR, CAST(NULL AS VARCHAR(40)) VALOR1,"),
    QStringLiteral("       CAST(NULL AS VARCHAR(40)) VALOR2"),
    QStringLiteral("  FROM DUAL"),
    QStringLiteral(" WHERE 1 = 0"),
};

FabricaFiltroGlobal2& fabricaFiltro() {
    static FabricaFiltroGlobal2 f;
    return f;
}

void habilitaSeVisivel(ui::SpeedButton* b, bool on) {
    if (b->Visible()) b->SetEnabled(on);
}

}  // namespace

void RegistraFiltroGlobal2(FabricaFiltroGlobal2 fabrica) {
    fabricaFiltro() = std::move(fabrica);
}

const FabricaFiltroGlobal2& FiltroGlobal2Registrado() {
    return fabricaFiltro();
}

void CopiaRegistros(db::Dataset& destino, db::Dataset& origem) {
    destino.Close();
    destino.Open();
    for (origem.First(); !origem.Eof();) {
        destino.Append();
        const int n = std::min(destino.FieldCount(), origem.FieldCount());
        for (int i = 0; i < n; ++i) destino.Fields(i).SetValue(origem.Fields(i).Value());
        origem.Next();
        destino.Post();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner) : ui::Form(owner) {
    setClassName(QStringLiteral("TF_EntryGrid5"));
    setObjectName(QStringLiteral("F_EntryGrid5"));
    keyRules().enterMovesFocus = true;
    keyRules().enterByRole[ui::EnterRole::PlainGrid] = ui::EnterAction::NextColumn;

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Altera1 =
        PopupMenu1->AddItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                            QKeySequence(Qt::ALT | Qt::Key_Return), [this] { Altera1Click(); });
    Exclui1 =
        PopupMenu1->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Exclui1Click(); });
    N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
    Filtro1 = PopupMenu1->AddItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Filtro1Click(); });
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Imprime1Click(); });
    N2 = PopupMenu1->AddSeparator(QStringLiteral("N2"));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::ALT | Qt::Key_F4), [this] { Sair1Click(); });
    SetPopupMenu(PopupMenu1);

    m_mainTable = std::make_unique<db::Query>();
    MainTable = m_mainTable.get();
    MainTable->Name = QStringLiteral("MainTable");
    MainTable->CachedUpdates = true;
    m_updMainTable = std::make_unique<db::UpdateSQL>();
    UPD_MainTable = m_updMainTable.get();
    UPD_MainTable->Name = QStringLiteral("UPD_MainTable");
    MainTable->UpdateObject = UPD_MainTable;
    MainTable->AfterOpen.add(this, [this](db::Dataset&) { MainTableAfterOpen(); });
    MainTable->AfterPost.add(this, [this](db::Dataset&) { MainTableAfterPost(); });
    MainTable->AfterDelete.add(this, [this](db::Dataset&) { MainTableAfterDelete(); });
    DS_MainTable = new db::DataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    m_criterios = std::make_unique<db::Query>();
    Q_Criterio_Filtro2 = m_criterios.get();
    Q_Criterio_Filtro2->Name = QStringLiteral("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2->SetSQL(kSqlCriterios);
    Q_Criterio_Filtro2->CachedUpdates = true;
    m_updCriterio = std::make_unique<db::UpdateSQL>();
    Upd_Criterio = m_updCriterio.get();
    Upd_Criterio->Name = QStringLiteral("Upd_Criterio");
    // The rows stay in the cache; these statements only let the cache take them.
    Upd_Criterio->InsertSQL = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio->ModifySQL = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio->DeleteSQL = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio_Filtro2->UpdateObject = Upd_Criterio;

    Template_Panel1 = new ui::Panel(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->SetBevelOuter(ui::bvNone);
    auto* topo = new QVBoxLayout(Template_Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    FaixaDaBarra faixa = MontaFaixaDaBarra(Template_Panel1);
    Panel_ToolBar = faixa.Panel_ToolBar;
    Panel_TopToolBar = faixa.Panel_TopToolBar;
    ToolBar1 = faixa.ToolBar1;
    Panel_ToolBar->setFixedHeight(37);
    topo->addWidget(Panel_ToolBar);
    QVBoxLayout* barraLayout = faixa.layout;

    int x = 0;
    B_Novo = BotaoDaBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                          QStringLiteral("Cria um novo registro"), x);
    B_Altera = BotaoDaBarra(ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                            QStringLiteral("Altera o registro corrente"), x);
    B_Exclui = BotaoDaBarra(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                            QStringLiteral("Exclui o registro corrente"), x);
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton1"), x);
    B_Localiza = BotaoDaBarra(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                              QStringLiteral("Localiza um registro"), x);
    B_Pesquisa_Principal =
        BotaoDaBarra(ToolBar1, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                     QStringLiteral("Localiza um registro"), x);
    B_Pesquisa_Principal->Hide();
    x -= ToolBar1->ButtonWidth;  // an invisible button takes no room
    B_Filtro = BotaoDaBarra(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                            QStringLiteral("Filtra os dados"), x);
    B_Print = BotaoDaBarra(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprime relatório de conferência"), x);
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton2"), x);
    B_Sair = BotaoDaBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                          QStringLiteral("Fechar a janela"), x);
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };

    Bevel_Panel = new ui::Bevel(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFixedHeight(2);
    barraLayout->addWidget(Bevel_Panel);

    siLang_F_EntryGrid5 = new ui::LangComponent(this, kTextos);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Template_Panel1);
    layout->addWidget(m_client, 1);
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

// ---------------------------------------------------------------- buttons

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool temLinhas = MainTable->Active() && !MainTable->IsEmpty();
    habilitaSeVisivel(B_Altera, temLinhas);
    habilitaSeVisivel(B_Print, temLinhas);
    habilitaSeVisivel(B_Exclui, temLinhas && !NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    auto* q = grade ? dynamic_cast<db::Query*>(grade->DataSet()) : nullptr;
    const db::Field* campo = Column.Field();
    if (!q || !campo) return;
    const QString nome = Column.FieldName();
    const Ordenacao ordem = OrdenaQueryPorMarcadorWhere(*q, *campo);
    MostraIndicadorOrdem(*grade, nome, ordem);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::CxGridTableView& pGrid, ui::GridColumn*) {
    auto* visao = find<ui::CxGridTableView>(pGrid.Name());
    if (!visao) return;
    ui::CxGrid* grade = visao->Grid();
    auto* q = dynamic_cast<db::Query*>(grade->DataSet());
    ui::GridColumn* coluna = visao->FocusedColumn();
    if (!q || !coluna || !coluna->Field()) return;
    const QString nome = coluna->FieldName();
    const bool ascendente = coluna->Sorted() && coluna->SortOrder() == Qt::AscendingOrder;
    const Ordenacao ordem =
        OrdenaQueryPorMarcadorWhere(*q, *coluna->Field(), DirecaoCliqueCxGrid(ascendente));
    MostraIndicadorOrdem(*grade, nome, ordem);
}

// ---------------------------------------------------------------- handlers

void TF_EntryGrid5::FormCreate() {
    LogAuditoriaHabilitado = true;
}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->Open();
    QCoreApplication::processEvents();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(ui::CloseAction&) {
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(QChar& key) {
    ui::Form::FormKeyPress(key);
}

void TF_EntryGrid5::B_SairClick() {
    Close();
}

void TF_EntryGrid5::B_PrintClick() {
    const QString titulo = siLang_F_EntryGrid5->GetText(QStringLiteral("IDS_0")) + Caption();
    if (Grid)
        ImprimeGrade5(*Grid, report::ListSource::DataGrid, titulo, this);
    else if (cxGridTV)
        ImprimeGrade5(*cxGridTV->Grid(), report::ListSource::TableView, titulo, this);
    else if (cxGridBandTV)
        ImprimeGrade5(*cxGridBandTV->Grid(), report::ListSource::BandedTableView, titulo, this);
}

void TF_EntryGrid5::B_FiltroClick() {
    const FabricaFiltroGlobal2& fabrica = FiltroGlobal2Registrado();
    if (!fabrica) return;
    F_FiltroGlobal2 = fabrica(this);
    if (!F_FiltroGlobal2) return;
    struct Libera {
        std::unique_ptr<FiltroGlobal2>& dialogo;
        ~Libera() { dialogo.reset(); }
    } libera{F_FiltroGlobal2};
    CopiaRegistros(F_FiltroGlobal2->Criterios(), *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK()) CopiaRegistros(*Q_Criterio_Filtro2, F_FiltroGlobal2->Criterios());
}

void TF_EntryGrid5::B_LocalizaClick() {
    SetActiveControl(nullptr);  // a pending change of the grid or an edit is handed over
}

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::Novo1Click() {
    if (B_Novo->OnClick) B_Novo->OnClick();
}

void TF_EntryGrid5::Altera1Click() {
    if (B_Altera->OnClick) B_Altera->OnClick();
}

void TF_EntryGrid5::Exclui1Click() {
    if (B_Exclui->OnClick) B_Exclui->OnClick();
}

void TF_EntryGrid5::Filtro1Click() {
    if (B_Filtro->OnClick) B_Filtro->OnClick();
}

void TF_EntryGrid5::Imprime1Click() {
    if (B_Print->OnClick) B_Print->OnClick();
}

void TF_EntryGrid5::Sair1Click() {
    if (B_Sair->OnClick) B_Sair->OnClick();
}

}  // namespace korva::frame
