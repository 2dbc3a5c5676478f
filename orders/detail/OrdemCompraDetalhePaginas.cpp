// The pages of the order detail window built when first needed: when their tab is first
// shown or a caller reaches them. A page built after the show gets what the window gave its
// controls by then and opens as the show would have opened it.
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/advances/TF_OrdemCompraContasBancarias.h"
#include "orders/contracts/TF_OrdemCompraPrecoContratual.h"
#include "orders/detail/Cabecalho.h"
#include "orders/detail/DetalheSql.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/lots/TF_OrdemCompraPesoVivo.h"
#include "orders/lots/TF_OrdemCompraPesoVivoLote.h"
#include "orders/list/OrdemCompra.h"
#include "orders/reception/TF_OrdemCompraRecebimento.h"
#include "frame/routines/ControlRoutines.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "ui_TCF_OrdemCompraDetalhe.h"

#include <QCoreApplication>
#include <QLayout>

namespace korva::orders {

namespace S = sql::detalhe;

void TF_OrdemCompraDetalhe::definePaginasAdiadas() {
    Ui::TCF_OrdemCompraDetalhe& u = *m_ui;
    definePagina<TF_OrdemCompraPesoVivoLote>(
        PesoVivoLote, u.TabPesoVivoLote,
        [this] { return new TF_OrdemCompraPesoVivoLote(m_ui->TabPesoVivoLote, *this); },
        [this](TF_OrdemCompraPesoVivoLote& p) {
            if (m_ui->TabPesoVivoLote->TabVisible()) p.Abre();
        });
    definePagina<TF_OrdemCompraAdiantamentos>(Adiantamentos, u.TabSheet5, [this] {
        return new TF_OrdemCompraAdiantamentos(m_ui->TabSheet5, *this);
    });
    definePagina<TF_OrdemCompraContasBancarias>(
        ContasBancarias, u.tabContaBancaria,
        [this] { return new TF_OrdemCompraContasBancarias(m_ui->tabContaBancaria, *this); },
        [this](TF_OrdemCompraContasBancarias& p) {
            if (!m_ui->tabContaBancaria->TabVisible()) return;
            p.Abre();
            p.HabilitaBotoesContaBancaria();
        });
    definePagina<TF_OrdemCompraPrecoContratual>(
        PrecoContratual, u.TabSheet1,
        [this] { return new TF_OrdemCompraPrecoContratual(m_ui->TabSheet1, *this); },
        [](TF_OrdemCompraPrecoContratual& p) { p.Abre(); });
    definePagina<TF_OrdemCompraDetalhePrecosNegociados>(
        PrecosNegociados, u.TabSheetPrecosNegociados,
        [this] {
            return new TF_OrdemCompraDetalhePrecosNegociados(m_ui->TabSheetPrecosNegociados, *this,
                                                             Itens->Itens);
        },
        [this](TF_OrdemCompraDetalhePrecosNegociados& p) {
            if (m_ui->TabSheetPrecosNegociados->TabVisible() &&
                campo("id_preco_originacao").AsInteger() > 0)
                p.AbreTabela();
            bloqueiaEdicaoAlcadaCompra();
        });
    definePagina<TF_OrdemCompraDetalheFormaPagamento>(
        FormaPagamento, u.tabFormaPagamento,
        [this] { return new TF_OrdemCompraDetalheFormaPagamento(m_ui->tabFormaPagamento, *this); },
        [this](TF_OrdemCompraDetalheFormaPagamento& p) {
            p.Abre();
            bloqueiaEdicaoAlcadaCompra();
        });
    definePagina<TF_OrdemCompraDetalheTabelaDesconto>(
        TabelaDesconto, u.tabTabelaDesconto,
        [this] { return new TF_OrdemCompraDetalheTabelaDesconto(m_ui->tabTabelaDesconto, *this); },
        [this](TF_OrdemCompraDetalheTabelaDesconto& p) {
            if (m_ui->tabTabelaDesconto->TabVisible()) p.Abre();
        });
    definePagina<TF_OrdemCompraPesoVivo>(
        PesoVivo, u.TabPesoVivo,
        [this] { return new TF_OrdemCompraPesoVivo(m_ui->TabPesoVivo, *this); },
        [this](TF_OrdemCompraPesoVivo& p) {
            if (m_ui->TabPesoVivo->TabVisible()) p.Abre();
        });
    definePagina<TF_OrdemCompraLotesAbate>(
        LotesAbate, u.TabSheet4,
        [this] {
            auto* p = new TF_OrdemCompraLotesAbate(m_ui->TabSheet4, *this);
            PageControlPrecosLote = p->PageControlPrecosLote;
            // A lot released to invoicing (or its release undone) freezes or frees the
            // reception link.
            p->AoMudarLiberacao = [this] { AtualizaVinculoRecebimento(); };
            return p;
        },
        [](TF_OrdemCompraLotesAbate& p) { p.PageControlPrecosLote->SetActivePageIndex(0); });
    definePagina<TF_OrdemCompraRecebimento>(Recebimento, u.TabSheet9, [this] {
        return new TF_OrdemCompraRecebimento(m_ui->TabSheet9, *this);
    });
    for (ui::PageControl* pc : {PageControl2, PageControl1, pageControlItens, pgContratos})
        connect(pc, &QTabWidget::currentChanged, this, [this] { constroiPaginasMostradas(); });
}

template <class T>
void TF_OrdemCompraDetalhe::definePagina(PaginaAdiada<T>& pagina, ui::TabSheet* aba,
                                         std::function<T*()> constroi,
                                         std::function<void(T&)> abre) {
    pagina.Define(std::move(constroi), [this, aba, abre = std::move(abre)](T& p) {
        aba->layout()->addWidget(&p);
        p.show();
        reaplicaEstados(*aba);
        if (m_aberta && abre) abre(p);
    });
    m_paginasAdiadas.emplace_back(aba, [&pagina] { pagina.get(); });
}

void TF_OrdemCompraDetalhe::reaplicaEstados(QWidget& aba) {
    auto dentro = [&](ui::Control* c) { return c && aba.isAncestorOf(c->controlWidget()); };
    for (const auto& [nome, visivel] : m_abasVisiveis)
        if (auto* t = aba.findChild<ui::TabSheet*>(nome)) t->SetTabVisible(visivel);
    if (m_somenteLeitura)
        if (auto* c = ui::Control::of(&aba)) frame::HabilitaControles(*c, false);
    for (const auto& [nome, e] : m_estados) {
        auto* c = find<ui::Control>(nome);
        if (!dentro(c)) continue;
        if (auto* painel = dynamic_cast<ui::Panel*>(c); painel && e.cor) {
            frame::HabilitaControles(*painel, e.habilitado);
            continue;
        }
        c->SetEnabled(e.habilitado);
        if (e.cor && !dynamic_cast<ui::SpeedButton*>(c)) c->SetColor(*e.cor);
    }
    for (const auto& [nome, dica] : m_dicas)
        if (auto* c = find<ui::Control>(nome); dentro(c))
            c->SetHint(QCoreApplication::translate("TF_OrdemCompraDetalhe", dica.toUtf8()));
}

// A tab is shown when it is the current one of its page control, up to the window's own.
bool TF_OrdemCompraDetalhe::mostrada(const QWidget* aba) const {
    for (const QWidget* w = aba; w && w != this; w = w->parentWidget())
        if (auto* t = qobject_cast<const ui::TabSheet*>(w))
            if (auto* pc = t->GetPageControl(); pc && pc->currentWidget() != t) return false;
    return true;
}

void TF_OrdemCompraDetalhe::constroiPaginasMostradas() {
    ui::guarded([this] {
        for (const auto& [aba, constroi] : m_paginasAdiadas)
            if (mostrada(aba)) constroi();
    });
}

bool TF_OrdemCompraDetalhe::usaContratoMp() const {
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    const int uso = pc.Active() && !pc.IsEmpty()
                        ? int(pc.FieldByName(QStringLiteral("UTILIZA_CONTRATO_MP")).AsInteger())
                        : 0;
    return uso == 1 || uso == 2;
}

// ---------------------------------------------------------------- page changes

void TF_OrdemCompraDetalhe::pageControlItensChange() {
    if (auto* p = FormaPagamento.Construida()) p->AtualizaAlcada();
    bloqueiaEdicaoAlcadaCompra();
    if (pageControlItens->ActivePage() == m_ui->TabSheetPrecosNegociados) {
        // A page built now opened its prices already where the order has a price table.
        const bool nova = !PrecosNegociados.Construida();
        TF_OrdemCompraDetalhePrecosNegociados* p = PrecosNegociados;
        if (!nova || campo("id_preco_originacao").AsInteger() <= 0) p->AbreTabela();
    }
}

void TF_OrdemCompraDetalhe::PageControl2Change() {
    if (auto* p = LotesAbate.Construida()) p->PostaPendente();
    if (PageControl2->ActivePage() == m_ui->TabSheet5) Adiantamentos->Ativa_Adiantamento();
    if (PageControl2->ActivePage() == m_ui->TabSheet9) Recebimento->Abre();
    // A new order is stored before accounts are linked to it.
    if (PageControl2->ActivePage() == m_ui->tabContaBancaria &&
        MainTable->State() == db::DatasetState::Insert)
        GravaOrdem();
    if (PageControl2->ActivePage() == m_ui->TabSheet12) {
        // The order's changes are saved first, unless a settlement froze it.
        db::Query acerto;
        acerto.SetSQL(S::ExisteAcertoVivo());
        acerto.ParamByName(QStringLiteral("ID")).SetValue(campo("Número Ordem Compra").Value());
        acerto.Open();
        if (acerto.IsEmpty() && MainTable->State() == db::DatasetState::Edit && OrdemAlterada())
            GravaOrdem();
        LotesAbate->Abre();
    } else if (auto* p = LotesAbate.Construida()) {
        p->Sai();
    }
    frame::HabilitaControles(*Cabecalho->pnlTipoAbate, !m_lista.VerificaExisteAbate());
}

void TF_OrdemCompraDetalhe::PageControl1Change() {
    // A page built now opens as it is built.
    if (PageControl1->ActivePage() != m_ui->TabPesoVivoLote) return;
    if (PesoVivoLote.Construida())
        PesoVivoLote->Abre();
    else
        PesoVivoLote.get();
}

void TF_OrdemCompraDetalhe::pgContratosChange() {
    // A page built now computes its prices as it is built.
    if (pgContratos->ActivePage() != m_ui->TabSheet1) return;
    if (PrecoContratual.Construida())
        PrecoContratual->atualizaPrecosContratos();
    else
        PrecoContratual.get();
}

}  // namespace korva::orders
