// The title window's keys and pop-ups: F3 in each code field opens its lookup, and the grids of
// the history tabs carry the commands of their tabs' buttons.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloFavorecido.h"
#include "ui_TCF_TituloHistoricoPagamento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

namespace korva::payables {

// Pairs each code field with its lookup button and gives the field a key handler that runs the
// button's click. The document and payee pages must already exist, because their controls are read
// here.
void TF_Titulo_Pagar_Detalhe::LigaPesquisasF3() {
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    Ui::TCF_TituloDocumento& d = Documento->ui();
    const std::pair<ui::Control*, ui::SpeedButton*> pesquisas[] = {
        {u.DBEdit20, u.b_Empresa},
        {u.DBEdit13, u.B_Local},
        {u.DBEdit15, u.B_Especie},
        {u.DBEdit2, u.b_Fornecedor},
        {u.DBEdit18, u.B_Contrato},
        {u.dbdtDocumento, u.b_Matricula},
        {d.DBEdit4, d.b_indice},
        {d.DBEdit10, d.b_Banco},
        {d.edtOrdemExp, d.btnOrdemVenda},
        {Favorecido->ui().edtFavorecido, Favorecido->ui().btnFavorecido},
    };
    for (const auto& [campo, botao] : pesquisas)
        campo->OnKeyDown = [botao](int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3) return;
            // The key is consumed even when the button is disabled, so F3 then does nothing at
            // all.
            key = 0;
            if (botao->isEnabled() && botao->OnClick) botao->OnClick();
        };
}

// Builds one single-item menu for each of the two history grids. The pages and their buttons must
// be created before this runs.
void TF_Titulo_Pagar_Detalhe::CriaMenusDasGrades() {
    // Each item runs its button while the button is enabled, as the button itself would.
    const auto menu = [this](ui::DBGrid* grade, const QString& nome, const QString& item,
                             const char* legenda, ui::SpeedButton* botao) {
        // The window is the menu's Qt parent and deletes it, so nothing else has to free it.
        auto* m = new ui::PopupMenu(this);
        m->setObjectName(nome);
        ui::MenuItem* i =
            addTranslatedItem(m, item, "TF_Titulo_Pagar_Detalhe", legenda, {}, [botao] {
                if (botao->isEnabled() && botao->OnClick) botao->OnClick();
            });
        // The button's state changes with the data, so the item copies it each time the menu
        // opens.
        m->OnPopup = [i, botao] { i->SetEnabled(botao->isEnabled()); };
        grade->SetPopupMenu(m);
    };
    menu(HistoricoPagamento->ui().DBGrid1, QStringLiteral("PopupMenuHistorico"),
         QStringLiteral("Imprime1"), QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Imprime"),
         HistoricoPagamento->ui().b_imprimir);
    // The menu is tied to the first button of the NotaEntrada page, so reordering Botoes would
    // change what this item runs.
    menu(NotaEntrada->Grade, QStringLiteral("PopupMenuNotas"), QStringLiteral("Vencimentos1"),
         QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "&Vencimentos"), NotaEntrada->Botoes[0]);
}

}  // namespace korva::payables
