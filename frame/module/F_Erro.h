#pragma once
// The error window: every exception that escapes a handler of the module ends in
// TF_Erro::Translate, which shows the server's wording of the error (the raw text kept for
// support staff) or, for a failed on-line accounting posting, the list of inconsistencies the
// server recorded.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "ui_F_Erro.h"

#include <QLabel>
#include <exception>

namespace korva::frame {

class TF_Erro : public ui::Form, public Ui::TF_Erro {
    Q_OBJECT
  public:
    explicit TF_Erro(QWidget* owner = nullptr);
    ~TF_Erro() override;

    // Memo1, SpeedButton1 and the icon Image1: the layout's.
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* Copiarinformaestcnicas1 = nullptr;
    ui::MenuItem* Fechar1 = nullptr;
    ui::LangComponent* siLang_Erro = nullptr;

    // The application's exception handler (see ui::setApplicationExceptionHandler). Returns
    // when the user closed what it showed. It never throws: when the server cannot word the
    // message, the raw text is shown.
    void Translate(const std::exception* e, const QString& mensagem) noexcept;
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The raw message of the last exception shown.
    const QString& MensagemTecnica() const { return sMensagemTecnica; }

  protected:
    void FormShow() override;

  private:
    void trataErroContabil();
    void mostraMensagem(const QString& mensagem, const QString& tecnica = {});
    QString sMensagemTecnica;
    bool m_contabil = false;  // inside the accounting road
};

// The module's error window (null before the module loads and after it is released).
extern TF_Erro* F_Erro;

}  // namespace korva::frame
