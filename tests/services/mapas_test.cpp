// The field maps as the module loads them: counts, order and a sample of rows of each list,
// and nothing left allocated after unloading.
#include "services/DeDadosParaJSON.h"

#include <gtest/gtest.h>

using namespace korva::services;

namespace {
void confere(const MapaCampos* m, int linha, const char* texto, const char* coluna, const char* api,
             TJSONTipoCampo tipo) {
    ASSERT_NE(m, nullptr);
    ASSERT_LT(linha, m->Count());
    EXPECT_EQ(m->Strings(linha), QString::fromUtf8(texto)) << linha;
    EXPECT_EQ(m->Objects(linha)->NomeColunaDataSet(), QString::fromUtf8(coluna)) << linha;
    EXPECT_EQ(m->Objects(linha)->NomeColunaAPI(), QString::fromUtf8(api)) << linha;
    EXPECT_EQ(m->Objects(linha)->TipoDoCampoJSON(), tipo) << linha;
}
}  // namespace

TEST(Mapas, TheThirteenListsHoldThePartsRowsInOrder) {
    const std::pair<MapaCampos*, int> contagens[] = {
        {MapaBoletoTitulo, 59},       {MapaBoletoImpressao, 1},
        {MapaBoletoCedente, 11},      {MapaBoletoConta, 10},
        {MapaBoletoConvenio, 15},     {MapaRastreioOrdem, 36},
        {MapaRastreioNotaFiscal, 3},  {MapaRastreioCarcaca, 23},
        {MapaRastreioPesagem, 5},     {MapaRastreioPesagemSemLote, 4},
        {MapaRastreioCarcacaLote, 4}, {MapaRastreioValidacao, 8},
        {MapaRastreioLado, 4}};
    int i = 0;
    for (auto [m, n] : contagens) {
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->Count(), n) << i++;
    }
    confere(MapaBoletoTitulo, 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento",
            tpString);
    confere(MapaBoletoTitulo, 22, "VALOR", "VALOR", "TituloValor", tpMoney);
    confere(MapaBoletoTitulo, 25, "", "", "TituloCodDesconto", tpString);
    confere(MapaBoletoTitulo, 37, "CODIGO_PROTESTO", "CODIGO_PROTESTO", "titulocodprotesto",
            tpString);
    confere(MapaBoletoTitulo, 58, "hibrido", "hibrido", "hibrido", tpBoolean);
    int vazias = 0;
    for (int k = 0; k < MapaBoletoTitulo->Count(); ++k)
        vazias += MapaBoletoTitulo->Objects(k)->NomeColunaDataSet().isEmpty() &&
                  MapaBoletoTitulo->Strings(k).isEmpty();
    EXPECT_EQ(vazias, 26);
    confere(MapaBoletoImpressao, 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO",
            "TipoImpressao", tpInteger);
    confere(MapaBoletoCedente, 10, "CedenteEmail", "", "", tpString);
    confere(MapaBoletoConta, 8, "ContaValidacaoAtiva", "", "", tpBoolean);
    confere(MapaBoletoConvenio, 8, "Conta", "", "", tpInteger);
    confere(MapaBoletoConvenio, 14, "ConvenioNossoNumeroBanco", "", "", tpBoolean);

    confere(MapaRastreioOrdem, 0, "NUMERO_ORDEM_PRODUCAO", "NUMERO_ORDEM_PRODUCAO", "nr_op",
            tpString);
    confere(MapaRastreioOrdem, 34, " ", " ", "dt_alteracao_escala", tpDate);
    confere(MapaRastreioOrdem, 35, "NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC",
            "id_monitoramento", tpString);
    int brancas = 0;
    for (int k = 0; k < MapaRastreioOrdem->Count(); ++k)
        brancas += MapaRastreioOrdem->Strings(k) == u" ";
    EXPECT_EQ(brancas, 5);
    confere(MapaRastreioNotaFiscal, 2, "SERIE", "SERIE", "serie", tpString);
    confere(MapaRastreioCarcaca, 5, "id_destino_mercado", "id_destino_mercado",
            "in_id_destino_mercado", tpNumeric);
    confere(MapaRastreioCarcaca, 22, "cod_barra_ind", "cod_barra_ind", "in_cod_barra_ind",
            tpString);
    confere(MapaRastreioPesagem, 4, "ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate",
            tpString);
    confere(MapaRastreioPesagemSemLote, 3, "PESO", "PESO", "in_peso", tpNumeric);
    confere(MapaRastreioCarcacaLote, 3, "ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate",
            tpString);
    confere(MapaRastreioValidacao, 3, "forn_nfs", "forn_nfs", "v_forn_nfes", tpString);
    confere(MapaRastreioLado, 3, "nr_lado", "nr_lado", "in_nr_lado", tpInteger);
}

TEST(Mapas, UnloadingFreesEveryListAndDescriptor) {
    const int vivos = MapaCampos::DescritoresVivos();
    EXPECT_EQ(vivos, 59 + 1 + 11 + 10 + 15 + 36 + 3 + 23 + 5 + 4 + 4 + 8 + 4);
    LiberaMapasBoleto();
    LiberaMapasRastreio();
    EXPECT_EQ(MapaCampos::DescritoresVivos(), 0);
    EXPECT_EQ(MapaBoletoTitulo, nullptr);
    EXPECT_EQ(MapaRastreioLado, nullptr);
    CarregaMapasBoleto();
    CarregaMapasRastreio();
    EXPECT_EQ(MapaCampos::DescritoresVivos(), vivos);
}
