// The slip pages of the payment-modality window over the demo plant, on the offscreen
// platform: a slip code pasted at paying bank 341 splits into the field grid by the demo Itaú
// map, a grid value edited there reaches the record, and the save stores the row; a code
// shorter than its map is refused naming both lengths and changes nothing; the layout choice,
// the bar-code type's exit and lookup rule, F3 and the clear buttons of the slip and bills
// pages.
#include "exemplos.h"
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/Language.h"
#include "janela_planta.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// A slip of bank 341 for the demo title's 3.200,00, due on the title's date: portfolio 109,
// our number 12345678.
const QString kLivre = QStringLiteral("1091234567812345678901234");
const QString kCodigo =
    exemplos::codBarraBoleto("341", exemplos::fator(QDate(2026, 12, 28)), "0000320000", kLivre);

struct JanelaBoleto : test_support::PlantaModalidade {
    // A slip modality of the demo title 880113 paid at `pagador`, its slip's bank not entered.
    void registro(qint64 id, const char* forma, int pagador) {
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade) values (" +
            std::to_string(id) + ", 880113, 100.00, '" + forma + "', 'Forma', " +
            std::to_string(pagador) + ")");
    }
    // The modality `id` in the window, changed as "&Modifica" opens it; `passos` act inside,
    // then the window is left unsaved unless they saved it.
    void naJanela(qint64 id, const std::function<void(Janela&)>& passos) {
        comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            payables::PaginaModalidade& m = *d.Modalidade;
            ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            naJanelaAberta([&] { m.SpeedButton2Click(); }, passos, Ativa::Sim);
        });
    }
    template <class T = QWidget>
    static T* w(Janela& j, const QString& nome) {
        T* c = j.findChild<T*>(nome);
        EXPECT_TRUE(c) << nome.toStdString();
        return c;
    }
    // The grid's rows as "DESCRIPTION=value".
    static QStringList grade(Janela& j) {
        QStringList r;
        if (!j.Q_Grid.Active()) return r;
        for (int i = 0; i < j.Q_Grid.RecordCount(); ++i)
            j.Q_Grid.withRow(i, [&] {
                r << j.Q_Grid.FieldByName("DESCRICAO_CAMPO").AsString() + "=" +
                         j.Q_Grid.FieldByName("VALOR_CAMPO").AsString();
            });
        return r;
    }
    // Types the slip's bank and leaves the edit: the bank's default type and the grid follow.
    static void entraBancoDoBoleto(Janela& j, const PaginaBoleto& p, const char* banco) {
        auto* edit = w<ui::DBEdit>(j, p.editBancoFornecedor);
        foca(edit);
        edit->selectAll();
        QTest::keyClicks(edit, banco);
        foca(w(j, p.editCodBar));
    }
};

TEST(PaginasBoleto, EverySlipPageHasItsEntryGridAndTypeControlsUnderTheirNames) {
    // The descriptor gives each page's slip part the names of the slip page's table.
    for (const PaginaBoleto& p : PaginasBoleto()) {
        const DescritorBanco* d =
            DescritorDoBanco(p.banco, p.cnab240 ? QStringLiteral("CNAB 240") : QString());
        ASSERT_TRUE(d) << p.banco;
        for (const auto& [neutro, nome] : std::initializer_list<std::pair<const char*, QString>>{
                 {"edtCodBar", p.editCodBar},
                 {"lblCodBarras", p.rotulo},
                 {"rgTipoLayout", p.grupoLayout},
                 {"btnLimpaCodBar", p.botaoLimpa},
                 {"dbeCampoBoleto", p.editValorGrade},
                 {"dbtTipoCodBar", p.editTipo},
                 {"lblDescTipoCodBar", p.rotuloTipo},
                 {"psqTipoCodBar", p.botaoTipo},
                 {"dbtCodBancoForn", p.editBancoFornecedor}})
            EXPECT_EQ(d->nomes.value(QLatin1String(neutro)), nome) << p.banco << " " << neutro;
        EXPECT_NE(d->nomes.value(QStringLiteral("lblTipoCodigoBarra")), p.rotuloTipo)
            << "the type's caption is not its description";
    }
}

TEST_F(JanelaBoleto, ACodePastedAtItauSplitsIntoTheGridAnEditedValueReachesTheRecordAndIsSaved) {
    registro(9701, "30", 341);
    naJanela(9701, [&](Janela& j) {
        const PaginaBoleto* p = j.PaginaBoletoAtual();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->editCodBar, "edtCodBarItau");
        auto* codBar = w<QLineEdit>(j, "edtCodBarItau");
        auto* celula = w<ui::DBCtrlGrid>(j, "grdCamposBoleto_TabDupBancariaItau");
        auto* valorCampo = w<ui::DBEdit>(j, "dbeCampoBoletoItau");
        ASSERT_TRUE(codBar && celula && valorCampo);
        EXPECT_TRUE(codBar->isVisibleTo(&j));
        EXPECT_FALSE(j.Q_Grid.Active()) << "no bar-code type yet, no grid";

        ui::Dialogs::reset();
        entraBancoDoBoleto(j, *p, "341");
        EXPECT_EQ(ultima(), QString());
        EXPECT_EQ(j.MainTable->FieldByName("ID_TIPO_CODBAR").AsInteger(), 5);
        EXPECT_EQ(w<QLabel>(j, "lblTipoCodBarItau")->text(), "Itaú - Padrão FEBRABAN");
        EXPECT_EQ(celula->RowCount(), 5);
        EXPECT_EQ(grade(j).size(), 6) << grade(j).join(" | ").toStdString();

        // Pasted and Enter: split by the Itaú bar-code map, the grid shows the record.
        cola(codBar, kCodigo);
        EXPECT_EQ(codBar->text(), kCodigo);
        QTest::keyClick(codBar, Qt::Key_Return);
        EXPECT_EQ(ultima(), QString());
        EXPECT_EQ(QApplication::focusWidget(), codBar) << "Enter splits, the focus stays";
        const QStringList esperada{"DÍGITO GERAL=" + kCodigo.mid(4, 1),
                                   "FATOR DE VENCIMENTO=" + kCodigo.mid(5, 4),
                                   "VALOR=3200",
                                   "CAMPO LIVRE=" + kLivre,
                                   "CARTEIRA=109",
                                   "NOSSO NÚMERO=12345678"};
        EXPECT_EQ(grade(j), esperada);
        EXPECT_EQ(j.MainTable->FieldByName("VALOR_DOCUMENTO").AsServerText(), "3200.00");
        EXPECT_EQ(j.MainTable->FieldByName("CARTEIRA").AsString(), "109");
        if (const QString capturas = qEnvironmentVariable("KORVA_CAPTURAS"); !capturas.isEmpty()) {
            j.resize(1280, 800);
            QApplication::processEvents();
            j.grab().save(QDir(capturas).filePath("modalidade-boleto-grade-1280x800.png"));
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
            QApplication::processEvents();
            j.grab().save(QDir(capturas).filePath("modalidade-boleto-grade-1280x800-en.png"));
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
            QApplication::processEvents();
        }

        // A click on the grid's last visible row makes it current, the wheel moves on to the
        // sixth; a new value typed there reaches the record when the edit is left.
        const int altura = celula->PanelHeight();
        QTest::mouseClick(celula, Qt::LeftButton, {}, QPoint(20, altura * 4 + altura / 2));
        QApplication::processEvents();
        EXPECT_EQ(j.Q_Grid.FieldByName("DESCRICAO_CAMPO").AsString(), "CARTEIRA");
        QWheelEvent roda(QPointF(20, 20), celula->mapToGlobal(QPointF(20, 20)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(celula, &roda);
        ASSERT_EQ(j.Q_Grid.FieldByName("NOME_CAMPO").AsString(), "NOSSO_NUMERO");
        EXPECT_EQ(celula->TopRecord(), 1);
        foca(valorCampo);
        valorCampo->selectAll();
        QTest::keyClicks(valorCampo, "87654321");
        foca(codBar);
        EXPECT_EQ(ultima(), QString());
        EXPECT_EQ(j.MainTable->FieldByName("NOSSO_NUMERO").AsString(), "87654321");

        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_FALSE(j.Showing()) << ultima().toStdString();
    });
    EXPECT_EQ(valor("select id_tipo_codbar || ' ' || codigo_banco_fornecedor || ' ' || "
                    "digito_codigo_barra || ' ' || fator_vencimento || ' ' || valor_documento || "
                    "' ' || campo_livre || ' ' || carteira || ' ' || nosso_numero from "
                    "korva_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 9701"),
              QStringList({"5", "341", kCodigo.mid(4, 1), kCodigo.mid(5, 4), "3200.00", kLivre,
                           "109", "87654321"})
                  .join(' '));
}

TEST_F(JanelaBoleto, ACodeShorterThanItsMapIsRefusedNamingBothLengthsAndChangesNothing) {
    registro(9702, "30", 341);
    naJanela(9702, [&](Janela& j) {
        const PaginaBoleto* p = j.PaginaBoletoAtual();
        ASSERT_TRUE(p);
        entraBancoDoBoleto(j, *p, "341");
        auto* codBar = w<QLineEdit>(j, p->editCodBar);
        cola(codBar, kCodigo);
        QTest::keyClick(codBar, Qt::Key_Return);
        const QStringList antes = grade(j);
        ASSERT_EQ(antes.size(), 6);

        ui::Dialogs::reset();
        cola(codBar, kCodigo.left(43));
        QTest::keyClick(codBar, Qt::Key_Return);
        EXPECT_EQ(ultima(), MensagemCodigoCurto(44, 43));
        EXPECT_TRUE(ultima().contains("44") && ultima().contains("43"));
        EXPECT_EQ(j.MainTable->FieldByName("CAMPO_LIVRE").AsString(), kLivre);
        EXPECT_EQ(j.MainTable->FieldByName("VALOR_DOCUMENTO").AsServerText(), "3200.00");
        EXPECT_EQ(grade(j), antes);
    });
}

TEST_F(JanelaBoleto, TheLayoutChoiceTypeExitLookupF3AndClearButtons) {
    registro(9703, "31", 341);
    naJanela(9703, [&](Janela& j) {
        const PaginaBoleto* p = j.PaginaBoletoAtual();
        ASSERT_TRUE(p);
        auto* tipo = w<ui::DBEdit>(j, p->editTipo);
        auto* banco = w<ui::DBEdit>(j, p->editBancoFornecedor);

        // F3 in the type edit presses its lookup; with no slip bank there is nothing to list:
        // the focus goes to the bank, whose absence the type's exit then reports, once.
        foca(tipo);  // leaving the paying bank brought the supplier's bank: taken away again
        j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        ui::Dialogs::reset();
        QTest::keyClick(tipo, Qt::Key_F3);
        QTest::qWait(20);
        EXPECT_EQ(ui::Dialogs::texts(), QStringList{kMsgInformeBancoFornecedor});
        ASSERT_TRUE(ui::Dialogs::last());
        EXPECT_EQ(ui::Dialogs::last()->caption, kTituloAdvertencia);
        EXPECT_EQ(QApplication::focusWidget(), banco);

        // A Santander slip paid at Itaú: the bank brings its default type; the typed line's
        // layout shows its map's captions, with the record's values.
        ui::Dialogs::reset();
        entraBancoDoBoleto(j, *p, "33");
        EXPECT_EQ(j.MainTable->FieldByName("ID_TIPO_CODBAR").AsInteger(), 2);
        auto* layout = w<ui::RadioGroupBase>(j, p->grupoLayout);
        layout->SetItemIndex(1);
        EXPECT_EQ(w<QLabel>(j, p->rotulo)->text(), "Linha Digitável");
        EXPECT_EQ(grade(j).size(), 4) << grade(j).join(" | ").toStdString();
        EXPECT_TRUE(grade(j).contains("VALOR=0"));
        const QString santander = exemplos::codBarraBoleto(
            "033", exemplos::fator(QDate(2026, 12, 28)), "0000320000", kLivre);
        const QString linha = exemplos::linhaBoleto(santander);
        auto* codBar = w<QLineEdit>(j, p->editCodBar);
        cola(codBar, linha);
        foca(tipo);  // leaving the edit checks the typed line and splits it
        EXPECT_EQ(ultima(), QString());
        EXPECT_EQ(j.MainTable->FieldByName("CAMPO_LIVRE").AsString(), kLivre);
        EXPECT_TRUE(grade(j).contains("VALOR=3200"));
        layout->SetItemIndex(0);
        EXPECT_EQ(w<QLabel>(j, p->rotulo)->text(), "Código de Barra");
        EXPECT_EQ(grade(j).size(), 4) << "the bar-code map of type 2";

        // The type of another bank empties the description; the grid follows the type.
        j.MainTable->FieldByName("ID_TIPO_CODBAR").SetValue(5);
        foca(tipo);
        foca(codBar);
        EXPECT_EQ(w<QLabel>(j, p->rotuloTipo)->text(), "");
        EXPECT_EQ(grade(j).size(), 6);

        // The clear button empties the edit and keeps the record.
        ui::Dialogs::reset();
        QTest::mouseClick(w<QAbstractButton>(j, p->botaoLimpa), Qt::LeftButton);
        EXPECT_EQ(codBar->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), codBar);
        EXPECT_EQ(j.MainTable->FieldByName("CAMPO_LIVRE").AsString(), kLivre);
    });
}

// A slip or a bill is not stored without its code: a typed line refused on Santander's form
// 31 and its edit cleared, "Grava" is refused with the message and the record stays in edit
// with its values; the valid line then saves. Every other slip and bills form alike.
TEST_F(JanelaBoleto, ASlipOrBillWithoutItsCodeIsNotStored) {
    const QString santander =
        exemplos::codBarraBoleto("033", exemplos::fator(QDate(2026, 12, 28)), "0000320000", kLivre);
    const QString linha = exemplos::linhaBoleto(santander);
    QString ruim = linha;
    ruim[9] = ruim[9] == u'0' ? u'1' : u'0';  // the first block's check digit
    registro(9711, "31", 33);
    naJanela(9711, [&](Janela& j) {
        const PaginaBoleto* p = j.PaginaBoletoAtual();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->editCodBar, "edtCodBarSantander");
        entraBancoDoBoleto(j, *p, "33");
        w<ui::RadioGroupBase>(j, p->grupoLayout)->SetItemIndex(1);
        auto* codBar = w<QLineEdit>(j, p->editCodBar);
        cola(codBar, ruim);
        ui::Dialogs::reset();
        foca(w(j, p->editTipo));
        EXPECT_NE(ultima(), QString()) << "the typed line is refused";
        QTest::mouseClick(w<QAbstractButton>(j, p->botaoLimpa), Qt::LeftButton);
        ASSERT_EQ(codBar->text(), "");
        j.MainTable->FieldByName("VALOR").SetAsString("150,00");
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_EQ(ultima(), payables::MsgModalidade::CodigoBarras.texto());
        EXPECT_TRUE(j.Showing());
        EXPECT_EQ(QApplication::focusWidget(), codBar);
        EXPECT_EQ(j.MainTable->FieldByName("VALOR").AsServerText(), "150.00") << "kept in edit";
        EXPECT_EQ(j.MainTable->FieldByName("ID_TIPO_CODBAR").AsInteger(), 2);

        cola(codBar, linha);
        foca(w(j, p->editTipo));  // leaving the edit checks and splits the line
        ui::Dialogs::reset();
        ui::guarded([&] { j.B_GravaClick(); });
        EXPECT_FALSE(j.Showing()) << ultima().toStdString();
    });
    EXPECT_EQ(
        valor("select valor || ' ' || codigo_barra_boleto || ' ' || valor_documento || ' ' || "
              "campo_livre from korva_fin.titulo_pagar_modalidade "
              "where id_titulo_pagar_modalidade = 9711"),
        "150.00 " + santander + " 3200.00 " + kLivre);

    struct Caso {
        qint64 id;
        const char* forma;
        int banco;
    };
    for (const Caso& c : {Caso{9712, "30", 341}, Caso{9713, "13", 341}, Caso{9714, "31", 1},
                          Caso{9715, "30", 756}, Caso{9716, "11", 33}, Caso{9717, "11", 756}}) {
        SCOPED_TRACE(c.id);
        registro(c.id, c.forma, c.banco);
        naJanela(c.id, [&](Janela& j) {
            ASSERT_TRUE(j.PaginaAtual());
            foca(w(j, j.PaginaAtual()->descritor->valor));  // out of the paying bank
            ui::Dialogs::reset();
            ui::guarded([&] { j.B_GravaClick(); });
            EXPECT_EQ(ultima(), payables::MsgModalidade::CodigoBarras.texto());
            EXPECT_TRUE(j.Showing());
        });
    }
}

TEST_F(JanelaBoleto, TheBillsPagesClearButtonsEmptyTheirEditsAndTheRecordsCode) {
    registro(9704, "11", 748);
    sql("update korva_fin.titulo_pagar_modalidade set linha_digitavel_boleto = '8', "
        "linha_digitavel_bloco1 = '1' where id_titulo_pagar_modalidade = 9704");
    naJanela(9704, [&](Janela& j) {
        const PaginaContas* c = PaginaContasDoBanco(748);
        ASSERT_TRUE(c);
        auto* limpa = w<QAbstractButton>(j, c->limpaLinha);
        ASSERT_TRUE(limpa);
        EXPECT_TRUE(limpa->isVisibleTo(&j));
        EXPECT_FALSE(w<QLineEdit>(j, c->blocos[0])->text().isEmpty());
        QTest::mouseClick(limpa, Qt::LeftButton);
        for (const QString& b : c->blocos)
            EXPECT_EQ(w<QLineEdit>(j, b)->text(), "") << b.toStdString();
        EXPECT_TRUE(j.MainTable->FieldByName("LINHA_DIGITAVEL_BOLETO").IsNull());
        // A button the bank's page does not have is not shown.
        for (auto* b : j.findChildren<ui::SpeedButton*>()) {
            if (b->objectName().startsWith("btnLimpaCodBarCtaTri")) {
                EXPECT_FALSE(b->isVisibleTo(&j)) << b->objectName().toStdString();
            }
        }
    });
}

}  // namespace
