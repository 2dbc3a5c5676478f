#pragma once
// What the change-handler tests share: a record and title as the window hands them over, a
// look at what a response wrote, and a fresh database of the demo plant.
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

namespace apoio {

using korva::modalidades::regras::EntradaRegra;
using korva::modalidades::regras::RespostaRegra;

inline EntradaRegra entrada(const QVariantMap& campos, bool inserindo = true,
                            const QVariantMap& titulo = {}) {
    EntradaRegra e;
    e.layout.registro.campos = campos;
    e.layout.registro.inserindo = inserindo;
    e.layout.titulo = titulo;
    return e;
}

inline bool gravou(const RespostaRegra& r, const QString& coluna) {
    for (const auto& g : r.saida.gravacoes)
        if (g.first == coluna) return true;
    return false;
}

// The column after the response, as text ("" for null).
inline QString texto(const RespostaRegra& r, const QString& coluna) {
    const QVariant v = r.saida.registro.valor(coluna);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// A fresh database of the demo plant on the alias "Data_Base".
struct BancoDemo : ::testing::Test {
    std::string nome = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(nome);
    korva::db::Database banco{"Data_Base"};

    void SetUp() override { banco.attach(conn); }
    void TearDown() override {
        banco.Close();
        PQfinish(conn);
    }
    QString umValor(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        QString v =
            PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                : QStringLiteral("<null>");
        PQclear(r);
        return v;
    }
};

}  // namespace apoio
