#pragma once
// The states of the order detail window that need no window: which toolbar buttons, grid
// editing and header editors are usable by situation, rights and parameters (AtivaBotoes), the
// item-inclusion switch after approval, the approval lock, and which pages the parameters show.
// Each function returns a state record that the window applies by control name; a control the
// record does not name keeps its state.
#include <QString>
#include <map>
#include <optional>

namespace korva::orders::detalhe {

// Enabled (or, for grid views and columns, editable) state by control name, and the tooltips
// and glyph images of the three situation buttons.
struct EstadoControles {
    std::map<QString, bool> habilitado;
    std::map<QString, QString> dica;
    std::map<QString, QString>
        imagem;  // "ImageFechar", "ImageRetorna", "ImageCancelar", "ImageAprovar"
    // A control's state, nullopt when the record leaves it as it is.
    std::optional<bool> estado(const QString& nome) const;
    void define(std::initializer_list<const char*> nomes, bool on);
    // Later states win: `outro` applied over this one.
    void aplica(const EstadoControles& outro);
};

// Whether items may still be added to an approved or received order.
bool habilitaBotaoInclui(const QString& situacao, int validarCotaOc, int validarEspecieNegociadaOc);

// The approval lock of the header, dates, items and payment forms.
struct EntradaTrava {
    QString situacao;
    bool aprovacaoOrdemCompra = false;    // APROVACAO_ORDEM_COMPRA = 1
    bool bloqNegociacaoAprovada = false;  // BLOQ_NEGOCIACAO_OC_APROVADA = 1
    bool inclui = false;                  // habilitaBotaoInclui
    // The lock as the show sequence applies it: cancelled orders too, the freight controls,
    // and the received-order rule only when the first lot has a settlement.
    bool naAbertura = false;
    bool existeAcertoPrimeiroLote = false;
};
// Empty when the lock does not apply.
EstadoControles TravaAprovacao(const EntradaTrava& e);

// Everything AtivaBotoes decides on.
struct EntradaBotoes {
    QString situacao;
    std::optional<qint64> idModificaOc;  // null, 0 or negative: no open modification
    bool direitoCancelar = false;        // cancelar_ordem_compra_gado = 1
    bool direitoDesconto = false;        // altera_tab_desconto_gado = 1
    bool aprovador = false;              // approval in use and the user may approve
    bool aprovacaoOrdemCompra = false;
    bool bloqNegociacaoAprovada = false;
    int validarCotaOc = 0;
    int validarEspecieNegociadaOc = 0;
    // Lots and settlements.
    bool primeiroLoteLiberadoFaturamento = false;
    bool geraFaturamento = false;  // configuration gera_faturamento_ordem_compra = 1
    bool existePrecoLoteCompleto = false;
    // The first row of the settlements' greatest entry invoice per closed flag, when any.
    struct NotaAcerto {
        bool temNota = false;
        bool encerrado = false;
    };
    std::optional<NotaAcerto> primeiraNotaAcerto;
};
EstadoControles AtivaBotoes(const EntradaBotoes& e);

// The pages that depend on parameters: page name -> shown. Pages not named are always shown.
struct EntradaPaginas {
    std::optional<int> permissaoOrdemCompraGado;  // nullopt: the user has no employee row
    int contaBancariaFavorecido = 0;
    int utilizaIntegApi = 0;
    int utilizaIntegracaoNiceplanet = 0;
    int informarGuiaRecolhimento = 0;
    int visualizaNegociacaoPesoVivo = 0;
    int negociacaoPesoVivoLote = 0;
    int controleDesconto = 0;
    int informarPrecoTabelaOc = 0;
    int utilizaContratoMp = 0;
    int pesoMorto = 1;
};
std::map<QString, bool> PaginasVisiveis(const EntradaPaginas& e);

// "Descrição Situação" as the show sequence writes it; nullopt leaves it.
std::optional<QString> DescricaoSituacaoDetalhe(const QString& situacao);

}  // namespace korva::orders::detalhe
