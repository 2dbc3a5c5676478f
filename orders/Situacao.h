#pragma once
// The situations of a purchase order: their codes in ORDEM_COMPRA_GADO.SITUACAO, the
// description a window writes when it changes the situation of the row itself, and the
// calendar colour. Every order window reads them from here.
#include <QColor>
#include <QString>
#include <array>

namespace korva::orders::situacao {

inline const QString Pendente = QStringLiteral("PE");
inline const QString Fechada = QStringLiteral("FE");
inline const QString Recebida = QStringLiteral("RE");
inline const QString Calculada = QStringLiteral("AC");
inline const QString Aprovada = QStringLiteral("AP");
inline const QString Cancelada = QStringLiteral("CA");

// The six, in the order of the list's parameters SITUACAO1 … SITUACAO6 and of the search
// dialog's check boxes.
inline const std::array<QString, 6> Todas = {Pendente,  Fechada,  Recebida,
                                             Calculada, Aprovada, Cancelada};

// "Pendente", "Fechada" …; empty for a code that is none of the six.
QString Descricao(const QString& codigo);
// Calendar font colour (black for unknown codes).
QColor Cor(const QString& codigo);

}  // namespace korva::orders::situacao
