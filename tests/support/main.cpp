// The main of every test binary: the ERP role as the libpq user, widgets on the offscreen
// platform, Brazilian locale, then gtest.
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer (-DKORVA_ASAN=ON) every memory error fails the test, and so does a leak
// found when the process ends (what Qt and the libraries under it keep for the process's
// lifetime stays reachable and is no leak).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:halt_on_error=1";
}
#endif

// The role a test binary's CMake ROLE names (its own source defines it), or none.
extern "C" {
extern const char* const korva_test_role __attribute__((weak));
}

int main(int argc, char** argv) {
    // No test ever opens a window on a screen or waits for one; QT_QPA_PLATFORM=xcb shows them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder and warns on every start without one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    // The module's own connections are the ERP role's, as a workstation's are.
    korva::test::useErpRoleByDefault(&korva_test_role != nullptr ? korva_test_role : nullptr);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // After QApplication, which sets the C locale from the environment.
    if (std::setlocale(LC_ALL, "pt_BR.UTF-8") == nullptr)
        std::fprintf(stderr, "tests: locale pt_BR.UTF-8 is missing (scripts/setup makes it)\n");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return RUN_ALL_TESTS();
}
