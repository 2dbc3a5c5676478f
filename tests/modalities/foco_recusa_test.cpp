// A refused save of the modality window leaves the focus in the field its message names: the
// title detail's record checks and the window's own Banrisul and PIX rules, each refusal
// beside the control it focuses on the record's bank page.
#include "janela_planta.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/ui/Controls.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;

namespace {

struct FocoRecusa : test_support::PlantaModalidade {};

// The control the focus is in: the data-aware control around the focused widget (a choice's
// button stands for its choice).
QString focado() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->property("DataField").toString().isEmpty()) return w->objectName();
    ui::Control* c = ui::Control::enclosing(QApplication::focusWidget());
    return c ? c->controlWidget()->objectName() : QString();
}

}  // namespace

TEST_F(FocoRecusa, EachRefusedSaveFocusesTheFieldItsMessageNames) {
    const struct {
        const char* colunas;  // of the stored record, beside its key and title
        const char* valores;
        const char* mensagem;  // part of the refusal's text
        const char* controle;  // focused after the refusal
    } casos[] = {
        {"valor, modalidade_pagamento, codigo_banco_modalidade", "99999.00, '01', 1",
         "não pode ser maior que o valor do título", "dbeValorBB"},
        {"valor, modalidade_pagamento", "100.00, '01'", "É necessário informar o Banco", "DBEdit2"},
        {"valor, modalidade_pagamento, codigo_banco_modalidade, razao_social_favorecido, "
         "tipo_pessoa_favorecido, cnpj_cpf_favorecido",
         "100.00, '01', 1, 'Favorecido', 'F', '11111111112'", "CPF do Favorecido inválido",
         "edtCnpjCpf_BB"},
        {"valor, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor",
         "100.00, '01', 399, 1", "só é permitida entre contas do mesmo banco", "DBEdit6"},
        {"valor, modalidade_pagamento, codigo_banco_modalidade, codigo_compensacao",
         "100.00, '01', 41, '009'", "Somente é permitido PIX", "cmbBanrisulModalidade"},
        {"valor, modalidade_pagamento, codigo_banco_modalidade, codigo_compensacao",
         "100.00, '45', 41, '009'", "\"Tipo PIX\"", "ckb_Banrisul_tipo_chave_pix"},
        {"valor, modalidade_pagamento, codigo_banco_modalidade, tipo_chave",
         "100.00, '45', 341, '02'", "chave pix", "memoChave"},
    };
    qint64 id = 9800;
    for (const auto& c : casos) {
        ++id;
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, descricao_modalidade, " +
            std::string(c.colunas) + ") values (" + std::to_string(id) + ", 880113, 'Forma', " +
            c.valores + ")");
        comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            payables::PaginaModalidade& m = *d.Modalidade;
            ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            naJanelaAberta([&] { m.SpeedButton2Click(); },
                           [&](Janela& j) {
                               // The focus is nowhere when the save starts: the refusal moves it.
                               if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
                               ASSERT_EQ(QApplication::focusWidget(), nullptr);
                               ui::Dialogs::reset();
                               ui::guarded([&] { j.B_GravaClick(); });
                               EXPECT_TRUE(j.Showing()) << c.mensagem;
                               EXPECT_TRUE(ultima().contains(QString::fromUtf8(c.mensagem)))
                                   << c.mensagem << " / " << ultima().toStdString();
                               EXPECT_EQ(focado(), QString::fromUtf8(c.controle))
                                   << c.mensagem << " focused: " << focado().toStdString();
                           },
                           Ativa::Espera);
        });
        sql("delete from korva_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = " +
            std::to_string(id));
    }
}
