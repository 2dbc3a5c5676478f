#pragma once
// The "Propriedade Recebimento" tab (tbPropriedadeRecebimento): the rancher and the rural
// property the cattle are received from when they are not the order's own, and that
// property's monitoring (TAC) number. The three stay in the order row until the order is saved;
// the monitoring button belongs to the monitoring page.
#include "orders/FrameOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraPropriedadeRecebimento;
}

namespace korva::ui {
class Button;
class DBEdit;
class DBText;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraPropriedadeRecebimento : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraPropriedadeRecebimento(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraPropriedadeRecebimento() override;

    ui::DBEdit *edtPecuaristaReceb, *edtPropriedadeReceb, *edtMonitTacReceb;
    ui::SpeedButton *btnPecuaristaReceb, *btnPropriedadeReceb;
    ui::DBText *txtPecuaristaReceb, *txtPropriedadeSec;
    ui::Button* btnSolicitacaoReceb;  // "Solicitar Monitoramento", handled by the monitoring page

    void btnPecuaristaRecebClick();
    void edtPecuaristaRecebExit();
    void btnPropriedadeRecebClick();
    void edtPropriedadeRecebExit();

  private:
    void garanteEdicao();
    void escolhe(ui::DBEdit& editor, const QString& sql);
    db::Field& campo(const char* nome) const;
    qint64 tipoProprietario();

    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraPropriedadeRecebimento> m_ui;
    qint64 m_tipoProprietario = -1;
};

}  // namespace korva::orders
