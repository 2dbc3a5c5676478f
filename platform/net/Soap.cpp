#include "platform/net/Soap.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace korva::net {

namespace {
const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// How deep an answer may nest its elements, and how many elements it may hold once its
// multi-references are resolved: far past any answer of the services we call, and short of
// what would exhaust the stack or the memory. Past either the answer is unreadable.
constexpr int kProfundidadeMaxima = 256;
constexpr qsizetype kElementosMaximos = 200000;

[[noreturn]] void ilegivel(const QString& motivo) {
    throw SoapError(QCoreApplication::translate("Soap", "Resposta SOAP inválida: %1").arg(motivo));
}

// Reads the element the reader stands on, with everything inside it, without recursion.
XmlElement readElement(QXmlStreamReader& r) {
    XmlElement raiz;
    std::vector<XmlElement*> pilha;
    auto abre = [&](XmlElement& e) {
        e.name = r.name().toString();
        const QXmlStreamAttributes a = r.attributes();
        e.id = a.value(QStringLiteral("id")).toString();
        e.href = a.value(QStringLiteral("href")).toString();
        pilha.push_back(&e);
    };
    abre(raiz);
    qsizetype elementos = 1;
    while (!r.atEnd() && !pilha.empty()) {
        r.readNext();
        if (r.isStartElement()) {
            if (int(pilha.size()) >= kProfundidadeMaxima)
                ilegivel(
                    QCoreApplication::translate("Soap", "elementos aninhados além de %1 níveis.")
                        .arg(kProfundidadeMaxima));
            if (++elementos > kElementosMaximos)
                ilegivel(QCoreApplication::translate("Soap", "mais de %1 elementos.")
                             .arg(kElementosMaximos));
            pilha.back()->children.emplace_back();
            abre(pilha.back()->children.back());
        } else if (r.isCharacters()) {
            pilha.back()->text += r.text();
        } else if (r.isEndElement()) {
            pilha.pop_back();
        } else if (r.tokenType() == QXmlStreamReader::DTD ||
                   r.tokenType() == QXmlStreamReader::EntityReference) {
            throw SoapError(QCoreApplication::translate(
                "Soap", "Resposta SOAP com declaração de entidades recusada."));
        }
    }
    return raiz;
}

// SOAP encoding's multi-references: an element with href="#x" and nothing inside stands for
// the element of the body with id="x". Each such element takes the referred one's text and
// children (keeping its own name), references inside those included; a reference to nothing,
// or a chain that would grow the answer past the element limit (a cycle), is unreadable.
void resolveReferencias(XmlElement& alvo, const XmlElement& body) {
    std::vector<const XmlElement*> porId;
    std::vector<const XmlElement*> aVisitar{&body};
    while (!aVisitar.empty()) {
        const XmlElement* e = aVisitar.back();
        aVisitar.pop_back();
        if (!e->id.isEmpty()) porId.push_back(e);
        for (const XmlElement& c : e->children) aVisitar.push_back(&c);
    }
    auto acha = [&](const QString& id) -> const XmlElement* {
        for (const XmlElement* e : porId)
            if (e->id == id) return e;
        return nullptr;
    };
    qsizetype elementos = 0;
    std::vector<std::pair<XmlElement*, int>> pilha{{&alvo, 1}};
    while (!pilha.empty()) {
        auto [e, nivel] = pilha.back();
        pilha.pop_back();
        if (++elementos > kElementosMaximos)
            ilegivel(QCoreApplication::translate("Soap", "mais de %1 elementos.")
                         .arg(kElementosMaximos));
        if (nivel > kProfundidadeMaxima)
            ilegivel(QCoreApplication::translate("Soap", "elementos aninhados além de %1 níveis.")
                         .arg(kProfundidadeMaxima));
        if (e->href.startsWith(u'#') && e->children.empty() && e->text.trimmed().isEmpty()) {
            const XmlElement* referido = acha(e->href.mid(1));
            if (!referido)
                ilegivel(QCoreApplication::translate("Soap", "referência %1 sem elemento.")
                             .arg(e->href));
            e->text = referido->text;
            e->children = referido->children;
            e->href.clear();
        }
        for (XmlElement& c : e->children) pilha.push_back({&c, nivel + 1});
    }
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
            throw SoapError(QCoreApplication::translate(
                "Soap", "Resposta SOAP com declaração de entidades recusada."));
        if (r.isStartElement()) {
            root = readElement(r);
            found = true;
            break;
        }
    }
    if (r.hasError())
        throw SoapError(
            QCoreApplication::translate("Soap", "Resposta SOAP inválida: %1").arg(r.errorString()));
    // Whatever follows the root must still be well formed.
    while (!r.atEnd()) r.readNext();
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw SoapError(
            QCoreApplication::translate("Soap", "Resposta SOAP inválida: %1").arg(r.errorString()));
    if (!found || root.name != QLatin1String("Envelope"))
        throw SoapError(QCoreApplication::translate("Soap", "Resposta SOAP sem envelope."));
    const XmlElement* body = root.child(QStringLiteral("Body"));
    if (!body || body->children.empty())
        throw SoapError(QCoreApplication::translate("Soap", "Resposta SOAP sem corpo."));
    XmlElement first = body->children.front();
    if (first.name == QLatin1String("Fault"))
        throw SoapFault(first.childText(QStringLiteral("faultcode")).trimmed(),
                        first.childText(QStringLiteral("faultstring")).trimmed());
    resolveReferencias(first, *body);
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
    throw SoapError(
        QCoreApplication::translate("Soap", "Serviço SOAP respondeu %1").arg(resp.statusLine));
}

}  // namespace korva::net
