#pragma once
// TF_ReclassificacaoPesagens ("Reclassificação Pesagens"): the weighings of a lot with their
// species, typification and quality per half; "&Confirmar Alterações" writes the changed ones
// back (replication mode on), recomputes the bonus and releases and closes the lot's
// weighing; "&Encerrar Lote" closes it directly, with the dead counts where the company
// records them. The caller sets IdLote, CodigoEmpresa and InformarAnimaisMortos, shows it
// modally and releases it.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TF_ReclassificacaoPesagens;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class GridColumn;
}  // namespace korva::ui

namespace korva::orders {

class TF_ReclassificacaoPesagens : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_ReclassificacaoPesagens(QWidget* owner = nullptr);
    ~TF_ReclassificacaoPesagens() override;

    qint64 IdLote = 0;
    qint64 CodigoEmpresa = 0;  // the order's company
    bool InformarAnimaisMortos =
        false;              // PARAMETROS.informar_animais_mortos of the order's company
    bool Encerrou = false;  // "&Encerrar Lote" closed the lot

    db::Query Q_Pesagens, Q_Especie, Q_TipificacaoA, Q_TipificacaoB, Q_QualidadeA, Q_QualidadeB,
        Q_Classificacao;
    db::DataSource *DS_Pesagens, *DS_Especie, *DS_TipificacaoA, *DS_TipificacaoB, *DS_QualidadeA,
        *DS_QualidadeB, *DS_Classificacao;
    ui::CxGrid* cxGridPesagens;
    ui::CxGridTableView* cxGridPesagensDBTableView1;
    ui::SpeedButton *B_Confirma, *btnEncerrarLote;

    void B_ConfirmaClick();
    void btnEncerrarLoteClick();
    void ConfiguraBandaB();
    void AbrePesagens();
    bool LadoBVisivel() const;

  protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

  private:
    void colunas();
    void validaObrigatoria(ui::GridColumn& coluna, QString& valor);
    bool temAlteracoes();
    std::unique_ptr<Ui::TF_ReclassificacaoPesagens> m_ui;
};

}  // namespace korva::orders
