// The shared database routines against a real server, as the ERP user korva_user, through the
// module's data module attached to the test's connection (or connecting by itself).
#include "frame/module/DataModule_Library.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <memory>
#include <string>

using namespace korva;
using namespace korva::frame;
using korva::test::connect;
using korva::test::exec;
using korva::test::kOwnerRole;

namespace {

std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_TUPLES_OK)
        ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    return out;
}

int contagem(PGconn* c, const std::string& sql) {
    return std::stoi(valor(c, sql));
}

QString mensagemDe(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

class UKorva : public ::testing::Test {
  protected:
    void SetUp() override {
        nome = test::freshDatabase();
        dono = connect(nome, kOwnerRole);
        usuario = connect(nome, "korva_user");
        dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = dm.get();
        dm->Database1.attach(usuario);
        LogAuditoriaHabilitado = false;
    }
    void TearDown() override {
        dm.reset();
        PQfinish(usuario);
        PQfinish(dono);
    }
    std::string nome;
    PGconn* dono = nullptr;
    PGconn* usuario = nullptr;
    std::unique_ptr<TDataModule_Library> dm;
};

// ---------------------------------------------------------------- lookups

// A lookup's callers show "not found" for null, so a failing statement must raise instead.
TEST_F(UKorva, BuscaValorRaisesAServerErrorAndNeverGivesNullForIt) {
    exec(dono, "ALTER TABLE korva_fin.banco RENAME TO banco_x");
    EXPECT_THROW(BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", 237), db::ServerError);
}

TEST_F(UKorva, BuscaValorFindsBindsAndReturnsNullWhenNothingMatches) {
    exec(dono,
         "INSERT INTO korva.usuario (login, nome) VALUES ('ana', 'Ana Souza'), "
         "('x'' OR ''1''=''1', 'Sem nome')");
    EXPECT_EQ(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "", "ana").toString(), "Ana Souza");
    // Several columns or an expression: the first column counts.
    EXPECT_EQ(
        BuscaValor("KORVA.USUARIO", "UPPER(NOME) || '!', LOGIN", "LOGIN", "", "ana").toString(),
        "ANA SOUZA!");
    EXPECT_TRUE(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "", QVariant()).isNull());
    EXPECT_TRUE(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "", "nobody").isNull());
    // The condition narrows the row found.
    EXPECT_TRUE(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "NOME LIKE 'B%'", "ana").isNull());
    EXPECT_EQ(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "NOME LIKE 'A%'", "ana").toString(),
              "Ana Souza");
    // A key is a value, never SQL: the quote trick finds only the row that has that very login.
    EXPECT_EQ(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "", "x' OR '1'='1").toString(),
              "Sem nome");
    EXPECT_TRUE(BuscaValor("KORVA.USUARIO", "NOME", "LOGIN", "", "y' OR '1'='1").isNull());
    // A numeric key travels as text and is read as a number by the server.
    EXPECT_EQ(BuscaValor("KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", 2.0).toInt(),
              2);
    // A null column gives null.
    EXPECT_TRUE(BuscaValor("KORVA.USUARIO", "E_MAIL", "LOGIN", "", "ana").isNull());
}

TEST_F(UKorva, BuscaRegistroGivesEveryColumnAsTextOrNothing) {
    exec(dono,
         "INSERT INTO korva.usuario (login, nome, codigo_empresa_padrao, data_cadastro) "
         "VALUES ('ana', 'Ana Souza', 2, '2026-03-04 00:00:00')");
    auto r = BuscaRegistro("KORVA.USUARIO", "NOME, E_MAIL, CODIGO_EMPRESA_PADRAO, DATA_CADASTRO",
                           "LOGIN", "", "ana");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 4);
    EXPECT_EQ(r->Items(0).Nome, "NOME");
    EXPECT_EQ(r->Valor("nome"), "Ana Souza");
    EXPECT_EQ(r->Valor("E_MAIL"), "");
    EXPECT_EQ(r->Valor("CODIGO_EMPRESA_PADRAO"), "2");
    EXPECT_EQ(r->ParamByName("CODIGO_EMPRESA_PADRAO").Tipo, db::FieldType::Numeric);
    EXPECT_EQ(r->Valor("DATA_CADASTRO"), "04/03/2026");
    EXPECT_THROW(r->ParamByName("NADA"), db::Error);
    // The key keeps its type: a date key compares as a date.
    auto porData = BuscaRegistro("KORVA.USUARIO", "LOGIN", "DATA_CADASTRO", "",
                                 QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    ASSERT_TRUE(porData);
    EXPECT_EQ(porData->Valor("LOGIN"), "ana");
    EXPECT_FALSE(BuscaRegistro("KORVA.USUARIO", "NOME", "LOGIN", "", "nobody"));
}

TEST_F(UKorva, BuscaConfiguracaoReadsTheSingleRow) {
    exec(dono, "UPDATE korva.config_korva SET layout_pesagem_carcaca = 'L2'");
    EXPECT_EQ(BuscaConfiguracao("layout_pesagem_carcaca").toString(), "L2");
    EXPECT_EQ(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").toInt(), 55);
    EXPECT_THROW(BuscaConfiguracao("coluna_que_nao_existe"), db::ServerError);
    exec(dono, "DELETE FROM korva.config_korva");
    EXPECT_TRUE(BuscaConfiguracao("layout_pesagem_carcaca").isNull());
}

// ---------------------------------------------------------------- the session

TEST_F(UKorva, SessionFacts) {
    EXPECT_EQ(RetornaUsuario(), "korva_user");
    EXPECT_EQ(RetornaCodigoUsuario(),
              std::stoi(valor(dono, "SELECT oid FROM pg_roles WHERE rolname = 'korva_user'")));
    EXPECT_EQ(RetornaEmpresa(), 1);  // the user's default company
    dm->SetEmpresa(2);
    EXPECT_EQ(RetornaEmpresa(), 2);
    exec(dono, "UPDATE korva.usuario SET codigo_empresa_padrao = NULL WHERE login = 'korva_user'");
    // Detached first: a new connection may come back at the freed one's address.
    dm->Database1.Close();
    PQfinish(usuario);
    usuario = connect(nome, "korva_user");
    dm->Database1.attach(usuario);
    EXPECT_EQ(RetornaEmpresa(), 0);  // a session without a company
}

TEST_F(UKorva, RetornaNomeEmpresaUpperCasesOnlyPlainLetters) {
    exec(dono,
         "UPDATE korva_fis.empresa SET razao_social = 'Frigorífico São João ltda' "
         "WHERE codigo_empresa = 2");
    EXPECT_EQ(RetornaNomeEmpresa(2), "FRIGORíFICO SãO JOãO LTDA");
    EXPECT_EQ(RetornaNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(987654), "");
}

TEST_F(UKorva, CarregaLogotipoEmpresaDecodesOrGivesNothing) {
    dm->SetEmpresa(1);
    exec(dono,
         "UPDATE korva_fis.empresa SET logotipo = decode('iVBORw0KGgoAAAANSUhEUgAAAAIAAAAD"
         "CAIAAAA2iEnWAAAAEElEQVR4nGP4z8AARAwoFABE0AX7pM/egAAAAABJRU5ErkJggg==', 'base64') "
         "WHERE codigo_empresa = 1");
    auto logo = CarregaLogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(2, 3));
    exec(dono, "UPDATE korva_fis.empresa SET logotipo = '\\x00010203' WHERE codigo_empresa = 1");
    EXPECT_FALSE(CarregaLogotipoEmpresa());
    exec(dono, "UPDATE korva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    EXPECT_FALSE(CarregaLogotipoEmpresa());
    // No failure leaves the routine: a lost database gives nothing as well.
    dm->Database1.Close();
    dm->Database1.Params = {QStringLiteral("USER NAME=nao_existe_no_servidor"),
                            QStringLiteral("DATABASE NAME=") + QString::fromStdString(nome)};
    EXPECT_FALSE(CarregaLogotipoEmpresa());
}

TEST_F(UKorva, DataHoraServidorIsTheClockNotTheTransactionStart) {
    dm->Database1.StartTransaction();
    const QDateTime inicio =
        BuscaValor("DUAL", "date_trunc('second', localtimestamp)", "1", "", 1).toDateTime();
    QThread::msleep(1100);
    const QDateTime agora = DataHoraServidor();
    dm->Database1.Rollback();
    EXPECT_GE(inicio.secsTo(agora), 1);
    EXPECT_EQ(agora.time().msec(), 0);
    EXPECT_LE(std::abs(agora.secsTo(QDateTime::currentDateTime())), 5);
}

// ---------------------------------------------------------------- keys

TEST_F(UKorva, ProximoSequencialTrimsAndAcceptsTheSchema) {
    const double a = ProximoSequencial("  korva_pec.sq_ordem_compra_gado  ");
    const double b = ProximoSequencial("KORVA_PEC.SQ_ORDEM_COMPRA_GADO");
    EXPECT_EQ(b, a + 1);
    EXPECT_GT(a, 0);
}

TEST_F(UKorva, ProximoSequencialRefusesHostileAndUnknownNamesAndRunsNothingElse) {
    const std::string antes = valor(dono, "SELECT last_value FROM korva_pec.sq_ordem_compra_gado");
    const char* nomes[] = {
        "korva_pec.sq_ordem_compra_gado; DROP TABLE korva.log_korva",
        "korva_pec.sq_ordem_compra_gado') FROM dual; DELETE FROM korva.clausula_in; --",
        "korva_pec.sq_nao_existe",
        "korva.log_korva",  // a table, not a sequence
        "",
    };
    for (const char* n : nomes) {
        SCOPED_TRACE(n);
        const int enviados = dm->Database1.statementCount();
        const QString msg = mensagemDe([&] { ProximoSequencial(QString::fromUtf8(n)); });
        EXPECT_EQ(msg, QStringLiteral("Sequence ") + QString::fromUtf8(n) + " não existe!");
        EXPECT_LE(dm->Database1.statementCount() - enviados, 1);
    }
    EXPECT_EQ(valor(dono, "SELECT last_value FROM korva_pec.sq_ordem_compra_gado"), antes);
    EXPECT_EQ(valor(dono, "SELECT to_regclass('korva.log_korva') IS NOT NULL"), "t");
}

TEST_F(UKorva, ProximoSequencialFailureLeavesTheTransactionUsable) {
    dm->Database1.StartTransaction();
    InsereClausulaIn(7, 1);
    EXPECT_THROW(ProximoSequencial(" sq_nao_existe "), db::Error);
    EXPECT_EQ(mensagemDe([] { ProximoSequencial(" sq_nao_existe "); }),
              "Sequence sq_nao_existe não existe!");
    InsereClausulaIn(7, 2);
    dm->Database1.Commit();
    EXPECT_EQ(contagem(usuario, "SELECT count(*) FROM korva.clausula_in WHERE chave = 7"), 2);
}

TEST_F(UKorva, ClausulaInListsOfTwoSessionsStayApart) {
    PGconn* outra = connect(nome, "korva_user");
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 10);
    InsereClausulaIn(1, 11);
    dm->Database1.attach(outra);
    LimpaClausulaIn(1);  // the other session's clearing leaves the first list alone
    InsereClausulaIn(1, 99);
    EXPECT_EQ(valor(usuario,
                    "SELECT string_agg(numero::text, ',' ORDER BY numero) "
                    "FROM korva.clausula_in WHERE chave = 1"),
              "10,11");
    EXPECT_EQ(valor(outra,
                    "SELECT string_agg(numero::text, ',' ORDER BY numero) "
                    "FROM korva.clausula_in WHERE chave = 1"),
              "99");
    // A list is used in an IN clause of the session that filled it.
    EXPECT_EQ(contagem(usuario,
                       "SELECT count(*) FROM korva_fis.empresa WHERE codigo_empresa IN "
                       "(SELECT numero FROM korva.clausula_in WHERE chave = 1)"),
              0);
    dm->Database1.attach(usuario);
    PQfinish(outra);
}

TEST_F(UKorva, InsereClausulaInPicksTheColumnByType) {
    struct Caso {
        QVariant valor;
        const char* coluna;
        const char* texto;
    };
    const Caso casos[] = {
        {QVariant(int(7)), "numero", "7"},
        {QVariant(short(3)), "numero", "3"},
        {QVariant(2.5), "numero", "2.5"},
        {QVariant(float(0.25f)), "numero", "0.25"},
        {QVariant::fromValue(qint64(12345678901234)), "numero", "12345678901234"},
        {QVariant::fromValue(uchar(200)), "numero", "200"},
        {QVariant(QDateTime(QDate(2026, 5, 6), QTime(14, 30))), "data", "2026-05-06 14:30:00"},
        {QVariant(QDate(2026, 5, 7)), "data", "2026-05-07 00:00:00"},
        {QVariant(QStringLiteral("Ação")), "caracter", "Ação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        LimpaClausulaIn(3);
        InsereClausulaIn(3, c.valor);
        EXPECT_EQ(valor(usuario, std::string("SELECT ") + c.coluna +
                                     "::text FROM korva.clausula_in WHERE chave = 3"),
                  c.texto);
        EXPECT_EQ(contagem(usuario,
                           "SELECT count(*) FROM korva.clausula_in WHERE chave = 3 AND "
                           "num_nonnulls(numero, data, caracter) = 1"),
                  1);
    }
}

TEST_F(UKorva, InsereClausulaInRefusesOtherTypesBeforeSendingAnything) {
    const QVariant invalidos[] = {
        QVariant(),
        QVariant(true),
        QVariant(uint(5)),
        QVariant::fromValue(quint64(5)),
        QVariant(QStringList{"a"}),
        QVariant(QVariantList{1, 2}),
        QVariant(QPoint(1, 2)),
    };
    LimpaClausulaIn(4);
    for (const QVariant& v : invalidos) {
        SCOPED_TRACE(v.typeName() ? v.typeName() : "null");
        const int enviados = dm->Database1.statementCount();
        EXPECT_EQ(mensagemDe([&] { InsereClausulaIn(4, v); }), "Tipo de dado inválido!");
        EXPECT_EQ(dm->Database1.statementCount(), enviados);
    }
    EXPECT_EQ(contagem(usuario, "SELECT count(*) FROM korva.clausula_in WHERE chave = 4"), 0);
}

// ---------------------------------------------------------------- SQL text

TEST(SubstituiTexto, Cases) {
    struct Caso {
        const char *texto, *antigo, *novo, *esperado;
    };
    const Caso casos[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"abc", "", "x", "abc"},
        {"Abc", "a", "x", "Abc"},
        {"sem nada", "z", "y", "sem nada"},
        {"WHERE x = :P AND y = :P", ":P", "::P", "WHERE x = ::P AND y = ::P"},
        {"", "a", "b", ""},
        {"fim a", "a", "", "fim "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.antigo),
                                 QString::fromUtf8(c.novo)),
                  QString::fromUtf8(c.esperado))
            << c.texto;
}

TEST(SubstituiTextoSQL, WorksLineByLine) {
    db::Query q;
    q.SetSQL(QStringList{"SELECT A", "  FROM T WHERE A = :VALOR_A", "AND B = 1"});
    SubstituiTextoSQL(q, ":VALOR_A", ":NOVO");
    EXPECT_EQ(q.SQL(), (QStringList{"SELECT A", "  FROM T WHERE A = :NOVO", "AND B = 1"}));
    EXPECT_EQ(q.GetParams().names(), QStringList{"NOVO"});
    // A text across two lines is not found.
    SubstituiTextoSQL(q, "1\nAND", "x");
    SubstituiTextoSQL(q, ":NOVO\nAND", "x");
    EXPECT_EQ(q.SQL(), (QStringList{"SELECT A", "  FROM T WHERE A = :NOVO", "AND B = 1"}));
}

TEST(AtivaBlocoSQL, SwitchesOffAndBackExactly) {
    const QStringList original{
        "SELECT 1 X FROM DUAL",
        " WHERE 1 = 1",
        " /*F1(I)*/ AND 2 = :P /*F1(F)*/",
        " /*F10(I)*/ AND 3 = :Q::numeric /*F10(F)*/",
    };
    db::Query q;
    q.SetSQL(original);
    EXPECT_EQ(q.GetParams().names(), (QStringList{"P", "Q"}));
    AtivaBlocoSQL(q, {"F1"}, false);
    EXPECT_EQ(q.SQL(), (QStringList{
                           "SELECT 1 X FROM DUAL",
                           " WHERE 1 = 1",
                           " /*F1(R) AND 2 = ::P F1(R)*/",
                           " /*F10(I)*/ AND 3 = :Q::numeric /*F10(F)*/",
                       }));
    EXPECT_EQ(q.GetParams().names(), QStringList{"Q"});
    // Switching to the state it has changes nothing.
    AtivaBlocoSQL(q, {"F1"}, false);
    EXPECT_EQ(q.SQL()[2], " /*F1(R) AND 2 = ::P F1(R)*/");
    AtivaBlocoSQL(q, {"F10"}, false);
    EXPECT_EQ(q.SQL()[3], " /*F10(R) AND 3 = ::Q::::numeric F10(R)*/");
    AtivaBlocoSQL(q, {"F10", "F1"}, true);
    EXPECT_EQ(q.SQL(), original);
    AtivaBlocoSQL(q, {"F1"}, true);
    EXPECT_EQ(q.SQL(), original);
}

TEST(AtivaBlocoSQL, SwitchesEveryBlockOfTheName) {
    db::Query q;
    q.SetSQL(QStringList{"/*B(I)*/ A = :X /*B(F)*/ AND", "/*B(I)*/ C = :Y /*B(F)*/"});
    AtivaBlocoSQL(q, {"B"}, false);
    EXPECT_EQ(q.SQL(), (QStringList{"/*B(R) A = ::X B(R)*/ AND", "/*B(R) C = ::Y B(R)*/"}));
    EXPECT_EQ(q.ParamCount(), 0);
    AtivaBlocoSQL(q, {"B"}, true);
    EXPECT_EQ(q.SQL(), (QStringList{"/*B(I)*/ A = :X /*B(F)*/ AND", "/*B(I)*/ C = :Y /*B(F)*/"}));
}

TEST(AtivaBlocoSQL, RefusesABrokenTextAndLeavesItAlone) {
    const QStringList quebrados[] = {
        {"/*B(F)*/ x /*B(I)*/"},                   // end before start
        {"/*B(I)*/ sem fim"},                      // start without end
        {"ok /*B(I)*/ a /*B(F)*/", "/*B(I)*/ b"},  // the second block has no end
    };
    for (const QStringList& texto : quebrados) {
        db::Query q;
        q.SetSQL(texto);
        EXPECT_THROW(AtivaBlocoSQL(q, {"B"}, false), db::Error) << texto.join('|').toStdString();
        EXPECT_EQ(q.SQL(), texto);
    }
}

TEST_F(UKorva, AtivaBlocoSQLControlsWhatTheStatementSelects) {
    db::Query q(QStringLiteral("Data_Base"));
    q.SetSQL(
        QStringList{"SELECT 1 X FROM DUAL WHERE 1 = 1", "/*F1(I)*/ AND 2 = :P::int /*F1(F)*/"});
    q.ParamByName("P").SetAsInteger(3);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    AtivaBlocoSQL(q, {"F1"}, false);
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    AtivaBlocoSQL(q, {"F1"}, true);
    q.ParamByName("P").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(UKorva, AbreConsultaHandsTheCallerAnOpenQuery) {
    std::unique_ptr<db::Query> q;
    db::Query& aberta = AbreConsulta(q, "SELECT codigo_empresa FROM korva_fis.empresa ORDER BY 1");
    EXPECT_EQ(&aberta, q.get());
    EXPECT_TRUE(aberta.Active());
    EXPECT_GE(aberta.RecordCount(), 2);
    std::unique_ptr<db::Query> falha;
    EXPECT_THROW(AbreConsulta(falha, "SELECT nada FROM tabela_que_nao_existe"), db::ServerError);
    EXPECT_TRUE(falha);  // already the caller's
}

// ---------------------------------------------------------------- checks

TEST_F(UKorva, VerificaEntidadeAtiva) {
    exec(dono,
         "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES "
         "(9001, 99001, 'Ativa', 1), (9002, 99002, 'Inativa', 0)");
    EXPECT_EQ(VerificaEntidadeAtiva(9001), 1);
    EXPECT_EQ(VerificaEntidadeAtiva(9002), 0);
    EXPECT_EQ(VerificaEntidadeAtiva(9999999), 0);
}

TEST_F(UKorva, RecursoApiHabilitado) {
    exec(dono,
         "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES "
         "(901, 'Webhook Tolvaren Compras', 'https://127.0.0.1/hook'), "
         "(902, 'Monitoramento SEM URL', NULL)");
    exec(dono,
         "INSERT INTO korva_mat.integracao_recurso (id_integracao_api, nome_recurso) VALUES "
         "(901, 'OrdemCompraAnimais'), (902, 'Solicitacao')");
    struct Caso {
        const char *api, *recurso;
        bool esperado;
    };
    const Caso casos[] = {
        {"webhook tolvaren", "ordemcompraanimais", true},
        {"TOLVAREN", "OrdemCompraAnimais", true},
        {"Webhook", "OrdemCompra", false},  // the resource's whole name
        {"Outro", "OrdemCompraAnimais", false},
        {"Monitoramento", "Solicitacao", false},  // no address
        {"", "OrdemCompraAnimais", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecursoApiHabilitado(c.api, c.recurso), c.esperado) << c.api << " " << c.recurso;
}

TEST_F(UKorva, ConsultaLiberacaoVencimento) {
    exec(dono,
         "INSERT INTO korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, "
         "numero_titulo, usuario_liberado, data_vencimento) VALUES "
         "(1, 501, 'T-77', 'korva_user', '2026-07-10')");
    const QDateTime dia(QDate(2026, 7, 10), QTime(0, 0));
    EXPECT_EQ(ConsultaLiberacaoVencimento(1, 501, "T-77", "KORVA_USER", dia), 1);
    EXPECT_EQ(ConsultaLiberacaoVencimento(1, 501, "T-78", "korva_user", dia), 0);
    EXPECT_EQ(ConsultaLiberacaoVencimento(1, 501, "T-77", "korva_user", dia.addDays(1)), 0);
}

TEST_F(UKorva, VerificaConsultaSefaz) {
    exec(dono,
         "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, "
         "ignorar_consulta_sefaz) VALUES (9001, 99001, 'Consulta', 0), (9002, 99002, 'Ignora', 1)");
    exec(dono, "DELETE FROM korva_ven.parametros");
    exec(dono,
         "INSERT INTO korva_ven.parametros (codigo_empresa, consultar_sefaz_oc_originacao, "
         "consultar_sefaz_pedido, consultar_sefaz_cadastro) VALUES (1, 1, 2, NULL), (2, 0, 1, 1)");
    dm->SetEmpresa(1);
    struct Caso {
        const char* contexto;
        double empresa, entidade;
        bool esperado;
    };
    const Caso casos[] = {
        {"OCORIGINACAO", 1, 0, true},
        {"OCORIGINACAO", 0, 0, true},  // 0 = the session's company
        {"OCORIGINACAO", 1, 9001, true},
        {"OCORIGINACAO", 1, 9002, false},    // the entity is never checked
        {"OCORIGINACAO", 1, 9999999, true},  // an unknown entity counts as not ignored
        {"PEDIDO", 1, 0, false},             // switch at 2
        {"ENTIDADE", 1, 0, false},           // null switch
        {"ocoriginacao", 1, 0, false},       // exact case
        {"NADA", 1, 0, false},
        {"PEDIDO", 2, 0, true},
        {"ENTIDADE", 2, 0, true},
        {"OCORIGINACAO", 2, 0, false},
        {"OCORIGINACAO", 3, 0, false},  // no parameter row
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaConsultaSefaz(c.contexto, c.empresa, c.entidade), c.esperado)
            << c.contexto << " " << c.empresa << " " << c.entidade;
    EXPECT_TRUE(VerificaConsultaSefazEntidade(0));
    EXPECT_FALSE(VerificaConsultaSefazEntidade(9002));
}

// ---------------------------------------------------------------- audit log

class LogAuditoriaTeste : public UKorva {
  protected:
    void SetUp() override {
        UKorva::SetUp();
        exec(dono, "UPDATE korva.config_korva SET ativa_log_auditoria = 0");
        LogAuditoriaHabilitado = true;
    }
    int linhas() { return contagem(dono, "SELECT count(*) FROM korva.log_korva"); }
};

TEST_F(LogAuditoriaTeste, WritesOneRowWhenSwitchedOn) {
    LogAuditoria("alterou o preço", "update", "F_OrdemCompra");
    ASSERT_EQ(linhas(), 1);
    EXPECT_EQ(valor(dono,
                    "SELECT usuario || '|' || form || '|' || action || '|' || observacao "
                    "FROM korva.log_korva"),
              "korva_user|F_OrdemCompra|update|alterou o preço");
    EXPECT_EQ(contagem(dono,
                       "SELECT count(*) FROM korva.log_korva "
                       "WHERE abs(extract(epoch FROM data - localtimestamp)) < 60"),
              1);
}

TEST_F(LogAuditoriaTeste, WritesNothingUnlessEverySwitchAllows) {
    LogAuditoriaHabilitado = false;
    LogAuditoria("x", "update", "F");
    LogAuditoriaHabilitado = true;
    exec(dono, "UPDATE korva.config_korva SET ativa_log_auditoria = 1");
    LogAuditoria("x", "update", "F");
    exec(dono, "UPDATE korva.config_korva SET ativa_log_auditoria = NULL");
    LogAuditoria("x", "update", "F");
    exec(dono, "DELETE FROM korva.config_korva");
    LogAuditoria("x", "update", "F");
    EXPECT_EQ(linhas(), 0);
}

// Several entries of one window go in one statement, in their order, each text as typed (an
// empty observation stored as none, as a single entry stores it); the switches hold for them
// as for one.
TEST_F(LogAuditoriaTeste, SeveralEntriesAreWrittenInTheirOrderWithTheirTextsAsTyped) {
    const std::vector<EntradaAuditoria> entradas = {
        {"preço \"antigo\", 12,50", "update"},
        {"caminho C:\\pasta {x}", "insert"},
        {"", "delete"},
        {"NULL", "update"},
    };
    const int antes = dm->Database1.statementCount();
    LogAuditoria(entradas, "F_OrdemCompraItens");
    EXPECT_EQ(dm->Database1.statementCount() - antes, 1);
    EXPECT_EQ(valor(dono,
                    "SELECT string_agg(action || '=' || coalesce(observacao, '<none>'), '|' ORDER "
                    "BY id_log_korva) FROM korva.log_korva WHERE form = 'F_OrdemCompraItens'"),
              "update=preço \"antigo\", 12,50|insert=caminho C:\\pasta {x}|delete=<none>|"
              "update=NULL");
    exec(dono, "UPDATE korva.config_korva SET ativa_log_auditoria = 1");
    LogAuditoria(entradas, "F_OrdemCompraItens");
    EXPECT_EQ(linhas(), 4);
}

TEST_F(LogAuditoriaTeste, InsideATransactionItGoesWithTheCallersWork) {
    dm->Database1.StartTransaction();
    db::Query q(QStringLiteral("Data_Base"));
    q.SetSQL("INSERT INTO korva.notificacao (destinatario, assunto) VALUES ('a@b.c', 'pendente')");
    q.ExecSQL();
    LogAuditoria("dentro", "update", "F_Teste");
    dm->Database1.Rollback();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva.notificacao WHERE assunto = 'pendente'"),
              0);

    dm->Database1.StartTransaction();
    q.ExecSQL();
    LogAuditoria("dentro", "update", "F_Teste");
    dm->Database1.Commit();
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva.notificacao WHERE assunto = 'pendente'"),
              1);
}

TEST_F(LogAuditoriaTeste, AFailingInsertRaisesNothingAndSparesTheTransaction) {
    exec(dono, "REVOKE INSERT ON korva.log_korva FROM korva_erp");
    LogAuditoria("fora", "update", "F");  // alone, outside a transaction
    dm->Database1.StartTransaction();
    db::Query q(QStringLiteral("Data_Base"));
    q.SetSQL("INSERT INTO korva.notificacao (destinatario, assunto) VALUES ('a@b.c', 'mantida')");
    q.ExecSQL();
    EXPECT_NO_THROW(LogAuditoria("dentro", "update", "F"));
    dm->Database1.Commit();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva.notificacao WHERE assunto = 'mantida'"),
              1);
}

TEST_F(LogAuditoriaTeste, ATransactionTheHostOpenedItselfSurvivesAFailingInsert) {
    exec(dono, "REVOKE INSERT ON korva.log_korva FROM korva_erp");
    exec(usuario, "BEGIN");
    exec(usuario, "INSERT INTO korva.notificacao (destinatario, assunto) VALUES ('a@b.c', 'host')");
    EXPECT_NO_THROW(LogAuditoria("dentro", "update", "F"));
    exec(usuario, "COMMIT");
    EXPECT_EQ(contagem(dono, "SELECT count(*) FROM korva.notificacao WHERE assunto = 'host'"), 1);
}

// ---------------------------------------------------------------- own connection

TEST_F(UKorva, OwnConnectionRunsTheAfterConnectStepOnce) {
    dm->Database1.Close();
    dm->Database1.Params = {
        QStringLiteral("USER NAME=korva_user"),
        QStringLiteral("DATABASE NAME=") + QString::fromStdString(nome),
        QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=2"),
    };
    int chamadas = 0;
    auto original = dm->Database1.AfterConnect;
    dm->Database1.AfterConnect = [&](db::Database& d) {
        ++chamadas;
        original(d);
    };
    EXPECT_EQ(RetornaEmpresa(), 2);
    EXPECT_EQ(RetornaUsuario(), "korva_user");
    EXPECT_EQ(BuscaValor("DUAL", "current_setting('datestyle')", "1", "", 1).toString(),
              "ISO, DMY");
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(dm->Database1.ownsHandle());
    EXPECT_FALSE(dm->Anexado());
}

TEST_F(UKorva, OwnConnectionCompanyDefaultsToOneAndRefusalsPropagate) {
    struct Caso {
        const char* empresa;
        int esperada;  // 0: the connection is refused
    };
    const Caso casos[] = {{nullptr, 1}, {"abc", 1}, {"2", 2}, {"987654", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa ? c.empresa : "(missing)");
        dm->Database1.Close();
        dm->Database1.Params = {QStringLiteral("USER NAME=korva_user"),
                                QStringLiteral("DATABASE NAME=") + QString::fromStdString(nome)};
        if (c.empresa)
            dm->Database1.Params << QStringLiteral("DEFAULT COMPANY=") +
                                        QString::fromUtf8(c.empresa);
        if (c.esperada == 0) {
            EXPECT_EQ(mensagemDe([] { RetornaEmpresa(); }), "Empresa 987654 não cadastrada!");
            EXPECT_FALSE(dm->Database1.Connected());
        } else {
            EXPECT_EQ(RetornaEmpresa(), c.esperada);
        }
    }
}

TEST_F(UKorva, ThePasswordIsMaskedWhereverTheListIsShown) {
    dm->Database1.Close();
    dm->Database1.Params = {QStringLiteral("USER NAME=ana"), QStringLiteral("PASSWORD=segredo"),
                            QStringLiteral("LANGUAGE=3")};
    EXPECT_EQ(dm->ParametrosVisiveis(),
              (QStringList{"USER NAME=ana", "PASSWORD=********", "LANGUAGE=3"}));
    EXPECT_EQ(dm->property("Parametros").toStringList(), dm->ParametrosVisiveis());
    EXPECT_EQ(dm->Parametro("password"), "segredo");
    EXPECT_EQ(dm->Parametro("SERVER NAME"), "");
}

TEST(DataModule, LoadsTheGridTranslationBesideTheProgramWhenPresent) {
    {
        TDataModule_Library semArquivo;
        EXPECT_FALSE(semArquivo.cxLocalizer.Active);
        EXPECT_EQ(semArquivo.cxLocalizer.Text("sdxGridGroupByBox", "Arraste"), "Arraste");
    }
    const QString arquivo = QCoreApplication::applicationDirPath() + "/traducaodevexpress.ini";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write(
        "[PTB]\nsdxGridGroupByBox=Arraste aqui\n\n[ESP]\nsdxGridGroupByBox=Arrastre aqui\n"
        "[ENU]\nsdxGridGroupByBox=Drag here\n");
    f.close();
    TDataModule_Library dm;
    QFile::remove(arquivo);
    EXPECT_TRUE(dm.cxLocalizer.Active);
    EXPECT_EQ(dm.cxLocalizer.Languages, (QStringList{"PTB", "ESP", "ENU"}));
    EXPECT_EQ(dm.cxLocalizer.LanguageIndex, 1);
    EXPECT_EQ(dm.cxLocalizer.Text("sdxGridGroupByBox", "x"), "Arrastre aqui");
    EXPECT_EQ(dm.cxLocalizer.Text("outra", "padrão"), "padrão");
    EXPECT_EQ(dm.Database1.Params, TDataModule_Library::ParametrosArmazenados());
    EXPECT_EQ(dm.Parametro("DEFAULT COMPANY"), "1");
    EXPECT_EQ(dm.Parametro("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
}

}  // namespace
