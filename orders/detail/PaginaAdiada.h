#pragma once
// A page of the order detail window that is built the first time it is needed: when its tab
// is first shown, or when a caller reaches it (`pagina->`, `*pagina`, or as a pointer). Until
// then the window holds no widget, query or statement of it. `Construida()` answers without
// building, for the sequences that only pass on what a built page holds (a pending edit).
#include <functional>
#include <utility>

namespace korva::orders {

template <class T>
class PaginaAdiada {
  public:
    PaginaAdiada() = default;
    PaginaAdiada(const PaginaAdiada&) = delete;
    PaginaAdiada& operator=(const PaginaAdiada&) = delete;

    // How the page is made (a child of its tab), and what runs once it was made.
    void Define(std::function<T*()> constroi, std::function<void(T&)> aposConstruir = {}) {
        m_constroi = std::move(constroi);
        m_apos = std::move(aposConstruir);
    }

    T* get() {
        if (!m_pagina && m_constroi && !m_construindo) {
            m_construindo = true;
            try {
                m_pagina = m_constroi();
            } catch (...) {
                m_construindo = false;
                throw;
            }
            m_construindo = false;
            if (m_pagina && m_apos) m_apos(*m_pagina);
        }
        return m_pagina;
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    operator T*() { return get(); }

    // The page when it was built, else null; builds nothing.
    T* Construida() const { return m_pagina; }

  private:
    std::function<T*()> m_constroi;
    std::function<void(T&)> m_apos;
    T* m_pagina = nullptr;
    bool m_construindo = false;
};

}  // namespace korva::orders
