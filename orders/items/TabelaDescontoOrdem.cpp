#include "orders/items/TabelaDescontoOrdem.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/Consulta.h"

namespace korva::orders {

namespace {
const QString kArgumentos =
    QStringLiteral("(:empresa, :ordem, :especie, :classificacao, :tipificacao, :qualidade)");

int Executa(db::Database& db, const QString& sql, int codigoEmpresa, qint64 idOrdem,
            const FiltroTabelaDesconto& f) {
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

}  // namespace korva::orders
