// The cost distribution of a title: the completeness check at cents, the nine line checks as a
// table of cases against the demo plant (plain and unified chart, "METODO_C", the entry-invoice
// lock, the term bound), the two server writers run whole in their own transaction or under the
// caller's, and the tab with its line editor on the offscreen platform.
#include "frame/bases/GravacaoRegistro.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/costs/CustoRegras.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/costs/TF_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/detail/PaginaDocumento.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloCusto.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Custo.h"

#include <QDir>
#include <ostream>
#include <QPainter>
#include <QTest>

using namespace korva;
using namespace korva::payables;
using db::Decimal;

// GoogleTest looks PrintTo up in the namespace of the argument's type, so the overload must sit in
// the one QString belongs to. These macros open and close it when Qt is built with a namespace and
// expand to nothing otherwise. With it, a failed comparison prints the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// For literals in the tests: the parse result is used without a check, so the text must be a valid
// decimal with a point.
Decimal dec(const char* s) {
    return *Decimal::parse(s);
}

}  // namespace

TEST(CustoRegras, TheDistributionIsComparedAtCentsAsTheMaskShowsIt) {
    struct C {
        const char* valor;
        const char* soma;
        bool aceito;
    };
    // Both sides are rounded to two places before they are compared. 999.999 becomes 1000.00 and
    // is accepted, 1000.004 becomes 1000.00 too, while 999.99 and 1000.01 are a cent off and
    // refused.
    const C casos[] = {
        {"1000", "1000.00", true},           {"1000", "999.999", true},  {"1000", "999.99", false},
        {"1000", "1000.01", false},          {"1000", "1000.004", true}, {"0.10", "0.1", true},
        {"1234567.89", "1234567.885", true},  // the mask rounds half up, as it prints
    };
    for (const C& c : casos) {
        const auto r = ComparaRateio(dec(c.valor), dec(c.soma));
        EXPECT_EQ(!r.has_value(), c.aceito) << c.valor << " / " << c.soma;
    }
    const auto r = ComparaRateio(dec("1000"), dec("999.99"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem,
              "O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( "
              "1.000,00 ) !");
    EXPECT_EQ(r->tipo, TipoRecusa::Erro);
}

TEST(CustoRegras, AnAccountDecidesTheCostObjectEditor) {
    // The three states differ in how many cost objects the account offers: exactly one (30), two,
    // or none. One is filled in and the editor locked, two leave the choice to the user, and none
    // clears the field. The second argument, "A", marks a fixed line and locks the editor even
    // where there is a choice.
    EstadoConta unico{true, 1, 1, 30, "Sanidade Animal", 3202};
    EstadoConta varios{true, 1, 2, std::nullopt, {}, 3201};
    EstadoConta semCentro{true, 0, 0, std::nullopt, {}, 3203};
    EXPECT_EQ(EfeitoDaConta(unico, "").objetoFixo, 30);
    EXPECT_FALSE(EfeitoDaConta(unico, "").objetoHabilitado);
    EXPECT_TRUE(EfeitoDaConta(varios, "").objetoHabilitado);
    EXPECT_FALSE(EfeitoDaConta(varios, "A").objetoHabilitado) << "a fixed line stays locked";
    EXPECT_TRUE(EfeitoDaConta(semCentro, "").limpaObjeto);
    EXPECT_TRUE(EfeitoDaConta(EstadoConta{}, "").limpaObjeto) << "no account, no cost object";
}

// --- Against the demo plant --------------------------------------------------------------

namespace {

// Gives each test a database and connection of its own, with conn declared after nome because it
// is opened with it. The rule tests call the checks directly: titulo reads a title of the demo as
// the rules take it, and usuario is passed to them in capitals, matching the upper(username) used
// in the statements.
struct Planta : ::testing::Test {
    std::string nome = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(nome);
    db::Database banco{"Data_Base"};
    // The session's user, whose cost objects the checks read (current_user).
    const QString usuario = QString::fromStdString(korva::test::kErpRole).toUpper();
    void SetUp() override {
        banco.attach(conn);
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
        // The cases are written for the cost objects of the demo's first clerk: the session's
        // user holds those.
        sql("delete from korva_ger.objeto_custo_funcionario where codigo_funcionario = (select "
            "codigo_funcionario from korva_rh.funcionario where upper(username) = '" +
            usuario.toStdString() +
            "');"
            "insert into korva_ger.objeto_custo_funcionario (codigo_objeto_custo, "
            "codigo_funcionario) select o.codigo_objeto_custo, f.codigo_funcionario from "
            "korva_ger.objeto_custo_funcionario o, korva_rh.funcionario f where "
            "o.codigo_funcionario = 1 and upper(f.username) = '" +
            usuario.toStdString() + "'");
    }
    void TearDown() override {
        // The database is closed before the connection under it is freed.
        banco.Close();
        PQfinish(conn);
    }
    void sql(const std::string& s) { korva::test::ownerExec(nome, s); }  // fixtures, as the owner
    QString valor(const QString& select) {
        db::Query q;
        q.SetSQL(select);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields(0).AsServerText();
    }
    // Reads the whole row and lets TituloDaLinha build the title, so the tests see the database's
    // current state. Call it again after changing a title: the value returned does not follow
    // later updates.
    TituloCusto titulo(qint64 chave) {
        db::Query q;
        q.SetSQL(
            QStringLiteral("SELECT * FROM korva_fin.titulo_pagar WHERE "
                           "sequencial_titulo_pagar = :C"));
        q.ParamByName("C").SetValue(chave);
        q.Open();
        return TituloDaLinha(q);
    }
};

// The defaults describe a new line in the plain chart that is accepted, so a case spells out just
// what differs. The two "Gravado" values are the commitment and cost object an existing line was
// stored with. objetoDepois is what the check should leave in the line, and is compared for
// accepted cases of the unified chart.
struct CasoLinha {
    const char* nome;
    qint64 titulo;
    std::optional<qint64> empenho, objeto;
    bool unificado = false;
    bool metodoC = false;
    QString mensagem = {};  // empty: stored
    bool nova = true;
    std::optional<qint64> empenhoGravado = {}, objetoGravado = {};
    std::optional<qint64> objetoDepois = {};
};

}  // namespace

TEST_F(Planta, TheNineLineChecksRunInOrderAsATable) {
    // A commitment whose account has children, for the leaf rule; a term of 15 days on 203.
    sql("insert into korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) values "
        "(205, 'Obras', 2);"
        "insert into korva_ger.empenho_conta values (205, 1, 20);"
        "insert into korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
        "descricao, codigo_conta_contabil_pai, possui_centro_custo) values (3205, 1, 205, "
        "'Obras', null, 0), (3206, 1, 9205, 'Obras - Currais', 3205, 0);"
        "insert into korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) values "
        "(206, 'Consultoria', 2);"
        "insert into korva_ger.empenho_conta values (206, 1, 20);"
        "insert into korva_fin.parametros_empenho values (1, 206, 16), (1, 301, 15)");
    using namespace MsgCusto;
    const std::optional<qint64> sem;
    // Each case fails one check while passing those before it, so its message also proves the
    // order. Cost object 40 shows this: it is stopped as not the user's, and with METODO_C set the
    // same line gets past that check and is stopped by a later one with another message. For the
    // entry invoice, a line that keeps its stored pair 203/10 may change its amount, but moving it
    // to 203/20 or adding a line is refused.
    const CasoLinha casos[] = {
        {"commitment and cost object of the user", 880113, 201, 20},
        {"unknown commitment", 880113, 999, 20, false, false, EmpenhoUsuario},
        {"cost object not of the commitment", 880113, 203, 30, false, false, ObjetoUsuario},
        {"no cost object outside the unified chart", 880113, 201, sem, false, false, EmpenhoObjeto},
        {"cost object outside the user's", 880113, 301, 40, false, false, ObjetoUsuario},
        {"METODO_C still refuses it, by check 4", 880113, 301, 40, false, true, ObjetoCadastrado},
        {"raw-material commitment", 880113, 101, 10, false, false, GrupoEmpenho},
        {"term of 15 against a minimum of 16", 880113, 206, 20, false, false,
         PrazoVencimento.arg(16)},
        {"term equal to the minimum", 880113, 301, 20},
        {"new line of an entry-invoice title", 880110, 203, 10, false, false, NotaEntrada},
        {"changed amount of an entry-invoice line",
         880110,
         203,
         10,
         false,
         false,
         {},
         false,
         203,
         10},
        {"moved entry-invoice line", 880110, 203, 20, false, false, NotaEntrada, false, 203, 10},
        {"unified: the account's only cost object is taken",
         880113,
         202,
         sem,
         true,
         false,
         {},
         true,
         {},
         {},
         30},
        {"unified: an account without cost objects clears it",
         880113,
         203,
         20,
         true,
         false,
         {},
         true,
         {},
         {},
         sem},
        {"unified: cost object of another account", 880113, 201, 30, true, false,
         ObjetoUsuarioUnificado},
        {"unified: account with children", 880113, 205, sem, true, false, ContaInvalida},
    };
    for (const CasoLinha& c : casos) {
        SCOPED_TRACE(c.nome);
        const TituloCusto t = titulo(c.titulo);
        LinhaCusto l;
        l.empenho = c.empenho;
        l.objeto = c.objeto;
        l.valor = dec("100.00");
        l.nova = c.nova;
        l.empenhoGravado = c.empenhoGravado;
        l.objetoGravado = c.objetoGravado;
        ContextoCusto ctx;
        ctx.unificado = c.unificado;
        ctx.metodoC = c.metodoC;
        ctx.usuario = usuario;
        ctx.inicioCustoNE = QDate::currentDate().addDays(-365);
        // The account's state is read afresh for each case, since it depends on both the
        // commitment and the title's company. The unified rules take from it how many cost objects
        // there are and whether the account has children.
        ctx.conta = LeEstadoConta(c.empenho, t.empresa);
        const auto r = VerificaLinhaCusto(l, t, ctx);
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem);
        if (c.unificado && c.mensagem.isEmpty()) {
            // VerificaLinhaCusto may change the line it is given. Commitment 202 comes in without
            // a cost object and leaves with 30, its account's only one; commitment 203 comes in
            // with 20 and leaves with none.
            EXPECT_EQ(l.objeto, c.objetoDepois);
        }
    }
}

// The clerk the demo's run opens as (the ERP role) may use the commitments the advances'
// titles were distributed to; the raw-material group then refuses them as no expense.
TEST(CustoDemo, TheDemoClerkOwnsTheAdvancesCommitments) {
    const std::string nome = korva::test::freshDatabase();
    // Connects as the ERP role and without the Planta fixture, whose SetUp would replace the
    // clerk's cost objects; here the demo's own rows are what is being tested.
    PGconn* conn = korva::test::connect(nome, korva::test::kErpRole);
    db::Database banco{"Data_Base"};
    banco.attach(conn);
    db::Query linhas;
    linhas.SetSQL(QStringLiteral(
        "SELECT c.sequencial_titulo_pagar, c.codigo_empenho FROM korva_fin.custo_titulo_pagar c "
        "JOIN korva_fin.titulo_pagar t USING (sequencial_titulo_pagar) WHERE t.origem = 'A' "
        "ORDER BY 1"));
    linhas.Open();
    int vistas = 0;
    for (; !linhas.Eof(); linhas.Next(), ++vistas) {
        db::Query q;
        q.SetSQL(
            QStringLiteral("SELECT * FROM korva_fin.titulo_pagar WHERE "
                           "sequencial_titulo_pagar = :C"));
        q.ParamByName("C").SetValue(linhas.Fields(0).AsInteger());
        q.Open();
        const TituloCusto t = TituloDaLinha(q);
        LinhaCusto l;
        l.empenho = linhas.Fields(1).AsInteger();
        l.objeto = 10;
        l.valor = dec("100.00");
        ContextoCusto ctx;
        ctx.usuario = QStringLiteral("KORVA_USER");
        ctx.inicioCustoNE = QDate::currentDate().addDays(-365);
        ctx.conta = LeEstadoConta(l.empenho, t.empresa);
        // The refusal itself is the proof. The group check comes after those on the user's
        // commitments and cost objects, so getting its message means that the clerk passed them.
        const auto r = VerificaLinhaCusto(l, t, ctx);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, MsgCusto::GrupoEmpenho) << "title " << t.chave;
    }
    // The loop would pass without checking anything if the select found no rows, so at least two
    // lines are required.
    EXPECT_GE(vistas, 2);
    banco.Close();
    PQfinish(conn);
}

TEST_F(Planta, TheTermBoundYieldsToARelease) {
    // Commitment 202 now asks for 16 days and the title has 15. The refusal is of type Informacao,
    // unlike the Erro of a distribution that does not add up.
    sql("insert into korva_fin.parametros_empenho values (1, 202, 16)");
    const TituloCusto t = titulo(880113);
    LinhaCusto l;
    l.empenho = 202;
    l.objeto = 30;
    ContextoCusto ctx;
    ctx.usuario = usuario;
    auto r = VerificaLinhaCusto(l, t, ctx);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tipo, TipoRecusa::Informacao);
    // The release is copied from the title itself: company, supplier, number and due date, for
    // this user. With it the same line under the same context passes.
    sql("insert into korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, "
        "numero_titulo, usuario_liberado, data_vencimento) select codigo_empresa, "
        "codigo_fornecedor, numero_titulo, '" +
        usuario.toStdString() +
        "', data_vencimento from korva_fin.titulo_pagar where sequencial_titulo_pagar = 880113");
    EXPECT_FALSE(VerificaLinhaCusto(l, t, ctx));
    // A title written off counts only the commitment's minimum.
    sql("delete from korva_fin.liberacao_vencimento_pagar;"
        "update korva_fin.parametros set dias_minimo_vencimento = 40 where codigo_empresa = 1");
    // Commitment 201 has no minimum of its own, so the company's 40 days are what stop it on the
    // open title with its 15. Once the title counts as written off, the company's minimum no
    // longer applies and nothing is left to refuse the line.
    LinhaCusto outra;
    outra.empenho = 201;
    outra.objeto = 20;
    TituloCusto baixado = t;
    EXPECT_TRUE(VerificaLinhaCusto(outra, t, ctx));
    baixado.baixado = true;
    EXPECT_FALSE(VerificaLinhaCusto(outra, baixado, ctx));
}

TEST_F(Planta, TheHistoryCodeGivesItsKey) {
    LinhaCusto l;
    l.empenho = 201;
    l.objeto = 20;
    l.codigoHistorico = QStringLiteral("102");
    ContextoCusto ctx;
    EXPECT_FALSE(VerificaLinhaCusto(l, titulo(880113), ctx));
    // The check fills in the key while verifying the line: code 102 has key 2, so the code the
    // user types and the key that is stored are different numbers.
    EXPECT_EQ(l.idHistorico.toInt(), 2);
    // The same line is used again with the key 2 still in it. An unknown code does not refuse the
    // line, but it must clear the old key, or the line would keep pointing to the previous
    // history.
    l.codigoHistorico = QStringLiteral("999");
    EXPECT_FALSE(VerificaLinhaCusto(l, titulo(880113), ctx));
    EXPECT_TRUE(l.idHistorico.isNull());
}

TEST_F(Planta, TheInvoiceGivesItsTitleTheDistributionAtTheTitlesValue) {
    const TituloCusto t = titulo(880110);
    // Decides whether the distribution is to be generated, without writing anything. With the
    // second argument true it is due even though lines exist and the value is the same; with false
    // these two facts rule it out. The start date a year back lies before the invoice's issue.
    EXPECT_TRUE(GeraCustoAtua(t, true, false, QDate::currentDate().addDays(-365)));
    EXPECT_FALSE(GeraCustoAtua(t, false, false, QDate::currentDate().addDays(-365)))
        << "lines there and the value unchanged";
    EXPECT_FALSE(GeraCustoAtua(t, true, false, QDate::currentDate())) << "issued before the start";
    EXPECT_FALSE(GeraCustoAtua(titulo(880113), true, true, QDate::currentDate().addDays(-365)))
        << "no entry invoice";
    // The result is an optional error text, so no value means the lines were written.
    EXPECT_FALSE(GeraCustoTituloPagar(banco, t));
    // 84,000 and 12,000 of the invoice, at the title's 48,000.
    EXPECT_EQ(
        valor("select string_agg(codigo_empenho || ':' || valor || ':' || origem, ' ' order by "
              "codigo_empenho) from korva_fin.custo_titulo_pagar where "
              "sequencial_titulo_pagar = 880110"),
        "102:42000.00:A 105:6000.00:A");
}

TEST_F(Planta, TheWritersNeverCommitACallersWorkAndFailWhole) {
    // The odd cent puts the division to the test: the parts below, 600.01 and 400.00, must still
    // add up to 1000.01. This update runs outside the caller's transaction, so the rollback
    // further down does not take it back.
    sql("update korva_fin.titulo_pagar set valor = 1000.01 where sequencial_titulo_pagar = 880115");
    banco.StartTransaction();
    // The caller's own work, in its transaction on the module's connection (through the
    // engine, which begins the transaction on the server with its first statement).
    banco.exec(
        "update korva_fin.titulo_pagar set observacao = 'do chamador' where "
        "sequencial_titulo_pagar = 880115");
    AplicaTabelaRateio(banco, 1, 880115);
    EXPECT_TRUE(banco.InTransaction()) << "the caller's transaction stays the caller's";
    EXPECT_EQ(valor("select string_agg(valor::text, ' ' order by id_custo_titulo_pagar) from "
                    "korva_fin.custo_titulo_pagar where sequencial_titulo_pagar = 880115"),
              "600.01 400.00");
    // A failing writer undoes only its own part; the caller's work goes on.
    EXPECT_THROW(AplicaTabelaRateio(banco, 3, 880115), db::Error);
    // This writer reports a failure by returning its text, where AplicaTabelaRateio throws; a
    // caller has to look at the result.
    const auto erro = GeraCustoTituloPagar(banco, titulo(880113));  // no such invoice of it
    ASSERT_TRUE(erro);
    EXPECT_FALSE(erro->isEmpty());
    EXPECT_EQ(valor("select count(*) from korva_fin.custo_titulo_pagar where "
                    "sequencial_titulo_pagar = 880115"),
              "2");
    // One rollback removes the two lines written by AplicaTabelaRateio together with the caller's
    // remark. Had a writer committed, both would still be there.
    banco.Rollback();
    EXPECT_EQ(valor("select count(*) from korva_fin.custo_titulo_pagar where "
                    "sequencial_titulo_pagar = 880115"),
              "0");
    EXPECT_EQ(valor("select coalesce(observacao, '-') from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = 880115"),
              "Previsão de compra de sal mineral");
    // On its own it commits its whole table.
    AplicaTabelaRateio(banco, 2, 880115);
    EXPECT_EQ(valor("select string_agg(codigo_objeto_custo || ':' || valor, ' ') from "
                    "korva_fin.custo_titulo_pagar where sequencial_titulo_pagar = 880115"),
              "30:1000.01");
}

// --- The tab and its line editor ---------------------------------------------------------

namespace {

struct Distribuicao : test_support::PlantaTitulos {
    // Runs `passos` on the line editor once it is shown modally by `abre`.
    void comEditor(const std::function<void()>& abre,
                   const std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)>& passos) {
        bool rodou = false;
        // The call to abre stays in the editor's modal loop until it closes, so the steps are
        // queued first and run inside that loop.
        QTimer::singleShot(0, [&] {
            auto* e =
                qobject_cast<TF_Titulo_Pagar_Detalhe_Custo*>(QApplication::activeModalWidget());
            // When the editor did not open, a message usually explains why, so the failure prints
            // the dialogs' texts.
            ASSERT_TRUE(e) << ui::Dialogs::texts().join(" | ").toStdString();
            rodou = true;
            ui::guarded([&] { passos(*e); });
            // The steps may leave the editor open on purpose or after a failed expectation. It is
            // left through Sair with "No", and done(0) is the last resort, since abre cannot
            // return while the modal loop runs. A test that wants to know whether its own step
            // closed the editor must look before this point.
            if (e->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                ui::guarded([&] { e->B_SairClick(); });
                if (e->Showing()) static_cast<QDialog*>(e)->done(0);
            }
        });
        ui::guarded(abre);
        EXPECT_TRUE(rodou);
    }
    static void digita(ui::DBEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        // Typing an empty text sends no keys and would leave the old value selected but intact, so
        // clearing a field takes the Delete key.
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
        // Hands the typed text to the dataset's field at once, without waiting for the focus to
        // leave. Tests that want the field's exit check call its handler themselves.
        e->writePending();
    }
    // The detail window at 1280x800 with the line editor over it, into $KORVA_SCREENSHOTS.
    static void retrato(TF_Titulo_Pagar_Detalhe& d, TF_Titulo_Pagar_Detalhe_Custo& e) {
        d.resize(1280, 800);
        QImage tela(1280, 800, QImage::Format_RGB32);
        tela.fill(Qt::white);
        QPainter p(&tela);
        p.drawPixmap(0, 0, d.grab());
        // The editor is a window of its own and does not appear in the picture of the detail
        // window, so it is grabbed separately and drawn in the middle.
        const QPixmap janela = e.grab();
        p.drawPixmap((1280 - janela.width()) / 2, (800 - janela.height()) / 2, janela);
        p.end();
        tela.save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/distribuicao-1280x800.png");
    }
    PaginaCusto& abreAba(TF_Titulo_Pagar_Detalhe& d) {
        d.PageControl1->SetActivePage(d.ui().TabSheet2);
        // The handler is called explicitly after the tab is selected, because entering the tab is
        // what prepares the page's rows and totals for the test.
        d.PageControl1Change();
        return *d.Distribuicao;
    }
};

}  // namespace

TEST_F(Distribuicao, ALineIsAddedThroughTheEditorAndTheNextProposesTheRemainder) {
    comDetalhe(880115, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        EXPECT_FALSE(p.Q_Total_Custo);
        EXPECT_EQ(p.ui().DBText12->Caption(), "25.000,00") << "no line: the whole value";
        ASSERT_TRUE(p.b_adiciona->Enabled());
        comEditor([&] { p.b_adicionaClick(); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                      auto& u = e.ui();
                      // The new row proposes what is still to be distributed, here the full
                      // 25,000.00. The field is compared in the server's form and the caption
                      // below in the screen's.
                      EXPECT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsServerText(),
                                "25000.00");
                      EXPECT_EQ(u.DBText2->Caption(), "25.000,00");
                      digita(u.DBEdit1, "15.000,00");
                      digita(u.DBEdit3, "201");
                      e.DBEdit3Exit();
                      EXPECT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("DESCRICAO_EMPENHO").AsString(),
                                "(201) Manutenção de Instalações");
                      digita(u.DBEdit2, "20");
                      e.DBEdit2Exit();
                      EXPECT_EQ(u.L_Conta_Contabil->Caption(), "201 - Manutenção de Instalações");
                      // The history code is typed just for the picture; in an ordinary run the
                      // line is saved without one.
                      if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS")) {
                          digita(u.DBEdit4, "101");
                          e.DBEdit4Exit();
                          retrato(d, e);
                      }
                      e.B_GravaClick();
                      EXPECT_FALSE(e.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
                  });
        EXPECT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 1)
            << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(p.ui().DBText12->Caption(), "10.000,00");
        // After a line of 15,000.00 the next proposes 25,000.00 - 15,000.00 = 10,000.00. The steps
        // do not save, so comEditor gives the row up and the database ends with the first line
        // alone.
        comEditor([&] { p.b_adicionaClick(); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo&) {
                      EXPECT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsServerText(),
                                "10000.00");
                  });
    });
    EXPECT_EQ(valor("select string_agg(codigo_empenho || '/' || codigo_objeto_custo || '=' || "
                    "valor, ' ') from korva_fin.custo_titulo_pagar where "
                    "sequencial_titulo_pagar = 880115"),
              "201/20=15000.00");
}

TEST_F(Distribuicao, ARefusedLineStaysInTheOpenEditorWithWhatWasTyped) {
    comDetalhe(880115, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        comEditor([&] { p.b_adicionaClick(); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                      auto& u = e.ui();
                      // Three stages in the same open editor: nothing typed, a commitment without
                      // a cost object, and a commitment the user may not use. The first two are
                      // refused on saving, the third already on leaving the field.
                      e.B_GravaClick();
                      EXPECT_EQ(ultima(), MsgCusto::CadastreEmpenho) << "before any line check";
                      digita(u.DBEdit3, "201");
                      e.B_GravaClick();
                      EXPECT_EQ(ultima(), MsgCusto::EmpenhoObjeto);
                      EXPECT_TRUE(e.Showing());
                      // A refusal must not post or drop the row: it stays in Insert with the 201
                      // in it, so the user can go on from there.
                      EXPECT_EQ(p.Q_Custo_Titulo_Pagar.State(), db::DatasetState::Insert);
                      EXPECT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("CODIGO_EMPENHO").AsString(),
                                "201");
                      // A commitment outside the user's cost objects is refused on leaving the
                      // field.
                      digita(u.DBEdit3, "204");
                      EXPECT_THROW(e.DBEdit3Exit(), db::Abort);
                      EXPECT_EQ(ultima().left(30), "Este empenho pode não estar ca");
                  });
    });
    EXPECT_EQ(valor("select count(*) from korva_fin.custo_titulo_pagar where "
                    "sequencial_titulo_pagar = 880115"),
              "0");
}

// A commitment the user may not use, typed into a line: "Sair" and Esc leave the editor with
// the line as it was, without the commitment's exit refusing them.
TEST_F(Distribuicao, SairAndEscDiscardTheLineWithoutTheCommitmentsCheck) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        ASSERT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        for (const bool esc : {false, true}) {
            SCOPED_TRACE(esc ? "Esc" : "Sair");
            ui::Dialogs::reset();
            bool fechou = false;
            comEditor([&] { p.b_modificaClick(); },
                      [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                          digita(e.ui().DBEdit3, "204");
                          if (esc)
                              QTest::keyClick(e.ui().DBEdit3, Qt::Key_Escape);
                          else
                              e.B_SairClick();
                          // Read before the steps end, because comEditor closes an editor that is
                          // still open; looked at later, it would seem closed in either case.
                          fechou = !e.Showing();
                      });
            EXPECT_TRUE(fechou);
            // No text at all means neither the commitment's refusal nor a question about the
            // changed line was shown.
            EXPECT_TRUE(ui::Dialogs::texts().isEmpty())
                << ui::Dialogs::texts().join(" | ").toStdString();
            EXPECT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        }
    });
    EXPECT_EQ(valor("select string_agg(codigo_empenho || '/' || codigo_objeto_custo, ' ' order by "
                    "codigo_objeto_custo) from korva_fin.custo_titulo_pagar where "
                    "sequencial_titulo_pagar = 880113"),
              "201/10 201/20");
}

// A new value whose lines follow it: 880113 (3,200.00, distributed whole) typed at 3,500.00,
// its line of 1,200.00 changed to 1,500.00 through the editor. The distribution page saves the
// title before it opens the editor, which the lines do not yet bind; the title's own save then
// finds them matching and goes.
TEST_F(Distribuicao, ANewValueIsSavedForItsLinesToFollowIt) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The new value is typed in the document page before the distribution tab is entered, so
        // it is still unsaved when the line is about to be changed.
        digita(d.Documento->ui().DBEdit7, "3.500,00");
        PaginaCusto& p = abreAba(d);
        ASSERT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsServerText(), "1200.00");
        comEditor([&] { p.b_modificaClick(); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                      digita(e.ui().DBEdit1, "1.500,00");
                      e.B_GravaClick();
                      EXPECT_FALSE(e.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
                  });
        // guarded gives true when nothing was refused. By now the lines hold 1,500.00 + 2,000.00 =
        // 3,500.00, the title's new value.
        EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); }))
            << ui::Dialogs::texts().join(" | ").toStdString();
    });
    EXPECT_EQ(valor("select valor || ' ' || (select string_agg(c.valor::text, ' ' order by "
                    "c.codigo_objeto_custo) from korva_fin.custo_titulo_pagar c where "
                    "c.sequencial_titulo_pagar = t.sequencial_titulo_pagar) from "
                    "korva_fin.titulo_pagar t where sequencial_titulo_pagar = 880113"),
              "3500.00 1500.00 2000.00");
}

TEST_F(Distribuicao, RemovingWarnsOfWhatIsLeftEvenWhenTheAnswerIsNo) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        ASSERT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        // Both lines are still there and cover the 3,200.00, so after the "No" the question itself
        // is the last text and no warning follows.
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.b_excluiClick();
        EXPECT_EQ(ultima(), "Deseja excluir registro?") << "nothing left to distribute";
        ASSERT_TRUE(p.Q_Custo_Titulo_Pagar.Locate("ID_CUSTO_TITULO_PAGAR", 2));
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.b_excluiClick();
        EXPECT_EQ(ultima(), "Atenção! Faltam 1200 a serem distribuídos na apuração dos custos!!!");
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.b_excluiClick();
        EXPECT_EQ(ultima(), "Atenção! Faltam 3200 a serem distribuídos na apuração dos custos!!!");
        EXPECT_EQ(p.ui().DBText12->Caption(), "3.200,00");
        // The warning follows from the amount left over and not from a deletion: nothing is
        // removed this time and it still appears.
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.b_excluiClick();
        EXPECT_EQ(ultima(), "Atenção! Faltam 3200 a serem distribuídos na apuração dos custos!!!");
        // The slip's species asks for the whole value: the window does not close so.
        EXPECT_THROW(p.Verifica_Rateio(), db::Abort);
        EXPECT_EQ(ultima(),
                  "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do "
                  "título ( 3.200,00 ) !");
        // Nor would it close: the species lets it go for the test to end.
        sql("update korva_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0");
    });
}

TEST_F(Distribuicao, AStaleLineIsRefusedAndKeepsTheTypedAmount) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& q = abreAba(d).Q_Custo_Titulo_Pagar;
        ASSERT_TRUE(q.Locate("ID_CUSTO_TITULO_PAGAR", 1));
        // Another session changes the remark after the query has read the line. Saving a new
        // amount must then fail, although the remark was not edited here, or the save would rest
        // on an outdated row.
        sql("update korva_fin.custo_titulo_pagar set observacao = 'outro usuário' where "
            "id_custo_titulo_pagar = 1");
        q.Edit();
        // The amount is typed with a decimal comma and read back from the field in the server's
        // form. It survives the refusal, while the database keeps 2000.00 and the other user's
        // remark.
        q.FieldByName("VALOR").SetAsString("1900,00");
        EXPECT_THROW(frame::GravaRegistro(q, {}), db::StaleRow);
        EXPECT_EQ(q.FieldByName("VALOR").AsServerText(), "1900.00");
        // Gives the refused change up, so that no pending row is left when the detail window
        // closes.
        q.CancelUpdates();
    });
    EXPECT_EQ(valor("select valor || ' ' || observacao from korva_fin.custo_titulo_pagar where "
                    "id_custo_titulo_pagar = 1"),
              "2000.00 outro usuário");
}

TEST_F(Distribuicao, AnEntryInvoiceTitleGetsItsDistributionAndKeepsItsLines) {
    comDetalhe(880110, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        ASSERT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 2) << "entering the tab regenerates";
        EXPECT_EQ(p.ui().DBText11->Caption(), "48.000,00");
        // The refusal sits in the dataset's Delete and not just behind the page's button, so other
        // ways of deleting a line of the invoice meet it too.
        EXPECT_THROW(p.Q_Custo_Titulo_Pagar.Delete(), db::Abort);
        EXPECT_EQ(ultima(), MsgCusto::NotaEntrada);
        // The approved title shows its lines; the editor opens them fixed.
        comEditor([&] { p.F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(p.Q_Custo_Titulo_Pagar); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                      EXPECT_FALSE(e.ui().DBEdit3->Enabled()) << "a line of the invoice is fixed";
                      EXPECT_FALSE(e.ui().DBEdit2->Enabled());
                  });
    });
}

TEST_F(Distribuicao, TheUnifiedChartFillsOrClearsTheCostObject) {
    // The chart is switched in the configuration before the detail window is opened, so the page
    // and its editor come up in the unified form, with Panel12 visible and the commitment labelled
    // as an account.
    sql("update korva.config_korva set plano_contas_unificado = 1");
    comDetalhe(880115, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        EXPECT_TRUE(p.ui().Panel12->isVisibleTo(&p));
        comEditor(
            [&] { p.b_adicionaClick(); },
            [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                auto& u = e.ui();
                EXPECT_EQ(u.Label3->Caption(), "Conta Contábil");
                // The three commitments run through the three effects in one row. 202 has a single
                // cost object, so 30 is filled in and both the field and its search button are
                // locked; 201 unlocks the field; 203 has none, which empties the field and locks
                // it again.
                digita(u.DBEdit3, "202");
                e.DBEdit3Exit();
                EXPECT_EQ(p.Q_Custo_Titulo_Pagar.FieldByName("CODIGO_OBJETO_CUSTO").AsString(),
                          "30");
                EXPECT_TRUE(u.DBEdit2->ReadOnly());
                EXPECT_FALSE(u.b_objeto->Enabled());
                digita(u.DBEdit3, "201");
                e.DBEdit3Exit();
                EXPECT_FALSE(u.DBEdit2->ReadOnly()) << "two cost objects: the user chooses";
                digita(u.DBEdit3, "203");
                e.DBEdit3Exit();
                EXPECT_TRUE(p.Q_Custo_Titulo_Pagar.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
                EXPECT_TRUE(u.DBEdit2->ReadOnly());
            });
    });
}

// A refused line puts the focus in the field its message names: the commitment, or the cost
// object (also while none is typed), whichever field the user left it in.
TEST_F(Distribuicao, ARefusedLineFocusesTheFieldItsMessageNames) {
    // The cases are typed one after another into the same new row, which each refusal leaves open.
    // In the last two both fields are filled, so the focus has to follow the failed check: the
    // cost object for 203/30, the commitment for 101/10.
    struct Caso {
        const char *empenho, *objeto;
        QString mensagem;
        const char* campo;
    } casos[] = {
        {"", "", MsgCusto::CadastreEmpenho, "DBEdit3"},
        {"201", "", MsgCusto::EmpenhoObjeto, "DBEdit2"},
        {"203", "30", MsgCusto::ObjetoUsuario, "DBEdit2"},
        {"101", "10", MsgCusto::GrupoEmpenho, "DBEdit3"},
    };
    comDetalhe(880115, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        comEditor([&] { p.b_adicionaClick(); },
                  [&](TF_Titulo_Pagar_Detalhe_Custo& e) {
                      auto& u = e.ui();
                      for (const Caso& c : casos) {
                          SCOPED_TRACE(c.mensagem.toStdString());
                          digita(u.DBEdit3, QString::fromLatin1(c.empenho));
                          digita(u.DBEdit2, QString::fromLatin1(c.objeto));
                          // The memo is not a field any message names, so the focus has to move
                          // for the check to pass. The dialogs are reset after this step, which
                          // leaves out any text shown while typing or changing fields.
                          u.DBMemo1->setFocus();
                          ui::Dialogs::reset();
                          ui::guarded([&] { e.B_GravaClick(); });
                          EXPECT_EQ(ultima(), c.mensagem);
                          EXPECT_EQ(test_support::focado(e), c.campo);
                          EXPECT_TRUE(e.Showing());
                      }
                  });
    });
}

// In the unified chart a distribution table typed as no number is refused with the focus in
// the table's field; nothing is applied.
TEST_F(Distribuicao, ATableThatIsNoNumberIsRefusedWithTheFocusInIt) {
    comDetalhe(880115, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaCusto& p = abreAba(d);
        // Puts the page into its unified form directly, without touching the configuration,
        // because the table's field is used there.
        p.AjustaPlano(true);
        p.ui().Edit2->SetText(QStringLiteral("dez"));
        d.PageControl1->setFocus();
        ui::Dialogs::reset();
        // guarded gives false when the click ended in a refusal. The text "dez" fails on
        // conversion to an integer, before a table could be looked up, so the title still has no
        // lines afterwards.
        EXPECT_FALSE(ui::guarded([&] { p.SpeedButton5Click(); }));
        EXPECT_EQ(ultima(), "'dez' não é um valor inteiro válido.");
        EXPECT_EQ(test_support::focado(d), "Edit2");
        EXPECT_EQ(p.Q_Custo_Titulo_Pagar.RecordCount(), 0);
    });
}
