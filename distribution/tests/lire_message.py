#!/usr/bin/python3
"""Reads a message file with Python's own e-mail parser and prints what the tests compare, one
"key=value" per line (values with line breaks escaped as \\n)."""

import email
import email.policy
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)


def sortie(cle, valeur):
    valeur = str(valeur).replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")
    print(f"{cle}={valeur}")


sortie("structure", " ".join(f"{p.get_content_type()}@{depth}" for p, depth in
                             (lambda f: f(f, message, 0))(lambda f, p, d: [(p, d)] + [x for s in (p.iter_parts() if p.is_multipart() else []) for x in f(f, s, d + 1)])))
sortie("subject", message["Subject"])
sortie("from", message["From"])
sortie("to", message["To"])
sortie("x-mailer", message["X-Mailer"])
sortie("date", message["Date"])
sortie("message-id", message["Message-ID"])
sortie("defects", len(message.defects) + sum(len(p.defects) for p in message.walk()))
for partie in message.walk():
    if partie.get_content_type() == "text/plain":
        sortie("plain", partie.get_content())
    elif partie.get_content_type() == "text/html":
        sortie("html", partie.get_content())
    elif partie.get_filename():
        contenu = partie.get_content()
        sortie("attachment", f"{partie.get_filename()}|{len(contenu)}|{partie.get_content_disposition()}")
