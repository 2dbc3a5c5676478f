// The title window built: its layout and toolbar, the header's bindings, the pages of its tabs
// with what they ask of the window, the header's lookups and the controls the rule names.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Pesquisa.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TituloPagarSql.h"
#include "payables/titles/TituloRelacoesSql.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "payables/detail/PaginaRelacoes.h"
#include "payables/satellites/PaginaModalidade.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/attachments/PaginaAnexos.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "platform/ui/DBControls.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloFavorecido.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace korva::payables {

using db::DatasetState;

// Builds the window in an order its steps depend on: the layout fills m_ui, the header is bound to
// the list's data source, the pages are made and placed in their tabs, and only then are the name
// map and lookups built, because they take pointers from the pages. The pages receive the window
// itself and so reach the title through Titulo(), which is the list's query. Most lambdas capture
// only this and read members when called, so they may mention pages or handlers assigned further
// down.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& lista)
    : frame::TF_DetailGrid2(&lista),
      m_lista(lista),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Título Pagar Detalhe"));
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    RG_Origem = u.RG_Origem;
    PageControl1 = u.PageControl1;

    // QRect::right() is the last pixel inside the button, so the next free one is one further: a
    // button at 100 that is 50 wide has right() 149, and x starts at 150.
    int x = B_Sair->geometry().right() + 1;
    ToolButton1 =
        frame::BotaoDaBarra(ToolBar1, QStringLiteral("ToolButton1"), QString(), QString(), x);
    ToolButton1->SetEnabled(false);
    b_parcela = frame::BotaoDaBarra(ToolBar1, QStringLiteral("b_parcela"), QString(), QString(), x);
    // The width is captured before the caption is set and acts as a floor. With a captured width
    // of 80, a caption needing 110 makes the button 110 wide, and a later one needing 70 brings it
    // back to 80, not to 70.
    translated("TF_Titulo_Pagar_Detalhe",
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "G&erar Parcelas"),
               [b = b_parcela, largura = b_parcela->width()](const QString& s) {
                   b->SetCaption(s);
                   // A caption longer than the bar's buttons, in any language, is read whole.
                   b->resize(qMax(largura, b->sizeHint().width()), b->height());
               });
    translated("TF_Titulo_Pagar_Detalhe",
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Gera as parcelas do Título"),
               [b = b_parcela](const QString& s) { b->SetHint(s); });
    b_parcela->OnClick = [this] { b_parcelaClick(); };

    db::DataSource* ds = &m_lista.DS_TituloPagar;
    // Each column name must exist in the list's title query, since the binding is made by text and
    // the compiler cannot check it. A data-aware control added here must also be released by the
    // destructor, which walks Panel1 and names RG_Origem separately.
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.DBText1, "SEQUENCIAL_TITULO_PAGAR"},  {u.DBEdit20, "CODIGO_EMPRESA"},
        {u.DBText2, "RAZAO_SOCIAL_EMPRESA"},     {u.DBEdit13, "CODIGO_EMPRESA_LOCAL"},
        {u.DBText3, "RAZAO_SOCIAL_LOCAL"},       {u.DBEdit15, "CODIGO_ESPECIE"},
        {u.DBText4, "DESCRICAO_ESPECIE_TITULO"}, {u.DBEdit1, "NUMERO_TITULO"},
        {u.DBEdit2, "CODIGO_FORNECEDOR"},        {u.DBText5, "RAZAO_SOCIAL_FORNECEDOR"},
        {u.DBText6, "CGC_FORNECEDOR"},           {u.DBEdit18, "ID_CONTRATO"},
        {u.dbdtDocumento, "DOCUMENTO"},          {u.RG_Origem, "ORIGEM"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(ds);
        controle->SetDataField(QString::fromLatin1(campo));
    }

    // Every tab sheet passed here must already have a layout from the form, because the pointer is
    // used without a test. The reference captures are fine only while the constructor runs, so
    // this helper must not be stored in a handler.
    const auto pagina = [&](ui::TabSheet* aba, QWidget* w) { aba->layout()->addWidget(w); };
    Documento = new PaginaDocumento(u.TabSheet1, *this);
    pagina(u.TabSheet1, Documento);
    Favorecido = new PaginaFavorecido(u.tbFavorecido, *this);
    pagina(u.tbFavorecido, Favorecido);
    HistoricoPagamento = new PaginaHistoricoPagamento(u.TabSheet3, *this);
    pagina(u.TabSheet3, HistoricoPagamento);
    // The last argument names the tab's two buttons, which are then reached by position: Botoes[0]
    // is SpeedButton6 and opens the due dates, Botoes[1] is B_AnexosNotaEntrada and opens the
    // attachments. Reordering the names would swap their captions and actions.
    NotaEntrada =
        new PaginaGrade(u.TabSheet6, sql::NotasEntrada(), "CHAVE",
                        {{"NOTA_ENTRADA", "Nota Entrada"},
                         {"ESPECIE", "Espécie"},
                         {"SERIE", "Série"},
                         {"DATA_ENTRADA", "Data Entrada", "dd/mm/yyyy"},
                         {"DATA_EMISSAO", "Data Emissão", "dd/mm/yyyy"},
                         {"VALOR_TOTAL", "Valor Total", "##,###,##0.00"},
                         {"VALOR_PAGO", "Valor Pago", "##,###,##0.00"},
                         {"ADIANTAMENTO", "Valor Adiantamento", "##,###,##0.00"}},
                        {QStringLiteral("SpeedButton6"), QStringLiteral("B_AnexosNotaEntrada")});
    pagina(u.TabSheet6, NotaEntrada);
    translated("TF_Titulo_Pagar_Detalhe",
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "&Vencimentos"),
               [b = NotaEntrada->Botoes[0]](const QString& s) { b->SetCaption(s); });
    NotaEntrada->Botoes[0]->OnClick = [this] { SpeedButton6Click(); };
    translated("TF_Titulo_Pagar_Detalhe", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", " &Anexos"),
               [b = NotaEntrada->Botoes[1]](const QString& s) { b->SetCaption(s); });
    // An advance's side of the tab: its balance and the titles settled with it.
    Compensacao = new PaginaCompensacao(u.TabSheet6);
    // TabSheet6 holds two pages in one layout, the entry invoices and this one.
    pagina(u.TabSheet6, Compensacao);
    HistoricoCancelamento = new PaginaGrade(u.tbHistoricoCancelamentoBaixa,
                                            sql::HistoricoCancelamento(), "SEQUENCIAL_TITULO",
                                            {{"DATA_CRIACAO", "Cancelamento"},
                                             {"USUARIO", "Usuário"},
                                             {"DATA", "Baixa", "dd/mm/yyyy"},
                                             {"VALOR", "Valor", "##,###,##0.00"}});
    pagina(u.tbHistoricoCancelamentoBaixa, HistoricoCancelamento);
    HistoricoAprovacao =
        new PaginaGrade(u.tbsHistoricoAprovacao, sql::HistoricoAprovacao(), "CHAVE",
                        {{"TIPO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}});
    pagina(u.tbsHistoricoAprovacao, HistoricoAprovacao);
    // The satellites of a title (distribution, modalities, occurrences, attachments) are edited
    // by windows of their own; their tabs and buttons stand here, disabled, until those come.
    ServicosCusto custo;
    // The distribution page saves the title before its lines follow a new value.
    const auto gravaDaDistribuicao = [this] {
        // The flag is up only while this save runs and tells ConfereDistribuicao, reached through
        // OnCommit, that the lines have yet to follow the value. The rollback object restores it
        // even when Grava leaves by an exception, so a refused save does not exempt the next
        // ordinary one from the check.
        const QScopedValueRollback<bool> marca(m_gravaDaDistribuicao, true);
        Grava();
    };
    // Differs from gravaBase in what follows the save: here a title left in Browse is put back
    // into Edit so that the page can go on changing it, while gravaBase leaves the state as the
    // save left it.
    custo.grava = [this, gravaDaDistribuicao] {
        gravaDaDistribuicao();
        if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    };
    custo.gravaBase = gravaDaDistribuicao;
    custo.permissao = [this](int acao) { VerificaPermissaoDistribuicao(acao); };
    custo.aplicaOrigem = [this] { AplicaEscolhasOrigem(); };
    // Returns the member's value at the moment of the call. Passing the bool itself would freeze
    // the false it holds during construction.
    custo.ativaOuDesativa = [this] { return AtivaOuDesativa; };
    // Takes the focus off DBEdit7 only when that field has it and dbMultaPerc can receive it. In
    // the other cases nothing moves, so a caller cannot count on the focus having left the field.
    custo.deixaValor = [this] {
        if (Documento->ui().DBEdit7->hasFocus() && Documento->ui().dbMultaPerc->CanFocus())
            Documento->ui().dbMultaPerc->SetFocus();
    };
    // The services are moved into the page, so every member of custo has to be set before this
    // line. An assignment made afterwards would never reach the page.
    Distribuicao = new PaginaCusto(u.TabSheet2, this, *this, std::move(custo));
    pagina(u.TabSheet2, Distribuicao);
    ServicosTitulo servicos;
    // Saves without raising m_gravaDaDistribuicao, so a save asked for by the modality page is
    // held to the distribution check like one made from the toolbar.
    servicos.grava = [this] {
        Grava();
        if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    };
    servicos.calculaValorLiquido = [this] { Documento->Calcula_Valor_Liquido(); };
    servicos.pagamentosSemModalidade = [this] {
        return HistoricoPagamento->SomaPagamentosSemModalidade();
    };
    // The two directions are not symmetric: disabling is always carried out, while enabling is
    // ignored unless the title is being edited. A page asking for true on a title in Browse leaves
    // both controls as they were.
    servicos.habilitaFavorecido = [this](bool on) {
        if (on && !Editando()) return;
        Favorecido->ui().edtFavorecido->SetEnabled(on);
        Favorecido->ui().btnFavorecido->SetEnabled(on);
    };
    servicos.codigoFornecedor = [this] { return f("CODIGO_FORNECEDOR").Value(); };
    servicos.escreveExibido = [this](const std::function<void()>& e) { EscreveExibido(e); };
    Modalidade = new PaginaModalidade(u.TabSheet4, *this, std::move(servicos));
    pagina(u.TabSheet4, Modalidade);
    // A new title, or one the user changed, is saved before its occurrences and attachments
    // change; one only looked at is not written.
    const auto gravaSeAlterado = [this] {
        // The test for a change depends on which dataset the window is working on. While the title
        // is MainTable, the base's record of user changes decides; otherwise the query's pending
        // updates or a comparison of its data do. A title in Insert is saved without asking
        // either, since its satellites need a stored row to refer to.
        db::Query& t = Titulo();
        if (t.State() == DatasetState::Insert ||
            (MainTable == &t ? AlteradoPeloUsuario()
                             : t.UpdatesPending() || frame::VerificaDadosAlterados(&t)))
            Grava();
        // Runs whether or not a save took place. An untouched title in Browse is therefore not
        // written but still enters Edit, and an untouched one already in Edit stays there.
        if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    };
    ServicosOcorrencia servicosOcorrencia;
    servicosOcorrencia.grava = gravaSeAlterado;
    servicosOcorrencia.recarrega = [this] { RecarregaTitulo(); };
    Ocorrencias = new PaginaOcorrencias(u.TabSheet5, *this, std::move(servicosOcorrencia));
    pagina(u.TabSheet5, Ocorrencias);
    ServicosAnexo servicosAnexo;
    servicosAnexo.grava = gravaSeAlterado;
    servicosAnexo.editavel = [this] { return AtivaOuDesativa; };
    Anexos = new PaginaAnexos(u.tabAnexos, *this, std::move(servicosAnexo));
    pagina(u.tabAnexos, Anexos);
    // Does nothing while the invoice query is closed or empty. The key comes from the current row,
    // so the query must keep selecting SEQUENCIAL_NOTA_ENTRADA although the grid shows no such
    // column.
    NotaEntrada->Botoes[1]->OnClick = [this] {
        db::Query& q = NotaEntrada->Q;
        if (q.Active() && !q.IsEmpty())
            Anexos->B_AnexosNotaEntradaClick(
                q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger());
    };
    HistoricoCancelamentoPagFor =
        new PaginaGrade(u.TabSheet7, sql::HistoricoCancelamentoPagFor(), "CHAVE",
                        {{"CHAVE", "Chave"},
                         {"NUMERO_PAGAMENTO", "Número Pagamento"},
                         {"DATA_PAGAMENTO", "Data Pagamento", "dd/mm/yyyy"},
                         {"MODALIDADE", "Modalidade"},
                         {"RETORNO", "Retorno"},
                         {"DATA_BAIXA", "Data Baixa", "dd/mm/yyyy"},
                         {"USUARIO", "Usuário"},
                         {"DATA", "Data"}});
    translated("TF_Titulo_Pagar_Detalhe",
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Cancelamento"),
               [l = HistoricoCancelamentoPagFor->Titulo](const QString& s) { l->SetCaption(s); });
    HistoricoCancelamentoPagFor->Titulo->setVisible(true);
    pagina(u.TabSheet7, HistoricoCancelamentoPagFor);
    Conversao = new PaginaConversao(u.tbs_Conversao);
    pagina(u.tbs_Conversao, Conversao);
    TitulosAdiantamento =
        new PaginaGrade(u.tabTitulosAdiantamento, sql::TitulosAdiantamento(), "CHAVE",
                        {{"CHAVE", "Chave"},
                         {"NUMERO_TITULO", "Número Título"},
                         {"VALOR_TITULO", "Valor Título", ",0.00;-,0.00"},
                         {"DATA_BAIXA", "Data Baixa", "dd/mm/yyyy"},
                         {"FORNECEDOR", "Fornecedor"},
                         {"VALOR_PAGO", "Valor Pago", ",0.00;-,0.00"}});
    TitulosAdiantamento->Titulo->setVisible(true);
    pagina(u.tabTitulosAdiantamento, TitulosAdiantamento);

    Ui::TCF_TituloDocumento& d = Documento->ui();
    // The keys are the names the control rule uses, which are not always the names of the members:
    // DBGridAnexos stands for cxGridAnexos, b_AdicionaOcorrencia for b_add_ocorrencia and
    // b_ExcluiOcorrencia for b_del_ocorrencia. Renaming a control must leave its key alone. The
    // table copies pointers, so it has to come after the pages are created.
    const std::pair<const char*, ui::Control*> controles[] = {
        {"RG_Origem", u.RG_Origem},
        {"DBEdit20", u.DBEdit20},
        {"b_Empresa", u.b_Empresa},
        {"DBEdit13", u.DBEdit13},
        {"B_Local", u.B_Local},
        {"DBEdit15", u.DBEdit15},
        {"B_Especie", u.B_Especie},
        {"DBEdit1", u.DBEdit1},
        {"DBEdit2", u.DBEdit2},
        {"b_Fornecedor", u.b_Fornecedor},
        {"DBEdit18", u.DBEdit18},
        {"B_Contrato", u.B_Contrato},
        {"dbdtDocumento", u.dbdtDocumento},
        {"b_Matricula", u.b_Matricula},
        {"Label32", u.Label32},
        {"TabSheet6", u.TabSheet6},
        {"TabSheet5", u.TabSheet5},
        {"DBDateEdit1", d.DBDateEdit1},
        {"DBDateEdit2", d.DBDateEdit2},
        {"DBDateEdit3", d.DBDateEdit3},
        {"DBDateEdit4", d.DBDateEdit4},
        {"DBEdit4", d.DBEdit4},
        {"b_indice", d.b_indice},
        {"DBEdit7", d.DBEdit7},
        {"dbMultaPerc", d.dbMultaPerc},
        {"DBEdit8", d.DBEdit8},
        {"dbMoraPerc", d.dbMoraPerc},
        {"DBEdit9", d.DBEdit9},
        {"DBEdit12", d.DBEdit12},
        {"MerlokDBCalcEdit4", d.MerlokDBCalcEdit4},
        {"DBComboBox1", d.DBComboBox1},
        {"DBEdit16", d.DBEdit16},
        {"DBEdit14", d.DBEdit14},
        {"DBEdit10", d.DBEdit10},
        {"b_Banco", d.b_Banco},
        {"DBEdit11", d.DBEdit11},
        {"dbEdtTaxaBoleto", d.dbEdtTaxaBoleto},
        {"edmObservacao", d.edmObservacao},
        {"edmObservacaoPagEletronico", d.edmObservacaoPagEletronico},
        {"B_Novo", B_Novo},
        {"b_parcela", b_parcela},
        {"DBGridAnexos", Anexos->cxGridAnexos},
        {"b_AdicionaOcorrencia", Ocorrencias->b_add_ocorrencia},
        {"b_ExcluiOcorrencia", Ocorrencias->b_del_ocorrencia},
    };
    for (const auto& [nome, c] : controles) m_controles[QString::fromLatin1(nome)] = c;
    // These three are keyed by objectName, so the modality page must give each a distinct one. Two
    // buttons with the same name would share an entry, and only the last would stay in the map.
    for (ui::SpeedButton* b :
         {Modalidade->SpeedButton1, Modalidade->SpeedButton2, Modalidade->SpeedButton3})
        m_controles[b->objectName()] = b;
    // The lookups of the header: the chosen code goes into the field, then its exit runs.
    const auto busca = [this](ui::Control* campo, const char* coluna, const QString& sqlBusca,
                              int resultado, int padrao) {
        // A lookup writes into the current row, so outside Edit and Insert the search is not even
        // opened.
        if (!Editando()) return;
        if (campo->CanFocus()) campo->SetFocus();
        const QVariant v = Pesquisa(this, sqlBusca, resultado, padrao);
        // A null result means nothing was chosen: the field keeps its value and its exit does not
        // run.
        if (v.isNull()) return;
        // The value goes straight to the dataset field, not through the control, so nothing typed
        // triggers the checks that follow a change. Calling OnExit by hand below gives a code
        // chosen in the search the same treatment as one typed and left. It is tested first
        // because a field may have no exit handler.
        f(coluna).SetValue(v);
        if (campo->OnExit) campo->OnExit();
    };
    // Only companies present in korva.empresas_permitidas are offered. The two marked clauses are
    // plain comments to the database, so the text is valid as it stands; the other searches carry
    // the same markers, and they should survive any edit.
    const QString empresas = QStringLiteral(
        "SELECT e.codigo_empresa AS \"Código Empresa\", e.razao_social AS \"Razão Social\" FROM "
        "korva_fis.empresa e WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM "
        "korva.empresas_permitidas) /* Clausula WHERE */ /* Clausula ORDER BY */");
    // The first number is the position of the column to return, counted from 1. Here the code is
    // column 1; in the species search it is column 2, after the description. Changing the order of
    // a SELECT list means changing this number too, or the wrong column is written into the code
    // field.
    u.b_Empresa->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit20, "CODIGO_EMPRESA", empresas, 1, 2);
    };
    u.B_Local->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit13, "CODIGO_EMPRESA_LOCAL", empresas, 1, 2);
    };
    // Lists only the species linked to the connected database user, compared without regard to
    // case. EXISTS is used rather than a join, so a species linked twice to the same user still
    // appears once.
    u.B_Especie->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit15, "CODIGO_ESPECIE",
              QStringLiteral("SELECT e.descricao AS \"Descrição\", e.codigo_especie AS \"Código\" "
                             "FROM korva_fin.especie_titulo e WHERE EXISTS (SELECT 1 FROM "
                             "korva_fin.especie_titulo_usuario u WHERE u.id_especie_titulo = "
                             "e.sequencial_especie_titulo AND upper(u.usuario) = "
                             "upper(current_user)) /* Clausula WHERE */ /* Clausula ORDER BY */ "
                             "ORDER BY 1"),
              2, 1);
    };
    // The join to v_entidade is an inner one, so an active supplier without an entity row is not
    // offered.
    u.b_Fornecedor->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit2, "CODIGO_FORNECEDOR",
              QStringLiteral("SELECT f.razao_social AS \"Nome\", f.codigo_fornecedor AS "
                             "\"Código\", f.cgc AS \"CNPJ\", e.nome_fantasia AS \"Nome "
                             "Fantasia\" FROM korva_mat.fornecedor f JOIN korva_ven.v_entidade e "
                             "ON e.id_entidade = f.id_entidade WHERE f.situacao = 'A' /* Clausula "
                             "WHERE */ /* Clausula ORDER BY */"),
              2, 1);
    };
    // The supplier is read at each click, so the list follows the header. With supplier 57,
    // contracts of 57 and contracts with no supplier of their own are offered, but not those of
    // 58. A contract without one shows the supplier of its type through coalesce, and the left
    // join keeps it listed when neither is found. The text goes through arg(), so a new condition
    // must not contain another percent sign followed by a digit.
    u.B_Contrato->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit18, "ID_CONTRATO",
              QStringLiteral("SELECT c.codigo_empresa AS \"Empresa\", c.id_contrato AS "
                             "\"Contrato\", f.razao_social AS \"Fornecedor\", c.data_emissao AS "
                             "\"Emissão\", c.data_vencimento AS \"Vencimento\", c.valor AS "
                             "\"Valor\" FROM korva_fin.contrato c JOIN korva_fin.tipo_contrato t "
                             "ON t.id_tipo_contrato = c.id_tipo_contrato LEFT JOIN "
                             "korva_mat.fornecedor f ON f.codigo_fornecedor = "
                             "coalesce(c.codigo_fornecedor, t.codigo_fornecedor_tit) WHERE t.tipo "
                             "IN ('FO', 'DP', 'CG') AND (c.codigo_fornecedor IS NULL OR "
                             "c.codigo_fornecedor = %1) /* Clausula WHERE */ /* Clausula ORDER BY "
                             "*/ ORDER BY 2")
                  .arg(f("CODIGO_FORNECEDOR").AsInteger()),
              2, 1);
    };
    d.b_indice->OnClick = [this, busca, empresas] {
        busca(Documento->ui().DBEdit4, "CODIGO_INDICE",
              QStringLiteral("SELECT descricao AS \"Descricao\", codigo_indice AS \"Código\" FROM "
                             "korva_fin.indice WHERE ativo = 1 /* Clausula WHERE */ /* Clausula "
                             "ORDER BY */"),
              2, 1);
    };
    d.b_Banco->OnClick = [this, busca, empresas] {
        busca(Documento->ui().DBEdit10, "CODIGO_BANCO",
              QStringLiteral("SELECT nome AS \"Banco\", codigo_banco AS \"Código\" FROM "
                             "korva_fin.banco /* Clausula WHERE */ /* Clausula ORDER BY */"),
              2, 1);
    };
    u.b_Matricula->OnClick = [this] { b_MatriculaClick(); };
    Favorecido->ui().btnFavorecido->OnClick = [this] { btnFavorecidoClick(); };
    d.btnOrdemVenda->OnClick = [this] { btnOrdemVendaClick(); };
    // This call and the next work on fields, buttons and grids that belong to the pages, so they
    // come after the pages have been created and their lookups assigned.
    LigaPesquisasF3();
    CriaMenusDasGrades();
    // One size in every language, wide enough for every tab on a 1280-pixel screen.
    resize(1200, 740);

    u.DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    u.DBEdit15->OnExit = [this] { DBEdit15Exit(); };
    u.DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.DBEdit20->OnExit = [this] { DBEdit20Exit(); };
    u.DBEdit13->OnExit = [this] { DBEdit13Exit(); };
    u.DBEdit18->OnExit = [this] { DBEdit18Exit(); };
    u.RG_Origem->OnExit = [this] { RG_OrigemExit(); };
    // Keeps the item selected when the focus enters the group, before the user picks another, so
    // that the old choice is still known afterwards. Each entry overwrites it.
    u.RG_Origem->OnEnter = [this] { oldOrigem = RG_Origem->ItemIndex(); };
    u.RG_Origem->OnClick = [this] { RG_OrigemClick(); };
    u.PageControl1->OnChange = [this] { PageControl1Change(); };
}

// The data source belongs to the list, so the header's controls let go of it here, while m_ui and
// the child widgets still exist; both are destroyed only after this body has run.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    // findChildren goes down through all levels of the panel. The cast gives null for objects that
    // are not data-aware, such as labels without a field or layouts, and these are skipped.
    for (QObject* o : m_ui->Panel1->findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
    // Released by name, so that it does not matter whether the group sits inside Panel1, the only
    // part the loop covers.
    m_ui->RG_Origem->SetDataSource(nullptr);
}

// Returns the list's own query, not a copy. Moving that query to another row changes the title
// under this window, and with it what f() and Editando() answer.
db::Query& TF_Titulo_Pagar_Detalhe::Titulo() {
    return m_lista.Q_TituloPagar;
}
db::DataSource* TF_Titulo_Pagar_Detalhe::DS_Titulo() {
    return &m_lista.DS_TituloPagar;
}
// The date comes from the server, so a wrong clock on the workstation does not shift due-date
// checks. While m_hoje is valid the calls of one show agree on the same day; otherwise each call
// asks again.
QDate TF_Titulo_Pagar_Detalhe::Hoje() {
    return m_hoje.isValid() ? m_hoje : frame::DataHoraServidor().date();
}
// The map is searched in upper case, so whatever fills it must store upper-case names:
// utiliza_academico finds UTILIZA_ACADEMICO. A name found with a null value returns that null and
// is not looked up again; only an absent name goes on to BuscaConfiguracao.
QVariant TF_Titulo_Pagar_Detalhe::Configuracao(const QString& coluna) {
    const auto it = m_configuracao.find(coluna.toUpper());
    return it != m_configuracao.end() ? it->second : frame::BuscaConfiguracao(coluna);
}
// The lookups and the payee controls depend on this answer. Every state other than Edit and Insert
// counts as not editing.
bool TF_Titulo_Pagar_Detalhe::Editando() {
    const DatasetState s = Titulo().State();
    return s == DatasetState::Edit || s == DatasetState::Insert;
}
db::Field& TF_Titulo_Pagar_Detalhe::f(const char* nome) {
    return Titulo().FieldByName(QString::fromLatin1(nome));
}

void TF_Titulo_Pagar_Detalhe::FormCreate() {
    frame::TF_DetailGrid2::FormCreate();
    nao_gravou = false;
    // Only the value 1 turns the academic item on. A null or non-numeric setting becomes 0 through
    // toInt() and leaves it off.
    m_itensOrigem =
        ItensOrigem(frame::BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1);
    QStringList legendas, valores;
    // Both lists grow in the same pass, so position i holds the caption and the stored value of
    // the same origin. The group relies on that pairing.
    for (const ItemOrigem& i : m_itensOrigem) legendas << i.legenda, valores << i.valor;
    RG_Origem->SetItems(legendas);
    RG_Origem->SetValues(valores);
    // The origin items read in the module's language; their values stay.
    static const char* const kLegendasOrigem[] = {
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Notas de Entradas"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Contratos"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Adiantamento"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Outras Despesas"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Previsões"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acadêmico"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão"),
        QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Folha Pagamento"),
    };
    // Buttons are matched to their translations by caption, not by position, since the items vary
    // with the configuration. A caption changed in ItensOrigem must be changed in the table above
    // as well; one without an equal there keeps its source text in every language. Only the
    // button's text is replaced, so what is stored in ORIGEM does not depend on the language.
    for (int i = 0; i < int(m_itensOrigem.size()); ++i)
        for (const char* fonte : kLegendasOrigem)
            if (m_itensOrigem[size_t(i)].legenda == QString::fromUtf8(fonte))
                if (ui::RadioButton* b = RG_Origem->Buttons(i))
                    translated("TF_Titulo_Pagar_Detalhe", fonte,
                               [b](const QString& t) { b->setText(t); });
    // The index is fixed, so ItensOrigem must keep the advance as its third item, after entry
    // invoices (0) and contracts (1). An item inserted before it would leave the advance
    // selectable and disable another origin.
    RG_Origem->Buttons(2)->SetEnabled(false);  // "Adiantamento" is set by the advance page only
    // What a save writes besides the title, inside its transaction: the invoices left by an
    // origin switch, and what the caller writes with it.
    OnCommit = [this](bool exclusao) {
        // The hook also runs for deletions. None of the checks or extra writes below applies to a
        // title that is going away, and the caller's AoGravar is skipped too.
        if (exclusao) return;
        // The two checks come before the further writes, so a refused value stops the save before
        // invoices are unlinked or the caller's rows are written. They compare against a title row
        // already stored in this transaction, which is why they cannot run before the save.
        ConfereModalidades();
        ConfereNota();
        // The origin switch only raises the flag; the unlinking waits until here so that it is
        // committed or undone together with the title.
        if (m_desvincularNotas) desvinculaNotas();
        // Calling an empty std::function throws, and most openings of the window may have no
        // caller work to add, hence the test.
        if (AoGravar) AoGravar();
        // The entry invoice's distribution follows the value just written, in the same save.
        Distribuicao->GeraCustoAoGravar();
        // Has to come last. If an entry invoice's title goes from 100 to 150, its lines still add
        // up to 100 until the call above has brought them to the new value; checking earlier would
        // refuse a save that is about to become consistent.
        ConfereDistribuicao();
    };
}

}  // namespace korva::payables
