#include "modalities/rules/FormaLancamento.h"

#include "modalities/rules/Codigos.h"
#include "modalities/rules/DetalhesTransferencia.h"
#include "modalities/rules/FornecedorSql.h"

#include <stdexcept>

namespace korva::modalidades::regras {

namespace {

QVariant numero(qlonglong n) {
    return QVariant(n);
}
QString S(const char* t) {
    return QString::fromUtf8(t);
}

// --- Column groups ------------------------------------------------------------------------

void limpaCodigoInss(Regra& r) {
    r.limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}
void limpaContas(Regra& r) {
    r.limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
             "DIGITO_CONTA_FORNECEDOR"});
}
void limpaBancoEContas(Regra& r) {
    r.limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    limpaContas(r);
}
void limpaContribuinte(Regra& r) {
    r.limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

// A new record of the Real, Itaú and Bradesco CNAB 240 pages: an individual favoured party, a
// CPF contributor and the page's purpose.
void padraoNovoRegistro(Regra& r, const char* finalidade) {
    if (!r.inserindo()) return;
    r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), numero(2));
    r.grava(QStringLiteral("FINALIDADE_DOC"), S(finalidade));
}

// The PIX transfer takes the supplier's key and key type where the record has none.
void chavePixDoFornecedor(Regra& r, db::Database& db) {
    const bool semChave = r.registro().vazio(QStringLiteral("CHAVE_PIX"));
    const bool semTipo = r.registro().vazio(QStringLiteral("TIPO_CHAVE"));
    if (!semChave && !semTipo) return;
    const ChavePixFornecedor f =
        LeChavePixFornecedor(db, r.titulo(QStringLiteral("CODIGO_FORNECEDOR")));
    if (semChave) r.grava(QStringLiteral("CHAVE_PIX"), f.chave);
    if (semTipo) r.grava(QStringLiteral("TIPO_CHAVE"), f.tipo);
}

// The entry's text as listed (what the bound choice stores) and its code, when it has one.
QString gravaCodigo(Regra& r, PaginaBanco pagina, int posicao) {
    const QList<EntradaFormaLancamento>& entradas = EntradasFormaLancamento(pagina);
    if (posicao < 0 || posicao >= entradas.size()) return {};
    const EntradaFormaLancamento& e = entradas[posicao];
    if (e.codigo.isEmpty()) return {};
    r.grava(QStringLiteral("DESCRICAO_MODALIDADE"), e.texto);
    r.grava(QStringLiteral("MODALIDADE_PAGAMENTO"), e.codigo);
    return e.codigo;
}

// --- Bradesco PagFor ---------------------------------------------------------------------

struct SubPaginaPagFor {
    const char* pagina;
    const char* legenda;  // null: the caption stays
    int valorEditavel;    // 1 editable, 0 read-only, -1 unchanged
};
const SubPaginaPagFor kPagFor[] = {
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
const char* const kPaginasPagFor[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro",
                                      "TabSheet_ChequeOp", "TabDDA"};

void grupoDoc(Regra& r) {
    r.tela().habilita(QStringLiteral("MerlokRadioGroup2"));
    AplicaCliqueTipoDocTed(r);
    r.tela().habilita(QStringLiteral("MerlokRadioGroup3"));
    r.tela().habilita(QStringLiteral("MerlokRadioGroup4"));
}
void horaCc(Regra& r, bool visivel) {
    r.tela().mostra(QStringLiteral("Label3"), visivel);
    r.tela().mostra(QStringLiteral("MerlokDBDateTimeEdit1"), visivel);
}
void horaDoc(Regra& r, bool visivel) {
    r.tela().mostra(QStringLiteral("Label2"), visivel);
    r.tela().mostra(QStringLiteral("MerlokDBDateTimeEdit4"), visivel);
}

void formaPagFor(Regra& r, int posicao) {
    if (posicao < 0 || posicao >= int(std::size(kPagFor))) return;
    gravaCodigo(r, PaginaBanco::BradescoPagFor, posicao);
    const SubPaginaPagFor& s = kPagFor[posicao];
    EstadoTela& t = r.tela();
    const QString pagina = S(s.pagina);
    t.mostra(QStringLiteral("PageControl2"));
    t.ativa(QStringLiteral("PageControl2"), pagina);
    for (const char* p : kPaginasPagFor) t.mostra(S(p), pagina == S(p));
    if (s.legenda) t.legenda(pagina, S(s.legenda));
    if (s.valorEditavel >= 0) t.editavel(QStringLiteral("DBEdit1"), s.valorEditavel == 1);
    const RegistroModalidade& reg = r.registro();
    switch (posicao) {
        case 0:
            r.chama(chamada::kLimpaTexto, QStringLiteral("Edit1"));
            t.mostra(QStringLiteral("MerlokRadioGroup5"));
            horaCc(r, false);
            if (r.inserindo()) r.grava(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
            break;
        case 2:
            grupoDoc(r);
            horaDoc(r, false);
            break;
        case 3:
            t.esconde(QStringLiteral("MerlokRadioGroup5"));
            horaCc(r, true);
            break;
        case 4:
            grupoDoc(r);
            horaDoc(r, true);
            if (r.inserindo()) r.grava(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
            break;
        case 5:
            grupoDoc(r);
            horaDoc(r, true);
            break;
        case 6:
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) > 0)
                r.chama(QStringLiteral("edBancoExit"));
            break;
        case 7:
            t.mostra(QStringLiteral("Panel14"),
                     !reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) &&
                         reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != 237);
            break;
        default:
            break;
    }
}

// --- HSBC ----------------------------------------------------------------------------------

// Which of branch, branch digit, account and account digit are editable.
enum ContasHsbc { Todas, SoAgencia, SoConta, Nenhuma };
struct PosicaoHsbc {
    const char* legenda;
    ContasHsbc contas;
    bool finalidadeEditavel;
    bool bancoPadrao;
};
const PosicaoHsbc kHsbcCredito[] = {
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Corrente"), Todas, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito Administrativo"), SoAgencia, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "DOC - Documento de Ordem de Crédito"), Todas, true,
     false},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Crédito em Conta Poupança"), SoConta, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Emissão de Cheque Salário"), Nenhuma, true, true},
    {QT_TRANSLATE_NOOP("LayoutModalidade", "Arrecadação de Tributos Federeais"), Nenhuma, false,
     true},
};
const char* const kHsbcBoleto[] = {
    QT_TRANSLATE_NOOP("LayoutModalidade", "Liquidação de Títulos em Carteira de Cobrança no HSBC"),
    QT_TRANSLATE_NOOP("LayoutModalidade",
                      "Liquidação de Títulos em Carteira de Cobrança em outros Bancos")};

void codigoInssHsbc(Regra& r, bool visivel) {
    for (const char* c : {"Label17", "DBEdit11", "SpeedButton9", "DBText4"})
        r.tela().mostra(S(c), visivel);
}

void formaHsbc(Regra& r, int posicao) {
    if (posicao < 0 || posicao > 7) return;  // the blank entry 8 and no entry write nothing
    gravaCodigo(r, PaginaBanco::Hsbc, posicao);
    EstadoTela& t = r.tela();
    const RegistroModalidade& reg = r.registro();
    const bool credito = posicao <= 5;
    const QString pagina = credito ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2");
    t.mostra(QStringLiteral("PageControl3"));
    t.mostra(QStringLiteral("TabSheet1"), credito);
    t.mostra(QStringLiteral("TabSheet2"), !credito);
    t.ativa(QStringLiteral("PageControl3"), pagina);
    if (!credito) {
        t.legenda(pagina, S(kHsbcBoleto[posicao - 6]));
        if (posicao == 6) {
            r.grava(QStringLiteral("TIPO_CONTA"), numero(1));
            r.grava(QStringLiteral("FINALIDADE_DOC"), numero(1));
            if (reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
                r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(399));
            r.chama(QStringLiteral("DBEdit13Exit"));
        } else {
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 399)
                r.limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            r.grava(QStringLiteral("TIPO_CONTA"), numero(1));
            r.grava(QStringLiteral("FINALIDADE_DOC"), numero(1));
        }
        return;
    }
    const PosicaoHsbc& p = kHsbcCredito[posicao];
    t.legenda(pagina, S(p.legenda));
    if (posicao == 0 && r.inserindo()) r.grava(QStringLiteral("TIPO_CONTA"), numero(1));
    if (posicao == 3) r.grava(QStringLiteral("TIPO_CONTA"), numero(2));
    if (posicao == 5) r.grava(QStringLiteral("FINALIDADE_DOC"), numero(95));
    if (p.bancoPadrao) {
        if (reg.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(399));
        r.chama(QStringLiteral("DBEdit6Exit"));
    }
    const bool agencia = p.contas == Todas || p.contas == SoAgencia;
    const bool conta = p.contas == Todas || p.contas == SoConta;
    t.editavel(QStringLiteral("DBEdit7"), agencia);
    t.editavel(QStringLiteral("DBEdit9"), agencia);
    t.editavel(QStringLiteral("DBEdit8"), conta);
    t.editavel(QStringLiteral("DBEdit10"), conta);
    t.editavel(QStringLiteral("MerlokDBRadioGroup12"), p.finalidadeEditavel);
    if (posicao == 0 || posicao == 2 || posicao == 3) t.editavel(QStringLiteral("DBEdit3"), true);
    if (posicao == 2) {
        t.habilita(QStringLiteral("MerlokRadioGroup3"));
        t.habilita(QStringLiteral("MerlokRadioGroup4"));
    }
    if (posicao == 3) t.esconde(QStringLiteral("MerlokRadioGroup5"));
    if (posicao == 5) {
        codigoInssHsbc(r, true);
    } else {
        limpaCodigoInss(r);
        codigoInssHsbc(r, false);
    }
}

// --- Real ----------------------------------------------------------------------------------

void formaReal(Regra& r, int posicao) {
    limpaCodigoInss(r);
    padraoNovoRegistro(r, "20");
    gravaCodigo(r, PaginaBanco::Real, posicao);
    const auto finalidade = [&](const char* v) { r.grava(QStringLiteral("FINALIDADE_DOC"), S(v)); };
    const auto contaOff = [&] {
        r.grava(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QString());
        r.grava(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QString());
    };
    switch (posicao) {
        case 0:
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(356));
            limpaContribuinte(r);
            break;
        case 1:
            contaOff();
            limpaContribuinte(r);
            break;
        case 2:
            limpaContribuinte(r);
            break;
        case 3:
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(356));
            contaOff();
            limpaContribuinte(r);
            break;
        case 4:
            if (r.inserindo()) {
                finalidade("22");
                if (r.registro().numero(QStringLiteral("PAGAMENTO_FGTS")) == 0) finalidade("98");
            }
            break;
        case 5:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
            if (r.inserindo()) finalidade("22");
            break;
        case 7:
            if (r.inserindo()) {
                finalidade("22");
                r.grava(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
                r.grava(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), numero(0));
            }
            break;
        case 13:
            finalidade("22");
            break;
        case 14:
            finalidade("22");
            r.grava(QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("5"));
            break;
        case 15:
            finalidade("98");
            break;
        case 16:
            finalidade("98");
            limpaContribuinte(r);
            break;
        case 17:
        case 18:
            limpaContribuinte(r);
            break;
        default:
            break;
    }
    const bool mantemFavorecido =
        (posicao >= 0 && posicao <= 4) || (posicao >= 15 && posicao <= 18);
    if (!mantemFavorecido) r.limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    r.passaLayout();
}

// --- Unibanco ------------------------------------------------------------------------------

void formaUnibanco(Regra& r, int posicao) {
    limpaCodigoInss(r);
    if (r.inserindo()) {
        r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
    }
    gravaCodigo(r, PaginaBanco::Unibanco, posicao);
    const auto finalidade = [&](const char* v) { r.grava(QStringLiteral("FINALIDADE_DOC"), S(v)); };
    const auto banco409 = [&] { r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(409)); };
    const auto tributo = [&] {
        r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("1"));
        finalidade("6");
    };
    switch (posicao) {
        case 0:
            limpaContribuinte(r);
            if (r.inserindo()) finalidade("2");
            break;
        case 1:
            limpaContribuinte(r);
            if (r.inserindo()) {
                finalidade("2");
                r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("5"));
            }
            banco409();
            break;
        case 2:
            limpaContribuinte(r);
            r.limpa(QStringLiteral("FINALIDADE_DOC"));
            banco409();
            break;
        case 3:
            limpaContribuinte(r);
            banco409();
            if (r.inserindo()) finalidade("7");
            break;
        case 4:
            limpaContribuinte(r);
            break;
        case 5:
            limpaContribuinte(r);
            finalidade("9");
            break;
        case 6:
            tributo();
            if (r.inserindo())
                r.grava(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
            break;
        case 7:
        case 8:
            tributo();
            break;
        default:
            break;
    }
    r.passaLayout();
}

// --- Citibank ------------------------------------------------------------------------------

void formaCitibank(Regra& r, int posicao) {
    limpaCodigoInss(r);
    r.limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (r.inserindo()) r.grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    const QString codigo = gravaCodigo(r, PaginaBanco::Citibank, posicao);
    if (!codigo.isEmpty() && codigo != u"073") r.limpa(QStringLiteral("CODIGO_FILIAL"));
    r.passaLayout();
}

// --- Itaú ----------------------------------------------------------------------------------

void formaItau(Regra& r, int posicao, db::Database& db) {
    padraoNovoRegistro(r, "20");
    const QString codigo = gravaCodigo(r, PaginaBanco::Itau, posicao);
    const auto paginaPix = [&] {
        r.tela().ativa(QStringLiteral("pgFormaLancItau"), QStringLiteral("tbPIX"));
        limpaBancoEContas(r);
    };
    switch (posicao) {
        case 1:
        case 6:
            limpaContas(r);
            break;
        case 21:
            chavePixDoFornecedor(r, db);
            paginaPix();
            r.limpa(QStringLiteral("PIX_QRCODE"));
            r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
            break;
        case 22:
            paginaPix();
            r.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
            break;
        default:
            break;
    }
    if (codigo != u"16") limpaCodigoInss(r);
    r.tela().mostra(QStringLiteral("TabCreditoCCItau"), posicao != 21 && posicao != 22);
    r.passaLayout();
}

// --- Santander -----------------------------------------------------------------------------

constexpr bool kSantanderObservacao[] = {true,  true,  true,  true,  false, false,
                                         false, false, true,  false, false, false,
                                         false, false, false, false, false, false};

void formaSantander(Regra& r, int posicao, db::Database& db) {
    limpaCodigoInss(r);
    const RegistroModalidade& reg = r.registro();
    if (r.editando() && reg.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")) == 33 &&
        posicao != 0) {
        const auto banco =
            LeBancoFornecedor(db, reg.valor(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")),
                              reg.valor(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")));
        if (banco) {
            r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), banco->codigo);
            r.grava(QStringLiteral("BANCO_CREDITO"), banco->nome);
        }
    }
    if (r.inserindo()) r.grava(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    gravaCodigo(r, PaginaBanco::Santander, posicao);
    switch (posicao) {
        case 0:
            r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000"));
            // The supplier bank is a number: 33 and "033" are the same bank.
            if (reg.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != 33) {
                r.mostra(kMsgSantanderConta, TipoCaixa::Informacao, kTituloSantanderConta);
                r.grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), numero(33));
            }
            break;
        case 1:
            r.grava(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
            break;
        case 3:
            limpaContas(r);
            break;
        default:
            break;
    }
    if (!SantanderPermiteObservacao(posicao) &&
        !r.titulo(QStringLiteral("OBSERVACAO_PAGFOR")).toString().isEmpty())
        r.mostra(kMsgObservacaoNaoPermitida, TipoCaixa::Aviso);
    r.passaLayout();
}

// --- Bradesco CNAB 240 ---------------------------------------------------------------------

void formaBradescoCnab240(Regra& r, int posicao, db::Database& db) {
    padraoNovoRegistro(r, "01");
    const QString codigo = gravaCodigo(r, PaginaBanco::BradescoCnab240, posicao);
    switch (posicao) {
        case 2:
            limpaContas(r);
            break;
        case 17:
            r.tela().ativa(QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"));
            limpaBancoEContas(r);
            r.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            break;
        case 18:
            chavePixDoFornecedor(r, db);
            r.tela().ativa(QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"));
            limpaBancoEContas(r);
            r.limpa(QStringLiteral("PIX_QRCODE"));
            break;
        default:
            break;
    }
    if (codigo != u"16") limpaCodigoInss(r);
    r.passaLayout();
}

}  // namespace

bool SantanderPermiteObservacao(int posicao) {
    return posicao >= 0 && posicao < int(std::size(kSantanderObservacao)) &&
           kSantanderObservacao[posicao];
}

RespostaRegra MudaFormaLancamento(PaginaBanco pagina, const EntradaRegra& entrada, int posicao,
                                  db::Database& db) {
    Regra r(entrada);
    switch (pagina) {
        case PaginaBanco::BradescoPagFor:
            formaPagFor(r, posicao);
            break;
        case PaginaBanco::Hsbc:
            formaHsbc(r, posicao);
            break;
        case PaginaBanco::Real:
            formaReal(r, posicao);
            break;
        case PaginaBanco::Unibanco:
            formaUnibanco(r, posicao);
            break;
        case PaginaBanco::Citibank:
            formaCitibank(r, posicao);
            break;
        case PaginaBanco::Itau:
            formaItau(r, posicao, db);
            break;
        case PaginaBanco::Santander:
            formaSantander(r, posicao, db);
            break;
        case PaginaBanco::BradescoCnab240:
            formaBradescoCnab240(r, posicao, db);
            break;
        default:
            throw std::logic_error("this bank page has no fixed payment-form list");
    }
    return r.resultado();
}

RespostaRegra MudaFormaLancamentoLista(const EntradaRegra& entrada, const QString& descricao) {
    Regra r(entrada);
    r.grava(QStringLiteral("DESCRICAO_MODALIDADE"), descricao);
    r.passaLayout();
    return r.resultado();
}

RespostaRegra MudaPagamentoFgts(const EntradaRegra& entrada) {
    Regra r(entrada);
    if (!r.editando()) return r.resultado();
    if (r.inserindo() && r.registro().numero(QStringLiteral("PAGAMENTO_FGTS")) == 1)
        r.grava(QStringLiteral("TIPO_CONTRIBUINTE"), numero(2));
    r.passaLayout();
    return r.resultado();
}

}  // namespace korva::modalidades::regras
