#include "ui/program.h"

#include <QTimer>

#include "config/drive_list.h"
#include "config/language.h"
#include "config/reference_update.h"
#include "config/settings.h"
#include "platform/curl_downloader.h"
#include "platform/mounted_drives.h"
#include "platform/system_time_zone.h"
#include "shell/mail_window_logic.h"
#include "platform/desktop_file_opener.h"
#include "platform/smtp_mail_sender.h"
#include "model/version.h"
#include "session/reference_files.h"
#include "logging/partial_calls.h"
#include "shell/call_aid_files.h"
#include "shell/log_window_logic.h"
#include "shell/start_window_logic.h"
#include "ui/about_box.h"
#include "ui/first_paint.h"
#include "ui/guarded.h"
#include "ui/keyring_password_store.h"
#include "ui/language_apply.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qt_text.h"
#include "ui/qt_translations.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui/typed_letter_guard.h"
#include "ui/window_place.h"

// Both reference downloads of one update together.
constexpr std::chrono::seconds kUpdateTimeBudget{10};

static void load_resources() { Q_INIT_RESOURCE(resources); }

namespace {
// The real service where the caller gave none.
template <typename Real, typename Base>
void fill(Base*& service, std::unique_ptr<Base>& owner) {
  if (service) return;
  owner = std::make_unique<Real>();
  service = owner.get();
}
template <typename Real, typename Base>
void fill(const Base*& service, std::unique_ptr<Base>& owner) {
  if (service) return;
  owner = std::make_unique<Real>();
  service = owner.get();
}
}  // namespace

Program::Program(const ProgramFolders& folders, const Clock& clock, Services services)
    : session_(clock), services_(services) {
  load_resources();
  fill<SmtpMailSender>(services_.sender, own_sender_);
  fill<DesktopFileOpener>(services_.opener, own_opener_);
  fill<CurlDownloader>(services_.downloader, own_downloader_);
  fill<SystemTimeZone>(services_.zone, own_zone_);
  fill<MountedDrives>(services_.drives, own_drives_);
  fill<KeyringPasswordStore>(services_.passwords, own_passwords_);
  start_ = std::make_unique<StartWindow>(session_, view_);
  start_window_create(session_, folders, *services_.zone, *services_.drives, &view_);
  // The country file is read once the window is seen, or before a first action needs it.
  run_guarded(view_, session_.textes, [&] { ready_ = log_window_prepare(session_, view_); });
  start_->beforeAction = [this] { loadCountries(); };
  run_guarded(view_, session_.textes, [&] { Lit_config(session_, view_); });
  if (!session_.files.Dernier_fichier.empty()) readCountriesAhead();  // welcome back
  // Built again now that the language file has given the drive type names.
  Liste_lecteurs(session_, *services_.drives);
  place_window(*start_, session_.geometry.form2);
  view_.setParentWindow(start_.get());
  view_.setLanguageTexts(&session_.textes);
  qt_texts_ = new QtTranslations(this);
  new TypedLetterGuard(session_, view_, this);
  // The toolkit's texts follow each change of language (a flag, a loaded work file), and
  // with them the names of the keys in the log window's tips.
  auto follow_language = [this] {
    if (qt_texts_->follow(language_locale(session_.station.langue)) && log_) log_->showKeys();
    // The backup drives' types and the update's line in the language chosen.
    if (shown_language_ != session_.station.langue) {
      const bool first = shown_language_ == 0;
      shown_language_ = session_.station.langue;
      if (!first && update_) {
        Liste_lecteurs(session_, *services_.drives);
        showUpdateReport();
      }
    }
    if (about_) showAboutTexts();
  };
  follow_language();
  connect(&view_, &QtView::changed, this, follow_language);

  connect(start_.get(), &StartWindow::handOver, this, &Program::showLogWindow);
  // The reference files are refreshed in the background whenever the start window comes
  // back; the report shows in the start window once the downloads have ended.
  update_ = std::make_unique<ReferenceUpdateRunner>(*services_.downloader, kUpdateTimeBudget);
  update_->onFinished = [this](const std::string& report) {
    start_->showUpdateReport(interfaceText(session_.textes, report));
  };
  connect(start_.get(), &StartWindow::activatedFromOutside, this, [this] {
    if (!finished_start_up_) {  // nothing goes to the network before the window is seen
      update_pending_ = true;
      return;
    }
    startUpdate();
  });
  // Closing the start window ends the program: unsaved contacts are offered for saving.
  start_->mayClose = [this] {
    return (log_ && log_->closedForGood()) || Peut_fermer_accueil(session_, view_);
  };
  connect(start_.get(), &StartWindow::exitRequested, this, [this] {
    if (finishing_) return;
    finishing_ = true;
    Q_EMIT finished();
  });
  // What the start window does not need is made once it has been seen.
  after_first_paint(start_.get(), [this] { finishStartUp(); });
}

void Program::startUpdate() {
  if (update_->start(reference_downloads(session_))) showUpdateReport();
}

void Program::showUpdateReport() {
  const LanguageTexts& t = session_.textes;
  if (update_->running())
    start_->showUpdateReport(interfaceText(t, t.text(Txt::MsgUpdateRunning)));
  else if (!update_->lastDownloads().empty())
    start_->showUpdateReport(interfaceText(
        t, reference_update_report(update_->lastDownloads(), update_->lastResults(), &t)));
}

void Program::showAboutTexts() {
  const LanguageTexts& t = session_.textes;
  about_->setLayoutText(interfaceText(t, layout_description(session_.files, t)));
  apply_program_texts(about_.get(), t, "Form3");
}

void Program::readCountriesAhead() {
  if (countries_loaded_ || countries_read_.valid()) return;
  countries_read_ =
      std::async(std::launch::async, read_country_file, country_file_path(session_.files));
}

void Program::loadCountries() {
  if (countries_loaded_) return;
  countries_loaded_ = true;
  run_guarded(view_, session_.textes, [&] {
    if (countries_read_.valid())
      install_country_file(session_, view_, countries_read_.get());
    else
      Charge_pays(session_, view_);
  });
  start_->refresh();  // its list of countries
}

void Program::loadMasterList() {
  if (!master_list_) {
    master_list_ = std::make_unique<MasterListLoader>(services_.master_list_reader);
    master_list_->onLoaded = [this](MasterListRead read) {
      run_guarded(view_, session_.textes, [&] {
        install_master_list(session_, view_, std::move(read));
        look_up_partials_again(session_);  // the call being typed meets the list
      });
      if (log_) log_->refresh();
    };
  }
  master_list_->start(Chemin_master(session_.files));
}

void Program::finishStartUp() {
  if (finished_start_up_) return;
  finished_start_up_ = true;
  // The master list of calls and the call history serve the log window alone; the list's
  // index is built while the log window is made and used.
  loadMasterList();
  loadCountries();
  run_guarded(view_, session_.textes, [&] { Charge_historique(session_, view_); });
  log_ = std::make_unique<LogWindow>(session_, view_);
  log_->setFileOpener(*services_.opener);
  mail_ = std::make_unique<MailWindow>(session_, view_, *log_->clock(), *services_.sender,
                                       *services_.opener, *services_.passwords);
  about_ = std::make_unique<AboutBox>();
  about_->setVersionText(toQt("V " + Version_programme()));
  showAboutTexts();
  place_window(*log_, session_.geometry.form_main);
  place_window(*about_, session_.geometry.form3);
  place_window(*mail_, session_.geometry.form_mail);
  log_->applyGridLayout();
  log_->applyRadioSettings();
  log_->showKeys();
  log_->refresh();
  connect(log_.get(), &LogWindow::backToStart, this, &Program::showStartWindow);
  connect(log_.get(), &LogWindow::aboutRequested, this, [this] { about_->exec(); });
  connect(log_.get(), &LogWindow::mailRequested, this, [this] {
    if (!SpeedButton_infoMailClick(session_, view_)) return;
    mail_->show();
    mail_->raise();
    mail_->activateWindow();
  });
  connect(log_.get(), &LogWindow::closed, this, [this] {
    // Quitting from the log window also closes the start window, which ends the program.
    start_->close();
  });
  if (started_) log_->clock()->start();
  if (update_pending_) {
    update_pending_ = false;
    startUpdate();
  }
}

LogWindow& Program::logWindow() {
  finishStartUp();
  return *log_;
}

AboutBox& Program::aboutBox() {
  finishStartUp();
  return *about_;
}

MailWindow& Program::mailWindow() {
  finishStartUp();
  return *mail_;
}

Program::~Program() {
  if (log_) log_->clock()->stop();
}

void Program::start(const std::string& work_file) {
  if (!work_file.empty()) readCountriesAhead();
  start_->show();  // brought up to date as it shows
  started_ = true;
  if (log_) log_->clock()->start();
  if (!work_file.empty()) {
    loadCountries();
    run_guarded(view_, session_.textes,
                [&] { SpeedButton_fichier_chargerClick(session_, view_, work_file); });
    start_->refresh();
  } else if (!session_.files.Dernier_fichier.empty()) {
    // Welcome back: the last run's log, OK one key away.
    loadCountries();
    bool reopened = false;
    run_guarded(view_, session_.textes,
                [&] { reopened = Rouvre_dernier_fichier(session_, view_); });
    if (reopened) start_->offerOk();
    start_->refresh();
  }
}

void Program::showLogWindow() {
  finishStartUp();
  start_->hide();
  view_.setParentWindow(log_.get());
  log_->show();
  log_->refresh();
}

void Program::showStartWindow() {
  log_->hide();
  view_.setParentWindow(start_.get());
  start_->show();  // brought up to date as it shows
}
