// The pages of Itaú, Bradesco (PagFor and CNAB 240 layouts) and Citibank.
#include "modalities/layout/PassosBancos.h"

namespace korva::modalidades {

namespace {

using P = Papel;
using T = PainelTributo;

// The supplier-account edits and their labels, enabled unless the form is one of the codes.
RegraForma contas(QStringList controles, Codigos exceto) {
    return regra(std::move(controles), RegraForma::Habilitado, std::move(exceto), false);
}

// Itaú and Bradesco CNAB 240 share one tax table, each on its own panels.
QList<LinhaTributo> tributosItauBradesco() {
    const QString dia =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (DDMMAAAA)"));
    const QString mes =
        QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA)"));
    // T::Referencia is a panel and is shown or hidden like the others; the unset last member
    // concerns the separate reference controls, which neither bank names. Form 22 hides the
    // revenue, other-entities, payment-code and reference-number panels, because its row does not
    // list them.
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

// There is no FGTS entry, so the engine has no such panel to show or hide on these pages. The
// payment-code panel is passed whole because Itaú's name for it has no suffix.
QMap<T, QString> paineis(const QString& sufixo, const QString& codigoPagamento) {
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

// The two credit lists differ only in form 05, which the wide one has and the strict one lacks.
// Both Itaú and Bradesco CNAB 240 use them, so an edit here changes the service options of both
// pages.
const Codigos kCreditoAmplo = {"01", "02", "03", "05", "10", "41"};
const Codigos kCreditoEstrito = {"01", "02", "03", "10", "41"};

// Tax and PIX forms leave the credit tab as they find it, while bill and IPVA forms hide it. The
// PIX branches also leave both favoured panels unchanged. Form 45 enables the key type and key and
// disables the QR code, form 47 does the opposite, and both write purpose 20.
PassoBanco itau() {
    PassoBanco b;
    b.nome = "Itaú";
    b.paginas = "pgFormaLancItau";
    b.abas = {{P::Credito, "TabCreditoCCItau"},
              {P::Boleto, "TabDupBancariaItau"},
              {P::Tributo, "TabTributoItau"},
              {P::Ipva, "TabIpvaItau"},
              {P::Pix, "tbPIX"}};
    b.favorecido = "pnlFavorecidoItau";
    b.dadosFavorecido = "pnlDadosFavorecidoItau";
    b.paineisTributo = paineis("Itau", "pnlCodigoPagamento");
    b.legendaExercicio = "lblExercicioItau";
    b.tributos = tributosItauBradesco();
    // Shared by the two bill branches, where it comes after the payer panel has been set: shown
    // for forms 30 and 31, hidden for 13, 19 and 28.
    const Acao boleto = chama(kCarregaCamposBoleto);
    // A PIX form shows its own sub-page, also when a saved record is opened again.
    b.ramos = {
        ramo({"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, P::Credito, {P::Credito},
             true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {mostra("pnlPagadorItau"), boleto}),
        ramo({"13", "19", "28"}, P::Boleto, {P::Boleto}, true, true,
             {esconde("pnlPagadorItau"), boleto}),
        mantendo(comTributos(ramo({"16", "17", "18", "22"}, P::Tributo, {P::Tributo}, true, false)),
                 {P::Credito}),
        ramo({"25", "27"}, P::Ipva, {P::Ipva}, true, false),
        mantendo(ramo({"45"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
                      {desabilita("memoQRCode"), habilita("cxTipoChave"), habilita("memoChave"),
                       grava("FINALIDADE_DOC", "20")}),
                 {P::Credito}),
        mantendo(ramo({"47"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
                      {habilita("memoQRCode"), desabilita("cxTipoChave"), desabilita("memoChave"),
                       grava("FINALIDADE_DOC", "20")}),
                 {P::Credito}),
    };
    // Besides the credit forms, this list takes in the bill forms 13, 30 and 31. It decides
    // options 2 and 8 of the service group.
    const Codigos fornecedores = {"01", "02", "03", "05", "06", "07",
                                  "10", "13", "30", "31", "41", "43"};
    // Each option is written for every form, so one left enabled by an earlier form is switched
    // off again. Form 05 ends with options 0, 2, 5 and 8 enabled and 1, 3, 4, 6 and 7 disabled.
    // Form 13 shows why the order of the two sets on option 8 counts: the first disables it and
    // the second enables it.
    b.regras = {
        contas({"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau",
                "lblAgFornItau", "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"},
               {"02", "10"}),
        // Options of rgTipoServicoItau by index: 10, 15, 20, 22, 30, 40, 50, 60, 80, 90, 98.
        opcoes("rgTipoServicoItau", {0}, kCreditoAmplo),
        opcoes("rgTipoServicoItau", {1}, kCreditoEstrito),
        opcoes("rgTipoServicoItau", {2}, fornecedores),
        opcoes("rgTipoServicoItau", {3},
               {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}),
        opcoes("rgTipoServicoItau", {4}, {"01", "02", "03", "10", "41", "60"}),
        opcoes("rgTipoServicoItau", {5}, kCreditoAmplo),
        opcoes("rgTipoServicoItau", {6}, kCreditoEstrito),
        opcoes("rgTipoServicoItau", {7}, kCreditoEstrito),
        // "Representantes Autorizados" takes two sets in a row, the second being the one
        // that holds; "Benefícios" and "Diversos" stay as designed (enabled).
        opcoes("rgTipoServicoItau", {8}, kCreditoAmplo),
        opcoes("rgTipoServicoItau", {8}, fornecedores),
        // rgTipoServicoDupItau: 20, 98, 22.
        opcoes("rgTipoServicoDupItau", {0, 1}, {"13", "30", "31"}),
        opcoes("rgTipoServicoDupItau", {2}, {"19", "28"}),
    };
    return b;
}

// The page has no favoured panels, tax table or rules, so the branches leave the favoured flags
// unset and the whole step lies in them.
PassoBanco bradescoPagfor() {
    PassoBanco b;
    b.nome = "Bradesco PagFor";
    b.paginas = "PageControl2";
    b.abas = {{P::Credito, "TabSheet_cc"},
              {P::Doc, "TabSheet_doc"},
              {P::Terceiro, "TabSheet_terceiro"},
              {P::Cheque, "TabSheet_ChequeOp"},
              {P::Dda, "TabDDA"}};
    // Forms 01 and 05 share the credit sub-page, and 03, 07 and 08 the DOC one, so the fixed
    // caption is what tells them apart. Document type 05 and free field C are written only while
    // inserting, so reopening a saved record does not replace its values. Form 31 activates no
    // sub-page: it shows the third-party tab, leaves the DDA tab alone and hides the rest. For
    // form 30, Panel14 is hidden again when the supplier's bank is null or the paying bank.
    b.ramos = {
        legendado(
            ramo({"01"}, P::Credito, {P::Credito}, std::nullopt, std::nullopt,
                 {grava("TIPO_DOCUMENTO", "05", Condicao::Inserindo)}),
            QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"))),
        ramo({"02"}, P::Cheque, {P::Cheque}, std::nullopt, std::nullopt),
        legendado(ramo({"03"}, P::Doc, {P::Doc}, std::nullopt, std::nullopt),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade",
                                                      "DOC - Documento de Ordem de Crédito"))),
        legendado(ramo({"05"}, P::Credito, {P::Credito}, std::nullopt, std::nullopt),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade",
                                                      "Crédito em Conta Corrente Real Time"))),
        legendado(ramo({"07"}, P::Doc, {P::Doc}, std::nullopt, std::nullopt,
                       {grava("CAMPO_LIVRE", "C", Condicao::Inserindo)}),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "TED CIP"))),
        legendado(ramo({"08"}, P::Doc, {P::Doc}, std::nullopt, std::nullopt),
                  QString::fromUtf8(QT_TRANSLATE_NOOP("LayoutModalidade", "TED STR"))),
        mantendo(ramo({"31"}, std::nullopt, {P::Terceiro}, std::nullopt, std::nullopt), {P::Dda}),
        // The tracked-slip data shows only for a slip of another bank.
        legendado(ramo({"30"}, P::Dda, {P::Dda}, std::nullopt, std::nullopt,
                       {mostraConforme("Panel14", Condicao::BancoFornecedorOutro)}),
                  QString::fromUtf8(
                      QT_TRANSLATE_NOOP("LayoutModalidade", "Rastreamento de Titulos (DDA)"))),
    };
    return b;
}

// Uses the same tax rows as Itaú on its own panels, so a change to those rows has to suit both
// pages.
PassoBanco bradescoCnab240() {
    PassoBanco b;
    b.nome = "Bradesco CNAB 240";
    b.paginas = "pgFormaLancBradesco";
    b.abas = {{P::Credito, "TabCreditoCCBradesco"},
              {P::Boleto, "TabDupBancariaBradesco"},
              {P::Tributo, "TabTributoBradesco"},
              {P::Ipva, "TabIpvaBradeco"},
              {P::Contas, "TabContasTributosComCodigoBarras"},
              {P::Pix, "TabPix"}};
    b.favorecido = "pnlFavorecidoBradesco";
    b.dadosFavorecido = "pnlDadosFavorecidoBradesco";
    b.paineisTributo = paineis("Bradesco", "pnlCodigoPagamentoBradesco");
    b.legendaExercicio = "lblExercicioBradesco";
    b.tributos = tributosItauBradesco();
    // No branch keeps a tab unchanged here, so the PIX forms hide the credit tab, unlike on Itaú's
    // page. They write purpose 01 instead of 20. Form 11 only asks for the entry set-up with B and
    // does not load the bill fields, as Santander's branch for that form does.
    b.ramos = {
        ramo({"01", "02", "03", "04", "05", "10", "41", "43"}, P::Credito, {P::Credito}, true,
             true),
        ramo({"11"}, P::Contas, {P::Contas}, true, true, {chama(kConfiguraEntradaCtaTri, "B")}),
        ramo({"19", "30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
        comTributos(ramo({"16", "17", "18", "22"}, P::Tributo, {P::Tributo}, true, false)),
        ramo({"25", "27"}, P::Ipva, {P::Ipva}, true, false),
        ramo({"45"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
             {habilita("cxDBRG_tipo_chave_pix"), habilita("DBM_chave_pix"),
              desabilita("DBM_pix_qrcode"), grava("FINALIDADE_DOC", "01")}),
        ramo({"47"}, P::Pix, {P::Pix}, std::nullopt, std::nullopt,
             {desabilita("cxDBRG_tipo_chave_pix"), desabilita("DBM_chave_pix"),
              habilita("DBM_pix_qrcode"), grava("FINALIDADE_DOC", "01")}),
    };
    // Rules also act on forms without a branch: form 06 ends with option 8 enabled, through the
    // second of its two sets. Form 04 leaves only option 4 enabled among the first nine. In the
    // bill group, form 13 enables option 1 alone, 30 and 31 enable options 0 and 1, and 19 and 28
    // enable option 2.
    b.regras = {
        contas({"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco",
                "dbDigCcFornBradesco", "lblAgFornBradesco", "lblDigAgFornBradesco",
                "lblContaFornBradesco", "lblDigContaFornBradesco"},
               {"02", "10"}),
        // Options of rgTipoServicoBradesco by index: 01 to 13, 16 to 19.
        opcoes("rgTipoServicoBradesco", {0}, kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {1}, kCreditoEstrito),
        opcoes("rgTipoServicoBradesco", {2},
               {"01", "02", "03", "05", "10", "30", "31", "41", "43"}),
        opcoes("rgTipoServicoBradesco", {3}, {"16", "17", "18", "19", "21", "22", "25", "27"}),
        opcoes("rgTipoServicoBradesco", {4}, {"01", "02", "03", "04", "10", "41"}),
        opcoes("rgTipoServicoBradesco", {5}, kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {6}, kCreditoEstrito),
        opcoes("rgTipoServicoBradesco", {7}, kCreditoEstrito),
        // Option 09 takes two sets in a row, the second being the one that holds; the
        // options after it stay as designed (enabled).
        opcoes("rgTipoServicoBradesco", {8}, kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {8},
               {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}),
        // rgTipoServicoDupBradesco: 20, 98, 22.
        opcoes("rgTipoServicoDupBradesco", {0}, {"30", "31"}),
        opcoes("rgTipoServicoDupBradesco", {1}, {"13", "30", "31"}),
        opcoes("rgTipoServicoDupBradesco", {2}, {"19", "28"}),
    };
    return b;
}

// This bank's codes have three digits. They are compared as text, so 71 would not match 071 and
// would find no branch.
PassoBanco citibank() {
    PassoBanco b;
    b.nome = "Citibank";
    b.paginas = "pgFormaLancCtb";
    b.abas = {{P::Credito, "TabCreditoCCCtb"}, {P::Boleto, "TabDupBancariaCtb"}};
    b.favorecido = "pnlFavorecidoCtb";
    b.dadosFavorecido = "pnlDadosFavorecidoCtb";
    b.ramos = {
        ramo({"071", "072", "073", "083"}, P::Credito, {P::Credito}, true, true),
        ramo({"081"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
    };
    // The branch panel belongs to form 073 alone; the other credit forms, which share its tab,
    // hide it.
    b.regras = {regra({"pnlFilialCCCtb"}, RegraForma::Visivel, {"073"}, true)};
    // Has to be a closing action, because its condition reads whether the credit tab is visible
    // and the branch decides that. Form 071 shows the tab and the operation is called; form 081
    // hides it and the call is skipped. For a form without a branch, the state found on the screen
    // decides.
    b.fim = {chama(kFilialCitiBankExit, {}, Condicao::Visivel, "TabCreditoCCCtb")};
    return b;
}

}  // namespace

// Built once, on the first call, and shared by later callers; C++ guarantees that simultaneous
// first calls still build a single table. A change made in the builder functions is therefore seen
// only by a new run of the program.
const PassoBanco& PassoItau() {
    static const PassoBanco b = itau();
    return b;
}
const PassoBanco& PassoBradescoPagfor() {
    static const PassoBanco b = bradescoPagfor();
    return b;
}
const PassoBanco& PassoBradescoCnab240() {
    static const PassoBanco b = bradescoCnab240();
    return b;
}
const PassoBanco& PassoCitibank() {
    static const PassoBanco b = citibank();
    return b;
}

}  // namespace korva::modalidades
