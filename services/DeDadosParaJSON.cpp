/*
 * Keeps the field maps of both APIs as constant tables and turns them into heap-allocated lists
 * behind global pointers. A load function first frees its own set, then runs constroi once per
 * table; the matching free function hands the address of each pointer to libera, which deletes the
 * list and nulls the pointer. A static object loads both sets during static initialisation and
 * frees them at exit. One counter, raised per entry built and lowered per list freed, covers both
 * sets, so lists have to be built and freed through these two helpers for the count to stay right.
 */
#include "services/DeDadosParaJSON.h"

#include <atomic>
#include <iterator>

namespace korva::services {

namespace {

// Descriptors built and not yet freed, over both sets. It is constant-initialised, so it already
// holds 0 when g_unidades starts counting. The atomic covers the count alone: the map pointers
// have no lock, so a set must not be loaded or freed while another thread uses it.
std::atomic<int> g_vivos{0};

// One row of a map: the entry's text, the descriptor's column, its API field and its type.
struct Linha {
    // The pointers refer to string literals with static storage and no constructor has to run for
    // a row, so the tables are complete before g_unidades reads them.
    const char16_t* texto;
    // Equal to `texto` in the tables named by column; empty in kBoletoCedente, kBoletoConta and
    // kBoletoConvenio.
    const char16_t* coluna;
    const char16_t* campoApi;
    // Describes the API field, not the column: DATA_EMISSAO goes out as tpString in the bank-slip
    // list, while DATA_ABATE is tpDate in the traceability lists.
    TJSONTipoCampo tipo;
};

// The bank-slip lists whose entries are named by the API field carry descriptors with empty
// names; the others are named by the dataset column.

const Linha kBoletoTitulo[] = {
    {u"LOCAL_PAGAMENTO", u"LOCAL_PAGAMENTO", u"TituloLocalPagamento", tpString},
    {u"CONTA_CORRENTE_DEFAULT", u"CONTA_CORRENTE_DEFAULT", u"CedenteContaNumero", tpString},
    {u"DIGITO_CONTA_CORRENTE_DEFAULT", u"DIGITO_CONTA_CORRENTE_DEFAULT", u"CedenteContaNumeroDV",
     tpString},
    {u"ID_ESPECIE_COBRANCA", u"ID_ESPECIE_COBRANCA", u"CedenteConvenioNumero", tpString},
    {u"CODIGO_BANCO", u"CODIGO_BANCO", u"CedenteContaCodigoBanco", tpString},
    {u"CNPJ_CLIENTE", u"CNPJ_CLIENTE", u"SacadoCPFCNPJ", tpString},
    {u"EMAIL_FINANCEIRO", u"EMAIL_FINANCEIRO", u"SacadoEmail", tpString},
    {u"ENDERECO_NUMERO_PLUGBOLETO", u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero",
     tpString},
    {u"BAIRRO", u"BAIRRO", u"SacadoEnderecoBairro", tpString},
    {u"CEP", u"CEP", u"SacadoEnderecoCep", tpString},
    {u"CIDADE", u"CIDADE", u"SacadoEnderecoCidade", tpString},
    {u"COMPLEMENTO_CEDENTE", u"COMPLEMENTO_CEDENTE", u"SacadoEnderecoComplemento", tpString},
    {u"ENDERECO", u"ENDERECO", u"SacadoEnderecoLogradouro", tpString},
    {u"SacadoEnderecoPais", u"SacadoEnderecoPais", u"SacadoEnderecoPais", tpString},
    {u"UF", u"UF", u"SacadoEnderecoUf", tpString},
    {u"NOME_CLIENTE", u"NOME_CLIENTE", u"SacadoNome", tpString},
    {u"SacadoTelefone", u"SacadoTelefone", u"SacadoTelefone", tpString},
    {u"SacadoCelular", u"SacadoCelular", u"SacadoCelular", tpString},
    {u"DATA_EMISSAO", u"DATA_EMISSAO", u"TituloDataEmissao", tpString},
    {u"DATA_VENCIMENTO", u"DATA_VENCIMENTO", u"TituloDataVencimento", tpString},
    {u"NUMERO_TITULO_BANCO", u"NUMERO_TITULO_BANCO", u"TituloNossoNumero", tpString},
    {u"NUMERO_TITULO", u"NUMERO_TITULO", u"TituloNumeroDocumento", tpString},
    {u"VALOR", u"VALOR", u"TituloValor", tpMoney},
    {u"ACEITE_COBRANCA", u"ACEITE_COBRANCA", u"TituloAceite", tpString},
    {u"TituloDocEspecie", u"TituloDocEspecie", u"TituloDocEspecie", tpString},
    {u"", u"", u"TituloCodDesconto", tpString},
    {u"DATA_DESCONTO", u"DATA_DESCONTO", u"TituloDataDesconto", tpString},
    {u"DESCONTO", u"DESCONTO", u"TituloValorDescontoTaxa", tpString},
    {u"", u"", u"TituloCodDesconto2", tpString},
    {u"", u"", u"TituloDataDesconto2", tpString},
    {u"", u"", u"TituloValorDescontoTaxa2", tpString},
    {u"", u"", u"TituloCodigoJuros", tpString},
    {u"", u"", u"TituloDataJuros", tpString},
    {u"", u"", u"TituloValorJuros", tpString},
    {u"TituloCodigoMulta", u"TituloCodigoMulta", u"TituloCodigoMulta", tpString},
    {u"TituloDataMulta", u"TituloDataMulta", u"TituloDataMulta", tpString},
    {u"MULTA", u"MULTA", u"TituloValorMultaTaxa", tpString},
    {u"CODIGO_PROTESTO", u"CODIGO_PROTESTO", u"titulocodprotesto", tpString},
    {u"DIAS_PROTESTO", u"DIAS_PROTESTO", u"TituloPrazoProtesto", tpString},
    {u"", u"", u"TituloCodBaixaDevolucao", tpString},
    {u"", u"", u"TituloPrazoBaixa", tpString},
    {u"", u"", u"TituloSacadorAvalista", tpString},
    {u"", u"", u"TituloSacadorAvalistaEndereco", tpString},
    {u"", u"", u"TituloSacadorAvalistaCidade", tpString},
    {u"", u"", u"TituloSacadorAvalistaCEP", tpString},
    {u"", u"", u"TituloSacadorAvalistaUF", tpString},
    {u"", u"", u"TituloInscricaoSacadorAvalista", tpString},
    {u"", u"", u"TituloEmissaoBoleto", tpString},
    {u"", u"", u"TituloCategoria", tpString},
    {u"", u"", u"TituloPostagemBoleto", tpString},
    {u"", u"", u"TituloCodEmissaoBloqueto", tpString},
    {u"", u"", u"TituloOutrosAcrescimos", tpString},
    {u"", u"", u"TituloInformacoesAdicionais", tpString},
    {u"", u"", u"TituloInstrucoes", tpString},
    {u"", u"", u"TituloParcela", tpString},
    {u"", u"", u"TituloVariacaoCarteira", tpString},
    {u"", u"", u"TituloCodigoReferencia", tpString},
    {u"", u"", u"TituloTipoCobranca", tpString},
    {u"hibrido", u"hibrido", u"hibrido", tpBoolean},
};
// A list of one entry, kept as a table so that constroi handles it like the others, with N = 1.
const Linha kBoletoImpressao[] = {
    {u"TIPO_IMPRESSAO_PLUGBOLETO", u"TIPO_IMPRESSAO_PLUGBOLETO", u"TipoImpressao", tpInteger},
};
// Here the API name is found only in the entry's text: Strings(0) gives "CedenteRazaoSocial",
// while both names of Objects(0) are empty.
const Linha kBoletoCedente[] = {
    {u"CedenteRazaoSocial", u"", u"", tpString},
    {u"CedenteNomeFantasia", u"", u"", tpString},
    {u"CedenteCPFCNPJ", u"", u"", tpString},
    {u"CedenteEnderecoLogradouro", u"", u"", tpString},
    {u"CedenteEnderecoNumero", u"", u"", tpString},
    {u"CedenteEnderecoComplemento", u"", u"", tpString},
    {u"CedenteEnderecoBairro", u"", u"", tpString},
    {u"CedenteEnderecoCEP", u"", u"", tpString},
    {u"CedenteEnderecoCidadeIBGE", u"", u"", tpString},
    {u"CedenteTelefone", u"", u"", tpString},
    {u"CedenteEmail", u"", u"", tpString},
};
// Bank code, branch, account number and check digits are tpString because they are identifiers: as
// a number, a branch "0123" would become 123.
const Linha kBoletoConta[] = {
    {u"ContaCodigoBanco", u"", u"", tpString},
    {u"ContaAgencia", u"", u"", tpString},
    {u"ContaAgenciaDV", u"", u"", tpString},
    {u"ContaNumero", u"", u"", tpString},
    {u"ContaNumeroDV", u"", u"", tpString},
    {u"ContaTipo", u"", u"", tpString},
    {u"ContaCodigoBeneficiario", u"", u"", tpString},
    {u"ContaCodigoEmpresa", u"", u"", tpString},
    {u"ContaValidacaoAtiva", u"", u"", tpBoolean},
    {u"ContaImpressaoAtualizada", u"", u"", tpBoolean},
};
// `Conta` is an integer and the one name here without the Convenio prefix; it is a different field
// from the textual ContaNumero of kBoletoConta.
const Linha kBoletoConvenio[] = {
    {u"ConvenioNumero", u"", u"", tpString},
    {u"ConvenioDescricao", u"", u"", tpString},
    {u"ConvenioCarteira", u"", u"", tpString},
    {u"ConvenioEspecie", u"", u"", tpString},
    {u"ConvenioPadraoCNAB", u"", u"", tpString},
    {u"ConvenioReiniciarDiariamente", u"", u"", tpBoolean},
    {u"ConvenioNumeroRemessa", u"", u"", tpString},
    {u"ConvenioUtilizaVan", u"", u"", tpBoolean},
    {u"Conta", u"", u"", tpInteger},
    {u"ConvenioDensidaDeRemessa", u"", u"", tpInteger},
    {u"ConvenioApiId", u"", u"", tpString},
    {u"ConvenioApiKey", u"", u"", tpString},
    {u"ConvenioApiSecret", u"", u"", tpString},
    {u"ConvenioEstacao", u"", u"", tpString},
    {u"ConvenioNossoNumeroBanco", u"", u"", tpBoolean},
};
// An API field without a source column is marked by a single space here, not by the empty text
// used in kBoletoTitulo. A test for an empty name does not catch these rows; the name has to be
// trimmed first.
const Linha kRastreioOrdem[] = {
    {u"NUMERO_ORDEM_PRODUCAO", u"NUMERO_ORDEM_PRODUCAO", u"nr_op", tpString},
    {u"DATA_ABATE", u"DATA_ABATE", u"dt_abate", tpDate},
    {u"CNPJ_FRIGORIFICO", u"CNPJ_FRIGORIFICO", u"cnpj_emp_destino", tpString},
    {u"PROPRIEDADE_RURAL", u"PROPRIEDADE_RURAL", u"faz_nome", tpString},
    {u"NUMERO_CAR", u"NUMERO_CAR", u"faz_num_car", tpString},
    {u"INCRA", u"INCRA", u"faz_num_incra", tpString},
    {u" ", u" ", u"faz_num_lar_lau", tpString},
    {u" ", u" ", u"faz_num_licenca_ambiental", tpString},
    {u" ", u" ", u"faz_num_licenca_operacao", tpString},
    {u"NIRF", u"NIRF", u"faz_num_nirf", tpString},
    {u" ", u" ", u"faz_num_sisbov", tpString},
    {u"PROPRIEDADE_ENDERECO", u"PROPRIEDADE_ENDERECO", u"faz_endereco", tpString},
    {u"PROPRIEDADE_CIDADE", u"PROPRIEDADE_CIDADE", u"faz_cidade", tpString},
    {u"PROPRIEDADE_ESTADO", u"PROPRIEDADE_ESTADO", u"faz_estado", tpString},
    {u"PROPRIEDADE_CEP", u"PROPRIEDADE_CEP", u"faz_cep", tpString},
    {u"ID_LOTE_ECOTRACE", u"ID_LOTE_ECOTRACE", u"nr_lote_abate", tpString},
    {u"SEQUENCIA", u"SEQUENCIA", u"nr_escala_abate", tpString},
    {u"SEQUENCIA_INICIAL_LOTE", u"SEQUENCIA_INICIAL_LOTE", u"nr_seq_abate", tpString},
    {u"CURRAIS", u"CURRAIS", u"nr_currais", tpString},
    {u"SIGLA", u"SIGLA", u"mercado", tpString},
    {u"QUANTIDADE", u"QUANTIDADE", u"qtde", tpInteger},
    {u"ESPECIE", u"ESPECIE", u"tipo_animal", tpString},
    {u"GTAS", u"GTAS", u"gtas", tpString},
    {u"NOME_PRODUTOR", u"NOME_PRODUTOR", u"prod_nome_razaosocial", tpString},
    {u"CNPJ_PROPRIEDADE", u"CNPJ_PROPRIEDADE", u"prod_cpf_cnpj", tpString},
    {u"INSCRICAO_PRODUTOR", u"INSCRICAO_PRODUTOR", u"prod_num_ie", tpString},
    {u"NUMERO_RG", u"NUMERO_RG", u"prod_rg", tpString},
    {u"RG_ORGAO_EMISSOR", u"RG_ORGAO_EMISSOR", u"prod_rg_orgaoemissor", tpString},
    {u"DATA_NASCIMENTO_FORNECEDOR", u"DATA_NASCIMENTO_FORNECEDOR", u"prod_dt_nascimento", tpDate},
    {u"ENDERECO", u"ENDERECO", u"prod_endereco", tpString},
    {u"CIDADE", u"CIDADE", u"prod_cidade", tpString},
    {u"UF", u"UF", u"prod_estado", tpString},
    {u"CEP", u"CEP", u"prod_cep", tpString},
    {u"E_MAIL", u"E_MAIL", u"prod_email", tpString},
    {u" ", u" ", u"dt_alteracao_escala", tpDate},
    {u"NUMERO_MONITORAMENTO_TAC", u"NUMERO_MONITORAMENTO_TAC", u"id_monitoramento", tpString},
};
// The number and the series stay text, like the access key, so they keep leading zeros.
const Linha kRastreioNotaFiscal[] = {
    {u"CHAVE_ACESSO", u"CHAVE_ACESSO", u"chave", tpString},
    {u"NUMERO_NOTA_FISCAL_PRODUTOR", u"NUMERO_NOTA_FISCAL_PRODUTOR", u"numero", tpString},
    {u"SERIE", u"SERIE", u"serie", tpString},
};
// The API name is mostly the column with "in_" in front, but it can't be derived that way:
// data_abate becomes in_dt_abate, id_contusao becomes in_flag_contusao, and in_dif already has the
// prefix. The type can't be told from the prefix either, since id_raca is an integer,
// id_destino_mercado numeric and id_empresa_abate text.
const Linha kRastreioCarcaca[] = {
    {u"id_acabamento", u"id_acabamento", u"in_id_acabamento", tpInteger},
    {u"id_conformacao", u"id_conformacao", u"in_id_conformacao", tpInteger},
    {u"id_contusao", u"id_contusao", u"in_flag_contusao", tpInteger},
    {u"data_abate", u"data_abate", u"in_dt_abate", tpDate},
    {u"id_destino_abate", u"id_destino_abate", u"in_id_destino_abate", tpInteger},
    {u"id_destino_mercado", u"id_destino_mercado", u"in_id_destino_mercado", tpNumeric},
    {u"st_genero_animal", u"st_genero_animal", u"in_st_genero_animal", tpString},
    {u"st_forn_cpf_cnpj", u"st_forn_cpf_cnpj", u"in_st_forn_cpf_cnpj", tpString},
    {u"id_escala_abate", u"id_escala_abate", u"in_nr_escala_abate", tpInteger},
    {u"id_empresa_abate", u"id_empresa_abate", u"in_id_empresa_abate", tpString},
    {u"st_forn_ie", u"st_forn_ie", u"in_st_forn_ie", tpString},
    {u"id_status_integracao", u"id_status_integracao", u"in_id_status_integracao", tpInteger},
    {u"nr_banda", u"nr_banda", u"in_nr_banda", tpInteger},
    {u"id_maturidade", u"id_maturidade", u"in_id_maturidade", tpInteger},
    {u"nr_lote_abate", u"nr_lote_abate", u"in_nr_lote_abate", tpString},
    {u"id_raca", u"id_raca", u"in_id_raca", tpInteger},
    {u"nr_sequencial", u"nr_sequencial", u"in_nr_sequencial", tpInteger},
    {u"nr_sequencial_final", u"nr_sequencial_final", u"in_nr_sequencial_final", tpInteger},
    {u"st_sisbov", u"st_sisbov", u"in_st_sisbov", tpString},
    {u"st_chip", u"st_chip", u"in_st_chip", tpString},
    {u"peso", u"peso", u"in_peso", tpNumeric},
    {u"in_dif", u"in_dif", u"in_dif", tpString},
    {u"cod_barra_ind", u"cod_barra_ind", u"in_cod_barra_ind", tpString},
};
// SEQUENCIA feeds in_nr_sequencial as an integer here, but nr_escala_abate as text in
// kRastreioOrdem, so a column's meaning holds only within its own list.
const Linha kRastreioPesagem[] = {
    {u"DATA_ABATE", u"DATA_ABATE", u"in_dt_abate", tpDate},
    {u"SEQUENCIA", u"SEQUENCIA", u"in_nr_sequencial", tpInteger},
    {u"CARCACA", u"CARCACA", u"in_nr_banda", tpInteger},
    {u"PESO", u"PESO", u"in_peso", tpNumeric},
    {u"ID_LOTE_ECOTRACE", u"ID_LOTE_ECOTRACE", u"in_nr_lote_abate", tpString},
};
// The same rows as kRastreioPesagem without the lot; a change to a shared row has to be made in
// both tables.
const Linha kRastreioPesagemSemLote[] = {
    {u"DATA_ABATE", u"DATA_ABATE", u"in_dt_abate", tpDate},
    {u"SEQUENCIA", u"SEQUENCIA", u"in_nr_sequencial", tpInteger},
    {u"CARCACA", u"CARCACA", u"in_nr_banda", tpInteger},
    {u"PESO", u"PESO", u"in_peso", tpNumeric},
};
// The same rows as kRastreioPesagem without the weight, so the carcass is tied to its lot only.
const Linha kRastreioCarcacaLote[] = {
    {u"DATA_ABATE", u"DATA_ABATE", u"in_dt_abate", tpDate},
    {u"SEQUENCIA", u"SEQUENCIA", u"in_nr_sequencial", tpInteger},
    {u"CARCACA", u"CARCACA", u"in_nr_banda", tpInteger},
    {u"ID_LOTE_ECOTRACE", u"ID_LOTE_ECOTRACE", u"in_nr_lote_abate", tpString},
};
// Apart from forn_nfs, the columns are those of kRastreioCarcaca, but the API names start with
// "v_" and drop the "st_" of the supplier columns: st_forn_ie becomes v_forn_ie here and
// in_st_forn_ie there.
const Linha kRastreioValidacao[] = {
    {u"data_abate", u"data_abate", u"v_dt_abate", tpDate},
    {u"st_forn_cpf_cnpj", u"st_forn_cpf_cnpj", u"v_forn_cpf_cnpj", tpString},
    {u"st_forn_ie", u"st_forn_ie", u"v_forn_ie", tpString},
    {u"forn_nfs", u"forn_nfs", u"v_forn_nfes", tpString},
    {u"nr_lote_abate", u"nr_lote_abate", u"v_nr_lote_abate", tpString},
    {u"nr_sequencial", u"nr_sequencial", u"v_nr_sequencial", tpInteger},
    {u"nr_sequencial_final", u"nr_sequencial_final", u"v_nr_sequencial_final", tpInteger},
    {u"id_escala_abate", u"id_escala_abate", u"v_nr_escala_abate", tpInteger},
};
// The date column is dt_abate here, not data_abate as in kRastreioCarcaca, and the side goes to
// in_nr_lado instead of in_nr_banda.
const Linha kRastreioLado[] = {
    {u"dt_abate", u"dt_abate", u"in_dt_abate", tpDate},
    {u"nr_sequencial", u"nr_sequencial", u"in_nr_sequencial", tpInteger},
    {u"nr_lote_abate", u"nr_lote_abate", u"in_nr_lote_abate", tpString},
    {u"nr_lado", u"nr_lado", u"in_nr_lado", tpInteger},
};

// N is deduced from the array, so a row added to a table needs no size changed elsewhere. For
// kRastreioNotaFiscal N is 3: the list gets three entries in table order and g_vivos rises by 3.
template <size_t N>
MapaCampos* constroi(const Linha (&linhas)[N]) {
    // Ownership passes to the caller as a raw pointer; the load functions store it in a global,
    // from which libera later deletes it.
    auto* m = new MapaCampos;
    for (const Linha& l : linhas) {
        // fromUtf16 reads up to the terminating zero and copies, so later changes to a descriptor
        // never reach the table. Rows with an empty text are added like the others, so several
        // entries of MapaBoletoTitulo share the text "" and differ only by position and API name.
        m->AddObject(QString::fromUtf16(l.texto),
                     std::unique_ptr<TDeDadosParaJSON>(new TDeDadosParaJSON(
                         QString::fromUtf16(l.coluna), QString::fromUtf16(l.campoApi), l.tipo)));
        // Counted per entry, to match the Count() that libera subtracts.
        ++g_vivos;
    }
    return m;
}

// Takes the pointer by reference so that the global itself becomes null. A list that was never
// built or is already freed is skipped, which makes repeated calls harmless.
void libera(MapaCampos*& m) {
    if (!m) return;
    // Must come before the delete, because Count() reads the list. It subtracts the present number
    // of entries, so an entry put in by a direct AddObject call would be subtracted without ever
    // having been counted.
    g_vivos -= m->Count();
    // Deletes the descriptors too, through the unique_ptr of each entry.
    delete m;
    m = nullptr;
}

// The units' initialisation and finalisation.
struct Unidades {
    // Each load frees its set first, so a later load by the module replaces these lists instead of
    // leaking them.
    Unidades() {
        CarregaMapasBoleto();
        CarregaMapasRastreio();
    }
    // If the module's unload has already freed the sets, the pointers are null and nothing is
    // deleted twice.
    ~Unidades() {
        LiberaMapasBoleto();
        LiberaMapasRastreio();
    }
};

}  // namespace

// The null values are set before any constructor of a static object runs, so the first load finds
// null pointers to free, and a load is never undone by a late initialisation.
MapaCampos* MapaBoletoTitulo = nullptr;
MapaCampos* MapaBoletoImpressao = nullptr;
MapaCampos* MapaBoletoCedente = nullptr;
MapaCampos* MapaBoletoConta = nullptr;
MapaCampos* MapaBoletoConvenio = nullptr;
MapaCampos* MapaRastreioOrdem = nullptr;
MapaCampos* MapaRastreioNotaFiscal = nullptr;
MapaCampos* MapaRastreioCarcaca = nullptr;
MapaCampos* MapaRastreioPesagem = nullptr;
MapaCampos* MapaRastreioPesagemSemLote = nullptr;
MapaCampos* MapaRastreioCarcacaLote = nullptr;
MapaCampos* MapaRastreioValidacao = nullptr;
MapaCampos* MapaRastreioLado = nullptr;

namespace {
// Never used by name; it exists for its constructor and destructor. Code in another unit's static
// initialisers can't rely on the maps, since the order between units is not fixed.
const Unidades g_unidades;
}

// Sums both sets, so it returns 0 only once both are freed; after LiberaMapasBoleto alone the
// traceability entries still count.
int MapaCampos::DescritoresVivos() {
    return g_vivos.load();
}

// Replaces the whole set: pointers to a list or descriptor taken before the call dangle
// afterwards, and changes made through the setters are lost.
void CarregaMapasBoleto() {
    LiberaMapasBoleto();
    MapaBoletoTitulo = constroi(kBoletoTitulo);
    MapaBoletoImpressao = constroi(kBoletoImpressao);
    MapaBoletoCedente = constroi(kBoletoCedente);
    MapaBoletoConta = constroi(kBoletoConta);
    MapaBoletoConvenio = constroi(kBoletoConvenio);
}

// A new bank-slip map has to be added here as well as to the load function, or its list leaks on
// each reload and the live count never returns to 0.
void LiberaMapasBoleto() {
    // The loop runs over the addresses of the globals; with copies of the pointers, libera would
    // null the copies and leave the globals dangling.
    for (MapaCampos** m : {&MapaBoletoTitulo, &MapaBoletoImpressao, &MapaBoletoCedente,
                           &MapaBoletoConta, &MapaBoletoConvenio})
        libera(*m);
}

// Independent of the bank-slip set: either can be reloaded without touching the other.
void CarregaMapasRastreio() {
    LiberaMapasRastreio();
    MapaRastreioOrdem = constroi(kRastreioOrdem);
    MapaRastreioNotaFiscal = constroi(kRastreioNotaFiscal);
    MapaRastreioCarcaca = constroi(kRastreioCarcaca);
    MapaRastreioPesagem = constroi(kRastreioPesagem);
    MapaRastreioPesagemSemLote = constroi(kRastreioPesagemSemLote);
    MapaRastreioCarcacaLote = constroi(kRastreioCarcacaLote);
    MapaRastreioValidacao = constroi(kRastreioValidacao);
    MapaRastreioLado = constroi(kRastreioLado);
}

// Leaves the eight pointers null, so a reader after this call has to check for null or load the
// set again.
void LiberaMapasRastreio() {
    for (MapaCampos** m : {&MapaRastreioOrdem, &MapaRastreioNotaFiscal, &MapaRastreioCarcaca,
                           &MapaRastreioPesagem, &MapaRastreioPesagemSemLote,
                           &MapaRastreioCarcacaLote, &MapaRastreioValidacao, &MapaRastreioLado})
        libera(*m);
}

}  // namespace korva::services
