#include "orders/transitions/Transicao.h"

#include "orders/Situacao.h"

#include <QCoreApplication>

namespace korva::orders::transicao {

Passo PassoDe(Comando c, const QString& situacao) {
    const QString s = situacao.trimmed();
    switch (c) {
        case Comando::Fechar:
            if (s == situacao::Fechada)
                return {QStringLiteral("DESFAZER_FECHAR"),
                        QCoreApplication::translate("Transicao", "Deseja desfazer o fechamento?"),
                        true};
            return {QStringLiteral("FECHAR"),
                    QCoreApplication::translate("Transicao", "Deseja fechar a ordem selecionada?"),
                    false};
        case Comando::Cancelar:
            if (s == situacao::Cancelada)
                return {QStringLiteral("DESFAZER_CANCELAR"),
                        QCoreApplication::translate("Transicao", "Deseja desfazer o cancelamento?"),
                        true};
            return {
                QStringLiteral("CANCELAR"),
                QCoreApplication::translate("Transicao", "Deseja cancelar a ordem selecionada?"),
                false};
        case Comando::Calcular:
            if (s == situacao::Calculada)
                return {QStringLiteral("DESFAZER_CALCULAR"),
                        QCoreApplication::translate("Transicao",
                                                    "Deseja desfazer o calculo de acerto?"),
                        true};
            return {
                QStringLiteral("CALCULAR"),
                QCoreApplication::translate("Transicao", "Deseja calcular a ordem selecionada?"),
                false};
        case Comando::Aprovar:
            if (s == situacao::Aprovada)
                return {QStringLiteral("DESFAZER_APROVAR"),
                        QCoreApplication::translate("Transicao", "Deseja desfazer aprovação?"),
                        true};
            return {QStringLiteral("APROVAR"),
                    QCoreApplication::translate("Transicao", "Deseja aprovar a ordem selecionada?"),
                    false};
    }
    return {};
}

QString BlocoProcedimento(const QString& procedimento) {
    const QString p = procedimento.toLower();
    const QString empresa =
        p == u"calcular" ? QStringLiteral(", CAST(:CODIGO_EMPRESA AS numeric)") : QString();
    return QStringLiteral(
               "CALL korva_pec.pkg_ordem_compra_gado__%1(CAST(:ID_ORDEM_COMPRA_GADO AS "
               "numeric)%2)")
        .arg(p, empresa);
}

QString MsgSomaPagamento(const std::optional<Decimal>& soma) {
    const Decimal s = soma.value_or(Decimal());
    if (s >= Decimal(100)) return {};
    return QCoreApplication::translate(
               "Transicao",
               "Somente é permitido fazer o fechamento da ordem de compra caso o "
               "percentual de pagamento seja igual a 100%! \rPercentual informado na "
               "Ordem de Compra: %1%!")
        .arg(s.normalized().toLocalString());
}

bool ParametrizacaoCoerente(int aprovacaoPrecoAcimaWf, int validarCotaOc,
                            int aprovacaoOrdemCompra) {
    return !(aprovacaoPrecoAcimaWf == 1 && validarCotaOc == 2 && aprovacaoOrdemCompra == 0);
}

Seguimento SeguimentoDoFechamento(bool precoAcimaDaTabela, int validarCotaOc,
                                  int aprovacaoPrecoAcimaWf) {
    if (precoAcimaDaTabela) return Seguimento::Justificar;
    if (validarCotaOc == 2 && aprovacaoPrecoAcimaWf == 1) return Seguimento::AprovarAutomatico;
    return Seguimento::Fechar;
}

}  // namespace korva::orders::transicao
