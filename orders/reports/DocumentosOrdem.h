#pragma once
// The documents of one purchase order: its report (the order with its items and advances)
// and the approval annex (with table and negotiated prices and the payment forms), drawn by
// the report engine, and their PDF bytes. The queries run on the module's "Data_Base".
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace korva::orders {

class DocumentosOrdem {
  public:
    DocumentosOrdem();
    ~DocumentosOrdem();

    db::Query Q_Relatorio;
    db::Query Q_RelatorioAdiantamento;
    db::Query QNegociacaoEspecie;
    db::Query Q_Forma_Pagamento;

    // Reopens every query for the order; false when the order yields no report rows (no
    // rancher, property or items).
    bool Abre(qint64 idOrdemCompraGado);
    // Abre in two steps: the order's report rows (false when there are none), then the
    // advances, negotiated prices and payment forms that the reports' blocks show.
    bool AbreRelatorio(qint64 idOrdemCompraGado);
    void AbreBlocos(qint64 idOrdemCompraGado);
    // The report and its blocks in one round trip, the blocks for the order's company as the
    // caller knows it; the blocks are read again by the report's own company when that differs.
    bool AbreRelatorioEBlocos(qint64 idOrdemCompraGado, const QVariant& empresa);
    // The same in two steps: the queries set for the order, for the caller to open with other
    // statements of its own; then what AbreRelatorioEBlocos answers once they are open.
    std::vector<db::Query*> PreparaRelatorioEBlocos(qint64 idOrdemCompraGado,
                                                    const QVariant& empresa);
    bool RelatorioEBlocosAbertos(qint64 idOrdemCompraGado, const QVariant& empresa);
    void Fecha();

    // The approval annex drawn from the open queries and stored in place of the order's old
    // one, in one round trip; nothing when the order does not use the approval or the PDF
    // came out empty.
    void GravaAnexoAprovacao(db::Database& db, qint64 idOrdemCompraGado);

    // The order report (ppReport1) and the annex (ppReportAnexo) over the open queries.
    report::Report& ppReport1();
    report::Report& ppReportAnexo();

    // The PDF of a report, made in memory: no file of it is written.
    static QByteArray Pdf(report::Report& r);

  private:
    void defineBlocos(qint64 idOrdemCompraGado, const QVariant& empresa);
    void cabecalhoDoGrupo(report::Band& g, bool anexo);
    void blocoAdiantamentos(report::Band& b, bool sempre);
    std::unique_ptr<report::Report> m_ordem, m_anexo;
};

}  // namespace korva::orders
