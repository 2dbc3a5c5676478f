#include "frame/filters/FiltroGlobal.h"

#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace korva::frame {

namespace {

template <class T>
T* novo(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* w = new T(pai);
    w->setObjectName(QLatin1String(nome));
    if constexpr (requires { w->SetCaption(texto); })
        if (!texto.isEmpty()) w->SetCaption(texto);
    return w;
}

void caixaErro(const QString& texto) {
    ui::MessageDlg(texto, ui::mtError, ui::mbOK);
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* owner) : Form(owner) {
    setClassName(QStringLiteral("TF_FiltroGlobal"));
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    montaLayout();

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Valor igual a"), QStringLiteral("=")));
    };
    SpeedButton6->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Diferente de"), QStringLiteral("<>")));
    };
    SpeedButton14->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Menor que"), QStringLiteral("<")));
    };
    SpeedButton16->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Maior que"), QStringLiteral(">")));
    };
    SpeedButton13->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Menor ou igual a"), QStringLiteral("<=")));
    };
    SpeedButton15->OnClick = [this] {
        acrescenta(Expressao(QStringLiteral("Maior ou igual a"), QStringLiteral(">=")));
    };
    SpeedButton7->OnClick = [this] { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this] { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this] { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    SpeedButton9->OnClick = [this] { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this] { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this] { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this] { acrescenta(QStringLiteral(" ) ")); };
    B_adiciona->OnClick = [this] { B_adicionaClick(); };
    ListFieldOrder->OnDblClick = [this] { B_adicionaClick(); };
    B_Remove->OnClick = [this] { B_RemoveClick(); };
    ListFieldOrderSelect->OnDblClick = [this] { B_RemoveClick(); };
    Query1.Name = QStringLiteral("Query1");
}

void TF_FiltroGlobal::montaLayout() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    auto* barra = novo<ui::ToolBar>(this, "ToolBar1");
    barra->setAutoFillBackground(true);
    barra->SetColor(ui::colors::clWhite);
    auto* lb = new QHBoxLayout(barra);
    B_OK = novo<ui::SpeedButton>(barra, "B_OK", QStringLiteral("&OK"));
    B_Cancela = novo<ui::SpeedButton>(barra, "B_Cancela", QStringLiteral("&Cancela"));
    lb->addWidget(B_OK);
    lb->addWidget(B_Cancela);
    lb->addStretch();
    raiz->addWidget(barra);

    PageControl1 = novo<ui::PageControl>(this, "PageControl1");
    raiz->addWidget(PageControl1);
    TabSheet1 =
        PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Critério de Seleção"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Classificação"));

    // Critério de Seleção
    auto* g1 = new QGridLayout(TabSheet1);
    g1->addWidget(novo<ui::Label>(TabSheet1, "Label1", QStringLiteral("Campos disponíveis")), 0, 0);
    g1->addWidget(novo<ui::Label>(TabSheet1, "Label2", QStringLiteral("Critério")), 0, 1);
    ListFieldWhere = novo<ui::ListBox>(TabSheet1, "ListFieldWhere");
    MemoWhere = novo<ui::Memo>(TabSheet1, "MemoWhere");
    g1->addWidget(ListFieldWhere, 1, 0);
    g1->addWidget(MemoWhere, 1, 1);
    auto* lm = new QHBoxLayout;
    SpeedButton1 = novo<ui::SpeedButton>(TabSheet1, "SpeedButton1", QStringLiteral("&Limpar"));
    SpeedButton2 = novo<ui::SpeedButton>(TabSheet1, "SpeedButton2", QStringLiteral("&Restaurar"));
    lm->addWidget(SpeedButton1);
    lm->addWidget(SpeedButton2);
    lm->addStretch();
    g1->addLayout(lm, 2, 1);
    GroupBox1 = novo<ui::GroupBox>(TabSheet1, "GroupBox1", QStringLiteral("Operadores"));
    auto* go = new QGridLayout(GroupBox1);
    struct Botao {
        ui::SpeedButton** b;
        const char* nome;
        const char* texto;
    } botoes[] = {
        {&SpeedButton3, "SpeedButton3", "="},
        {&SpeedButton6, "SpeedButton6", "<>"},
        {&SpeedButton14, "SpeedButton14", "<"},
        {&SpeedButton16, "SpeedButton16", ">"},
        {&SpeedButton13, "SpeedButton13", "<="},
        {&SpeedButton15, "SpeedButton15", ">="},
        {&SpeedButton7, "SpeedButton7", "Iniciado por"},
        {&SpeedButton11, "SpeedButton11", "Contendo"},
        {&SpeedButton10, "SpeedButton10", "Finalizado por"},
        {&SpeedButton12, "SpeedButton12", "Período"},
        {&SpeedButton9, "SpeedButton9", "E"},
        {&SpeedButton8, "SpeedButton8", "OU"},
        {&SpeedButton4, "SpeedButton4", "("},
        {&SpeedButton5, "SpeedButton5", ")"},
    };
    int i = 0;
    for (const Botao& b : botoes) {
        *b.b = novo<ui::SpeedButton>(GroupBox1, b.nome, QString::fromUtf8(b.texto));
        go->addWidget(*b.b, i / 2, i % 2);
        ++i;
    }
    g1->addWidget(GroupBox1, 1, 2);

    // Classificação
    auto* g2 = new QGridLayout(TabSheet2);
    g2->addWidget(novo<ui::Label>(TabSheet2, "Label3", QStringLiteral("Campos disponíveis")), 0, 0);
    g2->addWidget(novo<ui::Label>(TabSheet2, "Label4", QStringLiteral("Classificar por")), 0, 2);
    ListFieldOrder = novo<ui::ListBox>(TabSheet2, "ListFieldOrder");
    ListFieldOrderSelect = novo<ui::ListBox>(TabSheet2, "ListFieldOrderSelect");
    g2->addWidget(ListFieldOrder, 1, 0, 3, 1);
    g2->addWidget(ListFieldOrderSelect, 1, 2, 3, 1);
    B_adiciona = novo<ui::Button>(TabSheet2, "B_adiciona", QStringLiteral("&Adiciona >>"));
    B_Remove = novo<ui::Button>(TabSheet2, "B_Remove", QStringLiteral("<< &Remove"));
    ckDesc = novo<ui::CheckBox>(TabSheet2, "ckDesc", QStringLiteral("Decrescente"));
    g2->addWidget(B_adiciona, 1, 1);
    g2->addWidget(B_Remove, 2, 1);
    g2->addWidget(ckDesc, 3, 1);
    resize(620, 380);
}

// ---------------------------------------------------------------- Filtro

QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    ParametersCount = MainTable.ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        db::Param& p = MainTable.GetParams().Items(i);
        ParametersValues.push_back({p.Value(), p.Name(), p.Value().typeId()});
    }

    m_colunas = ColunasDaQuery(MainTable);
    QStringList nomes;
    for (const ColunaConsulta& c : m_colunas) nomes << c.nome;
    ListFieldWhere->SetItems(nomes);
    ordena(ListFieldWhere);
    const QStringList escolhidos = ListFieldOrderSelect->Items();
    QStringList livres;
    for (const QString& n : nomes)
        if (!escolhidos.contains(n) && !escolhidos.contains(n + QStringLiteral(" desc")))
            livres << n;
    ListFieldOrder->SetItems(livres);
    ordena(ListFieldOrder);

    StrWhere = MemoWhere->Text();

    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return ShowModal() == ui::mrOk ? ResultCommand : MTable->Text();
}

void TF_FiltroGlobal::B_OKClick() {
    const QStringList ordem = ListFieldOrderSelect->Items();
    const QString o = ordem.isEmpty() ? QString() : OrdemFiltro(ordem, m_colunas);
    const ComandoFiltro cmd =
        MontaComandoFiltro(SQL_MAINTABLE, MemoWhere->Text(), CONDICAO_EXTRA, o);
    ResultCommand = cmd.resultado;

    ValoresParametros valores;
    for (const ValorParametro& p : ParametersValues) valores.emplace_back(p.nome, p.valor);
    try {
        ValidaComandoFiltro(Query1, cmd.validacao, valores);
    } catch (const db::Error& e) {
        caixaErro(QStringLiteral(
                      "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
                  e.message());
        db::abortSilently();
    }
    if (Modal()) SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick() {
    if (Modal()) SetModalResult(ui::mrCancel);
}

// ---------------------------------------------------------------- criterion page

void TF_FiltroGlobal::acrescenta(const QString& texto) {
    if (texto.isEmpty()) return;
    MemoWhere->SetText(MemoWhere->Text() + texto);
}

const ColunaConsulta* TF_FiltroGlobal::campoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    if (i < 0) return nullptr;
    return AchaColuna(m_colunas, ListFieldWhere->Items().at(i));
}

QString TF_FiltroGlobal::FormataValor(const ColunaConsulta& coluna, const QString& valor) {
    try {
        return FormataValorFiltro(coluna, valor);
    } catch (const ValorInvalido& e) {
        caixaErro(e.message());
        db::abortSilently();
    }
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const QString valor = ui::InputBox(titulo, QString(), QString());
    const ColunaConsulta* c = campoSelecionado();
    if (!c) {
        caixaErro(QStringLiteral("Selecione um campo disponível!"));
        return {};
    }
    try {
        return ExpressaoComparacao(*c, operador, valor);
    } catch (const ValorInvalido& e) {
        caixaErro(e.message());
        db::abortSilently();
    }
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const ColunaConsulta* c = campoSelecionado();
    if (!c) throw db::Error(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString valor = ui::InputBox(TituloExpressaoLike(opcao), QString(), QString());
    return ExpressaoLikeFiltro(*c, opcao, valor);
}

void TF_FiltroGlobal::SpeedButton12Click() {
    const ColunaConsulta* c = campoSelecionado();
    if (!c) {
        caixaErro(QStringLiteral("Selecione um campo disponível!"));
        return;
    }
    const QString inicial = ui::InputBox(QStringLiteral("Valor Inicial"), QString(), QString());
    const QString final = ui::InputBox(QStringLiteral("Valor Final"), QString(), QString());
    const QString de = FormataValor(*c, inicial);
    const QString ate = FormataValor(*c, final);
    acrescenta(u' ' + CampoCitado(c->origem) + QStringLiteral(" BETWEEN ") + de +
               QStringLiteral(" AND ") + ate);
}

void TF_FiltroGlobal::SpeedButton1Click() {
    MemoWhere->SetText(QString());
}

void TF_FiltroGlobal::SpeedButton2Click() {
    MemoWhere->SetText(StrWhere);
}

// ---------------------------------------------------------------- order page

QString TF_FiltroGlobal::OrdemSelecionada() const {
    return TextoVirgulas(ListFieldOrderSelect->Items());
}

void TF_FiltroGlobal::SetOrdemSelecionada(const QString& textoVirgulas) {
    ListFieldOrderSelect->SetItems(ListaDeVirgulas(textoVirgulas));
}

void TF_FiltroGlobal::B_adicionaClick() {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const QString nome = ListFieldOrder->Items().at(i);
    QStringList escolhidos = ListFieldOrderSelect->Items();
    escolhidos << (ckDesc->Checked() ? nome + QStringLiteral(" desc") : nome);
    ListFieldOrderSelect->SetItems(escolhidos);
    QStringList livres = ListFieldOrder->Items();
    livres.removeAt(i);
    ListFieldOrder->SetItems(livres);
}

void TF_FiltroGlobal::B_RemoveClick() {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QStringList escolhidos = ListFieldOrderSelect->Items();
    QString nome = escolhidos.takeAt(i);
    if (nome.endsWith(QStringLiteral(" desc"))) nome.chop(5);
    ListFieldOrder->SetItems(ListFieldOrder->Items() << nome);
    ordena(ListFieldOrder);
    ListFieldOrderSelect->SetItems(escolhidos);
}

void TF_FiltroGlobal::ordena(ui::ListBox* lista) {
    QStringList itens = lista->Items();
    std::stable_sort(itens.begin(), itens.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    lista->SetItems(itens);
}

}  // namespace korva::frame
