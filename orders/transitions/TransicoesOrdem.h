#pragma once
// The situation changes of the list's order row: the four toggling transitions with their
// checks, the read-back of the stored row, and the approval with its history and webhook in one
// transaction. They are functions of the row and its facts and need no window: the list runs
// them on its row alone, the order detail window runs them with its own flags and focus.
#include "orders/list/ValidacaoOrdemSql.h"
#include "platform/db/Query.h"

#include <functional>

namespace korva::orders {

class TF_OrdemCompra;

class TransicoesOrdem {
  public:
    // The flags of the window a transition runs for.
    struct Estado {
        bool& atualizandoSituacao;  // set while a transition writes the row: its checks skip
        bool& releituraAdiada;      // the caller reads the row back itself, at its end
    };
    // On the list alone: the object keeps the flags and lends them to the list's save checks
    // while it lives.
    explicit TransicoesOrdem(TF_OrdemCompra& lista);
    // For a window: its flags, whether it is shown, and how it focuses its TAC editor.
    TransicoesOrdem(TF_OrdemCompra& lista, Estado estado, std::function<bool()> mostrando,
                    std::function<void()> focaTac);
    ~TransicoesOrdem();
    TransicoesOrdem(const TransicoesOrdem&) = delete;
    TransicoesOrdem& operator=(const TransicoesOrdem&) = delete;

    // Each toggles by the situation of M_Table's row; true when a procedure ran.
    bool Fechar(db::Query& M_Table);
    bool Cancelar(db::Query& M_Table);
    bool Calcular(db::Query& M_Table);
    bool Aprovar(db::Query& M_Table);
    // Writes what the row holds and reads the stored row back into the list (in edit again
    // when it was, or when the window is shown).
    void atualizarSituacao();
    QString situacao_ordem_compra(qint64 v_id_ordem_comrpa);
    void IntegraOrdemCompraAnimais(const QString& IdOrdemCompra, const QString& Operacao);
    bool ValidaNumeroMonitoramentoTac();

    bool Mostrando() const { return m_mostrando ? m_mostrando() : false; }
    bool& v_atualizando_situacao;
    bool& v_releitura_adiada;
    db::Query Q_ValidaFormaPagamento;

  private:
    TF_OrdemCompra& m_lista;
    bool m_atualizando = false, m_adiada = false;  // the flags when no window lends its own
    std::function<bool()> m_mostrando;
    std::function<void()> m_focaTac;
    std::function<EstadoJanela()> m_estadoAnterior;
    bool m_emprestaEstado = false;
};

}  // namespace korva::orders
