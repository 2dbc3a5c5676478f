// The price lines of the lots page: the price-change mode, saving a line, the checks of its
// cells and the lookups of its columns.
#include "orders/lots/TF_OrdemCompraLotesAbate.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/lots/LotesAbateColunas.h"
#include "orders/lots/TF_OrdemCompraDetalheJustificativa.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraLotesAbate.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::orders {

using namespace lotes;

// ---------------------------------------------------------------- price-change mode

void TF_OrdemCompraLotesAbate::SpeedButton1Click() {
    // Enters the price-change mode: pending edits are written, the user logs in again, and the
    // columns allowed by the parameters and the line are opened. The flag set here stays on, so
    // Q_LoteAbatePrecoAfterScroll carries the mode from line to line.
    if (!SpeedButton1->Enabled()) return;
    // 1. Live weight first, with the pending edits written.
    if (TabSheetPesoVivo->TabVisible() && PageControlPrecosLote->ActivePage() != TabSheetPesoVivo) {
        // Written before the page changes, so that no edit is left pending on the tab being left.
        PostaPendente();
        PageControlPrecosLote->SetActivePage(TabSheetPesoVivo);
        PageControlPrecosLoteChange();
    } else {
        PostaPendente();
    }
    // 2-4. The re-login.
    login_alteracao_LoteAbatePreco = ReloginDoUsuario(window());
    // A failed login has already set the flag to false. The columns then stay as they were and
    // only the focus moves to the grid.
    if (login_alteracao_LoteAbatePreco && ativo(Q_LoteAbatePreco)) {
        // The employee permission is looked up only for dead weight; the short circuit spares the
        // database call otherwise.
        const bool funcionario = pesoMorto() && FuncionarioPermiteAlterarPrecos(m_db);
        const EdicaoPrecos e = edicaoNaEntrada(parametrosEdicao(), linhaEdicao(), funcionario,
                                               permite_alterar_precos_lote);
        // Kept in the member because scrolling uses edicaoNaRolagem, which takes this stored
        // permission and does not look up the employee again.
        permite_alterar_precos_lote = e.permiteAlterarPrecosLote;
        quantidade_anterior = Decimal::fromFieldOr0(
            Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")));
        aplicaColunas(e.colunas);
        // 5. In edit, the grid on the focus.
        Q_LoteAbatePreco.Edit();
    }
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

// Read-only columns can take the focus too, which undoes the focus lock of
// BloqueiaGradePrecosLote. A column that the grid does not have is skipped.
void TF_OrdemCompraLotesAbate::aplicaColunas(const ColunasEditaveis& c) {
    for (int i = 0; i < int(C::Count); ++i)
        if (ui::GridColumn* col = coluna(C(i))) {
            col->SetReadOnly(!editavel(c, C(i)));
            col->SetFocusing(true);
        }
}

void TF_OrdemCompraLotesAbate::Q_LoteAbatePrecoAfterScroll() {
    auto& q = Q_LoteAbatePreco;
    if (!ativo(q)) return;
    // Refreshed for each line reached, in price mode or not, so the previous quantity belongs to
    // the current line.
    quantidade_anterior = Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")));
    if (!login_alteracao_LoteAbatePreco) return;
    aplicaColunas(edicaoNaRolagem(parametrosEdicao(), linhaEdicao(), permite_alterar_precos_lote));
    // Keeps the line open for typing while the mode lasts. Lines merely passed over are therefore
    // posted unchanged, which the m_digitado test in the post handlers deals with.
    if (q.State() == db::DatasetState::Browse) q.Edit();
}

// ---------------------------------------------------------------- saving a line

void TF_OrdemCompraLotesAbate::Q_LoteAbatePrecoBeforePost() {
    auto& q = Q_LoteAbatePreco;
    // A line whose write failed is still pending: posted again, it is written again (its
    // checks passed before) even though nothing was typed since.
    const bool digitado = q.Modified();
    // Carries the decision to Q_LoteAbatePrecoAfterPost, which writes to the database only when
    // this is true.
    m_digitado = digitado || q.UpdatesPending();
    if (!m_digitado) {
        m_aguardaLiberacao = false;
        return;
    }
    const bool aguarda = AntesDeGravarLinhaPreco(m_db, q, contexto());
    // Typed changes take the new answer alone. A retry without typing keeps an earlier true: if
    // the first attempt was awaiting release and its write failed, a check that now gives false
    // still leaves true for the second write.
    m_aguardaLiberacao = digitado ? aguarda : (m_aguardaLiberacao || aguarda);
}

void TF_OrdemCompraLotesAbate::Q_LoteAbatePrecoAfterPost() {
    auto& q = Q_LoteAbatePreco;
    // A line left without a change (the price mode keeps lines in edit) writes nothing.
    if (!m_digitado) {
        // Clears the dataset's pending state without writing the line to the database.
        q.CommitUpdates();
        return;
    }
    try {
        // The updates are committed only after this write succeeds. On failure they stay pending,
        // which is how Q_LoteAbatePrecoBeforePost recognises a retry.
        EscreveLinhaPreco(m_db, q, m_aguardaLiberacao);
    } catch (...) {
        q.Edit();  // the typed values stay for another try
        throw;
    }
    q.CommitUpdates();
    m_digitado = false;
    // Comes last so that the totals are read with the new line already stored.
    AbreTotais();
}

// ---------------------------------------------------------------- column validations

void TF_OrdemCompraLotesAbate::validaCelula(ui::GridColumn& col, QString& valor) {
    // Checks the typed text and may rewrite it in place, then carries the value into the line and
    // its dependent fields. A column without a rule passes through unchanged.
    const std::optional<ColunaPreco> c = colunaDaRegra(col);
    if (!c) return;
    auto& q = Q_LoteAbatePreco;
    const bool emEdicao =
        q.State() == db::DatasetState::Edit || q.State() == db::DatasetState::Insert;
    // A column with a number of decimal places, zero included, is numeric. A negative answer sends
    // it to the test at the end.
    if (casasDaColuna(*c) >= 0) {
        const CelulaNumerica n = leCelulaPreco(*c, valor);
        if (!n.valor) {
            ui::MessageDlg(n.erro, ui::mtWarning, ui::mbOK);
            // The abort must leave the method, because the lines below read a value that is
            // missing here.
            db::abortSilently();
        }
        // Drops trailing zeros, so 12.50 is shown with one decimal. The max keeps the number of
        // places from going below zero when a round number normalizes to a negative scale.
        valor = formatFixed(*n.valor, std::max(0, n.valor->normalized().scale()), false);
        // Outside an edit only the text is tidied; no field is touched.
        if (!emEdicao) return;
        auto campo = [&](const char* nome) -> db::Field& {
            return q.FieldByName(QLatin1String(nome));
        };
        switch (*c) {
            case C::Quantidade:
                db::setField(campo("QUANTIDADE"), *n.valor);
                leQuantidadeInicial();
                // A new quantity also replaces the settlement quantity, even one typed separately
                // before.
                db::setField(campo("QUANTIDADE_ACERTO"), *n.valor);
                AtualizaPesoLiquido();
                return;
            case C::PesoBruto:
            case C::DescontoEfetuado: {
                db::Field& f = campo(*c == C::PesoBruto ? "PESO" : "DESCONTO EFETUADO");
                // Only a real change resets the settlement quantity. With 20 in QUANTIDADE and 18
                // in QUANTIDADE_ACERTO, confirming the same weight keeps 18, while a different
                // weight puts 20 there.
                if (Decimal::fromField(f) != n.valor) {
                    db::setField(f, *n.valor);
                    leQuantidadeInicial();
                    db::setField(campo("QUANTIDADE_ACERTO"),
                                 Decimal::fromFieldOr0(campo("QUANTIDADE")));
                    AtualizaPesoLiquido();
                }
                // Set again after the net weight update, so the typed value is what stays in the
                // field before the total is calculated.
                db::setField(f, *n.valor);
                recalcula();
                return;
            }
            case C::QuantidadeAcerto:
                db::setField(campo("QUANTIDADE_ACERTO"), *n.valor);
                // The net weight must come first, since recalcula multiplies out from PESO_LIQUIDO
                // as it finds it.
                AtualizaPesoLiquido();
                recalcula();
                return;
            case C::UnitarioAjustado:
                db::setField(campo("VALOR_UNITARIO"), *n.valor);
                recalcula();
                return;
            default:
                return;
        }
    }
    // These columns hold no number, but a change in one of them still calls for a new net weight.
    if (*c == C::Especie || *c == C::Classificacao || *c == C::Tipificacao || *c == C::Qualidade)
        AtualizaPesoLiquido();
}

// "Total" and "Vlr.Funrural" of the line from its net weight and adjusted unit value.
void TF_OrdemCompraLotesAbate::recalcula() {
    auto& q = Q_LoteAbatePreco;
    auto campo = [&](const char* nome) -> db::Field& { return q.FieldByName(QLatin1String(nome)); };
    // Empty weight or unit value counts as zero. The unit from parametrosTotal decides how the two
    // combine.
    const Decimal total =
        totalLinha(Decimal::fromFieldOr0(campo("PESO_LIQUIDO")),
                   Decimal::fromFieldOr0(campo("VALOR_UNITARIO")), parametrosTotal().unidade);
    db::setField(campo("TOTAL"), total);
    // The frame receives the new total together with the discount now on the line, so the field is
    // both input and result.
    db::setField(
        campo("VALOR_DESCONTO_FUNRURAL"),
        m_frame.DescontoFunrural(total, Decimal::fromFieldOr0(campo("VALOR_DESCONTO_FUNRURAL"))));
}

void TF_OrdemCompraLotesAbate::AtualizaPesoLiquido() {
    if (!ativo(Q_LoteAbatePreco)) return;
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function.
    orders::AtualizaPesoLiquido(m_db, Q_LoteAbatePreco, pesoMorto());
}

// ---------------------------------------------------------------- lookups of the grid

void TF_OrdemCompraLotesAbate::pesquisa(ui::GridColumn& col) {
    // Picks a classification, type or quality for the line and copies its descriptive fields along
    // with the key. Dead-weight orders and a closed dataset get no lookup, and other columns
    // return before a window is made.
    if (pesoMorto() || !ativo(Q_LoteAbatePreco)) return;
    auto& q = Q_LoteAbatePreco;
    auto campo = [&](const char* nome) -> db::Field& { return q.FieldByName(QLatin1String(nome)); };
    const std::optional<ColunaPreco> c = colunaDaRegra(col);
    QString sql;
    if (c == C::Classificacao)
        sql = sql::LookupClassificacao(campo("ID_ESPECIE_GADO").AsInteger(), empresa());
    else if (c == C::Tipificacao)
        sql = sql::LookupTipificacao();
    else if (c == C::Qualidade)
        sql = sql::LookupQualidade();
    else
        return;
    frame::TF_PesquisaGlobal5* p = frame::F_PesquisaGlobal5;
    // Owns a search window only when the shared one does not exist; the shared one is used but not
    // released here.
    std::unique_ptr<frame::TF_PesquisaGlobal5> local;
    if (!p) {
        local.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(window()));
        p = local.get();
    }
    if (q.State() != db::DatasetState::Edit) q.Edit();
    const QVariant v = p->Open(sql, 1, 2, 1, frame::pgWordSearch);
    // Leaving without a choice changes no field, though the line is already in edit.
    if (v.isNull()) return;
    auto busca = [&](const char* tabela, const char* coluna, const char* chave) {
        return frame::BuscaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave),
                                 {}, v);
    };
    if (c == C::Classificacao) {
        campo("ID_CLASSIFICACAO_PESAGEM").SetValue(v);
        campo("CLASSIFICACAO")
            .SetValue(
                busca("korva_pec.classificacao_pesagem", "descricao", "id_classificacao_pesagem"));
        const QVariant especie =
            busca("korva_pec.classificacao_pesagem", "id_especie_gado", "id_classificacao_pesagem");
        // The species follows the chosen classification, and its description is then looked up
        // from that species, so the three stay consistent.
        campo("ID_ESPECIE_GADO").SetValue(especie);
        campo("ESPECIE PESAGEM")
            .SetValue(frame::BuscaValor(QStringLiteral("korva_pec.especie_gado"),
                                        QStringLiteral("descricao"),
                                        QStringLiteral("id_especie_gado"), {}, especie));
    } else if (c == C::Tipificacao) {
        campo("ID_TIPIFICACAO_GADO").SetValue(v);
        campo("TIPIFICACAO")
            .SetValue(busca("korva_pec.tipificacao_gado", "substr(descricao, 1, 3)",
                            "id_tipificacao_gado"));
        // The type brings its own discount, replacing the one on the line before the net weight is
        // updated below.
        campo("DESCONTO")
            .SetValue(busca("korva_pec.tipificacao_gado", "desconto", "id_tipificacao_gado"));
    } else {
        campo("ID_QUALIDADE_CARCACA").SetValue(v);
        campo("DESCRICAO")
            .SetValue(busca("korva_pec.qualidade_carcaca", "descricao", "id_qualidade_carcaca"));
    }
    AtualizaPesoLiquido();
}

}  // namespace korva::orders
