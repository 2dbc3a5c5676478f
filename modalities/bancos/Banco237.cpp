// Bradesco (237): two pages by the remittance layout, CNAB 240 and PagFor (any other).
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"
#include "modalities/rules/ApoioFormaLancamento.h"
#include "modalities/rules/DetalhesTransferencia.h"

namespace korva::modalidades {

// Holds two separate records for bank 237, one per remittance layout, told apart by their cnab240
// flag. In each namespace registro() joins a descriptor, a step table, a bar-code page and a rule
// for the payment-form list; the step tables go by form code and the rules by list position, so
// the two must agree on what a form does. PagFor describes its sub-pages once more in
// SubPaginaPagFor, reached through its record. CNAB 240 has Pix and accounts tabs, which PagFor
// lacks.
constexpr int kCodigoBradesco = 237;

namespace banco237pagfor {

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
DescritorBanco descritor() {
    // The second value marks the layout: false here, true in the CNAB 240 descriptor.
    // dbeCodBancoForn occurs on three tabs, so its entries carry the tab as a path; a plain name
    // could not tell them apart. The account type codes are 01 to 03 for individual accounts and
    // 11 to 13 for joint ones, so the fifth option, a joint savings account, stores "12".
    DescritorBanco d{
        kCodigoBradesco,
        false,
        "TabBradesco",
        "Bradesco",
        "PagFor",
        "DBComboBox1",
        true,
        "DBEdit1",
        "PageControl2",
        {{"TabSheet_cc",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabSheet_doc",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC - Documento de Ordem de Crédito"),
          {T::Credito}},
         {"TabSheet_terceiro",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Título de Terceiro"),
          {T::Boleto}},
         {"TabSheet_ChequeOp", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Cheque OP"), {T::Cheque}},
         {"TabDDA",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Rastreamento de Títulos (DDA)"),
          {T::Credito, T::Dda}}},
        {{"edtFavorecido", "DBEdit32"},
         {"TabSheet_cc/dbeCodBancoForn", "DBEdit19"},
         {"TabSheet_cc/psqBancoForn", "SpeedButton2"},
         {"TabSheet_doc/dbeCodBancoForn", "DBEdit26"},
         {"TabSheet_doc/psqBancoForn", "SpeedButton3"},
         {"TabDDA/dbeCodBancoForn", "DBEdit115"},
         {"TabDDA/psqBancoForn", "SpeedButton4"},
         {"TabDDA/pnlDda", "Panel14"},
         {"dbtCodBancoForn", "edBanco"},
         {"psqBancoBoleto", "B_Banco_Pagfor"},
         {"lblBancoForn", "lbbanco"},
         {"dbtTipoCodBar", "dbtTipoCodBar"},
         {"cadBanco", "SpeedButton5"},
         {"edtCodBar", "ed_Codigo_Barra"},
         {"rgTipoLayout", "rg_Linha_Barra"},
         {"edtInstrucao", "Edit1"}},
        {{"rgTipoConta_TabSheet_doc",
          {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente Individual"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança Individual"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                             "Cota Depósito judicial/Dep. consignação Individual"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Corrente Conjunta"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Conta Poupança Conjunta"),
           QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                             "Conta depósito judicial/Dep. consignação conjunta")},
          {"01", "02", "03", "11", "12", "13"}}}};
    Nomeia(d, "TabSheet_cc", "rgTipoDocumento", "MerlokRadioGroup5");
    Nomeia(d, "TabSheet_cc", "lblHoraConsulta", "Label3");
    Nomeia(d, "TabSheet_cc", "dbeHoraConsulta", "MerlokDBDateTimeEdit1");
    // Refers to the group by its screen name, so this string must agree with the one given to
    // Nomeia above. The options come from a named table, which the document group of TabDDA uses
    // too.
    OpcoesDaTabela(d, "MerlokRadioGroup5", "tipo_documento_pagfor");

    // Of the four radio groups named for this tab, rgTipoConta has its options listed in the
    // descriptor under rgTipoConta_TabSheet_doc; the other three take theirs from tables.
    Nomeia(d, "TabSheet_doc", "rgTipoDocTed", "MerlokRadioGroup2");
    Nomeia(d, "TabSheet_doc", "rgFinalidadeDoc", "MerlokRadioGroup3");
    Nomeia(d, "TabSheet_doc", "rgFinalidadeJudicial", "MerlokRadioGroup4");
    Nomeia(d, "TabSheet_doc", "rgTipoConta", "MerlokDBRadioGroup1");
    Nomeia(d, "TabSheet_doc", "lblHoraConsulta", "Label2");
    Nomeia(d, "TabSheet_doc", "dbeHoraConsulta", "MerlokDBDateTimeEdit4");
    OpcoesDaTabela(d, "MerlokRadioGroup2", "campo_livre_doc");
    OpcoesDaTabela(d, "MerlokRadioGroup3", "finalidade_doc_pagfor");
    OpcoesDaTabela(d, "MerlokRadioGroup4", "finalidade_doc_pagfor_judicial");

    Nomeia(d, "TabDDA", "rgTipoConta", "cxDBRadioGroup10");
    Nomeia(d, "TabDDA", "rgTipoDocumento", "cxDBRadioGroup18");
    OpcoesDaTabela(d, "cxDBRadioGroup18", "tipo_documento_pagfor");
    d.mudaForma = QStringLiteral("DBComboBox1Change");
    return d;
}

// The PagFor screen by form code. Position-based counterparts of these branches are in kPagFor and
// regraForma, and a form changed here usually needs the same change there.
PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Bradesco PagFor";
    b.paginas = "PageControl2";
    b.abas = {{P::Credito, "TabSheet_cc"},
              {P::Doc, "TabSheet_doc"},
              {P::Terceiro, "TabSheet_terceiro"},
              {P::Cheque, "TabSheet_ChequeOp"},
              {P::Dda, "TabDDA"}};
    // The defaults of forms 01 and 07 are written while inserting, so an existing record keeps its
    // own values; regraForma does the same at positions 0 and 4. Form 31 names no tab of its own
    // to open and passes the Dda role to mantendo. The two flags are nullopt throughout, giving no
    // value, whereas the CNAB 240 branches other than Pix give true or false.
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

const PassoBanco& passo() {
    // One table for the whole run, made on the first call.
    static const PassoBanco b = montaPasso();
    return b;
}

PaginaBoleto boleto() {
    // layoutPeloBancoFornecedor is set on this page and not on the CNAB 240 one. Both pages carry
    // bank 237, so the cnab240 member, set only on the other, is what separates them.
    return {.banco = kCodigoBradesco,
            .pagina = "TabSheet_terceiro",
            .editCodBar = "ed_Codigo_Barra",
            .rotulo = "lb_Linha_Barra",
            .grupoLayout = "rg_Linha_Barra",
            .botaoLimpa = "SpeedButton1",
            .formas = {"31"},
            .editValorGrade = "dbeCampoBoletoBrd",
            .editTipo = "dbtTipoCodBar",
            .rotuloTipo = "lblTipoCodBar",
            .botaoTipo = "psqTipoCodBar",
            .editBancoFornecedor = "edBanco",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado,
            .layoutPeloBancoFornecedor = true};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

struct PosicaoPagFor {
    // Has to be one of kPaginasPagFor; with another name, the loop in regraForma would hide the
    // five tabs and show none.
    const char* pagina;
    const char* legenda;  // null: the caption stays
    int valorEditavel;    // 1 editable, 0 read-only, -1 unchanged
};
// Indexed by list position, so the rows follow the order of the list, and the case numbers in
// regraForma count the same rows. Position 4 gives TabSheet_doc, the caption "TED CIP" and a
// read-only value; position 7 gives TabDDA and leaves the value field as it is. A row inserted in
// the middle shifts the cases after it.
const PosicaoPagFor kPagFor[] = {
    {"TabSheet_cc", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"), 1},
    {"TabSheet_ChequeOp", nullptr, 0},
    {"TabSheet_doc", QT_TRANSLATE_NOOP("LayoutModalidade", "DOC - Documento de Ordem de Crédito"),
     1},
    {"TabSheet_cc", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente Real Time"),
     1},
    {"TabSheet_doc", QT_TRANSLATE_NOOP("LayoutModalidade", "TED CIP"), 0},
    {"TabSheet_doc", QT_TRANSLATE_NOOP("LayoutModalidade", "TED STR"), 1},
    {"TabSheet_terceiro", nullptr, 0},
    {"TabDDA", QT_TRANSLATE_NOOP("LayoutModalidade", "Rastreamento de Titulos (DDA)"), -1},
};
// The tabs regraForma shows or hides. A new tab must be added here too, or it would stay visible
// beside the chosen one.
const char* const kPaginasPagFor[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro",
                                      "TabSheet_ChequeOp", "TabDDA"};

// Common to the three forms on the DOC tab: positions 2, 4 and 5.
void grupoDoc(Regra& r) {
    r.tela().habilita(QStringLiteral("MerlokRadioGroup2"));
    // Runs between the enabling calls, so the two purpose groups end up enabled whatever the click
    // rule did to them.
    regras::AplicaCliqueTipoDocTed(r);
    r.tela().habilita(QStringLiteral("MerlokRadioGroup3"));
    r.tela().habilita(QStringLiteral("MerlokRadioGroup4"));
}
// The label and the edit change together. The DOC tab has its own pair under other names, handled
// by horaDoc.
void horaCc(Regra& r, bool visivel) {
    r.tela().mostra(QStringLiteral("Label3"), visivel);
    r.tela().mostra(QStringLiteral("MerlokDBDateTimeEdit1"), visivel);
}
void horaDoc(Regra& r, bool visivel) {
    r.tela().mostra(QStringLiteral("Label2"), visivel);
    r.tela().mostra(QStringLiteral("MerlokDBDateTimeEdit4"), visivel);
}

// Applies the table row first, then what the position needs beyond it; position 1 needs nothing
// more. The database parameter has no name because this rule makes no query, but it stays so that
// the function fits the record's regraForma pointer.
void regraForma(Regra& r, int posicao, db::Database&) {
    // Must come before the table is indexed: -1 or 8 returns here with neither the record nor the
    // screen changed.
    if (posicao < 0 || posicao >= int(std::size(kPagFor))) return;
    forma::GravaCodigo(r, regras::PaginaBanco::BradescoPagFor, posicao);
    const PosicaoPagFor& s = kPagFor[posicao];
    EstadoTela& t = r.tela();
    const QString pagina = forma::Utf8(s.pagina);
    t.mostra(QStringLiteral("PageControl2"));
    t.ativa(QStringLiteral("PageControl2"), pagina);
    // Shows the chosen tab and hides the other four in one pass, so nothing is left over from the
    // previous form.
    for (const char* p : kPaginasPagFor) t.mostra(forma::Utf8(p), pagina == forma::Utf8(p));
    // A null caption is skipped, so positions 1 and 6 keep the caption their tab already has.
    if (s.legenda) t.legenda(pagina, forma::Utf8(s.legenda));
    // Three states in one number: -1 skips the call, so position 7 inherits whatever state the
    // previous form left in the value field.
    if (s.valorEditavel >= 0) t.editavel(QStringLiteral("DBEdit1"), s.valorEditavel == 1);
    const RegistroModalidade& reg = r.registro();
    switch (posicao) {
        case 0:
            r.chama(regras::chamada::kLimpaTexto, QStringLiteral("Edit1"));
            t.mostra(QStringLiteral("MerlokRadioGroup5"));
            horaCc(r, false);
            // Restricted to new records, so that going through the list on an existing one does
            // not replace its document type.
            if (r.inserindo()) r.grava(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
            break;
        case 2:
            grupoDoc(r);
            horaDoc(r, false);
            break;
        case 3:
            // Positions 0 and 3 share TabSheet_cc and are opposites: 0 shows the document type and
            // hides the query time, 3 does the reverse. Each sets both, since the other may have
            // come just before.
            t.esconde(QStringLiteral("MerlokRadioGroup5"));
            horaCc(r, true);
            break;
        case 4:
            grupoDoc(r);
            horaDoc(r, true);
            // The TED CIP default, for new records. Position 5, TED STR, prepares the same groups
            // and writes no such value.
            if (r.inserindo()) r.grava(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
            break;
        case 5:
            grupoDoc(r);
            horaDoc(r, true);
            break;
        case 6:
            // Runs the bank field's exit handler as if the user had just left it. With no bank, or
            // zero, there is nothing to look up and the call is skipped.
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) > 0)
                r.chama(QStringLiteral("edBancoExit"));
            break;
        case 7:
            // An empty bank does not count as another bank, so it is tested apart from the number.
            // Bank 341 shows the panel; 237 and an empty field hide it.
            t.mostra(QStringLiteral("Panel14"),
                     !reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) &&
                         reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != kCodigoBradesco);
            break;
        default:
            break;
    }
}

RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoBradesco;
    r.cnab240 = false;
    r.pagina = regras::PaginaBanco::BradescoPagFor;
    r.regraForma = &banco237pagfor::regraForma;
    r.descritor = &descritor;
    r.passo = &banco237pagfor::passo;
    // PagFor has no separate supplier panel here: the whole bank page, TabBradesco, stands in each
    // of the places where the CNAB 240 record names panels.
    r.favorecido = {
        {"TabBradesco"}, {"TabBradesco"}, PaineisFavorecido::Limpeza{"TabBradesco", "TabBradesco"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed1", "lblCodBarBrd", "TabSheet_terceiro"}};
    r.codBarLimpos = {"ed_Codigo_Barra"};
    r.layoutsRepostos = {"rg_Linha_Barra"};
    r.pesquisasFavorecido = {"SpeedButton2"};
    r.editsNomeFavorecido = {"DBEdit32"};
    r.credito.editAoMostrar = "DBEdit19";
    // subPaginas starts out empty, and the lines below write through it, so emplace has to come
    // first.
    r.subPaginas.emplace();
    // Points at the function near the end, which answers by form code and gives no sub-page for
    // form 30 or an unknown code.
    r.subPaginas->daForma = &SubPaginaPagFor;
    r.subPaginas->soAbaDaForma = true;
    r.subPaginas->editBanco = "edBanco";
    r.subPaginas->rotuloBanco = "lbbanco";
    r.subPaginas->detalhes = SubPaginasDaForma::Detalhes::DocumentoHoraDoc;
    r.atualizaChavePix = true;
    return r;
}

}  // namespace banco237pagfor

namespace banco237cnab240 {

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
DescritorBanco descritor() {
    // The tab name TabIpvaBradeco is repeated in montaPasso and must be spelled the same in both.
    // The Pix service group reuses the captions and values of rgTipoServicoBradesco, so a change
    // to servicos::kBradesco reaches both groups, and its value list must keep step with it.
    DescritorBanco d{
        kCodigoBradesco,
        true,
        "TabBradescoCNAB240",
        "Bradesco CNAB 240",
        "Bradesco",
        "DBCBFormaLancamentoBradesco",
        false,
        "dbeValorBradesco",
        "pgFormaLancBradesco",
        {{"TabCreditoCCBradesco",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaBradesco",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoBradesco", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}},
         {"TabIpvaBradeco", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Ipva"), {T::Ipva}},
         {"TabContasTributosComCodigoBarras",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Contas e Tributos com Código de Barras"),
          {T::Contas}},
         {"TabPix", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pix"), {T::Pix}}},
        Une({NomesFavorecido("Bradesco"),
             NomesBoleto("Bradesco", "SpeedButton25"),
             NomesTributo("Bradesco"),
             {{"dbeCodBancoForn", "dbeCodBancoFornBradesco"},
              {"psqBancoBoleto", "psqBancoBradesco1"},
              {"psqBancoForn", "psqBancoBradesco"},
              {"dbAgForn", "dbAgFornBradesco"},
              {"dbDigAgForn", "dbDigAgFornBradesco"},
              {"dbCcForn", "dbCcFornBradesco"},
              {"dbDigCcForn", "dbDigCcFornBradesco"},
              {"lblAgForn", "lblAgFornBradesco"},
              {"lblDigAgForn", "lblDigAgFornBradesco"},
              {"lblContaForn", "lblContaFornBradesco"},
              {"lblDigContaForn", "lblDigContaFornBradesco"},
              {"rgTipoServico", "rgTipoServicoBradesco"},
              {"rgTipoServicoDup", "rgTipoServicoDupBradesco"},
              {"pnlHonorario", "pnlHonorarioBradesco"},
              {"edtCodPagamento", "dbtCodigoPagamentoBradesco"},
              {"btnCodPagamento", "psqCodigoPagamentoBradesco"},
              {"txtCodPagamento", "DBText22"},
              {"pnlCodigoPagamento", "pnlCodigoPagamentoBradesco"},
              {"pnlNumReferencia", "pnlNumReferenciaBradesco"},
              {"rgTipoLayoutCtaTri", "rgTipoLayoutBradescoCtaTriComCodigoBarra"}}}),
        {{"rgTipoServicoBradesco", servicos::kBradesco, servicos::kBradescoValores},
         {"rgTipoServicoDupBradesco", servicos::kDuplicata, servicos::kDuplicataValores},
         {"rgTipoServicoTributo_TabTributoBradesco", servicos::kTributo, servicos::kTributoValores},
         {"rgTipoServicoPix_TabPix", servicos::kBradesco, servicos::kBradescoValores}}};
    // Gives the Pix controls their screen names. The last two arguments link the option list
    // declared above as rgTipoServicoPix_TabPix to the group it belongs to,
    // cxDBRG_tipo_do_pagamento.
    NomeiaPix(d, "TabPix",
              {{"rgTipoChave", "cxDBRG_tipo_chave_pix"},
               {"memoChave", "DBM_chave_pix"},
               {"memoQRCode", "DBM_pix_qrcode"},
               {"rgTipoContaPix", "cxDBRG_tipo_conta"},
               {"rgTipoServicoPix", "cxDBRG_tipo_do_pagamento"}},
              "rgTipoServicoPix_TabPix", "cxDBRG_tipo_do_pagamento");
    d.mudaForma = QStringLiteral("DBCBFormaLancamentoBradescoChange");
    return d;
}

PassoBanco montaPasso() {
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
    b.paineisTributo = passos::PaineisComCodigo("Bradesco", "pnlCodigoPagamentoBradesco");
    b.legendaExercicio = "lblExercicioBradesco";
    b.tributos = passos::TributosItauBradesco();
    // Forms 45 and 47 share the Pix tab and mirror each other: 45 enables the key type and key and
    // disables the QR code, 47 does the opposite. Both set all three controls, so switching
    // between them leaves no stale state.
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
    // The rules are read by option index and not by stored code. Index 4 of rgTipoServicoBradesco
    // is option 05, enabled for forms 01, 02, 03, 04, 10 and 41. In the Dup group, form 30 is
    // listed for indexes 0 and 1, which are options 20 and 98, while form 19 is listed for index
    // 2, option 22. Since a later rule for the same option overrides an earlier one, the order of
    // the list matters.
    b.regras = {
        passos::ContasFornecedor(
            {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
             "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco",
             "lblDigContaFornBradesco"},
            {"02", "10"}),
        // Options of rgTipoServicoBradesco by index: 01 to 13, 16 to 19.
        opcoes("rgTipoServicoBradesco", {0}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {1}, passos::kCreditoEstrito),
        opcoes("rgTipoServicoBradesco", {2},
               {"01", "02", "03", "05", "10", "30", "31", "41", "43"}),
        opcoes("rgTipoServicoBradesco", {3}, {"16", "17", "18", "19", "21", "22", "25", "27"}),
        opcoes("rgTipoServicoBradesco", {4}, {"01", "02", "03", "04", "10", "41"}),
        opcoes("rgTipoServicoBradesco", {5}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {6}, passos::kCreditoEstrito),
        opcoes("rgTipoServicoBradesco", {7}, passos::kCreditoEstrito),
        // Option 09 takes two sets in a row, the second being the one that holds; the
        // options after it stay as designed (enabled).
        opcoes("rgTipoServicoBradesco", {8}, passos::kCreditoAmplo),
        opcoes("rgTipoServicoBradesco", {8},
               {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}),
        // rgTipoServicoDupBradesco: 20, 98, 22.
        opcoes("rgTipoServicoDupBradesco", {0}, {"30", "31"}),
        opcoes("rgTipoServicoDupBradesco", {1}, {"13", "30", "31"}),
        opcoes("rgTipoServicoDupBradesco", {2}, {"19", "28"}),
    };
    return b;
}

const PassoBanco& passo() {
    // Separate from the PagFor table of the same name, and likewise made once.
    static const PassoBanco b = montaPasso();
    return b;
}

PaginaBoleto boleto() {
    // cnab240 has to be set here, because the bank number is the same as on the PagFor page. The
    // three forms are those of the Boleto branch in montaPasso.
    return {.banco = kCodigoBradesco,
            .cnab240 = true,
            .pagina = "TabDupBancariaBradesco",
            .editCodBar = "edtCodBarBradesco",
            .rotulo = "Label230",
            .grupoLayout = "rgTipoLayoutBradesco",
            .botaoLimpa = "SpeedButton26",
            .formas = {"19", "30", "31"},
            .editValorGrade = "DBEdit157",
            .editTipo = "dbtTipoCodBarBradesco",
            .rotuloTipo = "lblTipoCodBarBradesco",
            .botaoTipo = "psqTipoCodBarbradesco",
            .editBancoFornecedor = "dbtCodBancoFornBradesco",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::BotaoHabilitado};
}

PaginaContas contas() {
    // The due date and value edits carry no bank name, unlike the other edits of this page, so
    // they cannot be derived from the pattern of the rest.
    return {.banco = kCodigoBradesco,
            .grupoLayout = "rgTipoLayoutBradescoCtaTriComCodigoBarra",
            .editCodBar = "edtCodBarraBradescoCtaTriComCodigoBarra",
            .blocos = {"edtLinDig1BradescoCtaTriComCodigoBarra",
                       "edtLinDig2BradescoCtaTriComCodigoBarra",
                       "edtLinDig3BradescoCtaTriComCodigoBarra",
                       "edtLinDig4BradescoCtaTriComCodigoBarra"},
            .editVencimento = "edtDataVencimentoCtaTriComCodigoBarra",
            .editValor = "edtValorCtaTriComCodigoBarra",
            .limpaCodBar = "SpeedButton27",
            .limpaLinha = "SpeedButton13"};
}

#pragma GCC diagnostic pop

using regras::Regra;
namespace forma = regras::forma;

// --- The payment-form list (the record's regraForma) -------------------------------------

void regraForma(Regra& r, int posicao, db::Database& db) {
    // Comes before the chosen position is recorded, so the code of the chosen form is written
    // after the new record's default.
    forma::PadraoNovoRegistro(r, "01");
    // Keeps the code written for this position, because the INSS test after the switch goes by
    // form code and not by position.
    const QString codigo = forma::GravaCodigo(r, regras::PaginaBanco::BradescoCnab240, posicao);
    switch (posicao) {
        case 2:
            forma::LimpaContas(r);
            break;
        case 17:
            r.tela().ativa(QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"));
            // A Pix payment by QR code or key does without the bank and account fields, so both
            // Pix positions empty them. This one also empties the key and its type and leaves the
            // QR code alone.
            forma::LimpaBancoEContas(r);
            r.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            break;
        case 18:
            // Brings in the supplier's key while the bank and account fields still hold their
            // values; they are emptied two lines below. The QR code goes as well, so the key is
            // what remains.
            forma::ChavePixDoFornecedor(r, db);
            r.tela().ativa(QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"));
            forma::LimpaBancoEContas(r);
            r.limpa(QStringLiteral("PIX_QRCODE"));
            break;
        default:
            break;
    }
    // The INSS code survives for form 16 alone: moving to 17 empties it, choosing 16 again leaves
    // it untouched. It has to follow GravaCodigo, which supplies the code tested.
    if (codigo != u"16") forma::LimpaCodigoInss(r);
    // Comes after the clearing, so the layout is worked out from the final field values.
    r.passaLayout();
}

RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoBradesco;
    // Must agree with the second value of this namespace's descriptor and with the flag on its
    // bar-code page, both true.
    r.cnab240 = true;
    r.pagina = regras::PaginaBanco::BradescoCnab240;
    r.regraForma = &banco237cnab240::regraForma;
    // Reads r.pagina, so it has to stay below the assignment of the page. The names repeat those
    // of the payment code controls in descritor.
    r.codigoInss = regras::CampoCodigoInss{.pagina = r.pagina,
                                           .edicao = "dbtCodigoPagamentoBradesco",
                                           .botao = "psqCodigoPagamentoBradesco",
                                           .descricao = "DBText22",
                                           .saida = regras::SaidaCodigoInss::A,
                                           .maiusculas = true,
                                           .f3Sempre = false};
    r.descritor = &descritor;
    r.passo = &banco237cnab240::passo;
    r.favorecido = {
        {"pnlFavorecidoBradesco", "TabBradescoCNAB240"},
        {"pnlFavorecidoBradesco"},
        PaineisFavorecido::Limpeza{"pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"}};
    r.boleto = boleto();
    // Built here and stored by value, like the slip page; the PagFor record has no counterpart, as
    // it has no accounts tab.
    r.contas = contas();
    r.indicadores = {{"ComLed9", "Label235", "TabDupBancariaBradesco"},
                     {"ComLed10", "Label263", "TabContasTributosComCodigoBarras"}};
    r.codBarLimpos = {"edtCodBarBradesco"};
    r.layoutsRepostos = {"rgTipoLayoutBradesco", "rgTipoLayoutBradescoCtaTriComCodigoBarra"};
    r.pesquisasFavorecido = {"psqBancoBradesco"};
    r.atualizaChavePix = true;
    r.abasFonteReal = {"TabCreditoCCBradesco"};
    return r;
}

}  // namespace banco237cnab240

// --- Its sub-page by payment form ------------------------------------------------------------

// Each row gives what its form sets; the members after it keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::optional<SubPaginaForma> SubPaginaPagFor(const QString& forma) {
    // Each branch assigns a whole new value to s, so single members must be set after that
    // assignment; set before it, they would be lost.
    SubPaginaForma s;
    if (forma == "01") {
        // The third value agrees with valorEditavel in kPagFor. The last two correspond to the
        // document type group and the query time: shown and hidden for 01, and the reverse for 05,
        // as in cases 0 and 3 of regraForma.
        s = {"TabSheet_cc", QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"),
             true,          {},
             true,          false};
        // A changeable record's account credit empties the instruction; a new one is a
        // credit document.
        s.limpa = "Edit1";
        // The same default that regraForma and the step table write for a new record of form 01.
        s.tipoDocumentoNovo = "05";
    } else if (forma == "02") {
        s = {"TabSheet_ChequeOp", {}, false};
    } else if (forma == "03") {
        s = {"TabSheet_doc",
             QT_TRANSLATE_NOOP("LayoutModalidade", "DOC - Documento de Ordem de Crédito"),
             true,
             {},
             {},
             false};
        s.doc = true;
    } else if (forma == "05") {
        s = {"TabSheet_cc",
             QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente Real Time"),
             true,
             {},
             false,
             true};
    } else if (forma == "07" || forma == "08") {
        // Both TED forms share the tab and the query time. The value is editable for 08 and
        // read-only for 07, matching positions 5 and 4 of kPagFor.
        s = {"TabSheet_doc",
             forma == "07" ? QT_TRANSLATE_NOOP("LayoutModalidade", "TED CIP")
                           : QT_TRANSLATE_NOOP("LayoutModalidade", "TED STR"),
             forma == "08",
             {},
             {},
             true};
        s.doc = true;
    } else if (forma == "31") {
        s = {"TabSheet_terceiro", {}, false};
        // Form 31 is the one that asks for the bank field's exit step, as position 6 does in
        // regraForma.
        s.saidaBanco = true;
    } else {
        // Form 30 ends up here too, so callers must handle an empty result for a valid form and
        // not just for an unknown one.
        return std::nullopt;
    }
    return s;
}
#pragma GCC diagnostic pop

const RegistroBanco& bancos::Banco237PagFor() {
    // This record and the one below are separate objects with the same bank number; a caller has
    // to choose by layout.
    static const RegistroBanco r = banco237pagfor::registro();
    return r;
}
const RegistroBanco& bancos::Banco237Cnab240() {
    static const RegistroBanco r = banco237cnab240::registro();
    return r;
}

}  // namespace korva::modalidades
