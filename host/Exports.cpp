// The C entry points of libkorva_pec.so. Nothing else of the library is visible to the host
// (korva_pec.map), and no exception crosses into it: each entry point shows its failure in
// the error window and returns KORVA_FALHA.
#include "host/korva_pec.h"

#include "host/Biblioteca.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

template <class F>
int protegido(const char* nome, F&& fn) noexcept {
    try {
        return int(fn());
    } catch (...) {
        try {
            korva::ui::handleCurrentException();
        } catch (...) {
            qWarning("korva: %s failed and its error could not be shown", nome);
        }
        return KORVA_FALHA;
    }
}

}  // namespace

extern "C" {

int DBSync(void*, PGconn* conexao, void*) {
    return protegido("DBSync", [&] {
        korva::host::DBSync(conexao);
        korva::host::InstalaLigacoes();
        return korva::host::Ok;
    });
}

int Ex_F_OrdemCompra(void*, bool modal) {
    return protegido("Ex_F_OrdemCompra", [&] { return korva::host::Ex_F_OrdemCompra(modal); });
}

int LibExit(void) {
    return protegido("LibExit", [] {
        korva::host::LibExit();
        return korva::host::Ok;
    });
}

}  // extern "C"

// The library stays mapped once loaded (see korva_pec.map's link options): the host's Qt keeps
// references into it (metatypes, event filters) that unmapping would leave dangling. What the
// host did not release through LibExit is released when the process ends, while Qt still runs.
__attribute__((destructor)) static void korvaDescarrega() {
    if (qApp && korva::host::ModuloCarregado()) {
        try {
            korva::host::LibExit();
        } catch (...) {
        }
    }
}
