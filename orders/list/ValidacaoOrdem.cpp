/*
 * Runs the numbered rules over the facts of one order row and yields either the first refusal or
 * the effects the save has to apply. ValidaOrdem wraps facts, callbacks and result in a Contexto
 * and walks the table in regras(); a step returns an empty Passo to go on or a Recusa to stop.
 * Steps influence each other only through the shared result: rule 6 leaves statusSefaz for rule 7,
 * while rules 7, 14, 15, 26, 28 and 29 fill the effects. The registry, the helper queries and the
 * user are reached through the callbacks in ConsultasOrdem.
 */
#include "orders/list/ValidacaoOrdem.h"

#include "orders/Situacao.h"

#include <QCoreApplication>
#include <vector>

namespace korva::orders {

namespace {

// Holds references only, so facts, callbacks and result must outlive it; ValidaOrdem keeps all of
// them alive for one run. Steps write through r, and later steps see what they set.
struct Contexto {
    const FatosOrdem& f;
    const ConsultasOrdem& c;
    ResultadoValidacao& r;
    bool editando() const { return !f.inserindo; }
};

using Passo = std::optional<Recusa>;
using Verifica = Passo (*)(Contexto&);

// Builds a filled Passo, which ends the run; a step that passes returns {} instead. Without a
// focus name foco stays an empty string, so there is no control to focus.
Passo recusa(int regra, const QString& texto, TipoRecusa tipo = TipoRecusa::Aviso,
             const char* foco = nullptr) {
    return Recusa{regra, texto, tipo, foco ? QString::fromLatin1(foco) : QString()};
}

const QString kProcedencia = QStringLiteral("DBEdt_Procedencia");

// Both change flags are false on an insert, since ColetaFatos sets them for edits only. A closed
// schedule therefore stops only an existing order that changes rancher or property.
Passo escalaFechada(Contexto& x) {
    if (x.f.existeEscalaFechada && (x.f.pecuaristaMudou || x.f.propriedadeMudou))
        return recusa(1, QCoreApplication::translate(
                             "ValidacaoOrdem",
                             "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para "
                             "essa Ordem de Compra, não será possivel alterar Pecuarista e "
                             "Propriedade Rural."));
    return {};
}

// Optimistic concurrency check: the situation now in the table is compared with the one the row
// was loaded with. Loaded as PE and meanwhile stored as CA, the two differ and the save is
// refused.
Passo situacaoConcorrente(Contexto& x) {
    if (!x.editando()) return {};
    const QString armazenada =
        x.f.situacaoArmazenada.isEmpty() ? situacao::Pendente : x.f.situacaoArmazenada;
    if (armazenada != x.f.situacaoAntiga)
        return recusa(
            2, QCoreApplication::translate("ValidacaoOrdem",
                                           "ATENÇÃO! Operação Cancelada, a situação desta Ordem de "
                                           "Compra foi atualizada por Outro processo!"));
    return {};
}

// Tests for null, not for zero: a rancher code of 0 passes here, and rule 24 then treats it as not
// informed.
Passo pecuarista(Contexto& x) {
    if (!x.f.temPecuarista)
        return recusa(3,
                      QCoreApplication::translate("ValidacaoOrdem",
                                                  "ATENÇÃO! É necessário informar o Pecuarista!"),
                      TipoRecusa::Aviso, "DBEdit2");
    return {};
}

// Rule 27 counts on this check having run: it compares two ids in which null reads as 0, so two
// missing properties would look equal there.
Passo propriedade(Contexto& x) {
    if (!x.f.temPropriedade)
        return recusa(4,
                      QCoreApplication::translate(
                          "ValidacaoOrdem", "ATENÇÃO! É necessário informar a Propriedade Rural!"),
                      TipoRecusa::Aviso, "DBEdit3");
    return {};
}

// Only a change of rancher or property can clash with a reception of another supplier.
Passo recebimentoOutroFornecedor(Contexto& x) {
    if (!x.editando() || !(x.f.pecuaristaMudou || x.f.propriedadeMudou)) return {};
    if (x.f.recebimentoDoPecuarista)
        return recusa(
            5,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "Já existe Recebimento para essa Ordem de Compra !\r\nPara "
                                        "alterar o Pecuarista e/ou Propriedade da Ordem de Compra, "
                                        "desmarque primeiro o flag de Fornecedor diferente no "
                                        "Recebimento!"),
            TipoRecusa::Caixa);
    return {};
}

// Queries the registry only for a new order or a changed property, with the company's switch on
// and an entity of type J. The early returns leave statusSefaz at 0, which lets rule 7 run.
Passo cadastroSefaz(Contexto& x) {
    if (!(x.f.inserindo || x.f.propriedadeMudou) || !x.f.consultaSefaz) return {};
    if (!x.f.temCadastroSefaz || x.f.tipoEntidade != u"J") return {};
    // Without a callback the status is -1, as if nothing had answered, so the order is refused
    // rather than passed unchecked.
    const int status =
        x.c.consultaCnpj ? x.c.consultaCnpj(x.f.documento, x.f.uf, x.f.codigoEmpresa) : -1;
    // Stored before the tests, so the caller gets the status together with a refusal too. A 9
    // matches neither test and passes here, but as it is not 0 it makes rule 7 return early.
    x.r.statusSefaz = status;
    if (status == 1)
        return recusa(
            6,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, "
                                        "verifique e tente novamente."),
            TipoRecusa::Aviso, "DBEdit2");
    if (status == -1)
        return recusa(
            6, QCoreApplication::translate("ValidacaoOrdem",
                                           "ATENÇÃO! Não foi possível verificar o status do CNPJ. "
                                           "Algum problema de conexão ocorreu. Por favor, tente "
                                           "novamente mais tarde."));
    return {};
}

// Decides whether the receptions and producer invoices must take over the new rancher or property.
// It reads the status left by rule 6, so it has to stay behind that rule in the table.
Passo recebimentosSeguemCabecalho(Contexto& x) {
    if (!x.editando() || x.r.statusSefaz != 0 || !(x.f.pecuaristaMudou || x.f.propriedadeMudou))
        return {};
    // An unset callback counts as false; without semAcerto the rule ends before any question is
    // asked.
    auto chama = [](const std::function<bool()>& fn) { return fn ? fn() : false; };
    if (!chama(x.c.semAcerto)) return {};
    // One hit is enough to ask, so the invoice query runs only when no reception with the old
    // owner was found.
    if (!chama(x.c.recebimentoComDonoAntigo) && !chama(x.c.existeNotaEntrada)) return {};
    const bool sim =
        x.c.pergunta && x.c.pergunta(QCoreApplication::translate(
                            "ValidacaoOrdem",
                            "Será necessário atualizar o Pecuarista e/ou Propriedade em "
                            "todos os Recebimentos e Notas Fiscais desta Ordem de Compra. "
                            "Deseja continuar?"));
    // Silent, because the user has just answered No. A missing pergunta callback counts as No as
    // well.
    if (!sim) return recusa(7, QString(), TipoRecusa::Silenciosa);
    // Only a request: AplicaEfeitos runs the updates, and a refusal by a later rule drops it.
    x.r.efeitos.reescreveRecebimentos = true;
    return {};
}

// An id of 0 means no value. Without the two zero tests a missing owner would be refused, because
// the query finds no property that belongs to it.
Passo propriedadeDoPecuarista(Contexto& x) {
    if (x.f.idProprietario != 0 && x.f.idPropriedade != 0 && !x.f.propriedadeDoProprietario)
        return recusa(
            8, QCoreApplication::translate("ValidacaoOrdem",
                                           "ATENÇÃO! A proriedade rural informada não pertence a "
                                           "este produtor."));
    return {};
}

// The fact is a minimum over the order's slaughter lots, so a single lot that is not yet released
// for invoicing lets the order pass.
Passo faturada(Contexto& x) {
    if (x.f.faturada)
        return recusa(
            10, QCoreApplication::translate(
                    "ValidacaoOrdem", "Operação não Permitida!\r\nOrdem de Compra Faturada!"));
    return {};
}

// A validity date equal to the slaughter date passes, one day earlier is refused. New orders are
// not judged.
Passo validade(Contexto& x) {
    if (!x.editando() || !x.f.utilizaValidade || !x.f.janelaVisivel) return {};
    // An empty validity date is the zero date, earlier than any slaughter.
    if (!x.f.dataValidade || *x.f.dataValidade < x.f.dataAbate)
        return recusa(11, QCoreApplication::translate(
                              "ValidacaoOrdem",
                              "Operação não Permitida!\r\nA Data do Abate não poderá "
                              "ser maior que a Data de Validade da Ordem de Compra!"));
    return {};
}

// The negotiated property is judged first, so when both are blocked its reason is the one shown.
// Id 0 means no reception property, whose block is then ignored.
Passo bloqueio(Contexto& x) {
    auto caixa = [](const BloqueioPropriedade& b) {
        return recusa(12,
                      QCoreApplication::translate(
                          "ValidacaoOrdem", "Atenção! Propriedade Rural Bloqueada!\rMotivo: ") +
                          b.motivo,
                      TipoRecusa::Caixa);
    };
    if (x.f.bloqueio.bloqueada) return caixa(x.f.bloqueio);
    if (x.f.idPropriedadeRecebimento != 0 && x.f.bloqueioRecebimento.bloqueada)
        return caixa(x.f.bloqueioRecebimento);
    return {};
}

// Both ends are allowed: with a limit of 30 days the slaughter may lie up to 30 days before or
// after the current date. Unset bounds mean no configured limit, and the rule passes.
Passo janelaAbate(Contexto& x) {
    if (!x.f.dataAbaixo || !x.f.dataAcima) return {};
    if (x.f.dataAbate > *x.f.dataAcima || x.f.dataAbate < *x.f.dataAbaixo)
        return recusa(13, MensagemJanelaAbate(*x.f.dataAbaixo, *x.f.dataAcima), TipoRecusa::Aviso,
                      "MerlokDBDateTimeEdit2");
    return {};
}

// The count of other orders on the same slaughter day serves as a zero-based position: with 3
// others the value is 3. An edit that keeps its date leaves the effect unset and the stored
// position alone.
Passo posicaoCalendario(Contexto& x) {
    if (x.f.inserindo || x.f.dataAbateMudou) x.r.efeitos.campoResource = x.f.outrasNoDia;
    return {};
}

// Sets the text without a condition, because AplicaEfeitos also writes it without one.
Passo textoCalendario(Contexto& x) {
    x.r.efeitos.textoCalendario =
        TextoCalendario(x.f.numero, x.f.nomePecuarista, x.f.nomeAssessor, x.f.cabeca);
    return {};
}

// The switch comes from the order-parameter row. Without that row it is false here and in rule 17,
// and rule 18 then reports the missing row.
Passo cadastroAmbiental(Contexto& x) {
    if (x.f.carNulo && x.f.validaCar)
        return recusa(
            16, QCoreApplication::translate("ValidacaoOrdem",
                                            "Não é possivel efetuar a compra para este pecuarista! "
                                            "\r\nA propriedade rural não possui o Cadastro "
                                            "Ambiental."));
    return {};
}

Passo comprador(Contexto& x) {
    if (x.f.compradorNulo && x.f.informarComprador)
        return recusa(
            17, QCoreApplication::translate("ValidacaoOrdem",
                                            "Não é possivel efetuar a compra para este pecuarista! "
                                            "\r\nA propriedade rural não possui o Comprador "
                                            "Informado."));
    return {};
}

QString empresa(const FatosOrdem& f) {
    return QString::number(f.codigoEmpresa);
}

// Rules 26 and 29 take their modes from this same row, so they can rely on its presence.
Passo parametrosOrdem(Contexto& x) {
    if (!x.f.temParametroOrdem)
        return recusa(
            18, QCoreApplication::translate("ValidacaoOrdem",
                                            "Não existe parametros de Ordem de Compra de Gado "
                                            "configurado para a empresa ") +
                    empresa(x.f) + u'.');
    return {};
}

// Without this row rules 11 and 13 have already passed, their switch being off and their bounds
// unset; the gap is reported here.
Passo parametrosCompra(Contexto& x) {
    if (!x.f.temParametros)
        return recusa(
            19, QCoreApplication::translate("ValidacaoOrdem",
                                            "Não existe parametros de Compra de Gado configurado "
                                            "para a empresa ") +
                    empresa(x.f) + u'.');
    return {};
}

// Can refuse only orders of slaughter type T with a rancher code above 0; for the others the query
// answers 1.
Passo estoqueTerceiro(Contexto& x) {
    if (!x.f.terceiroOk)
        return recusa(20,
                      QCoreApplication::translate(
                          "ValidacaoOrdem",
                          "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de "
                          "Terceiro\" para o Pecuarista ") +
                          x.f.codigoPecuarista + QStringLiteral(" - ") + x.f.nomePecuarista,
                      TipoRecusa::Aviso, "DBEdit2");
    return {};
}

// Either the order's own mark or the system-wide setting is enough to demand an origin.
Passo rastreabilidade(Contexto& x) {
    if ((x.f.rastreado || x.f.utilizaRastreabilidade) && x.f.siglaNula)
        return recusa(
            21,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "Atenção! O sistema está configurado para \"Utilizar "
                                        "Rastreabilidade\", portanto é obrigatório informar a "
                                        "procedência para todas as compras efetuadas, mesmo não "
                                        "sendo animais Rastreados!"),
            TipoRecusa::Aviso, "DBEdt_Procedencia");
    return {};
}

Passo uniaoEuropeia(Contexto& x) {
    if (x.f.habilitadoUe && x.f.destinoVazio)
        return recusa(
            22,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "A empresa da Ordem de Compra está com o parâmetro "
                                        "\"Habilitado Exportação para União Européia\" marcado.\rÉ "
                                        "obrigatório informar a PROCEDÊNCIA neste caso."),
            TipoRecusa::Aviso, "DBEdt_Procedencia");
    return {};
}

// An adviser whose entity row is not found counts as inactive, so the informed test is needed: an
// order without an adviser would otherwise be refused.
Passo assessorAtivo(Contexto& x) {
    if (x.f.assessorInformado && !x.f.assessorAtivo)
        return recusa(
            23,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "Atenção! Esse Assessor Pecuário encontra-se inativado no "
                                        "Sistema. Verificar o Cadastro de Entidades! "),
            TipoRecusa::Erro);
    return {};
}

Passo pecuaristaAtivo(Contexto& x) {
    if (x.f.pecuaristaInformado && !x.f.pecuaristaAtivo)
        return recusa(24,
                      QCoreApplication::translate(
                          "ValidacaoOrdem",
                          "Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                          "Verificar o Cadastro de Entidades! "),
                      TipoRecusa::Erro);
    return {};
}

// The origin's signature check: an origin that asks for the signature conference is refused
// while the order has receptions whose signature documents were not accepted.
Passo ValidaConferenciaAssinatura(Contexto& x) {
    // An edit that keeps its destination is not judged again.
    if (!x.f.exigeConferencia || !(x.f.inserindo || x.f.destinoMudou)) return {};
    if (x.f.recebimentoSemConferencia)
        return recusa(25, QCoreApplication::translate(
                              "ValidacaoOrdem",
                              "Atenção! Não é permitido informar a Procedência %1 pois a Ordem de "
                              "Compra %2 possui Recebimento sem Conferência de Assinatura ou com "
                              "a Documentação Recusada.")
                              .arg(x.f.sigla, x.f.numero));
    return {};
}

// Applies in mode 2 only. A new order needs a valid price table and takes its id; an edit is not
// refused here.
Passo tabelaPreco(Contexto& x) {
    if (x.f.validarCotaOc != 2) return {};
    if (x.f.inserindo) {
        if (!x.f.tabelaPreco)
            return recusa(26,
                          QCoreApplication::translate(
                              "ValidacaoOrdem",
                              "Atenção! Não existe tabela de Preço vigente na data %1. Por favor "
                              "verifique!")
                              .arg(x.f.dataFiltroPreco.toString(QStringLiteral("dd/MM/yyyy"))),
                          TipoRecusa::Erro);
        x.r.efeitos.idPrecoOriginacao = x.f.tabelaPreco;
    } else if (x.f.precoOriginacaoNulo && x.f.tabelaPreco) {
        // Fills a gap only: an order that already has a price id keeps it, even when the query now
        // finds another table.
        x.r.efeitos.idPrecoOriginacao = x.f.tabelaPreco;
    }
    return {};
}

Passo propriedadeRecebimento(Contexto& x) {
    if (x.f.idPropriedadeRecebimento == x.f.idPropriedade)
        return recusa(
            27,
            QCoreApplication::translate("ValidacaoOrdem",
                                        "Atenção! A Propriedade Rural do Recebimento não pode ser "
                                        "igual a da Negociação. Por favor verifique!"),
            TipoRecusa::Erro);
    return {};
}

Passo alcadaModificada(Contexto& x) {
    // The optional is tested before it is read; an id of 0 triggers no reprocessing.
    if (x.f.ativaAlcada && x.f.modificando && x.f.idModificaOc && *x.f.idModificaOc > 0)
        x.r.efeitos.reprocessaAlcada = true;
    return {};
}

// Looks for a contract only when something that selects it may have changed: rancher, property or
// slaughter date. When none was found the effect stays unset, and AplicaEfeitos leaves the order's
// contract fields as they are.
Passo contrato(Contexto& x) {
    if (x.f.utilizaContratoMp != 1 && x.f.utilizaContratoMp != 2) return {};
    if (!(x.f.inserindo || x.f.idPecuaristaMudou || x.f.propriedadeMudou || x.f.dataAbateMudou))
        return {};
    if (x.f.contrato) x.r.efeitos.contrato = x.f.contrato;
    return {};
}

// Rule 9 (reading the block history) is a fact of rule 12.
const std::vector<std::pair<int, Verifica>>& regras() {
    // Position decides the order of the run. The number is a label that ValidaOrdem does not use;
    // each refusal carries its own, so keep the two equal when adding a rule. The table is built
    // once, on the first call.
    static const std::vector<std::pair<int, Verifica>> r = {
        {1, escalaFechada},
        {2, situacaoConcorrente},
        {3, pecuarista},
        {4, propriedade},
        {5, recebimentoOutroFornecedor},
        {6, cadastroSefaz},
        {7, recebimentosSeguemCabecalho},
        {8, propriedadeDoPecuarista},
        {10, faturada},
        {11, validade},
        {12, bloqueio},
        {13, janelaAbate},
        {14, posicaoCalendario},
        {15, textoCalendario},
        {16, cadastroAmbiental},
        {17, comprador},
        {18, parametrosOrdem},
        {19, parametrosCompra},
        {20, estoqueTerceiro},
        {21, rastreabilidade},
        {22, uniaoEuropeia},
        {23, assessorAtivo},
        {24, pecuaristaAtivo},
        {25, ValidaConferenciaAssinatura},
        {26, tabelaPreco},
        {27, propriedadeRecebimento},
        {28, alcadaModificada},
        {29, contrato},
    };
    return r;
}

}  // namespace

// Runs the rules until one refuses. The caller has to look at both recusa and verificou before it
// applies the effects.
ResultadoValidacao ValidaOrdem(const FatosOrdem& f, const ConsultasOrdem& c) {
    ResultadoValidacao r;
    // No refusal does not mean passed here, hence verificou. The effects are empty, and applying
    // them would overwrite the calendar text with an empty string.
    if (f.atualizandoSituacao) {
        r.verificou = false;
        return r;
    }
    Contexto x{f, c, r};
    for (const auto& [numero, verifica] : regras()) {
        if (auto recusa = verifica(x)) {
            r.recusa = std::move(recusa);
            // Drops what earlier rules had set: if rule 14 stored a position and rule 16 refuses,
            // nothing is left to apply. statusSefaz is kept.
            r.efeitos = {};
            return r;
        }
    }
    return r;
}

// Order 12 with 40 head gives the lines "O.C: Nº 12", "Pec: ...", "Ass: ..." and "Cabeças: 40". An
// empty head count leaves its label with nothing after it.
QString TextoCalendario(const QString& numero, const QString& pecuarista, const QString& assessor,
                        const QString& cabeca) {
    return QStringLiteral("O.C: Nº ") + numero + QStringLiteral("\r\nPec: ") + pecuarista +
           QStringLiteral("\r\nAss: ") + assessor + QStringLiteral("\r\nCabeças: ") + cabeca;
}

// Both dates go into one arg call, the lower bound as %1 and the upper as %2, printed day first.
QString MensagemJanelaAbate(const QDate& abaixo, const QDate& acima) {
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QCoreApplication::translate("ValidacaoOrdem",
                                       "A Data do Abate deve estar entre: %1 A %2")
        .arg(abaixo.toString(formato), acima.toString(formato));
}

}  // namespace korva::orders
