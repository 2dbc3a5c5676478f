#include "platform/net/Smtp.h"

#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace korva::net {

namespace {

// A header value in RFC 2047 form when it is not plain ASCII.
std::string cabecalho(const QString& v) {
    bool ascii = true;
    for (QChar c : v)
        if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
    if (ascii) return v.toStdString();
    return "=?UTF-8?B?" + v.toUtf8().toBase64().toStdString() + "?=";
}

// A recipient or sender as the envelope takes it: the address alone, without line breaks, its
// domain in IDNA form (a server need not take UTF-8 there).
std::string endereco(const QString& v) {
    QString a = v.trimmed();
    a.remove(QLatin1Char('\r'));
    a.remove(QLatin1Char('\n'));
    const qsizetype arroba = a.lastIndexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const QByteArray dominio = QUrl::toAce(a.mid(arroba + 1));
        if (!dominio.isEmpty()) a = a.left(arroba + 1) + QString::fromLatin1(dominio);
    }
    return "<" + a.toStdString() + ">";
}

struct Leitura {
    const QByteArray* dados;
    qsizetype pos = 0;
};

}  // namespace

Tls TlsDaConexao(bool seguro, int porta) {
    if (!seguro) return Tls::Nenhum;
    return porta == 465 ? Tls::Implicito : Tls::StartTls;
}

void EnviaMail(const MailMensagem& m) {
    for (const QString& a : {m.remetente, m.destinatario})
        if (a.trimmed().isEmpty() || a.contains(QLatin1Char('\n')) || a.contains(QLatin1Char('\r')))
            throw SmtpFalha(QCoreApplication::translate("Smtp", "Endereço de e-mail inválido: ") +
                            a);
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c)
        throw SmtpFalha(
            QCoreApplication::translate("Smtp", "Não foi possível iniciar o envio do e-mail."));
    const std::string url = (m.tls == Tls::Implicito ? "smtps://" : "smtp://") +
                            m.host.trimmed().toStdString() + ":" + std::to_string(m.porta);
    curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    if (m.tls == Tls::StartTls) curl_easy_setopt(c.get(), CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const std::string ca = HttpSettings::caFile().toStdString();
    if (!ca.empty()) curl_easy_setopt(c.get(), CURLOPT_CAINFO, ca.c_str());
    const std::string usuario = m.usuario.toStdString(), senha = m.senha.toStdString();
    if (m.autentica) {
        curl_easy_setopt(c.get(), CURLOPT_USERNAME, usuario.c_str());
        curl_easy_setopt(c.get(), CURLOPT_PASSWORD, senha.c_str());
    }
    const std::string de = endereco(m.remetente), para = endereco(m.destinatario);
    curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, de.c_str());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcpt(
        curl_slist_append(nullptr, para.c_str()), curl_slist_free_all);
    curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, rcpt.get());

    const std::string hFrom = "From: " + de, hTo = "To: " + para,
                      hSubject = "Subject: " + cabecalho(m.assunto);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> hdr(nullptr, curl_slist_free_all);
    for (const std::string* h : {&hFrom, &hTo, &hSubject})
        hdr.reset(curl_slist_append(hdr.release(), h->c_str()));
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, hdr.get());

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(c.get()), curl_mime_free);
    const QByteArray corpo = m.corpo.toUtf8();
    curl_mimepart* texto = curl_mime_addpart(mime.get());
    curl_mime_data(texto, corpo.constData(), size_t(corpo.size()));
    const std::string tipo = m.tipoCorpo.toStdString() + "; charset=UTF-8";
    curl_mime_type(texto, tipo.c_str());
    curl_mime_encoder(texto, "quoted-printable");
    std::vector<std::string> nomes;
    nomes.reserve(m.anexos.size());
    for (const MailAnexo& a : m.anexos) {
        curl_mimepart* p = curl_mime_addpart(mime.get());
        curl_mime_data(p, a.conteudo.constData(), size_t(a.conteudo.size()));
        nomes.push_back(a.nome.toStdString());
        curl_mime_filename(p, nomes.back().c_str());
        const std::string t = a.tipo.toStdString();
        curl_mime_type(p, t.c_str());
        curl_mime_encoder(p, "base64");
    }
    curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS,
                     long(HttpSettings::defaultConnectTimeoutMs()));
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, long(m.tempoLimiteMs));
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, erro);
    const CURLcode r = curl_easy_perform(c.get());
    if (r != CURLE_OK) {
        long resposta = 0;
        curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &resposta);
        QString motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r));
        if (resposta) motivo += QStringLiteral(" (SMTP %1)").arg(resposta);
        throw SmtpFalha(motivo);
    }
}

}  // namespace korva::net
