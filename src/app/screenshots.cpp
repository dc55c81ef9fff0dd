// Saves a PNG of each window, filled with a small demo log, into the folder given as the
// first argument; the second is the interface language's code (1 French, 5 Hungarian...),
// the third a tag for the file names (the screen size). Run under Xvfb by
// scripts/screenshots.sh, once per screen size and language.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "config/language.h"
#include "model/file_locations.h"
#include "logging/score.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "model/text_file.h"
#include "ports/clock.h"
#include "ports/file_opener.h"
#include "shell/start_window_logic.h"
#include "ui/about_box.h"
#include "ui/check_window.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/radio_dialog.h"
#include "ui/program.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"
#include "ui/stats_window.h"

namespace {

void fill_demo(Session& s, LogView& view, const std::string& folder) {
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  c.Prenom = s.station.prenom = "FRAN\xC7OIS";
  c.nom = s.station.nom = "L\xC9GER";
  c.nr_club = s.station.nr_club = "123";
  c.rue = s.station.rue = "1 rue de l'\xC9glise";
  c.Ville = s.station.ville = "ORL\xC9" "ANS";
  c.Zip = s.station.zip = "45000";
  c.pays = s.station.pays = "FRANCE";
  c.Edit_email = "f6abc@example.org";
  BitBtn_creerClick(s, view, folder + "/demo.160");
  const char* rows[][10] = {
      {"06/12/2026", "21:34", "1", "G3XYZ", "599", "JOHN", "ALPHA-CW", "12", "5", " ALPHA-CW"},
      {"06/12/2026", "21:36", "2", "DL1ABC", "599", "HANS", "BEACON", "77", "2", " BEACON"},
      {"06/12/2026", "21:40", "3", "G3XYZ", "599", "JOHN", "ALPHA-CW", "12", "0", "*DUPE*"},
      {"06/12/2026", "21:41", "4", "F5XYZ", "599", "PAUL", "NM", "", "1", ""},
  };
  QsoTable& g = s.Grille;
  g.setRowCount(6);
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 10; ++col) g.setCell(col, r + 1, rows[r][col]);
  g.setCell(QsoTable::QsoNr, 5, "5");
  g.setCurrent(QsoTable::Call, 5);
  s.log.Nb_qso = 4;
  s.display.StaticText2 = "8 pts  x  2 multis  = 16";
  Affiche_titre(s);
  Calcule_multis(s);
  Controle_saisie(s);
}

// Two evenings of contacts for the statistics window, the rate rising and falling.
void fill_demo_night(Session& s) {
  s.station.indicatif = "F6ABC";
  s.log.Date_jour1 = "05/12/2026";
  s.log.Date_jour2 = "06/12/2026";
  QsoTable& g = s.Grille;
  g.setRowCount(2);
  g.writeHeaders();
  int r = 1;
  auto add = [&](const std::string& day, int minute) {
    g.setRowCount(r + 2);
    const int n = r;
    g.setCell(QsoTable::Day, r, day);
    g.setCell(QsoTable::Time, r, text::pad2(minute / 60 % 24) + ":" + text::pad2(minute % 60));
    g.setCell(QsoTable::QsoNr, r, std::to_string(n));
    g.setCell(QsoTable::Call, r, "F" + std::to_string(n % 9) + "A" + std::to_string(n));
    g.setCell(QsoTable::Pts, r, n % 19 == 0 ? "0" : n % 5 == 0 ? "5" : n % 2 ? "1" : "2");
    g.setCell(QsoTable::Mul, r, n % 19 == 0 ? "*DUPE*" : n % 11 == 1 ? " CLUB" : "");
    ++r;
  };
  // Evening 1 from 19:00 to 01:30, evening 2 from 19:00 to 23:00: a contact every one to
  // six minutes, faster in the first hours.
  for (int m = 19 * 60; m < 25 * 60 + 30; m += 1 + (m / 7) % (m < 22 * 60 ? 3 : 6))
    add(m < 24 * 60 ? "1" : "2", m);
  for (int m = 19 * 60; m < 23 * 60; m += 1 + (m / 5) % 5) add("2", m);
}

// A folder of logs a committee received: four stations that worked each other, one of
// them with a busted call, and a letter that is no log.
std::string write_demo_logs(const std::string& folder) {
  const std::string logs = folder + "/received";
  std::filesystem::create_directories(logs);
  struct Demo {
    const char* call;
    const char* sent;
    const char* category;
  } stations[] = {{"F5AAA", "JEAN ABC 12", "A: KOVA P>=150W"},
                  {"G3BBB", "JOHN ALPHA 7", "B: KOVA 10W< P <150W"},
                  {"DL1CCC", "HANS DUPEX 3", "D: Not KOVA mbr."},
                  {"ON4DDD", "MARC NM 5", "C: KOVA P<=10W"}};
  for (int i = 0; i < 4; ++i) {
    std::string text = std::string("START-OF-LOG: 3.0\r\nCALLSIGN: ") + stations[i].call +
                       "\r\nCATEGORY: " + stations[i].category + "\r\n";
    for (int j = 0; j < 4; ++j) {
      if (j == i) continue;
      const int minute = 5 + 3 * (i + j);
      // DL1CCC miscopies G3BBB's call.
      const std::string worked = i == 2 && j == 1 ? "G3BB" : stations[j].call;
      text += "QSO: 1830 CW 2026-12-05 20" + text::pad2(minute) + " " + stations[i].call + " 599 " +
              stations[i].sent + " " + worked + " 599 " + stations[j].sent + "\r\n";
    }
    text_file::write_or_throw(logs + "/" + stations[i].call + ".log", text + "END-OF-LOG:\r\n");
  }
  text_file::write_or_throw(logs + "/letter.txt", "Dear committee, my log follows.\r\n");
  return logs;
}

// The pictures open no file.
class NoOpener : public FileOpener {
 public:
  void openFile(const std::string&) override {}
};

// The evening of the demo log, a few minutes after its last contact, whenever the pictures
// are taken: the date, the clock and the rate read as during the contest.
class DemoClock : public Clock {
 public:
  LocalTime now() const override { return LocalTime{Date{2026, 12, 6}, 21, 45, 30}; }
  double nowDays() const override { return 0; }
};

void save(QWidget& w, const QString& folder, const QString& name) {
  w.grab().save(folder + "/" + name + ".png");
}

// The boxes the demo raises (the mail window's checks) are closed as a user would.
void close_boxes() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("KOVA_160Z");
  QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("screenshots");
  int language = argc > 2 ? QString(argv[2]).toInt() : 1;
  QString tag = argc > 3 ? QString("_") + argv[3] : QString();
  QDir().mkpath(out);
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, &close_boxes);
  boxes.start(50);
  // A fresh copy of the program folder: each run starts as a first run, and the demo log and
  // the settings it writes stay out of the real folder.
  QTemporaryDir folder;
  const std::string root = pathFromQt(folder.path());
  std::filesystem::copy(pathFromQt(QApplication::applicationDirPath()), root,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(root + "/KOVA_160.ini");
  DemoClock clock;
  Program program(root, clock);
  choose_language(program.session(), program.view(), language);
  fill_demo(program.session(), program.view(), program.session().files.Dossier_files);
  Station& st = program.session().station;
  st.email_envoi = "f6abc@example.org";
  st.smtp = "smtp.example.org";
  st.port = "587";
  program.start();
  program.logWindow().show();
  program.aboutBox().show();
  program.mailWindow().show();
  RadioDialog radio(program.session().radio.settings, program.session().textes);
  radio.show();
  Session night(clock);
  fill_demo_night(night);
  night.station.langue = program.session().station.langue;
  night.textes = program.session().textes;
  StatsWindow stats(night);
  stats.showFigures();
  stats.show();
  program.view().stateChanged();
  // The committee's window, its check of the demo folder run as a user runs it.
  NoOpener no_opener;
  CheckWindow check(program.session(), no_opener);
  check.show();
  check.findChild<QLineEdit*>("Edit_dossier")->setText(pathToQt(write_demo_logs(root)));
  check.findChild<QPushButton*>("Button_controle")->click();
  QTimer::singleShot(1500, [&] {
    save(program.startWindow(), out, "start_window" + tag);
    save(program.logWindow(), out, "log_window" + tag);
    save(program.mailWindow(), out, "mail_window" + tag);
    save(program.aboutBox(), out, "about_box" + tag);
    save(radio, out, "radio_dialog" + tag);
    save(stats, out, "stats_window" + tag);
    save(check, out, "check_window" + tag);
    app.quit();
  });
  return app.exec();
}
