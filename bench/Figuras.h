#pragma once
// The figures a benchmark binary prints after its table, one per line as
// "figure <name>: <value>", for scripts/bench to gather and compare from run to run.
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

inline void imprimeFiguras(const char* formato = "figure %s: %.1f\n") {
    for (const auto& [nome, valor] : figuras()) std::printf(formato, nome.c_str(), valor);
    std::fflush(stdout);
}

}  // namespace bench
