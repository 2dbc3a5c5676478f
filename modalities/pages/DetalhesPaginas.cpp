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

void unibanco(DescritorBanco& b) {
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
    if (DescritorBanco* b = pagina(d, "TabSantander"))
        nomeia(*b, "TabCreditoCCSantander", "rgCamaraCompensacao", "rgCamaraCompensacaoSantander");
}

}  // namespace korva::modalidades
