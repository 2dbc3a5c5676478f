#pragma once
// The INSS payment code of the tax pages: the lookup of the registered codes, leaving the code
// edit (the code resolved to its row's key and description), and the fixed GPS list of the
// Unibanco tax page.
#include "modalities/rules/PaginaBanco.h"
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"
#include "platform/db/TextoTraduzivel.h"

#include <QList>
#include <QStringList>

namespace korva::modalidades::regras {

inline constexpr TextoTraduzivel kMsgCodigoPagamentoNaoLocalizado{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade", "Atenção! \rCódigo de Pagamento não localizado!")};

// How leaving the code edit tells an unregistered code: with the error box (A) or silently (B,
// the HSBC page).
enum class SaidaCodigoInss { A, B };

// The code edit of a page, its lookup button and the text that shows the description.
struct CampoCodigoInss {
    PaginaBanco pagina;
    QString edicao;
    QString botao;
    QString descricao;
    SaidaCodigoInss saida;
    bool maiusculas;  // the edit turns typed letters into capitals
    bool f3Sempre;    // F3 presses the button always (HSBC), else only while it is enabled and
                      // visible
};
// The seven pages with an INSS payment code (HSBC, Itaú, Bradesco CNAB 240, Sicoob, Sofisa,
// Banrisul and Sicredi), each its bank's record's field, in the registry's order.
const QList<CampoCodigoInss>& CamposCodigoInss();
const CampoCodigoInss* CampoCodigoInssDaPagina(PaginaBanco pagina);

// A lookup for the shared lookup dialog: its statement lines, the 1-based column it returns,
// whether the search box shows, and the edit that takes the focus before it opens.
struct PesquisaCodigo {
    QStringList sql;
    int resultField = 1;
    bool wordSearch = true;
    QString foco;
};

// The registered INSS codes, searched by description (the dialog binds WordSearch).
PesquisaCodigo PesquisaCodigoPagamentoInss(PaginaBanco pagina);
// The code chosen in that lookup (null: cancelled, nothing changes): stored as a number in
// CODIGO_PARAMETRO_PAG_INSS, then the page's exit runs.
RespostaRegra EscolheCodigoPagamentoInss(db::Database& db, const EntradaRegra& entrada,
                                         PaginaBanco pagina, const QVariant& codigo);

// Leaving the code edit: a null or 0 code changes nothing; a registered one sets
// ID_PARAMETRO_PAGAMENTO_INSS and DESCRICAO_PARAMETRO_PAG_INSS; an unregistered one (or one
// that is no whole number) clears both, with kMsgCodigoPagamentoNaoLocalizado in exit A. The
// typed code stays. A database error is thrown for the error window, never taken for "not
// found".
RespostaRegra SaiCodigoPagamentoInss(db::Database& db, const EntradaRegra& entrada,
                                     SaidaCodigoInss saida);

// The Unibanco GPS list ("Código", "Descrição", "Tipo documento", by document type): the code
// lookup (returns column 1, focus in dbeCodReceitaUnb) and the document-type lookup (column 3,
// focus in dbeTipoDocUnb); neither shows the search box.
PesquisaCodigo PesquisaCodigoGpsUnibanco();
PesquisaCodigo PesquisaTipoDocumentoGpsUnibanco();
// A row chosen in them: the code, as text, into CODIGO_RECEITA_TRIBUTO; the document type into
// TIPO_DOCUMENTO. A null choice (cancelled) changes nothing.
RespostaRegra EscolheCodigoGpsUnibanco(const EntradaRegra& entrada, const QVariant& codigo);
RespostaRegra EscolheTipoDocumentoGpsUnibanco(const EntradaRegra& entrada, const QVariant& tipo);

}  // namespace korva::modalidades::regras
