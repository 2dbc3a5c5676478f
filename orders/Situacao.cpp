/*
 * Looks up the description and calendar colour of a situation in one fixed table, with a fallback
 * for codes it does not hold.
 */
#include "orders/Situacao.h"

namespace korva::orders::situacao {

namespace {

struct Dados {
    // A reference to the header's constant, which is defined earlier in this unit and so is
    // initialised before the table and outlives it.
    const QString& codigo;
    const char* descricao;
    QColor cor;
};

const Dados kDados[] = {
    {Pendente, "Pendente", QColor(0, 0, 0)},   {Fechada, "Fechada", QColor(255, 0, 0)},
    {Recebida, "Recebida", QColor(0, 128, 0)}, {Calculada, "Calculada", QColor(128, 0, 128)},
    {Aprovada, "Aprovada", QColor(0, 0, 255)}, {Cancelada, "Cancelada", QColor(255, 0, 255)},
};

const Dados* busca(const QString& codigo) {
    for (const Dados& d : kDados)
        if (d.codigo == codigo) return &d;
    return nullptr;
}

}  // namespace

QString Descricao(const QString& codigo) {
    const Dados* d = busca(codigo);
    // Latin-1 is enough while the descriptions are plain ASCII.
    return d ? QString::fromLatin1(d->descricao) : QString();
}

QColor Cor(const QString& codigo) {
    const Dados* d = busca(codigo);
    return d ? d->cor : QColor(0, 0, 0);
}

}  // namespace korva::orders::situacao
