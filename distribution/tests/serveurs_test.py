#!/usr/bin/python3
"""Loopback SMTP and FTP servers for the delivery tests.

Started by the test fixture with the Debian python3 (the one aiosmtpd and pyftpdlib are installed
into). Every server listens on 127.0.0.1 on a port the system picks; the first line written to the
standard output is a JSON object naming them. The servers run until the standard input closes, so
they never outlive the test process that started them.

    serveurs_test.py DOSSIER CERTIFICAT CLE FICHIER_SECRET

DOSSIER receives one "<n>.json" per message or FTP login (envelope, TLS, authentication) and one
"<n>.eml" per message; "ftp/" below it is the FTP root. FICHIER_SECRET (mode 0600) holds the test
account's user name and password, one per line: passwords never travel on a command line.
"""

import asyncio
import itertools
import json
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

dossier, certificat, cle, fichier_secret = sys.argv[1:5]
with open(fichier_secret, encoding="utf-8") as f:
    utilisateur, mot_de_passe = f.read().split("\n")[:2]
compteur = itertools.count(1)
verrou = threading.Lock()


def enregistrer(donnees, contenu=None):
    """Writes one record (and the message bytes) under a fresh number, the record last."""
    with verrou:
        n = next(compteur)
    if contenu is not None:
        with open(os.path.join(dossier, f"{n}.eml.tmp"), "wb") as f:
            f.write(contenu)
        os.rename(os.path.join(dossier, f"{n}.eml.tmp"), os.path.join(dossier, f"{n}.eml"))
    with open(os.path.join(dossier, f"{n}.json.tmp"), "w", encoding="utf-8") as f:
        json.dump(donnees, f)
    os.rename(os.path.join(dossier, f"{n}.json.tmp"), os.path.join(dossier, f"{n}.json"))


# ---------------------------------------------------------------- SMTP
class Destination:
    """Keeps every message. Addresses starting with "refus-mail", "refus-rcpt" or "refus-data"
    are refused at that step."""

    def __init__(self, nom):
        self.nom = nom

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if address.startswith("refus-mail"):
            return "553 5.7.1 sender refused"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refus-rcpt"):
            return "550 5.1.1 no such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if any(r.startswith("refus-data") for r in envelope.rcpt_tos):
            return "554 5.6.0 message refused"
        enregistrer({"serveur": self.nom, "de": envelope.mail_from, "pour": envelope.rcpt_tos,
                     "tls": session.ssl is not None or self.nom == "tls", "auth": bool(session.authenticated)},
                    envelope.original_content)
        return "250 OK"


def authentifier(server, session, envelope, mechanism, auth_data):
    ok = (getattr(auth_data, "login", b"") == utilisateur.encode()
          and getattr(auth_data, "password", b"") == mot_de_passe.encode())
    return AuthResult(success=ok, handled=False)


contexte_tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexte_tls.load_cert_chain(certificat, cle)


async def coupure(reader, writer):
    """Greets, reads the client's first command, then drops the connection."""
    writer.write(b"220 coupure ESMTP\r\n")
    await writer.drain()
    await reader.readline()
    writer.close()


async def silence(reader, writer):
    """Accepts and never answers."""
    await reader.read()


async def demarrer_smtp():
    boucle = asyncio.get_running_loop()
    ports = {}

    async def serveur(nom, fabrique, **options):
        s = await boucle.create_server(fabrique, "127.0.0.1", 0, **options)
        ports[nom] = s.sockets[0].getsockname()[1]

    # No TLS and no AUTH offered.
    await serveur("smtp_simple", lambda: SMTP(Destination("simple"), hostname="simple", data_size_limit=None))
    # STARTTLS offered, AUTH after it only.
    await serveur("smtp_starttls", lambda: SMTP(
        Destination("starttls"), hostname="starttls", tls_context=contexte_tls, authenticator=authentifier,
        auth_require_tls=True))
    # AUTH offered on the plain connection, no TLS.
    await serveur("smtp_auth_clair", lambda: SMTP(
        Destination("auth_clair"), hostname="auth_clair", authenticator=authentifier, auth_require_tls=False))
    # TLS from the first byte, then AUTH.
    await serveur("smtp_tls", lambda: SMTP(
        Destination("tls"), hostname="tls", authenticator=authentifier, auth_require_tls=False),
        ssl=contexte_tls)
    s = await asyncio.start_server(coupure, "127.0.0.1", 0)
    ports["smtp_coupure"] = s.sockets[0].getsockname()[1]
    s = await asyncio.start_server(silence, "127.0.0.1", 0)
    ports["smtp_silence"] = s.sockets[0].getsockname()[1]
    return ports


# ---------------------------------------------------------------- FTP
racine_ftp = os.path.join(dossier, "ftp")
os.makedirs(racine_ftp, exist_ok=True)
autorisations = DummyAuthorizer()
autorisations.add_user(utilisateur, mot_de_passe, racine_ftp, perm="elradfmwMT")
autorisations.add_anonymous(racine_ftp, perm="elradfmwMT")


class Connexions:
    def on_login(self, username):
        enregistrer({"serveur": self.nom_serveur, "login": username, "tls": type(self.socket).__name__ == "Connection"})


class FTPSimple(Connexions, FTPHandler):
    nom_serveur = "ftp"


class FTPWindows(Connexions, FTPHandler):
    nom_serveur = "ftp_windows"

    def ftp_SYST(self, line):
        self.respond("215 Windows_NT")


class DonneesTLS(TLS_DTPHandler):
    # A client that shakes hands on the data connection before sending the transfer command must
    # not be dropped while the handshake is under way.
    def readable(self):
        return self._ssl_accepting or super().readable()


class FTPTLS(Connexions, TLS_FTPHandler):
    nom_serveur = "ftps"
    certfile = certificat
    keyfile = cle
    dtp_handler = DonneesTLS


def demarrer_ftp():
    ports = {}
    serveurs = []
    for nom, classe in (("ftp", FTPSimple), ("ftp_windows", FTPWindows), ("ftps", FTPTLS)):
        classe.authorizer = autorisations
        classe.passive_ports = None
        s = FTPServer(("127.0.0.1", 0), classe)
        ports[nom] = s.socket.getsockname()[1]
        serveurs.append(s)
    threading.Thread(target=serveurs[0].serve_forever, kwargs={"handle_exit": False}, daemon=True).start()
    return ports


def main():
    import logging
    logging.basicConfig(level=int(os.environ.get("NIVEAU_LOG", logging.CRITICAL)))
    boucle = asyncio.new_event_loop()
    ports = boucle.run_until_complete(demarrer_smtp())
    ports.update(demarrer_ftp())
    ports["ftp_racine"] = racine_ftp
    sys.stdout.write(json.dumps(ports) + "\n")
    sys.stdout.flush()

    def attendre_fin():
        sys.stdin.buffer.read()
        os._exit(0)

    threading.Thread(target=attendre_fin, daemon=True).start()
    boucle.run_forever()


main()
