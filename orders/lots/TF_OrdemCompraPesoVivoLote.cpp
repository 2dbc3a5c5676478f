#include "orders/lots/TF_OrdemCompraPesoVivoLote.h"

#include "orders/TituloTraduzido.h"

#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraPesoVivoLote.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const QString kPeso = QStringLiteral("#,##0.00");

const ui::Traducao t("TF_OrdemCompraPesoVivoLote");

}  // namespace

TF_OrdemCompraPesoVivoLote::TF_OrdemCompraPesoVivoLote(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      Negociacao(db::Database::byAlias(QStringLiteral("Data_Base"))),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraPesoVivoLote>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraPesoVivoLote"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    DS_LoteAbateNegociacao = new db::DataSource(&Negociacao.Q_LoteAbateNegociacao, this);
    DS_LoteAbateNegociacao->setObjectName(QStringLiteral("DS_LoteAbateNegociacao"));
    DS_LoteAbateNegociacao->AutoEdit = false;  // the button puts a lot in edit

    cxGridPesoVivoLote = new ui::CxGrid(m_ui->pnlGradePesoVivoLote, true);
    cxGridPesoVivoLote->setObjectName(QStringLiteral("cxGridPesoVivoLote"));
    m_ui->layout_pnlGradePesoVivoLote->addWidget(cxGridPesoVivoLote);
    auto* v = cxGridPesoVivoLoteDBBandedTableView1 = cxGridPesoVivoLote->View();
    v->SetDataSource(DS_LoteAbateNegociacao);
    v->SetInserting(false);
    v->SetDeleting(false);
    v->SetFooter(true);
    const int semTitulo = v->AddBand(QString()), origem = v->AddBand(QString()),
              abate = v->AddBand(QString()), rendimento = v->AddBand(QString());
    const std::pair<int, const char*> bandas[] = {
        {origem, QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Peso Origem")},
        {abate, QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Abate")},
        {rendimento, QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Rendimento (%)")}};
    ui::CxGrid* grade = cxGridPesoVivoLote;
    for (const auto& [banda, titulo] : bandas)
        if (auto* janela = dynamic_cast<ui::Form*>(window()))
            janela->translated(
                "TF_OrdemCompraPesoVivoLote", titulo,
                [grade, banda = banda](const QString& s) { grade->SetBandCaption(banda, s); });
        else
            grade->SetBandCaption(banda, t(titulo));
    struct Coluna {
        const char* campo;
        const char* titulo;
        int banda;
        ui::SummaryKind rodape;
        bool editavel;
    };
    const Coluna colunas[] = {
        {"SEQUENCIA", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Lote"), semTitulo,
         ui::SummaryKind::None, false},
        {"ESPECIE", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Espécie"), semTitulo,
         ui::SummaryKind::None, false},
        {"PESO_FAZENDA", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Fazenda"), origem,
         ui::SummaryKind::Sum, true},
        {"DESCONTO_QUILOS", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Desconto (Kg)"),
         origem, ui::SummaryKind::Sum, false},
        {"PESO_FAZENDA_LIQUIDO", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Líquido"), origem,
         ui::SummaryKind::Sum, false},
        {"PESO_ABATE", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Peso"), abate,
         ui::SummaryKind::Sum, false},
        {"RENDIMENTO_NEGOCIADO", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Negociado"),
         rendimento, ui::SummaryKind::Average, true},
        {"RENDIMENTO", QT_TRANSLATE_NOOP("TF_OrdemCompraPesoVivoLote", "Real"), rendimento,
         ui::SummaryKind::Average, false},
    };
    for (const Coluna& c : colunas) {
        const QString campo = QLatin1String(c.campo);
        ui::GridColumn* col = v->CreateColumn(
            QStringLiteral("cxGridPesoVivoLoteDBBandedTableView1") + campo, campo, QString());
        TituloTraduzido(*this, *col, "TF_OrdemCompraPesoVivoLote", c.titulo);
        col->SetBandIndex(c.banda);
        col->SetReadOnly(!c.editavel);
        // The farm weight's sum goes without a format; the others with two decimals.
        if (c.rodape != ui::SummaryKind::None)
            col->SetFooterSummary(c.rodape, campo == u"PESO_FAZENDA" ? QString() : kPeso);
    }
    bNegociacaoPesoVivoLote = m_ui->bNegociacaoPesoVivoLote;
    bNegociacaoPesoVivoLote->OnClick = [this] { bNegociacaoPesoVivoLoteClick(); };
}

TF_OrdemCompraPesoVivoLote::~TF_OrdemCompraPesoVivoLote() = default;

void TF_OrdemCompraPesoVivoLote::Abre() {
    Negociacao.Abre(m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger());
}

void TF_OrdemCompraPesoVivoLote::bNegociacaoPesoVivoLoteClick() {
    Negociacao.bNegociacaoPesoVivoLoteClick();
}

void TF_OrdemCompraPesoVivoLote::PostaPendente() {
    auto& q = Negociacao.Q_LoteAbateNegociacao;
    if (q.State() != db::DatasetState::Edit) return;
    try {
        q.Post();
    } catch (const db::Abort&) {
        // refused with its message; the window closes all the same
    }
}

}  // namespace korva::orders
