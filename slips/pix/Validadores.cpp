#include "slips/pix/Validadores.h"

#include "platform/db/CpfCnpj.h"
#include "slips/pix/BRCode.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace korva::slips::pix {

namespace {

bool soDigitos(const QString& s, int n) {
    if (s.size() != n) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

// A key or a document field carries the digits only; their check digits follow the one rule.
bool ValidarCPF(const QString& d) {
    return soDigitos(d, 11) && db::ValidaCPF(d);
}

bool ValidarCNPJ(const QString& d) {
    return soDigitos(d, 14) && db::ValidaCNPJ(d);
}

bool ValidarEmail(const QString& email) {
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return email.size() <= 77 && re.match(email).hasMatch();
}

bool ValidarCelular(const QString& chave) {
    return chave.size() == 14 && chave.startsWith(QLatin1String("+55")) &&
           soDigitos(chave.mid(3), 11);
}

bool ValidarChaveAleatoria(const QString& chave) {
    static const QRegularExpression re(QStringLiteral(
        R"(^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$)"));
    return re.match(chave).hasMatch();
}

QString ValidarUF(const QString& uf) {
    static const QStringList ufs = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"),
        QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
        QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};
    if (ufs.contains(uf.toUpper())) return {};
    return QCoreApplication::translate("Validadores", "UF inválida: %1").arg(uf);
}

TPIXTipoChave DetectarTipoChave(const QString& chave) {
    if (ValidarCPF(chave)) return TPIXTipoChave::tchCPF;
    if (ValidarCNPJ(chave)) return TPIXTipoChave::tchCNPJ;
    if (ValidarCelular(chave)) return TPIXTipoChave::tchCelular;
    if (chave.contains(u'@') && ValidarEmail(chave)) return TPIXTipoChave::tchEmail;
    if (ValidarChaveAleatoria(chave)) return TPIXTipoChave::tchAleatoria;
    return TPIXTipoChave::tchNenhuma;
}

}  // namespace korva::slips::pix

namespace korva::slips::pix {

namespace {

// The fields of a template: id, length and value, to its last character; nullopt when the
// text does not parse whole.
std::optional<std::vector<std::pair<QString, QString>>> campos(const QString& s) {
    std::vector<std::pair<QString, QString>> r;
    qsizetype i = 0;
    while (i < s.size()) {
        if (i + 4 > s.size()) return std::nullopt;
        bool ok = false;
        const int n = s.mid(i + 2, 2).toInt(&ok);
        if (!ok || s[i + 2] < u'0' || s[i + 2] > u'9' || s[i + 3] < u'0' || s[i + 3] > u'9' ||
            i + 4 + n > s.size())
            return std::nullopt;
        r.emplace_back(s.mid(i, 2), s.mid(i + 4, n));
        i += 4 + n;
    }
    return r;
}

const QString* valorDe(const std::vector<std::pair<QString, QString>>& c, const char* id) {
    for (const auto& [k, v] : c)
        if (k == QLatin1String(id)) return &v;
    return nullptr;
}

}  // namespace

QString ProblemaBRCode(const QString& codigo) {
    for (QChar ch : codigo)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return QCoreApplication::translate("Validadores", "caractere fora do ASCII imprimível");
    if (codigo.size() < 8 || !codigo.mid(codigo.size() - 8, 4).startsWith(QLatin1String("6304")))
        return QCoreApplication::translate("Validadores", "sem o CRC16 no fim");
    const QString crc = CRC16BRCode(codigo.left(codigo.size() - 4).toLatin1());
    if (codigo.right(4).toUpper() != crc)
        return QCoreApplication::translate("Validadores", "CRC16 %1 em vez de %2")
            .arg(codigo.right(4), crc);
    const auto c = campos(codigo);
    if (!c) return QCoreApplication::translate("Validadores", "campos mal formados");
    if (c->empty() || c->front().first != QLatin1String("00") ||
        c->front().second != QLatin1String("01"))
        return QCoreApplication::translate("Validadores",
                                           "não começa pelo indicador de formato 000201");
    const QString* conta = valorDe(*c, "26");
    const auto sub = conta ? campos(*conta) : std::nullopt;
    const QString* gui = sub ? valorDe(*sub, "00") : nullptr;
    if (!gui || gui->compare(QLatin1String("BR.GOV.BCB.PIX"), Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("Validadores", "sem a conta PIX (campo 26)");
    if (!valorDe(*sub, "01") && !valorDe(*sub, "25"))
        return QCoreApplication::translate("Validadores", "a conta PIX não tem chave nem URL");
    for (const char* id : {"52", "53", "58", "59", "60", "62"})
        if (!valorDe(*c, id))
            return QCoreApplication::translate("Validadores", "falta o campo %1")
                .arg(QLatin1String(id));
    if (*valorDe(*c, "53") != QLatin1String("986"))
        return QCoreApplication::translate("Validadores", "moeda não é o real");
    if (!campos(*valorDe(*c, "62")))
        return QCoreApplication::translate("Validadores", "campo 62 mal formado");
    return {};
}

bool SoLetrasEDigitos(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

bool TxIdCobrancaValido(const QString& txId) {
    return txId.size() >= 26 && txId.size() <= 35 && SoLetrasEDigitos(txId);
}

void VerificarTxIdCobranca(const QString& txId) {
    if (!TxIdCobrancaValido(txId))
        throw EPixException(
            QCoreApplication::translate("Validadores",
                                        "txid inválido para uma cobrança (%1): são de 26 a 35 "
                                        "letras e dígitos")
                .arg(txId.left(40)));
}

void VerificarValorPix(double valor, const QString& campo) {
    // Positive as it is sent, rounded to the cent: 0,004 goes as "0.00", which no provider
    // or payer's app takes.
    if (!std::isfinite(valor) || valor <= 0 ||
        texto::FormatarValor(valor) == QLatin1String("0.00") ||
        texto::FormatarValor(valor).size() > 13)
        throw EPixException(
            QCoreApplication::translate("Validadores",
                                        "%1 inválido para o PIX (%2): positivo e com no máximo "
                                        "13 caracteres")
                .arg(campo,
                     std::isfinite(valor) ? texto::FormatarValor(valor) : QStringLiteral("?")));
}

bool TokenAceitavel(const QString& token) {
    return std::all_of(token.begin(), token.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

}  // namespace korva::slips::pix
