#pragma once
// The settlement and advance statement ("Relatório de Acerto") of the chosen lots of an order:
// preview, print, and the e-mail to the rancher queued with the statement's PDF and, on
// request, the slaughter romaneio of the lots. The order detail opens it, sets its fields and
// fills key list 1 with the lots.
#include "documents/statement/RelatoriosAcerto.h"
#include "frame/bases/TF_Print_Form5.h"
#include "platform/db/Decimal.h"

#include <functional>
#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheRelAdiantamento;
}

namespace korva::ui {
class CheckBox;
}
namespace korva::frame {
class TNumEdit;
}

namespace korva::documents {

class TF_OrdemCompraDetalheRelAdiantamento : public frame::TF_Print_Form5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraDetalheRelAdiantamento(QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalheRelAdiantamento() override;

    // Set by the opener.
    qint64 vORDEM_COMPRA = 0;
    bool vFILTRA_LOTE_ABATE = true;
    bool vPOSSUI_CONTRATO = false;
    bool vIMPRIME_RECIBO_UNICO = false;
    // The order detail's Funrural rate (v_aliquota_funrural) and its AgruparPorIdade.
    db::Decimal vALIQUOTA_FUNRURAL;
    std::function<bool()> AgruparPorIdade;
    // Window state.
    bool vINFORMA_ADTO = false;
    db::Decimal vVALOR_ADIANTAMENTO;
    bool vIMPRIME_GRAXARIA = false;
    QString nomeArquivoRomaneio, nomeArquivoRomaneioLotes;

    ui::CheckBox *ckbInformaValorAdiantamento, *chkRomaneioDoAbate, *ckbImprimirGraxaria,
        *ckbImprimirContasBancarias;
    frame::TNumEdit* edtValorAdiantamento;
    RelatoriosAcerto Relatorios;

    void FormShow() override;
    void ckbInformaValorAdiantamentoClick();
    void edtValorAdiantamentoChange();
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override { B_VisualizaClick(sender); }
    void B_EnviaClick();
    void EnviarEmail();
    bool VerificaAgruparPorIdade() const { return AgruparPorIdade && AgruparPorIdade(); }

  protected:
    void FormCreate() override;

  private:
    // The statement's report for the window's fields; refuses an unknown layout, naming it.
    acerto::Modelo AbreRelatorio();
    EntradaAcerto entrada() const;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheRelAdiantamento> m_ui;
};

extern TF_OrdemCompraDetalheRelAdiantamento* F_OrdemCompraDetalheRelAdiantamento;

}  // namespace korva::documents
