#pragma once
// What the four lookup dialogs share: the window "Pesquisa " with its white tool bar (&OK,
// &Cancela and the idle &Tabela), the search panel on top, the lookup query on "Data_Base" with
// its data source, and the context menus: PopupMenu1 (search F3, OK Enter, Cancela Esc) on the
// grid and the window, PopupMenu2 (search Enter, then the grid gets the focus) on the search
// edit. The frame is the layout file PesquisaBase.ui; each dialog sets its own layout up in the
// body below the tool bar (its search panel Panel1 and its grid), and the dialogs that search a
// chosen column put the shared panel of PesquisaBaseColunas.ui into their Panel1.
#include <functional>
#include "frame/lookups/LookupSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "ui_PesquisaBase.h"
#include "ui_PesquisaBaseColunas.h"

namespace korva::ui {
class DBGrid;
}

namespace korva::frame {

// Whether a lookup offers its search panel.
enum pgStyle { pgSingle, pgWordSearch };

class PesquisaBase : public ui::Form, public Ui::TCF_PesquisaBase {
    Q_OBJECT
  public:
    db::Query Query;
    db::DataSource DataSource1;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;  // F3
    ui::MenuItem* OK1;         // Enter
    ui::MenuItem* Cancela1;    // Esc
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Pesquisar2;  // Enter

    void B_OKClick();
    void B_CancelaClick();

  protected:
    PesquisaBase(QWidget* owner, const QString& classe, const QString& nome);
    void showEvent(QShowEvent* e) override;
    // The search of the dialog (its button, menu items and Enter in the word edit).
    virtual void Pesquisa() = 0;
    // Sets the dialog's layout (its search panel Panel1 and its grid) up below the tool bar.
    template <class Layout>
    void montaCorpo(Layout& layout) {
        setupLayout(layout, Corpo);
    }
    // A plain grid of the dialog: read-only rows over the query, the context menu, and a
    // double click that answers OK.
    void preparaGrade(ui::DBGrid* grade);
    // The grid that gets the focus after a search from the word edit.
    virtual ui::Control* grade() const = 0;
    // Shows the dialog modally. On OK over a row: column `resultField` (from 1) of the current
    // row, after `escolhida` has run; otherwise Null. The query is closed in every case.
    QVariant MostraEResponde(int resultField, const std::function<void()>& escolhida = {});

  private:
    bool m_mostrando = false;
};

// The search panel of the lookups that search a chosen column (TF_PesquisaGlobal2,
// TF_PesquisaGlobal5, TF_PesquisaGlobal5Report): the column (ComboBox1), the operator
// (ComboBox2), the word and the case option, and the search button.
class PesquisaColunas : public PesquisaBase, public Ui::TCF_PesquisaColunas {
    Q_OBJECT
  public:
    int ResultField = 1;
    bool WordSearch = true;
    QWidget* TableForm = nullptr;  // not used

    // The predicate in its text form (see LookupSql.h); the dialog binds the word instead.
    static QString Predicado(const QString& operador, const QString& valor) {
        return frame::Predicado(operador, valor);
    }

  protected:
    PesquisaColunas(QWidget* owner, const QString& classe, const QString& nome,
                    const QStringList& operadores);
    // Sets the column search panel up in its place in the dialog's layout; `botao`, the
    // layout's search button, runs the search.
    void montaPainel(QWidget* lugar, ui::Button* botao);
    CasoPesquisa caso() const;
    // Fills ComboBox1 with the query's column names and selects the defaults (1-based).
    void preencheColunas(int defaultField, int defaultOperator);
    // The search the panel asks for, on the query's columns now.
    BuscaPalavra buscaDoPainel() const;
    // Whether the panel names a column of the query.
    bool temColuna() const;

    // The operator chosen in ComboBox2, as the search knows it (Portuguese in every language).
    QString operadorEscolhido() const;

  private:
    // ComboBox2's items: the operators' captions in the module's language.
    void legendasOperadores();
    QStringList m_operadores;
};

// Runs a search on a lookup query; when the rewritten statement cannot be opened, the query
// gets its previous text and parameter back (and is reopened) before the error goes on.
void BuscaNaQuery(db::Query& query, const BuscaPalavra& busca, const QStringList& extras = {});

}  // namespace korva::frame
