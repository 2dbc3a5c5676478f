#include "modalities/pages/NomesDescritor.h"

#include "modalities/rules/Codigos.h"

namespace korva::modalidades {

Nomes NomesBoleto(const QString& suf, const QString& cadastro) {
    return {{"dbtCodBancoForn", "dbtCodBancoForn" + suf},
            {"psqBancoBoleto", "psqBanco" + suf},
            {"lblBancoForn", suf == "BB" ? QStringLiteral("lblBancoForn") : "lblBancoForn" + suf},
            {"dbtTipoCodBar", "dbtTipoCodBar" + suf},
            {"cadBanco", cadastro},
            {"edtCodBar", "edtCodBar" + suf},
            {"rgTipoLayout", "rgTipoLayout" + suf}};
}

Nomes NomesTributo(const QString& suf) {
    return {{"pnlFGTS", "pnlFGTS" + suf},
            {"pnlDataExercicio", "pnlDataExercicio" + suf},
            {"lblExercicio", "lblExercicio" + suf},
            {"pnlParcelaTributo", "pnlParcelaTributo" + suf},
            {"pnlReceitaTributo", "pnlReceitaTributo" + suf},
            {"pnlValorOutrasEntidades", "pnlValorOutrasEntidades" + suf},
            {"pnlIeTributo", "pnlIeTributo" + suf},
            {"pnlDividaAtivaTributo", "pnlDividaAtivaTributo" + suf},
            {"pnlTipoServicoTributo", "pnlTipoServicoTributo" + suf}};
}

Nomes NomesFavorecido(const QString& suf) {
    return {{"pnlFavorecido", "pnlFavorecido" + suf},
            {"pnlDadosFavorecido", "pnlDadosFavorecido" + suf}};
}

Nomes Une(std::initializer_list<Nomes> partes) {
    Nomes r;
    for (const auto& p : partes) r.insert(p);
    return r;
}

void Nomeia(DescritorBanco& b, const char* lugar, const char* neutro, const char* nome) {
    const QString l = QLatin1String(lugar), n = QLatin1String(neutro);
    b.nomes.insert(l.isEmpty() ? n : l + u'/' + n, QString::fromLatin1(nome));
    for (Opcoes& o : b.opcoes)
        if (o.controle == n + u'_' + l) o.controle = QString::fromLatin1(nome);
}

void OpcoesDaTabela(DescritorBanco& b, const char* controle, const char* tabela) {
    Opcoes o{QString::fromLatin1(controle), {}, {}};
    for (const regras::ValorCodigo& v : regras::TabelaCodigos(QString::fromLatin1(tabela))) {
        o.itens << v.descricao;
        o.valores << v.valor;
    }
    b.opcoes.append(o);
}

void AcrescentaOpcoes(DescritorBanco& b, const char* controle, const QStringList& itens,
                      const QStringList& valores) {
    b.opcoes.append({QString::fromLatin1(controle), itens, valores});
}

void NomeiaPix(DescritorBanco& b, const char* subPagina,
               std::initializer_list<std::pair<const char*, const char*>> nomes,
               const char* opcoesDe, const char* opcoesPara) {
    const QString lugar = QLatin1String(subPagina) + u'/';
    for (const auto& [neutro, nome] : nomes)
        b.nomes.insert(lugar + QLatin1String(neutro), QLatin1String(nome));
    if (!opcoesDe) return;
    for (Opcoes& o : b.opcoes)
        if (o.controle == QLatin1String(opcoesDe)) o.controle = QLatin1String(opcoesPara);
}

void NomeiaFinalidadesLista(DescritorBanco& b) {
    const QString& banco = b.sufixo;
    b.nomes.insert(QStringLiteral("pnlFinalidadesLista"),
                   QStringLiteral("pnl") + banco + QStringLiteral("Finalidades"));
    for (const char* lista : {"FinalidadeDoc", "CompTipoServico", "FinalidadeTed"})
        b.nomes.insert(QStringLiteral("lkc") + QLatin1String(lista),
                       QStringLiteral("lkc") + banco + QLatin1String(lista));
}

}  // namespace korva::modalidades
