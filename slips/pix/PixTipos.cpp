#include "slips/pix/PixTipos.h"

#include <cmath>

namespace korva::slips::pix {

namespace {
const char* const kStatus[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR",
                               "REMOVIDA_PELO_PSP"};

QString textoJson(const Json& j, const char* nome) {
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}
}  // namespace

QString statusCobrancaTexto(TPIXStatusCobranca s) {
    return QString::fromLatin1(kStatus[int(s)]);
}

TPIXStatusCobranca statusCobrancaDeTexto(const QString& texto) {
    for (int i = 1; i < 5; ++i)
        if (texto.trimmed().compare(QLatin1String(kStatus[i]), Qt::CaseInsensitive) == 0)
            return TPIXStatusCobranca(i);
    return TPIXStatusCobranca::stcNENHUM;
}

void TPIXProblema::LerJson(const Json& j) {
    if (!j.is_object()) return;
    type = textoJson(j, "type");
    title = textoJson(j, "title");
    detail = textoJson(j, "detail");
    correlationId = textoJson(j, "correlationId");
    if (const auto it = j.find("status"); it != j.end() && it->is_number_integer())
        status = it->get<int>();
    violacoes.clear();
    if (const auto it = j.find("violacoes"); it != j.end() && it->is_array())
        for (const Json& v : *it)
            if (v.is_object())
                violacoes.push_back(
                    {textoJson(v, "razao"), textoJson(v, "propriedade"), textoJson(v, "valor")});
}

Json TPIXProblema::ParaJson() const {
    Json j;
    j["type"] = type.toStdString();
    j["title"] = title.toStdString();
    j["status"] = status;
    if (!detail.isEmpty()) j["detail"] = detail.toStdString();
    if (!correlationId.isEmpty()) j["correlationId"] = correlationId.toStdString();
    if (!violacoes.empty()) {
        Json vs = Json::array();
        for (const TPIXViolacao& v : violacoes)
            vs.push_back({{"razao", v.razao.toStdString()},
                          {"propriedade", v.propriedade.toStdString()},
                          {"valor", v.valor.toStdString()}});
        j["violacoes"] = vs;
    }
    return j;
}

namespace texto {

bool EstaVazio(const QString& s) {
    return s.trimmed().isEmpty();
}
bool NaoEstaVazio(const QString& s) {
    return !EstaVazio(s);
}

QString OnlyNumber(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

QString TiraAcentos(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u < 0x7f) || u == 0x08 || u == 0x0a || u == 0x0d)
            r += c;
        else
            r += u' ';
    }
    return r;
}

QString FormatarValor(double valor, int casas) {
    // Currency first (four places, to nearest), then the places asked for, half away from 0.
    const long long c4 = std::llround(valor * 10000.0);
    long long div = 1;
    for (int i = casas; i < 4; ++i) div *= 10;
    const long long v = (c4 >= 0 ? c4 + div / 2 : c4 - div / 2) / div;
    long long escala = 1;
    for (int i = 0; i < casas; ++i) escala *= 10;
    const long long inteiro = std::llabs(v) / escala, frac = std::llabs(v) % escala;
    QString r = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(inteiro);
    if (casas > 0) r += u'.' + QStringLiteral("%1").arg(frac, casas, 10, QLatin1Char('0'));
    return r;
}

}  // namespace texto

}  // namespace korva::slips::pix
