// Choosing the payment form on each bank page: the code of every position, the defaults and
// emptied columns that go with it, the sub-pages the two older pages switch, the Santander
// warnings, and the supplier data read from the demo plant.
#include "modalities/rules/Codigos.h"
#include "modalities/rules/FormaLancamento.h"
#include "modalities/rules/FornecedorSql.h"
#include "regras_apoio.h"

#include <vector>

using namespace korva::modalidades;
using namespace korva::modalidades::regras;
using apoio::entrada;
using apoio::gravou;
using apoio::texto;

namespace {

// Runs the payment-form rules without a window: a test builds the record with entrada(), asks for
// a position in a bank page's list through muda(), and inspects the answer. That answer carries
// the column writes, the resulting record, the screen state, the window operations asked for, the
// messages and the passaLayout flag. The second argument of entrada() tells whether the record is
// being inserted, which decides several defaults, and the third holds the title's columns.
// Supplier data comes from the demo database behind the fixture's connection.
struct FormaLancamento : apoio::BancoDemo {
    // Positions count from 0 in the page's list. The connection goes along on each call because
    // some forms look up the supplier's bank or PIX key.
    RespostaRegra muda(PaginaBanco p, const EntradaRegra& e, int posicao) {
        return MudaFormaLancamento(p, e, posicao, banco);
    }
};

// The code of every entry, position by position, as each bank's list gives it.
TEST_F(FormaLancamento, EveryPositionWritesItsBanksCodeAndNoEntryWritesNone) {
    // codigos[i] is the code expected at position i, with an empty string for an entry that writes
    // none; passaLayout is expected to be the same at each position of the page.
    struct Pagina {
        PaginaBanco pagina;
        QStringList codigos;
        bool passaLayout;
    };
    // The order inside each list is the test itself, since the index is the position chosen. The
    // later tests use the same numbering: Itau position 21 is "45" and 22 is "47", while
    // BradescoCnab240 has them the other way round, "47" at 17 and "45" at 18.
    const std::vector<Pagina> paginas{
        {PaginaBanco::BradescoPagFor, {"01", "02", "03", "05", "07", "08", "31", "30"}, false},
        {PaginaBanco::Hsbc, {"01", "02", "03", "05", "07", "34", "30", "31", ""}, false},
        {PaginaBanco::Real,
         {"01", "02", "03", "10", "11", "16", "17", "18", "20", "22", "23", "24", "25", "26", "27",
          "30", "31", "41", "43"},
         true},
        {PaginaBanco::Unibanco, {"01", "02", "03", "04", "30", "31", "05", "06", "07"}, true},
        {PaginaBanco::Citibank, {"071", "072", "073", "081", "083"}, true},
        {PaginaBanco::Itau,
         {"01", "02", "03", "05", "06", "07", "10", "13", "16", "17", "18", "19",
          "22", "25", "27", "28", "30", "31", "41", "43", "60", "45", "47"},
         true},
        {PaginaBanco::Santander,
         {"01", "03", "05", "10", "11", "16", "17", "18", "20", "22", "23", "24", "25", "26", "27",
          "30", "31", "35"},
         true},
        {PaginaBanco::BradescoCnab240,
         {"99", "04", "02", "01", "05", "50", "71", "72", "03", "40", "73",
          "70", "30", "10", "20", "11", "31", "47", "45", "43", "41", "44",
          "16", "18", "21", "27", "23", "22", "24", "17", "19", "25", "26"},
         true},
    };
    // The PIX transfer entries look for a key of the title's supplier, so the title has to name
    // one.
    const QVariantMap titulo{{"CODIGO_FORNECEDOR", 103}};
    for (const Pagina& p : paginas) {
        // Fatal on purpose: the loop below uses one position to index both the expected codes and
        // the page's own list, so their lengths must agree first.
        ASSERT_EQ(EntradasFormaLancamento(p.pagina).size(), p.codigos.size());
        // Starts one before the list and ends one past it, so both out-of-range sides are tried.
        // For Hsbc, with nine entries, that is -1 to 9.
        for (int pos = -1; pos <= p.codigos.size(); ++pos) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2").arg(NomeTabBanco(p.pagina)).arg(pos).toStdString());
            // An out-of-range position gets the same empty expectation as a blank entry, so the
            // checks below treat the two alike.
            const QString esperado =
                pos >= 0 && pos < p.codigos.size() ? p.codigos[pos] : QString();
            // "XX" is in none of the code lists, so finding it afterwards shows that the column
            // kept its old value.
            const auto r =
                muda(p.pagina, entrada({{"MODALIDADE_PAGAMENTO", "XX"}}, true, titulo), pos);
            EXPECT_EQ(texto(r, "MODALIDADE_PAGAMENTO"), esperado.isEmpty() ? "XX" : esperado);
            if (!esperado.isEmpty()) {
                EXPECT_EQ(texto(r, "DESCRICAO_MODALIDADE"),
                          EntradasFormaLancamento(p.pagina)[pos].texto);
            }
            EXPECT_EQ(r.passaLayout, p.passaLayout);
        }
    }
    // Sicoob has no list of positions here, so asking for one throws, whereas PosicaoDaDescricao
    // answers the same page with nullopt.
    EXPECT_THROW(muda(PaginaBanco::Sicoob, entrada({}), 0), std::logic_error);
}

// The list texts keep their trailing tabs because they are written to DESCRICAO_MODALIDADE as they
// stand. The search has to ignore blanks at the ends, or a description stored without its tab
// would no longer find its position.
TEST_F(FormaLancamento, TheBradescoListKeepsItsTabsAndAStoredDescriptionIsFoundTrimmed) {
    const auto& lista = EntradasFormaLancamento(PaginaBanco::BradescoCnab240);
    EXPECT_EQ(lista[0].texto, "Cadastro de favorecidos \t");
    EXPECT_EQ(lista[19].texto, "TED - Mesma Titularidade \t");
    EXPECT_EQ(lista[8].texto, "DOC/TED\t");
    // These four entries carry no tab, so the tab cannot be assumed or added for the whole list.
    for (int sem : {12, 16, 17, 18}) EXPECT_FALSE(lista[sem].texto.endsWith(u'\t')) << sem;
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::BradescoCnab240, "Cadastro de favorecidos"), 0);
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::BradescoCnab240, "DOC/TED\t"), 8);
    // Blanks around the searched text are dropped too: with a space on each side it still finds
    // position 18.
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::BradescoCnab240, " Pix Transferência "), 18);
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::BradescoCnab240, "Outra coisa"), std::nullopt);
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::Itau, "DOC \"D\""), 5);
    EXPECT_EQ(PosicaoDaDescricao(PaginaBanco::Sicoob, "DOC"), std::nullopt);
}

TEST_F(FormaLancamento, PagForTedCipAndTedStrOnANewRecord) {
    // Position 4 is code "07". The blank CAMPO_LIVRE matters, since this is the case in which the
    // column is filled with "C".
    const auto cip = muda(PaginaBanco::BradescoPagFor, entrada({{"CAMPO_LIVRE", ""}}), 4);
    const EstadoTela& t = cip.saida.estado;
    EXPECT_EQ(texto(cip, "MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(texto(cip, "CAMPO_LIVRE"), "C");
    EXPECT_FALSE(t.editavel("DBEdit1"));
    EXPECT_TRUE(t.visivel("Label2"));
    EXPECT_TRUE(t.visivel("MerlokDBDateTimeEdit4"));
    EXPECT_EQ(t.paginaAtiva("PageControl2"), "TabSheet_doc");
    EXPECT_EQ(t.legenda("TabSheet_doc"), "TED CIP");
    // The document sheet is left as the visible one among these; its caption, not a sheet of its
    // own, tells TED CIP apart.
    for (const char* p : {"TabSheet_cc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"})
        EXPECT_FALSE(t.visivel(p)) << p;
    EXPECT_TRUE(t.visivel("TabSheet_doc"));
    EXPECT_TRUE(t.habilitado("MerlokRadioGroup2"));

    // The read-only value of the earlier pass is made editable again by TED STR.
    EntradaRegra e = entrada({{"CAMPO_LIVRE", "D"}});
    // Hands the first pass's screen state to the second, as happens when the user changes the form
    // on an open page. DBEdit1 therefore starts this pass read-only.
    e.layout.anterior = t;
    const auto str = muda(PaginaBanco::BradescoPagFor, e, 5);
    EXPECT_EQ(texto(str, "MODALIDADE_PAGAMENTO"), "08");
    EXPECT_TRUE(str.saida.estado.editavel("DBEdit1"));
    // The record already holds "D", and the column must stay unwritten instead of getting a
    // default as the blank one did above.
    EXPECT_FALSE(gravou(str, "CAMPO_LIVRE"));
    // Same holder: the two-item purpose list instead of the full one.
    EXPECT_FALSE(str.saida.estado.visivel("MerlokRadioGroup3"));
    EXPECT_TRUE(str.saida.estado.visivel("MerlokRadioGroup4"));
}

TEST_F(FormaLancamento, PagForCreditAndRealTimeCreditSwitchTheHourAndDocumentType) {
    const auto cc = muda(PaginaBanco::BradescoPagFor, entrada({}), 0);
    EXPECT_EQ(texto(cc, "TIPO_DOCUMENTO"), "05");
    EXPECT_FALSE(cc.saida.estado.visivel("Label3"));
    EXPECT_TRUE(cc.saida.estado.visivel("MerlokRadioGroup5"));
    // Compares the whole list, so an additional operation or a different order would fail as well.
    EXPECT_EQ(cc.saida.chamadas, QList<Chamada>({{chamada::kLimpaTexto, "Edit1"}}));
    // Position 3 with the inserting flag off: the document type is not defaulted on a stored
    // record, but the controls still switch, with the time edit replacing MerlokRadioGroup5.
    const auto rt = muda(PaginaBanco::BradescoPagFor, entrada({}, false), 3);
    EXPECT_FALSE(gravou(rt, "TIPO_DOCUMENTO"));
    EXPECT_TRUE(rt.saida.estado.visivel("MerlokDBDateTimeEdit1"));
    EXPECT_FALSE(rt.saida.estado.visivel("MerlokRadioGroup5"));
    EXPECT_EQ(rt.saida.estado.legenda("TabSheet_cc"), "Crédito em Conta Corrente Real Time");
}

TEST_F(FormaLancamento, PagForDdaShowsTheSlipPartsOnlyForAnotherBank) {
    struct Caso {
        QVariant banco;
        bool partes;
    };
    // Position 7 is code "30". Bank 237 is the page's own bank and hides the slip parts, 341 shows
    // them, and a missing bank hides them just as 237 does.
    for (const Caso& c : {Caso{237, false}, Caso{341, true}, Caso{QVariant(), false}}) {
        const auto r =
            muda(PaginaBanco::BradescoPagFor, entrada({{"CODIGO_BANCO_FORNECEDOR", c.banco}}), 7);
        EXPECT_EQ(r.saida.estado.visivel("Panel14"), c.partes) << c.banco.toString().toStdString();
        EXPECT_EQ(texto(r, "MODALIDADE_PAGAMENTO"), "30");
    }
    // A third-party slip refreshes the supplier bank's name only when there is a bank.
    EXPECT_EQ(muda(PaginaBanco::BradescoPagFor, entrada({{"CODIGO_BANCO_FORNECEDOR", 341}}), 6)
                  .saida.chamadas,
              QList<Chamada>({{"edBancoExit", ""}}));
    EXPECT_TRUE(muda(PaginaBanco::BradescoPagFor, entrada({}), 6).saida.chamadas.isEmpty());
}

TEST_F(FormaLancamento, HsbcSubPagesBankDefaultAndTaxCode) {
    // Positions 0 to 5 share TabSheet1; the slip entries from 6 on use TabSheet2, as position 7
    // shows below.
    for (int pos = 0; pos <= 5; ++pos) {
        const auto r = muda(PaginaBanco::Hsbc, entrada({}), pos);
        EXPECT_EQ(r.saida.estado.paginaAtiva("PageControl3"), "TabSheet1") << pos;
        EXPECT_TRUE(r.saida.estado.visivel("TabSheet1")) << pos;
        EXPECT_FALSE(r.saida.estado.visivel("TabSheet2")) << pos;
    }
    // With no supplier bank on the record, position 0 fills in 399 and account type 1 and asks for
    // DBEdit6Exit. It also empties the tax parameter, which belongs to the tax entry and would
    // otherwise stay behind with its controls hidden.
    const auto cc = muda(PaginaBanco::Hsbc, entrada({{"CODIGO_PARAMETRO_PAG_INSS", 2100}}), 0);
    EXPECT_EQ(cc.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), QVariant(qlonglong(399)));
    EXPECT_EQ(cc.saida.registro.valor("TIPO_CONTA"), QVariant(qlonglong(1)));
    EXPECT_EQ(cc.saida.chamadas, QList<Chamada>({{"DBEdit6Exit", ""}}));
    EXPECT_EQ(texto(cc, "CODIGO_PARAMETRO_PAG_INSS"), "");
    EXPECT_FALSE(cc.saida.estado.visivel("DBEdit11"));

    // A bank already on the record is kept: 1 stays 1 and is not replaced by 399. DBEdit7 and
    // DBEdit9 can be edited while DBEdit8 and DBEdit10 are read-only.
    const auto admin = muda(PaginaBanco::Hsbc, entrada({{"CODIGO_BANCO_FORNECEDOR", 1}}), 1);
    EXPECT_EQ(admin.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), 1);
    EXPECT_TRUE(admin.saida.estado.editavel("DBEdit7"));
    EXPECT_TRUE(admin.saida.estado.editavel("DBEdit9"));
    EXPECT_FALSE(admin.saida.estado.editavel("DBEdit8"));
    EXPECT_FALSE(admin.saida.estado.editavel("DBEdit10"));

    // Position 5 is the tax entry: it sets purpose 95 and shows the parameter controls, one of
    // which position 0 hid, while the purpose group becomes read-only.
    const auto tributo = muda(PaginaBanco::Hsbc, entrada({}), 5);
    EXPECT_EQ(texto(tributo, "MODALIDADE_PAGAMENTO"), "34");
    EXPECT_EQ(tributo.saida.registro.valor("FINALIDADE_DOC"), QVariant(qlonglong(95)));
    EXPECT_EQ(tributo.saida.estado.legenda("TabSheet1"), "Arrecadação de Tributos Federeais");
    for (const char* c : {"Label17", "DBEdit11", "SpeedButton9", "DBText4"})
        EXPECT_TRUE(tributo.saida.estado.visivel(c)) << c;
    EXPECT_FALSE(tributo.saida.estado.editavel("MerlokDBRadioGroup12"));

    // Position 7 is a slip of another bank, so a stored 399 is emptied; position 6 below is the
    // bank's own slip and fills the same 399 in.
    const auto outros = muda(PaginaBanco::Hsbc, entrada({{"CODIGO_BANCO_FORNECEDOR", 399}}), 7);
    EXPECT_EQ(texto(outros, "CODIGO_BANCO_FORNECEDOR"), "");
    EXPECT_EQ(outros.saida.estado.paginaAtiva("PageControl3"), "TabSheet2");
    EXPECT_FALSE(outros.saida.estado.visivel("TabSheet1"));
    const auto proprio = muda(PaginaBanco::Hsbc, entrada({}), 6);
    EXPECT_EQ(proprio.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), QVariant(qlonglong(399)));
    EXPECT_EQ(proprio.saida.chamadas, QList<Chamada>({{"DBEdit13Exit", ""}}));

    // The blank entry writes nothing and switches nothing.
    const auto branco = muda(PaginaBanco::Hsbc, entrada({}), 8);
    EXPECT_TRUE(branco.saida.gravacoes.isEmpty());
    EXPECT_TRUE(branco.saida.estado.controles().isEmpty());
}

TEST_F(FormaLancamento, RealTaxEntriesEmptyTheFavouredPartyAndTheBarCodeFormFollowsFgts) {
    // The same columns go to positions 6 and 2, so a difference in the result can come only from
    // the position. Position 6 (code "17") empties the favoured party, and position 2 (code "03")
    // keeps it.
    const QVariantMap favorecido{{"RAZAO_SOCIAL_FAVORECIDO", "JOÃO"},
                                 {"TIPO_PESSOA_FAVORECIDO", "F"},
                                 {"PAGAMENTO_FGTS", 0}};
    const auto gps = muda(PaginaBanco::Real, entrada(favorecido, false), 6);
    EXPECT_EQ(texto(gps, "RAZAO_SOCIAL_FAVORECIDO"), "");
    EXPECT_EQ(texto(gps, "TIPO_PESSOA_FAVORECIDO"), "");
    const auto doc = muda(PaginaBanco::Real, entrada(favorecido, false), 2);
    EXPECT_EQ(texto(doc, "RAZAO_SOCIAL_FAVORECIDO"), "JOÃO");
    EXPECT_EQ(texto(doc, "TIPO_PESSOA_FAVORECIDO"), "F");

    struct Caso {
        int fgts;
        bool inserindo;
        QString finalidade;
    };
    // Each record starts with purpose "14" at position 4 (code "11"). Inserting replaces it with
    // "98", or with "22" when the FGTS flag is 1; on a stored record it stays "14".
    for (const Caso& c : {Caso{0, true, "98"}, Caso{1, true, "22"}, Caso{0, false, "14"}}) {
        const auto r =
            muda(PaginaBanco::Real,
                 entrada({{"PAGAMENTO_FGTS", c.fgts}, {"FINALIDADE_DOC", "14"}}, c.inserindo), 4);
        EXPECT_EQ(texto(r, "FINALIDADE_DOC"), c.finalidade) << c.fgts << c.inserindo;
    }
    // A credit to the bank's own account fills in 356 and drops the contributor columns, so tax
    // data left by an earlier choice does not remain on the record.
    const auto credito =
        muda(PaginaBanco::Real, entrada({{"TIPO_CONTRIBUINTE", 2}, {"ID_CONTRIBUINTE", "123"}}), 0);
    EXPECT_EQ(credito.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), QVariant(qlonglong(356)));
    EXPECT_EQ(texto(credito, "TIPO_CONTRIBUINTE"), "");
    EXPECT_EQ(texto(credito, "ID_CONTRIBUINTE"), "");
    const auto simples = muda(PaginaBanco::Real, entrada({}), 7);
    EXPECT_EQ(texto(simples, "CODIGO_RECEITA_TRIBUTO"), "6106");
    EXPECT_EQ(texto(simples, "FINALIDADE_DOC"), "22");
}

TEST_F(FormaLancamento, UnibancoAndCitibankDefaults) {
    const auto proprio = muda(PaginaBanco::Unibanco, entrada({}), 1);
    EXPECT_EQ(proprio.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), QVariant(qlonglong(409)));
    EXPECT_EQ(texto(proprio, "FINALIDADE_DOC"), "2");
    EXPECT_EQ(texto(proprio, "CODIGO_COMPENSACAO"), "5");
    // Position 6 with the inserting flag off still writes the contributor type and the purpose,
    // but leaves the revenue code alone.
    const auto darf = muda(PaginaBanco::Unibanco, entrada({}, false), 6);
    EXPECT_EQ(texto(darf, "TIPO_CONTRIBUINTE"), "1");
    EXPECT_EQ(texto(darf, "FINALIDADE_DOC"), "6");
    EXPECT_FALSE(gravou(darf, "CODIGO_RECEITA_TRIBUTO"));

    // Both calls start from the same branch and purpose. Position 2 (code "073") keeps branch
    // "003" and empties the purpose, while position 3 (code "081") empties the branch.
    const QVariantMap filial{{"CODIGO_FILIAL", "003"}, {"FINALIDADE_DOC", "1"}};
    const auto cheque = muda(PaginaBanco::Citibank, entrada(filial), 2);
    EXPECT_EQ(texto(cheque, "CODIGO_FILIAL"), "003");
    EXPECT_EQ(texto(cheque, "FINALIDADE_DOC"), "");
    EXPECT_EQ(texto(muda(PaginaBanco::Citibank, entrada(filial), 3), "CODIGO_FILIAL"), "");
}

TEST_F(FormaLancamento, ItauPixTransferTakesTheSuppliersKeyOnlyWhereTheRecordHasNone) {
    // Supplier 102 of the demo plant has its CPF as a PIX key.
    const QVariantMap titulo{{"CODIGO_FORNECEDOR", 102}};
    // Account data, a QR code and a tax parameter as another form might have left them. Position
    // 21 has to empty these, because a transfer by key uses none of them.
    const QVariantMap conta{{"CODIGO_BANCO_FORNECEDOR", 237},
                            {"BANCO_CREDITO", "Bradesco"},
                            {"CODIGO_AGENCIA_FORNECEDOR", "3232"},
                            {"CONTA_CORRENTE_FORNECEDOR", "18418"},
                            {"PIX_QRCODE", "000201"},
                            {"CODIGO_PARAMETRO_PAG_INSS", 2100}};
    const auto vazia = muda(PaginaBanco::Itau, entrada(conta, true, titulo), 21);
    EXPECT_EQ(texto(vazia, "CHAVE_PIX"), "87072297120");
    EXPECT_EQ(texto(vazia, "TIPO_CHAVE"), "03");
    for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                          "CONTA_CORRENTE_FORNECEDOR", "PIX_QRCODE", "CODIGO_PARAMETRO_PAG_INSS"})
        EXPECT_EQ(texto(vazia, c), "") << c;
    EXPECT_EQ(texto(vazia, "FINALIDADE_DOC"), "20");
    EXPECT_EQ(vazia.saida.estado.paginaAtiva("pgFormaLancItau"), "tbPIX");
    EXPECT_FALSE(vazia.saida.estado.visivel("TabCreditoCCItau"));

    // The same record with a key of its own, which must win over the supplier's CPF.
    QVariantMap digitada = conta;
    digitada.insert("CHAVE_PIX", "pix@exemplo.com");
    digitada.insert("TIPO_CHAVE", "02");
    const auto mantida = muda(PaginaBanco::Itau, entrada(digitada, false, titulo), 21);
    EXPECT_EQ(texto(mantida, "CHAVE_PIX"), "pix@exemplo.com");
    EXPECT_EQ(texto(mantida, "TIPO_CHAVE"), "02");
    // Equal text alone would not rule out a rewrite with the same value; this shows that the
    // column was not written.
    EXPECT_FALSE(gravou(mantida, "CHAVE_PIX"));

    // Position 22 is the mirror image of 21: the QR code stays and the key with its type is
    // emptied, even though the user had typed them.
    const auto qr = muda(PaginaBanco::Itau, entrada(digitada, false, titulo), 22);
    EXPECT_EQ(texto(qr, "CHAVE_PIX"), "");
    EXPECT_EQ(texto(qr, "TIPO_CHAVE"), "");
    EXPECT_EQ(texto(qr, "PIX_QRCODE"), "000201");
    // DARF keeps its payment code; the credit tab shows again.
    const auto darf = muda(PaginaBanco::Itau, entrada(conta, false, titulo), 8);
    EXPECT_EQ(texto(darf, "CODIGO_PARAMETRO_PAG_INSS"), "2100");
    EXPECT_TRUE(darf.saida.estado.visivel("TabCreditoCCItau"));
}

TEST_F(FormaLancamento, SantanderAccountMessageComparesTheSupplierBankAsANumber) {
    struct Caso {
        QVariant banco;
        bool mensagem;
    };
    // The text values "033" and "33" both equal 33 once read as numbers, so neither brings the
    // message; a comparison as text would wrongly warn for "033". A missing bank counts as
    // different, just like 237.
    for (const Caso& c : {Caso{237, true}, Caso{QVariant(), true}, Caso{33, false},
                          Caso{QStringLiteral("033"), false}, Caso{QStringLiteral("33"), false}}) {
        SCOPED_TRACE(c.banco.toString().toStdString());
        const auto r = muda(
            PaginaBanco::Santander,
            entrada({{"CODIGO_BANCO_FORNECEDOR", c.banco}, {"CODIGO_BANCO_MODALIDADE", 33}}), 0);
        EXPECT_EQ(r.mensagens.size(), c.mensagem ? 1 : 0);
        if (c.mensagem) {
            EXPECT_EQ(r.mensagens[0],
                      (Mensagem{kMsgSantanderConta, TipoCaixa::Informacao, kTituloSantanderConta}));
            // The message comes with a correction: the supplier bank is set to the paying bank,
            // 33.
            EXPECT_EQ(r.saida.registro.valor("CODIGO_BANCO_FORNECEDOR"), QVariant(qlonglong(33)));
        }
        // The clearing code is written in each case, with or without the message.
        EXPECT_EQ(texto(r, "CODIGO_COMPENSACAO"), "000");
    }
}

TEST_F(FormaLancamento, SantanderObservationWarningOnlyForFormsThatCannotCarryIt) {
    const QVariantMap comObservacao{{"OBSERVACAO_PAGFOR", "PAGAR ATÉ AS 10H"}};
    // Covers no choice (-1) and the 18 entries of the Santander list, 0 to 17.
    for (int pos = -1; pos < 18; ++pos) {
        const auto r = muda(PaginaBanco::Santander, entrada({}, true, comObservacao), pos);
        // Looks at the last message because another one, such as the account message of position
        // 0, may stand before the warning.
        const bool aviso =
            !r.mensagens.isEmpty() && r.mensagens.last().texto == kMsgObservacaoNaoPermitida;
        EXPECT_EQ(aviso, !SantanderPermiteObservacao(pos)) << pos;
    }
    // The loop only shows that the rule and the warning agree with each other; these two fixed
    // positions pin down which way round they go.
    EXPECT_FALSE(SantanderPermiteObservacao(5));  // Tributo - DARF Normal
    EXPECT_TRUE(SantanderPermiteObservacao(1));   // Transferências para outros bancos
    // Position 5 does not allow an observation, yet with none on the title there is nothing to
    // warn about.
    EXPECT_TRUE(muda(PaginaBanco::Santander, entrada({}), 5).mensagens.isEmpty());
}

TEST_F(FormaLancamento, SantanderReadsTheSupplierBankTheRecordWouldHave) {
    // Demo title 880112 is owed to supplier 103, whose bank is 341; its modality stores none.
    const QString modalidade = umValor(
        "SELECT id_titulo_pagar_modalidade FROM korva_fin.titulo_pagar_modalidade "
        "WHERE sequencial_titulo_pagar = 880112");
    // Supplier bank 1 is deliberately different from the stored 341, so a changed value proves
    // that the database was read.
    const QVariantMap registro{{"SEQUENCIAL_TITULO_PAGAR", 880112},
                               {"ID_TITULO_PAGAR_MODALIDADE", modalidade},
                               {"CODIGO_BANCO_MODALIDADE", 33},
                               {"CODIGO_BANCO_FORNECEDOR", 1}};
    const auto r = muda(PaginaBanco::Santander, entrada(registro, false), 1);
    EXPECT_EQ(texto(r, "CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_EQ(texto(r, "BANCO_CREDITO"), "Itaú Unibanco S.A.");
    EXPECT_EQ(texto(r, "CODIGO_COMPENSACAO"), "700");
    // Another paying bank leaves the supplier bank alone.
    QVariantMap outroBanco = registro;
    // Only the paying bank differs from the record above, so this one column decides whether the
    // supplier bank is read again.
    outroBanco.insert("CODIGO_BANCO_MODALIDADE", 1);
    EXPECT_EQ(texto(muda(PaginaBanco::Santander, entrada(outroBanco, false), 1),
                    "CODIGO_BANCO_FORNECEDOR"),
              "1");
}

TEST_F(FormaLancamento, BradescoCnab240PixFormsAndTaxCodes) {
    const QVariantMap titulo{{"CODIGO_FORNECEDOR", 107}};  // e-mail key luiz.neto@exemplo.com.br
    // The key columns start empty, the QR code and the tax parameter filled, so both filling and
    // emptying can be seen from one record.
    const QVariantMap registro{{"CODIGO_BANCO_FORNECEDOR", 33},
                               {"CHAVE_PIX", ""},
                               {"TIPO_CHAVE", ""},
                               {"PIX_QRCODE", "000201"},
                               {"ID_PARAMETRO_PAGAMENTO_INSS", 1}};
    // Position 31 (code "25") drops the tax parameter, while position 22 (code "16") further down
    // keeps it.
    const auto ipva = muda(PaginaBanco::BradescoCnab240, entrada(registro), 31);
    EXPECT_EQ(texto(ipva, "MODALIDADE_PAGAMENTO"), "25");
    EXPECT_EQ(texto(ipva, "ID_PARAMETRO_PAGAMENTO_INSS"), "");
    EXPECT_EQ(texto(ipva, "FINALIDADE_DOC"), "01");
    EXPECT_EQ(
        texto(muda(PaginaBanco::BradescoCnab240, entrada(registro), 12), "MODALIDADE_PAGAMENTO"),
        "30");
    EXPECT_EQ(texto(muda(PaginaBanco::BradescoCnab240, entrada(registro), 22),
                    "ID_PARAMETRO_PAGAMENTO_INSS"),
              "1");

    // Position 18 is the transfer by key: it takes the supplier's e-mail with type "02" and
    // empties the QR code and the account's bank.
    const auto transferencia =
        muda(PaginaBanco::BradescoCnab240, entrada(registro, true, titulo), 18);
    EXPECT_EQ(texto(transferencia, "CHAVE_PIX"), "luiz.neto@exemplo.com.br");
    EXPECT_EQ(texto(transferencia, "TIPO_CHAVE"), "02");
    EXPECT_EQ(texto(transferencia, "PIX_QRCODE"), "");
    EXPECT_EQ(texto(transferencia, "CODIGO_BANCO_FORNECEDOR"), "");
    EXPECT_EQ(transferencia.saida.estado.paginaAtiva("pgFormaLancBradesco"), "TabPix");
    const auto qr = muda(PaginaBanco::BradescoCnab240, entrada(registro, true, titulo), 17);
    EXPECT_EQ(texto(qr, "PIX_QRCODE"), "000201");
    // The key was already empty, so its text alone could not show that the column is written; only
    // the list of writes can.
    EXPECT_TRUE(gravou(qr, "CHAVE_PIX"));
    EXPECT_EQ(texto(qr, "CHAVE_PIX"), "");
    EXPECT_EQ(texto(qr, "TIPO_CHAVE"), "");
}

TEST_F(FormaLancamento, AReadOnlyShowingWritesNothing) {
    for (PaginaBanco p : {PaginaBanco::BradescoPagFor, PaginaBanco::Hsbc, PaginaBanco::Real,
                          PaginaBanco::Unibanco, PaginaBanco::Citibank, PaginaBanco::Itau,
                          PaginaBanco::Santander, PaginaBanco::BradescoCnab240}) {
        // These banks would normally cause writes: at Santander position 0 a supplier bank of 237
        // against a paying bank of 33 is replaced by 33. An empty list of writes therefore means
        // that they were held back.
        EntradaRegra e =
            entrada({{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 237}});
        e.editando = false;
        // Goes through each position of each page, since the forms have their own defaults and one
        // write outside the editing check would be enough to change a record that is merely shown.
        for (int pos = 0; pos < EntradasFormaLancamento(p).size(); ++pos) {
            const auto r = muda(p, e, pos);
            EXPECT_TRUE(r.saida.gravacoes.isEmpty()) << NomeTabBanco(p).toStdString() << " " << pos;
        }
    }
}

TEST_F(FormaLancamento, LookupPagesCopyTheDescriptionAndFgtsBoxesDefaultTheContributor) {
    // Lookup pages pass the chosen description itself, not a position, and need no database
    // connection.
    const auto lista = MudaFormaLancamentoLista(entrada({}), "Pix Transferência");
    EXPECT_EQ(texto(lista, "DESCRICAO_MODALIDADE"), "Pix Transferência");
    EXPECT_TRUE(lista.passaLayout);
    EntradaRegra somenteLeitura = entrada({});
    somenteLeitura.editando = false;
    const auto semGravar = MudaFormaLancamentoLista(somenteLeitura, "Pix Transferência");
    EXPECT_TRUE(semGravar.saida.gravacoes.isEmpty());
    // The layout still has to follow the choice when nothing may be written.
    EXPECT_TRUE(semGravar.passaLayout);

    struct Caso {
        int fgts;
        bool inserindo;
        bool editando;
        bool contribuinte;
        bool passa;
    };
    // The contributor type is defaulted to 2 only when the FGTS flag is 1 and the record is both
    // being inserted and edited; the middle rows each drop one condition. The last row turns
    // editing off, which also stops the layout pass, unlike the lookup pages above.
    for (const Caso& c : {Caso{1, true, true, true, true}, Caso{0, true, true, false, true},
                          Caso{1, false, true, false, true}, Caso{1, true, false, false, false}}) {
        EntradaRegra e = entrada({{"PAGAMENTO_FGTS", c.fgts}}, c.inserindo);
        e.editando = c.editando;
        const auto r = MudaPagamentoFgts(e);
        EXPECT_EQ(gravou(r, "TIPO_CONTRIBUINTE"), c.contribuinte)
            << c.fgts << c.inserindo << c.editando;
        if (c.contribuinte) {
            EXPECT_EQ(r.saida.registro.valor("TIPO_CONTRIBUINTE"), QVariant(qlonglong(2)));
        }
        EXPECT_EQ(r.passaLayout, c.passa);
    }
}

}  // namespace

namespace {

// The supplier bank the record would have: the modality's own, else the supplier's, else the
// first active account of the supplier's entity.
TEST_F(FormaLancamento, TheSupplierBankFallsBackFromTheRowToTheSupplierToTheEntityAccount) {
    // The steps below build on each other's database changes, from the supplier's bank to the
    // entity's account to the row's own bank. Setting the row's bank first would hide the other
    // two sources.
    const QString modalidade = umValor(
        "SELECT id_titulo_pagar_modalidade FROM korva_fin.titulo_pagar_modalidade "
        "WHERE sequencial_titulo_pagar = 880112");
    // Folds the answer into "code name", or "none" when no bank is found, so one comparison checks
    // the code and the name together.
    const auto le = [&](const QVariant& titulo) {
        const auto b = LeBancoFornecedor(banco, titulo, modalidade);
        return b ? QStringLiteral("%1 %2").arg(b->codigo.toString(), b->nome)
                 : QStringLiteral("none");
    };
    EXPECT_EQ(le(880112), "341 Itaú Unibanco S.A.");
    // Takes away the supplier's bank and adds three accounts. The inactive 9901 (bank 237) must be
    // skipped, and of the two active ones 9902 (bank 756) comes before 9903 (bank 1).
    korva::test::exec(conn, R"SQL(
        UPDATE korva_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = 103;
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
               codigo_banco, agencia, conta, ativa)
        VALUES (9901, 103, 237, '1', '2', 0), (9902, 103, 756, '3', '4', 1), (9903, 103, 1, '5', '6', 1);)SQL");
    EXPECT_EQ(le(880112), "756 Banco Cooperativo do Brasil S.A. - Sicoob");
    korva::test::exec(conn,
                      "UPDATE korva_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 33 "
                      "WHERE sequencial_titulo_pagar = 880112");
    // The active accounts are still there, so the row's own bank is seen to take precedence over
    // them.
    EXPECT_EQ(le(880112), "33 Banco Santander (Brasil) S.A.");
    // An unknown title and a null one both end without a bank, and neither falls back on the
    // modality id that is passed along.
    EXPECT_EQ(le(999999), "none");
    EXPECT_EQ(le(QVariant()), "none");
}

}  // namespace
