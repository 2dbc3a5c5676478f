#pragma once
// Two linked pseudo-terminals made by socat: what is written on one end is read on the other,
// as a reader's cable would carry it. The reader opens `leitor` (a /dev/pts device); the test
// writes on `outra`.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

class ParPty {
  public:
    ParPty() {
        const QString a = m_dir.filePath("leitor"), b = m_dir.filePath("outra");
        m_socat.start("socat", {"pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
        m_socat.waitForStarted(5000);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && !(QFileInfo::exists(a) && QFileInfo::exists(b)))
            QThread::msleep(20);
        leitor = QFileInfo(a).symLinkTarget();
        const QString outraPty = QFileInfo(b).symLinkTarget();
        m_fd = ::open(outraPty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (m_fd >= 0) {
            termios tio{};
            tcgetattr(m_fd, &tio);
            cfmakeraw(&tio);
            tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~ParPty() { desliga(); }
    // Pulls the cable: both ends of the pair go away.
    void desliga() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            m_socat.waitForFinished(5000);
        }
    }
    bool pronto() const { return !leitor.isEmpty() && m_fd >= 0; }
    // Writes on the other end, as the reader would send it.
    bool escreve(const QByteArray& bytes) {
        return ::write(m_fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    }

    QString leitor;

  private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    int m_fd = -1;
};
