#include "slips/pix/Validadores.h"

#include "platform/db/CpfCnpj.h"

#include <QRegularExpression>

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
    return QStringLiteral("UF inválida: %1").arg(uf);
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
