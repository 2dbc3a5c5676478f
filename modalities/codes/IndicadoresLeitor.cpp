#include "modalities/codes/IndicadoresLeitor.h"

#include "modalities/codes/LeitorCodBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>

namespace korva::modalidades {

namespace {

QString traduz(const char* texto) {
    return QCoreApplication::translate("LeitorCodBar", texto);
}

void mostraEstado(QWidget* indicador, QLabel* rotulo, bool aberta) {
    if (rotulo) rotulo->setText(LegendaLeitor(aberta));
    if (indicador) {
        indicador->setProperty("ligado", aberta);
        indicador->setStyleSheet(aberta ? QStringLiteral("background-color: #00c000;")
                                        : QStringLiteral("background-color: #004000;"));
    }
}

}  // namespace

const std::vector<IndicadorLeitor>& IndicadoresLeitor() {
    static const std::vector<IndicadorLeitor> v{
        {"ComLed1", "lblCodBarBrd"},
        {"ComLed2", "lblCodBarHSBC"},
        {"ComLed3", "lblCodBarBrasil"},
        {"ComLed4", "lblCodBarraReal"},
        {"ComLed5", "lblCodBarraUnb"},
        {"ComLed6", "lblCodBarraCtb"},
        {"ComLed7", "lblCodBarraItau"},
        {"ComLed8", "lblCodBarraSantander"},
        {"ComLed9", "Label235"},
        {"ComLed10", "Label263"},
        {"ComLed11", "Label269"},
        {"ComLed12", "lblSofisaLeitorCodBarraDesativado"},
        {"ComLed13", "lblBanrisulLeitorCodBarraDesativado"},
        {"ComLed14", "lblSafraLeitorCodBarraDesativado"},
        {"ComLedSicoob", "LblCodBarSicoob"},
        {"ComLedCtoSicoob", "LblCodBarCtoSicoob"},
        {"ComLedSicredi", "Lbl_CodBarSicredi"},
        {"ComLedCtoSicredi", "LblCodBarCtoSicredi"},
    };
    return v;
}

int InstalaIndicadoresLeitor(QWidget* janela, serial::PortaSerial& porta) {
    if (!janela) return 0;
    int rotulos = 0;
    for (const IndicadorLeitor& i : IndicadoresLeitor()) {
        QPointer<QWidget> indicador = janela->findChild<QWidget*>(i.indicador);
        QPointer<QLabel> rotulo = janela->findChild<QLabel*>(i.rotulo);
        if (!indicador && !rotulo) continue;
        if (rotulo) ++rotulos;
        mostraEstado(indicador, rotulo, porta.aberta());
        QObject::connect(
            &porta, &serial::PortaSerial::estadoMudou, janela,
            [indicador, rotulo](bool aberta) { mostraEstado(indicador, rotulo, aberta); });
    }
    return rotulos;
}

DialogoLeitor::DialogoLeitor(const serial::ConfigPorta& atual, QWidget* parent)
    : QDialog(parent), m_base(atual) {
    using namespace serial;
    setWindowTitle(traduz("Leitor CodBar"));
    auto* forma = new QFormLayout(this);
    const auto combo = [this](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    m_porta = combo("cbPorta");
    m_porta->setEditable(true);
    for (int n = 1; n <= 8; ++n) m_porta->addItem(QStringLiteral("COM%1").arg(n));
    m_porta->setCurrentText(atual.porta);
    m_velocidade = combo("cbVelocidade");
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200})
        m_velocidade->addItem(QString::number(v), v);
    m_velocidade->setCurrentIndex(std::max(0, m_velocidade->findData(atual.velocidade)));
    m_dados = combo("cbBitsDados");
    for (int b : {5, 6, 7, 8}) m_dados->addItem(QString::number(b), b);
    m_dados->setCurrentIndex(std::max(0, m_dados->findData(atual.bitsDados)));
    m_parada = combo("cbBitsParada");
    m_parada->addItem(QStringLiteral("1"), int(BitsParada::Um));
    m_parada->addItem(QStringLiteral("1,5"), int(BitsParada::UmEMeio));
    m_parada->addItem(QStringLiteral("2"), int(BitsParada::Dois));
    m_parada->setCurrentIndex(int(atual.bitsParada));
    m_paridade = combo("cbParidade");
    m_paridade->addItem(traduz("Nenhum"), int(Paridade::Nenhuma));
    m_paridade->addItem(traduz("Par"), int(Paridade::Par));
    m_paridade->addItem(traduz("Ímpar"), int(Paridade::Impar));
    m_paridade->addItem(traduz("Marca"), int(Paridade::Marca));
    m_paridade->addItem(traduz("Espaço"), int(Paridade::Espaco));
    m_paridade->setCurrentIndex(int(atual.paridade));
    m_fluxo = combo("cbControleFluxo");
    m_fluxo->addItem(traduz("Nenhum"), int(ControleFluxo::Nenhum));
    m_fluxo->addItem(traduz("Hardware"), int(ControleFluxo::Hardware));
    m_fluxo->addItem(traduz("Software"), int(ControleFluxo::Software));
    m_fluxo->setCurrentIndex(int(atual.fluxo));
    forma->addRow(traduz("Porta"), m_porta);
    forma->addRow(traduz("Bits por segundo"), m_velocidade);
    forma->addRow(traduz("Bits de dados"), m_dados);
    forma->addRow(traduz("Bits de parada"), m_parada);
    forma->addRow(traduz("Paridade"), m_paridade);
    forma->addRow(traduz("Controle de fluxo"), m_fluxo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    forma->addRow(botoes);
}

serial::ConfigPorta DialogoLeitor::configuracao() const {
    serial::ConfigPorta c = m_base;
    c.porta = m_porta->currentText().trimmed();
    c.velocidade = m_velocidade->currentData().toInt();
    c.bitsDados = m_dados->currentData().toInt();
    c.bitsParada = serial::BitsParada(m_parada->currentData().toInt());
    c.paridade = serial::Paridade(m_paridade->currentData().toInt());
    c.fluxo = serial::ControleFluxo(m_fluxo->currentData().toInt());
    return c;
}

void B_LeitorClick(
    serial::PortaSerial& porta,
    const std::function<std::optional<serial::ConfigPorta>(const serial::ConfigPorta&)>& escolhe) {
    try {
        if (porta.aberta()) porta.fecha();
        if (escolhe)
            if (auto c = escolhe(porta.configuracao())) porta.setConfiguracao(*c);
        if (!porta.aberta()) porta.abre();
    } catch (const std::exception&) {
        // The reader stays closed; the user may try again or type the code.
    }
}

}  // namespace korva::modalidades
