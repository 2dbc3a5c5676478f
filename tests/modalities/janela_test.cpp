// The payment-modality window over the demo plant, on the offscreen platform: each bank page
// shown alone for its paying bank and layout, the refusals that keep the focus, the payment
// forms that change only by mouse, a read-only showing that writes nothing and closes without
// a question, the Banrisul save rules and a stale save; a utility code typed or read on a
// bills page, and the workstation's reader port.
#include "../platform/serial/par_pty.h"
#include "exemplos.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/EntradaBoleto.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/window/RegrasJanela.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "janela_planta.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Builds on the shared plant: registro seeds a stored modality, naJanela drives the window opened
// on it, and abasVisiveis reads back the bank pages on show. Tests that open a stored row seed it
// before comDetalhe, because they then find it with Locate in the detail's own query.
struct JanelaModalidade : test_support::PlantaModalidade {
    void registro(qint64 id, qint64 titulo, const char* forma, int banco, const char* extra = "") {
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
            "conta_corrente_fornecedor, tipo_chave, chave_pix, pix_qrcode) values (" +
            std::to_string(id) + ", " + std::to_string(titulo) + ", 100.00, '" + forma +
            "', 'Forma', " + std::to_string(banco) + ", 1, '3345', '10778', '02', " +
            "'A@B.COM.BR', 'QR'" + extra + ")");
    }
    // The window of the title's modality tab, run modally by `abre`; `passos` act inside.
    void naJanela(payables::TF_Titulo_Pagar_Detalhe& d, const std::function<void()>& abre,
                  const std::function<void(Janela&)>& passos) {
        // Opens with Ativa::Nao, so the tests that come through here and check the focus widget
        // call activateWindow themselves first.
        naJanelaAberta(abre, passos, Ativa::Nao);
        Q_UNUSED(d);
    }
    // Collects object names in the order of j.paginas. Comparing the result with a one-name list
    // therefore proves two things at once: the expected page is visible and the other bank pages
    // are hidden.
    QStringList abasVisiveis(Janela& j) {
        QStringList r;
        for (const PaginaBanco& p : j.paginas)
            if (p.aba->TabVisible()) r << p.aba->objectName();
        return r;
    }
};

}  // namespace

// Checks the lookup alone, without a window or a database: a bank code and a layout text go in,
// and a descriptor or a null pointer comes out.
TEST(DescritorBanco, EachBankAndLayoutChoosesOnePage) {
    // Bank 237 is the case where the layout decides: exactly "CNAB 240" gives TabBradescoCNAB240,
    // while "CNAB 500", an empty layout and the lower-case "cnab 240" all give TabBradesco. The
    // match is thus case-sensitive, with TabBradesco as the fallback. A nullptr page means that no
    // descriptor is expected.
    const std::pair<std::pair<int, const char*>, const char*> casos[] = {
        {{1, ""}, "TabBrasil"},
        {{33, ""}, "TabSantander"},
        {{41, ""}, "tabBanrisul"},
        {{237, "CNAB 240"}, "TabBradescoCNAB240"},
        {{237, "CNAB 500"}, "TabBradesco"},
        {{237, ""}, "TabBradesco"},
        {{237, "cnab 240"}, "TabBradesco"},
        {{341, ""}, "TabItau"},
        {{356, ""}, "TabReal"},
        {{399, ""}, "TabHSBC"},
        {{409, ""}, "TabUnibanco"},
        {{422, ""}, "tabSafra"},
        {{637, ""}, "tabSofisa"},
        {{745, ""}, "TabCitibank"},
        {{748, ""}, "TabSicredi"},
        {{756, "CNAB 240"}, "TbSSicoob"},
        {{104, ""}, nullptr},
        {{0, ""}, nullptr}};
    for (const auto& [entrada, pagina] : casos) {
        const DescritorBanco* d =
            DescritorDoBanco(entrada.first, QString::fromLatin1(entrada.second));
        // QString::fromLatin1 turns a null pointer into a null string, which equals the QString()
        // used when no descriptor is found, so the cases without a page need no branch of their
        // own.
        EXPECT_EQ(d ? d->pagina : QString(), QString::fromLatin1(pagina))
            << entrada.first << entrada.second;
    }
    // Thirteen banks have a page and 237 has two, which makes fourteen. A descriptor added to the
    // table fails here until the count, and preferably the cases above, are brought up to date.
    EXPECT_EQ(DescritoresBancos().size(), 14);
}

// Exercises two plain functions: one names the columns a PIX showing empties, the other decides
// whether a save is refused. The window tests further down see the first one's effect on a real
// record.
TEST(RegrasJanela, PixShowingEmptiesTheBankDataAndTheBanrisulSaveRules) {
    // The flag tells a new record from a stored one. Form 45 pays by key, so it drops the QR code
    // and keeps the key; form 47 pays by QR code, so on a stored record it drops the key.
    EXPECT_TRUE(ColunasLimpasPix("45", true).contains("PIX_QRCODE"));
    EXPECT_FALSE(ColunasLimpasPix("45", true).contains("CHAVE_PIX"));
    EXPECT_TRUE(ColunasLimpasPix("47", false).contains("CHAVE_PIX"));
    EXPECT_TRUE(ColunasLimpasPix("47", true).isEmpty())
        << "a new QR-code payment keeps what it has";
    // A form that is not PIX empties nothing, so an ordinary payment keeps its data when it is
    // shown.
    EXPECT_TRUE(ColunasLimpasPix("01", false).isEmpty());

    // One save attempt and its outcome. An empty recusa means the save may go on; otherwise it
    // holds the message and the field that should receive the focus.
    struct Caso {
        int banco;
        const char *compensacao, *forma, *tipo, *chave;
        std::optional<RecusaGrava> recusa;
    };
    using payables::FocoModalidade;
    // For bank 41, compensation 009 takes form 45 and refuses form 01. With 018 and form 45 a key
    // type is required, and then a key: with both empty the type is reported, so it is checked
    // first. A key of two blanks counts as missing. Compensation 700 with form 03 passes, so the
    // PIX demand does not reach it.
    const Caso casos[] = {
        {41, "009", "01", "", "",
         RecusaGrava{MsgJanela::SomentePix, FocoModalidade::FormaPagamento}},
        {41, "009", "45", "02", "A@B.COM", std::nullopt},
        {41, "018", "45", "", "",
         RecusaGrava{MsgJanela::TipoPixObrigatorio, FocoModalidade::TipoChave}},
        {41, "018", "45", "02", "  ",
         RecusaGrava{MsgJanela::ChavePixObrigatoria, FocoModalidade::ChavePix}},
        {41, "018", "45", "05", "", std::nullopt},  // bank data need no key
        {41, "700", "03", "", "", std::nullopt},
        {237, "009", "01", "", "", std::nullopt},  // only Banrisul
    };
    for (const Caso& c : casos) {
        // The record is filled with just these five columns, so for these cases the rule has to
        // reach its verdict from them alone. A rule that starts to read another column needs that
        // column here too.
        RegistroModalidade r;
        r.campos = {{"CODIGO_BANCO_MODALIDADE", c.banco},
                    {"CODIGO_COMPENSACAO", c.compensacao},
                    {"MODALIDADE_PAGAMENTO", c.forma},
                    {"TIPO_CHAVE", c.tipo},
                    {"CHAVE_PIX", c.chave}};
        // Comparing the whole optional catches a wrong refusal, a missing one and one raised where
        // none is due, without a separate check for the empty case.
        EXPECT_EQ(RecusaGravaBanrisul(r), c.recusa)
            << c.banco << c.compensacao << c.forma << c.tipo;
    }
}

// Checks how a payment form picks the sub-page inside the PagFor and HSBC pages, and which traits
// come with it: whether the value may be edited, which account fields apply and whether the INSS
// variant is meant.
TEST(RegrasJanela, PagForAndHsbcSubPagesFollowThePaymentForm) {
    EXPECT_EQ(SubPaginaPagFor("07")->valorEditavel, false) << "TED CIP keeps the value read-only";
    EXPECT_EQ(SubPaginaPagFor("08")->valorEditavel, true) << "TED STR lets it change";
    EXPECT_EQ(SubPaginaPagFor("31")->subPagina, "TabSheet_terceiro");
    // A form without a sub-page gives an empty result, so callers have to test it before they read
    // its fields.
    EXPECT_FALSE(SubPaginaPagFor("45"));
    const auto c02 = SubPaginaHsbc("02");
    // Two optionals are nested here, the sub-page and its account flags. Both are asserted first,
    // because dereferencing an empty one is undefined behaviour and would not simply fail the
    // test.
    ASSERT_TRUE(c02 && c02->contas);
    EXPECT_EQ(*c02->contas, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(SubPaginaHsbc("30")->subPagina, "TabSheet2");
    EXPECT_TRUE(SubPaginaHsbc("34")->inssHsbc);
}

// Walks through the banks inside one open window, so each step also proves that the page of the
// bank before it was hidden again. A fresh window for each bank would miss a page left visible.
TEST_F(JanelaModalidade, EachPayingBankShowsItsPageAloneAndAnUnknownBankNone) {
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.SpeedButton1->Enabled()) << "the installed window makes Ad&iciona alive";
        naJanela(
            d, [&] { m.SpeedButton1Click(); },
            [&](Janela& j) {
                // SpeedButton1 opens the window on a record being inserted. No paying bank is set
                // yet, which is why the list of visible pages starts empty.
                EXPECT_EQ(j.MainTable->State(), db::DatasetState::Insert);
                EXPECT_TRUE(abasVisiveis(j).isEmpty()) << "no paying bank, no page";
                // The buttons that open the bank register say so.
                for (const char* nome : {"SpeedButton7", "cadBanco"}) {
                    auto* b = j.findChild<ui::SpeedButton*>(nome);
                    ASSERT_TRUE(b) << nome;
                    EXPECT_EQ(b->Caption(), "Cadastrar Bancos") << nome;
                }
                // The outcome for 237 depends on the layout in the plant's bank row, which selects
                // the CNAB 240 page at this point. The update after the loop changes that row and
                // expects the other page.
                const std::pair<int, const char*> casos[] = {
                    {1, "TabBrasil"},     {33, "TabSantander"},
                    {41, "tabBanrisul"},  {237, "TabBradescoCNAB240"},
                    {341, "TabItau"},     {356, "TabReal"},
                    {399, "TabHSBC"},     {409, "TabUnibanco"},
                    {422, "tabSafra"},    {637, "tabSofisa"},
                    {745, "TabCitibank"}, {748, "TabSicredi"},
                    {756, "TbSSicoob"}};
                // Setting KORVA_CAPTURAS to a folder makes the loop save one picture per page,
                // named after the page; left unset, nothing is written. The folder has to exist
                // already, since saving a pixmap creates none.
                const QString capturas = qEnvironmentVariable("KORVA_CAPTURAS");
                for (const auto& [banco, pagina] : casos) {
                    // Emptied before each bank, so the check for no dialog below speaks of this
                    // bank alone and not of an earlier one.
                    ui::Dialogs::reset();
                    entraBanco(j, banco);
                    EXPECT_EQ(abasVisiveis(j), QStringList{QString::fromLatin1(pagina)}) << banco;
                    // Visibility and selection are separate states of the page control: the right
                    // tab could be visible while another page stayed active, so both are checked.
                    EXPECT_EQ(j.PageControl1->ActivePage()->controlWidget()->objectName(), pagina);
                    EXPECT_FALSE(ui::Dialogs::last()) << banco;
                    // The newer pages list the bank's own payment forms, the others their
                    // fixed list.
                    const PaginaBanco& p = *j.PaginaAtual();
                    // Where formasLista is set, the entries must match the number of forms the
                    // view holds for this bank. The other pages have no such source to compare
                    // with, so more than one entry is enough.
                    if (p.formasLista) {
                        EXPECT_EQ(p.formas->count(),
                                  valor(QString("select count(*) from "
                                                "korva_fin.v_descricao_modalidade_pagto where "
                                                "codigo_banco = %1")
                                            .arg(banco))
                                      .toInt());
                    } else {
                        EXPECT_GT(p.formas->count(), 1) << banco;
                    }
                    if (!capturas.isEmpty()) {
                        j.resize(1280, 800);
                        j.grab().save(
                            QDir(capturas).filePath(QString("modalidade_%1.png").arg(pagina)));
                    }
                }
                // The bank row changes while the window is open and another bank is current.
                // Entering 237 again must pick up the new layout, so a layout remembered from the
                // first visit would fail here.
                sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where codigo_banco = "
                    "237");
                entraBanco(j, 237);
                EXPECT_EQ(abasVisiveis(j), QStringList{"TabBradesco"});
                EXPECT_EQ(j.leiaute_pagfor(), "CNAB 500");

                // A bank without electronic payment remittances: the message, no page, the focus
                // kept.
                j.findChild<ui::DBEdit*>("DBEdit2")->SetFocus();
                entraBanco(j, 987);
                EXPECT_EQ(ultima(), MsgJanela::BancoNaoLocalizado);
                EXPECT_TRUE(abasVisiveis(j).isEmpty());
                // Drops the refusal of bank 987, so that the last check can only see a message
                // caused by entering 0, which stands for an emptied bank field.
                ui::Dialogs::reset();
                entraBanco(j, 0);
                EXPECT_TRUE(abasVisiveis(j).isEmpty());
                EXPECT_FALSE(ui::Dialogs::last()) << "clearing the bank says nothing";
            });
    });
}

// Moves the real keyboard focus instead of calling handlers, because the point is where the focus
// ends up after the exit check and what key presses do to a focused list.
TEST_F(JanelaModalidade, ARefusedSupplierBankKeepsTheFocusAndMouseOnlyListsIgnoreKeys) {
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        naJanela(
            d, [&] { m.SpeedButton1Click(); },
            [&](Janela& j) {
                // Qt reports a focus widget only while one of the application's windows is active,
                // so without this step the focus checks below would see a null pointer.
                j.activateWindow();
                entraBanco(j, 41);
                auto* banco = j.findChild<ui::DBEdit*>("edtBanrisulBancoFornecedor");
                auto* agencia = j.findChild<ui::DBEdit*>("edtBanrisulAgenciaFornecedor");
                ASSERT_TRUE(banco && agencia);
                // The supplier fields lie on this sub-page. A widget on a hidden page cannot take
                // the focus yet, so the page has to be brought forward first.
                j.findChild<ui::PageControl*>("pgcBanrisulTipoDocumentos")
                    ->SetActivePage(j.findChild<ui::TabSheet*>("tabBanrisulContaCorrente"));
                banco->setFocus();
                QApplication::processEvents();
                // An assertion that stops the block: if the field did not have the focus, leaving
                // it would run no exit check and the rest would prove nothing.
                ASSERT_EQ(QApplication::focusWidget(), banco);
                // Selects the old content so the typed digits replace it; otherwise they would
                // join whatever the field already held.
                banco->selectAll();
                QTest::keyClicks(banco, "998");
                // Asking for the focus elsewhere is what triggers the bank's exit check. The
                // events are processed before the assertions so that work posted by the check,
                // such as handing the focus back, has taken place.
                agencia->setFocus();
                QApplication::processEvents();
                EXPECT_EQ(ultima(), MsgJanela::BancoFornecedorNaoLocalizado);
                EXPECT_EQ(QApplication::focusWidget(), banco) << "the refusal keeps the focus";
                // A refused code must not leave a bank name in the record. The second attempt,
                // with the registered 756, shows the contrast: the focus moves on and the name
                // comes from the bank table.
                EXPECT_EQ(j.MainTable->FieldByName("BANCO_CREDITO").AsString(), "");
                banco->selectAll();
                QTest::keyClicks(banco, "756");
                agencia->setFocus();
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), agencia);
                EXPECT_EQ(j.MainTable->FieldByName("BANCO_CREDITO").AsString(),
                          valor("select nome from korva_fin.banco where codigo_banco = 756"));

                // Keys move the Banco do Brasil list; the PagFor and HSBC lists take only the
                // mouse.
                const std::tuple<int, const char*, const char*, bool> listas[] = {
                    {1, "", "dbFormaLancamento", true},
                    {237, "CNAB 500", "DBComboBox1", false},
                    {399, "", "DBComboBox2", false}};
                // The update always writes to bank 237, whichever bank is being tried. It matters
                // only for the "CNAB 500" row, where it brings up the page holding DBComboBox1;
                // for banks 1 and 399 it merely blanks that layout.
                for (const auto& [codigo, leiaute, nome, muda] : listas) {
                    sql(std::string("update korva_fin.banco set leiaute_pagfor = '") + leiaute +
                        "' where codigo_banco = 237");
                    entraBanco(j, codigo);
                    // Gives each list the same known start, so any reaction to the keys shows as a
                    // value other than 01. Two different keys are tried, one stepping down and one
                    // jumping to the end.
                    j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetValue("01");
                    auto* lista = j.findChild<QComboBox*>(nome);
                    ASSERT_TRUE(lista) << nome;
                    lista->setFocus();
                    QApplication::processEvents();
                    QTest::keyClick(lista, Qt::Key_Down);
                    QTest::keyClick(lista, Qt::Key_End);
                    EXPECT_EQ(j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString() != "01",
                              muda)
                        << nome;
                }
            });
    });
}

// A supplier bank refused by its exit check never keeps the modality window: Sair, Esc and the
// close box leave without checking it again, with the question of the new modality ("No" gives
// it up).
TEST_F(JanelaModalidade, ARefusedSupplierBankNeverKeepsTheWindow) {
    // The full log expected from each way of leaving: one refusal, from the typed code, then one
    // question. A second exit check on the way out would add another refusal and break the
    // comparison.
    const QStringList esperadas = {MsgJanela::BancoFornecedorNaoLocalizado,
                                   "Dados alterados. Deseja gravar o registro?"};
    const QString modalidades = QStringLiteral(
        "select count(*) from korva_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = "
        "880113");
    // Counted once before the three rounds and compared once after them, so a row stored by any of
    // the three ways of leaving shows up.
    const QString antes = valor(modalidades);
    enum Como { Sair, Esc, Caixa };
    // Each way of leaving gets its own new modality, as the round before it ended with the window
    // closed.
    for (Como como : {Sair, Esc, Caixa}) {
        SCOPED_TRACE(int(como));
        novaModalidade(
            [&](Janela& j) {
                entraBanco(j, 41);
                auto* banco = controle<ui::DBEdit>(j, "edtBanrisulBancoFornecedor");
                auto* agencia = controle<ui::DBEdit>(j, "edtBanrisulAgenciaFornecedor");
                ASSERT_TRUE(banco && agencia);
                controle<ui::PageControl>(j, "pgcBanrisulTipoDocumentos")
                    ->SetActivePage(controle<ui::TabSheet>(j, "tabBanrisulContaCorrente"));
                foca(banco);
                banco->selectAll();
                // Cleared only after the bank was entered and its page chosen, so the log compared
                // below begins with the code typed next.
                ui::Dialogs::clearLog();
                QTest::keyClicks(banco, "998");
                foca(agencia);
                EXPECT_EQ(ui::Dialogs::texts(), QStringList{esperadas[0]});
                ASSERT_EQ(QApplication::focusWidget(), banco) << "refused: the focus stays";
                // The answer has to be queued beforehand: the question comes up inside the click,
                // key press or close that follows, before the test gets control back.
                ui::Dialogs::queueAnswer(ui::mrNo);
                if (como == Sair) j.B_Sair->click();
                // The key goes to the refused field, which still holds the focus, so this also
                // covers Esc pressed from inside the very field that failed its check.
                if (como == Esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                if (como == Caixa) j.close();
                EXPECT_FALSE(j.Showing()) << "the refused bank did not keep the window";
                EXPECT_EQ(ui::Dialogs::texts(), esperadas);
            },
            Ativa::Espera);
    }
    EXPECT_EQ(valor(modalidades), antes) << "nothing stored";
}

// Opens the same stored PIX row twice, first closed for change and then open. The clean-up of a
// form 45 showing must leave the record alone the first time and work the second time.
TEST_F(JanelaModalidade, AReadOnlyPixShowingWritesNothingAndClosesWithoutAQuestion) {
    registro(9601, 880113, "45", 237);
    // In PostgreSQL, xmin holds the transaction that wrote the current version of a row. Including
    // it reveals even an update that stores identical values, which comparing the columns alone
    // would miss.
    const QString linha =
        "select xmin::text || codigo_banco_fornecedor || '/' || codigo_agencia_fornecedor || '/' "
        "|| "
        "pix_qrcode from korva_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 9601";
    const QString antes = valor(linha);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        // SpeedButton2 opens the stored modality the query stands on, so the row is located before
        // each opening.
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9601));
        // This flag on the detail is what makes the next showing read-only; it is set back further
        // down for the second half of the test.
        d.v_nota_entrada_fechado = true;
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                EXPECT_TRUE(j.SomenteLeitura());
                // Form 45 normally empties the QR code and the supplier's bank data when it is
                // shown. Finding the seeded 'QR' and bank 1 here shows that the clean-up was
                // skipped, not just left unsaved.
                EXPECT_EQ(j.MainTable->FieldByName("PIX_QRCODE").AsString(), "QR");
                EXPECT_EQ(j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(), "1");
                EXPECT_FALSE(j.B_Grava->Enabled());
                EXPECT_FALSE(j.B_Novo->Enabled());
                EXPECT_FALSE(j.findChild<ui::DBEdit*>("DBEdit2")->Enabled());
                ui::Dialogs::reset();
                j.B_SairClick();
                EXPECT_FALSE(j.Showing());
                EXPECT_FALSE(ui::Dialogs::last()) << "closing asks nothing";
            });
        // Read after the window has closed, so it also covers anything written on the way out.
        EXPECT_EQ(valor(linha), antes);

        // The same row opened for change: the PIX clean-up empties the bank data and the QR code,
        // and the next showing is editable again.
        d.v_nota_entrada_fechado = false;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9601));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                // Guards against the read-only state outliving the showing that asked for it: the
                // save button and the bank field have to come back to life.
                EXPECT_FALSE(j.SomenteLeitura());
                EXPECT_TRUE(j.B_Grava->Enabled());
                EXPECT_TRUE(j.findChild<ui::DBEdit*>("DBEdit2")->Enabled());
                EXPECT_TRUE(j.MainTable->FieldByName("PIX_QRCODE").IsNull());
                EXPECT_TRUE(j.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull());
                EXPECT_EQ(j.MainTable->FieldByName("CHAVE_PIX").AsString(), "A@B.COM.BR");
            });
    });
}

// Title 880112 has a favoured party and 880113 has none. They are opened one after the other, so
// the test covers both setting the locks and lifting them.
TEST_F(JanelaModalidade, AFavouredTitleLocksItsBankFields) {
    registro(9602, 880112, "01", 1);
    comDetalhe(880112, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9602));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                EXPECT_EQ(abasVisiveis(j), QStringList{"TabBrasil"});
                EXPECT_FALSE(j.findChild<ui::SpeedButton*>("psqBancoBB1")->Enabled());
                EXPECT_TRUE(j.findChild<ui::DBEdit*>("dbeCodBancoForn")->ReadOnly());
                EXPECT_TRUE(j.findChild<ui::DBEdit*>("edtFavorecido_BB")->ReadOnly());
                EXPECT_TRUE(j.findChild<ui::DBRadioGroup*>("rgTipoPessoaBB")->ReadOnly());
                // The lock covers who receives the money, not how much: the value stays editable
                // while bank, name and person type are closed.
                EXPECT_FALSE(j.findChild<ui::DBEdit*>("dbeValorBB")->ReadOnly());
            });
    });
    // A title without a favoured party gets the fields back in the same window.
    registro(9604, 880113, "01", 1);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9604));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                // Fails if a showing only sets locks and does not also lift those left by the
                // favoured title before it.
                EXPECT_TRUE(j.findChild<ui::SpeedButton*>("psqBancoBB1")->Enabled());
                EXPECT_FALSE(j.findChild<ui::DBEdit*>("dbeCodBancoForn")->ReadOnly());
            });
    });
}

// Simulates two users on one record: the row changes in the database after the window has loaded
// it, and then the window tries to save its older copy.
TEST_F(JanelaModalidade, AStaleSaveIsReportedAndKeepsTheWindowOpenWithTheTypedValue) {
    registro(9605, 880113, "01", 1);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9605));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                // Run from inside the open window, which is what makes its copy stale. Done before
                // the opening, the window would load the new description and the save would meet
                // no conflict.
                sql("update korva_fin.titulo_pagar_modalidade set descricao_modalidade = 'Outro "
                    "posto' "
                    "where id_titulo_pagar_modalidade = 9605");
                // The text goes in with a decimal comma, as the user types it, while AsServerText
                // below gives it back with a point, 90.00.
                j.MainTable->FieldByName("VALOR").SetAsString("90,00");
                ui::Dialogs::reset();
                ui::guarded([&] { j.B_GravaClick(); });
                EXPECT_TRUE(j.Showing()) << "a refused save keeps the window open";
                EXPECT_TRUE(ultima().contains("foi alterado ou excluído por outro usuário"))
                    << ultima().toStdString();
                // The refusal names the record by its own key, not the query's first column.
                EXPECT_TRUE(ultima().contains("o registro 9605 foi"))
                    << ultima().toStdString();
                EXPECT_FALSE(ultima().contains("CODIGO_BANCO_FORNECEDOR"))
                    << ultima().toStdString();
                // The typed amount must survive the refusal, so the user does not lose the entry.
                EXPECT_EQ(j.MainTable->FieldByName("VALOR").AsServerText(), "90.00");
            });
    });
    // The other user's change stands whole: the description is the new one and the value is still
    // the seeded 100.00, with nothing of the refused 90.00.
    EXPECT_EQ(
        valor("select valor || ' ' || descricao_modalidade from korva_fin.titulo_pagar_modalidade "
              "where id_titulo_pagar_modalidade = 9605"),
        "100.00 Outro posto");
}

// Guards the joins of the modality query, run here directly without a window. If the supplier's
// row were required, the modality would vanish from the list and Locate would fail.
TEST_F(JanelaModalidade, ATitleWithoutSupplierRowListsItsModalities) {
    // Points the title at a supplier code that is meant to have no row of its own.
    sql("update korva_fin.titulo_pagar set codigo_fornecedor = 99999 where sequencial_titulo_pagar "
        "= 880113");
    registro(9603, 880113, "01", 1);
    db::Query q;
    q.SetSQL(payables::sql::TituloModalidade());
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(880113);
    q.Open();
    ASSERT_TRUE(q.Locate("ID_TITULO_PAGAR_MODALIDADE", 9603));
    // The supplier bank comes from the modality row seeded with 1, so it is still there although
    // the supplier is missing.
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(), "1");
    EXPECT_EQ(q.FieldByName("BANCO_MODALIDADE").AsString(),
              valor("select nome from korva_fin.banco where codigo_banco = 1"));
}

// Sets the code through the dataset and calls the exit handler directly, so the lookup is tested
// without any need for an active window or a real focus change.
TEST_F(JanelaModalidade, TheInssCodeOfATaxPageIsLookedUpOnLeavingIt) {
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        naJanela(
            d, [&] { m.SpeedButton1Click(); },
            [&](Janela& j) {
                entraBanco(j, 756);
                auto* codigo = j.findChild<ui::DBEdit*>("Edt_CodigoPagamentoSicoob");
                ASSERT_TRUE(codigo);
                // The order matters. 2100 fills the parameter's id first, so the null expected
                // after 9999 proves that an old id is cleared, and the message read after the loop
                // is the one from this last case.
                const std::pair<const char*, bool> casos[] = {{"2100", true}, {"9999", false}};
                for (const auto& [texto, registrado] : casos) {
                    ui::Dialogs::reset();
                    j.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsString(texto);
                    ui::guarded([&] { codigo->OnExit(); });
                    EXPECT_EQ(j.MainTable->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull(),
                              !registrado)
                        << texto;
                    EXPECT_EQ(ui::Dialogs::last() != nullptr, !registrado) << texto;
                }
                EXPECT_EQ(ultima(), regras::kMsgCodigoPagamentoNaoLocalizado);
            });
    });
}

// Follows one utility code all the way: typed into the field, spread over the record, refused when
// altered, and finally read back from the saved row.
TEST_F(JanelaModalidade, AUtilityCodeOnTheSicrediBillsPageFillsTheValueAndDueDateAndIsSaved) {
    // Due 15/01/2027 (after the title's issue), value 123.45, check digit by modulus 11.
    const QString codigo = exemplos::codBarraArrecadacao(u'1', u'8', "00000012345", "0123",
                                                         "2027011500000000000000001");
    registro(9607, 880113, "11", 748);
    // The description of the bank's bills page supplies the control names, so the test finds its
    // fields through the same table instead of repeating the names.
    const PaginaContas* p = PaginaContasDoBanco(748);
    ASSERT_TRUE(p);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9607));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                auto* cb = j.findChild<QLineEdit*>(p->editCodBar);
                auto* bloco = j.findChild<QLineEdit*>(p->blocos[0]);
                auto* vencimento = j.findChild<QLineEdit*>(p->editVencimento);
                ASSERT_TRUE(cb && bloco && vencimento);
                // The bar-code layout of the page: the code takes input, the blocks do not.
                EXPECT_FALSE(cb->isReadOnly());
                EXPECT_TRUE(bloco->isReadOnly());
                // Typed and left, as a reader's keyboard or a paste does.
                j.activateWindow();
                cb->setFocus();
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), cb);
                ui::Dialogs::reset();
                QTest::keyClicks(cb, codigo);
                vencimento->setFocus();
                QApplication::processEvents();
                EXPECT_EQ(ui::Dialogs::last(), nullptr) << ultima().toStdString();
                EXPECT_EQ(j.MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString(), codigo);
                EXPECT_EQ(cb->text(), codigo);
                // The amount 00000012345 inside the code counts cents, which gives 123.45. The due
                // date comes from the digits 20270115 that open the last part, read as year, month
                // and day.
                EXPECT_EQ(j.MainTable->FieldByName("VALOR").AsServerText(), "123.45");
                EXPECT_EQ(j.MainTable->FieldByName("DATA_VENCIMENTO_BOLETO").AsDate(),
                          QDate(2027, 1, 15));
                // The blocks take no typing in this layout but still display the code, so they
                // have to be filled from it.
                EXPECT_EQ(bloco->text(), exemplos::blocoArrecadacao(codigo, 0));
                EXPECT_TRUE(vencimento->isReadOnly());

                // A code with a wrong check digit is refused and writes nothing.
                SaidaCampoCodigo* saida = nullptr;
                // The object that handles leaving the field is a child of the edit. The test takes
                // it from there to call sai directly and see its verdict, which a mere focus
                // change would not return.
                for (QObject* filho : cb->children())
                    if (!saida) saida = dynamic_cast<SaidaCampoCodigo*>(filho);
                ASSERT_TRUE(saida);
                QString errado = codigo;
                // Index 3 is the check digit. Adding one modulo ten always gives a different
                // digit, with 9 wrapping round to 0, so the code is wrong whatever the correct
                // digit was.
                errado[3] = QChar(u'0' + (errado[3].digitValue() + 1) % 10);
                cb->setText(errado);
                // Plants a value the code does not carry: if the refused code still wrote to the
                // record, 50.00 would turn into 123.45.
                j.MainTable->FieldByName("VALOR").SetAsString("50,00");
                EXPECT_FALSE(saida->sai());
                EXPECT_NE(ui::Dialogs::last(), nullptr);
                EXPECT_EQ(j.MainTable->FieldByName("VALOR").AsServerText(), "50.00");
                // Puts the correct code back and accepts it again. The save at the end needs this,
                // as the stored value is expected to be 123.45 and not the planted 50.00.
                cb->setText(codigo);
                EXPECT_TRUE(saida->sai());

                // The typed-line layout opens the blocks and closes the bar code.
                auto* layout = j.findChild<ui::RadioGroupBase*>(p->grupoLayout);
                ASSERT_TRUE(layout);
                // Index 1 is the typed-line layout and index 0 the bar-code layout. The test goes
                // back to 0 before saving, so the record is saved from the layout it started in.
                layout->SetItemIndex(1);
                EXPECT_TRUE(cb->isReadOnly());
                EXPECT_FALSE(bloco->isReadOnly());
                layout->SetItemIndex(0);
                EXPECT_FALSE(cb->isReadOnly());
                EXPECT_TRUE(bloco->isReadOnly());
                ui::Dialogs::reset();
                ui::guarded([&] { j.B_GravaClick(); });
                EXPECT_FALSE(j.Showing()) << ultima().toStdString();
            });
    });
    // Reads the row after the window has closed, so the value, date and code are proven in the
    // database and not only in the window's dataset.
    EXPECT_EQ(valor("select valor || ' ' || to_char(data_vencimento_boleto, 'YYYY-MM-DD') || ' ' "
                    "|| codigo_barra_boleto from korva_fin.titulo_pagar_modalidade where "
                    "id_titulo_pagar_modalidade = 9607"),
              "123.45 2027-01-15 " + codigo);
}

// Replaces the reader by a linked pair of ports: the window opens the end named par.leitor and the
// test writes codes into the other.
TEST_F(JanelaModalidade, TheWorkstationsReaderOpensAtTheShowingAndItsCodeFillsTheBillsPage) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    const QString codigo = exemplos::codBarraArrecadacao(u'1', u'8', "00000012345", "0123",
                                                         "2027011500000000000000001");
    const std::string estacao = frame::RetornaNomeEstacao().toUpper().toStdString();
    // The parameter row ties the company and the station name, in capitals, to the port. It has to
    // exist before the window is shown, because that is when the port is opened.
    korva::test::ownerExec(nome, "insert into korva_pcp.parametro_balanca values (" +
                                     std::to_string(frame::RetornaEmpresa()) + ", '" + estacao +
                                     "', '" + par.leitor.toStdString() +
                                     "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    registro(9608, 880113, "11", 748);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9608));
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                EXPECT_TRUE(j.ComPortLeitor.aberta());
                EXPECT_TRUE(j.B_Leitor->isEnabled());
                ui::Dialogs::reset();
                // The blank in front and the line end behind surround the code as sent, yet the
                // record is expected to hold the bare code, so both have to be stripped on
                // arrival.
                ASSERT_TRUE(par.escreve((" " + codigo + "\r\n").toLatin1()));
                // The code arrives through the port while events are being processed, not within
                // the write. This check keeps the event loop running and tries again for up to
                // five seconds.
                QTRY_COMPARE_WITH_TIMEOUT(j.MainTable->FieldByName("VALOR").AsServerText(),
                                          QStringLiteral("123.45"), 5000);
                EXPECT_EQ(ultima(), QString());
                EXPECT_EQ(j.MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString(), codigo);
                EXPECT_EQ(j.MainTable->FieldByName("DATA_VENCIMENTO_BOLETO").AsDate(),
                          QDate(2027, 1, 15));

                // A record without a paying bank discards the code with the message.
                j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").Clear();
                ASSERT_TRUE(par.escreve((codigo + "\r\n").toLatin1()));
                // No message was pending after the first code, so the one awaited here can only
                // come from this second one.
                QTRY_COMPARE_WITH_TIMEOUT(ultima(), kMsgInformeBanco, 5000);
            });
    });
}

// A broken reader setting must not block payments: the problem is reported and the window remains
// usable for typing.
TEST_F(JanelaModalidade, AReaderPortThatCannotOpenIsReportedAndTheWindowStillOpens) {
    const std::string estacao = frame::RetornaNomeEstacao().toUpper().toStdString();
    korva::test::ownerExec(nome, "insert into korva_pcp.parametro_balanca values (" +
                                     std::to_string(frame::RetornaEmpresa()) + ", '" + estacao +
                                     "', 'COM200', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    registro(9609, 880113, "01", 1);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9609));
        // Reset before the opening and not inside the window, because the message is raised while
        // the window is being shown and a later reset would wipe it.
        ui::Dialogs::reset();
        naJanela(
            d, [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                EXPECT_TRUE(j.Showing());
                EXPECT_FALSE(j.ComPortLeitor.aberta());
                EXPECT_EQ(ultima(), kMsgLeitorNaoAbriu);
            });
    });
}
