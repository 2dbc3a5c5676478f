#include "platform/serial/DivisorPacotes.h"

namespace korva::serial {

std::vector<QByteArray> DivisorPacotes::recebe(const QByteArray& bytes) {
    std::vector<QByteArray> pacotes;
    m_espera += bytes;
    if (m_fim.isEmpty()) return pacotes;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype fim = m_espera.indexOf(m_fim, inicio);
        if (fim < 0) break;
        pacotes.push_back(m_espera.mid(inicio, fim - inicio));
        inicio = fim + m_fim.size();
    }
    m_espera.remove(0, inicio);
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
