// The slip's field map over a real modality row: a fixture table of map rows read as the view
// is, and a fixture record table edited through a query, on a fresh database.
#include "exemplos.h"
#include "modalities/codes/MapaBoleto.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>

using namespace korva;
using namespace korva::modalidades;

namespace {

// Map rows: type 7 is a bank's slip (bar code and typed line), 8 names a column the record
// lacks, 9 ends in a column that refuses its piece, 10 joins two pieces of a number, 12 cuts
// one text column twice, past its width.
const char* kFixture = R"SQL(
CREATE TABLE mapa_fixture (
    id_tipo_codbar numeric(10), tipo numeric(1), ordem numeric(5), nome_campo varchar(30),
    descricao varchar(60), posicao numeric(3), tamanho numeric(3));
INSERT INTO mapa_fixture VALUES
    (7, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
    (7, 0, 2, 'MOEDA', 'Moeda', 4, 1),
    (7, 0, 3, 'DIGITO_CODIGO_BARRA', 'DAC', 5, 1),
    (7, 0, 4, 'FATOR_VENCIMENTO', 'Fator Vencimento', 6, 4),
    (7, 0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
    (7, 0, 6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25),
    (7, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
    (7, 1, 2, 'MOEDA', 'Moeda', 4, 1),
    (7, 1, 3, 'CAMPO_LIVRE', 'Campo Livre (Linha)', 5, 5),
    (7, 1, 4, 'CAMPO_LIVRE', 'Campo Livre (Linha)', 11, 10),
    (7, 1, 5, 'CAMPO_LIVRE', 'Campo Livre (Linha)', 22, 10),
    (7, 1, 6, 'DIGITO_CODIGO_BARRA', 'DAC', 33, 1),
    (7, 1, 7, 'FATOR_VENCIMENTO', 'Fator Vencimento', 34, 4),
    (7, 1, 8, 'VALOR_DOCUMENTO', 'Valor', 38, 10),
    (8, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
    (8, 0, 2, 'CAMPO_INEXISTENTE', 'Outro', 4, 2),
    (9, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
    (9, 0, 2, 'CAMPO_LIVRE', 'Campo Livre', 20, 25),
    (9, 0, 3, 'DATA_VENCIMENTO_BOLETO', 'Vencimento', 6, 4),
    (10, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 5),
    (10, 0, 2, 'CODIGO_BANCO', 'Banco', 6, 3),
    (11, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
    (11, 0, 2, 'MOEDA', 'Moeda', 0, 1),
    (12, 0, 1, 'FATOR_VENCIMENTO', 'Fator', 6, 4),
    (12, 0, 2, 'FATOR_VENCIMENTO', 'Fator', 6, 4),
    (NULL, 0, 1, 'CAMPO_LIVRE', 'Sem tipo', 1, 44);
CREATE TABLE modalidade_fixture (
    id numeric(10) PRIMARY KEY, id_tipo_codbar numeric(10), codigo_banco numeric(5),
    moeda varchar(1), digito_codigo_barra varchar(1), fator_vencimento varchar(4),
    valor_documento numeric(15,2), campo_livre varchar(25), data_vencimento_boleto timestamp(0));
INSERT INTO modalidade_fixture (id, id_tipo_codbar, codigo_banco, campo_livre, valor_documento)
    VALUES (1, 7, 999, 'ANTES', 1.5);
)SQL";

const QString kLivre = QStringLiteral("0000001234567890123456718");

struct MapaBoletoBanco : ::testing::Test {
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};
    db::Query registroQuery;
    std::unique_ptr<RegistroDataset> registro;
    FonteMapaBanco fonte{QStringLiteral("mapa_fixture")};
    GradeBoleto grade{fonte};

    void SetUp() override {
        banco.attach(conn);
        test::ownerExec(nome, kFixture);
        registroQuery.SetSQL(QStringLiteral("SELECT * FROM modalidade_fixture WHERE id = 1"));
        registroQuery.Open();
        registroQuery.Edit();
        registro = std::make_unique<RegistroDataset>(registroQuery);
    }
    void TearDown() override {
        registroQuery.Close();
        banco.Close();
        PQfinish(conn);
    }
    QString coluna(const char* nome) {
        return registroQuery.FieldByName(nome).IsNull()
                   ? QStringLiteral("<null>")
                   : registroQuery.FieldByName(nome).AsServerText();
    }
    // Every column of the record, to compare before and after.
    QStringList retrato() {
        QStringList r;
        for (const char* c :
             {"ID_TIPO_CODBAR", "CODIGO_BANCO", "MOEDA", "DIGITO_CODIGO_BARRA", "FATOR_VENCIMENTO",
              "VALOR_DOCUMENTO", "CAMPO_LIVRE", "DATA_VENCIMENTO_BOLETO"})
            r << coluna(c);
        return r;
    }
    std::vector<CampoBoleto> grid() { return grade.modelo().campos(); }
    QString valor(const char* sql) {
        db::Query q;
        q.SetSQL(QString::fromUtf8(sql));
        q.Open();
        return q.Fields(0).AsString();
    }
};

TEST_F(MapaBoletoBanco, TheTwoThousandTwentyFiveSlipsLandInTheirColumnsFromBothLayouts) {
    for (const QDate vencimento : {QDate(2025, 2, 21), QDate(2025, 2, 22)}) {
        const QString fator = exemplos::fator(vencimento);
        const QString cb = exemplos::codBarraBoleto("001", fator, "0000012345", kLivre);
        const QString linha = exemplos::linhaBoleto(cb);
        const std::vector<std::pair<QString, LayoutBoleto>> entradas{
            {cb, LayoutBoleto::CodigoBarra}, {linha, LayoutBoleto::LinhaDigitavel}};
        for (const auto& [texto, layout] : entradas) {
            SCOPED_TRACE(texto.toStdString());
            ASSERT_EQ(ConfereCodigoBoleto(texto, layout), std::nullopt);
            ASSERT_EQ(grade.SetarCodBarraBoleto(texto, layout, *registro), std::nullopt);
            EXPECT_EQ(coluna("FATOR_VENCIMENTO"), fator);
            EXPECT_EQ(coluna("CODIGO_BANCO"), "1");
            EXPECT_EQ(coluna("MOEDA"), "9");
            EXPECT_EQ(coluna("DIGITO_CODIGO_BARRA"), cb.mid(4, 1));
            EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "123.45");
            // The typed line's free field is its three pieces joined in their order.
            EXPECT_EQ(coluna("CAMPO_LIVRE"), kLivre);
        }
    }
    EXPECT_EQ(exemplos::fator(QDate(2025, 2, 21)), "9999");
    // The grid of the typed-line map: one line per caption and column, the record's values.
    const std::vector<CampoBoleto> esperado{
        {"Banco", "CODIGO_BANCO", "1"},
        {"Moeda", "MOEDA", "9"},
        {"Campo Livre (Linha)", "CAMPO_LIVRE", kLivre},
        {"DAC", "DIGITO_CODIGO_BARRA", coluna("DIGITO_CODIGO_BARRA")},
        {"Fator Vencimento", "FATOR_VENCIMENTO", "1000"},
        {"Valor", "VALOR_DOCUMENTO", "123,45"},
    };
    EXPECT_TRUE(grade.modelo().aberto());
    EXPECT_EQ(grid(), esperado);
}

TEST_F(MapaBoletoBanco, ACodeShorterThanItsMapNamesBothLengthsAndChangesNothing) {
    const QString cb = exemplos::codBarraBoleto("341", "5589", "0000027222", kLivre);
    const QStringList antes = retrato();
    const auto r = grade.SetarCodBarraBoleto(cb.left(43), LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem, MensagemCodigoCurto(44, 43));
    EXPECT_TRUE(
        r->mensagem.contains("até a posição 44 e o código de barras informado possui "
                             "apenas 43 posições."));
    EXPECT_EQ(retrato(), antes);
    // The grid is rebuilt all the same, from the record as it stands.
    ASSERT_TRUE(grade.modelo().aberto());
    EXPECT_EQ(grid().back(), (CampoBoleto{"Campo Livre", "CAMPO_LIVRE", "ANTES"}));
    EXPECT_EQ(grid()[4].valor, "1,5");
}

TEST_F(MapaBoletoBanco, TheValueIsReadInHundredthsWithoutTheWorkstationLocale) {
    const QString cb = exemplos::codBarraBoleto("237", "1001", "0000015075", kLivre);
    const QLocale antes;
    const std::string cAntes = std::setlocale(LC_ALL, nullptr);
    for (const auto& local : {QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        SCOPED_TRACE(local.name().toStdString());
        QLocale::setDefault(local);
        std::setlocale(LC_ALL, "C");
        ASSERT_EQ(grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro),
                  std::nullopt);
        EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "150.75");
        EXPECT_EQ(grid()[4].valor, "150,75");
        // The grid's value goes back as it came, whatever the locale.
        ASSERT_EQ(grade.SetaValorCampoBoleto(true, 0, *registro), std::nullopt);
        EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "150.75");
    }
    QLocale::setDefault(antes);
    std::setlocale(LC_ALL, cAntes.c_str());
}

TEST_F(MapaBoletoBanco, RefusedMapsLeaveTheRecordAsItWas) {
    const QString cb = exemplos::codBarraBoleto("341", "5589", "0000027222", kLivre);

    // A column the record does not have: named, and nothing written before it.
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(8);
    const QStringList tipo8 = retrato();
    auto r = grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem, MensagemCampoInexistente("CAMPO_INEXISTENTE"));
    EXPECT_TRUE(r->mensagem.contains("CAMPO_INEXISTENTE"));
    EXPECT_EQ(retrato(), tipo8);
    EXPECT_FALSE(grade.modelo().aberto());  // the grid cannot show it either

    // A column that refuses its piece, after two that took theirs: all are put back.
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(9);
    const QStringList tipo9 = retrato();
    r = grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->mensagem.contains("5589")) << r->mensagem.toStdString();
    EXPECT_EQ(retrato(), tipo9);
    EXPECT_EQ(coluna("CAMPO_LIVRE"), "ANTES");
    EXPECT_EQ(coluna("CODIGO_BANCO"), "999");

    // A map row that starts before the code: named, nothing written.
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(11);
    const QStringList tipo11 = retrato();
    r = grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem, MensagemPosicaoInvalida("MOEDA", 0, 1));
    EXPECT_EQ(retrato(), tipo11);
}

TEST_F(MapaBoletoBanco, LaterPiecesOfANumberJoinItsDigits) {
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(10);
    // A whole bar code, its general digit (position 5) right: "0001" and that digit, then "345".
    const QString resto = QStringLiteral("345") + QString(36, u'0');
    const QString dv = QString::number(exemplos::geralBoleto("0001" + resto));
    ASSERT_EQ(grade.SetarCodBarraBoleto("0001" + dv + resto, LayoutBoleto::CodigoBarra, *registro),
              std::nullopt);
    EXPECT_EQ(coluna("CODIGO_BANCO"), "1" + dv + "345");
}

TEST_F(MapaBoletoBanco, NothingToSplitNoMapNoType) {
    const QString cb = exemplos::codBarraBoleto("341", "5589", "0000027222", kLivre);
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    const auto antesGrid = grid();
    const QStringList antes = retrato();
    ASSERT_FALSE(antesGrid.empty());

    // An empty edit or "!": nothing at all, not even a rebuild.
    for (const QString& t : {QString(), QString("!")}) {
        registroQuery.FieldByName("CAMPO_LIVRE").SetAsString("MUDOU");
        EXPECT_EQ(grade.SetarCodBarraBoleto(t, LayoutBoleto::CodigoBarra, *registro), std::nullopt);
        EXPECT_EQ(grid(), antesGrid);
        registroQuery.FieldByName("CAMPO_LIVRE").SetAsString("ANTES");
    }
    // A type whose map has no rows: nothing split, the grid closed.
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(99);
    EXPECT_EQ(grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_FALSE(grade.modelo().aberto());
    EXPECT_EQ(grade.modelo().rowCount(), 0);
    // No type: the map of type 0 (none here: the untyped row belongs to no map); the grid
    // keeps what it showed.
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(7);
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    registroQuery.FieldByName("ID_TIPO_CODBAR").Clear();
    EXPECT_EQ(grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_EQ(grid(), antesGrid);
    QStringList semTipo = antes;
    semTipo[0] = "<null>";
    EXPECT_EQ(retrato(), semTipo);
}

TEST_F(MapaBoletoBanco, TheGridSwitchesLayoutAndCopiesBack) {
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::LinhaDigitavel, *registro), std::nullopt);
    EXPECT_EQ(grid()[2].descricao, "Campo Livre (Linha)");
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_EQ(grid()[5].descricao, "Campo Livre");
    EXPECT_EQ(grid()[3].valor, "");  // an empty column shows empty
    EXPECT_EQ(grid()[1].valor, "");

    auto& m = grade.modelo();
    EXPECT_FALSE(m.flags(m.index(0, ModeloCamposBoleto::DESCRICAO_CAMPO)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, ModeloCamposBoleto::VALOR_CAMPO)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(m.index(0, ModeloCamposBoleto::NOME_CAMPO), "VALOR"));

    // An apostrophe and a comma go in and come back unchanged; the current line alone first.
    ASSERT_TRUE(m.setData(m.index(5, ModeloCamposBoleto::VALOR_CAMPO), "D'ÁGUA, 1'"));
    ASSERT_TRUE(m.setData(m.index(4, ModeloCamposBoleto::VALOR_CAMPO), "1.234,56"));
    ASSERT_EQ(grade.SetaValorCampoBoleto(false, 5, *registro), std::nullopt);
    EXPECT_EQ(coluna("CAMPO_LIVRE"), "D'ÁGUA, 1'");
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "1.50");
    ASSERT_EQ(grade.SetaValorCampoBoleto(true, 0, *registro), std::nullopt);
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "1234.56");
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_EQ(grid()[5].valor, "D'ÁGUA, 1'");
    EXPECT_EQ(grid()[0].valor, "999");
    EXPECT_EQ(coluna("MOEDA"), "<null>");  // an emptied text empties its column
    // A null number shows 0, and comes back as 0.
    registroQuery.FieldByName("CODIGO_BANCO").Clear();
    ASSERT_EQ(grade.CarregaCamposBoleto(LayoutBoleto::CodigoBarra, *registro), std::nullopt);
    EXPECT_EQ(grid()[0].valor, "0");
    ASSERT_EQ(grade.SetaValorCampoBoleto(false, 0, *registro), std::nullopt);
    EXPECT_EQ(coluna("CODIGO_BANCO"), "0");

    // A value that is not a number: refused, and the lines before it not copied either.
    ASSERT_TRUE(m.setData(m.index(5, ModeloCamposBoleto::VALOR_CAMPO), "NOVO"));
    ASSERT_TRUE(m.setData(m.index(4, ModeloCamposBoleto::VALOR_CAMPO), "12,3x"));
    const QStringList antes = retrato();
    const auto r = grade.SetaValorCampoBoleto(true, 0, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem, MensagemNaoNumero("VALOR_DOCUMENTO", "12,3x"));
    EXPECT_EQ(retrato(), antes);

    // Outside edit nothing is copied.
    ASSERT_TRUE(m.setData(m.index(4, ModeloCamposBoleto::VALOR_CAMPO), "7"));
    registroQuery.Cancel();
    EXPECT_EQ(grade.SetaValorCampoBoleto(true, 0, *registro), std::nullopt);
    EXPECT_EQ(coluna("VALOR_DOCUMENTO"), "1.50");
}

TEST_F(MapaBoletoBanco, TheMapOfAPlainRowListIsTheSameAsTheOneRead) {
    std::vector<LinhaConfigBoleto> linhas;
    db::Query q;
    q.SetSQL(QStringLiteral("SELECT * FROM mapa_fixture ORDER BY random()"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        LinhaConfigBoleto l;
        if (!q.FieldByName("ID_TIPO_CODBAR").IsNull())
            l.idTipoCodBar = int(q.FieldByName("ID_TIPO_CODBAR").AsInteger());
        l.tipo = int(q.FieldByName("TIPO").AsInteger());
        l.ordem = int(q.FieldByName("ORDEM").AsInteger());
        l.nomeCampo = q.FieldByName("NOME_CAMPO").AsString();
        l.descricao = q.FieldByName("DESCRICAO").AsString();
        l.posicao = int(q.FieldByName("POSICAO").AsInteger());
        l.tamanho = int(q.FieldByName("TAMANHO").AsInteger());
        linhas.push_back(l);
    }
    FonteMapaLista lista(linhas);
    for (int tipo : {0, 7, 8, 9, 10, 99})
        for (auto layout : {LayoutBoleto::CodigoBarra, LayoutBoleto::LinhaDigitavel}) {
            const auto a = lista.mapa(tipo, layout), b = fonte.mapa(tipo, layout);
            ASSERT_EQ(a.linhas.size(), b.linhas.size()) << tipo;
            for (std::size_t i = 0; i < a.linhas.size(); ++i) {
                EXPECT_EQ(a.linhas[i].nomeCampo, b.linhas[i].nomeCampo);
                EXPECT_EQ(a.linhas[i].posicao, b.linhas[i].posicao);
            }
            EXPECT_EQ(a.posicaoMaxima(), b.posicaoMaxima());
        }
    EXPECT_EQ(fonte.mapa(7, LayoutBoleto::CodigoBarra).posicaoMaxima(), 44);
    EXPECT_EQ(fonte.mapa(7, LayoutBoleto::LinhaDigitavel).posicaoMaxima(), 47);
    EXPECT_EQ(lista.mapa(0, LayoutBoleto::CodigoBarra).linhas.size(), 0u);
    // The relation read is a plain name, never text that changes the statement.
    EXPECT_THROW(FonteMapaBanco("mapa_fixture; DROP TABLE modalidade_fixture"), db::Error);
    EXPECT_THROW(FonteMapaBanco("x WHERE 1=1"), db::Error);
}

TEST_F(MapaBoletoBanco, AMapThatOverflowsATextColumnIsRefusedNamingItAndCutsNothing) {
    const QString cb = exemplos::codBarraBoleto("341", "5589", "0000027222", kLivre);
    registroQuery.FieldByName("ID_TIPO_CODBAR").SetAsInteger(12);
    ASSERT_EQ(registro->largura("FATOR_VENCIMENTO"), 4);
    EXPECT_EQ(registro->largura("VALOR_DOCUMENTO"), std::nullopt) << "a number has no width";
    const QStringList antes = retrato();
    const auto r = grade.SetarCodBarraBoleto(cb, LayoutBoleto::CodigoBarra, *registro);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->mensagem, MensagemCampoExcede("FATOR_VENCIMENTO", 8, 4));
    EXPECT_EQ(retrato(), antes);
}

// Every map of the demo plant fits the modality's columns: no column is given more characters
// than it takes (the "Carteira 09" type cut the portfolio and our number twice).
TEST_F(MapaBoletoBanco, TheDemoMapsFitTheirColumns) {
    const QString excede = valor(
        "SELECT count(*) FROM (SELECT v.id_tipo_codbar, v.tipo, v.nome_campo "
        "  FROM korva_fin.v_config_boleto v "
        "  JOIN information_schema.columns c ON c.table_schema = 'korva_fin' "
        "   AND c.table_name = 'titulo_pagar_modalidade' AND c.column_name = lower(v.nome_campo) "
        " WHERE c.character_maximum_length IS NOT NULL "
        " GROUP BY v.id_tipo_codbar, v.tipo, v.nome_campo, c.character_maximum_length "
        "HAVING sum(v.tamanho) > c.character_maximum_length) x");
    EXPECT_EQ(excede, "0");
    EXPECT_NE(valor("SELECT count(*) FROM korva_fin.v_config_boleto WHERE id_tipo_codbar = 4"), "0")
        << "the Carteira 09 type still has its map";
}

}  // namespace
