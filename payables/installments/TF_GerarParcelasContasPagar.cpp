/*
 * Collects the choices for making further installments of the title in the detail window and hands
 * them to GeraParcelas. Prepara loads the starting values from the title, FormShow clears the
 * previous result and origin at each showing, and the click and exit handlers keep the visible
 * fields in step with the choices. B_OKClick drives the run: it confirms, saves pending edits,
 * checks the distribution, builds a PedidoParcelas and reports the outcome. The title query
 * belongs to the detail window, held by reference, so that window must outlive this one. The
 * result stays in v_new_sequencial and v_numero_titulo, where a key of 0 means no installment was
 * made.
 */
#include "payables/installments/TF_GerarParcelasContasPagar.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/FocaRecusa.h"
#include "payables/Pesquisa.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/costs/PaginaCusto.h"
#include "platform/db/Errors.h"
#include "platform/db/Format.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_GerarParcelasContasPagar.h"

#include <QCoreApplication>

namespace korva::payables {

using db::DatasetState;

namespace {

const ui::Traducao t("TF_GerarParcelasContasPagar");

// Sets a group's choice without running its click handler.
void indiceQuieto(ui::RadioGroup* g, int i) {
    // Moving from a std::function leaves it in an unspecified state, so the handler is also
    // cleared by hand before the index changes.
    std::function<void()> clique = std::move(g->OnClick);
    g->OnClick = nullptr;
    g->SetItemIndex(i);
    g->OnClick = std::move(clique);
}

}  // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& detalhe,
                                                         QWidget* owner)
    : frame::TF_Single_Form(owner),
      m_detalhe(detalhe),
      m_ui(std::make_unique<Ui::TF_GerarParcelasContasPagar>()) {
    setClassName(QStringLiteral("TF_GerarParcelasContasPagar"));
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Gerar Parcelas Contas Pagar"));
    B_OK = AdicionaBotao(QStringLiteral("B_OK"),
                         QT_TRANSLATE_NOOP("TF_GerarParcelasContasPagar", "&OK"),
                         QT_TRANSLATE_NOOP("TF_GerarParcelasContasPagar", "Grava e fecha a tela"));
    B_OK->OnClick = [this] { B_OKClick(); };
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    // Runs now and again at each language change. Both choices are read before the items are
    // replaced and put back quietly: with "Data Fixa" chosen, the click handler would overwrite a
    // typed base date with the title's, and with "Previsão" it would reload the company and issue
    // date.
    const auto textos = [this] {
        Ui::TF_GerarParcelasContasPagar& w = *m_ui;
        const int modo = w.MerlokRadioGroup1->ItemIndex();
        const int origem = w.cxRadioGroup1->ItemIndex();
        w.MerlokRadioGroup1->SetItems({t("Data Fixa"), t("Dia Fixo"), t("Projeção Dias")});
        w.cxRadioGroup1->SetItems({t("Manter  Origem"), t("Previsão")});
        indiceQuieto(w.MerlokRadioGroup1, modo);
        indiceQuieto(w.cxRadioGroup1, origem);
    };
    textos();
    onLanguageChange(textos);
    u.MerlokRadioGroup1->SetColumns(3);
    u.cxRadioGroup1->SetColumns(2);
    u.MerlokRadioGroup1->OnClick = [this] { MerlokRadioGroup1Click(); };
    u.cxRadioGroup1->OnClick = [this] { cxRadioGroup1Click(); };
    u.Edit1->OnExit = [this] { Edit1Exit(); };
    u.EditEmpresaLocal->OnExit = [this] { EditEmpresaLocalExit(); };
    u.B_Local->OnClick = [this] { B_LocalClick(); };
    u.EditEmpresaLocal->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) B_LocalClick();
    };
    u.Panel2->setVisible(false);
    resize(480, 360);
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() = default;

void TF_GerarParcelasContasPagar::Prepara() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    db::Query& titulo = m_detalhe.Titulo();
    u.Edit1->SetText(QStringLiteral("1"));
    u.Label7->SetCaption(
        db::formatMoney(db::Decimal::fromFieldOr0(titulo.FieldByName(QStringLiteral("VALOR")))));
    // A title without a due date gives a null QDate, which empties the field instead of leaving
    // the date of an earlier title.
    const db::Field& vencimento = titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    u.cxDateEdit1->SetDate(vencimento.IsNull() ? QDate() : vencimento.AsDateTime().date());
    u.MerlokRadioGroup1->SetItemIndex(int(ModoVencimento::ProjecaoDias));
    // Called outright so that the fields match the mode even if setting the index did not run the
    // handler. In this mode it leaves the date set above alone.
    MerlokRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::FormShow() {
    frame::TF_Single_Form::FormShow();
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    // A whole number is written back in plain form; other text stays as typed, for GeraParcelas to
    // refuse.
    if (const auto n = Inteiro(u.Edit1->Text())) u.Edit1->SetText(QString::number(*n));
    v_new_sequencial = 0;
    // The origin returns to "Manter Origem" without its handler, so Panel2 has to be hidden
    // separately on the next line.
    indiceQuieto(u.cxRadioGroup1, 0);
    u.Panel2->setVisible(false);
    if (u.Edit1->CanFocus()) u.Edit1->SetFocus();
}

void TF_GerarParcelasContasPagar::MerlokRadioGroup1Click() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    const auto modo = ModoVencimento(u.MerlokRadioGroup1->ItemIndex());
    const bool dataFixa = modo == ModoVencimento::DataFixa;
    // Each click on "Data Fixa" restores the title's own due date and drops a typed one; the other
    // two modes keep the date as it stands.
    if (dataFixa) {
        const db::Field& v =
            m_detalhe.Titulo().FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
        u.cxDateEdit1->SetDate(v.IsNull() ? QDate() : v.AsDateTime().date());
    }
    // At most one pair shows: mode 0 hides both, mode 1 shows edtDiaFixo with Label4, mode 2 shows
    // Edit2 with Label3.
    u.Edit2->setVisible(modo == ModoVencimento::ProjecaoDias);
    u.Label3->setVisible(modo == ModoVencimento::ProjecaoDias);
    u.edtDiaFixo->setVisible(modo == ModoVencimento::DiaFixo);
    u.Label4->setVisible(modo == ModoVencimento::DiaFixo);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    const bool previsao = u.cxRadioGroup1->ItemIndex() == 1;
    u.Panel2->setVisible(previsao);
    // Going back to the title's origin leaves the typed company and date in place, while choosing
    // "Previsão" always reloads them from the title.
    if (!previsao) return;
    db::Query& titulo = m_detalhe.Titulo();
    u.EditEmpresaLocal->SetText(
        titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    u.Label10->SetCaption(titulo.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString());
    const db::Field& emissao = titulo.FieldByName(QStringLiteral("DATA_EMISSAO"));
    u.cxDateEdit2->SetDate(emissao.IsNull() ? QDate() : emissao.AsDateTime().date());
}

void TF_GerarParcelasContasPagar::Edit1Exit() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    // Only an empty count is caught on leaving the field. Whether it is a whole number above zero
    // is checked by GeraParcelas.
    if (u.Edit1->Text().trimmed().isEmpty()) {
        ui::MessageDlg(MsgParcelas::DigiteQuantidade, ui::mtError, ui::mbOK);
        if (u.Edit1->CanFocus()) u.Edit1->SetFocus();
        db::abortSilently();
    }
    u.Label7->setVisible(true);
}

void TF_GerarParcelasContasPagar::B_LocalClick() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    if (u.EditEmpresaLocal->CanFocus()) u.EditEmpresaLocal->SetFocus();
    const QVariant v = Pesquisa(
        this,
        QStringLiteral("SELECT e.codigo_empresa AS \"Código Empresa\", e.razao_social AS \"Razão "
                       "Social\" FROM korva_fis.empresa e WHERE e.codigo_empresa IN (SELECT "
                       "codigo_empresa FROM korva.empresas_permitidas) /* Clausula WHERE */ /* "
                       "Clausula ORDER BY */"),
        1, 2);
    // A null result means nothing was picked, so the code already in the field stays.
    if (v.isNull()) return;
    u.EditEmpresaLocal->SetText(v.toString());
    // Called by hand to show the company's name at once, without waiting for the focus to leave
    // the field.
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    const auto codigo = Inteiro(u.EditEmpresaLocal->Text());
    if (!codigo) return;
    u.Label10->SetCaption(frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                            QStringLiteral("Razao_social"),
                                            QStringLiteral("CODIGO_EMPRESA"), QString(), *codigo)
                              .toString());
}

void TF_GerarParcelasContasPagar::Foca(CampoParcelas campo) {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    using C = CampoParcelas;
    // The list has no entry for Nenhum, so it is mapped to the count first.
    FocaCampo(campo == C::Nenhum ? C::Quantidade : campo, {{C::Quantidade, u.Edit1},
                                                           {C::Prazo, u.Edit2},
                                                           {C::EmpresaLocal, u.EditEmpresaLocal},
                                                           {C::Emissao, u.cxDateEdit2}});
}

void TF_GerarParcelasContasPagar::B_OKClick() {
    Ui::TF_GerarParcelasContasPagar& u = *m_ui;
    if (ui::MessageDlg(MsgParcelas::Confirma, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) {
        Foca(CampoParcelas::Quantidade);
        return;
    }
    db::Query& titulo = m_detalhe.Titulo();
    // GeraParcelas works from the title as stored, so pending edits must be saved before it runs.
    // A title with a settlement date skips the save, and the run itself refuses settled titles.
    if (m_detalhe.AtivaOuDesativa && titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() &&
        m_detalhe.Editando())
        m_detalhe.Grava();
    v_new_sequencial = 0;
    // Comes before the run because each installment receives a copy of the title's distribution.
    m_detalhe.Distribuicao->Verifica_Rateio();

    PedidoParcelas p;
    p.titulo = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    // The texts go over as typed, and those of the mode or origin not chosen go too; GeraParcelas
    // does the checking and names the field at fault in the result.
    p.quantidade = u.Edit1->Text();
    p.modo = ModoVencimento(u.MerlokRadioGroup1->ItemIndex());
    p.base = u.cxDateEdit1->Date();
    p.prazo = u.Edit2->Text();
    p.previsao = u.cxRadioGroup1->ItemIndex() == 1;
    p.empresaLocal = u.EditEmpresaLocal->Text();
    p.emissao = u.cxDateEdit2->Date();
    db::Database* banco = titulo.database();
    if (!banco) return;
    ResultadoParcelas r;
    try {
        r = GeraParcelas(*banco, p);
    } catch (...) {
        v_new_sequencial = 0;
        throw;
    }
    // The run writes all installments or none, so after a refusal there is nothing to undo and the
    // window stays open for correction. The code relies on abortSilently leaving the method;
    // otherwise the success steps below would follow.
    if (!r.recusa.isEmpty()) {
        v_new_sequencial = 0;
        ui::MessageDlg(r.recusa, r.aviso ? ui::mtWarning : ui::mtError, ui::mbOK);
        Foca(r.campo);
        db::abortSilently();
    }
    v_new_sequencial = r.ultima;
    v_numero_titulo = r.numeros.isEmpty() ? QString() : r.numeros.last();
    // The last value can differ from the others when the title belongs to an entry invoice: with a
    // total of 1000, 300 already stored, 300 per installment and n = 3, it is 1000 - 300 - 2 * 300
    // = 100.
    u.Label7->SetCaption(db::formatMoney(r.valorUltima));
    ui::MessageDlg(MsgParcelas::Sucesso, ui::mtInformation, ui::mbOK);
    // The installments are made: the window closes and the detail window moves to the last.
    Close();
}

}  // namespace korva::payables
