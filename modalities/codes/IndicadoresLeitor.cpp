#include "modalities/codes/IndicadoresLeitor.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/codes/LeitorCodBar.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace korva::modalidades {

namespace {

const ui::Traducao traduz("LeitorCodBar");

void mostraEstado(QWidget* indicador, QLabel* rotulo, bool aberta) {
    if (rotulo) rotulo->setText(traduz(LegendaLeitor(aberta).toUtf8().constData()));
    if (indicador) {
        indicador->setProperty("ligado", aberta);
        // A green lamp, dark while the port is closed.
        indicador->setStyleSheet(
            aberta ? QStringLiteral("background-color: #00d000; border: 1px solid #005000; "
                                    "border-radius: 6px;")
                   : QStringLiteral("background-color: #1e4a1e; border: 1px solid #103010; "
                                    "border-radius: 6px;"));
    }
}

}  // namespace

const std::vector<IndicadorLeitor>& IndicadoresLeitor() {
    static const std::vector<IndicadorLeitor> v = [] {
        std::vector<IndicadorLeitor> v;
        for (const RegistroBanco* b : Bancos())
            v.insert(v.end(), b->indicadores.begin(), b->indicadores.end());
        return v;
    }();
    return v;
}

const IndicadorLeitor* IndicadorDaSubPagina(const QString& subPagina) {
    for (const IndicadorLeitor& i : IndicadoresLeitor())
        if (i.subPagina == subPagina) return &i;
    return nullptr;
}

QWidget* CriaIndicadorLeitor(const IndicadorLeitor& i, QWidget* pai) {
    auto* faixa = new QWidget(pai);
    faixa->setObjectName(QStringLiteral("pnl") + i.indicador);
    auto* l = new QHBoxLayout(faixa);
    l->setContentsMargins(6, 0, 0, 0);
    auto* indicador = new QFrame(faixa);
    indicador->setObjectName(i.indicador);
    indicador->setFixedSize(12, 12);
    auto* rotulo = new ui::Label(faixa);
    rotulo->setObjectName(i.rotulo);
    mostraEstado(indicador, rotulo, false);
    l->addWidget(indicador);
    l->addWidget(rotulo);
    l->addStretch();
    return faixa;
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
        QObject::connect(
            &ui::LangDispatcher::Main(), &ui::LangDispatcher::languageChanged, janela,
            [indicador, rotulo, &porta] { mostraEstado(indicador, rotulo, porta.aberta()); });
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
