#!/usr/bin/env python3
"""A real SMTP server for the mail tests:
    python3 smtp_peer.py PORT OUT_DIR [USER PASS] [--host H] [--tls implicit|starttls --cert C --key K]
Every message it accepts is written to OUT_DIR as a JSON file with its envelope, subject, body,
attachments and whether it came over TLS; with USER and PASS it asks for a login. With --tls it
speaks TLS from the first byte (implicit) or offers STARTTLS and refuses mail before it
(starttls), with the certificate and key given. Prints READY once it listens."""
import argparse, json, os, ssl, time
from email import message_from_bytes, policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

ap = argparse.ArgumentParser()
ap.add_argument("port", type=int)
ap.add_argument("out")
ap.add_argument("usuario", nargs="?")
ap.add_argument("senha", nargs="?")
ap.add_argument("--host", default="127.0.0.1")
ap.add_argument("--tls", choices=["implicit", "starttls"])
ap.add_argument("--cert")
ap.add_argument("--key")
a = ap.parse_args()
usuario = a.usuario if a.senha is not None else None
senha = a.senha


class Handler:
    n = 0

    async def handle_DATA(self, server, session, envelope):
        msg = message_from_bytes(envelope.content, policy=policy.default)
        body, anexos = "", []
        for part in msg.walk():
            if part.get_content_maintype() == "multipart":
                continue
            if part.get_filename():
                dados = part.get_payload(decode=True)
                anexos.append({"nome": part.get_filename(), "tipo": part.get_content_type(),
                               "inicio": dados[:5].decode("latin-1"), "tamanho": len(dados)})
            elif part.get_content_type() == "text/plain":
                body = part.get_content()
        Handler.n += 1
        tls = server.transport.get_extra_info("ssl_object") is not None
        with open(os.path.join(a.out, "mail%d.json" % Handler.n), "w", encoding="utf-8") as f:
            json.dump({"de": envelope.mail_from, "para": envelope.rcpt_tos, "assunto": str(msg["subject"]),
                       "corpo": body, "anexos": anexos, "tls": tls,
                       "login": session.authenticated and usuario}, f, ensure_ascii=False)
        return "250 OK"


def autentica(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario \
        and auth_data.password.decode() == senha
    return AuthResult(success=ok)


kw = {}
if usuario:
    # Over STARTTLS the login waits for the TLS; implicit TLS has it from the start.
    kw = dict(authenticator=autentica, auth_require_tls=a.tls == "starttls", auth_required=True)
if a.tls:
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(a.cert, a.key)
    if a.tls == "implicit":
        kw["ssl_context"] = ctx
    else:
        kw.update(tls_context=ctx, require_starttls=True)
c = Controller(Handler(), hostname=a.host, port=a.port, **kw)
c.start()
print("READY", flush=True)
try:
    while True:
        time.sleep(1)
finally:
    c.stop()
