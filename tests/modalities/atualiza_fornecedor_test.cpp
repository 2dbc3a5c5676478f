// "&Atualizar Fornecedor" against the demo plant's supplier register: which branch writes,
// what an empty or malformed value does, and what the user is told.
#include "modalities/codes/ChavePix.h"
#include "modalities/rules/AtualizaFornecedor.h"
#include "platform/ui/Language.h"
#include "regras_apoio.h"

#include <vector>

using namespace korva::modalidades;
using namespace korva::modalidades::regras;
using apoio::entrada;
using apoio::texto;

namespace {

struct AtualizaFornecedorBanco : apoio::BancoDemo {
    // Supplier 103 of the demo plant: bank 341, branch 3283-4, account 62345-7, its CNPJ as a
    // PIX key of type 03.
    QString fornecedor() {
        return umValor(
            "SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, "
            "conta_corrente_fornecedor, digito_conta_corrente, coalesce(tipo_chave, '-'), "
            "coalesce(chave_pix, '-')) FROM korva_mat.fornecedor WHERE codigo_fornecedor = 103");
    }
    RespostaRegra atualiza(const QVariantMap& campos, const QVariant& codigoFornecedor = 103) {
        return AtualizaFornecedor(
            banco, entrada(campos, false, {{"CODIGO_FORNECEDOR", codigoFornecedor}}));
    }
};

const QString kAntes = QStringLiteral("341|3283|4|62345|7|03|02822512000169");

QVariantMap registro(qlonglong bancoModalidade, const char* forma) {
    return {{"CODIGO_BANCO_MODALIDADE", bancoModalidade},
            {"MODALIDADE_PAGAMENTO", forma},
            {"CODIGO_BANCO_FORNECEDOR", 1},
            {"CODIGO_AGENCIA_FORNECEDOR", "0123"},
            {"DIGITO_AGENCIA_FORNECEDOR", "X"},
            {"CONTA_CORRENTE_FORNECEDOR", "98765"},
            {"DIGITO_CONTA_FORNECEDOR", "0"},
            {"TIPO_CHAVE", "02"},
            {"CHAVE_PIX", "compras@santaluzia.com.br"}};
}

QStringList textos(const RespostaRegra& r) {
    QStringList t;
    for (const Mensagem& m : r.mensagens) t << m.texto;
    return t;
}

TEST_F(AtualizaFornecedorBanco, OnlyFourBanksTakeThePixBranchAndOnlyForThePixForms) {
    struct Caso {
        qlonglong banco;
        const char* forma;
        bool pix;
    };
    for (const Caso& c :
         {Caso{341, "45", true}, Caso{237, "47", true}, Caso{41, "45", true}, Caso{637, "47", true},
          Caso{237, "01", false}, Caso{341, "4", false}, Caso{1, "45", false},
          Caso{33, "45", false}, Caso{756, "47", false}, Caso{0, "45", false}})
        EXPECT_EQ(AtualizaChavePix(c.banco, c.forma), c.pix) << c.banco << " " << c.forma;
}

TEST_F(AtualizaFornecedorBanco, TheBankAccountIsWrittenWithItsZerosAndThePixKeyLeftAlone) {
    ASSERT_EQ(fornecedor(), kAntes);
    for (auto [bancoModalidade, forma] :
         std::vector<std::pair<qlonglong, const char*>>{{237, "01"}, {1, "45"}}) {
        korva::test::exec(
            conn,
            "UPDATE korva_mat.fornecedor SET codigo_banco = 341 WHERE codigo_fornecedor = 103");
        const auto r = atualiza(registro(bancoModalidade, forma));
        EXPECT_EQ(textos(r), QStringList{kMsgDadosAtualizados}) << bancoModalidade;
        EXPECT_EQ(r.mensagens[0].tipo, TipoCaixa::Aviso);
        EXPECT_EQ(fornecedor(), "1|0123|X|98765|0|03|02822512000169") << bancoModalidade;
        EXPECT_TRUE(r.saida.gravacoes.isEmpty());
    }
}

TEST_F(AtualizaFornecedorBanco, AnEmptyBankIsLeftOutAndSaidSo) {
    QVariantMap campos = registro(237, "01");
    campos.insert("CODIGO_BANCO_FORNECEDOR", QVariant());
    const auto r = atualiza(campos);
    EXPECT_EQ(textos(r), (QStringList{kMsgCamposNaoGravados.arg("Banco"), kMsgDadosAtualizados}));
    EXPECT_EQ(fornecedor(), "341|0123|X|98765|0|03|02822512000169");
}

TEST_F(AtualizaFornecedorBanco, ABranchOrAccountThatIsNoNumberWritesNothing) {
    struct Caso {
        const char* coluna;
        QVariant valor;
        QString naMensagem;
    };
    for (const Caso& c : {Caso{"CONTA_CORRENTE_FORNECEDOR", "98765-0", "'98765-0'"},
                          Caso{"CONTA_CORRENTE_FORNECEDOR", QVariant(), "''"},
                          Caso{"CODIGO_AGENCIA_FORNECEDOR", "", "''"},
                          Caso{"CODIGO_AGENCIA_FORNECEDOR", "12 3", "'12 3'"}}) {
        QVariantMap campos = registro(237, "01");
        campos.insert(c.coluna, c.valor);
        const auto r = atualiza(campos);
        ASSERT_EQ(r.mensagens.size(), 1) << c.coluna;
        EXPECT_EQ(r.mensagens[0].tipo, TipoCaixa::Aviso);
        EXPECT_TRUE(r.mensagens[0].texto.startsWith(
            "Não foi possível atualizar os dados no cad. do fornecedor! ("));
        EXPECT_TRUE(r.mensagens[0].texto.contains(c.naMensagem))
            << r.mensagens[0].texto.toStdString();
        EXPECT_TRUE(r.aborta);
        EXPECT_EQ(fornecedor(), kAntes);
    }
}

TEST_F(AtualizaFornecedorBanco, NoMatchingSupplierIsNeverReportedAsUpdated) {
    for (const QVariant& codigo : {QVariant(999999), QVariant()}) {
        const auto conta = atualiza(registro(237, "01"), codigo);
        EXPECT_EQ(textos(conta), QStringList{kMsgFornecedorNaoAtualizado});
        const auto pix = atualiza(registro(341, "45"), codigo);
        EXPECT_EQ(textos(pix), QStringList{kMsgFornecedorNaoAtualizado});
    }
    EXPECT_EQ(fornecedor(), kAntes);
}

TEST_F(AtualizaFornecedorBanco, AFailedUpdateShowsOnlyTheDatabasesError) {
    QVariantMap campos = registro(237, "01");
    campos.insert("CODIGO_BANCO_FORNECEDOR", 998);  // no such bank in the register
    const auto r = atualiza(campos);
    ASSERT_EQ(r.mensagens.size(), 1);
    EXPECT_TRUE(r.mensagens[0].texto.startsWith("Erro ao atualizar os dados do fornecedor. ("));
    EXPECT_EQ(r.mensagens[0].tipo, TipoCaixa::Simples);
    EXPECT_EQ(fornecedor(), kAntes);
}

TEST_F(AtualizaFornecedorBanco, ThePixKeyIsWrittenInUpperCaseWithNoMessage) {
    const auto r = atualiza(registro(341, "45"));
    EXPECT_TRUE(r.mensagens.isEmpty());
    EXPECT_EQ(texto(r, "CHAVE_PIX"), "COMPRAS@SANTALUZIA.COM.BR");
    EXPECT_EQ(fornecedor(), "341|3283|4|62345|7|02|COMPRAS@SANTALUZIA.COM.BR");
}

TEST_F(AtualizaFornecedorBanco, AnEmptyKeyOrKeyTypeNeverWipesTheSuppliersKey) {
    struct Caso {
        QVariant tipo;
        QVariant chave;
        QString faltam;
        QString depois;
    };
    const std::vector<Caso> casos{
        {QVariant(), QVariant(), "Tipo Chave, Chave Pix", kAntes},
        {"", "   ", "Tipo Chave, Chave Pix", kAntes},
        {"04", QVariant(), "Chave Pix", "341|3283|4|62345|7|04|02822512000169"},
        {QVariant(), "7d9f0c2a-4b1e", "Tipo Chave", "341|3283|4|62345|7|04|7D9F0C2A-4B1E"},
    };
    for (const Caso& c : casos) {
        QVariantMap campos = registro(341, "47");
        campos.insert("TIPO_CHAVE", c.tipo);
        campos.insert("CHAVE_PIX", c.chave);
        const auto r = atualiza(campos);
        EXPECT_EQ(textos(r), QStringList{kMsgCamposNaoGravados.arg(c.faltam)})
            << c.faltam.toStdString();
        EXPECT_EQ(fornecedor(), c.depois);
    }
}

// The names of the fields left out read in the module's language, like the message around them.
TEST_F(AtualizaFornecedorBanco, TheFieldsLeftOutAreNamedInTheModulesLanguage) {
    auto& idioma = korva::ui::LangDispatcher::Main();
    idioma.SetActiveLanguage(korva::ui::langEnglish);
    QVariantMap campos = registro(341, "47");
    campos.insert("TIPO_CHAVE", QVariant());
    campos.insert("CHAVE_PIX", QVariant());
    const auto pix = atualiza(campos);
    campos = registro(237, "01");
    campos.insert("CODIGO_BANCO_FORNECEDOR", QVariant());
    const auto conta = atualiza(campos);
    idioma.SetActiveLanguage(korva::ui::langPortuguese);
    EXPECT_EQ(textos(pix), QStringList{"Attention! The blank fields were not written to the "
                                       "supplier register: Key Type, PIX Key."});
    ASSERT_FALSE(conta.mensagens.empty());
    EXPECT_EQ(conta.mensagens.front().texto,
              "Attention! The blank fields were not written to the supplier register: Bank.");
}

TEST_F(AtualizaFornecedorBanco, AMalformedKeyGetsItsBoxThenTheWarningAndWritesNothing) {
    QVariantMap campos = registro(237, "45");
    campos.insert("CHAVE_PIX", "compras.santaluzia.com.br");
    const auto r = atualiza(campos);
    ASSERT_EQ(r.mensagens.size(), 2);
    EXPECT_EQ(r.mensagens[0], (Mensagem{kMsgChaveEmail, TipoCaixa::Erro, {}}));
    EXPECT_EQ(r.mensagens[1].texto, kMsgFalhaAtualizaFornecedor.arg("Operation aborted"));
    EXPECT_TRUE(r.aborta);
    EXPECT_TRUE(r.saida.gravacoes.isEmpty());
    EXPECT_EQ(fornecedor(), kAntes);
}

}  // namespace

namespace {

TEST_F(AtualizaFornecedorBanco, HostileTextIsStoredAsTypedAndRunsNothing) {
    QVariantMap campos = registro(341, "45");
    const QString chave = QStringLiteral("a'); DELETE FROM korva_mat.fornecedor; --@x.com");
    campos.insert("CHAVE_PIX", chave);
    EXPECT_TRUE(atualiza(campos).mensagens.isEmpty());
    EXPECT_EQ(fornecedor(), "341|3283|4|62345|7|02|" + chave.toUpper());
    EXPECT_EQ(umValor("SELECT count(*) FROM korva_mat.fornecedor"), "13");

    QVariantMap conta = registro(237, "01");
    conta.insert("DIGITO_AGENCIA_FORNECEDOR", "'");
    conta.insert("DIGITO_CONTA_FORNECEDOR", "--");
    EXPECT_EQ(textos(atualiza(conta)), QStringList{kMsgDadosAtualizados});
    EXPECT_EQ(umValor("SELECT digito_agencia || digito_conta_corrente FROM korva_mat.fornecedor "
                      "WHERE codigo_fornecedor = 103"),
              "'--");
    EXPECT_EQ(umValor("SELECT count(*) FROM korva_mat.fornecedor"), "13");
}

}  // namespace

namespace {

// Two sessions: the window's reads the supplier row's version, another changes the row, and
// the window's update is refused, leaving the other session's data; a version read afresh
// writes.
TEST_F(AtualizaFornecedorBanco, ASupplierChangedByAnotherSessionMeanwhileIsRefusedNotOverwritten) {
    PGconn* outra = korva::test::connect(nome);
    for (auto [bancoModalidade, forma] :
         std::vector<std::pair<qlonglong, const char*>>{{237, "01"}, {341, "45"}}) {
        SCOPED_TRACE(forma);
        const QString versao = LeVersaoFornecedor(banco, 103);
        ASSERT_FALSE(versao.isEmpty());
        korva::test::exec(outra,
                          "UPDATE korva_mat.fornecedor SET codigo_agencia = 4444, chave_pix = "
                          "'OUTRA@SESSAO.COM' WHERE codigo_fornecedor = 103");
        const QString daOutra = fornecedor();
        const auto r = AtualizaFornecedor(
            banco, entrada(registro(bancoModalidade, forma), false, {{"CODIGO_FORNECEDOR", 103}}),
            versao);
        EXPECT_EQ(textos(r), QStringList{kMsgFornecedorAlterado.arg("103")});
        EXPECT_EQ(fornecedor(), daOutra) << "the other session's change stays";
        // Read again, the version lets the update through.
        const auto depois = AtualizaFornecedor(
            banco, entrada(registro(bancoModalidade, forma), false, {{"CODIGO_FORNECEDOR", 103}}),
            LeVersaoFornecedor(banco, 103));
        EXPECT_FALSE(textos(depois).contains(kMsgFornecedorAlterado.arg("103")));
        EXPECT_NE(fornecedor(), daOutra);
    }
    EXPECT_EQ(LeVersaoFornecedor(banco, 999999), QString());
    PQfinish(outra);
}

}  // namespace
