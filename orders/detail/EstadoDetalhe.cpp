#include "orders/detail/EstadoDetalhe.h"

#include "orders/Situacao.h"

#include <QCoreApplication>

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
    if (situacao != situacao::Aprovada && situacao != situacao::Recebida) return false;
    return validarCotaOc == 1 || validarEspecieNegociadaOc == 1;
}

namespace {

// The hints are the detail window's texts in Portuguese; the window shows them translated.
const QString kFecha =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Fecha Ordem Compra"));
const QString kCancela =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Cancela Aprovação"));
const QString kAprova =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Aprova Ordem Compra"));
const QString kDesfazFechamento =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Desfazer fechamento"));
const QString kDesfazCancelamento =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Desfazer cancelamento"));
const QString kDesfazAprovacao =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhe", "Desfazer aprovação"));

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
    const bool travada = s == situacao::Aprovada || s == situacao::Recebida ||
                         s == situacao::Fechada || (t.naAbertura && s == situacao::Cancelada);
    if (!t.aprovacaoOrdemCompra || !travada) return e;
    // 1. Items only where the inclusion switch allows; no header changes.
    e.habilitado[QStringLiteral("SpeedButton6")] = t.inclui;
    e.define({"cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado", "SpeedButton11",
              "SpeedButton13", "DBEdit1", "DBEdit2", "DBEdit3", "SpeedButton12", "SpeedButton9",
              "SpeedButton10", "DBEDT_ResponsavelAbate", "BTN_ResponsavelAbate"},
             false);
    if (t.naAbertura) e.define({"MerlokDBRadioGroup1", "b_transportadora", "DBEdit6"}, false);
    // 2. Payment forms of a received or approved order.
    const bool recebida = s == situacao::Recebida && (!t.naAbertura || t.existeAcertoPrimeiroLote);
    if (recebida || s == situacao::Aprovada)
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
    if (s == situacao::Pendente) {
        situacao(e, true, true, false, std::nullopt, kFecha, kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo", "SpeedButton15", "SpeedButton16",
                  "view_FormaPagamento", "SpeedButton6", "SpeedButton11", "SpeedButton13",
                  "cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado"},
                 true);
    } else if (s == situacao::Fechada && !modificacao) {
        // An order closed without an open modification; an id of 0 counts as none.
        situacao(e, true, in.direitoCancelar, in.aprovador, false, kDesfazFechamento, kCancela,
                 kAprova, "ImageRetorna", "ImageCancelar", "ImageAprovar");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == situacao::Cancelada) {
        situacao(e, false, true, false, false, kFecha, kDesfazCancelamento, kAprova, "ImageFechar",
                 "ImageRetorna", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == situacao::Calculada) {
        situacao(e, false, false, false, false, kFecha, kCancela, kAprova, "ImageFechar",
                 "ImageCancelar", "ImageAprovar");
        descontos(e, true);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == situacao::Fechada) {
        situacao(e, false, in.direitoCancelar, in.aprovador, false, kDesfazFechamento, kCancela,
                 kAprova, "ImageFechar", "ImageCancelar", "ImageAprovar");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
        e.define(
            {"SpeedButton6", "SpeedButton11", "SpeedButton13", "SpeedButton15", "SpeedButton16",
             "cxGridDBTableView1ValorNegociado", "cxButtonAlteraPrecoNegociado"},
            true);
    } else if (s == situacao::Aprovada) {
        situacao(e, false, in.direitoCancelar, in.aprovador, true, kFecha, kCancela,
                 kDesfazAprovacao, "ImageFechar", "ImageCancelar", "ImageRetorna");
        descontos(e, in.direitoDesconto);
        e.define({"ckbNegociacaoMercadoFuturo"}, false);
    } else if (s == situacao::Recebida) {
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
        } else if (s == situacao::Calculada) {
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
    // The show writes the description of the six situations but received orders.
    if (s == situacao::Recebida) return std::nullopt;
    const QString d = situacao::Descricao(s);
    if (d.isEmpty()) return std::nullopt;
    return d;
}

}  // namespace korva::orders::detalhe
