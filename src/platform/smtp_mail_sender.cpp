#include <curl/curl.h>

#include <memory>

#include "model/io_error.h"
#include "model/text_file.h"
#include "platform/mail_sender.h"

namespace {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

void append(List& list, const std::string& item) {
  curl_slist* grown = curl_slist_append(list.get(), item.c_str());
  if (!grown) throw MailError("M\xE9moire insuffisante pour pr\xE9parer le message");
  list.release();
  list.reset(grown);
}

void check(CURLcode code) {
  if (code != CURLE_OK) throw MailError(curl_easy_strerror(code));
}

// A server name that cannot break out of the URL's host part.
void check_host(const std::string& host) {
  if (host.empty()) throw MailError("Aucun serveur SMTP n'est indiqu\xE9");
  for (char c : host) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u == '/' || u == '?' || u == '#' || u == '@' || u == '\\' || u >= 127)
      throw MailError("Nom de serveur SMTP invalide : " + host);
  }
}

}  // namespace

void SmtpMailSender::send(const SmtpServer& server, const MailMessage& m) {
  check_host(server.host);
  if (server.port < 1 || server.port > 65535)
    throw MailError("Port SMTP invalide : " + std::to_string(server.port));

  // Everything that can be refused without the network is checked first.
  const std::vector<std::string> header_lines = mail_header_lines(m);
  const std::vector<std::string> recipients = mail_recipients(m);
  if (recipients.empty()) throw MailError("Le message n'a aucun destinataire");
  std::string attached;
  if (!m.attachment.empty()) {
    try {
      attached = text_file::read_all(m.attachment);
    } catch (const IoError& e) {
      throw MailError(e.what());
    }
  }

  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  check(global);
  Easy curl(curl_easy_init());
  if (!curl) throw MailError("Impossible d'initialiser le client SMTP");
  CURL* c = curl.get();

  char error_text[CURL_ERROR_SIZE] = "";
  check(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text));
  const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
  check(curl_easy_setopt(c, CURLOPT_URL, url.c_str()));
  check(curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE)));
  check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_ms));
  check(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits_.total_ms));

  const std::string mail_from = "<" + m.from + ">";
  check(curl_easy_setopt(c, CURLOPT_MAIL_FROM, mail_from.c_str()));
  List rcpt;
  for (const std::string& r : recipients) append(rcpt, "<" + r + ">");
  check(curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get()));

  List headers;
  for (const std::string& h : header_lines) append(headers, h);
  check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));

  Mime mime(curl_mime_init(c));
  if (!mime) throw MailError("Impossible de composer le message");
  const std::string body = mail_body_text(m);
  curl_mimepart* text = curl_mime_addpart(mime.get());
  check(curl_mime_data(text, body.data(), body.size()));
  check(curl_mime_type(text, "text/plain; charset=windows-1252"));
  check(curl_mime_encoder(text, "quoted-printable"));
  if (!m.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(mime.get());
    check(curl_mime_data(file, attached.data(), attached.size()));
    check(curl_mime_filename(file, file_name_part(m.attachment).c_str()));
    check(curl_mime_type(file, "text/plain"));
    check(curl_mime_encoder(file, "base64"));
  }
  check(curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()));

  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK)
    throw MailError(error_text[0] ? std::string(error_text) : curl_easy_strerror(result));
}
