// States of the order detail: AtivaBotoes, the approval lock, the inclusion switch, the pages.
#include "orders/detail/EstadoDetalhe.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace korva::orders::detalhe;

namespace {

// "on", "off" or "-" (unchanged) for each named control.
std::string estados(const EstadoControles& e, std::initializer_list<const char*> nomes) {
    std::string out;
    for (const char* n : nomes) {
        auto s = e.estado(QString::fromLatin1(n));
        out += (out.empty() ? "" : " ") + std::string(!s ? "-" : *s ? "on" : "off");
    }
    return out;
}

}  // namespace

TEST(AtivaBotoesDetalhe, SituationRowsTimesApprovalLockTimesBloq) {
    struct Linha {
        const char* sit;
        std::optional<qint64> modifica;
        // Fechar Cancelar Aprovar Modificar | hints 25/28/38 | images 25/28/38
        const char* botoes;
        const char* dicas;
        const char* imagens;
    } linhas[] = {
        {"PE", std::nullopt, "on on off -",
         "Fecha Ordem Compra|Cancela Aprovação|Aprova Ordem Compra",
         "ImageFechar|ImageCancelar|ImageAprovar"},
        {"FE", std::nullopt, "on on on off",
         "Desfazer fechamento|Cancela Aprovação|Aprova Ordem Compra",
         "ImageRetorna|ImageCancelar|ImageAprovar"},
        {"FE", 0.0, "on on on off", "Desfazer fechamento|Cancela Aprovação|Aprova Ordem Compra",
         "ImageRetorna|ImageCancelar|ImageAprovar"},  // 0 is no modification, not stale buttons
        {"CA", std::nullopt, "off on off off",
         "Fecha Ordem Compra|Desfazer cancelamento|Aprova Ordem Compra",
         "ImageFechar|ImageRetorna|ImageAprovar"},
        {"AC", std::nullopt, "off off off off",
         "Fecha Ordem Compra|Cancela Aprovação|Aprova Ordem Compra",
         "ImageFechar|ImageCancelar|ImageAprovar"},
        {"FE", 5.0, "off on on off", "Desfazer fechamento|Cancela Aprovação|Aprova Ordem Compra",
         "ImageFechar|ImageCancelar|ImageAprovar"},
        {"AP", std::nullopt, "off on on on",
         "Fecha Ordem Compra|Cancela Aprovação|Desfazer aprovação",
         "ImageFechar|ImageCancelar|ImageRetorna"},
        {"RE", std::nullopt, "off off off on",
         "Fecha Ordem Compra|Cancela Aprovação|Aprova Ordem Compra",
         "ImageFechar|ImageCancelar|ImageAprovar"},
        {"XX", std::nullopt, "- - - -", "||", "||"},
    };
    for (const Linha& l : linhas) {
        for (bool aprovacao : {false, true}) {
            for (bool bloq : {false, true}) {
                EntradaBotoes in;
                in.situacao = l.sit;
                in.idModificaOc = l.modifica;
                in.direitoCancelar = in.direitoDesconto = in.aprovador = true;
                in.aprovacaoOrdemCompra = aprovacao;
                in.bloqNegociacaoAprovada = bloq;
                EstadoControles e = AtivaBotoes(in);
                const std::string ctx =
                    std::string(l.sit) + (aprovacao ? " aprov" : "") + (bloq ? " bloq" : "");
                EXPECT_EQ(
                    estados(e, {"SpeedButton25", "SpeedButton28", "SpeedButton38", "btnModificar"}),
                    l.botoes)
                    << ctx;
                QStringList d, i;
                for (const char* b : {"SpeedButton25", "SpeedButton28", "SpeedButton38"}) {
                    d << e.dica[b];
                    i << e.imagem[b];
                }
                EXPECT_EQ(d.join('|').toStdString(), l.dicas) << ctx;
                EXPECT_EQ(i.join('|').toStdString(), l.imagens) << ctx;

                const QString s = l.sit;
                const bool travada = aprovacao && (s == "AP" || s == "RE" || s == "FE");
                // The header editors: locked by the approval lock only.
                EXPECT_EQ(estados(e, {"DBEdit1", "DBEdit2", "DBEdit3", "BTN_ResponsavelAbate"}),
                          travada ? "off off off off" : "- - - -")
                    << ctx;
                // The dates and what BLOQ keeps changeable after approval.
                if (travada) {
                    EXPECT_EQ(estados(e, {"MerlokDBDateTimeEdit1", "MerlokDBDateTimeEdit2"}),
                              bloq ? "on on" : "off off")
                        << ctx;
                    EXPECT_EQ(estados(e, {"cxDBRadioGroup1", "DBEdit4", "b_moeda", "SpeedButton15",
                                          "SpeedButton16", "view_FormaPagamento"}),
                              bloq ? "off off off off off off" : "on on on on on on")
                        << ctx;
                    EXPECT_EQ(estados(e, {"SpeedButton11", "SpeedButton13"}), "off off") << ctx;
                } else if (s == "PE") {
                    EXPECT_EQ(estados(e, {"SpeedButton6", "SpeedButton15", "view_FormaPagamento",
                                          "ckbNegociacaoMercadoFuturo"}),
                              "on on on on")
                        << ctx;
                }
            }
        }
    }
}

TEST(AtivaBotoesDetalhe, RightsDiscountsAndSettlementButton) {
    EntradaBotoes in;
    in.situacao = "FE";
    EstadoControles e = AtivaBotoes(in);
    EXPECT_EQ(estados(e, {"SpeedButton28", "SpeedButton38", "btnIncluirTabelaDesconto"}),
              "off off off");
    in.situacao = "AC";
    in.primeiroLoteLiberadoFaturamento = true;
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnIncluirTabelaDesconto", "btnAlterarTabelaDesconto"}),
              "off off");

    in = {};
    in.situacao = "AC";
    in.geraFaturamento = true;
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnAcerto"}), "off") << "no complete lot price";
    in.existePrecoLoteCompleto = true;
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnAcerto"}), "off") << "no settlement invoice";
    in.primeiraNotaAcerto = EntradaBotoes::NotaAcerto{true, true};
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnAcerto"}), "on") << "closed with an invoice";
    in.primeiraNotaAcerto = EntradaBotoes::NotaAcerto{true, false};
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnAcerto"}), "-") << "open with an invoice keeps it";
    in.primeiraNotaAcerto = EntradaBotoes::NotaAcerto{false, false};
    EXPECT_EQ(estados(AtivaBotoes(in), {"btnAcerto"}), "on");
}

TEST(AtivaBotoesDetalhe, InclusionSwitchAndReceivedItems) {
    EXPECT_FALSE(habilitaBotaoInclui("PE", 1, 1));
    EXPECT_TRUE(habilitaBotaoInclui("AP", 1, 0));
    EXPECT_TRUE(habilitaBotaoInclui("RE", 0, 1));
    EXPECT_FALSE(habilitaBotaoInclui("AP", 2, 0));
    EntradaBotoes in;
    in.situacao = "RE";
    in.validarCotaOc = 1;
    EXPECT_EQ(estados(AtivaBotoes(in),
                      {"SpeedButton6", "SpeedButton11", "cxGridDBTableView1ValorNegociado"}),
              "on on off");
    in.validarCotaOc = 0;
    EXPECT_EQ(estados(AtivaBotoes(in), {"SpeedButton6"}), "off");
}

TEST(TravaAprovacao, OnShowCancelledAndFreight) {
    EntradaTrava t;
    t.situacao = "CA";
    t.aprovacaoOrdemCompra = true;
    EXPECT_TRUE(TravaAprovacao(t).habilitado.empty()) << "AtivaBotoes does not lock CA";
    t.naAbertura = true;
    EstadoControles e = TravaAprovacao(t);
    EXPECT_EQ(estados(e, {"DBEdit2", "MerlokDBRadioGroup1", "b_transportadora", "DBEdit6"}),
              "off off off off");
    // A received order keeps its payment forms on show unless its first lot is settled.
    t.situacao = "RE";
    t.bloqNegociacaoAprovada = true;
    e = TravaAprovacao(t);
    EXPECT_EQ(estados(e, {"SpeedButton15"}), "off") << "BLOQ locks them anyway";
    t.bloqNegociacaoAprovada = false;
    EXPECT_EQ(estados(TravaAprovacao(t), {"SpeedButton15"}), "on");
}

TEST(PaginasVisiveis, PagesByParameter) {
    EntradaPaginas p;
    auto v = PaginasVisiveis(p);
    EXPECT_FALSE(v.count("TabSheet12")) << "no employee row: the page keeps its state";
    for (const char* n :
         {"tabContaBancaria", "tabApiIntegracao", "tabMonitoramento", "TbS_GuiaRecolhimentoICMS",
          "TabPesoVivo", "TabPesoVivoLote", "tabTabelaDesconto", "TabSheetPrecosNegociados",
          "TabSheet1", "TabSheetPesoVivo"})
        EXPECT_FALSE(v.at(n)) << n;
    struct Caso {
        void (*muda)(EntradaPaginas&);
        const char* pagina;
    } casos[] = {
        {[](EntradaPaginas& p) { p.permissaoOrdemCompraGado = 1; }, "TabSheet12"},
        {[](EntradaPaginas& p) { p.contaBancariaFavorecido = 1; }, "tabContaBancaria"},
        {[](EntradaPaginas& p) { p.utilizaIntegApi = 1; }, "tabApiIntegracao"},
        {[](EntradaPaginas& p) { p.utilizaIntegracaoNiceplanet = 1; }, "tabMonitoramento"},
        {[](EntradaPaginas& p) { p.utilizaIntegracaoNiceplanet = 1; }, "tbPropriedadeRecebimento"},
        {[](EntradaPaginas& p) { p.informarGuiaRecolhimento = 1; }, "TbS_GuiaRecolhimentoICMS"},
        {[](EntradaPaginas& p) { p.visualizaNegociacaoPesoVivo = 1; }, "TabPesoVivo"},
        {[](EntradaPaginas& p) { p.visualizaNegociacaoPesoVivo = p.negociacaoPesoVivoLote = 1; },
         "TabPesoVivoLote"},
        {[](EntradaPaginas& p) { p.controleDesconto = 1; }, "tabTabelaDesconto"},
        {[](EntradaPaginas& p) { p.informarPrecoTabelaOc = 1; }, "TabSheetPrecosNegociados"},
        {[](EntradaPaginas& p) { p.utilizaContratoMp = 2; }, "TabSheet1"},
        {[](EntradaPaginas& p) { p.pesoMorto = 0; }, "TabSheetPesoVivo"},
    };
    for (const Caso& c : casos) {
        EntradaPaginas q;
        c.muda(q);
        EXPECT_TRUE(PaginasVisiveis(q).at(c.pagina)) << c.pagina;
    }
    p.permissaoOrdemCompraGado = 0;
    EXPECT_FALSE(PaginasVisiveis(p).at("TabSheet12"));
    p.negociacaoPesoVivoLote = 1;
    EXPECT_FALSE(PaginasVisiveis(p).at("TabPesoVivoLote")) << "only with live weight in use";
}
