#pragma once
// The "Histórico Pagamento" tab: the title's payments of five kinds (bank payments, invoice
// settlements, settlements awaiting approval, reversed payments and their reversals, in red),
// the settled totals by currency, what is still open, and the printed history.
#include "payables/detail/FrameTitulo.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace Ui {
class TCF_TituloHistoricoPagamento;
}

namespace korva::report {
class Report;
}

namespace korva::ui {
class DBText;
}

namespace korva::payables {

inline constexpr TextoTraduzivel MsgSemDadosImprimir{
    "PaginaHistoricoPagamento",
    QT_TRANSLATE_NOOP("PaginaHistoricoPagamento", "Não há Dados para Imprimir! ")};

class PaginaHistoricoPagamento : public QWidget {
    Q_OBJECT
  public:
    PaginaHistoricoPagamento(QWidget* parent, FrameTitulo& frame);
    ~PaginaHistoricoPagamento() override;
    Ui::TCF_TituloHistoricoPagamento& ui() { return *m_ui; }

    db::Query Q_Baixa;
    db::DataSource DS_Baixa;
    db::Query Q_Resumo;
    db::DataSource DS_Resumo;
    QString sql_baixa;

    // Reopens the history and the totals of the title, and lays the summary out; `junto`, closed
    // queries of the caller, open in the same round trip.
    void Abre(qint64 chave, const std::vector<db::Query*>& junto = {});
    // Lays the summary out for a foreign-currency title (true) or a national one.
    void AjustaPaineisMoeda(bool estrangeira);
    // The gross payments of the title without a payment modality, reversals subtracted, from
    // the history as it was read (read first when it is closed).
    db::Decimal SomaPagamentosSemModalidade();
    // The printed history; refused with MsgSemDadosImprimir when there is nothing to print.
    void b_imprimirClick();
    // The printed history as a report (for the preview, a PDF, a printer).
    std::unique_ptr<report::Report> Relatorio();

  private:
    void preparaBaixa(qint64 chave);
    void Legendas();
    FrameTitulo& m_frame;
    std::unique_ptr<Ui::TCF_TituloHistoricoPagamento> m_ui;
    qint64 m_chave = 0;
    std::array<ui::DBText*, 7> m_textosTitulo{};  // the summary's texts of the title row
    // What the summary's captions show of the title last opened.
    QString m_cifraNacional, m_cifraEstrangeira, m_cifraTitulo, m_aberto;
};

}  // namespace korva::payables
