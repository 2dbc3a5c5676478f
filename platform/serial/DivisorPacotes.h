#pragma once
// Cuts a byte stream into packets: no start string, each packet ends at its stop string and
// is delivered without it, once, however the bytes arrived.
#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <vector>

namespace korva::serial {

class DivisorPacotes {
  public:
    // What may wait for its stop string: a reader's code is at most a few dozen characters,
    // so a longer run without one is line noise or a wrong speed, and is dropped.
    static constexpr qsizetype kEsperaMaxima = 4096;

    explicit DivisorPacotes(QByteArray fim = QByteArrayLiteral("\r\n")) : m_fim(std::move(fim)) {}
    // The packets the bytes complete, in order, the same however the bytes are split; what
    // follows the last stop string waits, at most kEsperaMaxima bytes and the first bytes of a
    // stop string after them. A run longer than that is dropped whole, up to and with the stop
    // string that ends it: neither its tail nor a packet of more than kEsperaMaxima bytes is
    // ever delivered. Only the new bytes are searched for the stop string (with the few before
    // them a stop string may straddle).
    std::vector<QByteArray> recebe(const QByteArray& bytes);
    // Drops what waits (the port was closed or reopened).
    void descarta() {
        m_espera.clear();
        m_descartando = false;
    }
    const QByteArray& fim() const { return m_fim; }
    const QByteArray& espera() const { return m_espera; }

  private:
    QByteArray m_fim;
    QByteArray m_espera;
    // Inside a run that overflowed: what comes up to the next stop string is dropped too.
    bool m_descartando = false;
};

// Reads a device as its bytes arrive and signals each packet. The device is any QIODevice
// (the serial port, a socket, a pseudo-terminal); it is not owned.
class LeitorPacotes : public QObject {
    Q_OBJECT
  public:
    explicit LeitorPacotes(QObject* parent = nullptr) : QObject(parent) {}
    void setDispositivo(QIODevice* dispositivo);
    QIODevice* dispositivo() const { return m_dispositivo; }
    DivisorPacotes& divisor() { return m_divisor; }

  signals:
    void pacote(const QByteArray& texto);

  private:
    void DispositivoLeu();
    QPointer<QIODevice> m_dispositivo;
    QMetaObject::Connection m_conexao;
    DivisorPacotes m_divisor;
};

}  // namespace korva::serial
