#include "shell/log_import.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "config/language.h"
#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/contact_moment.h"
#include "export/export_sample.h"
#include "model/field_text.h"
#include "logging/score.h"
#include "logging/scoring_fixture.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"

namespace {

using namespace export_sample;

// What a contact is, as the exports and the committee read it.
struct ContactText {
  std::string day, time, call, rst, name, club, nr;
  friend bool operator==(const ContactText&, const ContactText&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ContactText& c) {
    return out << c.day << " " << c.time << " " << c.call << " " << c.rst << " [" << c.name
               << "] [" << c.club << "] [" << c.nr << "]";
  }
};

std::vector<ContactText> contacts_of(const Session& s) {
  std::vector<ContactText> out;
  const QsoTable& g = s.Grille;
  for (const DatedContact& c : dated_contacts(s))
    out.push_back({format_short_date(c.when.day), hhmm(c.when.minutes), g.cell(QsoTable::Call, c.row),
                   g.cell(QsoTable::Rst, c.row), g.cell(QsoTable::Name, c.row),
                   g.cell(QsoTable::Club, c.row), g.cell(QsoTable::ClubNr, c.row)});
  return out;
}

std::vector<std::string> qso_lines(const Session& s) {
  std::ostringstream out;
  write_cabrillo(s, out);
  std::vector<std::string> lines;
  for (const std::string& line : crlf_lines(out.str()))
    if (line.rfind("QSO:", 0) == 0) lines.push_back(line);
  return lines;
}

std::string adif_of(const Session& s) {
  std::ostringstream out;
  write_adif(s, out);
  return out.str();
}

std::string cabrillo_of(const Session& s) {
  std::ostringstream out;
  write_cabrillo(s, out);
  return out.str();
}

struct LogImportTest : ::testing::Test {
  FakeClock clock;
  ScriptedView view;
  TempDir dir;

  // The log imported into a fresh session and read back from the work file it wrote.
  std::unique_ptr<Session> imported(const std::string& log_bytes, const std::string& name,
                                    ImportOutcome* outcome = nullptr) {
    const std::string log = dir.file(name);
    text_file::write_or_throw(log, log_bytes);
    Session t(clock);
    load_scoring_references(t);
    const ImportOutcome o = Importe_journal(t, view, log, dir.file(name + ".160"));
    if (outcome) *outcome = o;
    EXPECT_TRUE(o.written) << o.message;
    auto back = std::make_unique<Session>(clock);
    load_scoring_references(*back);
    back->start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
    Charge_fichier(*back, view, dir.file(name + ".160"));
    Recompte(*back);
    return back;
  }
};

// The sample logs: accents, a duplicate, contest-day numbers, a long call and name; a
// generated log; a work file of the program.
const struct Sample {
  const char* name;
  std::function<void(Session&)> fill;
} kSamples[] = {
    {"sample", [](Session& s) { fill_sample_log(s); }},
    {"generated", [](Session& s) { fill_generated_log(s, 120); }},
    {"small_log", [](Session& s) {
       ScriptedView v;
       s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
       Charge_fichier(s, v, std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160");
     }},
};

// Back from Cabrillo: every contact as it was, but the report (the file says 599) and a
// name cut to the file's ten columns; written again, the same QSO lines byte for byte.
TEST_F(LogImportTest, CabrilloExportComesBackAsTheSameContactsAndLines) {
  for (const Sample& sample : kSamples) {
    Session s(clock);
    sample.fill(s);
    const std::unique_ptr<Session> back = imported(cabrillo_of(s), std::string(sample.name) + ".LOG");
    std::vector<ContactText> expected = contacts_of(s);
    for (ContactText& c : expected) {
      c.rst = "599";
      c.name = text::cut(c.name, 10);
    }
    EXPECT_EQ(contacts_of(*back), expected) << sample.name;
    EXPECT_EQ(qso_lines(*back), qso_lines(s)) << sample.name;
    EXPECT_EQ(back->station.indicatif, s.station.indicatif) << sample.name;
  }
}

// Back from ADIF: every contact as it was, report included, but for the letters the ADIF
// file writes without their accents; where there are none, the same Cabrillo QSO lines.
TEST_F(LogImportTest, AdifExportComesBackAsTheSameContacts) {
  for (const Sample& sample : kSamples) {
    Session s(clock);
    sample.fill(s);
    const std::unique_ptr<Session> back = imported(adif_of(s), std::string(sample.name) + ".ADI");
    std::vector<ContactText> expected = contacts_of(s);
    bool plain = true;
    for (ContactText& c : expected) {
      plain = plain && c.name == field_text::plain_ascii(c.name);
      c.name = field_text::plain_ascii(c.name);
    }
    EXPECT_EQ(contacts_of(*back), expected) << sample.name;
    if (plain) {
      EXPECT_EQ(qso_lines(*back), qso_lines(s)) << sample.name;
    }
    EXPECT_EQ(back->log.Date_jour1, format_short_date(dated_contacts(s).front().when.day))
        << sample.name;
  }
}

// An imported log is counted as the same contacts typed: duplicates, points, multipliers.
TEST_F(LogImportTest, ImportedLogIsCountedAsTheSameLogTyped) {
  ImportOutcome outcome;
  const std::unique_ptr<Session> back = imported(
      "START-OF-LOG: 3.0\nCALLSIGN: F6XXX\n"
      "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 g3xxx 599 JOHN ABC 7\n"
      "QSO: 1832 CW 2026-12-05 2006 F6XXX 599 F5OFF 599 PAUL EA-QRP 8\n"
      "QSO: 1832 CW 2026-12-05 2007 F6XXX 599 G3XXX 599 JOHN ABC 7\n"
      "QSO: 1832 CW 2026-12-06 0007 F6XXX 599 G3XXX 599 JOHN ABC 7\n"
      "QSO: 1832 CW 2026-12-06 0008 F6XXX 599 DL1ABC 599 HANS NOCLUB 9\n"
      "QSO: 1832 CW 2026-11-28 2005 F6XXX 599 G4OLD 599 OLD ABC 1\n"
      "END-OF-LOG:\n",
      "counted.log", &outcome);
  Session typed(clock);
  load_scoring_references(typed);
  typed.log.Date_jour1 = "05/12/2026";
  typed.log.Date_jour2 = "06/12/2026";
  set_log(typed, {{"05/12/2026", "G3XXX", "JOHN", "ABC", "7", "", ""},
                  {"05/12/2026", "F5OFF", "PAUL", "EA-QRP", "8", "", ""},
                  {"05/12/2026", "G3XXX", "JOHN", "ABC", "7", "", ""},
                  {"06/12/2026", "G3XXX", "JOHN", "ABC", "7", "", ""},
                  {"06/12/2026", "DL1ABC", "HANS", "NOCLUB", "9", "", ""},
                  {"", "", "", "", "", "", ""}});
  Recompte(typed);
  for (int r = 1; r <= 5; ++r)
    for (int col : {QsoTable::Pts, QsoTable::Mul})
      EXPECT_EQ(back->Grille.cell(col, r), typed.Grille.cell(col, r)) << "row " << r << " col " << col;
  EXPECT_EQ(back->log.Total_pts, typed.log.Total_pts);
  EXPECT_EQ(back->log.Total_multis, typed.log.Total_multis);
  EXPECT_EQ(back->display.StaticText2, typed.display.StaticText2);
  EXPECT_EQ(outcome.imported, 5);
  EXPECT_EQ(outcome.duplicates, 1);
  EXPECT_EQ(outcome.left_out, 1);
  EXPECT_EQ(outcome.message, "5 QSO import\xE9s, 1 laiss\xE9s de c\xF4t\xE9, 1 doublons");
  EXPECT_EQ(outcome.left_out_lines, "Laiss\xE9s de c\xF4t\xE9 :\nligne 8 : hors des jours du concours");
}

// A refused log writes nothing, and an existing work file is never replaced.
TEST_F(LogImportTest, RefusedLogWritesNoWorkFile) {
  const struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"letter.txt", "Dear committee,\nhere is my log.\n",
       "Ce fichier n'est ni un fichier ADIF ni un journal Cabrillo (ligne 1). Rien n'est "
       "import\xE9."},
      {"cut.log", "START-OF-LOG: 3.0\nQSO: 1832 CW 2026-12-05 2005 F6XXX 599 G3XXX 599 J A 7\n",
       "Le journal Cabrillo s'arr\xEAte ligne 2 sans END-OF-LOG: : fichier tronqu\xE9. Rien "
       "n'est import\xE9."},
      {"cut.adi", "<EOH>\n<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>\n<CALL:9>G3",
       "La longueur du champ ADIF de la ligne 3 d\xE9passe la fin du fichier : fichier "
       "tronqu\xE9. Rien n'est import\xE9."},
      {"empty.adi", "", "Ce journal ne contient aucun contact \xE0 importer."},
      {"other-bands.adi", "<EOH><CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <BAND:3>80m <EOR>",
       "Ce journal ne contient aucun contact \xE0 importer."},
  };
  for (const Case& c : cases) {
    const std::string log = dir.file(c.name);
    text_file::write_or_throw(log, c.bytes);
    Session t(clock);
    load_scoring_references(t);
    t.station.indicatif = "F6KEEP";
    const ImportOutcome o = Importe_journal(t, view, log, dir.file("new.160"));
    EXPECT_FALSE(o.written) << c.name;
    EXPECT_EQ(o.message, c.message) << c.name;
    EXPECT_FALSE(text_file::exists(dir.file("new.160"))) << c.name;
    EXPECT_EQ(t.station.indicatif, "F6KEEP") << c.name;
  }
  text_file::write_or_throw(dir.file("old.160"), "kept");
  text_file::write_or_throw(dir.file("good.adi"),
                            "<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>");
  Session t(clock);
  load_scoring_references(t);
  t.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  ASSERT_TRUE(choose_language(t, view, 2));
  const ImportOutcome o = Importe_journal(t, view, dir.file("good.adi"), dir.file("old"));
  EXPECT_FALSE(o.written);
  EXPECT_EQ(o.message, "The file old.160 already exists: the import does not replace it.");
  EXPECT_EQ(text_file::read_all(dir.file("old.160")), "kept");
}

long peak_kib() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

// A 200 MB file is read to its end in bounded memory and refused where it is cut.
TEST_F(LogImportTest, HugeFileIsReadInBoundedMemoryAndRefused) {
  const std::string log = dir.file("huge.adi");
  {
    std::ofstream out(log, std::ios::binary);
    const std::string line = std::string(99, 'x') + "\n";
    std::string block;
    for (int i = 0; i < 10'000; ++i) block += line;  // 1,000,000 bytes, 10,000 lines
    out << "<EOH>\n<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <COMMENT:200000000>";
    for (int i = 0; i < 200; ++i) out << block;
    out << " <EOR>\n<CALL:5>G4XXX <QSO_DATE:8>20261205\n";
    ASSERT_TRUE(out.good());
  }
  const long before = peak_kib();
  Session t(clock);
  load_scoring_references(t);
  const ImportOutcome o = Importe_journal(t, view, log, dir.file("huge.160"));
  EXPECT_FALSE(o.written);
  // The record cut by the end starts on the line after the two million lines of the comment.
  EXPECT_EQ(o.message,
            "L'enregistrement ADIF commenc\xE9 ligne 2000003 n'a pas de fin <EOR> : fichier "
            "tronqu\xE9. Rien n'est import\xE9.");
  EXPECT_FALSE(text_file::exists(dir.file("huge.160")));
  EXPECT_LT(peak_kib() - before, 32 * 1024) << "KiB more at the peak";
}

}  // namespace
