// The list window's checks of an order row before it is saved or deleted, whoever posts it
// (the detail window, a move in the calendar, the transitions).
#include "orders/ConsultaCadastro.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/ValidacaoOrdemSql.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// Shows the refusal in the dialog its kind calls for. Silenciosa shows nothing, and the caller
// still stops the save for it, so an empty case here does not mean the row was accepted.
void mostra(const Recusa& r) {
    switch (r.tipo) {
        case TipoRecusa::Aviso:
            ui::MessageDlg(r.mensagem, ui::mtWarning, ui::mbOK);
            break;
        case TipoRecusa::Erro:
            ui::MessageDlg(r.mensagem, ui::mtError, ui::mbOK);
            break;
        case TipoRecusa::Caixa:
            ui::MessageBox(r.mensagem, ui::kAtencao, ui::MB_OK | ui::MB_ICONWARNING);
            break;
        case TipoRecusa::Silenciosa:
            break;
    }
}

}  // namespace

// Reads the row and the detail window's state into plain facts, then lets ValidaOrdem decide. The
// lambdas are how ValidaOrdem reaches the database and the user: a query or question runs when it
// calls one, not while they are being set up.
void TF_OrdemCompra::MainTableBeforePost() {
    db::Query& t = *MainTable;
    // EstadoDetalhe may be unset, and then a default EstadoJanela stands in for the window's
    // state.
    const EstadoJanela janela = EstadoDetalhe ? EstadoDetalhe() : EstadoJanela{};
    const FatosOrdem fatos = ColetaFatos(t, janela);
    ConsultasOrdem c;
    c.consultaCnpj = [this](const QString& cnpj, const QString& uf, qint64 empresa) {
        return ConsultaCNPJ(this, cnpj, uf, empresa);
    };
    c.semAcerto = [&t] { return ValidaSeExistenciaAcerto(t); };
    c.recebimentoComDonoAntigo = [&t] { return ValidaNecessidadeAtualizaRecebimento(t); };
    c.existeNotaEntrada = [&t] { return ValidaNecessidadeAtualizaNotaFiscal(t); };
    c.pergunta = [](const QString& texto) {
        return ui::MessageDlg(texto, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
    };
    const ResultadoValidacao r = ValidaOrdem(fatos, c);
    // Without verificou neither a refusal nor effects are looked at, so the row is left as it was.
    if (!r.verificou) return;
    if (r.recusa) {
        mostra(*r.recusa);
        // Focus moves after the message is closed. An exception from it is swallowed so that the
        // abort below is still reached.
        if (!r.recusa->foco.isEmpty() && FocaDetalhe) {
            try {
                FocaDetalhe(r.recusa->foco);
            } catch (...) {
                // a control that cannot take the focus changes nothing of the refusal
            }
        }
        db::abortSilently();
    }
    // Comes after the refusal branch, so the row takes these changes when the checks have let it
    // through.
    AplicaEfeitos(t, r.efeitos);
}

void TF_OrdemCompra::MainTableBeforeDelete() {
    ExcluiDependentes(*MainTable);
}

// True when the property is registered under that owner. On false the warning has already been
// shown here, so a caller need not add one.
bool TF_OrdemCompra::ValidaPropriedade(qint64 id_proprietario, qint64 id_propriedade) {
    db::Query q;
    q.SetSQL(
        QStringLiteral("SELECT 1 EXISTE FROM KORVA_PEC.PROPRIEDADE_RURAL"
                       " WHERE ID_ENTIDADE = :ID_ENTIDADE"
                       "   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"));
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(id_proprietario);
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(id_propriedade);
    q.Open();
    if (!q.IsEmpty()) return true;
    ui::MessageDlg(
        QCoreApplication::translate("TF_OrdemCompra",
                                    "ATENÇÃO! A proriedade rural informada não pertence a este "
                                    "produtor."),
        ui::mtWarning, ui::mbOK);
    return false;
}

// Applies to rows whose TIPO_ABATE is "T" and which have a producer code above zero; other rows
// pass without a query. A false result comes with no message, unlike ValidaPropriedade.
bool TF_OrdemCompra::validarOCTerceiro() {
    db::Query& t = *MainTable;
    if (t.FieldByName(QStringLiteral("TIPO_ABATE")).AsString() != u"T") return true;
    db::Field& codigo = t.FieldByName(QStringLiteral("Código Pecuarista"));
    if (codigo.IsNull() || codigo.AsInteger() <= 0) return true;
    db::Query q;
    // The producer passes with at least one warehouse marked TERCEIROS = 2 that also has an
    // address row; a warehouse without an address does not count.
    q.SetSQL(
        QStringLiteral("SELECT 1 EXISTE FROM KORVA_MAT.V_ALMOXARIFADO AL"
                       "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = AL.ID_ENTIDADE_RELACIONADA"
                       " WHERE AL.TERCEIROS = 2 AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"
                       "   AND EXISTS (SELECT 1 FROM KORVA_MAT.ENDERECO_ALMOXARIFADO EA"
                       "                WHERE EA.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO)"));
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsInteger(codigo.AsInteger());
    q.Open();
    return !q.IsEmpty();
}

}  // namespace korva::orders
