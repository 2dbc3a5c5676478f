#pragma once
// What the lot page's weighing-list button prints for the company's layout setting, and the
// lots the settlement statement takes.
#include <QString>
#include <QVariant>
#include <vector>

namespace korva::orders {

enum class Romaneio {
    LayoutH,  // report of the lot page, in the preview
    LayoutI,
    LayoutJ,
    LayoutK,
    LayoutL,
    LayoutM,  // report of the lot page, in the preview
    LayoutN,  // report window of its own
    LayoutG,
    Padrao,  // any other value, empty included
};

struct DespachoRomaneio {
    Romaneio romaneio = Romaneio::Padrao;
    // The text printer's page for the routines that the page opens and closes itself; 0
    // columns for routines that set the printer up on their own or for reports.
    int linhas = 0, colunas = 0;
    // Whether the lot's carcass weighings are read first (the empty-lot refusal).
    bool leCarcacas = true;
};

// The setting's value, upper-cased, to its print.
DespachoRomaneio despachoRomaneio(const QVariant& layout);

// The lots of the settlement statement: for each starting lot its settlement partners (the
// lots of every non-cancelled settlement that holds it) or, without a settlement, the lot
// itself; each lot once, in the order met.
std::vector<qint64> lotesDoAcerto(const std::vector<qint64>& inicio,
                                  const std::vector<std::vector<qint64>>& parceiros);

// Where the statement starts: unchecked box, the focused lot; checked with fewer than two
// selected rows, every lot of the order; checked with two or more, the selected ones.
std::vector<qint64> lotesIniciais(bool reciboUnico, qint64 focado,
                                  const std::vector<qint64>& selecionados,
                                  const std::vector<qint64>& todos);

}  // namespace korva::orders
