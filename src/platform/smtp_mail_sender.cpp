#include "platform/curl_library.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "mail/mail_composer.h"
#include "model/io_error.h"
#include "session/session.h"
#include "model/text_file.h"
#include "platform/smtp_mail_sender.h"

namespace {

// The library, loaded by the first mail; a mail cannot go without it.
const CurlLibrary& curl() {
  const char* why = "";
  const CurlLibrary* lib = curl_library(&why);
  if (!lib) throw MailError(Txt::MsgMailNoLibrary, {why});
  return *lib;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl().easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl().slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using SteadyClock = std::chrono::steady_clock;

void append(List& list, const std::string& item) {
  curl_slist* grown = curl().slist_append(list.get(), item.c_str());
  if (!grown) throw MailError(Txt::MsgMailNoMemory, {});
  list.release();
  list.reset(grown);
}

void check(CURLcode code) {
  if (code != CURLE_OK) throw MailError(Txt::MsgMailClientSetting, {curl().easy_strerror(code)});
}

// A server name that cannot break out of the URL's host part.
void check_host(const std::string& host) {
  if (host.empty()) throw MailError(Txt::MsgMailNoServerName, {});
  for (char c : host) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u == '/' || u == '?' || u == '#' || u == '@' || u == '\\' || u >= 127)
      throw MailError(Txt::MsgMailBadServerName, {host});
  }
}

// What the transfer's callbacks see and record.
struct Transfer {
  SmtpLimits limits;
  SendProgress* progress = nullptr;
  std::string message;        // the whole message, handed to curl block by block
  std::size_t given = 0;
  SteadyClock::time_point last_activity = SteadyClock::now();
  SteadyClock::time_point whole_sent_at{};
  bool whole_sent = false;
  bool silent = false;       // given up: the server said nothing in time
  bool unconfirmed = false;  // given up: the whole message went, no confirmation came
  bool cancelled = false;
  std::string reply;         // the server's last reply, lines joined by blanks
  bool reply_complete = true;
  bool quitting = false;
};

long long elapsed_ms(SteadyClock::time_point since) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - since).count();
}

// Hands the message to curl; the end of it means the server is getting all of it.
size_t give_message(char* buffer, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const std::size_t n = std::min(size * count, t.message.size() - t.given);
  t.message.copy(buffer, n, t.given);
  t.given += n;
  t.last_activity = SteadyClock::now();
  if (t.progress) t.progress->sent = static_cast<long long>(t.given);
  if (t.given == t.message.size() && !t.whole_sent) {
    t.whole_sent = true;
    t.whole_sent_at = SteadyClock::now();
  }
  return n;
}

// Called by curl on every block and about once a second when nothing moves, also while
// it waits for the server's final reply.
int watch(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  Transfer& t = *static_cast<Transfer*>(user);
  if (t.progress && t.progress->cancelled) {
    t.cancelled = true;
    return 1;
  }
  if (t.whole_sent) {
    if (elapsed_ms(t.whole_sent_at) <= t.limits.confirm_ms) return 0;
    t.unconfirmed = true;
    return 1;
  }
  const long long allowed = t.limits.reply_ms + (t.given == 0 ? t.limits.connect_ms : 0);
  if (elapsed_ms(t.last_activity) <= allowed) return 0;
  t.silent = true;
  return 1;
}

// Keeps the server's replies: a failure quotes the last one.
int record_replies(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  if (type == CURLINFO_HEADER_OUT) {
    t.reply_complete = true;  // a new command: its reply comes next
    // The goodbye after a failure must not hide the reply that explains it.
    if (size >= 4 && std::string(data, 4) == "QUIT") t.quitting = true;
  } else if (type == CURLINFO_HEADER_IN && !t.quitting) {
    if (t.reply_complete) t.reply.clear();
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (!t.reply.empty()) t.reply += ' ';
    t.reply += line;
    t.reply_complete = line.size() < 4 || line[3] != '-';
  }
  return 0;
}

// The operator's message for a transfer that did not end well.
[[noreturn]] void fail(const Transfer& t, CURLcode result, const char* curl_text,
                       const SmtpServer& server) {
  if (t.cancelled) throw MailCancelled(Txt::MsgMailCancelled, {});
  const std::string where = server.host + ":" + std::to_string(server.port);
  const bool lost_answer = result == CURLE_OPERATION_TIMEDOUT || result == CURLE_RECV_ERROR ||
                           result == CURLE_GOT_NOTHING || result == CURLE_SEND_ERROR;
  if (t.unconfirmed || (t.whole_sent && lost_answer))
    throw MailUnconfirmed(Txt::MsgMailUnconfirmed, {where});
  if (t.silent || result == CURLE_OPERATION_TIMEDOUT)
    throw MailError(Txt::MsgMailTimeOut, {where, curl_text}, t.reply);
  switch (result) {
    case CURLE_LOGIN_DENIED:
      throw MailError(Txt::MsgMailLoginRefused, {where}, t.reply);
    case CURLE_USE_SSL_FAILED:
      throw MailError(Txt::MsgMailNoEncryption, {where}, t.reply);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      throw MailError(Txt::MsgMailCertificate, {where, curl_text});
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      throw MailError(Txt::MsgMailCannotConnect, {where, curl_text});
    default:
      throw MailError(Txt::MsgMailRefused, {where, curl_text}, t.reply);
  }
}

}  // namespace

void SmtpMailSender::send(const SmtpServer& server, const MailMessage& m, SendProgress* progress) {
  // A login over a connection without encryption would put the password on the network
  // readable by anyone on the way: the server is not even reached.
  if (server.security == SmtpSecurity::None && !(server.user.empty() && server.password.empty()))
    throw MailLoginInClear(kLoginInClear);
  check_host(server.host);
  if (server.port < 1 || server.port > 65535)
    throw MailError(Txt::MsgMailBadPort, {std::to_string(server.port)});

  // Everything that can be refused without the network is checked first.
  const std::vector<std::string> recipients = mail_recipients(m);
  if (recipients.empty()) throw MailError(Txt::MsgMailNoRecipient, {});
  std::string attached;
  if (!m.attachment.empty()) {
    try {
      attached = text_file::read_all(m.attachment);
    } catch (const IoError& e) {
      if (e.text().empty()) throw MailError(e.what());
      throw MailError(e.text().which, e.text().values);
    }
  }
  Transfer transfer;
  transfer.message = compose_mail(m, attached, new_boundary());
  transfer.limits = limits_;
  transfer.progress = progress;
  if (progress) progress->total = static_cast<long long>(transfer.message.size());

  const CurlLibrary& lib = curl();
  Easy easy(lib.easy_init());
  if (!easy) throw MailError(Txt::MsgMailNoClient, {});
  CURL* c = easy.get();

  char error_text[CURL_ERROR_SIZE] = "";
  check(lib.easy_setopt(c, CURLOPT_ERRORBUFFER, error_text));
  const bool tls = server.security == SmtpSecurity::Tls;
  const std::string url =
      (tls ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
  check(lib.easy_setopt(c, CURLOPT_URL, url.c_str()));
  check(lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps"));
  // STARTTLS is required, never optional: a server that drops it must not get the password.
  const long use_ssl = server.security == SmtpSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL;
  check(lib.easy_setopt(c, CURLOPT_USE_SSL, use_ssl));
  if (!ca_file_.empty()) check(lib.easy_setopt(c, CURLOPT_CAINFO, ca_file_.c_str()));
  if (!server.user.empty()) {
    check(lib.easy_setopt(c, CURLOPT_USERNAME, server.user.c_str()));
    check(lib.easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str()));
  }
  check(lib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  check(lib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_ms));
  // curl waits for the final reply after the message outside the watch below: its own
  // limit on a reply is the time a server that has the whole message gets to confirm it.
  check(lib.easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, (limits_.confirm_ms + 999) / 1000));

  check(lib.easy_setopt(c, CURLOPT_NOPROGRESS, 0L));
  check(lib.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, watch));
  check(lib.easy_setopt(c, CURLOPT_XFERINFODATA, &transfer));
  check(lib.easy_setopt(c, CURLOPT_VERBOSE, 1L));
  check(lib.easy_setopt(c, CURLOPT_DEBUGFUNCTION, record_replies));
  check(lib.easy_setopt(c, CURLOPT_DEBUGDATA, &transfer));

  const std::string mail_from = "<" + m.from + ">";
  check(lib.easy_setopt(c, CURLOPT_MAIL_FROM, mail_from.c_str()));
  List rcpt;
  for (const std::string& r : recipients) append(rcpt, "<" + r + ">");
  check(lib.easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get()));

  check(lib.easy_setopt(c, CURLOPT_UPLOAD, 1L));
  check(lib.easy_setopt(c, CURLOPT_READFUNCTION, give_message));
  check(lib.easy_setopt(c, CURLOPT_READDATA, &transfer));
  check(lib.easy_setopt(c, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(transfer.message.size())));

  const CURLcode result = lib.easy_perform(c);
  if (result != CURLE_OK)
    fail(transfer, result, error_text[0] ? error_text : lib.easy_strerror(result), server);
}
