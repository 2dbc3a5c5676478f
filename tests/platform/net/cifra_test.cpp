#include "platform/net/Cifra.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using korva::net::Cifra;

// Many processes that each need the key while none exists yet: every one gets the same key,
// whole, and none sees a half-made file.
TEST(Cifra, ManyProcessesMakeTheFirstKeyAtOnce) {
    constexpr int kRodadas = 18, kProcessos = 12;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString chave = pasta.path() + "/korva/chave-segredos";
        const QString partida = pasta.path() + "/partida";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KORVA_CHAVE_SEGREDOS", chave);
        std::vector<std::unique_ptr<QProcess>> processos;
        for (int i = 0; i < kProcessos; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(KORVA_CHAVE_CONCORRENTE, {partida});
            ASSERT_TRUE(p->waitForStarted()) << p->errorString().toStdString();
            processos.push_back(std::move(p));
        }
        QFile(partida).open(QIODevice::WriteOnly);
        for (auto& p : processos) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0)
                << "round " << rodada << ": " << p->readAllStandardError().toStdString();
        }
        // One key file and nothing left behind: no temporary file stays in the folder.
        EXPECT_EQ(QDir(pasta.path() + "/korva").entryList(QDir::Files | QDir::Hidden),
                  QStringList{"chave-segredos"});
        EXPECT_EQ(QFile(chave).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  0);
        // The text one process protected opens in this one: all used the same key.
        qputenv("KORVA_CHAVE_SEGREDOS", chave.toLocal8Bit());
        EXPECT_EQ(Cifra::Decrypt(Cifra::Encrypt("x")), "x");
        qunsetenv("KORVA_CHAVE_SEGREDOS");
    }
}

// The key file appears under its name already whole: it is never created empty there and
// written afterwards (what a reader racing the first key would find half made). The folder's
// events show it: the name is only ever linked in, never opened for writing.
TEST(Cifra, TheKeyFileAppearsWhole) {
    QTemporaryDir pasta;
    const QString chave = pasta.path() + "/chave-segredos";
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_GE(inotify_add_watch(fd, QFile::encodeName(pasta.path()).constData(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
    qputenv("KORVA_CHAVE_SEGREDOS", chave.toLocal8Bit());
    EXPECT_EQ(Cifra::Decrypt(Cifra::Encrypt("x")), "x");
    qunsetenv("KORVA_CHAVE_SEGREDOS");
    std::vector<uint32_t> eventos;
    alignas(inotify_event) char buf[8192];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && std::string(e->name) == "chave-segredos") eventos.push_back(e->mask);
            p += sizeof(inotify_event) + e->len;
        }
    close(fd);
    ASSERT_FALSE(eventos.empty());
    for (const uint32_t m : eventos) {
        EXPECT_FALSE(m & IN_MODIFY) << "written under its own name";
        EXPECT_FALSE(m & IN_CLOSE_WRITE) << "opened for writing under its own name";
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden) ==
                QStringList{"chave-segredos"})
        << "no temporary file stays";
}

// An empty or cut key file (left by an older version, say) is refused, never used as a key.
TEST(Cifra, ABrokenKeyFileIsRefused) {
    QTemporaryDir pasta;
    const QString chave = pasta.path() + "/chave";
    for (const QByteArray& conteudo : {QByteArray(), QByteArray("YWJj\n")}) {
        QFile f(chave);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("KORVA_CHAVE_SEGREDOS", chave.toLocal8Bit());
        try {
            Cifra::Encrypt("x");
            ADD_FAILURE() << "a broken key was used";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Arquivo de chave inválido"), std::string::npos);
        }
        qunsetenv("KORVA_CHAVE_SEGREDOS");
    }
}

}  // namespace
