/*
 * Lays out a list-driven bank page for the record's payment form and sets the columns of a new
 * record, both steered by a PaginaLista description. The form, read from MODALIDADE_PAGAMENTO, is
 * looked up in the page's lists, and the first list that holds it picks the routine. The layout
 * must run before the defaults, which clear or overwrite some columns the layout wrote. Screen
 * changes go to the EstadoTela of the shared PassoLayout, record writes through grava and anula,
 * and window operations are asked for by name through chama.
 */
#include "modalities/layout/PaginaLista.h"

#include "modalities/layout/PassosBancos.h"

#include <QCoreApplication>

namespace korva::modalidades {

// The text is cut at commas and each piece trimmed, so "01, 03, 05" gives three items.
// SkipEmptyParts drops the nothing between two commas; the check after the trim drops a piece made
// only of blanks.
ListaFormas::ListaFormas(const char* texto) {
    for (const QString& item : QString::fromUtf8(texto).split(u',', Qt::SkipEmptyParts)) {
        const QString codigo = item.trimmed();
        if (!codigo.isEmpty()) m_itens.append(codigo);
    }
}

// Items match whole and with case respected: "1" is not in a list that holds "01". A list the page
// leaves unset has no items, so its branch is not taken.
bool ListaFormas::contem(const QString& forma) const {
    return !forma.isEmpty() && m_itens.contains(forma);
}

namespace {

using V = PaginaLista::Variante;

// The context must stay the one given to QT_TRANSLATE_NOOP at the calls; under another one the
// lookup fails and the source text comes back untranslated.
QString traduzido(const char* texto) {
    return QCoreApplication::translate("LayoutModalidade", texto);
}

const QStringList kColunasBoleto = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1",
                                    "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                    "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                    "DATA_PAGAMENTO_BOLETO"};
const QStringList kColunasFgts = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                                  "DIGITO_LACRE_CONECT_SOCIAL"};
const QStringList kColunasInss = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS"};
// Takes in kColunasInss, which must stay defined above it: constants of one source file are
// initialised in the order they are written.
const QStringList kColunasTributo =
    QStringList{"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                "VALOR_OUTRAS_ENTIDADES"} +
    kColunasInss;
const QStringList kColunasTransferencia = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO",
                                           "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"};
const QStringList kColunasContaChave = {"CODIGO_BANCO_FORNECEDOR",
                                        "BANCO_CREDITO",
                                        "CODIGO_AGENCIA_FORNECEDOR",
                                        "DIGITO_AGENCIA_FORNECEDOR",
                                        "CONTA_CORRENTE_FORNECEDOR",
                                        "DIGITO_CONTA_FORNECEDOR",
                                        "TIPO_CHAVE",
                                        "CHAVE_PIX"};
// The slip pieces a PIX form has no use for.
const QStringList kColunasPixSemBoleto = {"PIX_QRCODE",
                                          "LINHA_DIGITAVEL_BLOCO1",
                                          "LINHA_DIGITAVEL_BLOCO2",
                                          "LINHA_DIGITAVEL_BLOCO3",
                                          "LINHA_DIGITAVEL_BLOCO4",
                                          "DATA_VENCIMENTO_BOLETO",
                                          "DATA_PAGAMENTO_BOLETO"};
// The Safra document types and occurrence codes their choices offer.
const QStringList kDocumentosSafra = {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"};
const QStringList kOcorrenciasSafra = {"01", "02", "03", "04", "05", "06"};

void anula(PassoLayout& p, const QStringList& colunas) {
    for (const QString& c : colunas) p.anula(c);
}

QString forma(const PassoLayout& p) {
    return p.registro().texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
}

bool bancoFornecedorAcimaDeZero(const PassoLayout& p) {
    return p.registro().numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) > 0;
}

// Builds the name of the edit's exit operation: "edtSafraBancoFornecedor" gives
// "edtSafraBancoFornecedorExit".
QString exit(const QString& edit) {
    return edit + QStringLiteral("Exit");
}

// Makes the page control visible, the sub-page its active page and the sub-page's tab visible.
void mostraPagina(EstadoTela& t, const PaginaLista& d, const QString& aba) {
    t.mostra(d.paginas);
    t.ativa(d.paginas, aba);
    t.mostra(aba);
}

// Used by the Banrisul and Safra credit pages only, so the other pages need no account edits or
// lookup button in their descriptions.
void editaveis(EstadoTela& t, const PaginaLista& d) {
    for (const QString& c : d.contasFornecedor) t.editavel(c, true);
    t.editavel(d.bancoCredito, true);
    t.habilita(d.botaoBanco);
}

// Credit page of Sofisa, Sicoob and Sicredi. The clearing choice starts enabled and is locked
// again when the form itself decides the code.
void creditoPadrao(PassoLayout& p, const PaginaLista& d, const QString& f) {
    EstadoTela& t = p.tela();
    mostraPagina(t, d, d.abaCredito);
    t.habilita(d.compensacao);
    if (bancoFornecedorAcimaDeZero(p)) p.chama(exit(d.bancoCredito));
    // A fixed form gives 700 for 03 and 018 for the others, such as 41. Only an existing record is
    // written here; a new one gets its code from padraoCredito, which runs later.
    if (d.telaCompensacaoFixa.contem(f)) {
        t.desabilita(d.compensacao);
        if (!p.registro().inserindo)
            p.grava(QStringLiteral("CODIGO_COMPENSACAO"), f == u"03" ? "700" : "018");
    } else {
        // With a form that fixes no code, the column is emptied even on an existing record, so a
        // code left by an earlier form does not stay behind.
        p.anula(QStringLiteral("CODIGO_COMPENSACAO"));
    }
}

// Switches the PIX inputs off first and back on only for form 45, so a change from 45 to another
// credit form does not leave them usable.
void creditoBanrisul(PassoLayout& p, const PaginaLista& d, const QString& f) {
    EstadoTela& t = p.tela();
    mostraPagina(t, d, d.abaCredito);
    t.habilita(d.compensacao);
    t.desabilita(d.painelPix);
    t.desabilita(d.tipoChave);
    t.desabilita(d.tipoConta);
    t.editavel(d.chave, false);
    editaveis(t, d);
    if (bancoFornecedorAcimaDeZero(p)) p.chama(exit(d.bancoCredito));
    // Of the page's credit forms, this leaves the choice open for 01 and 10 only.
    t.habilita(d.compensacao, !ListaFormas("03, 05, 41, 43, 45").contem(f));
    // The window only lays a record out while it is being edited or inserted.
    if (d.telaCompensacaoFixa.contem(f)) {
        // Unlike creditoPadrao, this writes for new and existing records alike. Form 01 enters the
        // branch too but is in neither list, so no code is written for it.
        if (ListaFormas("03, 05").contem(f)) p.grava(QStringLiteral("CODIGO_COMPENSACAO"), "700");
        if (ListaFormas("41, 43").contem(f)) p.grava(QStringLiteral("CODIGO_COMPENSACAO"), "018");
    } else if (f == u"45") {
        t.habilita(d.painelPix);
        t.habilita(d.tipoChave);
        t.habilita(d.tipoConta);
        t.editavel(d.chave, true);
        t.habilita(d.chave);
        t.desabilita(d.compensacao);
        p.grava(QStringLiteral("CODIGO_COMPENSACAO"), "009");
    }
    // Asked for with each credit form, not just 45, and after the controls above have been set.
    p.chama(d.tipoChave + QStringLiteral("Click"));
}

// The form decides the clearing code itself, so this page needs no telaCompensacaoFixa list. A
// cheque hides the clearing panel and gets no code.
void creditoSafra(PassoLayout& p, const PaginaLista& d, const QString& f) {
    EstadoTela& t = p.tela();
    mostraPagina(t, d, d.abaCredito);
    const bool cheque = f == u"CHQ";
    t.mostra(d.painelCompensacao, !cheque);
    if (!cheque) {
        t.legenda(d.abaCredito,
                  traduzido(QT_TRANSLATE_NOOP("LayoutModalidade", "DOC / TED / Crédito em Conta")));
        // DOC gives 01, TED gives 02 and the remaining form that reaches this line, CC, gives 03.
        const QString item = f == u"DOC" ? "01" : f == u"TED" ? "02" : "03";
        p.grava(QStringLiteral("CODIGO_COMPENSACAO"), item);
        t.desabilita(d.compensacao);
    } else {
        t.legenda(d.abaCredito,
                  traduzido(QT_TRANSLATE_NOOP("LayoutModalidade", "Cheque Administrativo")));
    }
    editaveis(t, d);
    if (bancoFornecedorAcimaDeZero(p)) p.chama(exit(d.bancoCredito));
    // Both columns are reset on each layout of a credit form, whatever they held; the slip page
    // replaces them only when their value is not on offer.
    p.grava(QStringLiteral("TIPO_DOCUMENTO"), "OUT");
    p.grava(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), "01");
}

void boleto(PassoLayout& p, const PaginaLista& d) {
    EstadoTela& t = p.tela();
    if (d.variante == V::Safra)
        t.legenda(d.abaBoleto,
                  traduzido(QT_TRANSLATE_NOOP("LayoutModalidade", "Liquidação de cobrança")));
    mostraPagina(t, d, d.abaBoleto);
    p.chama(kCarregaCamposBoleto);
    // The test is on text, so a code of blanks counts as missing and the bank edit's exit is not
    // run.
    if (!p.registro().texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed().isEmpty())
        p.chama(exit(d.bancoBoleto));
    // The layout keeps a value the choices offer and replaces the rest: "NF" stays, while an empty
    // or unknown type becomes OUT. The occurrence code follows the same rule with 01.
    if (d.variante == V::Safra) {
        if (!kDocumentosSafra.contains(p.registro().texto(QStringLiteral("TIPO_DOCUMENTO"))))
            p.grava(QStringLiteral("TIPO_DOCUMENTO"), "OUT");
        if (!kOcorrenciasSafra.contains(
                p.registro().texto(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"))))
            p.grava(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), "01");
    }
}

void contas(PassoLayout& p, const PaginaLista& d) {
    mostraPagina(p.tela(), d, d.abaContas);
    // A plain choice whose state the window did not give is on its design item, the first.
    const int item = p.entrada().janela.value(d.layoutContas, 0).toInt();
    // The first item passes "B" and a later one passes "L".
    p.chama(kConfiguraEntradaCtaTri, item == 0 ? "B" : "L");
}

// The favoured-party panel hidden here comes back by itself with another form, since
// ConfiguraTelaLista shows it at the start of each pass.
void tributos(PassoLayout& p, const PaginaLista& d, const QString& f) {
    EstadoTela& t = p.tela();
    mostraPagina(t, d, d.abaTributo);
    // The whole reference group is hidden first and shown again only for form 16, so moving from
    // 16 to 17 removes it.
    for (const QString& c : d.grupoReferencia) t.esconde(c);
    t.esconde(d.favorecido);
    // Forms 16 and 18 take a full date, hence 8 characters; the other tax forms take month and
    // year, hence 6. Caption and length limit must change together.
    const bool dia = f == u"16" || f == u"18";
    t.legenda(d.lblExercicio,
              dia ? traduzido(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (DDMMAAAA)"))
                  : traduzido(QT_TRANSLATE_NOOP("LayoutModalidade", "Exercício (MMAAAA)")));
    t.limitaTamanho(d.edtExercicio, dia ? 8 : 6);
    if (f == u"16")
        for (const QString& c : d.grupoReferencia) t.mostra(c);
}

// Form 45 opens the key type and key, form 47 the QR code. The two cases exclude each other, so a
// change of form locks the inputs of the other.
void pix(PassoLayout& p, const PaginaLista& d, const QString& f) {
    EstadoTela& t = p.tela();
    mostraPagina(t, d, d.abaPix);
    t.habilita(d.tipoChave, f == u"45");
    t.habilita(d.chave, f == u"45");
    t.habilita(d.qrCode, f == u"47");
    p.grava(QStringLiteral("FINALIDADE_DOC"), "01");
}

// The bar-code entry is a plain edit with no column behind it, so emptying the record's columns
// does not clear it and the window has to be asked.
void limpaEntradaBoleto(PassoLayout& p, const PaginaLista& d) {
    p.chama(kLimpaTexto, d.entradaBoleto);
}

void reiniciaRotulosBoleto(PassoLayout& p, const PaginaLista& d) {
    p.tela().legenda(d.lblBancoBoleto, QString());
    p.tela().legenda(d.lblTipoCodBarra, QString());
}

// An unset value empties the column, which differs from a page that gives a text to write.
void finalidadeBoletoTributo(PassoLayout& p, const PaginaLista& d) {
    if (d.finalidadeBoletoTributo)
        p.grava(QStringLiteral("FINALIDADE_DOC"), *d.finalidadeBoletoTributo);
    else
        p.anula(QStringLiteral("FINALIDADE_DOC"));
}

// Keeps what the record already holds, so running the defaults again does not undo an entry.
void gravaSeVazio(PassoLayout& p, const QString& coluna, const QString& valor) {
    if (p.registro().vazio(coluna)) p.grava(coluna, valor);
}

// Readies a new record for a credit form: it empties the slip, FGTS and tax columns, then writes
// the transfer defaults and the clearing code.
void padraoCredito(PassoLayout& p, const PaginaLista& d, const QString& f) {
    // Safra stops here because its layout has already written the clearing code, document type and
    // occurrence code. This branch leaves those three columns alone.
    if (d.variante == V::Safra) {
        anula(p, kColunasBoleto + kColunasFgts + kColunasTributo);
        p.anula(QStringLiteral("VALOR_DOCUMENTO"));
        limpaEntradaBoleto(p, d);
        p.anula(QStringLiteral("FINALIDADE_DOC"));
        p.chama(kFechaGridBoleto);
        p.modalidadeVista(f);
        return;
    }
    p.tela().habilita(d.compensacao);
    anula(p, kColunasBoleto + kColunasFgts + kColunasTributo);
    p.anula(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"));
    p.anula(QStringLiteral("VALOR_DOCUMENTO"));
    limpaEntradaBoleto(p, d);
    // The bar-code type and the slip labels are reset only when coming from a form outside the
    // list. On the Sofisa page, 30 to 01 resets them, 03 to 01 does not, and with no earlier form
    // nothing is reset.
    const QString anterior = p.saida().vModalidadePagamento;
    if (!anterior.isEmpty() && !d.padraoCreditoAnterior.contem(anterior)) {
        p.anula(QStringLiteral("ID_TIPO_CODBAR"));
        reiniciaRotulosBoleto(p, d);
    }
    p.chama(kFechaGridBoleto);
    // Banrisul fills only the gaps; the other pages write the three values again on each pass over
    // a new record.
    if (d.variante == V::Banrisul) {
        gravaSeVazio(p, QStringLiteral("FINALIDADE_TED"), QStringLiteral("5"));
        gravaSeVazio(p, QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
        gravaSeVazio(p, QStringLiteral("COMP_TIPO_SERVICO"), QStringLiteral("01"));
    } else {
        p.grava(QStringLiteral("FINALIDADE_TED"), "5");
        p.grava(QStringLiteral("FINALIDADE_DOC"), "20");
        p.grava(QStringLiteral("COMP_TIPO_SERVICO"), "01");
    }
    if (p.registro().texto(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).trimmed().isEmpty())
        p.grava(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), "01");
    if (d.padraoCompensacaoFixa.contem(f)) {
        p.tela().desabilita(d.compensacao);
        p.grava(QStringLiteral("CODIGO_COMPENSACAO"), f == u"03" ? "700" : "018");
    } else {
        // This also catches Banrisul's form 45, whose code is written further down.
        p.anula(QStringLiteral("CODIGO_COMPENSACAO"));
    }
    p.modalidadeVista(f);
    if (d.variante == V::Banrisul && f == u"45") {
        // Must come after the clearing choice above, which has just emptied the code for 45.
        p.grava(QStringLiteral("CODIGO_COMPENSACAO"), "009");
        if (p.registro().texto(QStringLiteral("TIPO_CHAVE")) != u"05") anula(p, kColunasContaChave);
        anula(p, kColunasPixSemBoleto);
        // The supplier's key and key type fill what the record lacks.
        const QVariantMap fornecedor = p.entrada().fornecedor.value_or(QVariantMap{});
        if (p.registro().vazio(QStringLiteral("CHAVE_PIX")))
            p.grava(QStringLiteral("CHAVE_PIX"),
                    fornecedor.value(QStringLiteral("CHAVE_PIX")).toString());
        if (p.registro().vazio(QStringLiteral("TIPO_CHAVE")))
            p.grava(QStringLiteral("TIPO_CHAVE"),
                    fornecedor.value(QStringLiteral("TIPO_CHAVE")).toString());
        p.chama(d.tipoChave + QStringLiteral("Click"));
    }
}

// Empties what belongs to transfers, FGTS and taxes, and the slip's own columns as well, so the
// new slip starts blank.
void padraoBoleto(PassoLayout& p, const PaginaLista& d, const QString& f) {
    if (d.variante == V::Safra) {
        // Names three of the four transfer columns instead of using kColunasTransferencia, because
        // INDICATIVO_FORMA_PAGAMENTO holds Safra's occurrence code and has to survive.
        anula(p, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        anula(p, kColunasFgts + kColunasTributo + kColunasBoleto);
        p.anula(QStringLiteral("FINALIDADE_DOC"));
        p.anula(QStringLiteral("ID_TIPO_CODBAR"));
        reiniciaRotulosBoleto(p, d);
    } else {
        anula(p, kColunasTransferencia + kColunasFgts + kColunasTributo + kColunasBoleto);
        finalidadeBoletoTributo(p, d);
    }
    p.modalidadeVista(f);
}

void padraoTributos(PassoLayout& p, const PaginaLista& d, const QString& f) {
    anula(p, kColunasTransferencia);
    // A bill with bar code taken as a tax form keeps the bar code, typed line and dates its
    // own page holds: the defaults run again on every pass of a new record (an FGTS box
    // ticked after the code was read) and must not wipe what was entered.
    if (!d.telaContas.contem(f)) anula(p, kColunasBoleto);
    p.anula(QStringLiteral("ID_TIPO_CODBAR"));
    p.anula(QStringLiteral("VALOR_DOCUMENTO"));
    limpaEntradaBoleto(p, d);
    reiniciaRotulosBoleto(p, d);
    p.chama(kFechaGridBoleto);
    // One form per page keeps its reference number and INSS code: 16 on the Sofisa page, so 17
    // there loses both and 16 does not.
    if (f != d.padraoMantemReferencia) {
        p.anula(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"));
        anula(p, kColunasInss);
    }
    finalidadeBoletoTributo(p, d);
    p.modalidadeVista(f);
}

}  // namespace

// Starts from a blank page on each pass: everything is hidden, then one sub-page is shown. A form
// found in no list leaves the page control hidden and just the favoured-party panel visible.
void ConfiguraTelaLista(PassoLayout& p, const PaginaLista& d) {
    EstadoTela& t = p.tela();
    const QString f = forma(p);
    t.esconde(d.paginas);
    // A page without some sub-page leaves its name empty; the check keeps an empty control name
    // out of the screen state.
    for (const QString& aba : {d.abaCredito, d.abaBoleto, d.abaContas, d.abaTributo, d.abaPix})
        if (!aba.isEmpty()) t.esconde(aba);
    t.mostra(d.favorecido);
    // Has to precede the credit routines, which write the clearing code again. A new Banrisul
    // record with form 11 therefore ends the layout with no clearing code.
    if ((d.variante == V::Banrisul || d.variante == V::Safra) && p.registro().inserindo) {
        p.anula(QStringLiteral("CODIGO_COMPENSACAO"));
        p.anula(QStringLiteral("TIPO_CHAVE"));
    }
    if (d.telaCredito.contem(f)) {
        if (d.variante == V::Banrisul)
            creditoBanrisul(p, d, f);
        else if (d.variante == V::Safra)
            creditoSafra(p, d, f);
        else
            creditoPadrao(p, d, f);
    } else if (d.telaBoleto.contem(f)) {
        boleto(p, d);
    } else if (d.telaContas.contem(f)) {
        contas(p, d);
    } else if (d.telaTributos.contem(f)) {
        tributos(p, d, f);
    } else if (d.telaPix.contem(f)) {
        pix(p, d, f);
    }
}

// An existing record is left untouched, so its saved values survive being opened. For a new one
// this runs again on each pass.
void InicializaCamposLista(PassoLayout& p, const PaginaLista& d) {
    if (!p.registro().inserindo) return;
    const QString f = forma(p);
    p.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), "F");
    p.grava(QStringLiteral("TIPO_CONTRIBUINTE"), 2);  // CNPJ on these pages
    // A supplier bank of zero is turned into an empty column, while one that is already empty
    // needs no write.
    if (!p.registro().vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) &&
        p.registro().numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 0)
        p.anula(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (d.variante == V::Safra) {
        p.grava(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), "01");
        p.grava(QStringLiteral("TIPO_DOCUMENTO"), "OUT");
    }
    // The lists tested here are the defaults' own, so a form can be laid out by one kind of page
    // and get the defaults of another.
    if (d.padraoCredito.contem(f)) {
        padraoCredito(p, d, f);
    } else if (d.padraoBoleto.contem(f)) {
        padraoBoleto(p, d, f);
    } else if (d.padraoTributos.contem(f)) {
        padraoTributos(p, d, f);
    } else if (d.padraoPix.contem(f)) {
        // Clears the supplier account, key and slip columns but not FINALIDADE_DOC, which the
        // layout has just set to 01.
        anula(p, kColunasContaChave + kColunasPixSemBoleto);
    }
}

}  // namespace korva::modalidades
