#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/Pesquisa.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/titles/TituloPagarSql.h"
#include "payables/titles/TituloRelacoesSql.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "payables/detail/PaginaRelacoes.h"
#include "platform/db/Format.h"
#include "payables/satellites/PaginaModalidade.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/installments/TF_GerarParcelasContasPagar.h"
#include "payables/attachments/PaginaAnexos.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloFavorecido.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace korva::payables {

using db::DatasetState;

namespace {

constexpr TextoTraduzivel kMsgSemDistribuicao{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                      "Usuário não possui permissão para %1 a Distribuição Financeira !")};
constexpr TextoTraduzivel kMsgSemDistribuicaoAprovado{
    "TF_Titulo_Pagar_Detalhe",
    QT_TRANSLATE_NOOP(
        "TF_Titulo_Pagar_Detalhe",
        "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou "
        "Vistados !")};

QColor cor(Cor c) {
    switch (c) {
        case Cor::Janela:
            return ui::colors::clWindow;
        case Cor::Botao:
            return ui::colors::clBtnFace;
        case Cor::Menu:
            break;
    }
    return ui::colors::clMenu;
}

}  // namespace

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

    int x = B_Sair->geometry().right() + 1;
    ToolButton1 =
        frame::BotaoDaBarra(ToolBar1, QStringLiteral("ToolButton1"), QString(), QString(), x);
    ToolButton1->SetEnabled(false);
    b_parcela = frame::BotaoDaBarra(ToolBar1, QStringLiteral("b_parcela"), QString(), QString(), x);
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

    const auto pagina = [&](ui::TabSheet* aba, QWidget* w) { aba->layout()->addWidget(w); };
    Documento = new PaginaDocumento(u.TabSheet1, *this);
    pagina(u.TabSheet1, Documento);
    Favorecido = new PaginaFavorecido(u.tbFavorecido, *this);
    pagina(u.tbFavorecido, Favorecido);
    HistoricoPagamento = new PaginaHistoricoPagamento(u.TabSheet3, *this);
    pagina(u.TabSheet3, HistoricoPagamento);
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
    custo.grava = [this] {
        Grava();
        if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    };
    custo.gravaBase = [this] { frame::TF_DetailGrid2::Grava(); };
    custo.permissao = [this](int acao) { VerificaPermissaoDistribuicao(acao); };
    custo.aplicaOrigem = [this] { AplicaEscolhasOrigem(); };
    custo.ativaOuDesativa = [this] { return AtivaOuDesativa; };
    custo.deixaValor = [this] {
        if (Documento->ui().DBEdit7->hasFocus() && Documento->ui().dbMultaPerc->CanFocus())
            Documento->ui().dbMultaPerc->SetFocus();
    };
    Distribuicao = new PaginaCusto(u.TabSheet2, this, *this, std::move(custo));
    pagina(u.TabSheet2, Distribuicao);
    ServicosTitulo servicos;
    servicos.grava = [this] {
        Grava();
        if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    };
    servicos.calculaValorLiquido = [this] { Documento->Calcula_Valor_Liquido(); };
    servicos.pagamentosSemModalidade = [this] {
        return HistoricoPagamento->SomaPagamentosSemModalidade();
    };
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
        db::Query& t = Titulo();
        if (t.State() == DatasetState::Insert ||
            (MainTable == &t ? AlteradoPeloUsuario()
                             : t.UpdatesPending() || frame::VerificaDadosAlterados(&t)))
            Grava();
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
    for (ui::SpeedButton* b :
         {Modalidade->SpeedButton1, Modalidade->SpeedButton2, Modalidade->SpeedButton3})
        m_controles[b->objectName()] = b;
    // The lookups of the header: the chosen code goes into the field, then its exit runs.
    const auto busca = [this](ui::Control* campo, const char* coluna, const QString& sqlBusca,
                              int resultado, int padrao) {
        if (!Editando()) return;
        if (campo->CanFocus()) campo->SetFocus();
        const QVariant v = Pesquisa(this, sqlBusca, resultado, padrao);
        if (v.isNull()) return;
        f(coluna).SetValue(v);
        if (campo->OnExit) campo->OnExit();
    };
    const QString empresas = QStringLiteral(
        "SELECT e.codigo_empresa AS \"Código Empresa\", e.razao_social AS \"Razão Social\" FROM "
        "korva_fis.empresa e WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM "
        "korva.empresas_permitidas) /* Clausula WHERE */ /* Clausula ORDER BY */");
    u.b_Empresa->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit20, "CODIGO_EMPRESA", empresas, 1, 2);
    };
    u.B_Local->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit13, "CODIGO_EMPRESA_LOCAL", empresas, 1, 2);
    };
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
    u.b_Fornecedor->OnClick = [this, busca, empresas] {
        busca(m_ui->DBEdit2, "CODIGO_FORNECEDOR",
              QStringLiteral("SELECT f.razao_social AS \"Nome\", f.codigo_fornecedor AS "
                             "\"Código\", f.cgc AS \"CNPJ\", e.nome_fantasia AS \"Nome "
                             "Fantasia\" FROM korva_mat.fornecedor f JOIN korva_ven.v_entidade e "
                             "ON e.id_entidade = f.id_entidade WHERE f.situacao = 'A' /* Clausula "
                             "WHERE */ /* Clausula ORDER BY */"),
              2, 1);
    };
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
    u.RG_Origem->OnEnter = [this] { oldOrigem = RG_Origem->ItemIndex(); };
    u.RG_Origem->OnClick = [this] { RG_OrigemClick(); };
    u.PageControl1->OnChange = [this] { PageControl1Change(); };
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    for (QObject* o : m_ui->Panel1->findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
    m_ui->RG_Origem->SetDataSource(nullptr);
}

db::Query& TF_Titulo_Pagar_Detalhe::Titulo() {
    return m_lista.Q_TituloPagar;
}
db::DataSource* TF_Titulo_Pagar_Detalhe::DS_Titulo() {
    return &m_lista.DS_TituloPagar;
}
QDate TF_Titulo_Pagar_Detalhe::Hoje() {
    return m_hoje.isValid() ? m_hoje : frame::DataHoraServidor().date();
}
QVariant TF_Titulo_Pagar_Detalhe::Configuracao(const QString& coluna) {
    const auto it = m_configuracao.find(coluna.toUpper());
    return it != m_configuracao.end() ? it->second : frame::BuscaConfiguracao(coluna);
}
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
    m_itensOrigem =
        ItensOrigem(frame::BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1);
    QStringList legendas, valores;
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
    for (int i = 0; i < int(m_itensOrigem.size()); ++i)
        for (const char* fonte : kLegendasOrigem)
            if (m_itensOrigem[size_t(i)].legenda == QString::fromUtf8(fonte))
                if (ui::RadioButton* b = RG_Origem->Buttons(i))
                    translated("TF_Titulo_Pagar_Detalhe", fonte,
                               [b](const QString& t) { b->setText(t); });
    RG_Origem->Buttons(2)->SetEnabled(false);  // "Adiantamento" is set by the advance page only
    // What a save writes besides the title, inside its transaction: the invoices left by an
    // origin switch, and what the caller writes with it.
    OnCommit = [this](bool exclusao) {
        if (exclusao) return;
        if (m_desvincularNotas) desvinculaNotas();
        if (AoGravar) AoGravar();
        // The entry invoice's distribution follows the value just written, in the same save.
        Distribuicao->GeraCustoAoGravar();
    };
}

// --- Show --------------------------------------------------------------------------------

// What the show needs of the title's tabs is read together, in one round trip: the payment
// history with its totals, the entry invoices, the occurrences, attachments, modality records
// and distribution lines, which of the rarer relation tabs have rows and what the control rule
// reads. The cancellation and approval trails are read when their tab is first shown.
void TF_Titulo_Pagar_Detalhe::abreAbas() {
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    db::Query relacoes;
    relacoes.SetSQL(sql::EstadoRelacoes());
    relacoes.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    relacoes.ParamByName(QStringLiteral("EMPRESA")).SetValue(f("CODIGO_EMPRESA").Value());
    NotaEntrada->Prepara(chave);
    HistoricoPagamento->Abre(
        chave, {&NotaEntrada->Q, &relacoes, &Ocorrencias->Prepara(), &Anexos->Prepara(),
                &Modalidade->Prepara(), &Distribuicao->Prepara()});
    Modalidade->Conclui();
    m_relacoes =
        QVariantList{0, 1, false, false, false, QVariant(), QVariant(), false, QVariant(), 0};
    if (!relacoes.IsEmpty())
        for (int i = 0; i < relacoes.FieldCount() && i < m_relacoes.size(); ++i)
            m_relacoes[i] = relacoes.Fields(i).Value();
    m_abasPendentes.clear();
    for (auto [aba, p] : {std::pair<ui::TabSheet*, PaginaGrade*>{m_ui->tbHistoricoCancelamentoBaixa,
                                                                 HistoricoCancelamento},
                          {m_ui->tbsHistoricoAprovacao, HistoricoAprovacao}}) {
        p->Q.Close();
        m_abasPendentes[aba] = [p, chave] { p->Abre(chave); };
    }
    if (m_relacoes[2].toBool())
        HistoricoCancelamentoPagFor->Abre(chave);
    else
        HistoricoCancelamentoPagFor->Q.Close();
    m_ui->TabSheet7->SetTabVisible(HistoricoCancelamentoPagFor->Q.Active() &&
                                   !HistoricoCancelamentoPagFor->Q.IsEmpty());
    if (f("ORIGEM").AsString() == Origem::Adiantamento) Compensacao->Abre(chave);
    m_ui->tbsHistoricoAprovacao->SetTabVisible(m_relacoes[1].toInt() > 1);
}

// A tab whose contents wait for its first showing reads them now.
void TF_Titulo_Pagar_Detalhe::AbreAbaMostrada() {
    const auto it = m_abasPendentes.find(PageControl1->ActivePage());
    if (it == m_abasPendentes.end()) return;
    const std::function<void()> abre = std::move(it->second);
    m_abasPendentes.erase(it);
    abre();
}

void TF_Titulo_Pagar_Detalhe::FormShow() {
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    db::Query& t = Titulo();
    MainTable = &t;
    // The configuration and the server's day are read once for the whole show, and read afresh
    // at the next.
    m_configuracao.clear();
    m_hoje = QDate();
    {
        db::Query c;
        c.SetSQL(sql::ConfiguracaoEHoje());
        c.Open();
        if (!c.IsEmpty()) {
            m_hoje = c.Fields(0).AsDateTime().date();
            if (!c.Fields(1).IsNull())
                for (int i = 2; i < c.FieldCount(); ++i)
                    m_configuracao[c.Fields(i).FieldName().toUpper()] = c.Fields(i).Value();
        }
    }
    const auto semConfiguracao = qScopeGuard([this] {
        m_configuracao.clear();
        m_hoje = QDate();
    });
    Documento->ui().pgcObservacao->SetActivePageIndex(0);
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    Compensacao->setVisible(adiantamento);
    m_metodoC = Configuracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C";
    FirstTabField = RG_Origem->Enabled()    ? static_cast<ui::Control*>(RG_Origem)
                    : u.DBEdit13->Enabled() ? static_cast<ui::Control*>(u.DBEdit13)
                    : u.DBEdit20->Enabled() ? static_cast<ui::Control*>(u.DBEdit20)
                                            : static_cast<ui::Control*>(u.DBEdit15);
    frame::TF_DetailGrid2::FormShow();
    plano_contas_unificado = Configuracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    Distribuicao->AjustaPlano(plano_contas_unificado == 1);
    PageControl1->SetActivePage(u.TabSheet1);
    for (const char* n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO",
                          "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
        f(n).DisplayFormat = f("VALOR").DisplayFormat;
    Documento->AjustaCotacaoDia(false);
    abreAbas();
    if (Editando() && f("ORIGEM").AsString().isEmpty())
        f("ORIGEM").SetAsString(Origem::NotaEntrada);
    if (m_relacoes[0].toInt() == 1) ui::MessageDlg(MsgPedidoCheque, ui::mtInformation, ui::mbOK);
    gerou_parcela = 0;
    AtivaDesativaControle();
    Documento->AjustaFechamentoCambio();
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    u.tbs_Conversao->SetTabVisible(m_relacoes[3].toBool() && Conversao->Abre(chave));
    if (m_relacoes[4].toBool())
        TitulosAdiantamento->Abre(chave);
    else
        TitulosAdiantamento->Q.Close();
    const bool adiantamentos = TitulosAdiantamento->Q.Active() && !TitulosAdiantamento->Q.IsEmpty();
    u.tabTitulosAdiantamento->SetTabVisible(adiantamentos);
    ExibeOrdemVenda();
    LegendasDoTitulo();
}

// The captions that follow the title shown, in the module's language; a language change while
// the window is open puts them back after the layouts were translated again.
void TF_Titulo_Pagar_Detalhe::LegendasDoTitulo() {
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    const db::Query& t = Titulo();
    if (!t.Active()) return;
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    u.TabSheet6->SetCaption(
        adiantamento ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Compensação")
                     : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Nota Entrada"));
    if (m_metodoC)
        Documento->ui().Label6->SetCaption(
            QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Movimento"));
    const bool adiantamentos = TitulosAdiantamento->Q.Active() && !TitulosAdiantamento->Q.IsEmpty();
    TitulosAdiantamento->Titulo->SetCaption(
        !adiantamentos
            ? QString()
            : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Total Pago") +
                  QStringLiteral(": ") +
                  db::formatFloat(
                      QStringLiteral(",0.00;-,0.00"),
                      TitulosAdiantamento->Q.FieldByName(QStringLiteral("TOTAL_PAGO")).AsFloat()));
    Favorecido->AjustaLegenda(f("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
    ExibeDescricaoOrdemVenda();
}

void TF_Titulo_Pagar_Detalhe::FormLanguageChanged() {
    frame::TF_DetailGrid2::FormLanguageChanged();
    LegendasDoTitulo();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    db::Query& t = Titulo();
    EntradaControles e;
    e.modo = t.State() == DatasetState::Insert ? ModoTitulo::Insercao
             : t.State() == DatasetState::Edit ? ModoTitulo::Edicao
                                               : ModoTitulo::Consulta;
    e.ativaOuDesativa = AtivaOuDesativa;
    e.origem = f("ORIGEM").AsString();
    e.situacaoAprovacao = f("SITUACAO_APROVACAO").AsString();
    e.aprovacaoPagamento = Configuracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    e.replicacao = Configuracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    e.utilizaAcademico = m_itensOrigem.size() == 8;
    // The session company's parameters and the user's employee row, as the show read them.
    e.alteraTituloPagar = m_relacoes[sql::rlAlteraTituloPagar].toInt();
    if (m_relacoes[sql::rlFuncionario].toBool())
        e.alterarDistribuicao = m_relacoes[sql::rlAlteraDistribuicao].toInt() != 0;
    e.alteraDistribuicaoAnterior = altera_distribuicao;
    e.temPagamentos = !HistoricoPagamento->Q_Baixa.IsEmpty();
    e.tributacaoEntrada = !f("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
    e.listaVisivel = m_lista.isVisible();
    e.integrado = !f("DATA_INTEGRACAO").IsNull() && f("NUMERO_RECNO_DATAFLEX").AsInteger() != 0;
    if (e.origem == Origem::NotaEntrada)
        e.localCobrancaDoUsuario = LocalCobrancaDoUsuario().has_value();
    const QVariant dias = m_relacoes[sql::rlDiasEmissao];
    e.dataEmissaoHabilitada =
        HabilitarDataEmissao(t.State() == DatasetState::Insert, f("ORIGEM").AsString(),
                             dias.isNull() ? 0 : int(dias.toDouble()));
    e.metodoC = Configuracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C";
    if (e.metodoC) {
        const auto gravado = Registro(
            QStringLiteral("SELECT numero_recno_dataflex, situacao_aprovacao FROM "
                           "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE"),
            {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}});
        if (gravado) {
            e.recnoGravado = !gravado->at(0).isNull() && gravado->at(0).toLongLong() != 0;
            e.situacaoAprovacaoGravada = gravado->at(1).toString();
        }
        if (!f("DATA_VENCIMENTO_ORIGINAL").IsNull())
            e.diasAteVencimentoOriginal =
                int(Hoje().daysTo(f("DATA_VENCIMENTO_ORIGINAL").AsDateTime().date()));
        e.tituloDaLista = m_lista.titulo;
    }
    const ResultadoControles r = EstadoDosControles(e);
    altera_distribuicao = r.alteraDistribuicao;
    aplica(r);
}

void TF_Titulo_Pagar_Detalhe::aplica(const ResultadoControles& r) {
    for (const auto& [nome, estado] : r.controles) {
        const auto it = m_controles.find(nome);
        if (it != m_controles.end()) {
            ui::Control* c = it->second;
            if (estado.habilitado) c->SetEnabled(*estado.habilitado);
            if (estado.somenteLeitura) c->SetReadOnly(*estado.somenteLeitura);
            if (estado.visivel) {
                if (auto* aba = dynamic_cast<ui::TabSheet*>(c))
                    aba->SetTabVisible(*estado.visivel);
                else
                    c->SetVisible(*estado.visivel);
            }
            if (estado.cor) c->SetColor(cor(*estado.cor));
        } else if (nome == u"Novo1" && estado.habilitado) {
            Novo1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Adiciona1" && estado.habilitado) {
            Adiciona1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Modifica1" && estado.habilitado) {
            Modifica1->SetEnabled(*estado.habilitado);
        } else if (nome == u"Exclui1" && estado.habilitado) {
            Exclui1->SetEnabled(*estado.habilitado);
        }
    }
    if (const auto it = r.controles.find(QStringLiteral("Novo1"));
        it != r.controles.end() && it->second.visivel)
        Novo1->SetVisible(*it->second.visivel);
    for (size_t i = 0; i < r.itensOrigem.size(); ++i)
        if (ui::RadioButton* b = RG_Origem->Buttons(int(i))) b->SetEnabled(r.itensOrigem[i]);
    if (r.gravaAEsquerda) {
        int x = 0;
        for (ui::SpeedButton* b : {B_Grava, B_Sair, ToolButton1, b_parcela}) {
            b->SetLeft(x);
            x += b->geometry().width();
        }
    }
    // The modality tab weighs the rule's states (enabled unless the rule says otherwise) with
    // its records and its window.
    const auto regra = [&r](const char* nome) {
        const auto it = r.controles.find(QString::fromLatin1(nome));
        return it == r.controles.end() || !it->second.habilitado || *it->second.habilitado;
    };
    Modalidade->Habilita(regra("SpeedButton1"), regra("SpeedButton2"), regra("SpeedButton3"));
    Distribuicao->Habilita(regra("b_adiciona"), regra("b_modifica"), regra("b_exclui"));
    // The base window's own menu items have no handlers here: the tabs carry their own menus.
    for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    Ocorrencias->Adiciona2->SetEnabled(Ocorrencias->b_add_ocorrencia->Enabled());
    Ocorrencias->Exclui2->SetEnabled(Ocorrencias->b_del_ocorrencia->Enabled());
    // What the caller locks comes last.
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    if (Travas.origem) RG_Origem->SetReadOnly(true), RG_Origem->SetEnabled(false);
    if (Travas.fornecedor) u.DBEdit2->SetEnabled(false), u.b_Fornecedor->SetEnabled(false);
    if (Travas.novo || Travas.escondeNovo) B_Novo->SetEnabled(false), Novo1->SetEnabled(false);
    if (Travas.escondeNovo) {
        B_Novo->SetVisible(false);
        B_Novo->SetCaption(QString());
        Novo1->SetVisible(false);
    }
    // An advance's title carries the advance's value and supplier: they change with the
    // advance only, whoever opened the title.
    const bool adiantamento = f("ORIGEM").AsString() == Origem::Adiantamento;
    Documento->ui().DBEdit7->SetReadOnly(Travas.valor || adiantamento);
    if (adiantamento) u.DBEdit2->SetEnabled(false), u.b_Fornecedor->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change() {
    AplicaEscolhasOrigem();
    AbreAbaMostrada();
    if (PageControl1->ActivePage() == m_ui->TabSheet4) Modalidade->Abre();
    if (PageControl1->ActivePage() == m_ui->TabSheet2) Distribuicao->GeraCustoTituloPagar();
    if (PageControl1->ActivePage() == m_ui->tabAnexos) Anexos->tabAnexosShow();
    if (PageControl1->ActivePage() == m_ui->tbFavorecido)
        Favorecido->AjustaLegenda(f("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
}

// --- Save, new, close ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    ExecutaOnExit();
    // The first field refused takes the focus; the checks of the row follow at the post.
    if (f("NUMERO_TITULO").AsString().trimmed().isEmpty()) {
        ui::MessageDlg(MsgNumeroTitulo, ui::mtError, ui::mbOK);
        if (m_ui->DBEdit1->CanFocus()) m_ui->DBEdit1->SetFocus();
        db::abortSilently();
    }
    if (f("CODIGO_ESPECIE").AsString().trimmed().isEmpty()) {
        ui::MessageDlg(Msg::EspecieNaoPermitida, ui::mtError, ui::mbOK);
        Foca(FocoRecusa::Especie);
        db::abortSilently();
    }
    if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    Grava();
    m_desvincularNotas = false;
    Close();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    Distribuicao->GeraCustoTituloPagar();
    Distribuicao->Verifica_Rateio();
    if (Titulo().State() == DatasetState::Browse) Titulo().Edit();
    frame::TF_DetailGrid2::B_NovoClick();
    m_desvincularNotas = false;
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    m_ui->DBEdit20->SetEnabled(true);
    m_ui->DBEdit20->SetReadOnly(false);
    m_ui->DBEdit20->SetColor(ui::colors::clWindow);
    m_ui->b_Empresa->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::FormClose(ui::CloseAction& action) {
    db::Query& t = Titulo();
    // A lost connection is taken up again before anything of the close reads the database.
    TituloGravado();
    if (MainTable && !NO_Update && t.CachedUpdates) {
        if (Editando()) ExecutaOnExit();
        if (MainTable == &t ? AlteradoPeloUsuario()
                            : t.UpdatesPending() || frame::VerificaDadosAlterados(&t)) {
            switch (ui::MessageDlg(db::kMsgDadosAlterados, ui::mtConfirmation, ui::mbYesNoCancel)) {
                case ui::mrYes:
                    try {
                        Grava();
                    } catch (...) {
                        action = ui::caNone;
                        throw;
                    }
                    m_desvincularNotas = false;
                    break;
                case ui::mrNo:
                    Cancela();
                    nao_gravou = true;
                    break;
                default:
                    action = ui::caNone;
                    db::abortSilently();
            }
        }
    }
    // A title no longer stored (another user deleted it, or it was never saved) or out of
    // reach of the server has no distribution or due term left to check: the window closes.
    const bool confere = AtivaOuDesativa && t.Active() && !t.IsEmpty() && TituloGravado();
    if (confere) {
        try {
            Distribuicao->Verifica_Rateio();
        } catch (...) {
            action = ui::caNone;
            throw;
        }
    }
    if (confere && !PrazoVencimentoAceito()) {
        action = ui::caNone;
        db::abortSilently();
    }
    if (AtivaOuDesativa && gerou_parcela == 1) {
        t.Close();
        m_lista.EscolheEmpresa(0);
        m_lista.CheckBox1->SetChecked(true);
        m_lista.CheckBox2->SetChecked(false);
        m_lista.CheckBox3->SetChecked(false);
        m_lista.ComboBox1->SetItemIndex(0);
        m_lista.ComboBox1Change();
        m_lista.Word_Search->SetText(numero);
        m_lista.B_PesquisaClick();
    }
    // What an origin switch meant to unlink goes with an unsaved title.
    m_desvincularNotas = false;
    if (t.Active() && Editando()) t.Cancel();
}

// --- Reload and distribution right -------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query& t = Titulo();
    db::Query q;
    q.SetSQL(sql::RecarregaTitulo());
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(f("SEQUENCIAL_TITULO_PAGAR").Value());
    q.ParamByName(QStringLiteral("HOJE")).SetValue(QDateTime(Hoje(), QTime(0, 0)));
    q.Open();
    if (!q.IsEmpty()) {
        // The stored row becomes the cached one: nothing is written, nothing stays pending.
        std::vector<std::pair<QString, db::Cell>> valores;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field& c = q.Fields(i);
            if (!t.FindField(c.FieldName())) continue;
            db::Cell cell;
            cell.null = c.IsNull();
            cell.text = c.AsServerText().toStdString();
            valores.emplace_back(c.FieldName(), std::move(cell));
        }
        if (t.State() != DatasetState::Browse) t.Cancel();
        t.ReplaceRowValues(valores);
    }
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    Ui::TCF_TituloDocumento& d = Documento->ui();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             RG_Origem, u.DBEdit20, u.b_Empresa, u.DBEdit15, u.B_Especie, u.DBEdit1, d.DBDateEdit2,
             d.DBDateEdit3, d.DBEdit4, d.b_indice, d.DBEdit7, u.DBEdit2, u.b_Fornecedor})
        c->SetEnabled(false);
    const QString origem = f("ORIGEM").AsString();
    const bool nota = origem == Origem::NotaEntrada || origem == Origem::Contrato ||
                      origem == Origem::Adiantamento;
    u.TabSheet6->SetTabVisible(nota);
    u.Label32->SetVisible(nota);
}

void TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int Acao) {
    static const QString verbos[] = {QStringLiteral("adicionar"), QStringLiteral("alterar"),
                                     QStringLiteral("excluir")};
    const QString& verbo = verbos[qBound(0, Acao, 2)];
    const auto func = Registro(QStringLiteral("SELECT coalesce(permite_excluir_distrib_fin, 0), "
                                              "alterar_distribuicao_aprovado FROM (SELECT "
                                              "permite_excluir_distrib_fin, altera_distribuicao AS "
                                              "alterar_distribuicao_aprovado FROM "
                                              "korva_rh.funcionario WHERE upper(username) = "
                                              "upper(current_user)) x"),
                               {});
    if (!func || func->at(0).toInt() == 0) {
        ui::MessageDlg(kMsgSemDistribuicao.arg(verbo), ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    const QString situacao = f("SITUACAO_APROVACAO").AsString();
    if (frame::BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 ||
        (situacao != u"A" && situacao != u"V"))
        return;
    if (f("ORIGEM").AsString() != Origem::Previsao && func->at(1).toInt() == 0) {
        ui::MessageDlg(kMsgSemDistribuicaoAprovado.arg(verbo), ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
}

// --- Due term on close -----------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::PrazoVencimentoAceito() {
    db::Query& t = Titulo();
    const auto dia = [&](const char* n) {
        return f(n).IsNull() ? QDate() : f(n).AsDateTime().date();
    };
    int minimo = 0, dias = 0;
    const auto parametro =
        Registro(QStringLiteral("SELECT coalesce(dias_minimo_vencimento, 0) FROM "
                                "korva_fin.parametros WHERE codigo_empresa = :LOCAL"),
                 {{"LOCAL", f("CODIGO_EMPRESA_LOCAL").Value()}});
    if (parametro) {
        minimo = parametro->at(0).toInt();
        const QDate emissao = dia("DATA_EMISSAO"), vencimento = dia("DATA_VENCIMENTO");
        dias = emissao.isValid() && vencimento.isValid() ? int(emissao.daysTo(vencimento)) : 0;
    }
    if (t.UpdatesPending() || frame::VerificaDadosAlterados(&t)) {
        // The distribution's commitments may ask for a term of their own; the shortest counts.
        const QVariant porEmpenho = Consulta(
            QStringLiteral("SELECT coalesce(min(pe.dias_minimo_vencimento), -1) FROM "
                           "korva_fin.custo_titulo_pagar c JOIN korva_fin.parametros p ON "
                           "p.codigo_empresa = :EMPRESA JOIN korva_fin.parametros_empenho pe ON "
                           "pe.id_parametro = p.id_parametro AND pe.codigo_empenho = "
                           "c.codigo_empenho WHERE c.sequencial_titulo_pagar = :CHAVE"),
            {{"EMPRESA", f("CODIGO_EMPRESA").Value()},
             {"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}});
        if (!porEmpenho.isNull() && porEmpenho.toInt() >= 0) minimo = porEmpenho.toInt();
    }
    // A figure the window computed into the row (the portfolio) is no change of the user's.
    const bool modificado = t.Modified() && (MainTable != &t || AlteradoPeloUsuario());
    if (minimo <= 0 || dias >= minimo || modificado) return true;
    if (Registro(QStringLiteral("SELECT 1 FROM korva_fin.item_conversao_pagar WHERE "
                                "sequencial_titulo_destino = :CHAVE"),
                 {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}}))
        return true;
    ui::MessageDlg(MsgPrazoVencimento.arg(minimo), ui::mtInformation, ui::mbOK);
    PageControl1->SetActivePage(m_ui->TabSheet1);
    if (Documento->ui().DBDateEdit2->CanFocus()) Documento->ui().DBDateEdit2->SetFocus();
    return false;
}

}  // namespace korva::payables
