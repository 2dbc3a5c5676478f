// The tests' loopback PIX provider as a program, to try the charge command by hand:
//   korva-pix-provedor [PASTA]
// It demands a client certificate from the authority it makes, issues the client's material
// into PASTA (default: a folder of its own under the temporary folder) and writes there
// pix.ini, the settings the charge command reads. It runs until interrupted.
#include "tests/slips/pix/ProvedorPix.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUuid>
#include <csignal>
#include <cstdio>

namespace {
volatile std::sig_atomic_t g_parar = 0;
void parar(int) {
    g_parar = 1;
}
}  // namespace

int main(int argc, char** argv) {
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QDir::temp().filePath(QStringLiteral("korva-pix-provedor"));
    QDir().mkpath(pasta);
    // Credentials of this run only: nothing built in, nothing reused.
    const std::string id =
        "korva-" + QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString();
    const std::string segredo = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    const std::string token = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    korva::test::ProvedorPix provedor(id, segredo, token);
    const auto& pki = korva::test::TestPki::instance();

    const QString ini = QDir(pasta).filePath(QStringLiteral("pix.ini"));
    QFile::remove(ini);
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings s(ini, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("pix"));
    const QString host = QString::fromStdString(provedor.host());
    s.setValue(QStringLiteral("HostAPI"), host);
    s.setValue(QStringLiteral("HostToken"), host);
    s.setValue(QStringLiteral("HostPortal"), host);
    s.setValue(QStringLiteral("ArquivoCA"),
               QString::fromStdString(korva::test::TestPeer::caFile()));
    s.setValue(QStringLiteral("Ambiente"), 1);
    s.setValue(QStringLiteral("ChavePIX"), QStringLiteral("11222333000181"));
    s.setValue(QStringLiteral("ClientID"), QString::fromStdString(id));
    s.setValue(QStringLiteral("ClientSecret"), QString::fromStdString(segredo));
    s.setValue(QStringLiteral("ArqCertificado"), QString::fromStdString(pki.certPem));
    s.setValue(QStringLiteral("ArqChavePrivada"), QString::fromStdString(pki.keyPem));
    s.endGroup();
    s.sync();

    std::signal(SIGINT, parar);
    std::signal(SIGTERM, parar);
    std::printf("Provedor PIX em https://%s (exige certificado de cliente).\nConfiguração: %s\n",
                provedor.host().c_str(), qPrintable(ini));
    std::fflush(stdout);
    while (!g_parar) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QFile::remove(ini);
    return 0;
}
