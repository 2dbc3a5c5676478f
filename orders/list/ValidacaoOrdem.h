#pragma once
// The checks of an order row before it is saved, in the order the save runs them, over the
// facts gathered for the row (one statement, ValidacaoOrdemSql.h). The first refusal ends the
// list; when every check passes, the derived values and the side writes to run are returned.
// Nothing here writes: the caller applies the result after the whole list has passed.
#include "platform/db/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace korva::orders {

// The latest block-history row of a property.
struct BloqueioPropriedade {
    bool bloqueada = false;  // TIPO 'B' without approval 'A'
    QString motivo;
};

struct ContratoMp {
    qint64 idContratoMp = 0;
    QDate dataVigenciaInicial, dataVigenciaFinal;
    std::optional<double> diasMediaIndicadores;
};

// What the rules read. "Mudou" means the old and the current value differ (null is a value).
struct FatosOrdem {
    bool atualizandoSituacao = false;  // a transition refreshes the situation: nothing checked
    bool inserindo = false;
    bool pecuaristaMudou = false, propriedadeMudou = false, dataAbateMudou = false,
         destinoMudou = false, idPecuaristaMudou = false;
    QString numero;            // "Número Ordem Compra"
    qint64 codigoEmpresa = 0;  // the order's company

    bool existeEscalaFechada = false;                    // 1
    QString situacaoArmazenada, situacaoAntiga;          // 2 (stored: empty counts as PE)
    bool temPecuarista = false, temPropriedade = false;  // 3, 4
    bool recebimentoDoPecuarista =
        false;  // 5: first reception is of the main supplier, same rancher
    // 6
    bool consultaSefaz = false;  // VerificaConsultaSefaz("OCORIGINACAO", company, 0)
    bool temCadastroSefaz = false;
    QString documento, uf, tipoEntidade;
    // 8
    qint64 idProprietario = 0, idPropriedade = 0;
    bool propriedadeDoProprietario = true;
    bool faturada = false;  // 10
    // 11
    bool utilizaValidade = false, janelaVisivel = false;
    std::optional<QDate> dataValidade;
    QDate dataAbate;
    // 12
    BloqueioPropriedade bloqueio, bloqueioRecebimento;
    qint64 idPropriedadeRecebimento = 0;  // null taken as 0
    // 13
    std::optional<QDate> dataAbaixo, dataAcima;
    int outrasNoDia = 0;  // 14
    // 15
    QString nomePecuarista, nomeAssessor, cabeca;
    bool validaCar = false, carNulo = false;                // 16
    bool informarComprador = false, compradorNulo = false;  // 17
    bool temParametroOrdem = false, temParametros = false;  // 18, 19
    bool terceiroOk = true;                                 // 20
    QString codigoPecuarista;
    bool rastreado = false, utilizaRastreabilidade = false, siglaNula = false;  // 21
    bool habilitadoUe = false, destinoVazio = false;                            // 22
    bool assessorInformado = false, assessorAtivo = true;                       // 23
    bool pecuaristaInformado = false, pecuaristaAtivo = true;                   // 24
    // 25
    bool exigeConferencia = false, recebimentoSemConferencia = false;
    QString sigla;
    // 26
    int validarCotaOc = 0;
    bool precoOriginacaoNulo = true;
    std::optional<qint64> tabelaPreco;
    QDate dataFiltroPreco;
    // 28
    bool ativaAlcada = false, modificando = false;
    std::optional<qint64> idModificaOc;
    // 29
    int utilizaContratoMp = 0;
    std::optional<ContratoMp> contrato;
};

// What the rules ask on their way, only when their rule comes to it.
struct ConsultasOrdem {
    // The registry status of the document (0 active, 1 not active, -1 no answer, 9 no
    // communication).
    std::function<int(const QString& documento, const QString& uf, qint64 empresa)> consultaCnpj;
    // The helpers of rule 7; each answers false on a database error.
    std::function<bool()> semAcerto, recebimentoComDonoAntigo, existeNotaEntrada;
    // A Yes/No question; true for Yes.
    std::function<bool(const QString&)> pergunta;
};

enum class TipoRecusa {
    Aviso,       // warning dialog
    Erro,        // error dialog
    Caixa,       // message box "Atenção" with the warning icon
    Silenciosa,  // nothing more to show
};

struct Recusa {
    int regra = 0;
    QString mensagem;
    TipoRecusa tipo = TipoRecusa::Aviso;
    QString foco;  // control of the detail window to focus, when any
};

// What a passed list leaves to do, in the save's transaction.
struct EfeitosOrdem {
    std::optional<int> campoResource;         // 14
    QString textoCalendario;                  // 15
    std::optional<qint64> idPrecoOriginacao;  // 26
    std::optional<ContratoMp> contrato;       // 29
    bool reescreveRecebimentos = false;       // 7: receptions and producer invoices follow
    bool reprocessaAlcada = false;            // 28
};

struct ResultadoValidacao {
    std::optional<Recusa> recusa;
    EfeitosOrdem efeitos;
    int statusSefaz = 0;    // 0 when no query ran
    bool verificou = true;  // false while a transition refreshes the situation
};

ResultadoValidacao ValidaOrdem(const FatosOrdem& f, const ConsultasOrdem& c);

// The calendar's plain text of an order (shown until the list is read again), kept in
// Portuguese like the list's own; the calendar shows it in the module's language.
QString TextoCalendario(const QString& numero, const QString& pecuarista, const QString& assessor,
                        const QString& cabeca);

// The message of the slaughter-date window.
QString MensagemJanelaAbate(const QDate& abaixo, const QDate& acima);

}  // namespace korva::orders
