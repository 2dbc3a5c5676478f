#include "orders/detail/OrdemCompraDetalhe.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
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

namespace {

// Pages whose features later work brings: shown, not usable yet.
const char* const kPaginasFuturas[] = {
    "tabTransporte",
};

const QString kSituacaoGravada = QStringLiteral(
    "SELECT SITUACAO FROM KORVA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID");

}  // namespace

// ---------------------------------------------------------------- show

void TF_OrdemCompraDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    try {
        sequenciaAbertura();
    } catch (...) {
        // However the show ends, the session's flag does not stay set by a window that failed.
        try {
            if (m_gerarRegistros) gerarRegistros(false);
        } catch (...) {
        }
        throw;
    }
}

void TF_OrdemCompraDetalhe::antecipaAbertura() {
    db::Query& o = *MainTable;
    if (!o.Active()) return;
    LeiturasAntecipadas l;
    const QVariant numero = campo("Número Ordem Compra").Value();
    const QVariant empresa = campo("Empresa").Value();
    if (o.State() == db::DatasetState::Edit) l.le(kSituacaoGravada, {{"ID", numero}});
    l.le(Q_Parametros, {{"EMPRESA", empresa}});
    l.le(S::Configuracao());
    l.le(*m_lista.Q_Parametro_Compra, {{"EMPRESA", empresa}});
    l.le(Q_Funcionario);
    for (const QString& texto : {S::EstadoBotoes(), S::AcertoPrimeiroLote(), S::ExisteAcertoVivo()})
        l.le(texto, {{"ID", numero}});
    for (const QStringList& texto : {sql::ExisteEscalaAbate(), sql::ExisteAbate()})
        l.le(texto.join(u'\n'), {{"ID_ORDEM_COMPRA_GADO", qint64(numero.toLongLong())}});
    Cabecalho->AntecipaAbertura(l);
    VinculoRecebimento->AntecipaAbertura(l);
    Monitoramento->AntecipaAbertura(l);
    l.envia();
}

void TF_OrdemCompraDetalhe::antecipaPaginas() {
    LeiturasAntecipadas l;
    if (campo("EXIGE_CONFERENCIA_ASSINATURA").AsInteger() == 1 && !campo("ID_PECUARISTA").IsNull())
        l.le(Q_PecuaristaCartaoAssinatura, {{"ID_PECUARISTA", campo("ID_PECUARISTA").Value()}});
    if (PrecoContratual.Construida() || usaContratoMp()) {
        const db::Query& pc = *m_lista.Q_Parametro_Compra;
        TF_OrdemCompraPrecoContratual::AntecipaAbertura(
            l, *MainTable,
            pc.Active() && !pc.IsEmpty()
                ? int(pc.FieldByName(QStringLiteral("UTILIZA_CONTRATO_MP")).AsInteger())
                : 0);
    }
    Itens->AntecipaAbertura(l);
    l.envia();
}

void TF_OrdemCompraDetalhe::sequenciaAbertura() {
    db::Query& o = *MainTable;
    v_modifica = false;
    m_aberta = false;
    // Whatever was sent ahead and not taken goes with the show.
    db::ReadAheadScope antecipadas(*o.database());
    antecipaAbertura();
    // 2. The stored situation, saved before anything else is read.
    if (o.State() == db::DatasetState::Edit) {
        v_atualizando_situacao = true;
        try {
            db::Query s;
            s.SetSQL(kSituacaoGravada);
            s.ParamByName(QStringLiteral("ID")).SetValue(campo("Número Ordem Compra").Value());
            s.Open();
            const QString situacao =
                s.IsEmpty() ? QString() : s.FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (!situacao.isEmpty() && situacao != campo("Situação").AsString()) {
                campo("Situação").SetAsString(situacao);
                campo("SITUACAO").SetAsString(situacao);
            }
            // Only a row that differs from what is stored is written: a save of an unchanged
            // row would move its version and refuse another user's pending save for nothing.
            if (o.Modified() || o.UpdatesPending()) {
                Grava();
                Altera();
            }
        } catch (...) {
            v_atualizando_situacao = false;
            throw;
        }
        v_atualizando_situacao = false;
    }
    // 3, 4. Window state and the company's parameters.
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    v_id_modifica_oc = campo("ID_MODIFICA_OC").AsInteger();
    // 4, 6-9. The company's parameters, the configuration, the purchase parameters of the
    // order's company and the user's rights, read in one round trip.
    db::Query configuracao;
    configuracao.Name = QStringLiteral("Q_Configuracao");
    configuracao.SetSQL(S::Configuracao());
    db::Query& compra = *m_lista.Q_Parametro_Compra;
    for (db::Query* q : {&Q_Parametros, &compra, &Q_Funcionario}) q->Close();
    DefineParametros(Q_Parametros, {{"EMPRESA", campo("Empresa").Value()}});
    DefineParametros(compra, {{"EMPRESA", campo("Empresa").Value()}});
    db::Query::OpenTogether({&Q_Parametros, &configuracao, &compra, &Q_Funcionario});
    auto configurado = [&](const char* coluna) {
        return configuracao.IsEmpty()
                   ? 0
                   : int(configuracao.FieldByName(QString::fromLatin1(coluna)).AsInteger());
    };
    gera_faturamento_ordem_compra = configurado("GERA_FATURAMENTO_ORDEM_COMPRA");
    visibilidadePaginas();
    // What the show reads of the order's state (the buttons' facts, its settlements, its
    // schedule and slaughter), together: nothing the show does before it uses them writes any.
    const QVariant numero = campo("Número Ordem Compra").Value();
    db::Query estado, acerto, acertoVivo, escala, abate;
    for (auto [q, texto] :
         {std::pair{&estado, S::EstadoBotoes()}, std::pair{&acerto, S::AcertoPrimeiroLote()},
          std::pair{&acertoVivo, S::ExisteAcertoVivo()}}) {
        q->SetSQL(texto);
        q->ParamByName(QStringLiteral("ID")).SetValue(numero);
    }
    for (auto [q, texto] :
         {std::pair{&escala, sql::ExisteEscalaAbate()}, std::pair{&abate, sql::ExisteAbate()}}) {
        q->SetSQL(texto);
        q->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(numero.toLongLong());
    }
    db::Query::OpenTogether({&estado, &acerto, &acertoVivo, &escala, &abate});
    auto existe = [](const db::Query& q) {
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("EXISTE")).AsInteger() == 1;
    };
    // 5, 12, 20-23, 25: the header.
    const bool validade = campo("UTILIZA_VALIDADE_OC").AsInteger() == 1;
    const bool ordemRecebimento = configurado("UTILIZA_ORDEM_RECEBIMENTO") == 1;
    Cabecalho->Abre(validade, ordemRecebimento);
    AtualizaVinculoRecebimento();
    // 13, 14. States, and the situation's description.
    AtivaBotoes(o, &estado);
    if (auto d = detalhe::DescricaoSituacaoDetalhe(campo("Situação").AsString());
        d && campo("Descrição Situação").AsString() != *d && Editando())
        campo("Descrição Situação").SetAsString(*d);
    // 15. The session's flag for the lot prices.
    gerarRegistros(true);
    antecipaPaginas();
    // 16. A scheduled or settled order.
    if (gera_faturamento_ordem_compra != 0) {
        AtivaBotoes(o, &estado);
    } else if (o.State() == db::DatasetState::Edit) {
        if (existe(escala))
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     Cabecalho->DBEdit2, Cabecalho->DBEdit3, Cabecalho->SpeedButton9,
                     Cabecalho->SpeedButton10, Cabecalho->DBEDT_ResponsavelAbate,
                     Cabecalho->BTN_ResponsavelAbate})
                c->SetEnabled(false);
    }
    const bool existeAcerto = acerto.FieldByName(QStringLiteral("EXISTE_ACERTO")).AsInteger() > 0;
    if (gera_faturamento_ordem_compra == 0 && o.State() == db::DatasetState::Edit &&
        acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1)
        travaSomenteLeitura();
    // 17. The Funrural column of the lot prices follows the company.
    digita_funrural_ordem_compra = parametro("DIGITA_FUNRURAL_ORDEM_COMPRA");
    // 19. The approval lock as the show applies it.
    detalhe::EntradaTrava trava;
    trava.situacao = campo("Situação").AsString();
    trava.aprovacaoOrdemCompra = parametro("APROVACAO_ORDEM_COMPRA") == 1;
    trava.bloqNegociacaoAprovada = parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
    trava.inclui = habilitaBotaoInclui();
    trava.naAbertura = true;
    trava.existeAcertoPrimeiroLote = existeAcerto;
    AplicaEstado(detalhe::TravaAprovacao(trava));
    // 32. The ICMS collection guides, where the company informs them.
    if (findChild<ui::TabSheet*>(QStringLiteral("TbS_GuiaRecolhimentoICMS"))->TabVisible())
        Reabre(Qr_OrdemComprasGuia,
               {{"ID_ORDEM_COMPRA_GADO", campo("Número Ordem Compra").Value()}});
    // 24, 27. Settlement-dependent check box, the card panel.
    Cabecalho->DBCheckDesconsideraDespesaAcessoria->SetEnabled(acertoVivo.IsEmpty());
    ConfiguraCartaoAssinatura();
    // 28, 31. Pages. Those built already open again here; the others open as they are built.
    PageControl2->SetActivePageIndex(0);
    PageControl1->SetActivePageIndex(0);
    pageControlItens->SetActivePageIndex(0);
    pgContratos->SetActivePage(m_ui->TabSheet4);
    // 26. The settlement accounts, where the company uses them.
    if (auto* p = ContasBancarias.Construida(); p && m_ui->tabContaBancaria->TabVisible()) {
        p->Abre();
        HabilitaBotoesContaBancaria();
    }
    if (auto* p = LotesAbate.Construida()) p->PageControlPrecosLote->SetActivePageIndex(0);
    if (auto* p = PesoVivoLote.Construida(); p && m_ui->TabPesoVivoLote->TabVisible()) p->Abre();
    // 11, 34, 35. The sales contracts, the contract price and the release caption: at once
    // where the company prices by contract, since the price goes into the order row.
    if (PrecoContratual.Construida() || usaContratoMp()) PrecoContratual->Abre();
    // 10, 24, 33. Items, payment forms, discount table and negotiated prices of the order.
    abrePaginasItens();
    bloqueiaEdicaoAlcadaCompra();
    if (auto* p = PesoVivo.Construida(); p && m_ui->TabPesoVivo->TabVisible()) p->Abre();
    // 30. The slaughter type only while nothing was slaughtered.
    frame::HabilitaControles(*Cabecalho->pnlTipoAbate, !existe(abate));
    // 22. Where the typing starts.
    if (Cabecalho->DBEdit7->CanFocus())
        Cabecalho->DBEdit7->SetFocus();
    else if (Cabecalho->DBEdit1->CanFocus())
        Cabecalho->DBEdit1->SetFocus();
    m_aberta = true;
}

void TF_OrdemCompraDetalhe::visibilidadePaginas() {
    detalhe::EntradaPaginas p;
    if (Q_Funcionario.Active() && !Q_Funcionario.IsEmpty())
        p.permissaoOrdemCompraGado = int(
            Q_Funcionario.FieldByName(QStringLiteral("PERMISSAO_ORDEM_COMPRA_GADO")).AsInteger());
    const db::Query& pc = *m_lista.Q_Parametro_Compra;
    auto compra = [&](const char* nome) {
        return pc.Active() && !pc.IsEmpty()
                   ? int(pc.FieldByName(QString::fromLatin1(nome)).AsInteger())
                   : 0;
    };
    p.contaBancariaFavorecido = compra("CONTA_BANCARIA_FAVORECIDO");
    p.utilizaIntegracaoNiceplanet = compra("UTILIZA_INTEGRACAO_NICEPLANET");
    p.informarGuiaRecolhimento = compra("INFORMAR_GUIA_RECOLHIMENTO");
    p.visualizaNegociacaoPesoVivo = compra("VISUALIZA_NEGOCIACAO_PESO_VIVO");
    p.negociacaoPesoVivoLote = compra("NEGOCIACAO_PESO_VIVO_LOTE");
    p.controleDesconto = compra("CONTROLE_DESCONTO");
    p.informarPrecoTabelaOc = compra("INFORMAR_PRECO_TABELA_OC");
    p.utilizaContratoMp = compra("UTILIZA_CONTRATO_MP");
    const db::Query& linhas = *m_lista.Q_Empresa;
    p.utilizaIntegApi =
        linhas.Active() && !linhas.IsEmpty()
            ? int(linhas.FieldByName(QStringLiteral("UTILIZA_INTEG_API_TOLVAREN")).AsInteger())
            : 0;
    p.pesoMorto = int(campo("Peso Morto").AsInteger());
    for (const auto& [nome, visivel] : detalhe::PaginasVisiveis(p)) {
        m_abasVisiveis[nome] = visivel;
        if (auto* t = findChild<ui::TabSheet*>(nome)) t->SetTabVisible(visivel);
    }
    for (const char* nome : kPaginasFuturas)
        if (auto* t = findChild<ui::TabSheet*>(QString::fromLatin1(nome))) {
            auto* pc2 = t->GetPageControl();
            if (pc2) pc2->setTabEnabled(pc2->indexOf(t), false);
        }
}

// Everything read-only but the exit: the order has a closed settlement.
void TF_OrdemCompraDetalhe::travaSomenteLeitura() {
    m_somenteLeitura = true;
    frame::HabilitaControles(*this, false);
    B_Sair->SetEnabled(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{Cabecalho->DBCheckBox4})
        c->SetEnabled(false);
}

}  // namespace korva::orders
