#pragma once
// The reader's indicators beside every bar-code field, attached to the window in one call,
// and the "&Leitor" dialog that changes the port's settings until the window is shown again.
#include "platform/serial/PortaSerial.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QWidget;

namespace korva::modalidades {

struct IndicadorLeitor {
    QString indicador;
    QString rotulo;
    QString subPagina;  // the bank page's sub-page whose bar-code field it stands beside
};
// The eighteen indicators and their labels.
const std::vector<IndicadorLeitor>& IndicadoresLeitor();
// The indicator of a sub-page, or nullptr.
const IndicadorLeitor* IndicadorDaSubPagina(const QString& subPagina);
// A new indicator and its label side by side, as a child of `pai`: the indicator a small lamp
// (property "ligado"), unlit, the label reading "Leitor CodBar desativado".
QWidget* CriaIndicadorLeitor(const IndicadorLeitor& i, QWidget* pai);

// Binds every indicator and label found in `janela` to the port's state: the indicator lit and
// its label "Leitor CodBar ativado" while the port is open, "Leitor CodBar desativado" while it
// is closed. Returns how many labels were found.
int InstalaIndicadoresLeitor(QWidget* janela, serial::PortaSerial& porta);

// The port's settings as a dialog: port name, speed, data bits, stop bits, parity and flow.
class DialogoLeitor : public QDialog {
  public:
    explicit DialogoLeitor(const serial::ConfigPorta& atual, QWidget* parent = nullptr);
    serial::ConfigPorta configuracao() const;

  private:
    serial::ConfigPorta m_base;
    QComboBox* m_porta;
    QComboBox* m_velocidade;
    QComboBox* m_dados;
    QComboBox* m_parada;
    QComboBox* m_paridade;
    QComboBox* m_fluxo;
};

// "&Leitor": the port is closed when open, the dialog shown (`escolhe` returns the chosen
// settings, or nothing when cancelled), and the port opened when it is closed. Failures are
// ignored; the settings are not stored.
void B_LeitorClick(
    serial::PortaSerial& porta,
    const std::function<std::optional<serial::ConfigPorta>(const serial::ConfigPorta&)>& escolhe);

}  // namespace korva::modalidades
