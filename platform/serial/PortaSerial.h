#pragma once
// A serial port with the reader's settings, and the packets it receives. Settings are applied
// on opening; a port that cannot open, or refuses a setting, raises ErroPorta with the reason.
#include "platform/serial/DivisorPacotes.h"

#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <optional>
#include <stdexcept>

namespace korva::serial {

class ErroPorta : public std::runtime_error {
  public:
    explicit ErroPorta(const QString& motivo)
        : std::runtime_error(motivo.toStdString()), m_motivo(motivo) {}
    const QString& motivo() const { return m_motivo; }

  private:
    QString m_motivo;
};

enum class BitsParada { Um, UmEMeio, Dois };
enum class Paridade { Nenhuma, Par, Impar, Marca, Espaco };
enum class ControleFluxo { Nenhum, Hardware, Software };

struct ConfigPorta {
    QString porta = QStringLiteral("COM2");
    int velocidade = 9600;
    int bitsDados = 8;
    BitsParada bitsParada = BitsParada::Um;
    Paridade paridade = Paridade::Nenhuma;
    // Output paced by CTS, RTS as handshake, no XON/XOFF.
    ControleFluxo fluxo = ControleFluxo::Hardware;
    bool operator==(const ConfigPorta&) const = default;
};

// The device of a port name: "COMn" (n from 1) is /dev/ttyS(n−1); a name under "/dev/" is
// taken as it is. Anything else, or a path that climbs out of /dev, has none (empty).
QString NomePortaSistema(const QString& porta);

// The port of the reader: one QSerialPort, its packets split at CR LF.
class PortaSerial : public QObject {
    Q_OBJECT
  public:
    explicit PortaSerial(QObject* parent = nullptr);
    ~PortaSerial() override;

    const ConfigPorta& configuracao() const { return m_config; }
    void setConfiguracao(const ConfigPorta& config) { m_config = config; }
    // Opens with the settings; ErroPorta when the port cannot open or refuses a setting (the
    // port then stays closed).
    void abre();
    void fecha();
    bool aberta() const { return m_porta.isOpen(); }
    // The device went away while open (unplugged; the port's error signal): the port is
    // closed, says so (estadoMudou, desligada), and tries the
    // same settings again every `religaMs` until the device is back; closing stops it.
    bool aguardaReligar() const { return m_religa.isActive(); }
    void setIntervaloReligar(int religaMs) { m_religa.setInterval(religaMs); }
    QSerialPort& porta() { return m_porta; }
    LeitorPacotes& leitor() { return m_leitor; }

  signals:
    void pacote(const QByteArray& texto);
    void estadoMudou(bool aberta);
    // The device was lost while open (the port's error signal).
    void desligada(const QString& motivo);

  private:
    void PortaFalhou(QSerialPort::SerialPortError erro);
    void TentaReligar();
    ConfigPorta m_config;
    QSerialPort m_porta;
    LeitorPacotes m_leitor;
    QTimer m_religa;
};

}  // namespace korva::serial
