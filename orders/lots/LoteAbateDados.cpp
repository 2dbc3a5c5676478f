/*
 * Runs the SQL behind the slaughter lots of a cattle purchase order: loading lots, checking
 * whether one may be entered, released or cancelled, and saving price lines, weight agreements and
 * dead-animal records. Rows are read through parameterised queries, and the figures come from
 * calculation functions such as totaisLote and pesoLiquido. Editable queries are prepared first,
 * then opened per order or lot, and their updates carry a check that refuses a row someone else
 * changed. A price line goes from AntesDeGravarLinhaPreco through Post and EscreveLinhaPreco to
 * CommitUpdates, and an error on the way puts it back in edit.
 */
#include "orders/lots/LoteAbateDados.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

using Params = std::vector<std::pair<QString, QVariant>>;

// ---------------------------------------------------------------- helpers

namespace {

// Pairs are bound by name, so their order in the list is free. Callers set the SQL text first,
// since the names refer to its placeholders.
void defineParametros(db::Query& q, const Params& params) {
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
}

// The condition lives entirely in the SQL: one returned row is enough for true, and its values are
// not looked at.
bool temLinha(db::Database& db, const QString& sql, const Params& params) {
    auto q = AbreComParametros(db, sql, params);
    return !q->IsEmpty();
}

// Compares with the value held before the edit, so a field typed over with the same value does not
// count as changed.
bool mudou(const db::Field& f) {
    return f.Value() != f.OldValue();
}

// The window where a new lot of a received order is entered, by its caption.
constexpr TextoTraduzivel kProgramaEscala{
    "LoteAbateDados", QT_TRANSLATE_NOOP("LoteAbateDados", "\"Altera Escala do Abate\"")};

}  // namespace

// Returns the affected row count. The callers here ignore it and rely on exceptions for failures,
// so a statement that matches nothing passes unnoticed.
int ExecutaComParametros(db::Database& db, const QString& sql, const Params& params) {
    db::Query q;
    q.setDatabase(&db);
    q.SetSQL(sql);
    defineParametros(q, params);
    q.ExecSQL();
    return q.RowsAffected();
}

// The caller owns the returned query, already open. It was given the address of the database,
// which must therefore outlive it.
std::unique_ptr<db::Query> AbreComParametros(db::Database& db, const QString& sql,
                                             const Params& params) {
    auto q = std::make_unique<db::Query>();
    q->setDatabase(&db);
    q->SetSQL(sql);
    defineParametros(*q, params);
    q->Open();
    return q;
}

// A null field becomes an empty QVariant instead of an empty text, so that an unset column is not
// bound as a string.
QVariant ValorDoCampo(const db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsServerText());
}

QVariant ValorAntigoDoCampo(const db::Field& f) {
    return f.OldValue();
}

// Derives the parameters from the placeholders in the SQL itself. A name starting with OLD_ takes
// the field's value from before the edit, any other name the current one: OLD_TOTAL binds the old
// value of TOTAL, while TOTAL binds the new. The statement has to return the new row version,
// which is handed back for the caller to put into the row.
db::Cell GravaVerificando(db::Database& db, const QString& sql, const db::Dataset& linha,
                          const QString& seNenhuma) {
    QStringList nomes;
    db::bindNamedParams(sql, &nomes);
    const QString versao = QStringLiteral("OLD_") + db::kRowVersionField;
    // Checked before anything is sent: an update that does not compare the old version could
    // silently overwrite another user's change.
    if (!nomes.contains(versao, Qt::CaseInsensitive))
        throw db::Error(QCoreApplication::translate(
                            "LoteAbateDados", "A gravação não confere a versão do registro (:%1)")
                            .arg(versao));
    Params params;
    for (const QString& nome : nomes) {
        const bool antigo = nome.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        // mid(4) drops the four characters of OLD_, leaving the name of the field itself.
        const db::Field& f = linha.FieldByName(antigo ? nome.mid(4) : nome);
        params.emplace_back(nome, antigo ? ValorAntigoDoCampo(f) : ValorDoCampo(f));
    }
    auto q = AbreComParametros(db, sql, params);  // RETURNING the new version
    // No row back means the update matched nothing: the row no longer has the version that was
    // read, or is gone. The exception lets a surrounding transaction undo its other work.
    if (q->IsEmpty()) throw db::StaleRow(seNenhuma);
    const db::Field& nova = q->FieldByName(db::kRowVersionField);
    return nova.IsNull() ? db::Cell{} : db::Cell{false, nova.AsServerText().toStdString()};
}

namespace {

// An update object of one row kind whose modify is `sql`; a stale row is refused with
// `mensagem` naming the row by `chave`.
void atualizacaoVerificada(db::Query& q, db::UpdateSQL& upd, const QString& nome,
                           const QString& sql, const QString& mensagem, const QString& chave) {
    upd.Name = nome;
    upd.ModifySQL = QStringList{sql};
    upd.StaleMessage = mensagem;
    upd.StaleKeyField = chave;
    // The query is given this address, so the update object must live for as long as the query can
    // still apply changes.
    q.UpdateObject = &upd;
}

}  // namespace

// ---------------------------------------------------------------- the lot grid

void PreparaLoteAbate(db::Query& lotes, db::UpdateSQL& upd) {
    lotes.SetSQL(sql::LoteAbate);
    lotes.CachedUpdates = true;
    atualizacaoVerificada(lotes, upd, QStringLiteral("UPD_LoteAbate"), sql::AtualizaLoteAbate,
                          MsgLoteAlteradoPorOutro, QStringLiteral("numero_lote"));
}

// The query is closed first so that opening it again fetches the rows of the new order instead of
// keeping the previous ones.
void AbreLoteAbate(db::Query& lotes, qint64 idOrdemCompra) {
    lotes.Close();
    lotes.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(idOrdemCompra);
    lotes.Open();
}

// Makes two reads, the lot's price lines and then the producer's bonus percentages, and leaves the
// arithmetic to totaisLote. Null weights, prices and heads are read as 0, while a null percentage
// stays empty, so that a missing bonus can be told apart from a bonus of 0.
TotaisLote TotalLAPreco(db::Database& db, qint64 idLote, const ParametrosTotal& p) {
    const Params lote = {{QStringLiteral("ID_LOTE_ABATE"), idLote}};
    auto q = AbreComParametros(db, sql::LinhasTotalLAPreco, lote);
    std::vector<LinhaTotal> linhas;
    linhas.reserve(std::size_t(q->RecordCount()));
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back(
            {q->FieldByName(QStringLiteral("especie_nota")).AsInteger(),
             Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("peso_liquido"))),
             Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("valor_unitario"))),
             Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("quantidade_acerto")))});
    auto b = AbreComParametros(db, sql::BonusPecuaristaLote, lote);
    PercentuaisBonus bonus;
    // Without a bonus row the percentages keep their default state, and the totals are still
    // computed.
    if (!b->IsEmpty()) {
        auto perc = [&](const char* nome) {
            return Decimal::fromField(b->FieldByName(QLatin1String(nome)));
        };
        bonus = {perc("bonus_fidelidade"), perc("bonus_ue"), perc("bonus_peso"),
                 perc("bonus_acabamento"), perc("bonus_idade")};
    }
    return totaisLote(linhas, bonus, p);
}

// ---------------------------------------------------------------- checks of the lots

bool LancarLoteAbatePreco(db::Database& db, qint64 idOrdemCompra) {
    const Params p = {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}};
    if (temLinha(db, sql::RecebimentoDaOrdem, p)) {
        ui::AtencaoBox(QCoreApplication::translate("LoteAbateDados",
                                                   "Esta Ordem de Compra já foi recebida.\rCaso "
                                                   "deseje incluir um novo lote, faça através do "
                                                   "programa %1")
                           .arg(kProgramaEscala.texto()));
        return false;
    }
    if (temLinha(db, sql::LoteDaOrdem, p)) {
        ui::AtencaoBox(QCoreApplication::translate(
                           "LoteAbateDados",
                           "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso "
                           "deseje incluir um novo lote, somente será possível após o "
                           "Recebimento do Gado, através do programa %1")
                           .arg(kProgramaEscala.texto()));
        return false;
    }
    return true;
}

// A lot that the query does not find is refused just like one that is still open; passing takes a
// row with encerrado equal to 1.
bool VerificaLoteEncerrado(db::Database& db, qint64 idLote) {
    auto q = AbreComParametros(db, sql::LoteEncerrado, {{QStringLiteral("ID_LOTE_ABATE"), idLote}});
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("encerrado")).AsInteger() == 1) return true;
    ui::AtencaoBox(
        QCoreApplication::translate("LoteAbateDados",
                                    "Atenção!! \r\rEste lote não pode ser liberado para o "
                                    "faturamento, pois não foi encerrado no Abate."));
    return false;
}

// Works the other way round from VerificaLoteEncerrado: here a closed lot is the one refused. True
// means the caller may go on, which is also the answer when the check is switched off.
bool validarLoteEncerradoComNegociacaoOC(db::Database& db, bool validarEspecieNegociadaOc,
                                         qint64 idOrdemCompra) {
    if (!validarEspecieNegociadaOc) return true;
    auto q = AbreComParametros(db, sql::LoteEncerradoDaOrdem,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}});
    if (q->FieldByName(QStringLiteral("encerrado")).AsInteger() != 1) return true;
    ui::AtencaoBox(
        QCoreApplication::translate("LoteAbateDados", "Atenção!! O Lote já foi encerrado."));
    return false;
}

// True reports a problem, unlike the checks above where true lets the caller go on. The message
// lists the unallocated pens one per line.
bool VerificaCurralNaoAlocado(db::Database& db, qint64 idOrdemCompra, qint64 codigoEmpresa,
                              const QDateTime& dataAbate) {
    auto q = AbreComParametros(db, sql::CurralNaoAlocado,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra},
                                {QStringLiteral("DATA_ABATE"), dataAbate},
                                {QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    if (q->IsEmpty()) return false;
    QStringList currais;
    for (q->First(); !q->Eof(); q->Next())
        currais << q->FieldByName(QStringLiteral("curralnaoalocado")).AsString();
    ui::AtencaoBox(QCoreApplication::translate("LoteAbateDados",
                                               "Atenção!\r\rExiste Curral não alocado para o "
                                               "Abate:\r%1\r\rVerifique a Escala do Abate!")
                       .arg(currais.join(u'\r')));
    return true;
}

// ---------------------------------------------------------------- cancel and return

void ReprocessaAlcadaCompra(db::Database& db, qint64 codigoEmpresa, qint64 idOrdemCompra) {
    frame::ExecutaEmTransacao(db,
                              [&] {
                                  ExecutaComParametros(
                                      db, sql::ReprocessaAlcada,
                                      {{QStringLiteral("P_CODIGO_EMPRESA"), codigoEmpresa},
                                       {QStringLiteral("P_ID_ORDEM_COMPRA_GADO"), idOrdemCompra}});
                              },
                              {});
}

// Changes the status against the one the user was looking at. The new status, the lot and the
// status seen go in one statement, whose linhas column tells how many rows it changed. If a lot
// seen as "A" was cancelled by someone else in the meantime, the count is 0, the user is told and
// false is returned. False is also the result when the question is not confirmed.
bool AlteraSituacaoLote(db::Database& db, const LoteVisto& lote, bool cancelar) {
    const QString pergunta =
        cancelar
            ? QCoreApplication::translate("LoteAbateDados", "Confirma o cancelamento do Lote %1?")
            : QCoreApplication::translate("LoteAbateDados", "Confirma o retono do Lote %1?");
    if (ui::MessageDlg(pergunta.arg(lote.numeroLote), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return false;
    // A lot without a status is compared as "A", the same value that a return writes.
    const QString vista = lote.situacao.isEmpty() ? QStringLiteral("A") : lote.situacao;
    // Opened as a query instead of executed, because the count comes back as a result row.
    auto q = AbreComParametros(db, sql::AlteraSituacaoLote,
                               {{QStringLiteral("SITUACAO"), cancelar ? "C" : "A"},
                                {QStringLiteral("ID_LOTE_ABATE"), lote.idLote},
                                {QStringLiteral("SITUACAO_VISTA"), vista}});
    if (q->FieldByName(QStringLiteral("linhas")).AsInteger() == 0) {
        ui::AtencaoBox(MsgLoteAlteradoPorOutro.arg(lote.numeroLote));
        return false;
    }
    // Runs after the status is written, so the reprocessing works on the new one. Orders in PE or
    // CA are left out.
    if (lote.situacaoOrdem != u"PE" && lote.situacaoOrdem != u"CA")
        ReprocessaAlcadaCompra(db, lote.codigoEmpresa, lote.idOrdemCompra);
    return true;
}

// ---------------------------------------------------------------- live weight per lot

NegociacaoPesoVivoLote::NegociacaoPesoVivoLote(db::Database& db) : m_db(db) {
    auto& q = Q_LoteAbateNegociacao;
    q.Name = QStringLiteral("Q_LoteAbateNegociacao");
    q.setDatabase(&db);
    q.SetSQL(sql::LoteAbateNegociacao);
    q.CachedUpdates = true;
    q.AfterOpen.addKeyed(this, [this](db::Dataset&) { AfterOpen(); });
    q.BeforePost.addKeyed(this, [this](db::Dataset&) { BeforePost(); });
    q.AfterPost.addKeyed(this, [this](db::Dataset&) { AfterPost(); });
    atualizacaoVerificada(q, UPD_LoteAbateNegociacao, QStringLiteral("UPD_LoteAbateNegociacao"),
                          sql::AtualizaNegociacaoLote, MsgLoteAlteradoPorOutro,
                          QStringLiteral("sequencia"));
}

// Opening fires AfterOpen, which applies the display formats to the fields of the new result.
void NegociacaoPesoVivoLote::Abre(qint64 idOrdemCompra) {
    auto& q = Q_LoteAbateNegociacao;
    q.Close();
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(idOrdemCompra);
    q.Open();
}

// Just puts the current row in edit; the rules run later, when the row is posted.
void NegociacaoPesoVivoLote::bNegociacaoPesoVivoLoteClick() {
    Q_LoteAbateNegociacao.Edit();
}

void NegociacaoPesoVivoLote::AfterOpen() {
    for (const char* nome : {"desconto_quilos", "peso_abate", "rendimento_negociado",
                             "peso_fazenda", "peso_fazenda_liquido", "rendimento"})
        Q_LoteAbateNegociacao.FieldByName(QLatin1String(nome)).DisplayFormat =
            QStringLiteral("##,###,##0.00");
}

// Works in three steps: an untouched edit is dropped, a lot released for invoicing is refused, and
// the net farm weight and yield are derived. Doing the last step before the post means the derived
// values are saved together with the typed ones. An abort stops the post, so AfterPost does not
// write.
void NegociacaoPesoVivoLote::BeforePost() {
    auto& q = Q_LoteAbateNegociacao;
    auto campo = [&](const char* nome) -> db::Field& { return q.FieldByName(QLatin1String(nome)); };
    // Nothing of the agreement changed: the edit is dropped. A new yield alone is kept.
    if (q.State() == db::DatasetState::Edit && !mudou(campo("peso_fazenda")) &&
        !mudou(campo("rendimento_negociado"))) {
        // Cancel has to come before the abort, since aborting alone would leave the row in edit
        // with nothing to save.
        q.Cancel();
        db::abortSilently();
    }
    if (temLinha(m_db, sql::LoteLiberadoFaturamento,
                 {{QStringLiteral("ID_LOTE_ABATE"), ValorDoCampo(campo("id_lote_abate"))}})) {
        // There is no Cancel here, so the row remains in edit with what the user typed.
        ui::AtencaoBox(MsgNegociacaoLoteLiberado);
        db::abortSilently();
    }
    // The weights stay optional: an empty one reaches the calculations as empty, not as 0.
    const OptDecimal fazenda = Decimal::fromField(campo("peso_fazenda"));
    const OptDecimal desconto = Decimal::fromField(campo("desconto_quilos"));
    const OptDecimal abate = Decimal::fromField(campo("peso_abate"));
    db::setField(campo("peso_fazenda_liquido"), pesoFazendaLiquido(fazenda, desconto));
    db::setField(campo("rendimento"), rendimentoLote(fazenda, desconto, abate));
}

// Writes the posted row and regenerates the lot's prices in one transaction. ApplyUpdates goes
// first so that the generation reads the new weights, and if the generation fails the weight
// change is rolled back with it.
void NegociacaoPesoVivoLote::AfterPost() {
    auto& q = Q_LoteAbateNegociacao;
    const QVariant lote = ValorDoCampo(q.FieldByName(QStringLiteral("id_lote_abate")));
    try {
        frame::ExecutaEmTransacao(m_db,
                                  [&] {
                                      q.ApplyUpdates();
                                      ExecutaComParametros(
                                          m_db, sql::GerarLoteAbatePrecoLote,
                                          {{QStringLiteral("ID_LOTE_ABATE"), lote}});
                                  },
                                  {});
    } catch (...) {
        // The post has already ended the edit, so it is opened again before the error goes on to
        // the caller.
        q.Edit();  // the typed values stay for another try
        throw;
    }
    // Clears the pending changes, which is right only once the transaction has succeeded; done
    // earlier, a failure would lose them.
    q.CommitUpdates();
}

// ---------------------------------------------------------------- order figures

TotaisPesoVivo TotaisNegociacaoPesoVivo(db::Database& db, qint64 idOrdemCompra,
                                        const OptDecimal& pesoOrigem,
                                        const OptDecimal& rendimentoNegociado) {
    auto q = AbreComParametros(db, sql::TotaisNegociacaoPesoVivo,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}});
    if (q->IsEmpty()) return {};
    return totaisPesoVivo(
        pesoOrigem, rendimentoNegociado,
        Decimal::fromField(q->FieldByName(QStringLiteral("peso_liquido_balancao"))),
        Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("peso_abate"))),
        q->FieldByName(QStringLiteral("qtde_cabecas")).AsInteger());
}

// A null sum, as for an order with nothing weighed, counts as 0 before it is passed on.
Decimal PesoAbateArrobaOrdem(db::Database& db, qint64 idOrdemCompra) {
    auto q = AbreComParametros(db, sql::PesoAbateOrdem,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}});
    return pesoAbateArroba(Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("peso"))));
}

// ---------------------------------------------------------------- dead animals

DadosMortos LeDadosMortos(db::Database& db, qint64 idLote, qint64 codigoEmpresa) {
    auto q = AbreComParametros(db, sql::ValidaDadosMortos,
                               {{QStringLiteral("ID_LOTE_ABATE"), idLote},
                                {QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    auto campo = [&](const char* nome) -> db::Field& {
        return q->FieldByName(QLatin1String(nome));
    };
    DadosMortos d;
    d.tipificacaoMortos = Decimal::fromField(campo("tipificacao_mortos"));
    d.tipificacaoSequestro = Decimal::fromField(campo("tipificacao_sequestro"));
    d.pesagensMortosViagem = campo("qtde_mortos_viagem").AsInteger();
    d.pesagensMortosSequestro = campo("qtde_mortos_sequestro").AsInteger();
    d.quantidadeRecebida = campo("qtde_recebida").AsInteger();
    return d;
}

// Takes the counts from the current row as it stands, including values typed but not yet saved.
RegistroMortos RegistroMortosDe(const db::Dataset& registro) {
    auto inteiro = [&](const char* nome) {
        return registro.FieldByName(QLatin1String(nome)).AsInteger();
    };
    return {inteiro("qtde_mortos_viagem"), inteiro("qtde_mortos_sequestro"),
            inteiro("qtde_pesadas")};
}

// Call it before AbreRegistroMortos. The formats are set in AfterOpen because the fields belong to
// an opened result, and the handler captures nothing, so it does not depend on any caller's
// lifetime.
void PreparaRegistroMortos(db::Query& registro, db::UpdateSQL& upd) {
    registro.SetSQL(sql::MortosLote);
    registro.CachedUpdates = true;
    registro.AfterOpen.add([](db::Dataset& ds) {
        for (const char* nome :
             {"peso_mortos_viagem", "peso_mortos_sequestro", "peso_total_mortos"})
            ds.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
    });
    atualizacaoVerificada(registro, upd, QStringLiteral("UPD_MainTableMortos"),
                          sql::AtualizaMortosLote, MsgLoteAlteradoPorOutro,
                          QStringLiteral("id_lote_abate"));
}

void AbreRegistroMortos(db::Query& registro, qint64 idLote) {
    registro.Close();
    registro.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(idLote);
    registro.Open();
}

// ---------------------------------------------------------------- reason of a changed price

void AnotaMotivoReclassificacao(db::Dataset& linhaPreco, const QVariant& idMotivo) {
    if (linhaPreco.State() != db::DatasetState::Edit &&
        linhaPreco.State() != db::DatasetState::Insert)
        linhaPreco.Edit();
    linhaPreco.FieldByName(QStringLiteral("ID_MOTIVO_RECLASSIFICACAO")).SetValue(idMotivo);
}

// ---------------------------------------------------------------- saving a price line

namespace {

// A species code as the line holds it: empty (or not a number) is 0.
qint64 especie(const QVariant& v) {
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : 0;
}

// A new species takes the order item's price again: original and calculated unit values,
// and an empty unit value when `preencheVazio`.
void RecalculaValorNegociado(db::Database& db, db::Dataset& linha, const ContextoLinhaPreco& c,
                             bool preencheVazio) {
    auto campo = [&](const char* nome) -> db::Field& {
        return linha.FieldByName(QLatin1String(nome));
    };
    // id_especie_gado_nota comes first, and especie_pauta stands in when it is empty or 0: with 0
    // and 12, species 12 is looked up.
    qint64 id = especie(campo("id_especie_gado_nota").Value());
    if (id == 0) id = especie(campo("especie_pauta").Value());
    auto q = AbreComParametros(db, sql::ValorNegociadoEspecie,
                               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), c.idOrdemCompra},
                                {QStringLiteral("ID_ESPECIE_GADO"), id}});
    // When the order has no item of this species, the line keeps its present prices.
    if (q->IsEmpty()) return;
    const Decimal original = Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("valor_arroba")));
    const Decimal calculado = unitarioCalculado(
        original, Decimal::fromField(campo("desconto")),
        {campo("tipo_bonus").AsString(), Decimal::fromField(campo("valor_bonus"))});
    db::setField(campo("valor_unitario_original"), original);
    db::setField(campo("unitario_calculado"), calculado);
    // A null and a 0 both count as empty. With a calculated value of 150, an empty price becomes
    // 150, while a typed 148 stays.
    if (preencheVazio && Decimal::fromFieldOr0(campo("valor_unitario")).isZero())
        db::setField(campo("valor_unitario"), calculado);
}

}  // namespace

// Returns whether the line's items must be sent to release once it is saved. A refusal leaves
// through abortSilently, so any returned value means the line may be posted. The rules write into
// the line and must therefore run before Post. Sending the items is left to EscreveLinhaPreco,
// where it shares a transaction with the line's update.
bool AntesDeGravarLinhaPreco(db::Database& db, db::Dataset& linha, const ContextoLinhaPreco& c) {
    auto campo = [&](const char* nome) -> db::Field& {
        return linha.FieldByName(QLatin1String(nome));
    };
    const QVariant lote = ValorDoCampo(campo("id_lote_abate"));
    const bool digitado = linha.Modified();  // what the user changed, before the rules write
    // 1. A released lot takes no change.
    auto liberacao = AbreComParametros(db, sql::LiberacaoFaturamentoLote,
                                       {{QStringLiteral("ID_LOTE_ABATE"), lote}});
    // A row with a null liberacao counts as not released. This refusal discards the typing, while
    // those of steps 8 and 9 leave the line in edit to be corrected.
    if (!liberacao->IsEmpty() && !liberacao->FieldByName(QStringLiteral("liberacao")).IsNull()) {
        ui::MessageDlg(MsgLoteLiberadoFaturamento, ui::mtError, ui::mbOK);
        linha.Cancel();
        db::abortSilently();
    }
    // 2, 3. Net weight of a live-weight order, and the line total.
    if (!c.ordemPesoMorto)
        db::setField(campo("peso_liquido"),
                     pesoLiquido(Decimal::fromFieldOr0(campo("peso")),
                                 Decimal::fromField(campo("DESCONTO EFETUADO")),
                                 Decimal::fromField(campo("percentual_aproveitamento")),
                                 Decimal::fromField(campo("desconto_peso"))));
    // Depends on the order of the steps: peso_liquido was just rewritten for a live-weight order,
    // while a dead-weight order is totalled on the value already in the field.
    db::setField(campo("total"),
                 totalLinha(Decimal::fromFieldOr0(campo("peso_liquido")),
                            Decimal::fromFieldOr0(campo("valor_unitario")), c.unidade));
    // 4. The lot's heads as stored.
    auto totais =
        AbreComParametros(db, sql::TotalLoteAbatePreco, {{QStringLiteral("ID_LOTE_ABATE"), lote}});
    // 5. Nothing typed, or quotas by method 2: no more checks.
    if (!digitado || c.validarCotaOc == 2) return false;
    // 6. A new species takes the item's price again.
    if (c.idContratoMp <= 0) {
        const auto mudouEspecie = [&](const char* nome) {
            // Comparing through especie makes null and 0 equal, so going from one to the other is
            // not a new species.
            return especie(campo(nome).Value()) != especie(campo(nome).OldValue());
        };
        // If both species changed, this one decides. It is also the one that may fill an empty
        // unit price; a change of especie_pauta alone leaves that price as it is.
        if (mudouEspecie("id_especie_gado_nota"))
            RecalculaValorNegociado(db, linha, c, true);
        else if (mudouEspecie("especie_pauta"))
            RecalculaValorNegociado(db, linha, c, false);
    }
    // 7. A price above the calculated one without a release sends the items to release.
    const Decimal unitario = Decimal::fromFieldOr0(campo("valor_unitario"));
    // Either route turns the control on: validarCotaOc 1 together with the release option or
    // method F, or a contract setting above 0 whatever the quota setting is.
    const bool liberacaoPreco =
        (c.validarCotaOc == 1 && (c.utilizaLiberacaoPreco || c.validarCotaMetodo == u"F")) ||
        c.utilizaContratoMp > 0;
    // The comparison is strict: 150 against a calculated 150 passes, and 151 needs a release. A
    // null calculated value counts as 0, so any positive price is above it. The database is asked
    // last, for prices that are really above, and the result takes effect only if steps 8 and 9
    // let the line through.
    const bool aguardaLiberacao =
        liberacaoPreco && unitario > Decimal::fromFieldOr0(campo("unitario_calculado")) &&
        !temLinha(
            db, sql::PrecoLiberado,
            {{QStringLiteral("ID_LOTE_ABATE_PRECO"), ValorDoCampo(campo("id_lote_abate_preco"))}});
    // 8. The settlement heads may not pass the lot's.
    if (quantidadeExcedida(Decimal::fromFieldOr0(totais->FieldByName(QStringLiteral("quantidade"))),
                           c.quantidadeAnterior, Decimal::fromFieldOr0(campo("quantidade_acerto")),
                           c.quantidadeInicial)) {
        ui::MessageDlg(MsgQuantidadeMaior, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // 9. A changed unit value asks its reason where one is required.
    const bool exigeMotivo =
        c.idContratoMp > 0 || (c.ordemPesoMorto && c.utilizaMotivoReclassificacao);
    // A missing callback counts as no reason given, so the line is refused just as when the
    // callback answers false.
    if (exigeMotivo && campo("valor_unitario").Value() != campo("valor_unitario").OldValue() &&
        !(c.justificativa && c.justificativa())) {
        ui::MessageDlg(MsgJustificativaObrigatoria, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    return aguardaLiberacao;
}

// Refreshes the net weight while the line is being edited, without posting it. A live-weight order
// derives it from the line's own weight and discounts; a dead-weight order looks up the weight
// that matches the line's classification and heads.
void AtualizaPesoLiquido(db::Database& db, db::Dataset& linha, bool ordemPesoMorto) {
    auto campo = [&](const char* nome) -> db::Field& {
        return linha.FieldByName(QLatin1String(nome));
    };
    const OptDecimal descontoPeso = Decimal::fromField(campo("desconto_peso"));
    if (!ordemPesoMorto) {
        db::setField(campo("peso_liquido"),
                     pesoLiquido(Decimal::fromFieldOr0(campo("peso")),
                                 descontoAplicado(Decimal::fromField(campo("DESCONTO EFETUADO")),
                                                  Decimal::fromField(campo("desconto"))),
                                 std::nullopt, descontoPeso));
        return;
    }
    // For a dead-weight order, a line that is being inserted or just browsed keeps its weight.
    if (linha.State() != db::DatasetState::Edit) return;
    // The parameters are the line's current values, so a classification or head count just typed
    // already counts in the lookup.
    auto q = AbreComParametros(
        db, sql::BuscaPeso,
        {{QStringLiteral("ID_LOTE_ABATE"), ValorDoCampo(campo("id_lote_abate"))},
         {QStringLiteral("ID_CLASSIFICACAO_PESAGEM"),
          ValorDoCampo(campo("id_classificacao_pesagem"))},
         {QStringLiteral("ID_TIPIFICACAO_GADO"), ValorDoCampo(campo("id_tipificacao_gado"))},
         {QStringLiteral("ID_ESPECIE_GADO"), ValorDoCampo(campo("id_especie_gado_nota"))},
         {QStringLiteral("ID_QUALIDADE_CARCACA"), ValorDoCampo(campo("id_qualidade_carcaca"))},
         {QStringLiteral("QUANTIDADE_CABECAS"), campo("quantidade_acerto").AsInteger()}});
    const Decimal peso = Decimal::fromFieldOr0(q->FieldByName(QStringLiteral("peso")));
    db::setField(campo("peso_liquido"),
                 pesoLiquido(peso, Decimal::fromField(campo("DESCONTO EFETUADO")), std::nullopt,
                             descontoPeso));
}

// The SQL takes no parameters and settles by itself which employee is meant. No row means no
// permission.
bool FuncionarioPermiteAlterarPrecos(db::Database& db) {
    auto q = AbreComParametros(db, sql::FuncionarioPermiteAlterarPrecos, {});
    return !q->IsEmpty() &&
           q->FieldByName(QStringLiteral("permite_alterar_precos_lote")).AsInteger() == 1;
}

// Writes the line and, when asked, sends its items to release in one transaction, so a price
// waiting for release cannot be stored without its items being sent. A stale line makes
// GravaVerificando throw, which stops both.
void EscreveLinhaPreco(db::Database& db, db::Dataset& linha, bool aguardaLiberacao) {
    // Declared outside the transaction so that the version can be put into the row after the
    // commit. If a line read at version 7 is written as 8, its next save must compare 8; set
    // before a rollback, 8 would make the retry look stale.
    db::Cell versao;
    frame::ExecutaEmTransacao(
        db,
        [&] {
            versao =
                GravaVerificando(db, sql::AtualizaLoteAbatePreco, linha, MsgLinhaPrecoAlterada);
            if (aguardaLiberacao)
                ExecutaComParametros(
                    db, sql::ItensAguardandoLiberacao,
                    {{QStringLiteral("ID_LOTE_ABATE_PRECO"),
                      ValorDoCampo(linha.FieldByName(QStringLiteral("id_lote_abate_preco")))}});
        },
        {});
    // Written: the line's next save compares the version this one gave it.
    linha.ReplaceRowValues({{db::kRowVersionField, versao}});
}

// The complete save of one line. The rules run first, and a refusal there leaves before Post. Post
// then closes the edit, the row is written, and the pending change is cleared last, so a failed
// write still has it.
void GravaLinhaPreco(db::Database& db, db::Query& linha, const ContextoLinhaPreco& c) {
    const bool aguardaLiberacao = AntesDeGravarLinhaPreco(db, linha, c);
    linha.Post();
    try {
        EscreveLinhaPreco(db, linha, aguardaLiberacao);
    } catch (...) {
        // After Post the line is back in browse; reopening it keeps the typed values for another
        // try. The state is tested so that a line already in edit is left alone.
        if (linha.State() == db::DatasetState::Browse) linha.Edit();
        throw;
    }
    linha.CommitUpdates();
}

}  // namespace korva::orders
