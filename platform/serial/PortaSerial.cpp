#include "platform/serial/PortaSerial.h"

#include <QRegularExpression>

namespace korva::serial {

QString NomePortaSistema(const QString& porta) {
    static const QRegularExpression kCom(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = kCom.match(porta);
    if (m.hasMatch()) return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    if (!porta.startsWith(QStringLiteral("/dev/")) || porta.size() <= 5) return {};
    for (const auto parte : QStringView(porta).split(u'/'))
        if (parte == u"..") return {};
    return porta;
}

namespace {

QSerialPort::DataBits bitsDados(int n) {
    switch (n) {
        case 5:
            return QSerialPort::Data5;
        case 6:
            return QSerialPort::Data6;
        case 7:
            return QSerialPort::Data7;
        default:
            return QSerialPort::Data8;
    }
}

QSerialPort::StopBits bitsParada(BitsParada b) {
    switch (b) {
        case BitsParada::Um:
            return QSerialPort::OneStop;
        case BitsParada::UmEMeio:
            return QSerialPort::OneAndHalfStop;
        case BitsParada::Dois:
            return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

QSerialPort::Parity paridade(Paridade p) {
    switch (p) {
        case Paridade::Nenhuma:
            return QSerialPort::NoParity;
        case Paridade::Par:
            return QSerialPort::EvenParity;
        case Paridade::Impar:
            return QSerialPort::OddParity;
        case Paridade::Marca:
            return QSerialPort::MarkParity;
        case Paridade::Espaco:
            return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl fluxo(ControleFluxo f) {
    switch (f) {
        case ControleFluxo::Nenhum:
            return QSerialPort::NoFlowControl;
        case ControleFluxo::Hardware:
            return QSerialPort::HardwareControl;
        case ControleFluxo::Software:
            return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

PortaSerial::PortaSerial(QObject* parent) : QObject(parent) {
    m_leitor.setDispositivo(&m_porta);
    connect(&m_leitor, &LeitorPacotes::pacote, this, &PortaSerial::pacote);
    connect(&m_porta, &QSerialPort::errorOccurred, this, &PortaSerial::PortaFalhou);
    m_religa.setInterval(1000);
    connect(&m_religa, &QTimer::timeout, this, &PortaSerial::TentaReligar);
}

PortaSerial::~PortaSerial() {
    m_religa.stop();
    disconnect(&m_porta, nullptr, this, nullptr);
    m_leitor.setDispositivo(nullptr);
    if (m_porta.isOpen()) m_porta.close();
}

// A device that goes away (a reader unplugged) is a resource or read error on the open port
// (a hung-up terminal reads as an I/O error); the port is closed as if by the user, and
// reopened with its settings once the device is back.
void PortaSerial::PortaFalhou(QSerialPort::SerialPortError erro) {
    if ((erro != QSerialPort::ResourceError && erro != QSerialPort::ReadError) || !m_porta.isOpen())
        return;
    const QString motivo = m_porta.errorString();
    // Closing from inside the port's own signal: on the next turn of the loop.
    QTimer::singleShot(0, this, [this, motivo] {
        if (!m_porta.isOpen()) return;
        fecha();
        emit desligada(motivo);
        m_religa.start();
    });
}

void PortaSerial::TentaReligar() {
    try {
        abre();
    } catch (const ErroPorta&) {
        return;  // not back yet
    }
}

void PortaSerial::abre() {
    const bool religando = m_religa.isActive();
    fecha();
    if (religando) m_religa.start();
    const QString dispositivo = NomePortaSistema(m_config.porta);
    if (dispositivo.isEmpty())
        throw ErroPorta(QStringLiteral("Porta desconhecida: %1").arg(m_config.porta));
    m_porta.setPortName(dispositivo);
    if (!m_porta.open(QIODevice::ReadWrite))
        throw ErroPorta(QStringLiteral("%1: %2").arg(dispositivo, m_porta.errorString()));
    const bool aceitou = m_porta.setBaudRate(m_config.velocidade) &&
                         m_porta.setDataBits(bitsDados(m_config.bitsDados)) &&
                         m_porta.setStopBits(bitsParada(m_config.bitsParada)) &&
                         m_porta.setParity(paridade(m_config.paridade)) &&
                         m_porta.setFlowControl(fluxo(m_config.fluxo));
    if (!aceitou) {
        const QString motivo = m_porta.errorString();
        m_porta.close();
        throw ErroPorta(QStringLiteral("%1: %2").arg(dispositivo, motivo));
    }
    m_porta.setDataTerminalReady(false);
    m_leitor.divisor().descarta();
    m_religa.stop();
    emit estadoMudou(true);
}

void PortaSerial::fecha() {
    m_religa.stop();
    if (!m_porta.isOpen()) return;
    m_porta.close();
    m_leitor.divisor().descarta();
    emit estadoMudou(false);
}

}  // namespace korva::serial
