// The situation commands of the order list: each runs the row's transitions on the list's row
// alone; the close with its follow-up in one transaction; the payment, planning and parameter
// checks.
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/reports/DocumentosOrdem.h"
#include "orders/Situacao.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/transitions/TF_OrdemCompraJustificativaPreco.h"
#include "orders/items/ParcelaRegras.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "orders/transitions/TransicoesOrdem.h"
#include "platform/db/ReadAhead.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <optional>
#include <tuple>

namespace korva::orders {

namespace S = sql::transicao;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");

struct Parametros {
    int aprovacaoPrecoAcimaWf = 0, validarCotaOc = 0, aprovacaoOrdemCompra = 0,
        aceiteNegociacaoFutura = 0;
};

// While a close and its follow-up run (FechaOrdem), the parameters are read once, and whether
// a price stands above the table is read with them.
std::optional<Parametros>* g_parametrosDoFechamento = nullptr;
std::optional<bool>* g_acimaDaTabela = nullptr;

Parametros parametrosDe(db::Query& q) {
    return {int(q.FieldByName(QStringLiteral("APROVACAO_PRECO_ACIMA_WF")).AsInteger()),
            int(q.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsInteger()),
            int(q.FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsInteger()),
            int(q.FieldByName(QStringLiteral("ACEITE_NEGOCIACAO_FUTURA")).AsInteger())};
}

// The parameters of the order's own company.
Parametros parametrosDaOrdem(db::Query& t) {
    if (g_parametrosDoFechamento && *g_parametrosDoFechamento) return **g_parametrosDoFechamento;
    Consulta c(S::ParametrosAprovacao(),
               {{"CODIGO_EMPRESA", t.FieldByName(QStringLiteral("Empresa")).Value()}});
    const Parametros p = parametrosDe(*c.q);
    if (g_parametrosDoFechamento) *g_parametrosDoFechamento = p;
    return p;
}

// The list's statement of one order (`q` closed, with its values); false when the list's text
// has none.
bool preparaUmaOrdem(db::Query& q, db::Query& t, const QVariant& numero) {
    const QStringList texto = sql::ListaUmaOrdem(t.SQL());
    if (texto.isEmpty()) return false;
    if (q.SQL() != texto) q.SetSQL(texto);
    q.Close();
    db::Params& destino = q.GetParams();
    for (int i = 0; i < destino.Count(); ++i) {
        db::Param& p = destino.Items(i);
        if (p.Name() == sql::kOrdemUnica)
            p.SetValue(numero);
        else if (db::Param* mesmo = t.GetParams().FindParam(p.Name()))
            p.SetValue(mesmo->Value());
    }
    return true;
}

}  // namespace

bool TF_OrdemCompra::releUmaLinha(const QVariant& numero) {
    db::Query& t = *MainTable;
    if (!t.Active() || !t.Locate(kNumero, numero)) return false;
    if (!m_umaOrdem) {
        m_umaOrdem = std::make_unique<db::Query>(t.DatabaseName);
        m_umaOrdem->Name = QStringLiteral("Q_UmaOrdem");
    }
    db::Query& q = *m_umaOrdem;
    if (!preparaUmaOrdem(q, t, numero)) return false;
    q.Open();
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    if (q.IsEmpty()) return false;
    // The stored values become the row's; its place in the day's column stays.
    std::vector<std::pair<QString, db::Cell>> valores;
    valores.reserve(size_t(t.FieldCount()));
    for (int i = 0; i < t.FieldCount(); ++i) {
        const db::Field& f = t.Fields(i);
        if (f.Kind() != db::FieldKind::Data ||
            f.FieldName().compare(QLatin1String("CAMPO_RESOURCE"), Qt::CaseInsensitive) == 0)
            continue;
        const db::Field* novo = q.FindField(f.FieldName());
        if (!novo) continue;
        const db::CellView v = novo->view();
        valores.emplace_back(f.FieldName(), db::Cell{v.null, std::string(v.text)});
    }
    t.ReplaceRowValues(valores);
    return true;
}

bool TF_OrdemCompra::ReleOrdem(const QVariant& numero, bool editar) {
    db::Query& t = *MainTable;
    if (t.State() == db::DatasetState::Edit || t.State() == db::DatasetState::Insert) t.Cancel();
    if (t.UpdatesPending()) t.CancelUpdates();
    // The order's row alone, by its one-row statement, while the list still shows it; the
    // whole list again only when the order left it (its day's positions change).
    if (!numero.isNull() && releUmaLinha(numero)) {
        if (editar) t.Edit();
        return true;
    }
    t.DisableControls();
    struct Reativa {
        db::Query& t;
        ~Reativa() { t.EnableControls(); }
    } reativa{t};
    t.Close();
    t.Open();
    const bool achou = !numero.isNull() && t.Locate(kNumero, numero);
    if (achou && editar) t.Edit();
    return achou;
}

bool TF_OrdemCompra::ValidaPlanejamentos() {
    Consulta c(S::PlanejamentosEncerrados(),
               {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName(kNumero).Value()}});
    if (c["QTD"].AsInteger() == 0) return true;
    ui::MessageDlg(QCoreApplication::translate(
                       "TF_OrdemCompra",
                       "ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há "
                       "planejamento de transporte finalizado para a mesma.\rPara "
                       "realizar essa operação será necessário desfazer a finalização "
                       "do(s) planejamento(s) de transporte desta ordem de compra!"),
                   ui::mtWarning, ui::mbOK);
    return false;
}

void TF_OrdemCompra::validaFormaPagamento(qint64 id_ordem_compra) {
    static const QString kAlcada = QStringLiteral(
        "SELECT coalesce(ativa_alcada_compra, 0) AS ATIVA FROM korva_pec.parametros WHERE "
        "codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)");
    db::Query& t = *MainTable;
    const QVariant empresa = t.FieldByName(QStringLiteral("Empresa")).Value();
    const Valores ordem{{"ID_ORDEM_COMPRA_GADO", id_ordem_compra}};
    const Valores daEmpresa{{"CODIGO_EMPRESA", empresa}};
    const Valores doDia{{"ID_ORDEM_COMPRA_GADO", id_ordem_compra}, {"CODIGO_EMPRESA", empresa}};
    // The three checks' reads in one round trip (the day's installments are read whether or
    // not the company's limit asks for them); what is not taken goes with the check.
    db::ReadAheadScope antecipadas(*t.database());
    {
        db::Query a, b, c;
        for (auto [q, texto, valores] :
             {std::tuple{&a, S::SomaPercentual(), &ordem}, std::tuple{&b, kAlcada, &daEmpresa},
              std::tuple{&c, S::ParcelasDoDia(), &doDia}}) {
            q->setDatabase(t.database());
            q->SetSQL(texto);
            DefineParametros(*q, *valores);
        }
        db::readAhead({&a, &b, &c});
    }
    Consulta soma(S::SomaPercentual(), ordem);
    if (QString msg = transicao::MsgSomaPagamento(db::Decimal::fromField(soma["SOMA"]));
        !msg.isEmpty()) {
        ui::MessageDlg(msg, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    Consulta alcada(kAlcada, daEmpresa);
    if (alcada.vazia() || alcada["ATIVA"].AsInteger() != 1) return;
    Consulta parcelas(S::ParcelasDoDia(), doDia);
    db::Query& q = *parcelas.q;
    for (q.First(); !q.Eof(); q.Next()) {
        const db::Decimal valor = db::Decimal::fromFieldOr0(q.FieldByName("VALOR_PARCELA"));
        if (StatusCaixa(valor, db::Decimal::fromFieldOr0(q.FieldByName("CAIXA_GRAVADO"))) == u"OK")
            continue;
        ui::MessageDlg(
            MsgParcelaExcedeCaixa(q.FieldByName("DATA").AsDate(), int(empresa.toLongLong()), valor,
                                  db::Decimal::fromFieldOr0(q.FieldByName("CAIXA_DO_DIA"))),
            ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
}

bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
    const Parametros p = parametrosDaOrdem(*MainTable);
    if (transicao::ParametrizacaoCoerente(p.aprovacaoPrecoAcimaWf, p.validarCotaOc,
                                          p.aprovacaoOrdemCompra))
        return true;
    ui::MessageDlg(transicao::kMsgParametrizacao, ui::mtWarning, ui::mbOK);
    return false;
}

void TF_OrdemCompra::fecharOrdemCompraGado(TransicoesOrdem&) {
    db::Query& t = *MainTable;
    const QVariant numero = t.FieldByName(kNumero).Value();
    const Parametros p = parametrosDaOrdem(t);
    const bool acima =
        g_acimaDaTabela && *g_acimaDaTabela
            ? **g_acimaDaTabela
            : !Consulta(S::PrecoAcimaDaTabela(), {{"ID_ORDEM_COMPRA_GADO", numero}}).vazia();
    switch (transicao::SeguimentoDoFechamento(acima, p.validarCotaOc, p.aprovacaoPrecoAcimaWf)) {
        case transicao::Seguimento::Justificar: {
            QString texto;
            {
                std::unique_ptr<TF_OrdemCompraJustificativaPreco,
                                void (*)(TF_OrdemCompraJustificativaPreco*)>
                    j(ui::Form::make<TF_OrdemCompraJustificativaPreco>(this),
                      [](TF_OrdemCompraJustificativaPreco* f) { f->Free(); });
                j->ShowModal();
                texto = j->MemoJustificativa->Text();
            }
            if (texto.trimmed().isEmpty()) {
                // The caller's transaction takes the close back with it.
                ui::MessageDlg(
                    QCoreApplication::translate("TF_OrdemCompra",
                                                "Atenção Informe a Justificativa da Negociação "
                                                "Acima da Tabela de Preços"),
                    ui::mtWarning, ui::mbOK);
                db::abortSilently();
            }
            Executa(S::GravaJustificativaPreco(),
                    {{"ID_ORDEM_COMPRA_GADO", numero}, {"JUSTIFICATIVA", texto}}, t.database());
            break;
        }
        case transicao::Seguimento::AprovarAutomatico:
            // No webhook for this approval; the routine writes the history row.
            Executa(S::AprovaAutomatico(), {{"ID_ORDEM_COMPRA_GADO", numero}}, t.database());
            break;
        case transicao::Seguimento::Fechar:
            // The close routine wrote the closing date and user.
            break;
    }
}

bool TF_OrdemCompra::FechaOrdem(TransicoesOrdem& transicoes) {
    db::Query& t = *MainTable;
    const QVariant numero = t.FieldByName(kNumero).Value();
    const bool editar = transicoes.Mostrando();
    bool rodou = false;
    auto releitura = [&] {
        transicoes.v_atualizando_situacao = false;
        ReleOrdem(numero, editar);
    };
    // One read of the company's parameters, and one read-back of the row, at the end: the
    // follow-up works on the stored order, not on the list's row. The read-back goes with the
    // COMMIT of a transaction of the close's own; what is not taken goes with the close.
    db::ReadAheadScope lidaComCommit(*t.database());
    const bool propria = !t.database()->InTransaction();
    // Only a close, not its undo, goes on to the annex.
    const bool fecha = !transicao::PassoDe(transicao::Comando::Fechar,
                                           t.FieldByName(QStringLiteral("Situação")).AsString())
                            .desfaz;
    std::optional<Parametros> parametros;
    std::optional<bool> acimaDaTabela;
    g_parametrosDoFechamento = &parametros;
    g_acimaDaTabela = &acimaDaTabela;
    transicoes.v_releitura_adiada = true;
    struct Fim {
        TransicoesOrdem& d;
        ~Fim() {
            g_parametrosDoFechamento = nullptr;
            g_acimaDaTabela = nullptr;
            d.v_releitura_adiada = false;
        }
    } fim{transicoes};
    frame::ExecutaEmTransacao(
        *t.database(),
        [&] {
            rodou = transicoes.Fechar(t);
            if (!rodou) return;
            if (propria) {
                db::Query umaOrdem(t.DatabaseName);
                if (preparaUmaOrdem(umaOrdem, t, numero)) db::readWithCommit({&umaOrdem});
            }
            // What the follow-up reads of the stored order, in one round trip: the company's
            // parameters, the situation the procedure left and the prices above the table,
            // with the approval annex's report and blocks, which serve as read when the
            // follow-up writes nothing before the annex.
            const QVariant empresa = t.FieldByName(QStringLiteral("Empresa")).Value();
            db::Query qParametros, qSituacao, qAcima;
            qParametros.SetSQL(S::ParametrosAprovacao());
            qSituacao.SetSQL(S::SituacaoOrdem());
            qAcima.SetSQL(S::PrecoAcimaDaTabela());
            DefineParametros(qParametros, {{"CODIGO_EMPRESA", empresa}});
            DefineParametros(qSituacao, {{"ID_ORDEM_COMPRA_GADO", numero}});
            DefineParametros(qAcima, {{"ID_ORDEM_COMPRA_GADO", numero}});
            DocumentosOrdem anexo;
            std::vector<db::Query*> leituras{&qParametros, &qSituacao, &qAcima};
            if (fecha)
                for (db::Query* q : anexo.PreparaRelatorioEBlocos(numero.toLongLong(), empresa))
                    leituras.push_back(q);
            db::Query::OpenTogether(leituras);
            parametros = parametrosDe(qParametros);
            acimaDaTabela = !qAcima.IsEmpty();
            const QString estado =
                qSituacao.IsEmpty()
                    ? QString()
                    : qSituacao.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
            const Parametros p = *parametros;
            const bool futuro =
                p.aceiteNegociacaoFutura == 1 &&
                t.FieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).AsInteger() == 1;
            if (estado.isEmpty() || estado == situacao::Pendente) {
                if (futuro)
                    Executa(S::ReabreNegociacaoFutura(), {{"ID_ORDEM_COMPRA_GADO", numero}},
                            t.database());
                return;
            }
            // A contradictory parameter set leaves the order closed without the follow-ups.
            if (!validarParametrizacaoAprovacaoPrecoAcimaTabela()) return;
            if (!editar) transicoes.v_atualizando_situacao = true;
            const bool escreveAntesDoAnexo =
                transicao::SeguimentoDoFechamento(*acimaDaTabela, p.validarCotaOc,
                                                  p.aprovacaoPrecoAcimaWf) !=
                transicao::Seguimento::Fechar;
            fecharOrdemCompraGado(transicoes);
            if (escreveAntesDoAnexo || !anexo.Q_Relatorio.Active())
                gerarAnexoParaAprovacao(numero.toLongLong());
            else if (anexo.RelatorioEBlocosAbertos(numero.toLongLong(), empresa))
                anexo.GravaAnexoAprovacao(*t.database(), numero.toLongLong());
            if (futuro) gravaPDFOrdemCompra(numero.toLongLong());
        },
        releitura);
    releitura();
    return rodou;
}

// ---------------------------------------------------------------- the four buttons

void TF_OrdemCompra::SpeedButton1Click() {
    if (MainTable->IsEmpty()) return;
    if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() == situacao::Fechada &&
        !ValidaPlanejamentos())
        return;
    validaFormaPagamento(MainTable->FieldByName(kNumero).AsInteger());
    TransicoesOrdem t(*this);
    FechaOrdem(t);
    AtivaBotoes(*MainTable);
}

void TF_OrdemCompra::SpeedButton2Click() {
    if (MainTable->IsEmpty()) return;
    const QVariant numero = MainTable->FieldByName(kNumero).Value();
    TransicoesOrdem t(*this);
    // However the cancel ends, an order that is not cancelled keeps no cancellation text.
    auto limpa = [&] {
        t.v_atualizando_situacao = false;
        if (t.situacao_ordem_compra(numero.toLongLong()) == situacao::Cancelada) return;
        Executa(S::LimpaJustificativaCancelamento(), {{"ID_ORDEM_COMPRA_GADO", numero}});
        ReleOrdem(numero, false);
    };
    t.v_atualizando_situacao = true;  // the justification's save skips the order checks
    try {
        t.Cancelar(*MainTable);
    } catch (...) {
        limpa();
        AtivaBotoes(*MainTable);
        throw;
    }
    limpa();
    AtivaBotoes(*MainTable);
}

// Calculation has no command that offers it: the button stays disabled; this is what it
// would run.
void TF_OrdemCompra::SpeedButton3Click() {
    if (MainTable->IsEmpty()) return;
    TransicoesOrdem t(*this);
    t.Calcular(*MainTable);
    AtivaBotoes(*MainTable);
}

void TF_OrdemCompra::SpeedButton4Click() {
    if (MainTable->IsEmpty()) return;
    if (!ReloginDoUsuario(this)) return;
    if (Q_Permissao->IsEmpty() ||
        Q_Permissao->FieldByName(QStringLiteral("USUARIO")).AsString() != frame::RetornaUsuario()) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompra",
                                                   "Usuário sem permissão para esta operação!"),
                       ui::mtWarning, ui::mbOK);
        return;
    }
    AprovaOrdem();
}

bool TF_OrdemCompra::AprovaOrdem() {
    TransicoesOrdem t(*this);
    const bool rodou = t.Aprovar(*MainTable);
    AtivaBotoes(*MainTable);
    return rodou;
}

}  // namespace korva::orders
