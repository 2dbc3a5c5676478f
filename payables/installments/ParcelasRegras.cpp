#include "payables/installments/ParcelasRegras.h"

#include "payables/Consultas.h"
#include "payables/titles/TituloPagarRegras.h"

#include "frame/bases/GravacaoRegistro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <libpq-fe.h>

#include <map>

namespace korva::payables {

using db::Decimal;

namespace {

// The columns an installment copies from its title as they are.
constexpr const char* kCopiadas[] = {
    "codigo_empenho",
    "codigo_fornecedor",
    "multa",
    "mora_diaria",
    "desconto",
    "tipo_desconto",
    "data_desconto",
    "sequencial_especie_titulo",
    "abatimento",
    "despesas",
    "codigo_empresa",
    "codigo_indice",
    "numero_titulo_banco",
    "codigo_objeto_custo",
    "codigo_banco",
    "desconto_diario",
    "sequencial_nota_entrada",
    "juros_multa",
    "juros_mora",
    "id_contrato",
    "valor_juros",
    "observacao",
    "modalidade_pagamento",
    "campo_livre",
    "codigo_agencia_fornecedor",
    "digito_agencia_fornecedor",
    "codigo_banco_fornecedor",
    "conta_corrente_fornecedor",
    "digito_conta_fornecedor",
    "tipo_documento",
    "finalidade_doc",
    "tipo_conta",
    "instrucao",
    "carteira",
    "fator_vencimento",
    "digito_codigo_barra",
    "nosso_numero",
};

// One installment and the copy of the title's distribution for it, in one statement: the
// lines' keys and their values for this installment go as two arrays (a new installment has
// no lines of its own yet). Returns the installment's key.
QString insereParcela() {
    QStringList copiadas, origem;
    for (const char* c : kCopiadas) {
        copiadas << QString::fromLatin1(c);
        origem << QStringLiteral("t.") + QString::fromLatin1(c);
    }
    return QStringLiteral(
               "/*PRG#6123*/ WITH parcela AS (INSERT INTO korva_fin.titulo_pagar "
               "(sequencial_titulo_pagar, numero_titulo, data_vencimento_original, "
               "data_vencimento, valor, origem, data_emissao, codigo_empresa_local, "
               "codigo_usuario, usuario_criacao, ") +
           copiadas.join(QStringLiteral(", ")) +
           QStringLiteral(
               ") SELECT nextval('korva_fin.sq_titulo_pagar'), CAST(:NUMERO AS varchar), "
               "CAST(:VENCIMENTO AS timestamp), CAST(:VENCIMENTO AS timestamp), CAST(:VALOR AS "
               "numeric), CAST(:ORIGEM AS varchar), coalesce(CAST(:EMISSAO AS timestamp), "
               "t.data_emissao), coalesce(CAST(:LOCAL AS numeric), t.codigo_empresa_local), "
               "korva.codigo_usuario(), current_user, ") +
           origem.join(QStringLiteral(", ")) +
           QStringLiteral(
               " FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = "
               ":TITULO RETURNING sequencial_titulo_pagar), custo AS (INSERT INTO "
               "korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
               "codigo_objeto_custo, codigo_empenho, origem, id_historico, valor) SELECT "
               "nextval('korva_fin.sq_custo_titulo_pagar'), p.sequencial_titulo_pagar, "
               "c.codigo_objeto_custo, c.codigo_empenho, c.origem, c.id_historico, v.valor FROM "
               "parcela p CROSS JOIN unnest(CAST(:IDS AS numeric[]), CAST(:VALORES AS "
               "numeric[])) AS v(id, valor) JOIN korva_fin.custo_titulo_pagar c ON "
               "c.id_custo_titulo_pagar = v.id) SELECT sequencial_titulo_pagar FROM parcela");
}

// A text array literal: every element quoted, so no number can split or change it.
QString literalTexto(const QStringList& itens) {
    QStringList q;
    for (QString s : itens) {
        s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        q << u'"' + s + u'"';
    }
    return u'{' + q.join(u',') + u'}';
}

void prepara(db::Query& q, db::Database& banco, const QString& sql) {
    q.setDatabase(&banco);
    q.SetSQL(sql);
}

std::optional<Decimal> decimal(const db::Field& f) {
    return Decimal::fromField(f);
}

const QString kTituloTravado = QStringLiteral(
    "/*PRG#6123*/ SELECT numero_titulo, codigo_empresa, sequencial_especie_titulo, "
    "codigo_fornecedor, origem, valor, sequencial_nota_entrada, data_baixa FROM "
    "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :TITULO FOR UPDATE");

// A run on a title of an entry invoice queues on that invoice for its rest: a lock of the
// transaction on the invoice's key (the invoice row is the materials side's, which this module
// only reads), taken before the statement that sums its titles, so the sum sees the run before.
// Both find the invoice through the title, which the statement before them locked.
const QString kTravaNota = QStringLiteral(
    "SELECT pg_advisory_xact_lock(hashtext('korva_mat.nota_entrada/' || "
    "CAST(t.sequencial_nota_entrada AS text))) FROM korva_fin.titulo_pagar t WHERE "
    "t.sequencial_titulo_pagar = :TITULO AND t.sequencial_nota_entrada IS NOT NULL");

const QString kRestoNota = QStringLiteral(
    "/*PRG#6123*/ SELECT CAST(n.valor_total AS text), CAST((SELECT coalesce(sum(x.valor), 0) "
    "FROM korva_fin.titulo_pagar x WHERE x.sequencial_nota_entrada = "
    "n.sequencial_nota_entrada) AS text) FROM korva_fin.titulo_pagar t JOIN "
    "korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada WHERE "
    "t.sequencial_titulo_pagar = :TITULO");

const QString kLinhasCusto = QStringLiteral(
    "/*PRG#6123*/ SELECT id_custo_titulo_pagar, CAST(valor AS text) FROM "
    "korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :TITULO ORDER BY "
    "id_custo_titulo_pagar");

const QString kDuplicados = QStringLiteral(
    "/*PRG#6123*/ SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE numero_titulo = ANY "
    "(CAST(:NUMEROS AS varchar[])) AND codigo_empresa = :EMPRESA AND sequencial_especie_titulo "
    "= :ESPECIE AND codigo_fornecedor = :FORNECEDOR");

// A statement with named parameters as a batch item: its text with $n, the values by name.
struct Comando {
    QStringList nomes;  // before the text, which fills it
    std::string sql;
    explicit Comando(const QString& texto) : sql(db::bindNamedParams(texto, &nomes)) {}
    db::BatchItem item(const std::map<QString, QVariant>& valores) const {
        db::BatchItem b{&sql, {}};
        for (const QString& n : nomes)
            b.params.push_back(db::ParamValue::fromVariant(valores.at(n)));
        return b;
    }
};

// What a found duplicate number throws out of the batch, which is then undone whole.
struct NumeroRepetido {};

// The duplicate check and the installments of a checked run, each with its copy of the title's
// distribution, in one round trip: a number found by the check refuses the run and nothing of
// it stays.
bool insereParcelas(db::Database& banco, const PedidoParcelas& p, int n, const Decimal& valor,
                    const Decimal& ultimo, const QString& origem,
                    const std::optional<qint64>& local, const std::vector<QDate>& vencimentos,
                    const std::map<QString, QVariant>& duplicados, db::Query& linhas,
                    ResultadoParcelas& r) {
    QStringList ids;
    std::vector<Decimal> valores;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        ids << linhas.Fields(0).AsServerText();
        valores.push_back(Decimal::parse(linhas.Fields(1).AsString().toStdString()).value_or(0));
    }
    static const Comando dup(kDuplicados), insere(insereParcela());
    std::vector<db::BatchItem> itens{dup.item(duplicados)};
    for (int i = 0; i < n; ++i) {
        const Decimal v = i == n - 1 ? ultimo : valor;
        QStringList partes;
        for (const Decimal& d : DivideCusto(valores, v)) partes << d.toQString();
        itens.push_back(insere.item({
            {QStringLiteral("NUMERO"), r.numeros[i]},
            {QStringLiteral("VENCIMENTO"), QDateTime(vencimentos[size_t(i)], QTime(0, 0))},
            {QStringLiteral("VALOR"), v.toQString()},
            {QStringLiteral("ORIGEM"), origem},
            {QStringLiteral("EMISSAO"),
             p.previsao ? QVariant(QDateTime(p.emissao, QTime(0, 0))) : QVariant()},
            {QStringLiteral("LOCAL"), local ? QVariant::fromValue<qint64>(*local) : QVariant()},
            {QStringLiteral("TITULO"), QVariant::fromValue<qint64>(p.titulo)},
            {QStringLiteral("IDS"), u'{' + ids.join(u',') + u'}'},
            {QStringLiteral("VALORES"), u'{' + partes.join(u',') + u'}'},
        }));
    }
    try {
        banco.execBatch(itens, {}, [&](int i, PGresult* res) {
            if (i == 0) {
                if (PQntuples(res) > 0) throw NumeroRepetido{};
                return;
            }
            r.ultima = QByteArray(PQgetvalue(res, 0, 0)).toLongLong();
            r.valorUltima = i == n ? ultimo : valor;
        });
    } catch (const NumeroRepetido&) {
        r.ultima = 0;
        return false;
    }
    return true;
}

}  // namespace

bool NumeroTituloRepetido(const db::ServerError& e) {
    return e.sqlState() == u"23505" && e.constraint() == u"uk_titulo_pagar_numero";
}

QDate AdicionaMeses(const QDate& d, int meses) {
    if (!d.isValid()) return {};
    const QDate primeiro = QDate(d.year(), d.month(), 1).addMonths(meses);
    const bool ultimoDia = d.day() == d.daysInMonth();
    const int dia = ultimoDia ? primeiro.daysInMonth() : qMin(d.day(), primeiro.daysInMonth());
    return QDate(primeiro.year(), primeiro.month(), dia);
}

std::vector<QDate> Vencimentos(ModoVencimento modo, const QDate& base, int n, int prazoDias) {
    std::vector<QDate> v;
    QDate d = base;
    for (int i = 1; i <= n; ++i) {
        switch (modo) {
            case ModoVencimento::ProjecaoDias:
                d = d.addDays(prazoDias);
                break;
            case ModoVencimento::DiaFixo:
                d = AdicionaMeses(base, i);
                break;
            case ModoVencimento::DataFixa:
                d = base;
                break;
        }
        v.push_back(d);
    }
    return v;
}

std::optional<int> Inteiro(const QString& texto) {
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!inteiro.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

QStringList NumerosParcelas(const QString& numero, int n) {
    QString copia = numero;
    copia.replace(u'/', u'-');
    const qsizetype primeiro = copia.indexOf(u'-');
    QString prefixo, sufixo, parcela;
    if (primeiro < 0) {
        // No installment in the number: the title is installment 1.
        prefixo = numero;
        parcela = QStringLiteral("1");
    } else {
        const qsizetype segundo = copia.indexOf(u'-', primeiro + 1);
        prefixo = numero.left(primeiro);
        if (segundo >= 0) {
            sufixo = numero.mid(segundo + 1, 100);
            parcela = numero.mid(primeiro + 1, segundo - primeiro - 1).trimmed();
        } else {
            parcela = numero.mid(primeiro + 1).trimmed();
        }
        if (parcela.isEmpty()) parcela = QStringLiteral("1");
    }
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,15}$"));
    qint64 c = digitos.match(parcela).hasMatch() ? parcela.toLongLong() + 1 : 1;
    QStringList numeros;
    for (int i = 1; i <= n; ++i, ++c)
        numeros << prefixo + u'-' + QString::number(c) +
                       (sufixo.isEmpty() ? QString() : QStringLiteral("/") + sufixo);
    return numeros;
}

Decimal ValorUltimaParcela(const std::optional<Decimal>& totalNota, const Decimal& somaTitulos,
                           const Decimal& valor, int n) {
    if (!totalNota) return valor;
    const Decimal resto = *totalNota - somaTitulos - valor * Decimal(n - 1);
    return resto > Decimal() ? resto : valor;
}

std::vector<Decimal> DivideCusto(const std::vector<Decimal>& linhas, const Decimal& valorParcela) {
    std::vector<Decimal> v = linhas;
    if (v.empty()) return v;
    Decimal soma;
    for (const Decimal& d : linhas) soma += d;
    v.back() -= soma - valorParcela;
    return v;
}

std::optional<QString> RecusaValorNaNota(qint64 titulo, const Decimal& anterior,
                                         const Decimal& valor) {
    if (!(valor > anterior)) return std::nullopt;
    Consulta(kTravaNota, {{"TITULO", titulo}});
    const auto nota = Registro(
        QStringLiteral("/*PRG#6123*/ SELECT n.nota_entrada, CAST(n.valor_total AS text), "
                       "CAST(sum(x.valor) AS text), count(*) FROM korva_fin.titulo_pagar t JOIN "
                       "korva_mat.nota_entrada n ON n.sequencial_nota_entrada = "
                       "t.sequencial_nota_entrada JOIN korva_fin.titulo_pagar x ON "
                       "x.sequencial_nota_entrada = n.sequencial_nota_entrada WHERE "
                       "t.sequencial_titulo_pagar = :TITULO AND n.valor_total IS NOT NULL GROUP "
                       "BY n.nota_entrada, n.valor_total"),
        {{"TITULO", titulo}});
    // An invoice paid by this title alone shares nothing out.
    if (!nota || nota->at(3).toLongLong() < 2) return std::nullopt;
    const auto d = [](const QVariant& v) {
        return Decimal::parse(v.toString().toStdString()).value_or(Decimal());
    };
    const Decimal total = d(nota->at(1)), soma = d(nota->at(2));
    if (!(soma > total)) return std::nullopt;
    return MsgParcelas::ValorNota.arg(nota->at(0).toString(), db::formatMoney(soma),
                                      db::formatMoney(total));
}

ResultadoParcelas GeraParcelas(db::Database& banco, const PedidoParcelas& p) {
    ResultadoParcelas r;
    const auto recusa = [&r](const QString& m, CampoParcelas campo = CampoParcelas::Nenhum,
                             bool aviso = false) {
        r.recusa = m;
        r.aviso = aviso;
        r.campo = campo;
        return r;
    };
    using C = CampoParcelas;
    // Every check comes before the first write.
    if (p.quantidade.trimmed().isEmpty())
        return recusa(MsgParcelas::DigiteQuantidade, C::Quantidade);
    const std::optional<int> n = Inteiro(p.quantidade);
    if (!n) return recusa(MsgParcelas::InteiroInvalido.arg(p.quantidade.trimmed()), C::Quantidade);
    if (*n <= 0) return recusa(MsgParcelas::QuantidadeZero, C::Quantidade);
    int prazo = 0;
    if (p.modo == ModoVencimento::ProjecaoDias) {
        const std::optional<int> d = Inteiro(p.prazo);
        if (!d) return recusa(MsgParcelas::InteiroInvalido.arg(p.prazo.trimmed()), C::Prazo);
        prazo = *d;
    }
    std::optional<qint64> local;
    if (p.previsao) {
        if (p.empresaLocal.trimmed().isEmpty())
            return recusa(MsgParcelas::EmpresaLocal, C::EmpresaLocal);
        const std::optional<int> e = Inteiro(p.empresaLocal);
        if (!e)
            return recusa(MsgParcelas::InteiroInvalido.arg(p.empresaLocal.trimmed()),
                          C::EmpresaLocal);
        local = *e;
        if (!p.emissao.isValid()) return recusa(MsgParcelas::DataEmissao, C::Emissao);
    }

    // The source title is read and locked inside the run's transaction, and the duplicate
    // check made there: a second run on the same title waits for the first and then finds its
    // numbers. The unique index on the number refuses what a run from elsewhere might still
    // store in between.
    bool recusada = false;
    try {
        frame::ExecutaEmTransacao(
            banco,
            [&] {
                // The title locked, its invoice's rest and its distribution, in one round trip.
                db::Query t, trava, resto, linhas;
                prepara(t, banco, kTituloTravado);
                prepara(trava, banco, kTravaNota);
                prepara(resto, banco, kRestoNota);
                prepara(linhas, banco, kLinhasCusto);
                std::vector<db::Query*> leituras{&t};
                if (!p.previsao) leituras.insert(leituras.end(), {&trava, &resto});
                leituras.push_back(&linhas);
                for (db::Query* q : leituras)
                    q->ParamByName(QStringLiteral("TITULO")).SetValue(p.titulo);
                db::Query::OpenTogether(leituras);
                if (t.IsEmpty())
                    throw db::Error(
                        QCoreApplication::translate("ParcelasRegras", "Título %1 não encontrado!")
                            .arg(p.titulo));
                if (!t.Fields(7).IsNull()) {
                    recusada = true;
                    recusa(MsgParcelas::TituloLiquidado);
                    return;
                }
                // The installments repeat the title's value: one the title may not hold (a
                // title stored before the database refused it) makes none.
                if (const auto m = RecusaValorTitulo(decimal(t.Fields(5)), 2)) {
                    recusada = true;
                    recusa(*m);
                    return;
                }
                const Decimal valor = decimal(t.Fields(5)).value_or(Decimal());
                const QString origem = p.previsao ? QStringLiteral("P") : t.Fields(4).AsString();
                r.numeros = NumerosParcelas(t.Fields(0).AsString(), *n);
                const std::vector<QDate> vencimentos = Vencimentos(p.modo, p.base, *n, prazo);
                Decimal ultimo = valor;
                if (!p.previsao && !resto.IsEmpty() && !resto.Fields(0).IsNull())
                    ultimo = ValorUltimaParcela(
                        Decimal::parse(resto.Fields(0).AsString().toStdString()),
                        Decimal::parse(resto.Fields(1).AsString().toStdString()).value_or(0), valor,
                        *n);
                const std::map<QString, QVariant> duplicados{
                    {QStringLiteral("NUMEROS"), literalTexto(r.numeros)},
                    {QStringLiteral("EMPRESA"), t.Fields(1).Value()},
                    {QStringLiteral("ESPECIE"), t.Fields(2).Value()},
                    {QStringLiteral("FORNECEDOR"), t.Fields(3).Value()},
                };
                if (!insereParcelas(banco, p, *n, valor, ultimo, origem, local, vencimentos,
                                    duplicados, linhas, r)) {
                    recusada = true;
                    recusa(MsgParcelas::Duplicado, C::Nenhum, true);
                }
            },
            [&r] { r.ultima = 0; });
    } catch (const db::ServerError& e) {
        if (!NumeroTituloRepetido(e)) throw;
        // Another run stored one of the numbers after this run's check: nothing of this one
        // stays, and it is refused as a duplicate.
        r.ultima = 0;
        return recusa(MsgParcelas::Duplicado, C::Nenhum, true);
    }
    if (recusada) {
        r.ultima = 0;
        return r;
    }
    r.criadas = *n;
    return r;
}

}  // namespace korva::payables
