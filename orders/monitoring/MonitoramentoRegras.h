#pragma once
// The monitoring rules that need no screen: which request of a property is open, what the
// request buttons say, and which TAC number of the order an answer fills.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace korva::orders::monitoramento {

// A row of the request list, as the rules read it (newest first in the list).
struct Linha {
    qint64 propriedade = 0;
    int situacao = -1;  // SITUACAO_SOLICITACAO, -1 when null
    QString idSolicitacao, idMonitoramento;
};

// The open request of the property: its newest row when that row reached the service (it has
// a request id) and is open (0) or in analysis (1). The row's index, or -1.
int SolicitacaoAberta(const std::vector<Linha>& linhas, qint64 propriedade);

inline const QString kSolicitar = QStringLiteral("Solicitar Monitoramento");
inline const QString kConsultar = QStringLiteral("Consultar Monitoramento");
// The caption of the property's request button: "Consultar" while it has an open request
// (the click re-reads it), else "Solicitar" (the click places a new one).
QString LegendaBotao(const std::vector<Linha>& linhas, qint64 propriedade);

// Which TAC number an answer for the property fills: the order's own for the order's
// property, the receiving one for the receiving property, none for any other.
enum class Tac { Nenhum, Ordem, Recebimento };
Tac TacDaPropriedade(qint64 propriedade, qint64 propriedadeOrdem, qint64 propriedadeRecebimento);
// The order-row column of that number (empty for none).
QString ColunaTac(Tac t);

}  // namespace korva::orders::monitoramento
