#!/usr/bin/env python3
"""A real SMTP server on 127.0.0.1 for the mail tests: python3 smtp_peer.py PORT OUT_DIR [USER PASS].
Every message it accepts is written to OUT_DIR as a JSON file with its envelope, subject, body
and attachments; with USER and PASS it asks for a login. Prints READY once it listens."""
import base64, json, os, sys, time
from email import message_from_bytes, policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

port, out = int(sys.argv[1]), sys.argv[2]
usuario = sys.argv[3] if len(sys.argv) > 4 else None
senha = sys.argv[4] if len(sys.argv) > 4 else None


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
        with open(os.path.join(out, "mail%d.json" % Handler.n), "w", encoding="utf-8") as f:
            json.dump({"de": envelope.mail_from, "para": envelope.rcpt_tos, "assunto": str(msg["subject"]),
                       "corpo": body, "anexos": anexos,
                       "login": session.authenticated and usuario}, f, ensure_ascii=False)
        return "250 OK"


def autentica(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario \
        and auth_data.password.decode() == senha
    return AuthResult(success=ok)


kw = {}
if usuario:
    kw = dict(authenticator=autentica, auth_require_tls=False, auth_required=True)
c = Controller(Handler(), hostname="127.0.0.1", port=port, **kw)
c.start()
print("READY", flush=True)
try:
    while True:
        time.sleep(1)
finally:
    c.stop()
