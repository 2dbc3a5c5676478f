#pragma once
// Two ways of doing the same work, timed in turns: each turn runs the floor and then the way
// measured against it, so a machine busy with other work weighs on both alike. The figure is
// the median of the turns' ratios (measured / floor).
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class EmTurnos {
  public:
    // One turn: `piso` and then `medido`, each timed on its own.
    template <class Piso, class Medido>
    void turno(Piso&& piso, Medido&& medido) {
        const auto t0 = Clock::now();
        piso();
        const auto t1 = Clock::now();
        medido();
        const auto t2 = Clock::now();
        const double p = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double m = std::chrono::duration<double, std::milli>(t2 - t1).count();
        m_piso += p;
        m_medido += m;
        if (p > 0) m_razoes.push_back(m / p);
    }
    double razao() const {
        if (m_razoes.empty()) return 0;
        std::vector<double> r = m_razoes;
        std::nth_element(r.begin(), r.begin() + std::ptrdiff_t(r.size() / 2), r.end());
        return r[r.size() / 2];
    }
    int turnos() const { return int(m_razoes.size()); }
    double pisoMs() const { return m_razoes.empty() ? 0 : m_piso / double(m_razoes.size()); }
    double medidoMs() const { return m_razoes.empty() ? 0 : m_medido / double(m_razoes.size()); }

  private:
    using Clock = std::chrono::steady_clock;
    std::vector<double> m_razoes;
    double m_piso = 0, m_medido = 0;
};

}  // namespace bench
