#pragma once
// TF_OrdemCompraFecharPrevisaoEscala: closes or reopens the slaughter forecast of one
// production line for one slaughter date. The caller sets the date, the line and the mode
// (from the forecast's situation, not from a caption), shows it modally and releases it.
#include "frame/bases/DialogBases.h"

#include <QDateTime>
#include <memory>

namespace Ui {
class TF_OrdemCompraFecharPrevisaoEscala;
}

namespace korva::ui {
class DateEdit;
}

namespace korva::orders {

class TF_OrdemCompraFecharPrevisaoEscala : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    enum class Modo { Fechar, Reabrir };

    explicit TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner = nullptr);
    ~TF_OrdemCompraFecharPrevisaoEscala() override;

    ui::DateEdit* edtDataAbate;
    ui::SpeedButton* btnFechar;
    QDateTime vDataAbate;
    qint64 vIdLinhaProducao = 0;
    Modo vModo = Modo::Fechar;

    void btnFecharClick();

  protected:
    void FormShow() override;

  private:
    void executa(const QString& procedimento);
    std::unique_ptr<Ui::TF_OrdemCompraFecharPrevisaoEscala> m_ui;
};

}  // namespace korva::orders
