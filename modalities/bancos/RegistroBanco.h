#pragma once
// What the modality window knows of one paying bank, in one record: the code and remittance
// layout that pick its page, its page descriptor, its step of the layout pass (a table of
// branches or a list scheme), the favoured-party panels the pass's common tail reads, its slip
// and bills pages, the reader's indicators beside their bar-code fields, and what the window
// does with its page (the controls a showing resets, the supplier-bank exit, the save's and
// the supplier update's PIX rules, the rule of its payment-form list, a fixed payment-form list
// that gives the form, a sub-page that follows the form). Each bank fills its own record in its
// file of modalities/bancos/; the registry (Bancos.h) lists them; the engines of layout/, pages/,
// codes/ and window/ read the records and keep no table of banks.
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PaginaLista.h"
#include "modalities/layout/PassoTabela.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/PaginaBanco.h"
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <array>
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

// The account-credit exit of the supplier bank on this page: the bank's name goes into
// BANCO_CREDITO.
struct SaidaBancoCredito {
    // Set: a bank not in the register is refused with this message (and an empty bank leaves
    // BANCO_CREDITO as it is); unset: the name is written, empty for a bank not registered.
    std::optional<TextoTraduzivel> recusa;
    // An empty bank leaves BANCO_CREDITO as it is (else it is emptied).
    bool nomeFicaSemBanco = false;
    // A supplier bank that is the paying bank itself empties CODIGO_COMPENSACAO.
    bool semCompensacaoNoProprioBanco = false;
    // The credit edit whose exit every showing runs while the record has a supplier bank and
    // a payment form other than PIX; empty: none.
    QString editAoMostrar;
};

// One sub-page choice by payment form of a page whose sub-page follows the form in code
// (SubPaginasDaForma): the sub-page shown, its caption, whether the value is editable, and
// which of the four account fields (branch, branch digit, account, account digit) are
// editable.
struct SubPaginaForma {
    QString subPagina;
    std::optional<QString> legenda;
    std::optional<bool> valorEditavel;
    std::optional<std::array<bool, 4>> contas;
    // PagFor: the document type ("Tipo de Documento") shown, the balance-inquiry hour shown.
    std::optional<bool> tipoDocumento, horaConsulta;
    bool doc = false;         // the DOC/TED kind and purposes are enabled
    bool saidaBanco = false;  // the slip sub-page's supplier-bank exit runs
    bool inssHsbc = false;    // the HSBC INSS code shown (purpose read-only)
    // An edit a changeable record's showing of this form empties, and the document type a new
    // record then takes (TIPO_DOCUMENTO); empty: none.
    QString limpa, tipoDocumentoNovo;
};

// A page whose sub-page follows the payment form in code rather than through the layout pass:
// the choice of each form, whether only the chosen sub-page's tab shows, the supplier-bank edit
// and label of the slip sub-page's exit (SubPaginaForma::saidaBanco), and the details the
// window sets beside (the document type, balance hour and DOC choices of the PagFor page; the
// INSS code controls of the sub-page named).
struct SubPaginasDaForma {
    std::optional<SubPaginaForma> (*daForma)(const QString& forma) = nullptr;
    bool soAbaDaForma = false;
    QString editBanco, rotuloBanco;
    enum class Detalhes { DocumentoHoraDoc, CodigoInss };
    Detalhes detalhes = Detalhes::DocumentoHoraDoc;
    QString subPaginaDetalhes;  // CodigoInss: the sub-page that has them
};

struct RegistroBanco {
    int codigo = 0;
    // Bank 237 only: true for the CNAB 240 page, false for the other layouts; unset for the
    // others.
    std::optional<bool> cnab240;
    // The page's value for the rules keyed by page (its fixed list's entries in
    // rules/data/formas_lancamento.json, its INSS code field below); SemRegras for a page
    // without any.
    regras::PaginaBanco pagina = regras::PaginaBanco::SemRegras;
    // The change of the page's fixed payment-form list to the entry at `posicao`
    // (regras::kNenhumaEntrada: none chosen), as regras::MudaFormaLancamento runs it for the
    // page; the database serves the supplier's PIX key or bank where the rule reads them. Unset:
    // the page has no such list.
    void (*regraForma)(regras::Regra& r, int posicao, db::Database& db) = nullptr;
    // The page's INSS payment code field (its edit, lookup button and description text), which
    // the code rules of rules/CodigoPagamentoInss.cpp read; unset: the page has none.
    std::optional<regras::CampoCodigoInss> codigoInss;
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

    // What every showing of the window resets on this page: the bar-code entries it empties
    // and the layout choices it puts back on their first item.
    QStringList codBarLimpos, layoutsRepostos;
    // The supplier-bank lookups a title with its own favoured party disables.
    QStringList pesquisasFavorecido;
    // The favoured name edits whose exit makes a named favoured party a person ("F").
    QStringList editsNomeFavorecido;
    // The controls the page's showing takes the bold off, and the sub-pages whose showing takes
    // it off Real's clearing-house and service-type choices.
    QStringList semNegritoAoMostrar, abasFonteReal;
    SaidaBancoCredito credito;
    std::optional<SubPaginasDaForma> subPaginas;
    // A save is checked by the PIX rules of its clearing house, payment form, key type and key
    // (RecusaGravaBanrisul).
    bool confereSalvarPix = false;
    // "&Atualizar Fornecedor" writes the supplier's PIX key for the PIX forms, not the bank
    // account (AtualizaChavePix).
    bool atualizaChavePix = false;
    // A fixed payment-form list whose items stand for the payment forms: its items, in order,
    // and the rule that turns the chosen one (the record's DESCRICAO_MODALIDADE) into the form
    // and its defaults, which the window runs right before the pass. Unset: the list's entries
    // go through the page's `regraForma`, or the bank's lookup list.
    const QList<ItemFormaBB>& (*itensForma)() = nullptr;
    SaidaLayout (*setaForma)(const EntradaLayout&) = nullptr;

    // Whether this is the page of a paying bank and remittance layout (compared exactly).
    bool escolhidoPor(qlonglong banco, const QString& leiautePagfor) const {
        if (banco != codigo) return false;
        return !cnab240 || *cnab240 == (leiautePagfor == regras::kLeiauteCnab240);
    }
};

}  // namespace korva::modalidades
