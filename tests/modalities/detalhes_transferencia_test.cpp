// The details of a DOC or TED: the guided entry of the Bradesco PagFor DOC sub-page, the DDA
// document type, the HSBC purpose default and the Banrisul clearing house that the Safra page
// shares.
#include "modalities/rules/DetalhesTransferencia.h"
#include "regras_apoio.h"

#include <vector>

using namespace korva::modalidades;
using namespace korva::modalidades::regras;
using apoio::entrada;
using apoio::gravou;
using apoio::texto;

namespace {

// Only "D" brings up MerlokRadioGroup4 in place of MerlokRadioGroup3. "C", an empty kind and an
// unknown value such as "X" all end on the same side, so the rule tests for "D" and not for "C".
TEST(DetalhesTransferencia, TheKindChoosesWhichPurposeListShows) {
    struct Caso {
        QVariant campoLivre;
        bool completa;
    };
    for (const Caso& c :
         {Caso{"D", false}, Caso{"C", true}, Caso{QVariant(), true}, Caso{"X", true}}) {
        const auto r = CliqueTipoDocTed(entrada({{"CAMPO_LIVRE", c.campoLivre}}));
        EXPECT_EQ(r.saida.estado.visivel("MerlokRadioGroup3"), c.completa)
            << c.campoLivre.toString().toStdString();
        EXPECT_EQ(r.saida.estado.visivel("MerlokRadioGroup4"), !c.completa);
        // The click changes visibility alone. The defaults for these columns come from the exit
        // rules tested below.
        EXPECT_TRUE(r.saida.gravacoes.isEmpty());
    }
}

TEST(DetalhesTransferencia, GuidedEntryOfTheDocSubPage) {
    // One row per call of an exit rule. The rules share a signature, so a function pointer lets a
    // single loop drive them all.
    struct Caso {
        const char* nome;
        RespostaRegra (*saida)(const EntradaRegra&);
        QVariantMap campos;
        const char* coluna;
        QString valor;  // after leaving
        // Needed beside the value, because a kept "C" and a defaulted "C" read the same. Only the
        // list of writes tells them apart.
        bool grava;
        // Empty means that the rule asks for no focus move, which is also checked.
        QString foco;
    };
    // A default is written only where the value held does not fit. Leaving the hour keeps "D" and
    // "C" but turns an empty kind or "1234" into "C", and moves the focus in every case. Leaving
    // the kind or the purpose moves the focus only when it had to write: type "2" becomes "01" and
    // focuses the account type, while "11" stays and the focus is left alone.
    const std::vector<Caso> casos{
        {"hour, kind D kept",
         SaiHoraConsultaSaldoDoc,
         {{"CAMPO_LIVRE", "D"}},
         "CAMPO_LIVRE",
         "D",
         false,
         "MerlokRadioGroup2"},
        {"hour, kind C kept",
         SaiHoraConsultaSaldoDoc,
         {{"CAMPO_LIVRE", "C"}},
         "CAMPO_LIVRE",
         "C",
         false,
         "MerlokRadioGroup2"},
        {"hour, empty kind",
         SaiHoraConsultaSaldoDoc,
         {},
         "CAMPO_LIVRE",
         "C",
         true,
         "MerlokRadioGroup2"},
        {"hour, other kind",
         SaiHoraConsultaSaldoDoc,
         {{"CAMPO_LIVRE", "1234"}},
         "CAMPO_LIVRE",
         "C",
         true,
         "MerlokRadioGroup2"},
        {"kind, no purpose", SaiTipoDocTed, {}, "FINALIDADE_DOC", "1", true, "MerlokRadioGroup3"},
        {"kind, purpose 12",
         SaiTipoDocTed,
         {{"FINALIDADE_DOC", "12"}},
         "FINALIDADE_DOC",
         "12",
         false,
         ""},
        {"purpose, type 2",
         SaiFinalidadeDoc,
         {{"TIPO_CONTA", "2"}},
         "TIPO_CONTA",
         "01",
         true,
         "MerlokDBRadioGroup1"},
        {"purpose, no type", SaiFinalidadeDoc, {}, "TIPO_CONTA", "01", true, "MerlokDBRadioGroup1"},
        {"purpose, type 11",
         SaiFinalidadeDoc,
         {{"TIPO_CONTA", "11"}},
         "TIPO_CONTA",
         "11",
         false,
         ""},
        {"HSBC, no purpose", SaiTipoContaOuCnpjHsbc, {}, "FINALIDADE_DOC", "20", true, ""},
        {"HSBC, purpose 10",
         SaiTipoContaOuCnpjHsbc,
         {{"FINALIDADE_DOC", "10"}},
         "FINALIDADE_DOC",
         "10",
         false,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = c.saida(entrada(c.campos, false));
        // In the rows that write nothing the expected value is the one given in the input, so this
        // reads the column as it stands after the rule, written or not.
        EXPECT_EQ(texto(r, c.coluna), c.valor);
        EXPECT_EQ(gravou(r, c.coluna), c.grava);
        EXPECT_EQ(r.foco, c.foco);
    }
}

TEST(DetalhesTransferencia, LeavingTheKindFocusesTheVisiblePurposeList) {
    EntradaRegra e = entrada({{"CAMPO_LIVRE", "D"}});
    // The exit rule picks its target from the visibility left by the click, so the click's state
    // must be fed back first. Without that step, the table above shows the focus going to
    // MerlokRadioGroup3.
    e.layout.anterior = CliqueTipoDocTed(e).saida.estado;
    EXPECT_EQ(SaiTipoDocTed(e).foco, "MerlokRadioGroup4");
}

// The default and the focus are separate outcomes: a document type of "04" is kept, yet the focus
// still goes to the choice.
TEST(DetalhesTransferencia, DdaAccountTypeDefaultsTheDocumentTypeWhenItsChoiceShows) {
    const auto visivel = SaiTipoContaDda(entrada({}));
    EXPECT_EQ(texto(visivel, "TIPO_DOCUMENTO"), "01");
    EXPECT_EQ(visivel.foco, "cxDBRadioGroup18");
    const auto mantido = SaiTipoContaDda(entrada({{"TIPO_DOCUMENTO", "04"}}));
    EXPECT_EQ(texto(mantido, "TIPO_DOCUMENTO"), "04");
    EXPECT_EQ(mantido.foco, "cxDBRadioGroup18");
    EntradaRegra oculto = entrada({});
    // Hiding the choice stops both the default and the focus move, even though the document type
    // is empty here too.
    oculto.layout.anterior.esconde("cxDBRadioGroup18");
    const auto nada = SaiTipoContaDda(oculto);
    EXPECT_TRUE(nada.saida.gravacoes.isEmpty());
    EXPECT_TRUE(nada.foco.isEmpty());
}

TEST(DetalhesTransferencia, BanrisulAndSafraClearingHouseTieThePixHouseToThePixTransfer) {
    // Every case starts with a key and a key type, so finding them empty afterwards proves that
    // the rule cleared them.
    const QVariantMap chave{{"CHAVE_PIX", "12345678901"}, {"TIPO_CHAVE", "03"}};
    struct Caso {
        const char* nome;
        QString forma;
        QString camara;
        // State of the clearing house choice before the click, not an expected result.
        bool choiceEnabled;
        bool pixLigado;  // PIX controls enabled
        bool limpa;      // key and key type emptied
        bool mensagem;
    };
    // House "009" alone decides whether the PIX controls are enabled, while the key survives only
    // when "009" meets payment form "45". So "01" with "009" enables the controls, yet empties the
    // key, shows the message and aborts. "01" with "018" or "02" clears the key without a message.
    const std::vector<Caso> casos{
        {"credit, PIX clicked", "01", "009", true, true, true, true},
        {"credit, TED clicked", "01", "018", true, false, true, false},
        {"PIX transfer", "45", "009", true, true, false, false},
        {"Safra house on a credit", "01", "02", true, false, true, false},
        {"choice disabled", "03", "009", false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QVariantMap campos = chave;
        campos.insert("MODALIDADE_PAGAMENTO", c.forma);
        campos.insert("CODIGO_COMPENSACAO", c.camara);
        EntradaRegra e = entrada(campos, false);
        e.layout.anterior.habilita("rgpBanrisulCamaraCompensacao", c.choiceEnabled);
        // Starting disabled means that the rows expecting the panel enabled can pass only if the
        // rule enables it.
        e.layout.anterior.habilita("pnlBanrisulPix", false);
        const auto r = CliqueCamaraCompensacaoBanrisul(e);
        const EstadoTela& t = r.saida.estado;
        // With the choice disabled the rule leaves the panel alone, but it still clears the key
        // and refuses "009" on form "03".
        if (c.choiceEnabled) {
            for (const char* x :
                 {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
                EXPECT_EQ(t.habilitado(x), c.pixLigado) << x;
            // The key edit is checked for being editable, unlike the three controls above, which
            // are checked for being enabled.
            EXPECT_EQ(t.editavel("edt_Banrisul_chave_pix"), c.pixLigado);
        } else {
            EXPECT_FALSE(t.habilitado("pnlBanrisulPix"));  // as the earlier pass left it
        }
        EXPECT_EQ(texto(r, "CHAVE_PIX").isEmpty(), c.limpa);
        EXPECT_EQ(texto(r, "TIPO_CHAVE").isEmpty(), c.limpa);
        EXPECT_EQ(r.aborta, c.mensagem);
        EXPECT_EQ(r.mensagens.size(), c.mensagem ? 1 : 0);
        if (c.mensagem) {
            // The whole message is compared: text, kind of box and title.
            EXPECT_EQ(r.mensagens[0],
                      (Mensagem{kMsgSomentePix, TipoCaixa::Informacao, kTituloOpcaoNaoDisponivel}));
        }
    }
}

}  // namespace
