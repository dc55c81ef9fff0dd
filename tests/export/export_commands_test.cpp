#include "export/export_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/contact_moment.h"
#include "export/text_report.h"
#include "export_sample.h"
#include "logging/score.h"
#include "shell/mail_window_logic.h"
#include "support/session_test.h"
#include "model/text_file.h"

namespace {

using namespace export_sample;
namespace fs = std::filesystem;

// The line of numbers under the text report's summary heading.
std::string summary_line(const std::string& report) {
  const std::size_t heading = report.find("QSO Valides");
  const std::size_t rule = report.find("\r\n", heading) + 2;
  const std::size_t line = report.find("\r\n", rule) + 2;
  return report.substr(line, report.find("\r\n", line) - line);
}

struct ExportCommandsTest : SessionTest {

  void SetUp() override {
    fill_sample_log(s);
    s.textes.Msg_cree = "cr\xE9\xE9s";
    Nomme_fichier(s.files, dir.file("f6xxx.160"));
  }

  // The question that names the contacts the files cannot hold.
  std::string question(const std::string& numbers) const {
    return s.textes.Msg_qso_sans_date + numbers + "\n\n" + s.textes.Msg_export_sans_eux;
  }

  std::vector<std::string> folder_entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ExportCommandsTest, EcrireLogWritesTheThreeFilesAndSaysSo) {
  ASSERT_TRUE(EcrireLogClick(s, view));
  // The report is written after the score totals, which the writers then read.
  std::ostringstream txt, adi, log;
  write_text_report(s, txt);
  write_adif(s, adi);
  write_cabrillo(s, log);
  EXPECT_EQ(read_file(dir.file("f6xxx.TXT")), txt.str());
  EXPECT_EQ(read_file(dir.file("f6xxx.ADI")), adi.str());
  EXPECT_EQ(read_file(dir.file("f6xxx.LOG")), log.str());
  EXPECT_EQ(s.files.Chemin_cabrillo, dir.file("f6xxx.LOG"));
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"f6xxx.ADI", "f6xxx.LOG", "f6xxx.TXT"}));
  EXPECT_TRUE(view.errors.empty());
  EXPECT_TRUE(view.questions.empty());
  const std::string indent(16, ' ');
  EXPECT_EQ(view.infos, (std::vector<std::string>{
                            "Fichier texte (TXT), fichier ADIF (ADI), fichier Cabrillo (LOG) "
                            "cr\xE9\xE9s\n\rdans le dossier " + dir.path() + " :\n\r" + indent +
                            "f6xxx.TXT\n\r" + indent + "f6xxx.ADI\n\r" + indent + "f6xxx.LOG"}));
  EXPECT_EQ(view.busy_depth, 0);
}

// Both export commands name the folder and the three files as they are on disk.
TEST_F(ExportCommandsTest, TheExportsNameTheFilesAsOnDisk) {
  Nomme_fichier(s.files, dir.file("Nuit F6xxx.160"));
  for (bool (*command)(Session&, LogView&) : {EcrireLogClick, ExportADIF1Click}) {
    view.infos.clear();
    ASSERT_TRUE(command(s, view));
    ASSERT_EQ(view.infos.size(), 1u);
    std::vector<std::string> named;
    for (const std::string& file : folder_entries())
      if (view.infos[0].find("\n\r" + std::string(16, ' ') + file) != std::string::npos)
        named.push_back(file);
    EXPECT_EQ(named, (std::vector<std::string>{"Nuit F6xxx.ADI", "Nuit F6xxx.LOG", "Nuit F6xxx.TXT"}));
    EXPECT_NE(view.infos[0].find(dir.path()), std::string::npos) << view.infos[0];
  }
}

TEST_F(ExportCommandsTest, UndatedContactsAreNamedAndCancelWritesNothing) {
  // Two contacts with no time (one inserted and never timed, one with the time erased) and
  // one whose day has no date; the sample's contact without a call is no contact.
  s.Grille.setCell(QsoTable::Time, 2, "");
  s.Grille.setCell(QsoTable::Day, 5, "3");
  s.Grille.setCell(QsoTable::Time, 6, "  :  ");
  s.Grille.setCurrent(QsoTable::Call, s.Grille.lastRow());
  write_file(dir.file("f6xxx.LOG"), "old log");
  for (bool (*click)(Session&, LogView&) : {EcrireLogClick, ExportADIF1Click}) {
    ScriptedView v;
    v.ok_cancel_answers = {false};
    EXPECT_FALSE(click(s, v));
    ASSERT_EQ(v.questions.size(), 1u);
    EXPECT_EQ(v.questions[0], question(" 2, 5, 6"));
    EXPECT_TRUE(v.infos.empty());
    EXPECT_TRUE(v.errors.empty());
    EXPECT_EQ(v.busy_depth, 0);
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"f6xxx.LOG"});
    EXPECT_EQ(read_file(dir.file("f6xxx.LOG")), "old log");
    // Back to the first of them, on the cell to correct.
    EXPECT_EQ(s.Grille.row(), 2);
    EXPECT_EQ(s.Grille.col(), QsoTable::Time);
  }
  // The day of the first one is the cell to correct when it has no date.
  s.Grille.setCell(QsoTable::Time, 2, "20:10");
  s.Grille.setCell(QsoTable::Day, 2, "");
  EXPECT_FALSE(EcrireLogClick(s, view));
  EXPECT_EQ(view.questions.back(), question(" 2, 5, 6"));
  EXPECT_EQ(s.Grille.row(), 2);
  EXPECT_EQ(s.Grille.col(), QsoTable::Day);
}

TEST_F(ExportCommandsTest, OkWritesTheFilesWithoutTheUndatedContactsAndCountsThem) {
  s.Grille.setCell(QsoTable::Time, 2, "");
  s.Grille.setCell(QsoTable::Day, 6, "31/11/2026");
  for (bool (*click)(Session&, LogView&) : {EcrireLogClick, ExportADIF1Click}) {
    ScriptedView v;
    v.ok_cancel_answers = {true};
    ASSERT_TRUE(click(s, v));
    ASSERT_EQ(v.questions.size(), 1u);
    EXPECT_EQ(v.questions[0], question(" 2, 6"));
    ASSERT_EQ(v.infos.size(), 1u);
    const std::string left_out = "\n\r" + std::string(16, ' ') + "2 " + s.textes.Msg_qso_absents;
    EXPECT_TRUE(v.infos[0].ends_with(left_out)) << v.infos[0];
    // None of the three files holds them: not their calls, not a line of theirs.
    const std::string txt = read_file(dir.file("f6xxx.TXT"));
    const std::string adi = read_file(dir.file("f6xxx.ADI"));
    const std::string log = read_file(dir.file("f6xxx.LOG"));
    for (const std::string* file : {&txt, &adi, &log}) {
      EXPECT_EQ(file->find("DL1ABC"), std::string::npos);
      EXPECT_EQ(file->find("ON4XYZ"), std::string::npos);
      EXPECT_NE(file->find("G3XXX"), std::string::npos);
      EXPECT_NE(file->find("VERYLONGCALL/P"), std::string::npos);
    }
  }
  // The report's summary totals the contacts it lists, which the other files carry.
  std::istringstream summary(summary_line(read_file(dir.file("f6xxx.TXT"))));
  long long valid = 0, points = 0, multis = 0, score = 0;
  std::string dash;
  summary >> valid >> points >> multis >> dash >> score;
  long long listed_points = 0, listed_valid = 0, listed_multis = 0;
  for (const DatedContact& c : dated_contacts(s)) {
    const long long p = points_of_cell(s.Grille.cell(QsoTable::Pts, c.row));
    const std::string& mul = s.Grille.cell(QsoTable::Mul, c.row);
    listed_points += p;
    listed_valid += p != 0 ? 1 : 0;
    listed_multis += !mul.empty() && mul != "*DUPE*" ? 1 : 0;
  }
  EXPECT_EQ(valid, listed_valid);
  EXPECT_EQ(points, listed_points);
  EXPECT_EQ(multis, listed_multis);
  EXPECT_EQ(score, listed_points * listed_multis);
  EXPECT_NE(points, s.log.Total_pts);  // the left-out contacts had points
  // The French texts stand until a language file is read.
  EXPECT_EQ(s.textes.Msg_qso_absents,
            "QSO sans date ou heure lisible : absents des fichiers TXT, ADI et LOG");
}

// The mailed log leaves the same contacts out: the mail button asks the same question first,
// and Cancel goes back to the first of them without opening the mail window.
TEST_F(ExportCommandsTest, MailAsksAboutUndatedContactsAsTheExportsDo) {
  s.station.email_envoi = "f6xxx@example.org";
  s.station.smtp = "smtp.example.org";
  s.station.port = "25";
  s.Grille.setCurrent(QsoTable::Call, s.Grille.lastRow());
  const struct Case {
    const char* day;
    const char* time;
    int col;  // the cell Cancel goes back to
  } cases[] = {
      {"05/12/2026", "25:99", QsoTable::Time},
      {"05/12/2026", ":", QsoTable::Time},
      {"05/12/2026", "", QsoTable::Time},
      {"", "20:10", QsoTable::Day},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.time);
    s.Grille.setCell(QsoTable::Day, 2, c.day);
    s.Grille.setCell(QsoTable::Time, 2, c.time);
    s.Grille.setCurrent(QsoTable::Call, s.Grille.lastRow());
    ScriptedView cancel;
    EXPECT_FALSE(SpeedButton_infoMailClick(s, cancel));
    EXPECT_EQ(cancel.questions, std::vector<std::string>{question(" 2")});
    EXPECT_EQ(s.Grille.row(), 2);
    EXPECT_EQ(s.Grille.col(), c.col);
    ScriptedView ok;
    ok.ok_cancel_answers = {true};
    EXPECT_TRUE(SpeedButton_infoMailClick(s, ok));
    EXPECT_EQ(ok.questions.size(), 1u);
  }
  // A log whose contacts are all dated opens the mail window without a question.
  s.Grille.setCell(QsoTable::Day, 2, "05/12/2026");
  s.Grille.setCell(QsoTable::Time, 2, "20:10");
  ScriptedView dated;
  EXPECT_TRUE(SpeedButton_infoMailClick(s, dated));
  EXPECT_TRUE(dated.questions.empty());
}

TEST_F(ExportCommandsTest, ALongListNamesTheFirstThirtyAndCountsTheRest) {
  clear_log(s);
  for (int i = 1; i <= 70; ++i) {
    const std::string nr = std::to_string(i);
    add_contact(s, {"05/12/2026", i % 2 ? "" : "21:00", nr.c_str(), "G3XXX", "599", "John", "ABCD",
                    "1", "3", ""});
  }
  EXPECT_FALSE(EcrireLogClick(s, view));
  ASSERT_EQ(view.questions.size(), 1u);
  std::string named;
  for (int i = 1; i <= 59; i += 2) named += (i > 1 ? ", " : " ") + std::to_string(i);
  EXPECT_EQ(view.questions[0], question(named + ", \x85 (+5)"));
}

TEST_F(ExportCommandsTest, MissingFolderShowsTheErrorAndWritesNothing) {
  Nomme_fichier(s.files, dir.file("gone/f6xxx.160"));
  for (bool (*click)(Session&, LogView&) : {EcrireLogClick, ExportADIF1Click}) {
    ScriptedView v;
    EXPECT_FALSE(click(s, v));
    ASSERT_EQ(v.errors.size(), 1u);
    EXPECT_NE(v.errors[0].find(dir.file("gone/f6xxx.TXT")), std::string::npos) << v.errors[0];
    EXPECT_TRUE(v.infos.empty());
    EXPECT_EQ(v.busy_depth, 0);
  }
  EXPECT_TRUE(folder_entries().empty());
}

TEST_F(ExportCommandsTest, FailedWriteStopsTheSequenceAndLeavesNoPartialFile) {
  // The ADIF file cannot replace a folder of the same name: the report is written first,
  // the old Cabrillo log stays as it was, and no temporary file is left behind.
  fs::create_directory(dir.file("f6xxx.ADI"));
  write_file(dir.file("f6xxx.LOG"), "old log");
  EXPECT_FALSE(EcrireLogClick(s, view));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(dir.file("f6xxx.ADI")), std::string::npos) << view.errors[0];
  EXPECT_TRUE(view.infos.empty());
  EXPECT_FALSE(read_file(dir.file("f6xxx.TXT")).empty());
  EXPECT_EQ(read_file(dir.file("f6xxx.LOG")), "old log");
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"f6xxx.ADI", "f6xxx.LOG", "f6xxx.TXT"}));
}

}  // namespace
