#include "orders/monitoring/TF_OrdemCompraMonitoramento.h"

#include "orders/RegistroAlterado.h"
#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/TituloTraduzido.h"
#include "platform/db/ValoresTraduzidos.h"
#include "orders/LeiturasAntecipadas.h"
#include "orders/monitoring/MonitoramentoSql.h"
#include "orders/monitoring/TF_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "platform/db/Errors.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TF_OrdemCompraMonitoramento.h"

#include <QCoreApplication>

namespace korva::orders {

namespace S = sql::monitoramento;
using monitoramento::Linha;
using services::TMonitoramento;

namespace {

const ui::Traducao t("TF_OrdemCompraMonitoramento");

// The captions of the request buttons (monitoramento::LegendaBotao).
[[maybe_unused]] const char* const kLegendas[] = {
    QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Solicitar Monitoramento"),
    QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Consultar Monitoramento")};

const char* const kNumero = "Número Ordem Compra";
constexpr TextoTraduzivel kSemCar{
    "TF_OrdemCompraMonitoramento",
    QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento",
                      "É Necessário informar o número do car, verifique o cadastro da "
                      "propriedade rural!")};

void texto(db::Query& q, const char* campo, const QString& valor) {
    q.FieldByName(QString::fromLatin1(campo)).SetAsString(valor);
}

void escreveData(db::Query& q, const char* campo, const QDateTime& valor) {
    db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    if (valor.isValid())
        f.SetValue(valor);
    else
        f.Clear();
}

void codigo(db::Query& q, const char* campo, const QString& valor) {
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    if (ok)
        f.SetAsInteger(n);
    else
        f.Clear();
}

// The end of a request click, whatever way it ends: the client freed, the list read again.
template <typename Fim>
void comFim(const std::function<void()>& trabalho, Fim fim) {
    try {
        trabalho();
    } catch (...) {
        try {
            fim();
        } catch (...) {
        }
        throw;
    }
    fim();
}

}  // namespace

TF_OrdemCompraMonitoramento::TF_OrdemCompraMonitoramento(QWidget* parent, FrameOrdem& frame,
                                                         QWidget* dono)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_OrdemCompraMonitoramento>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraMonitoramento"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    bNovaSolicitacao = m_ui->bNovaSolicitacao;
    btnAtualizaSolicitacao = m_ui->btnAtualizaSolicitacao;
    grdSolicitacao = m_ui->grdSolicitacao;
    grdMonitoramento = m_ui->grdMonitoramento;

    db::Query& q = Q_OrdemCompraMonitoramento;
    q.Name = QStringLiteral("Q_OrdemCompraMonitoramento");
    q.SetSQL(S::Solicitacoes());
    q.CachedUpdates = true;
    q.UpdateObject = &UpdateSQLOrdemCompraMonitoramento;
    UpdateSQLOrdemCompraMonitoramento.Name = QStringLiteral("UpdateSQLOrdemCompraMonitoramento");
    UpdateSQLOrdemCompraMonitoramento.InsertSQL = S::Insere();
    UpdateSQLOrdemCompraMonitoramento.ModifySQL = S::Altera();
    UpdateSQLOrdemCompraMonitoramento.DeleteSQL = S::Exclui();
    UpdateSQLOrdemCompraMonitoramento.StaleMessage =
        MsgRegistroAlterado(QCoreApplication::translate("TF_OrdemCompraMonitoramento",
                                                        "esta solicitação de monitoramento"));
    q.AfterInsert.add(this, [this](db::Dataset& d) {
        d.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"))
            .SetAsInteger(frame::ProximoSequencial(
                QStringLiteral("korva_pec.sq_ordem_compra_monitoramento")));
        d.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(campo(kNumero).Value());
        d.FieldByName(QStringLiteral("USUARIO_SOLICITACAO")).SetAsString(frame::RetornaUsuario());
    });
    q.AfterPost.add(this, [this](db::Dataset&) { aplica(); });
    q.AfterScroll.add(this, [this](db::Dataset& d) {
        Reabre(Q_Monitoramento,
               {{"ID_MONITORAMENTO",
                 d.IsEmpty()
                     ? QVariant()
                     : QVariant(d.FieldByName(QStringLiteral("ID_MONITORAMENTO")).AsString())}});
    });
    Q_Monitoramento.Name = QStringLiteral("Q_Monitoramento");
    // The situations are kept as written and shown in the window's language.
    const auto situacoes = [](db::Dataset& d, bool solicitacao) {
        if (solicitacao)
            db::ValoresTraduzidos(
                d.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")), t.contexto(),
                {QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Em Aberto"),
                 QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Em Análise"),
                 QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Respondida"),
                 QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Dados Insuficientes")});
        db::ValoresTraduzidos(d.FieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO")),
                              t.contexto(),
                              {QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Em Aberto"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Liberado"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Alerta"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompraMonitoramento", "Bloqueado")});
    };
    q.AfterOpen.add(this, [situacoes](db::Dataset& d) { situacoes(d, true); });
    Q_Monitoramento.AfterOpen.add(this, [situacoes](db::Dataset& d) { situacoes(d, false); });
    Q_Monitoramento.SetSQL(S::Monitoramentos());
    DS_OrdemCompraMonitoramento.SetDataSet(&q);
    DS_Monitoramento.SetDataSet(&Q_Monitoramento);

    for (ui::DBGrid* g : {grdSolicitacao, grdMonitoramento}) {
        g->SetReadOnly(true);
        g->SetRowSelect(true);
        g->AllowInsert = g->AllowDelete = false;
    }
    grdSolicitacao->SetDataSource(&DS_OrdemCompraMonitoramento);
    const std::pair<const char*, const char*> solicitacao[] = {
        {"ID_SOLICITACAO", "ID"},           {"DATA_SOLICITACAO", "Data"},
        {"USUARIO_SOLICITACAO", "Usuário"}, {"DESCRICAO_SOLICITACAO", "Situação"},
        {"PECUARISTA", "Pecuarista"},       {"PROPRIEDADE_RURAL", "Propriedade Rural"},
        {"MENSAGEM", "Mensagem"},
    };
    for (const auto& [campo, titulo] : solicitacao)
        TituloTraduzido(*this, *grdSolicitacao->AddColumn(QString::fromLatin1(campo)),
                        "TF_OrdemCompraMonitoramento", titulo);
    grdMonitoramento->SetDataSource(&DS_Monitoramento);
    const std::pair<const char*, const char*> resultado[] = {
        {"ID_MONITORAMENTO", "ID"},
        {"DATA_CONCLUSAO", "Data"},
        {"DESCRICAO_MONITORAMENTO", "Situação"},
        {"MENSAGEM", "Mensagem"},
        {"BIOMA", "Bioma"},
        {"LATITUDE", "Latitude"},
        {"LONGITUDE", "Longitude"},
        {"COORDENADAS_ALTERADAS", "Coordenadas Alteradas"},
        {"PARECER", "Parecer"},
        {"TIPO_MONITORAMENTO", "Tipo"},
        {"DATA_MONITORAMENTO", "Data"},
        {"ANOTACOES", "Anotações"},
        {"STATUS", "Status"},
        {"LATITUDE_DECIMAL", "Latitude Decimal"},
        {"LONGITUDE_DECIMAL", "Longitude Decimal"},
        {"ID_SMBA", "ID SMBA"},
        {"COMERCIALIZACAO", "Comercialização"},
        {"DATA_CADASTRO_PARTIDA", "Data Partida"},
        {"USUARIO_ALTERACAO_PERTIDA", "Usuário Partida"},
        {"BLOCKCHAINHASH", "Código Hash"},
        {"ANALISE_CARTOGRAFICA_COMPL", "Analise Cartográfica Complementar"},
        {"ANALISE_CARTOGRAFICA_PARECER", "Analise Cartográfica Receber"},
        {"LINK_PDF_RESULTADO", "Arquivo Retorno NicePlanet"},
    };
    for (const auto& [campo, titulo] : resultado)
        TituloTraduzido(*this, *grdMonitoramento->AddColumn(QString::fromLatin1(campo)),
                        "TF_OrdemCompraMonitoramento", titulo);

    m_dono = dono;
    bNovaSolicitacao->OnClick = [this] { btnIntegracaoNicePlanetClick(Origem::Nova); };
    btnAtualizaSolicitacao->OnClick = [this] { btnAtualizaSolicitacaoClick(); };
}

TF_OrdemCompraMonitoramento::~TF_OrdemCompraMonitoramento() {
    grdSolicitacao->SetDataSource(nullptr);
    grdMonitoramento->SetDataSource(nullptr);
    DS_OrdemCompraMonitoramento.SetDataSet(nullptr);
    DS_Monitoramento.SetDataSet(nullptr);
}

void TF_OrdemCompraMonitoramento::Liga(const Externos& e) {
    m_ext = e;
    // The request buttons' captions say what a click does, in the window's language (after
    // their panels translated their layouts).
    if (auto* janela = dynamic_cast<ui::Form*>(window()))
        janela->onLanguageChange([this] { AtualizaBotoesMonitoramento(); });
    if (e.btnIntegracaoNicePlanet)
        e.btnIntegracaoNicePlanet->OnClick = [this] {
            btnIntegracaoNicePlanetClick(Origem::Ordem);
        };
    if (e.btnSolicitacaoReceb)
        e.btnSolicitacaoReceb->OnClick = [this] {
            btnIntegracaoNicePlanetClick(Origem::Recebimento);
        };
}

db::Field& TF_OrdemCompraMonitoramento::campo(const char* nome) const {
    return m_frame.Ordem().FieldByName(QString::fromUtf8(nome));
}

qint64 TF_OrdemCompraMonitoramento::propriedade(const char* nome) const {
    return campo(nome).AsInteger();
}

int TF_OrdemCompraMonitoramento::parametroCompra(const char* nome) const {
    const db::Query& pc = m_frame.ParametroCompra();
    return pc.Active() && !pc.IsEmpty() ? int(pc.FieldByName(QString::fromLatin1(nome)).AsInteger())
                                        : 0;
}

bool TF_OrdemCompraMonitoramento::integracao() const {
    return parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") == 1;
}

void TF_OrdemCompraMonitoramento::editaOrdem() {
    db::Query& o = m_frame.Ordem();
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
}

// ---------------------------------------------------------------- configuration

// The order's requests and those without an order for its properties (none for a property
// not given).
Valores TF_OrdemCompraMonitoramento::valoresLista() const {
    auto p = [this](const char* nome) {
        const qint64 id = propriedade(nome);
        return id != 0 ? QVariant(id) : QVariant();
    };
    return {{"id_ordem_compra_gado", campo(kNumero).Value()},
            {"propriedade_principal", p("ID_PROPRIEDADE_RURAL")},
            {"propriedade_recebimento", p("ID_PROPRIEDADE_RURAL_RECEB")}};
}

void TF_OrdemCompraMonitoramento::abreLista() {
    Reabre(Q_OrdemCompraMonitoramento, valoresLista());
    AtualizaBotoesMonitoramento();
}

void TF_OrdemCompraMonitoramento::AntecipaAbertura(LeiturasAntecipadas& leituras) {
    if (!m_frame.Ordem().Active() || !integracao()) return;
    leituras.le(Q_OrdemCompraMonitoramento, valoresLista());
    // The results of the newest request: none where it has no monitoring yet, the usual case
    // of an order being opened (otherwise they are read after the requests).
    leituras.le(Q_Monitoramento, {{"ID_MONITORAMENTO", QVariant()}});
}

void TF_OrdemCompraMonitoramento::ConfiguraMonitoramento() {
    if (!m_frame.Ordem().Active()) return;
    const bool usa = integracao();
    const bool obrigatorio = parametroCompra("OBRIGAT_NUMERO_MONITORAMENTO") == 1;
    if (m_ext.pnlNumeroMonitoramentoTac)
        m_ext.pnlNumeroMonitoramentoTac->setVisible(usa || obrigatorio);
    if (m_ext.tbPropriedadeRecebimento) m_ext.tbPropriedadeRecebimento->SetTabVisible(usa);
    if (m_ext.btnIntegracaoNicePlanet) m_ext.btnIntegracaoNicePlanet->SetVisible(usa);
    const bool pendente = campo("Situação").AsString() == u"PE";
    for (ui::Control* c : {m_ext.DBEdtNumeroTAC, m_ext.edtMonitTacReceb})
        if (c) c->SetEnabled(pendente);
    if (!usa) {
        if (m_ext.tabMonitoramento) m_ext.tabMonitoramento->SetTabVisible(false);
        return;
    }
    if (m_ext.tabMonitoramento) m_ext.tabMonitoramento->SetTabVisible(true);
    abreLista();
}

std::vector<Linha> TF_OrdemCompraMonitoramento::linhas() const {
    std::vector<Linha> v;
    const db::Query& q = Q_OrdemCompraMonitoramento;
    if (!q.Active()) return v;
    for (int r = 0; r < q.RecordCount(); ++r)
        q.withRow(r, [&] {
            Linha l;
            l.propriedade = q.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsInteger();
            const db::Field& s = q.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO"));
            l.situacao = s.IsNull() ? -1 : int(s.AsInteger());
            l.idSolicitacao = q.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString();
            l.idMonitoramento = q.FieldByName(QStringLiteral("ID_MONITORAMENTO")).AsString();
            v.push_back(l);
        });
    return v;
}

void TF_OrdemCompraMonitoramento::AtualizaBotoesMonitoramento() {
    if (!Q_OrdemCompraMonitoramento.Active()) return;
    const std::vector<Linha> l = linhas();
    auto legenda = [&](const char* coluna) {
        return t(monitoramento::LegendaBotao(l, propriedade(coluna)).toUtf8().constData());
    };
    if (m_ext.btnIntegracaoNicePlanet)
        m_ext.btnIntegracaoNicePlanet->SetCaption(legenda("ID_PROPRIEDADE_RURAL"));
    if (m_ext.btnSolicitacaoReceb)
        m_ext.btnSolicitacaoReceb->SetCaption(legenda("ID_PROPRIEDADE_RURAL_RECEB"));
}

// ---------------------------------------------------------------- writing the answers

void TF_OrdemCompraMonitoramento::aplica() {
    db::Query& q = Q_OrdemCompraMonitoramento;
    frame::ExecutaEmTransacao(*m_frame.Ordem().database(), [&] { q.ApplyUpdates(); }, {});
    q.CommitUpdates();
}

void TF_OrdemCompraMonitoramento::gravaSolicitacao(const TMonitoramento& m, bool respondida) {
    db::Query& q = Q_OrdemCompraMonitoramento;
    codigo(q, "SITUACAO_SOLICITACAO", m.status_solicitacao);
    texto(q, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
    texto(q, "ID_SOLICITACAO", m.idSolicitacao);
    texto(q, "MENSAGEM", m.smessage);
    if (!respondida) return;
    escreveData(q, "DATA_CONCLUSAO", m.data_conclusao);
    texto(q, "ID_MONITORAMENTO", m.monitoramento);
    codigo(q, "SITUACAO_MONITORAMENTO", m.status_monitoramento);
    texto(q, "DESCRICAO_MONITORAMENTO", m.status_monitoramento_descricao);
    gravaResultado(m);
}

void TF_OrdemCompraMonitoramento::gravaResultado(const TMonitoramento& m) {
    db::Query& q = Q_OrdemCompraMonitoramento;
    const std::pair<const char*, const QString*> textos[] = {
        {"BIOMA", &m.bioma},
        {"LATITUDE", &m.latitude},
        {"LONGITUDE", &m.longitude},
        {"COORDENADAS_ALTERADAS", &m.coordenadas_alteradas},
        {"PARECER", &m.parecer},
        {"TIPO_MONITORAMENTO", &m.tipo_monitoramento},
        {"ANOTACOES", &m.anotacoes},
        {"STATUS", &m.status},
        {"ID_SMBA", &m.id_smba},
        {"LATITUDE_DECIMAL", &m.latitudeDecimal},
        {"LONGITUDE_DECIMAL", &m.longitudeDecimal},
        {"COMERCIALIZACAO", &m.nao_teve_comercializacao},
        {"USUARIO_ALTERACAO_PERTIDA", &m.user_alteracao_partida},
        {"BLOCKCHAINHASH", &m.blockChainHash},
        {"ANALISE_CARTOGRAFICA_COMPL", &m.analise_cartografica_complemento},
        {"ANALISE_CARTOGRAFICA_PARECER", &m.analise_cartografica_parecer},
        {"LINK_PDF_RESULTADO", &m.pdf},
    };
    for (const auto& [c, v] : textos) texto(q, c, *v);
    escreveData(q, "DATA_MONITORAMENTO", m.data_monitoramento);
    escreveData(q, "DATA_CADASTRO_PARTIDA", m.data_cadastro_partida);
}

void TF_OrdemCompraMonitoramento::gravaTac(qint64 alvo, const QString& numero) {
    // The number goes to the TAC of the property it was asked for; an answer without a
    // number leaves the TAC as it is.
    const QString coluna = monitoramento::ColunaTac(monitoramento::TacDaPropriedade(
        alvo, propriedade("ID_PROPRIEDADE_RURAL"), propriedade("ID_PROPRIEDADE_RURAL_RECEB")));
    if (coluna.isEmpty() || numero.trimmed().isEmpty()) return;
    editaOrdem();
    m_frame.Ordem().FieldByName(coluna).SetAsString(numero);
    m_frame.GravaOrdem();
}

// ---------------------------------------------------------------- requests

// The property's CAR number; without one the click ends with the warning, sending nothing.
QVariant TF_OrdemCompraMonitoramento::car(qint64 alvo) const {
    QVariant numero;
    if (alvo != 0) {
        Consulta c(S::NumeroCar(), {{"ID", alvo}});
        if (!c.vazia()) numero = c["NUMERO_CAR"].Value();
    }
    if (numero.isNull()) {
        ui::MessageDlg(kSemCar, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    return numero;
}

monitoramento::Pedido TF_OrdemCompraMonitoramento::pedido(const QVariant& numeroCar,
                                                          const QString& idSolicitacao,
                                                          const QString& observacao,
                                                          qint64 alvo) const {
    monitoramento::Pedido p;
    p.car = numeroCar.toString();
    const db::Query& pc = m_frame.ParametroCompra();
    p.unidade_origem = pc.Active() && !pc.IsEmpty()
                           ? pc.FieldByName(QStringLiteral("NICEPLANET_CODIGO_UNIDADE")).AsString()
                           : QString();
    p.id_ordem_compra_gado = QString::number(campo(kNumero).AsInteger());
    p.idSolicitacao = idSolicitacao;
    p.exibirMensagem = true;
    p.prioridade = QString::number(campo("PRIORIDADE_SOLICITACAO").AsInteger());
    p.observacao = observacao;
    p.id_propriedade_rural = QString::number(alvo);
    return p;
}

void TF_OrdemCompraMonitoramento::btnIntegracaoNicePlanetClick(Origem sender) {
    db::Query& o = m_frame.Ordem();
    if (o.State() == db::DatasetState::Edit || o.State() == db::DatasetState::Insert)
        m_frame.GravaOrdem();
    monitoramento::Obter cliente;
    comFim(
        [&] {
            cliente = monitoramento::NovoCliente();
            abreLista();
            frame::LimpaClausulaIn(26);
            const qint64 principal = propriedade("ID_PROPRIEDADE_RURAL");
            const qint64 recebimento = propriedade("ID_PROPRIEDADE_RURAL_RECEB");
            qint64 alvo = 0;
            std::vector<qint64> oferecidas;
            switch (sender) {
                case Origem::Nova:
                    oferecidas = {principal, recebimento};
                    break;
                case Origem::Ordem:
                    alvo = principal;
                    oferecidas = {principal};
                    break;
                case Origem::Recebimento:
                    alvo = recebimento;
                    oferecidas = {recebimento};
                    break;
            }
            for (qint64 p : oferecidas)
                if (p != 0) frame::InsereClausulaIn(26, p);
            const int aberta =
                sender == Origem::Nova ? -1 : monitoramento::SolicitacaoAberta(linhas(), alvo);
            if (aberta >= 0) {
                Q_OrdemCompraMonitoramento.SetRecNo(aberta + 1);
                reLeSolicitacao(cliente, alvo);
            } else {
                novaSolicitacao(cliente);
            }
        },
        [&] {
            cliente = nullptr;
            abreLista();
        });
}

void TF_OrdemCompraMonitoramento::reLeSolicitacao(monitoramento::Obter& cliente, qint64 alvo) {
    db::Query& q = Q_OrdemCompraMonitoramento;
    const QVariant numeroCar = car(alvo);
    const TMonitoramento m =
        cliente(pedido(numeroCar, q.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString(),
                       QStringLiteral(" "), alvo));
    if (m.idSolicitacao.isEmpty()) return;
    const bool respondida = m.status_solicitacao == u"2";
    editaOrdem();
    q.Edit();
    gravaSolicitacao(m, respondida);
    // An order-less request of the property is adopted by the order that read it.
    db::Field& ordem = q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    if (ordem.IsNull() || ordem.AsFloat() == 0) ordem.SetValue(campo(kNumero).Value());
    // The answer is stored first: a refused save of the order does not lose it.
    q.Post();
    if (respondida) gravaTac(alvo, m.monitoramento);
}

void TF_OrdemCompraMonitoramento::novaSolicitacao(monitoramento::Obter& cliente) {
    db::Query& q = Q_OrdemCompraMonitoramento;
    // Made at its first use (its creation lets pending events run), then kept with the owner.
    if (!F_OrdemCompraDetalhePrioridadeMonitoramento)
        F_OrdemCompraDetalhePrioridadeMonitoramento =
            ui::Form::make<TF_OrdemCompraDetalhePrioridadeMonitoramento>(m_dono);
    TF_OrdemCompraDetalhePrioridadeMonitoramento& d = *F_OrdemCompraDetalhePrioridadeMonitoramento;
    d.rdgPrioridade->SetItemIndex(campo("PRIORIDADE_SOLICITACAO").AsInteger() == 1 ? 1 : 0);
    d.PropriedadePrincipal = campo("ID_PROPRIEDADE_RURAL").Value();
    d.ShowModal();
    if (!d.vConfirmaSolicitacao) db::abortSilently();
    editaOrdem();
    campo("PRIORIDADE_SOLICITACAO").SetAsInteger(d.rdgPrioridade->ItemIndex() == 1 ? 1 : 0);
    const QString observacao = d.edtObservacao->Text();
    const QVariant escolhida = d.Propriedade();
    const qint64 alvo = escolhida.isNull() ? 0 : escolhida.toLongLong();
    const QVariant numeroCar = car(alvo);
    // A request of the property that never reached the service goes before a new one.
    const std::vector<Linha> l = linhas();
    for (int i = 0; i < int(l.size()); ++i)
        if (l[size_t(i)].propriedade == alvo && l[size_t(i)].idSolicitacao.isEmpty() &&
            l[size_t(i)].idMonitoramento.isEmpty()) {
            q.SetRecNo(i + 1);
            q.Delete();
            aplica();
            break;
        }
    const TMonitoramento m = cliente(pedido(numeroCar, {}, observacao, alvo));
    if (m.status_solicitacao.isEmpty() || m.idSolicitacao.isEmpty()) return;
    q.Append();
    texto(q, "ID_SOLICITACAO", m.idSolicitacao);
    texto(q, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
    codigo(q, "SITUACAO_SOLICITACAO", m.status_solicitacao);
    escreveData(q, "DATA_SOLICITACAO", frame::DataHoraServidor());
    texto(q, "MENSAGEM", m.smessage);
    gravaResultado(m);
    q.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(alvo);
    q.Post();
}

void TF_OrdemCompraMonitoramento::btnAtualizaSolicitacaoClick() {
    db::Query& q = Q_OrdemCompraMonitoramento;
    const QVariant atual =
        q.Active() && !q.IsEmpty()
            ? q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).Value()
            : QVariant();
    monitoramento::Obter cliente;
    comFim(
        [&] {
            cliente = monitoramento::NovoCliente();
            if (!q.Active() || q.IsEmpty()) return;
            const QString id = q.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString();
            if (id.isEmpty()) return;
            // The request is read again for its own property, with that property's CAR.
            const qint64 alvo = q.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsInteger();
            const QVariant numeroCar = car(alvo);
            const TMonitoramento m = cliente(pedido(numeroCar, id, QStringLiteral(" "), alvo));
            if (!m.idSolicitacao.isEmpty()) {
                editaOrdem();
                q.Edit();
                gravaSolicitacao(m, m.status_solicitacao == u"2");
                db::Field& ordem = q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
                if (ordem.IsNull() || ordem.AsFloat() == 0) ordem.SetValue(campo(kNumero).Value());
                q.Post();
            }
            Consulta ultimo(
                S::UltimoMonitoramento(),
                {{"ID", campo(kNumero).Value()},
                 {"ID_SOLICITACAO", q.FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString()}});
            if (!ultimo.vazia() && !ultimo["ID_MONITORAMENTO"].IsNull())
                gravaTac(alvo, ultimo["ID_MONITORAMENTO"].AsString());
        },
        [&] {
            cliente = nullptr;
            abreLista();
            if (!atual.isNull()) q.Locate(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), atual);
        });
}

}  // namespace korva::orders
