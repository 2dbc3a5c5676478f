// A busy day: 32 sessions at once (threads, each with its own connection and its own database
// under the module's alias) against the demo plant for a minute (KORVA_LOAD_SECONDS), doing
// what clerks do through the module's datasets and rule functions, on a few shared rows so that
// they collide:
//  - an order saved with its items and installments (the first item's heads one more, the total
//    from CalculaTotaisItens, the installments from GeraValoresParcelas, the order row), every
//    row read by its window's statement and written through its window's own update object
//    (the item page's, the payment page's, the order list's) with the row-version check, in one
//    transaction;
//  - the close and the approval of an order (transicao::PassoDe and the package procedure);
//  - a lot price line's unit value one cent more (the lot window's statement and update);
//  - a payable title one real more with its cost distribution (DivideCusto), through the title
//    window's and the cost page's update statements;
//  - an installment run of a title (GeraParcelas).
// The windows' handlers run on the GUI thread only, so the sessions drive the same statements
// and rule functions the windows use. Counts the operations done, the refusals (a row changed or
// locked by another session, a rule's refusal: each with its message) and any other error; at
// the end checks, as the owner:
//  - every row the sessions write by increments (every item of the orders, the lot's price
//    lines, the titles): stored value = value before + the increments the sessions committed;
//    each row whose difference is not zero counts once in load_32_lost_updates and is named,
//    whatever its sign (a write lost to another session's, or one counted as failed that did
//    commit);
//  - every order's total against its items (CalculaTotaisItens) and its installments, and
//    every title's distribution against its value;
//  - the titles the installment runs made: as many as the runs committed, each with its copy of
//    the distribution (one row per row of its title's, adding up to its value);
//  - no title number stored twice.
// `bench_load --sem-versao` (or KORVA_LOAD_SEM_VERSAO=1) is the planted fault that shows the check
// works: the lot price lines are then written without their version check, so a session
// overwrites another's cent and load_32_lost_updates comes out at 1 or more.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/FormasPagamentoOrdem.h"
#include "orders/items/ItemRegras.h"
#include "orders/items/ItensOrdemCompra.h"
#include "orders/items/ParcelaRegras.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "payables/costs/CustoSql.h"
#include "payables/installments/ParcelasRegras.h"
#include "payables/titles/TituloPagarSql.h"
#include "platform/db/Database.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include "Figuras.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace korva;
using db::Decimal;

namespace {

constexpr int kSessoes = 32;
// The shared rows: orders with items and installments whose percentages make 100, a lot's price
// lines, and payable titles (copies of a demo title with their own numbers and distribution).
const qint64 kOrdens[] = {15227, 15241, 15262, 15233, 15239, 15253};
const qint64 kLinhasPreco[] = {1, 2, 3, 4};
constexpr qint64 kLoteDasLinhas = 60001;  // their lot; all four are dead-weight ('M') lines
constexpr int kTitulos = 12;
constexpr qint64 kPrimeiroTitulo = 990001;

int segundos() {
    const char* s = std::getenv("KORVA_LOAD_SECONDS");
    const int v = s ? std::atoi(s) : 0;
    return v > 0 ? v : 60;
}

void fixture(PGconn* c) {
    std::string sql = R"(
insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento_original,
       data_vencimento, valor, origem, data_emissao, codigo_empresa, codigo_empresa_local,
       codigo_fornecedor, sequencial_especie_titulo, codigo_indice, usuario_criacao)
select 990000 + g, 'CARGA' || g, data_vencimento_original, data_vencimento, 3000.00, origem,
       data_emissao, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       sequencial_especie_titulo, codigo_indice, usuario_criacao
  from korva_fin.titulo_pagar, generate_series(1, )" +
                      std::to_string(kTitulos) + R"() g where sequencial_titulo_pagar = 880115;
insert into korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
       codigo_empenho, codigo_objeto_custo, valor)
select 9900000 + g * 10 + l, 990000 + g, 201, 20, 1000.00
  from generate_series(1, )" +
                      std::to_string(kTitulos) + R"() g, generate_series(1, 3) l;
-- The sessions' user approves the company's orders.
insert into korva_pec.permissao_aprovacao (codigo_empresa, usuario)
select 1, 'korva_user' where not exists (select 1 from korva_pec.permissao_aprovacao
                                          where codigo_empresa = 1 and usuario = 'korva_user');
-- The titles there were before the run, so that the checker knows those the runs made.
create table korva_fin.carga_titulos_antes as
select sequencial_titulo_pagar from korva_fin.titulo_pagar;
analyze korva_fin.titulo_pagar; analyze korva_fin.custo_titulo_pagar;)";
    test::exec(c, sql);
}

// What a session saw go wrong, by kind, with the messages.
struct Contagem {
    long feitas = 0;
    std::map<std::string, long> desatualizadas, travadas, recusadas, outras;
    void junta(const Contagem& o) {
        feitas += o.feitas;
        const auto soma = [](std::map<std::string, long>& a, const std::map<std::string, long>& b) {
            for (const auto& [m, n] : b) a[m] += n;
        };
        soma(desatualizadas, o.desatualizadas);
        soma(travadas, o.travadas);
        soma(recusadas, o.recusadas);
        soma(outras, o.outras);
    }
    static long soma(const std::map<std::string, long>& m) {
        long n = 0;
        for (const auto& [t, k] : m) n += k;
        return n;
    }
};

// The increments a session committed, by row, to find any lost at the end.
struct Incrementos {
    std::map<qint64, long> itens, linhasPreco, titulos;
    long parcelasCriadas = 0;  // titles made by the committed installment runs
    void junta(const Incrementos& o) {
        for (const auto& [k, n] : o.itens) itens[k] += n;
        for (const auto& [k, n] : o.linhasPreco) linhasPreco[k] += n;
        for (const auto& [k, n] : o.titulos) titulos[k] += n;
        parcelasCriadas += o.parcelasCriadas;
    }
};

bool semVersao = false;  // the planted fault: the price lines written without their version check

// A window's statement read into a dataset of the bench, written back by a copy of the window's
// own update object (its modify statement, with the version check unless `semVersao`); opened
// with `parametros`, the others 0 (the list's filters: everything).
struct Tabela {
    db::Query q;
    db::UpdateSQL u;
    Tabela(db::Database& banco, const QStringList& sql, const db::UpdateSQL& janela,
           const std::map<QString, QVariant>& parametros, bool semVersao = false) {
        q.setDatabase(&banco);
        q.SetSQL(sql);
        u.ModifySQL = janela.ModifySQL;
        u.StaleMessage = janela.StaleMessage;
        u.StaleKeyField = janela.StaleKeyField;
        if (semVersao) {
            // The planted fault: the same statement without "AND <the version> = :OLD_...".
            static const QRegularExpression versao(
                QStringLiteral("\\s+AND\\s+") +
                    QRegularExpression::escape(db::RowVersionCondition()),
                QRegularExpression::CaseInsensitiveOption);
            for (QString& linha : u.ModifySQL) linha.remove(versao);
            u.CompareRowVersion = false;
        }
        q.UpdateObject = &u;
        q.CachedUpdates = true;
        db::Params& ps = q.GetParams();
        for (int i = 0; i < ps.Count(); ++i) {
            db::Param& p = ps.Items(i);
            const auto it = parametros.find(p.Name().toUpper());
            p.SetValue(it != parametros.end() ? it->second : QVariant(0));
        }
        q.Open();
    }
    Decimal numero(const char* campo) const {
        return *Decimal::fromField(q.FieldByName(QString::fromUtf8(campo)));
    }
    void escreve(const char* campo, const Decimal& v) {
        q.Edit();
        q.FieldByName(QString::fromUtf8(campo)).SetAsString(v.toLocalString());
        q.Post();
    }
};

// An update object whose modify is `modify`.
db::UpdateSQL modificacao(const QStringList& modify, const QString& mensagem = {}) {
    db::UpdateSQL u;
    u.ModifySQL = modify;
    u.StaleMessage = mensagem;
    return u;
}

// The list's filters as the list opens on every situation, narrowed to the one order.
std::map<QString, QVariant> filtrosDaOrdem(qint64 ordem) {
    std::map<QString, QVariant> p{{QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem},
                                  {QStringLiteral("DATA_INICIO"), QDate(2000, 1, 1)},
                                  {QStringLiteral("DATA_FIM"), QDate(2100, 1, 1)}};
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i)
        p[QStringLiteral("SITUACAO%1").arg(i + 1)] = QString::fromLatin1(situacoes[i]);
    return p;
}

// The statements of the windows, taken from their own pages and SQL units once per session.
struct Janelas {
    QStringList itens, formas, ordem = orders::sql::Lista(), linhasPreco, titulo, custo;
    db::UpdateSQL updItens, updFormas, updOrdem, updLinhasPreco, updTitulo, updCusto;
    explicit Janelas(db::Database& banco) {
        {
            orders::ItensOrdemCompra pagina(banco, {}, {});
            itens = pagina.Q_Item_Ordem_Compra_Gado.SQL();
            updItens = modificacao(pagina.Upd_Item_Ordem_Compra.ModifySQL,
                                   pagina.Upd_Item_Ordem_Compra.StaleMessage);
        }
        {
            orders::FormasPagamentoOrdem pagina(banco, {}, {});
            formas = pagina.Q_Forma_Pagamento.SQL();
            updFormas = modificacao(pagina.UpdForma_Pagamento.ModifySQL,
                                    pagina.UpdForma_Pagamento.StaleMessage);
        }
        updOrdem = modificacao(orders::sql::UpdModify());
        linhasPreco = orders::sql::LinhasPrecoLote.split(u'\n');
        updLinhasPreco = modificacao(orders::sql::AtualizaLoteAbatePreco.split(u'\n'));
        titulo = {QStringLiteral("SELECT t.*, ") + db::RowVersionColumn(QStringLiteral("t")) +
                  QStringLiteral(" FROM korva_fin.titulo_pagar t WHERE "
                                 "t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR")};
        updTitulo = modificacao(payables::sql::AtualizaTitulo());
        custo = payables::sql::CustoTituloPagar().split(u'\n');
        payables::sql::PreparaUpdCustoTituloPagar(updCusto);
    }
};

class Sessao {
  public:
    Sessao(const std::string& banco, unsigned semente)
        : m_conn(test::connect(banco, test::kErpRole)), m_sorte(semente) {
        m_db.attach(m_conn);
        m_janelas = std::make_unique<Janelas>(m_db);
    }
    ~Sessao() {
        m_db.Close();
        PQfinish(m_conn);
    }

    void trabalha(std::chrono::steady_clock::time_point fim) {
        while (std::chrono::steady_clock::now() < fim) {
            const int qual = int(m_sorte() % 10);
            try {
                if (qual < 3)
                    gravaOrdem();
                else if (qual < 5)
                    fechaOuAprova();
                else if (qual < 7)
                    mudaPreco();
                else if (qual < 9)
                    gravaTitulo();
                else
                    geraParcelas();
                ++contagem.feitas;
            } catch (const db::ConnectionLost& e) {
                ++contagem.outras[e.message().toStdString()];
                return;  // a session without its connection stops
            } catch (const db::StaleRow& e) {
                ++contagem.desatualizadas[e.message().toStdString()];
            } catch (const db::ServerError& e) {
                if (e.message() == kTravado)
                    ++contagem.travadas[e.message().toStdString()];
                else if (e.sqlState() == u"P0001")  // a routine's own refusal, in its words
                    ++contagem.recusadas[e.message().toStdString()];
                else
                    ++contagem.outras[(e.sqlState() + u' ' + e.message()).toStdString()];
            } catch (const Recusa& r) {
                ++contagem.recusadas[r.mensagem.toStdString()];
            } catch (const std::exception& e) {
                ++contagem.outras[e.what()];
            }
            if (m_db.InTransaction()) m_db.Rollback();
        }
    }

    Contagem contagem;
    Incrementos incrementos;

  private:
    struct Recusa {
        QString mensagem;
    };
    const QString kTravado =
        QStringLiteral("O registro está sendo alterado por outro usuário. Tente novamente!");

    template <typename T, size_t N>
    T escolhe(const T (&v)[N]) {
        return v[m_sorte() % N];
    }

    // Writes the tables' cached changes in one transaction; on failure they are dropped, as a
    // clerk's refused save is read again.
    void grava(const std::vector<db::Query*>& tabelas) {
        frame::ExecutaEmTransacao(
            m_db,
            [&] {
                for (db::Query* t : tabelas) t->ApplyUpdates();
            },
            [&] {
                for (db::Query* t : tabelas) t->CancelUpdates();
            });
        for (db::Query* t : tabelas) t->CommitUpdates();
    }

    void gravaOrdem() {
        const qint64 ordem = escolhe(kOrdens);
        const Janelas& j = *m_janelas;
        const std::map<QString, QVariant> daOrdem{{QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem}};
        Tabela itens(m_db, j.itens, j.updItens, daOrdem);
        Tabela formas(m_db, j.formas, j.updFormas, daOrdem);
        Tabela cabecalho(m_db, j.ordem, j.updOrdem, filtrosDaOrdem(ordem));
        if (cabecalho.q.IsEmpty()) throw std::runtime_error("the list did not show the order");
        itens.q.First();
        const qint64 item =
            itens.q.FieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).AsInteger();
        itens.escreve("Quantidade", itens.numero("Quantidade") + Decimal(1));
        std::vector<orders::ItemTotal> totais;
        for (itens.q.First(); !itens.q.Eof(); itens.q.Next())
            totais.push_back({itens.numero("Quantidade"),
                              itens.numero("Média de Peso"),
                              itens.numero("Valor Arroba"),
                              {},
                              {},
                              {},
                              {},
                              {}});
        const Decimal total = orders::CalculaTotaisItens(totais).valorTotal;
        std::vector<Decimal> percentuais;
        for (formas.q.First(); !formas.q.Eof(); formas.q.Next())
            percentuais.push_back(formas.numero("Percentual"));
        const std::vector<Decimal> valores = orders::GeraValoresParcelas(total, percentuais);
        size_t i = 0;
        for (formas.q.First(); !formas.q.Eof(); formas.q.Next())
            formas.escreve("VALOR_PARCELA", valores[i++]);
        cabecalho.escreve("Valor Total", total);
        grava({&itens.q, &formas.q, &cabecalho.q});
        ++incrementos.itens[item];
    }

    void fechaOuAprova() {
        const qint64 ordem = escolhe(kOrdens);
        db::Query s;
        s.SetSQL(orders::sql::transicao::SituacaoOrdem());
        s.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
        s.Open();
        const QString situacao = s.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // A pending order is closed; a closed one approved or opened again; an approved one
        // taken back.
        const auto comando = situacao == u"FE" && m_sorte() % 2 ? orders::transicao::Comando::Fechar
                             : situacao == u"PE"                ? orders::transicao::Comando::Fechar
                                                 : orders::transicao::Comando::Aprovar;
        const orders::transicao::Passo passo = orders::transicao::PassoDe(comando, situacao);
        db::Query p;
        p.SetSQL(orders::transicao::BlocoProcedimento(passo.procedimento));
        p.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
        frame::ExecutaEmTransacao(
            m_db, [&] { p.ExecSQL(); }, [] {});
    }

    void mudaPreco() {
        const qint64 linha = escolhe(kLinhasPreco);
        Tabela t(m_db, m_janelas->linhasPreco, m_janelas->updLinhasPreco,
                 {{QStringLiteral("ID_LOTE_ABATE"), kLoteDasLinhas},
                  {QStringLiteral("TIPO_PESO"), QStringLiteral("M")}},
                 semVersao);
        if (!t.q.Locate(QStringLiteral("ID_LOTE_ABATE_PRECO"), linha))
            throw std::runtime_error("the lot window did not show the price line");
        t.escreve("VALOR_UNITARIO", t.numero("VALOR_UNITARIO") + *Decimal::parse("0.01"));
        grava({&t.q});
        ++incrementos.linhasPreco[linha];
    }

    void gravaTitulo() {
        const qint64 titulo = kPrimeiroTitulo + qint64(m_sorte() % kTitulos);
        const std::map<QString, QVariant> doTitulo{
            {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titulo}};
        Tabela cab(m_db, m_janelas->titulo, m_janelas->updTitulo, doTitulo);
        Tabela custo(m_db, m_janelas->custo, m_janelas->updCusto, doTitulo);
        const Decimal valor = cab.numero("VALOR") + Decimal(1);
        cab.escreve("VALOR", valor);
        std::vector<Decimal> linhas;
        for (custo.q.First(); !custo.q.Eof(); custo.q.Next())
            linhas.push_back(custo.numero("VALOR"));
        const std::vector<Decimal> novas = payables::DivideCusto(linhas, valor);
        size_t i = 0;
        for (custo.q.First(); !custo.q.Eof(); custo.q.Next()) custo.escreve("VALOR", novas[i++]);
        grava({&cab.q, &custo.q});
        ++incrementos.titulos[titulo];
    }

    void geraParcelas() {
        payables::PedidoParcelas p;
        p.titulo = kPrimeiroTitulo + qint64(m_sorte() % kTitulos);
        p.quantidade = QString::number(2 + int(m_sorte() % 3));
        p.base = QDate(2027, 1, 10).addDays(int(m_sorte() % 300));
        const payables::ResultadoParcelas r = payables::GeraParcelas(m_db, p);
        if (!r.recusa.isEmpty()) throw Recusa{r.recusa};
        incrementos.parcelasCriadas += r.criadas;
    }

    PGconn* m_conn;
    db::Database m_db{QStringLiteral("Data_Base")};
    std::unique_ptr<Janelas> m_janelas;
    std::mt19937 m_sorte;
};

// What the owner reads at the end: the rows whose stored value is not what the sessions
// committed (each named), the orders and titles whose parts do not add up to their whole, the
// run-made titles that do not match the runs, and the title numbers stored twice more than
// before.
struct Conferencia {
    std::vector<std::string> perdidas, somas, parcelas;
    long duplicados = 0;
};

// A statement the checker runs; a failure stops the bench (a check that cannot run is no pass).
PGresult* consulta(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("load: the check failed: " + msg + "in: " + sql);
    }
    return r;
}

long valor(PGconn* c, const std::string& sql) {
    PGresult* r = consulta(c, sql);
    if (PQntuples(r) != 1 || PQgetisnull(r, 0, 0)) {
        PQclear(r);
        throw std::runtime_error("load: the check read no value in: " + sql);
    }
    const long v = std::atol(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

// Rows of (key, value as text) of `sql`.
std::map<qint64, std::string> linhas(PGconn* c, const std::string& sql) {
    PGresult* r = consulta(c, sql);
    std::map<qint64, std::string> m;
    for (int i = 0; i < PQntuples(r); ++i)
        m[std::atoll(PQgetvalue(r, i, 0))] = PQgetisnull(r, i, 1) ? "" : PQgetvalue(r, i, 1);
    PQclear(r);
    return m;
}

const char* kDuplicados =
    "select count(*) from (select codigo_fornecedor, numero_titulo from korva_fin.titulo_pagar "
    "group by 1, 2 having count(*) > 1) d";

std::string lista(const qint64* v, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

const std::string kSqlItens =
    "select id_item_ordem_compra_gado, quantidade from korva_pec.item_ordem_compra_gado where "
    "id_ordem_compra_gado in (" +
    lista(kOrdens, std::size(kOrdens)) + ")";
const std::string kSqlLinhas =
    "select id_lote_abate_preco, round(valor_unitario * 100) from korva_pec.lote_abate_preco "
    "where id_lote_abate_preco in (" +
    lista(kLinhasPreco, std::size(kLinhasPreco)) + ")";
const std::string kSqlTitulos =
    "select sequencial_titulo_pagar, valor from korva_fin.titulo_pagar where "
    "sequencial_titulo_pagar between " +
    std::to_string(kPrimeiroTitulo) + " and " + std::to_string(kPrimeiroTitulo + kTitulos - 1);

struct Inicio {
    std::map<qint64, std::string> itens, linhasPreco, titulos;
    long duplicados = 0;
};

Inicio le(PGconn* c) {
    return {linhas(c, kSqlItens), linhas(c, kSqlLinhas), linhas(c, kSqlTitulos),
            valor(c, kDuplicados)};
}

// Each row of `agora` whose value is not its value `antes` plus the increments committed on
// it (in the column's unit), named with both.
void confereLinhas(const char* tipo, const std::map<qint64, std::string>& antes,
                   const std::map<qint64, std::string>& agora, const std::map<qint64, long>& inc,
                   std::vector<std::string>& diferentes) {
    for (const auto& [chave, texto] : agora) {
        const auto a = antes.find(chave);
        const long feitos = inc.count(chave) ? inc.at(chave) : 0;
        const Decimal esperado =
            (a == antes.end() ? Decimal() : *Decimal::parse(a->second)) + Decimal::fromInt(feitos);
        const Decimal gravado = *Decimal::parse(texto);
        if (gravado != esperado)
            diferentes.push_back(std::string(tipo) + " " + std::to_string(chave) + ": expected " +
                                 esperado.toQString().toStdString() + ", stored " + texto);
    }
    for (const auto& [chave, n] : inc)
        if (!agora.count(chave))
            diferentes.push_back(std::string(tipo) + " " + std::to_string(chave) + ": gone");
}

Conferencia confere(PGconn* c, const Inicio& antes, const Incrementos& inc) {
    Conferencia r;
    confereLinhas("item", antes.itens, linhas(c, kSqlItens), inc.itens, r.perdidas);
    confereLinhas("price line (cents)", antes.linhasPreco, linhas(c, kSqlLinhas), inc.linhasPreco,
                  r.perdidas);
    confereLinhas("title", antes.titulos, linhas(c, kSqlTitulos), inc.titulos, r.perdidas);
    for (qint64 o : kOrdens) {
        const std::string id = std::to_string(o);
        if (valor(c,
                  "select count(*) from korva_pec.ordem_compra_gado o where "
                  "id_ordem_compra_gado = " +
                      id +
                      " and valor_total is distinct from (select sum(valor_parcela) from "
                      "korva_pec.forma_pagamento_ordem_compra f where "
                      "f.id_ordem_compra_gado = o.id_ordem_compra_gado)") != 0)
            r.somas.push_back("order " + id + ": installments against its total");
        // The total against its items, by the rule the windows use.
        PGresult* q = consulta(c,
                               "select quantidade, peso_medio, valor_arroba from "
                               "korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = " +
                                   id);
        std::vector<orders::ItemTotal> itens;
        for (int i = 0; i < PQntuples(q); ++i)
            itens.push_back({*Decimal::parse(PQgetvalue(q, i, 0)),
                             *Decimal::parse(PQgetvalue(q, i, 1)),
                             *Decimal::parse(PQgetvalue(q, i, 2)),
                             {},
                             {},
                             {},
                             {},
                             {}});
        PQclear(q);
        const std::map<qint64, std::string> total = linhas(
            c,
            "select id_ordem_compra_gado, valor_total from korva_pec.ordem_compra_gado where "
            "id_ordem_compra_gado = " +
                id);
        if (total.empty() ||
            *Decimal::parse(total.begin()->second) != orders::CalculaTotaisItens(itens).valorTotal)
            r.somas.push_back("order " + id + ": total against its items");
    }
    for (const auto& [chave, n] :
         linhas(c,
                "select t.sequencial_titulo_pagar, t.valor from korva_fin.titulo_pagar t "
                "where t.sequencial_titulo_pagar between " +
                    std::to_string(kPrimeiroTitulo) + " and " +
                    std::to_string(kPrimeiroTitulo + kTitulos - 1) +
                    " and t.valor is distinct from (select sum(c.valor) from "
                    "korva_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar = "
                    "t.sequencial_titulo_pagar)"))
        r.somas.push_back("title " + std::to_string(chave) + ": distribution against " + n);
    // The run-made titles: as many as the committed runs made, each with the distribution of
    // its title (three rows) adding up to its value.
    const long feitas =
        valor(c,
              "select count(*) from korva_fin.titulo_pagar t where not exists (select 1 from "
              "korva_fin.carga_titulos_antes a where a.sequencial_titulo_pagar = "
              "t.sequencial_titulo_pagar)");
    if (feitas != inc.parcelasCriadas)
        r.parcelas.push_back("installment titles: " + std::to_string(inc.parcelasCriadas) +
                             " made by the runs, " + std::to_string(feitas) + " stored");
    for (const auto& [chave, n] :
         linhas(c,
                "select t.sequencial_titulo_pagar, t.valor from korva_fin.titulo_pagar t where "
                "not exists (select 1 from korva_fin.carga_titulos_antes a where "
                "a.sequencial_titulo_pagar = t.sequencial_titulo_pagar) and ((select count(*) "
                "from korva_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar = "
                "t.sequencial_titulo_pagar) <> 3 or t.valor is distinct from (select sum(c.valor) "
                "from korva_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar = "
                "t.sequencial_titulo_pagar))"))
        r.parcelas.push_back("installment title " + std::to_string(chave) +
                             ": distribution copy against " + n);
    r.duplicados = valor(c, kDuplicados) - antes.duplicados;
    return r;
}

void imprime(const char* titulo, const std::map<std::string, long>& m) {
    for (const auto& [mensagem, n] : m)
        std::printf("  %-12s %6ld  %s\n", titulo, n, mensagem.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* planta = std::getenv("KORVA_LOAD_SEM_VERSAO");
    semVersao = planta && *planta == '1';
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--sem-versao") semVersao = true;
    const std::string banco = test::freshDatabase();
    PGconn* dono = test::connect(banco);
    fixture(dono);
    const Inicio antes = le(dono);

    const int duracao = segundos();
    // KORVA_LOAD_SESSIONS sets another number of sessions, to look at one alone.
    const char* n = std::getenv("KORVA_LOAD_SESSIONS");
    const int quantas = n && std::atoi(n) > 0 ? std::atoi(n) : kSessoes;
    // Each session is made, works and goes on its own thread: its database is that thread's.
    std::vector<Contagem> contagens{size_t(quantas)};
    std::vector<Incrementos> incrementos{size_t(quantas)};
    std::latch prontas(quantas + 1), largada(1);
    std::chrono::steady_clock::time_point fim;
    std::vector<std::thread> threads;
    for (int i = 0; i < quantas; ++i)
        threads.emplace_back([&, i] {
            Sessao s(banco, 7919u * unsigned(i + 1));
            prontas.count_down();
            largada.wait();
            s.trabalha(fim);
            contagens[size_t(i)] = s.contagem;
            incrementos[size_t(i)] = s.incrementos;
        });
    prontas.arrive_and_wait();
    const auto t0 = std::chrono::steady_clock::now();
    fim = t0 + std::chrono::seconds(duracao);
    largada.count_down();
    for (std::thread& t : threads) t.join();
    const double passados =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    Contagem total;
    Incrementos inc;
    for (int i = 0; i < quantas; ++i) {
        total.junta(contagens[size_t(i)]);
        inc.junta(incrementos[size_t(i)]);
    }
    const Conferencia c = confere(dono, antes, inc);
    PQfinish(dono);

    std::printf(
        "load: %d sessions for %.1f s: %ld operations, %ld stale, %ld locked, %ld refused "
        "by a rule, %ld other errors\n",
        quantas, passados, total.feitas, Contagem::soma(total.desatualizadas),
        Contagem::soma(total.travadas), Contagem::soma(total.recusadas),
        Contagem::soma(total.outras));
    imprime("stale", total.desatualizadas);
    imprime("locked", total.travadas);
    imprime("refused", total.recusadas);
    imprime("other", total.outras);
    if (semVersao) std::printf("load: planted fault: price lines written without their version\n");
    std::printf(
        "load: rows not as committed %zu, sums that do not add up %zu, installment "
        "titles not as run %zu, title numbers stored twice %ld\n",
        c.perdidas.size(), c.somas.size(), c.parcelas.size(), c.duplicados);
    for (const auto* grupo : {&c.perdidas, &c.somas, &c.parcelas})
        for (const std::string& linha : *grupo) std::printf("  %s\n", linha.c_str());
    bench::figura("load_32_ops_per_s", double(total.feitas) / passados);
    bench::figura("load_32_other_errors", double(Contagem::soma(total.outras)));
    bench::figura("load_32_lost_updates", double(c.perdidas.size()));
    bench::figura("load_32_sums_not_adding_up", double(c.somas.size()));
    bench::figura("load_32_installment_titles_not_as_run", double(c.parcelas.size()));
    bench::figura("load_32_title_numbers_twice", double(c.duplicados));
    bench::imprimeFiguras(1);
    return 0;
}
