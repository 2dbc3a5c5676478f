#pragma once
// TF_FiltroGlobal: the criterion editor of the older browse window. The user composes a WHERE
// condition in a memo, helped by operator buttons that ask for a value and write a typed
// comparison of the selected column, and chooses an ordering; OK checks the statement on the
// server ("... and 1 = 0") and hands it back.
//
// The memo is SQL by design and is run as typed, as one statement under the user's own rights:
// the statement goes through the extended protocol, which refuses a second statement in the
// text. The values the operator buttons ask for are parsed by the column's type and written as
// literals of our own (FormataValorFiltro), never as typed. Column names come from the query's
// field list and are written quoted.
#include "frame/filters/FiltroSql.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "ui_FiltroGlobal.h"

#include <vector>

namespace korva::frame {

// One parameter of the caller's query, as the dialog keeps it.
struct ValorParametro {
    QVariant valor;
    QString nome;
    int tipo = 0;  // the value's QMetaType id
};

class TF_FiltroGlobal : public ui::Form, public Ui::TF_FiltroGlobal {
    Q_OBJECT
  public:
    explicit TF_FiltroGlobal(QWidget* owner = nullptr);

    // Prepares the dialog for the query, shows it (or, with Oculto, only builds and checks)
    // and returns the statement to use: ResultCommand after OK, the query's current text
    // otherwise. With Oculto a refused check has shown its message and ends silently (Abort).
    QString Filtro(db::Query& MainTable, bool Oculto);

    // The comparison writers behind the operator buttons.
    QString Expressao(const QString& titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    // The chosen-order list as comma text (names, maybe followed by " desc").
    QString OrdemSelecionada() const;
    void SetOrdemSelecionada(const QString& textoVirgulas);

    QString ResultCommand;
    std::vector<ValorParametro> ParametersValues;
    int ParametersCount = 0;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    db::Query Query1;

    void B_OKClick();
    void B_CancelaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton12Click();
    void B_adicionaClick();
    void B_RemoveClick();

  private:
    void acrescenta(const QString& texto);
    // The selected column of ListFieldWhere (null when none is selected).
    const ColunaConsulta* campoSelecionado() const;
    // FormataValor: the typed value as a literal; a value the column cannot take shows its
    // message and ends silently.
    QString FormataValor(const ColunaConsulta& coluna, const QString& valor);
    static void ordena(ui::ListBox* lista);

    db::Query* MTable = nullptr;
    QString StrWhere;
    QList<ColunaConsulta> m_colunas;
};

}  // namespace korva::frame
