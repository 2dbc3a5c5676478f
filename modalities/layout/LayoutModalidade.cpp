#include "modalities/layout/LayoutModalidade.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/layout/PaginaLista.h"
#include "platform/db/Query.h"

#include <vector>

namespace korva::modalidades {

namespace {

// --- The common tail --------------------------------------------------------------------------

std::optional<PaineisFavorecido::Limpeza> limpezaFavorecido(qlonglong banco,
                                                            const QString& leiaute) {
    if (const RegistroBanco* b = BancoDaModalidade(banco, leiaute)) return b->favorecido.limpam;
    return std::nullopt;
}

// The panels of every bank whose showing lets a new record take the supplier's name, and its
// CPF or CNPJ.
const QStringList& mostramNome() {
    static const QStringList l = [] {
        QStringList l;
        for (const RegistroBanco* b : Bancos()) l += b->favorecido.mostramNome;
        return l;
    }();
    return l;
}
const QStringList& mostramDocumento() {
    static const QStringList l = [] {
        QStringList l;
        for (const RegistroBanco* b : Bancos()) l += b->favorecido.mostramDocumento;
        return l;
    }();
    return l;
}

// The step of a registered bank: its table, or its list scheme's layout routine and then its
// defaults routine.
void passoDoBanco(const RegistroBanco& b, PassoLayout& p) {
    if (b.passo) {
        AplicaPasso(p, b.passo());
    } else if (b.lista) {
        ConfiguraTelaLista(p, b.lista());
        InicializaCamposLista(p, b.lista());
    }
}

bool algumVisivel(const EstadoTela& t, const QStringList& controles) {
    for (const QString& c : controles)
        if (t.visivel(c)) return true;
    return false;
}

QString textoDe(const QVariantMap& linha, const QString& coluna) {
    const QVariant v = linha.value(coluna);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

bool naoNulo(const RegistroModalidade& r, const QString& coluna) {
    const QVariant v = r.valor(coluna);
    return v.isValid() && !v.isNull();
}

void caudaComum(PassoLayout& p) {
    const EntradaLayout& e = p.entrada();
    const bool inserindo = p.registro().inserindo;
    const EstadoTela& t = p.tela();
    auto vazio = [&](const char* c) { return p.registro().vazio(QString::fromLatin1(c)); };
    auto texto = [&](const char* c) { return p.registro().texto(QString::fromLatin1(c)); };

    // 1. The favoured name from the supplier.
    if (inserindo && vazio("RAZAO_SOCIAL_FAVORECIDO") && algumVisivel(t, mostramNome()))
        p.grava("RAZAO_SOCIAL_FAVORECIDO", textoDe(e.titulo, "RAZAO_SOCIAL_FORNECEDOR"));

    // 2. Drawer and payer, on every pass.
    if (vazio("RAZAO_SOCIAL_SACADOR"))
        p.grava("RAZAO_SOCIAL_SACADOR", texto("RAZAO_SOCIAL_FAVORECIDO"));
    if (e.empresa && vazio("RAZAO_SOCIAL_PAGADOR")) {
        p.grava("RAZAO_SOCIAL_PAGADOR", textoDe(*e.empresa, "RAZAO_SOCIAL"));
        p.grava("TIPO_PESSOA_PAGADOR", textoDe(*e.empresa, "TIPO_PESSOA"));
        p.grava("CNPJ_CPF_PAGADOR", textoDe(*e.empresa, "CGC"));
    }

    // 3. The favoured CPF or CNPJ from the supplier.
    if (inserindo && vazio("CNPJ_CPF_FAVORECIDO") && algumVisivel(t, mostramDocumento())) {
        p.grava("TIPO_PESSOA_FAVORECIDO", textoDe(e.titulo, "TIPO_PESSOA_FORNECEDOR"));
        p.grava("CNPJ_CPF_FAVORECIDO", textoDe(e.titulo, "CGC_FORNECEDOR"));
    }

    // 4. The drawer's CPF or CNPJ.
    if (vazio("CNPJ_CPF_SACADOR")) {
        p.grava("TIPO_PESSOA_SACADOR", texto("TIPO_PESSOA_FAVORECIDO"));
        p.grava("CNPJ_CPF_SACADOR", texto("CNPJ_CPF_FAVORECIDO"));
    }

    // 5. A title with its own favoured party overrides the supplier's data.
    if (inserindo && e.titulo.value("CODIGO_FAVORECIDO").toLongLong() != 0) {
        p.grava("TIPO_PESSOA_FAVORECIDO", textoDe(e.titulo, "TIPO_PESSOA_FAVORECIDO_CCE"));
        p.grava("CNPJ_CPF_FAVORECIDO", textoDe(e.titulo, "CGC_FAVORECIDO"));
        // A number column: the favoured party's bank, or none.
        bool numero = false;
        const qlonglong banco =
            textoDe(e.titulo, "CODIGO_BANCO_FAVORECIDO_CCE").trimmed().toLongLong(&numero);
        p.grava("CODIGO_BANCO_FORNECEDOR", numero ? QVariant(banco) : QVariant());
        p.grava("CODIGO_AGENCIA_FORNECEDOR", textoDe(e.titulo, "AGENCIA_FAVORECIDO_CCE"));
        p.grava("CONTA_CORRENTE_FORNECEDOR", textoDe(e.titulo, "CONTA_FAVORECIDO_CCE"));
        p.grava("DIGITO_AGENCIA_FORNECEDOR", textoDe(e.titulo, "DIGITO_AGENCIA_CCE"));
        p.grava("DIGITO_CONTA_FORNECEDOR", textoDe(e.titulo, "DIGITO_CONTA_FAVORECIDO_CCE"));
        p.grava("RAZAO_SOCIAL_FAVORECIDO", textoDe(e.titulo, "RAZAO_FAVORECIDO"));
    }

    // 6 and 7. A new record keeps no favoured name or CPF/CNPJ that its page does not show.
    if (!inserindo) return;
    const auto c =
        limpezaFavorecido(p.registro().numero("CODIGO_BANCO_MODALIDADE"), e.leiautePagfor);
    if (!c) return;
    if (naoNulo(p.registro(), "RAZAO_SOCIAL_FAVORECIDO") && !c->nome.isEmpty() &&
        !t.visivel(c->nome))
        p.limpa("RAZAO_SOCIAL_FAVORECIDO");
    if (naoNulo(p.registro(), "CNPJ_CPF_FAVORECIDO") && !c->documento.isEmpty() &&
        !t.visivel(c->documento)) {
        p.limpa("TIPO_PESSOA_FAVORECIDO");
        p.limpa("CNPJ_CPF_FAVORECIDO");
    }
}

}  // namespace

QString PassoDoBanco(qlonglong banco, const QString& leiautePagfor) {
    if (const RegistroBanco* b = BancoDaModalidade(banco, leiautePagfor))
        return b->passo ? b->passo().nome : b->lista ? b->lista().nome : QString();
    return {};
}

SaidaLayout ConfiguraTelaModalidade(const EntradaLayout& entrada) {
    PassoLayout p(entrada);
    // The common start: the CNAB 240 PIX tab and the Santander observation show only when
    // their step shows them again.
    p.tela().esconde("TabPix");
    p.tela().esconde("pnlObservacao");
    const qlonglong banco = p.registro().numero("CODIGO_BANCO_MODALIDADE");
    if (const RegistroBanco* b = BancoDaModalidade(banco, entrada.leiautePagfor))
        passoDoBanco(*b, p);
    caudaComum(p);
    return p.resultado();
}

// --- Banco do Brasil payment-form combo -------------------------------------------------------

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
    if (p.registro().numero("CODIGO_BANCO_MODALIDADE") != 1) return p.resultado();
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
        p.grava("CODIGO_BANCO_FORNECEDOR", 1);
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

// --- The per-bank lookup lists ----------------------------------------------------------------

const QList<ListaModalidade>& ListasModalidade() {
    static const QList<ListaModalidade> listas = {
        {"Q_ModalidadePagFor",
         "korva_fin.v_descricao_modalidade_pagto",
         {"modalidade_pagamento", "descricao_modalidade", "codigo_banco", "tipo",
          "eviar_observacao"},
         "descricao_modalidade"},
        {"Q_FinalidadeDocPagto",
         "korva_fin.v_finalidade_doc_pagto",
         {"finalidade_doc", "descricao_finalidade_doc", "codigo_banco"},
         {}},
        {"Q_CompTipoServicoPagto",
         "korva_fin.v_comp_tipo_servico_pagto",
         {"comp_tipo_servico", "descricao_comp_tipo_servico", "codigo_banco"},
         {}},
        {"Q_FinalidadeTedPagto",
         "korva_fin.v_finalidade_ted_pagto",
         {"finalidade_ted", "descricao_finalidade_ted", "codigo_banco"},
         {}},
    };
    return listas;
}

QString ListaModalidade::sql(const QString& origem) const {
    QString s =
        QStringLiteral("SELECT /*PRG #6018 */ %1\n  FROM %2\n WHERE codigo_banco = :codigo_banco")
            .arg(colunas.join(QStringLiteral(", ")), origem.isEmpty() ? visao : origem);
    if (!ordem.isEmpty()) s += QStringLiteral("\n ORDER BY ") + ordem;
    return s;
}

bool UsaListasModalidade(qlonglong banco) {
    for (const RegistroBanco* b : Bancos())
        if (b->codigo == banco && b->lista) return true;
    return false;
}

void CarregaListasModalidade(const QList<db::Query*>& consultas, qlonglong banco) {
    const QList<ListaModalidade>& listas = ListasModalidade();
    std::vector<db::Query*> abrir;
    for (qsizetype i = 0; i < consultas.size() && i < listas.size(); ++i) {
        db::Query* q = consultas[i];
        q->Close();
        if (q->Text().isEmpty()) q->SetSQL(listas[i].sql());
        q->ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(banco);
        abrir.push_back(q);
    }
    db::Query::OpenTogether(abrir);
}

}  // namespace korva::modalidades
