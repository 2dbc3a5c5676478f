/*
 * Runs the attachment tab around one query, which feeds the grid and is edited through a single
 * dialog created once and reused. Buttons, menu entries and double click lead to the same
 * handlers, which bring the title into the state they need before calling the dialog. While a row
 * is saved, the query's events fill in its keys and check its texts, and the dialog's commit hook
 * then stores the file bytes. Opening a file goes the other way: the stored content is read by
 * key, written to a temporary file and handed to the desktop.
 */
#include "payables/attachments/PaginaAnexos.h"

#include "frame/routines/U_KORVA.h"
#include "payables/attachments/AnexoArquivo.h"
#include "payables/attachments/AnexoSql.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TCF_TituloAnexos.h"

#include <QCoreApplication>
#include <QFile>

namespace korva::payables {

using db::DatasetState;

namespace {

const ui::Traducao t("TCF_TituloAnexos");

}  // namespace

PaginaAnexos::PaginaAnexos(QWidget* parent, FrameTitulo& frame, ServicosAnexo servicos)
    : QWidget(parent),
      m_frame(frame),
      m_servicos(std::move(servicos)),
      m_ui(std::make_unique<Ui::TCF_TituloAnexos>()) {
    m_ui->setupUi(this);
    cxGridAnexos = m_ui->cxGridAnexos;
    B_AdicionaAnexos = m_ui->B_AdicionaAnexos;
    B_ModificaAnexos = m_ui->B_ModificaAnexos;
    B_ExcluiAnexos = m_ui->B_ExcluiAnexos;

    Q_TituloPagarAnexos.Name = QStringLiteral("Q_TituloPagarAnexos");
    Q_TituloPagarAnexos.SetSQL(sql::TituloPagarAnexos());
    Q_TituloPagarAnexos.CachedUpdates = true;
    sql::PreparaUpdTituloPagarAnexos(UPD_TituloPagarAnexos);
    // Row changes are written with the statements of this object, which is why it has to be filled
    // first and live as long as the query.
    Q_TituloPagarAnexos.UpdateObject = &UPD_TituloPagarAnexos;
    Q_TituloPagarAnexos.AfterOpen.add(this,
                                      [this](db::Dataset&) { Q_TituloPagarAnexosAfterOpen(); });
    Q_TituloPagarAnexos.AfterInsert.add(this,
                                        [this](db::Dataset&) { Q_TituloPagarAnexosAfterInsert(); });
    Q_TituloPagarAnexos.BeforePost.add(this,
                                       [this](db::Dataset&) { Q_TituloPagarAnexosBeforePost(); });
    DS_TituloPagarAnexos.SetDataSet(&Q_TituloPagarAnexos);
    cxGridAnexos->SetDataSource(&DS_TituloPagarAnexos);
    // Cells are not edited in place; a row changes only through the dialog, where the file and its
    // description are saved together.
    cxGridAnexos->SetReadOnly(true);
    ui::TituloTraduzido(*this, *cxGridAnexos->AddColumn(QStringLiteral("DESCRICAO"), QString()),
                        "TCF_TituloAnexos", QT_TRANSLATE_NOOP("TCF_TituloAnexos", "Descrição"));
    ui::TituloTraduzido(*this, *cxGridAnexos->AddColumn(QStringLiteral("NOME_ARQUIVO"), QString()),
                        "TCF_TituloAnexos", QT_TRANSLATE_NOOP("TCF_TituloAnexos", "Arquivo"));
    ui::LayoutTraduzido(*this, *m_ui);
    // A click in any other column opens nothing; only the file name acts as a link.
    cxGridAnexos->OnCellClick = [this](ui::GridColumn& c) {
        if (c.FieldName() == u"NOME_ARQUIVO") cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    };
    cxGridAnexos->OnDblClick = [this] { cxGridAnexosDBTVDblClick(); };

    PopupMenu7 = new ui::PopupMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
    MenuItem4 =
        PopupMenu7->AddItem(QStringLiteral("MenuItem4"), t("&Adiciona"),
                            QKeySequence(Qt::Key_Insert), [this] { B_AdicionaAnexosClick(); });
    MenuItem5 = PopupMenu7->AddItem(QStringLiteral("MenuItem5"), t("&Modifica"),
                                    QKeySequence(Qt::ALT | Qt::Key_Return),
                                    [this] { B_ModificaAnexosClick(); });
    MenuItem7 = PopupMenu7->AddItem(QStringLiteral("MenuItem7"), t("&Exclui"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                    [this] { B_ExcluiAnexosClick(); });
    cxGridAnexos->SetPopupMenu(PopupMenu7);
    B_AdicionaAnexos->OnClick = [this] { B_AdicionaAnexosClick(); };
    B_ModificaAnexos->OnClick = [this] { B_ModificaAnexosClick(); };
    B_ExcluiAnexos->OnClick = [this] { B_ExcluiAnexosClick(); };

    // Created last because the dialog keeps a reference to the data source, which must already be
    // attached to the query. The same dialog then serves adding, changing and deleting.
    F_Titulo_Pagar_Detalhe_Anexos.reset(
        ui::Form::make<TF_Titulo_Pagar_Detalhe_Anexos>(DS_TituloPagarAnexos));
    F_Titulo_Pagar_Detalhe_Anexos->OnCommit = [this](bool exclusao) { gravaConteudo(exclusao); };
    // The list is not open yet, so at most adding is enabled here. The call already uses
    // m_servicos.editavel, so that function must be usable while the tab is being built.
    ajustaBotoes(true);
}

// The dialog goes first, since its destructor still unbinds fields from the data source. The grid
// is a child widget and outlives the members of this class, so it must let go of the data source
// before that is destroyed. The handlers capture this page and are removed before the query goes.
PaginaAnexos::~PaginaAnexos() {
    F_Titulo_Pagar_Detalhe_Anexos.reset();
    cxGridAnexos->SetDataSource(nullptr);
    Q_TituloPagarAnexos.AfterOpen.remove(this);
    Q_TituloPagarAnexos.AfterInsert.remove(this);
    Q_TituloPagarAnexos.BeforePost.remove(this);
    DS_TituloPagarAnexos.SetDataSet(nullptr);
}

db::Query& PaginaAnexos::Prepara() {
    Q_TituloPagarAnexos.Close();
    // The value is copied from the title's current row, so the list does not follow when the title
    // moves to another record; Prepara or Abre has to be called again.
    Q_TituloPagarAnexos.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    return Q_TituloPagarAnexos;
}

void PaginaAnexos::Abre() {
    Prepara().Open();
}

// Adding needs a title the window may change; changing and deleting a row as well. A title
// shown read-only lists and opens its files only.
void PaginaAnexos::ajustaBotoes(bool menus) {
    // A missing function counts as not editable, so the tab then only lists and opens files.
    const bool editavel = m_servicos.editavel && m_servicos.editavel();
    const bool linhas = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
    // AfterOpen passes false, so a reopened list updates only the change and delete buttons.
    // Adding and the menu entries are set by the full call, made when the tab is built and when it
    // is shown.
    if (menus) {
        B_AdicionaAnexos->SetEnabled(editavel);
        MenuItem4->SetEnabled(editavel);
        MenuItem5->SetEnabled(editavel && linhas);
        MenuItem7->SetEnabled(editavel && linhas);
    }
    B_ModificaAnexos->SetEnabled(editavel && linhas);
    B_ExcluiAnexos->SetEnabled(editavel && linhas);
}

void PaginaAnexos::tabAnexosShow() {
    ajustaBotoes(true);
}

void PaginaAnexos::Q_TituloPagarAnexosAfterOpen() {
    ajustaBotoes(false);
}

void PaginaAnexos::B_AdicionaAnexosClick() {
    // The menu entry and its shortcut reach this handler too, so the button's state is checked
    // here and not left to the button alone.
    if (!B_AdicionaAnexos->Enabled()) return;
    db::Query& titulo = m_frame.Titulo();
    // The state is read again at each step because the step before may have changed it. A new
    // title is saved first, so that the attachment has a stored title to refer to; the save leaves
    // it in edit, and the dialog then opens within the same click.
    if (titulo.State() == DatasetState::Insert) m_servicos.grava();
    if (titulo.State() == DatasetState::Edit)
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    // A title shown in browse gets no dialog now: it goes into edit for the next click.
    if (titulo.State() == DatasetState::Browse) titulo.Edit();
    Abre();
}

void PaginaAnexos::B_ModificaAnexosClick() {
    if (!B_ModificaAnexos->Enabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    db::Query& titulo = m_frame.Titulo();
    // What goes wrong while changing is shown, and the title is kept in edit all the same. The
    // title was saved through its checks before the dialog, which changes nothing of it.
    ui::guarded([&] {
        // Pending changes of the title are saved before the dialog opens. If that leaves it in
        // browse, the next line puts it back into edit.
        if (m_frame.Editando()) m_servicos.grava();
        if (titulo.State() == DatasetState::Browse) titulo.Edit();
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    });
    if (titulo.State() == DatasetState::Browse) titulo.Edit();
}

void PaginaAnexos::cxGridAnexosDBTVDblClick() {
    B_ModificaAnexosClick();
}

void PaginaAnexos::B_ExcluiAnexosClick() {
    if (!B_ExcluiAnexos->Enabled() || Q_TituloPagarAnexos.IsEmpty()) return;
    // The commit hook stores no content for a deletion. The list is read again afterwards, which
    // also updates the buttons when the last row is gone.
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true);
    Abre();
}

void PaginaAnexos::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    const qint64 id =
        Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger();
    // Name and bytes both come from this read, not from the grid row. A key that no longer names
    // an attachment gives nullopt, and the click then does nothing.
    const auto anexo = LeAnexoTitulo(db::Database::byAlias(QStringLiteral("Data_Base")), id);
    if (!anexo) return;
    AbreArquivo(GravaArquivoTemporario(anexo->nome, anexo->arquivo));
}

void PaginaAnexos::B_AnexosNotaEntradaClick(qint64 notaEntrada) {
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela(
        ui::Form::make<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>());
    // The list is opened before the window is shown, so an invoice without attachments gets a
    // message instead of an empty window. The window is destroyed when this method returns.
    janela->Abre(notaEntrada);
    if (janela->Q_NotaEntradaAnexos.IsEmpty())
        ui::MessageDlg(MsgAnexo::NotaSemAnexos, ui::mtWarning, ui::mbOK);
    else
        janela->ShowModal();
}

void PaginaAnexos::Q_TituloPagarAnexosAfterInsert() {
    db::Query& q = Q_TituloPagarAnexos;
    // The key is set as soon as the row is inserted, so gravaConteudo can find the same row by it
    // once it is written.
    q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetValue(frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void PaginaAnexos::Q_TituloPagarAnexosBeforePost() {
    db::Query& q = Q_TituloPagarAnexos;
    // Runs for new and changed rows alike. With the limit of 250, a description of 250 characters
    // passes and one of 251 is refused.
    const auto recusa = VerificaAnexo(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(),
                                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    if (!recusa) return;
    ui::MessageDlg(recusa->mensagem, ui::mtError, ui::mbOK);
    // The dialog pointer is null until the constructor has created it and after the destructor has
    // reset it, hence the test.
    if (F_Titulo_Pagar_Detalhe_Anexos) F_Titulo_Pagar_Detalhe_Anexos->Foca(recusa->campo);
    // Stops the post without a second message, as the reason has just been shown.
    db::abortSilently();
}

// Inside the dialog's save transaction, after the row was written: the chosen file's bytes.
// A file that cannot be read refuses the save, row and content together.
void PaginaAnexos::gravaConteudo(bool exclusao) {
    const QString caminho = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    // An empty path means that no file was chosen in this dialog session, for example when only
    // the description changed; the stored bytes then stay as they are.
    if (exclusao || caminho.isEmpty()) return;
    const QByteArray conteudo = LeArquivoLocal(caminho);
    GravaConteudoAnexo(
        Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger(),
        conteudo);
}

}  // namespace korva::payables
