/*
 * Reads and writes the payment accounts of an entity in two tables: the account register and the
 * payment columns of the supplier record. Two SQL templates merge both sources into one list, and
 * lista() fills them in for the lookup text as well as for rereading one chosen row by its
 * "ROWID". The register side finds, inserts, corrects and checks accounts through short
 * parameterised statements. Blank text is turned into null on its way into those statements, and
 * in the equality searches a null matches no row. No transaction is opened or closed here, so
 * grouping several of these calls into one unit is up to the caller.
 */
#include "orders/advances/ContasFavorecido.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/advances/AdiantamentoRegras.h"

namespace korva::orders::contas {

namespace {

// Takes the first column of the first row, so the SELECT must put the wanted key there. An empty
// result becomes nullopt, which callers can tell apart from a real number.
std::optional<qint64> primeiro(db::Query& q) {
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields(0).AsInteger();
}

// Blank or whitespace-only text becomes null, but other text is passed on untrimmed: "   " gives
// null, while " 123" keeps its leading space and will not equal a stored "123".
QVariant texto(const QString& s) {
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s);
}

// The caption of a key type, as the lists show it.
const char* const kDescricaoChave = R"(CASE %1
                 WHEN '01' THEN 'Telefone' WHEN '02' THEN 'E-mail' WHEN '03' THEN 'CPF/CNPJ'
                 WHEN '04' THEN 'Chave Aleatória' WHEN '05' THEN 'Dados Bancários' END)";

// The rows of the favoured lookup; %1 is the entity id.
const char* const kContasFavorecido = R"__(SELECT *
  FROM (SELECT DISTINCT ON ("Forma", "Banco", "Agência", "Dígito Agência", "Conta", "Dígito Conta",
                            "Tipo Chave", "Chave PIX", "Favorecido", "CNPJ/CPF") *
          FROM (SELECT 'C' || c.id_conta_corrente_entidade AS "ROWID",
                       CASE WHEN c.tipo_conta = 3 THEN 'PIX' ELSE 'Depósito' END AS "Forma Pagamento",
                       c.codigo_banco AS "Banco", b.nome AS "Descrição", c.agencia AS "Agência",
                       c.digito_agencia AS "Dígito Agência", c.conta AS "Conta", c.digito_conta AS "Dígito Conta",
                       %2 AS "Descrição Tipo Chave", c.chave_pix AS "Chave PIX",
                       c.nome AS "Favorecido", c.cnpj_cpf_favorecido AS "CNPJ/CPF",
                       CASE WHEN c.tipo_pessoa_favorecido = 'F' THEN 'Fisica' ELSE 'Jurídica' END AS "Tipo Pessoa",
                       c.id_entidade AS "Código Favorecido", c.tipo_pessoa_favorecido AS "Pessoa Tipo",
                       c.tipo_conta AS "Tipo Conta", c.tipo_chave AS "Tipo Chave",
                       CASE WHEN c.tipo_conta = 3 THEN 'P' ELSE 'D' END AS "Forma", 0 AS origem,
                       c.id_conta_corrente_entidade AS ordem
                  FROM korva_fin.conta_corrente_entidade c
                  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
                 WHERE c.id_entidade = %1 AND c.ativa = 1
                UNION ALL
                SELECT 'F' || f.codigo_fornecedor,
                       CASE f.forma_lancamento WHEN 'B' THEN 'Boleto Bancário' WHEN 'P' THEN 'PIX' ELSE 'Depósito' END,
                       f.codigo_banco, b.nome, f.codigo_agencia, f.digito_agencia, f.conta_corrente_fornecedor,
                       f.digito_conta_corrente, %3, f.chave_pix, f.razao_social, f.cgc,
                       CASE WHEN coalesce(f.tipo_pessoa, 'J') = 'F' THEN 'Fisica' ELSE 'Jurídica' END,
                       f.id_entidade, coalesce(f.tipo_pessoa, 'J'),
                       CASE WHEN f.forma_lancamento = 'P' THEN 3 ELSE 1 END, f.tipo_chave,
                       coalesce(f.forma_lancamento, 'D'), 1, f.codigo_fornecedor
                  FROM korva_mat.fornecedor f
                  LEFT JOIN korva_fin.banco b ON b.codigo_banco = f.codigo_banco
                 WHERE f.id_entidade = %1
                   AND NOT EXISTS (SELECT 1 FROM korva_fin.conta_corrente_entidade c
                                    WHERE c.id_entidade = f.id_entidade
                                      AND c.codigo_banco IS NOT DISTINCT FROM f.codigo_banco
                                      AND c.agencia IS NOT DISTINCT FROM f.codigo_agencia
                                      AND c.digito_agencia IS NOT DISTINCT FROM f.digito_agencia
                                      AND c.conta IS NOT DISTINCT FROM f.conta_corrente_fornecedor
                                      AND c.digito_conta IS NOT DISTINCT FROM f.digito_conta_corrente
                                      AND c.chave_pix IS NOT DISTINCT FROM f.chave_pix)) u
         ORDER BY "Forma", "Banco", "Agência", "Dígito Agência", "Conta", "Dígito Conta", "Tipo Chave",
                  "Chave PIX", "Favorecido", "CNPJ/CPF", origem, ordem) x)__";

// Bank accounts only: rows without a bank code, such as a bare PIX key, are left out of both
// halves. IS NOT DISTINCT FROM treats two nulls as equal, so a missing digit still matches a
// missing digit. The NOT EXISTS does not look at ativa, so a deactivated registered account also
// hides the supplier's identical data instead of letting it return through the second half.
// DISTINCT ON needs the inner ORDER BY to start with the same columns. The outer SELECT lets
// callers append a WHERE or ORDER BY on the quoted column names.
const char* const kContasAcerto = R"__(SELECT *
  FROM (SELECT DISTINCT ON ("Banco", "Agência", "Dígito Agência", "Conta", "Dígito Conta", "Favorecido") *
          FROM (SELECT 'C' || c.id_conta_corrente_entidade AS "ROWID",
                       c.codigo_banco AS "Banco", b.nome AS "Descrição", c.agencia AS "Agência",
                       c.digito_agencia AS "Dígito Agência", c.conta AS "Conta", c.digito_conta AS "Dígito Conta",
                       c.nome AS "Favorecido", c.cnpj_cpf_favorecido AS "CNPJ/CPF",
                       c.id_entidade AS "Código Favorecido", c.tipo_conta AS "Tipo Conta",
                       coalesce(c.tipo_pessoa_favorecido, 'J') AS "Tipo Pessoa",
                       c.id_conta_corrente_entidade AS "ID Conta Corrente", 0 AS origem
                  FROM korva_fin.conta_corrente_entidade c
                  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
                 WHERE c.id_entidade = %1 AND c.ativa = 1 AND c.codigo_banco IS NOT NULL
                UNION ALL
                SELECT 'F' || f.codigo_fornecedor, f.codigo_banco, b.nome, f.codigo_agencia, f.digito_agencia,
                       f.conta_corrente_fornecedor, f.digito_conta_corrente, f.razao_social, f.cgc, f.id_entidade,
                       CASE WHEN f.tipo_conta = 2 THEN 2 ELSE 1 END, coalesce(f.tipo_pessoa, 'J'), NULL, 1
                  FROM korva_mat.fornecedor f
                  LEFT JOIN korva_fin.banco b ON b.codigo_banco = f.codigo_banco
                 WHERE f.id_entidade = %1 AND f.codigo_banco IS NOT NULL
                   AND NOT EXISTS (SELECT 1 FROM korva_fin.conta_corrente_entidade c
                                    WHERE c.id_entidade = f.id_entidade
                                      AND c.codigo_banco IS NOT DISTINCT FROM f.codigo_banco
                                      AND c.agencia IS NOT DISTINCT FROM f.codigo_agencia
                                      AND c.digito_agencia IS NOT DISTINCT FROM f.digito_agencia
                                      AND c.conta IS NOT DISTINCT FROM f.conta_corrente_fornecedor
                                      AND c.digito_conta IS NOT DISTINCT FROM f.digito_conta_corrente)) u
         ORDER BY "Banco", "Agência", "Dígito Agência", "Conta", "Dígito Conta", "Favorecido", origem) x)__";

// Fills the template by plain text replacement. For entity 42, "c.id_entidade = %1" becomes
// "c.id_entidade = 42" and %2 becomes the caption CASE over c.tipo_chave. A template without %2
// and %3, such as kContasAcerto, passes through those two steps unchanged.
QString lista(const char* sql, qint64 idEntidade) {
    QString s = QString::fromUtf8(sql);
    const QString chave = QString::fromUtf8(kDescricaoChave);
    // The caption has a %1 of its own, standing for the column. It is filled in a copy before the
    // caption enters the statement; left open, it would receive the entity id in the last step.
    s.replace(QStringLiteral("%2"),
              QString(chave).replace(QStringLiteral("%1"), QStringLiteral("c.tipo_chave")));
    s.replace(QStringLiteral("%3"),
              QString(chave).replace(QStringLiteral("%1"), QStringLiteral("f.tipo_chave")));
    return s.replace(QStringLiteral("%1"), QString::number(idEntidade));
}

}  // namespace

// Does not filter on ativa, so an inactive account is found too. If several accounts hold the key,
// the lowest id wins; a blank key finds nothing.
std::optional<qint64> ProcuraPorChave(db::Database& db, qint64 idEntidade, const QString& chave) {
    Consulta c(db, QStringLiteral("SELECT id_conta_corrente_entidade FROM "
                                  "korva_fin.conta_corrente_entidade WHERE id_entidade = "
                                  ":ID_ENTIDADE AND chave_pix = :CHAVE_PIX ORDER BY 1 LIMIT 1"));
    return primeiro(c.p("ID_ENTIDADE", idEntidade).p("CHAVE_PIX", texto(chave)).abre());
}

// The check digits are not compared, so accounts that differ only in them count as the same and
// the lowest id is returned. A null bank or a blank branch or account number finds nothing.
// Inactive accounts are found as well.
std::optional<qint64> ProcuraPorBanco(db::Database& db, qint64 idEntidade, const QVariant& banco,
                                      const QString& agencia, const QString& conta) {
    Consulta c(db, QStringLiteral(
                       "SELECT id_conta_corrente_entidade FROM korva_fin.conta_corrente_entidade "
                       "WHERE id_entidade = :ID_ENTIDADE AND codigo_banco = :CODIGO_BANCO AND "
                       "conta = :CONTA AND agencia = :AGENCIA ORDER BY 1 LIMIT 1"));
    return primeiro(c.p("ID_ENTIDADE", idEntidade)
                        .p("CODIGO_BANCO", banco)
                        .p("CONTA", texto(conta))
                        .p("AGENCIA", texto(agencia))
                        .abre());
}

// Does not look for an existing account first; a caller that wants no duplicate has to search with
// ProcuraPorChave or ProcuraPorBanco beforehand.
qint64 InsereConta(db::Database& db, qint64 idEntidade, const ContaEntidade& c, bool completa) {
    // The key is drawn before the insert so that the same value can be bound and then returned
    // without reading the row back.
    const qint64 id =
        frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
    Consulta q(db,
               QStringLiteral(
                   "/*PRG# 3362*/ INSERT INTO korva_fin.conta_corrente_entidade "
                   "(id_conta_corrente_entidade, codigo_banco, id_entidade, conta, agencia, nome, "
                   "ativa, tipo, cnpj_cpf_favorecido, tipo_pessoa_favorecido, digito_agencia, "
                   "digito_conta, tipo_conta, tipo_chave, chave_pix) VALUES (:ID, :CODIGO_BANCO, "
                   ":ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :TIPO, :CNPJ, :TIPO_PESSOA, "
                   ":DIGITO_AGENCIA, :DIGITO_CONTA, :TIPO_CONTA, :TIPO_CHAVE, :CHAVE_PIX)"));
    // An account type of 0, the default of the struct, is stored as null. The PIX key is stored
    // only for a complete record whose key type is not bank data: with `completa` and type "05"
    // the type is kept but the key stays null, even if chavePix was filled.
    q.p("ID", id)
        .p("CODIGO_BANCO", c.codigoBanco)
        .p("ID_ENTIDADE", idEntidade)
        .p("CONTA", texto(c.conta))
        .p("AGENCIA", texto(c.agencia))
        .p("NOME", texto(c.nome))
        .p("TIPO", completa ? texto(c.tipo) : QVariant())
        .p("CNPJ", texto(c.cnpjCpf))
        .p("TIPO_PESSOA", texto(c.tipoPessoa))
        .p("DIGITO_AGENCIA", texto(c.digitoAgencia))
        .p("DIGITO_CONTA", texto(c.digitoConta))
        .p("TIPO_CONTA", c.tipoConta > 0 ? QVariant(qint64(c.tipoConta)) : QVariant())
        .p("TIPO_CHAVE", completa ? texto(c.tipoChave) : QVariant())
        .p("CHAVE_PIX", completa && c.tipoChave != adiantamento::TipoChave::DadosBancarios
                            ? texto(c.chavePix)
                            : QVariant())
        .executa();
    return id;
}

// Blank text clears the stored document to null. An id that matches no row changes nothing and is
// not reported.
void AtualizaCnpjConta(db::Database& db, qint64 idConta, const QString& cnpjCpf) {
    Consulta(db,
             QStringLiteral("UPDATE korva_fin.conta_corrente_entidade SET "
                            "cnpj_cpf_favorecido = :CNPJ WHERE id_conta_corrente_entidade = :ID"))
        .p("CNPJ", texto(cnpjCpf))
        .p("ID", idConta)
        .executa();
}

// Like AtualizaCnpjConta, it touches a single column, and blank text clears it.
void AtualizaTipoPessoaConta(db::Database& db, qint64 idConta, const QString& tipoPessoa) {
    Consulta(
        db, QStringLiteral("UPDATE korva_fin.conta_corrente_entidade SET "
                           "tipo_pessoa_favorecido = :TIPO WHERE id_conta_corrente_entidade = :ID"))
        .p("TIPO", texto(tipoPessoa))
        .p("ID", idConta)
        .executa();
}

// The query looks for a reason to refuse, not for proof that the account is good, which is why
// data the register does not know passes.
bool ValidaContaFavorecido(db::Database& db, qint64 codEntidade, const QVariant& banco,
                           const QString& agencia, const QString& conta, int tipoConta,
                           const QString& tipoChave, const QString& chavePix) {
    if (tipoConta == adiantamento::TipoConta::Boleto) return true;
    // A PIX payment whose key type is bank data is identified by its account, not by a key. Type 3
    // with "03" is checked by key; type 3 with "05", or type 1, is checked by bank, branch and
    // account.
    const bool porChave = tipoConta == adiantamento::TipoConta::Pix &&
                          tipoChave != adiantamento::TipoChave::DadosBancarios;
    // One inactive match is enough to refuse, even if another row with the same data is active. As
    // in ProcuraPorBanco, the check digits play no part.
    Consulta c(db, porChave ? QStringLiteral("SELECT 1 FROM korva_fin.conta_corrente_entidade "
                                             "WHERE id_entidade = :ID_ENTIDADE AND "
                                             "coalesce(ativa, 1) = 0 AND chave_pix = :CHAVE")
                            : QStringLiteral("SELECT 1 FROM korva_fin.conta_corrente_entidade "
                                             "WHERE id_entidade = :ID_ENTIDADE AND "
                                             "coalesce(ativa, 1) = 0 AND codigo_banco = :BANCO "
                                             "AND agencia = :AGENCIA AND conta = :CONTA"));
    // The two statements name different parameters, so the binding below has to follow the same
    // porChave choice as the text above.
    c.p("ID_ENTIDADE", codEntidade);
    if (porChave)
        c.p("CHAVE", texto(chavePix));
    else
        c.p("BANCO", banco).p("AGENCIA", texto(agencia)).p("CONTA", texto(conta));
    // Blank values are bound as null and match no row, so incomplete data is accepted here;
    // whether it is complete must be checked elsewhere.
    return c.abre().IsEmpty();
}

// The template sorts by "Forma" first because of its DISTINCT ON, so the order by bank has to be
// set again on the outer SELECT. To the database the two markers are ordinary comments, and the
// text runs as it stands.
QString SqlPesquisaContasFavorecido(qint64 idEntidade) {
    return lista(kContasFavorecido, idEntidade) +
           QStringLiteral("\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n ORDER BY \"Banco\"");
}

// The filter applies to the finished list, after duplicates are removed, so a key is found only
// while its row is the one kept. The prefix separates the sources: "C12" is registered account 12,
// "F12" is supplier 12. Pass the same entity the list was built for. The query's previous SQL is
// replaced and it is left open on the result.
void LeContaFavorecido(db::Query& q, qint64 idEntidade, const QString& chave) {
    q.Close();
    q.SetSQL(lista(kContasFavorecido, idEntidade) + QStringLiteral(" WHERE \"ROWID\" = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    q.Open();
}

// Works on the template without PIX columns; its rows carry "ID Conta Corrente", which is null
// when the row comes from the supplier record.
QString SqlPesquisaContasAcerto(qint64 idEntidade) {
    return lista(kContasAcerto, idEntidade) +
           QStringLiteral("\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n ORDER BY \"Banco\"");
}

// Same contract as LeContaFavorecido, but keys must come from the settlement list: a PIX-only
// account has a key in the other list and yields an empty query here.
void LeContaAcerto(db::Query& q, qint64 idEntidade, const QString& chave) {
    q.Close();
    q.SetSQL(lista(kContasAcerto, idEntidade) + QStringLiteral(" WHERE \"ROWID\" = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    q.Open();
}

// Overwrites all nine payment columns, so a blank field erases what was stored; callers must fill
// the whole struct, not just the part that changed. The filter is the entity, so if several
// supplier records share it, all of them are updated.
bool AtualizaFornecedor(db::Database& db, qint64 idEntidade, const PagamentoFornecedor& p) {
    Consulta c(db, QStringLiteral(
                       "UPDATE korva_mat.fornecedor SET codigo_banco = :CODIGO_BANCO, "
                       "conta_corrente_fornecedor = :CONTA, codigo_agencia = :AGENCIA, "
                       "digito_conta_corrente = :DIGITO_CONTA, digito_agencia = :DIGITO_AGENCIA, "
                       "tipo_conta = :TIPO_CONTA, forma_lancamento = :FORMA, tipo_chave = "
                       ":TIPO_CHAVE, chave_pix = :CHAVE_PIX WHERE id_entidade = :ID_ENTIDADE"));
    c.p("CODIGO_BANCO", p.codigoBanco)
        .p("CONTA", texto(p.conta))
        .p("AGENCIA", texto(p.agencia))
        .p("DIGITO_CONTA", texto(p.digitoConta))
        .p("DIGITO_AGENCIA", texto(p.digitoAgencia))
        .p("TIPO_CONTA", p.tipoConta > 0 ? QVariant(qint64(p.tipoConta)) : QVariant())
        .p("FORMA", texto(p.formaLancamento))
        .p("TIPO_CHAVE", texto(p.tipoChave))
        .p("CHAVE_PIX", texto(p.chavePix))
        .p("ID_ENTIDADE", idEntidade);
    c.executa();
    // The count comes from the query that has just run, so it must be read after executa(). It
    // counts matched rows, so saving identical data still returns true.
    return c.q->RowsAffected() > 0;
}

// Only an exact "F" selects the CPF mask; "J", an empty string or a lowercase "f" all get the CNPJ
// mask. A null configuration value comes back as an empty string.
QString MascaraTipoPessoa(const QString& tipoPessoa) {
    const QVariant v = frame::BuscaConfiguracao(
        tipoPessoa == u"F" ? QStringLiteral("MASCARA_CPF") : QStringLiteral("MASCARA_CNPJ"));
    return v.toString();
}

// Reads the person type from the entity itself, not from an account's favoured party, whose type
// may differ. A null type becomes an empty string and so leads to the CNPJ mask.
QString RetornaMascaraEntidade(qint64 idEntidade) {
    const QVariant tipo =
        frame::BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("TIPO_ENTIDADE"),
                          QStringLiteral("ID_ENTIDADE"), {}, idEntidade);
    return MascaraTipoPessoa(tipo.toString());
}

}  // namespace korva::orders::contas
