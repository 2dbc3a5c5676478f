#pragma once
// What the modality window knows of one paying bank, in one record: the code and remittance
// layout that pick its page, its page descriptor, its step of the layout pass (a table of
// branches or a list scheme), the favoured-party panels the pass's common tail reads, its slip
// and bills pages and the reader's indicators beside their bar-code fields. Each bank fills its
// own record in its file of modalities/bancos/; the registry (Bancos.h) lists them; the engines
// of layout/, pages/, codes/ and window/ read the records and keep no table of banks.
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/layout/PaginaLista.h"
#include "modalities/layout/PassoTabela.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/rules/PaginaBanco.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korva::modalidades {

// The favoured-party panels of a page, as the layout pass's common tail reads them.
struct PaineisFavorecido {
    // Panels and tabs whose showing lets a new record take the supplier's name, and its CPF or
    // CNPJ (the tail looks at those of every bank).
    QStringList mostramNome, mostramDocumento;
    // The controls whose hiding clears a new record's favoured name and CPF or CNPJ while this
    // page is the record's (an empty name: that one is not cleared); unset: nothing is cleared.
    struct Limpeza {
        QString nome, documento;
    };
    std::optional<Limpeza> limpam;
};

struct RegistroBanco {
    int codigo = 0;
    // Bank 237 only: true for the CNAB 240 page, false for the other layouts; unset for the
    // others.
    std::optional<bool> cnab240;
    regras::PaginaBanco pagina{};
    // The page: its tab, caption, parts and the names of their controls.
    DescritorBanco (*descritor)() = nullptr;
    // The step of the layout pass: a table bank's branches, or a list bank's scheme (its
    // payment forms then come from the bank's lookup lists); neither: only the common tail.
    const PassoBanco& (*passo)() = nullptr;
    const PaginaLista& (*lista)() = nullptr;
    PaineisFavorecido favorecido;
    std::optional<PaginaBoleto> boleto;  // the slip sub-page
    std::optional<PaginaContas> contas;  // the bills and taxes with bar code sub-page
    std::vector<IndicadorLeitor> indicadores;
    // The PIX strip has the key type, the key and the account type only.
    bool pixSemQrCode = false;

    // Whether this is the page of a paying bank and remittance layout (compared exactly).
    bool escolhidoPor(qlonglong banco, const QString& leiautePagfor) const {
        if (banco != codigo) return false;
        return !cnab240 || *cnab240 == (leiautePagfor == regras::kLeiauteCnab240);
    }
};

}  // namespace korva::modalidades
