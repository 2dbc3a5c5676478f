#include "services/NicePlanetJson.h"

#include "platform/db/Errors.h"
#include "platform/net/JsonResposta.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korva::services::niceplanet {

std::optional<Json> le(const QString& t) {
    // An answer nested deeper than a real one is not JSON to the client either.
    Json j = net::lerJsonResposta(t.toStdString());
    if (j.is_discarded()) return std::nullopt;
    return j;
}

QString texto(const Json& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_boolean()) return v.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.is_number_integer()) return QString::number(v.get<long long>());
    if (v.is_number_unsigned()) return QString::number(v.get<unsigned long long>());
    if (v.is_number_float()) {
        QLocale l;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(v.get<double>(), 'g', 15);
    }
    if (v.is_null()) return {};
    return QString::fromStdString(v.dump());
}

QString texto(const Json& o, const char* membro) {
    if (!o.is_object() || !o.contains(membro)) return {};
    return texto(o[membro]);
}

QString inteiro(const Json& o, const char* membro) {
    if (o.is_object() && o.contains(membro)) {
        const Json& v = o[membro];
        // A number is one only within the 64-bit range: an unsigned above it or a double beyond
        // it (1e300) is refused, never cast.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
                return QString::number(qint64(u));
        } else if (v.is_number_integer()) {
            return QString::number(v.get<qint64>());
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            // -2^63 is a qint64; 2^63 is not.
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == std::trunc(d))
                return QString::number(qint64(d));
        }
        if (v.is_string()) {
            bool ok = false;
            const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
            if (ok) return QString::number(n);
        }
    }
    throw db::Error(QCoreApplication::translate(
                        "NicePlanetJson", "\"%1\" não é um número inteiro na resposta do serviço.")
                        .arg(QString::fromLatin1(membro)));
}

bool erro(const Json& o) {
    if (!o.is_object() || !o.contains("error")) return false;
    const Json& e = o["error"];
    if (e.is_boolean()) return e.get<bool>();
    if (e.is_string())
        return QString::fromStdString(e.get<std::string>()).compare(u"true", Qt::CaseInsensitive) ==
               0;
    if (e.is_number()) return e.get<double>() != 0;
    return false;
}

QString objetoFalha(const QString& mensagem) {
    Json o;
    o["status"] = "error";
    o["message"] = mensagem.toStdString();
    return QString::fromStdString(o.dump());
}

std::optional<QString> falhaDaTroca(const Json& r) {
    if (r.is_object() && r.size() == 2 && r.contains("status") && r.contains("message") &&
        r["status"] == "error")
        return texto(r, "message");
    return std::nullopt;
}

QString jsonErro(const QString& mensagem) {
    Json o;
    o["Erro"] = mensagem.toStdString();
    return QString::fromStdString(o.dump());
}

Json primeiro(const Json& lista, const QString& etapa) {
    if (!lista.is_array() || lista.empty()) {
        if (lista.is_object() && lista.contains("message"))
            throw db::Error(texto(lista, "message"));
        throw db::Error(QCoreApplication::translate(
                            "NicePlanetJson", "%1: resposta do serviço fora do formato esperado.")
                            .arg(etapa));
    }
    return lista.front();
}

}  // namespace korva::services::niceplanet
