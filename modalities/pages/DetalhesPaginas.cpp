#include "modalities/pages/DetalhesPaginas.h"

#include "modalities/rules/Codigos.h"

namespace korva::modalidades {

namespace {

DescritorBanco* pagina(QList<DescritorBanco>& d, const char* nome) {
    for (DescritorBanco& b : d)
        if (b.pagina == QLatin1String(nome)) return &b;
    return nullptr;
}

// Gives a part control of a sub-page (empty: of every sub-page) the bank's name; options the
// page already gave the control under its neutral name follow it.
void nomeia(DescritorBanco& b, const char* lugar, const char* neutro, const char* nome) {
    const QString l = QLatin1String(lugar), n = QLatin1String(neutro);
    b.nomes.insert(l.isEmpty() ? n : l + u'/' + n, QString::fromLatin1(nome));
    for (Opcoes& o : b.opcoes)
        if (o.controle == n + u'_' + l) o.controle = QString::fromLatin1(nome);
}

// The options of a choice from a code table, captions as offered.
void opcoes(DescritorBanco& b, const char* controle, const char* tabela) {
    Opcoes o{QString::fromLatin1(controle), {}, {}};
    for (const regras::ValorCodigo& v : regras::TabelaCodigos(QString::fromLatin1(tabela))) {
        o.itens << v.descricao;
        o.valores << v.valor;
    }
    b.opcoes.append(o);
}

// The options of a choice as the page offers them.
void opcoes(DescritorBanco& b, const char* controle, const QStringList& itens,
            const QStringList& valores) {
    b.opcoes.append({QString::fromLatin1(controle), itens, valores});
}

// The service type of a bill paid by slip or bar code.
const QStringList kServicoConta = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Consulta de Tributos a pagar"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Contas, Tributos e Impostos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamentos Diversos")};
const QStringList kServicoContaValores = {"14", "22", "90", "98"};

void bradescoPagFor(DescritorBanco& b) {
    nomeia(b, "TabSheet_cc", "rgTipoDocumento", "MerlokRadioGroup5");
    nomeia(b, "TabSheet_cc", "lblHoraConsulta", "Label3");
    nomeia(b, "TabSheet_cc", "dbeHoraConsulta", "MerlokDBDateTimeEdit1");
    opcoes(b, "MerlokRadioGroup5", "tipo_documento_pagfor");

    nomeia(b, "TabSheet_doc", "rgTipoDocTed", "MerlokRadioGroup2");
    nomeia(b, "TabSheet_doc", "rgFinalidadeDoc", "MerlokRadioGroup3");
    nomeia(b, "TabSheet_doc", "rgFinalidadeJudicial", "MerlokRadioGroup4");
    nomeia(b, "TabSheet_doc", "rgTipoConta", "MerlokDBRadioGroup1");
    nomeia(b, "TabSheet_doc", "lblHoraConsulta", "Label2");
    nomeia(b, "TabSheet_doc", "dbeHoraConsulta", "MerlokDBDateTimeEdit4");
    opcoes(b, "MerlokRadioGroup2", "campo_livre_doc");
    opcoes(b, "MerlokRadioGroup3", "finalidade_doc_pagfor");
    opcoes(b, "MerlokRadioGroup4", "finalidade_doc_pagfor_judicial");

    nomeia(b, "TabDDA", "rgTipoConta", "cxDBRadioGroup10");
    nomeia(b, "TabDDA", "rgTipoDocumento", "cxDBRadioGroup18");
    opcoes(b, "cxDBRadioGroup18", "tipo_documento_pagfor");
}

void hsbc(DescritorBanco& b) {
    nomeia(b, "", "edtCnpjCpf", "DBEdit5");
    nomeia(b, "TabSheet1", "rgTipoConta", "MerlokDBRadioGroup6");
    nomeia(b, "TabSheet1", "rgTipoServico", "MerlokDBRadioGroup12");
    nomeia(b, "TabSheet1", "dbAgForn", "DBEdit7");
    nomeia(b, "TabSheet1", "dbDigAgForn", "DBEdit9");
    nomeia(b, "TabSheet1", "dbCcForn", "DBEdit8");
    nomeia(b, "TabSheet1", "dbDigCcForn", "DBEdit10");
    nomeia(b, "TabSheet1", "lblCodigoInss", "Label17");
    nomeia(b, "TabSheet1", "edtCodigoInss", "DBEdit11");
    nomeia(b, "TabSheet1", "btnCodigoInss", "SpeedButton9");
    nomeia(b, "TabSheet1", "txtCodigoInss", "DBText4");
}

void brasil(DescritorBanco& b) {
    opcoes(b, "rgTipoServicoDupBB", kServicoConta, kServicoContaValores);
}

void real(DescritorBanco& b) {
    nomeia(b, "", "dbCcForn", "dbCcFornReal");
    nomeia(b, "", "dbDigCcForn", "dbDigCcFornReal");
    nomeia(b, "", "rgTipoServicoDup", "rgTipoServicoDupReal");
    opcoes(b, "rgTipoServicoDupReal", kServicoConta, kServicoContaValores);
    nomeia(b, "TabIpvaReal", "pnlParcelaIpva", "pnlParcelaIpvaReal");
    nomeia(b, "TabIpvaReal", "rgParcelaIpva", "rgParcelaIpvaReal");
    opcoes(b, "rgParcelaIpvaReal",
           {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Única com Desconto"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Única sem Desconto"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 1"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 2"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 3"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 4"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 5"),
            QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Parcela Nº 6")},
           {"1", "2", "3", "4", "5", "6", "7", "8"});
}

void citibank(DescritorBanco& b) {
    nomeia(b, "TabCreditoCCCtb", "pnlFilial", "pnlFilialCCCtb");
}

void safra(DescritorBanco& b) {
    nomeia(b, "tabSafraContaCorrente", "rgTipoDocumento", "rgSafraTipoDocumento");
    nomeia(b, "tabSafraContaCorrente", "rgCodigoOcorrencia", "rgSafraCodigoOcorrencia");
    nomeia(b, "tabSafraTitulo", "rgTipoDocumentoBoleto", "rgSafraTipoDocumentoTT");
    nomeia(b, "tabSafraTitulo", "rgCodigoOcorrenciaBoleto", "rgSafraCodigoOcorrenciaTT");
    for (const char* c : {"rgSafraTipoDocumento", "rgSafraTipoDocumentoTT"})
        opcoes(b, c, "tipo_documento_safra");
    for (const char* c : {"rgSafraCodigoOcorrencia", "rgSafraCodigoOcorrenciaTT"})
        opcoes(b, c, "indicativo_forma_pagamento_safra");
}

// The DOC purpose, service-type complement and TED purpose of the pages whose lists come from
// the bank's lookup views.
void finalidadesLista(DescritorBanco& b) {
    const QString& banco = b.sufixo;
    b.nomes.insert(QStringLiteral("pnlFinalidadesLista"),
                   QStringLiteral("pnl") + banco + QStringLiteral("Finalidades"));
    for (const char* lista : {"FinalidadeDoc", "CompTipoServico", "FinalidadeTed"})
        b.nomes.insert(QStringLiteral("lkc") + QLatin1String(lista),
                       QStringLiteral("lkc") + banco + QLatin1String(lista));
}

void unibanco(DescritorBanco& b) {
    nomeia(b, "TabCreditoCCUnb", "rgCamaraCompensacao", "rgCamaraCompensacaoUnb");
    opcoes(b, "rgCamaraCompensacaoUnb",
           {"DOC", "TED", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "TED Especial")}, {"5", "7", "8"});
    nomeia(b, "TabCreditoCCUnb", "rgTipoServico", "rgTipoServicoUnb");
    nomeia(b, "TabTributoUnb", "dbeCodigoReceita", "dbeCodReceitaUnb");
    nomeia(b, "TabTributoUnb", "btnCodigoReceita", "psqCodPagGPSUnb");
    nomeia(b, "TabTributoUnb", "dbeTipoDocumentoTrib", "dbeTipoDocUnb");
    nomeia(b, "TabTributoUnb", "btnTipoDocumentoTrib", "psqTipoDocUnb");
}

}  // namespace

void AcrescentaDetalhesPaginas(QList<DescritorBanco>& d) {
    if (DescritorBanco* b = pagina(d, "TabBradesco")) bradescoPagFor(*b);
    if (DescritorBanco* b = pagina(d, "TabHSBC")) hsbc(*b);
    if (DescritorBanco* b = pagina(d, "TabUnibanco")) unibanco(*b);
    if (DescritorBanco* b = pagina(d, "TabBrasil")) brasil(*b);
    if (DescritorBanco* b = pagina(d, "TabReal")) real(*b);
    if (DescritorBanco* b = pagina(d, "TabHSBC")) b->valor = QStringLiteral("DBEdit3");
    if (DescritorBanco* b = pagina(d, "TabCitibank")) citibank(*b);
    if (DescritorBanco* b = pagina(d, "tabSafra")) safra(*b);
    for (const char* lista : {"tabBanrisul", "tabSafra", "tabSofisa", "TbSSicoob", "TabSicredi"})
        if (DescritorBanco* b = pagina(d, lista)) finalidadesLista(*b);
    if (DescritorBanco* b = pagina(d, "TabSantander"))
        nomeia(*b, "TabCreditoCCSantander", "rgCamaraCompensacao", "rgCamaraCompensacaoSantander");
}

}  // namespace korva::modalidades
