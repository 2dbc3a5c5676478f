/*
 * Validates bank rows, finds accounts and defaults, and copies the slip field map kept in
 * korva_fin.config_boleto. RecusaBanco touches no database: it judges values the caller has
 * gathered, including whether the code is taken, and returns the first refusal. The lookups query
 * at each call and keep nothing between calls. The count and the copy build their type filter in
 * the same way, so a count on the destination covers the rows the copy would replace.
 */
#include "payables/banks/BancoRegras.h"

#include "frame/bases/GravacaoRegistro.h"
#include "payables/Consultas.h"
#include "platform/db/Dataset.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace korva::payables {

namespace {

// The chosen types as the statements filter them: TIPO = ANY(:TIPOS).
QString tipos(TiposCopia t) {
    // Builds a PostgreSQL array literal: both types give {0,1}, the typed line alone {1}, and no
    // type {}, which matches no row. The digits must stay equal to TipoConfigBoleto.
    QStringList l;
    if (t.codigoBarras) l << QStringLiteral("0");
    if (t.linhaDigitavel) l << QStringLiteral("1");
    return QStringLiteral("{") + l.join(u',') + u'}';
}

}  // namespace

// If several accounts of the bank share the number, the lowest key wins, so the answer does not
// vary between calls. A blank number skips the query.
std::optional<qint64> ContaPadraoDoBanco(const QString& numeroConta, qint64 codigoBanco) {
    if (numeroConta.trimmed().isEmpty()) return std::nullopt;
    const QVariant v = Consulta(QStringLiteral(R"(SELECT c.codigo_conta_corrente
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.codigo_agencia = c.codigo_agencia
 WHERE c.numero_conta = :NUMERO AND a.codigo_banco = :BANCO
 ORDER BY c.codigo_conta_corrente
 LIMIT 1)"),
                                {{"NUMERO", numeroConta.trimmed()}, {"BANCO", codigoBanco}});
    if (v.isNull()) return std::nullopt;
    return v.toLongLong();
}

QString NomeContaPadrao(const QString& numeroConta, qint64 codigoBanco) {
    const auto conta = ContaPadraoDoBanco(numeroConta, codigoBanco);
    if (!conta) return {};
    return Consulta(QStringLiteral("SELECT nome FROM korva_fin.conta_corrente WHERE "
                                   "codigo_conta_corrente = :CONTA"),
                    {{"CONTA", *conta}})
        .toString();
}

const QStringList& ColunasPosicaoCheque() {
    static const QStringList colunas = [] {
        QStringList l = {QStringLiteral("QUANTIDADE_LINHAS"), QStringLiteral("LARGURA"),
                         QStringLiteral("IMPRESSAO_OITAVOS")};
        // Each item gives one line and three columns: VALOR becomes LINHA_VALOR, COLUNA_VALOR,
        // COLUNA_VALOR_CHEQUE2 and COLUNA_VALOR_CHEQUE3. Six items and the three names above make
        // 27. The bank's INSERT and UPDATE use this list too, so a name added here must be a
        // column of korva_fin.banco.
        for (const char* e : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"}) {
            const QString n = QString::fromLatin1(e);
            l << QStringLiteral("LINHA_") + n << QStringLiteral("COLUNA_") + n
              << QStringLiteral("COLUNA_") + n + QStringLiteral("_CHEQUE2")
              << QStringLiteral("COLUNA_") + n + QStringLiteral("_CHEQUE3");
        }
        return l;
    }();
    return colunas;
}

void PadroesNovoBanco(db::Dataset& banco) {
    // Fills nulls only, so a value already entered survives; a column the dataset lacks is
    // skipped.
    for (const QString& c : ColunasPosicaoCheque())
        if (db::Field* f = banco.FindField(c); f && f->IsNull()) f->SetValue(0);
    if (db::Field* f = banco.FindField(QStringLiteral("QUANTIDADE_CHEQUES")); f && f->IsNull())
        f->SetValue(1);
}

int ProximaOrdemConfigBoleto() {
    return Consulta(
               QStringLiteral("SELECT coalesce(max(ordem) + 1, 0) FROM korva_fin.config_boleto"),
               {})
        .toInt();
}

QStringList CamposDoRegistroModalidade() {
    db::Query q;
    q.SetSQL(QStringLiteral(R"(SELECT upper(column_name)
  FROM information_schema.columns
 WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar_modalidade'
 ORDER BY 1)"));
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) l << q.Fields(0).AsString();
    return l;
}

bool CampoDoRegistroModalidade(const QString& nome) {
    const QString n = nome.trimmed();
    return !n.isEmpty() && CamposDoRegistroModalidade().contains(n.toUpper());
}

int ContaConfigBoleto(qint64 banco, TiposCopia t) {
    return Consulta(QStringLiteral("SELECT count(*) FROM korva_fin.config_boleto WHERE "
                                   "codigo_banco = :BANCO AND tipo = ANY(CAST(:TIPOS AS int[]))"),
                    {{"BANCO", banco}, {"TIPOS", tipos(t)}})
        .toInt();
}

int CopiaConfigBoleto(db::Database& db, qint64 origem, qint64 destino, TiposCopia t) {
    // Both checks precede the transaction. With origin and destination equal, the DELETE would
    // remove the very rows the INSERT is to read.
    if (!t.algum()) throw db::Error(MsgBanco::NenhumTipo);
    if (origem == destino) throw db::Error(MsgBanco::MesmoBanco);
    int copiadas = 0;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            const Valores filtro = {{"BANCO", destino}, {"TIPOS", tipos(t)}};
            // Must run before the INSERT: afterwards it would also remove the new copies, which
            // carry the destination's code and the same types.
            Executa(QStringLiteral("DELETE FROM korva_fin.config_boleto WHERE codigo_banco = "
                                   ":BANCO AND tipo = ANY(CAST(:TIPOS AS int[]))"),
                    filtro);
            copiadas = Executa(QStringLiteral(R"(INSERT INTO korva_fin.config_boleto
       (sequencial_config_boleto, codigo_banco, ordem, nome_campo, posicao, tamanho, descricao, tipo)
SELECT nextval('korva_fin.sq_config_boleto'), :DESTINO, c.ordem, c.nome_campo, c.posicao, c.tamanho,
       c.descricao, c.tipo
  FROM korva_fin.config_boleto c
 WHERE c.codigo_banco = :ORIGEM AND c.tipo = ANY(CAST(:TIPOS AS int[]))
 ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto)"),
                               {{"DESTINO", destino}, {"ORIGEM", origem}, {"TIPOS", tipos(t)}});
        },
        {});
    return copiadas;
}

std::optional<RecusaDoBanco> RecusaBanco(const DadosBanco& b) {
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,5}$"));
    using C = CampoBanco;
    const QString codigo = b.codigo.trimmed();
    // At most five digits get through, so toInt cannot overflow; the second test refuses 0 and
    // 00000. Leading zeros pass: 00341 counts as 341, the number the message shows.
    if (!inteiro.match(codigo).hasMatch() || codigo.toInt() <= 0)
        return RecusaDoBanco{MsgBanco::CodigoInvalido, C::Codigo};
    if (b.codigoDeOutroBanco)
        return RecusaDoBanco{MsgBanco::CodigoRepetido.arg(codigo.toInt()), C::Codigo};
    // A name of spaces alone counts as empty, but the length test includes outer spaces: 100
    // characters pass, 101 do not.
    if (b.nome.trimmed().isEmpty()) return RecusaDoBanco{MsgBanco::InformeNome, C::Nome};
    if (b.nome.size() > kTamanhoNomeBanco)
        return RecusaDoBanco{MsgBanco::NomeLongo.arg(kTamanhoNomeBanco), C::Nome};
    if (b.paginaWeb.size() > kTamanhoPaginaBanco)
        return RecusaDoBanco{MsgBanco::PaginaLonga.arg(kTamanhoPaginaBanco), C::PaginaWeb};
    return std::nullopt;
}

}  // namespace korva::payables
