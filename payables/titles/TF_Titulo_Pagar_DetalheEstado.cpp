// The title window's show: what it reads of the title and its tabs, the control rule applied to
// the window, the captions that follow the title, the tabs read when first shown and the row
// read again after a change made elsewhere.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TituloPagarSql.h"
#include "payables/titles/TituloRelacoesSql.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "payables/detail/PaginaRelacoes.h"
#include "platform/db/Format.h"
#include "payables/satellites/PaginaModalidade.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/attachments/PaginaAnexos.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace korva::payables {

using db::DatasetState;

namespace {

// Menu leaves the switch to share the final return, so a value outside the three listed also gets
// the menu colour and every path returns one.
QColor cor(Cor c) {
    switch (c) {
        case Cor::Janela:
            return ui::colors::clWindow;
        case Cor::Botao:
            return ui::colors::clBtnFace;
        case Cor::Menu:
            break;
    }
    return ui::colors::clMenu;
}

}  // namespace

// --- Show --------------------------------------------------------------------------------

// What the show needs of the title's tabs is read together, in one round trip: the payment
// history with its totals, the entry invoices, the occurrences, attachments, modality records
// and distribution lines, which of the rarer relation tabs have rows and what the control rule
// reads. The cancellation and approval trails are read when their tab is first shown.
void TF_Titulo_Pagar_Detalhe::abreAbas() {
    // Zero or an unsaved key simply finds no related rows. The key is read once and passed to all
    // the tabs, so they are sure to show the same title.
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    // This query is not opened here: it gets its text and parameters, then travels with the others
    // in the Abre call below. It is a local object, so its rows must be copied to m_relacoes
    // before the method ends.
    db::Query relacoes;
    relacoes.SetSQL(sql::EstadoRelacoes());
    relacoes.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    relacoes.ParamByName(QStringLiteral("EMPRESA")).SetValue(f("CODIGO_EMPRESA").Value());
    NotaEntrada->Prepara(chave);
    // The queries in the list have to be prepared before this call, since it is what opens them. A
    // new tab that should join the same round trip adds its prepared query here.
    HistoricoPagamento->Abre(
        chave, {&NotaEntrada->Q, &relacoes, &Ocorrencias->Prepara(), &Anexos->Prepara(),
                &Modalidade->Prepara(), &Distribuicao->Prepara()});
    // Has to follow the joint read, because the modality rows are not there before it.
    Modalidade->Conclui();
    // These values stand when the relations query brings no row: no cheque request, no approval
    // tab, no optional relation and no compensation. Their positions follow the columns of
    // EstadoRelacoes, so a new column needs its place in both.
    m_relacoes =
        QVariantList{0, 1, false, false, false, QVariant(), QVariant(), false, QVariant(), 0};
    // The copy stops at the shorter of the two sizes: missing columns keep their default, and
    // extra ones are ignored.
    if (!relacoes.IsEmpty())
        for (int i = 0; i < relacoes.FieldCount() && i < m_relacoes.size(); ++i)
            m_relacoes[i] = relacoes.Fields(i).Value();
    // Reads still waiting from the previous show hold that title's key and must not run for this
    // one.
    m_abasPendentes.clear();
    for (auto [aba, p] : {std::pair<ui::TabSheet*, PaginaGrade*>{m_ui->tbHistoricoCancelamentoBaixa,
                                                                 HistoricoCancelamento},
                          {m_ui->tbsHistoricoAprovacao, HistoricoAprovacao}}) {
        // Closing the query removes the rows of the title shown before, which would otherwise
        // remain until the tab is opened.
        p->Q.Close();
        // The key is captured by value, so the delayed read uses the title for which the tabs were
        // prepared.
        m_abasPendentes[aba] = [p, chave] { p->Abre(chave); };
    }
    // The flag saves a query for the many titles that could have no such rows; closing in the
    // other case also makes the test for the tab below fail, which hides it.
    if (m_relacoes[2].toBool())
        HistoricoCancelamentoPagFor->Abre(chave);
    else
        HistoricoCancelamentoPagFor->Q.Close();
    m_ui->TabSheet7->SetTabVisible(HistoricoCancelamentoPagFor->Q.Active() &&
                                   !HistoricoCancelamentoPagFor->Q.IsEmpty());
    if (f("ORIGEM").AsString() == Origem::Adiantamento) Compensacao->Abre(chave);
    // The tab needs more than one: a value of 2 shows it, while 1, which is also the default,
    // keeps it hidden.
    m_ui->tbsHistoricoAprovacao->SetTabVisible(m_relacoes[1].toInt() > 1);
}

// A tab whose contents wait for its first showing reads them now.
void TF_Titulo_Pagar_Detalhe::AbreAbaMostrada() {
    // Tabs without an entry were read at the show or have already been read, so there is nothing
    // to do for them.
    const auto it = m_abasPendentes.find(PageControl1->ActivePage());
    if (it == m_abasPendentes.end()) return;
    // The callback is moved out and its entry erased before it runs. The function therefore does
    // not live in the map while it executes, and another page change during the read cannot start
    // it a second time.
    const std::function<void()> abre = std::move(it->second);
    m_abasPendentes.erase(it);
    abre();
}

void TF_Titulo_Pagar_Detalhe::FormShow() {
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    db::Query& t = Titulo();
    // The base window's show runs further down, so its main table is set before anything else.
    MainTable = &t;
    // The configuration and the server's day are read once for the whole show, and read afresh
    // at the next.
    m_configuracao.clear();
    m_hoje = QDate();
    {
        db::Query c;
        c.SetSQL(sql::ConfiguracaoEHoje());
        c.Open();
        if (!c.IsEmpty()) {
            // The first column is the server's day, and a null second column means there is no
            // configuration row, in which case the map stays empty. The remaining columns are
            // stored under their names in upper case, the spelling used by the calls to
            // Configuracao below.
            m_hoje = c.Fields(0).AsDateTime().date();
            if (!c.Fields(1).IsNull())
                for (int i = 2; i < c.FieldCount(); ++i)
                    m_configuracao[c.Fields(i).FieldName().toUpper()] = c.Fields(i).Value();
        }
    }
    // Runs on every way out, an exception included, so that the values read for this show are not
    // taken as current by something that asks later.
    const auto semConfiguracao = qScopeGuard([this] {
        m_configuracao.clear();
        m_hoje = QDate();
    });
    Documento->ui().pgcObservacao->SetActivePageIndex(0);
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    Compensacao->setVisible(adiantamento);
    // Kept in a member because LegendasDoTitulo also needs it on a language change, when the
    // configuration read by the show has already been cleared.
    m_metodoC = Configuracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C";
    // Takes the first enabled control in this order: origin, charging place, company. The kind of
    // title is the last resort and is not tested. It is set before the base show, with the states
    // the controls have at this point.
    FirstTabField = RG_Origem->Enabled()    ? static_cast<ui::Control*>(RG_Origem)
                    : u.DBEdit13->Enabled() ? static_cast<ui::Control*>(u.DBEdit13)
                    : u.DBEdit20->Enabled() ? static_cast<ui::Control*>(u.DBEdit20)
                                            : static_cast<ui::Control*>(u.DBEdit15);
    frame::TF_DetailGrid2::FormShow();
    plano_contas_unificado = Configuracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    Distribuicao->AjustaPlano(plano_contas_unificado == 1);
    PageControl1->SetActivePage(u.TabSheet1);
    // The amounts derived from the title's value take its display format, so a change to the
    // format of VALOR reaches them all.
    for (const char* n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO",
                          "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
        f(n).DisplayFormat = f("VALOR").DisplayFormat;
    Documento->AjustaCotacaoDia(false);
    // The control rule further down reads m_relacoes and the payment history, so both must be
    // filled first.
    abreAbas();
    // A new title starts as an entry invoice. This has to come before the control rule, which
    // decides by origin; the advance test made above is not affected, since neither an empty
    // origin nor this one is an advance.
    if (Editando() && f("ORIGEM").AsString().isEmpty())
        f("ORIGEM").SetAsString(Origem::NotaEntrada);
    if (m_relacoes[0].toInt() == 1) ui::MessageDlg(MsgPedidoCheque, ui::mtInformation, ui::mbOK);
    gerou_parcela = 0;
    // Needs the default origin, the related rows and the configuration of this show, which is why
    // it runs only now.
    AtivaDesativaControle();
    Documento->AjustaFechamentoCambio();
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    // The conversion is opened only when the relations report one, and the tab appears only if
    // that opening also returns true.
    u.tbs_Conversao->SetTabVisible(m_relacoes[3].toBool() && Conversao->Abre(chave));
    if (m_relacoes[4].toBool())
        TitulosAdiantamento->Abre(chave);
    else
        TitulosAdiantamento->Q.Close();
    // Looks at the rows actually opened and not just at the flag, so an empty result hides the tab
    // as well.
    const bool adiantamentos = TitulosAdiantamento->Q.Active() && !TitulosAdiantamento->Q.IsEmpty();
    u.tabTitulosAdiantamento->SetTabVisible(adiantamentos);
    ExibeOrdemVenda();
    // Comes last because the captions use the advances opened above, including their total paid.
    LegendasDoTitulo();
}

// The captions that follow the title shown, in the module's language; a language change while
// the window is open puts them back after the layouts were translated again.
void TF_Titulo_Pagar_Detalhe::LegendasDoTitulo() {
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    const db::Query& t = Titulo();
    // A language change can arrive while the title's dataset is closed; there are then no values
    // to build captions from.
    if (!t.Active()) return;
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    // The same tab serves two purposes: compensation for an advance, and the entry invoice for the
    // other origins.
    u.TabSheet6->SetCaption(
        adiantamento ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Compensação")
                     : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Nota Entrada"));
    // There is no other branch because the layout's own caption is right for the other calculation
    // methods.
    if (m_metodoC)
        Documento->ui().Label6->SetCaption(
            QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Movimento"));
    const bool adiantamentos = TitulosAdiantamento->Q.Active() && !TitulosAdiantamento->Q.IsEmpty();
    // Without advances the caption is emptied, so the total of an earlier title does not remain.
    // Otherwise the total is written with digit grouping and two decimals, so 1234.5 keeps its
    // final zero.
    TitulosAdiantamento->Titulo->SetCaption(
        !adiantamentos
            ? QString()
            : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Total Pago") +
                  QStringLiteral(": ") +
                  db::formatFloat(
                      QStringLiteral(",0.00;-,0.00"),
                      TitulosAdiantamento->Q.FieldByName(QStringLiteral("TOTAL_PAGO")).AsFloat()));
    Favorecido->AjustaLegenda(f("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
    ExibeDescricaoOrdemVenda();
}

void TF_Titulo_Pagar_Detalhe::FormLanguageChanged() {
    frame::TF_DetailGrid2::FormLanguageChanged();
    LegendasDoTitulo();
}

// Works in three steps: it gathers the title, the configuration and the relations into one input,
// lets EstadoDosControles decide, and hands the result to aplica. A new condition belongs in the
// input, so that the decision does not depend on the controls themselves.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    db::Query& t = Titulo();
    EntradaControles e;
    // Anything other than insertion or edit counts as consultation, a closed dataset included.
    e.modo = t.State() == DatasetState::Insert ? ModoTitulo::Insercao
             : t.State() == DatasetState::Edit ? ModoTitulo::Edicao
                                               : ModoTitulo::Consulta;
    e.ativaOuDesativa = AtivaOuDesativa;
    e.origem = f("ORIGEM").AsString();
    e.situacaoAprovacao = f("SITUACAO_APROVACAO").AsString();
    e.aprovacaoPagamento = Configuracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    e.replicacao = Configuracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    e.utilizaAcademico = m_itensOrigem.size() == 8;
    // The session company's parameters and the user's employee row, as the show read them.
    e.alteraTituloPagar = m_relacoes[sql::rlAlteraTituloPagar].toInt();
    // Without an employee row the input keeps its own default for this right, which is not the
    // same as a stored 0.
    if (m_relacoes[sql::rlFuncionario].toBool())
        e.alterarDistribuicao = m_relacoes[sql::rlAlteraDistribuicao].toInt() != 0;
    // The result of the previous run goes in as input and the new one replaces it below, so the
    // outcome can depend on how often and in what order this method has run.
    e.alteraDistribuicaoAnterior = altera_distribuicao;
    e.temPagamentos = !HistoricoPagamento->Q_Baixa.IsEmpty();
    e.tributacaoEntrada = !f("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
    e.listaVisivel = m_lista.isVisible();
    // Both are required: an integration date without a record number other than 0 does not make
    // the title integrated.
    e.integrado = !f("DATA_INTEGRACAO").IsNull() && f("NUMERO_RECNO_DATAFLEX").AsInteger() != 0;
    // The parameter is looked up for entry invoices only, which spares the other origins a query.
    if (e.origem == Origem::NotaEntrada)
        e.localCobrancaDoUsuario = LocalCobrancaDoUsuario().has_value();
    const QVariant dias = m_relacoes[sql::rlDiasEmissao];
    // The days arrive as a decimal number and are cut to a whole one, so 2.5 becomes 2. A missing
    // parameter counts as 0.
    e.dataEmissaoHabilitada =
        HabilitarDataEmissao(t.State() == DatasetState::Insert, f("ORIGEM").AsString(),
                             dias.isNull() ? 0 : int(dias.toDouble()));
    e.metodoC = Configuracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C";
    if (e.metodoC) {
        // These two come from the stored row because the dataset may hold changes not yet saved.
        // For a title not stored yet there is no row, and the input keeps its defaults.
        const auto gravado = Registro(
            QStringLiteral("SELECT numero_recno_dataflex, situacao_aprovacao FROM "
                           "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE"),
            {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}});
        if (gravado) {
            e.recnoGravado = !gravado->at(0).isNull() && gravado->at(0).toLongLong() != 0;
            e.situacaoAprovacaoGravada = gravado->at(1).toString();
        }
        // Counted from today, so the number is negative once the date has passed: on the 10th, a
        // title due on the 15th gives 5 and one due on the 7th gives -3. An empty date leaves the
        // input's default.
        if (!f("DATA_VENCIMENTO_ORIGINAL").IsNull())
            e.diasAteVencimentoOriginal =
                int(Hoje().daysTo(f("DATA_VENCIMENTO_ORIGINAL").AsDateTime().date()));
        e.tituloDaLista = m_lista.titulo;
    }
    const ResultadoControles r = EstadoDosControles(e);
    // Stored before the controls are changed, so that whatever reacts to them already finds the
    // new right.
    altera_distribuicao = r.alteraDistribuicao;
    aplica(r);
}

void TF_Titulo_Pagar_Detalhe::aplica(const ResultadoControles& r) {
    // Each state is optional, and an absent one leaves that property of the control as it is. A
    // control therefore keeps an earlier state until some rule names it again.
    for (const auto& [nome, estado] : r.controles) {
        const auto it = m_controles.find(nome);
        if (it != m_controles.end()) {
            ui::Control* c = it->second;
            if (estado.habilitado) c->SetEnabled(*estado.habilitado);
            if (estado.somenteLeitura) c->SetReadOnly(*estado.somenteLeitura);
            if (estado.visivel) {
                // A tab sheet is hidden through its tab; the ordinary visibility of a control is
                // for the other kinds.
                if (auto* aba = dynamic_cast<ui::TabSheet*>(c))
                    aba->SetTabVisible(*estado.visivel);
                else
                    c->SetVisible(*estado.visivel);
            }
            if (estado.cor) c->SetColor(cor(*estado.cor));
        } else if (nome == u"Novo1" && estado.habilitado) {
            Novo1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Adiciona1" && estado.habilitado) {
            Adiciona1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Modifica1" && estado.habilitado) {
            Modifica1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Exclui1" && estado.habilitado) {
            Exclui1->SetEnabled(*estado.habilitado);
        }
    }
    // The loop handles only the enabled state of this menu item, so its visibility is applied
    // here.
    if (const auto it = r.controles.find(QStringLiteral("Novo1"));
        it != r.controles.end() && it->second.visivel)
        Novo1->SetVisible(*it->second.visivel);
    // The rule gives the origin items by position, in the order of the group's buttons; an index
    // without a button is skipped.
    for (size_t i = 0; i < r.itensOrigem.size(); ++i)
        if (ui::RadioButton* b = RG_Origem->Buttons(int(i))) b->SetEnabled(r.itensOrigem[i]);
    // The four buttons are set side by side from the left edge in the order listed. With widths of
    // 80, 60 and 70, they start at 0, 80, 140 and 210.
    if (r.gravaAEsquerda) {
        int x = 0;
        for (ui::SpeedButton* b : {B_Grava, B_Sair, ToolButton1, b_parcela}) {
            b->SetLeft(x);
            x += b->geometry().width();
        }
    }
    // The modality tab weighs the rule's states (enabled unless the rule says otherwise) with
    // its records and its window.
    const auto regra = [&r](const char* nome) {
        // A control that the rule does not name, or names without an enabled state, counts as
        // enabled.
        const auto it = r.controles.find(QString::fromLatin1(nome));
        return it == r.controles.end() || !it->second.habilitado || *it->second.habilitado;
    };
    Modalidade->Habilita(regra("SpeedButton1"), regra("SpeedButton2"), regra("SpeedButton3"));
    Distribuicao->Habilita(regra("b_adiciona"), regra("b_modifica"), regra("b_exclui"));
    // The base window's own menu items have no handlers here: the tabs carry their own menus.
    for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    // These menu items copy the state of their buttons, so they must follow the loop that sets the
    // buttons.
    Ocorrencias->Adiciona2->SetEnabled(Ocorrencias->b_add_ocorrencia->Enabled());
    Ocorrencias->Exclui2->SetEnabled(Ocorrencias->b_del_ocorrencia->Enabled());
    // What the caller locks comes last.
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    // The caller's locks only take away: an absent lock leaves what the rule decided. Placed
    // before the loop, they could be undone by it.
    if (Travas.origem) RG_Origem->SetReadOnly(true), RG_Origem->SetEnabled(false);
    if (Travas.fornecedor) u.DBEdit2->SetEnabled(false), u.b_Fornecedor->SetEnabled(false);
    // Either lock disables the button and the menu item for a new title; escondeNovo goes further
    // and hides them too.
    if (Travas.novo || Travas.escondeNovo) B_Novo->SetEnabled(false), Novo1->SetEnabled(false);
    if (Travas.escondeNovo) {
        B_Novo->SetVisible(false);
        B_Novo->SetCaption(QString());
        Novo1->SetVisible(false);
    }
    // An advance's title carries the advance's value and supplier: they change with the
    // advance only, whoever opened the title.
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    // This assignment works in both directions: the value becomes read-only for a lock or an
    // advance, and is released when neither applies.
    Documento->ui().DBEdit7->SetReadOnly(Travas.valor || adiantamento);
    if (adiantamento) u.DBEdit2->SetEnabled(false), u.b_Fornecedor->SetEnabled(false);
}

// The origin choices are applied again at each page change, and then the page shown gets what it
// still lacks. A tab with a delayed read must have its entry in m_abasPendentes, while the tabs
// below have their own calls.
void TF_Titulo_Pagar_Detalhe::PageControl1Change() {
    AplicaEscolhasOrigem();
    AbreAbaMostrada();
    if (PageControl1->ActivePage() == m_ui->TabSheet4) Modalidade->Abre();
    // The distribution is generated when its tab is shown, with the same call that b_parcelaClick
    // makes, so it also exists for a user who never opens this tab.
    if (PageControl1->ActivePage() == m_ui->TabSheet2) Distribuicao->GeraCustoTituloPagar();
    if (PageControl1->ActivePage() == m_ui->tabAnexos) Anexos->tabAnexosShow();
    // The favoured party may have changed since the show, so the caption is set again from the
    // person type now in the row.
    if (PageControl1->ActivePage() == m_ui->tbFavorecido)
        Favorecido->AjustaLegenda(f("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
}

// --- Reload and distribution right -------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query& t = Titulo();
    db::Query q;
    q.SetSQL(sql::RecarregaTitulo());
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(f("SEQUENCIAL_TITULO_PAGAR").Value());
    // The statement receives the day at midnight, without a time of its own.
    q.ParamByName(QStringLiteral("HOJE")).SetValue(QDateTime(Hoje(), QTime(0, 0)));
    q.Open();
    // If the title no longer has a row, the cached one is left untouched, but the controls below
    // are still closed.
    if (!q.IsEmpty()) {
        // The stored row becomes the cached one: nothing is written, nothing stays pending.
        std::vector<std::pair<QString, db::Cell>> valores;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& c = q.Fields(i);
            // The statement may bring columns that the dataset does not have; these are skipped,
            // as there is no cell to receive them.
            if (!t.FindField(c.FieldName())) continue;
            db::Cell cell;
            // The null mark is kept apart from the text, so an empty text and a null do not become
            // the same value.
            cell.null = c.IsNull();
            cell.text = c.AsServerText().toStdString();
            valores.emplace_back(c.FieldName(), std::move(cell));
        }
        // An open insertion or edit is cancelled first, so the stored values replace a row at
        // rest. What the user had typed and not saved is lost at this point.
        if (t.State() != DatasetState::Browse) t.Cancel();
        t.ReplaceRowValues(valores);
    }
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    Ui::TCF_TituloDocumento& d = Documento->ui();
    // After the reload the fields that define the title are closed, whatever state they had. They
    // open again only through code that enables them, such as the control rule.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             RG_Origem, u.DBEdit20, u.b_Empresa, u.DBEdit15, u.B_Especie, u.DBEdit1, d.DBDateEdit2,
             d.DBDateEdit3, d.DBEdit4, d.b_indice, d.DBEdit7, u.DBEdit2, u.b_Fornecedor})
        c->SetEnabled(false);
    // Read after the replacement, so the tab and its label follow the origin stored in the
    // database and not the one shown before.
    const QString origem = f("ORIGEM").AsString();
    const bool nota = origem == Origem::NotaEntrada || origem == Origem::Contrato ||
                      origem == Origem::Adiantamento;
    u.TabSheet6->SetTabVisible(nota);
    u.Label32->SetVisible(nota);
}

}  // namespace korva::payables
