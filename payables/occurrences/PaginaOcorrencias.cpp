/*
 * Shows a title's occurrence history and lets the user add and delete entries. The grid and the
 * record dialog share one query through one data source, and the query's events fill new rows and
 * check each post and delete. Adding and deleting follow one path: the title is saved if it needs
 * it, the dialog changes the history, then the title is reloaded and put back in edit. A refusal
 * shows its message and aborts, so no later step runs.
 */
#include "payables/occurrences/PaginaOcorrencias.h"

#include "frame/routines/U_KORVA.h"
#include "payables/occurrences/OcorrenciaRegras.h"
#include "payables/occurrences/OcorrenciaSql.h"
#include "payables/occurrences/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/occurrences/TF_Titulo_Pagar_Ocorrencia.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloOcorrencias.h"

#include <QCoreApplication>
#include <QDate>

namespace korva::payables {

using db::DatasetState;

namespace {

// Each pair is a field of the history query and the caption to translate, in display order.
// kColunaDescricao counts into this list from zero (Id 0, Data 1, Usuário 2, Ocorrência 3,
// Descrição 4), so a column put before the description shifts that constant too.
constexpr std::pair<const char*, const char*> kColunas[] = {
    {"ID_HISTORICO_OCORRENCIA", "Id"},
    {"DATA", "Data"},
    {"USUARIO", "Usuário"},
    {"ID_OCORRENCIA_PAGAR", "Ocorrência"},
    {"DESCRICAO_OCORRENCIA", "Descrição"},
    {"COMPLEMENTO", "Complemento"},
    {"OBSERVACAO_MOSTRAR", "Observação"},
};
// The grid's column whose click shows the observation ("Descrição").
constexpr int kColunaDescricao = 4;

// The callers have no return after this call: they count on abortSilently leaving the whole
// operation, which is why the function is marked as not returning.
[[noreturn]] void recusa(const RecusaOcorrencia& r) {
    ui::MessageDlg(r.mensagem, r.tipo, ui::mbOK);
    db::abortSilently();
}

}  // namespace

// The frame is kept by reference and read at each use, so it must outlive the tab and the key
// taken from it is that of the title shown at that moment.
PaginaOcorrencias::PaginaOcorrencias(QWidget* parent, FrameTitulo& frame,
                                     ServicosOcorrencia servicos)
    : QWidget(parent),
      m_frame(frame),
      m_servicos(std::move(servicos)),
      m_ui(std::make_unique<Ui::TCF_TituloOcorrencias>()) {
    m_ui->setupUi(this);
    DBGrid4 = m_ui->DBGrid4;
    b_add_ocorrencia = m_ui->b_add_ocorrencia;
    b_del_ocorrencia = m_ui->b_del_ocorrencia;

    Q_HistoricoOcorrencia.Name = QStringLiteral("Q_HistoricoOcorrencia");
    Q_HistoricoOcorrencia.SetSQL(sql::HistoricoOcorrencia());
    // Posted rows wait in the cache until they are applied, and the update object supplies the
    // statements, since a select joining three tables has no single table to write to.
    Q_HistoricoOcorrencia.CachedUpdates = true;
    sql::PreparaUpdHistoricoOcorrencia(Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia.UpdateObject = &Upd_HistoricoOcorrencia;
    // A date complement is kept as its digits ("05012027"): shown as the date it is.
    Q_HistoricoOcorrencia.AfterOpen.add(this, [](db::Dataset& q) {
        if (db::Field* c = q.FindField(QStringLiteral("COMPLEMENTO")))
            c->OnGetText = [&q](const db::Field& f, bool) {
                const QString v = f.AsString();
                const db::Field* tipo = q.FindField(QStringLiteral("TIPO_COMPLEMENTO"));
                // The type of the row decides, not the look of the text: eight digits in a
                // complement of type "C" stay as they are.
                if (!tipo || tipo->AsString() != u"D") return v;
                // Digits that form no date are shown as stored: "31022027" would be 31 February,
                // so it stays "31022027". An empty complement passes through the same way.
                const QDate d = QDate::fromString(v, QStringLiteral("ddMMyyyy"));
                return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v;
            };
    });
    Q_HistoricoOcorrencia.AfterInsert.add(
        this, [this](db::Dataset&) { Q_HistoricoOcorrenciaAfterInsert(); });
    Q_HistoricoOcorrencia.BeforePost.add(
        this, [this](db::Dataset&) { Q_HistoricoOcorrenciaBeforePost(); });
    Q_HistoricoOcorrencia.BeforeDelete.add(
        this, [this](db::Dataset&) { Q_HistoricoOcorrenciaBeforeDelete(); });
    DS_HistoricoOcorrencia.SetDataSet(&Q_HistoricoOcorrencia);
    DBGrid4->SetDataSource(&DS_HistoricoOcorrencia);
    DBGrid4->SetReadOnly(true);
    for (const auto& [campo, titulo] : kColunas)
        ui::TituloTraduzido(*this, *DBGrid4->AddColumn(QString::fromLatin1(campo), QString()),
                            "TCF_TituloOcorrencias", titulo);
    // The two menu items have no captions of their own and copy the buttons', so whenever the
    // layout's texts are set again the new captions must be passed on to them.
    ui::LayoutTraduzido(*this, *m_ui, [this] {
        Adiciona2->SetCaption(b_add_ocorrencia->Caption());
        Exclui2->SetCaption(b_del_ocorrencia->Caption());
    });
    DBGrid4->OnCellClick = [this](ui::GridColumn& c) { DBGrid4CellClick(c); };

    PopupMenu4 = new ui::PopupMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    // The shortcut reaches the menu item and not the button, so the button's state is tested here;
    // without the test, Insert would add an occurrence while the window has the button disabled.
    // The deletion item below follows the same rule.
    Adiciona2 = PopupMenu4->AddItem(QStringLiteral("Adiciona2"), b_add_ocorrencia->Caption(),
                                    QKeySequence(Qt::Key_Insert), [this] {
                                        if (b_add_ocorrencia->Enabled()) b_add_ocorrenciaClick();
                                    });
    Exclui2 = PopupMenu4->AddItem(QStringLiteral("Exclui2"), b_del_ocorrencia->Caption(),
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
                                      if (b_del_ocorrencia->Enabled()) b_del_ocorrenciaClick();
                                  });
    DBGrid4->SetPopupMenu(PopupMenu4);
    b_add_ocorrencia->OnClick = [this] { b_add_ocorrenciaClick(); };
    b_del_ocorrencia->OnClick = [this] { b_del_ocorrenciaClick(); };

    // The dialog edits through the grid's data source, so it works on the grid's current row. It
    // is built last, when the query, its events and the data source are already connected.
    F_Titulo_Pagar_Detalhe_Ocorrencia.reset(
        ui::Form::make<TF_Titulo_Pagar_Detalhe_Ocorrencia>(DS_HistoricoOcorrencia, m_frame));
}

// The dialog goes first, because its own destructor still unbinds controls from the data source.
// The grid is a child widget and is destroyed by QWidget after this class's members, so it must
// let go of the data source here. The handlers removed capture this tab.
PaginaOcorrencias::~PaginaOcorrencias() {
    F_Titulo_Pagar_Detalhe_Ocorrencia.reset();
    DBGrid4->SetDataSource(nullptr);
    Q_HistoricoOcorrencia.AfterInsert.remove(this);
    Q_HistoricoOcorrencia.BeforePost.remove(this);
    Q_HistoricoOcorrencia.BeforeDelete.remove(this);
    DS_HistoricoOcorrencia.SetDataSet(nullptr);
}

// Closing first keeps rows of the previous title from staying open under the new key. The key is
// copied into the parameter now, so the method must be called again when the title changes.
db::Query& PaginaOcorrencias::Prepara() {
    Q_HistoricoOcorrencia.Close();
    Q_HistoricoOcorrencia.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    return Q_HistoricoOcorrencia;
}

void PaginaOcorrencias::Abre() {
    Prepara().Open();
}

// An unpaid title being changed, or a new one, is saved before its occurrences change.
void PaginaOcorrencias::gravaTitulo() {
    db::Query& t = m_frame.Titulo();
    const bool pago = !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    // A new title is saved even if DATA_BAIXA is filled, since an occurrence needs a stored title
    // to refer to. A title in edit is saved only while DATA_BAIXA is null; one in browse has
    // nothing to save.
    if (t.State() == DatasetState::Insert || (t.State() == DatasetState::Edit && !pago))
        m_servicos.grava();
}

void PaginaOcorrencias::b_add_ocorrenciaClick() {
    gravaTitulo();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // The reload runs whatever came of the dialog, as its outcome is not looked at: a type may
    // update the title, so the row held by the window can be out of date. Abre() then reads the
    // history again with its joined columns.
    m_servicos.recarrega();
    if (m_frame.Titulo().State() == DatasetState::Browse) m_frame.Titulo().Edit();
    Abre();
}

// Deletion passes its checks in order: the user's right, the logistics link, and last the rules of
// the query's BeforeDelete event, which sees the row as it is about to go.
void PaginaOcorrencias::b_del_ocorrenciaClick() {
    db::Query& q = Q_HistoricoOcorrencia;
    if (!q.Active() || q.IsEmpty()) return;
    const auto campo = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).Value(); };
    // Only the key, the type and the logistics link are filled for these two checks; the other
    // members keep their defaults (titulo is 0). They are copied before the title is saved, so
    // both checks speak of the row the user chose.
    OcorrenciaGravada o;
    o.id = campo("ID_HISTORICO_OCORRENCIA").toLongLong();
    o.tipo = campo("ID_OCORRENCIA_PAGAR");
    o.idLogistica = campo("ID_OCORRENCIA_LOGISTICA");
    // Checked before gravaTitulo(), so that a user without the right does not cause the title to
    // be saved by a deletion that is refused anyway.
    if (const auto r = VerificaDireitoExclusao(o, frame::RetornaUsuario())) recusa(*r);
    gravaTitulo();
    if (const auto r = VerificaLogistica(o)) recusa(*r);
    F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(q);
    m_servicos.recarrega();
    if (m_frame.Titulo().State() == DatasetState::Browse) m_frame.Titulo().Edit();
}

void PaginaOcorrencias::DBGrid4CellClick(ui::GridColumn& coluna) {
    if (coluna.Index() != kColunaDescricao || !Q_HistoricoOcorrencia.Active() ||
        Q_HistoricoOcorrencia.IsEmpty())
        return;
    // The viewer gets the shortened column that the grid shows: of an observation with 300
    // characters it displays the first 250. An empty one opens no window.
    const QString texto =
        Q_HistoricoOcorrencia.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (texto.isEmpty()) return;
    std::unique_ptr<TF_Titulo_Pagar_Ocorrencia> visor(ui::Form::make<TF_Titulo_Pagar_Ocorrencia>());
    // The text must be set after the viewer's FormCreate, which empties the memo.
    visor->mObservacao->SetLines({texto});
    visor->ShowModal();
}

// Fills what the user does not type. The key is taken from the sequence as soon as the row is
// inserted, so a cancelled occurrence leaves a gap in the numbering.
void PaginaOcorrencias::Q_HistoricoOcorrenciaAfterInsert() {
    db::Query& q = Q_HistoricoOcorrencia;
    const auto f = [&](const char* n) -> db::Field& {
        return q.FieldByName(QString::fromLatin1(n));
    };
    f("ID_HISTORICO_OCORRENCIA")
        .SetValue(frame::ProximoSequencial(QStringLiteral("korva_fin.sq_historico_ocorrencia")));
    f("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    f("USUARIO").SetAsString(frame::RetornaUsuario());
    // DATA keeps the day alone and DATA_CRIACAO the full moment: at 14:30 on 05/01/2027 they get
    // 05/01/2027 00:00 and 05/01/2027 14:30. Both use the server's clock, so rows from
    // workstations with different clocks still sort by real creation order.
    f("DATA").SetValue(QDateTime(frame::DataHoraServidor().date(), QTime(0, 0)));
    f("DATA_CRIACAO").SetValue(frame::DataHoraServidor());
}

// Last check before the row enters the cache. The right to the type is read again here because the
// dialog tests it only when the type editor is left or a type is picked. The focus is moved before
// the abort, as nothing after the abort runs.
void PaginaOcorrencias::Q_HistoricoOcorrenciaBeforePost() {
    db::Query& q = Q_HistoricoOcorrencia;
    const auto foca = [this](CampoOcorrencia campo) {
        F_Titulo_Pagar_Detalhe_Ocorrencia->Foca(campo);
    };
    if (const auto tipo =
            LeTipoOcorrencia(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
        tipo && !tipo->permitido) {
        ui::MessageDlg(MsgTipoNaoPermitido(frame::RetornaUsuario(), tipo->descricao), ui::mtError,
                       ui::mbOK);
        foca(CampoOcorrencia::Tipo);
        db::abortSilently();
    }
    // Required whatever the type, even when the complement editor is closed to typing; such a type
    // passes only if RegraComplemento put a text into the editor.
    if (q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().isEmpty()) {
        ui::MessageDlg(MsgOcorrencia::InformeComplemento, ui::mtWarning, ui::mbOK);
        foca(CampoOcorrencia::Complemento);
        db::abortSilently();
    }
}

// Builds its own copy of the row, with the title, the origin and the observation that the click
// handler leaves out. An abort here stops the deletion while the row is still in the dataset.
void PaginaOcorrencias::Q_HistoricoOcorrenciaBeforeDelete() {
    db::Query& q = Q_HistoricoOcorrencia;
    const auto campo = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).Value(); };
    OcorrenciaGravada o;
    o.id = campo("ID_HISTORICO_OCORRENCIA").toLongLong();
    o.titulo = campo("SEQUENCIAL_TITULO_PAGAR").toLongLong();
    o.tipo = campo("ID_OCORRENCIA_PAGAR");
    o.notaEntrada = campo("SEQUENCIAL_NOTA_ENTRADA");
    o.origem = campo("ORIGEM").toString();
    o.observacao = campo("OBSERVACAO").toString();
    if (const auto r = VerificaAntesDeExcluir(o)) recusa(*r);
}

}  // namespace korva::payables
