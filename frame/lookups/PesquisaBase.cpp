#include "frame/lookups/PesquisaBase.h"

#include "platform/db/Errors.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace korva::frame {

PesquisaBase::PesquisaBase(QWidget* owner, const QString& classe, const QString& nome)
    : Form(owner) {
    setClassName(classe);
    setObjectName(nome);
    SetCaption(QStringLiteral("Pesquisa "));
    Query.Name = QStringLiteral("Query");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DataSource1.SetDataSet(&Query);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    Panel_ToolBar = new ui::Panel(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    Panel_ToolBar->setAutoFillBackground(true);
    Panel_ToolBar->SetColor(ui::colors::clWhite);
    auto* lp = new QHBoxLayout(Panel_ToolBar);
    lp->setContentsMargins(2, 2, 2, 2);
    ToolBar1 = new ui::ToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* lt = new QHBoxLayout(ToolBar1);
    lt->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](const char* n, const char* texto) {
        auto* b = new ui::SpeedButton(ToolBar1);
        b->setObjectName(QLatin1String(n));
        b->SetCaption(QString::fromUtf8(texto));
        lt->addWidget(b);
        return b;
    };
    B_OK = botao("B_OK", "&OK");
    B_Cancela = botao("B_Cancela", "&Cancela");
    B_Tabela = botao("B_Tabela", "&Tabela");
    B_Tabela->Hide();
    lp->addWidget(ToolBar1);
    lp->addStretch();
    raiz->addWidget(Panel_ToolBar);

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    raiz->addWidget(Panel1);
    m_corpo = raiz;

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->AddItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                                     QKeySequence(Qt::Key_F3), [this] { Pesquisa(); });
    OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("OK"),
                              QKeySequence(Qt::Key_Return), [this] { B_OKClick(); });
    Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape), [this] { B_CancelaClick(); });
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = PopupMenu2->AddItem(QStringLiteral("Pesquisar2"), QStringLiteral("&Pesquisar"),
                                     QKeySequence(Qt::Key_Return), [this] {
                                         Pesquisa();
                                         if (Modal() && ModalResult() == ui::mrNone)
                                             if (ui::Control* g = grade(); g && g->CanFocus())
                                                 g->SetFocus();
                                     });

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    resize(640, 420);
}

void PesquisaBase::showEvent(QShowEvent* e) {
    m_mostrando = true;
    Form::showEvent(e);
    m_mostrando = false;
}

void PesquisaBase::B_OKClick() {
    if (!Modal()) return;
    // A search run while the window is being shown (one hit at once) answers once the modal
    // loop runs: closing before it starts would leave the loop waiting.
    if (m_mostrando)
        QTimer::singleShot(0, this, [this] {
            if (Modal()) SetModalResult(ui::mrOk);
        });
    else
        SetModalResult(ui::mrOk);
}

void PesquisaBase::B_CancelaClick() {
    if (Modal()) SetModalResult(ui::mrCancel);
}

PesquisaColunas::PesquisaColunas(QWidget* owner, const QString& classe, const QString& nome,
                                 const QStringList& operadores, const char* botao,
                                 const QString& textoBotao)
    : PesquisaBase(owner, classe, nome) {
    auto* l = new QHBoxLayout(Panel1);
    ComboBox1 = new ui::ComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->SetStyle(ui::csDropDownList);
    ComboBox2 = new ui::ComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->SetStyle(ui::csDropDownList);
    ComboBox2->SetItems(operadores);
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->SetPopupMenu(PopupMenu2);
    auto radio = [&](const char* n, const QString& texto) {
        auto* r = new ui::RadioButton(Panel1);
        r->setObjectName(QLatin1String(n));
        r->SetCaption(texto);
        return r;
    };
    RadioMaiuscula = radio("RadioMaiuscula", QStringLiteral("&Maiúsculas"));
    RadioMinuscula = radio("RadioMinuscula", QStringLiteral("Mi&núsculas"));
    RadioIdentico = radio("RadioIdentico", QStringLiteral("&Idêntico"));
    RadioMaiuscula->SetChecked(true);
    m_botao = new ui::Button(Panel1);
    m_botao->setObjectName(QLatin1String(botao));
    m_botao->SetCaption(textoBotao);
    l->addWidget(ComboBox1);
    l->addWidget(ComboBox2);
    l->addWidget(Word_Search, 1);
    l->addWidget(RadioMaiuscula);
    l->addWidget(RadioMinuscula);
    l->addWidget(RadioIdentico);
    l->addWidget(m_botao);
    m_botao->OnClick = [this] { Pesquisa(); };
}

CasoPesquisa PesquisaColunas::caso() const {
    if (RadioMinuscula->Checked()) return CasoPesquisa::Minusculas;
    if (RadioIdentico->Checked()) return CasoPesquisa::Identico;
    return CasoPesquisa::Maiusculas;
}

void PesquisaColunas::preencheColunas(int defaultField, int defaultOperator) {
    QStringList nomes;
    for (int i = 0; i < Query.FieldCount(); ++i) nomes << Query.Fields(i).FieldName();
    ComboBox1->SetItems(nomes);
    ComboBox1->SetItemIndex(defaultField - 1);
    ComboBox2->SetItemIndex(defaultOperator - 1);
}

bool PesquisaColunas::temColuna() const {
    return Query.Active() && AchaColuna(ColunasDaQuery(Query), ComboBox1->Text()) != nullptr;
}

BuscaPalavra PesquisaColunas::buscaDoPainel() const {
    const QList<ColunaConsulta> colunas = ColunasDaQuery(Query);
    const ColunaConsulta* c = AchaColuna(colunas, ComboBox1->Text());
    if (!c)
        throw db::Error(
            QStringLiteral("Campo de pesquisa não encontrado: %1").arg(ComboBox1->Text()));
    return MontaBusca(*c, ComboBox2->Text(), caso(), Word_Search->Text());
}

void BuscaNaQuery(db::Query& query, const BuscaPalavra& busca, const QStringList& extras) {
    const QStringList antes = query.SQL();
    const ValoresParametros valores = ValoresDaQuery(query);
    try {
        AplicaBusca(query, busca, extras);
    } catch (...) {
        try {
            query.SetSQL(antes);
            RestauraParametros(query, valores);
            query.Open();
        } catch (...) {
        }
        throw;
    }
}

QVariant PesquisaBase::MostraEResponde(int resultField, const std::function<void()>& escolhida) {
    QVariant resultado;
    try {
        if (ShowModal() == ui::mrOk && Query.Active() && !Query.IsEmpty()) {
            if (resultField < 1 || resultField > Query.FieldCount())
                throw db::Error(
                    QStringLiteral("Coluna de resultado inválida: %1").arg(resultField));
            resultado = Query.Fields(resultField - 1).Value();
            if (escolhida) escolhida();
        }
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

}  // namespace korva::frame
