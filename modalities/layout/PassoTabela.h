#pragma once
// The bank steps told as tables. A bank page is a sub-page control with one sub-page per kind
// of payment form, a favoured panel, a favoured-data panel and the tax panels; its step is a
// table of branches (payment forms → active sub-page, visible tabs, favoured panels, tax
// panels, further actions) and a list of rules that hold for every form of the bank. One
// engine applies any bank's table; the banks differ only in their data.
#include "modalities/layout/EstadoTela.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korva::modalidades {

// The sub-pages of a bank page, by what they hold.
enum class Papel { Credito, Boleto, Tributo, Ipva, Contas, Pix, Doc, Terceiro, Cheque, Dda };

// The tax panels of a tax sub-page, by the columns they hold.
enum class PainelTributo {
    Fgts,
    Exercicio,
    Parcela,
    Receita,
    OutrasEntidades,
    Inscricao,
    DividaAtiva,
    TipoServico,
    Honorario,
    CodigoPagamento,
    Referencia,
    TipoDocumento,
};

// What an action or a rule also asks of the record, the title or the screen.
enum class Condicao {
    Sempre,
    Inserindo,             // the record is being inserted
    Fgts,                  // PAGAMENTO_FGTS = 1 (a null reads as 0)
    SemFgts,               // PAGAMENTO_FGTS ≠ 1
    SemFavorecido,         // the title names no favoured party (CODIGO_FAVORECIDO 0 or null)
    BancoFornecedorOutro,  // CODIGO_BANCO_FORNECEDOR neither null nor the paying bank
    Visivel,               // the named control is shown, as the step has left it
};

struct Acao {
    enum Tipo { Mostra, Habilita, Legenda, Ativa, Grava, Chama };
    Tipo tipo = Mostra;
    QString alvo;    // control, page control, column or window operation
    QVariant valor;  // shown/enabled flag, caption, page, column value, operation argument
    Condicao quando = Condicao::Sempre;
    QString controleCondicao;  // the control of Condicao::Visivel
    // Mostra and Habilita: the flag is the condition's outcome (the action always runs).
    bool conforme = false;
};

Acao mostra(const QString& controle, bool visivel = true);
Acao esconde(const QString& controle);
Acao habilita(const QString& controle, bool habilitado = true);
Acao desabilita(const QString& controle);
Acao mostraConforme(const QString& controle, Condicao c);
Acao ativa(const QString& controlePaginas, const QString& pagina);
Acao grava(const QString& coluna, const QVariant& valor, Condicao quando = Condicao::Sempre);
Acao chama(const QString& operacao, const QString& argumento = {},
           Condicao quando = Condicao::Sempre, const QString& controleCondicao = {});

// Payment forms compared as text, one code against the items of a list (no trimming: a
// code is what the record holds).
using Codigos = QStringList;

// One row of a tax-panel table: the panels shown for its codes (the bank's other tax panels
// are hidden), the caption of the tax period label, the enabled state of the reference label
// and edit. Unset members leave the screen as it is.
struct LinhaTributo {
    Codigos codigos;
    QList<PainelTributo> mostrados;
    std::optional<QString> legendaExercicio;
    std::optional<bool> referenciaHabilitada;
};

// One branch of a bank's table.
struct RamoForma {
    Codigos codigos;
    std::optional<Papel> ativa;      // the sub-page made active; unset: unchanged
    QList<Papel> abas;               // tabs made visible; the bank's others are hidden...
    QList<Papel> abasInalteradas;    // ...except these, left as they are
    std::optional<bool> favorecido;  // the favoured panel; unset: unchanged
    std::optional<bool> dados;       // the favoured-data panel
    QString legenda;        // caption of the active sub-page (empty with comForma false: none)
    bool comForma = false;  // the caption ends with the text of the payment form
    bool tributos = false;  // the tax panels follow the bank's tax table
    // Bills with bar code that may be FGTS bills: the tax tab and the FGTS panel are shown
    // only for an FGTS bill, every other tax panel hidden.
    bool contaFgts = false;
    QList<Acao> tambem;  // after the layout of the branch, in order
};

// A rule that holds for every payment form: a property of controls set by whether the form
// is one of the codes (somente: true exactly for them; else true unless it is one of them),
// and'ed with a condition.
struct RegraForma {
    enum Propriedade { Visivel, Habilitado, Item };
    QStringList controles;
    Propriedade propriedade = Habilitado;
    QList<int> itens;  // Item: the option indexes
    Codigos codigos;
    bool somente = false;
    Condicao tambem = Condicao::Sempre;
};

// A bank page and its step.
struct PassoBanco {
    QString nome;                         // for reports: "Banco do Brasil", "Itaú", ...
    QString paginas;                      // the sub-page control
    QMap<Papel, QString> abas;            // the sub-pages
    QString favorecido, dadosFavorecido;  // empty: the page has none
    QMap<PainelTributo, QString> paineisTributo;
    QString legendaExercicio;         // the tax period label
    QStringList controlesReferencia;  // reference label and edit (enabled or disabled)
    QList<LinhaTributo> tributos;
    // The text a branch caption ends with: the one this combo shows, else the record's
    // DESCRICAO_MODALIDADE.
    QString comboForma;
    QList<Acao> inicio;
    QList<RamoForma> ramos;
    QList<RegraForma> regras;
    QList<Acao> fim;
};

// Builders of the tables.
RamoForma ramo(Codigos codigos, std::optional<Papel> ativa, QList<Papel> abas,
               std::optional<bool> favorecido, std::optional<bool> dados, QList<Acao> tambem = {});
RamoForma comTributos(RamoForma r);
RamoForma mantendo(RamoForma r, QList<Papel> abasInalteradas);
// The caption of the active sub-page: the text, followed by the form's when comForma.
RamoForma legendado(RamoForma r, const QString& texto, bool comForma = false);
RegraForma regra(QStringList controles, RegraForma::Propriedade p, Codigos codigos, bool somente,
                 Condicao tambem = Condicao::Sempre);
// Options of a group enabled exactly for the codes (somente) or unless the form is one of them.
RegraForma opcoes(const QString& grupo, QList<int> indices, Codigos codigos, bool somente = true);

// Runs a bank's step on the pass: the first branch whose codes hold the record's payment
// form, then the rules, then the closing actions.
void AplicaPasso(PassoLayout& passo, const PassoBanco& banco);

// Whether the condition holds now.
bool Vale(const PassoLayout& passo, Condicao c, const QString& controle = {});

}  // namespace korva::modalidades
