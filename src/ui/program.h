#pragma once
#include <QObject>
#include <future>
#include <memory>
#include <string>

#include "model/program_layout.h"
#include "session/reference_files.h"
#include "session/session.h"
#include "ui/master_list_loader.h"
#include "ui/qt_view.h"

class AboutBox;
class Clock;
class Downloader;
class DriveSource;
class FileOpener;
class MailSender;
class MailWindow;
class PasswordStore;
class ReferenceUpdateRunner;
class TimeZone;
class LogWindow;
class StartWindow;

// The services the program reaches the outside through; a null one is the real one.
struct ProgramServices {
  MailSender* sender = nullptr;
  FileOpener* opener = nullptr;
  Downloader* downloader = nullptr;
  const TimeZone* zone = nullptr;
  const DriveSource* drives = nullptr;
  PasswordStore* passwords = nullptr;
  // How the master list is read on its worker thread; null: read_master_list.
  MasterListLoader::Reader master_list_reader;
};

// The running program: its one session and its windows, created in their order.
class Program : public QObject {
  Q_OBJECT
 public:
  using Services = ProgramServices;
  Program(const ProgramFolders& folders, const Clock& clock, Services services = {});
  ~Program() override;

  // False when the reference files are missing: the program cannot start.
  bool ready() const { return ready_; }
  // Shows the start window; with a work file, the window shows it loaded, as its Load
  // button would; without one, the work file of the last run when the settings name one.
  void start(const std::string& work_file = {});

  Session& session() { return session_; }
  QtView& view() { return view_; }
  StartWindow& startWindow() { return *start_; }
  // Made after the start window's first paint, or when first asked for.
  LogWindow& logWindow();
  AboutBox& aboutBox();
  MailWindow& mailWindow();
  ReferenceUpdateRunner& referenceUpdate() { return *update_; }
  // The master list is being read (from the start window's first paint): partial calls
  // come from the log alone until it is in place.
  bool masterListLoading() const { return master_list_ && master_list_->loading(); }

 Q_SIGNALS:
  void finished();

 private:
  void showLogWindow();
  void showStartWindow();
  // The log and mail windows and what only they need.
  void finishStartUp();
  void loadCountries();
  // A start that loads a work file counts its log with the countries before the start
  // window's first paint: the country file is parsed on a worker meanwhile, beside the
  // placing and showing of the window. Other starts read it once the window is seen.
  void readCountriesAhead();
  // Reads the master list on a worker; the partial calls follow once it is in place.
  void loadMasterList();
  // The about box's texts in the interface language.
  void showAboutTexts();
  void startUpdate();
  // The update's line in the start window, in the interface language.
  void showUpdateReport();

  Session session_;
  QtView view_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<LogWindow> log_;
  std::unique_ptr<MailSender> own_sender_;
  std::unique_ptr<FileOpener> own_opener_;
  std::unique_ptr<Downloader> own_downloader_;
  std::unique_ptr<TimeZone> own_zone_;
  std::unique_ptr<DriveSource> own_drives_;
  std::unique_ptr<PasswordStore> own_passwords_;
  Services services_;
  std::unique_ptr<ReferenceUpdateRunner> update_;
  std::unique_ptr<MasterListLoader> master_list_;
  // The country file parsed ahead (see readCountriesAhead), put in place on the window
  // thread when first needed.
  std::future<CountryFileRead> countries_read_;
  std::unique_ptr<MailWindow> mail_;
  std::unique_ptr<AboutBox> about_;
  bool ready_ = false;
  bool finishing_ = false;
  bool started_ = false;
  bool finished_start_up_ = false;
  bool countries_loaded_ = false;
  bool update_pending_ = false;
  class QtTranslations* qt_texts_ = nullptr;
  int shown_language_ = 0;  // the interface language the windows were last shown in
};
