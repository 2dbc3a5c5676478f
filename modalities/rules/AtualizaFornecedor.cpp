/*
 * Writes either the PIX key or the bank account of a modality record into the title's supplier
 * row, and answers with messages and record writes. The entry point picks the branch from the
 * paying bank and the payment form. Each branch checks its input first, then builds an UPDATE and
 * hands it to one shared runner, which adds the row-version condition and reads back the new
 * version for the caller.
 */
#include "modalities/rules/AtualizaFornecedor.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/codes/ChavePix.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::modalidades::regras {

namespace {

// A branch or account as the supplier register takes it: digits only. The digits travel as
// typed, so a branch "0012" keeps its zeros.
QString numeroInteiro(const QString& texto) {
    // " 0012 " gives "0012", while "12-3" and an empty text throw. The limit of 128 shuts out the
    // non-ASCII digits that QChar::isDigit also accepts.
    const QString t = texto.trimmed();
    bool digitos = !t.isEmpty();
    for (QChar c : t) digitos = digitos && c.isDigit() && c.unicode() < 128;
    if (!digitos) throw db::Error(kMsgNumeroInvalido.arg(texto));
    return t;
}

// Shifts the codes 1 to 5 down to 0 to 4: "3" gives 2, while "", "x" and "6" give kNenhum.
int tipoChaveDoCodigo(const QString& codigo) {
    bool ok = false;
    const int n = codigo.toInt(&ok);
    return ok && n >= 1 && n <= 5 ? n - 1 : tipo_chave::kNenhum;
}

// Runs the update; whether a supplier row was written. A failure or no matching supplier
// leaves its message in `r`. The row's version after the write goes to `versaoNova`: read
// back by the write itself, so a change another session makes right after it is not taken
// for this one.
bool executa(db::Database& db, Regra& r, QStringList sql,
             QList<QPair<QString, QVariant>> parametros, const QString& versao,
             const QVariant& fornecedor, QString* versaoNova) {
    // The condition is appended as text, so `sql` must arrive ending in its WHERE clause, and
    // RETURNING has to come after it. In PostgreSQL xmin is the id of the transaction that wrote
    // the row version, so once another transaction has updated the row the old value matches
    // nothing.
    if (!versao.isEmpty()) {
        sql << QStringLiteral("   AND xmin::text = :versao_registro ");
        parametros.append({QStringLiteral("versao_registro"), versao});
    }
    sql << QStringLiteral(" RETURNING xmin::text AS versao_registro ");
    db::Query q;
    q.setDatabase(&db);
    q.SetSQL(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    try {
        // Opened like a SELECT because RETURNING makes the UPDATE yield a row.
        q.Open();
    } catch (const db::Error& e) {
        r.mostra(kMsgErroAtualizaFornecedor.arg(e.message()), TipoCaixa::Simples);
        return false;
    }
    // An empty result means the WHERE matched no row. A null supplier ends here too, since an SQL
    // comparison with NULL is never true.
    if (q.IsEmpty()) {
        // Still there with another version: someone changed it since the window read it.
        if (!versao.isEmpty() && !LeVersaoFornecedor(db, fornecedor).isEmpty())
            r.mostra(kMsgFornecedorAlterado.arg(fornecedor.toString()), TipoCaixa::Aviso);
        else
            r.mostra(kMsgFornecedorNaoAtualizado, TipoCaixa::Aviso);
        return false;
    }
    if (versaoNova) *versaoNova = q.Fields(0).AsString();
    return true;
}

void contaBancaria(db::Database& db, Regra& r, const QVariant& fornecedor, const QString& versao,
                   QString* versaoNova) {
    const RegistroModalidade& reg = r.registro();
    QString agencia, conta;
    // Both numbers are checked before any SQL is built, so one bad value leaves the supplier row
    // untouched. The exception goes no further: it becomes a message and an aborted answer.
    try {
        agencia = numeroInteiro(reg.texto(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")));
        conta = numeroInteiro(reg.texto(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")));
    } catch (const db::Error& e) {
        r.mostra(kMsgFalhaAtualizaFornecedor.arg(e.message()), TipoCaixa::Aviso);
        r.aborta();
        return;
    }
    const bool semBanco = reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    QStringList sql{QStringLiteral("UPDATE /*PRG #6018 */ korva_mat.fornecedor ")};
    QList<QPair<QString, QVariant>> p;
    // The SET keyword belongs to whichever column comes first: codigo_agencia without a bank,
    // codigo_banco with one. Both forms end in a comma because the digit and account columns
    // follow.
    if (semBanco) {
        sql << QStringLiteral("   SET codigo_agencia = :agencia, ");
    } else {
        sql << QStringLiteral("   SET codigo_banco = :banco, ")
            << QStringLiteral("       codigo_agencia = :agencia, ");
        p.append({QStringLiteral("banco"), reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))});
    }
    sql << QStringLiteral("       digito_agencia = :digito_agencia, ")
        << QStringLiteral("       conta_corrente_fornecedor = :conta, ")
        << QStringLiteral("       digito_conta_corrente = :digito_conta ")
        << QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ");
    p.append({QStringLiteral("agencia"), agencia});
    p.append(
        {QStringLiteral("digito_agencia"), reg.texto(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))});
    p.append({QStringLiteral("conta"), conta});
    p.append(
        {QStringLiteral("digito_conta"), reg.texto(QStringLiteral("DIGITO_CONTA_FORNECEDOR"))});
    p.append({QStringLiteral("fornecedor"), fornecedor});
    if (!executa(db, r, sql, p, versao, fornecedor, versaoNova)) return;
    // After a successful write without a bank two messages appear: first that the bank was left
    // out, then the confirmation.
    if (semBanco) r.mostra(kMsgCamposNaoGravados.arg(kCampoBanco.texto()), TipoCaixa::Aviso);
    r.mostra(kMsgDadosAtualizados, TipoCaixa::Aviso);
}

void chavePix(db::Database& db, Regra& r, const QVariant& fornecedor, const QString& versao,
              QString* versaoNova) {
    const RegistroModalidade& reg = r.registro();
    const QString tipo = reg.texto(QStringLiteral("TIPO_CHAVE"));
    const QString chaveDigitada = reg.texto(QStringLiteral("CHAVE_PIX"));
    // The key is checked as typed, before it is converted to its stored form. A refusal shows its
    // own message and then the general failure; db::Abort is built there only for its text and is
    // not thrown.
    if (const auto recusa = ConfereChavePixNaSaida(tipoChaveDoCodigo(tipo), chaveDigitada)) {
        r.mostra(recusa->mensagem,
                 recusa->tipo == TipoMensagem::Aviso ? TipoCaixa::Aviso : TipoCaixa::Erro);
        r.mostra(kMsgFalhaAtualizaFornecedor.arg(QString::fromLatin1(db::Abort().what())),
                 TipoCaixa::Aviso);
        r.aborta();
        return;
    }
    const QString chave = ChavePixGravada(tipoChaveDoCodigo(tipo), chaveDigitada);
    // Recorded before the UPDATE runs, so the answer carries the stored form of the key even if
    // the supplier write then fails.
    if (chave != chaveDigitada) r.grava(QStringLiteral("CHAVE_PIX"), chave);

    QStringList faltam;
    QStringList sets;
    QList<QPair<QString, QVariant>> p;
    if (tipo.isEmpty()) {
        faltam << kCampoTipoChave.texto();
    } else {
        sets << QStringLiteral("tipo_chave = :tipo_chave");
        p.append({QStringLiteral("tipo_chave"), tipo});
    }
    if (chave.trimmed().isEmpty()) {
        faltam << kCampoChavePix.texto();
    } else {
        sets << QStringLiteral("chave_pix  = :chave_pix");
        p.append({QStringLiteral("chave_pix"), chave});
    }
    // With neither value present no statement runs and only the message about blank fields
    // remains. With both, the loop yields "SET tipo_chave = :tipo_chave, " and then "chave_pix  =
    // :chave_pix ", the last entry taking a space instead of a comma.
    if (!sets.isEmpty()) {
        QStringList sql{QStringLiteral("UPDATE /*PRG #6018 */ korva_mat.fornecedor ")};
        for (int i = 0; i < sets.size(); ++i)
            sql << (i == 0 ? QStringLiteral("   SET ") : QStringLiteral("       ")) + sets[i] +
                       (i + 1 < sets.size() ? QStringLiteral(", ") : QStringLiteral(" "));
        sql << QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ");
        p.append({QStringLiteral("fornecedor"), fornecedor});
        if (!executa(db, r, sql, p, versao, fornecedor, versaoNova)) return;
    }
    if (!faltam.isEmpty())
        r.mostra(kMsgCamposNaoGravados.arg(faltam.join(QStringLiteral(", "))), TipoCaixa::Aviso);
}

}  // namespace

bool AtualizaChavePix(qlonglong bancoModalidade, const QString& formaPagamento) {
    // Read from the bank's first page: Bradesco's two pages say the same.
    const RegistroBanco* b = BancoDaModalidade(bancoModalidade, QString());
    return b && b->atualizaChavePix && (formaPagamento == u"45" || formaPagamento == u"47");
}

QString LeVersaoFornecedor(db::Database& db, const QVariant& codigoFornecedor) {
    // A null supplier gives an empty version without a query. Passed on as `versao`, an empty text
    // turns the comparison off.
    if (codigoFornecedor.isNull()) return {};
    db::Query q;
    q.setDatabase(&db);
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ xmin::text FROM korva_mat.fornecedor WHERE "
                       "codigo_fornecedor = :fornecedor"));
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(codigoFornecedor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

RespostaRegra AtualizaFornecedor(db::Database& db, const EntradaRegra& entrada,
                                 const QString& versao, QString* versaoNova) {
    Regra r(entrada);
    const RegistroModalidade& reg = r.registro();
    const QVariant fornecedor = r.titulo(QStringLiteral("CODIGO_FORNECEDOR"));
    // The choice rests on the paying bank and form in the record, not on the supplier's bank or on
    // whether a key was typed.
    if (AtualizaChavePix(reg.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")),
                         reg.texto(QStringLiteral("MODALIDADE_PAGAMENTO"))))
        chavePix(db, r, fornecedor, versao, versaoNova);
    else
        contaBancaria(db, r, fornecedor, versao, versaoNova);
    return r.resultado();
}

}  // namespace korva::modalidades::regras
