// The order windows on a 1280×800 screen, as a user on a laptop meets them: each window and
// each page of the detail, shown at most that large with the window manager's frame, keeps
// every visible control inside the window (what a scroll area holds counts as reachable) and
// every grid column's title whole, in each language; the calendar's cards cut no line but
// with "…", their tips whole.
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraPesquisa.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/OrdemCompraItens.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/advances/Pesquisa.h"
#include "orders/advances/TF_OrdemCompraAdiantamento.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/advances/TF_OrdemCompraContaFavorecido.h"
#include "orders/advances/TF_OrdemCompraContasBancarias.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"
#include "orders/transitions/TF_OrdemCompraJustificativaPreco.h"
#include "orders/forecast/TF_OrdemCompraFecharPrevisaoEscala.h"
#include "orders/forecast/TF_OrdemCompraReprogramar.h"
#include "orders/items/DisponibilidadeCaixaDetalhe.h"
#include "orders/items/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"
#include "orders/items/TabelaDescontoDetalhe.h"
#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"
#include "orders/lots/TF_OrdemCompraDetalheJustificativa.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/monitoring/TF_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "orders/settlement/TF_Acerto.h"
#include "orders/settlement/TF_AcertoDetalhe.h"
#include "orders/settlement/TF_AcertoDetalheItem.h"
#include "orders/weighing/TF_GeraPesagemCarcaca.h"
#include "orders/weighing/TF_ReclassificacaoPesagens.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "tests/orders/detalhe_fixture.h"
#include "tests/support/tela.h"
#include "tests/support/textos_janela.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

const QSize kTela(1280, 800);

// Inside a scroll area's viewport a control is reached by scrolling.
bool rolavel(const QWidget* c, const QWidget* janela) {
    for (const QWidget* p = c->parentWidget(); p && p != janela; p = p->parentWidget())
        if (auto* s = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (s->viewport() == p) return true;
    return false;
}

// What of `janela`, fitted to the screen with its frame, lies outside it: its own size with the
// frame, the controls, or a grid column's title cut.
QStringList foraDaTela(QWidget& janela) {
    janela.resize(janela.size().boundedTo(test::semMoldura(janela, kTela)));
    QApplication::processEvents();
    QStringList fora;
    const QSize tamanho = test::comMoldura(janela).size();
    if (tamanho.width() > kTela.width() || tamanho.height() > kTela.height())
        fora << QStringLiteral("%1 is %2×%3 with its frame")
                    .arg(janela.objectName())
                    .arg(tamanho.width())
                    .arg(tamanho.height());
    fora += test::titulosCortados(janela);
    const QRect area = janela.rect();
    for (QWidget* c : janela.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&janela) || rolavel(c, &janela)) continue;
        const QRect r(c->mapTo(&janela, QPoint(0, 0)), c->size());
        if (!area.contains(r))
            fora << QStringLiteral("%1 at %2,%3 %4×%5")
                        .arg(c->objectName(), QString::number(r.x()), QString::number(r.y()))
                        .arg(r.width())
                        .arg(r.height());
    }
    return fora;
}

// Every page and sub-page of a page control, each made current in turn.
void cadaPagina(ui::PageControl& pc, const std::function<void(const QString&)>& confere) {
    for (int i = 0; i < pc.count(); ++i) {
        if (!pc.isTabVisible(i)) continue;
        pc.setCurrentIndex(i);
        confere(pc.tabText(i));
    }
}

// Checks the window that `abre` shows modally, once it shows, and closes it without saving.
// Empty when no window showed.
QStringList foraDaTelaModal(const std::function<void()>& abre, QString& nome) {
    QStringList fora;
    nome.clear();
    QTimer::singleShot(0, [&] {
        auto* j = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
        if (!j) return;
        nome = j->objectName();
        fora = foraDaTela(*j);
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
            j->grab().save(qEnvironmentVariable("KORVA_SCREENSHOTS") + u'/' + nome + ".png");
        ui::Dialogs::queueAnswer(ui::mrNo);
        j->SetModalResult(ui::mrCancel);
    });
    ui::guarded(abre);
    return fora;
}

// A window shown as it is shown to the user, checked at the screen's size in each language,
// switched while it is open: it fits, and it shows no text of another language (with
// KORVA_SCREENSHOTS, its picture on the screen, in its frame, goes to that folder).
void confere(ui::Form& janela, const QString& nome) {
    std::map<QString, QString> pt;
    for (int idioma : {ui::langPortuguese, ui::langSpanish, ui::langEnglish}) {
        ui::LangDispatcher::Main().SetActiveLanguage(idioma);
        janela.resize(janela.sizeHint().expandedTo(janela.size()));
        EXPECT_EQ(foraDaTela(janela), QStringList()) << nome.toStdString() << " " << idioma;
        if (idioma == ui::langPortuguese) pt = test::textos(janela);
        EXPECT_EQ(test::deOutraLingua(janela, idioma, pt, QStringLiteral(KORVA_TRANSLATIONS))
                      .join(u'\n')
                      .toStdString(),
                  "")
            << nome.toStdString() << " " << idioma;
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS"))
            test::naTela(janela).save(QStringLiteral("%1/%2-%3.png")
                                          .arg(qEnvironmentVariable("KORVA_SCREENSHOTS"),
                                               QString(nome).replace(u' ', u'-'),
                                               idioma == ui::langPortuguese ? "pt"
                                               : idioma == ui::langSpanish  ? "es"
                                                                            : "en"));
    }
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
}

// The lines of the list's calendar cards that are cut but with "…" at their end, or wider than
// their card; and the cards whose tip does not hold their rancher's whole name.
QStringList cartoesCortados(TF_OrdemCompra& lista) {
    QStringList r;
    SlaughterCalendar& cal = *lista.DBPlanner2;
    for (const CalendarItem& it : cal.items()) {
        const QTextDocument& cartao = cal.card(it);
        (void)cartao.size();  // laid out, as its paint lays it out
        const QStringList inteiras = cal.cardToolTip(it).split(u'\n');
        // The card's width, less its inset and its text's margins.
        const qreal largura = cal.itemRect(it).width() - 4 - 2 * cartao.documentMargin();
        for (int n = 0; n < cartao.blockCount(); ++n) {
            const QTextBlock b = cartao.findBlockByNumber(n);
            const QString linha = b.text();
            const QTextLayout* l = b.layout();
            const QString inteira = n < inteiras.size() ? inteiras[n] : QString();
            if (l->lineCount() > 1 ||
                (l->lineCount() == 1 && l->lineAt(0).naturalTextWidth() > largura))
                r << QStringLiteral("%1: \"%2\" wider than its card").arg(it.key).arg(linha);
            else if (linha != inteira &&
                     !(linha.endsWith(u'…') && inteira.startsWith(linha.chopped(1))))
                r << QStringLiteral("%1: \"%2\" cut without \"…\" from \"%3\"")
                         .arg(it.key)
                         .arg(linha, inteira);
        }
    }
    db::Query& t = *lista.MainTable;
    for (int row = 0; row < t.RecordCount(); ++row)
        t.withRow(row, [&] {
            const CalendarItem* it = cal.item(t.FieldByName("Número Ordem Compra").AsInteger());
            const QString nome = t.FieldByName("Pecuarista").AsString();
            if (it && !nome.isEmpty() && !cal.cardToolTip(*it).contains(nome))
                r << QStringLiteral("%1: the tip without \"%2\"").arg(it->key).arg(nome);
        });
    return r;
}

struct Tela : test::DetalheFixture {};

}  // namespace

TEST_F(Tela, TheListTheSearchTheDetailAndItsDialogsFitTheScreen) {
    // A rancher's name longer than the list's text keeps and than a card's line holds.
    sql("update korva_ven.entidade set nome = 'Pecuarista de Nome Muito Comprido da Silva' "
        "where id_entidade = (select id_entidade_proprietario from korva_pec.ordem_compra_gado "
        "where id_ordem_compra_gado = 15227)");
    abre();
    for (int idioma : {ui::langPortuguese, ui::langSpanish, ui::langEnglish}) {
        ui::LangDispatcher::Main().SetActiveLanguage(idioma);
        QApplication::processEvents();
        EXPECT_EQ(foraDaTela(*w), QStringList()) << "the list window " << idioma;
        EXPECT_EQ(cartoesCortados(*w), QStringList()) << "the calendar " << idioma;
    }
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    {
        TF_OrdemCompraPesquisa pesquisa(w);
        pesquisa.Show();
        EXPECT_EQ(foraDaTela(pesquisa), QStringList()) << "the search dialog";
    }
    posiciona(15227);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        for (int idioma : {ui::langPortuguese, ui::langSpanish, ui::langEnglish}) {
            ui::LangDispatcher::Main().SetActiveLanguage(idioma);
            d.resize(test::semMoldura(d, kTela));
            EXPECT_EQ(foraDaTela(d), QStringList()) << "the detail window " << idioma;
            cadaPagina(*d.PageControl2, [&](const QString& pagina) {
                for (auto* sub : d.PageControl2->currentWidget()->findChildren<ui::PageControl*>())
                    cadaPagina(*sub, [&](const QString& subpagina) {
                        EXPECT_EQ(foraDaTela(d), QStringList())
                            << pagina.toStdString() << " / " << subpagina.toStdString() << " "
                            << idioma;
                    });
                EXPECT_EQ(foraDaTela(d), QStringList()) << pagina.toStdString() << " " << idioma;
            });
        }
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        for (auto* pc : d.findChildren<ui::PageControl*>()) pc->setCurrentIndex(0);
        // The detail at 1280×800 in Portuguese and English, for the documentation.
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS")) {
            const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS");
            for (const auto& [idioma, nome] :
                 {std::pair{ui::langPortuguese, "pt"}, std::pair{ui::langEnglish, "en"}}) {
                ui::LangDispatcher::Main().SetActiveLanguage(idioma);
                d.resize(test::semMoldura(d, kTela));
                QApplication::processEvents();
                d.grab().save(pasta + QStringLiteral("/detalhe-1280x800-%1.png").arg(nome));
            }
            ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        }
        bool rodou = false;
        QTimer::singleShot(0, &d, [&] {
            auto* item = qobject_cast<TF_OrdemCompraItens*>(QApplication::activeModalWidget());
            ASSERT_TRUE(item);
            rodou = true;
            EXPECT_EQ(foraDaTela(*item), QStringList()) << "the item dialog";
            ui::Dialogs::queueAnswer(ui::mrNo);
            item->B_SairClick();
        });
        ASSERT_TRUE(d.Itens->SpeedButton6->isEnabled());
        d.Itens->SpeedButton6->click();
        EXPECT_TRUE(rodou) << ui::Dialogs::texts().join(" | ").toStdString();
    });
}

TEST_F(Tela, TheScheduleWindowFitsTheScreen) {
    auto* e = ui::Form::make<TF_OrdemCompraAlteraEscalaAbate>();
    e->Ordem.idOrdem = 15234;
    e->Ordem.codigoEmpresa = 1;
    e->Ordem.idLinhaProducao = 1;
    e->Ordem.dataAbate = hoje.addDays(1);
    e->Show();
    EXPECT_EQ(foraDaTela(*e), QStringList());
    delete e;
}

// The settlements of an order, one settlement and its installment dialog.
TEST_F(Tela, TheSettlementWindowsFitTheScreen) {
    std::unique_ptr<TF_Acerto> lista(ui::Form::make<TF_Acerto>(nullptr));
    lista->FIdOrdemCompraGado = 15265;
    lista->Show();
    QCoreApplication::processEvents();
    confere(*lista, QStringLiteral("settlements"));
    QString nome;
    QStringList detalhe, item;
    QString nomeItem;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_AcertoDetalhe*>(QApplication::activeModalWidget());
        if (!d) return;
        nome = d->objectName();
        detalhe = foraDaTela(*d);
        item = foraDaTelaModal([&] { d->SpeedButton1Click(TF_AcertoDetalhe::Operacao::Inclui); },
                               nomeItem);
        ui::Dialogs::queueAnswer(ui::mrNo);
        d->SetModalResult(ui::mrCancel);
    });
    lista->B_AlteraClick();
    EXPECT_FALSE(nome.isEmpty()) << ui::Dialogs::texts().join(" | ").toStdString();
    EXPECT_EQ(detalhe, QStringList()) << "the settlement";
    EXPECT_FALSE(nomeItem.isEmpty()) << ui::Dialogs::texts().join(" | ").toStdString();
    EXPECT_EQ(item, QStringList()) << "the installment";
}

// The dialogs the detail's pages open: the advance, the rancher's bank account, the advance
// statement, the discount rows, the cash availability, the monitoring priority.
TEST_F(Tela, TheDialogsOfTheDetailsPagesFitTheScreen) {
    abre();
    posiciona(15240);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        QString nome;
        EXPECT_EQ(foraDaTelaModal(
                      [&] {
                          d.Adiantamentos->SpeedButton18Click(
                              TF_OrdemCompraAdiantamentos::Operacao::Inclui);
                      },
                      nome),
                  QStringList())
            << "the advance";
        EXPECT_EQ(nome, "F_OrdemCompraAdiantamento")
            << ui::Dialogs::texts().join(" | ").toStdString();
        std::vector<std::pair<QString, std::unique_ptr<ui::Form>>> janelas;
        janelas.emplace_back("bank account",
                             ui::Form::make<TF_OrdemCompraContaFavorecido>(*d.ContasBancarias, &d));
        janelas.emplace_back("advance statement",
                             ui::Form::make<documents::TF_OrdemCompraDetalheRelAdiantamento>(&d));
        janelas.emplace_back("slaughter romaneio",
                             ui::Form::make<documents::TF_OrdemCompraDetalheRomaneioAbate>(&d));
        janelas.emplace_back(
            "discount rows",
            ui::Form::make<TF_OrdemCompraDetalheInsereTabelaDesconto>(db, 15240, 1, &d));
        janelas.emplace_back("cash availability",
                             ui::Form::make<TF_DisponibilidadeCaixaDetalhe>(&d));
        janelas.emplace_back("monitoring priority",
                             ui::Form::make<TF_OrdemCompraDetalhePrioridadeMonitoramento>(&d));
        janelas.emplace_back(
            "price justification",
            ui::Form::make<TF_OrdemCompraDetalheJustificativa>(d.LotesAbate->Q_LoteAbatePreco, &d));
        for (auto& [qual, j] : janelas) {
            j->Show();
            QCoreApplication::processEvents();
            confere(*j, qual);
            j->Close();
        }
    });
}

// The dialogs of the list, the lots and the weighings, and the shared lookup.
TEST_F(Tela, TheListsLotsAndWeighingDialogsFitTheScreen) {
    abre();
    posiciona(15227);
    std::vector<std::pair<QString, std::unique_ptr<ui::Form>>> janelas;
    janelas.emplace_back("re-login", ui::Form::make<TF_LoginOrdemCompra>(w));
    janelas.emplace_back("weighing login", ui::Form::make<TF_LoginFaturamento>(w));
    janelas.emplace_back("cancel justification",
                         ui::Form::make<TF_JustificativaOrdemCompraGado>(w, w->DS_MainTable));
    janelas.emplace_back("price justification",
                         ui::Form::make<TF_OrdemCompraJustificativaPreco>(w));
    janelas.emplace_back("reprogramming", ui::Form::make<TF_OrdemCompraReprogramar>(w, 15227));
    janelas.emplace_back("forecast close", ui::Form::make<TF_OrdemCompraFecharPrevisaoEscala>(w));
    janelas.emplace_back("dead animals", ui::Form::make<TF_LoteAbateQuantidadeMortos>(w));
    auto* gera = ui::Form::make<TF_GeraPesagemCarcaca>(w);
    gera->Lote.idLote = 60003;
    gera->Lote.numeroOrdem = 15203;
    janelas.emplace_back("weighing generation", gera);
    auto* reclassifica = ui::Form::make<TF_ReclassificacaoPesagens>(w);
    reclassifica->IdLote = 60004;
    reclassifica->CodigoEmpresa = 1;
    janelas.emplace_back("reclassification", reclassifica);
    for (auto& [qual, j] : janelas) {
        j->Show();
        QCoreApplication::processEvents();
        confere(*j, qual);
        if (qual == "cancel justification") w->MainTable->Cancel();
        j->Close();
    }
    // The lookup with the commitments, as the advance opens it.
    QString nome;
    const QStringList fora = foraDaTelaModal(
        [&] {
            adiantamento::Pesquisa(
                w, QStringLiteral("select codigo_empenho \"Código\", descricao \"Descrição\" "
                                  "from korva_ger.empenho"));
        },
        nome);
    EXPECT_EQ(nome, "F_PesquisaGlobal5");
    EXPECT_EQ(fora, QStringList()) << "the lookup";
}

// The payable titles an advance opens: the list and one title, a paid one with its history.
TEST_F(Tela, ThePayableTitleWindowsFitTheScreen) {
    std::unique_ptr<payables::TF_Titulo_Pagar> lista(ui::Form::make<payables::TF_Titulo_Pagar>());
    lista->AbreTitulo(880102, true);
    lista->Show();
    QCoreApplication::processEvents();
    confere(*lista, QStringLiteral("payable titles"));
    QString nome;
    EXPECT_EQ(foraDaTelaModal([&] { lista->B_AlteraClick(); }, nome), QStringList()) << "the title";
    EXPECT_FALSE(nome.isEmpty()) << ui::Dialogs::texts().join(" | ").toStdString();
}
