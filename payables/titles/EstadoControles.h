#pragma once
// Which controls of the title detail window the user may change, as one function of the way
// the window was opened, the title's origin and approval, the configuration, the user's rights,
// the payments and the tax link. Each entry names a control by its name in the window; the
// window applies the result, in the order of its show.
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace korva::payables {

enum class ModoTitulo { Insercao, Edicao, Consulta };
enum class Cor { Janela, Botao, Menu };  // clWindow, clBtnFace, clMenu

struct EstadoControle {
    std::optional<bool> habilitado;
    std::optional<bool> somenteLeitura;
    std::optional<bool> visivel;
    std::optional<Cor> cor;
};

struct EntradaControles {
    ModoTitulo modo = ModoTitulo::Consulta;
    bool ativaOuDesativa = false;  // the window edits (True) or only shows (False)
    QString origem;
    QString situacaoAprovacao;        // "N", "V", "A", "R"
    bool aprovacaoPagamento = false;  // CONFIG_KORVA.APROVACAO_PAGAMENTO = 1
    bool replicacao = false;          // CONFIG_KORVA.utiliza_replicacao_dados = 1
    bool utilizaAcademico = false;
    int alteraTituloPagar = 0;  // KORVA_FIN.PARAMETROS of the company
    // ALTERAR_DISTRIBUICAO of the user's staff row; nullopt without a row.
    std::optional<bool> alterarDistribuicao;
    bool alteraDistribuicaoAnterior = false;  // altera_distribuicao as the window kept it
    bool temPagamentos = false;               // Q_Baixa has rows
    bool tributacaoEntrada = false;           // SEQUENCIAL_TRIBUTACAO_ENTRADA set
    bool listaVisivel = false;                // the list window is shown
    bool integrado = false;                   // DATA_INTEGRACAO set and NUMERO_RECNO_DATAFLEX not 0
    // A collection-place parameter of the user for the company exists (origin "M" only).
    bool localCobrancaDoUsuario = false;
    bool dataEmissaoHabilitada = false;  // habilitarDataEmissao of the list
    // The METODO_C billing (CONFIG_KORVA.CALCULO_FATURAMENTO): the stored title's integration
    // number is set (not null, not 0), the days from the server day to the row's original due
    // date (nullopt without one), the list's `titulo` flag and the stored approval state.
    bool metodoC = false;
    bool recnoGravado = false;
    std::optional<int> diasAteVencimentoOriginal;
    bool tituloDaLista = false;
    QString situacaoAprovacaoGravada;
};

struct ResultadoControles {
    std::map<QString, EstadoControle> controles;
    std::vector<bool> itensOrigem;  // enabled state of each origin item
    bool alteraDistribuicao = false;
    bool gravaAEsquerda = false;  // origin "T": no "Novo", "Grava" moves left
};

ResultadoControles EstadoDosControles(const EntradaControles& e);

}  // namespace korva::payables
