// The supplier-bank lookups of the bank pages, run on the server as the lookup dialog runs
// them, and the bar-code layout choice of the Safra and Sofisa slip pages.
#include "frame/lookups/LookupSql.h"
#include "modalities/layout/PassosBancos.h"
#include "modalities/rules/BancoFornecedor.h"
#include "platform/db/Query.h"
#include "regras_apoio.h"

using namespace korva;
using namespace korva::modalidades;
using namespace korva::modalidades::regras;
using apoio::entrada;

namespace {

struct PesquisaBanco : apoio::BancoDemo {
    // The codes a lookup lists for a word typed in the dialog's search box.
    QStringList codigos(FormaPesquisaBanco forma, const QString& palavra) {
        const PesquisaCodigo p = PesquisaBancoFornecedor(forma);
        db::Query q;
        q.setDatabase(&banco);
        q.SetSQL(p.sql);
        q.ParamByName("WordSearch")
            .SetAsString(frame::ValorWordSearch(palavra, frame::ModoPesquisa::Conteudo));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << q.Fields(p.resultField - 1).AsString();
        r.sort();
        return r;
    }
};

TEST_F(PesquisaBanco, EachFormFindsMixedCaseNamesByAnyCaseTypedAndReturnsTheCode) {
    const FormaPesquisaBanco formas[] = {FormaPesquisaBanco::Boleto, FormaPesquisaBanco::Conta,
                                         FormaPesquisaBanco::Doc};
    const std::pair<const char*, QStringList> casos[] = {
        {"brasil", {"1", "33", "399", "756"}},
        {"BRADESCO", {"237"}},
        {"Itaú", {"341"}},
        {"econômica", {"104"}},
        {"100%", {}},  // the wildcard typed is a character, not a pattern
        {"x' OR '1'='1", {}},
    };
    for (FormaPesquisaBanco f : formas) {
        const PesquisaCodigo p = PesquisaBancoFornecedor(f);
        EXPECT_EQ(p.sql.size(), 3);
        EXPECT_TRUE(p.sql.first().contains("/*PRG #6018 */"));
        EXPECT_EQ(p.resultField, 2);
        EXPECT_TRUE(p.wordSearch);
        for (const auto& [palavra, esperado] : casos)
            EXPECT_EQ(codigos(f, QString::fromUtf8(palavra)), esperado) << int(f) << " " << palavra;
    }
    EXPECT_EQ(umValor("SELECT count(*) FROM korva_fin.banco WHERE codigo_banco IN (1, 237)"), "2");
}

}  // namespace
