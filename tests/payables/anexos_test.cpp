// The attachments of a title: the name a file is written under as a table of cases, the private
// folder that no stored name leaves, the tab and its dialog against the demo plant (a 20 MB file
// stored and read back whole on the second connection, the description alone changed, the
// refusals, a stale save) and the entry invoice's list of four sets.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/attachments/AnexoArquivo.h"
#include "payables/attachments/PaginaAnexos.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace korva;
using namespace korva::payables;

// Only the last dot can start an extension; the others become "_", as do spaces, separators, ":"
// and "?". An extension that is repeated exactly is dropped, while "x.pdf.PDF" differs in case and
// keeps both. In "pasta/x.p/df" a separator follows the dot, so there is no extension and the dot
// is replaced as well. Accented letters stay, and an empty name becomes "_".
TEST(NomeArquivoTemporario, Table) {
    const std::pair<const char*, const char*> casos[] = {
        {"relatorio.final.pdf", "relatorio_final.pdf"},
        {"a.pdf.pdf", "a.pdf"},
        {"x.pdf.PDF", "x_pdf.PDF"},
        {"sem extensao", "sem_extensao"},
        {"orçamento: março?.xlsx", "orçamento__março_.xlsx"},
        {"../../x", "______x"},
        {"..\\..\\y.txt", "______y.txt"},
        {"pasta/x.p/df", "pasta_x_p_df"},
        {".", "_."},
        {"..", "_."},
        {"", "_"},
        {".bashrc", ".bashrc"},
    };
    for (const auto& [nome, esperado] : casos) {
        const QString n = NomeArquivoTemporario(QString::fromUtf8(nome));
        EXPECT_EQ(n, QString::fromUtf8(esperado)) << nome;
        // Checked apart from the expected text, so a row added with a wrong expectation still
        // cannot let a path separator through.
        EXPECT_FALSE(n.contains(u'/') || n.contains(u'\\')) << nome;
    }
}

namespace {

// The temporary folder of the process moved to a folder of the test.
struct PastaTemporaria {
    // Created before the constructor body changes TMPDIR, so this folder itself lies in the usual
    // temporary place. It is removed with its contents when the struct goes.
    QTemporaryDir dir;
    // Read while the members are initialized, which is before the constructor body overwrites the
    // variable.
    QByteArray antes = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary path from TMPDIR at each call, so the change reaches code
    // that asks for the path later on.
    PastaTemporaria() { qputenv("TMPDIR", dir.path().toUtf8()); }
    ~PastaTemporaria() {
        // An unset variable and an empty one both read as empty here, and both end up unset.
        if (antes.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", antes);
    }
    // The user's own folder: "TOLVAREN-" and the login.
    static QString nomePasta() {
        // Taken from the account of the effective user, not from an environment variable that
        // could name somebody else.
        return QStringLiteral("TOLVAREN-") + QFile::decodeName(::getpwuid(::geteuid())->pw_name);
    }
    // Just builds the path; the folder exists once the code under test has created it.
    QString anexos() const { return dir.filePath(nomePasta()); }
};

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
// fails with a clear reason.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

}  // namespace

TEST(PastaAnexos, AStoredNameIsWrittenInsideThePrivateFolder) {
    PastaTemporaria tmp;
    // The name would climb two folders if it were used as given. Its six leading characters
    // "../../" each become "_", which gives "______x".
    const QString caminho = GravaArquivoTemporario("../../x", "conteúdo");
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), tmp.anexos());
    EXPECT_EQ(QFileInfo(caminho).fileName(), "______x");
    EXPECT_EQ(le(caminho), "conteúdo");
    // The private folder has to be the sole entry of the temporary folder; a file written one
    // level up would be listed beside it.
    EXPECT_EQ(QDir(tmp.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{PastaTemporaria::nomePasta()});
    EXPECT_EQ(QDir(tmp.anexos()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"______x"});
    // Qt's permission flags use one hexadecimal digit per class, so 0x0077 selects the bits of
    // group and others, and none of them may be set.
    EXPECT_EQ(QFile::permissions(tmp.anexos()) & 0x0077, QFileDevice::Permissions())
        << "owner-only folder";
    // Written again, the file is replaced.
    EXPECT_EQ(le(GravaArquivoTemporario("../../x", "outro")), "outro");
}

TEST(PastaAnexos, AFolderThatIsNotTheUsersOwnIsRefused) {
    PastaTemporaria tmp;
    QTemporaryDir alheia;
    // A symbolic link takes the place of the private folder before the first write. Following it
    // would put the attachment in a folder chosen by whoever made the link.
    ASSERT_TRUE(QFile::link(alheia.path(), tmp.anexos()));
    EXPECT_THROW(GravaArquivoTemporario("a.txt", "x"), db::Error);
    // The exception alone is not enough: nothing may have been written through the link before the
    // refusal.
    EXPECT_FALSE(QFile::exists(QDir(alheia.path()).filePath("a.txt")));
}

namespace {

// Adds the temporary folder and a recording file opener to the demo plant of titles, so the tests
// see which file would be shown without starting a program.
struct Anexos : test_support::PlantaTitulos {
    PastaTemporaria tmp;
    QStringList abertos;
    void SetUp() override {
        test_support::PlantaTitulos::SetUp();
        // The opener notes the path and answers true, as if the file had been opened. The file
        // stays in the private folder, where the test can read it afterwards.
        InstalaAbridorArquivo([this](const QString& c) {
            abertos << c;
            return true;
        });
    }
    void TearDown() override {
        // The installed function captures this fixture, so it is taken out before the fixture goes
        // away.
        InstalaAbridorArquivo({});
        test_support::PlantaTitulos::TearDown();
    }
    // Runs `passos` on the attachment dialog once it shows.
    void noDialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos&)>& passos,
                   const std::function<void()>& abre) {
        // Set from inside the timer. Without it, a dialog that never opened would let the test
        // pass with none of its steps run.
        bool rodou = false;
        // The dialog is modal, so abre() does not return until it closes. The steps are therefore
        // queued first and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* a =
                qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos*>(QApplication::activeModalWidget());
            ASSERT_TRUE(a);
            rodou = true;
            // Runs inside Qt's event loop, which exceptions must not cross, so they are caught
            // here.
            ui::guarded([&] { passos(*a); });
            // Steps that end in a refused save leave the dialog open. The answer "No" is queued
            // before the exit button is pressed, so that a question on leaving does not wait for a
            // user and block the test.
            if (a->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                a->B_SairClick();
            }
        });
        abre();
        EXPECT_TRUE(rodou);
    }
    // The "Anexos" tab shown, as its buttons are set then.
    PaginaAnexos& aba(TF_Titulo_Pagar_Detalhe& d) {
        // The change handler is called explicitly after the page is set, so the tab is in the
        // state a user finds on clicking it. The reference returned belongs to the window and ends
        // with it.
        d.PageControl1->SetActivePage(d.ui().tabAnexos);
        d.PageControl1Change();
        return *d.Anexos;
    }
    // Writes into the temporary folder itself, beside the private one, as a file the user would
    // pick. The QFile is closed on leaving, so the content is complete when the caller gets the
    // path.
    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString c = tmp.dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
};

}  // namespace

TEST_F(Anexos, A20MegabyteFileIsStoredAndReadBackWholeOnTheSecondConnection) {
    // 20 × 1024 × 1024 is 20,971,520 bytes, filled as 5,242,880 values of four bytes. The fixed
    // seed gives the same content at each run, and random bytes include zeros and others that are
    // not valid text, which a text conversion on the way would damage.
    QByteArray grande(20 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator gerador(27);
    gerador.fillRange(reinterpret_cast<quint32*>(grande.data()), grande.size() / 4);
    const QString origem = arquivo("laudo.final.pdf", grande);
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaAnexos& p = aba(d);
        ASSERT_TRUE(p.B_AdicionaAnexos->Enabled());
        const int antes = p.Q_TituloPagarAnexos.RecordCount();
        noDialogo(
            [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
                db::Query& q = p.Q_TituloPagarAnexos;
                // An empty path stands for a cancelled file choice. The row then has neither file
                // nor description, which shows which of the two messages comes first.
                a.OpenDialogAnexo = [&](QWidget*) { return QString(); };
                a.B_AnexoClick();
                EXPECT_TRUE(q.FieldByName("NOME_ARQUIVO").AsString().isEmpty()) << "cancelled";
                EXPECT_THROW(q.Post(), db::Abort);
                EXPECT_EQ(ultima(), MsgAnexo::SemArquivo) << "the file message comes first";
                a.OpenDialogAnexo = [&](QWidget*) { return origem; };
                a.B_AnexoClick();
                // The field takes the bare file name, without the folder it was picked from.
                EXPECT_EQ(q.FieldByName("NOME_ARQUIVO").AsString(), "laudo.final.pdf");
                // With the file in place the same Post gets as far as the description check, so
                // the two refusals are seen in their order.
                EXPECT_THROW(q.Post(), db::Abort);
                EXPECT_EQ(ultima(), MsgAnexo::SemDescricao);
                q.FieldByName("DESCRICAO").SetAsString("Laudo da vistoria");
                a.B_GravaClick();
            },
            [&] { p.B_AdicionaAnexosClick(); });
        ASSERT_EQ(p.Q_TituloPagarAnexos.RecordCount(), antes + 1);
        ASSERT_TRUE(p.Q_TituloPagarAnexos.Locate("NOME_ARQUIVO", "laudo.final.pdf"));
        EXPECT_TRUE(p.B_ModificaAnexos->Enabled());
        // The click on the file name reads the content back, writes it to the private folder and
        // calls the opener. It works on the current row, which Locate has just chosen.
        p.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    });
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], QDir(tmp.anexos()).filePath("laudo_final.pdf"));
    // Compared inside EXPECT_TRUE so that a failure does not print 20 MB of bytes.
    EXPECT_TRUE(le(abertos[0]) == grande) << "read back whole";
}

TEST_F(Anexos, ChangingTheDescriptionKeepsTheContentAndANewFileReplacesIt) {
    const QString novo = arquivo("novo.txt", "conteúdo novo");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaAnexos& p = aba(d);
        db::Query& q = p.Q_TituloPagarAnexos;
        ASSERT_EQ(q.RecordCount(), 1);
        ASSERT_TRUE(p.B_ModificaAnexos->Enabled());
        noDialogo(
            [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
                // No file is chosen in this round, so the save must leave the stored content as it
                // is. The click after it writes out that content for the comparison at the end.
                q.FieldByName("DESCRICAO").SetAsString("Orçamento aprovado");
                a.B_GravaClick();
            },
            [&] { p.B_ModificaAnexosClick(); });
        p.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
        noDialogo(
            [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
                // The second round picks a file and leaves the description alone, the reverse of
                // the first.
                a.OpenDialogAnexo = [&](QWidget*) { return novo; };
                a.B_AnexoClick();
                a.B_GravaClick();
            },
            [&] { p.B_ModificaAnexosClick(); });
        p.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    });
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_TRUE(le(abertos[0]).startsWith("Orçamento 5521"));
    EXPECT_EQ(QFileInfo(abertos[1]).fileName(), "novo.txt");
    EXPECT_EQ(le(abertos[1]), "conteúdo novo");
    // One row holds the description of the first save and the file name of the second, so neither
    // undid the other.
    EXPECT_EQ(valor("select descricao || ' ' || nome_arquivo from korva_fin.titulo_pagar_anexos "
                    "where sequencial_titulo_pagar = 880113"),
              "Orçamento aprovado novo.txt");
}

TEST_F(Anexos, AStaleSaveIsRefusedAndAnUnreadableFileSavesNothing) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = d.Anexos->Q_TituloPagarAnexos;
        ASSERT_EQ(q.RecordCount(), 1);
        // Changes the row on the server after the tab has read it, which leaves the version in the
        // dataset behind.
        sql("update korva_fin.titulo_pagar_anexos set descricao = 'Mudada em outro posto' where "
            "sequencial_titulo_pagar = 880113");
        q.Edit();
        q.FieldByName("DESCRICAO").SetAsString("Minha descrição");
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::StaleRow);
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Minha descrição");
        // The refused edit is dropped and the rows are read again. Otherwise the next save would
        // be refused as stale and never get to the missing file.
        q.CancelUpdates();
        d.Anexos->Abre();
        TF_Titulo_Pagar_Detalhe_Anexos& a = *d.Anexos->F_Titulo_Pagar_Detalhe_Anexos;
        // The path is set directly, past the file choice, to have a file that is gone by the time
        // of the save.
        a.arquivoAnexado = tmp.dir.filePath("nao-existe.pdf");
        q.Edit();
        q.FieldByName("NOME_ARQUIVO").SetAsString("nao-existe.pdf");
        // The dialog's own step is passed along here, unlike in the save above. It fails on the
        // missing file, and the whole save must fail with it, so the new file name is not stored
        // without its content.
        EXPECT_THROW(frame::GravaRegistro(q, a.OnCommit), db::Error);
        q.CancelUpdates();
        a.arquivoAnexado.clear();
    });
    // The description is the other user's and the file name the original one: neither refused save
    // left a trace.
    EXPECT_EQ(valor("select descricao || ' ' || nome_arquivo from korva_fin.titulo_pagar_anexos "
                    "where sequencial_titulo_pagar = 880113"),
              "Mudada em outro posto orcamento.currais.txt");
}

TEST_F(Anexos, TheSecondConnectionReadsTheStoredFileAndNothingForAnUnknownKey) {
    const qint64 id = valor(
                          "select id_titulo_pagar_anexos from korva_fin.titulo_pagar_anexos "
                          "where sequencial_titulo_pagar = 880113")
                          .toLongLong();
    try {
        const auto a = LeAnexoTitulo(banco, id);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->nome, "orcamento.currais.txt");
        EXPECT_TRUE(a->arquivo.startsWith("Orçamento 5521"));
        // An unknown key gives an empty result and not an exception, so callers have to test the
        // result before using it.
        EXPECT_FALSE(LeAnexoTitulo(banco, -1));
    } catch (const db::Error& e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    // The second connection is registered by name while it is in use, so a lookup that finds
    // nothing shows it was closed, after the read that found a file and the one that did not.
    EXPECT_FALSE(db::Database::find("Data_Anexos")) << "closed after the read";
}

TEST_F(Anexos, TheInvoiceWindowListsItsFourSetsDuplicatesKept) {
    // Invoice 9001: its own file (set 1), title 880110 by a due-date row (set 3) and as a
    // payment form of its settlement (set 4). Invoice 9002: title 880113 by its invoice key
    // alone (set 2).
    sql("insert into korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, "
        "sequencial_titulo_pagar) values (9801, 501, 880110)");
    // Links the title to invoice 9002 by its key alone, so that invoice's single attachment can
    // come from no other set.
    sql("update korva_fin.titulo_pagar set sequencial_nota_entrada = 9002 where "
        "sequencial_titulo_pagar = 880113");
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> dono(
        ui::Form::make<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>());
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& janela = *dono;
    janela.Abre(9001);
    QStringList linhas;
    for (janela.Q_NotaEntradaAnexos.First(); !janela.Q_NotaEntradaAnexos.Eof();
         janela.Q_NotaEntradaAnexos.Next())
        linhas << janela.Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() + " " +
                      janela.Q_NotaEntradaAnexos.FieldByName("ORIGEM").AsString() + " " +
                      janela.Q_NotaEntradaAnexos.FieldByName("NOME_ARQUIVO").AsString();
    // The file of title 880110 is listed twice, once for the due-date row and once for the payment
    // form inserted above. Merging equal rows would leave two lines instead of three.
    EXPECT_EQ(linhas,
              QStringList({"N Nota Entrada danfe-1001.txt", "T Título - 1001-1 boleto-1001-1.txt",
                           "T Título - 1001-1 boleto-1001-1.txt"}));
    janela.Q_NotaEntradaAnexos.First();
    janela.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    // The same window is opened again for another invoice, so the count of one also shows that no
    // row of 9001 stayed behind.
    janela.Abre(9002);
    ASSERT_EQ(janela.Q_NotaEntradaAnexos.RecordCount(), 1);
    EXPECT_EQ(janela.Q_NotaEntradaAnexos.FieldByName("ORIGEM").AsString(), "Título - 5521");
    janela.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(le(abertos[0]), "Nota fiscal de entrada 1001, série 1\n");
    EXPECT_EQ(QFileInfo(abertos[1]).fileName(), "orcamento_currais.txt");
}

TEST_F(Anexos, AnInvoiceWithoutAttachmentsGivesTheWarning) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Without the link made in the test above, invoice 9002 has nothing to list, and the
        // warning is shown.
        d.Anexos->B_AnexosNotaEntradaClick(9002);
        EXPECT_EQ(ultima(), MsgAnexo::NotaSemAnexos);
    });
}

// A name longer than the column is refused with the window's message before the row goes to
// the server; a file whose name is not UTF-8 (written by another system) is read by the bytes
// of its name and kept under a readable one.
TEST_F(Anexos, ALongNameIsRefusedAndANameThatIsNotUtf8IsReadByItsBytes) {
    // The byte f3 is "ó" in Latin-1, but followed by "r" it is not valid UTF-8. The name is put
    // together as bytes, since a QString could not carry it unchanged.
    const QByteArray bruto = QFile::encodeName(tmp.dir.path()) + "/relat\xf3rio de campo.txt";
    {
        // Created with the system call, which takes the bytes as they are; QFile would encode the
        // name anew.
        const int fd = ::open(bruto.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "laudo em latin-1", 16), 16);
        ::close(fd);
    }
    // Decoding replaces the invalid byte, so encoding the result again gives a different name.
    // This is the text a file dialog would hand over, and the code has to find the real file from
    // it.
    const QString mostrado = QFile::decodeName(bruto);
    ASSERT_FALSE(QFile::exists(mostrado)) << "the name shown does not open the file";
    // 247 letters and ".txt" make 251 characters, one more than the 250 the message names, and
    // still short enough for common file systems.
    const QString longo = arquivo(QString(251 - 4, u'a') + ".txt", "x");
    const QString antes = valor("select count(*) from korva_fin.titulo_pagar_anexos");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaAnexos& p = aba(d);
        noDialogo(
            [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
                db::Query& q = p.Q_TituloPagarAnexos;
                a.OpenDialogAnexo = [&](QWidget*) { return longo; };
                a.B_AnexoClick();
                q.FieldByName("DESCRICAO").SetAsString("Nome comprido");
                EXPECT_FALSE(ui::guarded([&] { a.B_GravaClick(); }));
                EXPECT_EQ(ultima(), MsgAnexo::NomeLongo.arg(250));
                // Counted while the dialog is still open, so the refusal is known to have come
                // before a row was inserted.
                EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar_anexos"), antes);
                // The same dialog goes on with another file, so a refused save must leave it
                // usable. The shown name is given, and the field gets the readable "ó".
                a.OpenDialogAnexo = [&](QWidget*) { return mostrado; };
                a.B_AnexoClick();
                EXPECT_EQ(q.FieldByName("NOME_ARQUIVO").AsString(), "relatório de campo.txt");
                q.FieldByName("DESCRICAO").SetAsString("Laudo de outro sistema");
                a.B_GravaClick();
            },
            [&] { p.B_AdicionaAnexosClick(); });
        ASSERT_TRUE(p.Q_TituloPagarAnexos.Locate("NOME_ARQUIVO", "relatório de campo.txt"));
        p.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    });
    // The content is plain ASCII, so the escape encoding returns it unchanged as text.
    EXPECT_EQ(valor("select encode(arquivo, 'escape') from korva_fin.titulo_pagar_anexos where "
                    "nome_arquivo = 'relatório de campo.txt'"),
              "laudo em latin-1");
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], QDir(tmp.anexos()).filePath("relatório_de_campo.txt"));
    EXPECT_EQ(le(abertos[0]), "laudo em latin-1");
}

// A refused save puts the focus in the field its message names: the file's name (chosen with
// F3 or the button) or its description.
TEST_F(Anexos, ARefusedSaveFocusesTheFieldItsMessageNames) {
    // deixado names the field that has the focus before the save, campo the one that must have it
    // afterwards. They differ in every row, so a save that moved nothing would fail.
    struct Caso {
        QString nome, descricao, mensagem;
        const char *deixado, *campo;
    } casos[] = {
        {"", "Orçamento", MsgAnexo::SemArquivo, "edtDescricao", "edtArquivo"},
        {"orcamento.pdf", "", MsgAnexo::SemDescricao, "edtArquivo", "edtDescricao"},
        {QString(251, u'a'), "Orçamento", MsgAnexo::NomeLongo.arg(250), "edtDescricao",
         "edtArquivo"},
        {"orcamento.pdf", QString(251, u'd'), MsgAnexo::DescricaoLonga.arg(250), "edtArquivo",
         "edtDescricao"},
    };
    const QString antes = valor("select count(*) from korva_fin.titulo_pagar_anexos");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaAnexos& p = aba(d);
        noDialogo(
            [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
                db::Query& q = p.Q_TituloPagarAnexos;
                for (const Caso& c : casos) {
                    SCOPED_TRACE(c.mensagem.toStdString());
                    // The fields are filled directly and no file is chosen, so the refusals must
                    // come from the checks on the row.
                    q.FieldByName("NOME_ARQUIVO").SetAsString(c.nome);
                    q.FieldByName("DESCRICAO").SetAsString(c.descricao);
                    a.findChild<QWidget*>(c.deixado)->setFocus();
                    // Clears the messages of the case before, so ultima() cannot return an old
                    // one.
                    ui::Dialogs::reset();
                    EXPECT_FALSE(ui::guarded([&] { a.B_GravaClick(); }));
                    EXPECT_EQ(ultima(), c.mensagem);
                    EXPECT_EQ(test_support::focado(a), c.campo);
                    // The dialog has to stay open on the same new row, as the next case types over
                    // it. noDialogo() closes it after the last one.
                    EXPECT_TRUE(a.Showing());
                }
            },
            [&] { p.B_AdicionaAnexosClick(); });
    });
    // After four refusals and a closed dialog, no row may have been added.
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar_anexos"), antes);
}
