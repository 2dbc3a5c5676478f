#include "orders/weighing/Reclassificacao.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/RegistroAlterado.h"
#include "orders/weighing/PesagemSql.h"

#include <QCoreApplication>

namespace korva::orders::pesagem {

namespace {

void chamaLote(db::Database& db, const QString& sql, qint64 idLote, qint64 empresa) {
    orders::Executa(sql, {{"P_ID_LOTE_ABATE", idLote}, {"P_CODIGO_EMPRESA", empresa}}, &db);
}

}  // namespace

QString MsgPesagemAlterada() {
    return MsgRegistroAlterado(QCoreApplication::translate("TF_ReclassificacaoPesagens",
                                                           "o registro de pesagem da carcaça %1"));
}

void GravaReclassificacao(db::Database& db, qint64 idLote, qint64 empresa,
                          const std::vector<Reclassificada>& alteradas, bool ladoB) {
    std::vector<qint64> classificacoes;
    for (const Reclassificada& r : alteradas) {
        Consulta c(db, sql::ClassifPesagem);
        db::Query& q = c.p("PESO_TOTAL", r.pesoTotal.toQString())
                           .p("ID_ESPECIE_GADO", r.especie)
                           .p("CODIGO_EMPRESA", empresa)
                           .abre();
        if (q.IsEmpty())
            throw Recusa(
                QCoreApplication::translate("TF_ReclassificacaoPesagens",
                                            "Atenção! Classificação Pesagem não localizada! "
                                            "Espécie: %1 Peso: %2 Empresa: %3")
                    .arg(r.descricaoEspecie, db::formatFixed(r.pesoTotal, 2),
                         QString::number(empresa)));
        classificacoes.push_back(q.Fields(0).AsInteger());
    }
    frame::ExecutaEmTransacao(
        db,
        [&] {
            for (size_t i = 0; i < alteradas.size(); ++i) {
                const Reclassificada& r = alteradas[i];
                Valores v = {{"ID_QUALIDADE_CARCACA", r.qualidadeA},
                             {"ID_TIPIFICACAO_GADO", r.tipificacaoA},
                             {"ID_ESPECIE_GADO", r.especie},
                             {"ID_CARCACA_PESAGEM", r.idCarcacaPesagem}};
                if (ladoB) {
                    v.push_back({"ID_TIPIFICACAO_GADO_B",
                                 r.tipificacaoB ? QVariant(*r.tipificacaoB) : QVariant()});
                    v.push_back({"ID_QUALIDADE_CARCACA_B",
                                 r.qualidadeB ? QVariant(*r.qualidadeB) : QVariant()});
                }
                Valores pesagem = v;
                pesagem.push_back({"ID_CLASSIFICACAO_PESAGEM", classificacoes[i]});
                pesagem.push_back({"VERSAO_REGISTRO", r.versao});
                // The mode is local to the transaction: a failure takes it back with the rest.
                orders::Executa(sql::ModoReplicacaoLiga, {}, &db);
                db::Query reclassifica;
                reclassifica.setDatabase(&db);
                reclassifica.SetSQL(sql::Reclassifica(ladoB));
                DefineParametros(reclassifica, pesagem);
                reclassifica.ExecSQL();
                if (reclassifica.RowsAffected() == 0)
                    throw db::StaleRow(MsgPesagemAlterada().arg(r.seq));
                orders::Executa(sql::AtualizaRegistro(ladoB), v, &db);
                orders::Executa(sql::ModoReplicacaoDesliga, {}, &db);
            }
            chamaLote(db, sql::AtualizaBonusTipificacao, idLote, empresa);
            chamaLote(db, sql::LiberarPesagem, idLote, empresa);
            chamaLote(db, sql::EncerrarPesagem, idLote, empresa);
        },
        {});
}

void EncerraLote(db::Database& db, qint64 idLote, qint64 empresa) {
    frame::ExecutaEmTransacao(db,
                              [&] {
                                  chamaLote(db, sql::AtualizaBonusTipificacao, idLote, empresa);
                                  chamaLote(db, sql::EncerrarPesagemAberta, idLote, empresa);
                              },
                              {});
}

std::optional<QString> RecusaMortosViagem(qint64 mortosCurrais, qint64 mortosPesagens) {
    if (mortosCurrais == mortosPesagens) return std::nullopt;
    return QCoreApplication::translate(
               "TF_ReclassificacaoPesagens",
               "Atenção! O Lote não pode ser encerrado: os currais têm %1 animal(is) "
               "morto(s) em viagem e as pesagens têm %2. Verifique!")
        .arg(mortosCurrais)
        .arg(mortosPesagens);
}

}  // namespace korva::orders::pesagem
