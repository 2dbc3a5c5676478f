#include "platform/net/Soap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace korva::net {

namespace {
const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

XmlElement readElement(QXmlStreamReader& r) {
    XmlElement e;
    e.name = r.name().toString();
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            e.children.push_back(readElement(r));
        } else if (r.isCharacters()) {
            e.text += r.text();
        } else if (r.isEndElement()) {
            break;
        } else if (r.tokenType() == QXmlStreamReader::DTD ||
                   r.tokenType() == QXmlStreamReader::EntityReference) {
            throw SoapError(QStringLiteral("Resposta SOAP com declaração de entidades recusada."));
        }
    }
    return e;
}
}  // namespace

const XmlElement* XmlElement::child(const QString& localName) const {
    for (const XmlElement& c : children)
        if (c.name == localName) return &c;
    return nullptr;
}

QString XmlElement::childText(const QString& localName) const {
    const XmlElement* c = child(localName);
    return c ? c->text : QString();
}

QByteArray soapEnvelope(const QString& ns, const QString& operation,
                        const std::vector<SoapParam>& params) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    w.writeNamespace(ns, QStringLiteral("NS1"));
    w.writeStartElement(ns, operation);
    for (const SoapParam& p : params) {
        w.writeStartElement(p.name);
        w.writeAttribute(kXsi, QStringLiteral("type"), p.xsdType);
        w.writeCharacters(p.value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

XmlElement soapBody(const QByteArray& answer) {
    if (answer.trimmed().isEmpty()) throw SoapError(QStringLiteral("Resposta SOAP vazia."));
    QXmlStreamReader r(answer);
    XmlElement root;
    bool found = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.tokenType() == QXmlStreamReader::DTD)
            throw SoapError(QStringLiteral("Resposta SOAP com declaração de entidades recusada."));
        if (r.isStartElement()) {
            root = readElement(r);
            found = true;
            break;
        }
    }
    if (r.hasError())
        throw SoapError(QStringLiteral("Resposta SOAP inválida: %1").arg(r.errorString()));
    // Whatever follows the root must still be well formed.
    while (!r.atEnd()) r.readNext();
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw SoapError(QStringLiteral("Resposta SOAP inválida: %1").arg(r.errorString()));
    if (!found || root.name != QLatin1String("Envelope"))
        throw SoapError(QStringLiteral("Resposta SOAP sem envelope."));
    const XmlElement* body = root.child(QStringLiteral("Body"));
    if (!body || body->children.empty())
        throw SoapError(QStringLiteral("Resposta SOAP sem corpo."));
    const XmlElement& first = body->children.front();
    if (first.name == QLatin1String("Fault"))
        throw SoapFault(first.childText(QStringLiteral("faultcode")).trimmed(),
                        first.childText(QStringLiteral("faultstring")).trimmed());
    return first;
}

XmlElement soapCall(const QString& url, const QString& action, const QByteArray& envelope,
                    int readTimeoutMs) {
    HttpRequest req;
    req.method = QStringLiteral("POST");
    req.url = url;
    req.body = envelope;
    req.sendBody = true;
    req.readTimeoutMs = readTimeoutMs;
    req.headers = {{QStringLiteral("Content-Type"), QStringLiteral("text/xml; charset=utf-8")},
                   {QStringLiteral("SOAPAction"), u'"' + action + u'"'}};
    const HttpResponse resp = HttpClient::send(req);
    if (resp.status == 200 || resp.status == 500) {
        try {
            return soapBody(resp.body);
        } catch (const SoapFault&) {
            throw;
        } catch (const SoapError&) {
            if (resp.status == 200) throw;
        }
    }
    throw SoapError(QStringLiteral("Serviço SOAP respondeu %1").arg(resp.statusLine));
}

}  // namespace korva::net
