/*
 * Edits one advance of a purchase order through controls bound to the query that the shared
 * AdiantamentosOrdem object holds. Leaving a code field fills in its description, and the lookups
 * write a code and then run that same exit handler. The payment type and key type decide which
 * bank and Pix fields are open, and fields that do not apply are cleared. Saving tests the payee's
 * account, lets the base form store the row and may then copy the payment data to the supplier
 * record. The title species travels apart from the bound fields, through a callback installed
 * while the form exists.
 */
#include "orders/advances/TF_OrdemCompraAdiantamento.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/LegendaDoLayout.h"
#include "orders/advances/AdiantamentoRegras.h"
#include "orders/advances/ContasFavorecido.h"
#include "orders/advances/FichaAdiantamento.h"
#include "orders/advances/Pesquisa.h"
#include "platform/db/Consultas.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraAdiantamento.h"

namespace korva::orders {

namespace A = adiantamento;
using db::DatasetState;

namespace {

// These texts are field values as well as captions: the type is a parameter of the account query
// and is compared with "ICMS COMPRA" in DBComboBox1Exit, so they stay untranslated.
const QStringList kTipos = {"COMPRA", "ICMS COMPRA", "FRETE", "ICMS FRETE",
                            "TAXA",   "GTA",         "OUTROS"};

constexpr TextoTraduzivel kMsgContaInativa{
    "TF_OrdemCompraAdiantamento",
    QT_TRANSLATE_NOOP("TF_OrdemCompraAdiantamento",
                      "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de "
                      "Fornecedor! Não pode ser utilizada, por favor verifique.")};

using db::vazioSeNulo;

}  // namespace

// Only wires the form: no query is opened here, and everything that depends on the row waits for
// FormShow. The adiantamentos object must outlive the form, because the destructor still writes to
// it.
TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(AdiantamentosOrdem& adiantamentos,
                                                       QWidget* owner)
    : frame::TF_DetailGrid5(owner),
      ui(std::make_unique<Ui::TCF_OrdemCompraAdiantamento>()),
      m_adiantamentos(adiantamentos) {
    setClassName(QStringLiteral("TF_OrdemCompraAdiantamento"));
    setObjectName(QStringLiteral("F_OrdemCompraAdiantamento"));
    setupLayout(*ui, ClientArea());
    Ui::TCF_OrdemCompraAdiantamento& u = *ui;
    DBRadioGroup2 = u.DBRadioGroup2, DBRadioGroup3 = u.DBRadioGroup3;
    DBMemo1 = u.DBMemo1, DBEdit6 = u.DBEdit6, CheckBox1 = u.CheckBox1;

    int x = B_Sair->geometry().right() + 1;
    B_Imprimir =
        frame::BotaoDaBarra(ToolBar1, QStringLiteral("B_Imprimir"), QString(), QString(), x);
    B_Imprimir->OnClick = [this] { B_ImprimirClick(); };
    // The print button's and the commitment's captions are the layout's, in its language.
    LegendaDoLayout(*this, *B_Imprimir, *ClientArea(), "LegendaImprimir", "DicaImprimir");
    LegendaEmpenho();
    // The caption is read from the layout anew after a language change, with whichever chart
    // setting FormShow last loaded.
    onLanguageChange([this] { LegendaEmpenho(); });

    auto* ds = &adiantamentos.DS_Adiantamento;
    // DBLookupComboBox1 and CheckBox1 are missing on purpose from this table: the species is
    // handed over through EspecieEscolhida, and the check box is an option of the save, not a
    // column of the row.
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.cxDBDateEdit1, "Data Pagamento"},
        {u.DBComboBox1, "Tipo"},
        {u.DBEdit1, "Valor"},
        {u.DBEdit2, "CODIGO_EMPENHO"},
        {u.DBText1, "DESCRICAO_EMPENHO"},
        {u.DBEdit3, "CODIGO_EMPRESA_LOCAL"},
        {u.DBText2, "RAZAO_SOCIAL_EMPRESA"},
        {u.DBCheckBox1, "DEDUZ_ACERTO_FINAL"},
        {u.DBEdit4, "Favorecido"},
        {u.DBRadioGroup1, "TIPO_PESSOA_FAVORECIDO"},
        {u.DBEdit5, "CNPJ_CPF_FAVORECIDO"},
        {u.DBRadioGroup2, "TIPO_CONTA"},
        {u.DBRadioGroup3, "TIPO_CHAVE"},
        {u.DBEdit6, "Banco"},
        {u.DBText3, "Nome Banco"},
        {u.DBEdit7, "Agência"},
        {u.DBEdit8, "DIGITO_AGENCIA"},
        {u.DBEdit9, "Conta Corrente"},
        {u.DBEdit10, "DIGITO_CONTA_CORRENTE"},
        {u.DBMemo1, "CHAVE_PIX"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(ds);
        controle->SetDataField(QString::fromUtf8(campo));
    }
    u.DBComboBox1->SetItems(kTipos);
    u.DBCheckBox1->ValueChecked = QStringLiteral("1");
    u.DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    for (ui::DBEdit* e : {u.DBEdit4, u.DBEdit5, u.DBEdit7, u.DBEdit8, u.DBEdit9, u.DBEdit10})
        e->SetCharCase(ui::ecUpperCase);
    // The captions of the choices are the layout's; they follow its language.
    auto opcoes = [this] {
        // Each group finds its captions in its own "Items" property; setting them again is what
        // brings a new language to the screen.
        for (ui::DBRadioGroup* r : {ui->DBRadioGroup1, ui->DBRadioGroup2, ui->DBRadioGroup3})
            r->SetItems(r->property("Items").toStringList());
    };
    opcoes();
    onLanguageChange(opcoes);
    // Values pair with captions by position, so the layout must list the legal person first and
    // the natural person second. AtualizaMascaraCnpjCpf relies on "J" for the CNPJ.
    u.DBRadioGroup1->SetValues({QStringLiteral("J"), QStringLiteral("F")});
    u.DBRadioGroup1->SetColumns(2);
    // TIPO_CONTA holds one of these digits, which the other methods read as an integer and compare
    // with A::TipoConta.
    u.DBRadioGroup2->SetValues({"1", "2", "3", "4"});
    u.DBRadioGroup2->SetColumns(4);
    u.DBRadioGroup3->SetValues({A::TipoChave::Telefone, A::TipoChave::Email, A::TipoChave::CpfCnpj,
                                A::TipoChave::Aleatoria, A::TipoChave::DadosBancarios});
    u.DBRadioGroup3->SetColumns(5);

    Q_Especie_Titulo.Name = QStringLiteral("Q_Especie_Titulo");
    Q_Especie_Titulo.setDatabase(&adiantamentos.database());
    // Lists only the species granted to the user. The column is upper-cased here, so the parameter
    // has to arrive in upper case too, as FormShow passes it.
    Q_Especie_Titulo.SetSQL(QStringLiteral(
        "/*PRG# 3357*/ SELECT e.sequencial_especie_titulo, e.descricao FROM "
        "korva_fin.especie_titulo e WHERE EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario "
        "u WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND upper(u.usuario) = "
        ":usuario) ORDER BY e.sequencial_especie_titulo"));
    DS_Especie_Titulo = new db::DataSource(&Q_Especie_Titulo, this);
    u.DBLookupComboBox1->SetListSource(DS_Especie_Titulo);
    u.DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    u.DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Q_AdiantamentoICMS.Name = QStringLiteral("Q_AdiantamentoICMS");
    Q_AdiantamentoICMS.setDatabase(&adiantamentos.database());
    // Gives the company's commitment for ICMS advances together with the value computed for the
    // order; DBComboBox1Exit opens it when it needs both.
    Q_AdiantamentoICMS.SetSQL(QStringLiteral(
        "/*PRG# 3357*/ SELECT p.empenho_adiantamento_icms, "
        "korva_pec.pkg_adiantamento_compra_gado__valor_adiantamento_icms(:id_ordem_compra_gado) "
        "AS valor_icms FROM korva_pec.parametros p WHERE p.codigo_empresa = :codigo_empresa"));

    // The species the advance takes: the one chosen, else the one the list stands on.
    adiantamentos.EspecieEscolhida = [this]() -> std::optional<qint64> {
        // No value at all when the list is closed or empty. With nothing chosen and the list
        // standing on species 7, the answer is 7. The callback uses this form, so the destructor
        // has to take it away.
        if (!Q_Especie_Titulo.Active() || Q_Especie_Titulo.IsEmpty()) return std::nullopt;
        const QVariant escolhida = ui->DBLookupComboBox1->KeyValue();
        if (!escolhida.isNull()) return escolhida.toLongLong();
        return Q_Especie_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            .AsInteger();
    };

    u.DBComboBox1->OnExit = [this] { DBComboBox1Exit(); };
    u.DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    u.DBEdit6->OnExit = [this] { DBEdit6Exit(); };
    u.SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    u.SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    u.SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    u.SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    u.DBMemo1->OnKeyPress = [this](QChar& key) { DBMemo1KeyPress(key); };
    u.DBMemo1->OnExit = [this] { DBMemo1Exit(); };
    u.DBRadioGroup1->OnClick = [this] { DBRadioGroup1Click(); };
    // The account type and the key type both lead to the same method, because the state of the
    // bank and Pix fields depends on the two together.
    u.DBRadioGroup2->OnClick = [this] { HabilitaDadosBancarios(); };
    u.DBRadioGroup3->OnClick = [this] { HabilitaDadosBancarios(); };
    // F3 in a code field does what its lookup button does. A disabled button also blocks the key,
    // so the company of an existing advance cannot be changed from the keyboard either.
    auto f3 = [](ui::SpeedButton* botao) {
        return [botao](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao->isEnabled() && botao->OnClick) botao->OnClick();
        };
    };
    u.DBEdit2->OnKeyDown = f3(u.SpeedButton1);
    u.DBEdit3->OnKeyDown = f3(u.SpeedButton2);
    u.DBEdit6->OnKeyDown = f3(u.SpeedButton12);
    resize(720, 600);
}

// The shared object outlives the form, so the callback that captured it is removed first. The
// combo box then lets go of the list source, which leads to a query that is a member of this form.
TF_OrdemCompraAdiantamento::~TF_OrdemCompraAdiantamento() {
    m_adiantamentos.EspecieEscolhida = nullptr;
    ui->DBLookupComboBox1->SetListSource(nullptr);
}

// Reads and writes go to the current row of the shared query, so a change made through this
// reference reaches the bound controls' data directly. The name is taken as UTF-8 because some
// columns have accents.
db::Field& TF_OrdemCompraAdiantamento::campo(const char* nome) const {
    return m_adiantamentos.Q_Adiantamento.FieldByName(QString::fromUtf8(nome));
}

void TF_OrdemCompraAdiantamento::FormCreate() {
    frame::TF_DetailGrid5::FormCreate();
    // Set after the base's FormCreate, so nothing done there can replace it.
    FirstTabField = ui->cxDBDateEdit1;
}

// Expects the query to be in Edit for an existing advance; any other state is treated as a new
// one. The order of the steps counts: the species list opens before its key is set, the chart
// setting is read before the caption, and m_comTitulo is known before HabilitaDadosBancarios uses
// it.
void TF_OrdemCompraAdiantamento::FormShow() {
    frame::TF_DetailGrid5::FormShow();
    Ui::TCF_OrdemCompraAdiantamento& u = *ui;
    if (u.cxDBDateEdit1->CanFocus()) u.cxDBDateEdit1->SetFocus();
    Reabre(Q_Especie_Titulo, {{"usuario", frame::RetornaUsuario().trimmed().toUpper()}});
    const bool alterando = m_adiantamentos.Q_Adiantamento.State() == DatasetState::Edit;
    // A new advance starts with no species chosen, and EspecieEscolhida then falls back on the row
    // the list stands on.
    u.DBLookupComboBox1->SetKeyValue(alterando ? campo("SEQUENCIAL_ESPECIE_TITULO").Value()
                                               : QVariant());
    // The company of the place can be given only while the advance is new; the grey colour shows
    // the field as closed.
    u.DBEdit3->SetEnabled(!alterando);
    u.DBEdit3->SetColor(alterando ? ui::colors::clMenu : ui::colors::clWindow);
    u.SpeedButton2->SetEnabled(!alterando);
    B_Imprimir->SetEnabled(alterando);
    // Text that is not a number converts to 0, so only a setting of 1 turns the unified chart on.
    plano_contas_unificado =
        frame::BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    m_adiantamentos.planoContasUnificado = plano_contas_unificado == 1;
    LegendaEmpenho();
    // An advance with a title keeps what the title was made from.
    m_comTitulo = alterando && !campo("SEQUENCIAL_TITULO_PAGAR").IsNull();
    // DBEdit5 is not in this list because HabilitaDadosBancarios sets its state afterwards and
    // would override it; that method tests m_comTitulo itself.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{u.cxDBDateEdit1, u.DBEdit1, u.DBEdit4, u.SpeedButton3})
        c->SetEnabled(!m_comTitulo);
    AtualizaMascaraCnpjCpf();
    HabilitaDadosBancarios();
}

// With the unified chart the commitment is a ledger account.
void TF_OrdemCompraAdiantamento::LegendaEmpenho() {
    // Both captions are stored as properties of the label in the layout, so the choice between
    // them needs no text here.
    ui->lblEmpenho->SetCaption(
        ui->lblEmpenho
            ->property(plano_contas_unificado == 1 ? "LegendaContaContabil" : "LegendaEmpenho")
            .toString());
}

// The CNPJ or CPF is typed through the configured mask; the field keeps its digits.
void TF_OrdemCompraAdiantamento::AtualizaMascaraCnpjCpf() {
    const QString tipo = ui->DBRadioGroup1->Value();
    // With no person type chosen, the caption and mask stay as they were.
    if (tipo.isEmpty()) return;
    ui->lblCnpjCpf->SetCaption(tipo == u"J" ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    ui->DBEdit5->SetEditMask(contas::MascaraTipoPessoa(tipo));
}

void TF_OrdemCompraAdiantamento::DBRadioGroup1Click() {
    AtualizaMascaraCnpjCpf();
}

// Applies the decision of A::HabilitaDadosBancarios to the controls and the row. It reads the
// fields, not the radio buttons, so it gives the same result after a click, after a lookup and
// when the form opens.
void TF_OrdemCompraAdiantamento::HabilitaDadosBancarios() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    // A closed query has no row whose payment type could be read.
    if (!q.Active()) return;
    const bool editando = q.State() == DatasetState::Edit || q.State() == DatasetState::Insert;
    const A::EstadoPagamento s = A::HabilitaDadosBancarios(
        m_adiantamentos.parametros.validacaoPagamento, int(campo("TIPO_CONTA").AsInteger()),
        campo("TIPO_CHAVE").AsString().trimmed(), editando);
    Ui::TCF_OrdemCompraAdiantamento& u = *ui;
    for (ui::Control* c : std::initializer_list<ui::Control*>{u.DBEdit6, u.SpeedButton12, u.DBEdit7,
                                                              u.DBEdit8, u.DBEdit9, u.DBEdit10}) {
        // The lookup button follows the bank fields, which also turns F3 off; it is skipped for
        // the colour, which only marks edits as open or closed.
        c->SetEnabled(s.bancarios);
        if (c != u.SpeedButton12)
            c->SetColor(s.bancarios ? ui::colors::clWindow : ui::colors::clBtnFace);
    }
    u.DBRadioGroup3->SetEnabled(s.tipoChave);
    u.DBMemo1->SetEnabled(s.chave);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{u.DBRadioGroup1, u.DBRadioGroup2, u.CheckBox1})
        c->SetEnabled(s.favorecido);
    // The title's lock comes on top of the payment rule: an advance with a title keeps the
    // document number closed even where the rule would open it.
    u.DBEdit5->SetEnabled(s.favorecido && !m_comTitulo);
    // Here and below, a field is cleared only if it holds something, so a row with nothing to drop
    // is not modified by merely opening the form.
    if (s.desmarcaTipoChave && !campo("TIPO_CHAVE").IsNull()) campo("TIPO_CHAVE").Clear();
    // LimpaDadosPagamento: what the payment form does not use.
    if (s.limpaChave && !campo("CHAVE_PIX").IsNull()) campo("CHAVE_PIX").Clear();
    // The bank's name and both check digits go with the codes, or they would remain beside an
    // empty account.
    if (s.limpaBanco)
        for (const char* nome : {"Banco", "Nome Banco", "Agência", "DIGITO_AGENCIA",
                                 "Conta Corrente", "DIGITO_CONTA_CORRENTE"})
            if (!campo(nome).IsNull()) campo(nome).Clear();
}

// ---------------------------------------------------------------------------------------------

QVariant TF_OrdemCompraAdiantamento::Pesquisa(const QString& sql, int resultado) {
    // Callers take a null result as nothing chosen and leave the row unchanged.
    return A::Pesquisa(this, sql, resultado);
}

// Proposes payment data and, for ICMS, a value once the type is known. It fills gaps only, so
// changing the type later does not replace what is already there.
void TF_OrdemCompraAdiantamento::DBComboBox1Exit() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    if (q.State() != DatasetState::Edit && q.State() != DatasetState::Insert) return;
    const OrdemDoAdiantamento& o = m_adiantamentos.ordem;
    auto vazio = [&](const char* nome) { return campo(nome).AsString().trimmed().isEmpty(); };
    // All four must be blank: one typed value is enough to keep the proposal out, which avoids
    // mixing the clerk's data with another account.
    if (vazio("Favorecido") && vazio("Banco") && vazio("Agência") && vazio("Conta Corrente")) {
        // If the owner has several accounts of this type, the one with the lowest id is taken, so
        // the proposal is the same each time.
        Consulta c(m_adiantamentos.database(),
                   QStringLiteral("SELECT codigo_banco, agencia, conta, nome FROM "
                                  "korva_fin.conta_corrente_entidade WHERE id_entidade = :ID AND "
                                  "tipo = :TIPO ORDER BY id_conta_corrente_entidade LIMIT 1"));
        db::Query& conta =
            c.p("ID", o.idEntidadeProprietario).p("TIPO", campo("Tipo").AsString()).abre();
        const bool achou = !conta.IsEmpty();
        // Without an account the four fields are set to null, which also removes any that held
        // only spaces.
        campo("Favorecido").SetValue(achou ? conta.FieldByName("NOME").Value() : QVariant());
        campo("Banco").SetValue(achou ? conta.FieldByName("CODIGO_BANCO").Value() : QVariant());
        campo("Agência").SetValue(achou ? conta.FieldByName("AGENCIA").Value() : QVariant());
        campo("Conta Corrente").SetValue(achou ? conta.FieldByName("CONTA").Value() : QVariant());
    }
    // A value already typed is kept, and with it the commitment, since both are set in this
    // branch.
    if (campo("Tipo").AsString() == u"ICMS COMPRA" && campo("Valor").IsNull()) {
        Reabre(Q_AdiantamentoICMS, {{"id_ordem_compra_gado", o.idOrdemCompraGado},
                                    {"codigo_empresa", qint64(o.codigoEmpresa)}});
        if (!Q_AdiantamentoICMS.IsEmpty()) {
            // A null result from the database counts as zero, and the value is brought to two
            // decimals before it is stored.
            db::setField(campo("Valor"),
                         db::Decimal::fromFieldOr0(Q_AdiantamentoICMS.FieldByName("VALOR_ICMS"))
                             .rescaled(2));
            campo("CODIGO_EMPENHO")
                .SetValue(Q_AdiantamentoICMS.FieldByName("EMPENHO_ADIANTAMENTO_ICMS").Value());
            // Runs the lookup of the description, as if the clerk had typed the code and left the
            // field.
            DBEdit2Exit();
        }
    }
}

// Keeps the description in step with the code; clearing the code clears the description. Outside
// Edit and Insert it does nothing, so passing through the field does not alter a row that is only
// being viewed.
void TF_OrdemCompraAdiantamento::DBEdit2Exit() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    if (q.State() != DatasetState::Edit && q.State() != DatasetState::Insert) return;
    const db::Field& codigo = campo("CODIGO_EMPENHO");
    campo("DESCRICAO_EMPENHO")
        .SetValue(codigo.IsNull()
                      ? QVariant()
                      : frame::BuscaValor(
                            QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("CODIGO_EMPENHO"), {}, codigo.AsInteger()));
}

// Works as DBEdit2Exit does, for the company of the place and its name.
void TF_OrdemCompraAdiantamento::DBEdit3Exit() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    if (q.State() != DatasetState::Edit && q.State() != DatasetState::Insert) return;
    const db::Field& codigo = campo("CODIGO_EMPRESA_LOCAL");
    campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(codigo.IsNull()
                      ? QVariant()
                      : frame::BuscaValor(
                            QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                            QStringLiteral("CODIGO_EMPRESA"), {}, codigo.AsInteger()));
}

void TF_OrdemCompraAdiantamento::DBEdit6Exit() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    if (q.State() != DatasetState::Edit && q.State() != DatasetState::Insert) return;
    const db::Field& banco = campo("Banco");
    // A missing or zero code ends here with a message, before the lookup, and Nome Banco is left
    // alone. SpeedButton3Click therefore tests the bank code before it calls this method.
    if (banco.IsNull() || banco.AsInteger() == 0) {
        ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraAdiantamento", "Este Banco não existe!"),
            ui::mtError, ui::mbOK);
        return;
    }
    campo("Nome Banco")
        .SetValue(frame::BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_BANCO"), {}, banco.AsInteger()));
}

void TF_OrdemCompraAdiantamento::SpeedButton12Click() {
    // Focus goes to the code's own edit first, so the clerk is back on the field the lookup fills,
    // whether or not something is chosen.
    if (ui->DBEdit6->CanFocus()) ui->DBEdit6->SetFocus();
    const QVariant v = Pesquisa(QStringLiteral(
        "/*PRG# 3357*/ SELECT codigo_banco AS \"Banco\", nome AS \"Nome\" FROM korva_fin.banco "
        "/* Clausula WHERE */"));
    if (v.isNull()) return;
    campo("Banco").SetValue(v);
    // Fetches the bank's name for the new code; the other lookups of a single code end in the same
    // way.
    DBEdit6Exit();
}

void TF_OrdemCompraAdiantamento::SpeedButton1Click() {
    if (ui->DBEdit2->CanFocus()) ui->DBEdit2->SetFocus();
    const QString empresa = QString::number(m_adiantamentos.ordem.codigoEmpresa);
    // With the unified chart the list holds active ledger accounts without child accounts, from
    // the company itself or from the company it is a branch of. Otherwise it holds commitments
    // tied to a cost object of the employee whose user name is the database login, so two clerks
    // can see different lists. DISTINCT folds the repeats that the joins bring, and arg fills each
    // %1 with the same company number.
    const QString sql =
        plano_contas_unificado == 1
            ? QStringLiteral(
                  "SELECT DISTINCT e.descricao AS \"Descrição\", e.codigo_empenho AS \"Código "
                  "Conta Contábil\" FROM korva_ger.empenho e JOIN korva_fis.conta_contabil c ON "
                  "c.conta = e.codigo_empenho LEFT JOIN korva_fis.conta_contabil_objeto_custo o "
                  "ON o.codigo_conta_contabil = c.codigo_conta_contabil WHERE e.ativo = 1 AND "
                  "e.tipo_empenho_financeiro = 1 AND (c.codigo_empresa = %1 OR c.codigo_empresa "
                  "IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE "
                  "f.codigo_empresa_filial = %1)) AND "
                  "korva_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0 "
                  "/* Clausula WHERE */")
                  .arg(empresa)
            : QStringLiteral(
                  "SELECT DISTINCT e.descricao AS \"Descrição\", e.codigo_empenho AS \"Código "
                  "Empenho\" FROM korva_ger.empenho e JOIN korva_ger.empenho_conta ec ON "
                  "ec.codigo_empenho = e.codigo_empenho JOIN korva_ger.objeto_custo_funcionario "
                  "ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo JOIN "
                  "korva_rh.funcionario fu ON fu.codigo_funcionario = ocf.codigo_funcionario "
                  "WHERE upper(fu.username) = upper(current_user) AND ec.codigo_empresa = %1 AND "
                  "e.codigo_grupo_empenho IS NOT NULL AND e.ativo = 1 AND "
                  "e.tipo_empenho_financeiro = 1 /* Clausula WHERE */")
                  .arg(empresa);
    // The description comes first in both selects, so the code is taken from column 2.
    const QVariant v = Pesquisa(sql, 2);
    if (v.isNull()) return;
    campo("CODIGO_EMPENHO").SetValue(v);
    DBEdit2Exit();
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click() {
    if (ui->DBEdit3->CanFocus()) ui->DBEdit3->SetFocus();
    const QVariant v = Pesquisa(
        QStringLiteral("SELECT codigo_empresa AS \"Código\", razao_social AS \"Razão Social\" "
                       "FROM korva_fis.empresa /* Clausula WHERE */"));
    if (v.isNull()) return;
    campo("CODIGO_EMPRESA_LOCAL").SetValue(v);
    DBEdit3Exit();
}

// Copies a registered account into the advance. Every test comes before the first field is
// written, so a cancelled lookup, a vanished account or incomplete data leaves the row as it was.
void TF_OrdemCompraAdiantamento::SpeedButton3Click() {
    const qint64 entidade = m_adiantamentos.ordem.idEntidadeProprietario;
    const QVariant chave = Pesquisa(contas::SqlPesquisaContasFavorecido(entidade), 1);
    if (chave.isNull()) return;
    // The row is read again by its own key: the account chosen is the one copied.
    db::Query r;
    r.setDatabase(&m_adiantamentos.database());
    contas::LeContaFavorecido(r, entidade, chave.toString());
    if (r.IsEmpty()) return;
    auto v = [&](const char* nome) { return vazioSeNulo(r.FieldByName(QString::fromUtf8(nome))); };
    // Filled by position: form, account type, key type, key, bank, agency, account and its digit
    // must keep the order of the struct's fields.
    const A::ContaPagamento conta{v("Forma"),      int(r.FieldByName("Tipo Conta").AsInteger()),
                                  v("Tipo Chave"), v("Chave PIX"),
                                  v("Banco"),      v("Agência"),
                                  v("Conta"),      v("Dígito Conta")};
    // Incomplete data is refused only when payment validation is on. The message names the
    // supplier as code and name, such as 15-NAME.
    if (m_adiantamentos.parametros.validacaoPagamento && A::DadosPagamentoIncompletos(conta)) {
        ui::AtencaoBox(
            QCoreApplication::translate(
                "TF_OrdemCompraAdiantamento",
                "Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 está com "
                "a Preferência de Pagamento e Dados Bancários incompletos! Por favor, preencha "
                "essas informações no Cadastro da Entidade / Fornecedor para prosseguir!")
                .arg(v("Código Favorecido") + u'-' + v("Favorecido")));
        return;
    }
    campo("Favorecido").SetAsString(v("Favorecido"));
    campo("CNPJ_CPF_FAVORECIDO").SetAsString(v("CNPJ/CPF"));
    // "B" is the payment slip, which needs neither account nor key; that branch empties those
    // fields so nothing of an earlier choice remains.
    if (conta.forma != u"B") {
        // Only a real bank code goes through DBEdit6Exit, which would otherwise show its error for
        // an account without a bank. Such an account, one with just a Pix key for instance, clears
        // the code and name instead.
        if (r.FieldByName("Banco").AsInteger() > 0) {
            campo("Banco").SetValue(r.FieldByName("Banco").Value());
            DBEdit6Exit();
        } else {
            campo("Banco").Clear();
            campo("Nome Banco").Clear();
        }
        campo("Agência").SetAsString(v("Agência"));
        campo("DIGITO_AGENCIA").SetAsString(v("Dígito Agência"));
        campo("Conta Corrente").SetAsString(v("Conta"));
        campo("DIGITO_CONTA_CORRENTE").SetAsString(v("Dígito Conta"));
        campo("TIPO_CONTA").SetValue(r.FieldByName("Tipo Conta").Value());
        // This mask lasts only if the person type has no value: with one, AtualizaMascaraCnpjCpf
        // sets its own mask a few lines below.
        ui->DBEdit5->SetEditMask(
            contas::RetornaMascaraEntidade(r.FieldByName("Código Favorecido").AsInteger()));
        campo("TIPO_PESSOA_FAVORECIDO").SetAsString(v("Pessoa Tipo"));
        campo("TIPO_CHAVE").SetAsString(v("Tipo Chave"));
        campo("CHAVE_PIX").SetAsString(v("Chave PIX"));
    } else {
        for (const char* nome :
             {"Banco", "Nome Banco", "Agência", "DIGITO_AGENCIA", "Conta Corrente",
              "DIGITO_CONTA_CORRENTE", "TIPO_CHAVE", "CHAVE_PIX"})
            campo(nome).Clear();
        campo("TIPO_CONTA").SetAsInteger(A::TipoConta::Boleto);
    }
    // Both run after the last field is written, as they work from the person type, account type
    // and key type together.
    AtualizaMascaraCnpjCpf();
    HabilitaDadosBancarios();
}

// The filter sees the key type, the text so far and the new key, and answers with the key to let
// through. It may also ask for the existing text to be rewritten before that key is added.
void TF_OrdemCompraAdiantamento::DBMemo1KeyPress(QChar& key) {
    const A::TeclaChave t =
        A::FiltraTeclaChavePix(campo("TIPO_CHAVE").AsString().trimmed(), ui->DBMemo1->Text(), key);
    if (t.textoAntes) {
        campo("CHAVE_PIX").SetAsString(*t.textoAntes);
        // The cursor goes to the end so that the key lands after the rewritten text.
        ui->DBMemo1->moveCursor(QTextCursor::End);
    }
    // The key is passed by reference, so this is the character the memo goes on with.
    key = t.tecla;
}

void TF_OrdemCompraAdiantamento::DBMemo1Exit() {
    // An invalid key stops the action under way: the message gives the reason, and the abort adds
    // no second one.
    if (const auto erro = A::ValidaChavePix(campo("TIPO_CHAVE").AsString().trimmed(),
                                            campo("CHAVE_PIX").AsString())) {
        ui::MessageDlg(*erro, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
}

// ---------------------------------------------------------------------------------------------

void TF_OrdemCompraAdiantamento::B_GravaClick() {
    // Runs first, so that what an exit handler fills in or refuses is settled before the account
    // test reads the row.
    ExecutaOnExit();
    // An error of the account test is shown like any other; only an inactive account is
    // refused with the message.
    if (!contas::ValidaContaFavorecido(
            m_adiantamentos.database(), m_adiantamentos.ordem.idEntidadeProprietario,
            campo("Banco").Value(), campo("Agência").AsString(), campo("Conta Corrente").AsString(),
            int(campo("TIPO_CONTA").AsInteger()), campo("TIPO_CHAVE").AsString().trimmed(),
            campo("CHAVE_PIX").AsString())) {
        ui::AtencaoBox(kMsgContaInativa);
        if (ui->DBEdit6->CanFocus()) ui->DBEdit6->SetFocus();
        db::abortSilently();
    }
    // Read before the save, so nothing the base does to the form can change the answer. With
    // payment validation on, the supplier record is not updated from here, whatever the check box
    // says.
    const bool atualizaFornecedor =
        !m_adiantamentos.parametros.validacaoPagamento && ui->CheckBox1->Checked();
    frame::TF_DetailGrid5::B_GravaClick();
    // Reached only if the base's save returns normally; an exception there skips the supplier.
    if (atualizaFornecedor) AtualizaFornecedor();
}

// The rancher's supplier record takes the payment data of the stored advance.
void TF_OrdemCompraAdiantamento::AtualizaFornecedor() {
    Ui::TCF_OrdemCompraAdiantamento& u = *ui;
    // By now the advance is stored. A refusal gives up the supplier update alone, shows why and
    // moves to the field concerned.
    auto recusa = [](const QString& msg, ui::Control* foco) {
        ui::AtencaoBox(msg);
        if (foco && foco->CanFocus()) foco->SetFocus();
    };
    auto vazio = [&](const char* nome) { return campo(nome).AsString().trimmed().isEmpty(); };
    if (m_adiantamentos.ordem.pecuarista.trimmed().isEmpty())
        return recusa(QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                                  "Atenção! Nome do Favorecido não informado!"),
                      u.DBEdit4);
    const int tipoConta = int(campo("TIPO_CONTA").AsInteger());
    const QString tipoChave = campo("TIPO_CHAVE").AsString().trimmed();
    // Pix with a real key needs the key type and the key. Current and savings accounts, and Pix
    // paid by bank details, need bank, agency, account and account digit; the agency digit is not
    // demanded. A payment slip with no key type passes without tests.
    if (tipoConta == A::TipoConta::Pix && tipoChave != A::TipoChave::DadosBancarios) {
        if (tipoChave.isEmpty())
            return recusa(
                QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                            "Atenção! Tipo Chave Pix do Favorecido não informada!"),
                u.DBRadioGroup3);
        if (vazio("CHAVE_PIX"))
            return recusa(
                QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                            "Atenção! Chave Pix do Favorecido não informada!"),
                u.DBMemo1);
    } else if (tipoConta == A::TipoConta::Corrente || tipoConta == A::TipoConta::Poupanca ||
               tipoChave == A::TipoChave::DadosBancarios) {
        if (vazio("Banco"))
            return recusa(
                QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                            "Atenção! Banco do Favorecido não informado!"),
                u.DBEdit6);
        if (vazio("Agência"))
            return recusa(
                QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                            "Atenção! Agência do Favorecido não informado!"),
                u.DBEdit7);
        if (vazio("Conta Corrente"))
            return recusa(
                QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                            "Atenção! Conta Corrente do Favorecido não informado!"),
                u.DBEdit9);
        if (vazio("DIGITO_CONTA_CORRENTE"))
            return recusa(QCoreApplication::translate(
                              "TF_OrdemCompraAdiantamento",
                              "Atenção! Dígito Conta Corrente do Favorecido não informado!"),
                          u.DBEdit9);
    }
    contas::PagamentoFornecedor p;
    // A payment slip sends only its type and form; the other members of p keep their defaults.
    if (tipoConta == A::TipoConta::Boleto) {
        p.tipoConta = A::TipoConta::Boleto;
        p.formaLancamento = QStringLiteral("B");
    } else {
        // A zero or missing bank is left at the default and not sent as code 0, which can happen
        // with Pix by key.
        if (campo("Banco").AsInteger() > 0) p.codigoBanco = campo("Banco").AsInteger();
        p.conta = campo("Conta Corrente").AsString();
        p.agencia = campo("Agência").AsString();
        p.digitoConta = campo("DIGITO_CONTA_CORRENTE").AsString();
        p.digitoAgencia = campo("DIGITO_AGENCIA").AsString();
        p.tipoConta = tipoConta;
        // Pix gives "P" and the remaining types here give "D": a savings account, for example, is
        // sent as a deposit form with its own tipoConta.
        p.formaLancamento =
            tipoConta == A::TipoConta::Pix ? QStringLiteral("P") : QStringLiteral("D");
        p.tipoChave = tipoChave;
        // For Pix by bank details the account already identifies the payee, so no key is passed
        // on.
        if (tipoChave != A::TipoChave::DadosBancarios) p.chavePix = campo("CHAVE_PIX").AsString();
    }
    db::Database& banco = m_adiantamentos.database();
    const qint64 entidade = m_adiantamentos.ordem.idEntidadeProprietario;
    bool achou = false;
    // The payment data and the person type are written in one transaction, so they are stored
    // together or not at all. The outcome leaves the lambda through achou.
    frame::ExecutaEmTransacao(
        banco,
        [&] {
            achou = contas::AtualizaFornecedor(banco, entidade, p);
            if (!achou) return;
            // The person type goes to the account this advance pays into, not to every one.
            const auto conta =
                tipoConta == A::TipoConta::Pix && tipoChave != A::TipoChave::DadosBancarios
                    ? contas::ProcuraPorChave(banco, entidade, campo("CHAVE_PIX").AsString())
                    : contas::ProcuraPorBanco(banco, entidade, campo("Banco").Value(),
                                              campo("Agência").AsString(),
                                              campo("Conta Corrente").AsString());
            // If no account matches, the person type is skipped and the supplier update still
            // stands.
            if (conta)
                contas::AtualizaTipoPessoaConta(banco, *conta,
                                                campo("TIPO_PESSOA_FAVORECIDO").AsString());
        },
        {});
    // Shown after the transaction has ended, so it is not held open while the clerk reads the
    // message.
    if (!achou)
        ui::AtencaoBox(
            QCoreApplication::translate("TF_OrdemCompraAdiantamento",
                                        "Atenção! O Pecuarista não possui Cadastro de Fornecedor! "
                                        "A conta não foi atualizada no Cadastro do Fornecedor."));
}

// Prints from the row as it stands in the query, and does nothing without an order row. The
// species and payment form are passed as captions because the row holds only their codes.
void TF_OrdemCompraAdiantamento::B_ImprimirClick() {
    db::Query& q = m_adiantamentos.Q_Adiantamento;
    if (!OrdemLinha) return;
    const QString especie = ui->DBLookupComboBox1->currentText();
    // With no payment form chosen the index is negative and the form prints an empty value.
    const QString forma = ui->DBRadioGroup2->ItemIndex() >= 0
                              ? ui->DBRadioGroup2->Items().value(ui->DBRadioGroup2->ItemIndex())
                              : QString();
    FichaAdiantamento ficha(q, *OrdemLinha, especie, forma);
    report::TF_Preview preview(this);
    preview.Execute(ficha);
    // If the row is found in Browse after the preview, it goes back to Edit, so the clerk can
    // continue and the exit handlers, which ignore other states, keep working.
    if (q.State() == DatasetState::Browse) q.Edit();
}

}  // namespace korva::orders
