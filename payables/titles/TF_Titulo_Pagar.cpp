/*
 * Runs the searchable list of payable titles over one cached-update query, Q_TituloPagar. The
 * constructor wires the query, the grid, the search panel and the detail window. A search or a
 * caller then writes its choices into the query's parameters, and PreparaConsulta reads those
 * back, switches the matching criteria blocks of the statement on and binds the remaining values
 * just before the open. AfterOpen then gives the fields their formats and display texts, which the
 * grid uses. The list's commands (new, delete, print, cheque request) work on the same query, so
 * they depend on it being open. The detail window uses that query as its main table and must not
 * outlive it.
 */
#include "payables/titles/TF_Titulo_Pagar.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/ListagemTitulos.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/titles/TituloPagarSql.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/db/CpfCnpj.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/report/Dialogs.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Traduzido.h"
#include "ui_TF_Titulo_Pagar.h"
#include "platform/db/TextoTraduzivel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QTableView>

namespace korva::payables {

using db::Field;

namespace {

// Amount fields that Q_TituloPagarAfterOpen shows with two decimals. A name the open statement
// does not return is skipped, so the list may hold more fields than one statement has; a new
// amount column needs its name here to get the format.
const QStringList kFormatoValor = {"VALOR",
                                   "VALOR_TITULO",
                                   "VALOR_PAGO",
                                   "VALOR_LIQUIDO",
                                   "DESPESAS",
                                   "ABATIMENTO",
                                   "DESCONTO",
                                   "MULTA",
                                   "MORA_DIARIA",
                                   "JUROS_MULTA",
                                   "JUROS_MORA",
                                   "DESCONTO_DIARIO",
                                   "VALOR_JUROS",
                                   "VALOR_CARTEIRA",
                                   "TAXA_BOLETO",
                                   "VALOR_ATUALIZADO",
                                   "VALOR_ATUALIZADO_DOLAR",
                                   "VALOR_TOTAL",
                                   "VALOR_LIQUIDO_DOLAR"};
// Exchange-rate fields, shown with four decimals instead of the two used for amounts.
const QStringList kFormatoCotacao = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// The grid's columns, in order.
struct ColunaGrade {
    // The field's name in the query, read as Latin-1 when the column is built.
    const char* campo;
    // The source text of the header. QT_TRANSLATE_NOOP only marks it for the translation tools;
    // the translation itself happens through ui::TituloTraduzido in the constructor.
    const char* titulo;
};
// The position counts as well as the content: the constructor and DBGrid1DrawColumnCell address
// RETORNO as column 10, counting CODIGO_EMPRESA as 0. A column inserted before it, or a change of
// order, means changing that number in both places.
const ColunaGrade kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Empresa")},
    {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Chave")},
    {"CODIGO_ESPECIE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Espécie")},
    {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Número")},
    {"CODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Fornecedor")},
    {"RAZAO_SOCIAL_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Favorecido")},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Vencimento")},
    {"CIFRA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Moeda")},
    {"VALOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Valor")},
    {"SITUACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Situação")},
    {"RETORNO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "PagFor")},
    {"VALOR_ATUALIZADO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Valor Atualizado")},
    {"VALOR_PAGO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Valor Pago")},
    {"NUMERO_TITULO_BANCO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Nº Título Banco")},
    {"DATA_VENCIMENTO_ORIGINAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Vencto Original")},
    {"DATA_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Liquidação")},
    {"CODIGO_TIPO_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Tipo Baixa")},
    {"DESCRICAO_MODALIDADE_PAGAMENTO",
     QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Modalidade Pagamento")},
    {"CODIGO_BANCO_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Banco Pagamento")},
    {"CODIGO_AGENCIA_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Agência Pagamento")},
    {"NUMERO_CONTA_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Conta Corrente Pagamento")},
    {"DOCUMENTO_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Documento Pagamento")},
    {"NUMERO_ORDEM_VENDA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Ordem Venda")},
    {"NUMERO_REFERENCIA_FRIGORIFICO",
     QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Referência Frigorífico")},
    {"NUMERO_REFERENCIA_CLIENTE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Frigorífico Cliente")},
};

// The items of the search lists, which the rules give in Portuguese, as the translation files
// know them.
[[maybe_unused]] const char* const kItensPesquisa[] = {
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Numero_Titulo"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Sequencial_Titulo_Pagar"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Codigo_Especie"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Numero_Titulo_Banco"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Favorecido"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Nome_Fantasia_Fornecedor"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Data_Emissao"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Data_Vencimento"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Data_Baixa"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Valor"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Código Fornecedor"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Ordem Venda"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Referência Frigorifico"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Referência Cliente"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Contendo"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Iniciado"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Finalizado"),
};

[[noreturn]] void recusa(const Recusa& r) {
    switch (r.tipo) {
        case TipoMensagem::Erro:
            ui::MessageDlg(r.mensagem, ui::mtError, ui::mbOK);
            break;
        case TipoMensagem::Informacao:
            ui::MessageDlg(r.mensagem, ui::mtInformation, ui::mbOK);
            break;
        case TipoMensagem::Aviso:
            ui::MessageDlg(r.mensagem, ui::mtWarning, ui::mbOK);
            break;
        case TipoMensagem::Atencao:
            ui::AtencaoBox(r.mensagem);
            break;
    }
    db::abortSilently();
}

}  // namespace

// Order matters here: the layout creates the controls before their pointers are copied, the base
// statement is set before it is saved in sql_titulo_pagar, and the detail window comes last
// because it receives this window with its query already set up. Nothing is opened here; the first
// read comes from FormShow, AbreTitulo or a search.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* owner)
    : frame::TF_EntryGrid2(owner), ui(std::make_unique<Ui::TCF_Titulo_Pagar>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar"));
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setupLayout(*ui, ClientArea());
    KeyPreview = true;
    Ui::TCF_Titulo_Pagar& u = *ui;
    // These members point at the controls that the layout owns, so callers and handlers can reach
    // the panel without the generated class, which the header only forward-declares.
    Combo_Empresa = u.Combo_Empresa;
    CheckBox1 = u.CheckBox1, CheckBox2 = u.CheckBox2, CheckBox3 = u.CheckBox3,
    CheckBox4 = u.CheckBox4;
    ComboBox1 = u.ComboBox1, ComboBox2 = u.ComboBox2;
    Word_Search = u.Word_Search;
    RadioMaiuscula = u.RadioMaiuscula, RadioMinuscula = u.RadioMinuscula,
    RadioIdentico = u.RadioIdentico;
    B_Pesquisa = u.B_Pesquisa, B_Recibo = u.B_Recibo, b_solicitacao = u.b_solicitacao;
    DBGrid1 = u.DBGrid1;
    // The base class gets the same grid through its own member.
    Grid = DBGrid1;

    // The search labels name their controls: their mnemonics move the focus there.
    u.Label1->SetFocusControl(Combo_Empresa);
    u.Label2->SetFocusControl(ComboBox1);
    u.Label3->SetFocusControl(ComboBox2);
    u.Label4->SetFocusControl(Word_Search);
    // The first search starts with this state alone chosen by code: it becomes the ABERTO
    // parameter.
    CheckBox1->SetChecked(true);
    // Fills the field and operator lists from the rules, so their places match CamposPesquisa()
    // and OperadoresDoCampo(), which the search later indexes by those places.
    TraduzListasPesquisa();
    b_solicitacao->SetVisible(false);
    B_Recibo->OnClick = [this] { B_ReciboClick(true); };
    F_Titulo_Pagar_DataPagamento = ui::Form::make<TF_Titulo_Pagar_DataPagamento>(this);
    B_Print->SetEnabled(true);
    // The two base-class menu entries are tested first because either may be null.
    if (Permisses1) Permisses1->SetVisible(false), Permisses1->SetEnabled(false);
    if (N3) N3->SetVisible(false);

    Q_TituloPagar.Name = QStringLiteral("Q_TituloPagar");
    Q_TituloPagar.SetSQL(sql::Lista());
    // Changes stay in the query's cache until they are applied, and the insert, update and delete
    // statements of UpdateSQL1 below are what writes them.
    Q_TituloPagar.CachedUpdates = true;
    Q_TituloPagar.UpdateObject = &UpdateSQL1;
    UpdateSQL1.Name = QStringLiteral("UpdateSQL1");
    UpdateSQL1.InsertSQL = sql::InsereTitulo();
    UpdateSQL1.ModifySQL = sql::AtualizaTitulo();
    UpdateSQL1.DeleteSQL = sql::ExcluiTitulo();
    UpdateSQL1.StaleMessage = sql::MsgTituloAlterado;
    // The list shows its first screenful at once and reads the other titles a page at a time
    // as they are first read (scrolled to, printed, walked over); its count is whole at once.
    Q_TituloPagar.Pages.keyField = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");
    // The paging needs the key field and these statement builders to agree: the builders list the
    // keys and fetch the rows of a page, which are handed over through this parameter.
    Q_TituloPagar.Pages.pageParam = sql::kParametroPagina;
    Q_TituloPagar.Pages.keys = sql::ChavesDaLista;
    Q_TituloPagar.Pages.page = sql::PaginaDaLista;
    Q_TituloPagar.Pages.bigPage = sql::PaginaGrandeDaLista;
    DS_TituloPagar.SetDataSet(&Q_TituloPagar);
    // Each handler is registered with this window as its tag, and the destructor removes them by
    // the same tag. A handler added here needs its matching remove there.
    Q_TituloPagar.AfterOpen.add(this, [this](db::Dataset&) { Q_TituloPagarAfterOpen(); });
    Q_TituloPagar.AfterInsert.add(this, [this](db::Dataset&) { Q_TituloPagarAfterInsert(); });
    Q_TituloPagar.AfterScroll.add(this, [this](db::Dataset&) { Q_TituloPagarAfterScroll(); });
    Q_TituloPagar.BeforePost.add(this, [this](db::Dataset&) { Q_TituloPagarBeforePost(); });
    Q_TituloPagar.AfterPost.add(this, [this](db::Dataset&) { Q_TituloPagarAfterPost(); });
    Q_TituloPagar.AfterEdit.add(this, [this](db::Dataset&) { Q_TituloPagarAfterEdit(); });
    Q_TituloPagar.BeforeDelete.add(this, [this](db::Dataset&) { Q_TituloPagarBeforeDelete(); });
    // Keeps the statement as it was set above, before any criteria block is switched.
    // PreparaConsulta starts again from this text whenever the shape of the search changes, so it
    // must be taken after SetSQL and before the first opening.
    sql_titulo_pagar = Q_TituloPagar.Text();
    MainTable = &Q_TituloPagar;

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SetSQL(sql::Empresas());

    DBGrid1->SetDataSource(&DS_TituloPagar);
    // The grid is for choosing rows, not for typing: new titles go through the detail window, and
    // a double click calls the edit rule.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetRowSelect(true);
    // Several rows can be selected at once, which b_solicitacaoClick needs to put more than one
    // title in a cheque request.
    DBGrid1->table()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The columns are added with an empty header and then tied to their source text, so that the
    // header comes from the translation and not from the field name.
    for (const ColunaGrade& c : kColunas) {
        ui::GridColumn* col = DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString());
        ui::TituloTraduzido(*this, *col, "TF_Titulo_Pagar", c.titulo);
        col->SetHeaderAlignment(Qt::AlignCenter);
    }
    // Column 10 is RETORNO, which is drawn as a tick box and so needs little width.
    DBGrid1->Columns(10)->SetWidth(40);
    DBGrid1->Columns(10)->SetAlignment(Qt::AlignCenter);
    DBGrid1->OnDrawColumnCell = [this](ui::CellDrawInfo& i) { DBGrid1DrawColumnCell(i); };
    DBGrid1->OnDblClick = [this] { B_AlteraClick(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { OnCliqueTitulo(c); };

    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    b_solicitacao->OnClick = [this] { b_solicitacaoClick(); };
    Combo_Empresa->OnSelect = [this] { Combo_EmpresaCloseUp(); };
    CheckBox4->OnClick = [this] { CheckBox4Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    ComboBox1->OnSelect = [this] { ComboBox1Change(); };

    // The detail window shares the list's query as its main table: it works on the list's current
    // row, with no copy of the data between the two windows.
    F_Titulo_Pagar_Detalhe = ui::Form::make<TF_Titulo_Pagar_Detalhe>(*this);
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
}

// The grid and the handlers are detached while the members still exist. Members are destroyed
// after this body and child widgets later still, in the QWidget destructor, so a grid left
// attached would point at a data source that is gone, and a late query event would call into a
// window half destroyed.
TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    delete F_Titulo_Pagar_Detalhe.data();  // it reads this window's query: it goes first
    // Both window pointers are QPointers: if the window was already freed, the pointer is null and
    // the delete does nothing.
    delete F_Titulo_Pagar_DataPagamento.data();
    DBGrid1->SetDataSource(nullptr);
    Q_TituloPagar.AfterOpen.remove(this);
    Q_TituloPagar.AfterInsert.remove(this);
    Q_TituloPagar.AfterScroll.remove(this);
    Q_TituloPagar.BeforePost.remove(this);
    Q_TituloPagar.AfterPost.remove(this);
    Q_TituloPagar.AfterEdit.remove(this);
    Q_TituloPagar.BeforeDelete.remove(this);
    DS_TituloPagar.SetDataSet(nullptr);
}

// --- Opening and searching -------------------------------------------------------------

void TF_Titulo_Pagar::PreencheEmpresas() {
    // The choice is read before the query closes, because EmpresaEscolhida looks up the code in
    // the open rows. On the first fill the query is not open yet, the result is -1 and the first
    // item is chosen.
    const qint64 antes = EmpresaEscolhida();
    Q_Empresa.Close();
    Q_Empresa.Open();
    QStringList itens;
    // One item goes in for each row, in the query's order, so item i of the box stands for row i.
    // EmpresaEscolhida and EscolheEmpresa rely on this, so no row may be skipped or sorted here.
    // The row with code 0 is shown as "<Todas>".
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        itens << (Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() == 0
                      ? QCoreApplication::translate("TF_Titulo_Pagar", "<Todas>")
                      : Q_Empresa.FieldByName(QStringLiteral("EMPRESA")).AsString());
    Combo_Empresa->SetItems(itens);
    Q_Empresa.First();
    if (antes >= 0)
        EscolheEmpresa(antes);
    else
        Combo_Empresa->SetItemIndex(0);
}

qint64 TF_Titulo_Pagar::EmpresaEscolhida() const {
    // Gives -1 when the companies are not loaded or nothing is chosen. The searches turn that into
    // 0 with qMax, which means no company criterion.
    if (!Q_Empresa.Active() || Q_Empresa.IsEmpty() || Combo_Empresa->ItemIndex() < 0) return -1;
    qint64 codigo = -1;
    Q_Empresa.withRow(Combo_Empresa->ItemIndex(), [&] {
        codigo = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    });
    return codigo;
}

void TF_Titulo_Pagar::EscolheEmpresa(qint64 codigo) {
    // Filling the box may call back here, but by then the query is open, so the two methods do not
    // go round in a loop.
    if (!Q_Empresa.Active()) PreencheEmpresas();
    // RecNo counts from 1 and the box from 0: a company found at record 3 is item 2. A code that
    // is not in the list leaves the choice as it was.
    if (Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), codigo))
        Combo_Empresa->SetItemIndex(Q_Empresa.RecNo() - 1);
}

void TF_Titulo_Pagar::AbreTitulo(qint64 chave, bool todosEstados) {
    if (!Q_Empresa.Active()) PreencheEmpresas();
    Q_TituloPagar.Close();
    const QString s = todosEstados ? QStringLiteral("S") : QStringLiteral("N");
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(0));
    // ABERTO is "S" in both cases; the flag changes only LIQUIDADO and VENCIDO.
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetValue(todosEstados ? s : "S");
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetValue(s);
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetValue(s);
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetValue(qint64(0));
    // A text left over from an earlier search would add its own criterion and could hide the title
    // asked for.
    Word_Search->SetText(QString());
    // PreparaConsulta goes inside together with the open because it reads the database too: the
    // user's viewing flag and the server's date.
    LeReconectando([this] {
        PreparaConsulta();
        Q_TituloPagar.Open();
    });
}

void TF_Titulo_Pagar::B_PesquisaClick() {
    ValorDaPesquisa();  // a search that cannot run leaves the list as it was
    // The guard puts the cursor back on each way out, also when the opening fails or is refused.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Q_TituloPagar.Close();
    const auto sn = [](ui::CheckBox* c) { return c->Checked() ? QStringLiteral("S") : "N"; };
    // EmpresaEscolhida gives -1 for no choice; qMax makes it 0, the value PreparaConsulta takes as
    // all companies.
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(qMax<qint64>(0, EmpresaEscolhida()));
    // Key 0 drops a title chosen earlier through AbreTitulo, so that the states count again.
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetValue(qint64(0));
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetValue(sn(CheckBox1));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetValue(sn(CheckBox2));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetValue(sn(CheckBox3));
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR"))
        .SetValue(qint64(CheckBox4->Checked() ? 1 : 0));
    LeReconectando([this] {
        PreparaConsulta();
        Q_TituloPagar.Open();
    });
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp() {
    // As in the button's search, a text that does not convert stops here, before the list closes.
    ValorDaPesquisa();
    Q_TituloPagar.Close();
    const auto sn = [](ui::CheckBox* c) { return c->Checked() ? QStringLiteral("S") : "N"; };
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(qMax<qint64>(0, EmpresaEscolhida()));
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetValue(qint64(0));
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetValue(sn(CheckBox1));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetValue(sn(CheckBox2));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetValue(sn(CheckBox3));
    PreparaConsulta();
    Q_TituloPagar.Open();
}

// The value the field search binds, nullopt without a search text. A text that does not
// convert for its field refuses the search with its message, before the list is touched.
std::optional<QVariant> TF_Titulo_Pagar::ValorDaPesquisa() {
    // A blank text, or no valid field chosen, means a search without a field criterion; it is not
    // an error. The letter-case choice falls back to upper case when neither of the other two
    // buttons is on.
    const int campo = ComboBox1->ItemIndex();
    const QString texto = Word_Search->Text();
    if (texto.trimmed().isEmpty() || campo < 0 || campo >= int(CamposPesquisa().size()))
        return std::nullopt;
    const CampoPesquisa& c = CamposPesquisa()[size_t(campo)];
    const Caixa caixa = RadioMinuscula->Checked()  ? Caixa::Minuscula
                        : RadioIdentico->Checked() ? Caixa::Identico
                                                   : Caixa::Maiuscula;
    const QString operador = OperadorEscolhido();
    const auto valor = ValorPesquisa(c, operador, texto, caixa);
    // Two things refuse the search: a value that does not convert for the field, and an operator
    // with no SQL form, such as an unknown text in the operator box. After the message,
    // abortSilently leaves the method and its callers.
    if (!valor || OperadorSql(operador).isEmpty()) {
        ui::MessageDlg(MsgValorPesquisaInvalido.arg(c.item, texto.trimmed()), ui::mtWarning,
                       ui::mbOK);
        db::abortSilently();
    }
    return valor;
}

// The criteria of an opening: every block off, then the user's, the company's, the state's and
// the field search's on. A search text that does not convert stops the opening with its
// message, the list as it was.
void TF_Titulo_Pagar::PreparaConsulta() {
    db::Query& q = Q_TituloPagar;
    // The callers pass their choices as query parameters, not as arguments, so those must be set
    // before this method runs.
    const auto valorDe = [&](const char* p) {
        return q.ParamByName(QString::fromLatin1(p)).Value();
    };
    const qint64 chave = valorDe("CHAVE").toLongLong();
    const qint64 empresa = valorDe("EMPRESA").toLongLong();
    const bool pagFor = valorDe("RETORNO_PAGFOR").toLongLong() == 1;
    const bool aberto = valorDe("ABERTO").toString() == u"S";
    const bool liquidado = valorDe("LIQUIDADO").toString() == u"S";
    const bool vencido = valorDe("VENCIDO").toString() == u"S";

    const int campo = ComboBox1->ItemIndex();
    // The button and the company box have already made this check before closing the list; here
    // the value is taken again to be bound. After AbreTitulo the text is empty and there is none.
    const std::optional<QVariant> valorBusca = ValorDaPesquisa();
    const QString operador = OperadorSql(OperadorEscolhido());

    m_usuario = frame::RetornaUsuario().trimmed();
    QStringList blocos;
    // The flag is read again at each opening, so a change to it counts from the next search. Null
    // or 0 switches CRITERIO-U on, and as the block is part of the shape below, the statement is
    // rebuilt as well.
    const QVariant visualiza =
        Consulta(QStringLiteral("SELECT visualizar_titulo_pagar FROM korva_rh.funcionario WHERE "
                                "upper(username) = upper(:USUARIO)"),
                 {{"USUARIO", m_usuario}});
    if (visualiza.isNull() || visualiza.toLongLong() == 0) blocos << "CRITERIO-U";
    blocos << "CRITERIO-U2";
    // Company 0 leaves the block off altogether, so no comparison with 0 reaches the statement.
    if (empresa != 0) blocos << "CRITERIO-E";
    if (pagFor) blocos << "CRITERIO-R";
    // A key replaces the state blocks with the block of search field 1, so the title is found
    // whatever its state.
    if (chave != 0)
        blocos << BlocoDoCampo(1);
    else
        blocos << BlocosDeEstado(aberto, liquidado, vencido);
    if (valorBusca) blocos << BlocoDoCampo(campo);
    // The statement of a shape (its blocks and operator) is built once and kept: a search of
    // the same shape only binds new values, the long text is not switched and bound again.
    const QString forma =
        blocos.join(u',') + u'|' + (valorBusca ? QString::number(campo) + operador : QString());
    // The shape is the list of blocks, a bar, then the field's number and operator. A search on
    // field 0 with ">=" ends in "|0>=", one without text ends in "|". The value is left out, so
    // searching 100 and then 200 reuses the lines. Comparing m_baseSql forces a rebuild if
    // sql_titulo_pagar, which is public, has been changed since.
    if (forma == m_formaSql && m_baseSql == sql_titulo_pagar && !m_linhasSql.isEmpty()) {
        if (q.SQL() != m_linhasSql) q.SetSQL(m_linhasSql);
    } else {
        q.SetSQL(sql_titulo_pagar);
        // Every criterion goes off before the chosen ones go on, so the result depends on the list
        // above and not on how the base text happened to leave its blocks.
        frame::AtivaBlocoSQL(q, BlocosCriterio(), false);
        frame::AtivaBlocoSQL(q, blocos, true);
        if (valorBusca) {
            // The one "=" of the field's block becomes the chosen operator.
            QStringList linhas = q.SQL();
            // Only lines carrying this block's marker are changed, so the equals signs of joins
            // and other criteria stay. With ">=", the " = " of the line becomes " >= "; the spaces
            // keep the match off an operator such as "<=".
            const QString marcador = QStringLiteral("/*") + BlocoDoCampo(campo) + "(I)*/";
            for (QString& l : linhas)
                if (l.contains(marcador)) l.replace(QStringLiteral(" = "), u' ' + operador + u' ');
            q.SetSQL(linhas);
        }
        // The shape is recorded after the lines are complete. If building fails earlier, the three
        // members still describe the previous statement together.
        m_formaSql = forma;
        m_baseSql = sql_titulo_pagar;
        m_linhasSql = q.SQL();
    }
    // Values are bound after the statement is settled, on both paths, since a reused statement
    // still needs the new ones.
    if (valorBusca) q.ParamByName(CamposPesquisa()[size_t(campo)].parametro).SetValue(*valorBusca);
    // Today is the server's date at midnight, so the time of day and the workstation's clock do
    // not change which titles the statement selects.
    q.ParamByName(QStringLiteral("HOJE"))
        .SetValue(QDateTime(frame::DataHoraServidor().date(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("USUARIO")).SetValue(m_usuario);
}

// Runs after each opening. The fields are looked up with FindField, and a column absent from the
// statement is passed over without an error.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen() {
    for (const QString& n : kFormatoValor)
        if (Field* f = Q_TituloPagar.FindField(n))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    for (const QString& n : kFormatoCotacao)
        if (Field* f = Q_TituloPagar.FindField(n))
            f->DisplayFormat = QStringLiteral("##,###,##0.0000");
    for (const char* n : {"DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA",
                          "DATA_EMISSAO", "DATA_DESCONTO"})
        if (Field* f = Q_TituloPagar.FindField(QString::fromLatin1(n)))
            f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    for (const char* n : {"CGC_FORNECEDOR", "CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"})
        if (Field* f = Q_TituloPagar.FindField(QString::fromLatin1(n)))
            f->DisplayFormat = db::FormatoCpfCnpj;
    // A title without a bank number is stored with "." in its place (the save writes it for
    // an empty one): the list and the title window show it empty.
    if (Field* f = Q_TituloPagar.FindField(QStringLiteral("NUMERO_TITULO_BANCO")))
        f->OnGetText = [](const Field& campo, bool) {
            // Only the text shown changes; the field still holds ".".
            const QString v = campo.AsString();
            return v == QLatin1String(".") ? QString() : v;
        };
    // The approval situation as the statement spells it, shown in the module's language.
    if (Field* f = Q_TituloPagar.FindField(QStringLiteral("SITUACAO")))
        db::ValoresTraduzidos(*f, "TF_Titulo_Pagar",
                              {QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Pendente"),
                               QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Vistado"),
                               QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Aprovado"),
                               QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Não Aprovado")});
    // A title deleted after the list opened, on a page read since, keeps its place and its key
    // with no other value (a stored title always has one): the favoured party's column says so.
    if (Field* f = Q_TituloPagar.FindField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))) {
        // The missing value alone is not enough to call a title deleted. A title being inserted
        // has no value yet, and a row changed here may have had it emptied, so both are left out
        // by the state and the update status.
        const Field* valor = Q_TituloPagar.FindField(QStringLiteral("VALOR"));
        const db::Query& lista = Q_TituloPagar;
        f->OnGetText = [valor, &lista](const Field& campo, bool) {
            if (valor && valor->IsNull() && lista.State() != db::DatasetState::Insert &&
                lista.RowUpdateStatus() == db::UpdateStatus::Unmodified)
                return QCoreApplication::translate("TF_Titulo_Pagar",
                                                   "Título excluído por outro usuário!");
            return campo.AsString();
        };
    }
    // The controls bound to the list drew the row when it opened, before these formats: they
    // draw it again with them.
    if (!Q_TituloPagar.IsEmpty())
        Q_TituloPagar.notify(db::DatasetEvent::RowChanged, Q_TituloPagar.CurrentRow());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll() {
    // The query can scroll before the detail window is made or after it is freed, so the pointer
    // is tested.
    if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->ExibeDescricaoOrdemVenda();
}

// --- The shown list's commands ---------------------------------------------------------

void TF_Titulo_Pagar::FormShow() {
    // The panel must be complete before the first search, which reads the company, the field and
    // the operator from these boxes.
    PreencheEmpresas();
    EscolheEmpresa(0);
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItems(Traduzidos(OperadoresDoCampo(0)));
    ComboBox2->SetItemIndex(0);
    B_PesquisaClick();
    // A setting that is empty or not a number converts to 0, which hides the button.
    B_Recibo->SetVisible(frame::BuscaConfiguracao(QStringLiteral("RECIBO_TITULO_PAGAR")).toInt() ==
                         1);
    titulo = false;
    v_origem = QStringLiteral("T");
    frame::TF_EntryGrid2::FormShow();
    // Set again after the base class's FormShow, so that printing ends up enabled whatever that
    // method does to the two controls.
    B_Print->SetEnabled(true);
    Imprime1->SetEnabled(true);
}

void TF_Titulo_Pagar::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    frame::TF_EntryGrid2::FormKeyDown(key, shift);
    if (key == Qt::Key_F9) {
        // Zero marks the key as used, so nobody after this handles F9 again.
        key = 0;
        ui::guarded([this] { B_PesquisaClick(); });
    }
}

void TF_Titulo_Pagar::CheckBox4Click() {
    if (!CheckBox4->Checked()) return;
    // Setting CheckBox2 below can run CheckBox2Click, which would untick CheckBox4 and undo the
    // user's choice. The mark holds that handler off, and the guard clears it on leaving.
    m_marcandoPagFor = true;
    const auto fim = qScopeGuard([this] { m_marcandoPagFor = false; });
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click() {
    // A click by the user on CheckBox2 ends the PagFor choice; a change made by CheckBox4Click
    // does not.
    if (m_marcandoPagFor) return;
    CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::ComboBox1Change() {
    // The operators depend on the field, so the old place could name a different operator in the
    // new list. The choice goes back to the first.
    ComboBox2->SetItems(Traduzidos(OperadoresDoCampo(ComboBox1->ItemIndex())));
    ComboBox2->SetItemIndex(0);
}

QStringList TF_Titulo_Pagar::Traduzidos(const QStringList& fontes) {
    QStringList r;
    // The source goes to the translator as UTF-8 because some items have accents, such as "Código
    // Fornecedor". An item without a translation comes back as its Portuguese source.
    for (const QString& f : fontes)
        r << QCoreApplication::translate("TF_Titulo_Pagar", f.toUtf8().constData());
    return r;
}

// The field and operator lists show their items in the module's language; the search reads
// the chosen item by its place, so the statement gets the same operator in any language.
void TF_Titulo_Pagar::TraduzListasPesquisa() {
    // The places are read before SetItems replaces the lists. They are -1 when nothing is chosen
    // yet, which qMax turns into the first item.
    const int campo = ComboBox1->ItemIndex(), operador = ComboBox2->ItemIndex();
    QStringList campos;
    for (const CampoPesquisa& c : CamposPesquisa()) campos << c.item;
    ComboBox1->SetItems(Traduzidos(campos));
    ComboBox1->SetItemIndex(qMax(campo, 0));
    ComboBox2->SetItems(Traduzidos(OperadoresDoCampo(qMax(campo, 0))));
    ComboBox2->SetItemIndex(qMax(operador, 0));
}

QString TF_Titulo_Pagar::OperadorEscolhido() const {
    const QStringList fontes = OperadoresDoCampo(qMax(ComboBox1->ItemIndex(), 0));
    const int i = ComboBox2->ItemIndex();
    // The place is trusted only while the box's text still equals the item there; then the
    // Portuguese source at that place is returned. Any other text is returned as it stands, and
    // ValorDaPesquisa refuses it if it has no SQL form.
    return i >= 0 && i < fontes.size() && ComboBox2->Text() == ComboBox2->Items().value(i)
               ? fontes[i]
               : ComboBox2->Text();
}

void TF_Titulo_Pagar::FormLanguageChanged() {
    frame::TF_EntryGrid2::FormLanguageChanged();
    TraduzListasPesquisa();
    // The "<Todas>" item is translated while the box is filled, so the box is filled again,
    // keeping the chosen company.
    if (Q_Empresa.Active()) PreencheEmpresas();
}

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(ui::CellDrawInfo& info) {
    const db::Dataset& q = Q_TituloPagar;
    if (!q.Active() || info.row < 0) return;
    QDate vencimento;
    bool baixado = false;
    qint64 retorno = 0;
    // The values come from the row being painted, which is usually not the query's current row.
    q.withRow(info.row, [&] {
        vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
        baixado = !q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
        retorno = q.FieldByName(QStringLiteral("RETORNO")).AsInteger();
    });
    // The order decides: a selected row in a focused grid is white, even when overdue. After that,
    // an unpaid title due yesterday is red and one due today is blue, as the comparison is strict.
    // A paid title keeps the default colour.
    if (info.selected && info.focused)
        info.textColor = ui::colors::clWhite;
    else if (!baixado && vencimento.isValid() && vencimento < QDate::currentDate())
        info.textColor = ui::colors::clRed;
    else if (!baixado)
        info.textColor = ui::colors::clBlue;
    // Column 10 is RETORNO in kColunas; its number is replaced by a ticked box for any value but
    // 0, and a null date or text elsewhere is not touched.
    if (info.column && info.column->Index() == 10) info.text = retorno != 0 ? "☑" : "☐";
}

void TF_Titulo_Pagar::B_NovoClick() {
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.AtivaOuDesativa = true;
    d.b_parcela->SetEnabled(true);
    d.NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_ExcluiClick() {
    frame::TF_EntryGrid2::B_ExcluiClick();
    // With no open list or no row there is nothing to delete, so the detail window is not called.
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_PrintClick() {
    if (!Q_TituloPagar.Active()) return;
    // The controls stay still while the listing uses the same query; the guard turns them on again
    // even if printing fails.
    Q_TituloPagar.DisableControls();
    const auto reabilita = qScopeGuard([this] { Q_TituloPagar.EnableControls(); });
    ListagemTitulos listagem(
        Q_TituloPagar, Combo_Empresa->Text(),
        {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked()});
    listagem.Mostra(this);
}

void TF_Titulo_Pagar::b_solicitacaoClick() {
    db::Query& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    // The printer is asked for first, so cancelling the dialog leaves before anything is read or
    // marked.
    QPrinter impressora(QPrinter::HighResolution);
    if (!report::dialogs().execPrintDialog(this, impressora)) return;
    QList<qint64> chaves;
    const QModelIndexList linhas = DBGrid1->table()->selectionModel()->selectedRows();
    for (const QModelIndex& i : linhas)
        q.withRow(i.row(), [&] {
            chaves << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
        });
    if (chaves.isEmpty()) return;
    // Sorted by key, so the page does not depend on the order in which the rows were clicked.
    std::sort(chaves.begin(), chaves.end());
    // The page first: a print that fails marks nothing, so the request can be made again.
    ImprimeSolicitacaoCheque(impressora, chaves);
    // The keys travel as one array text in a single parameter: keys 15 and 12 become "{12,15}".
    // One statement marks them all, whatever their number.
    QStringList lista;
    for (qint64 c : chaves) lista << QString::number(c);
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET pedido_cheque = 1 WHERE "
                           "sequencial_titulo_pagar = ANY (CAST(:CHAVES AS numeric[]))"),
            {{"CHAVES", u'{' + lista.join(u',') + u'}'}});
}

void TF_Titulo_Pagar::Registra_Log_Korva(QString& log, const QString& action, const QString& form) {
    if (frame::BuscaConfiguracao(QStringLiteral("ATIVA_LOG_AUDITORIA")).toInt() != 0) return;
    // Every value goes in bound; a failed write is shown, and the text is kept for a retry.
    try {
        // The user and the time come from the database, not from the workstation. The form is cut
        // to 100 characters and the action to 30, while the text itself is passed whole.
        Executa(QStringLiteral("INSERT INTO korva.log_korva (usuario, data, form, action, "
                               "observacao) VALUES (current_user, localtimestamp(0), :FORM, "
                               ":ACTION, :OBSERVACAO)"),
                {{"FORM", form.left(100)}, {"ACTION", action.left(30)}, {"OBSERVACAO", log}});
    } catch (const db::Error& e) {
        ui::MessageDlg(e.message(), ui::mtError, ui::mbOK);
        return;
    }
    // Reached only after the row was written, so the caller can go on adding to the same text for
    // the next entry.
    log.clear();
}

}  // namespace korva::payables
