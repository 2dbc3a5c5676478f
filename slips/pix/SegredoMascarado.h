#pragma once
// A secret kept masked in memory: it is XORed with a key born at its assignment (the time of
// day, hhnnsszzz) and only unmasked for the moment it is used. Buffers that held it are
// overwritten when it changes or goes away.
#include <QByteArray>
#include <QString>

namespace korva::slips::pix {

class SegredoMascarado {
  public:
    SegredoMascarado() = default;
    SegredoMascarado(const SegredoMascarado&) = delete;
    SegredoMascarado& operator=(const SegredoMascarado&) = delete;
    ~SegredoMascarado();

    // False when the value is the one held already (the key is kept then).
    bool set(const QString& valor);
    bool setBytes(const QByteArray& valor);
    QString get() const;
    QByteArray getBytes() const;  // the caller wipes it after use
    bool isEmpty() const { return m_mascarado.isEmpty(); }
    const QByteArray& chave() const { return m_chave; }
    const QByteArray& mascarado() const { return m_mascarado; }

    // The routine both ways: a byte equal to its key character is kept, others are XORed.
    static QByteArray Mascarar(const QByteArray& texto, const QByteArray& chave);

  private:
    QByteArray m_mascarado;
    QByteArray m_chave;
};

}  // namespace korva::slips::pix
