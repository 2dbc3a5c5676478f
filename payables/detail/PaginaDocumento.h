#pragma once
// The "Documento" tab of the title detail window: dates of issue and due, currency and value,
// fine, interest, discounts, charges, the bearer bank, the exchange closing, the sales order,
// the observations and the users. Leaving a charge field makes the fields that follow it agree
// (a percentage follows the value; daily and fixed interest exclude each other, and so do a
// discount and a daily discount) and recomputes the net value of the title.
#include "payables/detail/FrameTitulo.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TCF_TituloDocumento;
}

namespace korva::payables {

class PaginaDocumento : public QWidget {
    Q_OBJECT
  public:
    PaginaDocumento(QWidget* parent, FrameTitulo& frame);
    ~PaginaDocumento() override;

    Ui::TCF_TituloDocumento& ui() { return *m_ui; }

    // VALOR_ATUALIZADO from the stored title, VALOR_LIQUIDO by the net-value rule on the row.
    void Calcula_Valor_Liquido();
    // The exchange-closing panel shows for a title outside the national currency; hidden in
    // edit, its fields are cleared. A title only shown is never put into edit for it.
    void AjustaFechamentoCambio();
    // The day quotation shows for a currency other than the national and the first foreign.
    void AjustaCotacaoDia(bool recalcula);

    void dbMultaPercExit();
    void DBEdit8Exit();  // the fine, and the discount limit date: the limit after the due date
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit16Exit();
    void MerlokDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void dbEdtTaxaBoletoExit();
    // Converts a new title's value at the rate of its currency on its issue date. A currency
    // with no rate on or before that day (or an unknown one) converts nothing: the converted
    // values are cleared, the message names the currency and the day, the typed value stays,
    // and false is returned. An empty value has nothing to convert.
    bool ConverteValor();
    // For the save of a new title: true when the converted values follow the value, currency
    // and issue date the row holds now, converting again when one changed since.
    bool ConversaoEmDia();

    void DBEdit7Exit();      // value, and the exchange closing value
    void DBEdit10Exit();     // bearer bank
    void DBEdit4Exit();      // currency
    void DBDateEdit1Exit();  // issue date: a new title's value converts again
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void edtOrdemExpExit();

  private:
    db::Field& f(const char* nome);
    // What a conversion followed: the row, its value as stored text, its currency, its day.
    struct Conversao {
        QVariant chave, indice;
        QString valor;
        QDate emissao;
        bool operator==(const Conversao&) const = default;
    };
    Conversao entradaConversao();
    std::optional<Conversao> m_conversao;  // of the last conversion that found its rate
    FrameTitulo& m_frame;
    std::unique_ptr<Ui::TCF_TituloDocumento> m_ui;
};

}  // namespace korva::payables
