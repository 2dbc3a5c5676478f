#pragma once
// The reception link of the order header (pnlOrdemRecebimento): the reception record the
// order is tied to, chosen among the free ones, linked and unlinked at once by the server's
// routines. The button's caption says what its next click does and is read again from the
// database on show and before each click.
#include "orders/FrameOrdem.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_OrdemCompraVinculoRecebimento;
}

namespace korva::ui {
class Button;
class DBEdit;
class DBText;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class LeiturasAntecipadas;

class TF_OrdemCompraVinculoRecebimento : public QWidget {
    Q_OBJECT
  public:
    // `painel` is the header's panel that holds this one; the feature works while it is shown.
    TF_OrdemCompraVinculoRecebimento(QWidget* painel, FrameOrdem& frame);
    ~TF_OrdemCompraVinculoRecebimento() override;

    static const QString kVincular;     // "Vincular Recebimento": the next click links
    static const QString kDesvincular;  // "Desfazer Vínculo": the next click unlinks

    ui::DBEdit* DBEditOrdemRecebimento;
    ui::SpeedButton* bPesquisaOrdemRecebimento;
    ui::DBText* DBTextOrdemRecebimento;
    ui::Button* b_vincularOrdemRecebimento;

    // The caption from whether the order is linked; the three controls disabled (with the
    // warning when `Avisar`) while a lot of the order is released to invoicing. True then.
    bool AtualizaVinculoRecebimento(bool Avisar);
    // What AtualizaVinculoRecebimento reads, to send ahead with the show's other reads.
    void AntecipaAbertura(LeiturasAntecipadas& leituras);
    void bPesquisaOrdemRecebimentoClick();
    void DBEditOrdemRecebimentoExit();
    void b_vincularOrdemRecebimentoClick();
    // After a link or unlink: the window's reception lists.
    std::function<void()> AposVinculo;

  private:
    void MostraVinculo(bool vinculada);
    bool m_vinculada = false;
    void VincularOrdemRecebimento(const QVariant& IdOrdemCompra,
                                  const QVariant& IdOrdemRecebimento);
    bool ativo() const;
    db::Field& campo(const char* nome) const;

    QWidget* m_painel;
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraVinculoRecebimento> m_ui;
};

}  // namespace korva::orders
