// The layout pass bank by bank: one table of cases, each a record (paying bank, payment form,
// a few columns) laid out over the design state or over the state an earlier pass left, and
// what the screen, the record writes and the window operations must be after it.
#include "esperado_layout.h"
#include "modalities/layout/LayoutModalidade.h"

#include <gtest/gtest.h>

using namespace korva::modalidades;

namespace {

// One row of the table. Rows are brace lists filled by position, so the order of the members is
// part of the table: nome, forma, esperado, leiaute and antes are all const char*, and swapping
// two of them would still compile while changing what a row means. Add new members at the end,
// with a default, or the existing rows shift. A row that needs a late member spells out the ones
// before it, as in {}, false, "", "16" to reach antes.
struct Caso {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but ASCII letters, digits and underscores.
    const char* nome;
    qlonglong banco;
    const char* forma;
    // Read by esperado::confere as a list separated by semicolons. A leading + or - asks for a
    // control shown or hidden, ~ or ! for one enabled or disabled, and @control=page for the
    // active page, with <unset> when none was chosen. FIELD=value asks for a write to the record,
    // <null> being distinct from the empty text after a bare =, and ^FIELD for no write. A leading
    // > or < asks for a call requested or not requested. For instance "FINALIDADE_DOC=98;
    // >CarregaCamposBoleto" wants one write and one call.
    const char* esperado;
    // Columns added to the record on top of the bank, the form and the description. A key set to a
    // null QVariant gives a column that is present but null.
    QVariantMap campos = {};
    // True for a new record, which gets defaults an edited one does not: with the same bank and
    // form, PagFor_07_Novo expects CAMPO_LIVRE=C while PagFor_07_Editado expects that column not
    // to be written.
    bool inserindo = false;
    // Matters for bank 237, where it picks between two sets of pages. The text must be exactly
    // "CNAB 240" to reach the pgFormaLancBradesco pages; an empty text, "PAGFOR" and even the
    // lower-case "cnab 240" lead to PageControl2.
    const char* leiaute = "";
    // Laid out first, on the same bank, its screen being the previous state of the case.
    const char* antes = nullptr;
    // Values of window controls that the pass reads besides the record.
    // RdGTipoLayoutTributosSicoob at 1 turns the expected call for form 11 from
    // ConfiguraEntradaCtaTri(B) into ConfiguraEntradaCtaTri(L), and the text in
    // dbFormaLancamentoSantander ends the caption expected by Santander_18, in place of the
    // record's own description.
    QVariantMap janela = {};
    // Columns laid over the default title. Santander_05_ComFavorecidoNoTitulo uses it to give a
    // non-zero CODIGO_FAVORECIDO, 77, and expects the bank field to be disabled.
    QVariantMap titulo = {};
    // The supplier's own row, where nullopt stands for a supplier without one. On a new Banrisul
    // PIX record the key and its type come from here and replace those already in the record (type
    // 05 becomes 02); with nullopt both are written as empty text, not as null.
    std::optional<QVariantMap> fornecedor = std::nullopt;
    // The payment form the window saw before this pass. It is independent of antes, which gives a
    // screen and not a remembered form. A new Sicoob 01 record after "30" has its barcode columns
    // set to null and two labels emptied; after "41" the same record expects no write to
    // ID_TIPO_CODBAR.
    QString modalidadeVista = {};
};

// Builds the input of one pass. The form is a parameter instead of being read from c.forma because
// passa calls this twice for a row with antes, with a different form but the same columns, title,
// window values and new-record flag.
EntradaLayout entrada(const Caso& c, const char* forma, const EstadoTela& anterior) {
    EntradaLayout e;
    e.anterior = anterior;
    // The base record. Its description is a recognisable text, so a caption built from the record
    // can be told apart: Santander_35 expects exactly "Forma do registro" as the caption of
    // TabCreditoCCSantander.
    e.registro.campos = {{"CODIGO_BANCO_MODALIDADE", c.banco},
                         {"MODALIDADE_PAGAMENTO", QString::fromUtf8(forma)},
                         {"DESCRICAO_MODALIDADE", "Forma do registro"}};
    // Runs after the base columns are set because QMap::insert replaces the value of an existing
    // key. A row could therefore override the bank, form or description; the present rows just add
    // columns.
    for (auto it = c.campos.cbegin(); it != c.campos.cend(); ++it)
        e.registro.campos.insert(it.key(), it.value());
    e.registro.inserindo = c.inserindo;
    e.leiautePagfor = QString::fromUtf8(c.leiaute);
    // The default title has a company as supplier (type J, 14 digits). CODIGO_FAVORECIDO at 0
    // means the title names no favoured party of its own, which keeps the supplier's data in use.
    e.titulo = {{"RAZAO_SOCIAL_FORNECEDOR", "FAZENDA SANTA LUZIA LTDA"},
                {"TIPO_PESSOA_FORNECEDOR", "J"},
                {"CGC_FORNECEDOR", "11222333000181"},
                {"CODIGO_FAVORECIDO", 0}};
    // Same rule as for the record: a row's value wins, so CODIGO_FAVORECIDO 77 replaces the 0
    // above.
    for (auto it = c.titulo.cbegin(); it != c.titulo.cend(); ++it)
        e.titulo.insert(it.key(), it.value());
    e.empresa = QVariantMap{{"RAZAO_SOCIAL", "FRIGORIFICO CENTRAL SA"},
                            {"TIPO_PESSOA", "J"},
                            {"CGC", "44555666000102"}};
    e.janela = c.janela;
    e.fornecedor = c.fornecedor;
    e.vModalidadePagamento = c.modalidadeVista;
    return e;
}

// Runs a row and returns the result of its last layout alone. When antes is set, a first pass runs
// with that form and hands over its screen state; its record writes and calls are dropped, and the
// second pass starts again from a freshly built record. BB_11_FgtsDesmarcadoEscondeATabDeTributo
// thus lays out form 16, then form 11 over the screen that 16 left, and checks what stands after
// 11.
SaidaLayout passa(const Caso& c) {
    EstadoTela anterior = EstadoTela::projeto();
    // The row's other members go into this pass too, new-record flag and layout text included, so
    // a row cannot give its earlier pass different columns.
    if (c.antes) anterior = ConfiguraTelaModalidade(entrada(c, c.antes, anterior)).estado;
    return ConfiguraTelaModalidade(entrada(c, c.forma, anterior));
}

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

// An empty fixture: passa builds the state of a row from scratch, so rows share nothing and can
// run alone or in any order.
class PorBanco : public ::testing::TestWithParam<Caso> {};

TEST_P(PorBanco, LaysThePageOut) {
    const Caso& c = GetParam();
    esperado::confere(passa(c), QString::fromUtf8(c.esperado));
}

// PAGAMENTO_FGTS present but null. With the two rows that follow its use, the table pins down
// three values of the flag for form 11: null and 0 hide TabTributoBB and write FINALIDADE_DOC=98,
// while 1 shows the tab and leaves that column unwritten. It must be defined above kCasos, which
// copies it while the constants are initialised in order.
const QVariantMap kSemFgts = {{"PAGAMENTO_FGTS", QVariant()}};

// Read rows of one bank against each other. Panel14 in PagFor_30 is hidden when the supplier's
// bank is null or 237, the paying bank, and shown for 341. A new Sicoob record gets clearing code
// 700 for form 03 and 018 for form 41; Banrisul has 009 for form 45. In the tax forms the number
// after # matches the date pattern of the caption: 8 for DDMMAAAA, 6 for MMAAAA. With an 11-digit
// CNPJ_CPF_FAVORECIDO in the record, TIPO_PESSOA_FAVORECIDO is expected as F although the title's
// supplier is of type J.
const Caso kCasos[] = {
    // Banco do Brasil.
    {"BB_11_FgtsNulo", 1, "11",
     "@pgFormaLancBB=TabDupBancariaBB; +TabDupBancariaBB; -TabCreditoCCBB; -TabTributoBB;"
     "+pnlFavorecidoBB; -pnlDadosFavorecidoBB; -pnlFGTSBB; -pnlDataExercicioBB;"
     "-pnlValorOutrasEntidadesBB; FINALIDADE_DOC=98; >CarregaCamposBoleto; +ckPagFGTSBB;"
     "~rgTipoServicoDupBB; ~dbeCodBancoForn; +pnlTipoServPagBB",
     kSemFgts},
    {"BB_11_Fgts",
     1,
     "11",
     "@pgFormaLancBB=TabDupBancariaBB; +TabDupBancariaBB; +TabTributoBB; +pnlFGTSBB;"
     "-pnlDataExercicioBB; -pnlTipoServicoTributoBB; ^FINALIDADE_DOC; >CarregaCamposBoleto",
     {{"PAGAMENTO_FGTS", 1}}},
    {"BB_11_FgtsDesmarcadoEscondeATabDeTributo",
     1,
     "11",
     "+TabDupBancariaBB; -TabTributoBB; -pnlFGTSBB; FINALIDADE_DOC=98",
     {{"PAGAMENTO_FGTS", 0}},
     false,
     "",
     "16"},
    {"BB_05", 1, "05",
     "@pgFormaLancBB=TabCreditoCCBB; +TabCreditoCCBB; -TabDupBancariaBB; +pnlDadosFavorecidoBB;"
     "rgTipoServicoBB[0]-; ~dbAgFornBB; ~dbeCodBancoForn; -ckPagFGTSBB; <CarregaCamposBoleto"},
    {"BB_10", 1, "10", "!dbeCodBancoForn; !dbAgFornBB; !dbDigCcFornBB; rgTipoServicoBB[0]+"},
    {"BB_21", 1, "21",
     "@pgFormaLancBB=TabTributoBB; -pnlFavorecidoBB; -pnlDadosFavorecidoBB; +pnlIeTributoBB;"
     "-pnlValorOutrasEntidadesBB; lblExercicioBB:Exercício (MMAAAA) / N° Parcela;"
     "~rgTipoServicoDupBB"},
    // Santander.
    {"Santander_35", 33, "35",
     "@PageControl1=TabSantander; @pgFormaLancSantander=TabCreditoCCSantander;"
     "+TabCreditoCCSantander; -TabTributoSantander; -TabContasTributosComCodigoBarrasSantander;"
     "TabCreditoCCSantander:Forma do registro; +pnlFavorecidoSantander;"
     "+pnlDadosFavorecidoSantander; -pnlTipoContaSantander; -pnlCamaraCompensacaoSantander;"
     "+pnlTipoServicoSantander; -pnlObservacao; ~dbeCodBancoFornSantander; ~psqBancoSantander1"},
    {"Santander_03_MostraAObservacao", 33, "03",
     "+pnlObservacao; +pnlTipoContaSantander; +pnlCamaraCompensacaoSantander; -pnlFGTSSantander"},
    {"Santander_18",
     33,
     "18",
     "@pgFormaLancSantander=TabTributoSantander;"
     "TabTributoSantander:Tributos e Impostos SEM código de barras - DARF Simples;"
     "-pnlFavorecidoSantander; -pnlDadosFavorecidoSantander; +pnlDataExercicioSantander;"
     "+pnlReceitaTributoSantander; +pnlValorOutrasEntidadesSantander; -pnlParcelaTributoSantander;"
     "+pnlTipoServicoTributoSantander; -pnlFGTSSantander; -pnlObservacao;"
     "lblExercicioSantander:Exercício (DDMMAAAA); !dbeReferenciaTributoSantander;"
     "!lblReferenciaTributoSantander",
     {},
     false,
     "",
     "17",
     {{"dbFormaLancamentoSantander", "DARF Simples"}}},
    {"Santander_05_ComFavorecidoNoTitulo",
     33,
     "05",
     "!dbeCodBancoFornSantander; +pnlObservacao",
     {},
     false,
     "",
     nullptr,
     {},
     {{"CODIGO_FAVORECIDO", 77}}},
    {"Santander_11", 33, "11",
     "@pgFormaLancSantander=TabContasTributosComCodigoBarrasSantander; >ConfiguraEntradaCtaTri(B);"
     "FINALIDADE_DOC=98; >CarregaCamposBoleto; -pnlObservacao"},
    // Real.
    {"Real_19",
     356,
     "19",
     "@pgFormaLancReal=TabTributoReal; +pnlTipoServicoTributoReal; -pnlDataExercicio;"
     "-pnlReceitaTributoReal; -pnlValorOutrasEntidadesReal; -pnlFGTSReal; -pnlFavorecidoReal;"
     "lblExercicio:Exercício (MMAAAA); !dbeReferenciaTributo; +pnlParcelaIpvaReal;"
     "~dbeCodBancoFornReal",
     {},
     false,
     "",
     "17"},
    {"Real_27", 356, "27", "@pgFormaLancReal=TabIpvaReal; -pnlParcelaIpvaReal"},
    {"Real_01", 356, "01",
     "!dbeCodBancoFornReal; !psqBancoReal1; ~dbCcFornReal; -pnlDataExercicio; -ckPagFGTSReal"},
    // Unibanco.
    {"Unibanco_05", 409, "05",
     "@pgFormaLancUnb=TabTributoUnb; +pnlFavorecidoUnb; -pnlDadosFavorecidoUnb;"
     "+pnlReceitaTributoUnb; +pnlDataExercicioUnb; +pnlTipoServicoTributoUnb;"
     "-pnlTipoDocumentoTribUnb; -pnlFGTSUnb; -pnlIeTributoUnb;"
     "lblExercicioUnb:Exercício (AAAAMMDD); !dbeReferenciaTributoUnb; !lblReferenciaTributoUnb;"
     "-psqCodPagGPSUnb; rgCamaraCompensacaoUnb[2]-; rgTipoServicoUnb[0]-; rgTipoServicoUnb[5]-"},
    {"Unibanco_07", 409, "07",
     "-pnlReceitaTributoUnb; +pnlTipoDocumentoTribUnb; +psqCodPagGPSUnb; ~dbeReferenciaTributoUnb;"
     "lblExercicioUnb:Exercício (AAAAMM)"},
    {"Unibanco_01", 409, "01",
     "rgCamaraCompensacaoUnb[2]+; rgTipoServicoUnb[3]+; rgTipoServicoUnb[4]-"},
    {"Unibanco_SemForma", 409, "",
     "rgTipoServicoUnb[4]+; rgTipoServicoUnb[5]+; rgTipoServicoUnb[0]-; !dbeReferenciaTributoUnb"},
    // Itaú.
    {"Itau_28", 341, "28",
     "@pgFormaLancItau=TabDupBancariaItau; +TabDupBancariaItau; -TabCreditoCCItau;"
     "-pnlPagadorItau; >CarregaCamposBoleto; rgTipoServicoDupItau[2]+; rgTipoServicoDupItau[0]-;"
     "rgTipoServicoDupItau[1]-; rgTipoServicoItau[3]+; rgTipoServicoItau[2]-"},
    {"Itau_30", 341, "30", "+pnlPagadorItau; rgTipoServicoDupItau[0]+; rgTipoServicoDupItau[2]-"},
    {"Itau_21_SemRamo",
     341,
     "21",
     "@pgFormaLancItau=TabCreditoCCItau; +TabCreditoCCItau; -TabDupBancariaItau;"
     "rgTipoServicoItau[3]+; rgTipoServicoItau[0]-; rgTipoServicoItau[2]-; rgTipoServicoItau[8]-;"
     "rgTipoServicoItau[9]+; rgTipoServicoItau[10]+; <CarregaCamposBoleto",
     {},
     false,
     "",
     "01"},
    {"Itau_47_DepoisDeUmCredito",
     341,
     "47",
     "@pgFormaLancItau=tbPIX; +tbPIX; +TabCreditoCCItau; -TabDupBancariaItau;"
     "-TabTributoItau; ~memoQRCode; !cxTipoChave; !memoChave; FINALIDADE_DOC=20;"
     "+pnlFavorecidoItau; +pnlDadosFavorecidoItau",
     {},
     false,
     "",
     "01"},
    {"Itau_45", 341, "45",
     "@pgFormaLancItau=tbPIX; !memoQRCode; ~cxTipoChave; ~memoChave; FINALIDADE_DOC=20; +tbPIX"},
    {"Itau_16", 341, "16",
     "@pgFormaLancItau=TabTributoItau; +pnlCodigoPagamento; +pnlNumReferenciaItau;"
     "-pnlHonorarioItau; lblExercicioItau:Exercício (DDMMAAAA); +pnlFavorecidoItau;"
     "-pnlDadosFavorecidoItau"},
    {"Itau_01", 341, "01",
     "rgTipoServicoItau[8]+; rgTipoServicoItau[1]+; ~dbAgFornItau; ~lblDigContaFornItau"},
    {"Itau_06_RepresentantesPeloSegundoConjunto", 341, "06",
     "rgTipoServicoItau[8]+; rgTipoServicoItau[0]-; rgTipoServicoItau[2]+"},
    {"Itau_10", 341, "10", "!dbAgFornItau; !lblContaFornItau; rgTipoServicoItau[0]+"},
    // Bradesco, PagFor layout.
    {"PagFor_30_SemBancoFornecedor",
     237,
     "30",
     "@PageControl2=TabDDA; +TabDDA; -TabSheet_cc; -TabSheet_terceiro;"
     "TabDDA:Rastreamento de Titulos (DDA); -Panel14",
     {{"CODIGO_BANCO_FORNECEDOR", QVariant()}},
     false,
     "PAGFOR"},
    {"PagFor_30_Fornecedor237",
     237,
     "30",
     "-Panel14",
     {{"CODIGO_BANCO_FORNECEDOR", 237}},
     false,
     "PAGFOR"},
    {"PagFor_30_OutroBanco",
     237,
     "30",
     "+Panel14",
     {{"CODIGO_BANCO_FORNECEDOR", 341}},
     false,
     "PAGFOR"},
    {"PagFor_07_Editado",
     237,
     "07",
     "@PageControl2=TabSheet_doc; TabSheet_doc:TED CIP; ^CAMPO_LIVRE",
     {},
     false,
     ""},
    {"PagFor_07_Novo", 237, "07", "CAMPO_LIVRE=C", {}, true, ""},
    {"PagFor_01_Novo",
     237,
     "01",
     "TabSheet_cc:Crédito em Conta Corrente; TIPO_DOCUMENTO=05; -TabDDA",
     {},
     true,
     ""},
    {"PagFor_31",
     237,
     "31",
     "@PageControl2=TabDDA; +TabSheet_terceiro; +TabDDA; -TabSheet_cc; -TabSheet_doc;"
     "-TabSheet_ChequeOp",
     {},
     false,
     "",
     "30"},
    {"PagFor_CaixaBaixa",
     237,
     "05",
     "@PageControl2=TabSheet_cc;"
     "TabSheet_cc:Crédito em Conta Corrente Real Time; <ConfiguraEntradaCtaTri",
     {},
     false,
     "cnab 240"},
    // Bradesco, CNAB 240 layout.
    {"Cnab240_11",
     237,
     "11",
     "@pgFormaLancBradesco=TabContasTributosComCodigoBarras; +TabContasTributosComCodigoBarras;"
     "-TabCreditoCCBradesco; >ConfiguraEntradaCtaTri(B); <CarregaCamposBoleto; ^FINALIDADE_DOC;"
     "-TabPix",
     {},
     false,
     "CNAB 240"},
    {"Cnab240_19",
     237,
     "19",
     "@pgFormaLancBradesco=TabDupBancariaBradesco; >CarregaCamposBoleto;"
     "rgTipoServicoDupBradesco[2]+; rgTipoServicoDupBradesco[0]-; rgTipoServicoDupBradesco[1]-;"
     "rgTipoServicoBradesco[3]+",
     {},
     false,
     "CNAB 240"},
    {"Cnab240_45",
     237,
     "45",
     "@pgFormaLancBradesco=TabPix; +TabPix; -TabCreditoCCBradesco;"
     "-TabDupBancariaBradesco; ~cxDBRG_tipo_chave_pix; ~DBM_chave_pix; !DBM_pix_qrcode;"
     "FINALIDADE_DOC=01",
     {},
     false,
     "CNAB 240",
     "01"},
    {"Cnab240_02",
     237,
     "02",
     "!dbAgFornBradesco; !lblDigContaFornBradesco; rgTipoServicoBradesco[0]+;"
     "rgTipoServicoBradesco[3]-; rgTipoServicoBradesco[8]+; -TabPix",
     {},
     false,
     "CNAB 240",
     "45"},
    // Citibank.
    {"Citibank_073", 745, "073",
     "@pgFormaLancCtb=TabCreditoCCCtb; +TabCreditoCCCtb; +pnlFilialCCCtb;"
     "+pnlDadosFavorecidoCtb; >dbeFilialCitiBankExit"},
    {"Citibank_081", 745, "081",
     "@pgFormaLancCtb=TabDupBancariaCtb; -TabCreditoCCCtb; -pnlFilialCCCtb;"
     "<dbeFilialCitiBankExit; >CarregaCamposBoleto"},
    // Sicoob: the layout routine, then the new-record defaults.
    {"Sicoob_03_Novo",
     756,
     "03",
     "+PgCSicoob; @PgCSicoob=TbSCreditoCCSicoob; +TbSCreditoCCSicoob; -TbSDupBancariaSicoob;"
     "-TbSTributoSicoob; +PnlFavorecidoCPF_CNPJSicoob; !cxDBRadioGroup28;"
     "CODIGO_COMPENSACAO=700; FINALIDADE_TED=5; FINALIDADE_DOC=20; COMP_TIPO_SERVICO=01;"
     "INDICATIVO_FORMA_PAGAMENTO=01; TIPO_PESSOA_FAVORECIDO=F; TIPO_CONTRIBUINTE=<null>;"
     "CODIGO_BARRA_BOLETO=<null>; >DBEdit156Exit; >FechaGridBoleto;"
     ">LimpaTexto(EdtCodBarraSicoob); V=03",
     {{"CODIGO_BANCO_FORNECEDOR", 756}, {"CNPJ_CPF_FAVORECIDO", "52998224725"}},
     true},
    {"Sicoob_41_Novo", 756, "41", "CODIGO_COMPENSACAO=018; !cxDBRadioGroup28; V=41", {}, true},
    {"Sicoob_01_Novo",
     756,
     "01",
     "~cxDBRadioGroup28; CODIGO_COMPENSACAO=<null>; <DBEdit156Exit",
     {},
     true},
    {"Sicoob_43_Editado", 756, "43",
     "CODIGO_COMPENSACAO=018; !cxDBRadioGroup28; ^TIPO_PESSOA_FAVORECIDO; ^FINALIDADE_TED; V="},
    {"Sicoob_01_DepoisDeUmBoleto",
     756,
     "01",
     "ID_TIPO_CODBAR=<null>; LblBancoFornSicoob:; LblTipoCodigoBarraSicoob:;"
     "DATA_VENCIMENTO_BOLETO=<null>; LINHA_DIGITAVEL_BLOCO1=<null>; V=01",
     {},
     true,
     "",
     nullptr,
     {},
     {},
     std::nullopt,
     "30"},
    {"Sicoob_01_DepoisDeUmaTed",
     756,
     "01",
     "^ID_TIPO_CODBAR; LblBancoFornSicoob:<unset>",
     {},
     true,
     "",
     nullptr,
     {},
     {},
     std::nullopt,
     "41"},
    {"Sicoob_30_Novo",
     756,
     "30",
     "@PgCSicoob=TbSDupBancariaSicoob; >CarregaCamposBoleto; >DBEdtCodBancoFornSicoobExit;"
     "FINALIDADE_DOC=3; CODIGO_COMPENSACAO=<null>; ^ID_TIPO_CODBAR; V=30",
     {{"CODIGO_BANCO_FORNECEDOR", 756}},
     true},
    {"Sicoob_11_LinhaDigitavel",
     756,
     "11",
     "@PgCSicoob=TbSContasTributosComCodigoBarrasSicoob; >ConfiguraEntradaCtaTri(L)",
     {},
     false,
     "",
     nullptr,
     {{"RdGTipoLayoutTributosSicoob", 1}}},
    {"Sicoob_11_CodigoDeBarra", 756, "11",
     ">ConfiguraEntradaCtaTri(B); <ConfiguraEntradaCtaTri(L)"},
    {"Sicoob_16", 756, "16",
     "@PgCSicoob=TbSTributoSicoob; +DBEdit189; +SpBCodigoPagamentoSicoob;"
     "-PnlFavorecidoCPF_CNPJSicoob; LblExercicioSicoob:Exercício (DDMMAAAA);"
     "DBEditExercicioSicoob#8"},
    {"Sicoob_17_Novo",
     756,
     "17",
     "-DBEdit189; -DBText25; LblExercicioSicoob:Exercício (MMAAAA); DBEditExercicioSicoob#6;"
     "NUMERO_REFERENCIA_TRIBUTO=<null>; ID_PARAMETRO_PAGAMENTO_INSS=<null>; FINALIDADE_DOC=3;"
     "ID_TIPO_CODBAR=<null>; ^ID_FGTS; V=17",
     {},
     true},
    {"Sicoob_16_NovoMantemAReferencia",
     756,
     "16",
     "^NUMERO_REFERENCIA_TRIBUTO; FINALIDADE_DOC=3",
     {},
     true},
    {"Sicoob_50_SemSubPagina",
     756,
     "50",
     "-PgCSicoob; @PgCSicoob=<unset>; ^FINALIDADE_DOC",
     {},
     true},
    // Sicredi.
    {"Sicredi_05_Novo",
     748,
     "05",
     "@PgCSicredi=TbSCreditoCCSicredi; ~RGCompensacaoSicredi; CODIGO_COMPENSACAO=<null>;"
     "TIPO_PESSOA_FAVORECIDO=F; ^FINALIDADE_TED; ^FINALIDADE_DOC; V=",
     {{"CNPJ_CPF_FAVORECIDO", "52998224725"}},
     true},
    {"Sicredi_16_Novo",
     748,
     "16",
     "@PgCSicredi=TbSTributoSicredi; +EdtSicrediTributoNumeroReferencia;"
     "-Pnl_FavorecidoCPF_CNPJSicredi; LblExercicioSicredi:Exercício (DDMMAAAA);"
     "EdtExercicioSicredi#8; TIPO_PESSOA_FAVORECIDO=F; ^FINALIDADE_DOC;"
     "^NUMERO_REFERENCIA_TRIBUTO; V=",
     {{"CNPJ_CPF_FAVORECIDO", "52998224725"}},
     true},
    {"Sicredi_41_Novo",
     748,
     "41",
     "CODIGO_COMPENSACAO=018; !RGCompensacaoSicredi; FINALIDADE_DOC=20; V=41",
     {},
     true},
    {"Sicredi_11_NovoMantemOCodigoDaConta",
     748,
     "11",
     "@PgCSicredi=TbSContasTributosComCodigoBarrasSicredi; >ConfiguraEntradaCtaTri(B);"
     "^CODIGO_BARRA_BOLETO; ^LINHA_DIGITAVEL_BLOCO1; ^DATA_VENCIMENTO_BOLETO;"
     "ID_TIPO_CODBAR=<null>; CODIGO_COMPENSACAO=<null>; FINALIDADE_DOC=20;"
     "^NUMERO_REFERENCIA_TRIBUTO; V=11",
     {{"PAGAMENTO_FGTS", 1},
      {"CODIGO_BARRA_BOLETO", "85890000460524601791606075930508683148300001"}},
     true},
    {"Sicredi_30_Novo", 748, "30", "FINALIDADE_DOC=20; >CarregaCamposBoleto", {}, true},
    // Sofisa.
    {"Sofisa_25", 637, "25",
     "@pgcSofisaTipoDocumentos=tabSofisaTributo; LblExercicioSofisa:Exercício (MMAAAA);"
     "edtExercicioSofisa#6; -edtSofisaTributoNumeroReferencia; -pnlSofisaFavorecido;"
     "-tabSofisaPIX; -tabSofisaContaCorrente"},
    {"Sofisa_18", 637, "18",
     "LblExercicioSofisa:Exercício (DDMMAAAA); edtExercicioSofisa#8;"
     "-lblSofisaTributoCodPagamento"},
    {"Sofisa_47_Novo",
     637,
     "47",
     "@pgcSofisaTipoDocumentos=tabSofisaPIX; +tabSofisaPIX; ~edt_sofisa_pix_qrcode;"
     "!edt_Sofisa_chave_pix; !ckb_Sofisa_tipo_chave_pix; FINALIDADE_DOC=01; CHAVE_PIX=<null>;"
     "CODIGO_BANCO_FORNECEDOR=<null>; PIX_QRCODE=<null>; DATA_PAGAMENTO_BOLETO=<null>; V=",
     {{"CODIGO_BANCO_FORNECEDOR", 1}},
     true},
    {"Sofisa_45", 637, "45",
     "~edt_Sofisa_chave_pix; ~ckb_Sofisa_tipo_chave_pix;"
     "!edt_sofisa_pix_qrcode; ^CHAVE_PIX"},
    {"Sofisa_44_Editado", 637, "44", "CODIGO_COMPENSACAO=018; !rgpSofisaCamaraCompensacao"},
    // Safra.
    {"Safra_CHQ", 422, "CHQ",
     "@pgcSafraTipoDocumentos=tabSafraContaCorrente; -pnlSafraCamaraCompensacao;"
     "tabSafraContaCorrente:Cheque Administrativo; TIPO_DOCUMENTO=OUT;"
     "INDICATIVO_FORMA_PAGAMENTO=01; ^CODIGO_COMPENSACAO; &edtSafraContaCorrenteFornecedor;"
     "&edtSafraBancoFornecedor; ~btnSafraBancoFornecedor"},
    {"Safra_TED", 422, "TED",
     "+pnlSafraCamaraCompensacao; tabSafraContaCorrente:DOC / TED / Crédito em Conta;"
     "CODIGO_COMPENSACAO=02; !rgpSafraCamaraCompensacao"},
    {"Safra_COB",
     422,
     "COB",
     "@pgcSafraTipoDocumentos=tabSafraTitulo; tabSafraTitulo:Liquidação de cobrança;"
     ">CarregaCamposBoleto; TIPO_DOCUMENTO=OUT; ^INDICATIVO_FORMA_PAGAMENTO",
     {{"TIPO_DOCUMENTO", "XYZ"}, {"INDICATIVO_FORMA_PAGAMENTO", "03"}}},
    {"Safra_DOC_Novo",
     422,
     "DOC",
     "CODIGO_COMPENSACAO=01; TIPO_DOCUMENTO=OUT; FINALIDADE_DOC=<null>; TIPO_CHAVE=<null>;"
     "^FINALIDADE_TED; >FechaGridBoleto; V=DOC",
     {},
     true},
    // Banrisul.
    {"Banrisul_45_Novo",
     41,
     "45",
     "@pgcBanrisulTipoDocumentos=tabBanrisulContaCorrente; CODIGO_COMPENSACAO=009;"
     "CHAVE_PIX=fazenda@exemplo.com.br; TIPO_CHAVE=02; CONTA_CORRENTE_FORNECEDOR=<null>;"
     "CODIGO_BANCO_FORNECEDOR=<null>; PIX_QRCODE=<null>; ~pnlBanrisulPix;"
     "~ckb_Banrisul_tipo_chave_pix; ~ckb_Banrisul_tipo_conta_pix; &edt_Banrisul_chave_pix;"
     "~edt_Banrisul_chave_pix; ~rgpBanrisulCamaraCompensacao; >ckb_Banrisul_tipo_chave_pixClick;"
     ">edtBanrisulBancoFornecedorExit; V=45",
     {{"CODIGO_BANCO_FORNECEDOR", 41},
      {"CONTA_CORRENTE_FORNECEDOR", "12345"},
      {"TIPO_CHAVE", "05"},
      {"CHAVE_PIX", "chave.antiga@exemplo.com.br"}},
     true,
     "",
     nullptr,
     {},
     {},
     QVariantMap{{"CHAVE_PIX", "fazenda@exemplo.com.br"}, {"TIPO_CHAVE", "02"}}},
    // The layout disables the clearing house for PIX; on a new record the defaults enable it
    // again, as for every credit form.
    {"Banrisul_45_Editado", 41, "45",
     "CODIGO_COMPENSACAO=009; !rgpBanrisulCamaraCompensacao; ^CHAVE_PIX; ~pnlBanrisulPix"},
    {"Banrisul_45_FornecedorSemCadastro", 41, "45", "CHAVE_PIX=; TIPO_CHAVE=", {}, true},
    {"Banrisul_03_Editado", 41, "03",
     "CODIGO_COMPENSACAO=700; !rgpBanrisulCamaraCompensacao; !pnlBanrisulPix;"
     "!ckb_Banrisul_tipo_chave_pix; *edt_Banrisul_chave_pix; &edtBanrisulAgenciaFornecedor;"
     "~btnBanrisulBancoFornecedor; >ckb_Banrisul_tipo_chave_pixClick; "
     "<edtBanrisulBancoFornecedorExit"},
    {"Banrisul_43_Editado", 41, "43", "CODIGO_COMPENSACAO=018"},
    {"Banrisul_10_Editado", 41, "10", "~rgpBanrisulCamaraCompensacao; ^CODIGO_COMPENSACAO"},
    {"Banrisul_50_SemSubPagina", 41, "50",
     "-pgcBanrisulTipoDocumentos; @pgcBanrisulTipoDocumentos=<unset>; -tabBanrisulContaCorrente;"
     "<ckb_Banrisul_tipo_chave_pixClick"},
    {"Banrisul_11_LinhaDigitavel",
     41,
     "11",
     "@pgcBanrisulTipoDocumentos=tabBanrisulContasTributosComCodigoBarras;"
     ">ConfiguraEntradaCtaTri(L)",
     {},
     false,
     "",
     nullptr,
     {{"RdGTipoLayoutTributosBanrisul", 1}}},
    {"Banrisul_20_Boleto", 41, "20",
     "@pgcBanrisulTipoDocumentos=tabBanrisulTT; >CarregaCamposBoleto"},
};

// The generator turns nome into the test's suffix, giving names like
// Bancos/PorBanco.LaysThePageOut/Itau_28, which can be passed to --gtest_filter. ValuesIn copies
// the rows, so GetParam refers to those copies and not to kCasos. A repeated nome stops the test
// program at registration.
INSTANTIATE_TEST_SUITE_P(Bancos, PorBanco, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
