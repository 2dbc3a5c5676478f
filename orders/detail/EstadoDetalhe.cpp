#include "orders/detail/EstadoDetalhe.h"

namespace korva::orders::detalhe {

std::optional<bool> EstadoControles::estado(const QString& nome) const {
    auto it = habilitado.find(nome);
    if (it == habilitado.end()) return std::nullopt;
    return it->second;
}

void EstadoControles::define(std::initializer_list<const char*> nomes, bool on) {
    for (const char* n : nomes) habilitado[QString::fromLatin1(n)] = on;
}

void EstadoControles::aplica(const EstadoControles& outro) {
    for (const auto& [k, v] : outro.habilitado) habilitado[k] = v;
    for (const auto& [k, v] : outro.dica) dica[k] = v;
    for (const auto& [k, v] : outro.imagem) imagem[k] = v;
}

bool habilitaBotaoInclui(const QString& situacao, int validarCotaOc,
                         int validarEspecieNegociadaOc) {
    if (situacao != u"AP" && situacao != u"RE") return false;
    return validarCotaOc == 1 || validarEspecieNegociadaOc == 1;
}

namespace {

const QString kFecha = QStringLiteral("Fecha Ordem Compra");
const QString kCancela = QStringLiteral("Cancela Aprovação");
const QString kAprova = QStringLiteral("Aprova Ordem Compra");

void situacao(EstadoControles& e, std::optional<bool> fechar, std::optional<bool> cancelar,
              std::optional<bool> aprovar, std::optional<bool> modificar, const QString& d25,
              const QString& d28, const QString& d38, const char* i25, const char* i28,
              const char* i38) {
    auto poe = [&](const char* nome, std::optional<bool> on) {
        if (on) e.habilitado[QString::fromLatin1(nome)] = *on;
    };
    poe("SpeedButton25", fechar);
    poe("SpeedButton28", cancelar);
    poe("SpeedButton38", aprovar);
    poe("btnModificar", modificar);
    e.dica[QStringLiteral("SpeedButton25")] = d25;
    e.dica[QStringLiteral("SpeedButton28")] = d28;
    e.dica[QStringLiteral("SpeedButton38")] = d38;
    e.imagem[QStringLiteral("SpeedButton25")] = QString::fromLatin1(i25);
    e.imagem[QStringLiteral("SpeedButton28")] = QString::fromLatin1(i28);
    e.imagem[QStringLiteral("SpeedButton38")] = QString::fromLatin1(i38);
}

void descontos(EstadoControles& e, bool on) {
    e.define({"btnIncluirTabelaDesconto", "btnAlterarTabelaDesconto"}, on);
}

}  // namespace

EstadoControles TravaAprovacao(const EntradaTrava& t) {
    EstadoControles e;
    const QString& s = t.situacao;
    const bool travada = s == u"AP" || s == u"RE" || s == u"FE" || (t.naAbertura && s == u"CA");
    if (!t.aprovacaoOrdemCompra || !travada) return e;
    // 1. Items only where the inclusion switch allows; no header changes.
    e.habilitado[QStringLiteral("SpeedButton6")] = t.inclui;
    e.define({"cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado", "SpeedButton11",
              "SpeedButton13", "DBEdit1", "DBEdit2", "DBEdit3", "SpeedButton12", "SpeedButton9",
              "SpeedButton10", "DBEDT_ResponsavelAbate", "BTN_ResponsavelAbate"},
             false);
    if (t.naAbertura) e.define({"MerlokDBRadioGroup1", "b_transportadora", "DBEdit6"}, false);
    // 2. Payment forms of a received or approved order.
    const bool recebida = s == u"RE" && (!t.naAbertura || t.existeAcertoPrimeiroLote);
    if (recebida || s == u"AP")
        e.define({"SpeedButton15", "SpeedButton16", "view_FormaPagamento"}, false);
    // 3. Dates.
    e.define({"MerlokDBDateTimeEdit1", "MerlokDBDateTimeEdit2", "view_FormaPagamento"}, false);
    // 4. What the company still lets change after approval.
    const bool livre = !t.bloqNegociacaoAprovada;
    e.define({"cxDBRadioGroup1", "DBCheckBox2", "cxDBRadioGroupNegociacao", "DBEdit4", "b_moeda",
              "SpeedButton15", "SpeedButton16", "view_FormaPagamento"},
             livre);
    if (!livre) e.define({"MerlokDBDateTimeEdit1", "MerlokDBDateTimeEdit2"}, true);
    return e;
}

EstadoControles AtivaBotoes(const EntradaBotoes& in) {
    EstadoControles e;
    const QString& s = in.situacao;
    const bool modificacao = in.idModificaOc && *in.idModificaOc > 0;
    const bool inclui = habilitaBotaoInclui(s, in.validarCotaOc, in.validarEspecieNegociadaOc);
    if (s == u"PE") {
        situacao(e, true, true, false, std::nullopt, kFecha, kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo", "SpeedButton15", "SpeedButton16",
                  "view_FormaPagamento", "SpeedButton6", "SpeedButton11", "SpeedButton13",
                  "cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado"},
                 true);
    } else if (s == u"FE" && !modificacao) {
        // An order closed without an open modification; an id of 0 counts as none.
        situacao(e, true, in.direitoCancelar, in.aprovador, false,
                 QStringLiteral("Desfazer fechamento"), kCancela, kAprova, "ImageRetorna",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == u"CA") {
        situacao(e, false, true, false, false, kFecha, QStringLiteral("Desfazer cancelamento"),
                 kAprova, "ImageFechar", "ImageRetorna", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == u"AC") {
        situacao(e, false, false, false, false, kFecha, kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == u"FE") {
        situacao(e, false, in.direitoCancelar, in.aprovador, false,
                 QStringLiteral("Desfazer fechamento"), kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
        e.define(
            {"SpeedButton6", "SpeedButton11", "SpeedButton13", "SpeedButton15", "SpeedButton16",
             "cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado"},
            true);
    } else if (s == u"AP") {
        situacao(e, false, in.direitoCancelar, in.aprovador, true, kFecha, kCancela,
                 QStringLiteral("Desfazer aprovação"), "ImageFechar", "ImageCancelar",
                 "ImageRetorna");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == u"RE") {
        situacao(e, false, false, false, true, kFecha, kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
        e.habilitado[QStringLiteral("SpeedButton6")] = inclui;
        e.define({"SpeedButton11", "SpeedButton13"}, true);
        e.define({"cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado"}, false);
    }

    EntradaTrava trava;
    trava.situacao = s;
    trava.aprovacaoOrdemCompra = in.aprovacaoOrdemCompra;
    trava.bloqNegociacaoAprovada = in.bloqNegociacaoAprovada;
    trava.inclui = inclui;
    e.aplica(TravaAprovacao(trava));

    if (in.primeiroLoteLiberadoFaturamento) descontos(e, false);
    if (in.geraFaturamento) {
        if (!in.existePrecoLoteCompleto || !in.primeiraNotaAcerto) {
            e.habilitado[QStringLiteral("btnAcerto")] = false;
        } else if (s == u"AC") {
            const auto& n = *in.primeiraNotaAcerto;
            if (!n.temNota || n.encerrado) e.habilitado[QStringLiteral("btnAcerto")] = true;
        }
    }
    return e;
}

std::map<QString, bool> PaginasVisiveis(const EntradaPaginas& p) {
    std::map<QString, bool> v;
    if (p.permissaoOrdemCompraGado)
        v[QStringLiteral("TabSheet12")] = *p.permissaoOrdemCompraGado == 1;
    v[QStringLiteral("tabContaBancaria")] = p.contaBancariaFavorecido == 1;
    v[QStringLiteral("tabApiIntegracao")] = p.utilizaIntegApi == 1;
    v[QStringLiteral("tabMonitoramento")] = p.utilizaIntegracaoNiceplanet == 1;
    v[QStringLiteral("tbPropriedadeRecebimento")] = p.utilizaIntegracaoNiceplanet == 1;
    v[QStringLiteral("TbS_GuiaRecolhimentoICMS")] = p.informarGuiaRecolhimento == 1;
    const bool pesoVivo = p.visualizaNegociacaoPesoVivo == 1;
    v[QStringLiteral("TabPesoVivo")] = pesoVivo && p.negociacaoPesoVivoLote == 0;
    v[QStringLiteral("TabPesoVivoLote")] = pesoVivo && p.negociacaoPesoVivoLote == 1;
    v[QStringLiteral("tabTabelaDesconto")] = p.controleDesconto == 1;
    v[QStringLiteral("TabSheetPrecosNegociados")] = p.informarPrecoTabelaOc == 1;
    v[QStringLiteral("TabSheet1")] = p.utilizaContratoMp == 1 || p.utilizaContratoMp == 2;
    v[QStringLiteral("TabSheetPesoVivo")] = p.pesoMorto == 0;
    return v;
}

std::optional<QString> DescricaoSituacaoDetalhe(const QString& s) {
    if (s == u"PE") return QStringLiteral("Pendente");
    if (s == u"FE") return QStringLiteral("Fechada");
    if (s == u"CA") return QStringLiteral("Cancelada");
    if (s == u"AC") return QStringLiteral("Calculada");
    if (s == u"AP") return QStringLiteral("Aprovada");
    return std::nullopt;
}

}  // namespace korva::orders::detalhe
