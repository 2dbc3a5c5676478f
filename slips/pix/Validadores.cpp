#include "slips/pix/Validadores.h"

#include <QRegularExpression>

namespace korva::slips::pix {

namespace {

bool soDigitos(const QString& s, int n) {
    if (s.size() != n) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool todosIguais(const QString& s) {
    return s.count(s.front()) == s.size();
}

// The modulus-11 digit of the first n digits with the weights given from the left.
int digito11(const QString& s, const std::vector<int>& pesos) {
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i) soma += (s[qsizetype(i)].unicode() - u'0') * pesos[i];
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool ValidarCPF(const QString& d) {
    if (!soDigitos(d, 11) || todosIguais(d)) return false;
    const int d1 = digito11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digito11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d[9].unicode() - u'0' == d1 && d[10].unicode() - u'0' == d2;
}

bool ValidarCNPJ(const QString& d) {
    if (!soDigitos(d, 14) || todosIguais(d)) return false;
    const int d1 = digito11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digito11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d[12].unicode() - u'0' == d1 && d[13].unicode() - u'0' == d2;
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
