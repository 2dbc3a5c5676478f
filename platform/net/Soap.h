#pragma once
// SOAP 1.1 in RPC style with SOAP encoding: the envelope of one call, written with
// QXmlStreamWriter, and the answer read back with QXmlStreamReader into a small tree.
// Answers with a document type declaration are refused (no entity of the peer is expanded).
#include "platform/net/Http.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace korva::net {

struct SoapParam {
    QString name;
    QString value;
    QString xsdType = QStringLiteral("xsd:string");  // "xsd:int" for integers
};

// An element of an answer: local name, text and children in document order, and its "id"
// and "href" attributes (SOAP encoding's multi-references, resolved by soapBody).
struct XmlElement {
    QString name;
    QString text;
    std::vector<XmlElement> children;
    QString id, href;
    const XmlElement* child(const QString& localName) const;  // first one; null when absent
    QString childText(const QString& localName) const;        // empty when absent
};

// A SOAP answer that cannot be read, or a fault of the peer.
class SoapError : public std::runtime_error {
  public:
    explicit SoapError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};
class SoapFault : public SoapError {
  public:
    SoapFault(const QString& code, const QString& text)
        : SoapError(QStringLiteral("SOAP Fault %1: %2").arg(code, text)),
          m_code(code),
          m_text(text) {}
    const QString& code() const { return m_code; }
    const QString& text() const { return m_text; }

  private:
    QString m_code, m_text;
};

// The envelope of `operation` in namespace `ns` with its parameters in order.
QByteArray soapEnvelope(const QString& ns, const QString& operation,
                        const std::vector<SoapParam>& params);

// The first element inside the answer's Body (the "...Response" element), its multi-references
// (href="#1") replaced by the elements they name. Throws SoapFault for a Fault, SoapError for
// anything that is not a readable envelope: malformed, nested deeper than 256 elements, more
// than 200,000 elements, or a reference to no element.
XmlElement soapBody(const QByteArray& answer);

// POSTs the envelope to `url` with SOAPAction `action` and reads the answer's body element.
// A 500 with a Fault raises the fault; other statuses raise SoapError; transport failures
// HttpFailure.
XmlElement soapCall(const QString& url, const QString& action, const QByteArray& envelope,
                    int readTimeoutMs = 0);

}  // namespace korva::net
