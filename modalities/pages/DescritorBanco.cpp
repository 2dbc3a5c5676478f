#include "modalities/pages/DescritorBanco.h"

#include "modalities/bancos/Bancos.h"

#include <algorithm>

namespace korva::modalidades {

namespace {

using T = TipoParte;

const QString kCnab240 = QStringLiteral("CNAB 240");

// The bills-and-taxes part's edits carry the names the code entry knows them by.
void nomeiaContas(DescritorBanco& b, const PaginaContas* c) {
    const bool temContas = std::any_of(b.subs.cbegin(), b.subs.cend(), [](const SubPagina& s) {
        return s.partes.contains(T::Contas);
    });
    if (!c || !temContas) return;
    const std::pair<const char*, QString> nomes[] = {{"rgTipoLayoutCtaTri", c->grupoLayout},
                                                     {"edtCodBarCtaTri", c->editCodBar},
                                                     {"dbeBloco1", c->blocos[0]},
                                                     {"dbeBloco2", c->blocos[1]},
                                                     {"dbeBloco3", c->blocos[2]},
                                                     {"dbeBloco4", c->blocos[3]},
                                                     {"dbeVencimentoCtaTri", c->editVencimento},
                                                     {"dbeValorCtaTri", c->editValor},
                                                     {"btnLimpaCodBarCtaTri", c->limpaCodBar},
                                                     {"btnLimpaLinhaCtaTri", c->limpaLinha}};
    for (const auto& [neutro, nome] : nomes)
        if (!b.nomes.contains(QLatin1String(neutro)) && !nome.isEmpty())
            b.nomes.insert(QLatin1String(neutro), nome);
}

// The slip part's controls carry the names the slip entry, its grid and its bar-code type
// know them by. The type's caption keeps a name of its own: the bank's name for the type is
// the description's.
void nomeiaBoleto(DescritorBanco& b, const PaginaBoleto* p) {
    if (!p) return;
    const std::pair<const char*, QString> nomes[] = {{"edtCodBar", p->editCodBar},
                                                     {"lblCodBarras", p->rotulo},
                                                     {"rgTipoLayout", p->grupoLayout},
                                                     {"btnLimpaCodBar", p->botaoLimpa},
                                                     {"dbeCampoBoleto", p->editValorGrade},
                                                     {"dbtTipoCodBar", p->editTipo},
                                                     {"lblDescTipoCodBar", p->rotuloTipo},
                                                     {"psqTipoCodBar", p->botaoTipo},
                                                     {"dbtCodBancoForn", p->editBancoFornecedor}};
    for (const auto& [neutro, nome] : nomes) b.nomes.insert(QLatin1String(neutro), nome);
    if (b.nomes.value(QStringLiteral("lblTipoCodigoBarra")) == p->rotuloTipo)
        b.nomes.remove(QStringLiteral("lblTipoCodigoBarra"));
}

// Each bank's page as its file describes it, with the names its slip and bills parts take
// from the bank's slip and bills pages.
QList<DescritorBanco> monta() {
    QList<DescritorBanco> d;
    for (const RegistroBanco* b : Bancos()) {
        DescritorBanco p = b->descritor();
        nomeiaContas(p, b->contas ? &*b->contas : nullptr);
        nomeiaBoleto(p, b->boleto ? &*b->boleto : nullptr);
        d.append(p);
    }
    return d;
}

}  // namespace

const QList<DescritorBanco>& DescritoresBancos() {
    static const QList<DescritorBanco> descritores = monta();
    return descritores;
}

const DescritorBanco* DescritorDoBanco(qlonglong codigo, const QString& leiautePagfor) {
    for (const DescritorBanco& d : DescritoresBancos()) {
        if (d.codigo != codigo) continue;
        if (d.cnab240 && *d.cnab240 != (leiautePagfor == kCnab240)) continue;
        return &d;
    }
    return nullptr;
}

}  // namespace korva::modalidades
