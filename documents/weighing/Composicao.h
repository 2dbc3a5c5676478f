#pragma once
// What the entry points of Romaneio.h share: the composers of each layout family and the
// print job around them.
#include "documents/weighing/Romaneio.h"

#include <functional>
#include <optional>

namespace korva::documents {

// The default list and its kin, options of one composer: where the header comes from, the
// columns of the weighing lines, the number patterns and how halves are counted.
enum class FormaLista {
    Padrao,  // the default list (LAYOUT_A to LAYOUT_D through layout_pesagem_carcaca)
    K,       // the lot row's header, no slaughter sequence, totals without digit groups
    L,       // one carcass a line with arrobas, the value per arroba of each classification
    Email,   // the default list as the settlement's e-mail carries it: whole-carcass counts
};

void compoeLista(textprint::TRDprint& p, const ContextoRomaneio& c, FormaLista forma);
// Layout G's column switch: the position of the row after which the left column of the last
// page closes (every earlier page holds 56 rows a column).
int IndiceTrocaColunaLayoutG(int totalLinhas);

void compoeLayoutG(textprint::TRDprint& p, qint64 idLoteAbate, bool email);
void compoeRomaneioAbate(textprint::TRDprint& p, qint64 idLoteAbate, bool layoutJ);

// The print job: the page set up on the caller's printer (or one of the call's own), opened,
// composed, then the print dialog (Imprimir) or the file, and closed. A failure while
// composing or writing drops the job: nothing is printed and the error passes on.
void executaTrabalho(const ContextoRomaneio& c, int colunas,
                     std::optional<textprint::TFonteTamanho> pitch,
                     const std::function<void(textprint::TRDprint&)>& compoe);

// Column 1 of the page; the last line a text may take before a new page.
inline constexpr int kLinhaQuebra = 64;

}  // namespace korva::documents
