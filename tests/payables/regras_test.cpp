// The rules of a payable title without windows or database: origins, the list's state table
// and field search, the texts, the edit rule, the issue-date window, the checks before a save
// in their order, the net value and the state of the detail window's controls.
#include "payables/titles/EstadoControles.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/titles/ValorLiquido.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;
using db::Decimal;

namespace {

// The parse result is dereferenced unchecked, so callers must pass a literal that parses. Amounts
// go in as text so that a tie such as 0.005 stays exact; a double could fall to either side of it
// and spoil the rounding tests.
Decimal dec(const char* s) {
    return *Decimal::parse(s);
}

}  // namespace

TEST(Origem, ItemsByPositionWithAndWithoutAcademicTitles) {
    const auto com = ItensOrigem(true), sem = ItensOrigem(false);
    // The sizes are asserted first because the positions below would otherwise read past the end
    // of a shorter list. The academic item sits at position 5 when present and pushes the later
    // ones up by one: the item with the caption at sem[5] is found at com[6].
    ASSERT_EQ(com.size(), 8u);
    ASSERT_EQ(sem.size(), 7u);
    EXPECT_EQ(com[5].legenda, "Acadêmico");
    EXPECT_EQ(com[6].valor, "O");
    EXPECT_EQ(sem[5].legenda, "Conversão");
    EXPECT_EQ(sem[6].valor, "L");
    EXPECT_EQ(IndiceOrigem(sem, "A"), 2);
    // An origin that the current list does not offer gives -1 rather than a position, here the
    // academic "C" looked up in the list of seven.
    EXPECT_EQ(IndiceOrigem(sem, "C"), -1);
}

TEST(Origem, ChoicesAfterASaveOrOnEnteringEdit) {
    struct Caso {
        QString origem;
        bool academico;
        bool grupo;
        // Positions in the origin list, compared as a vector, so their order counts too. The first
        // two move with the academic item, 5 and 6 becoming 6 and 7, while 2 stands before it and
        // stays. For "O" the whole group is disabled and its own position, 5 or 6, is left out of
        // the list.
        std::vector<int> itens;
    };
    const Caso casos[] = {
        {"D", false, false, {5, 6, 2}},
        {"D", true, false, {6, 7, 2}},
        {"O", false, true, {6, 2}},
        {"O", true, true, {7, 2}},
    };
    for (const Caso& c : casos) {
        const auto e = EscolhasDeOrigem(c.origem, c.academico);
        EXPECT_EQ(e.grupoDesabilitado, c.grupo) << c.origem.toStdString();
        EXPECT_EQ(e.itensDesabilitados, c.itens) << c.origem.toStdString();
    }
    EXPECT_EQ(DesabilitaOrigemAvulso("D", true).habilitado, 3);
    // With seven items, the six positions listed leave just 3 enabled, the same one that "D"
    // reports in habilitado. With the flag off, or for "M", nothing is disabled, so an empty list
    // means no restriction.
    EXPECT_EQ(DesabilitaOrigemAvulso("P", true).desabilitados,
              (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_TRUE(DesabilitaOrigemAvulso("D", false).desabilitados.empty());
    EXPECT_TRUE(DesabilitaOrigemAvulso("M", true).desabilitados.empty());
}

TEST(Lista, StateBoxesChooseTheBlocks) {
    struct Caso {
        // The three boxes combine as a table of eight rows and not as a sum of single answers: a
        // alone gives A and B, l alone gives D, but the two together give F. All three ticked and
        // none ticked both add no block, since neither narrows the list.
        bool a, l, v;
        QStringList blocos;
    };
    const Caso casos[] = {
        {true, false, false, {"CRITERIO-A", "CRITERIO-B"}},
        {true, true, false, {"CRITERIO-F"}},
        {true, false, true, {"CRITERIO-A"}},
        {false, true, false, {"CRITERIO-D"}},
        {false, true, true, {"CRITERIO-C"}},
        {false, false, true, {"CRITERIO-A", "CRITERIO-C"}},
        {true, true, true, {}},
        {false, false, false, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BlocosDeEstado(c.a, c.l, c.v), c.blocos) << c.a << c.l << c.v;
    EXPECT_EQ(BlocosCriterio().size(), 23);
}

TEST(Lista, OperatorsFollowTheField) {
    EXPECT_EQ(OperadoresDoCampo(9).first(), "=");
    EXPECT_EQ(OperadoresDoCampo(9).size(), 6);
    // A text field starts with "Contendo" and has nine operators, while the field at position 9
    // starts with "=" and has six. The loop below holds the five positions where a partial match
    // must not be offered.
    EXPECT_EQ(OperadoresDoCampo(4).first(), "Contendo");
    EXPECT_EQ(OperadoresDoCampo(4).size(), 9);
    for (int i : {1, 6, 7, 8, 9}) EXPECT_FALSE(OperadoresDoCampo(i).contains("Contendo")) << i;
    EXPECT_EQ(OperadorSql("Iniciado"), "LIKE");
    EXPECT_EQ(OperadorSql("<="), "<=");
    // The caption has to match a known operator as a whole. Text that merely begins with one gives
    // an empty string and is not passed through, so callers must treat an empty result as no
    // operator.
    EXPECT_TRUE(OperadorSql("= 1 OR 1").isEmpty());
    // The position is padded to two digits, so 0 becomes CRITERIO-00. These names have to agree
    // with the block names in the query text, which is why both a one-digit and a two-digit
    // position are checked.
    EXPECT_EQ(BlocoDoCampo(0), "CRITERIO-00");
    EXPECT_EQ(BlocoDoCampo(13), "CRITERIO-13");
}

TEST(Lista, SearchValuesAndTextsThatDoNotConvert) {
    const auto& campos = CamposPesquisa();
    ASSERT_EQ(campos.size(), 14u);
    // The text is trimmed, put in the chosen case and then given its wildcards: " 12a " becomes
    // 12A and then %12A%. "Iniciado" puts the % after the text, "Finalizado" before it, and "="
    // adds none.
    EXPECT_EQ(ValorPesquisa(campos[0], "Contendo", " 12a ", Caixa::Maiuscula)->toString(), "%12A%");
    EXPECT_EQ(ValorPesquisa(campos[0], "Iniciado", "Ab", Caixa::Minuscula)->toString(), "ab%");
    EXPECT_EQ(ValorPesquisa(campos[0], "Finalizado", "Ab", Caixa::Identico)->toString(), "%Ab");
    EXPECT_EQ(ValorPesquisa(campos[0], "=", "Ab", Caixa::Identico)->toString(), "Ab");
    // Numbers are read in the Brazilian form, with a dot for thousands and a comma for decimals,
    // so 1.234,50 is 1234.5. Dates are read day first, which makes 10/06/2026 the tenth of June.
    EXPECT_DOUBLE_EQ(ValorPesquisa(campos[9], "=", "1.234,50", Caixa::Maiuscula)->toDouble(),
                     1234.5);
    EXPECT_EQ(ValorPesquisa(campos[7], "=", "10/06/2026", Caixa::Maiuscula)->toDateTime().date(),
              QDate(2026, 6, 10));
    // Text that is no full calendar date gives no value at all instead of a corrected date: month
    // 31, the 31st of February, a word, an empty text and a date without its year. The caller can
    // then tell a bad entry from a search that finds nothing.
    for (const char* ruim : {"13/31/2024", "31/02/2024", "amanhã", "", "10/06"})
        EXPECT_FALSE(ValorPesquisa(campos[6], "=", ruim, Caixa::Maiuscula)) << ruim;
    // The whole text must be a plain number. A leading number followed by letters, several commas,
    // a doubled sign and exponent notation are refused, and so is an empty text, which does not
    // count as zero.
    for (const char* ruim : {"12abc", "1,2,3", "--5", "1e5", ""})
        EXPECT_FALSE(ValorPesquisa(campos[1], "=", ruim, Caixa::Maiuscula)) << ruim;
}

TEST(Textos, TitleNumberAndFileName) {
    // Vowels lose their acute, grave or tilde, but Ç and Ñ are kept in both cases, and so is the
    // hyphen. The eight symbols in the next check each turn into one dot, so the length of the
    // text does not change.
    EXPECT_EQ(NormalizaNumeroTitulo("ÁguaãÇç-Ññ"), "AguaaÇç-Ññ");
    EXPECT_EQ(NormalizaNumeroTitulo("N$1@2^3`4~5ª6´7º"), "N.1.2.3.4.5.6.7.");
    EXPECT_EQ(NormalizaNumeroTitulo("ÈÌÒÙèìòù"), "EIOUeiou");
    // The dot is among the characters replaced by an underscore, so a name passed in with its
    // extension loses the separator; the extension has to be joined on afterwards. The tab and the
    // º in the next check are left as they are.
    EXPECT_EQ(NomeArquivoValido("a b\"c%d*e,f.g/h:i<j>k?l\\m|n"), "a_b_c_d_e_f_g_h_i_j_k_l_m_n");
    EXPECT_EQ(NomeArquivoValido("Nota\tº1"), "Nota\tº1");
}

TEST(RegraAlteracao, ApprovedOrCheckedTitlesOpenForChangeOnlyWhenTheCompanyLetsThem) {
    struct Caso {
        // A nonzero altera opens the title whatever the other two say, as in 2, 3, 1. With altera
        // at 0, both aprovacao and visto must be 0: one of them set, as in 0, 1, 0 or 1, 0, 0, is
        // enough to close it.
        int aprovacao, visto, altera;
        bool edita;
    };
    const Caso casos[] = {{0, 0, 0, true},  {0, 1, 0, false}, {0, 1, 1, true},
                          {1, 0, 0, false}, {2, 3, 1, true},  {1, 1, 0, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(AbreParaAlteracao(c.aprovacao, c.visto, c.altera), c.edita)
            << c.aprovacao << c.visto << c.altera;
}

TEST(DataEmissao, WindowOfDaysOfANewExpenseTitle) {
    // Three conditions must hold together: a new title, origin "D" and a number of days above
    // zero. The three refusals that follow each break one of them and keep the other two.
    EXPECT_TRUE(HabilitarDataEmissao(true, "D", 5));
    EXPECT_FALSE(HabilitarDataEmissao(false, "D", 5));
    EXPECT_FALSE(HabilitarDataEmissao(true, "P", 5));
    EXPECT_FALSE(HabilitarDataEmissao(true, "D", 0));
    const QDate hoje(2026, 6, 10);
    struct Caso {
        int dia;
        bool passa;
    };
    // Both ends of the window count. With today the 10th and 5 days back, the 5th and the 10th
    // pass while the 4th and the 11th fail. The function returns the message of a refusal and
    // nothing on success, hence the negation in the comparison.
    for (const Caso c : {Caso{5, true}, Caso{10, true}, Caso{4, false}, Caso{11, false}})
        EXPECT_EQ(!ValidaDataEmissao(QDate(2026, 6, c.dia), hoje, 5), c.passa) << c.dia;
    EXPECT_EQ(*ValidaDataEmissao(QDate(2026, 6, 4), hoje, 5),
              "Data de Emissão não permitida!\r Informe uma data entre 05/06/2026 e 10/06/2026");
}

namespace {

// A title that passes every check.
EntradaChecagem valida() {
    // The cases change one or a few fields of this entry, so it has to pass all the checks by
    // itself; otherwise a case would report the wrong step. The due-date flag is not set here and
    // must therefore start out true, since the case that turns it off is refused.
    EntradaChecagem e;
    e.razaoSocialFornecedor = "Luiz Fernando Carvalho Neto";
    e.codigoEspecie = "DUP";
    e.chaveEspecie = 2;
    // The text has 61 characters on purpose, more than the 40 that the favoured name keeps, so
    // that the passing test really sees it cut.
    e.descricaoTitulo = "Luiz Fernando Carvalho Neto - DUP 15241 e um texto mais longo";
    e.origem = "D";
    e.situacaoFornecedor = "A";
    e.entidadeAtiva = true;
    e.empresaPermitida = e.localPermitido = e.especiePermitida = true;
    e.descTipoDesconto = "%";
    e.hoje = QDate(2026, 6, 10);
    e.valor = dec("100.00");
    return e;
}

}  // namespace

TEST(Checagem, APassingTitleGetsItsWrittenValues) {
    EntradaChecagem e = valida();
    // A rebate typed by hand while the occurrences add up to 0 is not kept: the title is written
    // with 0. The output is optional, so a written 0 differs from no value, which is what the
    // second run gives when the rebate is 0 already.
    e.abatimento = dec("50.00");
    e.abatimentoOcorrencias = dec("0");
    e.codigoFavorecido = 112;
    e.contaFavorecido = 801;
    const auto r = ChecaTitulo(e);
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(r.saida.modalidadePagamento, "00");
    EXPECT_EQ(r.saida.sequencialEspecie, 2);
    // The favoured name is taken from the title's description, cut to its first 40 characters. The
    // 40th here is a space, and the comparison expects it to be kept.
    EXPECT_EQ(r.saida.favorecido, e.descricaoTitulo.left(40));
    ASSERT_TRUE(r.saida.abatimento);  // a rebate without occurrences is stored as 0
    EXPECT_TRUE(r.saida.abatimento->isZero());
    EXPECT_EQ(r.saida.tipoDesconto, "P");
    EXPECT_EQ(r.saida.idContaCorrenteEntidade, 801);
    e.descTipoDesconto = "$";
    // The account 801 stays in the entry but no longer reaches the output: without a favoured code
    // the account is left empty, so an old account cannot outlive the party it belonged to.
    e.codigoFavorecido = 0;
    e.abatimento = dec("0");
    const auto r2 = ChecaTitulo(e);
    EXPECT_EQ(r2.saida.tipoDesconto, "V");
    EXPECT_FALSE(r2.saida.idContaCorrenteEntidade);
    EXPECT_FALSE(r2.saida.abatimento);
}

TEST(Checagem, EachCheckRefusesFirstWithItsMessage) {
    using T = TipoMensagem;
    using F = FocoRecusa;
    // Each refusal also names the field that takes the focus.
    struct Caso {
        const char* nome;
        std::function<void(EntradaChecagem&)> muda;
        // The number of the check that refuses. It pins the order of the checks and not just the
        // message: the same message at another step would fail the case.
        int passo;
        QString mensagem;
        T tipo;
        F foco;
    };
    const Caso casos[] = {
        {"sem fornecedor", [](auto& e) { e.razaoSocialFornecedor = " "; }, 2,
         Msg::FornecedorInexistente, T::Erro, F::Fornecedor},
        {"espécie desconhecida", [](auto& e) { e.chaveEspecie.reset(); }, 3,
         Msg::EspecieInexistente, T::Erro, F::Especie},
        {"matrícula não numérica",
         [](auto& e) {
             // The next two cases part the two refusals of step 5. "12A" is not a number and fails
             // as such; "77" is one, but nothing in the entry says that the enrolment belongs to
             // the company, so it gets the other message.
             e.origem = "C";
             e.documento = "12A";
         },
         5, Msg::MatriculaInvalida, T::Erro, F::Documento},
        {"matrícula de outra empresa",
         [](auto& e) {
             e.origem = "C";
             e.documento = "77";
         },
         5, Msg::MatriculaEmpresa, T::Erro, F::Documento},
        {"vencimento longe",
         [](auto& e) {
             // The due-date limit needs all three fields: a distribution, a limit of 30 days and a
             // term of 31, one day over. At exactly 30 days, or without a distribution, the title
             // passes, as the later test of passing conditions shows.
             e.temDistribuicao = true;
             e.diasVencimentoFuturo = 30;
             e.diasEmissaoAteVencimento = 31;
         },
         6, "Data vencimento maior que 30 dias!", T::Informacao, F::Vencimento},
        {"fornecedor inativo", [](auto& e) { e.situacaoFornecedor = "I"; }, 7,
         Msg::FornecedorInativo, T::Erro, F::Fornecedor},
        {"entidade inativa", [](auto& e) { e.entidadeAtiva = false; }, 7, Msg::EntidadeInativa,
         T::Erro, F::Fornecedor},
        {"contrato ausente", [](auto& e) { e.origem = "T"; }, 8, Msg::InformeContrato, T::Aviso,
         F::Contrato},
        {"contrato de outro",
         [](auto& e) {
             e.origem = "T";
             // Here the contract is given but is not marked as the supplier's, so the refusal
             // changes from a missing contract to a contract of someone else. Step and focus stay
             // the same; the message alone tells them apart.
             e.idContrato = 3;
         },
         8, Msg::ContratoFornecedor, T::Aviso, F::Contrato},
        {"empresa", [](auto& e) { e.empresaPermitida = false; }, 10, Msg::EmpresaNaoPermitida,
         T::Erro, F::Empresa},
        {"local", [](auto& e) { e.localPermitido = false; }, 10, Msg::LocalNaoPermitido, T::Erro,
         F::LocalCobranca},
        {"desconto sem data", [](auto& e) { e.desconto = dec("5"); }, 11, Msg::DescontoSemData,
         T::Erro, F::DataDesconto},
        {"espécie do usuário", [](auto& e) { e.especiePermitida = false; }, 12,
         Msg::EspecieNaoPermitida, T::Erro, F::Especie},
        {"emissão fora da janela",
         [](auto& e) {
             e.emissaoHabilitada = true;
             e.diasEmissao = 5;
             e.dataEmissao = QDate(2026, 6, 11);
         },
         14, "Data de Emissão não permitida!\r Informe uma data entre 05/06/2026 e 10/06/2026",
         T::Atencao, F::DataEmissao},
        {"favorecido do aprovado",
         [](auto& e) {
             // A changed favoured party is refused when the title is being edited, approval is in
             // use, the species needs it and the stored status is "A". Without aprovacaoPagamento
             // the same change passes in the later test.
             e.codigoFavorecido = 112;
             e.editando = e.favorecidoMudou = e.aprovacaoPagamento = true;
             e.situacaoAprovacaoGravada = "A";
             e.especieNecessitaAprovacao = true;
         },
         15, Msg::FavorecidoAprovado, T::Erro, F::Favorecido},
        {"sem vencimento", [](auto& e) { e.temVencimento = false; }, 16, Msg::InformeVencimento,
         T::Informacao, F::Vencimento},
        {"sem vencimento e desconto sem data: o desconto primeiro",
         [](auto& e) {
             // Two faults at once: step 11 must answer before step 16. Moving the due-date check
             // to the front would break this case while leaving the single-fault cases with their
             // messages.
             e.temVencimento = false;
             e.desconto = dec("5");
         },
         11, Msg::DescontoSemData, T::Erro, F::DataDesconto},
        {"valor do adiantamento mudado", [](auto& e) { e.adiantamentoAlterado = true; }, 17,
         Msg::ValorAdiantamento, T::Erro, F::Valor},
        {"valor vazio", [](auto& e) { e.valor.reset(); }, 18, Msg::ValorNaoPositivo, T::Aviso,
         F::Valor},
        {"valor negativo", [](auto& e) { e.valor = dec("-0.01"); }, 18, Msg::ValorNaoPositivo,
         T::Aviso, F::Valor},
        {"valor abaixo do centavo", [](auto& e) { e.valor = dec("0.001"); }, 18,
         Msg::ValorCasas.arg(2), T::Aviso, F::Valor},
        {"vencimento original antes de 1900",
         [](auto& e) { e.vencimentoOriginal = QDate(1899, 12, 31); }, 19,
         Msg::VencimentoAntes1900.arg("Vencimento Original", "31/12/1899"), T::Aviso,
         F::VencimentoOriginal},
        {"vencimento antes da emissão",
         [](auto& e) {
             // The due date is one day before the issue date. The message receives the field's
             // name, the due date and then the issue date, so the order of the arguments is part
             // of what is compared.
             e.dataEmissao = QDate(2026, 6, 10);
             e.vencimento = QDate(2026, 6, 9);
         },
         19, Msg::VencimentoAntesEmissao.arg("Vencimento", "09/06/2026", "10/06/2026"), T::Aviso,
         F::Vencimento},
    };
    for (const Caso& c : casos) {
        // A fresh entry for each case keeps one change from leaking into the next. The ASSERT
        // below then guards the dereferences of recusa, while the EXPECT lines let the remaining
        // fields and cases still be reported.
        EntradaChecagem e = valida();
        c.muda(e);
        const auto r = ChecaTitulo(e);
        ASSERT_TRUE(r.recusa) << c.nome;
        EXPECT_EQ(r.recusa->passo, c.passo) << c.nome;
        EXPECT_EQ(r.recusa->mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(r.recusa->tipo, c.tipo) << c.nome;
        EXPECT_EQ(r.recusa->foco, c.foco) << c.nome;
    }
}

TEST(Checagem, AMissingDueDateFocusesTheDueDate) {
    EntradaChecagem e = valida();
    e.temVencimento = false;
    const auto r = ChecaTitulo(e);
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->foco, FocoRecusa::Vencimento);
    // The due date has to be restored first: its check is step 16 and the changed advance is step
    // 17, so the earlier refusal would hide the focus wanted here.
    e.temVencimento = true;
    e.adiantamentoAlterado = true;
    EXPECT_EQ(ChecaTitulo(e).recusa->foco, FocoRecusa::Valor);
}

TEST(Checagem, ConditionsThatLetATitlePass) {
    struct Caso {
        const char* nome;
        // Each case comes close to a refusal of the previous test and takes away or adds the one
        // condition that decides it, so these cases mark the edges of the checks: a term of 31
        // days without a distribution, or of exactly 30 with one.
        std::function<void(EntradaChecagem&)> muda;
    };
    const Caso casos[] = {
        {"prazo só com distribuição",
         [](auto& e) {
             e.diasVencimentoFuturo = 30;
             e.diasEmissaoAteVencimento = 31;
         }},
        {"prazo no limite",
         [](auto& e) {
             e.temDistribuicao = true;
             e.diasVencimentoFuturo = 30;
             e.diasEmissaoAteVencimento = 30;
         }},
        {"contrato de câmbio dispensa o contrato",
         [](auto& e) {
             e.origem = "T";
             // One exchange contract is enough for origin "T" to pass without idContrato, which
             // would otherwise be refused at step 8.
             e.contratosCambio = 1;
         }},
        {"contrato do fornecedor",
         [](auto& e) {
             e.origem = "T";
             e.idContrato = 1;
             e.contratoDoFornecedor = true;
         }},
        {"favorecido sem aprovação em uso",
         [](auto& e) {
             e.codigoFavorecido = 112;
             e.editando = e.favorecidoMudou = true;
             e.situacaoAprovacaoGravada = "A";
             e.especieNecessitaAprovacao = true;
         }},
        {"emissão dentro da janela",
         [](auto& e) {
             e.emissaoHabilitada = true;
             e.diasEmissao = 5;
             e.dataEmissao = QDate(2026, 6, 5);
         }},
    };
    for (const Caso& c : casos) {
        EntradaChecagem e = valida();
        c.muda(e);
        EXPECT_FALSE(ChecaTitulo(e).recusa) << c.nome;
    }
}

// A converted value and a charge in percent are what their numeric(15,2) columns store: ties
// away from zero. The routines the rules name keep ties to even.
TEST(ValorLiquido, ConversionAndPercentagesRoundAsTheColumn) {
    // The struct serves two tables. In the second, valor holds the percentage and taxa the amount
    // it is taken of, so {"2", "3200.00", "64.00"} reads as 2% of 3200.00.
    struct C {
        const char *valor, *taxa, *esperado;
    };
    // 100.00 x 5.12345 is 512.345, a tie that goes up to 512.35. A negative tie moves away from
    // zero as well: -10.00 x 0.0125 is -0.125 and becomes -0.13.
    const C conversoes[] = {
        {"100.00", "5.12345", "512.35"},  // ties to even would give 512.34
        {"100.00", "5.12355", "512.36"}, {"10.00", "0.0125", "0.13"},
        {"-10.00", "0.0125", "-0.13"},   {"3200.00", "1", "3200.00"},
        {"1000.00", "5.2", "5200.00"},   {"0.01", "0.5", "0.01"},
    };
    for (const C& c : conversoes)
        EXPECT_EQ(ValorConvertido(dec(c.valor), dec(c.taxa)), dec(c.esperado))
            << c.valor << " x " << c.taxa;
    const C percentuais[] = {
        {"0.5", "1.00", "0.01"},    // 0.005
        {"2.5", "100.10", "2.50"},  // 2.5025
        {"1.5", "100.30", "1.50"},  // 1.5045
        {"2", "3200.00", "64.00"},
        {"0.25", "10.00", "0.03"},  // 0.025
        {"0.0001", "99999999.99", "100.00"},
    };
    for (const C& c : percentuais)
        EXPECT_EQ(PercentualDoValor(dec(c.valor), dec(c.taxa)), dec(c.esperado))
            << c.valor << "% of " << c.taxa;
    EXPECT_EQ(dec("512.345").redonda(2), dec("512.34")) << "Redonda keeps ties to even";
    // The same tie through both roundings shows why they cannot be swapped: the even neighbour of
    // 512.345 is 512.34, while the column stores 512.35. Using redonda for a net value would make
    // it differ from the database by a cent.
    EXPECT_EQ(dec("512.345").comoColuna(2), dec("512.35"));
}

TEST(ValorLiquido, ThePartsCases) {
    // 2026-06-06 is a Saturday; 06-08 a Monday, 06-09 a Tuesday.
    auto titulo = [] {
        ValoresTitulo t;
        t.valor = dec("1000.00");
        // Fine and daily interest start after the first working day that follows a weekend due
        // date, but the days are counted from the due date itself. Seen on Tuesday the 9th,
        // Saturday the 6th is 3 days late: 1000 + 20 + 3 x 1.50 = 1024.50. On Monday nothing is
        // added.
        t.multa = dec("20.00");
        t.moraDiaria = dec("1.50");
        t.vencimentoOriginal = QDate(2026, 6, 6);
        return t;
    };
    struct Caso {
        const char* nome;
        std::function<void(ValoresTitulo&)> muda;
        QDate hoje;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sábado visto na segunda", [](auto&) {}, QDate(2026, 6, 8), "1000.00"},
        {"sábado visto na terça", [](auto&) {}, QDate(2026, 6, 9), "1024.50"},
        {"domingo visto na segunda", [](auto& t) { t.vencimentoOriginal = QDate(2026, 6, 7); },
         QDate(2026, 6, 8), "1000.00"},
        {"liquidado", [](auto& t) { t.liquidado = true; }, QDate(2026, 6, 9), "0"},
        {"desconto hoje",
         [](auto& t) {
             t.multa = t.moraDiaria = 0;
             // No kind is set here, so the discount counts as a percentage: 10% of 1000.00 leaves
             // 900.00. It still holds on its own date, the 5th, and is gone a day later, as the
             // next case shows.
             t.desconto = dec("10");
             t.dataDesconto = QDate(2026, 6, 5);
         },
         QDate(2026, 6, 5), "900.00"},
        {"desconto ontem",
         [](auto& t) {
             t.multa = t.moraDiaria = 0;
             t.desconto = dec("10");
             t.dataDesconto = QDate(2026, 6, 4);
         },
         QDate(2026, 6, 5), "1000.00"},
        {"desconto em valor",
         [](auto& t) {
             t.desconto = dec("35.00");
             t.descontoPercentual = false;
             t.dataDesconto = QDate(2026, 6, 6);
         },
         QDate(2026, 6, 1), "965.00"},
        {"desconto diário de 2 por 10 dias",
         [](auto& t) {
             // The daily discount counts the days still to run until the due date: from the 6th to
             // the 16th is 10 days, so 10 x 2.00 = 20.00 comes off.
             t.descontoDiario = dec("2.00");
             t.vencimentoOriginal = QDate(2026, 6, 16);
         },
         QDate(2026, 6, 6), "980.00"},
        {"abatimento com desconto e desconto diário: só o desconto",
         [](auto& t) {
             // The rebate and the dated discount both come off, the daily discount does not: 1000
             // - 100 - 100 = 800. The 10% is taken of the full 1000, since on the 900 left after
             // the rebate it would give 810.
             t.abatimento = dec("100.00");
             t.descontoDiario = dec("2.00");
             t.vencimentoOriginal = QDate(2026, 6, 16);
             t.desconto = dec("10");
             t.dataDesconto = QDate(2026, 6, 16);
         },
         QDate(2026, 6, 6), "800.00"},
        {"sem vencimento", [](auto& t) { t.vencimentoOriginal = QDate(); }, QDate(2026, 6, 30),
         "1000.00"},
        {"juros fixos e tarifa",
         [](auto& t) {
             // Fixed interest and the slip fee do not wait for the title to be late: one day
             // before the due date they already give 1000 + 12.34 + 3.50 = 1015.84.
             t.valorJuros = dec("12.34");
             t.taxaBoleto = dec("3.50");
         },
         QDate(2026, 6, 5), "1015.84"},
    };
    for (const Caso& c : casos) {
        ValoresTitulo t = titulo();
        c.muda(t);
        EXPECT_EQ(ValorLiquidoTitulo(t, c.hoje), dec(c.esperado)) << c.nome;
    }
}

namespace {

EntradaControles controles(ModoTitulo modo, const QString& origem, const QString& situacao) {
    EntradaControles e;
    e.modo = modo;
    // The flag follows the mode, being off only in Consulta, so that a case cannot combine them in
    // a contradictory way by accident. Approval is switched on because the approved cases need it
    // to have any effect.
    e.ativaOuDesativa = modo != ModoTitulo::Consulta;
    e.origem = origem;
    e.situacaoAprovacao = situacao;
    e.aprovacaoPagamento = true;
    return e;
}

bool habilitado(const ResultadoControles& r, const char* nome) {
    const auto it = r.controles.find(QString::fromLatin1(nome));
    // A control without an entry, or with an entry that does not speak of enabling, counts as
    // enabled. A name in a list of enabled controls therefore shows that no rule turned it off,
    // not that a rule turned it on.
    return it == r.controles.end() || !it->second.habilitado || *it->second.habilitado;
}

}  // namespace

TEST(Controles, OriginApprovalModeAndPayments) {
    struct Caso {
        const char* nome;
        EntradaControles e;
        // Samples, not full lists: a control named in neither is not checked. The cases are best
        // read in pairs, such as approved "D" against approved "P", where the value, the dates and
        // the species are locked in the first and open in the second.
        std::vector<const char*> ligados, desligados;
    };
    // The entry is taken by value and returned, so a case can add one flag to what controles
    // builds without a named variable.
    auto com = [](EntradaControles e, auto muda) {
        muda(e);
        return e;
    };
    const Caso casos[] = {
        {"novo de outras despesas",
         controles(ModoTitulo::Insercao, "D", "N"),
         {"RG_Origem", "DBEdit20", "DBEdit15", "DBEdit7", "DBEdit4", "DBEdit2", "B_Novo"},
         {}},
        {"aprovado D trava o cabeçalho menos número e observação",
         controles(ModoTitulo::Edicao, "D", "A"),
         {"DBEdit1", "edmObservacao"},
         {"RG_Origem", "DBEdit15", "DBEdit7", "DBDateEdit2", "DBDateEdit3", "DBEdit2",
          "MerlokDBCalcEdit4"}},
        {"aprovado P mantém valor, datas, moeda e espécie",
         controles(ModoTitulo::Edicao, "P", "A"),
         {"DBEdit7", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit15", "DBEdit1"},
         {}},
        {"com pagamentos a moeda trava",
         com(controles(ModoTitulo::Edicao, "D", "N"), [](auto& e) { e.temPagamentos = true; }),
         {"DBEdit7"},
         {"DBEdit4", "b_indice"}},
        {"adiantamento",
         controles(ModoTitulo::Insercao, "A", "N"),
         {"DBEdit7", "DBEdit15"},
         {"RG_Origem", "DBEdit2", "b_Fornecedor", "b_parcela"}},
        {"nota de entrada",
         controles(ModoTitulo::Edicao, "M", "N"),
         {"DBEdit7"},
         {"DBEdit20", "b_Empresa", "DBEdit2", "b_Fornecedor"}},
        {"vinculado a tributação de entrada",
         com(controles(ModoTitulo::Edicao, "D", "N"), [](auto& e) { e.tributacaoEntrada = true; }),
         {"b_modifica", "SpeedButton2", "SpeedButton3", "edmObservacao", "b_AdicionaOcorrencia"},
         {"RG_Origem", "DBEdit1", "DBEdit7", "DBEdit20", "b_adiciona", "b_exclui", "b_parcela",
          "DBDateEdit3"}},
        {"consulta com empresa que não altera",
         controles(ModoTitulo::Consulta, "D", "A"),
         {"b_parcela"},
         {"B_Novo", "DBEdit7", "DBEdit1", "DBEdit4", "DBEdit13", "b_adiciona"}},
        {"folha de pagamento",
         controles(ModoTitulo::Edicao, "L", "N"),
         {"edmObservacaoPagEletronico"},
         {"DBEdit1", "DBEdit7", "RG_Origem", "edmObservacao", "DBDateEdit3"}},
    };
    for (const Caso& c : casos) {
        const auto r = EstadoDosControles(c.e);
        for (const char* n : c.ligados) EXPECT_TRUE(habilitado(r, n)) << c.nome << ": " << n;
        for (const char* n : c.desligados) EXPECT_FALSE(habilitado(r, n)) << c.nome << ": " << n;
    }
}

TEST(Controles, ContractTitlesHaveNoNewButton) {
    const auto r = EstadoDosControles(controles(ModoTitulo::Edicao, "T", "N"));
    EXPECT_TRUE(r.gravaAEsquerda);
    // at() demands that an entry for the button exists, unlike habilitado, which takes a missing
    // one as enabled. Hiding must be stated by a rule here.
    EXPECT_EQ(r.controles.at("B_Novo").visivel, false);
    EXPECT_FALSE(habilitado(r, "Novo1"));
    const auto d = EstadoDosControles(controles(ModoTitulo::Edicao, "D", "N"));
    EXPECT_FALSE(d.gravaAEsquerda);
}

TEST(Controles, OriginItemsAndTheIssueDate) {
    auto e = controles(ModoTitulo::Edicao, "D", "N");
    e.listaVisivel = true;
    auto r = EstadoDosControles(e);
    // With the list visible just position 3 can be chosen. Without it, positions 2, 5 and 6 are
    // closed, the same three that EscolhasDeOrigem gives for "D" without the academic item.
    EXPECT_EQ(r.itensOrigem, (std::vector<bool>{false, false, false, true, false, false, false}));
    e.listaVisivel = false;
    r = EstadoDosControles(e);
    EXPECT_EQ(r.itensOrigem, (std::vector<bool>{true, true, false, true, true, false, false}));
    EXPECT_FALSE(habilitado(r, "DBDateEdit1"));
    // The date needs the new-title mode and the permission; the colour is checked too because an
    // open field must also look open. The origin then changes to "O", which locks the group even
    // on a new title.
    e.modo = ModoTitulo::Insercao;
    e.dataEmissaoHabilitada = true;
    r = EstadoDosControles(e);
    EXPECT_TRUE(habilitado(r, "DBDateEdit1"));
    EXPECT_EQ(r.controles.at("DBDateEdit1").cor, Cor::Janela);
    e.origem = "O";
    r = EstadoDosControles(e);
    EXPECT_FALSE(habilitado(r, "RG_Origem"));
}

TEST(Controles, DistributionRightOfApprovedTitles) {
    auto e = controles(ModoTitulo::Consulta, "D", "A");
    e.alterarDistribuicao = true;
    auto r = EstadoDosControles(e);
    EXPECT_TRUE(r.alteraDistribuicao);
    EXPECT_TRUE(habilitado(r, "b_adiciona"));
    // The previous value is set to true against an explicit false to show which wins: the right
    // that was read decides, and the remembered one counts only when there is none.
    e.alterarDistribuicao = false;
    e.alteraDistribuicaoAnterior = true;
    r = EstadoDosControles(e);
    EXPECT_FALSE(r.alteraDistribuicao);
    EXPECT_FALSE(habilitado(r, "b_adiciona"));
    e.alterarDistribuicao.reset();  // no staff row: the last value stays
    r = EstadoDosControles(e);
    EXPECT_TRUE(r.alteraDistribuicao);
}
