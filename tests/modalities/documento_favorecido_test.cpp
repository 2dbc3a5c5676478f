// The favoured party's CPF/CNPJ in the modality window: shown with its mask, typed with or
// without it (an alphanumeric CNPJ too), stored bare as before.
#include "janela_planta.h"
#include "modalities/codes/DocumentoFavorecido.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/DBControls.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;

namespace {

// Adds to the shared window fixture a way to store a document without going through the editor and
// a way to type one as a user would.
struct DocumentoFavorecido : test_support::PlantaModalidade {
    // The number goes into the table exactly as given, so the first text seen in the editor shows
    // how a bare stored number is displayed.
    void registro(qint64 id, qint64 titulo, const char* documento, const char* tipo) {
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, "
            "cnpj_cpf_favorecido) values (" +
            std::to_string(id) + ", " + std::to_string(titulo) +
            ", 100.00, '01', 'Crédito em Conta Corrente', 1, 'Favorecido', '" + tipo + "', '" +
            documento + "')");
    }
    // Types `texto` over the edit's text and leaves it for `proximo`, as the user does.
    static void digita(ui::DBEdit* e, const QString& texto, QWidget* proximo) {
        foca(e);
        e->selectAll();
        // The old number is removed first, so that what is typed replaces it instead of joining
        // it.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
        // Leaving the edit completes the entry. The tests read the field and the redrawn mask only
        // after this move.
        foca(proximo);
    }
};

}  // namespace

// Works on the text alone, with no window or record. " 11.222.333/0001-81 " loses its outer
// blanks, dots, slash and dash to give 14 digits, "12.abc.345/01de-35" also gains capitals, and
// empty text stays empty.
TEST(DocumentoDigitado, TheMaskAndBlanksAreLeftOutAndLettersGoInCapitals) {
    const struct {
        const char* digitado;
        const char* guardado;
    } casos[] = {
        {"529.982.247-25", "52998224725"},
        {"52998224725", "52998224725"},
        {" 11.222.333/0001-81 ", "11222333000181"},
        {"12.abc.345/01de-35", "12ABC34501DE35"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DocumentoDigitado(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.guardado))
            << c.digitado;
}

// Follows one document through three places: the text of the edit, the field of the open record
// and the stored row. Only the edit may carry the mask.
TEST_F(DocumentoFavorecido, TheEditorShowsTheMaskTakesItAndTheRecordKeepsTheBareNumber) {
    registro(9701, 880113, "11222333000181", "J");
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        // A failed assertion inside a lambda leaves only that lambda, so the query at the end of
        // the test still runs.
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9701));
        // The first lambda opens the window and the second works on it while it is open.
        naJanelaAberta([&] { m.SpeedButton2Click(); },
                       [&](Janela& j) {
                           auto* e = j.findChild<ui::DBEdit*>("edtCnpjCpf_BB");
                           ASSERT_TRUE(e);
                           // Serves only as the place the focus goes to when the document edit is
                           // left.
                           auto* nome = j.findChild<ui::DBEdit*>("edtFavorecido_BB");
                           ASSERT_TRUE(nome);
                           db::Field& f = j.MainTable->FieldByName("CNPJ_CPF_FAVORECIDO");
                           EXPECT_EQ(e->text(), "11.222.333/0001-81");
                           // Typed with the mask, and without it.
                           digita(e, "529.982.247-25", nome);
                           EXPECT_EQ(f.AsString(), "52998224725");
                           // The mask follows the number typed: this row was stored as "J" with a
                           // 14-digit CNPJ, yet 11 digits come back in the CPF shape.
                           EXPECT_EQ(e->text(), "529.982.247-25");
                           digita(e, "11222333000181", nome);
                           EXPECT_EQ(f.AsString(), "11222333000181");
                           // Typed bare, the number gains its mask on leaving, and the field holds
                           // the same digits either way.
                           EXPECT_EQ(e->text(), "11.222.333/0001-81");
                           // The alphanumeric CNPJ, letters typed in lower case.
                           digita(e, "12.abc.345/01de-35", nome);
                           EXPECT_EQ(f.AsString(), "12ABC34501DE35");
                           EXPECT_EQ(e->text(), "12.ABC.345/01DE-35");
                           // A character no document has is not taken.
                           QTest::keyClicks(e, "*#");
                           EXPECT_EQ(e->text(), "12.ABC.345/01DE-35");
                           ui::Dialogs::reset();
                           ui::guarded([&] { j.B_GravaClick(); });
                           // The window closing is the sign that the save was accepted. If it
                           // stays open, the last dialog text is printed with the failure.
                           EXPECT_FALSE(j.Showing()) << ultima().toStdString();
                       },
                       Ativa::Espera);
    });
    // Read from the table after the window has closed, so this proves that the last number typed
    // was saved bare and not just held in the field.
    EXPECT_EQ(valor("select cnpj_cpf_favorecido from korva_fin.titulo_pagar_modalidade "
                    "where id_titulo_pagar_modalidade = 9701"),
              "12ABC34501DE35");
}
