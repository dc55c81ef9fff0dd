#pragma once
// The program started in a private copy of the program folder with a contest log of a given
// size, its log window showing it (the work file saved, and named in the settings as the
// file of the last run).
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "../tests/support/scripted_view.h"
#include "contest_log.h"
#include "shell/start_window_logic.h"
#include "ui/log_window.h"
#include "ui/program.h"
#include "ui/start_window.h"
#include "window_bench_support.h"

struct OpenLog {
  std::filesystem::path folder;
  FakeClock clock;
  NoDownloads downloads;
  NoKeyring keyring;
  std::unique_ptr<Program> program;

  // `name` tells apart the folders of two logs open at once.
  explicit OpenLog(int contacts, const std::string& name = "kova-window-bench") {
    folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(KOVA_PROGRAM_DIR, folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(folder / "Files");
    std::filesystem::remove(folder / "KOVA_160.ini");
    ProgramServices services;
    services.downloader = &downloads;
    services.passwords = &keyring;
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
    program = std::make_unique<Program>(folder.string(), clock, services);
    program->logWindow();  // all made and loaded, as once the start window has been seen
    Session& s = program->session();
    StartControls& c = s.start;
    c.call = s.station.indicatif = "F6ABC";
    c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
    // What the start window's fields give the station as they are typed, kept in the file.
    Station& st = s.station;
    st.prenom = st.nom = st.ville = st.zip = st.pays = "X";
    BitBtn_creerClick(s, program->view(), s.files.Dossier_files + "/bench.160");
    fill_contest_log(s, contacts);
    s.log.Nb_qso = contacts + 1;
    program->start();
    settle();
    QTest::mouseClick(program->startWindow().findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
    LogWindow& w = program->logWindow();
    w.activateWindow();
    if (!QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000))
      throw std::runtime_error("the log window did not come up");
    w.clock()->stop();
    settle();
  }
  ~OpenLog() {
    program.reset();
    std::filesystem::remove_all(folder);
  }
  Session& session() { return program->session(); }
};

