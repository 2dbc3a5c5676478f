// The payable titles list computes the values of the day (net, updated, settled, open) and the
// payment, approval, modality and exchange columns for all its titles at once. They must be
// what the per-title routines of the server and the per-title sub-selects give, to the cent, on
// the demo plant and on generated titles of six companies, for today, a Monday (a due date on
// the weekend before is not late then) and a day before some payments.
#include "payables/titles/TituloPagarSql.h"
#include "platform/ui/Controls.h"
#include "tests/payables/planta_titulos.h"
#include "tests/support/titulos_gerados.h"

#include <QHash>

using namespace korva;
using namespace korva::payables;

namespace {

// What each title shows, by the routines and sub-selects the list used to call per row.
const char* kReferencia = R"__(
SELECT t.sequencial_titulo_pagar,
       korva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp)) AS valor_liquido,
       CASE WHEN t.codigo_indice <> 1
            THEN (t.valor - round(korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp), t.codigo_indice), 2))
                 * korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp))
            ELSE korva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp)) END AS valor_atualizado,
       CASE WHEN t.codigo_indice <> 1
            THEN t.valor - round(korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp), t.codigo_indice), 2)
            ELSE korva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp))
                 / korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp)) END AS valor_atualizado_dolar,
       round(korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp), t.codigo_indice), 2) AS valor_liquido_dolar,
       korva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp)) AS valor_aberto,
       (SELECT CASE WHEN count(DISTINCT coalesce(ag.codigo_banco, 0)) > 1 THEN 'DIVERSOS'
                    ELSE CAST(coalesce(max(ag.codigo_banco), 0) AS varchar) END || '|' ||
               CASE WHEN count(DISTINCT coalesce(ag.numero_agencia, '0')) > 1 THEN 'DIVERSAS'
                    ELSE coalesce(max(ag.numero_agencia), '0') END || '|' ||
               CASE WHEN count(DISTINCT coalesce(ct.numero_conta, '0')) > 1 THEN 'DIVERSAS'
                    ELSE coalesce(max(ct.numero_conta), '0') END || '|' ||
               CASE WHEN count(DISTINCT coalesce(mb.documento, '0')) > 1 THEN 'DIVERSOS'
                    ELSE '(' || coalesce(max(mb.codigo_especie), '0') || ') ' || coalesce(max(mb.documento), '0') END
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = p.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente ct ON ct.codigo_conta_corrente = mb.codigo_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = ct.codigo_agencia
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
        HAVING count(*) > 0) AS pagamento,
       (SELECT coalesce(max(a.usuario) FILTER (WHERE a.tipo = 'V' AND a.rv = 1), '') || '|' ||
               coalesce(to_char(max(a.data) FILTER (WHERE a.tipo = 'V' AND a.rv = 1), 'DD/MM/YYYY HH24:MI:SS'), '') || '|' ||
               coalesce(max(a.usuario) FILTER (WHERE a.tipo = 'A' AND a.rv = 1), '') || '|' ||
               coalesce(to_char(max(a.data) FILTER (WHERE a.tipo = 'A' AND a.rv = 1), 'DD/MM/YYYY HH24:MI:SS'), '') || '|' ||
               count(*) FILTER (WHERE a.tipo = 'A') || '|' || count(*) FILTER (WHERE a.tipo = 'V')
          FROM (SELECT ta.tipo, ta.usuario, ta.data,
                       row_number() OVER (PARTITION BY ta.tipo ORDER BY ta.data DESC, ta.id_titulo_pagar_aprovacao DESC) AS rv
                  FROM korva_fin.titulo_pagar_aprovacao ta
                 WHERE ta.sequencial_titulo_pagar = t.sequencial_titulo_pagar) a) AS aprovacao,
       (SELECT CASE WHEN count(DISTINCT m.descricao_modalidade) > 1 THEN 'DIVERSAS' ELSE max(m.descricao_modalidade) END
          FROM korva_fin.titulo_pagar_modalidade m
         WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS modalidade,
       (SELECT count(*) || '|' ||
               CASE WHEN t.origem = 'T' AND count(*) > 0 THEN max(cc.valor_cambio)
                    ELSE korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp)) END
          FROM korva_fin.contrato_cambio cc
         WHERE cc.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS cambio
  FROM korva_fin.titulo_pagar t
 WHERE t.codigo_empresa = ANY (ARRAY(SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))
   AND t.codigo_empresa_local = ANY (ARRAY(SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))
   AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario u
                WHERE u.id_especie_titulo = t.sequencial_especie_titulo AND upper(u.usuario) = upper(current_user)))__";

// A number's text without the zeros its scale adds ("12.30" and "12.3" are one amount).
QString numero(QString s) {
    if (s.contains(u'.') && !s.contains(u'|')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

struct ListaValores : test_support::PlantaTitulos {
    // Lists every title (all states, all companies) and compares it with the reference of the
    // day `dias` after today (server date). Returns the generated titles listed.
    int comparaNoDia(int dias) {
        int gerados = 0;
        SCOPED_TRACE("dia " + std::to_string(dias));
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
        lista->Word_Search->SetText(QString());
        ui::guarded([&] { lista->B_PesquisaClick(); });
        db::Query& l = lista->Q_TituloPagar;
        EXPECT_TRUE(l.Active());
        if (!l.Active()) return 0;
        const QDateTime hoje =
            l.ParamByName(QStringLiteral("HOJE")).Value().toDateTime().addDays(dias);
        // The list's own statement and parameters, on the other day.
        db::Query outro;
        outro.SetSQL(l.SQL());
        for (int i = 0; i < l.GetParams().Count(); ++i)
            outro.ParamByName(l.GetParams().Items(i).Name())
                .SetValue(l.GetParams().Items(i).Value());
        outro.ParamByName(QStringLiteral("HOJE")).SetValue(hoje);
        outro.Open();

        db::Query ref;
        ref.SetSQL(QString::fromUtf8(kReferencia));
        ref.ParamByName(QStringLiteral("HOJE")).SetValue(hoje);
        ref.Open();
        QHash<qint64, int> linhaRef;
        for (int i = 0; i < ref.RecordCount(); ++i)
            ref.withRow(i, [&] { linhaRef[ref.Fields(0).AsInteger()] = i; });
        EXPECT_EQ(outro.RecordCount(), ref.RecordCount());

        const char* valores[] = {"VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
                                 "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO"};
        int diferencas = 0;
        for (int i = 0; i < outro.RecordCount() && diferencas < 10; ++i) {
            outro.withRow(i, [&] {
                const qint64 chave = outro.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
                gerados += chave > korva::test::kTituloGerado;
                ASSERT_TRUE(linhaRef.contains(chave)) << chave;
                const auto campo = [&](const char* n) {
                    return outro.FieldByName(QString::fromLatin1(n)).AsServerText();
                };
                ref.withRow(linhaRef[chave], [&] {
                    const auto conta = [&](const QString& qual, const QString& lista,
                                           const QString& esperado) {
                        if (numero(lista) == numero(esperado)) return;
                        ++diferencas;
                        ADD_FAILURE() << chave << " " << qual.toStdString() << ": "
                                      << lista.toStdString() << " != " << esperado.toStdString();
                    };
                    for (const char* v : valores)
                        conta(QString::fromLatin1(v), campo(v), ref.FieldByName(v).AsServerText());
                    const QString pagamento = outro.FieldByName("CODIGO_BANCO_PAGAMENTO").IsNull()
                                                  ? QString()
                                                  : campo("CODIGO_BANCO_PAGAMENTO") + u'|' +
                                                        campo("CODIGO_AGENCIA_PAGAMENTO") + u'|' +
                                                        campo("NUMERO_CONTA_PAGAMENTO") + u'|' +
                                                        campo("DOCUMENTO_PAGAMENTO");
                    conta("pagamento", pagamento, ref.FieldByName("pagamento").AsServerText());
                    conta("aprovacao",
                          campo("USUARIO_VISTO") + u'|' + campo("DATA_VISTO") + u'|' +
                              campo("USUARIO_APROVACAO") + u'|' + campo("DATA_APROVACAO") + u'|' +
                              campo("EXISTE_APROVACAO") + u'|' + campo("EXISTE_VISTO"),
                          ref.FieldByName("aprovacao").AsServerText());
                    conta("modalidade", campo("DESCRICAO_MODALIDADE_PAGAMENTO"),
                          ref.FieldByName("modalidade").AsServerText());
                    conta("cambio", campo("CONTRATO_CAMBIO") + u'|' + numero(campo("VALOR_CAMBIO")),
                          [&] {
                              QString c = ref.FieldByName("cambio").AsServerText();
                              const qsizetype p = c.indexOf(u'|');
                              return c.left(p + 1) + numero(c.mid(p + 1));
                          }());
                });
            });
        }
        return gerados;
    }
};

}  // namespace

TEST_F(ListaValores, TheListShowsWhatThePerTitleRoutinesGiveOnTheDemoAndOnGeneratedTitles) {
    const int dias[] = {0, 3, -3, 8 - valor("select extract(isodow from current_date)").toInt()};
    for (int d : dias) EXPECT_EQ(comparaNoDia(d), 0);
    PGconn* dono = korva::test::connect(nome, korva::test::kOwnerRole);  // loads the titles
    korva::test::geraTitulosPagar(dono, 600, 6);
    PQfinish(dono);
    // Six companies open to the user: every generated title is listed, once.
    for (int d : dias) EXPECT_EQ(comparaNoDia(d), 600);
}

namespace {

// Every value of every row of the list as the window reads it, a page at a time, against the
// same statement read in full.
void comparaComInteira(db::Query& l, int primeira, int pagina) {
    ASSERT_TRUE(l.Active());
    EXPECT_TRUE(l.paged());
    EXPECT_EQ(l.pagesRead(), 1);
    db::Query inteira;
    inteira.SetSQL(l.SQL());
    for (int i = 0; i < l.GetParams().Count(); ++i)
        inteira.ParamByName(l.GetParams().Items(i).Name()).SetValue(l.GetParams().Items(i).Value());
    inteira.Open();
    ASSERT_EQ(l.RecordCount(), inteira.RecordCount());
    ASSERT_EQ(l.FieldCount(), inteira.FieldCount());
    int diferencas = 0;
    for (int i = 0; i < l.RecordCount() && diferencas < 10; ++i)
        l.withRow(i, [&] {
            inteira.withRow(i, [&] {
                for (int f = 0; f < l.FieldCount(); ++f) {
                    const db::Field &a = l.Fields(f), &b = inteira.Fields(f);
                    if (a.IsNull() == b.IsNull() && a.AsServerText() == b.AsServerText()) continue;
                    ++diferencas;
                    ADD_FAILURE() << "row " << i << " " << a.FieldName().toStdString() << ": "
                                  << a.AsServerText().toStdString()
                                  << " != " << b.AsServerText().toStdString();
                }
            });
        });
    const int linhas = l.RecordCount();
    EXPECT_EQ(l.pagesRead(),
              linhas <= primeira ? 1 : 1 + (linhas - primeira + pagina - 1) / pagina);
}

}  // namespace

TEST_F(ListaValores, TheListReadAPageAtATimeShowsTheWholeStatementsRowsInItsOrder) {
    PGconn* dono = korva::test::connect(nome, korva::test::kOwnerRole);
    korva::test::geraTitulosPagar(dono, 600, 6);
    PQfinish(dono);
    db::Query& l = lista->Q_TituloPagar;
    l.Pages.firstPage = 50;
    l.Pages.pageSize = 128;
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    EXPECT_GT(l.RecordCount(), 600);
    comparaComInteira(l, 50, 128);

    // Open titles only: the titles' own criteria choose them.
    lista->CheckBox2->SetChecked(false);
    lista->CheckBox3->SetChecked(false);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    EXPECT_GT(l.RecordCount(), 50);
    comparaComInteira(l, 50, 128);

    // A title paid after the list opened, on a page not read yet, keeps its place with what it
    // holds now, as a title read at the opening would show it until the next search.
    ui::guarded([&] { lista->B_PesquisaClick(); });
    const int linha = l.RecordCount() - 1;
    qint64 chave = 0;
    {
        db::Query chaves;
        chaves.SetSQL(sql::ChavesDaLista(l.Text()));
        for (int i = 0; i < chaves.GetParams().Count(); ++i)
            chaves.GetParams().Items(i).SetValue(
                l.ParamByName(chaves.GetParams().Items(i).Name()).Value());
        chaves.Open();
        ASSERT_EQ(chaves.RecordCount(), l.RecordCount());
        chaves.Last();
        chave = chaves.Fields(0).AsInteger();
    }
    EXPECT_EQ(l.pagesRead(), 1);
    sql("UPDATE korva_fin.titulo_pagar SET data_baixa = current_date WHERE sequencial_titulo_pagar "
        "= " +
        std::to_string(chave));
    l.withRow(linha, [&] {
        EXPECT_EQ(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), chave);
        EXPECT_FALSE(l.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull());
        EXPECT_FALSE(l.FieldByName(QStringLiteral("VALOR")).IsNull());
    });
    sql("UPDATE korva_fin.titulo_pagar SET data_baixa = NULL WHERE sequencial_titulo_pagar = " +
        std::to_string(chave));

    // A title deleted after the list opened, on a page not read yet, keeps its place and its
    // key, and the list says it was deleted instead of showing blank columns.
    ui::guarded([&] { lista->B_PesquisaClick(); });
    EXPECT_EQ(l.pagesRead(), 1);
    sql("DO $$ DECLARE r record; BEGIN FOR r IN SELECT c.conrelid::regclass AS t, a.attname "
        "FROM pg_constraint c JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = "
        "ANY (c.conkey) WHERE c.confrelid = 'korva_fin.titulo_pagar'::regclass AND c.contype = "
        "'f' LOOP EXECUTE format('DELETE FROM %s WHERE %I = " +
        std::to_string(chave) +
        "', r.t, r.attname); END LOOP; DELETE FROM korva_fin.titulo_pagar WHERE "
        "sequencial_titulo_pagar = " +
        std::to_string(chave) + "; END $$");
    l.withRow(linha, [&] {
        EXPECT_EQ(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), chave);
        EXPECT_EQ(l.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).DisplayText(),
                  QStringLiteral("Título excluído por outro usuário!"));
    });

    // A filter and an ordering on computed columns, after the markers: the keys come from the
    // whole list.
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    QString texto = l.Text();
    texto.replace(QStringLiteral("/* Clausula WHERE */"),
                  QStringLiteral("/* Clausula WHERE */\nWHERE X.VALOR_ATUALIZADO > 300"));
    texto.replace(QStringLiteral("/* Clausula ORDER BY */"),
                  QStringLiteral("/* Clausula ORDER BY */\nORDER BY X.VALOR_ATUALIZADO DESC, "
                                 "X.SEQUENCIAL_TITULO_PAGAR"));
    EXPECT_TRUE(
        sql::ChavesDaLista(texto).contains(QStringLiteral("SELECT X.sequencial_titulo_pagar")));
    l.SetSQL(texto);
    l.Open();
    EXPECT_GT(l.RecordCount(), 50);
    comparaComInteira(l, 50, 128);
    double antes = 1e300;
    for (l.First(); !l.Eof(); l.Next()) {
        const double v = l.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat();
        EXPECT_LE(v, antes);
        EXPECT_GT(v, 300);
        antes = v;
    }

    // The sale-order search stands outside the titles' choice: the whole list's keys too.
    lista->ComboBox1->SetItemIndex(11);
    lista->ComboBox1Change();
    lista->Word_Search->SetText(QStringLiteral("1"));
    ui::guarded([&] { lista->B_PesquisaClick(); });
    EXPECT_TRUE(
        sql::ChavesDaLista(l.Text()).contains(QStringLiteral("SELECT X.sequencial_titulo_pagar")));
    comparaComInteira(l, 50, 128);
}

// A page of many keys reads the side tables whole instead of looking its titles up in them, and
// one of a few looks them up: either statement shows each title as the whole statement does.
TEST_F(ListaValores, BothPageStatementsShowWhatTheWholeStatementShows) {
    PGconn* dono = korva::test::connect(nome, korva::test::kOwnerRole);
    korva::test::geraTitulosPagar(dono, 600, 6);
    PQfinish(dono);
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    db::Query& l = lista->Q_TituloPagar;
    ASSERT_TRUE(l.Active());
    const auto comParametros = [&](db::Query& q) {
        for (int i = 0; i < q.GetParams().Count(); ++i)
            if (db::Param* p = l.GetParams().FindParam(q.GetParams().Items(i).Name()))
                q.GetParams().Items(i).SetValue(p->Value());
    };
    db::Query inteira;
    inteira.SetSQL(l.SQL());
    comParametros(inteira);
    inteira.Open();
    ASSERT_GT(inteira.RecordCount(), 600);
    const int chave = inteira.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index();
    QHash<QString, int> linhaDe;
    QStringList chaves;
    for (int i = 0; i < inteira.RecordCount(); ++i) {
        const QString k = db::fromView(inteira.cellAt(i, chave).text);
        linhaDe[k] = i;
        chaves << k;
    }
    for (const QString& texto :
         {sql::PaginaDaLista(l.Text()), sql::PaginaGrandeDaLista(l.Text())}) {
        SCOPED_TRACE(texto.contains(QStringLiteral("p.sequencial_titulo_pagar = ANY"))
                         ? "few keys"
                         : "many keys");
        db::Query pagina;
        pagina.SetSQL(texto);
        comParametros(pagina);
        pagina.ParamByName(sql::kParametroPagina).SetValue(u'{' + chaves.join(u',') + u'}');
        pagina.Open();
        ASSERT_EQ(pagina.RecordCount(), inteira.RecordCount());
        ASSERT_EQ(pagina.FieldCount(), inteira.FieldCount());
        int diferencas = 0;
        for (int i = 0; i < pagina.RecordCount() && diferencas < 10; ++i) {
            const QString k = db::fromView(pagina.cellAt(i, chave).text);
            const int j = linhaDe.value(k, -1);
            ASSERT_GE(j, 0) << k.toStdString();
            for (int f = 0; f < pagina.FieldCount(); ++f) {
                const auto a = pagina.cellAt(i, f), b = inteira.cellAt(j, f);
                if (a.null == b.null && a.text == b.text) continue;
                ++diferencas;
                ADD_FAILURE() << "key " << k.toStdString() << " "
                              << pagina.Fields(f).FieldName().toStdString() << ": " << a.text
                              << " != " << b.text;
            }
        }
    }
}

// The list opens a page at a time or not at all: a statement whose text lost one of the parts
// that its keys and pages are made of (an ordering or a table name edited by hand) is refused
// when it opens, instead of being read whole.
TEST_F(ListaValores, AListThatLostThePartsOfItsPagesIsRefusedNotReadWhole) {
    db::Query& l = lista->Q_TituloPagar;
    ui::guarded([&] { lista->B_PesquisaClick(); });
    ASSERT_TRUE(l.Active());
    EXPECT_TRUE(l.paged());
    const QString texto = l.Text();
    const std::pair<const char*, const char*> edicoes[] = {
        {" ORDER BY N.vencimento, N.chave) X", " ORDER BY N.chave, N.vencimento) X"},
        {"WITH L AS NOT MATERIALIZED (", "WITH L AS ("},
        {"\n, K AS MATERIALIZED", "\n, K AS NOT MATERIALIZED"},
    };
    for (const auto& [de, para] : edicoes) {
        QString t = texto;
        ASSERT_TRUE(t.contains(QString::fromLatin1(de))) << de;
        t.replace(QString::fromLatin1(de), QString::fromLatin1(para));
        l.Close();
        l.SetSQL(t);
        EXPECT_THROW(l.Open(), db::Error) << para;
        EXPECT_FALSE(l.Active()) << para;
    }
}
