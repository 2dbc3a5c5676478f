#include "modalities/rules/Resposta.h"

namespace korva::modalidades::regras {

QVariant Regra::titulo(const QString& coluna) const {
    const QVariantMap& t = m_entrada.layout.titulo;
    auto it = t.constFind(coluna);
    if (it != t.cend()) return *it;
    for (auto i = t.cbegin(); i != t.cend(); ++i)
        if (i.key().compare(coluna, Qt::CaseInsensitive) == 0) return *i;
    return {};
}

void Regra::limpa(std::initializer_list<const char*> colunas) {
    for (const char* c : colunas) limpa(QString::fromLatin1(c));
}

RespostaRegra Regra::resultado() const {
    RespostaRegra r;
    r.saida = m_passo.resultado();
    r.mensagens = m_mensagens;
    r.foco = m_foco;
    r.aborta = m_aborta;
    r.passaLayout = m_passa;
    return r;
}

bool FormaNaLista(const QString& forma, const QString& lista) {
    return !forma.isEmpty() && lista.contains(forma);
}

}  // namespace korva::modalidades::regras
