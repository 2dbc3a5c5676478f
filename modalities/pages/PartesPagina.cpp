/*
 * Turns a part kind into a live widget and can later put its texts into the current language. The
 * kind picks the layout class, a template sets that layout up on a plain widget, and a helper
 * object added as the widget's child keeps the layout. A later call finds the helper among the
 * part's direct children and runs its text pass.
 */
#include "modalities/pages/PartesPagina.h"

#include "ui_TCF_ParteBoleto.h"
#include "ui_TCF_ParteCheque.h"
#include "ui_TCF_ParteContas.h"
#include "ui_TCF_ParteCredito.h"
#include "ui_TCF_ParteDda.h"
#include "ui_TCF_ParteFavorecido.h"
#include "ui_TCF_ParteIpva.h"
#include "ui_TCF_PartePagador.h"
#include "ui_TCF_PartePix.h"
#include "ui_TCF_ParteTributo.h"

#include <functional>
#include <memory>

namespace korva::modalidades {

namespace {

// Keeps a part's layout for as long as the part lives, to translate its texts again.
class Retraducao : public QObject {
  public:
    // As a child of the part it is deleted by Qt along with it, which also releases the layout its
    // function holds.
    Retraducao(QWidget* parte, std::function<void()> traduz)
        : QObject(parte), m_traduz(std::move(traduz)) {
        setObjectName(QStringLiteral("retraducao"));
    }
    void traduz() const { m_traduz(); }

  private:
    std::function<void()> m_traduz;
};

// A part is its layout set up on a plain widget; the controls are reached by name afterwards.
template <class Layout>
QWidget* monta(QWidget* pai) {
    auto* w = new QWidget(pai);
    auto layout = std::make_shared<Layout>();
    layout->setupUi(w);
    // The layout is held by shared pointer because std::function needs a callable that can be
    // copied. retranslateUi works through the control pointers that setupUi has just filled.
    new Retraducao(w, [w, layout] { layout->retranslateUi(w); });
    return w;
}

}  // namespace

void RetraduzParte(QWidget* parte) {
    // Retraducao has no Q_OBJECT macro, so qobject_cast cannot pick it out. `parte` must not be
    // null.
    for (QObject* o : parte->children())
        if (auto* r = dynamic_cast<Retraducao*>(o)) r->traduz();
}

QWidget* CriaParte(TipoParte tipo, QWidget* pai) {
    switch (tipo) {
        case TipoParte::Favorecido:
            return monta<Ui::TCF_ParteFavorecido>(pai);
        case TipoParte::Credito:
            return monta<Ui::TCF_ParteCredito>(pai);
        case TipoParte::Boleto:
            return monta<Ui::TCF_ParteBoleto>(pai);
        case TipoParte::Contas:
            return monta<Ui::TCF_ParteContas>(pai);
        case TipoParte::Tributo:
            return monta<Ui::TCF_ParteTributo>(pai);
        case TipoParte::Ipva:
            return monta<Ui::TCF_ParteIpva>(pai);
        case TipoParte::Pix:
            return monta<Ui::TCF_PartePix>(pai);
        case TipoParte::Cheque:
            return monta<Ui::TCF_ParteCheque>(pai);
        case TipoParte::Pagador:
            return monta<Ui::TCF_PartePagador>(pai);
        case TipoParte::Dda:
            return monta<Ui::TCF_ParteDda>(pai);
    }
    return nullptr;
}

}  // namespace korva::modalidades
