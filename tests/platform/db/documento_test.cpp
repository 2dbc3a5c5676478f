// CPF, CNPJ (digits or letters) and CEP as the screens show them: one table of cases, read by
// the client's formatting and by the server's routines alike, and a field that shows through
// its display format.
#include "platform/db/CpfCnpj.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva::db;
namespace kt = korva::test;

namespace {

struct Caso {
    const char* texto;
    const char* mostrado;
};

// CPF or CNPJ, as korva.formata_cpf_cnpj reads them.
const Caso kDocumentos[] = {
    {"52998224725", "529.982.247-25"},
    {"529.982.247-25", "529.982.247-25"},
    {" 529 982 247 25 ", "529.982.247-25"},
    {"1234567", "000.012.345-67"},  // zero-padded to eleven digits, as the server does
    {"11222333000181", "11.222.333/0001-81"},
    {"11.222.333/0001-81", "11.222.333/0001-81"},
    {"12ABC34501DE35", "12.ABC.345/01DE-35"},
    {"12abc34501de35", "12.ABC.345/01DE-35"},
    {"12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
    {"12ABC34501DEXY", "12ABC34501DEXY"},  // the check digits are digits
    {"1122233300018", "1122233300018"},    // thirteen characters: no number of either kind
    {"529.982.247/25", "529.982.247/25"},  // a CPF takes no "/"
    {"ISENTO", "ISENTO"},
    {"", ""},
};

}  // namespace

TEST(Documento, CpfAndCnpjShowWithTheirMasksAsTheServerShowsThem) {
    const std::string nome = kt::freshDatabase();
    PGconn* conn = kt::connect(nome);
    Database banco{"Data_Base"};
    banco.attach(conn);
    for (const Caso& c : kDocumentos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(FormataCpfCnpj(texto), QString::fromUtf8(c.mostrado)) << c.texto;
        Query q;
        q.SetSQL(QStringLiteral("SELECT korva.formata_cpf_cnpj(CAST(:T AS text)) AS m"));
        q.ParamByName(QStringLiteral("T")).SetAsString(texto);
        q.Open();
        // The server reads an empty text as null, as every text parameter.
        EXPECT_EQ(q.Fields(0).AsString(), texto.isEmpty() ? QString() : FormataCpfCnpj(texto))
            << c.texto;
    }
    banco.Close();
    PQfinish(conn);
}

TEST(Documento, EachKindAndTheCepByItsOwnRule) {
    struct CasoTipo {
        QString (*formata)(const QString&);
        const char* texto;
        const char* mostrado;
    } casos[] = {
        {FormataCpf, "52998224725", "529.982.247-25"},
        {FormataCpf, "11222333000181", "11222333000181"},
        {FormataCnpj, "11222333000181", "11.222.333/0001-81"},
        {FormataCnpj, "52998224725", "52998224725"},
        {FormataCep, "78200123", "78200-123"},
        {FormataCep, "78200-123", "78200-123"},
        {FormataCep, "78.200-123", "78200-123"},
        {FormataCep, "7820012", "7820012"},
        {FormataCep, "78200A23", "78200A23"},
    };
    for (const CasoTipo& c : casos)
        EXPECT_EQ(c.formata(QString::fromUtf8(c.texto)), QString::fromUtf8(c.mostrado)) << c.texto;
    const std::pair<const char*, QString> colunas[] = {
        {"CNPJ", FormatoCnpj},         {"cpf", FormatoCpf},          {"CGC", FormatoCpfCnpj},
        {"CPF_CNPJ", FormatoCpfCnpj},  {"CNPJ/CPF", FormatoCpfCnpj}, {"Cep", FormatoCep},
        {"CGC_FORNECEDOR", QString()}, {"Nome", QString()},
    };
    for (const auto& [nome, formato] : colunas)
        EXPECT_EQ(FormatoDaColuna(QString::fromUtf8(nome)), formato) << nome;
}

TEST(Documento, AFieldShowsThroughItsFormatAndKeepsItsValue) {
    const std::string nome = kt::freshDatabase();
    PGconn* conn = kt::connect(nome);
    Database banco{"Data_Base"};
    banco.attach(conn);
    Query q;
    q.SetSQL(
        QStringLiteral("SELECT '12ABC34501DE35' AS cnpj, '78200123' AS cep, "
                       "CAST(NULL AS text) AS vazio"));
    q.Open();
    q.FieldByName(QStringLiteral("CNPJ")).DisplayFormat = FormatoCpfCnpj;
    q.FieldByName(QStringLiteral("CEP")).DisplayFormat = FormatoCep;
    q.FieldByName(QStringLiteral("VAZIO")).DisplayFormat = FormatoCpfCnpj;
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ")).DisplayText(), "12.ABC.345/01DE-35");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ")).AsString(), "12ABC34501DE35");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CEP")).DisplayText(), "78200-123");
    EXPECT_EQ(q.FieldByName(QStringLiteral("VAZIO")).DisplayText(), "");
    banco.Close();
    PQfinish(conn);
}
