/*
 * Makes up carcass weighings for a slaughter lot, writes them and can take them back. The weight
 * and numbering functions are plain arithmetic on their arguments; Executa joins them with the
 * database helpers in one transaction: lock the lot, count, check the limit, draw, classify,
 * write, spread the qualities, note the row versions. Desfaz works from the Resultado that Executa
 * returned, so the caller has to keep it unchanged. Both begin with the lot's lock, and both
 * refuse by throwing Recusa out of the transaction block.
 */
#include "orders/weighing/GeraPesagem.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/weighing/PesagemSql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace korva::orders::pesagem {

namespace {

// Binds a weight as decimal text, which the statement casts to numeric, so no binary
// floating-point value is bound.
QVariant texto(const Decimal& d) {
    return QVariant(d.toQString());
}

int parteInteira(const Decimal& d) {
    return int(d.rescaled(0, db::Rounding::Down).units());
}

struct Classificacao {
    qint64 id;
    Decimal inicial, final_;
};

// Keeps the statement's id order, which decides in Executa when ranges overlap: the first one that
// fits is taken.
std::vector<Classificacao> leClassificacoes(db::Database& db, qint64 especie) {
    Consulta c(db, sql::ClassificacoesDaEspecie);
    db::Query& q = c.p("ID_ESPECIE_GADO", especie).abre();
    std::vector<Classificacao> v;
    for (q.First(); !q.Eof(); q.Next())
        v.push_back({q.FieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).AsInteger(),
                     Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("PESO_INICIAL"))),
                     Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("PESO_FINAL")))});
    return v;
}

// Serves the refusal message, so a species without a row is shown by its id instead of raising a
// second error.
QString descricaoEspecie(db::Database& db, qint64 especie) {
    Consulta c(db, sql::DescricaoEspecie);
    db::Query& q = c.p("ID_ESPECIE_GADO", especie).abre();
    return q.IsEmpty() ? QString::number(especie) : q.Fields(0).AsString();
}

// The ascending order matters: a replacement writes its head i over element i of this list.
std::vector<qint64> idsDoLote(db::Database& db, qint64 idLote) {
    Consulta c(db, sql::PesagensDoLotePorId);
    db::Query& q = c.p("ID_LOTE_ABATE", idLote).abre();
    std::vector<qint64> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.Fields(0).AsInteger());
    return ids;
}

// Declared ahead because distribuiQualidades uses it before its definition.
QString listaIds(const std::vector<qint64>& ids);

// The k lightest second halves of the lot take the qualities of the list in order; the
// weighings that were there before the run (not in `inseridos`) are recorded as they were.
std::vector<QualidadeAnterior> distribuiQualidades(db::Database& db, qint64 idLote, int k,
                                                   const std::vector<qint64>& inseridos) {
    std::vector<QualidadeAnterior> anteriores;
    // Runs of up to three heads end here, since 30 % of 3 gives 0 whole heads.
    if (k <= 0) return anteriores;
    Consulta qualidades(db, sql::QualidadesDistribuidas);
    db::Query& ql = qualidades.abre();
    std::vector<qint64> lista;
    for (ql.First(); !ql.Eof(); ql.Next()) lista.push_back(ql.Fields(0).AsInteger());
    if (lista.empty()) return anteriores;
    Consulta pesagens(db, sql::PesagensDoLotePorPeso2);
    db::Query& p = pesagens.p("ID_LOTE_ABATE", idLote).abre();
    const std::unordered_set<qint64> daExecucao(inseridos.begin(), inseridos.end());
    std::vector<qint64> ids, novas;
    int i = 0;
    for (p.First(); !p.Eof() && i < k; p.Next(), ++i) {
        const qint64 id = p.Fields(0).AsInteger();
        // Weighings inserted by this run need no record, as an undo deletes them. For older ones
        // the values are taken now, before the update below overwrites them.
        if (!daExecucao.count(id))
            anteriores.push_back({id, p.Fields(1).Value(), p.Fields(2).Value()});
        ids.push_back(id);
        // When k exceeds the list, its last quality is repeated: with qualities 1, 2, 3 and k = 5
        // the weighings get 1, 2, 3, 3, 3.
        novas.push_back(lista[std::min<size_t>(size_t(i), lista.size() - 1)]);
    }
    // The orders:: prefix is needed, because inside this namespace plain Executa finds the
    // generation run. Ids and qualities were pushed in step, as the statement pairs them by
    // position.
    if (!ids.empty())
        orders::Executa(sql::AtualizaQualidades,
                        {{"IDS", listaIds(ids)}, {"QUALIDADES", listaIds(novas)}}, &db);
    return anteriores;
}

// Builds the array text that the statements cast to numeric[]: 7, 8 and 12 become {7,8,12}.
QString listaIds(const std::vector<qint64>& ids) {
    QStringList l;
    l.reserve(qsizetype(ids.size()));
    for (qint64 id : ids) l << QString::number(id);
    return u'{' + l.join(u',') + u'}';
}

// The version of each weighing of `ids` as the database holds it now (locked when asked).
std::vector<std::pair<qint64, qint64>> versoes(db::Database& db, const std::vector<qint64>& ids,
                                               bool trava) {
    std::vector<std::pair<qint64, qint64>> v;
    if (ids.empty()) return v;
    // Locking in id order makes sessions that use this function take shared rows in the same
    // sequence, so they wait for each other rather than deadlock.
    Consulta c(db,
               sql::VersoesPesagens +
                   (trava ? QStringLiteral(" ORDER BY id_carcaca_pesagem FOR UPDATE") : QString()));
    db::Query& q = c.p("IDS", listaIds(ids)).abre();
    for (q.First(); !q.Eof(); q.Next())
        v.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsInteger());
    // Sorted pairs let Desfaz compare two results with a plain !=, whatever order the rows arrived
    // in.
    std::sort(v.begin(), v.end());
    return v;
}

// Waits while another transaction holds the lot's lock, then holds it until its own transaction
// ends. Call it before reading the lot's weighings, or the counts may be out of date when used.
void travaLote(db::Database& db, qint64 idLote) {
    Consulta c(db, sql::TravaLote);
    if (c.p("ID_LOTE_ABATE", idLote).abre().IsEmpty())
        throw Recusa(
            QCoreApplication::translate("TF_GeraPesagemCarcaca", "Lote Abate %1 não encontrado!")
                .arg(idLote));
}

// Inserts the heads from `de` on, in order, a block of heads to a statement; their keys in the
// heads' order.
std::vector<qint64> inserePesagens(db::Database& db, const Execucao& e,
                                   const std::vector<Carcaca>& carcacas,
                                   const std::vector<qint64>& classificacoes, size_t de) {
    constexpr size_t kBloco = 1000;
    std::vector<qint64> ids;
    // The inner min keeps the unsigned subtraction from wrapping when `de` lies beyond the end; 12
    // heads with `de` = 10 reserve 2.
    ids.reserve(carcacas.size() - std::min(de, carcacas.size()));
    // With 2500 heads and `de` = 0 this sends three statements: heads 0-999, 1000-1999 and
    // 2000-2499.
    for (size_t inicio = de; inicio < carcacas.size(); inicio += kBloco) {
        const size_t fim = std::min(carcacas.size(), inicio + kBloco);
        QStringList classes, numeros1, numeros2, pesos1, pesos2;
        for (size_t i = inicio; i < fim; ++i) {
            classes << QString::number(classificacoes[i]);
            numeros1 << QString::number(carcacas[i].carcaca1);
            numeros2 << QString::number(carcacas[i].carcaca2);
            pesos1 << carcacas[i].peso1.toQString();
            pesos2 << carcacas[i].peso2.toQString();
        }
        const auto arranjo = [](const QStringList& l) { return u'{' + l.join(u',') + u'}'; };
        Consulta ins(db, sql::InserePesagens);
        db::Query& q = ins.p("ID_LOTE_ABATE", e.idLote)
                           .p("ID_ESPECIE_GADO", e.idEspecie)
                           .p("CLASSIFICACOES", arranjo(classes))
                           .p("CARCACAS1", arranjo(numeros1))
                           .p("CARCACAS2", arranjo(numeros2))
                           .p("PESOS1", arranjo(pesos1))
                           .p("PESOS2", arranjo(pesos2))
                           .abre();
        // SQL promises no order for returned rows, so keys are matched by the first half's number.
        // That number rises by 2 per head and so is unique within the run.
        std::unordered_map<qint64, qint64> porNumero;
        for (q.First(); !q.Eof(); q.Next())
            porNumero[q.Fields(1).AsInteger()] = q.Fields(0).AsInteger();
        // Puts the keys back in the heads' order; at() throws if a head has no returned row, which
        // leaves the transaction block with an error instead of a wrong key.
        for (size_t i = inicio; i < fim; ++i) ids.push_back(porNumero.at(carcacas[i].carcaca1));
    }
    return ids;
}

}  // namespace

Sorteio SorteioSemeado(std::optional<quint32> semente) {
    // std::function needs a copyable callable, so the generator sits behind a shared pointer:
    // copies of the source continue one sequence instead of each repeating it.
    auto gerador = std::make_shared<std::mt19937>(
        semente.value_or(quint32(QDateTime::currentMSecsSinceEpoch())));
    return [gerador](int n) {
        // The distribution requires its lower bound not to exceed the upper one, so n <= 0 has to
        // be answered before the range 0 to n - 1 is built.
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(*gerador);
    };
}

// A fraction of exactly 0.5 takes the middle branch and comes back unchanged: 95.5 gives 95 + 0.5.
Decimal MeioQuilo(const Decimal& peso) {
    const Decimal inteiro = peso.rescaled(0, db::Rounding::Down);
    const Decimal fracao = peso - inteiro;
    if (fracao.isZero()) return peso;
    if (fracao <= Decimal::fromUnits(5, 1)) return inteiro + Decimal::fromUnits(5, 1);
    return inteiro + Decimal(1);
}

std::vector<Carcaca> GeraCarcacas(int cabecas, const Decimal& media, int numeroCarcaca,
                                  const Sorteio& sorteio) {
    // With an average of 100 the margin is 20 and the band runs from 80 to 120.
    const Decimal percentual = media * Decimal::fromUnits(20, 2);
    const Decimal minimo = media - percentual, maximo = media + percentual;
    std::vector<Carcaca> v;
    v.reserve(size_t(std::max(cabecas, 0)));
    for (int i = 0; i < cabecas; ++i) {
        Carcaca c;
        c.carcaca1 = numeroCarcaca + 1;
        c.carcaca2 = numeroCarcaca + 2;
        numeroCarcaca += 2;
        // The single head keeps the average as given, without lifting it to a half kilo.
        if (cabecas == 1) {
            c.peso1 = c.peso2 = media;
        } else {
            // For an average of 100 the bound is 360, so r is 0 to 359 and adds 0 to 35.9 kg to
            // 80. A draw of 152 gives 95.2, stored as 95.5.
            const int r = sorteio(parteInteira(maximo * Decimal(3)));
            Decimal calculado = Decimal::fromUnits(r, 1) + minimo;
            c.peso1 = MeioQuilo(calculado);
            // Side B builds on the unlifted 95.2, not on the stored 95.5: the bound is 95, and a
            // draw of 94 adds 0.94, giving 96.14, stored as 96.5. The addition is not negative, so
            // side B is at least as heavy as side A. The second draw must follow the first, as its
            // bound depends on it.
            const int r2 = sorteio(parteInteira(calculado));
            calculado = Decimal::fromUnits(r2, 2) + calculado;
            c.peso2 = MeioQuilo(calculado);
        }
        v.push_back(c);
    }
    return v;
}

int NumeroInicial(Modo modo, const PesagensLote& lote) {
    switch (modo) {
        case Modo::Nova:
            return 0;
        case Modo::Acrescenta:
            return lote.maiorCarcaca;
        case Modo::Substitui:
            // GeraCarcacas adds 1 and 2 to the start, so a first weighing with halves 11 and 12
            // gives 10 and the replacement begins at 11 again.
            return lote.maiorCarcacaPrimeira - 2;
    }
    return 0;
}

bool CabecasCabem(Modo modo, int cabecas, const PesagensLote& lote, int quantidadePrevista) {
    switch (modo) {
        case Modo::Nova:
            return cabecas <= quantidadePrevista;
        case Modo::Acrescenta:
            return cabecas + lote.quantidade <= quantidadePrevista;
        case Modo::Substitui:
            // This is the larger of the two counts: 40 weighings replaced by 45 heads count as 45,
            // by 30 heads still as 40, because a replacement deletes none.
            return lote.quantidade + std::max(0, cabecas - lote.quantidade) <= quantidadePrevista;
    }
    return false;
}

int CabecasOutrasQualidades(int cabecas) {
    // Multiplies before dividing, since 30 / 100 alone would be 0 in integers; 10 heads give 3, 19
    // give 5.
    return cabecas * 30 / 100;
}

// Needs no test for an empty result: the statement aggregates without grouping and so returns one
// row even for a lot without weighings, with zeros.
PesagensLote LePesagensLote(db::Database& db, qint64 idLote) {
    Consulta c(db, sql::ResumoPesagensLote);
    db::Query& q = c.p("ID_LOTE_ABATE", idLote).abre();
    PesagensLote l;
    l.quantidade = int(q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger());
    l.maiorCarcaca = int(q.FieldByName(QStringLiteral("MAIOR_CARCACA")).AsInteger());
    l.maiorCarcacaPrimeira =
        int(q.FieldByName(QStringLiteral("MAIOR_CARCACA_PRIMEIRA")).AsInteger());
    return l;
}

Resultado Executa(db::Database& db, const Execucao& e, const Sorteio& sorteio) {
    Resultado r;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            // Clears the result inside the block, so that a repeated pass would not add to the ids
            // of an earlier one.
            r = {};
            // The lot stays locked to the end: no other run numbers its halves meanwhile.
            travaLote(db, e.idLote);
            // Everything that can refuse comes before the first write.
            const PesagensLote lote = LePesagensLote(db, e.idLote);
            // Decided under the lock: if weighings exist by now, a new run becomes an append and
            // numbers on from the highest half instead of starting at 1 again.
            const Modo modo =
                e.modo == Modo::Nova && lote.quantidade > 0 ? Modo::Acrescenta : e.modo;
            if (e.quantidadePrevista >= 0 &&
                !CabecasCabem(modo, e.cabecas, lote, e.quantidadePrevista))
                throw Recusa(QCoreApplication::translate(
                    "TF_GeraPesagemCarcaca",
                    "Valor ultrapassa a Quantidade de Cabeças existente no Lote!"));
            const std::vector<Carcaca> carcacas =
                GeraCarcacas(e.cabecas, e.media, NumeroInicial(modo, lote), sorteio);
            const std::vector<Classificacao> faixas = leClassificacoes(db, e.idEspecie);
            std::vector<qint64> classificacoes;
            for (const Carcaca& c : carcacas) {
                const Decimal total = c.peso1 + c.peso2;
                // Both limits belong to the range, so a total equal to the end of one and the
                // start of the next goes to the lower id. A total in a gap between ranges finds
                // none and refuses the run.
                auto f = std::find_if(faixas.begin(), faixas.end(), [&](const Classificacao& k) {
                    return total >= k.inicial && total <= k.final_;
                });
                if (f == faixas.end())
                    throw Recusa(
                        QCoreApplication::translate(
                            "TF_GeraPesagemCarcaca",
                            "Atenção! Classificação Pesagem não localizada! Espécie: "
                            "%1 Peso: %2")
                            .arg(descricaoEspecie(db, e.idEspecie), db::formatFixed(total, 2)));
                classificacoes.push_back(f->id);
            }
            const std::vector<qint64> existentes =
                modo == Modo::Substitui ? idsDoLote(db, e.idLote) : std::vector<qint64>{};

            if (e.dataAbate.isValid())
                orders::Executa(sql::InicioDoAbate,
                                {{"DATA_INICIO", e.dataAbate}, {"ID_LOTE_ABATE", e.idLote}}, &db);
            // With 10 weighings and 12 heads, 10 are overwritten and 2 inserted; with 8 heads, 8
            // are overwritten and the last 2 keep their numbers and weights.
            const size_t substituidas = std::min(existentes.size(), carcacas.size());
            for (size_t i = 0; i < substituidas; ++i) {
                const Carcaca& c = carcacas[i];
                orders::Executa(sql::SubstituiPesagem,
                                {{"ID_CLASSIFICACAO_PESAGEM", classificacoes[i]},
                                 {"CARCACA1", c.carcaca1},
                                 {"CARCACA2", c.carcaca2},
                                 {"PESO1", texto(c.peso1)},
                                 {"PESO2", texto(c.peso2)},
                                 {"ID_LOTE_ABATE", e.idLote},
                                 {"ID_ESPECIE_GADO", e.idEspecie},
                                 {"ID_CARCACA_PESAGEM", existentes[i]}},
                                &db);
                ++r.substituidos;
            }
            // The new weighings (a replacement with more heads than weighings adds the rest),
            // many heads to a statement.
            r.inseridos = inserePesagens(db, e, carcacas, classificacoes, substituidas);
            // Has to follow the inserts, because it ranks all weighings of the lot: 10 heads
            // appended to 50 give k = 3, the three lightest second halves of the 60, which may be
            // older ones.
            r.qualidades =
                distribuiQualidades(db, e.idLote, CabecasOutrasQualidades(e.cabecas), r.inseridos);
            if (modo == Modo::Substitui) {
                r.qualidades.clear();  // a replacement is not undone
                return;
            }
            std::vector<qint64> tocados = r.inseridos;
            for (const QualidadeAnterior& a : r.qualidades) tocados.push_back(a.idCarcacaPesagem);
            // Read after the last write, since each update gives a row a new version. No lock is
            // asked for: this transaction wrote these rows itself and holds them already.
            r.versoes = versoes(db, tocados, false);
        },
        {});
    return r;
}

int Desfaz(db::Database& db, qint64 idLote, const Resultado& r) {
    int apagados = 0;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            apagados = 0;
            travaLote(db, idLote);
            std::vector<qint64> ids;
            for (const auto& v : r.versoes) ids.push_back(v.first);
            std::vector<std::pair<qint64, qint64>> esperadas = r.versoes;
            std::sort(esperadas.begin(), esperadas.end());
            // A deleted weighing shortens the list and a changed one has another version, so
            // either makes the comparison fail. The rows stay locked from here on, so none can
            // change between this check and the writes below.
            if (versoes(db, ids, true) != esperadas)
                throw Recusa(
                    QCoreApplication::translate("TF_GeraPesagemCarcaca", kPesagensAlteradas));
            for (const QualidadeAnterior& a : r.qualidades)
                orders::Executa(sql::RestauraQualidade,
                                {{"ID_QUALIDADE_CARCACA", a.qualidade},
                                 {"ID_TIPIFICACAO_GADO", a.tipificacao},
                                 {"ID_CARCACA_PESAGEM", a.idCarcacaPesagem}},
                                &db);
            for (qint64 id : r.inseridos) {
                db::Query q;
                q.setDatabase(&db);
                q.SetSQL(sql::ExcluiPesagem);
                q.ParamByName(QStringLiteral("ID_CARCACA_PESAGEM")).SetValue(id);
                q.ExecSQL();
                // Counts the rows really deleted, which is the number the caller gets back.
                apagados += q.RowsAffected();
            }
        },
        {});
    return apagados;
}

}  // namespace korva::orders::pesagem
