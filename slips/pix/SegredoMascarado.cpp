#include "slips/pix/SegredoMascarado.h"

#include "platform/net/Http.h"

#include <QTime>

namespace korva::slips::pix {

SegredoMascarado::~SegredoMascarado() {
    net::wipe(m_mascarado);
}

QByteArray SegredoMascarado::Mascarar(const QByteArray& texto, const QByteArray& chave) {
    if (texto.isEmpty() || chave.isEmpty()) return texto;
    QByteArray r(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char k = chave[i % chave.size()];
        r[i] = texto[i] == k ? texto[i] : char(texto[i] ^ k);
    }
    return r;
}

bool SegredoMascarado::set(const QString& valor) {
    QByteArray bytes = valor.toUtf8();
    const bool mudou = setBytes(bytes);
    net::wipe(bytes);
    return mudou;
}

bool SegredoMascarado::setBytes(const QByteArray& valor) {
    if (!m_chave.isEmpty() && Mascarar(valor, m_chave) == m_mascarado) return false;
    m_chave = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    net::wipe(m_mascarado);
    m_mascarado = Mascarar(valor, m_chave);
    return true;
}

QString SegredoMascarado::get() const {
    QByteArray b = getBytes();
    const QString s = QString::fromUtf8(b);
    net::wipe(b);
    return s;
}

QByteArray SegredoMascarado::getBytes() const {
    return Mascarar(m_mascarado, m_chave);
}

}  // namespace korva::slips::pix
