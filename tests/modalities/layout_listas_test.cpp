// The per-bank lookup lists of the list-driven pages, read from fixture relations with the
// views' columns on a fresh database: each list holds its bank's rows only, the payment forms
// by description, and a second bank's reload replaces the first.
#include "modalities/layout/LayoutModalidade.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korva;
using namespace korva::modalidades;

namespace {

const char* kFixture = R"SQL(
CREATE TABLE formas_fixture (modalidade_pagamento varchar(3), descricao_modalidade varchar(80),
    codigo_banco numeric(5), tipo varchar(10), eviar_observacao numeric(1));
INSERT INTO formas_fixture VALUES
    ('30', 'Liquidação de Títulos do Próprio Banco', 756, 'BOLETO', 0),
    ('01', 'Crédito em Conta Corrente', 756, 'CREDITO', 1),
    ('16', 'Tributo - DARF Normal', 756, 'TRIBUTO', 0),
    ('45', 'Pix Transferência', 41, 'PIX', 0),
    ('03', 'DOC/TED', 41, 'CREDITO', 1);
CREATE TABLE finalidade_doc_fixture (finalidade_doc varchar(3),
    descricao_finalidade_doc varchar(80), codigo_banco numeric(5));
INSERT INTO finalidade_doc_fixture VALUES ('01', 'Crédito em Conta', 756), ('07', 'Fornecedores', 41);
CREATE TABLE comp_fixture (comp_tipo_servico varchar(3), descricao_comp_tipo_servico varchar(80),
    codigo_banco numeric(5));
INSERT INTO comp_fixture VALUES ('01', 'Pagamento de Fornecedores', 756);
CREATE TABLE ted_fixture (finalidade_ted varchar(5), descricao_finalidade_ted varchar(80),
    codigo_banco numeric(5));
INSERT INTO ted_fixture VALUES ('5', 'Pagamento a Fornecedores', 756), ('10', 'Outros', 41);
)SQL";

struct Listas : ::testing::Test {
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};
    db::Query formas, doc, comp, ted;
    QList<db::Query*> consultas{&formas, &doc, &comp, &ted};

    void SetUp() override {
        banco.attach(conn);
        test::ownerExec(nome, kFixture);
        const char* origens[] = {"formas_fixture", "finalidade_doc_fixture", "comp_fixture",
                                 "ted_fixture"};
        for (int i = 0; i < 4; ++i) consultas[i]->SetSQL(ListasModalidade()[i].sql(origens[i]));
    }
    void TearDown() override {
        for (db::Query* q : consultas) q->Close();
        banco.Close();
        PQfinish(conn);
    }
    static QStringList coluna(db::Query& q, const char* campo) {
        QStringList v;
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(campo).AsString();
        return v;
    }
};

TEST_F(Listas, EachListHoldsTheRowsOfThePayingBank) {
    CarregaListasModalidade(consultas, 756);
    EXPECT_EQ(coluna(formas, "modalidade_pagamento"), (QStringList{"01", "30", "16"}));
    EXPECT_EQ(coluna(formas, "tipo"), (QStringList{"CREDITO", "BOLETO", "TRIBUTO"}));
    EXPECT_EQ(coluna(doc, "finalidade_doc"), QStringList{"01"});
    EXPECT_EQ(coluna(comp, "comp_tipo_servico"), QStringList{"01"});
    EXPECT_EQ(coluna(ted, "finalidade_ted"), QStringList{"5"});

    CarregaListasModalidade(consultas, 41);
    EXPECT_EQ(coluna(formas, "modalidade_pagamento"), (QStringList{"03", "45"}));
    EXPECT_EQ(coluna(doc, "descricao_finalidade_doc"), QStringList{"Fornecedores"});
    EXPECT_TRUE(coluna(comp, "comp_tipo_servico").isEmpty());
    EXPECT_EQ(coluna(ted, "finalidade_ted"), QStringList{"10"});
}

TEST_F(Listas, AFailingListLeavesEveryListClosedAndIsRaised) {
    CarregaListasModalidade(consultas, 756);
    ted.SetSQL(ListasModalidade()[3].sql("relacao_que_nao_existe"));
    EXPECT_THROW(CarregaListasModalidade(consultas, 756), std::exception);
    for (db::Query* q : consultas) EXPECT_FALSE(q->Active());
}

TEST(ListasModalidade, TheListDrivenPagesUseThem) {
    for (qlonglong b : {41, 422, 637, 748, 756}) EXPECT_TRUE(UsaListasModalidade(b)) << b;
    for (qlonglong b : {0, 1, 33, 237, 341, 356, 399, 409, 745})
        EXPECT_FALSE(UsaListasModalidade(b)) << b;
}

}  // namespace
