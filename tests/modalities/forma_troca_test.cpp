// A payment form or paying bank changed in the modality window leaves nothing of the form the
// user left: a slip's values are gone once the record is a PIX transfer, and the save takes
// it. A saved PIX record reopened shows its PIX sub-page, and left without typing asks nothing
// and writes nothing.
#include "exemplos.h"
#include "janela_planta.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/window/RegrasJanela.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/Controls.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct FormaTroca : test_support::PlantaModalidade {
    void naJanela(qint64 id, const std::function<void(Janela&)>& passos) {
        comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            payables::PaginaModalidade& m = *d.Modalidade;
            ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            naJanelaAberta([&] { m.SpeedButton2Click(); }, passos, Ativa::Sim);
        });
    }
    static void escolheForma(Janela& j, const QString& texto) {
        const PaginaBanco* p = j.PaginaAtual();
        ASSERT_TRUE(p);
        const int i = p->formas->findText(texto, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << texto.toStdString();
        p->formas->setCurrentIndex(i);
        ui::guarded([&] { j.FormaPagamentoChange(*p); });
    }
    QString linha(qint64 id, const char* colunas) {
        return valor(QStringLiteral("select %1 from korva_fin.titulo_pagar_modalidade where "
                                    "id_titulo_pagar_modalidade = %2")
                         .arg(QLatin1String(colunas))
                         .arg(id));
    }
};

const char* const kSlip[] = {"VALOR_DOCUMENTO", "CODIGO_BARRA_BOLETO",    "CAMPO_LIVRE",
                             "ID_TIPO_CODBAR",  "DATA_VENCIMENTO_BOLETO", "FATOR_VENCIMENTO",
                             "CODIGO_BANCO"};

TEST(ColunasForaDaForma, WhatEachKindOfSubPageLeavesBehind) {
    const QStringList credito = ColunasForaDaForma(false, false, false);
    for (const char* c : kSlip) EXPECT_TRUE(credito.contains(c)) << c;
    EXPECT_TRUE(credito.contains("CHAVE_PIX"));
    const QStringList contas = ColunasForaDaForma(false, true, false);
    EXPECT_FALSE(contas.contains("CODIGO_BARRA_BOLETO"));
    EXPECT_FALSE(contas.contains("DATA_VENCIMENTO_BOLETO"));
    EXPECT_TRUE(contas.contains("CAMPO_LIVRE"));
    const QStringList boleto = ColunasForaDaForma(true, false, false);
    EXPECT_EQ(boleto, QStringList({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"}));
    EXPECT_TRUE(ColunasForaDaForma(true, true, true).isEmpty());
}

TEST(DescritorBanco, SicoobAndSicrediHaveAPixSubPageAndTheSicrediSlipItsCaption) {
    for (int banco : {756, 748}) {
        const DescritorBanco* d = DescritorDoBanco(banco, QString());
        ASSERT_TRUE(d);
        EXPECT_TRUE(std::any_of(d->subs.cbegin(), d->subs.cend(), [](const SubPagina& s) {
            return s.partes.contains(TipoParte::Pix);
        })) << banco;
    }
    const DescritorBanco* sicredi = DescritorDoBanco(748, QString());
    const auto slip = std::find_if(sicredi->subs.cbegin(), sicredi->subs.cend(), [](const auto& s) {
        return s.nome == QLatin1String("TbSDupBancariaSicredi");
    });
    ASSERT_NE(slip, sicredi->subs.cend());
    EXPECT_EQ(slip->legenda, "Liquidação de Títulos Sicredi");
}

TEST_F(FormaTroca, ASlipLeftForAPixTransferOnAnotherBankIsEmptiedAndTheSaveTakesIt) {
    const QString codigo = exemplos::codBarraBoleto("756", exemplos::fator(QDate(2027, 1, 15)),
                                                    "0000050000", QString(25, u'1'));
    sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
        "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
        "codigo_banco_modalidade, codigo_banco_fornecedor, valor_documento, "
        "codigo_barra_boleto, campo_livre, id_tipo_codbar, data_vencimento_boleto, "
        "fator_vencimento, codigo_banco, tipo_chave, chave_pix) values (9731, 880113, 100.00, "
        "'30', 'Liquidação de Títulos do Próprio Banco', 756, 756, 500.00, '" +
        codigo.toStdString() + "', '" + std::string(25, '1') + "', 7, '2027-01-15', '" +
        exemplos::fator(QDate(2027, 1, 15)).toStdString() +
        "', 756, '02', 'PAGA@FORNECEDOR.COM.BR')");
    naJanela(9731, [&](Janela& j) {
        for (const char* c : kSlip) EXPECT_FALSE(j.MainTable->FieldByName(c).IsNull()) << c;
        // Another bank whose page has the slip too keeps it.
        entraBanco(j, 341);
        ASSERT_TRUE(j.PaginaAtual());
        EXPECT_EQ(j.PaginaAtual()->descritor->pagina, "TabItau");
        EXPECT_FALSE(j.MainTable->FieldByName("VALOR_DOCUMENTO").IsNull());
        // A key left in a slip record has no place on the slip page.
        EXPECT_TRUE(j.MainTable->FieldByName("CHAVE_PIX").IsNull());
        // The PIX transfer there: nothing of the slip stays; the key is typed.
        escolheForma(j, QStringLiteral("Pix Transfer"));
        EXPECT_EQ(j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "45");
        for (const char* c : kSlip) EXPECT_TRUE(j.MainTable->FieldByName(c).IsNull()) << c;
        j.MainTable->FieldByName("TIPO_CHAVE").SetAsString("02");
        j.MainTable->FieldByName("CHAVE_PIX").SetAsString("PAGA@FORNECEDOR.COM.BR");
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_FALSE(j.Showing()) << ultima().toStdString();
    });
    EXPECT_EQ(linha(9731,
                    "modalidade_pagamento || ' ' || coalesce(valor_documento::text, '-') || "
                    "coalesce(codigo_barra_boleto, '-') || coalesce(campo_livre, '-') || "
                    "coalesce(id_tipo_codbar::text, '-') || ' ' || chave_pix"),
              "45 ---- PAGA@FORNECEDOR.COM.BR");
}

TEST_F(FormaTroca, ASavedPixRecordReopenedShowsItsPixPageAndLeavesUnaskedAndUnwritten) {
    struct Caso {
        qint64 id;
        int banco;
        const char* forma;
        const char* subPaginas;
        const char* pix;
    };
    for (const Caso& c :
         {Caso{9741, 341, "45", "pgFormaLancItau", "tbPIX"},
          Caso{9742, 237, "45", "pgFormaLancBradesco", "TabPix"},
          Caso{9743, 341, "47", "pgFormaLancItau", "tbPIX"},
          Caso{9744, 756, "45", "PgCSicoob", "TbSPixSicoob"},
          Caso{9745, 748, "45", "PgCSicredi", "TbSPixSicredi"},
          Caso{9746, 637, "45", "pgcSofisaTipoDocumentos", "tabSofisaPIX"},
          Caso{9747, 41, "45", "pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente"}}) {
        SCOPED_TRACE(c.id);
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade, tipo_chave, chave_pix, pix_qrcode, finalidade_doc) values (" +
            std::to_string(c.id) + ", 880113, 100.00, '" + c.forma + "', 'Pix', " +
            std::to_string(c.banco) + ", '02', 'A@B.COM.BR', NULL, '20')");
        const QString antes = linha(c.id, "xmin::text");
        naJanela(c.id, [&](Janela& j) {
            auto* sub = j.findChild<ui::PageControl*>(c.subPaginas);
            ASSERT_TRUE(sub);
            ASSERT_TRUE(sub->ActivePage());
            EXPECT_EQ(sub->ActivePage()->controlWidget()->objectName(), c.pix);
            EXPECT_TRUE(sub->ActivePage()->controlWidget()->isVisibleTo(&j));
            // The key and its type are there to be seen.
            for (QWidget* w : sub->ActivePage()->controlWidget()->findChildren<QWidget*>()) {
                const QString campo = w->property("DataField").toString();
                if (campo == "TIPO_CHAVE" || campo == "CHAVE_PIX") {
                    EXPECT_TRUE(w->isVisibleTo(&j)) << w->objectName().toStdString();
                }
            }
            // A QR-code payment shows no key: the showing empties it.
            EXPECT_EQ(j.MainTable->FieldByName("CHAVE_PIX").AsString(),
                      QString(c.forma) == "45" ? "A@B.COM.BR" : "");
            // The focus leaves the paying bank, then the window is left.
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ui::Dialogs::reset();
            ui::guarded([&] { j.B_SairClick(); });
            EXPECT_FALSE(j.Showing());
            EXPECT_FALSE(ui::Dialogs::last()) << ultima().toStdString();
        });
        EXPECT_EQ(linha(c.id, "xmin::text"), antes);
        EXPECT_EQ(linha(c.id, "coalesce(codigo_banco_fornecedor::text, '-')"), "-");
    }
}

}  // namespace

namespace {

// A kind of payment form of the Bradesco CNAB 240 page: its position in the page's list, its
// code, what it stores (as SQL literals) and what its save needs typed.
struct Tipo {
    const char* nome;
    int posicao;
    const char* forma;
    std::vector<std::pair<const char*, std::string>> colunas;
    std::vector<std::pair<const char*, QVariant>> digitados;
};

const QString kLivreTroca = QStringLiteral("1091234567812345678901234");

std::vector<Tipo> tiposBradesco() {
    const QString conta =
        exemplos::codBarraArrecadacao(u'6', u'8', "00000320000", "0123", QString(21, u'5'));
    const std::string slip = exemplos::codBarraBoleto("341", exemplos::fator(QDate(2026, 12, 28)),
                                                      "0000320000", kLivreTroca)
                                 .toStdString();
    return {
        {"credit",
         3,
         "01",
         {{"codigo_agencia_fornecedor", "1234"},
          {"digito_agencia_fornecedor", "'5'"},
          {"conta_corrente_fornecedor", "98765"},
          {"digito_conta_fornecedor", "'0'"},
          {"finalidade_ted", "'00005'"}},
         {{"CODIGO_BANCO_FORNECEDOR", 341},
          {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
          {"CONTA_CORRENTE_FORNECEDOR", "98765"}}},
        {"slip",
         16,
         "31",
         {{"valor_documento", "3200.00"},
          {"codigo_barra_boleto", "'" + slip + "'"},
          {"campo_livre", "'" + kLivreTroca.toStdString() + "'"},
          {"fator_vencimento", "'" + exemplos::fator(QDate(2026, 12, 28)).toStdString() + "'"},
          {"digito_codigo_barra", "'" + slip.substr(4, 1) + "'"},
          {"id_tipo_codbar", "5"},
          {"data_vencimento_boleto", "'2026-12-28'"},
          {"data_pagamento_boleto", "'2026-12-28'"}},
         {{"CODIGO_BANCO_FORNECEDOR", 341},
          {"CAMPO_LIVRE", kLivreTroca},
          {"VALOR_DOCUMENTO", "3200.00"}}},
        {"tax",
         22,
         "16",
         {{"codigo_receita_tributo", "'0190'"},
          {"numero_referencia_tributo", "'12345'"},
          {"exercicio", "'31122026'"},
          {"id_contribuinte", "'52998224725'"},
          {"nome_contribuinte", "'JOSE DA SILVA'"},
          {"valor_honorario", "10.00"},
          {"data_vencimento_boleto", "'2026-12-28'"},
          {"data_pagamento_boleto", "'2026-12-28'"}},
         {{"CODIGO_RECEITA_TRIBUTO", "0190"}}},
        {"vehicle tax",
         31,
         "25",
         {{"renavam", "'123456789'"},
          {"novo_renavam", "'12345678901'"},
          {"placa", "'ABC1D23'"},
          {"unidade_federativa", "'SP'"},
          {"codigo_municipio", "'3550308'"},
          {"numero_parcela_notificacao", "'1'"},
          {"exercicio", "'2026'"},
          {"id_contribuinte", "'52998224725'"},
          {"nome_contribuinte", "'JOSE DA SILVA'"},
          {"data_vencimento_boleto", "'2026-12-28'"},
          {"data_pagamento_boleto", "'2026-12-28'"}},
         {{"RENAVAM", "123456789"}}},
        {"bill",
         15,
         "11",
         {{"codigo_barra_boleto", "'" + conta.toStdString() + "'"},
          {"linha_digitavel_boleto",
           "'" +
               (exemplos::blocoArrecadacao(conta, 0) + exemplos::blocoArrecadacao(conta, 1) +
                exemplos::blocoArrecadacao(conta, 2) + exemplos::blocoArrecadacao(conta, 3))
                   .toStdString() +
               "'"},
          {"data_vencimento_boleto", "'2026-12-28'"},
          {"data_pagamento_boleto", "'2026-12-28'"}},
         {{"CODIGO_BARRA_BOLETO", conta},
          {"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 28)},
          {"DATA_PAGAMENTO_BOLETO", QDate(2026, 12, 28)}}},
        {"PIX",
         18,
         "45",
         {{"tipo_chave", "'02'"}, {"chave_pix", "'PAGA@FORNECEDOR.COM.BR'"}},
         {{"TIPO_CHAVE", "02"},
          {"CHAVE_PIX", "PAGA@FORNECEDOR.COM.BR"},
          {"TIPO_CONTA", "01"},
          {"FINALIDADE_DOC", "01"}}},
    };
}

// The account type is every new record's default, not the PIX form's own.
// Whether the kind has a place for the column: its own, or (a slip) the account the rules of
// bank 237 read beside the slip. The supplier's bank is every form's but PIX's: leaving the
// paying bank brings it.
bool escreve(const Tipo& t, const char* coluna) {
    if (std::string(t.forma) == "31" &&
        std::string(coluna).find("_fornecedor") != std::string::npos)
        return true;
    return std::any_of(t.colunas.cbegin(), t.colunas.cend(),
                       [&](const auto& c) { return std::string(c.first) == coluna; });
}

}  // namespace

// Each payment form changed into each other kind on the Bradesco CNAB 240 page and saved:
// the row read back holds nothing the old form wrote that the new one has no place for.
TEST_F(FormaTroca, EachKindChangedIntoEachOtherLeavesNothingOfTheOldStored) {
    sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 240' where codigo_banco = 237");
    const std::vector<Tipo> tipos = tiposBradesco();
    qint64 id = 9800;
    for (const Tipo& de : tipos)
        for (const Tipo& para : tipos) {
            if (&de == &para) continue;
            SCOPED_TRACE(std::string(de.nome) + " -> " + para.nome);
            ++id;
            std::string colunas, valores;
            for (const auto& [c, v] : de.colunas) {
                colunas += std::string(", ") + c;
                valores += ", " + v;
            }
            sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
                "codigo_banco_modalidade, finalidade_doc" +
                colunas + ") values (" + std::to_string(id) + ", 880113, 100.00, '" + de.forma +
                "', 'Forma', 237, '01'" + valores + ")");
            naJanela(id, [&](Janela& j) {
                ASSERT_TRUE(j.PaginaAtual());
                ASSERT_EQ(j.PaginaAtual()->descritor->pagina, "TabBradescoCNAB240");
                PlantaModalidade::escolheForma(j, para.posicao);
                EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), para.forma);
                for (const auto& [c, v] : para.digitados) j.MainTable->FieldByName(c).SetValue(v);
                ui::Dialogs::reset();
                ui::guarded([&] { j.B_GravaClick(); });
                EXPECT_FALSE(j.Showing()) << ultima().toStdString();
            });
            QStringList restos;
            for (const auto& [c, v] : de.colunas)
                if (!escreve(para, c)) restos << QLatin1String(c);
            QStringList casos;
            for (const QString& c : restos)
                casos << QStringLiteral("CASE WHEN %1 IS NOT NULL THEN '%1' END").arg(c);
            EXPECT_EQ(valor(QStringLiteral("select concat_ws(' ', modalidade_pagamento, %1) from "
                                           "korva_fin.titulo_pagar_modalidade where "
                                           "id_titulo_pagar_modalidade = %2")
                                .arg(casos.join(", "))
                                .arg(id))
                          .toStdString(),
                      para.forma);
        }
}
