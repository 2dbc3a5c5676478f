// The layout routines and change handlers by the names the window knows them by: each lookup
// page's layout and defaults routines are what the pass runs for its bank, each bank page's
// payment-form list and FGTS box run their handler by name, the PIX QR-code caption reads
// "Pix QRCode" on screen, and again after a round trip through English, and the Bradesco
// PagFor DDA page holds the tracked slip's bar-code parts.
#include "janela_planta.h"
#include "modalities/bancos/Bancos.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PaginaLista.h"
#include "modalities/pages/DescritorBanco.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct Rotinas {
    qlonglong banco;
    const char* forma;
    const PaginaLista& (*pagina)();
    void (*configuraTela)(PassoLayout&);
    void (*inicializaCampos)(PassoLayout&);
};

const Rotinas kRotinas[] = {
    {41, "01", &PaginaBanrisul, &ConfiguraTelaBanrisul, &InicializaCamposBanrisul},
    {41, "30", &PaginaBanrisul, &ConfiguraTelaBanrisul, &InicializaCamposBanrisul},
    {422, "03", &PaginaSafra, &ConfiguraTelaSafra, &InicializaCamposSafra},
    {637, "47", &PaginaSofisa, &ConfiguraTelaSofisa, &InicializaCamposSofisa},
    {756, "01", &PaginaSicoob, &ConfiguraTelaSicoob, &InicializaCamposSicoob},
    {756, "11", &PaginaSicoob, &ConfiguraTelaSicoob, &InicializaCamposSicoob},
    {748, "30", &PaginaSicredi, &ConfiguraTelaSicredi, &InicializaCamposSicredi},
};

EntradaLayout novoRegistro(qlonglong banco, const char* forma) {
    EntradaLayout e;
    e.anterior = EstadoTela::projeto();
    e.registro.campos = {{"CODIGO_BANCO_MODALIDADE", banco},
                         {"MODALIDADE_PAGAMENTO", forma},
                         {"CODIGO_BANCO_FORNECEDOR", 0}};
    e.registro.inserindo = true;
    return e;
}

// The pass of a lookup page's bank is its layout routine, then its defaults routine: what
// the two leave on screen is what the pass leaves, and their writes open the pass's writes.
TEST(RotinasDasPaginasLista, ThePassOfEachBankRunsItsNamedRoutines) {
    for (const Rotinas& r : kRotinas) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.banco).arg(r.forma).toStdString());
        const EntradaLayout e = novoRegistro(r.banco, r.forma);
        PassoLayout p(e);
        r.configuraTela(p);
        r.inicializaCampos(p);
        const SaidaLayout rotinas = p.resultado();
        const SaidaLayout passo = ConfiguraTelaModalidade(e);

        ASSERT_TRUE(rotinas.estado.controle(r.pagina().paginas)) << "the sub-pages were laid out";
        ASSERT_FALSE(rotinas.gravacoes.isEmpty()) << "a new record takes the defaults";
        for (const QString& c : rotinas.estado.controles()) {
            if (c == u"TabPix" || c == u"pnlObservacao") continue;  // the pass's common start
            ASSERT_TRUE(passo.estado.controle(c)) << c.toStdString();
            EXPECT_EQ(*passo.estado.controle(c), *rotinas.estado.controle(c)) << c.toStdString();
        }
        ASSERT_GE(passo.gravacoes.size(), rotinas.gravacoes.size());
        EXPECT_EQ(passo.gravacoes.mid(0, rotinas.gravacoes.size()), rotinas.gravacoes);
    }
}

// Each bank page's payment-form list and FGTS box, with the handler it runs.
struct Manipuladores {
    int banco;
    bool cnab240;
    const char* forma;
    const char* fgts;  // nullptr: the page has no FGTS box
};
const Manipuladores kManipuladores[] = {
    {1, false, "dbFormaLancamentoChange", "cxDBCheckBox1PropertiesChange"},
    {33, false, "dbFormaLancamentoSantanderChange", nullptr},
    {41, false, "cmbBanrisulModalidadeChange", "CkBPgtoFGTSSicoobPropertiesChange"},
    {237, false, "DBComboBox1Change", nullptr},
    {237, true, "DBCBFormaLancamentoBradescoChange", nullptr},
    {341, false, "dbFormaLancamentoItauChange", nullptr},
    {356, false, "dbFormaLancamentoRealChange", "ckPagFGTSRealPropertiesChange"},
    {399, false, "DBComboBox2Change", nullptr},
    {409, false, "dbFormaLancamentoUnbChange", nullptr},
    {422, false, "cmbSafraModalidadeChange", nullptr},
    {637, false, "cmbSofisaModalidadeChange", "CkBPgtoFGTSSicoobPropertiesChange"},
    {745, false, "dbFormaLancamentoCtbChange", nullptr},
    {748, false, "LkCSicrediModalidadeChange", "CkBPgtoFGTSSicrediPropertiesChange"},
    {756, false, "DBLkC_ModalidadeSicoobChange", "CkBPgtoFGTSSicoobPropertiesChange"},
};

TEST(ManipuladoresDasPaginas, EveryBankPageNamesTheHandlersOfItsListAndFgtsBox) {
    ASSERT_EQ(DescritoresBancos().size(), std::size(kManipuladores));
    for (const Manipuladores& m : kManipuladores) {
        const DescritorBanco* d =
            DescritorDoBanco(m.banco, m.cnab240 ? kLeiauteCnab240 : QStringLiteral("PagFor"));
        ASSERT_TRUE(d) << m.banco;
        EXPECT_EQ(d->mudaForma, QLatin1String(m.forma)) << m.banco;
        EXPECT_EQ(d->mudaForma, d->formas + QStringLiteral("Change"))
            << "the list's handler bears its name";
        EXPECT_EQ(d->mudaFgts, m.fgts ? QLatin1String(m.fgts) : QLatin1String()) << m.banco;
    }
}

struct NomesJanela : test_support::PlantaModalidade {
    void novaModalidade(const std::function<void(Janela&)>& passos) {
        PlantaModalidade::novaModalidade(passos, Ativa::Sim);
    }
    // The texts of the window's labels that name the PIX QR code.
    static QStringList legendasQrCode(Janela& j, bool soVisiveis) {
        QStringList t;
        for (QLabel* l : j.findChildren<QLabel*>())
            if (l->text().contains(u"QR", Qt::CaseInsensitive) && (!soVisiveis || l->isVisible()))
                t << l->text();
        return t;
    }
};

TEST_F(NomesJanela, TheWindowRunsEveryHandlerByItsName) {
    novaModalidade([&](Janela& j) {
        QStringList esperados{"PageControl1Change"};
        for (const Manipuladores& m : kManipuladores) {
            esperados << QLatin1String(m.forma);
            if (m.fgts) esperados << QLatin1String(m.fgts);
        }
        esperados.removeDuplicates();
        QStringList nomes = j.Manipuladores();
        nomes.sort();
        esperados.sort();
        EXPECT_EQ(nomes, esperados);
        EXPECT_FALSE(j.Manipula(QStringLiteral("semManipulador")));

        // A fixed list's entry reaches the record through the page's handler.
        entraBanco(j, 745);
        const PaginaBanco* p = j.PaginaAtual();
        ASSERT_TRUE(p);
        p->formas->setCurrentIndex(2);
        EXPECT_TRUE(ui::guarded([&] { j.Manipula(QStringLiteral("dbFormaLancamentoCtbChange")); }));
        EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "073");
        entraBanco(j, 341);
        j.PaginaAtual()->formas->setCurrentIndex(6);
        ui::guarded([&] { j.Manipula(QStringLiteral("dbFormaLancamentoItauChange")); });
        EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "10");

        // The FGTS box's handler gives a new record's FGTS payment the CNPJ contributor type.
        entraBanco(j, 356);
        j.MainTable->FieldByName("PAGAMENTO_FGTS").SetValue(1);
        j.MainTable->FieldByName("TIPO_CONTRIBUINTE").SetValue(1);
        ui::guarded([&] { j.Manipula(QStringLiteral("ckPagFGTSRealPropertiesChange")); });
        EXPECT_EQ(campo(j, "TIPO_CONTRIBUINTE"), "2");
    });
}

TEST_F(NomesJanela, TheQrCodeCaptionReadsPixQrCodeOnScreenAndAfterALanguageChange) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 237);
        ASSERT_EQ(j.leiaute_pagfor(), kLeiauteCnab240);
        j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetValue("47");
        j.ConfiguraTelaModalidade();
        QApplication::processEvents();
        EXPECT_EQ(legendasQrCode(j, true), QStringList{"Pix QRCode"});
        for (const QString& t : legendasQrCode(j, false)) EXPECT_EQ(t, "Pix QRCode");

        // The English file translates the caption the layout now carries.
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
        EXPECT_EQ(QCoreApplication::translate("TCF_PartePix", "Pix QRCode"), "PIX QR code");
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        EXPECT_EQ(legendasQrCode(j, true), QStringList{"Pix QRCode"});
        for (const QString& t : legendasQrCode(j, false)) EXPECT_EQ(t, "Pix QRCode");
    });
}

// The Bradesco PagFor DDA sub-page holds the tracked slip's bar-code parts in Panel14, each
// edit on its column; the panel shows for another bank's slip only.
TEST_F(NomesJanela, ThePagForDdaPageShowsTheTrackedSlipPartsForAnotherBank) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 237);
        j.m_leiaute_pagfor = QStringLiteral("PagFor");
        ui::guarded([&] { j.MostraTabBanco(); });
        const PaginaBanco* p = j.PaginaAtual();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->descritor->pagina, "TabBradesco");
        p->formas->setCurrentIndex(7);  // "Rastreamento de Titulo (DDA)"
        ui::guarded([&] { j.Manipula(QStringLiteral("DBComboBox1Change")); });
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "30");

        auto* painel = j.findChild<QWidget*>(QStringLiteral("Panel14"));
        ASSERT_TRUE(painel);
        const std::pair<const char*, const char*> campos[] = {
            {"Moeda", "MOEDA"},
            {"Campo Livre", "CAMPO_LIVRE"},
            {"Dígito Código Barra", "DIGITO_CODIGO_BARRA"},
            {"Reconhecimento Dívida", "RECONHECIMENTO_DIVIDA"},
            {"Código Motivo Alegação", "CODIGO_MOTIVO_ALEGACAO"}};
        QStringList legendas;
        for (QLabel* l : painel->findChildren<QLabel*>()) legendas << l->text();
        for (const auto& [legenda, coluna] : campos) {
            SCOPED_TRACE(coluna);
            EXPECT_TRUE(legendas.contains(QString::fromUtf8(legenda)));
            ui::DBEdit* edit = nullptr;
            for (ui::DBEdit* e : painel->findChildren<ui::DBEdit*>())
                if (e->property("DataField").toString() == QLatin1String(coluna)) edit = e;
            ASSERT_TRUE(edit);
            j.MainTable->FieldByName(coluna).SetValue("1");
            QApplication::processEvents();
            EXPECT_EQ(edit->text(), "1");
        }

        const std::pair<QVariant, bool> bancos[] = {{341, true}, {237, false}, {QVariant(), false}};
        for (const auto& [banco, visivel] : bancos) {
            SCOPED_TRACE(banco.toString().toStdString());
            j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(banco);
            ui::guarded([&] { j.BancoFornecedorCreditoExit(*p, QStringLiteral("DBEdit115")); });
            EXPECT_EQ(painel->isVisibleTo(&j), visivel);
        }
    });
}

}  // namespace
