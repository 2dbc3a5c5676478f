#include "modalities/codes/DocumentoFavorecido.h"

#include "platform/db/CpfCnpj.h"
#include "platform/db/Dataset.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace korva::modalidades {

QString DocumentoDigitado(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'.' || c == u'/' || c == u'-' || c.isSpace()) continue;
        r += c.toUpper();
    }
    return r;
}

void LigaDocumentoFavorecido(db::Field& f) {
    f.OnGetText = [](const db::Field& campo, bool) {
        return campo.IsNull() ? QString() : db::FormataCpfCnpj(campo.AsString());
    };
    f.OnSetText = [](db::Field& campo, const QString& texto) {
        campo.SetAsString(DocumentoDigitado(texto));
    };
}

void LimitaEdicaoDocumento(QLineEdit& edit) {
    static const QRegularExpression kDocumento(QStringLiteral("[0-9A-Za-z./ -]{0,18}"));
    edit.setValidator(new QRegularExpressionValidator(kDocumento, &edit));
}

}  // namespace korva::modalidades
