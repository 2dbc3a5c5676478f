/*
 * Creates or reopens the payable title of a purchase advance through the ordinary title window,
 * driven from a list window that is never shown itself. For a new title, the checks run first,
 * then a pending row is filled in the list's query and handed to the title window, where the user
 * completes and saves it. The save calls back into VinculaTituloAdiantamento, which ties advance
 * and title together. Whether a title came out of it is read from the database afterwards, not
 * from the window.
 */
#include "payables/titles/TituloAdiantamento.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace korva::payables {

namespace {

// The hidden list window, released when the road ends, also after an error; its title window
// goes with it.
struct Lista {
    // The title window is reached through this one and its query, so references taken from it hold
    // only while the Lista lives.
    std::unique_ptr<TF_Titulo_Pagar> janela;
    explicit Lista(QWidget* dono) : janela(ui::Form::make<TF_Titulo_Pagar>(dono)) {}
};

}  // namespace

void VinculaTituloAdiantamento(const AdiantamentoParaTitulo& a, qint64 chave) {
    // The advance's checks lock its order first, as its save does, then the advance row: both
    // hold until the commit.
    if (a.Verifica) a.Verifica();
    if (!Registro(QStringLiteral("SELECT 1 FROM korva_pec.adiantamento_compra_gado WHERE "
                                 "id_adiantamento_compra_gado = :ADIANTAMENTO FOR UPDATE"),
                  {{"ADIANTAMENTO", a.idAdiantamento}}))
        throw db::Error(MsgAdiantamentoJaTemTitulo);
    // The IS NULL condition makes the link a one-time write: with no title yet, one row changes;
    // if another title got there first, no row does, and the throw below refuses this one.
    const int linhas = Executa(
        QStringLiteral("/*PRG# 3362*/ UPDATE korva_pec.adiantamento_compra_gado SET "
                       "sequencial_titulo_pagar = :CHAVE WHERE id_adiantamento_compra_gado = "
                       ":ADIANTAMENTO AND sequencial_titulo_pagar IS NULL"),
        {{"CHAVE", chave}, {"ADIANTAMENTO", a.idAdiantamento}});
    if (linhas != 1) throw db::Error(MsgAdiantamentoJaTemTitulo);
    // Changes nothing when no supplier advance names this title, which is a normal case, so the
    // row count is not checked here as it is above.
    Executa(QStringLiteral("/*PRG #4043*/ UPDATE korva_fin.titulo_pagar t SET "
                           "id_adiantamento_fornecedor = af.id_adiantamento_fornecedor FROM "
                           "korva_fin.adiantamento_fornecedor af WHERE af.sequencial_titulo_pagar "
                           "= t.sequencial_titulo_pagar AND t.sequencial_titulo_pagar = :CHAVE"),
            {{"CHAVE", chave}});
}

std::optional<qint64> GeraTituloAdiantamento(const AdiantamentoParaTitulo& a, QWidget* dono) {
    // Upper-cased because the query below compares it with upper(usuario).
    const QString usuario = frame::RetornaUsuario().trimmed().toUpper();
    // An entity may have several supplier codes; the lowest is taken. With none, the value
    // converts to 0 and the supplier fields are left unfilled.
    const QVariant fornecedor = Consulta(
        QStringLiteral("SELECT codigo_fornecedor FROM korva_mat.fornecedor WHERE id_entidade = "
                       ":ENTIDADE ORDER BY codigo_fornecedor LIMIT 1"),
        {{"ENTIDADE", a.idEntidadeProprietario}});
    if (!Registro(QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario WHERE "
                                 "upper(usuario) = :USUARIO AND id_especie_titulo = :ESPECIE"),
                  {{"USUARIO", usuario}, {"ESPECIE", a.especie}})) {
        ui::MessageDlg(MsgEspecieAdiantamento, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // Asked now so that the user does not fill in a title which the save would refuse; the state
    // may change while the window is open, hence the second call in VinculaTituloAdiantamento.
    if (a.Verifica) a.Verifica();

    Lista lista(dono);
    TF_Titulo_Pagar& l = *lista.janela;
    TF_Titulo_Pagar_Detalhe& d = *l.F_Titulo_Pagar_Detalhe;
    db::Query& q = l.Q_TituloPagar;
    l.AbreTitulo(1, false);
    l.titulo = true;
    // The values below go into this pending row of the list's query; nothing is stored until the
    // title window saves.
    q.Insert();
    auto f = [&](const char* nome) -> db::Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    // Looks the name up by the code already in the row, so CODIGO_FORNECEDOR must be set before
    // each call.
    const auto nomeFornecedor = [&] {
        f("RAZAO_SOCIAL_FORNECEDOR")
            .SetValue(frame::BuscaValor(
                QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                QStringLiteral("CODIGO_FORNECEDOR"), {}, f("CODIGO_FORNECEDOR").Value()));
    };
    f("CODIGO_EMPRESA").SetAsInteger(a.codigoEmpresa);
    f("CODIGO_EMPRESA_LOCAL").SetValue(a.codigoEmpresaLocal);
    if (fornecedor.toLongLong() != 0) {
        f("CODIGO_FORNECEDOR").SetValue(fornecedor);
        nomeFornecedor();
    }
    // Issued now, or on the payment day of an advance paid before today: the debt it pays was
    // there by then, and a title falls due no earlier than it is issued.
    const QDateTime agora = frame::DataHoraServidor();
    const QDateTime pagamento(a.dataPagamento, QTime(0, 0));
    // With today the 15th, a payment on the 10th gives an issue date of the 10th at midnight; a
    // payment on the 15th or later, or no valid date, gives the server's present time.
    f("DATA_EMISSAO")
        .SetAsDateTime(a.dataPagamento.isValid() && a.dataPagamento < agora.date() ? pagamento
                                                                                   : agora);
    f("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(pagamento);
    f("DATA_VENCIMENTO").SetAsDateTime(pagamento);
    f("CODIGO_INDICE").SetAsInteger(1);
    f("ORIGEM").SetAsString(Origem::Adiantamento);
    db::setField(f("VALOR"), a.valor);
    f("NUMERO_TITULO").SetAsString(QString::number(a.idOrdemCompra));
    f("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
    f("CODIGO_EMPENHO").SetAsInteger(a.codigoEmpenho.isNull() ? 0 : a.codigoEmpenho.toLongLong());
    f("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(a.especie);
    // The flag is turned round: an advance with aprovacaoOrdemCompra set starts with 0, one
    // without it with 1.
    f("COMPRA_GADO_APROVADA").SetAsInteger(a.aprovacaoOrdemCompra ? 0 : 1);
    const auto especie = Registro(QStringLiteral("SELECT descricao, codigo_especie FROM "
                                                 "korva_fin.especie_titulo WHERE "
                                                 "sequencial_especie_titulo = :ESPECIE"),
                                  {{"ESPECIE", a.especie}});
    if (especie) {
        f("DESCRICAO_ESPECIE_TITULO").SetValue(especie->at(0));
        f("CODIGO_ESPECIE").SetValue(especie->at(1));
    }
    if (fornecedor.toLongLong() != 0) nomeFornecedor();
    // Kept in a local because the query may have been cancelled or moved by the time the window
    // closes; the save callback and the final check both need this same key.
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();

    d.AtivaOuDesativa = true;
    d.Travas = TravasChamador{};
    d.Travas.origem = d.Travas.fornecedor = d.Travas.novo = d.Travas.valor = true;
    // The advance is captured by reference, which holds because ShowModal returns before this
    // function does and the window is released with the Lista.
    d.AoGravar = [&a, chave] { VinculaTituloAdiantamento(a, chave); };
    d.MainTable = &q;
    d.ShowModal();
    // Leaving the window in the middle of an insert or edit leaves the row pending, so it is
    // dropped before the result is decided.
    if (q.State() == db::DatasetState::Insert || q.State() == db::DatasetState::Edit) q.Cancel();
    // Looking for the stored row also covers a user who saved, began another change and gave that
    // one up: the title exists, so its key is returned.
    const bool gravado = Registro(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE "
                                                 "sequencial_titulo_pagar = :CHAVE"),
                                  {{"CHAVE", chave}})
                             .has_value();
    return gravado ? std::optional<qint64>(chave) : std::nullopt;
}

void ModificaTituloAdiantamento(qint64 chave, QWidget* dono) {
    Lista lista(dono);
    TF_Titulo_Pagar& l = *lista.janela;
    // Unlike the new title, this road installs no save callback: the advance already carries the
    // key.
    l.AbreTitulo(chave, true);
    if (l.Q_TituloPagar.IsEmpty()) {
        ui::MessageDlg(MsgSemDireitoTitulo, ui::mtInformation, ui::mbOK);
        return;
    }
    TF_Titulo_Pagar_Detalhe& d = *l.F_Titulo_Pagar_Detalhe;
    // The locks must be in place before B_AlteraClick, the last step, starts the change.
    d.Travas = TravasChamador{};
    d.Travas.escondeNovo = true;
    d.Travas.origem = true;
    l.B_AlteraClick();
}

}  // namespace korva::payables
