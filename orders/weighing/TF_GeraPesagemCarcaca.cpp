#include "orders/weighing/TF_GeraPesagemCarcaca.h"

#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/module/NumEdit.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "ui_TF_GeraPesagemCarcaca.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegion>

namespace korva::orders {

namespace {

const ui::Traducao t("TF_GeraPesagemCarcaca");

const char* const kSucesso =
    QT_TRANSLATE_NOOP("TF_GeraPesagemCarcaca", "Processamento Concluído com Sucesso! ");
const char* const kExcede = QT_TRANSLATE_NOOP(
    "TF_GeraPesagemCarcaca", "Valor ultrapassa a Quantidade de Cabeças existente no Lote!");

}  // namespace

// ---------------------------------------------------------------- the unlocking login

TF_LoginFaturamento::TF_LoginFaturamento(QWidget* owner) : TF_LoginOrdemCompra(owner) {
    setClassName(QStringLiteral("TF_LoginFaturamento"));
    setObjectName(QStringLiteral("F_LoginFaturamento"));
    Silencioso = true;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The region hides the client area only: a window manager would still draw its frame and
    // title bar around it. Unmanaged and frameless, nothing of the window is seen.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

void TF_LoginFaturamento::showEvent(QShowEvent* e) {
    // The region lies outside the client area: the window takes the keys and shows nothing.
    setMask(QRegion(200, 200, 200, 1));
    TF_LoginOrdemCompra::showEvent(e);
}

// ---------------------------------------------------------------- the dialog

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(QWidget* owner)
    : frame::TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_GeraPesagemCarcaca>()) {
    setClassName(QStringLiteral("TF_GeraPesagemCarcaca"));
    setObjectName(QStringLiteral("F_GeraPesagemCarcaca"));
    setupLayout(*m_ui, ClientArea());
    NumEdit1 = m_ui->NumEdit1, NumEdit2 = m_ui->NumEdit2, NumEdit3 = m_ui->NumEdit3;
    MerlokDateTimeEdit1 = m_ui->MerlokDateTimeEdit1;
    SpeedButtonEspecie = m_ui->SpeedButtonEspecie;
    lblDescricaoEspecie = m_ui->lblDescricaoEspecie;
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    NumEdit3->SetDecimals(0);
    NumEdit3->SetShowSeparator(false);
    NumEdit2->SetDecimals(2);
    NumEdit1->OnExit = [this](frame::TNumEdit&) { NumEdit1Exit(); };
    NumEdit3->OnExit = [this](frame::TNumEdit&) { NumEdit3Exit(); };
    NumEdit3->installEventFilter(this);
    SpeedButtonEspecie->OnClick = [this] { SpeedButtonEspecieClick(); };

    B_Executa = AdicionaBotao(
        QStringLiteral("B_Executa"), QT_TRANSLATE_NOOP("TF_GeraPesagemCarcaca", "&Executa"),
        QT_TRANSLATE_NOOP("TF_GeraPesagemCarcaca", "Gera as pesagens das carcaças do lote"));
    B_Desfazer = AdicionaBotao(
        QStringLiteral("B_Desfazer"), QT_TRANSLATE_NOOP("TF_GeraPesagemCarcaca", "&Desfazer"),
        QT_TRANSLATE_NOOP("TF_GeraPesagemCarcaca", "Desfaz a última geração de pesagens"));
    Divisor = AdicionaDivisor(QStringLiteral("ToolButton2"));
    B_Executa->OnClick = [this] { B_ExecutaClick(); };
    B_Desfazer->OnClick = [this] { B_DesfazerClick(); };
    B_Sair->SetHint(t("Sair do programa"));
    resize(480, 270);
}

TF_GeraPesagemCarcaca::~TF_GeraPesagemCarcaca() = default;

void TF_GeraPesagemCarcaca::UsaSorteio(pesagem::Sorteio s) {
    m_sorteio = std::move(s);
    m_sorteioFixo = true;
}

void TF_GeraPesagemCarcaca::FormShow() {
    TF_Single_Form5::FormShow();
    // "&Executa", "&Desfazer", a divider, "&Sair".
    const int y = B_Sair->y();
    for (auto [b, x] : {std::pair{B_Executa, 1}, {B_Desfazer, 66}, {B_Sair, 140}})
        b->SetBounds(x, y, 65, b->Height());
    Divisor->move(131, Divisor->y());
    m_ui->DBTextEmpresa->SetCaption(Lote.empresa);
    m_ui->DBTextOrdem->SetCaption(QString::number(Lote.numeroOrdem));
    m_ui->DBTextDataAbate->SetCaption(Lote.dataAbate.date().toString(QStringLiteral("dd/MM/yyyy")));
    m_ui->DBTextLote->SetCaption(QString::number(Lote.idLote));
    MerlokDateTimeEdit1->SetDate(Lote.dataAbate.date());
    NumEdit1->SetValue(Lote.quantidadePrevista);
    // Nothing of this showing has been run yet: there is nothing to undo.
    m_ultima = {};
    m_substituicao = false;
    B_Desfazer->SetEnabled(false);
    if (!m_sorteioFixo) m_sorteio = pesagem::SorteioSemeado();
}

bool TF_GeraPesagemCarcaca::eventFilter(QObject* o, QEvent* e) {
    if (o == NumEdit3 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        ui::guarded([this] { SpeedButtonEspecieClick(); });
        return true;
    }
    return TF_Single_Form5::eventFilter(o, e);
}

void TF_GeraPesagemCarcaca::excede() {
    ui::MessageDlg(t(kExcede), ui::mtError, ui::mbOK);
    NumEdit1->setFocus();
    db::abortSilently();
}

void TF_GeraPesagemCarcaca::NumEdit1Exit() {
    if (int(NumEdit1->Value()) > Lote.quantidadePrevista) excede();
}

void TF_GeraPesagemCarcaca::NumEdit3Exit() {
    const qint64 especie = qint64(NumEdit3->Value());
    if (especie == 0) return;
    lblDescricaoEspecie->SetCaption(
        frame::BuscaValor(QStringLiteral("KORVA_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("ID_ESPECIE_GADO"), {}, especie)
            .toString());
}

void TF_GeraPesagemCarcaca::SpeedButtonEspecieClick() {
    NumEdit3->setFocus();
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<frame::TF_PesquisaGlobal5>(this);
        pesquisa = propria.get();
    }
    const QVariant v = pesquisa->Open(
        QStringLiteral("select id_especie_gado \"Código\", Descricao \"Descrição\", Sexo "
                       "\"Sexo\" from korva_pec.especie_gado /* Clausula WHERE */ /* Clausula "
                       "ORDER BY */"),
        1, 2, 3, frame::pgWordSearch);
    if (v.isNull()) return;
    NumEdit3->SetValue(v.toDouble());
    NumEdit3Exit();
}

void TF_GeraPesagemCarcaca::B_ExecutaClick() {
    SetActiveControl(nullptr);
    pesagem::Execucao e;
    e.idLote = Lote.idLote;
    e.cabecas = int(NumEdit1->Value());
    e.idEspecie = qint64(NumEdit3->Value());
    e.media = db::Decimal::fromDouble(NumEdit2->Value(), 2);
    if (e.cabecas == 0 || e.media.isZero() || e.idEspecie == 0) {
        ui::MessageDlg(t("É necessário informar os parâmetros!"), ui::mtError, ui::mbOK);
        return;
    }
    db::Database& db = db::Database::byAlias(QStringLiteral("Data_Base"));
    const pesagem::PesagensLote lote = pesagem::LePesagensLote(db, e.idLote);
    if (ui::MessageDlg(t("Deseja Gerar Pesagens para o Lote selecionado?"), ui::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    e.modo = pesagem::Modo::Nova;
    if (lote.quantidade > 0)
        e.modo = ui::MessageDlg(t("Já existem Pesagens para o Lote selecionado, deseja "
                                  "substituí-las?"),
                                ui::mtConfirmation, ui::mbYesNo) == ui::mrYes
                     ? pesagem::Modo::Substitui
                     : pesagem::Modo::Acrescenta;
    if (!pesagem::CabecasCabem(e.modo, e.cabecas, lote, Lote.quantidadePrevista)) excede();
    e.quantidadePrevista = Lote.quantidadePrevista;  // checked again under the lot's lock
    const QDate dia = MerlokDateTimeEdit1->Date();
    if (dia.isValid()) e.dataAbate = QDateTime(dia, QTime(0, 0));
    pesagem::Resultado r;
    try {
        r = pesagem::Executa(db, e, m_sorteio);
    } catch (const pesagem::Recusa& recusa) {
        ui::MessageDlg(recusa.message(), ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    m_ultima = std::move(r);
    m_substituicao = e.modo == pesagem::Modo::Substitui;
    B_Desfazer->SetEnabled(!m_substituicao && !m_ultima.inseridos.empty());
    ui::MessageDlg(t(kSucesso), ui::mtInformation, ui::mbOK);
}

void TF_GeraPesagemCarcaca::B_DesfazerClick() {
    if (m_substituicao) {
        ui::MessageDlg(t("Atenção! Uma substituição de pesagens não pode ser desfeita."),
                       ui::mtWarning, ui::mbOK);
        return;
    }
    if (m_ultima.inseridos.empty()) return;
    if (ui::MessageDlg(t("Deseja Desfazer o Processo? "), ui::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    try {
        pesagem::Desfaz(db::Database::byAlias(QStringLiteral("Data_Base")), Lote.idLote, m_ultima);
    } catch (const pesagem::Recusa& recusa) {
        // Someone changed the run's weighings since: undoing it now would lose that work.
        m_ultima = {};
        B_Desfazer->SetEnabled(false);
        ui::MessageDlg(recusa.message(), ui::mtWarning, ui::mbOK);
        return;
    }
    m_ultima = {};
    B_Desfazer->SetEnabled(false);
    ui::MessageDlg(t(kSucesso), ui::mtInformation, ui::mbOK);
}

}  // namespace korva::orders
