#pragma once
// The "Distribuição Financeira" tab of the title detail window: the title's distribution lines
// (Q_Custo_Titulo_Pagar), the stored totals, adding, changing and removing lines through the line
// editor (each stored in a transaction of its own, the title saved first), the checks every line
// passes before it is stored, the regeneration from the entry invoice, the completeness check
// and, with the unified chart, the stored distribution tables.
#include "payables/costs/CustoRegras.h"
#include "payables/detail/FrameTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_TituloCusto;
}
namespace korva::ui {
class DBGrid;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Custo;

// What the tab needs of the detail window besides the title row.
struct ServicosCusto {
    std::function<void()> grava;            // Gravar: the title saved, back in edit
    std::function<void()> gravaBase;        // the base Grava of the window
    std::function<void(int)> permissao;     // VerificaPermissaoDistribuicao
    std::function<void()> aplicaOrigem;     // desabilita_origem_avulso
    std::function<bool()> ativaOuDesativa;  // the window edits the title
    std::function<void()> deixaValor;       // the value editor's exit runs first
};

// The title's row as the distribution reads it.
TituloCusto TituloDaLinha(const db::Query& t);

class PaginaCusto : public QWidget {
    Q_OBJECT
  public:
    PaginaCusto(QWidget* parent, QWidget* dono, FrameTitulo& frame, ServicosCusto servicos);
    ~PaginaCusto() override;
    Ui::TCF_TituloCusto& ui() { return *m_ui; }

    db::Query Q_Custo_Titulo_Pagar;
    db::UpdateSQL Upd_Custo_Titulo_Pagar;
    db::DataSource DS_Custo_Titulo_Pagar;
    // Q_Total_Custo as it was last read: nullopt when the title has no stored line.
    std::optional<TotaisCusto> Q_Total_Custo;
    // Owned by the detail window, which may free it first; the tab frees it otherwise.
    QPointer<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui;
    ui::PopupMenu* PopupMenuCusto;
    ui::MenuItem *Adiciona1, *Modifica1, *Exclui1;

    // Reopens the lines of the title (and so the totals).
    void Abre();
    // The lines closed and bound to the title, for the window to open with others.
    db::Query& Prepara();
    // Reopens the totals and shows them in the tab and the line editor.
    void AbreTotais();
    // The texts of the totals, as shown: "Distribuído" and "A Distribuir".
    QString TextoDistribuido() const;
    QString TextoADistribuir() const;
    // The unified chart: the table panel and the third column's title.
    void AjustaPlano(bool unificado);
    // What the window's control rule allows the three buttons.
    void Habilita(bool adiciona, bool modifica, bool exclui);

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void DBGrid2DblClick();
    void Q_Custo_Titulo_PagarAfterOpen();
    void Q_Custo_Titulo_PagarAfterInsert();
    void Q_Custo_Titulo_PagarBeforePost();
    void Q_Custo_Titulo_PagarBeforeDelete();
    void Q_Custo_Titulo_PagarAfterScroll();
    // Regenerates the distribution from the entry invoice when it is the invoice's to give.
    void GeraCustoTituloPagar();
    // The same inside the title's save, under its transaction: the stored value is the new one.
    void GeraCustoAoGravar();
    // Aborts, after its message, when the distribution does not match the title's value.
    void Verifica_Rateio();
    // Inside the title's save, after the regeneration: the stored lines of a title of a species
    // distributed whole bind its value, and a changed value they do not add up to is refused.
    std::optional<RecusaCusto> RateioAoGravar();
    void SpeedButton4Click();
    void Edit2KeyDown(int& key, Qt::KeyboardModifiers m);
    void SpeedButton5Click();

  private:
    void regenera(bool reabre);
    bool valorAlterado() const;
    std::optional<QDate> inicioCustoNE() const;
    ContextoCusto contexto();
    FrameTitulo& m_frame;
    ServicosCusto m_servicos;
    std::unique_ptr<Ui::TCF_TituloCusto> m_ui;
    bool m_adiciona = false, m_modifica = false, m_exclui = false;
};

}  // namespace korva::payables
