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
