// The situation changes of the order detail window: the four toggling methods that the list
// runs on a hidden instance too, the read-back of the stored row, the approval with its
// history and webhook in one transaction, and the tool-bar commands.
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/OrdemCompra.h"
#include "orders/Situacao.h"
#include "orders/detail/LoginOrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/detail/TF_JustificativaOrdemCompraGado.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "orders/transitions/Webhook.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace korva::orders {

namespace S = sql::transicao;
using transicao::Comando;
using transicao::PassoDe;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");

bool confirma(const QString& pergunta) {
    return ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

void recusa(const QString& texto, ui::MsgDlgType tipo = ui::mtError) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::abortSilently();
}

void executaProcedimento(const transicao::Passo& passo, db::Query& M_Table) {
    Valores v{{"ID_ORDEM_COMPRA_GADO", M_Table.FieldByName(kNumero).Value()}};
    if (passo.procedimento == u"CALCULAR")
        v.push_back({"CODIGO_EMPRESA", M_Table.FieldByName(QStringLiteral("Empresa")).Value()});
    Executa(transicao::BlocoProcedimento(passo.procedimento), v, M_Table.database());
}

bool editando(const db::Query& t) {
    return t.State() == db::DatasetState::Edit || t.State() == db::DatasetState::Insert;
}

}  // namespace

// ---------------------------------------------------------------- the four methods

bool TF_OrdemCompraDetalhe::Fechar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Fechar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    if (!confirma(passo.pergunta)) return false;
    if (!passo.desfaz) {
        Q_ValidaFormaPagamento.Name = QStringLiteral("Q_ValidaFormaPagamento");
        Q_ValidaFormaPagamento.SetSQL(S::ValidaFormaPagamento());
        Reabre(Q_ValidaFormaPagamento,
               {{"ID_ORDEM_COMPRA_GADO", m_lista.MainTable->FieldByName(kNumero).Value()}});
        if (Q_ValidaFormaPagamento.IsEmpty())
            recusa(QStringLiteral("É necessário cadastrar as Formas de Pagamento! "));
        // Exact decimals: 33.33 + 33.33 + 33.34 is 100.
        const db::Decimal soma = db::Decimal::fromFieldOr0(
            Q_ValidaFormaPagamento.FieldByName(QStringLiteral("SOMA_PORCENTAGEM")));
        if (soma < db::Decimal(100))
            recusa(QStringLiteral(
                "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
        if (soma > db::Decimal(100))
            recusa(QStringLiteral(
                "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
        if (!ValidaNumeroMonitoramentoTac()) {
            if (auto* c = find<ui::Control>(QStringLiteral("DBEdtNumeroTAC")); c && c->CanFocus())
                c->SetFocus();
            db::abortSilently();
        }
    }
    executaProcedimento(passo, M_Table);
    atualizarSituacao();
    return true;
}

bool TF_OrdemCompraDetalhe::Cancelar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Cancelar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    const QVariant numero = M_Table.FieldByName(kNumero).Value();
    if (!passo.desfaz) {
        if (!Consulta(S::ExisteRecebimentoOuNota(), {{"ID_ORDEM_COMPRA_GADO", numero}}).vazia())
            recusa(QStringLiteral(
                       "Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados "
                       "para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário "
                       "que o Recebimento e/ou Notas Fiscais sejam excluídos!"),
                   ui::mtInformation);
        if (!confirma(passo.pergunta)) return false;
        bool gravou = false;
        {
            std::unique_ptr<TF_JustificativaOrdemCompraGado,
                            void (*)(TF_JustificativaOrdemCompraGado*)>
                j(ui::Form::make<TF_JustificativaOrdemCompraGado>(nullptr, m_lista.DS_MainTable),
                  [](TF_JustificativaOrdemCompraGado* f) { f->Free(); });
            j->ShowModal();
            gravou = j->Gravou;
        }
        // Only a justification that was saved, and says something, lets the order go.
        if (!gravou) {
            if (editando(M_Table) && M_Table.Modified()) {
                M_Table.Cancel();
                if (Showing()) M_Table.Edit();
            }
            db::abortSilently();
        }
        Consulta guardada(S::JustificativaCancelamento(), {{"ID_ORDEM_COMPRA_GADO", numero}});
        if (guardada.vazia() || guardada["JUSTIFICATIVA_CANCELAMENTO"].AsString().isEmpty())
            recusa(QStringLiteral("Atenção! É necessário informar a Justificativa do "
                                  "Cancelamento da Ordem de Compra!"),
                   ui::mtWarning);
    } else if (!confirma(passo.pergunta)) {
        return false;
    }
    executaProcedimento(passo, M_Table);
    atualizarSituacao();
    return true;
}

bool TF_OrdemCompraDetalhe::Calcular(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Calcular, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    if (!confirma(passo.pergunta)) return false;
    executaProcedimento(passo, M_Table);
    atualizarSituacao();
    return true;
}

// The procedure, the read-back, the history row and the webhook in one transaction: a
// failure of any of them stores none of them, and the row is read again so that the window
// shows what is stored.
bool TF_OrdemCompraDetalhe::Aprovar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Aprovar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    if (!confirma(passo.pergunta)) return false;
    const QVariant numero = M_Table.FieldByName(kNumero).Value();
    const bool emEdicao = editando(M_Table);
    frame::ExecutaEmTransacao(
        *M_Table.database(),
        [&] {
            executaProcedimento(passo, M_Table);
            atualizarSituacao();
            m_lista.InsereLog(numero.toLongLong(),
                              passo.desfaz ? situacao::Cancelada : situacao::Aprovada);
            IntegraOrdemCompraAnimais(QString::number(numero.toLongLong()),
                                      passo.desfaz ? QStringLiteral("D") : QStringLiteral("I"));
        },
        [&] {
            v_atualizando_situacao = false;
            m_lista.ReleOrdem(numero, emEdicao);
        });
    return true;
}

// ---------------------------------------------------------------- read-back

void TF_OrdemCompraDetalhe::atualizarSituacao() {
    db::Query& t = *m_lista.MainTable;
    const QVariant numero = t.FieldByName(kNumero).Value();
    const bool emEdicao = editando(t) || Showing();
    v_atualizando_situacao = true;
    try {
        // What the user changed and did not save yet is written, not dropped.
        if (editando(t) && t.Modified()) t.Post();
        if (t.UpdatesPending()) {
            frame::ExecutaEmTransacao(*t.database(), [&] { t.ApplyUpdates(); }, {});
            t.CommitUpdates();
        }
        // A close from the list reads the row back once, at its end.
        if (!v_releitura_adiada) m_lista.ReleOrdem(numero, emEdicao);
    } catch (...) {
        v_atualizando_situacao = false;
        throw;
    }
    v_atualizando_situacao = false;
}

QString TF_OrdemCompraDetalhe::situacao_ordem_compra(qint64 v_id_ordem_comrpa) {
    Consulta c(S::SituacaoOrdem(), {{"ID_ORDEM_COMPRA_GADO", v_id_ordem_comrpa}});
    const QString s = c.vazia() ? QString() : c["SITUACAO"].AsString().trimmed();
    return s.isEmpty() ? situacao::Pendente : s;
}

void TF_OrdemCompraDetalhe::IntegraOrdemCompraAnimais(const QString& IdOrdemCompra,
                                                      const QString& Operacao) {
    EnviaWebhookOrdemCompraAnimais(IdOrdemCompra, Operacao);
}

bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac() {
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    const bool obrigatorio =
        pc.Active() && !pc.IsEmpty() &&
        pc.FieldByName(QStringLiteral("OBRIGAT_NUMERO_MONITORAMENTO")).AsInteger() == 1;
    if (!obrigatorio) return true;
    // The TAC editor shows this field; the row holds what it typed.
    const QString tac = campo("NUMERO_MONITORAMENTO_TAC").AsString().trimmed();
    if (!tac.isEmpty()) return true;
    ui::MessageDlg(QStringLiteral("Atenção! É necessário informar o campo \"Nº. Monitoramento "
                                  "TAC\" "),
                   ui::mtWarning, ui::mbOK);
    return false;
}

// ---------------------------------------------------------------- tool bar

void TF_OrdemCompraDetalhe::SpeedButton25Click() {
    db::Query& o = *MainTable;
    FormaPagamento->PostaPendente();
    if (editando(o)) GravaOrdem();
    if (o.FieldByName(QStringLiteral("Situação")).AsString() == situacao::Fechada &&
        !m_lista.ValidaPlanejamentos())
        return;
    m_lista.validaFormaPagamento(o.FieldByName(kNumero).AsInteger());
    LotesAbate->PostaPendente();
    if (m_lista.FechaOrdem(*this)) {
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
        ui::MessageDlg(QStringLiteral("Usuário sem permissão para esta operação!"), ui::mtWarning,
                       ui::mbOK);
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
        ui::MessageBox(QStringLiteral("Operação não permitida. A ordem de compra já possui "
                                      "recebimento, exclua o recebimento para modificar!"),
                       Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    AutorizaAlteracaoNegociacao();
    // The modification record, the approved order back to FE and its "CA" history row go
    // together or not at all.
    try {
        frame::ExecutaEmTransacao(
            *o.database(),
            [&] {
                Executa(
                    QStringLiteral("CALL korva_pec.pkg_ordem_compra_gado__gera_log_modificao_oc("
                                   "CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
                    {{"ID_ORDEM_COMPRA_GADO", numero}}, o.database());
                if (o.FieldByName(QStringLiteral("Situação")).AsString() == situacao::Aprovada) {
                    Executa(S::FechaModificacao(), {{"ID_ORDEM_COMPRA_GADO", numero}},
                            o.database());
                    m_lista.InsereLog(numero.toLongLong(), situacao::Cancelada);
                }
            },
            {});
    } catch (const db::Abort&) {
        throw;
    } catch (...) {
        m_lista.ReleOrdem(numero, true);
        ui::MessageDlg(QStringLiteral("Operação Cancelada! Falha ao habilitar Ordem de Compra para "
                                      "modificação."),
                       ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    v_modifica = true;
    m_lista.ReleOrdem(numero, true);
    AtivaBotoes(o);
}

}  // namespace korva::orders
