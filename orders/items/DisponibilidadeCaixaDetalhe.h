#pragma once
// TF_DisponibilidadeCaixaDetalhe: the cash a company still has for cattle purchases on the
// next seven business days from a base date, with what is already bought and invoiced on each.
// The base date cannot be before today on the server.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/CxGrid.h"

#include <memory>

namespace Ui {
class TF_DisponibilidadeCaixaDetalhe;
}
namespace korva::ui {
class CxDateEdit;
}

namespace korva::orders {

class TF_DisponibilidadeCaixaDetalhe : public frame::TF_Consult_Form5 {
    Q_OBJECT
  public:
    explicit TF_DisponibilidadeCaixaDetalhe(QWidget* owner = nullptr);
    ~TF_DisponibilidadeCaixaDetalhe() override;

    qint64 vCodigoEmpresa = 0;  // the company shown

    db::Query Q_AlcadaCompraDiaria;
    db::DataSource DS_AlcadaCompraDiaria;
    ui::CxGrid* grd_AlcadaCompraDiaria;
    ui::CxGridTableView* view_CompraDiaria;
    ui::CxDateEdit* cxDatalInicioVigencia() const;

    void B_LocalizaClick() override;
    void cxDatalInicioVigenciaPropertiesEditValueChanged();

  protected:
    void FormCreate() override;

  private:
    std::unique_ptr<Ui::TF_DisponibilidadeCaixaDetalhe> ui;
};

}  // namespace korva::orders
