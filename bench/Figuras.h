#pragma once
// The figures a benchmark binary prints after its table, one per line as
// "figure <name>: <value>", for scripts/bench to gather and compare from run to run.
#include <charconv>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

inline std::map<std::string, double>& figuras() {
    static std::map<std::string, double> f;
    return f;
}

inline void figura(const std::string& nome, double valor) {
    figuras()[nome] = valor;
}

// With a decimal point whatever the locale the application set.
inline void imprimeFiguras(int casas = 1) {
    for (const auto& [nome, valor] : figuras()) {
        char numero[64];
        const auto fim =
            std::to_chars(numero, numero + sizeof numero, valor, std::chars_format::fixed, casas);
        std::printf("figure %s: %.*s\n", nome.c_str(), int(fim.ptr - numero), numero);
    }
    std::fflush(stdout);
}

}  // namespace bench
