// Texts the platform layers make in code, in the module's language: the text printer's
// messages, the preview's status line and menu, the report's page counter, the date edits'
// placeholder and the lookups' operators. Texts of an open window follow a language change
// while it stays open.
#include "platform/report/Dialogs.h"
#include "platform/report/Report.h"
#include "platform/report/TF_Preview.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "tests/support/idiomas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>
#include <memory>

using namespace korva;
using ui::LangDispatcher;

namespace {

struct Caso {
    const char* nome;
    std::function<QString()> texto;
    QString pt, es, en;
};

// The message a call of the text printer refuses with.
QString recusaDaImpressora(const std::function<void(textprint::TRDprint&)>& chamada) {
    textprint::TRDprint p;
    try {
        chamada(p);
    } catch (const textprint::PrintError& e) {
        return e.message();
    }
    return QStringLiteral("(sem recusa)");
}

// The page counter a report prints in its header, laid out again in the language of now.
QString contadorImpresso() {
    report::Report r;
    r.TwoPass = true;  // the count is known when the header is laid out
    r.addBand(report::BandType::PageHeader).Height = 10;
    r.band(report::BandType::PageHeader)->addSysVar(0, 0, 80, 8, report::SysVarKind::PageNofM);
    r.addBand(report::BandType::Detail).Height = 250;
    r.prepare();
    for (const report::PageItem& it : r.page(0).items)
        if (it.kind == report::PageItem::Kind::Text) return it.text;
    return {};
}

// A window with a date edit, open while the language changes.
class TF_Datas : public ui::Form {
  public:
    TF_Datas() {
        setClassName(QStringLiteral("TF_Datas"));
        auto* l = new QVBoxLayout(this);
        DateEdit1 = new ui::DBDateEdit(this);
        l->addWidget(DateEdit1);
    }
    ui::DBDateEdit* DateEdit1;
};

struct TextosCodigo : ::testing::Test {
    void TearDown() override { LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese); }
};

}  // namespace

TEST_F(TextosCodigo, FollowTheLanguageAlsoInAnOpenWindow) {
    // The preview is open across every change of language.
    report::ScriptedDialogs dialogos;
    report::Report relatorio;
    relatorio.addBand(report::BandType::Detail).Height = 20;
    report::TF_Preview preview;
    preview.attach(relatorio);
    auto acao = [&preview](int i) { return preview.actions().at(i)->text(); };
    std::unique_ptr<TF_Datas> datas(ui::Form::make<TF_Datas>());
    datas->show();

    QTemporaryDir semLp;
    const QByteArray path = qgetenv("PATH");
    const std::vector<Caso> casos = {
        {"job not opened",
         [] { return recusaDaImpressora([](auto& p) { p.Imp(1, 1, QStringLiteral("x")); }); },
         "Impressão em texto: Imp sem Abrir", "Impresión en texto: Imp sin Abrir",
         "Text printing: Imp without Abrir"},
        {"no print system",
         [&] {
             qputenv("PATH", semLp.path().toLocal8Bit());
             const QString m = recusaDaImpressora([](auto& p) {
                 p.Abrir();
                 p.Imp(1, 1, QStringLiteral("x"));
                 p.Fechar();
             });
             qputenv("PATH", path);
             return m;
         },
         "Não há sistema de impressão neste computador (o comando lp não foi encontrado). O "
         "relatório não foi impresso.",
         "No hay sistema de impresión en esta computadora (no se encontró el comando lp). El "
         "informe no fue impreso.",
         "There is no print system on this computer (the lp command was not found). The report "
         "was not printed."},
        {"no print queue", [] { return textprint::TRDprint::AvisoSemImpressora(); },
         "Nenhuma impressora foi encontrada no sistema de impressão deste computador.",
         "No se encontró ninguna impresora en el sistema de impresión de esta computadora.",
         "No printer was found in this computer's print system."},
        {"preview status", [&] { return preview.L_Status()->text(); }, "Página 1 de 1",
         "Página 1 de 1", "Page 1 of 1"},
        {"preview menu: print", [&] { return acao(0); }, "Imprime", "Imprime", "Print"},
        {"preview menu: go to page", [&] { return acao(1); }, "Ir para página ...",
         "Ir a la página ...", "Go to page ..."},
        {"preview menu: exit", [&] { return acao(3); }, "Sair", "Salir", "Exit"},
        {"preview button", [&] { return preview.B_Sair()->text(); }, "&Sair", "&Salir", "E&xit"},
        {"printed page counter", contadorImpresso, "Página 1 de 1", "Página 1 de 1", "Page 1 of 1"},
        {"date placeholder", [&] { return datas->DateEdit1->placeholderText(); }, "dd/mm/aaaa",
         "dd/mm/aaaa", "dd/mm/yyyy"},
    };
    test::ConfereIdiomas(casos);
    EXPECT_EQ(preview.windowTitle(), "Visualização");
}
