/*
 * Shows the advances of one purchase order in a read-only grid with their totals, and sends
 * adding, changing and deleting to a dialog that works on the same dataset. leOrdem first copies
 * the order's key, company, supplier, status and parameters into the Adiantamentos object, so the
 * dataset code gets them from there and not from the order row. Once past its checks, an action on
 * an advance or its title ends in Ativa_Adiantamento, on success or failure, which reads the list
 * again and sets the buttons. The receipt only reads the current rows, so it skips that refresh.
 */
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"

#include "orders/TituloTraduzido.h"
#include "frame/bases/DetailGrid5.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/advances/AdiantamentoRegras.h"
#include "orders/advances/TF_OrdemCompraAdiantamento.h"
#include "orders/advances/ReciboAdiantamento.h"
#include "payables/titles/TituloAdiantamento.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraAdiantamentos.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const ui::Traducao t("TF_OrdemCompraAdiantamentos");

// Each part that may be null goes through coalesce, because in SQL a null operand would make the
// whole joined text null. With no endereco and numero 12, "Filial" comes out as ", 12".
// SpeedButton8Click binds :EMPRESA.
const QString kEmpresa = QStringLiteral(
    "SELECT codigo_empresa, razao_social, uf, coalesce(endereco, '') || ', ' || "
    "coalesce(numero, '') AS \"Filial\", coalesce(cidade, '') || ' - ' || coalesce(cep, '') AS "
    "\"Endereço\", cidade, fone, fax, cgc, inscricao_estadual FROM korva_fis.empresa WHERE "
    "codigo_empresa = :EMPRESA");

}  // namespace

// Binds the grid, totals, buttons and menu to Adiantamentos, which this page owns, but opens no
// data: the list stays closed until Ativa_Adiantamento or SpeedButton18Click opens it.
TF_OrdemCompraAdiantamentos::TF_OrdemCompraAdiantamentos(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      Adiantamentos(db::Database::byAlias(QStringLiteral("Data_Base"))),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraAdiantamentos>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraAdiantamentos"));
    m_ui->setupUi(this);
    // The hint of SpeedButton7 depends on the current row and is no fixed text of the layout, so
    // the callback works it out again.
    LayoutTraduzido(*this, *m_ui, [this] { Q_AdiantamentoAfterScroll(); });
    Ui::TCF_OrdemCompraAdiantamentos& u = *m_ui;
    DBGrid15 = u.DBGrid15;
    SpeedButton18 = u.SpeedButton18, SpeedButton19 = u.SpeedButton19;
    SpeedButton20 = u.SpeedButton20, SpeedButton7 = u.SpeedButton7, SpeedButton8 = u.SpeedButton8;

    DBGrid15->SetDataSource(&Adiantamentos.DS_Adiantamento);
    DBGrid15->SetReadOnly(true);
    DBGrid15->SetRowSelect(true);
    DBGrid15->AllowInsert = DBGrid15->AllowDelete = false;
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // campo is the dataset's field name and must match it exactly, accents and spaces included;
    // titulo is the text that gets translated. The two differ for SEQUENCIAL_TITULO_PAGAR, shown
    // as "Chave".
    const Coluna colunas[] = {
        {"Data Pagamento", "Data", 80},
        {"Tipo", "Tipo", 100},
        {"Favorecido", "Favorecido", 230},
        {"Banco", "Banco", 50},
        {"Agência", "Agência", 60},
        {"Conta Corrente", "Conta Corrente", 100},
        {"Valor", "Valor", 100},
        {"Deduzir", "Deduzir", 60},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
    };
    for (const Coluna& c : colunas) {
        ui::GridColumn* col = DBGrid15->AddColumn(QString::fromUtf8(c.campo), {}, c.largura);
        TituloTraduzido(*this, *col, "TF_OrdemCompraAdiantamentos", c.titulo);
        if (QLatin1String(c.campo) == QLatin1String("Valor")) {
            col->SetColor(ui::colors::clSkyBlue);
            col->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (QLatin1String(c.campo) == QLatin1String("SEQUENCIAL_TITULO_PAGAR"))
            col->SetColor(ui::colors::clMoneyGreen);
    }
    DBGrid15->OnDrawCell = [](ui::CellDrawInfo& info) {
        if (info.column && info.column->FieldName() == u"Valor") info.font.setBold(true);
    };
    DBGrid15->OnDblClick = [this] { SpeedButton18Click(Operacao::Altera); };
    // The host window is looked up at click time. Under a window that is not a TF_DetailGrid5 the
    // cast gives null and the click does nothing.
    DBGrid15->OnTitleClick = [this](ui::GridColumn& c) {
        if (auto* janela = dynamic_cast<frame::TF_DetailGrid5*>(window())) janela->CliqueTitulo(c);
    };
    u.DBText50->SetDataSource(&Adiantamentos.DS_Total_Adiantamento);
    u.DBText50->SetDataField(QStringLiteral("Valor Total"));
    u.DBText51->SetDataSource(&Adiantamentos.DS_Total_Adiantamento);
    u.DBText51->SetDataField(QStringLiteral("TOTAL SIM"));

    SpeedButton18->OnClick = [this] { SpeedButton18Click(Operacao::Inclui); };
    SpeedButton19->OnClick = [this] { SpeedButton18Click(Operacao::Altera); };
    SpeedButton20->OnClick = [this] { SpeedButton18Click(Operacao::Exclui); };
    SpeedButton8->OnClick = [this] { SpeedButton8Click(); };
    SpeedButton7->OnClick = [this] { SpeedButton7Click(); };

    PopupMenu3 = new ui::PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = PopupMenu3->AddItem(QStringLiteral("Adiciona2"), t("&Adiciona"),
                                    QKeySequence(Qt::Key_Insert),
                                    [this] { SpeedButton18Click(Operacao::Inclui); });
    Modifica2 = PopupMenu3->AddItem(QStringLiteral("Modifica2"), t("&Modifica"),
                                    QKeySequence(Qt::Key_Return),
                                    [this] { SpeedButton18Click(Operacao::Altera); });
    Exclui2 = PopupMenu3->AddItem(QStringLiteral("Exclui2"), t("&Exclui"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                  [this] { SpeedButton18Click(Operacao::Exclui); });
    DBGrid15->SetPopupMenu(PopupMenu3);

    // Moving to another row can change whether there is a title, so the hint of SpeedButton7
    // follows the cursor.
    Adiantamentos.Q_Adiantamento.AfterScroll.add(
        this, [this](db::Dataset&) { Q_AdiantamentoAfterScroll(); });
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SetSQL(kEmpresa);

    // The dialog belongs to the detail window, not to this page, so either may be destroyed first.
    // m_dialogo is a QPointer and turns null if the window deletes the dialog;
    // F_OrdemCompraAdiantamento is a plain copy without that protection.
    m_dialogo = ui::Form::make<TF_OrdemCompraAdiantamento>(Adiantamentos, parent->window());
    F_OrdemCompraAdiantamento = m_dialogo.data();
}

TF_OrdemCompraAdiantamentos::~TF_OrdemCompraAdiantamentos() {
    delete m_dialogo.data();  // it reads this page's dataset: it goes first
    // Adiantamentos is a member and is destroyed before the QWidget base deletes the child
    // controls. Without this step the grid and the two totals would still point at data sources
    // that are gone.
    DBGrid15->SetDataSource(nullptr);
    m_ui->DBText50->SetDataSource(nullptr);
    m_ui->DBText51->SetDataSource(nullptr);
}

// Copies what the advance rules need from the order row and the parameters. It is a snapshot: call
// it again before work that depends on the order, as its three callers do, or the rules see the
// values of an earlier row.
void TF_OrdemCompraAdiantamentos::leOrdem() {
    db::Query& o = m_frame.Ordem();
    auto f = [&](const char* nome) -> db::Field& { return o.FieldByName(QString::fromUtf8(nome)); };
    OrdemDoAdiantamento& d = Adiantamentos.ordem;
    d.idOrdemCompraGado = f("Número Ordem Compra").AsInteger();
    d.codigoEmpresa = int(f("Empresa").AsInteger());
    d.pecuarista = f("Pecuarista").AsString();
    d.codigoPecuarista = f("Código Pecuarista").Value();
    d.idEntidadeProprietario = f("ID_ENTIDADE_PROPRIETARIO").AsInteger();
    d.situacao = f("Situação").AsString();
    db::Query& p = m_frame.Parametros();
    // Gives an invalid QVariant when the parameters are closed or have no row. toInt() then yields
    // 0, so both flags below become false; with a stored 1 they become true.
    auto par = [&](const char* nome) {
        return p.Active() && !p.IsEmpty() ? p.FieldByName(QString::fromLatin1(nome)).Value()
                                          : QVariant();
    };
    ParametrosAdiantamento& a = Adiantamentos.parametros;
    a.aprovacaoOrdemCompra = par("APROVACAO_ORDEM_COMPRA").toInt() == 1;
    a.validacaoPagamento = par("ATIVA_VALIDACAO_PAGAMENTO_OC").toInt() == 1;
    // Kept as a variant, so a missing parameter row stays distinct from a stored 0.
    a.empenhoAdiantamentoIcms = par("EMPENHO_ADIANTAMENTO_ICMS");
}

// The order of steps matters: Abre needs the order's values from leOrdem, and the buttons depend
// on whether the reopened list is empty.
void TF_OrdemCompraAdiantamentos::Ativa_Adiantamento() {
    leOrdem();
    Adiantamentos.Abre();
    const auto b = adiantamento::EstadoBotoes(Adiantamentos.parametros.aprovacaoOrdemCompra,
                                              Adiantamentos.ordem.situacao,
                                              !Adiantamentos.Q_Adiantamento.IsEmpty());
    for (ui::SpeedButton* botao : {SpeedButton18, SpeedButton19, SpeedButton20})
        botao->SetEnabled(b.edicao);
    for (ui::MenuItem* item : {Adiciona2, Modifica2, Exclui2}) item->SetEnabled(b.edicao);
    SpeedButton8->SetEnabled(b.recibo);
    // Depends on there being a row and not on b.edicao, so it can stay enabled while the edit
    // buttons are off. SpeedButton7Click checks the order's status itself.
    SpeedButton7->SetEnabled(!Adiantamentos.Q_Adiantamento.IsEmpty());
    Q_AdiantamentoAfterScroll();
}

// Uses the same null test as SpeedButton7Click, so the hint names the action the click will take.
// A closed or empty list counts as having no title.
void TF_OrdemCompraAdiantamentos::Q_AdiantamentoAfterScroll() {
    const db::Query& q = Adiantamentos.Q_Adiantamento;
    const bool temTitulo = q.Active() && !q.IsEmpty() &&
                           !q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).IsNull();
    SpeedButton7->SetHint(temTitulo ? t("Modifica Título") : t("Gera Título"));
}

// Common entry for the buttons, the menu and the double click. The status check comes first, and
// nothing is stored or refreshed when it refuses.
void TF_OrdemCompraAdiantamentos::SpeedButton18Click(Operacao operacao) {
    if (!m_frame.Lista().VerificaSituacao(false)) return;
    // The grid's double click arrives here without passing through a button, so the enabled state
    // set by Ativa_Adiantamento is tested again.
    if (!SpeedButton18->Enabled()) return;
    try {
        // A new order is stored first: its advances point at it.
        if (m_frame.Ordem().State() == db::DatasetState::Insert) m_frame.GravaOrdem();
        // Must follow GravaOrdem: the key copied here is the one the advances will point at, and a
        // new order is stored just above.
        leOrdem();
        if (!Adiantamentos.Q_Adiantamento.Active()) Adiantamentos.Abre();
        // The order row the printed form reads: the window has it once it is shown, not when
        // its pages are made.
        F_OrdemCompraAdiantamento->OrdemLinha = &m_frame.Ordem();
        db::Query& q = Adiantamentos.Q_Adiantamento;
        // Changing and deleting need a current row, so on an empty list they do nothing; adding
        // works on an empty list too.
        switch (operacao) {
            case Operacao::Inclui:
                F_OrdemCompraAdiantamento->NovoRegistro(q);
                break;
            case Operacao::Altera:
                if (!q.IsEmpty()) F_OrdemCompraAdiantamento->AlteraRegistro(q);
                break;
            case Operacao::Exclui:
                if (!q.IsEmpty()) ExcluiAdiantamento();
                break;
        }
    } catch (...) {
        // The list and buttons are brought up to date before the error goes on to the caller,
        // since the order may already have been stored.
        Ativa_Adiantamento();
        throw;
    }
    Ativa_Adiantamento();
}

// An advance with a title goes together with its title, in one transaction, when the user
// agrees and nothing paid the title; the delete refuses with the reason otherwise.
void TF_OrdemCompraAdiantamentos::ExcluiAdiantamento() {
    db::Query& q = Adiantamentos.Q_Adiantamento;
    const qint64 titulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    // Without a title the delete takes the ordinary path, and TituloAExcluir stays untouched.
    if (titulo <= 0) return F_OrdemCompraAdiantamento->ExcluiRegistro(q, true);
    if (ui::MessageDlg(adiantamento::PerguntaExclusaoComTitulo(QString::number(titulo)),
                       ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Sets TituloAExcluir back to 0 when the function ends, also when ExcluiRegistro throws.
    // Otherwise the user's consent for this title would still be set at the next delete.
    struct Autoriza {
        qint64& titulo;
        ~Autoriza() { titulo = 0; }
    } autoriza{Adiantamentos.TituloAExcluir};
    Adiantamentos.TituloAExcluir = titulo;
    // The user has already answered Yes above, so that answer is passed along.
    F_OrdemCompraAdiantamento->ExcluiRegistro(q, false, ui::mrYes);
}

// A null SEQUENCIAL_TITULO_PAGAR leads to making a title, a filled one to opening it. Both paths
// may change the advance, so the list is read again afterwards, also after an error.
void TF_OrdemCompraAdiantamentos::SpeedButton7Click() {
    if (!m_frame.Lista().VerificaSituacao(false)) return;
    db::Query& q = Adiantamentos.Q_Adiantamento;
    if (!q.Active() || q.IsEmpty()) return;
    // Refreshes the order values that the title data below and VerificaTituloPermitido work from.
    leOrdem();
    const auto f = [&](const char* nome) -> db::Field& {
        return q.FieldByName(QString::fromUtf8(nome));
    };
    try {
        if (f("SEQUENCIAL_TITULO_PAGAR").IsNull()) {
            payables::AdiantamentoParaTitulo a;
            a.idAdiantamento = f("ID_ADIANTAMENTO_COMPRA_GADO").AsInteger();
            a.idOrdemCompra = Adiantamentos.ordem.idOrdemCompraGado;
            a.codigoEmpresa = Adiantamentos.ordem.codigoEmpresa;
            a.codigoEmpresaLocal = f("CODIGO_EMPRESA_LOCAL").Value();
            a.idEntidadeProprietario = Adiantamentos.ordem.idEntidadeProprietario;
            a.dataPagamento = f("Data Pagamento").AsDate();
            // A null amount is handed over as 0.
            a.valor = db::Decimal::fromFieldOr0(f("Valor"));
            a.codigoEmpenho = f("CODIGO_EMPENHO").Value();
            a.especie = f("SEQUENCIAL_ESPECIE_TITULO").AsInteger();
            a.aprovacaoOrdemCompra = Adiantamentos.parametros.aprovacaoOrdemCompra;
            // The check is handed over as a callback for the title code to call; it is not run
            // here.
            a.Verifica = [this] { Adiantamentos.VerificaTituloPermitido(); };
            payables::GeraTituloAdiantamento(a, window());
        } else {
            payables::ModificaTituloAdiantamento(f("SEQUENCIAL_TITULO_PAGAR").AsInteger(),
                                                 window());
        }
    } catch (...) {
        Ativa_Adiantamento();
        throw;
    }
    Ativa_Adiantamento();
}

void TF_OrdemCompraAdiantamentos::SpeedButton8Click() {
    const db::Query& q = Adiantamentos.Q_Adiantamento;
    if (!q.Active() || q.IsEmpty()) return;
    // Reopened for the order's present company at each print, since the order shown may have
    // changed since the last receipt.
    Reabre(Q_Empresa,
           {{"EMPRESA", m_frame.Ordem().FieldByName(QStringLiteral("Empresa")).Value()}});
    // The receipt takes its amount from the current advance and the rest from the company and
    // order rows. It is a local object, so it must outlive Execute, which it does here.
    ReciboAdiantamento recibo(db::Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("Valor"))),
                              Q_Empresa, m_frame.Ordem());
    report::TF_Preview preview(window());
    preview.Execute(recibo);
}

}  // namespace korva::orders
