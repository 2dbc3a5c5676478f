#pragma once
// A bank page of the modality window as data: its tab and caption, the bank and remittance
// layout that choose it, its payment-form list, its sub-page control and sub-pages, and the
// names its controls are known by. The parts of a sub-page carry neutral names; `nomes` gives
// a part control the bank's name ("dbeCodBancoForn" -> "dbeCodBancoFornItau"), either for
// every sub-page ("generic") or for one ("TabSheet_doc/generic"). A control without a name of
// the bank gets its neutral name followed by the sub-page's, so every name in the window is
// unique.
#include "modalities/pages/PartesPagina.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korva::modalidades {

struct SubPagina {
    QString nome;
    QString legenda;
    QList<TipoParte> partes;
};

// The options of a radio group of the page: items shown and values stored.
struct Opcoes {
    QString controle;  // the control's final name
    QStringList itens;
    QStringList valores;
};

struct DescritorBanco {
    int codigo = 0;
    // 237 only: true for the CNAB 240 page, false for the other layouts; unset for the others.
    std::optional<bool> cnab240;
    QString pagina;              // the tab of PageControl1
    QString legenda;             // its caption
    QString sufixo;              // appended to the neutral names of the page strip
    QString formas;              // the payment-form list
    bool formasSoMouse = false;  // the list changes only by mouse
    QString valor;               // the VALOR edit
    QString subPaginas;          // the sub-page control
    QList<SubPagina> subs;
    QHash<QString, QString> nomes;
    QList<Opcoes> opcoes;
    // The page has the payer and drawer strip (pnlPagadorItau).
    QString pagador;
    // The page shows the title's electronic-payment observation (pnlObservacao).
    QString observacao;
    // The window's handlers of the page's payment-form list and of its "Pagamento de FGTS"
    // box (empty: the page has none), by the names the window runs them under.
    QString mudaForma;
    QString mudaFgts;
};

// The fourteen bank pages in the order of the window's tabs.
const QList<DescritorBanco>& DescritoresBancos();
// The page of a paying bank and remittance layout; nullptr for a bank without a page.
const DescritorBanco* DescritorDoBanco(qlonglong codigo, const QString& leiautePagfor);

}  // namespace korva::modalidades
