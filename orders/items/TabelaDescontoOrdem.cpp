/*
 * Reads and edits the discount rows that an order holds, and counts or copies the company rows it
 * lacks. The count and the copy share Executa, which binds one filter to a server function and
 * reads back a single number; only the copy is wrapped in a transaction. TabelaDescontoDaOrdem
 * sets up the listing query, its UPDATE statement and the check on the percentage in its
 * constructor, but loads nothing until Abre binds the order number. A posted percentage passes the
 * BeforePost check first and is then written by the UPDATE, which looks at the row version.
 */
#include "orders/items/TabelaDescontoOrdem.h"

#include "orders/RegistroAlterado.h"
#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

using db::Decimal;

namespace {
// The server functions take these by position, so the order here is part of the call; the names
// only have to match those bound in Executa.
const QString kArgumentos =
    QStringLiteral("(:empresa, :ordem, :especie, :classificacao, :tipificacao, :qualidade)");

int Executa(db::Database& db, const QString& sql, int codigoEmpresa, qint64 idOrdem,
            const FiltroTabelaDesconto& f) {
    // Whatever SQL is passed has to return its number in a column called n, as both callers do
    // with an alias.
    Consulta c(db, sql);
    return int(c.p("empresa", qint64(codigoEmpresa))
                   .p("ordem", idOrdem)
                   .p("especie", f.idEspecieGado)
                   .p("classificacao", f.idClassificacaoPesagem)
                   .p("tipificacao", f.idTipificacaoGado)
                   .p("qualidade", f.idQualidadeCarcaca)
                   .abre()
                   .FieldByName("N")
                   .AsInteger());
}
}  // namespace

int ContaTabelaDescontoFaltante(db::Database& db, int codigoEmpresa, qint64 idOrdem,
                                const FiltroTabelaDesconto& filtro) {
    return Executa(
        db,
        QStringLiteral("SELECT count(*) AS n FROM korva_pec.pkg_tabela_desconto__faltantes") +
            kArgumentos,
        codigoEmpresa, idOrdem, filtro);
}

int CopiaTabelaDesconto(db::Database& db, int codigoEmpresa, qint64 idOrdem,
                        const FiltroTabelaDesconto& filtro) {
    // Filled by reference from inside the transaction's callback and returned once that is over.
    int n = 0;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            n = Executa(db,
                        QStringLiteral("SELECT korva_pec.pkg_tabela_desconto__copia") +
                            kArgumentos + QStringLiteral(" AS n"),
                        codigoEmpresa, idOrdem, filtro);
        },
        [] {});
    return n;
}

TabelaDescontoDaOrdem::TabelaDescontoDaOrdem(db::Database& db, qint64 idOrdem)
    : m_idOrdem(idOrdem) {
    auto& q = Q_TabelaDesconto;
    q.Name = QStringLiteral("Q_TabelaDesconto");
    q.setDatabase(&db);
    // The listing is a join, so edits go out through the UPDATE given below instead of through the
    // query itself.
    q.CachedUpdates = true;
    q.UpdateObject = &UPD_TabelaDesconto;
    // The species comes from the weighing classification, not from the company row. The left joins
    // keep a row whose species, typification or quality is not found, with an empty description.
    // PostgreSQL gives xmin a new value whenever a row is rewritten, so versao_registro tells
    // whether the row changed after it was read.
    q.SetSQL(QString::fromUtf8(
        R"__(SELECT d.id_oc_tabela_desconto, d.id_tabela_desconto, d.id_ordem_compra_gado,
       t.codigo_empresa,
       lpad(t.codigo_empresa::text, 2, '0') || ' - ' || e.razao_social AS desc_empresa,
       t.id_classificacao_pesagem, c.descricao AS desc_classificacao_pesagem,
       c.peso_inicial, c.peso_final, c.id_especie_gado, g.descricao AS desc_especie_gado,
       t.id_tipificacao_gado, tp.descricao AS desc_tipificacao_gado,
       t.id_qualidade_carcaca, qc.descricao AS desc_qualidade_carcaca,
       d.percentual_desconto, d.data_alteracao, d.usuario_alteracao, d.data_criacao, d.usuario_criacao,
       CAST(CAST(d.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.ordem_compra_tabela_desconto d
  JOIN korva_pec.tabela_desconto t ON t.id_tabela_desconto = d.id_tabela_desconto
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
  LEFT JOIN korva_pec.especie_gado g ON g.id_especie_gado = c.id_especie_gado
  LEFT JOIN korva_pec.tipificacao_gado tp ON tp.id_tipificacao_gado = t.id_tipificacao_gado
  LEFT JOIN korva_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = t.id_qualidade_carcaca
 WHERE d.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY c.id_especie_gado, t.id_classificacao_pesagem, t.id_tipificacao_gado, t.id_qualidade_carcaca)__"));
    // The percentage is the only value taken from the window; the time and the user are filled in
    // by the server. The row must match both its old key and its version, otherwise nothing is
    // updated and StaleMessage applies.
    UPD_TabelaDesconto.ModifySQL = {
        QStringLiteral("UPDATE korva_pec.ordem_compra_tabela_desconto"),
        QStringLiteral("   SET percentual_desconto = :PERCENTUAL_DESCONTO, "
                       "data_alteracao = localtimestamp(0), usuario_alteracao = current_user"),
        QStringLiteral(" WHERE id_oc_tabela_desconto = :OLD_ID_OC_TABELA_DESCONTO"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    UPD_TabelaDesconto.StaleMessage = MsgRegistroAlterado(
        QCoreApplication::translate("TabelaDescontoOrdem", "este percentual de desconto"));
    // These formats affect display only: the percentage shows two decimals although BeforePost
    // accepts four.
    q.AfterOpen.add([](db::Dataset& ds) {
        ds.FieldByName("PERCENTUAL_DESCONTO").DisplayFormat = QStringLiteral("##,###,##0.00");
        ds.FieldByName("PESO_INICIAL").DisplayFormat = QStringLiteral("##,###,##0.000");
        ds.FieldByName("PESO_FINAL").DisplayFormat = QStringLiteral("##,###,##0.000");
    });
    // A percentage is a share of the carcass value: from 0 to 100, four decimals at most.
    q.BeforePost.add([](db::Dataset& ds) {
        const db::Field& f = ds.FieldByName("PERCENTUAL_DESCONTO");
        const auto v = Decimal::fromField(f);
        QString erro;
        // The empty case has to be tested first, because the later branches dereference the value.
        // Both limits are accepted: 0 and 100 pass, 100.01 does not. Trailing zeros are dropped
        // before the decimals are counted, so 12.50000 counts as one decimal and passes, while
        // 12.34567 has five and is refused.
        if (!v)
            erro = QCoreApplication::translate("TabelaDescontoOrdem", "Informe o % Desconto!");
        else if (v->isNegative() || *v > Decimal(100))
            erro = QCoreApplication::translate("TabelaDescontoOrdem",
                                               "O % Desconto deve estar entre 0 e 100!");
        else if (v->normalized().scale() > 4)
            erro = QCoreApplication::translate("TabelaDescontoOrdem",
                                               "O % Desconto aceita no máximo 4 casas decimais!");
        if (erro.isEmpty()) return;
        ui::MessageDlg(erro, ui::mtWarning, ui::mbOK);
        // Stops the post without a second message, as the user has just seen the reason.
        db::abortSilently();
    });
    DS_TabelaDesconto.SetDataSet(&q);
}

TabelaDescontoDaOrdem::~TabelaDescontoDaOrdem() {
    DS_TabelaDesconto.SetDataSet(nullptr);
}

void TabelaDescontoDaOrdem::Abre() {
    // The query is closed first so that opening it runs again with the current order number and
    // fetches fresh rows.
    Q_TabelaDesconto.Close();
    Q_TabelaDesconto.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(m_idOrdem);
    Q_TabelaDesconto.Open();
}

}  // namespace korva::orders
