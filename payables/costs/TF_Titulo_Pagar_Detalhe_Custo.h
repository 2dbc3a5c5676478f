#pragma once
// TF_Titulo_Pagar_Detalhe_Custo: the modal record window of one distribution line of a title. It
// edits the current row of the tab's line query; its lookups offer only the commitments, cost
// objects and histories the connected user and the title's company may use, and with the
// unified chart the commitment's ledger account decides the cost object. The line's checks run
// when the line is posted (the tab's BeforePost); the save posts, applies and commits the line in
// a transaction of its own.
#include "frame/bases/DetailGrid2.h"
#include "payables/costs/CustoRegras.h"
#include "payables/detail/FrameTitulo.h"

#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe_Custo;
}

namespace korva::payables {

class PaginaCusto;

class TF_Titulo_Pagar_Detalhe_Custo : public frame::TF_DetailGrid2 {
    Q_OBJECT
  public:
    TF_Titulo_Pagar_Detalhe_Custo(PaginaCusto& pagina, FrameTitulo& frame, QWidget* owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;
    Ui::TCF_Titulo_Pagar_Detalhe_Custo& ui() { return *m_ui; }

    int plano_contas_unificado = 0;
    // Q_ContaContabil as the last account check left it.
    EstadoConta Q_ContaContabil;

    // The account check of a commitment: reads its account and fills, clears or unlocks the
    // line's cost object.
    void verifica_conta_contabil(std::optional<qint64> codigo_empenho);
    // Shows the totals the tab read.
    void MostraTotais();
    // Focuses the field a refusal of the line names.
    void Foca(CampoCusto campo);

    void B_GravaClick() override;
    // "Sair" and Esc leave the line as it was: what was typed is dropped without running the
    // exit of the field left, so a commitment the user may not use does not hold the window.
    void B_SairClick() override;
    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_empenhoClick();
    void b_objetoClick();
    void btn_historicoClick();

  protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

  private:
    db::Dataset& linha();
    db::Field& campo(const char* nome);
    std::optional<qint64> codigo(const char* nome);
    qint64 empresa();
    void habilitaObjeto(bool on);
    void habilitaDestino(bool on);
    PaginaCusto& m_pagina;
    FrameTitulo& m_frame;
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe_Custo> m_ui;
};

}  // namespace korva::payables
