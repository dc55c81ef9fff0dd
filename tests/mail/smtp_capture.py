"""SMTP handler for the mail tests: saves each received message and what it decodes to.

Run as: python3 -m aiosmtpd -n -l 127.0.0.1:PORT -c smtp_capture.SaveHandler OUTDIR
Files written in OUTDIR for each message (the last one wins):
  envelope.txt   MAIL FROM, then one line per RCPT TO
  message.eml    the message as received
  headers.txt    From, Reply-To, To, Cc, Subject (decoded) and Date, one "Name: value" a line
  body.txt       the decoded plain-text body
  attachment.name, attachment.bin   file name and decoded bytes of the attached file
  attachment.encoding               its Content-Transfer-Encoding
"""
import email
import email.header
import email.policy
import os


class SaveHandler:
    def __init__(self, outdir):
        self.outdir = outdir

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) != 1:
            parser.error("SaveHandler takes one argument: the folder for the messages")
        return cls(args[0])

    def _write(self, name, data):
        tmp = os.path.join(self.outdir, name + ".tmp")
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, os.path.join(self.outdir, name))

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=email.policy.compat32)
        lines = []
        for name in ("From", "Reply-To", "To", "Cc", "Subject", "Date"):
            for value in msg.get_all(name, []):
                decoded = "".join(
                    part.decode(charset or "ascii") if isinstance(part, bytes) else part
                    for part, charset in email.header.decode_header(value))
                lines.append(f"{name}: {decoded}")
        body = b""
        for part in msg.walk():
            if part.is_multipart():
                continue
            if part.get_filename():
                self._write("attachment.name", part.get_filename().encode("cp1252"))
                self._write("attachment.bin", part.get_payload(decode=True))
                self._write("attachment.encoding",
                            part.get("Content-Transfer-Encoding", "").encode())
            elif part.get_content_type() == "text/plain":
                body = part.get_payload(decode=True)
        self._write("message.eml", raw)
        self._write("headers.txt", "\n".join(lines).encode("cp1252"))
        self._write("body.txt", body)
        # Written last: its presence tells the test that the message is complete.
        self._write("envelope.txt",
                    "\n".join([envelope.mail_from] + list(envelope.rcpt_tos)).encode("cp1252"))
        return "250 Message accepted for delivery"
