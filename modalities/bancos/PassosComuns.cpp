#include "modalities/bancos/PassosComuns.h"

#include <QCoreApplication>

namespace korva::modalidades::passos {

using P = Papel;
using T = PainelTributo;

const QString kExercicioDia =
    QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (DDMMAAAA)"));
const QString kExercicioMes =
    QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA)"));
RamoForma ContaComFgts() {
    RamoForma r =
        ramo({"11"}, P::Boleto, {P::Boleto}, true, false,
             {grava("FINALIDADE_DOC", "98", Condicao::SemFgts), chama(kCarregaCamposBoleto)});
    r.contaFgts = true;
    return r;
}

QMap<PainelTributo, QString> PaineisComFgts(const QString& fgts, const QString& exercicio,
                                            const QString& sufixo) {
    return {{T::Fgts, fgts},
            {T::Exercicio, exercicio},
            {T::Parcela, "pnlParcelaTributo" + sufixo},
            {T::Receita, "pnlReceitaTributo" + sufixo},
            {T::OutrasEntidades, "pnlValorOutrasEntidades" + sufixo},
            {T::Inscricao, "pnlIeTributo" + sufixo},
            {T::DividaAtiva, "pnlDividaAtivaTributo" + sufixo},
            {T::TipoServico, "pnlTipoServicoTributo" + sufixo}};
}

QList<LinhaTributo> TributosRealSantander(bool comIptu) {
    QList<LinhaTributo> l = {
        {{"16"}, {T::Exercicio, T::OutrasEntidades, T::TipoServico}, kExercicioDia, true},
        {{"17"}, {T::Exercicio, T::OutrasEntidades, T::TipoServico}, kExercicioMes, false},
        {{"18"},
         {T::Exercicio, T::Receita, T::OutrasEntidades, T::TipoServico},
         kExercicioDia,
         std::nullopt},
        {{"22", "23", "24"},
         {T::Exercicio, T::Parcela, T::Inscricao, T::DividaAtiva, T::TipoServico},
         kExercicioMes,
         std::nullopt},
    };
    if (comIptu) l.append({{"19"}, {T::TipoServico}, std::nullopt, std::nullopt});
    return l;
}

RegraForma ContasFornecedor(QStringList controles, Codigos exceto) {
    return regra(std::move(controles), RegraForma::Habilitado, std::move(exceto), false);
}

QList<LinhaTributo> TributosItauBradesco() {
    const QString dia =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (DDMMAAAA)"));
    const QString mes =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA)"));
    return {
        {{"16"},
         {T::Exercicio, T::OutrasEntidades, T::CodigoPagamento, T::TipoServico, T::Referencia},
         dia,
         std::nullopt},
        {{"17"}, {T::Exercicio, T::OutrasEntidades, T::TipoServico}, mes, std::nullopt},
        {{"18"}, {T::Exercicio, T::Receita, T::OutrasEntidades, T::TipoServico}, dia, std::nullopt},
        {{"22"},
         {T::Exercicio, T::Parcela, T::Inscricao, T::DividaAtiva, T::Honorario, T::TipoServico},
         mes,
         std::nullopt},
    };
}

QMap<PainelTributo, QString> PaineisComCodigo(const QString& sufixo,
                                              const QString& codigoPagamento) {
    return {{T::Exercicio, "pnlDataExercicio" + sufixo},
            {T::Parcela, "pnlParcelaTributo" + sufixo},
            {T::Receita, "pnlReceitaTributo" + sufixo},
            {T::OutrasEntidades, "pnlValorOutrasEntidades" + sufixo},
            {T::Inscricao, "pnlIeTributo" + sufixo},
            {T::DividaAtiva, "pnlDividaAtivaTributo" + sufixo},
            {T::TipoServico, "pnlTipoServicoTributo" + sufixo},
            {T::Honorario, "pnlHonorario" + sufixo},
            {T::CodigoPagamento, codigoPagamento},
            {T::Referencia, "pnlNumReferencia" + sufixo}};
}

const Codigos kCreditoAmplo = {"01", "02", "03", "05", "10", "41"};
const Codigos kCreditoEstrito = {"01", "02", "03", "10", "41"};

}  // namespace korva::modalidades::passos
