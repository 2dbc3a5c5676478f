// The pages of Banco do Brasil, Santander, Real and Unibanco.
#include "modalities/layout/PassosBancos.h"

namespace korva::modalidades {

namespace {

using P = Papel;
using T = PainelTributo;

// QT_TRANSLATE_NOOP only marks the literal for the translation files and returns it unchanged. The
// table keeps the Portuguese text, and the engine translates it each time it sets the caption.
const QString kExercicioDia =
    QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (DDMMAAAA)"));
const QString kExercicioMes =
    QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA)"));
// Ends in a dash and a space because the form's text is appended directly after it.
const QString kTributosSem = QString::fromUtf8(
    QT_TRANSLATE_NOOP("LayoutModalidade", "Tributos e Impostos SEM código de barras - "));

// A caption that ends with the text of the payment form.
RamoForma comForma(RamoForma r, const QString& prefixo) {
    // An empty prefix makes the whole caption the form's text.
    return legendado(std::move(r), prefixo, true);
}

// The bills branch of the pages whose bills may be FGTS bills.
RamoForma contaComFgts() {
    // The purpose 98 is written only when the bill is not an FGTS one, while the loading of the
    // bill fields is asked for in both cases, after that write.
    RamoForma r =
        ramo({"11"}, P::Boleto, {P::Boleto}, true, false,
             {grava("FINALIDADE_DOC", "98", Condicao::SemFgts), chama(kCarregaCamposBoleto)});
    // No builder covers this flag, so it is set by hand. It makes the engine show the tax tab and
    // the FGTS panel when PAGAMENTO_FGTS is 1, although the branch lists only the bill tab.
    r.contaFgts = true;
    return r;
}

// The tax panels of a page whose panel names end in the same suffix.
QMap<T, QString> paineis(const QString& fgts, const QString& exercicio, const QString& sufixo) {
    // The first two names are passed whole because they do not always end in the suffix: Real's
    // period panel is plain pnlDataExercicio.
    return {{T::Fgts, fgts},
            {T::Exercicio, exercicio},
            {T::Parcela, "pnlParcelaTributo" + sufixo},
            {T::Receita, "pnlReceitaTributo" + sufixo},
            {T::OutrasEntidades, "pnlValorOutrasEntidades" + sufixo},
            {T::Inscricao, "pnlIeTributo" + sufixo},
            {T::DividaAtiva, "pnlDividaAtivaTributo" + sufixo},
            {T::TipoServico, "pnlTipoServicoTributo" + sufixo}};
}

// The tax table of Real and Santander.
QList<LinhaTributo> tributosRealSantander(bool comIptu) {
    // The last member of a row enables or disables the reference label and edit. Form 17 shows the
    // period, other-entities and service-type panels, hides the rest, sets the MMAAAA caption and
    // disables the reference; forms 18 and 22 to 24 leave the reference as it was.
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
    // Only Real asks for this row, and only Real's tax branch lists form 19. It shows the
    // service-type panel alone and leaves the period caption, whose panel is hidden, untouched.
    if (comIptu) l.append({{"19"}, {T::TipoServico}, std::nullopt, std::nullopt});
    return l;
}

// The reference member is unset in each tax row because this page names no reference controls for
// it to act on.
PassoBanco bancoDoBrasil() {
    PassoBanco b;
    b.nome = "Banco do Brasil";
    b.paginas = "pgFormaLancBB";
    b.abas = {{P::Credito, "TabCreditoCCBB"},
              {P::Boleto, "TabDupBancariaBB"},
              {P::Tributo, "TabTributoBB"}};
    b.favorecido = "pnlFavorecidoBB";
    b.dadosFavorecido = "pnlDadosFavorecidoBB";
    b.paineisTributo = paineis("pnlFGTSBB", "pnlDataExercicioBB", "BB");
    b.legendaExercicio = "lblExercicioBB";
    // Form 18 takes the month caption here, while Real and Santander give it the day caption. Form
    // 21 shows no instalment panel; its caption announces the instalment number next to the period
    // instead.
    b.tributos = {
        {{"16"}, {T::Exercicio, T::OutrasEntidades}, kExercicioDia, std::nullopt},
        {{"17"}, {T::Exercicio, T::OutrasEntidades}, kExercicioMes, std::nullopt},
        {{"18"}, {T::Exercicio, T::Receita, T::OutrasEntidades}, kExercicioMes, std::nullopt},
        {{"21"},
         {T::Exercicio, T::Inscricao},
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA) / N° Parcela")),
         std::nullopt},
        {{"22", "23", "24"},
         {T::Exercicio, T::Parcela, T::OutrasEntidades, T::Inscricao, T::DividaAtiva},
         kExercicioMes,
         std::nullopt},
    };
    // No code appears in two branches, so their order is free. A tax form has to be added both to
    // the last branch and to the tax rows above: with the branch alone the tab opens but its
    // panels keep their earlier state.
    b.ramos = {
        ramo({"01", "02", "03", "04", "05", "10"}, P::Credito, {P::Credito}, true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
        contaComFgts(),
        comTributos(ramo({"16", "17", "18", "21", "22", "23", "24"}, P::Tributo, {P::Tributo},
                         false, false)),
    };
    // These run for every form, after the branch. Form 02 disables the four account edits but
    // leaves the bank code enabled, whereas form 10 disables both. Option 0 of rgTipoServicoBB is
    // disabled for form 05 alone.
    b.regras = {
        regra({"dbeCodBancoForn"}, RegraForma::Habilitado, {"10"}, false),
        regra({"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"},
              RegraForma::Habilitado, {"02", "10"}, false),
        opcoes("rgTipoServicoBB", {0}, {"05"}, false),
        regra({"rgTipoServicoDupBB"}, RegraForma::Habilitado, {"30", "31"}, false),
        regra({"pnlTipoServPagBB"}, RegraForma::Visivel, {"04"}, false),
        regra({"ckPagFGTSBB"}, RegraForma::Visivel, {"11"}, true),
    };
    return b;
}

// Branch captions end with the text shown in the combo, falling back to the record's
// DESCRICAO_MODALIDADE when the combo is empty.
PassoBanco santander() {
    PassoBanco b;
    b.nome = "Santander";
    b.paginas = "pgFormaLancSantander";
    b.abas = {{P::Credito, "TabCreditoCCSantander"},
              {P::Boleto, "TabDupBancariaSantander"},
              {P::Tributo, "TabTributoSantander"},
              {P::Ipva, "TabIpvaSantander"},
              {P::Contas, "TabContasTributosComCodigoBarrasSantander"}};
    b.favorecido = "pnlFavorecidoSantander";
    b.dadosFavorecido = "pnlDadosFavorecidoSantander";
    b.paineisTributo = paineis("pnlFGTSSantander", "pnlDataExercicioSantander", "Santander");
    b.legendaExercicio = "lblExercicioSantander";
    b.controlesReferencia = {"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"};
    b.tributos = tributosRealSantander(false);
    b.comboForma = "dbFormaLancamentoSantander";
    // Brings the bank's page forward on the outer page control before a branch picks the sub-page
    // inside it. It runs for every form, also for one without a branch.
    b.inicio = {ativa("PageControl1", "TabSantander")};
    // Credit branches do not go through the tax table, so the ones that need the FGTS panel hidden
    // must say so themselves. Forms 20 and 35 leave that panel as it is.
    const Acao semFgts = esconde("pnlFGTSSantander");
    const Acao semConta = esconde("pnlTipoContaSantander");
    const Acao semCamara = esconde("pnlCamaraCompensacaoSantander");
    const Acao servico = mostra("pnlTipoServicoSantander");
    // Form 03 is the only one that shows the account-type and clearing-house panels; the other
    // credit branches hide them again, since the state may come from an earlier form. For form 11
    // the actions run in order: entry set-up with B, purpose 98 without any FGTS condition, then
    // the bill fields.
    b.ramos = {
        comForma(ramo({"01", "05", "10"}, P::Credito, {P::Credito}, true, true,
                      {semFgts, semConta, semCamara, servico}),
                 {}),
        comForma(ramo({"03"}, P::Credito, {P::Credito}, true, true,
                      {semFgts, mostra("pnlTipoContaSantander"),
                       mostra("pnlCamaraCompensacaoSantander"), servico}),
                 {}),
        comForma(ramo({"20", "35"}, P::Credito, {P::Credito}, true, true,
                      {semConta, semCamara, servico}),
                 {}),
        comForma(ramo({"11"}, P::Contas, {P::Contas}, true, true,
                      {chama(kConfiguraEntradaCtaTri, "B"), grava("FINALIDADE_DOC", "98"),
                       chama(kCarregaCamposBoleto)}),
                 {}),
        comForma(comTributos(ramo({"16", "17", "18", "22", "23", "24"}, P::Tributo, {P::Tributo},
                                  false, false)),
                 kTributosSem),
        comForma(ramo({"25", "26", "27"}, P::Ipva, {P::Ipva}, false, false), kTributosSem),
        comForma(
            ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
            {}),
    };
    // Both parts must hold for the bank code to be editable. Form 03 with CODIGO_FAVORECIDO 0
    // enables it, form 03 with 57 disables it, and form 01 disables it in either case.
    b.regras = {
        regra({"dbeCodBancoFornSantander", "psqBancoSantander1"}, RegraForma::Habilitado, {"01"},
              false, Condicao::SemFavorecido),
        // The observation of the title shows for the credit forms that carry it.
        regra({"pnlObservacao"}, RegraForma::Visivel, {"01", "03", "05", "10", "20"}, true),
    };
    return b;
}

PassoBanco real() {
    PassoBanco b;
    b.nome = "Real";
    b.paginas = "pgFormaLancReal";
    b.abas = {{P::Credito, "TabCreditoCCReal"},
              {P::Boleto, "TabDupBancariaReal"},
              {P::Tributo, "TabTributoReal"},
              {P::Ipva, "TabIpvaReal"}};
    b.favorecido = "pnlFavorecidoReal";
    b.dadosFavorecido = "pnlDadosFavorecidoReal";
    // The period panel and its label carry no bank suffix on this page, so they are written out in
    // full.
    b.paineisTributo = paineis("pnlFGTSReal", "pnlDataExercicio", "Real");
    b.legendaExercicio = "lblExercicio";
    b.controlesReferencia = {"lblReferenciaTributo", "dbeReferenciaTributo"};
    b.tributos = tributosRealSantander(true);
    // The two credit branches lay out the page alike, but only the first hides the period and FGTS
    // panels. Form 19 belongs in the tax branch because the tax table was asked for with its extra
    // row.
    b.ramos = {
        ramo({"01", "02", "03", "10"}, P::Credito, {P::Credito}, true, true,
             {esconde("pnlDataExercicio"), esconde("pnlFGTSReal")}),
        ramo({"20", "41", "43"}, P::Credito, {P::Credito}, true, true),
        contaComFgts(),
        comTributos(ramo({"16", "17", "18", "19", "22", "23", "24"}, P::Tributo, {P::Tributo},
                         false, false)),
        ramo({"25", "26", "27"}, P::Ipva, {P::Ipva}, false, false),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
    };
    // On the IPVA tab, forms 25 and 26 show the instalment panel and form 27 hides it.
    b.regras = {
        regra({"pnlParcelaIpvaReal"}, RegraForma::Visivel, {"27"}, false),
        regra({"dbeCodBancoFornReal", "psqBancoReal1"}, RegraForma::Habilitado, {"01"}, false),
        regra({"dbCcFornReal", "dbDigCcFornReal"}, RegraForma::Habilitado, {"02", "10"}, false),
        regra({"rgTipoServicoDupReal"}, RegraForma::Habilitado, {"30", "31"}, false),
        regra({"ckPagFGTSReal"}, RegraForma::Visivel, {"11"}, true),
    };
    return b;
}

// Codes are read per bank: 05 is a tax form here but a credit form for Banco do Brasil and
// Santander, so branches cannot be copied between pages without checking them.
PassoBanco unibanco() {
    PassoBanco b;
    b.nome = "Unibanco";
    b.paginas = "pgFormaLancUnb";
    b.abas = {{P::Credito, "TabCreditoCCUnb"},
              {P::Boleto, "TabDupBancariaUnb"},
              {P::Tributo, "TabTributoUnb"}};
    b.favorecido = "pnlFavorecidoUnb";
    b.dadosFavorecido = "pnlDadosFavorecidoUnb";
    b.paineisTributo = paineis("pnlFGTSUnb", "pnlDataExercicioUnb", "Unb");
    // The shared helper has no such panel. Without this entry the engine would skip the
    // document-type panel that the row of form 07 asks for, as it walks only the panels in this
    // map.
    b.paineisTributo.insert(T::TipoDocumento, "pnlTipoDocumentoTribUnb");
    b.legendaExercicio = "lblExercicioUnb";
    b.controlesReferencia = {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"};
    const QString dia =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (AAAAMMDD)"));
    // Captions on this page put the year first, so the constants at the top of the file do not
    // fit. The reference controls are disabled for form 05 and enabled for 06 and 07.
    b.tributos = {
        {{"05"}, {T::Exercicio, T::Receita, T::OutrasEntidades, T::TipoServico}, dia, false},
        {{"06"}, {T::Exercicio, T::OutrasEntidades, T::TipoServico}, dia, true},
        {{"07"},
         {T::Exercicio, T::OutrasEntidades, T::TipoServico, T::TipoDocumento},
         QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (AAAAMM)")),
         true},
    };
    // The tax branch keeps the favoured panel visible and hides only its data, unlike the tax
    // branches of the other pages in this file, which hide both.
    b.ramos = {
        ramo({"01", "02", "03", "04"}, P::Credito, {P::Credito}, true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
        comTributos(ramo({"05", "06", "07"}, P::Tributo, {P::Tributo}, true, false)),
    };
    // The revenue panel rule agrees with the tax rows for 05 to 07 and also hides the panel for
    // forms that do not use those rows. For rgTipoServicoUnb, form 02 enables options 0 to 3 and
    // disables 4 and 5, an empty form does the reverse, and form 03 disables all six.
    b.regras = {
        regra({"pnlReceitaTributoUnb"}, RegraForma::Visivel, {"05"}, true),
        regra({"psqCodPagGPSUnb"}, RegraForma::Visivel, {"07"}, true),
        opcoes("rgCamaraCompensacaoUnb", {2}, {"01"}, true),
        opcoes("rgTipoServicoUnb", {0, 1, 2, 3}, {"01", "02"}, true),
        // Payment orders and cashier's cheques, also while no form is chosen.
        opcoes("rgTipoServicoUnb", {4, 5}, {"04", ""}, true),
    };
    return b;
}

}  // namespace

// The table is built on the first call and shared from then on; it is const, and the reference
// stays valid until the program ends. The other accessors work the same way.
const PassoBanco& PassoBancoDoBrasil() {
    static const PassoBanco b = bancoDoBrasil();
    return b;
}
const PassoBanco& PassoSantander() {
    static const PassoBanco b = santander();
    return b;
}
const PassoBanco& PassoReal() {
    static const PassoBanco b = real();
    return b;
}
const PassoBanco& PassoUnibanco() {
    static const PassoBanco b = unibanco();
    return b;
}

}  // namespace korva::modalidades
