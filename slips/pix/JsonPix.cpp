#include "slips/pix/JsonPix.h"

#include "platform/net/JsonResposta.h"

#include <QCoreApplication>

namespace korva::slips::pix::json {

namespace {
[[noreturn]] void tipoErrado(const char* nome, const QString& onde) {
    throw EPixException(
        QCoreApplication::translate("JsonPix",
                                    "Resposta do PSP inválida em %1: o campo %2 tem tipo "
                                    "inesperado.")
            .arg(onde, QString::fromLatin1(nome)));
}
}  // namespace

Json Ler(const QByteArray& corpo, const QString& onde) {
    // An answer nested deeper than a real one is as unreadable as one that is not JSON.
    Json j = net::lerJsonResposta(std::string_view(corpo.constData(), std::size_t(corpo.size())));
    if (j.is_discarded() || !j.is_object())
        throw EPixException(
            QCoreApplication::translate(
                "JsonPix", "Resposta do PSP inválida em %1: o corpo não é um objeto JSON.")
                .arg(onde));
    return j;
}

QString Texto(const Json& j, const char* nome, const QString& onde) {
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number()) return QString::fromStdString(it->dump());
    tipoErrado(nome, onde);
}

qint64 Inteiro(const Json& j, const char* nome, const QString& onde) {
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null()) return 0;
    if (it->is_number_integer()) return it->get<qint64>();
    if (it->is_string()) {
        bool ok = false;
        const qint64 v = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
        if (ok) return v;
    }
    tipoErrado(nome, onde);
}

double Valor(const Json& j, const char* nome, const QString& onde) {
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        bool ok = false;
        const double v = QString::fromStdString(it->get<std::string>()).toDouble(&ok);
        if (ok) return v;
    }
    tipoErrado(nome, onde);
}

QDateTime DataHora(const Json& j, const char* nome, const QString& onde) {
    const QString t = Texto(j, nome, onde);
    if (t.isEmpty()) return {};
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid()) tipoErrado(nome, onde);
    return d;
}

const Json* Objeto(const Json& j, const char* nome, const QString& onde) {
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) tipoErrado(nome, onde);
    return &*it;
}

std::string Utf8(const QString& s) {
    return s.toStdString();
}

std::string DataIso(const QDate& d) {
    return d.toString(Qt::ISODate).toStdString();
}

}  // namespace korva::slips::pix::json
