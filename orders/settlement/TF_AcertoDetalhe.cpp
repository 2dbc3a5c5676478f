/*
 * Shows one settlement from the list's current row and keeps its installments. The header controls
 * are bound to the list's data source and locked, while the installments are loaded into
 * FormasPagamento by settlement and company. Each installment command builds a new
 * TF_AcertoDetalheItem, runs one operation on Q_FormaPagamento and then loads the installments
 * again, even after an exception. The list must outlive this form, which reads its rows through a
 * reference.
 */
#include "orders/settlement/TF_AcertoDetalhe.h"

#include "orders/settlement/TF_Acerto.h"
#include "orders/settlement/TF_AcertoDetalheItem.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TF_AcertoDetalhe.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const ui::Traducao t("TCF_AcertoDetalhe");

}  // namespace

// Q_FormaPagamento is a reference into FormasPagamento, so that member has to stay declared before
// it. The installments use the same database object as the list's MainTable.
TF_AcertoDetalhe::TF_AcertoDetalhe(TF_Acerto& lista, QWidget* owner)
    : TF_DetailGrid5(owner),
      FormasPagamento(*lista.MainTable->database()),
      Q_FormaPagamento(FormasPagamento.Q_FormaPagamento),
      m_ui(std::make_unique<Ui::TCF_AcertoDetalhe>()),
      m_lista(lista) {
    setClassName(QStringLiteral("TF_AcertoDetalhe"));
    setObjectName(QStringLiteral("F_AcertoDetalhe"));
    setupLayout(*m_ui, ClientArea());
    Ui::TCF_AcertoDetalhe& u = *m_ui;
    SpeedButton1 = u.SpeedButton1, SpeedButton5 = u.SpeedButton5, SpeedButton2 = u.SpeedButton2;

    // The header: what the plant's settlement wrote, shown as it is stored.
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.MerlokDBDateTimeEdit1, "DATA"},
        {u.DBEdit1, "CODIGO_ENTIDADE"},
        {u.DBText1, "PROPRIETARIO"},
        {u.DBEdit2, "ID_PROPRIEDADE_RURAL"},
        {u.DBText2, "DESCRICAO"},
        {u.DBEdit3, "VALOR_BRUTO"},
        {u.DBEdit4, "ICMS_ORIGEM"},
        {u.DBEdit5, "NFP"},
        {u.DBEdit6, "VALOR_FUNRURAL"},
        {u.lblAliquotaFunrural, "ALIQUOTA_FUNRURAL"},
        {u.DBEdit7, "VALOR_ADIANTAMENTO"},
        {u.DBEdit8, "VALOR_LIQUIDO"},
        {u.DBEdit9, "VALOR_IRRF"},
        {u.DBEdit10, "VALOR_CSLL"},
        {u.MerlokDBDateTimeEdit2, "DATA_ICMS"},
        {u.DBEdit11, "CIDADE_ICMS"},
        {u.DBEdit12, "ESPECIE_ICMS"},
        {u.DBEdit13, "SERIE_ICMS"},
        {u.DBMemo1, "DOCUMENTO_ICMS"},
    };
    // The bound controls are also collected in m_cabecalho, so a field added to the table above is
    // unbound by the destructor with no further change.
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(lista.DS_MainTable);
        controle->SetDataField(QString::fromUtf8(campo));
        m_cabecalho.push_back(controle);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             u.MerlokDBDateTimeEdit1, u.DBEdit1, u.DBEdit2, u.DBEdit3, u.DBEdit4, u.DBEdit5,
             u.DBEdit6, u.DBEdit7, u.DBEdit8, u.DBEdit9, u.DBEdit10, u.MerlokDBDateTimeEdit2,
             u.DBEdit11, u.DBEdit12, u.DBEdit13, u.DBMemo1})
        c->SetReadOnly(true);
    for (ui::DBEdit* e : {u.DBEdit11, u.DBEdit12, u.DBEdit13}) e->SetCharCase(ui::ecUpperCase);
    // Their lookups have no action: the header is not changed here.
    u.SpeedButton12->SetEnabled(false);
    u.SpeedButton9->SetEnabled(false);

    DBGrid2 = new ui::DBGrid(u.pnlGradePagamento);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    u.layout_pnlGradePagamento->addWidget(DBGrid2);
    DBGrid2->SetDataSource(&FormasPagamento.DS_FormaPagamento);
    auto colunas = [this] {
        DBGrid2->ClearColumns();
        DBGrid2->AddColumn(QStringLiteral("Forma Pagamento"), t("Forma"), 160);
        DBGrid2->AddColumn(QStringLiteral("Descrição Espécie Titulo"), t("Espécie"), 180);
        DBGrid2->AddColumn(QStringLiteral("PERCENTAGEM"), t("Porcentagem"), 90);
        DBGrid2->AddColumn(QStringLiteral("DATA"), t("Vencimento"), 90);
        DBGrid2->AddColumn(QStringLiteral("VALOR"), t("Valor"), 110);
    };
    colunas();
    onLanguageChange(colunas);
    DBGrid2->SetReadOnly(true);
    DBGrid2->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
    // The double click, the buttons and the popup menu all go through SpeedButton1Click, so its
    // checks hold for every route.
    DBGrid2->OnDblClick = [this] { SpeedButton1Click(Operacao::Altera); };
    DBGrid2->SetPopupMenu(PopupMenu2);
    SpeedButton1->OnClick = [this] { SpeedButton1Click(Operacao::Inclui); };
    SpeedButton5->OnClick = [this] { SpeedButton1Click(Operacao::Altera); };
    SpeedButton2->OnClick = [this] { SpeedButton1Click(Operacao::Exclui); };
    Adiciona1->OnClick = [this] { SpeedButton1Click(Operacao::Inclui); };
    Modifica1->OnClick = [this] { SpeedButton1Click(Operacao::Altera); };
    Exclui1->OnClick = [this] { SpeedButton1Click(Operacao::Exclui); };
    B_Novo->Hide();
    resize(780, 600);
}

TF_AcertoDetalhe::~TF_AcertoDetalhe() {
    // The grid is a child widget and is still there when FormasPagamento, a member, is destroyed,
    // so it lets go of its source first. The header controls are bound to a source that belongs to
    // the list, which goes on living after this form.
    DBGrid2->SetDataSource(nullptr);
    for (ui::detail::DataAware* c : m_cabecalho) c->SetDataSource(nullptr);
}

void TF_AcertoDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    // The header is only shown: the row stays as it was read, with its display masks.
    if (Editando()) MainTable->Cancel();
    // The list keeps one instance of this form for all its settlements, so each show has to load
    // the installments of the row now current.
    abreFormasPagamento();
}

void TF_AcertoDetalhe::abreFormasPagamento() {
    // Both keys are read from the list's current row, which must therefore still be the settlement
    // shown when this runs again after an installment command.
    db::Query& a = *m_lista.MainTable;
    FormasPagamento.Abre(a.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger(),
                         a.FieldByName(QStringLiteral("Empresa")).AsInteger());
}

void TF_AcertoDetalhe::SpeedButton1Click(Operacao operacao) {
    // The state of this one button stands for all three operations: while it is disabled, the menu
    // items and the double click do nothing either.
    if (!SpeedButton1->Enabled()) return;
    auto* item = ui::Form::make<TF_AcertoDetalheItem>(*this, this);
    // Runs on both ways out. The item form is released first, then the installments are read
    // again, so the grid does not keep showing an edit that failed.
    auto libera = [&] {
        item->Free();
        abreFormasPagamento();
    };
    try {
        // Adding needs no current row. Changing and deleting do: with no installments, neither of
        // the other branches is taken and only the release and the reload happen.
        if (operacao == Operacao::Inclui)
            item->NovoRegistro(Q_FormaPagamento);
        else if (!Q_FormaPagamento.IsEmpty() && operacao == Operacao::Altera)
            item->AlteraRegistro(Q_FormaPagamento);
        else if (!Q_FormaPagamento.IsEmpty())
            item->ExcluiRegistro(Q_FormaPagamento, true);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

// Nothing of the settlement is written here: the installments were written as they were saved.
void TF_AcertoDetalhe::B_GravaClick() {
    if (MainTable && Editando()) MainTable->Cancel();
    Close();
}

}  // namespace korva::orders
