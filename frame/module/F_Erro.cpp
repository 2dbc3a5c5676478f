#include "frame/module/F_Erro.h"

#include "frame/module/ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QStyle>
#include <QtGlobal>

namespace korva::frame {

TF_Erro* F_Erro = nullptr;

namespace {

const ui::LangTable kTextos(QStringLiteral("TF_Erro"),
                            {
                                {"Copiarinformaestcnicas1.Caption", "Copiar informações técnicas",
                                 "Copiar información técnica", "Copy technical information"},
                                {"Fechar1.Caption", "Fechar", "Cerrar", "Close"},
                            });

// The database the window talks to: the module's, and only while it is connected. Reporting
// an error never opens a connection (the error may well be that connecting failed).
db::Database& bancoConectado() {
    db::Database* d = db::Database::find(QStringLiteral("Data_Base"));
    if (!d || !d->Connected())
        throw db::Error(
            QCoreApplication::translate("F_Erro", "Banco de dados 'Data_Base' não está conectado"));
    return *d;
}

void executa(const QString& sql) {
    db::Query q;
    q.setDatabase(&bancoConectado());
    q.SetSQL(sql);
    q.ExecSQL();
}

QString mensagemDe(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return ui::exceptionMessage(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

}  // namespace

TF_Erro::TF_Erro(QWidget* owner) : ui::Form(owner) {
    setClassName(QStringLiteral("TF_Erro"));
    setObjectName(QStringLiteral("F_Erro"));
    setupLayout(static_cast<Ui::TF_Erro&>(*this), this);
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(479, 208);
    SetColor(ui::colors::clWhite);
    setAutoFillBackground(true);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Memo1->SetReadOnly(true);
    Memo1->SetFontColor(ui::colors::clNavy);
    Memo1->SetColor(ui::colors::clWhite);
    SpeedButton1->SetFlat(true);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);
    SpeedButton1->SetFontColor(ui::colors::clNavy);
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto legenda = [](const char* nome) {
        return kTextos.Text(QLatin1String(nome) + QStringLiteral(".Caption"), ui::langPortuguese);
    };
    Copiarinformaestcnicas1 = PopupMenu1->AddItem(QStringLiteral("Copiarinformaestcnicas1"),
                                                  legenda("Copiarinformaestcnicas1"), {},
                                                  [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->AddItem(QStringLiteral("Fechar1"), legenda("Fechar1"),
                                  QKeySequence(Qt::Key_Return), [this] { SpeedButton1Click(); });
    Memo1->SetPopupMenu(PopupMenu1);

    siLang_Erro = new ui::LangComponent(this, kTextos);
    siLang_Erro->SetName(QStringLiteral("siLang_Erro"));
}

TF_Erro::~TF_Erro() {
    if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::Translate(const std::exception* e, const QString& mensagem) noexcept {
    try {
        if (mensagem.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive) && !m_contabil) {
            trataErroContabil();
            return;
        }
        // The server's whole report (its CONTEXT lines too) is the technical text.
        auto* servidor = dynamic_cast<const db::ServerError*>(e);
        mostraMensagem(mensagem, servidor ? servidor->technical() : mensagem);
    } catch (const std::exception& e) {
        qWarning("korva: the error window failed: %s (while showing: %s)", e.what(),
                 qPrintable(mensagem));
    } catch (...) {
        qWarning("korva: the error window failed while showing: %s", qPrintable(mensagem));
    }
}

void TF_Erro::mostraMensagem(const QString& mensagem, const QString& tecnica) {
    sMensagemTecnica = tecnica.isEmpty() ? mensagem : tecnica;
    QString texto = mensagem;
    try {
        db::Query q;
        q.setDatabase(&bancoConectado());
        q.SetSQL(
            QStringLiteral("select korva.pkg_erro.mensagem_erro(:MENSAGEM) mensagem from dual"));
        q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        q.Open();
        const QString traduzida = q.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        if (!traduzida.isEmpty()) texto = traduzida;
    } catch (...) {
        // The server could not word it: the raw text is still worth showing.
    }
    Memo1->SetLines(texto.split(u'\n'));
    ShowModal();
}

void TF_Erro::trataErroContabil() {
    m_contabil = true;
    struct Saida {
        bool& flag;
        ~Saida() { flag = false; }
    } saida{m_contabil};

    // A failure here creates nothing and clears nothing; it is reported like any other.
    try {
        executa(
            QStringLiteral("CALL KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia()"));
    } catch (...) {
        mostraMensagem(mensagemDe(std::current_exception()));
        return;
    }

    std::exception_ptr falha;
    TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
    try {
        lista = ui::Form::make<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
        lista->Q_Inconsistencia.Close();
        lista->Q_Inconsistencia.Open();
        if (!lista->Q_Inconsistencia.IsEmpty()) lista->ShowModal();
    } catch (...) {
        falha = std::current_exception();
    }
    // The recorded inconsistencies are cleared after every display, also a failed one.
    delete lista;
    try {
        executa(QStringLiteral(
            "DO $$ BEGIN CALL KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia();"
            " DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO; END $$"));
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    if (falha) mostraMensagem(mensagemDe(falha));
}

void TF_Erro::FormShow() {
    // Enter closes the window through the memo's menu ("Fechar").
    Memo1->setFocus();
}

void TF_Erro::SpeedButton1Click() {
    if (Modal())
        SetModalResult(ui::mrOk);
    else
        Close();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas{
        QStringLiteral("****** Mensagem Exibida ******"),
        Memo1->Text(),
        QString(),
        QCoreApplication::translate("F_Erro", "****** Mensagem Técnica ******"),
        sMensagemTecnica,
    };
    ui::SetClipboardText(linhas.join(u'\n') + u'\n');
}

}  // namespace korva::frame
