// The order's documents: the annex stored on every close, the order PDF and the annex read
// back as text and drawn as pictures by the PDF tools, the preview, and the e-mail of the order
// through a real SMTP server on loopback.
#include "frame/module/AutenticaSenha.h"
#include "orders/reports/DocumentosOrdem.h"
#include "platform/net/Cifra.h"
#include "platform/report/TF_Preview.h"
#include "tests/orders/transicoes_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace korva;
using namespace korva::orders;
using korva::test::Janelas;

namespace {

// Returns only names, so lists taken before and after an action can be compared, and files that
// were already there do no harm. The two prefixes also catch documents written without an
// extension, such as OC_MATERIA_PRIMA15227.
QStringList pdfsEm(const QString& pasta) {
    return QDir(pasta).entryList({"*.pdf", "*.PDF", "OC_MATERIA_PRIMA*", "OrdemCompraGado_*"},
                                 QDir::Files);
}

// The text of a PDF (pdftotext) and its first page drawn as PNG (pdftoppm).
struct PdfLido {
    QString texto;
    QImage pagina;
};
// Writes the bytes to a file, runs both tools on it and reads their output back. nome keeps the
// files of several documents in one folder apart. A tool that produces nothing leaves an empty
// text or a null picture, not an error.
PdfLido le(const QByteArray& pdf, const QString& pasta, const QString& nome) {
    const QString arq = pasta + "/" + nome + ".pdf";
    QFile f(arq);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    QProcess::execute("pdftotext", {"-layout", arq, pasta + "/" + nome + ".txt"});
    // -singlefile keeps the page number out of the output name, so the picture is exactly
    // nome.png, the name read below.
    QProcess::execute("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", arq,
                                   pasta + "/" + nome});
    QFile t(pasta + "/" + nome + ".txt");
    t.open(QIODevice::ReadOnly);
    return {QString::fromUtf8(t.readAll()), QImage(pasta + "/" + nome + ".png")};
}

struct Documentos : test::TransicoesFixture {};

}  // namespace

// One button both closes and undoes, so the order's state decides what each click does. Closing
// twice with an undo between would show a second annex row if the first were neither replaced nor
// removed.
TEST_F(Documentos, TheAnnexIsOneRowPerOrderAndNoFileStays) {
    const QString cwd = QDir::currentPath(), tmp = QDir::tempPath();
    // Taken before the window opens, so the later comparison covers the opening as well as the
    // three clicks.
    const QStringList antesTmp = pdfsEm(tmp), antesCwd = pdfsEm(cwd);
    abre();
    posiciona(15227);
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));  // close
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));  // undo
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));  // close again
    EXPECT_EQ(situacao(15227), "FE");
    // min() lets the name and the content stand beside count(*) in one row without grouping. The
    // first four characters of the stored bytes must be the PDF signature.
    EXPECT_EQ(valor("select count(*) || '/' || min(nome_anexo) || '/' || "
                    "min(substr(encode(anexo, 'escape'), 1, 4)) from korva_ger.workflow_anexo "
                    "where id_tabela_base = 8 and chave = 15227"),
              "1/OC_MATERIA_PRIMA15227/%PDF");
    EXPECT_EQ(pdfsEm(tmp), antesTmp) << "nothing left in the temporary folder";
    EXPECT_EQ(pdfsEm(cwd), antesCwd) << "nor in the current one";

    // A company that does not approve orders stores no annex.
    sql("update korva_pec.parametros set aprovacao_ordem_compra = 0 where codigo_empresa = 1;"
        "delete from korva_ger.workflow_anexo");
    // The order is still closed from the first part, so this click undoes and the next one closes.
    // The annex table was emptied just before, so any row found afterwards would come from these
    // clicks. The window stays open across the parameter change, so the new value must take effect
    // without reopening it.
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));  // undo
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));  // close
    EXPECT_EQ(situacao(15227), "FE");
    EXPECT_EQ(valor("select count(*) from korva_ger.workflow_anexo"), "0");
}

// Each change to the order's rows is followed by a new DocumentosOrdem and a new Abre, so every
// check reads a document made from the current data. The order PDF and the annex come from two
// reports of the same object.
TEST_F(Documentos, TheOrderAndTheAnnexReadAsTheyShould) {
    sql("update korva_pec.ordem_compra_gado set justificativa_acima_tabela = 'Novilhas de "
        "exposição', dias_prazo_negociado = 30 where id_ordem_compra_gado = 15227");
    QTemporaryDir pasta;
    DocumentosOrdem doc;
    ASSERT_TRUE(doc.Abre(15227));
    const PdfLido ordem = le(DocumentosOrdem::Pdf(doc.ppReport1()), pasta.path(), "ordem");
    // Fixed labels from the header, the table, the totals and the signature text show that each
    // part of the report was printed.
    for (const char* t : {"Ordem de Compra 15227", "Pecuarista:", "Espécie do Gado", "Valor Arroba",
                          "Totais", "TOLVAREN Software", "Emissão", "Declaro estar de acordo"})
        EXPECT_TRUE(ordem.texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(ordem.texto.contains("Adiantamentos")) << "the order has advances";
    EXPECT_TRUE(ordem.texto.contains("Total Adiantamento"));
    EXPECT_FALSE(ordem.pagina.isNull());
    // At 70 dots per inch an A4 page is about 579 pixels wide (8.27 x 70), so the limit leaves
    // some room.
    EXPECT_GT(ordem.pagina.width(), 500);
    const PdfLido anexo = le(DocumentosOrdem::Pdf(doc.ppReportAnexo()), pasta.path(), "anexo");
    // Two of these texts come from the update above: the justification itself, and the 30 days in
    // the title of the negotiated prices.
    for (const char* t : {"Ordem de Compra Nº", "15227", "Valor Tabela", "Tolerância",
                          "Justificativa Negociação Acima da Tolerância", "Novilhas de exposição",
                          "Adiantamentos", "Preços Negociados com Prazo Mínimo de 30 dias",
                          "Formas de Pagamento", "Tolvaren SOFTWARE"})
        EXPECT_TRUE(anexo.texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(anexo.pagina.isNull());
    // The pictures of the documents, when asked for (docs/ of the repository).
    if (const QByteArray docs = qgetenv("KORVA_DOCS"); !docs.isEmpty()) {
        ordem.pagina.save(QString::fromLocal8Bit(docs) + "/ordem_compra_pdf.png");
        anexo.pagina.save(QString::fromLocal8Bit(docs) + "/anexo_aprovacao_pdf.png");
    }
    // Without a term the title says only "Preços Negociados"; without justification no box.
    sql("update korva_pec.ordem_compra_gado set justificativa_acima_tabela = null, "
        "dias_prazo_negociado = null where id_ordem_compra_gado = 15227");
    DocumentosOrdem doc2;
    ASSERT_TRUE(doc2.Abre(15227));
    const QString t2 = le(DocumentosOrdem::Pdf(doc2.ppReportAnexo()), pasta.path(), "anexo2").texto;
    // This positive check comes first: without it, the two absences below would also hold for a
    // PDF whose text could not be read.
    EXPECT_TRUE(t2.contains(QString::fromUtf8("Preços Negociados")));
    EXPECT_FALSE(t2.contains(QString::fromUtf8("Prazo Mínimo")));
    EXPECT_FALSE(t2.contains(QString::fromUtf8("Justificativa Negociação")));
    // An order without advances: the order report leaves the block out, the annex keeps it.
    sql("delete from korva_pec.adiantamento_compra_gado where id_ordem_compra_gado = 15227");
    DocumentosOrdem doc3;
    ASSERT_TRUE(doc3.Abre(15227));
    EXPECT_FALSE(le(DocumentosOrdem::Pdf(doc3.ppReport1()), pasta.path(), "ordem3")
                     .texto.contains("Adiantamentos"));
    EXPECT_TRUE(le(DocumentosOrdem::Pdf(doc3.ppReportAnexo()), pasta.path(), "anexo3")
                    .texto.contains("Adiantamentos"));
}

// The hook receives the preview that the print button opens and notes its page count. If no
// preview opens, paginas stays 0 and the last check fails.
TEST_F(Documentos, ImprimeShowsTheOrderInThePreview) {
    abre();
    posiciona(15227);
    int paginas = 0;
    report::TF_Preview::TestHook = [&](report::TF_Preview& p) {
        paginas = p.report()->pageCount();
    };
    EXPECT_TRUE(w->B_Print->Enabled());
    ASSERT_TRUE(clica([&] { w->B_Print->OnClick(); }));
    // The lambda refers to paginas, a local of this test, so it must not stay installed after the
    // test ends.
    report::TF_Preview::TestHook = nullptr;
    EXPECT_GE(paginas, 1);
}

namespace {

// The SMTP server on loopback and the company's mail settings pointing at it.
struct Envio : Documentos {
    // caixa is the folder where the server leaves one JSON file per message; chave holds the key
    // file used to protect the stored password.
    QTemporaryDir caixa, chave;
    QProcess servidor;
    // Stays 0 until inicia() picks the port.
    int porta = 0;
    // Points the key variable at a file that does not exist yet in a fresh folder, so each test
    // works with its own key.
    void SetUp() override {
        Documentos::SetUp();
        qputenv("KORVA_CHAVE_SEGREDOS", (chave.path() + "/chave").toLocal8Bit());
    }
    // The server is stopped and waited for before the base clean-up and before the temporary
    // folders go with the fixture. Waiting also frees the port, which the next test of this
    // process will use again.
    void TearDown() override {
        servidor.kill();
        servidor.waitForFinished();
        qunsetenv("KORVA_CHAVE_SEGREDOS");
        Documentos::TearDown();
    }
    // Starts the server, waits until it reports itself ready and only then points company 1 at it.
    // With autentica the server also receives the login and password it must demand, and the
    // company's row is set to authenticate. The tests call it before opening the window.
    void inicia(bool autentica) {
        // Gives a port from 20000 to 39999 that depends on the process, so test processes running
        // side by side seldom meet. Process 54321 gets 20000 + 14321 = 34321.
        porta = 20000 + int(QCoreApplication::applicationPid() % 20000);
        QStringList args{QStringLiteral(KORVA_SMTP_PEER), QString::number(porta), caixa.path()};
        if (autentica)
            args << "compras@valedocerrado.com.br"
                 << "segredo-smtp";
        servidor.start("/usr/bin/python3", args);
        // start() returns before the program is running, so this waits up to ten seconds for its
        // first output; on failure the message carries what the server wrote to its error stream.
        ASSERT_TRUE(servidor.waitForReadyRead(10000))
            << servidor.readAllStandardError().toStdString();
        ASSERT_TRUE(servidor.readLine().startsWith("READY"));
        // The password is cleared and its remember flag set to 0, so the first send has to ask for
        // it.
        sql("update korva_fis.empresa set smtp = '127.0.0.1', porta = " + std::to_string(porta) +
            ", possui_conexao_segura_ssl = 0, utiliza_autenticacao_servidor = " +
            (autentica ? "1" : "0") +
            ", gravar_senha_autenticacao = 0, senha_autenticacao = null where codigo_empresa = 1");
    }
    QStringList recebidas() { return QDir(caixa.path()).entryList({"*.json"}, QDir::Files); }
    // Reads the first file by name. With nothing received the name is empty and the result is an
    // empty object, so the caller checks recebidas() first.
    QJsonObject mensagem() {
        QFile f(caixa.path() + "/" + recebidas().value(0));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // The password window answered: the password, remember it or not; empty: cancelled.
    Janelas::Passo senha(const QString& s, bool lembrar) {
        // Captures by value because the step runs later, when the window opens and senha() has
        // already returned.
        return [=](QWidget* j) {
            // The cast gives null for any other window, so an unexpected one fails the step
            // instead of being answered.
            auto* a = qobject_cast<frame::TF_AutenticaSenha*>(j);
            ASSERT_TRUE(a);
            if (s.isEmpty()) return a->B_SairClick();
            a->edtSenha->SetText(s);
            a->cbGravaSenha->SetChecked(lembrar);
            a->B_ConfirmaClick();
        };
    }
};

}  // namespace

// Follows one message from the click to the server's record of it, then looks at what the send
// left behind: the stored password, the key file and the working folder. The second send starts
// from that stored state.
TEST_F(Envio, TheOrderArrivesWithItsPdfAndTheRememberedPasswordIsProtected) {
    inicia(true);
    abre();
    posiciona(15227);
    Janelas janelas;
    // Queued before the click, because the password window opens while the click is still being
    // handled.
    janelas.depois(senha("segredo-smtp", true));
    ASSERT_TRUE(clica([&] { w->b_enviarClick(); }));
    EXPECT_EQ(ui::Dialogs::log().front().text,
              "Deseja enviar a Ordem de Compra 15227 por e-mail ao Fornecedor?");
    // Must hold before mensagem() is read. On failure the dialog texts are printed, since a failed
    // send reports itself there.
    ASSERT_EQ(recebidas().size(), 1) << ui::Dialogs::texts().join(" | ").toStdString();
    const QJsonObject m = mensagem();
    EXPECT_EQ(m["assunto"].toString(), "Referente à Ordem de Compra 15227");
    EXPECT_EQ(m["de"].toString(), "compras@valedocerrado.com.br");
    EXPECT_EQ(m["para"].toArray().at(0).toString(), "francisco.oliveira@exemplo.com.br");
    EXPECT_TRUE(m["corpo"].toString().contains(
        "Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra 15227"));
    EXPECT_EQ(m["login"].toString(), "compras@valedocerrado.com.br");
    // The server records the attachment's first bytes, so the check covers the content as well as
    // the declared type.
    const QJsonObject anexo = m["anexos"].toArray().at(0).toObject();
    EXPECT_EQ(anexo["nome"].toString(), "ORDEM_COMPRA.PDF");
    EXPECT_EQ(anexo["tipo"].toString(), "application/pdf");
    EXPECT_EQ(anexo["inicio"].toString(), "%PDF-");
    // Remembered, and only in its protected form.
    const std::string guardada = valor(
        "select gravar_senha_autenticacao || '|' || senha_autenticacao from "
        "korva_fis.empresa where codigo_empresa = 1");
    // Seven characters: the flag 1, the separator and the prefix GCM1: that marks a protected
    // value.
    EXPECT_EQ(guardada.substr(0, 7), "1|GCM1:");
    EXPECT_EQ(guardada.find("segredo"), std::string::npos);
    // substr(2) drops only "1|"; Decrypt needs the rest with its prefix.
    EXPECT_EQ(net::Cifra::Decrypt(QString::fromStdString(guardada.substr(2))), "segredo-smtp");
    // Both read bits must be clear: Cifra refuses a key file that others can read, as its own test
    // below shows.
    EXPECT_EQ(QFile(chave.path() + "/chave").permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              0);
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/ORDEM_COMPRA.PDF"));

    // The next send offers the remembered password; remember off stores 0 and no password.
    QString oferecida;
    // Captures by reference, so the password the window offers can be checked after the click
    // returns.
    janelas.depois([&](QWidget* j) {
        auto* a = qobject_cast<frame::TF_AutenticaSenha*>(j);
        ASSERT_TRUE(a);
        oferecida = a->edtSenha->Text();
        a->cbGravaSenha->SetChecked(false);
        a->B_ConfirmaClick();
    });
    ASSERT_TRUE(clica([&] { w->b_enviarClick(); }));
    EXPECT_EQ(oferecida, "segredo-smtp");
    EXPECT_EQ(recebidas().size(), 2);
    // In SQL, null joined to text gives null, so without coalesce the cleared password would blank
    // out the flag too.
    EXPECT_EQ(valor("select gravar_senha_autenticacao || '|' || coalesce(senha_autenticacao, "
                    "'null') from korva_fis.empresa where codigo_empresa = 1"),
              "0|null");
}

// Stops the send at four different points: the password window, the question, the server's login
// and the missing buyer address. The mailbox must be empty after each one, and the company row is
// checked once at the end for all of them.
TEST_F(Envio, RefusalsSendNothing) {
    inicia(true);
    abre();
    posiciona(15227);
    Janelas janelas;
    janelas.depois(senha(QString(), false));
    clica([&] { w->b_enviarClick(); });
    // Shows that the password window did open, so the empty mailbox is due to the cancel and not
    // to a send that stopped earlier.
    EXPECT_TRUE(janelas.consumidas());
    EXPECT_TRUE(recebidas().isEmpty()) << "a cancelled password window sends nothing";

    // No password step is queued here, since a No ends the send before that window.
    resposta = ui::mrNo;
    clica([&] { w->b_enviarClick(); });
    EXPECT_TRUE(recebidas().isEmpty()) << "No to the question";
    // Back to Yes, or the cases below would stop at the question as well.
    resposta = ui::mrYes;

    // Only the server can tell that this password is wrong, so this case passes through the window
    // and fails at the login.
    janelas.depois(senha("errada", false));
    clica([&] { w->b_enviarClick(); });
    EXPECT_TRUE(recebidas().isEmpty());
    EXPECT_EQ(ultima(), "Problemas no envio do e-mail do fornecedor ...") << "a refused login";

    sql("update korva_fis.empresa set e_mail_comprador = null where codigo_empresa = 1");
    // Cleared so that the text checked next can only come from this attempt.
    ui::Dialogs::clearLog();
    clica([&] { w->b_enviarClick(); });
    EXPECT_EQ(ultima(), "É necessário configurar o mail do comprador.");
    EXPECT_TRUE(recebidas().isEmpty()) << "no buyer e-mail sends nothing";
    EXPECT_EQ(valor("select gravar_senha_autenticacao || coalesce(senha_autenticacao, 'null') from "
                    "korva_fis.empresa where codigo_empresa = 1"),
              "0null")
        << "nothing stored";
}

// Needs neither database nor window, only a key file of its own. Unreadable text and an
// unacceptable key file are told apart: the first gives nullopt, the second throws.
TEST(Cifra, ReversibleAndTamperEvident) {
    QTemporaryDir d;
    qputenv("KORVA_CHAVE_SEGREDOS", (d.path() + "/k").toLocal8Bit());
    const QString a = net::Cifra::Encrypt("senha-ção"), b = net::Cifra::Encrypt("senha-ção");
    EXPECT_NE(a, b) << "a fresh nonce each time";
    EXPECT_EQ(net::Cifra::Decrypt(a), "senha-ção");
    QString mexida = a;
    // Position 10 lies past the five characters of the prefix GCM1:, so the change hits the
    // protected data and not the marker. Choosing between A and B makes sure the character really
    // changes.
    mexida[10] = mexida[10] == 'A' ? 'B' : 'A';
    EXPECT_EQ(net::Cifra::Decrypt(mexida), std::nullopt);
    // Text without the prefix gives nullopt too; it is not handed back as if it were a plain
    // password.
    EXPECT_EQ(net::Cifra::Decrypt("texto antigo"), std::nullopt);
    QFile::setPermissions(d.path() + "/k", QFileDevice::ReadOwner | QFileDevice::ReadOther);
    EXPECT_THROW(net::Cifra::Decrypt(a), std::runtime_error) << "a key others can read is refused";
    qunsetenv("KORVA_CHAVE_SEGREDOS");
}

// For such an order the close stores the PDF in the order's own row. The undo does more than
// reopen it: the answer goes from A back to P and the recorded justification is cleared, so the
// order can be answered again.
TEST_F(Documentos, AFuturesOrderKeepsItsPdfAndItsUndoReopensTheAnswer) {
    // The justification is filled in beforehand, so the null expected at the end proves that the
    // undo removed it.
    sql("update korva_pec.ordem_compra_gado set negociacao_mercado_futuro = 1, "
        "situacao_negociacao_m_futuro = 'A', justifica_recusa_negociacao = 'x' where "
        "id_ordem_compra_gado = 15227");
    abre();
    posiciona(15227);
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(valor("select situacao || '/' || substr(encode(pdf_aceite_negociacao_m_futuro, "
                    "'escape'), 1, 4) from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              "FE/%PDF");
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(valor("select situacao || '/' || situacao_negociacao_m_futuro || '/' || "
                    "coalesce(justifica_recusa_negociacao, 'null') from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "PE/P/null");
}
