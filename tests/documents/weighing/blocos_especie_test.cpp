// The species blocks of the default list from one grouped statement are, row by row and to the
// last digit, what the per-species statements give: a lot of three species and a species with
// sanitary animals only, weighings without species, classification, quality or a weight, second
// halves typified and qualified apart; by halves and by whole carcasses, over the whole lot and
// over a range of it.
#include "documents/weighing/Consulta.h"
#include "documents/weighing/RomaneioSql.h"
#include "tests/documents/weighing/romaneio_fixture.h"

using namespace korva::documents;
using namespace romaneio;

namespace {

struct BlocosEspecie : ::testing::Test, Banco {
    void SetUp() override {
        sql(R"(
insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
       id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_gado_b, id_qualidade_carcaca_b, carcaca1, carcaca2,
       peso1, peso2)
select 3000000 + g, 71001, case when g % 50 = 0 then null when g % 41 = 0 then 5 else 1 + g % 3 end,
       case when g % 37 = 0 then null else (1 + g % 3) * 10 + 1 + g % 2 end,
       case when g % 13 = 0 then 1 when g % 17 = 0 then null else 24 end,
       case when g % 2 = 0 then 54 when g % 19 = 0 then null else 52 end,
       case when g % 7 = 0 then 51 end, case when g % 11 = 0 then 2 end,
       2 * g - 1, 2 * g, 120 + g % 30 + 0.5, case when g % 23 = 0 then null else 121 + g % 29 + 0.125 end
  from generate_series(1, 400) g;
insert into korva_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca,
       peso_medio)
values (71001, 1, 54, 24, 250.125), (71001, 4, 53, null, 199.5), (71001, 2, null, 3, 180),
       (71001, 1, 57, 1, 210.333);)");
    }
    static Consulta::Parametros faixa(qint64 especie, qint64 primeira, qint64 ultima, int meias) {
        return {{"ID_LOTE_ABATE", kLote},
                {"ID_ESPECIE_GADO", especie},
                {"PRIMEIRA_CABECA", primeira},
                {"ULTIMA_CABECA", ultima},
                {"MEIAS", meias}};
    }
};

// The columns of a row as exact texts, for comparing.
std::string linha(const Consulta& q, std::initializer_list<const char*> colunas) {
    std::string out;
    for (const char* c : colunas) {
        const bool texto = std::string(c) == "DESCRICAO";
        const auto n = texto ? std::nullopt : q.Numero(c);
        out += std::string(c) + "=" +
               (texto ? q.Texto(c).toStdString()
                : n   ? n->toString()
                      : "<null>") +
               " ";
    }
    return out;
}

}  // namespace

TEST_F(BlocosEspecie, EveryBlockIsWhatItsOwnStatementGives) {
    const struct { qint64 primeira, ultima; } faixas[] = {{3000001, 3000400}, {3000101, 3000250}};
    for (const auto& f : faixas)
        for (int meias = 0; meias <= 1; ++meias) {
            SCOPED_TRACE(::testing::Message()
                         << f.primeira << ".." << f.ultima << " meias " << meias);
            std::vector<std::string> esperadas, obtidas;
            Consulta especies(sql::Q_TotalEspecie, faixa(0, f.primeira, f.ultima, meias));
            for (; !especies.Fim(); especies.Proxima()) {
                const qint64 e = especies.Inteiro("id_especie_gado");
                const auto p = faixa(e, f.primeira, f.ultima, meias);
                const std::string de =
                    std::to_string(e) + " " + especies.Texto("DESCRICAO").toStdString();
                Consulta t(sql::Q_Totalizacao, p);
                esperadas.push_back(de + " 0 " +
                                    linha(t, {"Qtde Cabeças", "Total Final", "Média"}));
                for (Consulta c(sql::Q_CalcTotalClassif, p); !c.Fim(); c.Proxima())
                    esperadas.push_back(de + " 1 " +
                                        linha(c, {"DESCRICAO", "Quantidade", "Peso", "Média"}));
                for (Consulta c(sql::Q_TotalTipificacao, p); !c.Fim(); c.Proxima())
                    esperadas.push_back(de + " 2 " + linha(c, {"DESCRICAO", "Quantidade", "Peso"}));
                for (Consulta c(sql::Q_TotalQualidade, p); !c.Fim(); c.Proxima())
                    esperadas.push_back(de + " 3 " +
                                        linha(c, {"DESCRICAO", "Quantidade", "Peso", "Média"}));
            }
            for (Consulta b(sql::kBlocosEspecie, faixa(0, f.primeira, f.ultima, meias)); !b.Fim();
                 b.Proxima()) {
                const std::string de = std::to_string(b.Inteiro("ESPECIE")) + " " +
                                       b.Texto("ESPECIE_DESCRICAO").toStdString() + " " +
                                       std::to_string(b.Inteiro("BLOCO")) + " ";
                obtidas.push_back(de +
                                  (b.Inteiro("BLOCO") == 0
                                       ? linha(b, {"Qtde Cabeças", "Total Final", "Média"})
                                   : b.Inteiro("BLOCO") == 2
                                       ? linha(b, {"DESCRICAO", "Quantidade", "Peso"})
                                       : linha(b, {"DESCRICAO", "Quantidade", "Peso", "Média"})));
            }
            EXPECT_EQ(obtidas, esperadas);
            EXPECT_GE(esperadas.size(), 20u);  // four species, every kind of block
        }
}
