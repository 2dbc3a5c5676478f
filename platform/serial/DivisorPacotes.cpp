#include "platform/serial/DivisorPacotes.h"

namespace korva::serial {

std::vector<QByteArray> DivisorPacotes::recebe(const QByteArray& bytes) {
    std::vector<QByteArray> pacotes;
    if (m_fim.isEmpty()) {
        m_espera += bytes;
        if (m_espera.size() > kEsperaMaxima) m_espera.clear();
        return pacotes;
    }
    // What waited holds no stop string: the search starts where one could end in the new bytes.
    qsizetype busca = qMax<qsizetype>(0, m_espera.size() - (m_fim.size() - 1));
    m_espera += bytes;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype fim = m_espera.indexOf(m_fim, qMax(inicio, busca));
        if (fim < 0) break;
        // The end of a run that overflowed, or a run too long for a code: noise.
        if (!m_descartando && fim - inicio <= kEsperaMaxima)
            pacotes.push_back(m_espera.mid(inicio, fim - inicio));
        m_descartando = false;
        inicio = fim + m_fim.size();
    }
    m_espera.remove(0, inicio);
    // The run overflows only when the packet it can still become is too long: the last bytes
    // that may begin a stop string do not count, so a packet of exactly kEsperaMaxima bytes
    // arrives whether its stop string comes with it or in the next read.
    qsizetype comecoDoFim = 0;
    for (qsizetype n = qMin(m_fim.size() - 1, m_espera.size()); n > 0; --n)
        if (m_espera.endsWith(QByteArrayView(m_fim).first(n))) {
            comecoDoFim = n;
            break;
        }
    if (m_espera.size() - comecoDoFim > kEsperaMaxima) {
        // Kept: the bytes a stop string split between this read and the next may begin with.
        m_espera = m_espera.right(m_fim.size() - 1);
        m_descartando = true;
    }
    return pacotes;
}

void LeitorPacotes::setDispositivo(QIODevice* dispositivo) {
    if (m_conexao) disconnect(m_conexao);
    m_divisor.descarta();
    m_dispositivo = dispositivo;
    if (dispositivo)
        m_conexao =
            connect(dispositivo, &QIODevice::readyRead, this, &LeitorPacotes::DispositivoLeu);
}

void LeitorPacotes::DispositivoLeu() {
    if (!m_dispositivo) return;
    // Packets are signalled after the whole read is split, so a receiver that closes or
    // reopens the port meanwhile does not cut the loop short.
    const auto pacotes = m_divisor.recebe(m_dispositivo->readAll());
    for (const QByteArray& p : pacotes) emit pacote(p);
}

}  // namespace korva::serial
