#pragma once
// The code values of the modality record and the fixed lists of the bank pages, read from the
// data files of modalities/rules/data (built into the program as resources): the payment-form
// codes, key, account, contributor and document types, clearing houses, the purpose sets of
// FINALIDADE_DOC, the payment-form lists of the fixed-list pages and the GPS codes of the
// Unibanco tax page.
#include "modalities/rules/PaginaBanco.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korva::modalidades::regras {

struct ValorCodigo {
    QString valor;
    QString descricao;
    bool operator==(const ValorCodigo&) const = default;
};

// A table of codes by name ("tipo_chave", "finalidade_doc_hsbc"... see data/codigos.json), in
// the order a choice offers them; empty for an unknown name.
QList<ValorCodigo> TabelaCodigos(const QString& tabela);
QStringList TabelasCodigos();
// The caption of a value in a table; empty when the table has no such value.
QString DescricaoCodigo(const QString& tabela, const QString& valor);
// The 0-based item of a value in a table (the item of the choice that shows it); -1 when none.
int ItemDoCodigo(const QString& tabela, const QString& valor);

// One entry of a fixed payment-form list: the text stored in DESCRICAO_MODALIDADE, exactly as
// listed (some end in a tab), and the MODALIDADE_PAGAMENTO it writes (empty: none).
struct EntradaFormaLancamento {
    QString texto;
    QString codigo;
    bool operator==(const EntradaFormaLancamento&) const = default;
};

// The fixed list of a page, in order; empty for Banco do Brasil and the five lookup pages.
const QList<EntradaFormaLancamento>& EntradasFormaLancamento(PaginaBanco pagina);
// The entry a stored description shows: the first whose text equals it, both trimmed.
std::optional<int> PosicaoDaDescricao(PaginaBanco pagina, const QString& descricao);

// The GPS payment codes the Unibanco tax page offers. Their descriptions are the plant's to
// fill in data/inss_unibanco.csv; codes without one show an empty description.
struct CodigoGpsUnibanco {
    int codigo = 0;
    QString tipoDocumento;
    QString descricao;
};
const QList<CodigoGpsUnibanco>& CodigosGpsUnibanco();

}  // namespace korva::modalidades::regras
