/*
 * Holds the window's state as sparse overrides on the design: a control gets an entry when a
 * setter first touches it, and readers fall back to the design's value for whatever is unset.
 * Readers use constFind, since a lookup that inserted entries would change controles() and
 * equality. PassoLayout builds the next state and record on copies of the previous ones, so later
 * steps of a pass read what earlier steps wrote.
 */
#include "modalities/layout/EstadoTela.h"

namespace korva::modalidades {

EstadoTela EstadoTela::projeto() {
    EstadoTela e;
    // The only controls of the window that start disabled.
    e.desabilita(QStringLiteral("lblReferenciaTributoUnb"));
    e.desabilita(QStringLiteral("dbeReferenciaTributoUnb"));
    return e;
}

// True both for a control with no entry and for one whose entry came from another setter: after
// only a caption is set, the control still reads as visible.
bool EstadoTela::visivel(const QString& controle) const {
    auto it = m_controles.constFind(controle);
    return it == m_controles.cend() || it->visivel.value_or(true);
}

bool EstadoTela::habilitado(const QString& controle) const {
    auto it = m_controles.constFind(controle);
    return it == m_controles.cend() || it->habilitado.value_or(true);
}

std::optional<QString> EstadoTela::legenda(const QString& controle) const {
    auto it = m_controles.constFind(controle);
    return it == m_controles.cend() ? std::nullopt : it->legenda;
}

std::optional<QString> EstadoTela::paginaAtiva(const QString& controlePaginas) const {
    auto it = m_controles.constFind(controlePaginas);
    return it == m_controles.cend() ? std::nullopt : it->paginaAtiva;
}

bool EstadoTela::editavel(const QString& controle) const {
    auto it = m_controles.constFind(controle);
    return it == m_controles.cend() || it->editavel.value_or(true);
}

void EstadoTela::mostra(const QString& controle, bool visivel) {
    m_controles[controle].visivel = visivel;
}

void EstadoTela::habilita(const QString& controle, bool habilitado) {
    m_controles[controle].habilitado = habilitado;
}

void EstadoTela::legenda(const QString& controle, const QString& texto) {
    m_controles[controle].legenda = texto;
}

// Uses find() so that forgetting a caption never set adds no entry. An existing entry stays even
// when this leaves it with nothing set, and controles() goes on listing it.
void EstadoTela::esqueceLegenda(const QString& controle) {
    if (auto it = m_controles.find(controle); it != m_controles.end()) it->legenda.reset();
}

void EstadoTela::ativa(const QString& controlePaginas, const QString& pagina) {
    m_controles[controlePaginas].paginaAtiva = pagina;
}

void EstadoTela::editavel(const QString& controle, bool editavel) {
    m_controles[controle].editavel = editavel;
}

std::optional<int> EstadoTela::tamanhoMaximo(const QString& controle) const {
    auto it = m_controles.constFind(controle);
    return it == m_controles.cend() ? std::nullopt : it->tamanhoMaximo;
}

void EstadoTela::limitaTamanho(const QString& controle, int caracteres) {
    m_controles[controle].tamanhoMaximo = caracteres;
}

bool EstadoTela::itemHabilitado(const QString& grupo, int indice) const {
    auto it = m_controles.constFind(grupo);
    return it == m_controles.cend() || it->itens.value(indice, true);
}

void EstadoTela::habilitaItem(const QString& grupo, int indice, bool habilitado) {
    m_controles[grupo].itens.insert(indice, habilitado);
}

// The pointer leads into the hash, so it must not be kept across a later setter call, which may
// move the entries.
const EstadoControle* EstadoTela::controle(const QString& nome) const {
    auto it = m_controles.constFind(nome);
    return it == m_controles.cend() ? nullptr : &*it;
}

// A stored 0 is not empty, because its text is "0"; numero() gives 0 for both a null and a stored
// 0.
bool RegistroModalidade::vazio(const QString& coluna) const {
    const QVariant v = campos.value(coluna);
    return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

qlonglong RegistroModalidade::numero(const QString& coluna) const {
    const QVariant v = campos.value(coluna);
    if (!v.isValid() || v.isNull()) return 0;
    return v.toLongLong();
}

QString RegistroModalidade::texto(const QString& coluna) const {
    const QVariant v = campos.value(coluna);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The input is held by reference and must outlive the pass.
PassoLayout::PassoLayout(const EntradaLayout& entrada) : m_entrada(entrada) {
    m_saida.estado = entrada.anterior;
    m_saida.registro = entrada.registro;
    m_saida.vModalidadePagamento = entrada.vModalidadePagamento;
}

// The record and the write list change together here; an edit made through registro() would reach
// neither the list nor the read-only test. Writing a column twice lists both writes, and the
// record keeps the last.
void PassoLayout::grava(const QString& coluna, const QVariant& valor) {
    if (m_entrada.somenteLeitura) return;
    m_saida.registro.campos.insert(coluna, valor);
    m_saida.gravacoes.append({coluna, valor});
}

// Not subject to the read-only test: a showing that writes nothing still asks for its operations.
void PassoLayout::chama(const QString& operacao, const QString& argumento) {
    m_saida.chamadas.append({operacao, argumento});
}

}  // namespace korva::modalidades
