#pragma once
// Builds a bank page of the modality window from its descriptor: the tab on PageControl1 with
// the payment-form list and the value on top, the favoured party (and, where the bank has
// them, the payer strip and the title's observation), and the sub-page control with one
// sub-page per kind of payment form, each holding its parts under the bank's control names.
#include "modalities/pages/DescritorBanco.h"
#include "modalities/rules/PaginaBanco.h"

class QComboBox;

namespace korva::db {
class DataSource;
}
namespace korva::ui {
class DBLookupComboBox;
class PageControl;
class TabSheet;
}  // namespace korva::ui

namespace korva::modalidades {

struct RegistroBanco;

struct PaginaBanco {
    const DescritorBanco* descritor = nullptr;
    const RegistroBanco* banco = nullptr;  // the bank's record (bancos/Bancos.h)
    regras::PaginaBanco pagina{};
    ui::TabSheet* aba = nullptr;
    // The payment-form list: a fixed list of entries (Banco do Brasil and the older pages,
    // bound to no column: the entry is found again from DESCRICAO_MODALIDADE), or the bank's
    // lookup list of payment forms (the five newer pages, bound to MODALIDADE_PAGAMENTO).
    QComboBox* formas = nullptr;
    ui::DBLookupComboBox* formasLista = nullptr;
    ui::PageControl* subPaginas = nullptr;
};

PaginaBanco MontaPaginaBanco(const DescritorBanco& d, ui::PageControl& PageControl1);
// Every text of the page in the active language again: its parts' layouts, its caption and
// its sub-pages', the strip's labels, the fixed payment-form list (the entry chosen stays)
// and the options the bank gives its choices.
void TraduzPaginaBanco(const PaginaBanco& p);
// A caption, list entry or option of the bank pages in the active language.
QString TextoDaPagina(const QString& texto);
// A caption a layout pass or a page rule gives, in the active language.
QString LegendaDaPagina(const QString& texto);

// The neutral name a control of a part had in its layout file ("psqBancoForn") is kept as its
// property "Neutro"; the part itself has "parteCredito" and so on.
inline const char* const kNeutro = "Neutro";
// The control of `parte` whose neutral name is `neutro`, or nullptr.
QWidget* ControleNeutro(QWidget* parte, const QString& neutro);
// The part a control stands in, or nullptr.
QWidget* ParteDe(QWidget* controle);

// Binds every data control under `area` to the record (or, for the title's own columns, the
// title) by its "DataField", or unbinds them all with nullptr.
void LigaCamposModalidade(QWidget* area, db::DataSource* registro, db::DataSource* titulo);

}  // namespace korva::modalidades
