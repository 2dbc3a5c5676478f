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
        pacotes.push_back(m_espera.mid(inicio, fim - inicio));
        inicio = fim + m_fim.size();
    }
    m_espera.remove(0, inicio);
    if (m_espera.size() > kEsperaMaxima) m_espera.clear();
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
