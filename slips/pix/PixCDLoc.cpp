#include "slips/pix/PixCDLoc.h"

#include "slips/pix/BRCode.h"
#include "slips/pix/Validadores.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace korva::slips::pix {

namespace {
QString limpo(const QString& v, int max) {
    return texto::TiraAcentos(v.trimmed().left(max));
}
QString valorLog(double v) {
    return QString::number(v, 'f', 2);
}
}  // namespace

// ---- TPixRecebedor

void TPixRecebedor::setNome(const QString& v) {
    if (v != m_nome) m_nome = limpo(v, 25);
}
void TPixRecebedor::setCidade(const QString& v) {
    if (v != m_cidade) m_cidade = limpo(v, 15);
}
void TPixRecebedor::setCEP(const QString& v) {
    if (v != m_cep) m_cep = texto::OnlyNumber(v);
}
void TPixRecebedor::setUF(const QString& v) {
    if (v == m_uf) return;
    const QString uf = v.trimmed();
    if (!uf.isEmpty()) {
        const QString erro = ValidarUF(uf);
        if (!erro.isEmpty()) throw EPixException(erro);
    }
    m_uf = uf;
}
void TPixRecebedor::setCodCategoriaComerciante(int v) {
    if (v == m_mcc) return;
    if (v != 0 && (v < 100 || v > 9999))
        throw EPixException(
            QCoreApplication::translate("PixCDLoc", "MCC fora da Faixa, 0100-9999"));
    m_mcc = v;
}
void TPixRecebedor::Clear() {
    m_nome.clear();
    m_cidade.clear();
    m_cep.clear();
    m_mcc = 0;
}
void TPixRecebedor::Assign(const TPixRecebedor& o) {
    m_nome = o.m_nome;
    m_cidade = o.m_cidade;
    m_cep = o.m_cep;
    m_mcc = o.m_mcc;
}

// ---- TPixCDLoc

TPixCDLoc::TPixCDLoc() = default;

TPixCDLoc::~TPixCDLoc() {
    if (m_psp) {
        TPixCDPSP* p = m_psp;
        m_psp = nullptr;
        p->m_pixCD = nullptr;
    }
}

void TPixCDLoc::setPSP(TPixCDPSP* psp) {
    if (psp == m_psp) return;
    RegistrarLog(psp ? QStringLiteral("Atribuindo PSP: ") + psp->ClassName() +
                           QStringLiteral(", Nome: ") + psp->Name
                     : QStringLiteral("Atribuindo PSP: Nil"));
    if (m_psp) {
        TPixCDPSP* antigo = m_psp;
        m_psp = nullptr;
        if (antigo->m_pixCD == this) antigo->setPixCD(nullptr);
    }
    m_psp = psp;
    if (psp && psp->m_pixCD != this) psp->setPixCD(this);
}

void TPixCDLoc::RegistrarLog(const QString& linha, int nivel) {
    bool tratado = false;
    if (QuandoGravarLog) QuandoGravarLog(linha, tratado);
    if (tratado || NivelLog < nivel || ArqLOG.isEmpty()) return;
    QFile f(ArqLOG);
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly)) return;  // the log never fails a call
    const QString t =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) +
        QStringLiteral(" - ") + linha + QStringLiteral("\r\n");
    f.write(t.toUtf8());
}

void TPixCDLoc::DispararExcecao(const EPixException& e) {
    RegistrarLog(e.className() + QStringLiteral(": ") + e.message());
    throw e;
}

QString TPixCDLoc::GerarQRCodeEstatico(double valor, const QString& infoAdicional,
                                       const QString& txId) {
    if (!m_psp)
        DispararExcecao(
            EPixException(QCoreApplication::translate("PixCDLoc", "Componente PSP não atribuido")));
    return GerarQRCodeEstatico(m_psp->ChavePIX(), valor, infoAdicional, txId);
}

QString TPixCDLoc::GerarQRCodeEstatico(const QString& chavePix, double valor,
                                       const QString& infoAdicional, const QString& txId) {
    RegistrarLog(
        QStringLiteral("GerarQRCodeEstatico( ") +
        QStringList{valorLog(valor), chavePix, infoAdicional, txId}.join(QStringLiteral(", ")) +
        QStringLiteral(" )"));
    QString erros;
    if (Recebedor.Nome().isEmpty())
        erros += QCoreApplication::translate("PixCDLoc", "Nome do Recebedor não informado\r\n");
    if (Recebedor.Cidade().isEmpty())
        erros += QCoreApplication::translate("PixCDLoc", "Cidade do Recebedor não informada\r\n");
    if (chavePix.isEmpty())
        erros += QCoreApplication::translate("PixCDLoc", "Chave Pix não informada\r\n");
    if (DetectarTipoChave(chavePix) == TPIXTipoChave::tchNenhuma)
        erros += QStringLiteral("Chave Pix inválida\r\n");
    if (!erros.isEmpty()) DispararExcecao(EPixException(erros));
    const QString r = GerarBRCodeEstatico({Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(),
                                           Recebedor.CodCategoriaComerciante()},
                                          chavePix, valor, infoAdicional, txId);
    RegistrarLog(QStringLiteral("   ") + r);
    return r;
}

QString TPixCDLoc::GerarQRCodeDinamico(const QString& location, const QString& txId, double valor) {
    QString linha = QStringLiteral("GerarQRCodeDinamico( ") + location;
    if (!txId.isEmpty()) linha += QStringLiteral(", ") + txId;
    if (valor > 0) linha += QStringLiteral(", ") + valorLog(valor);
    RegistrarLog(linha + QStringLiteral(" )"));
    QString erros;
    if (Recebedor.Nome().isEmpty())
        erros += QCoreApplication::translate("PixCDLoc", "Nome do Recebedor não informado\r\n");
    if (Recebedor.Cidade().isEmpty())
        erros += QCoreApplication::translate("PixCDLoc", "Cidade do Recebedor não informada\r\n");
    if (!erros.isEmpty()) DispararExcecao(EPixException(erros));
    const QString r = GerarBRCodeDinamico({Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(),
                                           Recebedor.CodCategoriaComerciante()},
                                          location, txId, valor != 0 ? valor : 0);
    RegistrarLog(QStringLiteral("   ") + r);
    return r;
}

}  // namespace korva::slips::pix
