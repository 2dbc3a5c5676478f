// A slip's typed line is taken whole or refused: its general check digit (the bar code's) is
// checked beside the three block digits, a line pasted as printed is read by its digits, and
// the slip's bank (with its bar-code type), value and due date come from the code; as plain
// functions and on the Itaú slip page of the window.
#include "exemplos.h"
#include "modalities/codes/CodigoBoleto.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/DBControls.h"
#include "janela_planta.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

const QString kLivre = QStringLiteral("1091234567812345678901234");
// The demo title's open 3.200,00, due on 15/01/2027, of bank 341.
const QString kCodigo =
    exemplos::codBarraBoleto("341", exemplos::fator(QDate(2027, 1, 15)), "0000320000", kLivre);
const QString kLinha = exemplos::linhaBoleto(kCodigo);

// The line as the slip prints it: "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
QString impressa(const QString& l) {
    return l.mid(0, 5) + "." + l.mid(5, 5) + " " + l.mid(10, 5) + "." + l.mid(15, 6) + " " +
           l.mid(21, 5) + "." + l.mid(26, 6) + " " + l.mid(32, 1) + " " + l.mid(33, 14);
}

// One digit of the value changed, 3.200,00 read 3.200,01; the three blocks are still right.
QString comValorTrocado(const QString& l) {
    QString r = l;
    r[46] = r[46] == u'0' ? u'1' : u'0';
    return r;
}

TEST(LinhaBoleto, TheGeneralDigitIsCheckedAndAPrintedLineIsReadByItsDigits) {
    ASSERT_EQ(kLinha.size(), 47);
    ASSERT_EQ(impressa(kLinha).size(), kTamanhoLinhaImpressa);
    struct Caso {
        const char* nome;
        QString texto;
        LayoutBoleto layout;
        std::optional<QString> recusa;
    };
    const std::vector<Caso> casos{
        {"a right line", kLinha, LayoutBoleto::LinhaDigitavel, std::nullopt},
        {"a value digit changed", comValorTrocado(kLinha), LayoutBoleto::LinhaDigitavel,
         kMsgLinhaIncorreta},
        {"the general digit changed",
         kLinha.left(32) + QString::number((kLinha.mid(32, 1).toInt() + 1) % 10) + kLinha.mid(33),
         LayoutBoleto::LinhaDigitavel, kMsgLinhaIncorreta},
        {"a block digit changed",
         kLinha.left(9) + QString::number((kLinha.mid(9, 1).toInt() + 1) % 10) + kLinha.mid(10),
         LayoutBoleto::LinhaDigitavel, kMsgLinhaIncorreta},
        {"a right bar code", kCodigo, LayoutBoleto::CodigoBarra, std::nullopt},
        {"a bar code's value changed", kCodigo.left(18) + "1" + kCodigo.mid(19),
         LayoutBoleto::CodigoBarra, kMsgCodBarraIncorreto},
        {"a typed line under the bar-code layout", kLinha, LayoutBoleto::CodigoBarra,
         kMsgQuantidadeCodBarra},
        {"a line with a digit too many", kLinha + "1", LayoutBoleto::LinhaDigitavel,
         kMsgQuantidadeLinha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = ConfereCodigoBoleto(c.texto, c.layout);
        EXPECT_EQ(r ? std::optional<QString>(r->mensagem) : std::nullopt, c.recusa);
        const auto s = ConfereCodigoASeparar(c.texto, c.layout);
        EXPECT_EQ(s ? std::optional<QString>(s->mensagem) : std::nullopt, c.recusa);
    }
    // As printed: dots and blanks dropped; anything else is left for the check to refuse.
    EXPECT_EQ(NormalizaCodigoBoleto(impressa(kLinha), LayoutBoleto::LinhaDigitavel), kLinha);
    EXPECT_EQ(NormalizaCodigoBoleto(" " + kLinha + " ", LayoutBoleto::LinhaDigitavel), kLinha);
    EXPECT_EQ(NormalizaCodigoBoleto(kLinha.left(46) + "x", LayoutBoleto::LinhaDigitavel),
              kLinha.left(46) + "x");
    EXPECT_EQ(NormalizaCodigoBoleto("341 9", LayoutBoleto::CodigoBarra), "341 9");
    const auto x = ConfereCodigoASeparar(kLinha.left(46) + "x", LayoutBoleto::LinhaDigitavel);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->mensagem, kMsgLinhaIncorreta);
    // A shorter code is the map's to refuse.
    EXPECT_EQ(ConfereCodigoASeparar(kLinha.left(40), LayoutBoleto::LinhaDigitavel), std::nullopt);
}

TEST(LinhaBoleto, TheSlipsBankValueAndDueDateFromItsCode) {
    const auto d = DadosDoCodBarraBoleto(kCodigo, QDate(2026, 12, 1));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->banco, 341);
    EXPECT_EQ(d->valor, db::Decimal::fromUnits(320000, 2));
    EXPECT_EQ(d->vencimento, QDate(2027, 1, 15));
    // The factor's two readings: before and after its restart on 22/02/2025.
    struct Caso {
        QDate vencimento;
        QDate referencia;
    };
    for (const Caso& c :
         {Caso{QDate(2025, 2, 21), QDate(2025, 1, 10)},
          Caso{QDate(2025, 2, 22), QDate(2025, 1, 10)}, Caso{QDate(2020, 6, 30), QDate(2020, 6, 1)},
          Caso{QDate(2031, 3, 3), QDate(2031, 1, 1)}, Caso{QDate(2027, 1, 15), QDate()}}) {
        SCOPED_TRACE(c.vencimento.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(VencimentoDoFator(exemplos::fator(c.vencimento).toInt(), c.referencia),
                  c.vencimento);
    }
    EXPECT_EQ(VencimentoDoFator(0, QDate(2026, 1, 1)), QDate()) << "factor 0 names no date";
    EXPECT_FALSE(DadosDoCodBarraBoleto(kCodigo.left(43), QDate()));
    EXPECT_FALSE(DadosDoCodBarraBoleto(kCodigo.left(43) + "x", QDate()));
}

struct LinhaBoletoJanela : test_support::PlantaModalidade {
    // A slip record on the Itaú page whose bank (and so its bar-code type) is still the
    // supplier's, Sicoob's.
    void registro(qint64 id) {
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar) values (" +
            std::to_string(id) + ", 880113, 100.00, '31', 'Forma', 341, 756, 7)");
    }
};

TEST_F(LinhaBoletoJanela, AWrongLineIsRefusedAndAPrintedOneSavesTheSlipsBankValueAndDueDate) {
    registro(9711);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9711));
        naJanelaAberta([&] { m.SpeedButton2Click(); },
                       [&](Janela& j) {
                           const PaginaBoleto* p = j.PaginaBoletoAtual();
                           ASSERT_TRUE(p);
                           auto* codBar = j.findChild<QLineEdit*>(p->editCodBar);
                           auto* layout = j.findChild<ui::RadioGroupBase*>(p->grupoLayout);
                           ASSERT_TRUE(codBar && layout);
                           // A typed line left under the bar-code layout: Enter cuts nothing.
                           ui::Dialogs::reset();
                           cola(codBar, kLinha);
                           QTest::keyClick(codBar, Qt::Key_Return);
                           EXPECT_EQ(ultima(), kMsgQuantidadeCodBarra);
                           EXPECT_TRUE(j.MainTable->FieldByName("VALOR_DOCUMENTO").IsNull());
                           layout->SetItemIndex(1);
                           ui::guarded([&] { layout->Click(); });

                           // One digit of the value changed: Enter and leaving refuse it, nothing
                           // is cut.
                           ui::Dialogs::reset();
                           cola(codBar, comValorTrocado(kLinha));
                           QTest::keyClick(codBar, Qt::Key_Return);
                           EXPECT_EQ(ultima(), kMsgLinhaIncorreta);
                           EXPECT_TRUE(j.MainTable->FieldByName("VALOR_DOCUMENTO").IsNull());
                           ui::Dialogs::reset();
                           foca(j.findChild<QWidget*>("DBEdit2"));
                           EXPECT_EQ(ultima(), kMsgLinhaIncorreta);
                           QApplication::processEvents();
                           EXPECT_EQ(QApplication::focusWidget(), codBar);
                           EXPECT_TRUE(j.MainTable->FieldByName("VALOR_DOCUMENTO").IsNull());

                           // As printed, 54 characters: read by its digits and cut on leaving
                           // (for the slip's type edit: leaving the paying bank would put the
                           // stored supplier bank back, as it does after any change of it).
                           ui::Dialogs::reset();
                           cola(codBar, impressa(kLinha));
                           foca(j.findChild<QWidget*>(p->editTipo));
                           EXPECT_EQ(ultima(), QString());
                           EXPECT_EQ(codBar->text(), kLinha);
                           EXPECT_EQ(j.MainTable->FieldByName("VALOR_DOCUMENTO").AsServerText(),
                                     "3200.00");
                           EXPECT_EQ(j.MainTable->FieldByName("CODIGO_BANCO").AsString(), "341");
                           // The slip's bank is the one its code names, with that bank's type.
                           EXPECT_EQ(
                               j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(),
                               "341");
                           EXPECT_EQ(j.MainTable->FieldByName("ID_TIPO_CODBAR").AsString(), "5");
                           EXPECT_EQ(j.MainTable->FieldByName("DATA_VENCIMENTO_BOLETO").AsDate(),
                                     QDate(2027, 1, 15));
                           ui::guarded([&] { j.B_GravaClick(); });
                           EXPECT_FALSE(j.Showing()) << ultima().toStdString();
                       },
                       Ativa::Sim);
    });
    EXPECT_EQ(valor("select codigo_banco || ' ' || valor_documento || ' ' || "
                    "data_vencimento_boleto::date || ' ' || campo_livre || ' ' || "
                    "codigo_banco_fornecedor || ' ' || id_tipo_codbar from "
                    "korva_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 9711")
                  .toStdString(),
              ("341 3200.00 2027-01-15 " + kLivre + " 341 5").toStdString());
}

}  // namespace
