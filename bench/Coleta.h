#pragma once
// The reporter of every benchmark binary that prints ratios after its table: the console table
// as usual, and each run kept by its benchmark's name (the last one reported of that name), for
// the ratios and figures the binary works out once every benchmark has run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class Coleta : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) m_execucoes.insert_or_assign(r.benchmark_name(), r);
    }

    // Every run, in name order.
    const std::map<std::string, Run>& execucoes() const { return m_execucoes; }

    // A timed run (not an aggregate, not one that failed) by its benchmark's name.
    const Run* medida(const std::string& nome) const {
        const auto it = m_execucoes.find(nome);
        return it != m_execucoes.end() && medida(it->second) ? &it->second : nullptr;
    }
    // The last timed run of the benchmark function `funcao`, whatever its arguments and options.
    const Run* daFuncao(const std::string& funcao) const {
        const Run* achada = nullptr;
        for (const auto& [nome, r] : m_execucoes)
            if (r.run_name.function_name == funcao && medida(r)) achada = &r;
        return achada;
    }
    // The first run, in name order, whose name starts with `prefixo` and that has the counter
    // `contador` (any counter when null).
    const Run* primeiro(const std::string& prefixo, const char* contador = nullptr) const {
        for (const auto& [nome, r] : m_execucoes)
            if (nome.rfind(prefixo, 0) == 0 && (!contador || r.counters.count(contador))) return &r;
        return nullptr;
    }

    // The counter `contador` of the last run, in name order, that has it; 0 when none has.
    double ultimo(const char* contador) const {
        double v = 0;
        for (const auto& [nome, r] : m_execucoes)
            if (r.counters.count(contador)) v = r.counters.at(contador);
        return v;
    }

    // Real seconds per iteration of a timed run; 0 when it did not run.
    double segundos(const std::string& nome) const {
        const Run* r = medida(nome);
        return r ? r->real_accumulated_time / double(r->iterations) : 0.0;
    }
    // A run's real time in the benchmark's unit, as the table shows it; 0 without a run.
    static double tempo(const Run* r) { return r ? r->GetAdjustedRealTime() : 0.0; }
    // The counter `contador` of a run, or 0.
    static double contador(const Run* r, const char* contador) {
        return r && r->counters.count(contador) ? double(r->counters.at(contador)) : 0.0;
    }

  private:
    static bool medida(const Run& r) {
        return r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0;
    }
    std::map<std::string, Run> m_execucoes;
};

}  // namespace bench
