/*
 * Lets the user edit filter criteria as rows of an in-memory table and applies them to a browse
 * query. The controls of a row are bound through DataSource1 to Q_Criterio, so what the user
 * enters lives in that table, and Criterios reads it back as plain structs. Filtro is the path
 * through the dialog: it loads the column names, shows the window and, after OK, hands the rows to
 * AplicaCriterios, which builds, checks and reopens. Meanwhile the operator of the current row
 * decides which value edits accept typing.
 */
#include "frame/filters/FiltroGlobal2.h"

#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>

namespace korva::frame {

// ---------------------------------------------------------------- TF_FiltroGlobal2

namespace {

// Both are compared with the text stored in OPERADOR, so they must keep the spelling used in
// OperadoresFiltro.
const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");

}  // namespace

// The order matters: the table gets its fields and is created first, then joins DataSource1, and
// only then does montaLayout bind the controls by field name.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner) : Form(owner) {
    setClassName(QStringLiteral("TF_FiltroGlobal2"));
    setObjectName(QStringLiteral("F_FiltroGlobal2"));

    Q_Criterio.Name = QStringLiteral("Q_Criterio");
    // The longest operator, MAIOR IGUAL, takes 11 of OPERADOR's 15 characters, and OU fills the 2
    // of CONECTOR. A whole DENTRO list goes into VALOR1, declared with 40.
    const std::pair<const char*, int> campos[] = {
        {"CONECTOR", 2}, {"CAMPO", 30}, {"OPERADOR", 15}, {"VALOR1", 40}, {"VALOR2", 40}};
    for (auto [nome, tamanho] : campos)
        Q_Criterio.AddField(QLatin1String(nome), db::FieldType::Text).Size = tamanho;
    Q_Criterio.CachedUpdates = true;
    Q_Criterio.OnNewRecord.add(this, [this](db::Dataset&) { Q_CriterioNewRecord(); });
    Q_Criterio.CreateDataSet();
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DataSource1.SetDataSet(&Q_Criterio);
    QryTeste.Name = QStringLiteral("QryTeste");

    montaLayout();

    // The buttons only end the modal loop; the criteria are checked in Filtro once ShowModal has
    // returned.
    B_OK->OnClick = [this] { SetModalResult(ui::mrOk); };
    B_Cancela->OnClick = [this] { SetModalResult(ui::mrCancel); };
    DBComboBox2->OnChange = [this] { DBComboBox2Change(); };
    DBEdit1->OnEnter = [this] { DBEdit1Enter(); };
    DBEdit1->OnClick = [this] { DBEdit1Enter(); };
    DBEdit2->OnEnter = [this] { DBEdit2Enter(); };
    DBEdit2->OnClick = [this] { DBEdit2Enter(); };
    DBEdit2->OnDblClick = [this] { DBEdit2Enter(); };
    // The value edits follow the operator of the record shown, wherever it came from.
    connect(&DataSource1, &db::DataSource::changed, this, [this](db::DatasetEvent ev) {
        // These events can change which operator is current without the combo box being touched,
        // so both edits are set again here.
        if (ev == db::DatasetEvent::Scrolled || ev == db::DatasetEvent::Opened ||
            ev == db::DatasetEvent::RowsReset || ev == db::DatasetEvent::RowInserted ||
            ev == db::DatasetEvent::RowRemoved) {
            DBEdit1Enter();
            DBEdit2Enter();
        }
    });
}

void TF_FiltroGlobal2::montaLayout() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setupLayout(static_cast<Ui::TF_FiltroGlobal2&>(*this), this);
    // The row controls are laid out on the grid's panel, not on the form, and must exist before
    // the binding loop below uses them.
    setupLayout(static_cast<Ui::TCF_FiltroGlobal2Linha&>(*this), DBCtrlGrid1->Panel());
    ToolBar1->SetColor(ui::colors::clWhite);
    DBNavigator1->SetVisibleButtons(ui::DBNavigator::bit(ui::nbInsert) |
                                    ui::DBNavigator::bit(ui::nbDelete));
    DBNavigator1->ConfirmDelete = false;
    DBNavigator1->SetDataSource(&DataSource1);
    DBCtrlGrid1->SetDataSource(&DataSource1);
    DBCtrlGrid1->SetRowCount(8);
    const std::pair<ui::detail::DataAware*, const char*> ligacoes[] = {{DBComboBox3, "CONECTOR"},
                                                                       {DBComboBox1, "CAMPO"},
                                                                       {DBComboBox2, "OPERADOR"},
                                                                       {DBEdit1, "VALOR1"},
                                                                       {DBEdit2, "VALOR2"}};
    for (auto [controle, campo] : ligacoes) {
        controle->SetDataSource(&DataSource1);
        controle->SetDataField(QLatin1String(campo));
    }
    // The drop-down list style lets the user pick but not type, which keeps connectors, columns
    // and operators to the listed ones. The items of DBComboBox1 depend on the query, so Filtro
    // fills them.
    DBComboBox3->SetStyle(ui::csDropDownList);
    DBComboBox3->SetItems(ConectoresFiltro);
    DBComboBox1->SetStyle(ui::csDropDownList);
    DBComboBox2->SetStyle(ui::csDropDownList);
    DBComboBox2->SetItems(OperadoresFiltro);
    // Agrees with a new row, whose operator IGUAL takes one value; DBEdit2Enter unlocks the edit
    // for ENTRE.
    DBEdit2->SetReadOnly(true);
}

// ---------------------------------------------------------------- criteria rows

QString TF_FiltroGlobal2::operadorAtual() const {
    // With no current row the result is empty text, which matches no operator: the first edit is
    // then unlocked and the second locked.
    if (!Q_Criterio.Active() || Q_Criterio.IsEmpty()) return {};
    return Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed();
}

// Gives each new row a complete starting state, so only the value is left to fill in. CampoDefault
// is set by Filtro; rows added before its first call get an empty column name unless one is
// already there.
void TF_FiltroGlobal2::Q_CriterioNewRecord() {
    Q_Criterio.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    Q_Criterio.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    db::Field& campo = Q_Criterio.FieldByName(QStringLiteral("CAMPO"));
    if (campo.AsString().isEmpty()) campo.SetAsString(CampoDefault);
}

// Drops values the new operator does not use. Going from ENTRE to MAIOR clears VALOR2 and keeps
// VALOR1; going to NULO clears both. The operator is read from the row, not from the combo box,
// and fields are written only while the row is being edited or inserted.
void TF_FiltroGlobal2::DBComboBox2Change() {
    const QString op = operadorAtual();
    const bool edita = Q_Criterio.State() == db::DatasetState::Edit ||
                       Q_Criterio.State() == db::DatasetState::Insert;
    if (edita) {
        if (op == kNulo) Q_Criterio.FieldByName(QStringLiteral("VALOR1")).Clear();
        if (op != kEntre) Q_Criterio.FieldByName(QStringLiteral("VALOR2")).Clear();
    }
    DBEdit1Enter();
    DBEdit2Enter();
}

void TF_FiltroGlobal2::DBEdit1Enter() {
    const bool nulo = operadorAtual() == kNulo;
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Enter() {
    const bool entre = operadorAtual() == kEntre;
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// Returns the texts as stored; trimming and typing are left to MontaClausulaFiltro. An empty
// result is valid input there and stands for no filter.
std::vector<Criterio> TF_FiltroGlobal2::Criterios() const {
    std::vector<Criterio> out;
    if (!Q_Criterio.Active()) return out;
    for (int r = 0; r < Q_Criterio.RecordCount(); ++r) {
        Q_Criterio.withRow(r, [&] {
            auto v = [&](const char* f) {
                return Q_Criterio.FieldByName(QLatin1String(f)).AsString();
            };
            out.push_back({v("CONECTOR"), v("CAMPO"), v("OPERADOR"), v("VALOR1"), v("VALOR2")});
        });
    }
    return out;
}

// ---------------------------------------------------------------- Filtro

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    const QList<ColunaConsulta> colunas = ColunasDaQuery(MTable);
    QStringList nomes;
    for (const ColunaConsulta& c : colunas) nomes << c.nome;
    DBComboBox1->SetItems(nomes);
    // Must be set before the window opens, because inserting a row there reads it.
    CampoDefault = nomes.isEmpty() ? QString() : nomes.first();

    if (!Q_Criterio.Active()) Q_Criterio.Open();
    if (!Q_Criterio.IsEmpty()) Q_Criterio.First();
    // Reset first, so that a cancelled or failed run does not report the success of an earlier
    // one.
    OK = false;
    if (ShowModal() != ui::mrOk) return;

    // The row being edited when OK was pressed is still pending; it is posted so that Criterios
    // reads it with the others.
    if (Q_Criterio.State() == db::DatasetState::Edit ||
        Q_Criterio.State() == db::DatasetState::Insert)
        Q_Criterio.Post();
    bool passou = false;
    try {
        passou = AplicaCriterios(MTable, QryTeste, Criterios());
    } catch (const ValorInvalido& e) {
        // DataInvalida derives from ValorInvalido, so refused dates arrive here too. OK is still
        // false on this path, and MTable has not been touched.
        ui::MessageDlg(e.message(), ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    if (!passou) {
        ui::MessageDlg(QCoreApplication::translate("FiltroGlobal2", "Erro no Critério de Seleção!"),
                       ui::mtError, ui::mbOK);
        return;
    }
    // Reached only after AplicaCriterios has reopened MTable, also when there were no criteria and
    // the filter was simply taken out.
    OK = true;
}

}  // namespace korva::frame
