#include "orders/list/OrdemCompraPesquisa.h"

#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/Situacao.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace korva::orders {

// ---------------------------------------------------------------- TF_Pesquisa5

TF_Pesquisa5::TF_Pesquisa5(QWidget* owner) : ui::Form(owner) {
    setClassName(QStringLiteral("TF_Pesquisa5"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = addTranslatedItem(PopupMenu1, QStringLiteral("Sair1"), "TF_Pesquisa5",
                              QT_TRANSLATE_NOOP("TF_Pesquisa5", "&Sair"),
                              QKeySequence(Qt::Key_Escape), [this] { Close(); });
    Localizar1 = addTranslatedItem(PopupMenu1, QStringLiteral("Localizar1"), "TF_Pesquisa5",
                                   QT_TRANSLATE_NOOP("TF_Pesquisa5", "&Localizar"),
                                   QKeySequence(Qt::Key_F9), [this] { LocalizarClick(); });
    SetPopupMenu(PopupMenu1);
}

// ---------------------------------------------------------------- layout

TCF_OrdemCompraPesquisa::TCF_OrdemCompraPesquisa(QWidget* owner) : TF_Pesquisa5(owner) {
    setClassName(QStringLiteral("TCF_OrdemCompraPesquisa"));
    setupLayout(static_cast<Ui::TCF_OrdemCompraPesquisa&>(*this), this);
}

// ---------------------------------------------------------------- behaviour

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(TF_OrdemCompra* lista)
    : TCF_OrdemCompraPesquisa(lista), m_lista(lista) {
    setClassName(QStringLiteral("TF_OrdemCompraPesquisa"));
    setObjectName(QStringLiteral("F_OrdemCompraPesquisa"));
    m_tipo = std::make_unique<db::Query>();
    Q_Tipo_Entidade = m_tipo.get();
    Q_Tipo_Entidade->Name = QStringLiteral("Q_Tipo_Entidade");
    Q_Tipo_Entidade->SetSQL(sql::TipoEntidade());
    m_entidade = std::make_unique<db::Query>();
    Q_Entidade = m_entidade.get();
    Q_Entidade->Name = QStringLiteral("Q_Entidade");
    Q_Entidade->SetSQL(sql::Entidade());
    m_especie = std::make_unique<db::Query>();
    Q_EspecieGado = m_especie.get();
    Q_EspecieGado->Name = QStringLiteral("Q_EspecieGado");
    Q_EspecieGado->SetSQL(sql::EspecieGado());
    DS_EspecieGado = new db::DataSource(Q_EspecieGado, this);
    DBLookupComboBox1->SetListSource(DS_EspecieGado);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_ESPECIE_GADO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));

    // The number and the codes are empty until the user types one, not "0".
    for (auto* e : {NumEdit6, NumEdit4, NumEdit5, NumEdit1}) e->SetZeroEmBranco(true);
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    CheckBox7->OnClick = [this] { CheckBox7Click(); };
    NumEdit4->OnExit = [this](frame::TNumEdit&) { ui::guarded([this] { NumEdit4Exit(); }); };
    NumEdit5->OnExit = [this](frame::TNumEdit&) { ui::guarded([this] { NumEdit5Exit(); }); };
    NumEdit1->OnExit = [this](frame::TNumEdit&) { ui::guarded([this] { NumEdit1Exit(); }); };
    // F3 in a code field runs its lookup button.
    for (auto [campo, botao] :
         {std::pair{NumEdit4, SpeedButton2}, std::pair{NumEdit5, SpeedButton3},
          std::pair{NumEdit1, SpeedButton4}}) {
        auto* b = botao;
        auto* sc =
            new QShortcut(QKeySequence(Qt::Key_F3), campo, nullptr, nullptr, Qt::WidgetShortcut);
        connect(sc, &QShortcut::activated, this, [b] {
            ui::guarded([b] {
                if (b->OnClick) b->OnClick();
            });
        });
    }
}

TF_OrdemCompraPesquisa::~TF_OrdemCompraPesquisa() = default;

void TF_OrdemCompraPesquisa::FormShow() {
    // Both dates show today, the server's, also while the period is not chosen.
    const QDate hoje = frame::DataHoraServidor().date();
    MerlokDateTimeEdit1->SetDate(hoje);
    MerlokDateTimeEdit2->SetDate(hoje);
    Q_EspecieGado->Close();
    Q_EspecieGado->Open();
    // "<Todas>" is the statement's own row: shown in the module's language.
    db::ValoresTraduzidos(Q_EspecieGado->FieldByName(QStringLiteral("DESCRICAO")),
                          "TF_OrdemCompraPesquisa",
                          {QT_TRANSLATE_NOOP("TF_OrdemCompraPesquisa", "<Todas>")});
    DBLookupComboBox1->SetKeyValue(0.0);
    for (auto* e : {NumEdit4, NumEdit5, NumEdit1}) e->SetValue(0);
    for (auto* l : {Label6, Label7, Label8}) l->SetCaption(QString());
    assessor = proprietario = 0;
    for (auto* e : {NumEdit5, NumEdit1}) {
        e->setEnabled(true);
        e->setPalette(QPalette());
    }
    SpeedButton3->SetEnabled(true);
    SpeedButton4->SetEnabled(true);
}

void TF_OrdemCompraPesquisa::CheckBox7Click() {
    const bool on = CheckBox7->Checked();
    RadioGroup1->SetEnabled(on);
    MerlokDateTimeEdit1->SetEnabled(on);
    MerlokDateTimeEdit2->SetEnabled(on);
    if (on) {
        const QDate hoje = frame::DataHoraServidor().date();
        MerlokDateTimeEdit1->SetDate(hoje);
        MerlokDateTimeEdit2->SetDate(hoje);
    } else {
        MerlokDateTimeEdit1->SetText(QString());
        MerlokDateTimeEdit2->SetText(QString());
    }
}

qint64 TF_OrdemCompraPesquisa::tipoEntidade(const char* coluna) {
    if (!Q_Tipo_Entidade->Active()) {
        Q_Tipo_Entidade->ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
        Q_Tipo_Entidade->ParamByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).SetAsInteger(5);
        Q_Tipo_Entidade->Open();
    }
    return Q_Tipo_Entidade->IsEmpty()
               ? 0
               : Q_Tipo_Entidade->FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

void TF_OrdemCompraPesquisa::pesquisaEntidade(frame::TNumEdit* campo, const char* tipo) {
    campo->setFocus();
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    std::unique_ptr<frame::TF_PesquisaGlobal5> local;
    if (!pesquisa) {
        local.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(this));
        pesquisa = local.get();
    }
    QVariant v =
        pesquisa->Open(sql::PesquisaEntidades(tipoEntidade(tipo)), 1, 2, 1, frame::pgWordSearch);
    if (v.isNull()) return;
    campo->SetValue(v.toDouble());
    if (campo->OnExit) campo->OnExit(*campo);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click() {
    pesquisaEntidade(NumEdit4, "ASSESSOR");
}
void TF_OrdemCompraPesquisa::SpeedButton3Click() {
    pesquisaEntidade(NumEdit5, "PECUARISTA");
}
void TF_OrdemCompraPesquisa::SpeedButton4Click() {
    pesquisaEntidade(NumEdit1, "PECUARISTA");
}

// Shows the entity's name and checks it has the role; false after the refusal.
bool TF_OrdemCompraPesquisa::validaEntidade(frame::TNumEdit* campo, ui::Label* nomeLabel,
                                            const char* tipo, qint64& id) {
    const qint64 codigo = qint64(campo->Value());
    QVariant nomeEntidade =
        frame::BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                          QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo);
    nomeLabel->SetCaption(nomeEntidade.isNull() ? QString() : nomeEntidade.toString());
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("ENTIDADE")).SetAsInteger(codigo);
    Q_Entidade->Open();
    id = Q_Entidade->IsEmpty() ? 0
                               : Q_Entidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    db::Query rel;
    rel.SetSQL(sql::RelacionamentoEntidade());
    rel.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(id);
    rel.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsInteger(tipoEntidade(tipo));
    rel.Open();
    if (!rel.IsEmpty()) return true;
    const bool eAssessor = QLatin1String(tipo) == QLatin1String("ASSESSOR");
    ui::MessageDlg(
        eAssessor
            ? QCoreApplication::translate("TF_OrdemCompraPesquisa",
                                          "O Código selecionado não é um assessor válido! ")
            : QCoreApplication::translate("TF_OrdemCompraPesquisa",
                                          "O Código selecionado não é um pecuarista válido! "),
        ui::mtWarning, ui::mbOK);
    campo->SetValue(0);
    nomeLabel->SetCaption(QString());
    campo->setFocus();
    return false;
}

void TF_OrdemCompraPesquisa::NumEdit4Exit() {
    if (NumEdit4->Value() == 0) {
        Label6->SetCaption(QCoreApplication::translate("TF_OrdemCompraPesquisa", "<Todos>"));
        return;
    }
    validaEntidade(NumEdit4, Label6, "ASSESSOR", assessor);
}

void TF_OrdemCompraPesquisa::pecuaristaExit(frame::TNumEdit* campo, ui::Label* nomeLabel,
                                            frame::TNumEdit* parceiro,
                                            ui::SpeedButton* botaoParceiro) {
    if (campo->Value() == 0) {
        nomeLabel->SetCaption(QCoreApplication::translate("TF_OrdemCompraPesquisa", "<Todos>"));
        parceiro->setEnabled(true);
        botaoParceiro->SetEnabled(true);
        QPalette p = parceiro->palette();
        p.setColor(QPalette::Base, ui::colors::clWindow);
        parceiro->setPalette(p);
        return;
    }
    parceiro->setEnabled(false);
    botaoParceiro->SetEnabled(false);
    QPalette p = parceiro->palette();
    p.setColor(QPalette::Base, ui::colors::clMenu);
    parceiro->setPalette(p);
    validaEntidade(campo, nomeLabel, "PECUARISTA", proprietario);
}

void TF_OrdemCompraPesquisa::NumEdit5Exit() {
    pecuaristaExit(NumEdit5, Label7, NumEdit1, SpeedButton4);
}
void TF_OrdemCompraPesquisa::NumEdit1Exit() {
    pecuaristaExit(NumEdit1, Label8, NumEdit5, SpeedButton3);
}

void TF_OrdemCompraPesquisa::SpeedButton1Click() {
    db::Query* alvos[] = {m_lista->MainTable, m_lista->Q_TotalOrdemCompra};
    for (db::Query* q : alvos) q->Close();
    auto param = [&](const char* nome, const QVariant& v) {
        for (db::Query* q : alvos) q->ParamByName(QString::fromLatin1(nome)).SetValue(v);
    };
    param("EMPRESA", m_lista->EmpresaSelecionada());
    param("ID_LINHA_PRODUCAO", m_lista->LinhaSelecionada());
    param("ASSESSOR", NumEdit4->Value() != 0 ? assessor : qint64(0));
    qint64 prop = 0, nota = 0;
    if (NumEdit5->Value() != 0) prop = proprietario, nota = 0;
    if (NumEdit1->Value() != 0) prop = proprietario, nota = 1;
    param("PROPRIETARIO", prop);
    param("PROPRIETARIO_NOTA", nota);
    QVariant especie = DBLookupComboBox1->KeyValue();
    param("ID_ESPECIE_GADO", especie.isNull() ? qint64(0) : especie.toLongLong());
    param("ID_ORDEM_COMPRA_GADO", qint64(NumEdit6->Value()));
    QDate ini = MerlokDateTimeEdit1->Date(), fim = MerlokDateTimeEdit2->Date();
    if (!ini.isValid() || !fim.isValid()) ini = fim = frame::DataHoraServidor().date();
    param("DATA_INICIO", QDateTime(ini, QTime(0, 0)));
    param("DATA_FIM", QDateTime(fim, QTime(0, 0)));
    const char* periodos[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
    for (int i = 0; i < 4; ++i)
        param(periodos[i], qint64(CheckBox7->Checked() && RadioGroup1->ItemIndex() == i));
    // The check boxes in the order of the situations.
    ui::CheckBox* caixas[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    for (int i = 0; i < 6; ++i)
        param(QStringLiteral("SITUACAO%1").arg(i + 1).toLatin1().constData(),
              caixas[i]->Checked() ? situacao::Todas[i] : QString());
    m_lista->MainTable->Open();
    m_lista->Q_TotalOrdemCompra->Open();
}

}  // namespace korva::orders
