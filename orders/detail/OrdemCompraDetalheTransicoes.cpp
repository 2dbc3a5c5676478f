// The situation changes of the order detail window: the four toggling methods (the list row's
// transitions, run with this window's flags) and the tool-bar commands.
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/Situacao.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "orders/transitions/Webhook.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

namespace S = sql::transicao;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");

bool editando(const db::Query& t) {
    return t.State() == db::DatasetState::Edit || t.State() == db::DatasetState::Insert;
}

}  // namespace

// ---------------------------------------------------------------- the four methods

// The transitions are the list row's (TransicoesOrdem); this window lends them its flags, tells
// whether it is shown and where its TAC editor is.
TransicoesOrdem& TF_OrdemCompraDetalhe::Transicoes() {
    if (!m_transicoes)
        m_transicoes = std::make_unique<TransicoesOrdem>(
            m_lista, TransicoesOrdem::Estado{v_atualizando_situacao, v_releitura_adiada},
            [this] { return Showing(); },
            [this] {
                if (auto* c = find<ui::Control>(QStringLiteral("DBEdtNumeroTAC"));
                    c && c->CanFocus())
                    c->SetFocus();
            });
    return *m_transicoes;
}

bool TF_OrdemCompraDetalhe::Fechar(db::Query& M_Table) {
    return Transicoes().Fechar(M_Table);
}

bool TF_OrdemCompraDetalhe::Cancelar(db::Query& M_Table) {
    return Transicoes().Cancelar(M_Table);
}

bool TF_OrdemCompraDetalhe::Calcular(db::Query& M_Table) {
    return Transicoes().Calcular(M_Table);
}

bool TF_OrdemCompraDetalhe::Aprovar(db::Query& M_Table) {
    return Transicoes().Aprovar(M_Table);
}

void TF_OrdemCompraDetalhe::atualizarSituacao() {
    Transicoes().atualizarSituacao();
}

QString TF_OrdemCompraDetalhe::situacao_ordem_compra(qint64 v_id_ordem_comrpa) {
    return Transicoes().situacao_ordem_compra(v_id_ordem_comrpa);
}

void TF_OrdemCompraDetalhe::IntegraOrdemCompraAnimais(const QString& IdOrdemCompra,
                                                      const QString& Operacao) {
    Transicoes().IntegraOrdemCompraAnimais(IdOrdemCompra, Operacao);
}

bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac() {
    return Transicoes().ValidaNumeroMonitoramentoTac();
}

// ---------------------------------------------------------------- tool bar

void TF_OrdemCompraDetalhe::SpeedButton25Click() {
    db::Query& o = *MainTable;
    if (auto* p = FormaPagamento.Construida()) p->PostaPendente();
    if (editando(o)) GravaOrdem();
    if (o.FieldByName(QStringLiteral("Situação")).AsString() == situacao::Fechada &&
        !m_lista.ValidaPlanejamentos())
        return;
    m_lista.validaFormaPagamento(o.FieldByName(kNumero).AsInteger());
    if (auto* p = LotesAbate.Construida()) p->PostaPendente();
    if (m_lista.FechaOrdem(Transicoes())) {
        const bool reaberta =
            o.FieldByName(QStringLiteral("Situação")).AsString() == situacao::Pendente;
        AtivaBotoes(o);
        HabilitaCamposCabecalho(reaberta);
    }
    // Either way, after the states: the daily limit's lock of the items, negotiated prices and
    // payment forms follows the situation, as on opening.
    bloqueiaEdicaoAlcadaCompra();
}

void TF_OrdemCompraDetalhe::SpeedButton28Click() {
    if (editando(*MainTable)) GravaOrdem();
    if (Cancelar(*MainTable)) AtivaBotoes(*MainTable);
    bloqueiaEdicaoAlcadaCompra();
}

void TF_OrdemCompraDetalhe::SpeedButton38Click() {
    if (!ReloginDoUsuario(this)) return;
    const db::Query& perm = *m_lista.Q_Permissao;
    if (perm.IsEmpty() ||
        perm.FieldByName(QStringLiteral("USUARIO")).AsString() != frame::RetornaUsuario()) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                   "Usuário sem permissão para esta operação!"),
                       ui::mtWarning, ui::mbOK);
        return;
    }
    // Typed changes are saved first: a failed approval rolls back only the approval.
    if (editando(*MainTable) && MainTable->Modified()) GravaOrdem();
    if (!Aprovar(*MainTable)) return;
    AtivaBotoes(*MainTable);
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1) return;
    detalhe::EntradaTrava trava;
    trava.situacao = campo("Situação").AsString();
    trava.aprovacaoOrdemCompra = true;
    trava.bloqNegociacaoAprovada = parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
    trava.inclui = habilitaBotaoInclui();
    AplicaEstado(detalhe::TravaAprovacao(trava));
}

void TF_OrdemCompraDetalhe::btnModificarClick() {
    db::Query& o = *MainTable;
    if (editando(o)) GravaOrdem();
    const QVariant numero = o.FieldByName(kNumero).Value();
    if (!Consulta(S::ExisteRecebimento(), {{"ID_ORDEM_COMPRA_GADO", numero}}).vazia()) {
        ui::MessageBox(
            QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                        "Operação não permitida. A ordem de compra já possui "
                                        "recebimento, exclua o recebimento para modificar!"),
            Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    AutorizaAlteracaoNegociacao();
    // The modification record, the approved order back to FE and its "CA" history row go
    // together or not at all: one routine writes them.
    try {
        frame::ExecutaEmTransacao(
            *o.database(),
            [&] {
                Executa(
                    QStringLiteral("CALL korva_pec.pkg_ordem_compra_gado__gera_log_modificao_oc("
                                   "CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
                    {{"ID_ORDEM_COMPRA_GADO", numero}}, o.database());
            },
            {});
    } catch (const db::Abort&) {
        throw;
    } catch (...) {
        m_lista.ReleOrdem(numero, true);
        ui::MessageDlg(QCoreApplication::translate(
                           "TF_OrdemCompraDetalhe",
                           "Operação Cancelada! Falha ao habilitar Ordem de Compra para "
                           "modificação."),
                       ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    v_modifica = true;
    m_lista.ReleOrdem(numero, true);
    AtivaBotoes(o);
}

}  // namespace korva::orders
