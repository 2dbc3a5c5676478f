/*
 * Applies one bank's table to a layout pass. AplicaPasso reads the payment form once, then runs
 * the opening actions, the first branch that lists the form, every rule and the closing actions.
 * All stages write to the same screen state, so a later stage overrides an earlier one on the same
 * control. Vale tests a condition at the moment its action or rule runs, so the outcome can depend
 * on what earlier steps left. The builders only fill structures; nothing reaches the screen until
 * the engine reads them.
 */
#include "modalities/layout/PassoTabela.h"

#include <QCoreApplication>

namespace korva::modalidades {

namespace {

// Leaves conforme false, so an action built here is skipped altogether when its condition fails.
Acao acao(Acao::Tipo tipo, const QString& alvo, const QVariant& valor,
          Condicao quando = Condicao::Sempre, const QString& controleCondicao = {}) {
    Acao a;
    a.tipo = tipo;
    a.alvo = alvo;
    a.valor = valor;
    a.quando = quando;
    a.controleCondicao = controleCondicao;
    return a;
}

}  // namespace

Acao mostra(const QString& controle, bool visivel) {
    return acao(Acao::Mostra, controle, visivel);
}
Acao esconde(const QString& controle) {
    return mostra(controle, false);
}
Acao habilita(const QString& controle, bool habilitado) {
    return acao(Acao::Habilita, controle, habilitado);
}
Acao desabilita(const QString& controle) {
    return habilita(controle, false);
}
// With conforme set, executa ignores the stored true and uses the outcome of the condition: the
// control is hidden when the condition fails, not left alone.
Acao mostraConforme(const QString& controle, Condicao c) {
    Acao a = acao(Acao::Mostra, controle, true, c);
    a.conforme = true;
    return a;
}
Acao ativa(const QString& controlePaginas, const QString& pagina) {
    return acao(Acao::Ativa, controlePaginas, pagina);
}
Acao grava(const QString& coluna, const QVariant& valor, Condicao quando) {
    return acao(Acao::Grava, coluna, valor, quando);
}
Acao chama(const QString& operacao, const QString& argumento, Condicao quando,
           const QString& controleCondicao) {
    return acao(Acao::Chama, operacao, argumento, quando, controleCondicao);
}

// Sets only what nearly any branch needs. The caption, the tax table, the unchanged tabs and
// contaFgts keep their defaults until a wrapper or the caller sets them.
RamoForma ramo(Codigos codigos, std::optional<Papel> ativa, QList<Papel> abas,
               std::optional<bool> favorecido, std::optional<bool> dados, QList<Acao> tambem) {
    RamoForma r;
    r.codigos = std::move(codigos);
    r.ativa = ativa;
    r.abas = std::move(abas);
    r.favorecido = favorecido;
    r.dados = dados;
    r.tambem = std::move(tambem);
    return r;
}

// Like the other wrappers, takes the branch by value and returns it, so that calls can be nested
// around ramo().
RamoForma comTributos(RamoForma r) {
    r.tributos = true;
    return r;
}

RamoForma mantendo(RamoForma r, QList<Papel> abasInalteradas) {
    r.abasInalteradas = std::move(abasInalteradas);
    return r;
}

RamoForma legendado(RamoForma r, const QString& texto, bool comForma) {
    r.legenda = texto;
    r.comForma = comForma;
    return r;
}

RegraForma regra(QStringList controles, RegraForma::Propriedade p, Codigos codigos, bool somente,
                 Condicao tambem) {
    RegraForma r;
    r.controles = std::move(controles);
    r.propriedade = p;
    r.codigos = std::move(codigos);
    r.somente = somente;
    r.tambem = tambem;
    return r;
}

// The group is the rule's single control and the indexes are its options. Options not listed are
// not touched by the rule.
RegraForma opcoes(const QString& grupo, QList<int> indices, Codigos codigos, bool somente) {
    RegraForma r = regra({grupo}, RegraForma::Item, std::move(codigos), somente);
    r.itens = std::move(indices);
    return r;
}

bool Vale(const PassoLayout& passo, Condicao c, const QString& controle) {
    const RegistroModalidade& r = passo.registro();
    switch (c) {
        case Condicao::Sempre:
            return true;
        case Condicao::Inserindo:
            return r.inserindo;
        case Condicao::Fgts:
            return r.numero(QStringLiteral("PAGAMENTO_FGTS")) == 1;
        case Condicao::SemFgts:
            return r.numero(QStringLiteral("PAGAMENTO_FGTS")) != 1;
        // Text that is not a number also counts as no favoured party, because toLongLong() gives 0
        // when the conversion fails.
        case Condicao::SemFavorecido: {
            const QVariant f = passo.entrada().titulo.value(QStringLiteral("CODIGO_FAVORECIDO"));
            return !f.isValid() || f.isNull() || f.toLongLong() == 0;
        }
        // The null test must come first: a null reads as 0 and would otherwise differ from the
        // paying bank. Supplier 33 with paying bank 1 holds; a null supplier does not.
        case Condicao::BancoFornecedorOutro:
            return !r.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) &&
                   r.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) !=
                       r.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
        // Reads the screen state of this pass, so the answer changes with the place of the action
        // in the table.
        case Condicao::Visivel:
            return passo.tela().visivel(controle);
    }
    return false;
}

namespace {

// Captions of the tables are written in Portuguese and shown in the module's language.
QString traduzido(const QString& texto) {
    // The context must be the one the tables use in QT_TRANSLATE_NOOP, or the lookup finds nothing
    // and the Portuguese text is shown.
    return texto.isEmpty()
               ? texto
               : QCoreApplication::translate("LayoutModalidade", texto.toUtf8().constData());
}

void executa(PassoLayout& p, const Acao& a) {
    // A failed condition ends a plain action here, but a conforme action goes on and passes the
    // false as its flag.
    const bool vale = Vale(p, a.quando, a.controleCondicao);
    if (!vale && !a.conforme) return;
    EstadoTela& t = p.tela();
    switch (a.tipo) {
        case Acao::Mostra:
            t.mostra(a.alvo, a.conforme ? vale : a.valor.toBool());
            break;
        case Acao::Habilita:
            t.habilita(a.alvo, a.conforme ? vale : a.valor.toBool());
            break;
        case Acao::Legenda:
            t.legenda(a.alvo, a.valor.toString());
            break;
        case Acao::Ativa:
            t.ativa(a.alvo, a.valor.toString());
            break;
        case Acao::Grava:
            p.grava(a.alvo, a.valor);
            break;
        case Acao::Chama:
            p.chama(a.alvo, a.valor.toString());
            break;
    }
}

void executa(PassoLayout& p, const QList<Acao>& acoes) {
    for (const Acao& a : acoes) executa(p, a);
}

QString textoForma(const PassoLayout& p, const PassoBanco& b) {
    if (!b.comboForma.isEmpty()) {
        const QString combo = p.entrada().janela.value(b.comboForma).toString();
        if (!combo.isEmpty()) return combo;
    }
    return p.registro().texto(QStringLiteral("DESCRICAO_MODALIDADE"));
}

// The first row that holds the form decides and the search ends. With no such row, panels, caption
// and reference controls stay as they are.
void aplicaTributos(PassoLayout& p, const PassoBanco& b, const QString& forma) {
    for (const LinhaTributo& l : b.tributos) {
        if (!l.codigos.contains(forma)) continue;
        EstadoTela& t = p.tela();
        // Walks the bank's own panels, not the row's: one the row omits is hidden, and one the row
        // names but the bank lacks has no effect.
        for (auto it = b.paineisTributo.cbegin(); it != b.paineisTributo.cend(); ++it)
            t.mostra(it.value(), l.mostrados.contains(it.key()));
        if (l.legendaExercicio) t.legenda(b.legendaExercicio, traduzido(*l.legendaExercicio));
        if (l.referenciaHabilitada)
            for (const QString& c : b.controlesReferencia) t.habilita(c, *l.referenciaHabilitada);
        return;
    }
}

void aplicaRamo(PassoLayout& p, const PassoBanco& b, const RamoForma& r, const QString& forma) {
    EstadoTela& t = p.tela();
    const bool fgts = Vale(p, Condicao::Fgts);
    if (r.ativa) t.ativa(b.paginas, b.abas.value(*r.ativa));
    for (auto it = b.abas.cbegin(); it != b.abas.cend(); ++it) {
        // For Itaú's form 45 the credit tab is skipped here, the PIX tab is shown and the bill,
        // tax and IPVA tabs are hidden.
        if (r.abasInalteradas.contains(it.key())) continue;
        bool visivel = r.abas.contains(it.key());
        // Overrides the branch's tab list, so the tax tab follows the FGTS flag even though the
        // branch does not name it.
        if (r.contaFgts && it.key() == Papel::Tributo) visivel = fgts;
        t.mostra(it.value(), visivel);
    }
    if (r.favorecido && !b.favorecido.isEmpty()) t.mostra(b.favorecido, *r.favorecido);
    if (r.dados && !b.dadosFavorecido.isEmpty()) t.mostra(b.dadosFavorecido, *r.dados);
    // A caption needs an active sub-page to sit on. With comForma and no text of its own, it is
    // just the form's text, which is not translated here.
    if (r.ativa && (r.comForma || !r.legenda.isEmpty()))
        t.legenda(b.abas.value(*r.ativa),
                  traduzido(r.legenda) + (r.comForma ? textoForma(p, b) : QString()));
    if (r.contaFgts)
        for (auto it = b.paineisTributo.cbegin(); it != b.paineisTributo.cend(); ++it)
            t.mostra(it.value(), it.key() == PainelTributo::Fgts && fgts);
    if (r.tributos) aplicaTributos(p, b, forma);
    // Runs last so that the branch's own actions can override the tabs and panels set above.
    executa(p, r.tambem);
}

void aplicaRegra(PassoLayout& p, const RegraForma& r, const QString& forma) {
    const bool naLista = r.codigos.contains(forma);
    // For codes 02 and 10 with somente false, form 02 gives false and form 01 gives true. A failed
    // extra condition turns either result into false. The value is written both ways, so a rule
    // also undoes what an earlier form left.
    const bool valor = (r.somente ? naLista : !naLista) && Vale(p, r.tambem);
    EstadoTela& t = p.tela();
    for (const QString& c : r.controles) {
        switch (r.propriedade) {
            case RegraForma::Visivel:
                t.mostra(c, valor);
                break;
            case RegraForma::Habilitado:
                t.habilita(c, valor);
                break;
            case RegraForma::Item:
                for (int i : r.itens) t.habilitaItem(c, i, valor);
                break;
        }
    }
}

}  // namespace

void AplicaPasso(PassoLayout& passo, const PassoBanco& banco) {
    // Copied before any action runs, so a column written by the table cannot change which branch
    // is chosen.
    const QString forma = passo.registro().texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    executa(passo, banco.inicio);
    for (const RamoForma& r : banco.ramos) {
        // If no branch lists the form, the tabs are left alone, but the rules and the closing
        // actions still run.
        if (r.codigos.contains(forma)) {
            aplicaRamo(passo, banco, r, forma);
            break;
        }
    }
    for (const RegraForma& r : banco.regras) aplicaRegra(passo, r, forma);
    executa(passo, banco.fim);
}

}  // namespace korva::modalidades
