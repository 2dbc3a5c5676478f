#include "slips/pix/BRCode.h"

#include "slips/pix/PixTipos.h"
#include "slips/pix/Validadores.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::slips::pix {

namespace {

const QString kGui = QStringLiteral("BR.GOV.BCB.PIX");

// One field: id, two-digit length, value. A value cut to fit would leave a code that scans
// but does not parse, so a longer one is refused.
QString campo(const char* id, const QString& v) {
    if (v.size() > 99)
        throw EPixException(QCoreApplication::translate(
                                "BRCode", "Campo %1 do BR Code com %2 caracteres: no máximo 99")
                                .arg(QLatin1String(id))
                                .arg(v.size()));
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(v.size(), 2, 10, QLatin1Char('0')) +
           v;
}

// The merchant-account template holds the GUI (18 characters) and the key or URL field.
constexpr int kRoomConta = 99 - 18 - 4;

// Plain printable ASCII: the accents go, and the line breaks the accent removal keeps become
// blanks, since a reader shows a field's text as it is.
QString limpo(const QString& s, int max) {
    QString t = texto::TiraAcentos(s.trimmed());
    for (QChar& c : t)
        if (c.unicode() < 0x20) c = u' ';
    return t.left(max).trimmed();
}

QString montar(const BRCodeRecebedor& r, const QString& inicio, const QString& conta, double valor,
               const QString& txId) {
    QString s = campo("00", QStringLiteral("01")) + inicio + campo("26", conta);
    s +=
        campo("52", r.categoria > 0 ? QStringLiteral("%1").arg(r.categoria, 4, 10, QLatin1Char('0'))
                                    : QStringLiteral("0000"));
    s += campo("53", QStringLiteral("986"));
    if (valor != 0) {
        VerificarValorPix(valor, QCoreApplication::translate("BRCode", "Valor do BR Code"));
        s += campo("54", texto::FormatarValor(valor));
    }
    s += campo("58", QStringLiteral("BR"));
    // The payer's app shows who is paid and where: a code without either is refused.
    const QString nome = limpo(r.nome, 25), cidade = limpo(r.cidade, 15);
    if (nome.isEmpty())
        throw EPixException(
            QCoreApplication::translate("BRCode", "Nome do recebedor em branco para o BR Code"));
    if (cidade.isEmpty())
        throw EPixException(
            QCoreApplication::translate("BRCode", "Cidade do recebedor em branco para o BR Code"));
    s += campo("59", nome);
    s += campo("60", cidade);
    const QString cep = texto::OnlyNumber(r.cep);
    if (!cep.isEmpty()) s += campo("61", cep);
    const QString tx = txId.trimmed().isEmpty() ? QStringLiteral("***") : txId.trimmed();
    s += campo("62", campo("05", tx));
    s += QStringLiteral("6304");
    s += CRC16BRCode(s.toLatin1());
    // A code that a reader would scan but not parse (a key or address outside printable ASCII,
    // say) is refused here rather than printed.
    if (const QString p = ProblemaBRCode(s); !p.isEmpty())
        throw EPixException(QCoreApplication::translate("BRCode", "BR Code não gerado: %1").arg(p));
    return s;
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
    const QString k = chave.trimmed();
    if (k.isEmpty())
        throw EPixException(
            QCoreApplication::translate("BRCode", "Chave PIX em branco para o BR Code"));
    if (k.size() > kRoomConta)
        throw EPixException(
            QCoreApplication::translate("BRCode",
                                        "Chave PIX longa demais para o BR Code (%1 caracteres): "
                                        "no máximo %2")
                .arg(k.size())
                .arg(kRoomConta));
    // The additional information is optional: it takes the room the key leaves.
    const int espaco = kRoomConta - int(k.size()) - 4;
    QString conta = campo("00", kGui) + campo("01", k);
    const QString info = espaco > 0 ? limpo(infoAdicional, std::min(72, espaco)) : QString();
    if (!info.isEmpty()) conta += campo("02", info);
    // Without a txid the field holds "***"; a txid is up to 25 ASCII letters and digits.
    const QString tx = txId.trimmed();
    if (tx != QLatin1String("***") && (tx.size() > 25 || !SoLetrasEDigitos(tx)))
        throw EPixException(
            QCoreApplication::translate("BRCode",
                                        "txid inválido para um BR Code estático (%1): no "
                                        "máximo 25 letras e dígitos")
                .arg(tx.left(40)));
    return montar(r, {}, conta, valor, txId);
}

QString GerarBRCodeDinamico(const BRCodeRecebedor& r, const QString& url, const QString& txId,
                            double valor) {
    QString u = url.trimmed();
    if (u.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) u = u.mid(8);
    if (u.size() > kRoomConta)
        throw EPixException(
            QCoreApplication::translate("BRCode",
                                        "URL da Location longa demais para o BR Code (%1 "
                                        "caracteres): no máximo %2")
                .arg(u.size())
                .arg(kRoomConta));
    const QString conta = campo("00", kGui) + campo("25", u);
    return montar(r, campo("01", QStringLiteral("12")), conta, valor, txId);
}

}  // namespace korva::slips::pix
