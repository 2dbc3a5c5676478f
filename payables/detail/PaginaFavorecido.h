#pragma once
// The "Favorecido" tab: the party the title is paid to when it is not the supplier, a supplier
// that holds a bank account the title's supplier recorded on its own entity. Leaving the code
// checks it and fills the party's name, document and account from the first such account.
#include "payables/detail/FrameTitulo.h"
#include "platform/db/TextoTraduzivel.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_TituloFavorecido;
}

namespace korva::payables {

inline constexpr TextoTraduzivel MsgFavorecidoInvalido{
    "PaginaFavorecido",
    QT_TRANSLATE_NOOP("PaginaFavorecido", "Favorecido inválido, ou não ativo no Sistema!")};

class PaginaFavorecido : public QWidget {
    Q_OBJECT
  public:
    PaginaFavorecido(QWidget* parent, FrameTitulo& frame);
    ~PaginaFavorecido() override;
    Ui::TCF_TituloFavorecido& ui() { return *m_ui; }

    void edtFavorecidoExit();
    // The document's caption and mask by the holder's kind of person.
    void AjustaLegenda(const QString& tipoPessoa);

  private:
    FrameTitulo& m_frame;
    std::unique_ptr<Ui::TCF_TituloFavorecido> m_ui;
};

}  // namespace korva::payables
