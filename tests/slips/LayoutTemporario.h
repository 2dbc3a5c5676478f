#pragma once
// A bank layout a test puts in place for its own run: registered on construction, and on
// destruction the layout the bank had before (or none) is back, so tests of one process never
// see each other's stand-ins.
#include "slips/BolBancos.h"

#include <utility>

class LayoutTemporario {
  public:
    LayoutTemporario(const QString& banco, korva::slips::FabricaLayout fabrica)
        : m_nome(QStringLiteral("TBolBanco") + banco),
          m_antes(korva::slips::RegistroLayouts::instancia().fabrica(m_nome)) {
        korva::slips::RegistroLayouts::instancia().registrar(m_nome, std::move(fabrica));
    }
    ~LayoutTemporario() {
        auto& r = korva::slips::RegistroLayouts::instancia();
        if (m_antes)
            r.registrar(m_nome, m_antes);
        else
            r.remover(m_nome);
    }
    LayoutTemporario(const LayoutTemporario&) = delete;
    LayoutTemporario& operator=(const LayoutTemporario&) = delete;

  private:
    QString m_nome;
    korva::slips::FabricaLayout m_antes;
};
