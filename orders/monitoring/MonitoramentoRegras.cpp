#include "orders/monitoring/MonitoramentoRegras.h"

namespace korva::orders::monitoramento {

int SolicitacaoAberta(const std::vector<Linha>& linhas, qint64 propriedade) {
    if (propriedade == 0) return -1;
    for (int i = 0; i < int(linhas.size()); ++i) {
        const Linha& l = linhas[size_t(i)];
        if (l.propriedade != propriedade) continue;
        const bool aberta = (l.situacao == 0 || l.situacao == 1) && !l.idSolicitacao.isEmpty();
        return aberta ? i : -1;
    }
    return -1;
}

QString LegendaBotao(const std::vector<Linha>& linhas, qint64 propriedade) {
    return SolicitacaoAberta(linhas, propriedade) >= 0 ? kConsultar : kSolicitar;
}

Tac TacDaPropriedade(qint64 propriedade, qint64 propriedadeOrdem, qint64 propriedadeRecebimento) {
    if (propriedade == 0) return Tac::Nenhum;
    if (propriedade == propriedadeOrdem) return Tac::Ordem;
    if (propriedade == propriedadeRecebimento) return Tac::Recebimento;
    return Tac::Nenhum;
}

QString ColunaTac(Tac t) {
    switch (t) {
        case Tac::Ordem:
            return QStringLiteral("NUMERO_MONITORAMENTO_TAC");
        case Tac::Recebimento:
            return QStringLiteral("NUMERO_MONIT_TAC_RECEB");
        case Tac::Nenhum:
            break;
    }
    return {};
}

}  // namespace korva::orders::monitoramento
