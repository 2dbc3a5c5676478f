// The documents of the order list: the preview of the order ("&Imprime"), the approval annex
// stored on every close, the futures-acceptance PDF and the e-mail of the order to the rancher
// ("&Enviar"). PDFs are made in memory; no file of them is left behind.
#include "frame/module/AutenticaSenha.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/reports/DocumentosOrdem.h"
#include "orders/reports/RelatorioSql.h"
#include "platform/net/Cifra.h"
#include "platform/net/Smtp.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <map>

namespace korva::orders {

namespace S = sql::relatorio;

namespace {
const QString kNumero = QStringLiteral("Número Ordem Compra");

QString numeroDe(qint64 id) {
    return QString::number(id);
}
}  // namespace

void TF_OrdemCompra::B_PrintClick() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    DocumentosOrdem doc;
    doc.Abre(MainTable->FieldByName(kNumero).AsInteger());
    report::Report& r = doc.ppReport1();
    r.DeviceType = report::Device::Screen;
    std::unique_ptr<report::TF_Preview> preview(new report::TF_Preview(this));
    preview->Execute(r);
}

void TF_OrdemCompra::gravaPDFOrdemCompra(qint64 AIdOrdemCompraGado) {
    DocumentosOrdem doc;
    if (!doc.Abre(AIdOrdemCompraGado)) return;
    const QByteArray pdf = DocumentosOrdem::Pdf(doc.ppReport1());
    doc.Fecha();
    if (pdf.isEmpty()) return;
    Executa(S::GravaPdfAceite(), {{"PDF", pdf}, {"ID_ORDEM_COMPRA_GADO", AIdOrdemCompraGado}},
            MainTable->database());
}

void TF_OrdemCompra::gerarAnexoParaAprovacao() {
    gerarAnexoParaAprovacao(MainTable->FieldByName(kNumero).AsInteger());
}

void TF_OrdemCompra::gerarAnexoParaAprovacao(qint64 id) {
    DocumentosOrdem doc;
    // No report rows (no rancher, property or items): the previous annex stays. Without the
    // approval nothing is drawn. The order of the list's row is read with its blocks, for its
    // company; another order reads its blocks once its report says it is approved.
    db::Query& t = *MainTable;
    const bool daLinha = t.Active() && !t.IsEmpty() && t.FieldByName(kNumero).AsInteger() == id;
    if (daLinha ? !doc.AbreRelatorioEBlocos(id, t.FieldByName(QStringLiteral("Empresa")).Value())
                : !doc.AbreRelatorio(id))
        return;
    if (doc.Q_Relatorio.FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsInteger() != 1)
        return;
    if (!daLinha) doc.AbreBlocos(id);
    doc.GravaAnexoAprovacao(*MainTable->database(), id);
}

void TF_OrdemCompra::b_enviarClick() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    const qint64 id = MainTable->FieldByName(kNumero).AsInteger();
    const QString ordem = numeroDe(id);
    if (ui::MessageBox(QCoreApplication::translate(
                           "OrdemCompraDocumentos",
                           "Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?")
                           .arg(ordem),
                       QCoreApplication::translate("OrdemCompraDocumentos", "Atenção"),
                       ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    DocumentosOrdem doc;
    doc.Abre(id);
    db::Query& q = doc.Q_Relatorio;
    // The e-mail reads in Portuguese, as the attached order does.
    const QString assunto = QStringLiteral("Referente à Ordem de Compra ") + ordem;
    const QString corpo = QStringLiteral(
                              "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo "
                              "ORDEM_COMPRA.PDF anexado referente a Ordem de Compra ") +
                          ordem;
    auto texto = [&](const char* f) {
        return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(f)).AsString().trimmed();
    };
    auto inteiro = [&](const char* f) {
        return q.IsEmpty() ? 0 : int(q.FieldByName(QString::fromLatin1(f)).AsInteger());
    };
    const QString comprador = texto("E_MAIL_COMPRADOR");
    if (comprador.isEmpty()) {
        ui::MessageDlg(QCoreApplication::translate("OrdemCompraDocumentos",
                                                   "É necessário configurar o mail do comprador."),
                       ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    bool lembrar = inteiro("GRAVAR_SENHA_AUTENTICACAO") == 1;
    QString senha = net::Cifra::Decrypt(texto("SENHA_AUTENTICACAO")).value_or(QString());
    const bool autentica = inteiro("UTILIZA_AUTENTICACAO_SERVIDOR") == 1;
    if (autentica) {
        std::unique_ptr<frame::TF_AutenticaSenha, void (*)(frame::TF_AutenticaSenha*)> a(
            ui::Form::make<frame::TF_AutenticaSenha>(nullptr),
            [](frame::TF_AutenticaSenha* f) { f->Free(); });
        a->edtEmail->SetText(comprador);
        a->cbGravaSenha->SetChecked(lembrar);
        if (lembrar) a->edtSenha->SetText(senha);
        a->Autenticou = false;
        a->ShowModal();
        if (!a->Autenticou) db::abortSilently();
        lembrar = a->cbGravaSenha->Checked();
        senha = a->edtSenha->Text();
    } else {
        lembrar = false;
    }
    const QString pecuarista = texto("E_MAIL_PECUARISTA");
    if (pecuarista.isEmpty()) {
        ui::MessageDlg(
            QCoreApplication::translate("OrdemCompraDocumentos",
                                        "É necessário configurar o mail do fornecedor %1.")
                .arg(texto("FORNECEDOR")),
            ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    net::MailMensagem m;
    // The POP3 host of the company is its SMTP column, as the stored settings have it; sending
    // needs only the SMTP server, so POP3 is read and not contacted.
    const QString hostPop3 = texto("HOST_POP3");
    Q_UNUSED(hostPop3);
    m.host = texto("HOST_SMTP");
    m.porta = inteiro("PORTA_SMTP");
    m.autentica = autentica;
    m.usuario = comprador;
    m.senha = senha;
    m.tls = net::TlsDaConexao(inteiro("POSSUI_CONEXAO_SEGURA_SSL") == 1, m.porta);
    m.remetente = comprador;
    m.destinatario = pecuarista;
    m.assunto = assunto;
    m.corpo = corpo;
    try {
        m.anexos.push_back({QStringLiteral("ORDEM_COMPRA.PDF"), QStringLiteral("application/pdf"),
                            DocumentosOrdem::Pdf(doc.ppReport1())});
        net::EnviaMail(m);
    } catch (const std::exception&) {
        ui::MessageDlg(
            QCoreApplication::translate("OrdemCompraDocumentos", "Problemas no envio do e-mail..."),
            ui::mtError, ui::mbOK);
        ui::MessageDlg(
            QCoreApplication::translate("OrdemCompraDocumentos",
                                        "Problemas no envio do e-mail do fornecedor ..."),
            ui::mtError, ui::mbOK);
        return;
    }
    // The choice is stored only after a send; the password only protected, and only when it
    // is to be remembered.
    Executa(S::GravaSenhaEmail(),
            {{"GRAVAR", lembrar ? 1 : 0},
             {"SENHA", lembrar ? QVariant(net::Cifra::Encrypt(senha)) : QVariant()},
             {"CODIGO_EMPRESA", q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}},
            MainTable->database());
}

}  // namespace korva::orders
