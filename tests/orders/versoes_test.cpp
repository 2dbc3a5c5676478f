// Two users on one demo plant, each with the order's datasets open: whoever saves second from
// a row the first one changed or deleted is refused with the dataset's message, keeps what was
// typed in edit, and the database keeps the first one's work. One table of every dataset of the
// order windows that writes a side row; each row of the table is opened through the class the
// windows use, on two real connections.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/RegistroAlterado.h"
#include "orders/advances/AdiantamentosOrdem.h"
#include "orders/contracts/ContratoSql.h"
#include "orders/items/FormasPagamentoOrdem.h"
#include "orders/items/ItensOrdemCompra.h"
#include "orders/items/TabelaDescontoOrdem.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/monitoring/MonitoramentoSql.h"
#include "orders/schedule/EscalaSql.h"
#include "orders/settlement/AcertoDados.h"
#include "orders/weighing/PesagemSql.h"
#include "orders/weighing/Reclassificacao.h"
#include "tests/orders/lotes_fixture.h"

#include <functional>
#include <memory>

using namespace korva;
using namespace korva::orders;
using korva::db::Decimal;

namespace {

// One dataset opened on one connection: what owns it, the query the window edits, and how the
// window saves a row of it (empty: the record windows' save).
struct Aberto {
    // Owns the object that holds the query, with its type erased so that one table can mix all the
    // dataset classes. q points inside that object, so it is valid just as long as this pointer is
    // held.
    std::shared_ptr<void> dono;
    db::Query* q = nullptr;
    std::function<void(db::Query&, db::Database&)> grava;
};

using Abre = std::function<Aberto(db::Database&)>;

// One row of the table. abre runs once per connection in a test, so it has to build a new object
// at each call and share nothing between the two users.
struct Caso {
    const char* nome;
    Abre abre;
    const char* chave;  // the key field and the row's key
    // Zero means that the case has no fixed row and linha() takes the first one the dataset shows.
    qint64 id;
    const char* campo;  // what each user types
    // Texts as a user types them, with the decimal comma and day/month/year dates. The two must
    // differ, or a stale write that went through could not be told from a refused one.
    QString valorPrimeiro, valorSegundo;
    // Compared as text with what leitura returns, so the format of the column counts: "302,25"
    // typed comes back as "302.2500", while a query using trim_scale gives "12" for "12".
    QString gravadoSegundo;  // the second user's value as the server stores it
    const char* leitura;     // the stored value of the row: "select … where key = %1"
    // When false, the first test stops before its delete step and the second test is skipped.
    bool exclui;             // the dataset deletes rows
    // Takes three forms, told apart in recusado(): with "%1" the text before it is compared,
    // without it the whole text, and when empty the general cancellation message is expected.
    QString mensagem;
};

// A query with the given statements, as the windows build their update objects.
template <class Dono>
Aberto comDono(std::shared_ptr<Dono> d, db::Query& q) {
    // The cast to void shares the count and the deleter of the original pointer, so the right
    // destructor still runs. q must be a member of *d for its address to last. The save is left
    // empty, and the cases that need another one set it afterwards.
    return {std::static_pointer_cast<void>(d), &q, {}};
}

// The query keeps a bare pointer to its update object, so the two live together in one heap object
// that does not move.
struct ConsultaComAtualizacao {
    db::Query q;
    db::UpdateSQL u;
};

// Builds a dataset from plain statements, for the windows whose SQL comes without a class that
// opens it. Everything is set before Open, which runs the select with the parameters given here.
Aberto consulta(db::Database& db, const QString& sql, const QStringList& insere,
                const QStringList& altera, const QStringList& exclui,
                const std::vector<std::pair<const char*, QVariant>>& params,
                const QString& mensagem = {}) {
    auto d = std::make_shared<ConsultaComAtualizacao>();
    d->u.InsertSQL = insere;
    d->u.ModifySQL = altera;
    d->u.DeleteSQL = exclui;
    // The callers in the table give no message, which is why their cases have an empty one too and
    // expect the general text.
    d->u.StaleMessage = mensagem;
    d->q.setDatabase(&db);
    d->q.SetSQL(sql);
    d->q.CachedUpdates = true;
    d->q.UpdateObject = &d->u;
    for (const auto& [n, v] : params) d->q.ParamByName(QString::fromLatin1(n)).SetValue(v);
    d->q.Open();
    return comDono(d, d->q);
}

// The contract statements come as one string each, while the update object takes a list of lines.
// The monitoring statements are passed as lists already and skip this.
QStringList linhas(const QString& s) {
    return s.split(u'\n');
}

// The pages whose post writes the row at once, in a transaction of its own.
void postaNaPagina(db::Query& q, db::Database&) {
    // The connection is not needed here; the parameter is there to fit the signature of
    // Aberto::grava.
    q.Post();
}

// The weighings as the reclassification lists them, written as its confirmation writes the
// current row; a saved row is read again, as the window opens the lot anew.
Aberto reclassificacao(db::Database& db) {
    // No update object is set: Post keeps the change in the cache, and the write itself goes
    // through GravaReclassificacao with a record filled from the current row.
    auto d = std::make_shared<ConsultaComAtualizacao>();
    d->q.setDatabase(&db);
    d->q.SetSQL(pesagem::sql::Pesagens);
    d->q.CachedUpdates = true;
    d->q.ParamByName("ID_LOTE_ABATE").SetValue(qint64(60004));
    d->q.Open();
    Aberto a = comDono(d, d->q);
    a.grava = [](db::Query& q, db::Database& banco) {
        // Posting first ends the edit, so the fields copied below are those of the finished row,
        // with the typed value in them.
        q.Post();
        pesagem::Reclassificada r;
        auto f = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsInteger(); };
        r.idCarcacaPesagem = f("ID_CARCACA_PESAGEM");
        r.especie = f("ESPECIE_A");
        r.tipificacaoA = f("TIPIFICACAO_A");
        r.qualidadeA = f("QUALIDADE_A");
        r.tipificacaoB = f("TIPIFICACAO_B");
        r.qualidadeB = f("QUALIDADE_B");
        r.pesoTotal = Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("PESO_TOTAL")));
        // The version as this session read it. It travels with the values, so a row that another
        // session has saved since then can be recognized.
        r.versao = f("VERSAO_REGISTRO");
        r.seq = f("SEQ");
        try {
            pesagem::GravaReclassificacao(banco, 60004, 1, {r}, true);
        } catch (...) {
            // Post has already left edit, so a refusal must open the row again: the test expects
            // the Edit state and the typed value after the exception.
            q.Edit();
            throw;
        }
        // The change is on the server by now, so the cached copy is dropped and the lot read
        // again. That brings the new version into the row, without which the second save in a row
        // by the same user would be refused as stale. Locate then returns to the row, as Open does
        // not keep the position.
        q.CancelUpdates();
        q.Close();
        q.Open();
        q.Locate(QStringLiteral("ID_CARCACA_PESAGEM"), r.idCarcacaPesagem);
    };
    return a;
}

// The "%1" is left unfilled on purpose: recusado() then compares the message up to "Atenção! O
// Lote " and leaves the lot's own text out.
const QString kLote =
    QStringLiteral("Atenção! O Lote %1 foi alterado por outro usuário. Verifique!");

// The table itself. Each entry gives the opening, the key field and row, the typed field with its
// values, the query that reads the stored value, whether rows are deleted, and the expected
// message. Order and lot numbers refer to rows of the demo plant.
std::vector<Caso> casos() {
    namespace C = contratos::sql;
    namespace M = sql::monitoramento;
    return {
        {"Adiantamento",
         [](db::Database& db) {
             // The query is a member of the class, so the object goes on the heap and is handed
             // over as the owner. The order's data and the parameters are filled in before Abre().
             auto a = std::make_shared<AdiantamentosOrdem>(db);
             a->ordem.idOrdemCompraGado = 15240;
             a->ordem.codigoEmpresa = 1;
             a->parametros.validacaoPagamento = true;  // no account registration asked
             a->Abre();
             return comDono(a, a->Q_Adiantamento);
         },
         "ID_ADIANTAMENTO_COMPRA_GADO", 0, "Favorecido", "Primeiro Usuário", "Segundo Usuário",
         "Segundo Usuário",
         "select favorecido from korva_pec.adiantamento_compra_gado where "
         "id_adiantamento_compra_gado = %1",
         true, MsgRegistroAlterado(QStringLiteral("este adiantamento"))},
        {"Item",
         [](db::Database& db) {
             OrdemDoItem o;
             o.idOrdemCompraGado = 15221;
             o.codigoEmpresa = 1;
             auto i = std::make_shared<ItensOrdemCompra>(db, o, ParametrosItem{});
             i->Abre();
             return comDono(i, i->Q_Item_Ordem_Compra_Gado);
         },
         "ID_ITEM_ORDEM_COMPRA_GADO", 0, "OBSERVACAO", "primeiro", "segundo", "segundo",
         "select observacao from korva_pec.item_ordem_compra_gado where "
         "id_item_ordem_compra_gado = %1",
         true, MsgRegistroAlterado(QStringLiteral("este item"))},
        {"PrecoNegociado",
         [](db::Database& db) {
             // The same class as in the Item case, opened on another order and returning its other
             // query, so the negotiated price has a row and a message of its own.
             OrdemDoItem o;
             o.idOrdemCompraGado = 15238;
             o.codigoEmpresa = 1;
             auto i = std::make_shared<ItensOrdemCompra>(db, o, ParametrosItem{});
             i->Abre();
             return comDono(i, i->QNegociacaoEspecie);
         },
         "ID_PRECO_ORIGINACAO_ITEM_OC", 0, "VALOR_NEGOCIADO", "301,5", "302,25", "302.2500",
         "select valor_negociado from korva_pec.preco_originacao_item_oc where "
         "id_preco_originacao_item_oc = %1",
         false, MsgRegistroAlterado(QStringLiteral("este preço negociado"))},
        {"FormaPagamento",
         [](db::Database& db) {
             OrdemDaParcela o;
             o.idOrdemCompraGado = 15253;
             o.codigoEmpresa = 1;
             auto f = std::make_shared<FormasPagamentoOrdem>(db, o, ParametrosParcela{});
             // Set before the page opens. The case then types into Percentual but reads the column
             // porcentagem, where "20" is stored as "20.0000".
             f->valorTotal = Decimal::fromInt(1000);
             f->Abre();
             Aberto a = comDono(f, f->Q_Forma_Pagamento);
             // Posting on this page already writes the row, so this replaces the record windows'
             // save.
             a.grava = postaNaPagina;
             return a;
         },
         "ID_FORMA_PAGAMEN_ORDEM_COMPRA", 0, "Percentual", "10", "20", "20.0000",
         "select porcentagem from korva_pec.forma_pagamento_ordem_compra where "
         "id_forma_pagamen_ordem_compra = %1",
         true, MsgRegistroAlterado(QStringLiteral("esta forma de pagamento"))},
        {"TabelaDesconto",
         [](db::Database& db) {
             auto t = std::make_shared<TabelaDescontoDaOrdem>(db, 15247);
             t->Abre();
             return comDono(t, t->Q_TabelaDesconto);
         },
         "ID_OC_TABELA_DESCONTO", 0, "PERCENTUAL_DESCONTO", "1,5", "2,25", "2.2500",
         "select percentual_desconto from korva_pec.ordem_compra_tabela_desconto where "
         "id_oc_tabela_desconto = %1",
         false, MsgRegistroAlterado(QStringLiteral("este percentual de desconto"))},
        {"FormaPagamentoAcerto",
         [](db::Database& db) {
             // The typed date "21/12/2030" is expected back as "2030-12-21 00:00:00", the text of
             // a timestamp. The message has a "%1", so what stands in its place is not compared.
             auto f = std::make_shared<acerto::FormasPagamentoAcerto>(db);
             f->Abre(565, 1);
             return comDono(f, f->Q_FormaPagamento);
         },
         "ID_ACERTO_FORMA_PAGAMENTO", 0, "DATA", "20/12/2030", "21/12/2030", "2030-12-21 00:00:00",
         "select data from korva_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = "
         "%1",
         true,
         QStringLiteral("Atenção! A forma de pagamento %1 do acerto foi alterada por outro "
                        "usuário. Verifique!")},
        {"ContratoHedge",
         [](db::Database& db) {
             return consulta(db, C::ContratoHedge(), linhas(C::InsereHedgeOc()),
                             linhas(C::ModificaHedgeOc()), linhas(C::ExcluiHedgeOc()),
                             {{"ID_ORDEM_COMPRA_GADO", qint64(15290)}});
         },
         "ID_CONTRATO_HEDGE_NEGOCIADO_OC",
         0,
         "PESO_UTILIZADO",
         "11",
         "12",
         "12",
         "select trim_scale(peso_utilizado) from korva_pec.contrato_hedge_negociado_oc where "
         "id_contrato_hedge_negociado_oc = %1",
         true,
         {}},
        {"ContratoVenda",
         [](db::Database& db) {
             // The typed field is the contract's link to its order, so saving moves the row from
             // order 15290 to 15203. The stored value is therefore looked up by the contract row's
             // own key and not by the order.
             return consulta(db, C::ContratoVenda(), linhas(C::InsereContratoVenda()),
                             linhas(C::ModificaContratoVenda()), linhas(C::ExcluiContratoVenda()),
                             {{"ID_ORDEM_COMPRA_GADO", qint64(15290)}});
         },
         "ID_ORDEM_COMPRA_GADO_CONTRATO",
         0,
         "ID_ORDEM_COMPRA_GADO",
         "15202",
         "15203",
         "15203",
         "select id_ordem_compra_gado from korva_pec.ordem_compra_gado_contrato where "
         "id_ordem_compra_gado_contrato = %1",
         true,
         {}},
        {"Monitoramento",
         [](db::Database& db) {
             return consulta(db, M::Solicitacoes(), M::Insere(), M::Altera(), M::Exclui(),
                             {{"id_ordem_compra_gado", qint64(15233)}});
         },
         "ID_ORDEM_COMPRA_MONITORAMENTO",
         0,
         "ANOTACOES",
         "primeiro",
         "segundo",
         "segundo",
         "select anotacoes from korva_pec.ordem_compra_monitoramento where "
         "id_ordem_compra_monitoramento = %1",
         true,
         {}},
        {"LoteAbate",
         [](db::Database& db) {
             // Preparing fills in the query and its update object and has to come before the
             // opening call. The case names lot 60004 instead of taking the first row of the
             // order. Filling the "%1" of the message with "%1" leaves the text as it was.
             auto d = std::make_shared<ConsultaComAtualizacao>();
             d->q.setDatabase(&db);
             PreparaLoteAbate(d->q, d->u);
             AbreLoteAbate(d->q, 15204);
             return comDono(d, d->q);
         },
         "ID_LOTE_ABATE", 60004, "HABILITADO_UE", "1", "0", "0",
         "select habilitado_ue from korva_pec.lote_abate where id_lote_abate = %1", false,
         kLote.arg(QStringLiteral("%1"))},
        {"PesoVivoLote",
         [](db::Database& db) {
             // Live weight is negotiated on a page that writes at its post, hence the replaced
             // save. It edits the same table as the LoteAbate case, through another class and on
             // lot 60007.
             auto n = std::make_shared<NegociacaoPesoVivoLote>(db);
             n->Abre(15209);
             Aberto a = comDono(n, n->Q_LoteAbateNegociacao);
             a.grava = postaNaPagina;
             return a;
         },
         "ID_LOTE_ABATE", 60007, "PESO_FAZENDA", "10001", "10002", "10002",
         "select trim_scale(peso_fazenda) from korva_pec.lote_abate where id_lote_abate = %1",
         false, kLote},
        {"MortosLote",
         [](db::Database& db) {
             // Opened by the lot's key and not by the order, so the dataset is about the very lot
             // 60004 that the case names.
             auto d = std::make_shared<ConsultaComAtualizacao>();
             d->q.setDatabase(&db);
             PreparaRegistroMortos(d->q, d->u);
             AbreRegistroMortos(d->q, 60004);
             return comDono(d, d->q);
         },
         "ID_LOTE_ABATE", 60004, "QTDE_MORTOS_VIAGEM", "3", "4", "4",
         "select qtde_mortos_viagem from korva_pec.lote_abate where id_lote_abate = %1", false,
         kLote},
        {"LinhaPrecoLote",
         [](db::Database& db) {
             auto d = std::make_shared<ConsultaComAtualizacao>();
             d->q.setDatabase(&db);
             d->q.SetSQL(sql::LinhasPrecoLote);
             d->q.CachedUpdates = true;
             d->q.ParamByName("ID_LOTE_ABATE").SetValue(qint64(60004));
             d->q.ParamByName("TIPO_PESO").SetValue(QStringLiteral("M"));
             d->q.Open();
             Aberto a = comDono(d, d->q);
             // As the price page writes a posted line.
             a.grava = [](db::Query& q, db::Database& banco) {
                 // The line is posted to the cache and then written by its own function. On
                 // failure the row goes back to edit before the exception leaves, as the test
                 // checks. On success CommitUpdates clears the pending change, so the next save
                 // does not send it again; unlike the reclassification, the row is not read anew.
                 q.Post();
                 try {
                     EscreveLinhaPreco(banco, q, false);
                 } catch (...) {
                     q.Edit();
                     throw;
                 }
                 q.CommitUpdates();
             };
             return a;
         },
         "ID_LOTE_ABATE_PRECO", 0, "VALOR_UNITARIO", "301", "302", "302",
         "select trim_scale(valor_unitario) from korva_pec.lote_abate_preco where "
         "id_lote_abate_preco = %1",
         false, MsgLinhaPrecoAlterada.texto()},
        {"Reclassificacao", reclassificacao, "ID_CARCACA_PESAGEM", 0, "QUALIDADE_A", "1", "2", "2",
         "select id_qualidade_carcaca from korva_pec.carcaca_pesagem where id_carcaca_pesagem "
         "= %1",
         false, pesagem::MsgPesagemAlterada()},
    };
}

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

// Adds a second session to the demo database of the base class. In the tests db belongs to the
// first user, whose writes are refused, and db2 to the second, whose writes stand.
struct Versoes : ::testing::TestWithParam<Caso>, lotes::BancoDemo {
    // Members are initialized after the base classes, so name already holds the database that the
    // first connection uses, and both users work on the same one.
    PGconn* conn2 = korva::test::connect(name);
    db::Database db2{"Outra_Sessao"};

    Versoes() { db2.attach(conn2); }
    ~Versoes() override {
        // The connection was opened here and is finished here. db2 is closed first, so it lets go
        // of the connection before PQfinish frees it.
        db2.Close();
        PQfinish(conn2);
    }
    // Dialogs recorded by an earlier test would otherwise show up in the failure text that grava()
    // builds.
    void SetUp() override { ui::Dialogs::reset(); }

    // The row of the case: its given key, else the first row the dataset shows.
    qint64 linha(db::Query& q) const {
        const Caso& c = GetParam();
        if (c.id) return c.id;
        q.First();
        return q.FieldByName(QString::fromLatin1(c.chave)).AsInteger();
    }
    void posiciona(db::Query& q, qint64 id) const {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(q.Locate(QString::fromLatin1(GetParam().chave), id)) << id;
    }
    void digita(db::Query& q, const QString& v) const {
        // A refused save leaves the row in edit, so Edit is called just from Browse and typing can
        // go on where it stopped.
        if (q.State() == db::DatasetState::Browse) q.Edit();
        q.FieldByName(QString::fromLatin1(GetParam().campo)).SetAsString(v);
    }
    static void grava(Aberto& a, db::Database& db) {
        // An Abort says nothing by itself, as its message went to a dialog. The recorded dialogs
        // are therefore added to the failure before the exception goes on. This is not the refusal
        // that recusado() waits for, which is a StaleRow.
        try {
            if (a.grava)
                a.grava(*a.q, db);
            else
                frame::GravaRegistro(*a.q, {});
        } catch (const db::Abort&) {
            ADD_FAILURE() << "refused: " << ui::Dialogs::texts().join(" | ").toStdString();
            throw;
        }
    }
    std::string gravado(qint64 id) {
        return valor(QString::fromLatin1(GetParam().leitura).arg(id)).toStdString();
    }
    // The save (or delete) of the first user must be refused as stale.
    void recusado(const std::function<void()>& salva) {
        const Caso& c = GetParam();
        try {
            salva();
            ADD_FAILURE() << "the stale write went through";
        } catch (const db::StaleRow& e) {
            // Example: for "Atenção! O Lote %1 foi alterado…" the section before "%1" is "Atenção!
            // O Lote ", and the message must start with it.
            QString esperada = c.mensagem;
            if (esperada.contains(QLatin1String("%1"))) {
                EXPECT_TRUE(e.message().startsWith(esperada.section(QStringLiteral("%1"), 0, 0)))
                    << e.message().toStdString();
            } else if (!esperada.isEmpty()) {
                EXPECT_EQ(e.message(), esperada);
            } else {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("ATENÇÃO! Operação Cancelada")))
                    << e.message().toStdString();
            }
        }
        // A refused write must also have ended its transaction; one left open would keep its locks
        // and hold up the other user.
        EXPECT_FALSE(db.InTransaction());
    }
};

}  // namespace

// The second user changes the row and saves (twice: a save from the row it just wrote
// compares the version that write returned); the first one's save and delete from the row as
// it read it are refused, and its typed value stays in edit.
TEST_P(Versoes, ASaveOrDeleteFromAChangedRowIsRefusedAndKeepsTheTypedValue) {
    const Caso& c = GetParam();
    // Both datasets are open before either user writes, so both start from the same version of the
    // row.
    Aberto primeiro = c.abre(db), segundo = c.abre(db2);
    // The key comes from the first dataset and positions both, so the two users meet on one row
    // even when the case gives no key.
    const qint64 id = linha(*primeiro.q);
    posiciona(*primeiro.q, id);
    posiciona(*segundo.q, id);

    // The second user saves both values in turn and the first user then types valorPrimeiro. In
    // the Item case the row ends as "segundo", so a stale write that got through would show up as
    // "primeiro".
    digita(*segundo.q, c.valorPrimeiro);
    grava(segundo, db2);
    digita(*segundo.q, c.valorSegundo);
    grava(segundo, db2);
    ASSERT_EQ(gravado(id), c.gravadoSegundo.toStdString());

    digita(*primeiro.q, c.valorPrimeiro);
    recusado([&] { grava(primeiro, db); });
    EXPECT_EQ(primeiro.q->State(), db::DatasetState::Edit);
    db::Query& q = *primeiro.q;
    EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.campo)).AsString().toStdString(),
              c.valorPrimeiro.toStdString())
        << "the typed value was replaced";
    EXPECT_EQ(gravado(id), c.gravadoSegundo.toStdString());

    if (!c.exclui) return;
    // Leaves edit and drops the typed value without reading the data again. The row thus still has
    // the version from the opening, and the delete must be refused for the same reason as the
    // save.
    q.Cancel();
    q.CancelUpdates();
    posiciona(q, id);
    recusado([&] { frame::ExcluiRegistroAtual(q, {}); });
    EXPECT_EQ(gravado(id), c.gravadoSegundo.toStdString())
        << "the row the other user changed stays";
    // A delete takes the row out of the dataset before the server answers, so the refusal has to
    // bring it back.
    EXPECT_TRUE(q.Locate(QString::fromLatin1(c.chave), id)) << "the row is shown again";
}

// The second user deletes the row; the first one's save from it is refused, nothing comes back.
TEST_P(Versoes, ASaveFromADeletedRowIsRefused) {
    const Caso& c = GetParam();
    if (!c.exclui) GTEST_SKIP() << "the dataset deletes no rows";
    Aberto primeiro = c.abre(db), segundo = c.abre(db2);
    const qint64 id = linha(*primeiro.q);
    posiciona(*primeiro.q, id);
    posiciona(*segundo.q, id);
    frame::ExcluiRegistroAtual(*segundo.q, {});
    ASSERT_EQ(gravado(id), "<none>");

    // The update now matches no row at all. That has to be reported as stale too, neither passing
    // as a save of nothing nor inserting the row again.
    digita(*primeiro.q, c.valorSegundo);
    recusado([&] { grava(primeiro, db); });
    EXPECT_EQ(primeiro.q->State(), db::DatasetState::Edit);
    EXPECT_EQ(gravado(id), "<none>");
}

// The case's name becomes the end of the test name, as in ".../Monitoramento". GoogleTest wants
// these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DatasetsDaOrdem, Versoes, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(i.param.nome);
                         });
