#include "frame/bases/EntryGrid2.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/bases/GridPrint.h"
#include "frame/routines/SortGlue.h"
#include "frame/routines/U_KORVA.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace korva::frame {

namespace {

const ui::LangTable kTextos(
    QStringLiteral("TF_EntryGrid2"),
    {
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Cria um novo registro", "Crea un nuevo registro", "Create a new record"},
        {"B_Altera.Caption", "&Altera", "&Modifica", "&Change"},
        {"B_Altera.Hint", "Altera o registro corrente", "Modifica el registro actual",
         "Change the current record"},
        {"B_Exclui.Caption", "&Exclui", "&Borra", "&Delete"},
        {"B_Exclui.Hint", "Exclui o registro corrente", "Borra el registro actual",
         "Delete the current record"},
        {"B_Filtro.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"B_Filtro.Hint", "Filtra os dados", "Filtra los datos", "Filter the data"},
        {"B_Print.Caption", "&Imprime", "&Imprime", "&Print"},
        {"B_Print.Hint", "Imprime relatório de conferência", "Imprime informe de conferencia",
         "Print a check report"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a tela", "Cerrar la pantalla", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Altera1.Caption", "&Altera", "&Modifica", "&Change"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
        {"Filtro1.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"Imprime1.Caption", "&Imprime", "&Imprime", "&Print"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
        {"Permisses1.Caption", "Permissões", "Permisos", "Permissions"},
    });

const QString kListagem = QStringLiteral("Listagem ");
const QString kAltera = QStringLiteral("&Altera");
const QString kVisualiza = QStringLiteral("&Visualiza");

DialogoFiltroGlobal& dialogoFiltro() {
    static DialogoFiltroGlobal d;
    return d;
}

}  // namespace

void RegistraFiltroGlobal(DialogoFiltroGlobal dialogo) {
    dialogoFiltro() = std::move(dialogo);
}

const DialogoFiltroGlobal& FiltroGlobalRegistrado() {
    return dialogoFiltro();
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* owner) : ui::Form(owner) {
    setClassName(QStringLiteral("TF_EntryGrid2"));
    setObjectName(QStringLiteral("F_EntryGrid2"));
    KeyPreview = true;
    keyRules().enterMovesFocus = true;  // Enter moves to the next control everywhere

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
    N3 = PopupMenu1->AddSeparator(QStringLiteral("N3"));
    Permisses1 = PopupMenu1->AddItem(QStringLiteral("Permisses1"), QStringLiteral("Permissões"));
    SetPopupMenu(PopupMenu1);

    FaixaDaBarra faixa = MontaFaixaDaBarra(this, 67);
    Panel_ToolBar = faixa.Panel_ToolBar;
    Panel_TopToolBar = faixa.Panel_TopToolBar;
    ToolBar1 = faixa.ToolBar1;
    Panel_ToolBar->setFixedHeight(37);
    QVBoxLayout* barraLayout = faixa.layout;

    int x = 0;
    B_Novo = BotaoDaBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                          QStringLiteral("Cria um novo registro"), x);
    B_Altera = BotaoDaBarra(ToolBar1, QStringLiteral("B_Altera"), kAltera,
                            QStringLiteral("Altera o registro corrente"), x);
    B_Exclui = BotaoDaBarra(ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                            QStringLiteral("Exclui o registro corrente"), x);
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton1"), x);
    B_Filtro = BotaoDaBarra(ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                            QStringLiteral("Filtra os dados"), x);
    B_Print = BotaoDaBarra(ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprime relatório de conferência"), x);
    B_Print->SetEnabled(false);
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton2"), x);
    B_Sair = BotaoDaBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                          QStringLiteral("Fechar a tela"), x);
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };

    Bevel_Panel = new ui::Bevel(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFixedHeight(2);
    barraLayout->addWidget(Bevel_Panel);

    new ui::LangComponent(this, kTextos);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(m_client, 1);
}

// ---------------------------------------------------------------- filter and sort

void TF_EntryGrid2::OnCliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    const db::Field* campo = Column.Field();
    auto* q = campo ? QueryDoCampo(*campo) : nullptr;
    if (!q) return;
    const QString nome = Column.FieldName();
    const Ordenacao ordem = AlternaOrdenacaoQuery(*q, *campo);
    if (grade) MostraIndicadorOrdem(*grade, nome, ordem);
    if (q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = ordem.coluna;
}

bool TF_EntryGrid2::Filtra(const PedidoFiltroGlobal& pedido, RespostaFiltroGlobal* resposta) {
    const DialogoFiltroGlobal& dialogo = FiltroGlobalRegistrado();
    if (!dialogo || !MainTableFiltro) return false;
    const QString anterior = MainTableFiltro->Text();
    *resposta = dialogo(*MainTableFiltro, pedido);
    if (resposta->sql.compare(anterior, Qt::CaseInsensitive) == 0) return false;

    CursorEspera espera;
    ULTIMO_CRITERIO_Filtro = resposta->criterio;
    ULTIMO_ORDER_BY_Filtro = resposta->ordem;
    MainTableFiltro->SetSQL(resposta->sql);
    for (const ParametroFiltro& p : resposta->parametros)
        if (db::Param* param = MainTableFiltro->GetParams().FindParam(p.nome))
            param->SetValue(p.valor);
    MainTableFiltro->Open();
    return true;
}

void TF_EntryGrid2::B_FiltroClick() {
    PedidoFiltroGlobal pedido;
    pedido.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    pedido.criterio = ULTIMO_CRITERIO_Filtro;
    pedido.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    pedido.ordem = ULTIMO_ORDER_BY_Filtro;
    pedido.Oculto = false;
    RespostaFiltroGlobal resposta;
    Filtra(pedido, &resposta);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    PedidoFiltroGlobal pedido;
    pedido.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    pedido.criterio = ULTIMO_CRITERIO_Filtro;
    pedido.CONDICAO_EXTRA = Condicao;
    pedido.ordem = ULTIMO_ORDER_BY_Filtro;
    pedido.Oculto = true;
    RespostaFiltroGlobal resposta;
    if (Filtra(pedido, &resposta)) ULTIMA_CONDICAO_EXTRA = resposta.CONDICAO_EXTRA;
}

// ---------------------------------------------------------------- one row from the database

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    const db::Field& chave = MainTable->FieldByName(pChaveUnica);

    // The key column by the name the server gave it, quoted: never text to be read as SQL.
    db::Query fresca(MainTable->DatabaseName);
    fresca.Name = QStringLiteral("Q_AtualizaValueFields");
    fresca.SetSQL(QStringLiteral("SELECT * FROM ( \n") + SQL_INICIAL_Filtro +
                  QStringLiteral("\n ) X\n WHERE ") + CampoCitado(ColunaDoCampo(chave)) +
                  QStringLiteral(" = :pChaveUnica"));
    db::Params& destino = fresca.GetParams();
    db::Params& origem = MainTable->GetParams();
    for (int i = 0; i < destino.Count(); ++i) {
        db::Param& p = destino.Items(i);
        if (p.Name() == QLatin1String("pChaveUnica")) {
            p.SetValue(chave.Value());
        } else if (db::Param* mesmo = origem.FindParam(p.Name())) {
            p.SetValue(mesmo->Value());
        } else if (i < origem.Count()) {
            p.SetValue(origem.Items(i).Value());
        }
    }
    fresca.Open();
    if (fresca.IsEmpty()) return;

    // The fresh values become the row's stored ones; nothing is written to any table.
    std::vector<std::pair<QString, db::Cell>> valores;
    for (int i = 0; i < MainTable->FieldCount(); ++i) {
        const db::Field& f = MainTable->Fields(i);
        if (f.Kind() != db::FieldKind::Data) continue;
        const db::Field* novo = fresca.FindField(f.FieldName());
        if (!novo && i < fresca.FieldCount()) novo = &fresca.Fields(i);
        if (!novo) continue;
        const db::CellView v = novo->view();
        valores.emplace_back(f.FieldName(), db::Cell{v.null, std::string(v.text)});
    }
    MainTable->ReplaceRowValues(valores);
}

// ---------------------------------------------------------------- handlers

void TF_EntryGrid2::FormCreate() {
    LogAuditoriaHabilitado = true;
}

void TF_EntryGrid2::FormShow() {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->Text();
    QCoreApplication::processEvents();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? kVisualiza : kAltera);
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QChar& key) {
    ui::Form::FormKeyPress(key);
}

void TF_EntryGrid2::B_PrintClick() {
    const QString titulo = kListagem + Caption();
    if (Grid)
        ImprimeGrade(*Grid, titulo, this);
    else if (cxGridTV)
        ImprimeGrade5(*cxGridTV->Grid(), report::ListSource::TableView, titulo, this);
    else if (cxGridBandTV)
        ImprimeGrade5(*cxGridBandTV->Grid(), report::ListSource::BandedTableView, titulo, this);
}

void TF_EntryGrid2::B_AlteraClick() {}

void TF_EntryGrid2::B_ExcluiClick() {}

void TF_EntryGrid2::B_SairClick() {
    Close();
}

void TF_EntryGrid2::Novo1Click() {
    if (B_Novo->OnClick) B_Novo->OnClick();
}

void TF_EntryGrid2::Altera1Click() {
    if (B_Altera->OnClick) B_Altera->OnClick();
}

void TF_EntryGrid2::Exclui1Click() {
    if (B_Exclui->OnClick) B_Exclui->OnClick();
}

void TF_EntryGrid2::Filtro1Click() {
    if (B_Filtro->OnClick) B_Filtro->OnClick();
}

void TF_EntryGrid2::Imprime1Click() {
    if (B_Print->OnClick) B_Print->OnClick();
}

void TF_EntryGrid2::Sair1Click() {
    if (B_Sair->OnClick) B_Sair->OnClick();
}

}  // namespace korva::frame
