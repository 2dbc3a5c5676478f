#pragma once
// A table of texts made in code, checked as the module's language changes: each case names
// itself (`nome`), makes its text (`texto`) and gives what it reads in each language (`pt`,
// `en`, `es`); every case is read in Portuguese, English, Spanish and Portuguese again.
#include "platform/ui/Language.h"

#include <QString>
#include <gtest/gtest.h>
#include <iterator>
#include <type_traits>

namespace korva::test {

template <class Casos>
void ConfereIdiomas(const Casos& casos) {
    using Caso = std::remove_cvref_t<decltype(*std::begin(casos))>;
    const struct {
        int idioma;
        QString Caso::*esperado;
    } idiomas[] = {{ui::langPortuguese, &Caso::pt},
                   {ui::langEnglish, &Caso::en},
                   {ui::langSpanish, &Caso::es},
                   {ui::langPortuguese, &Caso::pt}};
    for (const auto& i : idiomas) {
        ui::LangDispatcher::Main().SetActiveLanguage(i.idioma);
        for (const Caso& c : casos)
            EXPECT_EQ(c.texto().toStdString(), (c.*i.esperado).toStdString())
                << c.nome << " in language " << i.idioma;
    }
}

}  // namespace korva::test
