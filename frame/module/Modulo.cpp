#include "frame/module/Modulo.h"

#include <map>

namespace korva::frame {

namespace {

struct Entrada {
    CriaJanelaExportada cria;
    QPointer<ui::Form> ultima;
};

std::map<QString, Entrada>& registro() {
    static std::map<QString, Entrada> r;
    return r;
}

}  // namespace

void RegistraJanelaExportada(const QString& nome, CriaJanelaExportada cria) {
    registro()[nome].cria = std::move(cria);
}

ui::Form* CriaJanela(const QString& nome, bool modal) {
    auto it = registro().find(nome);
    if (it == registro().end() || !it->second.cria) return nullptr;
    ui::Form* janela = it->second.cria(modal);
    it->second.ultima = janela;
    return janela;
}

bool JanelaExportada(const QString& nome) {
    auto it = registro().find(nome);
    return it != registro().end() && it->second.cria;
}

QStringList JanelasExportadas() {
    QStringList nomes;
    for (const auto& [nome, e] : registro())
        if (e.cria) nomes << nome;
    return nomes;
}

void LimpaJanelasExportadas() {
    registro().clear();
}

QPointer<ui::Form> UltimaJanela(const QString& nome) {
    auto it = registro().find(nome);
    return it == registro().end() ? QPointer<ui::Form>() : it->second.ultima;
}

}  // namespace korva::frame
