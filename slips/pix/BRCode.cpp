#include "slips/pix/BRCode.h"

#include "slips/pix/PixTipos.h"

namespace korva::slips::pix {

namespace {

const QString kGui = QStringLiteral("BR.GOV.BCB.PIX");

// One field: id, two-digit length, value. Longer values than 99 are cut.
QString campo(const char* id, const QString& valor) {
    const QString v = valor.left(99);
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(v.size(), 2, 10, QLatin1Char('0')) +
           v;
}

QString limpo(const QString& s, int max) {
    return texto::TiraAcentos(s.trimmed()).left(max).trimmed();
}

QString montar(const BRCodeRecebedor& r, const QString& inicio, const QString& conta, double valor,
               const QString& txId) {
    QString s = campo("00", QStringLiteral("01")) + inicio + campo("26", conta);
    s +=
        campo("52", r.categoria > 0 ? QStringLiteral("%1").arg(r.categoria, 4, 10, QLatin1Char('0'))
                                    : QStringLiteral("0000"));
    s += campo("53", QStringLiteral("986"));
    if (valor > 0) s += campo("54", texto::FormatarValor(valor));
    s += campo("58", QStringLiteral("BR"));
    s += campo("59", limpo(r.nome, 25));
    s += campo("60", limpo(r.cidade, 15));
    const QString cep = texto::OnlyNumber(r.cep);
    if (!cep.isEmpty()) s += campo("61", cep);
    const QString tx = txId.trimmed().isEmpty() ? QStringLiteral("***") : txId.trimmed();
    s += campo("62", campo("05", tx));
    s += QStringLiteral("6304");
    return s + CRC16BRCode(s.toLatin1());
}

}  // namespace

QString CRC16BRCode(const QByteArray& bytes) {
    quint16 crc = 0xFFFF;
    for (char ch : bytes) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString GerarBRCodeEstatico(const BRCodeRecebedor& r, const QString& chave, double valor,
                            const QString& infoAdicional, const QString& txId) {
    QString conta = campo("00", kGui) + campo("01", chave.trimmed());
    const QString info = limpo(infoAdicional, 72);
    if (!info.isEmpty()) conta += campo("02", info);
    return montar(r, {}, conta, valor, txId);
}

QString GerarBRCodeDinamico(const BRCodeRecebedor& r, const QString& url, const QString& txId,
                            double valor) {
    QString u = url.trimmed();
    if (u.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) u = u.mid(8);
    const QString conta = campo("00", kGui) + campo("25", u);
    return montar(r, campo("01", QStringLiteral("12")), conta, valor, txId);
}

}  // namespace korva::slips::pix
