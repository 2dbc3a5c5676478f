#include "platform/textprint/TRDprint.h"

#include "ui_TF_RDprintPreview.h"
#include "ui_TF_RDprintSetup.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>

namespace korva::textprint {

std::function<bool(TRDprint&)> TRDprint::SetupHook;
std::function<void(TRDprint&)> TRDprint::PreviewHook;

namespace {

bool headless() {
    return QGuiApplication::platformName() == u"offscreen" ||
           !qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

QString rtrim(const QString& s) {
    int n = int(s.size());
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

}  // namespace

void TRDprint::requireOpen(const char* op) const {
    if (!m_open)
        throw PrintError(QCoreApplication::translate("TRDprint", "Impressão em texto: %1 sem Abrir")
                             .arg(QLatin1String(op)));
}

void TRDprint::Abrir() {
    m_pages.assign(1, Pagina{});
    m_open = true;
    m_abandoned = false;
    m_setupAccepted = false;
    m_wroteFile = false;
}

void TRDprint::coloca(std::vector<QString>& linhas, int linha, int inicio, const QString& t) {
    if (int(linhas.size()) < linha) linhas.resize(linha);
    QString& line = linhas[linha - 1];
    if (line.size() < inicio + t.size()) line = line.leftJustified(inicio + t.size(), u' ');
    line.replace(inicio, t.size(), t);
}

void TRDprint::Imp(int linha, int coluna, const QString& texto, QColor cor) {
    ImpF(linha, coluna, texto, normal, cor);
}

void TRDprint::ImpF(int linha, int coluna, const QString& texto, unsigned fontes, QColor) {
    requireOpen("Imp");
    if (texto.isEmpty() || linha < 1 || linha > 999 || coluna < 1 || coluna > TamanhoQteColunas)
        return;
    // Composed, so that a letter written with its combining accent after it takes one column
    // and prints as the code page's accented letter.
    QString t = texto.normalized(QString::NormalizationForm_C);
    for (QChar& c : t)
        if (c.unicode() < 32) c = u' ';  // a control character would break the page grid
    Pagina& page = m_pages.back();
    if (int(page.ocupadas.size()) < linha) page.ocupadas.resize(linha);
    std::vector<bool>& busy = page.ocupadas[linha - 1];
    int inicio = coluna - 1;
    const bool condensado = fontes & (comp12 | comp17 | comp20);
    if (condensado) {
        page.condensados.push_back({linha, coluna, t});
        // Past the last earlier text it would cover, one blank between so that two numbers
        // never run together, until it covers none.
        for (bool moved = true; moved;) {
            moved = false;
            for (int i = std::min(int(busy.size()), inicio + int(t.size())) - 1; i >= inicio; --i)
                if (busy[i]) {
                    inicio = i + 2;
                    moved = true;
                    break;
                }
        }
    } else {
        coloca(page.papel, linha, inicio, t);
    }
    coloca(page.linhas, linha, inicio, t);
    if (int(busy.size()) < inicio + int(t.size())) busy.resize(inicio + t.size(), false);
    std::fill(busy.begin() + inicio, busy.begin() + inicio + t.size(), true);
}

void TRDprint::Novapagina() {
    requireOpen("Novapagina");
    m_pages.emplace_back();
}

void TRDprint::Descartar() {
    m_open = false;
    m_abandoned = true;
}

QStringList TRDprint::linhasPagina(int pagina) const {
    QStringList out;
    if (pagina < 1 || pagina > int(m_pages.size())) return out;
    const auto& page = m_pages[pagina - 1].linhas;
    const int count = std::max(TamanhoQteLinhas, int(page.size()));
    for (int i = 0; i < count; ++i) out << (i < int(page.size()) ? rtrim(page[i]) : QString());
    return out;
}

QString TRDprint::textoArquivo() const {
    QString out;
    for (int p = 1; p <= int(m_pages.size()); ++p)
        for (const QString& line : linhasPagina(p)) out += line + QStringLiteral("\r\n");
    return out;
}

QString TRDprint::semAcentos(const QString& text) {
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.unicode() < 128) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
            case 0x00BA:  // º
            case 0x00B0:  // °
                out += u'o';
                break;
            case 0x00AA:  // ª
                out += u'a';
                break;
            case 0x00DF:
                out += QStringLiteral("ss");
                break;
            case 0x00A0:
                out += u' ';
                break;
            default:
                out += u'?';
                break;
        }
    }
    return out;
}

QByteArray TRDprint::paraWindows1252(const QString& text) {
    // The code points of 0x80 to 0x9F; the rest of the upper half is Latin-1.
    static const char16_t alto[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    const QString composto = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composto.size());
    for (QChar c : composto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (alto[i] && alto[i] == u) b = char(0x80 + i);
        out += b;
    }
    return out;
}

QByteArray TRDprint::dadosImpressora() const {
    const auto bytes = [this](const QString& t) {
        return Acentuacao == Acentos::Transliterar ? semAcentos(t).toLatin1() : t.toUtf8();
    };
    const int unidades = FonteTamanhoPadrao == S12cpp ? 5 : 6;  // 1/60 inch per column
    QByteArray out;
    for (const auto& page : m_pages) {
        int last = int(page.linhas.size());
        while (last > 0 && rtrim(page.linhas[last - 1]).isEmpty()) --last;
        for (int i = 0; i < last; ++i) {
            if (i < int(page.papel.size())) out += bytes(rtrim(page.papel[i]));
            for (const Condensado& c : page.condensados) {
                if (c.linha != i + 1) continue;
                const int pos = (c.coluna - 1) * unidades;
                out += "\r\x1B$";
                out += char(pos % 256);
                out += char(pos / 256);
                out += '\x0F' + bytes(c.texto) + '\x12';  // condensed on, the text, off
            }
            out += "\r\n";
        }
        out += '\f';
    }
    return out;
}

QString TRDprint::AvisoSemImpressora() {
    return QCoreApplication::translate(
        "TRDprint", "Nenhuma impressora foi encontrada no sistema de impressão deste computador.");
}

QStringList TRDprint::filas() {
    return QPrinterInfo::availablePrinterNames();
}

bool TRDprint::Setup() {
    requireOpen("Setup");
    bool accepted = false;  // with nobody to ask (offscreen, no hook), nothing is printed
    if (SetupHook) {
        accepted = SetupHook(*this);
    } else if (!headless()) {
        QDialog dlg;
        Ui::TF_RDprintSetup ui;
        ui.setupUi(&dlg);
        const QStringList queues = filas();
        ui.CB_Impressora->addItems(queues);
        if (!Impressora.isEmpty()) ui.CB_Impressora->setCurrentText(Impressora);
        if (queues.isEmpty()) ui.L_Aviso->setText(AvisoSemImpressora());
        ui.SE_Copias->setValue(std::max(1, NumerodeCopias));
        ui.CK_Preview->setChecked(OpcoesPreview.Preview);
        accepted = dlg.exec() == QDialog::Accepted;
        if (accepted) {
            Impressora = ui.CB_Impressora->currentText();
            NumerodeCopias = ui.SE_Copias->value();
            OpcoesPreview.Preview = ui.CK_Preview->isChecked();
        }
    }
    m_setupAccepted = accepted;
    m_abandoned = !accepted;
    return accepted;
}

void TRDprint::Fechar() {
    if (!m_open) return;
    m_open = false;  // the job is closed whatever happens below
    if (m_abandoned) return;
    // A job written to a file and never confirmed in the print dialog stays a file.
    if (m_wroteFile && !m_setupAccepted) return;
    if (OpcoesPreview.Preview) {
        if (PreviewHook) {
            PreviewHook(*this);
        } else if (!headless()) {
            QDialog dlg;
            Ui::TF_RDprintPreview ui;
            ui.setupUi(&dlg);
            dlg.setWindowTitle(OpcoesPreview.CaptionPreview);
            ui.M_Paginas->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
            QStringList pages;
            for (int p = 1; p <= QuantidadePaginas(); ++p) pages << linhasPagina(p).join(u'\n');
            ui.M_Paginas->setPlainText(pages.join(QStringLiteral("\n\f\n")));
            QObject::connect(ui.B_Sair, &QPushButton::clicked, &dlg, &QDialog::reject);
            QObject::connect(ui.B_Imprime, &QPushButton::clicked, &dlg, [this, &dlg] {
                try {
                    imprime();
                    dlg.accept();
                } catch (const PrintError& e) {
                    QMessageBox::warning(&dlg, dlg.windowTitle(), e.message());
                }
            });
            dlg.exec();
        }
        return;
    }
    imprime();
}

// Hands the job to the print system as plain text.
void TRDprint::imprime() {
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw PrintError(QCoreApplication::translate(
            "TRDprint",
            "Não há sistema de impressão neste computador (o comando lp não foi encontrado). "
            "O relatório não foi impresso."));
    QTemporaryFile file;
    if (!file.open() || file.write(dadosImpressora()) < 0 || !file.flush())
        throw PrintError(QCoreApplication::translate(
                             "TRDprint", "Não foi possível preparar o trabalho de impressão: %1")
                             .arg(file.errorString()));
    QStringList args;
    if (!Impressora.isEmpty()) args << QStringLiteral("-d") << Impressora;
    if (NumerodeCopias > 1) args << QStringLiteral("-n") << QString::number(NumerodeCopias);
    args << QStringLiteral("-t") << Titulo << file.fileName();
    QProcess proc;
    proc.start(lp, args);
    if (!proc.waitForFinished(60000)) {
        proc.kill();
        throw PrintError(
            QCoreApplication::translate("TRDprint", "O sistema de impressão não respondeu: %1")
                .arg(proc.errorString()));
    }
    if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
        throw PrintError(QCoreApplication::translate("TRDprint", "A impressão foi recusada: %1")
                             .arg(QString::fromLocal8Bit(proc.readAllStandardError()).trimmed()));
}

void TRDprint::gerarTXT(const QString& nomeArquivo) {
    if (m_pages.empty())
        throw PrintError(QCoreApplication::translate("TRDprint", "Impressão em texto: %1 sem Abrir")
                             .arg(QLatin1String("gerarTXT")));
    const QString name = nomeArquivo.isEmpty() ? QStringLiteral("RDprint.TXT") : nomeArquivo;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(paraWindows1252(textoArquivo())) < 0 ||
        !file.commit())
        throw PrintError(
            QCoreApplication::translate("TRDprint", "Não foi possível gravar o arquivo %1: %2")
                .arg(name, file.errorString()));
    m_wroteFile = true;
}

}  // namespace korva::textprint
