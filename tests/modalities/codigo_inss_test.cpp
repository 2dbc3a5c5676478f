// The INSS payment code of the tax pages against the demo plant's codes, and the Unibanco GPS
// list, run on the server as the lookup dialog runs it.
#include "modalities/rules/Codigos.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "regras_apoio.h"

#include <map>
#include <set>

using namespace korva;
using namespace korva::modalidades;
using namespace korva::modalidades::regras;
using apoio::entrada;
using apoio::gravou;
using apoio::texto;

namespace {

struct CodigoInss : apoio::BancoDemo {
    RespostaRegra sai(const QVariant& codigo, SaidaCodigoInss saida) {
        return SaiCodigoPagamentoInss(banco,
                                      entrada({{"CODIGO_PARAMETRO_PAG_INSS", codigo},
                                               {"ID_PARAMETRO_PAGAMENTO_INSS", 9},
                                               {"DESCRICAO_PARAMETRO_PAG_INSS", "ANTERIOR"}},
                                              false),
                                      saida);
    }
};

TEST_F(CodigoInss, LeavingTheCodeEditFoundNotFoundAndNothingToDo) {
    struct Caso {
        QVariant codigo;
        SaidaCodigoInss saida;
        QString id;
        QString descricao;
        bool mensagem;
    };
    for (const Caso& c : {
             Caso{2100, SaidaCodigoInss::A, "1", "Empresas em geral - CNPJ", false},
             Caso{"2607", SaidaCodigoInss::B, "4", "Comercialização da Produção Rural - CNPJ",
                  false},
             Caso{4321, SaidaCodigoInss::A, "", "", true},
             Caso{4321, SaidaCodigoInss::B, "", "", false},
             Caso{"21A", SaidaCodigoInss::A, "", "", true},
             Caso{0, SaidaCodigoInss::A, "9", "ANTERIOR", false},
             Caso{"", SaidaCodigoInss::A, "9", "ANTERIOR", false},
             Caso{QVariant(), SaidaCodigoInss::A, "9", "ANTERIOR", false},
         }) {
        SCOPED_TRACE(c.codigo.toString().toStdString());
        const auto r = sai(c.codigo, c.saida);
        EXPECT_EQ(texto(r, "ID_PARAMETRO_PAGAMENTO_INSS"), c.id);
        EXPECT_EQ(texto(r, "DESCRICAO_PARAMETRO_PAG_INSS"), c.descricao);
        EXPECT_EQ(r.saida.registro.valor("CODIGO_PARAMETRO_PAG_INSS"),
                  c.codigo);  // the typed code stays
        EXPECT_EQ(r.mensagens.size(), c.mensagem ? 1 : 0);
        if (c.mensagem) {
            EXPECT_EQ(
                r.mensagens[0],
                (Mensagem{"Atenção! \rCódigo de Pagamento não localizado!", TipoCaixa::Erro, {}}));
        }
        EXPECT_FALSE(r.aborta);
    }
}

TEST_F(CodigoInss, ADatabaseErrorReachesTheErrorWindowAndIsNeverNotFound) {
    korva::test::ownerExec(
        nome, "ALTER TABLE korva_rh.parametro_pagamento_inss RENAME TO parametro_pagamento_inss_x");
    for (SaidaCodigoInss s : {SaidaCodigoInss::A, SaidaCodigoInss::B})
        EXPECT_THROW(sai(2100, s), db::ServerError);
}

TEST_F(CodigoInss, TheLookupFindsDescriptionsWhateverTheirCaseAndItsChoiceRunsTheExit) {
    const PesquisaCodigo p = PesquisaCodigoPagamentoInss(PaginaBanco::Banrisul);
    EXPECT_EQ(p.foco, "edtBanrisulTributoCodPagamento");
    EXPECT_EQ(p.resultField, 1);
    EXPECT_TRUE(p.wordSearch);
    db::Query q;
    q.setDatabase(&banco);
    q.SetSQL(p.sql);
    q.ParamByName("WordSearch").SetAsString("%RURAL%");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Código").AsString(), "2607");

    const auto r = EscolheCodigoPagamentoInss(banco, entrada({}, false), PaginaBanco::Banrisul,
                                              q.FieldByName("Código").Value());
    EXPECT_EQ(r.saida.registro.valor("CODIGO_PARAMETRO_PAG_INSS"), QVariant(qlonglong(2607)));
    EXPECT_EQ(texto(r, "ID_PARAMETRO_PAGAMENTO_INSS"), "4");
    EXPECT_EQ(r.saida.gravacoes.first().first, "CODIGO_PARAMETRO_PAG_INSS");
    EXPECT_EQ(r.foco, "edtBanrisulTributoCodPagamento");
    const auto cancelada =
        EscolheCodigoPagamentoInss(banco, entrada({}, false), PaginaBanco::Itau, QVariant());
    EXPECT_TRUE(cancelada.saida.gravacoes.isEmpty());
    // The HSBC code tells an unknown code silently.
    const auto hsbc =
        EscolheCodigoPagamentoInss(banco, entrada({}, false), PaginaBanco::Hsbc, 7777);
    EXPECT_TRUE(hsbc.mensagens.isEmpty());
    EXPECT_TRUE(gravou(hsbc, "ID_PARAMETRO_PAGAMENTO_INSS"));
}

TEST_F(CodigoInss, SevenPagesHaveACodeEditAndOnlyHsbcTellsSilently) {
    EXPECT_EQ(CamposCodigoInss().size(), 7);
    for (const CampoCodigoInss& c : CamposCodigoInss())
        EXPECT_EQ(c.saida == SaidaCodigoInss::B, c.pagina == PaginaBanco::Hsbc)
            << c.edicao.toStdString();
    EXPECT_EQ(CampoCodigoInssDaPagina(PaginaBanco::Unibanco), nullptr);
    EXPECT_FALSE(CampoCodigoInssDaPagina(PaginaBanco::Hsbc)->maiusculas);
}

TEST_F(CodigoInss, TheUnibancoListRunsOnTheServerOrderedByDocumentType) {
    const PesquisaCodigo p = PesquisaCodigoGpsUnibanco();
    EXPECT_FALSE(p.wordSearch);
    EXPECT_EQ(p.sql.size(), 1);
    db::Query q;
    q.setDatabase(&banco);
    q.SetSQL(p.sql);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 74);
    EXPECT_EQ(q.FieldByName("Tipo documento").AsString(), "1");
    EXPECT_EQ(q.FieldByName("Código").AsString(), "1201");
    EXPECT_EQ(q.FieldByName("Descrição").AsString(),
              "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)");
    QString anterior;
    std::map<QString, QString> descricoes;
    for (q.First(); !q.Eof(); q.Next()) {
        EXPECT_LE(anterior, q.FieldByName("Tipo documento").AsString());
        anterior = q.FieldByName("Tipo documento").AsString();
        descricoes[q.FieldByName("Código").AsString()] = q.FieldByName("Descrição").AsString();
    }
    EXPECT_EQ(descricoes["1007"], "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP");
    EXPECT_TRUE(descricoes["9016"].startsWith("Devolução de pagamento de benefício"));
    EXPECT_EQ(descricoes["2100"], "");

    EXPECT_EQ(PesquisaTipoDocumentoGpsUnibanco().resultField, 3);
    EXPECT_EQ(PesquisaTipoDocumentoGpsUnibanco().foco, "dbeTipoDocUnb");
    EXPECT_EQ(texto(EscolheCodigoGpsUnibanco(entrada({}), 1007), "CODIGO_RECEITA_TRIBUTO"), "1007");
    EXPECT_EQ(texto(EscolheTipoDocumentoGpsUnibanco(entrada({}), "7"), "TIPO_DOCUMENTO"), "7");
    EXPECT_TRUE(EscolheCodigoGpsUnibanco(entrada({}), QVariant()).saida.gravacoes.isEmpty());
}

TEST(CodigosGps, SeventyFourCodesByDocumentTypeThreeDescribed) {
    std::map<QString, int> porTipo;
    std::set<int> codigos;
    int descritos = 0;
    for (const CodigoGpsUnibanco& c : CodigosGpsUnibanco()) {
        ++porTipo[c.tipoDocumento];
        codigos.insert(c.codigo);
        descritos += c.descricao.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(codigos.size(), 74u);
    EXPECT_EQ(porTipo,
              (std::map<QString, int>{
                  {"7", 12}, {"1", 4}, {"3", 29}, {"6", 11}, {"9", 2}, {"2", 13}, {"8", 3}}));
    EXPECT_EQ(descritos, 3);
}

TEST(CodigosDados, TheCodeTablesLoadWithTheirValues) {
    struct Caso {
        const char* tabela;
        int quantos;
        const char* valor;
        const char* descricao;
    };
    for (const Caso& c :
         {Caso{"modalidade_cnab240", 32, "47", "Pix QR-CODE"},
          Caso{"tipo_chave", 5, "05", "Dados Bancários"},
          Caso{"tipo_conta_credito", 2, "2", "2 - Poupança"},
          Caso{"tipo_conta_santander", 2, "PP", "2 - Poupança"},
          Caso{"tipo_conta_doc_bradesco", 6, "13",
               "Conta depósito judicial/Dep. consignação conjunta"},
          Caso{"tipo_conta_pix", 3, "02", "Conta Pagamento"},
          Caso{"tipo_contribuinte", 8, "1", "CNPJ"},
          Caso{"tipo_contribuinte_cpf_1", 8, "1", "CPF"},
          Caso{"codigo_compensacao_banrisul", 3, "009", "PIX"},
          Caso{"finalidade_doc_pagfor", 15, "99", "Outros"},
          Caso{"finalidade_doc_pagfor_judicial", 2, "12", "DOC para Depósito Judicial"},
          Caso{"finalidade_doc_cnab240", 17, "19",
               "Pagamento de prebenda (Remuneração a padres e sacerdotes)"},
          Caso{"finalidade_doc_bb", 10, "22", "Pagamento de Contas, Tributos e Impostos"},
          Caso{"finalidade_doc_real", 14, "30", "Pagamento Salários"},
          Caso{"finalidade_doc_santander", 13, "98", "Pagamentos Diversos"},
          Caso{"finalidade_doc_itau", 11, "20", "Fornecedores"},
          Caso{"finalidade_doc_tributo_boleto", 4, "14", "Consulta de Tributos a pagar"},
          Caso{"finalidade_doc_boleto", 3, "22", "Tributos"},
          Caso{"finalidade_doc_tributo", 3, "22", "Pagamento de Tributos"},
          Caso{"finalidade_doc_hsbc", 19, "95", "Pagamento da Guia da Previdência Social"},
          Caso{"finalidade_doc_unibanco", 6, "4", "Seviços"}}) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(TabelaCodigos(c.tabela).size(), c.quantos);
        EXPECT_EQ(DescricaoCodigo(c.tabela, c.valor), QString::fromUtf8(c.descricao));
    }
    EXPECT_EQ(DescricaoCodigo("finalidade_doc_santander", "30"), "");
    EXPECT_EQ(ItemDoCodigo("campo_livre_doc", "D"), 1);
    EXPECT_EQ(ItemDoCodigo("campo_livre_doc", ""), -1);
    EXPECT_TRUE(TabelaCodigos("nao_existe").isEmpty());
}

}  // namespace

namespace {

TEST_F(CodigoInss, HostileCodesAndSearchWordsAreBoundNeverRun) {
    const auto r = sai("2100; DELETE FROM korva_rh.parametro_pagamento_inss", SaidaCodigoInss::A);
    EXPECT_EQ(r.mensagens.size(), 1);
    db::Query q;
    q.setDatabase(&banco);
    q.SetSQL(PesquisaCodigoPagamentoInss(PaginaBanco::Itau).sql);
    q.ParamByName("WordSearch").SetAsString("%' OR '1'='1%");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(umValor("SELECT count(*) FROM korva_rh.parametro_pagamento_inss"), "5");
}

}  // namespace
