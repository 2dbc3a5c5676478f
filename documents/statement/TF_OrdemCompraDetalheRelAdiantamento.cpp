/*
 * Drives the dialog that previews, prints or e-mails the settlement statement of one purchase
 * order. The form collects the advance amount and the check boxes into its own v-members, packs
 * them into an EntradaAcerto and hands that to Relatorios, which opens the data and tells which
 * report model applies. Preview and print then draw that model directly, while the e-mail path
 * exports it to PDF, adds the slaughter romaneio when asked, and queues a notification with the
 * files attached. Both button handlers refresh the v-members first, because the packing step reads
 * those members and not most of the controls. Cases the user must correct end in a message
 * followed by a silent abort.
 */
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"

#include "documents/reports/RomaneioAbateH.h"
#include "documents/statement/AcertoSql.h"
#include "documents/statement/NotificacaoAcerto.h"
#include "documents/weighing/Romaneio.h"
#include "frame/module/NumEdit.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"
#include "platform/report/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Traduzido.h"
#include "ui_TF_OrdemCompraDetalheRelAdiantamento.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace korva::documents {

using acerto::Modelo;
using db::Decimal;

// Form-wide pointer that the destructor resets, so it does not keep pointing at a destroyed form.
TF_OrdemCompraDetalheRelAdiantamento* F_OrdemCompraDetalheRelAdiantamento = nullptr;

namespace {

// Loads a whole file into memory, so the bytes outlive the temporary folder they came from. A file
// that cannot be opened raises db::Error with its path.
QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento",
                                                    "Não foi possível ler o arquivo ") +
                        caminho);
    return f.readAll();
}

// The e-mail is sent later by the notification process; the user learns that it is queued.
QString mensagemEnfileirado(const QString& destinatario) {
    return QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento",
                                       "O acerto foi colocado na fila de envio para o e-mail do "
                                       "pecuarista: %1")
        .arg(destinatario);
}

// Reads a field as text from the query's current row. A closed or empty query gives an empty
// string before FieldByName is reached, so callers can ask for texts without testing for a row
// first.
QString texto(db::Query& q, const char* nome) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QString::fromLatin1(nome)).AsString()
                                      : QString();
}

}  // namespace

TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(QWidget* owner)
    : TF_Print_Form5(owner), m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheRelAdiantamento>()) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRelAdiantamento"));
    translated("TF_OrdemCompraDetalheRelAdiantamento",
               QT_TRANSLATE_NOOP("TF_OrdemCompraDetalheRelAdiantamento", "Relatório de Acerto"),
               [this](const QString& s) { setWindowTitle(s); });
    auto* area = new QWidget(Panel1());
    m_ui->setupUi(area);
    ui::LayoutTraduzido(*area, *m_ui);
    auto* layout = new QVBoxLayout(Panel1());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // These pointers exist only once setupUi has run, and everything below that uses them depends
    // on that order.
    ckbInformaValorAdiantamento = m_ui->ckbInformaValorAdiantamento;
    chkRomaneioDoAbate = m_ui->chkRomaneioDoAbate;
    ckbImprimirGraxaria = m_ui->ckbImprimirGraxaria;
    ckbImprimirContasBancarias = m_ui->ckbImprimirContasBancarias;
    edtValorAdiantamento = m_ui->edtValorAdiantamento;
    edtValorAdiantamento->SetDecimals(2);
    edtValorAdiantamento->SetShowSeparator(true);
    edtValorAdiantamento->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ckbInformaValorAdiantamento->OnClick = [this] { ckbInformaValorAdiantamentoClick(); };
    connect(edtValorAdiantamento, &QLineEdit::textChanged, this,
            [this] { edtValorAdiantamentoChange(); });
    B_Envia()->show();
    B_Envia()->OnClick = [this] { B_EnviaClick(); };
    // The reports ask the form for the animal-age answer through this callback. It captures this,
    // so it must not be called after the form is gone.
    Relatorios.VerificaAgruparPorIdade = [this] { return VerificaAgruparPorIdade(); };
}

TF_OrdemCompraDetalheRelAdiantamento::~TF_OrdemCompraDetalheRelAdiantamento() {
    // Another instance may own the global by now, so it is cleared only when it still refers to
    // this one.
    if (F_OrdemCompraDetalheRelAdiantamento == this) F_OrdemCompraDetalheRelAdiantamento = nullptr;
}

void TF_OrdemCompraDetalheRelAdiantamento::FormCreate() {
    TF_Print_Form5::FormCreate();
    resize(420, 300);
}

void TF_OrdemCompraDetalheRelAdiantamento::FormShow() {
    TF_Print_Form5::FormShow();
    ckbInformaValorAdiantamento->SetChecked(true);
    ckbImprimirGraxaria->SetChecked(false);
    db::Query q;
    q.SetSQL(sql::Adiantamento());
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(vORDEM_COMPRA);
    q.Open();
    // Without a row the edit keeps whatever it already shows.
    if (!q.IsEmpty())
        edtValorAdiantamento->SetValue(
            Decimal::fromFieldOr0(q.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO"))).toDouble());
    // The form can be shown again, so names left from an earlier e-mail are dropped.
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

// Switches the advance between editable and locked. Unticking with 1500.00 in the edit sets it to
// 0, and that text change also reaches vVALOR_ADIANTAMENTO through edtValorAdiantamentoChange. The
// background takes the button colour while locked, to show that typing is off.
void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick() {
    const bool informa = ckbInformaValorAdiantamento->Checked();
    if (!informa) edtValorAdiantamento->SetValue(0);
    edtValorAdiantamento->setReadOnly(!informa);
    QPalette p = edtValorAdiantamento->palette();
    p.setColor(QPalette::Base,
               informa ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    edtValorAdiantamento->setPalette(p);
    vINFORMA_ADTO = informa;
}

void TF_OrdemCompraDetalheRelAdiantamento::edtValorAdiantamentoChange() {
    // The edit works in double, so the amount is turned into a Decimal with the same 2 places the
    // edit is set to.
    vVALOR_ADIANTAMENTO = Decimal::fromDouble(edtValorAdiantamento->Value(), 2);
}

// Takes a snapshot of the form for the reports. Only the bank-accounts box is read live; the
// advance and the graxaria flag come from members, so a caller must refresh those two beforehand.
EntradaAcerto TF_OrdemCompraDetalheRelAdiantamento::entrada() const {
    EntradaAcerto e;
    e.ordem = vORDEM_COMPRA;
    e.adiantamento = vVALOR_ADIANTAMENTO;
    e.filtraLotes = vFILTRA_LOTE_ABATE;
    e.informaAdiantamento = vINFORMA_ADTO;
    e.reciboUnico = vIMPRIME_RECIBO_UNICO;
    e.graxaria = vIMPRIME_GRAXARIA;
    e.aliquotaFunrural = vALIQUOTA_FUNRURAL;
    e.possuiContrato = vPOSSUI_CONTRATO;
    e.imprimirContasBancarias = ckbImprimirContasBancarias->Checked();
    return e;
}

// Opens the data for the current entry and returns the model to draw. When the company's layout
// has no report, the user sees which layout was found, and the code relies on abortSilently not
// returning, since the optional is empty at that point.
Modelo TF_OrdemCompraDetalheRelAdiantamento::AbreRelatorio() {
    const std::optional<Modelo> m = Relatorios.AbreRelatorio(entrada());
    if (!m) {
        ui::MessageDlg(acerto::mensagemLayoutInvalido(Relatorios.layoutAcerto()), ui::mtWarning,
                       ui::mbOK);
        db::abortSilently();
    }
    return *m;
}

void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(QObject* sender) {
    // textChanged fires only when the text really changes, so the value is read again here instead
    // of trusting the last notification.
    vVALOR_ADIANTAMENTO = Decimal::fromDouble(edtValorAdiantamento->Value(), 2);
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked();
    // The argument is evaluated first, so the data set is open before the report is picked and
    // drawn.
    report::Report& r = Relatorios.relatorio(AbreRelatorio());
    // One handler serves both buttons: the print button goes to the printer dialog, any other
    // sender to the preview.
    if (sender == B_Imprime()) {
        r.DeviceType = report::Device::Printer;
        r.printWithDialog(this);
    } else {
        r.DeviceType = report::Device::Screen;
        Preview(sender, r);
    }
}

void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick() {
    vVALOR_ADIANTAMENTO = Decimal::fromDouble(edtValorAdiantamento->Value(), 2);
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked();
    EnviarEmail();
}

// Builds and queues the e-mail in a fixed order: confirmation, data, texts and addresses, files,
// queue. Missing addresses stop it before any PDF is made, and nothing is queued unless every
// attachment could be produced.
void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail() {
    if (ui::MessageBox(
            QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento",
                                        "Deseja enviar o acerto para o email do Pecuarista?"),
            ui::kAtencao, ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    db::Query email;
    email.SetSQL(sql::ParametrosEmail());
    email.Open();
    // This single opening feeds both the message texts and the PDF exported further down.
    const Modelo modelo = AbreRelatorio();
    db::Query& dados = Relatorios.dados(modelo);
    // Stays empty when there is no row or the date is null; otherwise 5 March 2024 becomes
    // 05/03/2024.
    QString dataAbate;
    if (!dados.IsEmpty()) {
        const db::Field& f = dados.FieldByName(QStringLiteral("DATA_ABATE"));
        if (!f.IsNull()) dataAbate = f.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    }
    const QString fantasia = texto(dados, "NOME_FANTASIA_EMPRESA"),
                  cidade = texto(dados, "CIDADE_EMPRESA"), uf = texto(dados, "UF_EMPRESA"),
                  pecuarista = texto(dados, "PECUARISTA"),
                  comprador = texto(dados, "E_MAIL_COMPRADOR"),
                  destino = texto(dados, "E_MAIL_PECUARISTA");
    Notificacao n;
    // With no settings row the process number falls back to 8, and the subject and message
    // templates are read as empty strings.
    n.idProcesso = email.IsEmpty()
                       ? 8
                       : email.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsInteger();
    n.assunto = acerto::substituiAssunto(texto(email, "ASSUNTO"), dataAbate, fantasia, cidade, uf);
    n.mensagem = acerto::substituiMensagem(texto(email, "MENSAGEM"), pecuarista, dataAbate,
                                           fantasia, cidade, uf);
    n.remetente = acerto::remetente(texto(email, "EMAIL_REMETENTE"), comprador);
    if (n.remetente.isEmpty()) {
        ui::MessageDlg(QCoreApplication::translate("acerto", acerto::kSemRemetente), ui::mtError,
                       ui::mbOK);
        db::abortSilently();
    }
    // Trimmed before the test, so an address made only of blanks counts as missing.
    n.destinatario = destino.trimmed();
    if (n.destinatario.isEmpty()) {
        ui::MessageDlg(QCoreApplication::translate("acerto", acerto::kSemDestinatario), ui::mtError,
                       ui::mbOK);
        db::abortSilently();
    }
    // Tested after the placeholders are replaced, so a template that ends up blank also gets the
    // default subject.
    if (n.assunto.trimmed().isEmpty()) n.assunto = acerto::assuntoPadrao();
    // Q_Parametros is open here because AbreRelatorio has already run; this line cannot move above
    // that call.
    n.codigoEmpresa = Relatorios.Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();

    // Every file goes to a private folder that is removed however this ends; the rows carry
    // the bare names.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw db::Error(QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento",
                                                    "Não foi possível criar a pasta temporária"));
    std::vector<AnexoNotificacao> anexos;
    const QString acertoPdf = acerto::arquivoAcerto(vORDEM_COMPRA);
    Relatorios.relatorio(modelo).exportPdf(pasta.filePath(acertoPdf));
    // The attachment carries the bytes themselves, so queueing does not need the folder.
    anexos.push_back({acertoPdf, leArquivo(pasta.filePath(acertoPdf))});
    if (chkRomaneioDoAbate->Checked()) {
        nomeArquivoRomaneio.clear();
        nomeArquivoRomaneioLotes.clear();
        const QString layout =
            frame::BuscaConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA"))
                .toString()
                .toUpper();
        // The setting was upper-cased above, so layout_h matches as well. Any other value,
        // including an empty one, takes the per-lot branch.
        if (layout == QLatin1String("LAYOUT_H")) {
            nomeArquivoRomaneio = acerto::arquivoRomaneioH(vORDEM_COMPRA);
            RomaneioAbateH romaneio(RomaneioAbateH::Titulo::RomaneoDeFaena);
            romaneio.Abre({vORDEM_COMPRA, 0, vFILTRA_LOTE_ABATE});
            romaneio.rbRelatorioRomaneioAbate().exportPdf(pasta.filePath(nomeArquivoRomaneio));
            anexos.push_back({nomeArquivoRomaneio, leArquivo(pasta.filePath(nomeArquivoRomaneio))});
        } else {
            // The text romaneio of each chosen lot, in ascending key order.
            std::vector<qint64> chaves;
            db::Query lotes;
            lotes.SetSQL(sql::Lotes());
            lotes.Open();
            for (lotes.First(); !lotes.Eof(); lotes.Next())
                chaves.push_back(lotes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger());
            // The reference is not const so that each file's content can be moved into the
            // attachment instead of copied. The name is still intact at that point, as only the
            // content is moved.
            for (ArquivoRomaneio& a :
                 GeraArquivosRomaneioEmail(vORDEM_COMPRA, chaves, n.codigoEmpresa.toLongLong())) {
                nomeArquivoRomaneioLotes = a.NomeArquivo;
                anexos.push_back({a.NomeArquivo, std::move(a.Conteudo)});
            }
        }
    }
    // Only the queueing is guarded here; failures while exporting or reading files leave the
    // method as their own exceptions. The success message below is reached only when queueing
    // returned normally.
    try {
        EnfileiraNotificacao(db::Database::byAlias(QStringLiteral("Data_Base")), n, anexos);
    } catch (const std::exception&) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento",
                                                   "Erro ao gerar Notificação. Erro: ") +
                           report::exceptionText(std::current_exception()),
                       ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    ui::MessageDlg(mensagemEnfileirado(n.destinatario), ui::mtInformation, ui::mbOK);
}

}  // namespace korva::documents
