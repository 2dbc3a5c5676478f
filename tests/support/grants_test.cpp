// What an ERP user may do in the database, tried as the demo user carlos_mendes logged in with
// his own password (a member of the ERP group, as every ERP user is): what would give him rights
// he has not, hide or rewrite the audit trail, change the service settings or write a situation,
// an approval, a settlement or a limit outside the routine that checks the right is refused by
// the server; what the module's windows write goes through, and the routines work for the demo
// user who holds the right (ana_souza).
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace korva::test {
namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Res = std::unique_ptr<PGresult, decltype(&PQclear)>;

const std::string kDemoUser = "carlos_mendes";

// The demo user's password, from the list the database script creates the demo roles from.
std::string demoPassword(const std::string& role) {
    std::string caminho = KORVA_SOURCE_DIR;
    caminho.append("/db/demo/usuarios.conf");
    std::ifstream conf(caminho);
    std::string line;
    while (std::getline(conf, line)) {
        std::istringstream words(line);
        std::string r, pw;
        if (words >> r >> pw && r == role) return pw;
    }
    throw std::runtime_error("no password in db/demo/usuarios.conf for " + role);
}

// A connection of a demo user with his own password, outside any transaction.
Conn demoConnection(const std::string& db, const std::string& role) {
    std::string info = conninfo(db, role);
    info.append(" password=").append(demoPassword(role));
    Conn c(PQconnectdb(info.c_str()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c.get()));
    return c;
}

// The first column of the first row ("" without one); throws on error.
std::string value(PGconn* c, const std::string& sql) {
    Res r(PQexec(c, sql.c_str()), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
    return PQntuples(r.get()) ? PQgetvalue(r.get(), 0, 0) : "";
}

struct Outcome {
    bool ok;
    std::string state, message;
};

// Runs one statement under a savepoint of the open transaction and undoes it, so that every
// statement sees the demo data as loaded.
Outcome attempt(PGconn* c, const std::string& sql) {
    exec(c, "SAVEPOINT tentativa");
    Res r(PQexec(c, sql.c_str()), &PQclear);
    const ExecStatusType st = PQresultStatus(r.get());
    Outcome o{st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK, "", ""};
    if (!o.ok) {
        const char* s = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        o.state = s ? s : "";
        o.message = PQresultErrorMessage(r.get());
    }
    exec(c, "ROLLBACK TO SAVEPOINT tentativa");
    return o;
}

class Grants : public ::testing::Test {
  protected:
    void SetUp() override {
        db = freshDatabase();
        user = demoConnection(db, kDemoUser);
        exec(user.get(), "BEGIN");
    }
    void TearDown() override { exec(user.get(), "ROLLBACK"); }
    std::string db;
    Conn user{nullptr, &PQfinish};
};

TEST_F(Grants, TheDemoUserLogsInWithHisOwnPasswordAsAMemberOfTheErpGroup) {
    EXPECT_EQ(value(user.get(),
                    "SELECT current_user || ' ' || pg_has_role(current_user, 'korva_erp', 'USAGE') "
                    "|| ' ' || rolsuper FROM pg_roles WHERE rolname = current_user"),
              "carlos_mendes true false");
}

// The rights belong to a group nobody logs in as; the module's login and the users' logins are
// its members and not members of one another.
TEST_F(Grants, TheRightsBelongToAGroupNobodyLogsInAs) {
    EXPECT_EQ(value(user.get(),
                    "SELECT string_agg(rolname || ':' || rolcanlogin, ' ' ORDER BY rolname) "
                    "FROM pg_roles WHERE rolname IN ('korva_erp', 'korva_financeiro', "
                    "'korva_aprovacao_preco')"),
              "korva_aprovacao_preco:false korva_erp:false korva_financeiro:false");
    EXPECT_EQ(value(user.get(),
                    "SELECT string_agg(m.rolname || '>' || g.rolname, ' ' ORDER BY m.rolname) "
                    "FROM pg_auth_members a JOIN pg_roles g ON g.oid = a.roleid "
                    "JOIN pg_roles m ON m.oid = a.member "
                    "WHERE m.rolname IN ('korva_user', 'ana_souza', 'carlos_mendes')"),
              "ana_souza>korva_erp carlos_mendes>korva_erp korva_user>korva_erp");
    // Nothing of the module is granted to a login directly: a grant to the module's login
    // would be a right the users' logins lack.
    EXPECT_EQ(value(user.get(),
                    "SELECT count(*) FROM pg_class c, aclexplode(c.relacl) a "
                    "WHERE c.relnamespace::regnamespace::text LIKE 'korva%' "
                    "AND a.grantee::regrole::text IN ('korva_user', 'ana_souza', 'carlos_mendes')"),
              "0");
}

// Every statement here is one an ERP user could type in psql to get round the module; each is
// refused for want of a right (SQLSTATE 42501), not for any other reason.
TEST_F(Grants, WhatNoErpUserMayDoIsRefused) {
    struct Caso {
        const char* why;
        const char* sql;
    };
    const Caso casos[] = {
        {"give himself the approval right",
         "INSERT INTO korva_pec.permissao_aprovacao (codigo_empresa, usuario) "
         "VALUES (1, 'carlos_mendes')"},
        {"take another's approval right", "DELETE FROM korva_pec.permissao_aprovacao"},
        {"lift \"may not delete orders\"",
         "UPDATE korva.usuario SET no_delete = 0 WHERE login = 'carlos_mendes'"},
        {"add himself a company", "INSERT INTO korva.usuario_empresa VALUES ('carlos_mendes', 2)"},
        {"override a program's rights",
         "INSERT INTO korva.usuario_programa (login, programa, no_delete) "
         "VALUES ('carlos_mendes', 3362, 0)"},
        {"become an employee with rights",
         "UPDATE korva_rh.funcionario SET username = 'carlos_mendes' WHERE codigo_funcionario = "
         "131"},
        {"delete the items' audit rows", "DELETE FROM korva.log_korva"},
        {"rewrite an audit row", "UPDATE korva.log_korva SET observacao = 'nada'"},
        {"read the audit trail", "SELECT count(*) FROM korva.log_korva"},
        {"empty the audit trail", "TRUNCATE korva.log_korva"},
        {"delete the integration log", "DELETE FROM korva_mat.integracao_log"},
        {"rewrite what was sent", "UPDATE korva_mat.integracao_log SET json_envio = '{}'"},
        {"rewrite a service password", "UPDATE korva_mat.integracao_api SET senha = 'x'"},
        {"point a service elsewhere",
         "UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:1'"},
        {"add a service", "INSERT INTO korva_mat.integracao_api (nome) VALUES ('X')"},
        {"rewrite the NF-e server's password", "UPDATE korva_nfe.parametros SET edoc_senha = 'x'"},
        {"change the system configuration",
         "UPDATE korva.config_korva SET ativa_log_auditoria = 0"},
        {"change the purchase parameters", "UPDATE korva_pec.parametros SET codigo_empresa = 1"},
        {"change the company's data", "UPDATE korva_fis.empresa SET razao_social = 'x'"},
        {"change the user messages", "DELETE FROM korva.mensagem_erro"},
        {"read another session's parameters", "SELECT * FROM korva.korva_session_dados"},
        {"move a key sequence back", "SELECT setval('korva_pec.sq_ordem_compra_gado', 1)"},
        {"call a housekeeping routine", "SELECT korva.limpa_sessoes_encerradas()"},
        {"empty the orders", "TRUNCATE korva_pec.ordem_compra_gado"},
        {"change the schema", "CREATE TABLE korva.atalho (n integer)"},
        {"drop a table", "DROP TABLE korva_pec.item_ordem_compra_gado"},
        // Situations, approvals, settlements and limits: only the routines that check the
        // right write them.
        {"approve a closed order in another's name",
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP', usuario_aprovacao = "
         "'ana_souza', data_aprovacao = localtimestamp(0) WHERE id_ordem_compra_gado = 15233"},
        {"undo an approval by hand",
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = "
         "15220"},
        {"put another name on a close",
         "UPDATE korva_pec.ordem_compra_gado SET usuario_fechamento = 'ana_souza' "
         "WHERE id_ordem_compra_gado = 15233"},
        {"choose where an undone cancel returns",
         "UPDATE korva_pec.ordem_compra_gado SET situacao_antes_cancelamento = 'AP' "
         "WHERE id_ordem_compra_gado = 15233"},
        {"point an order at a modification",
         "UPDATE korva_pec.ordem_compra_gado SET id_modifica_oc = 1 WHERE id_ordem_compra_gado = "
         "15233"},
        {"insert an order already approved",
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao, usuario_aprovacao) VALUES (nextval('korva_pec.sq_ordem_compra_gado'), 1, "
         "'AP', 'ana_souza')"},
        {"write an approval's history row",
         "INSERT INTO korva_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, "
         "id_ordem_compra_gado, tipo) VALUES (1, 15233, 'AP')"},
        {"approve a modification", "UPDATE korva_pec.modifica_oc SET situacao = 'F'"},
        {"lift the daily purchase limit",
         "UPDATE korva_pec.alcada_compra_diaria SET caixa_previsto = 999999999, "
         "caixa_disponivel = 999999999"},
        {"release a lot to invoicing by hand",
         "UPDATE korva_pec.lote_abate SET data_liberacao_fat = localtimestamp(0), "
         "usuario_liberacao_fat = 'ana_souza' WHERE id_lote_abate = 60003"},
        {"release an order for settlement in another's name",
         "UPDATE korva_pec.ordem_compra_gado SET liberado_para_acerto = 1, "
         "usuario_liberacao_acerto = 'ana_souza', data_liberacao_acerto = localtimestamp(0) "
         "WHERE id_ordem_compra_gado = 15290"},
        {"date a settlement release",
         "UPDATE korva_pec.ordem_compra_gado SET data_liberacao_acerto = localtimestamp(0) "
         "WHERE id_ordem_compra_gado = 15290"},
        {"insert an order already released for settlement",
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao, liberado_para_acerto) VALUES (nextval('korva_pec.sq_ordem_compra_gado'), 1, "
         "'PE', 1)"},
        {"cancel a lot for invoicing by hand",
         "UPDATE korva_pec.lote_abate SET situacao = 'C' WHERE id_lote_abate = 60007"},
        {"close a lot's weighing in another's name",
         "UPDATE korva_pec.lote_abate SET data_encerramento = localtimestamp(0), "
         "usuario_encerramento = 'ana_souza' WHERE id_lote_abate = 60007"},
        {"reopen a closed weighing",
         "UPDATE korva_pec.lote_abate SET data_encerramento = NULL, usuario_encerramento = NULL "
         "WHERE id_lote_abate = 60002"},
        {"put another name on a weighing's close",
         "UPDATE korva_pec.lote_abate SET usuario_encerramento = 'ana_souza' "
         "WHERE id_lote_abate = 60002"},
        {"release a lot's weighings to the invoices by hand",
         "UPDATE korva_pec.carcaca_pesagem SET liberado_entrada = 1 WHERE id_lote_abate = 60007"},
        {"approve a lot price line",
         "UPDATE korva_pec.lote_abate_preco SET situacao_aprovacao = 'A' WHERE id_lote_abate = "
         "60007"},
        {"insert a lot price line already approved",
         "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, situacao_aprovacao) "
         "VALUES (60007, 'A')"},
        {"approve a title's payment",
         "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A', usuario_aprovacao_pagto = "
         "'ana_souza'"},
        {"settle a title",
         "UPDATE korva_fin.titulo_pagar SET data_baixa = localtimestamp(0), usuario_baixa = "
         "'ana_souza', valor_pago = valor"},
        {"mark an item's price within the table's margin",
         "UPDATE korva_pec.item_ordem_compra_gado SET situacao = 'PO' "
         "WHERE id_item_ordem_compra_gado = 40003"},
        {"release an order's items by hand",
         "UPDATE korva_pec.item_ordem_compra_gado SET situacao = 'L' WHERE id_ordem_compra_gado = "
         "15203"},
        {"insert an item already released",
         "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, situacao) VALUES "
         "(nextval('korva_pec.sq_item_ordem_compra_gado'), 15207, 1, 'L')"},
        {"add a quotation to an order released for settlement",
         "INSERT INTO korva_pec.ordem_compra_gado_indicador (id_ordem_compra_gado_indicador, "
         "id_indice_preco_mp_movimento, data_indicador, id_regiao_compra_materia_prima, uf, "
         "valor_macho, valor_femea, id_ordem_compra_gado) "
         "SELECT nextval('korva_pec.sq_ordem_compra_gado_indicador'), "
         "m.id_indice_preco_mp_movimento, m.data_indicador, m.id_regiao_compra_materia_prima, "
         "m.uf, m.valor_macho, m.valor_femea, 15265 FROM korva_pec.indice_preco_mp_movimento m "
         "LIMIT 1"},
        {"freeze a quotation the index does not hold",
         "INSERT INTO korva_pec.ordem_compra_gado_indicador (id_ordem_compra_gado_indicador, "
         "id_indice_preco_mp_movimento, data_indicador, id_regiao_compra_materia_prima, uf, "
         "valor_macho, valor_femea, id_ordem_compra_gado) "
         "SELECT nextval('korva_pec.sq_ordem_compra_gado_indicador'), "
         "m.id_indice_preco_mp_movimento, m.data_indicador, m.id_regiao_compra_materia_prima, "
         "m.uf, m.valor_macho + 1, m.valor_femea, 15290 FROM korva_pec.indice_preco_mp_movimento m "
         "LIMIT 1"},
        {"remove an order's frozen quotations",
         "DELETE FROM korva_pec.ordem_compra_gado_indicador WHERE id_ordem_compra_gado = 15265"},
        {"change a frozen quotation",
         "UPDATE korva_pec.ordem_compra_gado_indicador SET valor_macho = valor_macho + 1"},
        {"insert a title already settled",
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor, "
         "data_baixa) VALUES (nextval('korva_fin.sq_titulo_pagar'), 1, 10, localtimestamp(0))"},
    };
    // Order 15265 released for settlement, with its quotations frozen.
    ownerExec(
        db,
        "INSERT INTO korva_pec.ordem_compra_gado_indicador (id_ordem_compra_gado_indicador, "
        "id_indice_preco_mp_movimento, data_indicador, id_regiao_compra_materia_prima, uf, "
        "valor_macho, valor_femea, id_ordem_compra_gado) "
        "SELECT nextval('korva_pec.sq_ordem_compra_gado_indicador'), "
        "m.id_indice_preco_mp_movimento, m.data_indicador, m.id_regiao_compra_materia_prima, m.uf, "
        "m.valor_macho, "
        "m.valor_femea, 15265 FROM korva_pec.indice_preco_mp_movimento m LIMIT 3; "
        "UPDATE korva_pec.ordem_compra_gado SET liberado_para_acerto = 1 "
        "WHERE id_ordem_compra_gado = 15265");
    for (const Caso& c : casos) {
        const Outcome o = attempt(user.get(), c.sql);
        EXPECT_FALSE(o.ok) << c.why << ": " << c.sql;
        EXPECT_EQ(o.state, "42501") << c.why << ": " << o.message;
    }
}

// What the module's windows and services write with the ERP role's rights.
TEST_F(Grants, TheModulesOwnWritesPass) {
    struct Caso {
        const char* what;
        const char* sql;
    };
    const Caso casos[] = {
        {"an audit row",
         "INSERT INTO korva.log_korva (usuario, data, form, action, observacao) "
         "VALUES (current_user, localtimestamp(0), 'F_OrdemCompraItens', 'ALTERA', 'x')"},
        {"a session parameter",
         "INSERT INTO korva.korva_session (name, n_value) VALUES ('EMPRESA', 1); "
         "DELETE FROM korva.korva_session WHERE name = 'EMPRESA'"},
        {"a key list", "INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 15213)"},
        {"an order's observation",
         "UPDATE korva_pec.ordem_compra_gado SET observacao = 'Carregar cedo' "
         "WHERE id_ordem_compra_gado = 15213"},
        {"a new order's key", "SELECT nextval('korva_pec.sq_ordem_compra_gado')"},
        {"an order's payment form",
         "INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
         "id_ordem_compra_gado, data, porcentagem) VALUES "
         "(nextval('korva_pec.sq_forma_pagamento_compra'), 15213, current_date, 10)"},
        {"the order's save, which writes its situation and marks as they are",
         "UPDATE korva_pec.ordem_compra_gado SET observacao = 'x', situacao = situacao, "
         "usuario_aprovacao = usuario_aprovacao, data_fechamento = data_fechamento "
         "WHERE id_ordem_compra_gado = 15233"},
        {"a new pending order",
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao) VALUES (nextval('korva_pec.sq_ordem_compra_gado'), 1, 'PE')"},
        {"a lot's settlement note and EU flag",
         "UPDATE korva_pec.lote_abate SET observacoes_acerto = 'x', habilitado_ue = 1 "
         "WHERE id_lote_abate = 60007"},
        {"a lot price line's own columns",
         "UPDATE korva_pec.lote_abate_preco SET valor_unitario = 10, quantidade_acerto = 1 "
         "WHERE id_lote_abate = 60007"},
        {"a title's own columns",
         "UPDATE korva_fin.titulo_pagar SET observacao = 'x' WHERE sequencial_titulo_pagar = "
         "880101"},
        {"the approval history, read", "SELECT count(*) FROM korva_pec.historico_aprovacao_compra"},
        {"the buyer's remembered mail password",
         "UPDATE korva_fis.empresa SET gravar_senha_autenticacao = 0, senha_autenticacao = NULL "
         "WHERE codigo_empresa = 1"},
        {"an integration log row",
         "CALL korva_mat.pkg_integracao_log__inserir_log(1, 'OC', '15213', 'Executada', '{}', "
         "'{}', '', 0, NULL)"},
        {"an earlier failure settled",
         "UPDATE korva_mat.integracao_log SET resolve_integracao = 0, id_resolve_integracao = 1 "
         "WHERE resolve_integracao = 1"},
        {"a resource's last outcome",
         "UPDATE korva_mat.integracao_recurso SET ultima_mensagem = 'ok' "
         "WHERE id_integracao_recurso = 1"},
        {"a title's occurrence",
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, "
         "sequencial_titulo_pagar, codigo_ocorrencia, complemento, usuario, data) "
         "SELECT nextval('korva_fin.sq_historico_ocorrencia'), min(sequencial_titulo_pagar), 1, "
         "'.', current_user, localtimestamp(0) FROM korva_fin.titulo_pagar"},
        {"a routine the windows call",
         "SELECT korva_pec.pkg_ordem_compra_gado__descricao_situacao('AP')"},
        {"the user's rights, read", "SELECT korva.pkg_korva__get_no_delete()"},
        {"the approval rights, read", "SELECT count(*) FROM korva_pec.permissao_aprovacao"},
        {"the service settings, read", "SELECT count(*) FROM korva_mat.integracao_api"},
    };
    for (const Caso& c : casos) {
        const Outcome o = attempt(user.get(), c.sql);
        EXPECT_TRUE(o.ok) << c.what << ": " << o.message;
    }
}

// The windows' road: the transitions are routines that check the right and write in the
// session's name. The demo user without the approval right gets the routine's message; the one
// with it (ana_souza, of both companies) approves, and the history row is hers.
TEST_F(Grants, TheTransitionRoutinesCheckTheRightAndWriteInTheSessionsName) {
    const Outcome semDireito =
        attempt(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__aprovar(15233)");
    EXPECT_FALSE(semDireito.ok);
    EXPECT_NE(semDireito.message.find("Usuário sem permissão para esta operação!"),
              std::string::npos)
        << semDireito.message;
    const Outcome desfazer =
        attempt(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__desfazer_aprovar(15220)");
    EXPECT_NE(desfazer.message.find("Usuário sem permissão para esta operação!"), std::string::npos)
        << desfazer.message;
    const Outcome automatico =
        attempt(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__aprovar_automatico(15233)");
    EXPECT_EQ(automatico.state, "42501") << automatico.message;

    Conn ana = demoConnection(db, "ana_souza");
    exec(ana.get(), "CALL korva_pec.pkg_ordem_compra_gado__aprovar(15233)");
    EXPECT_EQ(value(ana.get(),
                    "SELECT situacao || ' ' || usuario_aprovacao FROM korva_pec.ordem_compra_gado "
                    "WHERE id_ordem_compra_gado = 15233"),
              "AP ana_souza");
    exec(ana.get(), "CALL korva_pec.pkg_ordem_compra_gado__desfazer_aprovar(15233)");
    EXPECT_EQ(value(ana.get(),
                    "SELECT string_agg(tipo || ' ' || usuario, ', ' ORDER BY "
                    "id_historico_aprovacao_compra) FROM korva_pec.historico_aprovacao_compra "
                    "WHERE id_ordem_compra_gado = 15233"),
              "AP ana_souza, CA ana_souza");

    // What takes no approval right works for him, in his name: the undo of the close, the
    // close, the cancel and its undo, the lot's release to invoicing and the daily limit.
    exec(user.get(), "ROLLBACK");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__desfazer_fechar(15233)");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__fechar(15233)");
    EXPECT_EQ(value(user.get(),
                    "SELECT situacao || ' ' || usuario_fechamento FROM "
                    "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15233"),
              "FE carlos_mendes");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__cancelar(15233)");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__desfazer_cancelar(15233)");
    EXPECT_EQ(value(user.get(),
                    "SELECT situacao FROM korva_pec.ordem_compra_gado "
                    "WHERE id_ordem_compra_gado = 15233"),
              "FE");
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__liberar_faturamento(60003)");
    EXPECT_EQ(value(user.get(),
                    "SELECT usuario_liberacao_fat FROM korva_pec.lote_abate "
                    "WHERE id_lote_abate = 60003"),
              "carlos_mendes");
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__desfazer_liberacao_faturamento(60003)");
    exec(user.get(), "CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(1, 15233)");
    exec(user.get(), "BEGIN");
}

// The settlement release, a lot's cancel and return for invoicing, the release of its weighings
// and the close of its weighing take no approval right: their routines work for the clerk, in his
// name, and the marks they wrote are still not his to change by hand.
TEST_F(Grants, TheReleaseLotAndWeighingRoutinesWorkForTheClerkInHisName) {
    exec(user.get(), "ROLLBACK");
    // The settlement release, after the window froze the quotations, and its undo.
    exec(
        user.get(),
        "INSERT INTO korva_pec.ordem_compra_gado_indicador (id_ordem_compra_gado_indicador, "
        "id_indice_preco_mp_movimento, data_indicador, id_regiao_compra_materia_prima, uf, "
        "valor_macho, valor_femea, id_ordem_compra_gado) "
        "SELECT nextval('korva_pec.sq_ordem_compra_gado_indicador'), "
        "m.id_indice_preco_mp_movimento, m.data_indicador, m.id_regiao_compra_materia_prima, m.uf, "
        "m.valor_macho, m.valor_femea, "
        "15290 FROM korva_pec.indice_preco_mp_movimento m LIMIT 3");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__liberar_acerto(15290)");
    EXPECT_EQ(value(user.get(),
                    "SELECT liberado_para_acerto || ' ' || usuario_liberacao_acerto || ' ' || "
                    "(data_liberacao_acerto > localtimestamp - interval '1 hour') "
                    "FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15290"),
              "1 carlos_mendes true");
    exec(user.get(), "BEGIN");
    const Outcome desfazMao = attempt(user.get(),
                                      "UPDATE korva_pec.ordem_compra_gado SET "
                                      "liberado_para_acerto = 0, usuario_liberacao_acerto = NULL "
                                      "WHERE id_ordem_compra_gado = 15290");
    EXPECT_EQ(desfazMao.state, "42501") << desfazMao.message;
    EXPECT_NE(desfazMao.message.find("Usuário sem permissão para esta operação!"),
              std::string::npos)
        << desfazMao.message;
    exec(user.get(), "ROLLBACK");
    exec(user.get(), "CALL korva_pec.pkg_ordem_compra_gado__desfazer_liberar_acerto(15290)");
    EXPECT_EQ(value(user.get(),
                    "SELECT liberado_para_acerto || ' ' || coalesce(usuario_liberacao_acerto, '-') "
                    "|| ' ' || (SELECT count(*) FROM korva_pec.ordem_compra_gado_indicador i "
                    "WHERE i.id_ordem_compra_gado = 15290) FROM korva_pec.ordem_compra_gado "
                    "WHERE id_ordem_compra_gado = 15290"),
              "0 - 0");

    // A lot cancelled and returned, from the situation seen; a stale one is left alone.
    EXPECT_EQ(
        value(user.get(), "SELECT korva_pec.pkg_lote_abate__altera_situacao(60007, 'C', 'A')"),
        "1");
    EXPECT_EQ(
        value(user.get(), "SELECT korva_pec.pkg_lote_abate__altera_situacao(60007, 'C', 'A')"),
        "0");
    EXPECT_EQ(
        value(user.get(), "SELECT korva_pec.pkg_lote_abate__altera_situacao(60007, 'A', 'C')"),
        "1");
    EXPECT_EQ(
        value(user.get(), "SELECT situacao FROM korva_pec.lote_abate WHERE id_lote_abate = 60007"),
        "A");

    // The lot's weighings released and its weighing closed in his name; closing it again as an
    // open lot is refused.
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__liberar_pesagem(60007, 1)");
    EXPECT_EQ(value(user.get(),
                    "SELECT min(liberado_entrada) FROM korva_pec.carcaca_pesagem "
                    "WHERE id_lote_abate = 60007"),
              "1");
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__encerrar_pesagem(60007, 1, true)");
    EXPECT_EQ(value(user.get(),
                    "SELECT usuario_encerramento || ' ' || (data_encerramento > localtimestamp - "
                    "interval '1 hour') FROM korva_pec.lote_abate WHERE id_lote_abate = 60007"),
              "carlos_mendes true");
    exec(user.get(), "BEGIN");
    const Outcome deNovo =
        attempt(user.get(), "CALL korva_pec.pkg_lote_abate__encerrar_pesagem(60007, 1, true)");
    EXPECT_NE(deNovo.message.find("Este Lote já foi encerrado."), std::string::npos)
        << deNovo.message;
}

// An item's price situation is the database's to derive: a save that leaves it as it was, or
// writes the derived one, stores the derived one; the release to invoicing and the price line's
// save write it through routines that make their check again on the rows as stored.
TEST_F(Grants, AnItemsPriceSituationIsDerivedByTheDatabase) {
    // Item 40003 of order 15203: species 1 at 322, negotiated at 312 with a margin of 6.
    struct Caso {
        const char* save;
        const char* situacao;
    };
    const Caso casos[] = {
        {"UPDATE korva_pec.item_ordem_compra_gado SET valor_arroba = 312 "
         "WHERE id_item_ordem_compra_gado = 40003",
         "PO"},
        {"UPDATE korva_pec.item_ordem_compra_gado SET valor_arroba = 318, situacao = situacao "
         "WHERE id_item_ordem_compra_gado = 40003",
         "DM"},
        {"UPDATE korva_pec.item_ordem_compra_gado SET valor_arroba = 318.01, situacao = 'AM' "
         "WHERE id_item_ordem_compra_gado = 40003",
         "AM"},
        {"UPDATE korva_pec.item_ordem_compra_gado SET valor_arroba = 300, situacao = 'PO' "
         "WHERE id_item_ordem_compra_gado = 40003",
         "PO"},
        {"UPDATE korva_pec.item_ordem_compra_gado SET quantidade = 5, valor_pauta = 1 "
         "WHERE id_item_ordem_compra_gado = 40003",
         "AM"},
    };
    for (const Caso& c : casos) {
        exec(user.get(), "SAVEPOINT salvo");
        exec(user.get(), c.save);
        EXPECT_EQ(value(user.get(),
                        "SELECT situacao FROM korva_pec.item_ordem_compra_gado "
                        "WHERE id_item_ordem_compra_gado = 40003"),
                  c.situacao)
            << c.save;
        exec(user.get(), "ROLLBACK TO SAVEPOINT salvo");
    }
    // A company that checks no price keeps a new item at "O".
    exec(user.get(),
         "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, valor_arroba) VALUES (49999, 15207, 1, 999)");
    EXPECT_EQ(value(user.get(),
                    "SELECT situacao FROM korva_pec.item_ordem_compra_gado "
                    "WHERE id_item_ordem_compra_gado = 49999"),
              "O");

    // The release to invoicing's check, made by the routine on the lots as stored: lot 60003's
    // lines pass ("L"), a line of lot 60004 stands above its calculated value ("A").
    const std::string itens =
        "SELECT string_agg(DISTINCT situacao, ',') FROM korva_pec.item_ordem_compra_gado "
        "WHERE id_ordem_compra_gado = ";
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__grava_situacao_itens(60003)");
    EXPECT_EQ(value(user.get(), itens + "15203"), "L");
    exec(user.get(), "CALL korva_pec.pkg_lote_abate__grava_situacao_itens(60004)");
    EXPECT_EQ(value(user.get(), itens + "15204"), "A");
    // The price line's save under the price table sends nothing to release.
    const std::string antes = value(user.get(), itens + "15202");
    exec(user.get(), "CALL korva_pec.pkg_lote_abate_preco__aguarda_liberacao(" +
                         value(user.get(),
                               "SELECT min(id_lote_abate_preco) FROM korva_pec.lote_abate_preco "
                               "WHERE id_lote_abate = 60002") +
                         ")");
    EXPECT_EQ(value(user.get(), itens + "15202"), antes);
}

// The payable title's approval and settlement are the plant's finance side's: not the users'
// nor the module's login, but the role of its own that the plant grants.
TEST_F(Grants, OnlyTheFinanceRoleWritesATitlesApprovalAndSettlement) {
    for (const char* coluna :
         {"situacao_aprovacao", "usuario_aprovacao_pagto", "data_aprovacao_pagto", "data_baixa",
          "usuario_baixa", "valor_pago"}) {
        const std::string sql = std::string(
                                    "SELECT has_column_privilege('korva_financeiro', "
                                    "'korva_fin.titulo_pagar', '") +
                                coluna + "', 'UPDATE')";
        EXPECT_EQ(value(user.get(), sql), "t") << coluna;
    }
    Conn modulo(connect(db, kErpRole), &PQfinish);
    exec(modulo.get(), "BEGIN");
    const Outcome o = attempt(modulo.get(),
                              "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A' "
                              "WHERE sequencial_titulo_pagar = 880101");
    EXPECT_EQ(o.state, "42501") << o.message;
    exec(modulo.get(), "ROLLBACK");
}

// A lot price line's approval is the plant's approval workflow's: the role of its own holds
// the write, and neither the users' logins nor the module's may give it.
TEST_F(Grants, OnlyThePriceApprovalRoleWritesALotPriceLinesApproval) {
    EXPECT_EQ(value(user.get(),
                    "SELECT rolcanlogin::text || ' ' || has_column_privilege("
                    "'korva_aprovacao_preco', 'korva_pec.lote_abate_preco', 'situacao_aprovacao', "
                    "'UPDATE') FROM pg_roles WHERE rolname = 'korva_aprovacao_preco'"),
              "false true");
    Conn modulo(connect(db, kErpRole), &PQfinish);
    exec(modulo.get(), "BEGIN");
    const Outcome o = attempt(modulo.get(),
                              "UPDATE korva_pec.lote_abate_preco SET situacao_aprovacao = 'R' "
                              "WHERE id_lote_abate = 60007");
    EXPECT_EQ(o.state, "42501") << o.message;
    exec(modulo.get(), "ROLLBACK");
}

// An audit row, the approval history and the integration log are written in the session's
// name and moment, whatever the statement names.
TEST_F(Grants, AnAuditRowNamingAnotherUserIsStoredUnderTheSessionsUser) {
    exec(user.get(), "ROLLBACK");
    exec(user.get(),
         "INSERT INTO korva.log_korva (usuario, data, form, action, observacao) "
         "VALUES ('ana_souza', timestamp '2001-01-01', 'F_Teste', 'ALTERA', 'autor')");
    EXPECT_EQ(ownerValue(db,
                         "SELECT usuario || ' ' || (data > localtimestamp - interval '1 hour') "
                         "FROM korva.log_korva WHERE observacao = 'autor'"),
              "carlos_mendes true");
    exec(user.get(),
         "CALL korva_mat.pkg_integracao_log__inserir_log(1, 'OC', 'autor', 'Executada', '{}', "
         "'{}', '', 0, NULL)");
    EXPECT_EQ(ownerValue(db, "SELECT usuario FROM korva_mat.integracao_log WHERE chave = 'autor'"),
              "carlos_mendes");
    exec(user.get(), "BEGIN");
}

// Neither the module's login nor a user's login may end the other's backend.
TEST_F(Grants, NoLoginEndsAnothersSession) {
    Conn modulo(connect(db, kErpRole), &PQfinish);
    exec(modulo.get(), "BEGIN");
    const std::string pidModulo = std::to_string(PQbackendPID(modulo.get()));
    const std::string pidUsuario = std::to_string(PQbackendPID(user.get()));
    const Outcome doUsuario = attempt(user.get(), "SELECT pg_terminate_backend(" + pidModulo + ")");
    EXPECT_EQ(doUsuario.state, "42501") << doUsuario.message;
    const Outcome doModulo =
        attempt(modulo.get(), "SELECT pg_terminate_backend(" + pidUsuario + ")");
    EXPECT_EQ(doModulo.state, "42501") << doModulo.message;
    EXPECT_EQ(value(modulo.get(), "SELECT 1"), "1");
    EXPECT_EQ(value(user.get(), "SELECT 1"), "1");
}

}  // namespace
}  // namespace korva::test
