#include "frame/filters/FiltroPadrao.h"

#include "frame/bases/EntryGrid5.h"
#include "frame/filters/FiltroGlobal2.h"

#include <QPointer>

namespace korva::frame {

namespace {

// The browse window's view of the criteria dialog; the dialog belongs to the window it was made
// for.
class Filtro2DoModulo : public FiltroGlobal2 {
  public:
    explicit Filtro2DoModulo(QWidget* owner) : m_dialogo(ui::Form::make<TF_FiltroGlobal2>(owner)) {}
    ~Filtro2DoModulo() override {
        if (m_dialogo) m_dialogo->Free();
    }
    db::Dataset& Criterios() override { return m_dialogo->Q_Criterio; }
    void Filtro(db::Query& mainTable) override { m_dialogo->Filtro(mainTable); }
    bool OK() const override { return m_dialogo && m_dialogo->OK; }

  private:
    QPointer<TF_FiltroGlobal2> m_dialogo;
};

}  // namespace

void RegistraFiltrosPadrao() {
    RegistraFiltroGlobal2([](QWidget* owner) { return std::make_unique<Filtro2DoModulo>(owner); });
}

}  // namespace korva::frame
