#pragma once
// TF_OrdemCompraDetalheInsereTabelaDesconto: adds to an order the rows of its company's carcass
// discount table chosen by species, classification, typification and quality (0 = all). The
// rows go in one transaction, whole or not at all; rows the order holds are never doubled.
#include "frame/bases/DialogBases.h"
#include "orders/items/TabelaDescontoOrdem.h"

#include <memory>

namespace Ui {
class TF_OrdemCompraDetalheInsereTabelaDesconto;
}
namespace korva::frame {
class TNumEdit;
}

namespace korva::orders {

class TF_OrdemCompraDetalheInsereTabelaDesconto : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    // The order and its own company.
    TF_OrdemCompraDetalheInsereTabelaDesconto(db::Database& db, qint64 idOrdemCompraGado,
                                              int codigoEmpresa, QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalheInsereTabelaDesconto() override;

    ui::SpeedButton* btnConfirma;
    void btnConfirmaClick();
    // The filter as typed.
    FiltroTabelaDesconto Filtro() const;

  protected:
    void FormShow() override;
    // F3 in a filter edit clicks its lookup button.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct CampoFiltro;
    void Sai(CampoFiltro& f);
    void Pesquisa(CampoFiltro& f);
    std::unique_ptr<Ui::TF_OrdemCompraDetalheInsereTabelaDesconto> ui;
    std::vector<std::unique_ptr<CampoFiltro>> m_filtros;
    db::Database& m_db;
    qint64 m_idOrdem;
    int m_codigoEmpresa;
};

}  // namespace korva::orders
