// Banco do Brasil (1): a table page.
#include "modalities/bancos/Bancos.h"
#include "modalities/bancos/PassosComuns.h"
#include "modalities/bancos/Servicos.h"
#include "modalities/pages/NomesDescritor.h"

namespace korva::modalidades {

namespace banco001 {

constexpr int kCodigoBancoBrasil = 1;

using T = TipoParte;
using P = Papel;
using PT = PainelTributo;

const QStringList kServicoBB = {
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Fornecedor"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Salários"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Sinistros Segurados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Despesas Viajante em Trânsito"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Autorizado"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Credenciados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagto Representantes/Vendedores Autorizados"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Benefícios"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento Diversos"),
    QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Contas, Tributos e Impostos")};
const QStringList kServicoBBValores = {"20", "30", "50", "60", "70", "75", "80", "90", "98", "22"};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
DescritorBanco descritor() {
    DescritorBanco d{
        1,
        {},
        "TabBrasil",
        "Banco do Brasil",
        "BB",
        "dbFormaLancamento",
        false,
        "dbeValorBB",
        "pgFormaLancBB",
        {{"TabCreditoCCBB",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"),
          {T::Credito}},
         {"TabDupBancariaBB",
          QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança"),
          {T::Boleto}},
         {"TabTributoBB", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo"), {T::Tributo}}},
        Une({NomesFavorecido("BB"),
             NomesBoleto("BB", "cadBanco"),
             NomesTributo("BB"),
             {{"rgTipoPessoa", "rgTipoPessoaBB"},
              {"dbeCodBancoForn", "dbeCodBancoForn"},
              {"psqBancoForn", "psqBancoBB1"},
              {"dbAgForn", "dbAgFornBB"},
              {"dbDigAgForn", "dbDigAgFornBB"},
              {"dbCcForn", "dbCcFornBB"},
              {"dbDigCcForn", "dbDigCcFornBB"},
              {"pnlTipoServPag", "pnlTipoServPagBB"},
              {"rgTipoServico", "rgTipoServicoBB"},
              {"rgTipoServicoDup", "rgTipoServicoDupBB"},
              {"ckPagFGTS", "ckPagFGTSBB"}}}),
        {{"rgTipoServicoBB", kServicoBB, kServicoBBValores}}};
    AcrescentaOpcoes(d, "rgTipoServicoDupBB", servicos::kConta, servicos::kContaValores);
    d.mudaForma = QStringLiteral("dbFormaLancamentoChange");
    d.mudaFgts = QStringLiteral("cxDBCheckBox1PropertiesChange");
    return d;
}

PassoBanco montaPasso() {
    PassoBanco b;
    b.nome = "Banco do Brasil";
    b.paginas = "pgFormaLancBB";
    b.abas = {{P::Credito, "TabCreditoCCBB"},
              {P::Boleto, "TabDupBancariaBB"},
              {P::Tributo, "TabTributoBB"}};
    b.favorecido = "pnlFavorecidoBB";
    b.dadosFavorecido = "pnlDadosFavorecidoBB";
    b.paineisTributo = passos::PaineisComFgts("pnlFGTSBB", "pnlDataExercicioBB", "BB");
    b.legendaExercicio = "lblExercicioBB";
    b.tributos = {
        {{"16"}, {PT::Exercicio, PT::OutrasEntidades}, passos::kExercicioDia, std::nullopt},
        {{"17"}, {PT::Exercicio, PT::OutrasEntidades}, passos::kExercicioMes, std::nullopt},
        {{"18"},
         {PT::Exercicio, PT::Receita, PT::OutrasEntidades},
         passos::kExercicioMes,
         std::nullopt},
        {{"21"},
         {PT::Exercicio, PT::Inscricao},
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA) / N° Parcela")),
         std::nullopt},
        {{"22", "23", "24"},
         {PT::Exercicio, PT::Parcela, PT::OutrasEntidades, PT::Inscricao, PT::DividaAtiva},
         passos::kExercicioMes,
         std::nullopt},
    };
    b.ramos = {
        ramo({"01", "02", "03", "04", "05", "10"}, P::Credito, {P::Credito}, true, true),
        ramo({"30", "31"}, P::Boleto, {P::Boleto}, true, true, {chama(kCarregaCamposBoleto)}),
        passos::ContaComFgts(),
        comTributos(ramo({"16", "17", "18", "21", "22", "23", "24"}, P::Tributo, {P::Tributo},
                         false, false)),
    };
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

const PassoBanco& passo() {
    static const PassoBanco b = montaPasso();
    return b;
}

PaginaBoleto boleto() {
    return {.banco = 1,
            .pagina = "TabDupBancariaBB",
            .editCodBar = "edtCodBarBB",
            .rotulo = "lblCodBarBB",
            .grupoLayout = "rgTipoLayoutBB",
            .botaoLimpa = "btnApagaCodBarBB",
            .formas = {"30", "31"},
            .editValorGrade = "dbeCampoBoletoBB",
            .editTipo = "dbtTipoCodBarBB",
            .rotuloTipo = "lblTipoCodBarBB",
            .botaoTipo = "psqTipoCodBarBB",
            .editBancoFornecedor = "dbtCodBancoFornBB",
            .saidaTipo = SaidaTipo::A,
            .f3 = F3Tipo::EditHabilitado};
}

#pragma GCC diagnostic pop

RegistroBanco registro() {
    RegistroBanco r;
    r.codigo = kCodigoBancoBrasil;
    r.pagina = regras::PaginaBanco::BancoBrasil;
    r.descritor = &descritor;
    r.passo = &banco001::passo;
    r.favorecido = {{"pnlFavorecidoBB"},
                    {"pnlDadosFavorecidoBB"},
                    PaineisFavorecido::Limpeza{"pnlFavorecidoBB", "pnlDadosFavorecidoBB"}};
    r.boleto = boleto();
    r.indicadores = {{"ComLed3", "lblCodBarBrasil", "TabDupBancariaBB"}};
    r.codBarLimpos = {"edtCodBarBB"};
    r.layoutsRepostos = {"rgTipoLayoutBB"};
    r.pesquisasFavorecido = {"psqBancoBB1"};
    r.credito.nomeFicaSemBanco = true;
    r.credito.semCompensacaoNoProprioBanco = true;
    r.itensForma = &ItensFormaLancamentoBB;
    r.setaForma = &SetaModalidadeBB;
    r.semNegritoAoMostrar = {"rgTipoPessoaBB"};
    r.abasFonteReal = {"TabCreditoCCBB"};
    return r;
}

}  // namespace banco001

// --- The payment-form combo ------------------------------------------------------------------

const QList<ItemFormaBB>& ItensFormaLancamentoBB() {
    static const QList<ItemFormaBB> itens = {
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Corrente"), "01"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito Administrativo"), "02"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "DOC/TED - Documento de Crédito"), "03"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Cartão Salário"), "04"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Crédito em Conta Poupança"), "05"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "OP à disposição"), "10"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Liquidação de Títulos do próprio Banco"), "30"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Pagamento de Títulos de outros Bancos"), "31"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco",
                           "Pagamento de Contas e Tributos com Código de Barras"),
         "11"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - DARF Normal"), "16"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - GPS (Guia da Previdência Social)"), "17"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - DARF Simples"), "18"},
        {"Tributo - DARJ", "21"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - GARE-SP ICMS"), "22"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - GARE-SP DR"), "23"},
        {QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Tributo - GARE-SP ITCMD"), "24"},
    };
    return itens;
}

SaidaLayout SetaModalidadeBB(const EntradaLayout& entrada) {
    PassoLayout p(entrada);
    if (p.registro().numero("CODIGO_BANCO_MODALIDADE") != banco001::kCodigoBancoBrasil)
        return p.resultado();
    const bool inserindo = p.registro().inserindo;
    p.anula("CODIGO_PARAMETRO_PAG_INSS");
    p.anula("ID_PARAMETRO_PAGAMENTO_INSS");
    if (inserindo) {
        p.grava("TIPO_PESSOA_FAVORECIDO", "F");
        p.grava("FINALIDADE_DOC", "20");
    }
    const QList<ItemFormaBB>& itens = ItensFormaLancamentoBB();
    const QString escolhido = p.registro().texto("DESCRICAO_MODALIDADE");
    qsizetype indice = -1;
    for (qsizetype i = 0; i < itens.size(); ++i)
        if (itens[i].descricao == escolhido) indice = i;
    if (indice < 0) return p.resultado();
    const QString forma = itens[indice].modalidade;
    p.grava("MODALIDADE_PAGAMENTO", forma);
    auto semContribuinte = [&] {
        p.anula("TIPO_CONTRIBUINTE");
        p.anula("ID_CONTRIBUINTE");
    };
    if (forma == u"01") {
        p.grava("CODIGO_BANCO_FORNECEDOR", banco001::kCodigoBancoBrasil);
        semContribuinte();
    } else if (forma == u"02") {
        p.limpa("CONTA_CORRENTE_FORNECEDOR");
        p.limpa("DIGITO_CONTA_FORNECEDOR");
        semContribuinte();
    } else if (forma == u"03") {
        semContribuinte();
    } else if (forma == u"04") {
        p.grava("FINALIDADE_DOC", "30");
        semContribuinte();
    } else if (forma == u"05") {
        if (inserindo) p.grava("FINALIDADE_DOC", "20");
    } else if (forma == u"10") {
        for (const char* c :
             {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            p.anula(QString::fromLatin1(c));
    } else if (inserindo) {
        // Slips, bills and taxes.
        p.grava("FINALIDADE_DOC", "98");
        if (forma == u"18") {
            p.grava("CODIGO_RECEITA_TRIBUTO", "6106");
            p.grava("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
    }
    return p.resultado();
}

const RegistroBanco& bancos::Banco001() {
    static const RegistroBanco r = banco001::registro();
    return r;
}

}  // namespace korva::modalidades
