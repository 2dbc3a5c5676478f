#pragma once
// Release of a slaughter lot to invoicing and its undo, apart from any window. The release
// checks the lot in a fixed order, the first refusal showing its message and ending the
// release with nothing written: the lot as the window saw it (another session may have
// released it or put it into a settlement), unallocated pens, the closed weighing, the
// question, the settlement release of a contract, the discount negotiation, the five price
// counts, the lines of both weight tabs, live against carcass heads, the commission and the
// quota and price releases of the lines. Then the items' new price situation and the
// package's release are written in one transaction. The undo asks, checks the lot again and
// calls the package's undo the same way.
#include "orders/items/ItemRegras.h"
#include "orders/lots/LoteAbateCalculo.h"
#include "platform/db/Query.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

namespace korva::orders {

// What a lot's release depends on, as read with the lot grid or again from the server.
struct EstadoLiberacaoLote {
    QDateTime liberacao;  // NVL(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF); invalid when empty
    bool acerto = false;  // a settlement that is not cancelled holds the lot
    bool operator==(const EstadoLiberacaoLote&) const = default;
};
EstadoLiberacaoLote LeEstadoLiberacao(db::Database& db, qint64 idLote);

// The order, the purchase parameters and the lot as the release reads them.
struct ContextoLiberacao {
    qint64 idOrdemCompra = 0;
    qint64 codigoEmpresa = 0;
    qint64 idLote = 0;
    QString numeroLote;
    QDateTime dataAbate;
    QDate dataEmissao;
    QString uf;
    bool pesoMorto = true;          // the order's "Peso Morto" = 1
    int utilizaContratoMp = 0;      // UTILIZA_CONTRATO_MP
    qint64 idContratoMp = 0;        // the order's raw-material contract
    int liberadoParaAcerto = 0;     // the order's liberado_para_acerto
    bool controleDesconto = false;  // CONTROLE_DESCONTO = 1
    bool comissaoVisivel = false;   // "Valor Comissão" shown
    bool comissaoVazia = true;      // the order's VALOR_COMISSAO empty
    ParametrosLiberacaoLote cota;   // UTILIZA_LIBERACAO_PRECO, UTILIZA_CONTRATO_MP, quota method
    int cotaAbateDataDigitacao = 0;
    EstadoLiberacaoLote visto;  // what the window read of the lot
};

// The checks that belong to other parts of the order, replaceable so that a test can stand in
// for them. Each answers true when the release may go on (after showing its own message when
// not); `cota` also answers the situation every item takes when the release is written.
struct VizinhosLiberacao {
    std::function<bool(db::Database&, const ContextoLiberacao&)> curralAlocado;
    std::function<bool(db::Database&, const ContextoLiberacao&)> loteEncerrado;
    std::function<bool(db::Database&, const ContextoLiberacao&, QString& situacaoItens)> cota;
    // The lots page's own: VerificaCurralNaoAlocado, VerificaLoteEncerrado and the quota and
    // price-release check of the lot's lines.
    static VizinhosLiberacao Padrao();
};

enum class ResultadoLiberacao {
    Recusada,  // a check refused, with its message; nothing written
    Desistiu,  // the user answered No
    Liberada,  // the lot is released
    Desfeita,  // the release is undone
};

inline constexpr TextoTraduzivel MsgConfirmaLiberacao{
    "LiberacaoFaturamento",
    QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                      "Deseja liberar a ordem de compra para o faturamento?")};
inline constexpr TextoTraduzivel MsgConfirmaDesfazer{
    "LiberacaoFaturamento",
    QT_TRANSLATE_NOOP("LiberacaoFaturamento",
                      "Deseja desfazer a liberação da ordem de compra para o faturamento?")};

// The release of the lot, its checks in their order.
ResultadoLiberacao LiberaFaturamento(
    db::Database& db, const ContextoLiberacao& c,
    const VizinhosLiberacao& vizinhos = VizinhosLiberacao::Padrao());
// The undo: the question, the lot as seen, the package's undo.
ResultadoLiberacao DesfazLiberacaoFaturamento(db::Database& db, const ContextoLiberacao& c);

// The lines of the lot on both weight tabs (the carcass lines, and the live ones of a
// live-weight order): the first refusal of a line ("Espécie Pauta" other than the slaughtered
// species, then no typification), or nullopt.
std::optional<QString> VerificaLinhasLote(db::Database& db, qint64 idLote);

// The order's negotiation editors and whether the release leaves them usable
// (liberaDadosNegociacao): by control name, with the colours of both states.
struct ControleNegociacao {
    QString nome;
    bool habilitado = false;
    bool pesoVivo = false;  // the live-weight fields: button face when disabled, not menu
};
std::vector<ControleNegociacao> ControlesNegociacao(bool libera, bool existeEscalaAbate);

}  // namespace korva::orders
