"""SMTP server for the mail tests that offers a login.

Run as: python3 secure_smtp.py PORT OUTDIR MODE CERT KEY USER PASSWORD
  MODE  starttls: plain connection that must be upgraded before the login (port 587 style)
        tls:      encrypted from the first byte (port 465 style)
        plain:    no encryption at all, the login offered over plain text and not required
                  (the old port 25 style; CERT and KEY are not read)
Messages are saved into OUTDIR as smtp_capture.SaveHandler does; the accepted login name
goes to login.txt, and every command line a client sends (a login's secret masked) to
commands.log as it arrives. Stops on SIGTERM.
"""
import logging
import os
import signal
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from smtp_capture import SaveHandler


def main():
    port, outdir, mode, cert, key, user, password = sys.argv[1:8]
    handler = SaveHandler(outdir)
    # aiosmtpd reports each connection and each command line it reads at level INFO.
    commands = logging.FileHandler(os.path.join(outdir, "commands.log"))
    commands.setFormatter(logging.Formatter("%(message)s"))
    wire = logging.getLogger("mail.log")
    wire.addHandler(commands)
    wire.setLevel(logging.INFO)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        if ok:
            handler._write("login.txt", auth_data.login)
        # Not handled here: the server answers 535 to a refused login.
        return AuthResult(success=ok, handled=False)

    server_kwargs = dict(authenticator=authenticate, auth_required=True, auth_require_tls=True)
    listen = dict(hostname="127.0.0.1", port=int(port))
    if mode == "plain":
        server_kwargs.update(auth_required=False, auth_require_tls=False)
        controller = Controller(handler, **listen, server_kwargs=server_kwargs)
    else:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        if mode == "starttls":
            server_kwargs.update(tls_context=context, require_starttls=True)
            controller = Controller(handler, **listen, server_kwargs=server_kwargs)
        else:
            # Encrypted from the start: the server cannot tell, so it must not ask for
            # STARTTLS before offering the login.
            server_kwargs.update(auth_require_tls=False)
            controller = Controller(handler, **listen, ssl_context=context,
                                    server_kwargs=server_kwargs)
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
    controller.start()
    signal.sigwait({signal.SIGTERM, signal.SIGINT})
    controller.stop()


if __name__ == "__main__":
    main()
