/*
 * Fills defaults, moves the focus and switches controls as the user goes through the transfer
 * details of several bank pages. Each handler builds a Regra from the incoming state, reads the
 * record and the screen through it, and returns the collected result. Defaults replace only empty
 * or unaccepted values, so a valid earlier choice is kept. The click handlers judge the choice by
 * the value in the record, which must therefore already hold the clicked item.
 */
#include "modalities/rules/DetalhesTransferencia.h"

#include "modalities/rules/Codigos.h"

namespace korva::modalidades::regras {

namespace {

const QString kTipoDocTed = QStringLiteral("MerlokRadioGroup2");
const QString kFinalidadeCompleta = QStringLiteral("MerlokRadioGroup3");
const QString kFinalidadeJudicial = QStringLiteral("MerlokRadioGroup4");
const QString kTipoContaDoc = QStringLiteral("MerlokDBRadioGroup1");
const QString kTipoDocumentoDda = QStringLiteral("cxDBRadioGroup18");
const QString kCamaraBanrisul = QStringLiteral("rgpBanrisulCamaraCompensacao");
// These item numbers are positions in the tables of codigos.json. Reordering those tables would
// make the rules below test the wrong item.
constexpr int kItemMesmaTitularidade = 1;  // "D"
constexpr int kItemPix = 2;                // "009"

int itemTipoDocTed(const RegistroModalidade& r) {
    return ItemDoCodigo(QStringLiteral("campo_livre_doc"), r.texto(QStringLiteral("CAMPO_LIVRE")));
}

}  // namespace

void AplicaCliqueTipoDocTed(Regra& regra) {
    // An empty or unknown CAMPO_LIVRE gives item -1, which is not the same-holder item, so the
    // full list shows. One of the two lists is visible after each call.
    const bool mesmaTitularidade = itemTipoDocTed(regra.registro()) == kItemMesmaTitularidade;
    regra.tela().mostra(kFinalidadeCompleta, !mesmaTitularidade);
    regra.tela().mostra(kFinalidadeJudicial, mesmaTitularidade);
}

RespostaRegra CliqueTipoDocTed(const EntradaRegra& entrada) {
    Regra r(entrada);
    AplicaCliqueTipoDocTed(r);
    return r.resultado();
}

RespostaRegra SaiHoraConsultaSaldoDoc(const EntradaRegra& entrada) {
    Regra r(entrada);
    const QString tipo = r.registro().texto(QStringLiteral("CAMPO_LIVRE"));
    // Only "C" and "D" are accepted; an empty value or another letter becomes "C" before the focus
    // reaches the kind.
    if (tipo != u"C" && tipo != u"D") r.grava(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
    r.foca(kTipoDocTed);
    return r.resultado();
}

RespostaRegra SaiTipoDocTed(const EntradaRegra& entrada) {
    Regra r(entrada);
    // The focus is moved only when the purpose was empty and has just been set to "1". With a
    // purpose already stored, nothing changes.
    if (r.registro().vazio(QStringLiteral("FINALIDADE_DOC"))) {
        r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("1"));
        if (r.tela().visivel(kFinalidadeCompleta))
            r.foca(kFinalidadeCompleta);
        else if (r.tela().visivel(kFinalidadeJudicial))
            r.foca(kFinalidadeJudicial);
    }
    return r.resultado();
}

RespostaRegra SaiFinalidadeDoc(const EntradaRegra& entrada) {
    Regra r(entrada);
    const QString tipo = r.registro().texto(QStringLiteral("TIPO_CONTA"));
    // Empty, "1" and "2" are replaced by "01" and the focus goes to the account type. A two-digit
    // value such as "02" is kept, and the focus is left alone.
    if (tipo.isEmpty() || tipo == u"1" || tipo == u"2") {
        r.grava(QStringLiteral("TIPO_CONTA"), QStringLiteral("01"));
        r.foca(kTipoContaDoc);
    }
    return r.resultado();
}

RespostaRegra SaiTipoContaDda(const EntradaRegra& entrada) {
    Regra r(entrada);
    // While the document type is hidden, neither a default nor the focus is given to it. When
    // visible it gets the focus even if already filled.
    if (r.tela().visivel(kTipoDocumentoDda)) {
        if (r.registro().vazio(QStringLiteral("TIPO_DOCUMENTO")))
            r.grava(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("01"));
        r.foca(kTipoDocumentoDda);
    }
    return r.resultado();
}

RespostaRegra SaiTipoContaOuCnpjHsbc(const EntradaRegra& entrada) {
    Regra r(entrada);
    if (r.registro().vazio(QStringLiteral("FINALIDADE_DOC")))
        r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    return r.resultado();
}

RespostaRegra CliqueCamaraCompensacaoBanrisul(const EntradaRegra& entrada) {
    Regra r(entrada);
    const bool pix =
        ItemDoCodigo(QStringLiteral("codigo_compensacao_banrisul"),
                     r.registro().texto(QStringLiteral("CODIGO_COMPENSACAO"))) == kItemPix;
    // The PIX controls follow the choice only while the Banrisul group is enabled; otherwise their
    // state is left as it was.
    if (r.tela().habilitado(kCamaraBanrisul)) {
        for (const char* c :
             {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            r.tela().habilita(QString::fromLatin1(c), pix);
        r.tela().editavel(QStringLiteral("edt_Banrisul_chave_pix"), pix);
    }
    const bool transferenciaPix = FormaNaLista(
        r.registro().texto(QStringLiteral("MODALIDADE_PAGAMENTO")), QStringLiteral("45"));
    // The key is dropped for each payment form other than 45, whichever clearing house was
    // clicked. With form 45 it stays, even if the click was not on PIX.
    if (!transferenciaPix) r.limpa({"CHAVE_PIX", "TIPO_CHAVE"});
    // PIX clearing with another form, for example "41", is refused: the key is already cleared,
    // the message shows and the action is aborted.
    if (pix && !transferenciaPix) {
        r.mostra(kMsgSomentePix, TipoCaixa::Informacao, kTituloOpcaoNaoDisponivel);
        r.aborta();
    }
    return r.resultado();
}

}  // namespace korva::modalidades::regras
