/*
 * Turns rows of a libpq result into JSON objects, choosing each value's form by the column's
 * server type. LinhasParaJson calls LinhaParaJson per row, which maps the type number to a Tipo
 * and passes numbers, dates and byte strings to their own converters. The values are parsed from
 * the server's text format, so the query must not ask for binary results. The result stays the
 * caller's; nothing here clears it.
 */
#include "services/LinhaJson.h"

#include "platform/db/Errors.h"

#include <libpq-fe.h>

#include <charconv>
#include <cmath>

namespace korva::services {

namespace {

enum class Tipo { Texto, Numero, DataHora, Hora, Logico, Bytes, Desconhecido };

// A type outside this list, such as uuid or json, makes LinhaParaJson throw, so a query has to
// cast such a column, for example to text.
Tipo tipoDoServidor(Oid oid) {
    switch (oid) {
        case 25:    // text
        case 1042:  // char(n)
        case 1043:  // varchar
        case 19:    // name
        case 18:    // "char"
            return Tipo::Texto;
        case 20:    // int8
        case 21:    // int2
        case 23:    // int4
        case 26:    // oid
        case 700:   // float4
        case 701:   // float8
        case 1700:  // numeric
            return Tipo::Numero;
        case 1082:  // date
        case 1114:  // timestamp
        case 1184:  // timestamptz
            return Tipo::DataHora;
        case 1083:  // time
            return Tipo::Hora;
        case 16:
            return Tipo::Logico;
        case 17:
            return Tipo::Bytes;
        default:
            return Tipo::Desconhecido;
    }
}

std::string dataHora(const std::string& t) {
    // "2026-12-15", "2026-12-15 10:00:00", "2026-12-15 10:00:00.123", "...-03"
    std::string data = t.substr(0, 10);
    // Fraction and offset are cut off without shifting the time: "2026-12-15 10:00:00.123-03"
    // gives "2026-12-15 10:00:00", and a bare date gets "00:00:00". The fixed positions need the
    // ISO date style.
    std::string hora = t.size() >= 19 ? t.substr(11, 8) : std::string("00:00:00");
    return data + ' ' + hora;
}

nlohmann::ordered_json bytes(const char* valor) {
    size_t n = 0;
    // The buffer is allocated by libpq and has to go back through PQfreemem; a null result gives
    // an empty array.
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(valor), &n);
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (size_t i = 0; raw && i < n; ++i) a.push_back(int(raw[i]));
    PQfreemem(raw);
    return a;
}

}  // namespace

nlohmann::ordered_json NumeroDoServidor(const std::string& texto) {
    // Integral values (the usual case of keys, codes and counts) stay integers.
    const std::string t = texto;
    const size_t ponto = t.find('.');
    bool integral = t.find_first_of("eE") == std::string::npos;
    // "12.00" has only zeros after the point and becomes the integer 12; "12.50" goes on as a
    // double.
    if (integral && ponto != std::string::npos)
        integral = t.find_first_not_of('0', ponto + 1) == std::string::npos;
    if (integral) {
        long long v = 0;
        const std::string inteiro = ponto == std::string::npos ? t : t.substr(0, ponto);
        auto [p, ec] = std::from_chars(inteiro.data(), inteiro.data() + inteiro.size(), v);
        // An integer too large for long long fails here and falls through to the double, losing
        // digits beyond the fifteenth.
        if (ec == std::errc() && p == inteiro.data() + inteiro.size()) return v;
    }
    // Read and written without the locale: always with a ".".
    double d = 0;
    // NaN, infinities and unreadable text become 0.
    if (std::from_chars(t.data(), t.data() + t.size(), d).ec != std::errc() || !std::isfinite(d))
        return 0;
    char buf[40];
    // Rounding to 15 significant digits removes binary noise: 0.30000000000000004 becomes 0.3.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    double arredondado = d;
    std::from_chars(buf, end, arredondado);
    return arredondado;
}

nlohmann::ordered_json LinhaParaJson(const PGresult* r, int linha) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    const int n = PQnfields(r);
    for (int c = 0; c < n; ++c) {
        std::string chave = PQfname(r, c);
        // Names that differ only in case share one key, and the later column's value wins.
        for (char& ch : chave) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        // PQgetvalue returns an empty string for NULL too, so only this flag tells them apart.
        // NULL becomes "" for text, 0 for numbers, false for booleans, [] for bytes and null for
        // dates and times.
        const bool nulo = PQgetisnull(r, linha, c);
        const std::string valor = nulo ? std::string() : std::string(PQgetvalue(r, linha, c));
        switch (tipoDoServidor(PQftype(r, c))) {
            case Tipo::Texto:
                o[chave] = valor;
                break;
            case Tipo::Numero:
                o[chave] = nulo ? nlohmann::ordered_json(0) : NumeroDoServidor(valor);
                break;
            case Tipo::DataHora:
                o[chave] =
                    nulo ? nlohmann::ordered_json() : nlohmann::ordered_json(dataHora(valor));
                break;
            case Tipo::Hora:
                o[chave] =
                    nulo ? nlohmann::ordered_json() : nlohmann::ordered_json(valor.substr(0, 8));
                break;
            case Tipo::Logico:
                o[chave] = !nulo && valor == "t";
                break;
            case Tipo::Bytes:
                o[chave] = nulo ? nlohmann::ordered_json::array() : bytes(PQgetvalue(r, linha, c));
                break;
            case Tipo::Desconhecido:
                // Depends on the column's type alone, so it is thrown even when the value is NULL.
                throw db::Error(QStringLiteral("Cannot find type for field \"%1\"")
                                    .arg(QString::fromStdString(chave)));
        }
    }
    return o;
}

// A result without rows gives [], not null.
nlohmann::ordered_json LinhasParaJson(const PGresult* r) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (int i = 0; i < PQntuples(r); ++i) a.push_back(LinhaParaJson(r, i));
    return a;
}

}  // namespace korva::services
