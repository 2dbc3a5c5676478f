/*
 * Builds the lookups for INSS and GPS codes and turns a chosen or typed code into writes on the
 * modality record. A choice from the registered codes is stored first and then goes through the
 * same exit rule as a typed one, so both resolve the key and description in one place. The
 * Unibanco list needs no table: its SELECT is built from the fixed codes in memory, and its
 * choices are stored as text without a check. Which page has an INSS code edit comes from the bank
 * registry.
 */
#include "modalities/rules/CodigoPagamentoInss.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/rules/Codigos.h"
#include "platform/db/Query.h"

namespace korva::modalidades::regras {

namespace {

const QString kCodigo = QStringLiteral("CODIGO_PARAMETRO_PAG_INSS");
const QString kId = QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS");
const QString kDescricao = QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS");

const QString kSqlCodigo = QStringLiteral(
    "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM "
    "KORVA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS");

// Quotes a text as an SQL literal, doubling each apostrophe: d'água becomes 'd''água'. The copy is
// needed because replace() changes the string in place.
QString literal(const QString& texto) {
    QString t = texto;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace

// Collected once, on first use, from the bank records that have such a field. The list then lives
// as long as the program, so pointers into it stay valid.
const QList<CampoCodigoInss>& CamposCodigoInss() {
    static const QList<CampoCodigoInss> campos = [] {
        QList<CampoCodigoInss> c;
        for (const RegistroBanco* b : Bancos())
            if (b->codigoInss) c.append(*b->codigoInss);
        return c;
    }();
    return campos;
}

// Returns null for a page without an INSS code edit; callers must test for it.
const CampoCodigoInss* CampoCodigoInssDaPagina(PaginaBanco pagina) {
    for (const CampoCodigoInss& c : CamposCodigoInss())
        if (c.pagina == pagina) return &c;
    return nullptr;
}

PesquisaCodigo PesquisaCodigoPagamentoInss(PaginaBanco pagina) {
    PesquisaCodigo p;
    // The dialog binds the search text upper-cased, so the description is compared in upper
    // case too.
    p.sql = {QStringLiteral("SELECT /*PRG #6018 */ codigo AS \"Código\", substr(descricao,1,250) "
                            "AS \"Descrição\" "),
             QStringLiteral("FROM KORVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE "),
             QStringLiteral("Upper(descricao) Like :WordSearch")};
    p.resultField = 1;
    p.wordSearch = true;
    if (const CampoCodigoInss* c = CampoCodigoInssDaPagina(pagina)) p.foco = c->edicao;
    return p;
}

RespostaRegra EscolheCodigoPagamentoInss(db::Database& db, const EntradaRegra& entrada,
                                         PaginaBanco pagina, const QVariant& codigo) {
    if (!codigo.isValid() || codigo.isNull()) return Regra(entrada).resultado();
    EntradaRegra depois = entrada;
    Regra escolha(entrada);
    escolha.grava(kCodigo, QVariant(codigo.toLongLong()));
    const RespostaRegra r1 = escolha.resultado();
    // The exit rule reads the code from the record it is given, so it must get the record with the
    // choice already stored, not the one that came in.
    depois.layout.registro = r1.saida.registro;
    const CampoCodigoInss* campo = CampoCodigoInssDaPagina(pagina);
    RespostaRegra r2 =
        SaiCodigoPagamentoInss(db, depois, campo ? campo->saida : SaidaCodigoInss::A);
    // The second answer lists just the exit's own writes. The code's write is put in front so that
    // the caller gets both, in the order they were made.
    r2.saida.gravacoes = r1.saida.gravacoes + r2.saida.gravacoes;
    // Focus returns to the code edit unless the exit rule has already asked for another place.
    if (campo && r2.foco.isEmpty()) r2.foco = campo->edicao;
    return r2;
}

RespostaRegra SaiCodigoPagamentoInss(db::Database& db, const EntradaRegra& entrada,
                                     SaidaCodigoInss saida) {
    Regra r(entrada);
    if (r.registro().vazio(kCodigo)) return r.resultado();
    bool inteiro = false;
    // Text such as "12a", or a number too large for 64 bits, leaves `inteiro` false. It then skips
    // the query and is handled like an unregistered code, while "0" returns early with nothing
    // changed.
    const qlonglong codigo = r.registro().texto(kCodigo).trimmed().toLongLong(&inteiro);
    if (inteiro && codigo == 0) return r.resultado();

    std::optional<std::pair<QVariant, QString>> linha;
    if (inteiro) {
        db::Query q;
        q.setDatabase(&db);
        q.SetSQL(kSqlCodigo);
        q.ParamByName(kCodigo).SetAsInteger(codigo);
        q.Open();
        if (!q.IsEmpty())
            linha = {q.FieldByName(kId).Value(),
                     q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(250)};
    }
    if (linha) {
        r.grava(kId, linha->first);
        r.grava(kDescricao, linha->second);
        return r.resultado();
    }
    if (saida == SaidaCodigoInss::A) r.mostra(kMsgCodigoPagamentoNaoLocalizado, TipoCaixa::Erro);
    // Both columns are emptied in either exit, so the key and description of an earlier code never
    // stay beside a code that was not found.
    r.limpa(kId);
    r.limpa(kDescricao);
    return r.resultado();
}

PesquisaCodigo PesquisaCodigoGpsUnibanco() {
    QStringList linhas;
    // Each code becomes one row of the VALUES list. Both texts go in through a single arg() call,
    // so a "%3" inside a description is kept as text and not taken for a placeholder.
    for (const CodigoGpsUnibanco& c : CodigosGpsUnibanco())
        linhas << QStringLiteral("(%1, %2, %3)")
                      .arg(c.codigo)
                      .arg(literal(c.descricao), literal(c.tipoDocumento));
    PesquisaCodigo p;
    p.sql = {QStringLiteral(" SELECT /*PRG #6018 */ * FROM (VALUES ") +
             linhas.join(QStringLiteral(", ")) +
             QStringLiteral(") AS gps (\"Código\", \"Descrição\", \"Tipo documento\") "
                            "ORDER BY \"Tipo documento\", \"Código\"")};
    p.resultField = 1;
    p.wordSearch = false;
    p.foco = QStringLiteral("dbeCodReceitaUnb");
    return p;
}

PesquisaCodigo PesquisaTipoDocumentoGpsUnibanco() {
    // Same rows and order as the code lookup; only the returned column and the focused edit
    // differ, so a change to that SELECT's columns affects both.
    PesquisaCodigo p = PesquisaCodigoGpsUnibanco();
    p.resultField = 3;
    p.foco = QStringLiteral("dbeTipoDocUnb");
    return p;
}

RespostaRegra EscolheCodigoGpsUnibanco(const EntradaRegra& entrada, const QVariant& codigo) {
    Regra r(entrada);
    if (codigo.isValid() && !codigo.isNull())
        r.grava(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), codigo.toString());
    return r.resultado();
}

RespostaRegra EscolheTipoDocumentoGpsUnibanco(const EntradaRegra& entrada, const QVariant& tipo) {
    Regra r(entrada);
    if (tipo.isValid() && !tipo.isNull())
        r.grava(QStringLiteral("TIPO_DOCUMENTO"), tipo.toString());
    return r.resultado();
}

}  // namespace korva::modalidades::regras
