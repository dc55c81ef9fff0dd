/*
 * Tests the mail window's logic: the mail button opens it only when the sender's address, server
 * and port are usable, Prepare_mail writes the Cabrillo log and builds the form and its
 * MailMessage, and Button_envoiClick sends through a MailSender and reports the result. The fake
 * view, host and sender push into one shared Events list, so each test can check the order of
 * timer stops and starts, messages, sends and closing. The fixture names F6XXX.160 in a temporary
 * program folder, sets the station's mail data with an offset of -60 minutes, and gives the start
 * window another server and port. Tests that send or edit the recipient call Prepare_mail first,
 * because it fills form.message, which the later calls read and change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "shell/mail_window_logic.h"
#include "shell/mail_window_host.h"
#include "model/file_locations.h"
#include "model/io_error.h"
#include "session/session.h"
#include "ports/file_opener.h"
#include "ports/password_store.h"
#include "mail/mail_sender.h"
#include "config/language.h"
#include "support/scripted_view.h"
#include "support/shared_words.h"
#include "support/temp_dir.h"

namespace {

// These texts are compared byte for byte with what the view receives, so they are kept in the
// program's code page.
const char* const kIncomplete =
    "Les donn\xE9" "es fournies (EMail, SMTP, Port) ne permettent pas d'envoyer votre compte "
    "rendu\n\rUtilisez votre propre gestionaire d'emails";
const char* const kBadRecipient =
    "L'adresse du destinataire (le correcteur) ne semble pas valide.";
const char* const kBadSender =
    "Vore adresse n'est pas valide \n\rEnvoyez votre fichier Cabrillo au correcteur avec "
    "votre propre gestionaire d'email";
const char* const kSent = "Vos fichiers compte rendu ont \xE9t\xE9 envoy\xE9s au correcteur.";
const char* const kNotSent = "L'envoi n'a pas pu se faire.";

using Events = std::vector<std::string>;

// Records messages and the busy cursor into the shared event list as well.
struct EventView : ScriptedView {
  explicit EventView(Events& e) : events(e) {}
  Events& events;
  // Each override calls the ScriptedView base first, so its own infos, errors and busy_depth still
  // fill alongside the event list.
  void showError(const std::string& t) override {
    ScriptedView::showError(t);
    events.push_back("error: " + t);
  }
  void showInfo(const std::string& t) override {
    ScriptedView::showInfo(t);
    events.push_back("info: " + t);
  }
  void setBusy(bool busy) override {
    ScriptedView::setBusy(busy);
    events.push_back(busy ? "busy" : "normal cursor");
  }
};

struct FakeHost : MailWindowHost {
  explicit FakeHost(Events& e) : events(e) {}
  Events& events;
  // Starts true, so a test can check that the timer ends up running again after a stop.
  bool timer_running = true;
  void stopTimer() override {
    timer_running = false;
    events.push_back("stop timer");
  }
  void startTimer() override {
    timer_running = true;
    events.push_back("start timer");
  }
  void closeMailWindow() override { events.push_back("close"); }
};

struct FakeSender : MailSender {
  explicit FakeSender(Events& e) : events(e) {}
  Events& events;
  std::vector<SmtpServer> servers;
  std::vector<MailMessage> sent;
  // When empty, the send succeeds.
  std::function<void()> fail;
  // The server is recorded before the optional failure runs, so a send that throws still shows
  // which server it tried; only sends that succeed reach sent.
  void send(const SmtpServer& server, const MailMessage& m, SendProgress*) override {
    events.push_back("send");
    servers.push_back(server);
    if (fail) fail();
    sent.push_back(m);
  }
};

struct FakeOpener : FileOpener {
  std::vector<std::string> opened;
  void openFile(const std::string& path) override { opened.push_back(path); }
};

// Members are initialised in the order declared: the clock comes before the session that takes it,
// and events before the view, host and sender that keep a reference to it.
struct MailWindowTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  Events events;
  EventView view{events};
  FakeHost host{events};
  FakeSender sender{events};
  MailForm form;
  TempDir dir;

  void SetUp() override {
    set_program_folder(s.files, dir.path());
    Nomme_fichier(s.files, dir.file("F6XXX.160"));
    s.station.indicatif = "F6XXX";
    s.station.email_envoi = "f6xxx@example.org";
    s.station.smtp = "smtp.example.org";
    s.station.port = "25";
    s.station.decalage_utc_minutes = -60;  // UTC+1
    // The start window's server and port differ from the station's, so the send test can tell
    // which pair is used.
    s.start.Edit_smtp = "relay.example.org";
    s.start.Edit_port = "2525";
  }
};

// Only the first case opens the window; an address without a dot after the @, or any empty field,
// shows the incomplete-data message instead.
TEST_F(MailWindowTest, MailButtonOpensTheWindowOnlyWithCompleteData) {
  const struct Case {
    const char* email;
    const char* smtp;
    const char* port;
    bool opens;
  } cases[] = {
      {"f6xxx@example.org", "smtp.example.org", "25", true},
      {"f6xxx@example", "smtp.example.org", "25", false},
      {"", "smtp.example.org", "25", false},
      {"f6xxx@example.org", "", "25", false},
      {"f6xxx@example.org", "smtp.example.org", "", false},
  };
  for (const Case& c : cases) {
    // A new view for each case, so its infos hold only that case's message.
    ScriptedView v;
    s.station.email_envoi = c.email;
    s.station.smtp = c.smtp;
    s.station.port = c.port;
    EXPECT_EQ(SpeedButton_infoMailClick(s, v), c.opens) << c.email << c.smtp << c.port;
    EXPECT_EQ(v.infos, c.opens ? std::vector<std::string>{} : std::vector<std::string>{kIncomplete});
  }
}

TEST_F(MailWindowTest, PreparationWritesTheLogAndBuildsTheMessage) {
  clock.time = LocalTime{Date{2026, 12, 6}, 22, 34, 5};
  Prepare_mail(s, form, view, host);

  // The Cabrillo log takes the work file's name with .LOG, in the same folder: F6XXX.160 gives
  // F6XXX.LOG.
  const std::string log_path = dir.file("F6XXX.LOG");
  EXPECT_EQ(s.files.Chemin_cabrillo, log_path);
  EXPECT_TRUE(std::filesystem::exists(log_path));

  EXPECT_EQ(form.Panel_DE, "f6xxx@example.org");
  EXPECT_EQ(form.Edit_Ad_Destinataire, kAdresse_correcteur);
  EXPECT_EQ(form.Destinataire, kAdresse_correcteur);
  EXPECT_FALSE(form.Label_erreur_visible);
  EXPECT_EQ(form.Panel_CC, "f6xxx@example.org");
  EXPECT_EQ(form.Panel_objet, "KOVA 160z  F6XXX");
  // The attachment panel shows only the file name, after eight spaces, not its path.
  EXPECT_EQ(form.Panel_PJ, "        F6XXX.LOG");
  EXPECT_EQ(form.Memo1, (std::vector<std::string>{
                            " Fichiers compte rendu du concours KOVA 160D    ", "06/12/2026",
                            "73 de F6XXX"}));

  const MailMessage& m = form.message;
  EXPECT_EQ(m.from, "f6xxx@example.org");
  EXPECT_EQ(m.reply_to, std::vector<std::string>{"f6xxx@example.org"});
  EXPECT_EQ(m.to, std::vector<std::string>{kAdresse_correcteur});
  EXPECT_EQ(m.cc, std::vector<std::string>{"f6xxx@example.org"});
  ASSERT_TRUE(m.date.has_value());
  // Local 22:34:05 with the offset of -60 minutes gives the zone +0100.
  EXPECT_EQ(format_mail_date(*m.date), "Sun, 06 Dec 2026 22:34:05 +0100");
  EXPECT_EQ(m.attachment, log_path);
  EXPECT_EQ(m.subject, "KOVA 160z  F6XXX");
  EXPECT_EQ(m.body, form.Memo1);

  EXPECT_TRUE(view.infos.empty());
  EXPECT_TRUE(view.errors.empty());
  // Preparation shows nothing and stops the timer only while it works.
  EXPECT_EQ(events, (Events{"stop timer", "start timer"}));
}

// The zone is the offset's opposite in hours and minutes: -330 gives +0530, 210 gives -0330 and
// -345 gives +0545.
TEST_F(MailWindowTest, DateHeaderCarriesTheWholeZone) {
  const struct Case {
    int decalage_minutes;
    const char* date;
  } cases[] = {
      {-330, "Sun, 06 Dec 2026 22:34:05 +0530"},
      {210, "Sun, 06 Dec 2026 22:34:05 -0330"},
      {-345, "Sun, 06 Dec 2026 22:34:05 +0545"},
      {0, "Sun, 06 Dec 2026 22:34:05 +0000"},
  };
  clock.time = LocalTime{Date{2026, 12, 6}, 22, 34, 5};
  for (const Case& c : cases) {
    s.station.decalage_utc_minutes = c.decalage_minutes;
    Prepare_mail(s, form, view, host);
    ASSERT_TRUE(form.message.date.has_value());
    EXPECT_EQ(format_mail_date(*form.message.date), c.date);
  }
}

TEST_F(MailWindowTest, MemoEditsDoNotReachThePreparedMessage) {
  Prepare_mail(s, form, view, host);
  form.Memo1.push_back("a line typed later");
  // The message body is copied when the message is prepared, so a line added to the memo
  // afterwards leaves it at three lines.
  EXPECT_EQ(form.message.body.size(), 3u);
}

TEST_F(MailWindowTest, RecipientEditsReplaceTheRecipientOnlyWhenValid) {
  Prepare_mail(s, form, view, host);

  form.Edit_Ad_Destinataire = "checker@example.net";
  Edit_Ad_DestinataireChange(form);
  EXPECT_FALSE(form.Label_erreur_visible);
  EXPECT_EQ(form.message.to, std::vector<std::string>{"checker@example.net"});

  // With no dot after the @ the address is refused: the error label shows and Destinataire follows
  // the edit, but the message keeps the last valid recipient.
  form.Edit_Ad_Destinataire = "checker@example";
  Edit_Ad_DestinataireChange(form);
  EXPECT_TRUE(form.Label_erreur_visible);
  EXPECT_EQ(form.Destinataire, "checker@example");
  EXPECT_EQ(form.message.to, std::vector<std::string>{"checker@example.net"});

  // Coming back to the window prepares it again: the committee's address returns.
  Prepare_mail(s, form, view, host);
  EXPECT_EQ(form.Edit_Ad_Destinataire, kAdresse_correcteur);
  EXPECT_FALSE(form.Label_erreur_visible);
  EXPECT_EQ(form.message.to, std::vector<std::string>{kAdresse_correcteur});
}

TEST_F(MailWindowTest, InvalidCommitteeAddressStopsAfterSenderAndReplyTo) {
  // An address the check refuses, so preparation shows the bad-recipient info between the timer's
  // stop and start.
  form.Adresse_correcteur = "logs@localhost";
  Prepare_mail(s, form, view, host);

  EXPECT_TRUE(form.Label_erreur_visible);
  EXPECT_EQ(form.message.from, "f6xxx@example.org");
  EXPECT_EQ(form.message.reply_to, std::vector<std::string>{"f6xxx@example.org"});
  // Everything after the sender and reply-to is left empty.
  EXPECT_TRUE(form.message.to.empty());
  EXPECT_TRUE(form.message.cc.empty());
  EXPECT_FALSE(form.message.date.has_value());
  EXPECT_TRUE(form.message.attachment.empty());
  EXPECT_TRUE(form.message.subject.empty());
  EXPECT_TRUE(form.message.body.empty());
  EXPECT_EQ(events, (Events{"stop timer", "info: " + std::string(kBadRecipient), "start timer"}));
}

TEST_F(MailWindowTest, FailedCabrilloWriteLeavesTheClockRunning) {
  // The folder does not exist, so writing the Cabrillo log throws IoError; the host's timer is
  // still started again before the exception leaves.
  Nomme_fichier(s.files, dir.file("no-such-folder/F6XXX.160"));
  EXPECT_THROW(Prepare_mail(s, form, view, host), IoError);
  EXPECT_TRUE(host.timer_running);
  EXPECT_EQ(events, (Events{"stop timer", "start timer"}));
}

TEST_F(MailWindowTest, SendingUsesTheStartWindowServerAndClosesTheWindow) {
  Prepare_mail(s, form, view, host);
  events.clear();
  Button_envoiClick(s, form, view, host, sender);

  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.servers[0].host, "relay.example.org");
  // The port comes from the start window's text 2525, not the station's 25.
  EXPECT_EQ(sender.servers[0].port, 2525);
  EXPECT_EQ(sender.sent[0].to, form.message.to);
  EXPECT_EQ(sender.sent[0].attachment, s.files.Chemin_cabrillo);
  // The clock keeps running while the message goes.
  EXPECT_EQ(events, (Events{"send", "info: " + std::string(kSent), "close"}));
  // No setBusy call is left unmatched after the send.
  EXPECT_EQ(view.busy_depth, 0);
}

TEST_F(MailWindowTest, InvalidSenderSendsNothingAndKeepsTheWindowOpen) {
  Prepare_mail(s, form, view, host);
  events.clear();
  // An address without an @ is refused before any server is tried, and the window does not close.
  s.station.email_envoi = "f6xxx.example.org";
  Button_envoiClick(s, form, view, host, sender);
  EXPECT_TRUE(sender.servers.empty());
  EXPECT_EQ(events, (Events{"info: " + std::string(kBadSender)}));
}

// A failed send leaves the window open: the reason is shown in it in the interface
// language, the recipient and the login stay as the operator left them, and a second send
// goes once the fault is mended.
TEST_F(MailWindowTest, FailedSendShowsTheReasonAndKeepsTheWindowForAnotherTry) {
  // The texts as each language file writes them, in its code page.
  const struct Case {
    // The port text for the start window: 25a, an empty text and 70000 are all refused before
    // reaching the sender, with a reason in the case's language.
    const char* port;
    std::function<void()> fail;
    const char* reason;
    bool reaches_sender;
    int langue;
    // Null when only the presence of the reason in the status line is checked.
    const char* status;
    const char* not_sent;
    const char* sent;
  } cases[] = {
      {"2525", [] { throw MailError("Couldn't connect to server"); },
       "Couldn't connect to server", true, 1,
       "L'envoi n'a pas pu se faire : Couldn't connect to server. Corrigez puis envoyez \xE0 "
       "nouveau.",
       kNotSent, kSent},
      {"2525", [] { throw std::runtime_error("unexpected."); }, "unexpected.", true, 2,
       "The mail could not be sent: unexpected. Correct it and send again.",
       "The mail could not be sent.", "Your log files have been sent to the log checker."},
      {"25a", nullptr, "Ung\xFCltiger SMTP-Port: '25a' ist keine Portnummer", false, 3,
       "Die Mail konnte nicht gesendet werden: Ung\xFCltiger SMTP-Port: '25a' ist keine "
       "Portnummer. Korrigieren und erneut senden.",
       "Die E-Mail konnte nicht gesendet werden.",
       "Ihre Logdateien wurden an den Logpr\xFC" "fer gesendet."},
      {"", nullptr, "Ongeldige SMTP-poort: '' is geen poortnummer", false, 4, nullptr,
       "De e-mail kon niet worden verzonden.",
       "Uw logbestanden zijn naar de logcontroleur verzonden."},
      {"70000", nullptr, "\xC9rv\xE9nytelen SMTP-port: a(z) '70000' nem portsz\xE1m", false, 5,
       nullptr, "Az e-mailt nem siker\xFClt elk\xFCldeni.",
       "A napl\xF3" "f\xE1jlokat elk\xFCldt\xFCk a napl\xF3" "ellen\xF5rnek."},
  };
  // The language files come from the source tree's data folder.
  s.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  for (const Case& c : cases) {
    ScriptedView quiet;
    // The quiet view keeps the language load's messages out of the event list.
    ASSERT_TRUE(choose_language(s, quiet, c.langue));
    Prepare_mail(s, form, view, host);
    form.Edit_Ad_Destinataire = "checker@example.net";
    Edit_Ad_DestinataireChange(form);
    // The login, recipient and password set here must all survive the failed send.
    Utilisateur_change(s, form, "login-f6xxx");
    form.Mot_de_passe = "pw";
    events.clear();
    sender.fail = c.fail;
    s.start.Edit_port = c.port;
    Button_envoiClick(s, form, view, host, sender);
    Events expected;
    if (c.reaches_sender) expected.push_back("send");
    // A failure shows its reason as an error, then the not-sent info, and never closes the window.
    for (std::string e : {"error: " + std::string(c.reason), "info: " + std::string(c.not_sent)})
      expected.push_back(e);
    EXPECT_EQ(events, expected) << c.port;
    EXPECT_TRUE(host.timer_running);
    if (c.status) {
      EXPECT_EQ(form.Label_statut, c.status) << c.port;
    }
    EXPECT_NE(form.Label_statut.find(c.reason), std::string::npos) << form.Label_statut;
    EXPECT_EQ(form.message.to, std::vector<std::string>{"checker@example.net"});
    EXPECT_EQ(form.Utilisateur, "login-f6xxx");
    EXPECT_EQ(form.Mot_de_passe, "pw");

    // Mended, the same form sends: the window closes and the reason is gone.
    events.clear();
    // The fault is mended: no failure and a valid port, so the same form sends and the status line
    // is emptied.
    sender.fail = nullptr;
    s.start.Edit_port = "2525";
    Button_envoiClick(s, form, view, host, sender);
    EXPECT_EQ(events, (Events{"send", "info: " + std::string(c.sent), "close"})) << c.port;
    EXPECT_EQ(sender.sent.back().to, std::vector<std::string>{"checker@example.net"});
    EXPECT_TRUE(form.Label_statut.empty());
  }
}

TEST_F(MailWindowTest, AttachmentPictureOpensTheLogAndCancelClosesAndSavesSettings) {
  Prepare_mail(s, form, view, host);
  FakeOpener opener;
  // The attachment picture opens the Cabrillo log that preparation wrote.
  Image1Click(s, opener);
  EXPECT_EQ(opener.opened, std::vector<std::string>{dir.file("F6XXX.LOG")});

  events.clear();
  // Cancel closes the window and writes KOVA_160.ini into the program folder.
  BitBtn_annulerClick(s, host);
  EXPECT_EQ(events, Events{"close"});
  EXPECT_TRUE(std::filesystem::exists(dir.file("KOVA_160.ini")));
}

struct FakeStore : PasswordStore {
  bool available = true;
  std::map<std::string, std::string> kept;
  // An account the store never took reads as an empty password.
  std::string read(const std::string& a) override { return kept.count(a) ? kept[a] : ""; }
  // When no keyring is available, nothing is stored and the reason no keyring is handed back.
  bool write(const std::string& a, const std::string& p, std::string& reason) override {
    if (!available) reason = "no keyring";
    else kept[a] = p;
    return available;
  }
  void forget(const std::string& a) override { kept.erase(a); }
};

// The sender's reason, the server's reply quoted in it, the failure and the keyring's
// warning read in the interface language, in its code page.
TEST_F(MailWindowTest, WhatComesOfASendIsToldInTheInterfaceLanguage) {
  // The language files are copied into the session's language folder, so Charge_langue can load
  // them.
  std::filesystem::copy(KOVA_SOURCE_DIR "/data/Langues", s.files.Dossier_langues,
                        std::filesystem::copy_options::recursive);
  const struct Case {
    int langue;
    const char* refused;      // the login refused, the server's reply after it
    const char* not_sent;
    const char* not_kept;     // the start of the keyring's warning
  } cases[] = {
      {2,
       "The server relay.example.org:2525 refused the login (user name or password). The "
       "server replied: '535 bad credentials'",
       "The mail could not be sent.", "The password was not remembered"},
      {3,
       "Der Server relay.example.org:2525 hat die Anmeldung abgelehnt (Benutzername oder "
       "Passwort). Der Server antwortete: '535 bad credentials'",
       "Die E-Mail konnte nicht gesendet werden.", "Das Passwort wurde nicht gespeichert"},
      {5,
       "A(z) relay.example.org:2525 kiszolg\u00e1l\u00f3 elutas\u00edtotta a "
       "bejelentkez\u00e9st (felhaszn\u00e1l\u00f3n\u00e9v vagy jelsz\u00f3). A "
       "kiszolg\u00e1l\u00f3 v\u00e1lasza: '535 bad credentials'",
       "Az e-mailt nem siker\u00fclt elk\u00fcldeni.",
       "A jelsz\u00f3t nem siker\u00fclt megjegyezni"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langue);
    s.station.langue = c.langue;
    // Charge_langue loads the language given by station.langue, and the following expected texts
    // change with it.
    ASSERT_TRUE(Charge_langue(s, view));
    Prepare_mail(s, form, view, host);
    events.clear();
    // The error carries a text id, its argument and the server's reply; the shown error puts them
    // together in the loaded language.
    sender.fail = [] {
      throw MailError(Txt::MsgMailLoginRefused, {"relay.example.org:2525"}, "535 bad credentials");
    };
    Button_envoiClick(s, form, view, host, sender);
    std::vector<std::string> shown;
    // Shown texts are in the language's code page and are turned into UTF-8 to compare with the
    // literals.
    for (const std::string& e : events) shown.push_back(utf8_of(e, s.textes.code_page));
    // The window stays open for the operator to correct the login and send again.
    EXPECT_EQ(shown, (std::vector<std::string>{"send", std::string("error: ") + c.refused,
                                               std::string("info: ") + c.not_sent}));

    FakeStore store;
    store.available = false;
    form.Mot_de_passe = "secret";
    form.Memoriser = true;
    view.infos.clear();
    Garde_mot_de_passe(s, form, store, view);
    ASSERT_EQ(view.infos.size(), 1u);
    const std::string warning = utf8_of(view.infos[0], s.textes.code_page);
    // rfind from position 0 returning 0 means the warning starts with the expected text.
    EXPECT_EQ(warning.rfind(c.not_kept, 0), 0u) << warning;
    EXPECT_NE(warning.find("(no keyring)"), std::string::npos) << warning;
  }
}

// The password is kept only when asked, in the keyring; without one the operator is told.
TEST_F(MailWindowTest, PasswordKeptOnlyWhenAskedAndOnlyInTheKeyring) {
  const struct Case {
    bool memoriser;
    bool available;
    bool kept;
    bool told;
  } cases[] = {
      {true, true, true, false},
      {false, true, false, false},
      {true, false, false, true},
  };
  for (const Case& c : cases) {
    FakeStore store;
    store.available = c.available;
    store.kept["f6xxx@example.org@relay.example.org:2525"] = "old";
    Prepare_mail(s, form, view, host);
    form.Mot_de_passe = "";
    // Reading a stored password fills the field and ticks Memoriser.
    Lit_mot_de_passe(s, form, store);
    EXPECT_EQ(form.Mot_de_passe, "old");
    EXPECT_TRUE(form.Memoriser);
    form.Mot_de_passe = "new";
    form.Memoriser = c.memoriser;
    view.infos.clear();
    Garde_mot_de_passe(s, form, store, view);
    const bool has_new = store.kept.count("f6xxx@example.org@relay.example.org:2525") &&
                         store.kept["f6xxx@example.org@relay.example.org:2525"] == "new";
    EXPECT_EQ(has_new, c.kept) << c.memoriser << c.available;
    // Unticking removes the stored entry, so the store ends empty.
    if (!c.memoriser) {
      EXPECT_TRUE(store.kept.empty()) << "unticked: forgotten";
    }
    // Only the case without a keyring tells the operator, with one info.
    ASSERT_EQ(view.infos.size(), c.told ? 1u : 0u);
    if (c.told) {
      // Windows-1252, as every text the program shows, and with the keyring's reason.
      EXPECT_NE(view.infos[0].find("n'a pas \xE9t\xE9 m\xE9moris\xE9"), std::string::npos)
          << view.infos[0];
      EXPECT_NE(view.infos[0].find("(no keyring)"), std::string::npos) << view.infos[0];
    }
  }
}

}  // namespace
