#pragma once
// A read-only tab of the title detail window: one query bound to the title key, its grid with
// captions and masks, and up to three buttons that the window names after the tab's own. The
// relation and history tabs (entry invoices, cancellations, approval trail) are such pages; so
// are the satellite tabs, whose records come with their own windows.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TCF_TituloGrade;
}
namespace korva::ui {
class DBGrid;
class SpeedButton;
class Label;
}  // namespace korva::ui

namespace korva::payables {

class PaginaGrade : public QWidget {
    Q_OBJECT
  public:
    struct Coluna {
        const char* campo;
        const char* titulo;
        const char* mascara = nullptr;
    };
    // `botoes`: the names of the buttons the tab shows (empty names hide the rest).
    PaginaGrade(QWidget* parent, const QString& sql, const char* parametro,
                std::vector<Coluna> colunas, const QStringList& botoes = {});
    ~PaginaGrade() override;

    db::Query Q;
    db::DataSource DS;
    ui::DBGrid* Grade;
    ui::Label* Titulo;
    std::vector<ui::SpeedButton*> Botoes;

    // Reopens the query for the title.
    void Abre(qint64 chave);
    // Closes the query and binds the title, for a caller that opens it with others.
    bool Prepara(qint64 chave);

  private:
    std::unique_ptr<Ui::TCF_TituloGrade> m_ui;
    QString m_parametro;
    std::vector<Coluna> m_colunas;
};

}  // namespace korva::payables
