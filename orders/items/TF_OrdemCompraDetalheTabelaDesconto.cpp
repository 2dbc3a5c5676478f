#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"

#include "orders/items/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "orders/items/TabelaDescontoDetalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/CxGrid.h"
#include "ui_TF_OrdemCompraDetalheTabelaDesconto.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {
QString t(const char* texto) {
    return QCoreApplication::translate("TF_OrdemCompraDetalheTabelaDesconto", texto);
}
}  // namespace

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
    tbvTabelaDesconto->SetEditing(false);
    tbvTabelaDesconto->SetInserting(false);
    tbvTabelaDesconto->SetDeleting(false);
    const std::pair<const char*, QString> colunas[] = {
        {"DESC_ESPECIE_GADO", t("Espécie")},
        {"DESC_CLASSIFICACAO_PESAGEM", t("Classificação")},
        {"PESO_INICIAL", t("Peso Inicial")},
        {"PESO_FINAL", t("Peso Final")},
        {"ID_TIPIFICACAO_GADO", t("Tipificação")},
        {"DESC_TIPIFICACAO_GADO", t("Descrição Tipificação")},
        {"DESC_QUALIDADE_CARCACA", t("Qualidade")},
        {"PERCENTUAL_DESCONTO", t("% Desconto")},
        {"DATA_ALTERACAO", t("Data Alteração")},
        {"USUARIO_ALTERACAO", t("Usuário Alteração")},
        {"DATA_CRIACAO", t("Data Criação")},
        {"USUARIO_CRIACAO", t("Usuário Criação")},
    };
    for (const auto& [campo, titulo] : colunas)
        tbvTabelaDesconto->CreateColumn(QStringLiteral("tbvTabelaDesconto") + QLatin1String(campo),
                                        QLatin1String(campo), titulo);
    tbvTabelaDesconto->OnCellDblClick = [this] { btnAlterarTabelaDescontoClick(); };
}

TF_OrdemCompraDetalheTabelaDesconto::~TF_OrdemCompraDetalheTabelaDesconto() {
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
    Abre();
}

void TF_OrdemCompraDetalheTabelaDesconto::btnAlterarTabelaDescontoClick() {
    if (!btnAlterarTabelaDesconto->isEnabled()) return;
    auto& q = Descontos.Q_TabelaDesconto;
    if (!q.Active() || q.IsEmpty()) return;
    TF_TabelaDescontoDetalhe::Altera(q, Descontos.DS_TabelaDesconto, window());
    Abre();
}

}  // namespace korva::orders
