/*
 * Shows the discount rows of the order open in the detail window in a grid that cannot be typed
 * in, and opens the dialogs that add rows or change the current one. Abre reads the order number
 * from the frame's query each time, hands it to Descontos and reopens the rows. Both click
 * handlers end with Abre, so the grid shows what the dialog left in the database. The grid reads
 * through the data source held by Descontos, which is why that link is cut before the members are
 * destroyed.
 */
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"

#include "orders/items/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "orders/items/TabelaDescontoDetalhe.h"
#include "orders/items/TitulosColunas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/CxGrid.h"
#include "ui_TF_OrdemCompraDetalheTabelaDesconto.h"

namespace korva::orders {

// Descontos starts with order number 0 and opens nothing here; Abre supplies the real number
// before the query runs.
TF_OrdemCompraDetalheTabelaDesconto::TF_OrdemCompraDetalheTabelaDesconto(QWidget* parent,
                                                                         FrameOrdem& frame)
    : QWidget(parent),
      Descontos(db::Database::byAlias(QStringLiteral("Data_Base")), 0),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheTabelaDesconto>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraDetalheTabelaDesconto"));
    m_ui->setupUi(this);
    btnIncluirTabelaDesconto = m_ui->btnIncluirTabelaDesconto;
    btnAlterarTabelaDesconto = m_ui->btnAlterarTabelaDesconto;
    for (ui::SpeedButton* b : {btnIncluirTabelaDesconto, btnAlterarTabelaDesconto}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
    }
    btnIncluirTabelaDesconto->OnClick = [this] { btnIncluirTabelaDescontoClick(); };
    btnAlterarTabelaDesconto->OnClick = [this] { btnAlterarTabelaDescontoClick(); };

    grdTabelaDesconto = new ui::CxGrid(m_ui->pnlGradeTabelaDesconto);
    grdTabelaDesconto->setObjectName(QStringLiteral("grdTabelaDesconto"));
    m_ui->layout_pnlGradeTabelaDesconto->addWidget(grdTabelaDesconto);
    tbvTabelaDesconto = grdTabelaDesconto->View();
    tbvTabelaDesconto->SetName(QStringLiteral("tbvTabelaDesconto"));
    tbvTabelaDesconto->SetDataSource(&Descontos.DS_TabelaDesconto);
    // With typing, inserting and deleting off, the grid changes nothing itself and a double click
    // is free to open the change dialog.
    tbvTabelaDesconto->SetEditing(false);
    tbvTabelaDesconto->SetInserting(false);
    tbvTabelaDesconto->SetDeleting(false);
    // The titles are the layout's (the list of pnlGradeTabelaDesconto), in the window's
    // language.
    struct Coluna {
        const char* campo;
        int largura;
    };
    // Titles are matched to columns by position, so an entry added or moved here needs the same
    // change in the layout's "Colunas" list: PESO_INICIAL, at index 2, takes the third title.
    const Coluna colunas[] = {
        {"DESC_ESPECIE_GADO", 100},
        {"DESC_CLASSIFICACAO_PESAGEM", 190},
        {"PESO_INICIAL", 80},
        {"PESO_FINAL", 80},
        {"ID_TIPIFICACAO_GADO", 75},
        {"DESC_TIPIFICACAO_GADO", 140},
        {"DESC_QUALIDADE_CARCACA", 120},
        {"PERCENTUAL_DESCONTO", 80},
        {"DATA_ALTERACAO", 130},
        {"USUARIO_ALTERACAO", 115},
        {"DATA_CRIACAO", 130},
        {"USUARIO_CRIACAO", 115},
    };
    for (const Coluna& c : colunas)
        tbvTabelaDesconto->CreateColumn(
            QStringLiteral("tbvTabelaDesconto") + QLatin1String(c.campo), QLatin1String(c.campo),
            QString(), c.largura);
    // Has to come after the columns are created, because the titling loop stops at the grid's
    // column count.
    SegueIdiomaDaJanela(*this, *m_ui, *grdTabelaDesconto, *m_ui->pnlGradeTabelaDesconto);
    tbvTabelaDesconto->OnCellDblClick = [this] { btnAlterarTabelaDescontoClick(); };
}

TF_OrdemCompraDetalheTabelaDesconto::~TF_OrdemCompraDetalheTabelaDesconto() {
    // Members are destroyed before QWidget deletes its child widgets, so without this the grid
    // would outlive the data source it points to.
    tbvTabelaDesconto->SetDataSource(nullptr);
}

void TF_OrdemCompraDetalheTabelaDesconto::Abre() {
    Descontos.AtualizaOrdem(
        m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger());
    Descontos.Abre();
}

void TF_OrdemCompraDetalheTabelaDesconto::btnIncluirTabelaDescontoClick() {
    if (!btnIncluirTabelaDesconto->isEnabled()) return;
    db::Query& o = m_frame.Ordem();
    std::unique_ptr<TF_OrdemCompraDetalheInsereTabelaDesconto> d(
        ui::Form::make<TF_OrdemCompraDetalheInsereTabelaDesconto>(
            db::Database::byAlias(QStringLiteral("Data_Base")),
            o.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger(),
            int(o.FieldByName(QStringLiteral("Empresa")).AsInteger()),
            static_cast<QWidget*>(window())));
    d->ShowModal();
    // Runs however the dialog was closed, since its result is not looked at.
    Abre();
}

void TF_OrdemCompraDetalheTabelaDesconto::btnAlterarTabelaDescontoClick() {
    // A double click on the grid also lands here, so the button's enabled state has to be tested
    // for it too.
    if (!btnAlterarTabelaDesconto->isEnabled()) return;
    auto& q = Descontos.Q_TabelaDesconto;
    if (!q.Active() || q.IsEmpty()) return;
    TF_TabelaDescontoDetalhe::Altera(q, Descontos.DS_TabelaDesconto, window());
    Abre();
}

}  // namespace korva::orders
