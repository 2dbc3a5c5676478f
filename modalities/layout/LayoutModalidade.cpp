/*
 * Runs one layout pass for the record's bank: the common start, the bank's own step, then a tail
 * that completes favoured party, drawer and payer. The tail has to come last, because it decides
 * by which panels the step left visible, and its blocks feed one another through the record. The
 * rest supplies the lookup lists of the list-driven banks, from a table of views to SQL text to
 * queries opened together.
 */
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
    // A bank with no registration gives nullopt, and the tail then skips its final clearing.
    if (const RegistroBanco* b = BancoDaModalidade(banco, leiaute)) return b->favorecido.limpam;
    return std::nullopt;
}

// The panels of every bank whose showing lets a new record take the supplier's name, and its
// CPF or CNPJ.
const QStringList& mostramNome() {
    // Joined once, on the first call, and kept for the life of the program. It covers all
    // registered banks rather than the current one, because the screen state carries over from
    // bank to bank.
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
    // The table wins when a bank has both, and a bank with neither leaves the screen as the common
    // start made it. PassoDoBanco() names the step by the same precedence, so the two must change
    // together.
    if (b.passo) {
        AplicaPasso(p, b.passo());
    } else if (b.lista) {
        ConfiguraTelaLista(p, b.lista());
        InicializaCamposLista(p, b.lista());
    }
}

// A control that no pass has touched reads as visible, so one such name is enough for true; an
// empty list gives false.
bool algumVisivel(const EstadoTela& t, const QStringList& controles) {
    for (const QString& c : controles)
        if (t.visivel(c)) return true;
    return false;
}

QString textoDe(const QVariantMap& linha, const QString& coluna) {
    const QVariant v = linha.value(coluna);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Looser than vazio(): an empty text that is not null counts as present here.
bool naoNulo(const RegistroModalidade& r, const QString& coluna) {
    const QVariant v = r.valor(coluna);
    return v.isValid() && !v.isNull();
}

void caudaComum(PassoLayout& p) {
    const EntradaLayout& e = p.entrada();
    const bool inserindo = p.registro().inserindo;
    const EstadoTela& t = p.tela();
    // Both helpers read the record at the moment of the call, so each block sees what the blocks
    // before it wrote. A supplier name written in block 1 is thus what block 2 copies to the
    // drawer.
    auto vazio = [&](const char* c) { return p.registro().vazio(QString::fromLatin1(c)); };
    auto texto = [&](const char* c) { return p.registro().texto(QString::fromLatin1(c)); };

    // 1. The favoured name from the supplier.
    if (inserindo && vazio("RAZAO_SOCIAL_FAVORECIDO") && algumVisivel(t, mostramNome()))
        p.grava("RAZAO_SOCIAL_FAVORECIDO", textoDe(e.titulo, "RAZAO_SOCIAL_FORNECEDOR"));

    // 2. Drawer and payer, on every pass.
    if (vazio("RAZAO_SOCIAL_SACADOR"))
        p.grava("RAZAO_SOCIAL_SACADOR", texto("RAZAO_SOCIAL_FAVORECIDO"));
    // The payer's name alone decides for all three columns: once it is filled, type and document
    // stay as they are.
    if (e.empresa && vazio("RAZAO_SOCIAL_PAGADOR")) {
        p.grava("RAZAO_SOCIAL_PAGADOR", textoDe(*e.empresa, "RAZAO_SOCIAL"));
        p.grava("TIPO_PESSOA_PAGADOR", textoDe(*e.empresa, "TIPO_PESSOA"));
        p.grava("CNPJ_CPF_PAGADOR", textoDe(*e.empresa, "CGC"));
    }

    // 3. The favoured CPF or CNPJ from the supplier.
    if (inserindo && vazio("CNPJ_CPF_FAVORECIDO") && algumVisivel(t, mostramDocumento())) {
        // Runs before block 4, so that an empty drawer document can take the one written here.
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
        // These writes do not test for existing content: a column missing from the title row
        // overwrites the record with an empty text. The drawer was filled before this point and is
        // not copied again.
        p.grava("TIPO_PESSOA_FAVORECIDO", textoDe(e.titulo, "TIPO_PESSOA_FAVORECIDO_CCE"));
        p.grava("CNPJ_CPF_FAVORECIDO", textoDe(e.titulo, "CGC_FAVORECIDO"));
        // A number column: the favoured party's bank, or none.
        bool numero = false;
        // The flag tells a real code from text that is no number: " 033 " is trimmed and stored as
        // 33, while an empty text or "12a" stores null instead of 0.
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
    // Clearing comes after every block that fills these columns. Blocks 1 and 3 accept a visible
    // panel of any bank, so a name may have been written although this bank's own control is
    // hidden; it is removed here. An empty control name in the bank's entry turns that clearing
    // off.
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
    // A bank without a registration has no step, yet its record still goes through the tail, on
    // the screen state left by the previous pass.
    if (const RegistroBanco* b = BancoDaModalidade(banco, entrada.leiautePagfor))
        passoDoBanco(*b, p);
    caudaComum(p);
    return p.resultado();
}

// --- A fixed list whose item gives the payment form ----------------------------------------

SaidaLayout SetaFormaDoItem(const EntradaLayout& entrada) {
    const RegistroBanco* b = BancoDaModalidade(entrada.registro.numero("CODIGO_BANCO_MODALIDADE"),
                                               entrada.leiautePagfor);
    if (b && b->setaForma) return b->setaForma(entrada);
    // With no routine for the bank, the result is the input unchanged, with no writes and no
    // operations. The common tail does not run on this path.
    return PassoLayout(entrada).resultado();
}

// --- The per-bank lookup lists ----------------------------------------------------------------

const QList<ListaModalidade>& ListasModalidade() {
    // The order matters: CarregaListasModalidade() pairs these entries with the caller's queries
    // by position.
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

// A given origem replaces the list's own view in the FROM clause; the bank stays a parameter, so
// the text is the same for every bank. A list without ordem, such as Q_FinalidadeDocPagto, ends at
// the WHERE clause.
QString ListaModalidade::sql(const QString& origem) const {
    QString s =
        QStringLiteral("SELECT /*PRG #6018 */ %1\n  FROM %2\n WHERE codigo_banco = :codigo_banco")
            .arg(colunas.join(QStringLiteral(", ")), origem.isEmpty() ? visao : origem);
    if (!ordem.isEmpty()) s += QStringLiteral("\n ORDER BY ") + ordem;
    return s;
}

bool UsaListasModalidade(qlonglong banco) {
    // Compares the code alone, without the remittance layout, so a bank registered more than once
    // counts as soon as one of its entries has a list.
    for (const RegistroBanco* b : Bancos())
        if (b->codigo == banco && b->lista) return true;
    return false;
}

void CarregaListasModalidade(const QList<db::Query*>& consultas, qlonglong banco) {
    const QList<ListaModalidade>& listas = ListasModalidade();
    std::vector<db::Query*> abrir;
    // Stops at the shorter of the two lists: with two queries, just the first two entries are
    // loaded. The pointers are used without a null test, so each must be set.
    for (qsizetype i = 0; i < consultas.size() && i < listas.size(); ++i) {
        db::Query* q = consultas[i];
        q->Close();
        // A query that already has text keeps it, which lets a caller install a statement of its
        // own; that statement must also have the codigo_banco parameter set next.
        if (q->Text().isEmpty()) q->SetSQL(listas[i].sql());
        q->ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(banco);
        abrir.push_back(q);
    }
    // Opening waits until every query has its bank bound, because they are opened in a single
    // call.
    db::Query::OpenTogether(abrir);
}

}  // namespace korva::modalidades
