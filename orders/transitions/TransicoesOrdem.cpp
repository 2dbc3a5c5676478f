#include "orders/transitions/TransicoesOrdem.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/Situacao.h"
#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "orders/transitions/Webhook.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

namespace S = sql::transicao;
using transicao::Comando;
using transicao::PassoDe;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");

using ui::confirma;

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

TransicoesOrdem::TransicoesOrdem(TF_OrdemCompra& lista)
    : v_atualizando_situacao(m_atualizando), v_releitura_adiada(m_adiada), m_lista(lista) {
    // The list's save checks read the flags of the window that runs the transition.
    m_estadoAnterior = std::move(lista.EstadoDetalhe);
    lista.EstadoDetalhe = [this] { return EstadoJanela{v_atualizando_situacao, false, false}; };
    m_emprestaEstado = true;
    Q_ValidaFormaPagamento.Name = QStringLiteral("Q_ValidaFormaPagamento");
}

TransicoesOrdem::TransicoesOrdem(TF_OrdemCompra& lista, Estado estado,
                                 std::function<bool()> mostrando, std::function<void()> focaTac)
    : v_atualizando_situacao(estado.atualizandoSituacao),
      v_releitura_adiada(estado.releituraAdiada),
      m_lista(lista),
      m_mostrando(std::move(mostrando)),
      m_focaTac(std::move(focaTac)) {
    Q_ValidaFormaPagamento.Name = QStringLiteral("Q_ValidaFormaPagamento");
}

TransicoesOrdem::~TransicoesOrdem() {
    if (m_emprestaEstado) m_lista.EstadoDetalhe = std::move(m_estadoAnterior);
}

// ---------------------------------------------------------------- the four transitions

bool TransicoesOrdem::Fechar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Fechar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    if (!confirma(passo.pergunta)) return false;
    if (!passo.desfaz) {
        if (Q_ValidaFormaPagamento.SQL().isEmpty())
            Q_ValidaFormaPagamento.SetSQL(S::ValidaFormaPagamento());
        Reabre(Q_ValidaFormaPagamento,
               {{"ID_ORDEM_COMPRA_GADO", m_lista.MainTable->FieldByName(kNumero).Value()}});
        if (Q_ValidaFormaPagamento.IsEmpty())
            recusa(QCoreApplication::translate("TransicoesOrdem",
                                               "É necessário cadastrar as Formas de Pagamento! "));
        // Exact decimals: 33.33 + 33.33 + 33.34 is 100.
        const db::Decimal soma = db::Decimal::fromFieldOr0(
            Q_ValidaFormaPagamento.FieldByName(QStringLiteral("SOMA_PORCENTAGEM")));
        if (soma < db::Decimal(100))
            recusa(QCoreApplication::translate(
                "TransicoesOrdem",
                "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
        if (soma > db::Decimal(100))
            recusa(QCoreApplication::translate(
                "TransicoesOrdem",
                "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
        if (!ValidaNumeroMonitoramentoTac()) {
            if (m_focaTac) m_focaTac();
            db::abortSilently();
        }
    }
    executaProcedimento(passo, M_Table);
    atualizarSituacao();
    return true;
}

bool TransicoesOrdem::Cancelar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Cancelar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    const QVariant numero = M_Table.FieldByName(kNumero).Value();
    if (!passo.desfaz) {
        if (!Consulta(S::ExisteRecebimentoOuNota(), {{"ID_ORDEM_COMPRA_GADO", numero}}).vazia())
            recusa(QCoreApplication::translate(
                       "TransicoesOrdem",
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
                if (Mostrando()) M_Table.Edit();
            }
            db::abortSilently();
        }
        Consulta guardada(S::JustificativaCancelamento(), {{"ID_ORDEM_COMPRA_GADO", numero}});
        if (guardada.vazia() || guardada["JUSTIFICATIVA_CANCELAMENTO"].AsString().isEmpty())
            recusa(QCoreApplication::translate("TransicoesOrdem",
                                               "Atenção! É necessário informar a Justificativa do "
                                               "Cancelamento da Ordem de Compra!"),
                   ui::mtWarning);
    } else if (!confirma(passo.pergunta)) {
        return false;
    }
    executaProcedimento(passo, M_Table);
    atualizarSituacao();
    return true;
}

bool TransicoesOrdem::Calcular(db::Query& M_Table) {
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
bool TransicoesOrdem::Aprovar(db::Query& M_Table) {
    const auto passo =
        PassoDe(Comando::Aprovar, M_Table.FieldByName(QStringLiteral("Situação")).AsString());
    if (!confirma(passo.pergunta)) return false;
    const QVariant numero = M_Table.FieldByName(kNumero).Value();
    const bool emEdicao = editando(M_Table) || Mostrando();
    // The row is read back once, after the transaction, whichever way it ends.
    const bool adiada = v_releitura_adiada;
    auto releitura = [&] {
        v_releitura_adiada = adiada;
        v_atualizando_situacao = false;
        m_lista.ReleOrdem(numero, emEdicao);
    };
    v_releitura_adiada = true;
    frame::ExecutaEmTransacao(
        *M_Table.database(),
        [&] {
            // The routine writes the history row ("AP", or "CA" for the undo) with the order.
            executaProcedimento(passo, M_Table);
            atualizarSituacao();
            IntegraOrdemCompraAnimais(QString::number(numero.toLongLong()),
                                      passo.desfaz ? QStringLiteral("D") : QStringLiteral("I"));
        },
        releitura);
    releitura();
    return true;
}

// ---------------------------------------------------------------- read-back

void TransicoesOrdem::atualizarSituacao() {
    db::Query& t = *m_lista.MainTable;
    const QVariant numero = t.FieldByName(kNumero).Value();
    const bool emEdicao = editando(t) || Mostrando();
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

QString TransicoesOrdem::situacao_ordem_compra(qint64 v_id_ordem_comrpa) {
    Consulta c(S::SituacaoOrdem(), {{"ID_ORDEM_COMPRA_GADO", v_id_ordem_comrpa}});
    const QString s = c.vazia() ? QString() : c["SITUACAO"].AsString().trimmed();
    return s.isEmpty() ? situacao::Pendente : s;
}

void TransicoesOrdem::IntegraOrdemCompraAnimais(const QString& IdOrdemCompra,
                                                const QString& Operacao) {
    EnviaWebhookOrdemCompraAnimais(IdOrdemCompra, Operacao);
}

bool TransicoesOrdem::ValidaNumeroMonitoramentoTac() {
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    const bool obrigatorio =
        pc.Active() && !pc.IsEmpty() &&
        pc.FieldByName(QStringLiteral("OBRIGAT_NUMERO_MONITORAMENTO")).AsInteger() == 1;
    if (!obrigatorio) return true;
    // The TAC editor shows this field; the row holds what it typed.
    const QString tac =
        m_lista.MainTable->FieldByName(QStringLiteral("NUMERO_MONITORAMENTO_TAC")).AsString();
    if (!tac.trimmed().isEmpty()) return true;
    ui::MessageDlg(
        QCoreApplication::translate("TransicoesOrdem",
                                    "Atenção! É necessário informar o campo \"Nº. Monitoramento "
                                    "TAC\" "),
        ui::mtWarning, ui::mbOK);
    return false;
}

}  // namespace korva::orders
