// "&Atualizar Fornecedor" in the window with two sessions: the supplier row is written only while
// it has the version the window read when it showed the record, the window's own writes leave
// it free to write again, and another session's change in between is refused, not overwritten.
#include "janela_planta.h"
#include "modalities/rules/AtualizaFornecedor.h"
#include "payables/satellites/PaginaModalidade.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct JanelaFornecedor : test_support::PlantaModalidade {
    QString fornecedor;  // the title's supplier

    void SetUp() override {
        PlantaModalidade::SetUp();
        fornecedor = valor(QStringLiteral(
            "select codigo_fornecedor from korva_fin.titulo_pagar where sequencial_titulo_pagar "
            "= 880113"));
        ASSERT_FALSE(fornecedor.isEmpty());
        // A credit modality of its own account: the update writes the bank account.
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
            "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor) "
            "values (9751, 880113, 100.00, '01', 'Crédito Conta Corrente', 237, 341, 1234, '5', "
            "56789, '0')");
    }
    QString agencia() {
        return valor(QStringLiteral("select codigo_agencia || '/' || conta_corrente_fornecedor "
                                    "from korva_mat.fornecedor where codigo_fornecedor = %1")
                         .arg(fornecedor));
    }
    void naJanela(const std::function<void(Janela&)>& passos) {
        comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            payables::PaginaModalidade& m = *d.Modalidade;
            ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9751));
            naJanelaAberta([&] { m.SpeedButton2Click(); }, passos, Ativa::Nao);
        });
    }
    // "&Atualizar Fornecedor" answered Yes; the texts it showed after the question.
    QStringList atualiza(Janela& j) {
        ui::Dialogs::reset();
        ui::Dialogs::queueAnswer(ui::mrYes);
        ui::guarded([&] { j.B_AtualizaCadFornClick(); });
        QStringList t = ui::Dialogs::texts();
        if (!t.isEmpty()) t.removeFirst();
        return t;
    }
};

TEST_F(JanelaFornecedor, AnotherSessionsChangeWhileTheWindowIsOpenIsRefusedAndItsOwnWritesAreNot) {
    PGconn* outra = korva::test::connect(nome);
    const std::string mudaOutra =
        "update korva_mat.fornecedor set codigo_agencia = 4444 where codigo_fornecedor = " +
        fornecedor.toStdString();
    const QStringList alterado{regras::kMsgFornecedorAlterado.arg(fornecedor)};
    naJanela([&](Janela& j) {
        ASSERT_TRUE(j.B_AtualizaCadForn->Enabled());
        korva::test::exec(outra, mudaOutra);
        const QString daOutra = agencia();
        EXPECT_EQ(atualiza(j), alterado);
        EXPECT_EQ(agencia(), daOutra) << "the other session's change stays";
        // Still refused: the window keeps the version it showed.
        EXPECT_EQ(atualiza(j), alterado);
        EXPECT_EQ(agencia(), daOutra);
    });
    naJanela([&](Janela& j) {
        // Shown again, the row as it stands now is written, and written again.
        EXPECT_EQ(atualiza(j), QStringList{regras::kMsgDadosAtualizados});
        EXPECT_EQ(agencia(), "1234/56789");
        korva::test::exec(outra,
                          "update korva_mat.fornecedor set codigo_agencia = 1234 where "
                          "codigo_fornecedor = " +
                              fornecedor.toStdString());
        EXPECT_EQ(atualiza(j), alterado) << "a change after the window's own write is refused";
        EXPECT_EQ(agencia(), "1234/56789");
    });
    naJanela([&](Janela& j) {
        EXPECT_EQ(atualiza(j), QStringList{regras::kMsgDadosAtualizados});
        EXPECT_EQ(atualiza(j), QStringList{regras::kMsgDadosAtualizados})
            << "the window's own write does not lock it out";
        korva::test::exec(outra, mudaOutra);
        EXPECT_EQ(atualiza(j), alterado);
        EXPECT_EQ(agencia(), "4444/56789");
    });
    PQfinish(outra);
}

}  // namespace
