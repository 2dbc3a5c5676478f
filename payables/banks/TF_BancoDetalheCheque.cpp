/*
 * Edits the print positions of a cheque directly in the bank row behind a data source handed in by
 * the caller. One dialog class serves all six elements: a table gives each its class name, caption
 * and pair of columns, and AbrePosicao picks the entry by button index. The dialog notes both
 * values when it is shown, so that Cancel can write them back. Nothing here posts the row; changes
 * wait in it for the caller.
 */
#include "payables/banks/TF_BancoDetalheCheque.h"

#include "payables/banks/LigaCampos.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "ui_TF_BancoDetalheCheque.h"
#include "ui_TF_BancoDetalheChequeValores.h"

#include <QCoreApplication>

namespace korva::payables {

// The order must match the button array in the TF_BancoDetalheCheque constructor, since the index
// is the only link between them: index 3 is B_Nominal there and LINHA_NOMINAL with COLUNA_NOMINAL
// here.
const ElementoCheque kElementosCheque[6] = {
    {"TF_BancoDetalheChequeValores",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeValores", "Informe os valores..."), "LINHA_VALOR",
     "COLUNA_VALOR"},
    {"TF_BancoDetalheChequeExtenso1",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeExtenso1", "Informe os Valores..."), "LINHA_EXTENSO1",
     "COLUNA_EXTENSO1"},
    {"TF_BancoDetalheChequeExtenso2",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeExtenso2", "Informe os Valores..."), "LINHA_EXTENSO2",
     "COLUNA_EXTENSO2"},
    {"TF_BancoDetalheChequeNominal",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeNominal", "Informe o Valor..."), "LINHA_NOMINAL",
     "COLUNA_NOMINAL"},
    {"TF_BancoDetalheChequeData",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeData", "Informe os Valores..."), "LINHA_DATA",
     "COLUNA_DATA"},
    {"TF_BancoDetalheChequeAno",
     QT_TRANSLATE_NOOP("TF_BancoDetalheChequeAno", "Informe os Valores..."), "LINHA_ANO",
     "COLUNA_ANO"},
};

namespace {

using ui::t;

}  // namespace

// --- A position dialog --------------------------------------------------------------------

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(const ElementoCheque& e,
                                                           db::DataSource& ds, QWidget* owner)
    : ui::Form(owner),
      m_elemento(e),
      m_ds(ds),
      m_ui(std::make_unique<Ui::TCF_BancoDetalheChequeValores>()) {
    // The entry is also kept by reference in m_elemento, so it must outlive the dialog; the
    // entries of kElementosCheque last as long as the program.
    const QString classe = QString::fromLatin1(e.classe);
    setClassName(classe);
    // Dropping the three characters of "TF_" turns "TF_BancoDetalheChequeAno" into the object name
    // "F_BancoDetalheChequeAno".
    setObjectName(QStringLiteral("F_") + classe.mid(3));
    setupLayout(*m_ui, this);
    SetCaption(t("TCF_BancoDetalheChequeValores", e.legenda));
    m_ui->edtLinha->SetDataSource(&ds);
    m_ui->edtLinha->SetDataField(QString::fromLatin1(e.linha));
    m_ui->edtColuna->SetDataSource(&ds);
    m_ui->edtColuna->SetDataField(QString::fromLatin1(e.coluna));
    m_ui->B_Ok->OnClick = [this] { B_OkClick(); };
    m_ui->B_Cancela->OnClick = [this] { B_CancelaClick(); };
}

// The data source belongs to the caller and goes on living after the dialog, so both edits are
// unhooked from it.
TF_BancoDetalheChequeValores::~TF_BancoDetalheChequeValores() {
    m_ui->edtLinha->SetDataSource(nullptr);
    m_ui->edtColuna->SetDataSource(nullptr);
}

void TF_BancoDetalheChequeValores::FormShow() {
    ui::Form::FormShow();
    db::Dataset& q = *m_ds.DataSet();
    // Noted before the user can type, and kept as QVariant so that a column that was null can be
    // put back as null and not as 0.
    m_linha = q.FieldByName(QString::fromLatin1(m_elemento.linha)).Value();
    m_coluna = q.FieldByName(QString::fromLatin1(m_elemento.coluna)).Value();
    if (m_ui->edtLinha->CanFocus()) m_ui->edtLinha->SetFocus();
}

void TF_BancoDetalheChequeValores::B_OkClick() {
    SetActiveControl(nullptr);  // the typed text goes into its field
    Close();
}

void TF_BancoDetalheChequeValores::B_CancelaClick() {
    SetActiveControl(nullptr);  // what is typed is taken first, then given back
    db::Dataset& q = *m_ds.DataSet();
    const auto volta = [&](const char* campo, const QVariant& v) {
        db::Field& f = q.FieldByName(QString::fromLatin1(campo));
        // Only a changed value is written back, so cancelling without typing does not put a
        // browsing row into edit. Opened with 5 and typed over with 8, the field gets its 5 again.
        if (f.Value() != v) {
            if (q.State() == db::DatasetState::Browse) q.Edit();
            f.SetValue(v);
        }
    };
    volta(m_elemento.linha, m_linha);
    volta(m_elemento.coluna, m_coluna);
    Close();
}

// --- The cheque ---------------------------------------------------------------------------

TF_BancoDetalheCheque::TF_BancoDetalheCheque(db::DataSource& ds, QWidget* owner)
    : ui::Form(owner), m_ds(ds), m_ui(std::make_unique<Ui::TCF_BancoDetalheCheque>()) {
    setClassName(QStringLiteral("TF_BancoDetalheCheque"));
    setObjectName(QStringLiteral("F_BancoDetalheCheque"));
    setupLayout(*m_ui, this);
    SetCaption(t("TCF_BancoDetalheCheque", "Cheque"));
    LigaCampos(this, &ds);
    Ui::TCF_BancoDetalheCheque& u = *m_ui;
    ui::SpeedButton* botoes[] = {u.B_Valor,   u.B_Extenso1, u.B_Extenso2,
                                 u.B_Nominal, u.B_Data,     u.B_Ano};
    // The index is captured by value, so each button keeps its own. The bound of 6 has to grow
    // together with the button array and kElementosCheque.
    for (int i = 0; i < 6; ++i) botoes[i]->OnClick = [this, i] { AbrePosicao(i); };
    u.B_Sair->OnClick = [this] { B_SairClick(); };
}

TF_BancoDetalheCheque::~TF_BancoDetalheCheque() {
    LigaCampos(this, nullptr);
}

void TF_BancoDetalheCheque::AbrePosicao(int i) {
    std::unique_ptr<TF_BancoDetalheChequeValores> d(
        ui::Form::make<TF_BancoDetalheChequeValores>(kElementosCheque[i], m_ds, this));
    d->ShowModal();
}

void TF_BancoDetalheCheque::B_SairClick() {
    SetActiveControl(nullptr);  // the line count and width typed go into the row
    Close();
}

}  // namespace korva::payables
