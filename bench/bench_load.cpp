// A busy day: 32 sessions at once (threads, each with its own connection and its own database
// under the module's alias) against the demo plant for a minute (KORVA_LOAD_SECONDS), doing
// what clerks do through the module's datasets and rule functions, on a few shared rows so that
// they collide:
//  - an order saved with its items and installments (the first item's heads one more, the total
//    from CalculaTotaisItens, the installments from GeraValoresParcelas, the order row), every
//    row through its dataset's cached update with the row-version check, in one transaction;
//  - the close and the approval of an order (transicao::PassoDe and the package procedure);
//  - a lot price line's unit value one cent more;
//  - a payable title one real more with its cost distribution (DivideCusto);
//  - an installment run of a title (GeraParcelas).
// The windows' handlers run on the GUI thread only, so the sessions drive the same datasets and
// rule functions the windows call. Counts the operations done, the refusals (a row changed or
// locked by another session, a rule's refusal: each with its message) and any other error; at
// the end checks the sums: every order's installments add up to its total and every title's
// distribution to its value, no title number is stored twice, and every committed increment is
// in the row (none lost to another session's write).
#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/ItemRegras.h"
#include "orders/items/ParcelaRegras.h"
#include "orders/transitions/Transicao.h"
#include "orders/transitions/TransicaoSql.h"
#include "payables/installments/ParcelasRegras.h"
#include "platform/db/Database.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include "Figuras.h"

#include <QCoreApplication>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <map>
#include <mutex>
#include <random>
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
    void junta(const Incrementos& o) {
        for (const auto& [k, n] : o.itens) itens[k] += n;
        for (const auto& [k, n] : o.linhasPreco) linhasPreco[k] += n;
        for (const auto& [k, n] : o.titulos) titulos[k] += n;
    }
};

// A dataset of the rows of `tabela` whose `filtro` is :ID, read with their key, the columns
// `lidas` and their version, and written back by a cached modify of the columns `escritas` that
// compares the version; opened on `id`.
struct Tabela {
    db::Query q;
    db::UpdateSQL u;
    Tabela(const char* tabela, const char* chave, const char* lidas, const char* escritas,
           const char* filtro, qint64 id) {
        q.SetSQL(QStringLiteral("select %2, %3, %4 from %1 where %5 = :ID order by 1")
                     .arg(QLatin1String(tabela), QLatin1String(chave), QLatin1String(lidas),
                          db::RowVersionColumn(), QLatin1String(filtro)));
        QStringList sets;
        for (const QString& c : QString::fromLatin1(escritas).split(u','))
            sets << c.trimmed() + QStringLiteral(" = :") + c.trimmed().toUpper();
        u.ModifySQL = {QStringLiteral("update %1 set %2 where %3 = :OLD_%4 and %5 %6")
                           .arg(QLatin1String(tabela), sets.join(QStringLiteral(", ")),
                                QLatin1String(chave), QString::fromLatin1(chave).toUpper(),
                                db::RowVersionCondition(), db::RowVersionReturning())};
        q.UpdateObject = &u;
        q.CachedUpdates = true;
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.Open();
    }
    Decimal numero(const char* campo) const {
        return *Decimal::fromField(q.FieldByName(QLatin1String(campo)));
    }
    void escreve(const char* campo, const Decimal& v) {
        q.Edit();
        q.FieldByName(QLatin1String(campo)).SetAsString(v.toLocalString());
        q.Post();
    }
};

class Sessao {
  public:
    Sessao(const std::string& banco, unsigned semente)
        : m_conn(test::connect(banco, test::kErpRole)), m_sorte(semente) {
        m_db.attach(m_conn);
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
        Tabela itens("korva_pec.item_ordem_compra_gado", "id_item_ordem_compra_gado",
                     "quantidade, peso_medio, valor_arroba", "quantidade", "id_ordem_compra_gado",
                     ordem);
        Tabela formas("korva_pec.forma_pagamento_ordem_compra", "id_forma_pagamen_ordem_compra",
                      "porcentagem, valor_parcela", "valor_parcela", "id_ordem_compra_gado", ordem);
        Tabela cabecalho("korva_pec.ordem_compra_gado", "id_ordem_compra_gado", "valor_total",
                         "valor_total", "id_ordem_compra_gado", ordem);
        itens.q.First();
        const qint64 item =
            itens.q.FieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).AsInteger();
        itens.escreve("QUANTIDADE", itens.numero("QUANTIDADE") + Decimal(1));
        std::vector<orders::ItemTotal> totais;
        for (itens.q.First(); !itens.q.Eof(); itens.q.Next())
            totais.push_back({itens.numero("QUANTIDADE"),
                              itens.numero("PESO_MEDIO"),
                              itens.numero("VALOR_ARROBA"),
                              {},
                              {},
                              {},
                              {},
                              {}});
        const Decimal total = orders::CalculaTotaisItens(totais).valorTotal;
        std::vector<Decimal> percentuais;
        for (formas.q.First(); !formas.q.Eof(); formas.q.Next())
            percentuais.push_back(formas.numero("PORCENTAGEM"));
        const std::vector<Decimal> valores = orders::GeraValoresParcelas(total, percentuais);
        size_t i = 0;
        for (formas.q.First(); !formas.q.Eof(); formas.q.Next())
            formas.escreve("VALOR_PARCELA", valores[i++]);
        cabecalho.escreve("VALOR_TOTAL", total);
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
        Tabela t("korva_pec.lote_abate_preco", "id_lote_abate_preco", "valor_unitario",
                 "valor_unitario", "id_lote_abate_preco", linha);
        t.escreve("VALOR_UNITARIO", t.numero("VALOR_UNITARIO") + *Decimal::parse("0.01"));
        grava({&t.q});
        ++incrementos.linhasPreco[linha];
    }

    void gravaTitulo() {
        const qint64 titulo = kPrimeiroTitulo + qint64(m_sorte() % kTitulos);
        Tabela cab("korva_fin.titulo_pagar", "sequencial_titulo_pagar", "valor", "valor",
                   "sequencial_titulo_pagar", titulo);
        Tabela custo("korva_fin.custo_titulo_pagar", "id_custo_titulo_pagar", "valor", "valor",
                     "sequencial_titulo_pagar", titulo);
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
    }

    PGconn* m_conn;
    db::Database m_db{QStringLiteral("Data_Base")};
    std::mt19937 m_sorte;
};

// The sums at the end, read by the owner: {orders and titles whose parts do not add up to
// their whole, increments not in their row, title numbers stored twice more than before}.
struct Conferencia {
    long somas = 0, perdidas = 0, duplicados = 0;
};

long valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const long v = PQntuples(r) ? std::atol(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return v;
}

std::string texto(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQntuples(r) && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

const char* kDuplicados =
    "select count(*) from (select codigo_fornecedor, numero_titulo from korva_fin.titulo_pagar "
    "group by 1, 2 having count(*) > 1) d";

struct Inicio {
    std::map<qint64, std::string> itens, linhasPreco, titulos;
    long duplicados = 0;
};

std::string primeiroItem(qint64 ordem) {
    return "(select min(id_item_ordem_compra_gado) from korva_pec.item_ordem_compra_gado where "
           "id_ordem_compra_gado = " +
           std::to_string(ordem) + ")";
}

Inicio le(PGconn* c) {
    Inicio i;
    for (qint64 o : kOrdens)
        i.itens[o] = texto(c,
                           "select quantidade from korva_pec.item_ordem_compra_gado where "
                           "id_item_ordem_compra_gado = " +
                               primeiroItem(o));
    for (qint64 l : kLinhasPreco)
        i.linhasPreco[l] = texto(c,
                                 "select valor_unitario from korva_pec.lote_abate_preco where "
                                 "id_lote_abate_preco = " +
                                     std::to_string(l));
    for (int t = 0; t < kTitulos; ++t)
        i.titulos[kPrimeiroTitulo + t] =
            texto(c, "select valor from korva_fin.titulo_pagar where sequencial_titulo_pagar = " +
                         std::to_string(kPrimeiroTitulo + t));
    i.duplicados = valor(c, kDuplicados);
    return i;
}

Conferencia confere(PGconn* c, const Inicio& antes, const Incrementos& inc) {
    Conferencia r;
    for (qint64 o : kOrdens) {
        const std::string id = std::to_string(o);
        r.somas += valor(c,
                         "select count(*) from korva_pec.ordem_compra_gado o where "
                         "id_ordem_compra_gado = " +
                             id +
                             " and valor_total is distinct from (select sum(valor_parcela) from "
                             "korva_pec.forma_pagamento_ordem_compra f where "
                             "f.id_ordem_compra_gado = o.id_ordem_compra_gado)");
        const qint64 item = valor(c, "select " + primeiroItem(o));
        const long feitos = inc.itens.count(item) ? inc.itens.at(item) : 0;
        r.perdidas += valor(c, "select " + antes.itens.at(o) + " + " + std::to_string(feitos) +
                                   " - quantidade from korva_pec.item_ordem_compra_gado where "
                                   "id_item_ordem_compra_gado = " +
                                   std::to_string(item));
    }
    for (qint64 l : kLinhasPreco) {
        const long feitos = inc.linhasPreco.count(l) ? inc.linhasPreco.at(l) : 0;
        r.perdidas += valor(c, "select round((" + antes.linhasPreco.at(l) + " + 0.01 * " +
                                   std::to_string(feitos) +
                                   " - valor_unitario) * 100) from korva_pec.lote_abate_preco "
                                   "where id_lote_abate_preco = " +
                                   std::to_string(l));
    }
    for (int t = 0; t < kTitulos; ++t) {
        const qint64 titulo = kPrimeiroTitulo + t;
        const std::string id = std::to_string(titulo);
        const long feitos = inc.titulos.count(titulo) ? inc.titulos.at(titulo) : 0;
        r.perdidas +=
            valor(c, "select " + antes.titulos.at(titulo) + " + " + std::to_string(feitos) +
                         " - valor from korva_fin.titulo_pagar where "
                         "sequencial_titulo_pagar = " +
                         id);
        r.somas += valor(c,
                         "select count(*) from korva_fin.titulo_pagar t where "
                         "sequencial_titulo_pagar = " +
                             id +
                             " and valor is distinct from (select sum(valor) from "
                             "korva_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar "
                             "= t.sequencial_titulo_pagar)");
    }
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
    std::printf("load: sums that do not add up %ld, title numbers stored twice %ld\n", c.somas,
                c.duplicados);
    bench::figura("load_32_ops_per_s", double(total.feitas) / passados);
    bench::figura("load_32_other_errors", double(Contagem::soma(total.outras)));
    bench::figura("load_32_lost_updates", double(c.perdidas));
    bench::figura("load_32_sums_not_adding_up", double(c.somas));
    bench::figura("load_32_title_numbers_twice", double(c.duplicados));
    bench::imprimeFiguras(1);
    return 0;
}
