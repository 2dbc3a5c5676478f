#pragma once
// The slaughter romaneio of one lot as a page report in the preview: every slaughtered animal,
// the farm, scale and carcass weights with yields and weight break, the occurrences that took
// weight off, the priced slaughter summary and the valuation per species and unit value with
// the Funrural and Fundesa deductions. The window itself is never shown; only the preview is.
// This header and its .cpp are the unit U_OrdemCompraDetalheRomaneioAbate.
#include "frame/bases/TF_Print_Form5.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheRomaneioAbate;
}

namespace korva::documents {

class TF_OrdemCompraDetalheRomaneioAbate : public frame::TF_Print_Form5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalheRomaneioAbate() override;

    // Each query is the data set of its report, with no data source or pipeline between
    // them: QRelatorio stands for DataSource1 and ppBDEPipeline1 of the main report,
    // Q_Ocorrencias for DsOcorrencias and pplOcorrencias, Q_ResumoAbate for DsResumoAbate and
    // pplResumoAbate, Q_Negociacao for DsNegociacao and pplNegociacao.
    db::Query QRelatorio, Q_Ocorrencias, Q_ResumoAbate, Q_Negociacao;
    report::Report& ppReport() { return *m_report; }

    // Opens the four queries for the lot and previews the report.
    void visualizarRomaneio(qint64 id_lote_abate);
    // The same queries, without the preview (the PDF of the documents and the tests).
    void abreConsultas(qint64 id_lote_abate);

    // Band events.
    void ppReportBeforePrint();
    void ppTitleBand2BeforePrint();

    // The captions of the negotiation's title: its description and "Valor (" unit ")".
    struct LegendasNegociacao {
        QString negociacao, valorUnitario;
    };
    static LegendasNegociacao legendasNegociacao(const QString& descricao, const QString& unidade);

  private:
    void monta();
    // The window's layout: its caption; the report itself is drawn in the preview.
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheRomaneioAbate> m_ui;
    std::unique_ptr<report::Report> m_report;
    report::Image* ppImage1 = nullptr;
    report::Label *pplblNegociacao = nullptr, *pplblValorUnitario = nullptr,
                  *ppNomeUsuario = nullptr;
};

extern TF_OrdemCompraDetalheRomaneioAbate* F_OrdemCompraDetalheRomaneioAbate;

}  // namespace korva::documents
