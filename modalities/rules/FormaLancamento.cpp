/*
 * Applies the choice of a payment form to the modality record. For a page with a fixed list, the
 * position goes to the rule held in that bank's registry record; the helpers in `forma` supply the
 * steps such rules share, like emptying groups of columns or setting defaults. For a lookup page
 * only the description is written here. The FGTS handler does nothing unless the record is being
 * edited.
 */
#include "modalities/rules/FormaLancamento.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/rules/ApoioFormaLancamento.h"
#include "modalities/rules/Codigos.h"
#include "modalities/rules/FornecedorSql.h"

#include <stdexcept>

namespace korva::modalidades::regras {

namespace forma {

QVariant Numero(qlonglong n) {
    return QVariant(n);
}
QString Utf8(const char* texto) {
    return QString::fromUtf8(texto);
}

void LimpaCodigoInss(Regra& r) {
    r.limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}
void LimpaContas(Regra& r) {
    r.limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
             "DIGITO_CONTA_FORNECEDOR"});
}
void LimpaBancoEContas(Regra& r) {
    r.limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    LimpaContas(r);
}
void LimpaContribuinte(Regra& r) {
    r.limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

// Defaults are for a record being inserted; on an existing one the stored values stay. The purpose
// is the caller's, as it differs between uses.
void PadraoNovoRegistro(Regra& r, const char* finalidade) {
    if (!r.inserindo()) return;
    r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), Numero(2));
    r.grava(QStringLiteral("FINALIDADE_DOC"), Utf8(finalidade));
}

void ChavePixDoFornecedor(Regra& r, db::Database& db) {
    const bool semChave = r.registro().vazio(QStringLiteral("CHAVE_PIX"));
    const bool semTipo = r.registro().vazio(QStringLiteral("TIPO_CHAVE"));
    // With both columns filled the supplier is not read at all. Otherwise only the empty one is
    // written, so a key or type already entered is not overwritten.
    if (!semChave && !semTipo) return;
    const ChavePixFornecedor f =
        LeChavePixFornecedor(db, r.titulo(QStringLiteral("CODIGO_FORNECEDOR")));
    if (semChave) r.grava(QStringLiteral("CHAVE_PIX"), f.chave);
    if (semTipo) r.grava(QStringLiteral("TIPO_CHAVE"), f.tipo);
}

// Returns the code written, or an empty string when the position is outside the list or the entry
// has no code. In those cases the record is untouched, so the description and the code change
// together or not at all.
QString GravaCodigo(Regra& r, PaginaBanco pagina, int posicao) {
    const QList<EntradaFormaLancamento>& entradas = EntradasFormaLancamento(pagina);
    if (posicao < 0 || posicao >= entradas.size()) return {};
    const EntradaFormaLancamento& e = entradas[posicao];
    if (e.codigo.isEmpty()) return {};
    r.grava(QStringLiteral("DESCRICAO_MODALIDADE"), e.texto);
    r.grava(QStringLiteral("MODALIDADE_PAGAMENTO"), e.codigo);
    return e.codigo;
}

}  // namespace forma

namespace {

// Which Santander entries let the title's electronic-payment observation go with them, by
// position in its list.
constexpr bool kSantanderObservacao[] = {true,  true,  true,  true,  false, false,
                                         false, false, true,  false, false, false,
                                         false, false, false, false, false, false};

}  // namespace

bool SantanderPermiteObservacao(int posicao) {
    // Positions outside the table, including -1 for no choice, give false. Position 3 gives true
    // and position 4 false.
    return posicao >= 0 && posicao < int(std::size(kSantanderObservacao)) &&
           kSantanderObservacao[posicao];
}

RespostaRegra MudaFormaLancamento(PaginaBanco pagina, const EntradaRegra& entrada, int posicao,
                                  db::Database& db) {
    Regra r(entrada);
    for (const RegistroBanco* b : Bancos()) {
        // A page registered without a rule is passed over like a page that does not match, and
        // ends in the exception below.
        if (b->pagina != pagina || !b->regraForma) continue;
        b->regraForma(r, posicao, db);
        return r.resultado();
    }
    throw std::logic_error("this bank page has no fixed payment-form list");
}

RespostaRegra MudaFormaLancamentoLista(const EntradaRegra& entrada, const QString& descricao) {
    Regra r(entrada);
    // The payment code is not written here; on these pages it comes with the choice itself.
    r.grava(QStringLiteral("DESCRICAO_MODALIDADE"), descricao);
    r.passaLayout();
    return r.resultado();
}

RespostaRegra MudaPagamentoFgts(const EntradaRegra& entrada) {
    Regra r(entrada);
    if (!r.editando()) return r.resultado();
    // Only ticking the box on a new record sets the contributor type to 2. Clearing the box does
    // not take it back, but the layout pass runs either way.
    if (r.inserindo() && r.registro().numero(QStringLiteral("PAGAMENTO_FGTS")) == 1)
        r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), forma::Numero(2));
    r.passaLayout();
    return r.resultado();
}

}  // namespace korva::modalidades::regras
