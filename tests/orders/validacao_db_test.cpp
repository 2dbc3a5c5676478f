// The save and delete checks of the order list on the demo plant, against the server.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/ConsultaCadastro.h"
#include "orders/list/OrdemCompra.h"
#include "platform/ui/Dialogs.h"
#include "tests/orders/lista_fixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

struct Salvar : test::ListaFixture {
    void edita(qint64 id) {
        ASSERT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(double(id)))) << id;
        w->MainTable->Edit();
    }
    // Saves the row as the detail window does; false when the checks refused.
    bool grava() {
        try {
            frame::GravaRegistro(*w->MainTable, {});
            return true;
        } catch (const db::Abort&) {
            return false;
        }
    }
    std::string ultimo() {
        return ui::Dialogs::last() ? ui::Dialogs::last()->text.toStdString() : std::string();
    }
    void dataAbate(int dias) {
        f("Data Abate").SetAsDateTime(QDateTime(hoje.addDays(dias), QTime(0, 0)));
    }
};

}  // namespace

TEST_F(Salvar, SlaughterDateWindowOfTheCompany) {
    sql("update korva_pec.parametros set dias_limite_abate = 3 where codigo_empresa = 1");
    abre();
    const QString janela =
        QStringLiteral("A Data do Abate deve estar entre: %1 A %2")
            .arg(hoje.addDays(-3).toString("dd/MM/yyyy"), hoje.addDays(3).toString("dd/MM/yyyy"));
    for (auto [dias, passa] : {std::pair{3, true}, {4, false}, {-3, true}, {-4, false}}) {
        edita(15227);
        dataAbate(dias);
        ui::Dialogs::clearLog();
        EXPECT_EQ(grava(), passa) << dias;
        if (!passa) {
            ASSERT_TRUE(ui::Dialogs::last());
            EXPECT_EQ(ultimo(), janela.toStdString());
            EXPECT_EQ(w->MainTable->State(), db::DatasetState::Edit) << "the row stays in edit";
            EXPECT_EQ(f("Data Abate").AsDate(), hoje.addDays(dias)) << "with the typed date";
            w->MainTable->Cancel();
            w->MainTable->CancelUpdates();
        } else {
            EXPECT_EQ(valor("select data_abate::date - current_date from "
                            "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
                      std::to_string(dias));
        }
    }
}

TEST_F(Salvar, RegistryAnswersAndNaturalPersons) {
    sql("update korva_ven.parametros set consultar_sefaz_oc_originacao = 1 where codigo_empresa "
        "= 1;"
        "update korva_pec.ordem_compra_gado set id_entidade_proprietario = 103, "
        "id_propriedade_rural = 504 where id_ordem_compra_gado = 15238;"
        "update korva_pec.ordem_compra_gado set id_entidade_proprietario = 101, "
        "id_propriedade_rural = 501 where id_ordem_compra_gado = 15227;");
    int status = 0;
    QStringList chamadas;
    InstalaConsultaCnpj([&](QWidget* owner, const QString& cnpj, const QString& uf, double emp) {
        EXPECT_EQ(owner, w) << "the registry window belongs to the list";
        chamadas << cnpj + "/" + uf + "/" + QString::number(emp);
        return status;
    });
    abre();
    status = 1;
    edita(15238);
    f("ID_PROPRIEDADE_RURAL").SetAsFloat(505);
    EXPECT_FALSE(grava());
    EXPECT_EQ(ultimo(),
              "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente "
              "novamente.");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_TRUE(chamadas[0].endsWith("/1")) << chamadas[0].toStdString();
    status = 9;  // no communication: the save goes on without the check
    EXPECT_TRUE(grava());
    EXPECT_EQ(chamadas.size(), 2);
    EXPECT_EQ(valor("select id_propriedade_rural from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15238"),
              "505");

    status = 1;
    edita(15227);  // a natural person is never checked
    f("ID_PROPRIEDADE_RURAL").SetAsFloat(502);
    EXPECT_TRUE(grava());
    EXPECT_EQ(chamadas.size(), 2);
}

namespace {
const char* kRecebimento =
    "insert into korva_pec.recebimento_gado (id_ordem_compra_gado, id_propriedade_rural, "
    "id_entidade_proprietario, pecuarista_principal, quantidade) values (15242, 506, 104, 0, 30);"
    "insert into korva_pec.recebimento_gado (id_ordem_compra_gado, id_propriedade_rural, "
    "id_entidade_proprietario, pecuarista_principal, quantidade) values (15242, 506, 104, 0, 12);"
    "insert into korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, "
    "id_propriedade_rural, numero) values (15242, 104, 506, '5531');"
    "update korva_pec.ordem_compra_gado set id_destino_abate = 1 where id_ordem_compra_gado = "
    "15242;";
}

TEST_F(Salvar, RancherChangeRewritesReceptionsOnYesOnly) {
    sql(kRecebimento);
    abre();
    auto trocaPecuarista = [&] {
        edita(15242);
        f("Código Pecuarista").SetAsFloat(2001);
        f("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(101);
        f("ID_PECUARISTA").SetAsFloat(101);
        f("ID_PROPRIEDADE_RURAL").SetAsFloat(501);
    };
    const std::string donos =
        "select string_agg(id_propriedade_rural || '/' || id_entidade_proprietario, ' ' order by "
        "id_recebimento_gado) || ' ' || (select string_agg(id_propriedade_rural || '/' || "
        "id_entidade, ' ') from korva_pec.nota_fiscal_produtor where id_ordem_compra_gado = "
        "15242) from korva_pec.recebimento_gado where id_ordem_compra_gado = 15242";
    trocaPecuarista();
    ui::Dialogs::queueAnswer(ui::mrNo);
    EXPECT_FALSE(grava());
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith("Será necessário atualizar o Pecuarista"));
    EXPECT_EQ(w->MainTable->State(), db::DatasetState::Edit);
    EXPECT_EQ(f("ID_PROPRIEDADE_RURAL").AsInteger(), 501) << "No keeps the typed values";
    EXPECT_EQ(valor(donos), "506/104 506/104 506/104");
    EXPECT_EQ(valor("select id_entidade_proprietario from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15242"),
              "104");

    ui::Dialogs::queueAnswer(ui::mrYes);
    EXPECT_TRUE(grava()) << ultimo();
    EXPECT_EQ(valor(donos), "501/101 501/101 501/101");
}

TEST_F(Salvar, NoQuestionWhenTheOrderHasASettlement) {
    sql(kRecebimento);
    sql("insert into korva_pec.acerto (id_ordem_compra_gado, codigo_empresa) values (15242, 1)");
    abre();
    edita(15242);
    f("Código Pecuarista").SetAsFloat(2001);
    f("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(101);
    f("ID_PECUARISTA").SetAsFloat(101);
    f("ID_PROPRIEDADE_RURAL").SetAsFloat(501);
    EXPECT_TRUE(grava()) << ultimo();
    EXPECT_EQ(ui::Dialogs::log().size(), 0);
    EXPECT_EQ(valor("select string_agg(distinct id_propriedade_rural::text, ' ') from "
                    "korva_pec.recebimento_gado where id_ordem_compra_gado = 15242"),
              "506");
}

TEST_F(Salvar, ASecondSessionsSituationChangeRefusesTheSave) {
    abre();
    edita(15251);
    f("Observação").SetAsString("Embarque confirmado");
    PGconn* outra = test::connect(name);
    test::exec(outra, "call korva_pec.pkg_ordem_compra_gado__fechar(15251)");
    PQfinish(outra);
    EXPECT_FALSE(grava());
    EXPECT_EQ(ultimo(),
              "ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por "
              "Outro processo!");
    EXPECT_EQ(f("Observação").AsString(), "Embarque confirmado");
    EXPECT_EQ(valor("select coalesce(observacao, '') from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15251"),
              valor("select coalesce(observacao, '') from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15251 and observacao is distinct from 'Embarque "
                    "confirmado'"));
}

TEST_F(Salvar, DeletingACancelledOrderRemovesItsLotsOfOriginA) {
    sql("update korva_pec.parametros set ativa_alcada_compra = 1 where codigo_empresa = 1;"
        "insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
        "origem) values (990001, 15228, 1, 'A'), (990002, 15227, 1, 'A');"
        "insert into korva_pec.modifica_oc (id_ordem_compra_gado) values (15228);");
    abre();
    ASSERT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(15228.0)));
    ASSERT_EQ(f("SITUACAO").AsString(), "CA");
    frame::ExcluiRegistroAtual(*w->MainTable, {});
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 990001"), "0");
    EXPECT_EQ(valor("select count(*) from korva_pec.modifica_oc where id_ordem_compra_gado = "
                    "15228"),
              "0");
    EXPECT_EQ(valor("select count(*) from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15228"),
              "0");
    // A pending order keeps its lots, so its delete is refused by them and nothing goes.
    ASSERT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(15227.0)));
    EXPECT_THROW(frame::ExcluiRegistroAtual(*w->MainTable, {}), db::Error);
    EXPECT_EQ(valor("select count(*) from korva_pec.lote_abate where id_lote_abate = 990002"), "1");
}
