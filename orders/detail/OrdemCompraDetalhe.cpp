/*
 * Runs the detail window of one cattle purchase order: it builds the pages, applies the states of
 * their controls, and saves or closes the order together with what the pages hold. The order row
 * belongs to the list window, which in turn calls this one through three hooks that live as long
 * as the window. In a save the base stores the row, OnCommit sends the pages' pending changes in
 * the same transaction, and the pages' caches are settled after the commit. Closing has its own
 * fixed sequence in FormClose. Pages built on demand are mostly reached through Construida(), and
 * skipped while it yields null.
 */
#include "orders/detail/OrdemCompraDetalhe.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/EscritasJuntas.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/PesoLiquido.h"
#include "orders/advances/ContasFavorecido.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/advances/TF_OrdemCompraContasBancarias.h"
#include "orders/detail/Cabecalho.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"
#include "orders/lots/LiberacaoFaturamento.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/lots/TF_OrdemCompraPesoVivo.h"
#include "orders/lots/TF_OrdemCompraPesoVivoLote.h"
#include "orders/monitoring/TF_OrdemCompraMonitoramento.h"
#include "orders/monitoring/TF_OrdemCompraMonitoramentoTac.h"
#include "orders/reception/TF_OrdemCompraPropriedadeRecebimento.h"
#include "orders/reception/TF_OrdemCompraRecebimento.h"
#include "orders/reception/TF_OrdemCompraVinculoRecebimento.h"
#include "orders/contracts/TF_OrdemCompraPrecoContratual.h"
#include "orders/settlement/TF_Acerto.h"
#include "orders/detail/DetalheSql.h"
#include "orders/LeiturasAntecipadas.h"
#include "orders/LoginOrdemCompra.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_OrdemCompraDetalhe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <set>

namespace korva::orders {

namespace S = sql::detalhe;

// The build order matters: the header comes first because the link and TAC forms are placed inside
// its panels, and the monitoring page comes last because it is wired to controls of the others.
// The queries get their SQL here but are not opened here.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(QWidget* owner, TF_OrdemCompra& lista)
    : TF_DetailGrid5(owner), m_lista(lista), m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalhe>()) {
    setClassName(QStringLiteral("TCF_OrdemCompraDetalhe"));
    setClassName(QStringLiteral("TF_OrdemCompraDetalhe"));
    setObjectName(QStringLiteral("F_OrdemCompraDetalhe"));
    setupLayout(*m_ui, ClientArea());
    Ui::TCF_OrdemCompraDetalhe& u = *m_ui;
    PageControl2 = u.PageControl2, PageControl1 = u.PageControl1;
    pageControlItens = u.pageControlItens, pgContratos = u.pgContratos;
    ToolBar2 = u.ToolBar2;
    SpeedButton25 = u.SpeedButton25, SpeedButton28 = u.SpeedButton28;
    SpeedButton38 = u.SpeedButton38, btnModificar = u.btnModificar;
    btnCalcularAcerto_OLD = u.btnCalcularAcerto_OLD;
    btnCalcularAcerto_OLD->Hide();
    SpeedButton25->OnClick = [this] { SpeedButton25Click(); };
    SpeedButton28->OnClick = [this] { SpeedButton28Click(); };
    SpeedButton38->OnClick = [this] { SpeedButton38Click(); };
    btnModificar->OnClick = [this] { btnModificarClick(); };
    btnAcerto = u.btnAcerto;
    btnAcerto->OnClick = [this] { btnAcertoClick(); };

    // The card button is created just right of the exit button; ConfiguraCartaoAssinatura computes
    // the place again before showing it.
    int x = B_Sair->geometry().right() + 1;
    bVisualizarCartaoAssinatura = frame::BotaoDaBarra(
        ToolBar1, QStringLiteral("bVisualizarCartaoAssinatura"), QString(), QString(), x);
    translated("TF_OrdemCompraDetalhe",
               QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "&Cartão Assinatura"),
               [b = bVisualizarCartaoAssinatura](const QString& t) { b->SetCaption(t); });
    translated("TF_OrdemCompraDetalhe",
               QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Visualizar Cartão de Assinatura"),
               [b = bVisualizarCartaoAssinatura](const QString& t) { b->SetHint(t); });
    bVisualizarCartaoAssinatura->setFixedWidth(150);
    // Hidden until ConfiguraCartaoAssinatura finds a card that can be shown for the order's
    // rancher.
    bVisualizarCartaoAssinatura->Hide();
    bVisualizarCartaoAssinatura->OnClick = [this] { bVisualizarCartaoAssinaturaClick(); };

    auto* geral = u.TabGeral->layout();
    Cabecalho = new TF_OrdemCompraCabecalho(u.TabGeral, *this);
    geral->addWidget(Cabecalho);
    u.DBMemo1->SetDataSource(DS_Ordem());
    u.DBMemo1->SetDataField(QStringLiteral("Observação"));
    u.DBMemo2->SetDataSource(DS_Ordem());
    u.DBMemo2->SetDataField(QStringLiteral("Observação Recebimento"));
    // The integrated system's order id answers to the property field's enter, exit and keys.
    u.edtIdOrdemCompraIntegracao->SetDataSource(DS_Ordem());
    u.edtIdOrdemCompraIntegracao->SetDataField(QStringLiteral("ID_ORDEM_COMPRA_INTEGRACAO"));
    // These are copies of the property field's handlers as they stand now, so the header must
    // already exist, and a handler assigned to DBEdit3 later would not reach this editor.
    u.edtIdOrdemCompraIntegracao->OnEnter = Cabecalho->DBEdit3->OnEnter;
    u.edtIdOrdemCompraIntegracao->OnExit = Cabecalho->DBEdit3->OnExit;
    u.edtIdOrdemCompraIntegracao->OnKeyDown = Cabecalho->DBEdit3->OnKeyDown;
    PageControl2->OnChange = [this] { PageControl2Change(); };
    PageControl1->OnChange = [this] { PageControl1Change(); };
    pgContratos->OnChange = [this] { pgContratosChange(); };
    pageControlItens->OnChange = [this] { pageControlItensChange(); };
    // The pages built with the window: the header's panels, the items under it and the
    // receiving property with the monitoring requests, which the header's TAC panel drives.
    Itens = new TF_OrdemCompraDetalheItens(u.tabItens, *this);
    u.tabItens->layout()->addWidget(Itens);
    // A change of the items' total is written into the installments with the order.
    Itens->AoMudarTotais = [this] { FormaPagamento->TotalMudou(); };
    // Item changes reach the advances page only once it was built; before that there are no
    // buttons to update.
    Itens->AposItem = [this] {
        if (Adiantamentos.Construida()) Adiantamentos->Ativa_Adiantamento();
    };
    Itens->FaltamPrecosNegociados = [this] { return PrecosNegociados->FaltamPrecos(); };
    Itens->DBGrid13->SetPopupMenu(PopupMenu2);
    Adiciona1->OnClick = [this] { Itens->SpeedButton6Click(); };
    Modifica1->OnClick = [this] { Itens->SpeedButton11Click(); };
    Exclui1->OnClick = [this] { Itens->SpeedButton13Click(); };
    VinculoRecebimento =
        new TF_OrdemCompraVinculoRecebimento(Cabecalho->pnlOrdemRecebimento, *this);
    PropriedadeRecebimento =
        new TF_OrdemCompraPropriedadeRecebimento(u.tbPropriedadeRecebimento, *this);
    u.tbPropriedadeRecebimento->layout()->addWidget(PropriedadeRecebimento);
    // A new link changes the receptions the page shows.
    VinculoRecebimento->AposVinculo = [this] {
        if (auto* r = Recebimento.Construida(); r && PageControl2->ActivePage() == m_ui->TabSheet9)
            r->Abre();
    };
    MonitoramentoTac =
        new TF_OrdemCompraMonitoramentoTac(Cabecalho->pnlNumeroMonitoramentoTac, *this);
    Monitoramento = new TF_OrdemCompraMonitoramento(u.tabMonitoramento, *this, this);
    u.tabMonitoramento->layout()->addWidget(Monitoramento);
    // The requests are driven from controls of the TAC panel, the receiving property and the
    // header, so those three must be built before this call.
    Monitoramento->Liga(
        {MonitoramentoTac->btnIntegracaoNicePlanet, PropriedadeRecebimento->btnSolicitacaoReceb,
         MonitoramentoTac->DBEdtNumeroTAC, PropriedadeRecebimento->edtMonitTacReceb,
         Cabecalho->pnlNumeroMonitoramentoTac, u.tbPropriedadeRecebimento, u.tabMonitoramento});

    definePaginasAdiadas();

    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SetSQL(S::Parametros());
    Q_Funcionario.Name = QStringLiteral("Q_Funcionario");
    // The rights of the session's own user, matched in the statement (no round trip to ask
    // who it is first).
    Q_Funcionario.SetSQL(S::FuncionarioDaSessao());
    Qr_OrdemComprasGuia.Name = QStringLiteral("Qr_OrdemComprasGuia");
    Qr_OrdemComprasGuia.SetSQL(S::GuiasRecolhimento());
    // The money formats are set after each opening, on the fields of the dataset that was just
    // opened.
    Qr_OrdemComprasGuia.AfterOpen.add(this, [](db::Dataset& q) {
        for (const char* c :
             {"VALOR_ICMS", "VALOR_PAGAMENTO", "FRETE", "ICMS_PAUTA", "TAXA", "APROVEITAMENTO"})
            q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    });
    // The data source is owned by the window while the query is a member of it, so the destructor
    // separates the two before members and children are destroyed.
    DS_OrdemComprasGuia = new db::DataSource(&Qr_OrdemComprasGuia, this);
    grdGuiaRecolhimento = new ui::DBGrid(u.TbS_GuiaRecolhimentoICMS);
    grdGuiaRecolhimento->setObjectName(QStringLiteral("grdGuiaRecolhimento"));
    u.TbS_GuiaRecolhimentoICMS->layout()->addWidget(grdGuiaRecolhimento);
    grdGuiaRecolhimento->SetDataSource(DS_OrdemComprasGuia);
    Q_PecuaristaCartaoAssinatura.Name = QStringLiteral("Q_PecuaristaCartaoAssinatura");
    Q_PecuaristaCartaoAssinatura.SetSQL(S::CartaoAssinatura());
    // Kept as a replaceable function that returns whether a program took the file;
    // AbreCartaoAssinatura turns false into an error.
    AbreArquivo = [](const QString& caminho) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    };

    // The list's checks read the state of this window while it lives.
    m_lista.EstadoDetalhe = [this] {
        return EstadoJanela{v_atualizando_situacao, Showing(), v_modifica};
    };
    // The name may belong to a control that does not exist or cannot take the focus now; the
    // request is then ignored.
    m_lista.FocaDetalhe = [this](const QString& nome) {
        if (auto* c = find<ui::Control>(nome); c && c->CanFocus()) c->SetFocus();
    };
    m_lista.habilitaBotaoInclui = [this] { return habilitaBotaoInclui(); };
    // Wide enough for every page in each language, on a 1280-pixel screen.
    resize(1240, 720);
}

// Takes the window apart in the reverse sense of the constructor: the hooks and data bindings go
// before the objects they point to. The session's flag is taken down here as well, for a window
// destroyed without FormClose having reached that step. An error there is swallowed, since a
// destructor must not let an exception out.
TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
    delete PrecosNegociados.Construida();  // it shows the items page's negotiation rows
    if (m_gerarRegistros) {
        try {
            gerarRegistros(false);
        } catch (...) {
        }
    }
    // The three hooks capture this window; left in place, the list would call into a destroyed
    // object.
    m_lista.EstadoDetalhe = nullptr;
    m_lista.FocaDetalhe = nullptr;
    m_lista.habilitaBotaoInclui = nullptr;
    grdGuiaRecolhimento->SetDataSource(nullptr);
    DS_OrdemComprasGuia->SetDataSet(nullptr);
    // These editors are bound to the list's data source, which is not this window's own, so they
    // are unbound before they go.
    m_ui->DBMemo1->SetDataSource(nullptr);
    m_ui->DBMemo2->SetDataSource(nullptr);
    m_ui->edtIdOrdemCompraIntegracao->SetDataSource(nullptr);
}

// The window has no order dataset of its own: its editors work on the list's current row.
db::DataSource* TF_OrdemCompraDetalhe::DS_Ordem() {
    return m_lista.DS_MainTable;
}

db::Query& TF_OrdemCompraDetalhe::ParametroCompra() {
    return *m_lista.Q_Parametro_Compra;
}

// Field names are taken as UTF-8 because many carry accents, such as "Situação"; the Latin-1
// conversion used in parametro serves plain ASCII names.
db::Field& TF_OrdemCompraDetalhe::campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromUtf8(nome));
}

// Gives 0 while the parameters are not open or have no row, so a test such as
// parametro("ATIVA_ALCADA_COMPRA") == 1 then reads as switched off.
int TF_OrdemCompraDetalhe::parametro(const char* nome) const {
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty()) return 0;
    return int(Q_Parametros.FieldByName(QString::fromLatin1(nome)).AsInteger());
}

db::Decimal TF_OrdemCompraDetalhe::AliquotaFunrural() {
    return Cabecalho->v_aliquota_funrural;
}

db::Decimal TF_OrdemCompraDetalhe::DescontoFunrural(const db::Decimal& total,
                                                    const db::Decimal& atual) {
    return Cabecalho->CalculaDescontoFunrural(total, atual);
}

// The flag is held twice, here and in the items' own rules; set it through this method so that
// both stay equal.
void TF_OrdemCompraDetalhe::LiberandoFaturamento(bool sim) {
    vLiberandoFaturamento = sim;
    Itens->Itens.liberandoFaturamento = sim;
}

// Frees or blocks the negotiation controls, by a table of rules that depends on the wanted state
// and on whether a slaughter schedule exists. An enabled control gets the window colour, a
// disabled live-weight one clBtnFace and the other disabled ones clMenu.
void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera) {
    const bool escala = m_lista.VerificaExisteEscalaAbate();
    for (const ControleNegociacao& c : ControlesNegociacao(libera, escala)) {
        const QColor cor = c.habilitado ? ui::colors::clWindow
                           : c.pesoVivo ? ui::colors::clBtnFace
                                        : ui::colors::clMenu;
        // Recorded before the control is looked up, so the state is kept even when no control of
        // that name is found.
        m_estados[c.nome] = {c.habilitado, cor};
        auto* w = find<ui::Control>(c.nome);
        if (!w) continue;
        if (auto* painel = dynamic_cast<ui::Panel*>(w)) {
            // A panel passes the state on to the controls inside it and keeps its own colour.
            frame::HabilitaControles(*painel, c.habilitado);
            continue;
        }
        w->SetEnabled(c.habilitado);
        if (!dynamic_cast<ui::SpeedButton*>(w)) w->SetColor(cor);
    }
}

bool TF_OrdemCompraDetalhe::AtualizaComissaoItens(bool mudouAssessor) {
    return Itens->AtualizaComissaoAssessor(mudouAssessor);
}

bool TF_OrdemCompraDetalhe::DigitaComissao() {
    return Cabecalho->digita_comissao;
}

// A lot cell still in edit is posted first, so the settlement window does not work from stored
// values that lack it. The order number must be set before ShowModal.
void TF_OrdemCompraDetalhe::btnAcertoClick() {
    if (LotesAbate.Construida()) LotesAbate->PostaPendente();
    auto* f = ui::Form::make<TF_Acerto>(this);
    f->FIdOrdemCompraGado = campo("Número Ordem Compra").AsInteger();
    f->ShowModal();
    f->Free();
}

void TF_OrdemCompraDetalhe::AtualizaVinculoRecebimento() {
    VinculoRecebimento->AtualizaVinculoRecebimento(false);
}

// Tells whether there is something to save, which is more than the row being in edit: GravaOrdem
// calls Altera after each save, so edit state alone proves nothing. A new row counts as changed
// even when untouched. After it come the user's own changes, then the pending items, then the
// pending installments if their page was built.
bool TF_OrdemCompraDetalhe::OrdemAlterada() {
    if (!MainTable || !Editando()) return false;
    if (MainTable->State() == db::DatasetState::Insert || AlteradoPeloUsuario()) return true;
    if (Itens->Pendentes()) return true;
    auto* formas = FormaPagamento.Construida();
    return formas && formas->Pendentes();
}

void TF_OrdemCompraDetalhe::GravaOrdem() {
    Grava();
    Altera();
}

void TF_OrdemCompraDetalhe::GravaOrdem(const std::function<void()>& naTransacao) {
    // The same save as the window's, with the caller's work in its transaction.
    m_naTransacao = naTransacao;
    // The caller's work is run by OnCommit during this call. It must be forgotten on both ways
    // out, or the next ordinary save would run it again; on failure Altera is still called before
    // the error goes on to the caller.
    try {
        Grava();
    } catch (...) {
        m_naTransacao = nullptr;
        Altera();
        throw;
    }
    m_naTransacao = nullptr;
    Altera();
}

// Hooks the pages into the base's save. When the order is deleted the pages write nothing, but the
// work handed to GravaOrdem runs in either case, after the pages' writes, so it can count on the
// items being sent already.
void TF_OrdemCompraDetalhe::FormCreate() {
    TF_DetailGrid5::FormCreate();
    // The pages' writes go inside the order's save transaction, after the order row.
    OnCommit = [this](bool exclusao) {
        if (!exclusao) gravaPaginas();
        if (m_naTransacao) m_naTransacao();
    };
}

// The items' cached changes first; then, in one round trip, what waits on nothing but them:
// the discount rows of their species and the installments' values.
void TF_OrdemCompraDetalhe::gravaPaginas() {
    EscritasJuntas juntas(*MainTable->database());
    Itens->GravaPendentes(juntas);
    // A payment page that was not built has no typed installments to write.
    if (FormaPagamento.Construida()) FormaPagamento->GravaPendentes(juntas);
    // The writes gathered above are sent here, so a page that adds its own must do it before this
    // call.
    juntas.envia();
}

// Saves the order and then brings the pages in line with what was stored. Whether the discount
// table must be read again is decided before the save, because afterwards the items no longer
// count as pending. Example: an item was changed and the discount page is open, so the flag is
// true and the table is reopened at the end; with no item pending it stays as it is.
void TF_OrdemCompraDetalhe::Grava() {
    const bool descontos = Itens->Pendentes() && TabelaDesconto.Construida() &&
                           TabelaDesconto->Descontos.Q_TabelaDesconto.Active();
    // What the pages read again once the save committed came with its COMMIT; what is not
    // taken goes with the save.
    db::ReadAheadScope lidasComCommit(*MainTable->database());
    // If the save throws, the lines below are not reached, and the pages' changes remain pending
    // for another try.
    TF_DetailGrid5::Grava();
    // Committed: the pages' caches become what is stored; the payment forms first, since the
    // items' audit rows are a write.
    if (FormaPagamento.Construida()) FormaPagamento->Gravado();
    Itens->Gravado();
    // The save may have written discount rows for the items' species, so the open table would show
    // old ones.
    if (descontos) TabelaDesconto->Abre();
}

// The items now; the payment forms, discount table and negotiated prices where their pages
// were built (the others open when they are).
void TF_OrdemCompraDetalhe::abrePaginasItens() {
    // The items page exists from the constructor on, so it needs no test; the others are opened
    // only if built, and two of them only while their tabs are visible.
    Itens->Abre();
    if (auto* p = FormaPagamento.Construida()) p->Abre();
    if (auto* p = TabelaDesconto.Construida(); p && m_ui->tabTabelaDesconto->TabVisible())
        p->Abre();
    if (auto* p = PrecosNegociados.Construida(); p &&
                                                 m_ui->TabSheetPrecosNegociados->TabVisible() &&
                                                 campo("id_preco_originacao").AsInteger() > 0)
        p->AbreTabela();
}

// With the daily purchase limit, items, payment forms and negotiated prices change only while
// the order is pending (BloqueiaEdicaoAlcadaCompra).
void TF_OrdemCompraDetalhe::bloqueiaEdicaoAlcadaCompra() {
    // Without the daily limit the method touches nothing, so states set earlier by other rules
    // stay.
    if (parametro("ATIVA_ALCADA_COMPRA") != 1) return;
    const bool pendente = campo("Situação").AsString() == u"PE";
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             Itens->SpeedButton6, Itens->SpeedButton11, Itens->SpeedButton13})
        c->SetEnabled(pendente);
    if (auto* p = PrecosNegociados.Construida()) {
        // The button and the value column go together: a pending order has the button enabled and
        // the column editable, any other situation has the button disabled and the column
        // read-only.
        p->cxButtonAlteraPrecoNegociado->SetEnabled(pendente);
        p->cxGridDBTableView1->FindColumn(QStringLiteral("cxGridDBTableView1ValorNegociado"))
            ->SetReadOnly(!pendente);
    }
    if (auto* p = FormaPagamento.Construida()) p->BloqueiaEdicaoAlcadaCompra();
}

// Switches the session's flag in the database and remembers it. The member changes only after the
// statement succeeded, so it mirrors the last value that was set; FormClose and the destructor use
// it to know whether the flag must still be taken down.
void TF_OrdemCompraDetalhe::gerarRegistros(bool on) {
    Executa(S::GerarRegistros(), {{"VALOR", on ? 1 : 0}});
    m_gerarRegistros = on;
}

// ---------------------------------------------------------------- states

bool TF_OrdemCompraDetalhe::habilitaBotaoInclui() {
    // The two inputs come from different places: the quota rule from the list's purchase
    // parameters, where a closed or empty query counts as 0, and the species rule from this
    // window's parameters.
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    const int cota = pc.Active() && !pc.IsEmpty()
                         ? int(pc.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsInteger())
                         : 0;
    return detalhe::habilitaBotaoInclui(m_lista.MainTable->FieldByName("SITUACAO").AsString(), cota,
                                        parametro("VALIDAR_ESPECIE_NEGOCIADA_OC"));
}

// Collects the facts, lets detalhe::AtivaBotoes decide and applies the result, so a change of rule
// belongs there and not here. `lidos` may hold the lot and settlement facts already read; when it
// is null or not open they are queried here, at the cost of a round trip.
void TF_OrdemCompraDetalhe::AtivaBotoes(db::Query& M_Table, db::Query* lidos) {
    detalhe::EntradaBotoes e;
    e.situacao = M_Table.FieldByName(QStringLiteral("Situação")).AsString();
    // A null id is left as nullopt instead of being read as a number, which keeps "no
    // modification" distinct.
    if (!M_Table.FieldByName(QStringLiteral("ID_MODIFICA_OC")).IsNull())
        e.idModificaOc = M_Table.FieldByName(QStringLiteral("ID_MODIFICA_OC")).AsInteger();
    const bool func = Q_Funcionario.Active() && !Q_Funcionario.IsEmpty();
    // A user without an employee row has none of these rights.
    auto direito = [&](const char* nome) {
        return func && Q_Funcionario.FieldByName(QString::fromLatin1(nome)).AsInteger() == 1;
    };
    e.direitoCancelar = direito("CANCELAR_ORDEM_COMPRA_GADO");
    e.direitoDesconto = direito("ALTERA_TAB_DESCONTO_GADO");
    e.aprovacaoOrdemCompra = parametro("APROVACAO_ORDEM_COMPRA") == 1;
    const db::Query& perm = *m_lista.Q_Permissao;
    // Being an approver takes three things: approval in use, a permission row, and that row
    // belonging to the connected user.
    e.aprovador =
        e.aprovacaoOrdemCompra && perm.Active() && !perm.IsEmpty() &&
        perm.FieldByName(QStringLiteral("USUARIO")).AsString() == m_lista.UsuarioConectado();
    e.bloqNegociacaoAprovada = parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
    e.validarEspecieNegociadaOc = parametro("VALIDAR_ESPECIE_NEGOCIADA_OC");
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    e.validarCotaOc = pc.Active() && !pc.IsEmpty()
                          ? int(pc.FieldByName(QStringLiteral("VALIDAR_COTA_OC")).AsInteger())
                          : 0;
    e.geraFaturamento = gera_faturamento_ordem_compra == 1;
    db::Query proprio;
    if (!lidos || !lidos->Active()) {
        proprio.SetSQL(S::EstadoBotoes());
        proprio.ParamByName(QStringLiteral("ID"))
            .SetValue(M_Table.FieldByName("Número Ordem Compra").Value());
        proprio.Open();
    }
    // The reference binds to whichever query holds the row; `proprio` is declared outside the
    // block above so that it is still alive here.
    db::Query& q = lidos && lidos->Active() ? *lidos : proprio;
    e.primeiroLoteLiberadoFaturamento =
        q.FieldByName(QStringLiteral("PRIMEIRO_LOTE_LIBERADO")).AsInteger() == 1;
    e.existePrecoLoteCompleto = q.FieldByName(QStringLiteral("PRECO_COMPLETO")).AsInteger() == 1;
    // Two levels of absence are kept apart. TEM_NOTA_ACERTO 0 leaves the optional empty; 1 with a
    // null NOTA_SEQUENCIAL gives a value whose temNota is false; 1 with a number gives temNota
    // true, closed or not by NOTA_ENCERRADO.
    if (q.FieldByName(QStringLiteral("TEM_NOTA_ACERTO")).AsInteger() == 1)
        e.primeiraNotaAcerto = detalhe::EntradaBotoes::NotaAcerto{
            !q.FieldByName(QStringLiteral("NOTA_SEQUENCIAL")).IsNull(),
            q.FieldByName(QStringLiteral("NOTA_ENCERRADO")).AsInteger() == 1};
    AplicaEstado(detalhe::AtivaBotoes(e));
    // Runs after the states are applied, so for a control touched by both the monitoring rules
    // have the last word.
    Monitoramento->ConfiguraMonitoramento();
}

// Applies a state record to the window by control name. A name without a control is skipped but
// its state or hint is still recorded, while images are not recorded. Controls missing from the
// record are left alone.
void TF_OrdemCompraDetalhe::AplicaEstado(const detalhe::EstadoControles& e) {
    for (const auto& [nome, on] : e.habilitado) {
        // No colour goes with these states, unlike those of liberaDadosNegociacao, and an entry
        // that method made for the same control is replaced.
        m_estados[nome] = {on, std::nullopt};
        if (auto* c = find<ui::Control>(nome)) c->SetEnabled(on);
    }
    for (const auto& [nome, dica] : e.dica) {
        // The untranslated text is stored, because FormLanguageChanged translates it again into
        // the new language.
        m_dicas[nome] = dica;
        if (auto* c = find<ui::Control>(nome))
            c->SetHint(QCoreApplication::translate("TF_OrdemCompraDetalhe", dica.toUtf8()));
    }
    for (const auto& [nome, imagem] : e.imagem)
        if (auto* b = find<ui::SpeedButton>(nome)) {
            b->SetGlyph(m_lista.Imagem(imagem));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            b->setProperty("Glyph", imagem);
        }
}

// The layout's hints came back with its language: the states' hints are shown again.
void TF_OrdemCompraDetalhe::FormLanguageChanged() {
    TF_DetailGrid5::FormLanguageChanged();
    // The card's caption is composed in code, so it is rebuilt from the row already read. The
    // m_cartaoLido test keeps a row left from an earlier rancher from being shown for the current
    // order.
    if (m_cartaoLido && Q_PecuaristaCartaoAssinatura.Active()) LegendaCartaoAssinatura();
    for (const auto& [nome, dica] : m_dicas)
        if (auto* c = find<ui::Control>(nome))
            c->SetHint(QCoreApplication::translate("TF_OrdemCompraDetalhe", dica.toUtf8()));
}

// Guards a change of the negotiated value and term: no live settlement, a fresh login, and the
// user's right to do it. A refusal leaves through db::abortSilently, so true is the one value
// returned and callers simply go on after the call.
bool TF_OrdemCompraDetalhe::AutorizaAlteracaoNegociacao() {
    db::Query acerto;
    acerto.SetSQL(S::ExisteAcertoVivo());
    acerto.ParamByName(QStringLiteral("ID")).SetValue(campo("Número Ordem Compra").Value());
    acerto.Open();
    if (!acerto.IsEmpty()) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                   "Operação não permitida! Já existe(m) acerto(s) "
                                                   "relacionado(s) a esta Ordem de Compra!"),
                       ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // The login is asked after the settlement check, so nobody types a password for an order that
    // cannot change anyway.
    if (!ReloginDoUsuario(this)) db::abortSilently();
    db::Query f;
    // The right is read now, for the user in force after the login, instead of being taken from
    // Q_Funcionario, which was filled for the session's user earlier.
    f.SetSQL(S::Funcionario());
    f.ParamByName(QStringLiteral("USUARIO")).SetAsString(frame::RetornaUsuario());
    f.Open();
    if (f.IsEmpty() || f.FieldByName(QStringLiteral("ALTERAR_VALOR_NEGOCIADO")).AsInteger() != 1) {
        ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                        "Usuário sem permissão para alterar o Valor e Prazo "
                                        "Negociado! Verifique as permissões no cadastro de "
                                        "funcionário."),
            ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    return true;
}

// Where approval is not in use these editors keep the state they have, even when `Habilita` is
// true.
void TF_OrdemCompraDetalhe::HabilitaCamposCabecalho(bool Habilita) {
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1) return;
    detalhe::EstadoControles e;
    e.define({"DBEdit1", "DBEdit2", "DBEdit3", "SpeedButton12", "SpeedButton9", "SpeedButton10",
              "DBEDT_ResponsavelAbate", "BTN_ResponsavelAbate"},
             Habilita);
    AplicaEstado(e);
}

// The option can be changed only while the order has no live settlement; the call both enables and
// disables, so it can be repeated after a settlement is made or removed.
void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesaAcessoria(qint64 IdOrdemCompra) {
    db::Query q;
    q.SetSQL(S::ExisteAcertoVivo());
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(IdOrdemCompra);
    q.Open();
    Cabecalho->DBCheckDesconsideraDespesaAcessoria->SetEnabled(q.IsEmpty());
}

void TF_OrdemCompraDetalhe::HabilitaBotoesContaBancaria() {
    if (auto* p = ContasBancarias.Construida()) p->HabilitaBotoesContaBancaria();
}

bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(qint64 CodEntidade, qint64 Banco,
                                                  const QString& Agencia, const QString& Conta,
                                                  int P_Tipo_conta, const QString& P_Tipo_Chave,
                                                  const QString& P_Chave_PIX) {
    // A bank of 0 or below means none and is passed as a null value: 0 becomes null, 5 stays 5.
    return contas::ValidaContaFavorecido(*MainTable->database(), CodEntidade,
                                         Banco > 0 ? QVariant(Banco) : QVariant(), Agencia, Conta,
                                         P_Tipo_conta, P_Tipo_Chave, P_Chave_PIX);
}

// ---------------------------------------------------------------- signature card

void TF_OrdemCompraDetalhe::ConfiguraCartaoAssinatura() {
    // Button and mark are reset first, so whichever return is taken below, nothing from the
    // previously shown order remains.
    bVisualizarCartaoAssinatura->Hide();
    m_cartaoLido = false;
    const bool exige = campo("EXIGE_CONFERENCIA_ASSINATURA").AsInteger() == 1;
    // The panel follows the requirement alone: an order that demands the check shows it even
    // before a rancher is chosen, with the caption it had.
    Cabecalho->pnlCartaoAssinatura->SetVisible(exige);
    if (campo("ID_PECUARISTA").IsNull() || !exige) return;
    Reabre(Q_PecuaristaCartaoAssinatura, {{"ID_PECUARISTA", campo("ID_PECUARISTA").Value()}});
    m_cartaoLido = true;
    // A missing or expired card leaves the coloured legend in the panel but no button to open it.
    if (!LegendaCartaoAssinatura()) return;
    // The card button becomes the last of the toolbar, after the exit.
    bVisualizarCartaoAssinatura->move(B_Sair->geometry().right() + 1, B_Sair->y());
    bVisualizarCartaoAssinatura->Show();
}

// Writes the legend from the row already read and returns true only for a card that is attached
// and not replaced. It does not query, which lets the language change call it too.
bool TF_OrdemCompraDetalhe::LegendaCartaoAssinatura() {
    ui::Panel* painel = Cabecalho->pnlCartaoAssinatura;
    ui::Label* texto = Cabecalho->lblCartaoAssinatura;
    if (Q_PecuaristaCartaoAssinatura.IsEmpty()) {
        painel->SetColor(ui::colors::clRed);
        texto->SetCaption(QCoreApplication::translate(
            "TF_OrdemCompraDetalhe", "Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
        return false;
    }
    db::Field& vigencia = Q_PecuaristaCartaoAssinatura.FieldByName(QStringLiteral("DATA_VIGENCIA"));
    if (!vigencia.IsNull()) {
        // A card carries a validity date only once it was replaced: it is expired, whatever the
        // date.
        painel->SetColor(ui::colors::clRed);
        texto->SetCaption(QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                      "Cartão de Assinatura Expirado em ") +
                          vigencia.AsString());
        return false;
    }
    // The value is in blue-green-red byte order: 00, B9, 00 is a green of 185 with no blue and no
    // red.
    painel->SetColor(ui::fromTColor(0x00B900));
    texto->SetCaption(
        QCoreApplication::translate("TF_OrdemCompraDetalhe", "Cartão de Assinatura Anexado"));
    return true;
}

void TF_OrdemCompraDetalhe::bVisualizarCartaoAssinaturaClick() {
    AbreCartaoAssinatura();
}

// The rancher's signature card written in the temporary folder and opened by its program.
void TF_OrdemCompraDetalhe::AbreCartaoAssinatura() {
    db::Query& q = Q_PecuaristaCartaoAssinatura;
    const QString nome = q.Active() && !q.IsEmpty()
                             ? q.FieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).AsString()
                             : QString();
    // Only the file's own name counts: a name with folders cannot write outside the folder.
    const QString arquivo = QFileInfo(nome.trimmed()).fileName();
    // "." and ".." come through fileName() unchanged and would name folders instead of a file, so
    // they are refused along with the empty name.
    if (arquivo.isEmpty() || arquivo == u"." || arquivo == u"..") {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                   "Cartão de Assinatura não Anexado! Verifique."),
                       ui::mtInformation, ui::mbOK);
        return;
    }
    const QString erro = QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                     "Erro ao Carregar o Cartão de Assinatura!");
    QDir pasta(QDir::tempPath());
    // mkpath also succeeds when the folder is already there, so this error means it could be
    // neither found, created nor entered.
    if (!pasta.mkpath(QStringLiteral("TOLVAREN")) || !pasta.cd(QStringLiteral("TOLVAREN")))
        throw db::Error(erro +
                        QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                    "Não foi possível criar a pasta ") +
                        pasta.filePath(QStringLiteral("TOLVAREN")));
    const QString caminho = pasta.filePath(arquivo);
    QFile f(caminho);
    // Truncating replaces a copy left by an earlier viewing under the same name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::Error(erro + f.errorString());
    const QVariant conteudo = q.FieldByName(QStringLiteral("CARTAO_ASSINATURA_ARQUIVO")).Value();
    if (f.write(conteudo.toByteArray()) < 0) throw db::Error(erro + f.errorString());
    // Closed before the viewer starts, so that the buffered end of the file is on disk when it
    // reads.
    f.close();
    if (!AbreArquivo || !AbreArquivo(caminho))
        throw db::Error(erro +
                        QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                                    "Nenhum programa abre o arquivo ") +
                        caminho);
}

// ---------------------------------------------------------------- new, save, close

void TF_OrdemCompraDetalhe::B_NovoClick() {
    // The base's save, new row and show, with the pages' writes in the save.
    if (NO_Insert) Recusa();
    // The focused editor has not handed over its text yet; its exit must run before Grava or the
    // last typed value would miss the save.
    ExecutaOnExit();
    Grava();
    Novo();
    ExecutaOnShow();
    visibilidadePaginas();
    PageControl2->SetActivePageIndex(0);
    // The order shown before may have been read-only. The new one starts with everything enabled,
    // and AtivaBotoes then narrows the buttons by situation and rights, so these steps cannot be
    // swapped.
    m_somenteLeitura = false;
    frame::HabilitaControles(*this, true);
    AtivaBotoes(*MainTable);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             Cabecalho->DBEdit7, Cabecalho->DBEdit1, Cabecalho->DBEdit2,
             Cabecalho->DBEDT_ResponsavelAbate, Cabecalho->DBEdit3})
        c->SetEnabled(true);
    if (Cabecalho->DBEdit1->CanFocus()) Cabecalho->DBEdit1->SetFocus();
    // The handler is run by hand because moving to the new row is not a click, yet what depends on
    // the choice has to follow it.
    if (Cabecalho->MerlokDBRadioGroup1->isEnabled()) Cabecalho->MerlokDBRadioGroup1Click();
}

// Saves the order first, then the side rows of the pages built, then closes; the close goes
// through FormClose, so its remaining steps apply here as well.
void TF_OrdemCompraDetalhe::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    // Then an installment or negotiated value left in edit (their posts write them at once).
    if (auto* p = FormaPagamento.Construida()) p->PostaPendente();
    if (auto* p = PrecosNegociados.Construida()) p->PostaPendente();
    if (auto* p = LotesAbate.Construida()) p->PostaPendente();
    Close();
}

void TF_OrdemCompraDetalhe::B_SairClick() {
    // A cell being typed on "Lotes Abate" ends before the window closes, unchecked: the
    // window is being left.
    if (auto* p = LotesAbate.Construida();
        p && PageControl2->ActivePage() == m_ui->TabSheet12 && p->cxGrid2->CanFocus()) {
        // Focusing the grid ends the cell's editor. The guard that waives the checks lives just
        // for this block, so the closing below runs without it.
        const Leaving sai(*this, true);
        p->cxGrid2->SetFocus();
    }
    TF_DetailGrid5::B_SairClick();
}

void TF_OrdemCompraDetalhe::FormClose(ui::CloseAction& action) {
    // 1. The save question; what the focused editor holds goes into the row unchecked.
    bool cancelado = false;
    // With updates barred there is nothing to ask about the order; `cancelado` then stays false
    // and the later steps run as after a normal close.
    if (MainTable && !NO_Update) {
        if (Editando()) ExecutaOnExit();
        // Both facts are taken before the question, since answering it changes the states they are
        // read from.
        const bool havia = Editando() || MainTable->UpdatesPending();
        // True when the question below concerns changes the user made, so that the installment
        // does not raise a second one.
        const bool perguntou = MainTable->CachedUpdates && AlteradoPeloUsuario();
        bool gravou = false;
        PerguntaAoFechar(action, siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")), [&] {
            // 2. Saving leaves through the assessor, which runs the pending checks of the
            // other editors, then checks the assessor itself.
            if (Cabecalho->DBEdit1->isEnabled() && Editando() && Cabecalho->DBEdit1->CanFocus())
                SetActiveControl(Cabecalho->DBEdit1);
            ExecutaOnExit();
            Grava();
            gravou = true;
        });
        // The user chose to stay, so none of the steps that write or reopen may run.
        if (action == ui::caNone) return;
        // The order counts as given up when there was something open, it was not saved, and the
        // row is out of edit. After "No" on a changed row that is true, false, false, so
        // `cancelado` is true; after "Yes" `gravou` is true and it is false.
        cancelado = havia && !gravou && !Editando();
        // An installment typed on the payment forms with the order itself unchanged is a
        // change of its own: leaving asks about it, and "No" gives it up, so that a due date
        // its post refuses never keeps the window.
        if (auto* p = FormaPagamento.Construida(); p && !perguntou && p->ParcelaEmEdicao())
            PerguntaPelaParcela(action, *p);
        if (action == ui::caNone) return;
    }
    // 3. The session's flag.
    if (m_gerarRegistros) gerarRegistros(false);
    // 4. Divergent net weights, one lot per close.
    pesosDivergentes();
    // 5. The pages' side rows are written only when the order was not given up.
    if (!cancelado) {
        if (auto* p = LotesAbate.Construida()) p->PostaPendente();
        if (auto* p = PesoVivoLote.Construida()) p->PostaPendente();
        if (auto* p = FormaPagamento.Construida()) p->PostaPendente();
        if (auto* p = PrecosNegociados.Construida()) p->PostaPendente();
    } else {
        // The items' cached changes belong to the abandoned order; they are dropped so that a
        // later save does not write them.
        Itens->CancelaPendentes();
    }
    // 6. The approval of a modification opened while the window was open.
    const qint64 modifica = campo("ID_MODIFICA_OC").AsInteger();
    // Only a modification other than the remembered one needs an approval: with 12 remembered, 12
    // in the row does nothing, while 15 generates it.
    if (modifica > 0 && modifica != v_id_modifica_oc) {
        frame::ExecutaEmTransacao(
            *MainTable->database(),
            [&] {
                Executa(S::GeraAprovacaoModificacao(),
                        {{"ID_ORDEM_COMPRA_GADO", campo("Número Ordem Compra").Value()}});
            },
            {});
        // Remembered after the transaction went through, so a failure leaves the old id and the
        // next close tries again.
        v_id_modifica_oc = modifica;
    }
    // 7. The daily purchase limit of a modified order.
    if (parametro("ATIVA_ALCADA_COMPRA") == 1 && v_modifica && modifica > 0)
        Executa(S::ReprocessaAlcada(),
                {{"CODIGO_EMPRESA", campo("Empresa").Value()},
                 {"ID_ORDEM_COMPRA_GADO", campo("Número Ordem Compra").Value()}});
    // 8. The list again, on the same order.
    reabreLista();
}

// Settles an installment left in edit: "Yes" posts it with its checks, "No" discards it, and any
// other answer keeps the window open through `action`.
void TF_OrdemCompraDetalhe::PerguntaPelaParcela(ui::CloseAction& action,
                                                TF_OrdemCompraDetalheFormaPagamento& p) {
    switch (ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")),
                           ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                const Leaving checa(*this, false);  // saving checks what leaving let pass
                p.PostaPendente();
            } catch (...) {
                // Set before the error goes on, because the caller gets no chance to set it once
                // the exception passes through.
                action = ui::caNone;  // the installment stays in edit for the user to correct
                throw;
            }
            break;
        case ui::mrNo:
            p.CancelaParcela();
            break;
        default:
            action = ui::caNone;
            break;
    }
}

// Looks for the first lot with a stored net weight that differs from the calculated one and, if
// the user agrees, rewrites that lot's rows. A refusal changes nothing, so the question returns at
// the next close while the difference lasts.
void TF_OrdemCompraDetalhe::pesosDivergentes() {
    db::Query linhas;
    linhas.SetSQL(S::LinhasPesoLiquido());
    linhas.ParamByName(QStringLiteral("ID")).SetValue(campo("Número Ordem Compra").Value());
    linhas.Open();
    auto dec = [&](const char* nome) {
        // Null stays an empty optional; for the gross weight alone the calls below turn it into
        // zero.
        return db::Decimal::fromField(linhas.FieldByName(QString::fromLatin1(nome)));
    };
    std::optional<qint64> lote;
    // The search ends at the first divergent row, which leaves the cursor past it; the update
    // therefore starts again from First().
    for (linhas.First(); !linhas.Eof() && !lote; linhas.Next())
        if (PesoLiquidoDivergente(dec("PESO_LIQUIDO"), dec("PESO").value_or(db::Decimal()),
                                  dec("DESCONTO"), dec("PERCENTUAL_APROVEITAMENTO"),
                                  dec("DESCONTO_PESO")))
            lote = linhas.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    if (!lote) return;
    if (ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraDetalhe",
                                        "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal "
                                        "de Entrada. Deseja Atualizar?"),
            ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    frame::ExecutaEmTransacao(
        *MainTable->database(),
        [&] {
            for (linhas.First(); !linhas.Eof(); linhas.Next()) {
                // Every row of the chosen lot is recalculated, including those that agreed; other
                // lots wait for a later close.
                if (linhas.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger() != *lote)
                    continue;
                const db::Decimal peso =
                    PesoLiquido(dec("PESO").value_or(db::Decimal()), dec("DESCONTO"),
                                dec("PERCENTUAL_APROVEITAMENTO"), dec("DESCONTO_PESO"));
                // The weight is passed as decimal text, which spares it a detour through binary
                // floating point.
                Executa(
                    S::AtualizaPesoLiquido(),
                    {{"PESO_LIQUIDO", QVariant::fromValue(QString::fromStdString(peso.toString()))},
                     {"ID_LOTE_ABATE_PRECO",
                      linhas.FieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).Value()}});
            }
        },
        {});
}

// Reads the list again so that it shows what was saved, and goes back to the same order.
void TF_OrdemCompraDetalhe::reabreLista() {
    db::Query& t = *m_lista.MainTable;
    // The number must be taken before Close, as the row is gone afterwards; it stays null when the
    // list is closed or empty, and then no row is searched for.
    const QVariant numero = t.Active() && !t.IsEmpty() && !Editando()
                                ? t.FieldByName(QStringLiteral("Número Ordem Compra")).Value()
                                : QVariant();
    if (Editando()) return;  // a row still in edit keeps its values for the caller
    t.Close();
    t.Open();
    if (!numero.isNull() && !t.IsEmpty()) t.Locate(QStringLiteral("Número Ordem Compra"), numero);
}

}  // namespace korva::orders
