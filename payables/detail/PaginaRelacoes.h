#pragma once
// Relation tabs of the title detail window that are more than one grid: the advance's side of
// the "Compensação" tab (its balance and the titles settled with it) and the "Conversão" tab
// (the titles a currency conversion closed and those it opened).
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_TituloCompensacao;
class TCF_TituloConversao;
}  // namespace Ui

namespace korva::payables {

class PaginaCompensacao : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaCompensacao(QWidget* parent);
    ~PaginaCompensacao() override;
    Ui::TCF_TituloCompensacao& ui() { return *m_ui; }

    db::Query Q_Total;
    db::DataSource DS_Total;
    db::Query Q_TipoBaixa;
    db::DataSource DS_TipoBaixa;

    // Reopens the balance and the settlements of the advance title `chave`.
    void Abre(qint64 chave);

  private:
    void LegendaTotal();  // the total paid under the settled titles
    std::unique_ptr<Ui::TCF_TituloCompensacao> m_ui;
};

class PaginaConversao : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaConversao(QWidget* parent);
    ~PaginaConversao() override;
    Ui::TCF_TituloConversao& ui() { return *m_ui; }

    db::Query Q_ConversaoOrigem;
    db::DataSource DS_ConversaoOrigem;
    db::Query Q_ConversaoDestino;
    db::DataSource DS_ConversaoDestino;

    // Reopens both lists for the title; true when the conversion opened titles (the tab shows).
    bool Abre(qint64 chave);

  private:
    std::unique_ptr<Ui::TCF_TituloConversao> m_ui;
    qint64 m_chave = 0;
};

}  // namespace korva::payables
