// What an ERP user may do in the database, tried as the demo user carlos_mendes logged in with
// his own password (a member of the ERP role, as every ERP user is): what would give him rights
// he has not, hide or rewrite the audit trail or change the service settings is refused by the
// server; what the module's windows write goes through.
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
        std::string info = conninfo(db, kDemoUser);
        info.append(" password=").append(demoPassword(kDemoUser));
        user.reset(PQconnectdb(info.c_str()));
        ASSERT_EQ(PQstatus(user.get()), CONNECTION_OK) << PQerrorMessage(user.get());
        exec(user.get(), "BEGIN");
    }
    void TearDown() override { exec(user.get(), "ROLLBACK"); }
    std::string db;
    Conn user{nullptr, &PQfinish};
};

TEST_F(Grants, TheDemoUserLogsInWithHisOwnPasswordAsAMemberOfTheErpRole) {
    Res r(PQexec(user.get(),
                 "SELECT current_user || ' ' || pg_has_role(current_user, 'korva_user', 'USAGE') "
                 "|| ' ' || rolsuper FROM pg_roles WHERE rolname = current_user"),
          &PQclear);
    ASSERT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r.get(), 0, 0), "carlos_mendes true false");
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
    };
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
        {"an approval's history row",
         "INSERT INTO korva_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, "
         "id_ordem_compra_gado, tipo) "
         "VALUES (nextval('korva_pec.sq_historico_aprovacao_compra'), 15213, 'AP')"},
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

}  // namespace
}  // namespace korva::test
