"""SMTP server for the mail tests that wants an encrypted connection and a login.

Run as: python3 secure_smtp.py PORT OUTDIR MODE CERT KEY USER PASSWORD
  MODE  starttls: plain connection that must be upgraded before the login (port 587 style)
        tls:      encrypted from the first byte (port 465 style)
Messages are saved into OUTDIR as smtp_capture.SaveHandler does; the accepted login name
goes to login.txt. Stops on SIGTERM.
"""
import signal
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from smtp_capture import SaveHandler


def main():
    port, outdir, mode, cert, key, user, password = sys.argv[1:8]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    handler = SaveHandler(outdir)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        if ok:
            handler._write("login.txt", auth_data.login)
        # Not handled here: the server answers 535 to a refused login.
        return AuthResult(success=ok, handled=False)

    server_kwargs = dict(authenticator=authenticate, auth_required=True, auth_require_tls=True)
    if mode == "starttls":
        server_kwargs.update(tls_context=context, require_starttls=True)
        controller = Controller(handler, hostname="127.0.0.1", port=int(port),
                                server_kwargs=server_kwargs)
    else:
        # Encrypted from the start: the server cannot tell, so it must not ask for STARTTLS
        # before offering the login.
        server_kwargs.update(auth_require_tls=False)
        controller = Controller(handler, hostname="127.0.0.1", port=int(port),
                                ssl_context=context, server_kwargs=server_kwargs)
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
    controller.start()
    signal.sigwait({signal.SIGTERM, signal.SIGINT})
    controller.stop()


if __name__ == "__main__":
    main()
