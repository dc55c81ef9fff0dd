#include "shell/log_import.h"

#include <gtest/gtest.h>

#include <filesystem>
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
#include "model/file_locations.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "shell/start_window_logic.h"
#include "refdata/club_list.h"
#include "support/system_traits.h"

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

const char kSampleClubs[] =
    "ABC\r\nEA-QRP\r\nABCD\r\nDARC\r\nGQRP\r\nUBA-CW\r\nCLUB0\r\nCLUB1\r\nCLUB2\r\nCLUB3\r\n";

// The names in capitals, as the grid takes them typed (an imported name is made so).
void names_as_typed(Session& s) {
  QsoTable& g = s.Grille;
  for (int r = 1; r < g.rowCount(); ++r)
    g.setCell(QsoTable::Name, r, text::upper_ascii(g.cell(QsoTable::Name, r)));
}

struct LogImportTest : ::testing::Test {
  FakeClock clock;
  ScriptedView view;
  TempDir dir;

  // The log imported into a fresh session and read back from the work file it wrote.
  std::unique_ptr<Session> imported(const std::string& log_bytes, const std::string& name,
                                    ImportOutcome* outcome = nullptr,
                                    const char* clubs = kSampleClubs) {
    const std::string log = dir.file(name);
    text_file::write_or_throw(log, log_bytes);
    Session t(clock);
    load_scoring_references(t);
    // The samples' clubs are in the club list: an imported club passes the typed one's check.
    Charge_clubs(t, clubs);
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
  const char* clubs = kSampleClubs;  // the club list its clubs are written as
} kSamples[] = {
    {"sample", [](Session& s) { fill_sample_log(s); }},
    {"generated", [](Session& s) { fill_generated_log(s, 120); }},
    {"small_log",
     [](Session& s) {
       ScriptedView v;
       s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
       Charge_fichier(s, v, std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160");
     },
     "AB-CD\r\n"},
};

// Back from Cabrillo: every contact as it was, but the report (the file says 599) and a
// name cut to the file's ten columns; written again, the same QSO lines byte for byte.
TEST_F(LogImportTest, CabrilloExportComesBackAsTheSameContactsAndLines) {
  for (const Sample& sample : kSamples) {
    Session s(clock);
    sample.fill(s);
    names_as_typed(s);
    const std::unique_ptr<Session> back =
        imported(cabrillo_of(s), std::string(sample.name) + ".LOG", nullptr, sample.clubs);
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
    names_as_typed(s);
    const std::unique_ptr<Session> back =
        imported(adif_of(s), std::string(sample.name) + ".ADI", nullptr, sample.clubs);
    std::vector<ContactText> expected = contacts_of(s);
    bool plain = true;
    for (ContactText& c : expected) {
      plain = plain && c.name == field_text::plain_ascii(c.name);
      // Letters written without their accents come back as capitals, as typed.
      c.name = text::upper_ascii(field_text::plain_ascii(c.name));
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
                  // A club the list lacks, marked as the typed club check marks it.
                  {"06/12/2026", "DL1ABC", "HANS", "NOCLUB*", "9", "", ""},
                  {"", "", "", "", "", "", ""}});
  Recompte(typed);
  for (int r = 1; r <= 5; ++r)
    for (int col : {QsoTable::Club, QsoTable::Pts, QsoTable::Mul})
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
       "Le journal Cabrillo s'arr\xEAte ligne 2 sans sa ligne END-OF-LOG: (fichier tronqu\xE9). "
       "Rien n'est import\xE9."},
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
  const long before = peak_memory_kib();
  Session t(clock);
  load_scoring_references(t);
  const ImportOutcome o = Importe_journal(t, view, log, dir.file("huge.160"));
  EXPECT_FALSE(o.written);
  // The record cut by the end starts on the line after the two million lines of the comment.
  EXPECT_EQ(o.message,
            "L'enregistrement ADIF commenc\xE9 ligne 2000003 n'a pas de fin <EOR> : fichier "
            "tronqu\xE9. Rien n'est import\xE9.");
  EXPECT_FALSE(text_file::exists(dir.file("huge.160")));
  EXPECT_LT(peak_memory_kib() - before, 32 * 1024) << "KiB more at the peak";
}

}  // namespace

namespace {

// An imported contact is taken as the same contact typed: the call and name in capitals,
// on one line, the exchange read from its end, and the club checked against the club list.
TEST_F(LogImportTest, ImportedContactsPassTheChecksOfTypedOnes) {
  const std::string adif_head = "<EOH>\n";
  auto adif = [](const std::string& fields) {
    return "<CALL:5>g3xxx <QSO_DATE:8>20261205 <TIME_ON:4>2005 " + fields + " <EOR>\n";
  };
  auto field = [](const char* name, const std::string& value) {
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + value;
  };
  const struct Case {
    const char* name;
    std::string log;
    const char *call, *contact_name, *club, *nr;
  } cases[] = {
      {"two-word name.log",
       "START-OF-LOG: 3.0\nCALLSIGN: F6XXX\n"
       "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 g3xxx 599 Jean Pierre ea-qrp 8\nEND-OF-LOG:\n",
       "G3XXX", "JEAN PIERRE", "EA-QRP", "8"},
      {"two-word name.adi", adif_head + adif(field("SRX_STRING", "JEAN PIERRE EAQRP 8")), "G3XXX",
       "JEAN PIERRE", "EA-QRP", "8"},
      {"name apart.adi", adif_head + adif(field("NAME", "Jack") + field("SRX_STRING", "JACK ABC 5")),
       "G3XXX", "JACK", "ABC", "5"},
      {"controls.adi", adif_head + adif(field("NAME", "Jo\r\nAnn\tLee") + field("SRX_STRING", "ZZZ 5")),
       "G3XXX", "JO  ANN LEE", "ZZZ*", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Session> back = imported(c.log, c.name);
    const QsoTable& g = back->Grille;
    EXPECT_EQ(g.cell(QsoTable::Call, 1), c.call);
    EXPECT_EQ(g.cell(QsoTable::Name, 1), c.contact_name);
    EXPECT_EQ(g.cell(QsoTable::Club, 1), c.club);
    EXPECT_EQ(g.cell(QsoTable::ClubNr, 1), c.nr);
  }
}

// One club typed three ways on one day is one multiplier, a club the list lacks none: the
// imported log scores what the same contacts typed would.
TEST_F(LogImportTest, ImportedClubsCountAsTypedOnes) {
  const std::unique_ptr<Session> back = imported(
      "START-OF-LOG: 3.0\nCALLSIGN: F6XXX\n"
      "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 G3AAA 599 AL UBA 1\n"
      "QSO: 1832 CW 2026-12-05 2006 F6XXX 599 G3BBB 599 BO UBACW 2\n"
      "QSO: 1832 CW 2026-12-05 2007 F6XXX 599 G3CCC 599 CY UBA-CW 3\n"
      "QSO: 1832 CW 2026-12-05 2008 F6XXX 599 G3DDD 599 DI NOSUCH 4\n"
      "END-OF-LOG:\n",
      "clubs.log");
  const QsoTable& g = back->Grille;
  const std::vector<std::string> clubs = {g.cell(QsoTable::Club, 1), g.cell(QsoTable::Club, 2),
                                          g.cell(QsoTable::Club, 3), g.cell(QsoTable::Club, 4)};
  EXPECT_EQ(clubs, (std::vector<std::string>{"UBA*", "UBA-CW", "UBA-CW", "NOSUCH*"}));
  EXPECT_EQ(back->log.Total_multis, 1);
}

// The station's fields a log gives are taken on one line, so that the work file can hold
// them and every later save of the log goes through.
TEST_F(LogImportTest, StationFieldsAreTakenOnOneLine) {
  const std::string log = "<MY_NAME:13>Jean\r\nDu\tPont <MY_CITY:8>Or\nleans  <EOH>\n"
                          "<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>\n";
  const std::unique_ptr<Session> back = imported(log, "station.adi");
  EXPECT_EQ(back->station.ville, "Or leans");
  EXPECT_EQ(back->station.nom.find_first_of("\r\n\t"), std::string::npos) << back->station.nom;
  EXPECT_EQ(back->station.prenom.find_first_of("\r\n\t"), std::string::npos) << back->station.prenom;
}

// A Cabrillo log whose lines end with CR alone is read as one ended with CR LF; a log in
// UTF-16 is refused, and the message says so.
TEST_F(LogImportTest, ReadsCrOnlyLinesAndNamesUtf16) {
  const std::string lines = "START-OF-LOG: 3.0\rCALLSIGN: F6XXX\r"
                            "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 G3XXX 599 JOHN ABC 7\r"
                            "END-OF-LOG:\r";
  ImportOutcome outcome;
  const std::unique_ptr<Session> back = imported(lines, "mac.log", &outcome);
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_EQ(back->Grille.cell(QsoTable::Call, 1), "G3XXX");

  std::string utf16_le = "\xFF\xFE", utf16_be = "\xFE\xFF", bare_le;
  for (char c : lines) {
    utf16_le += {c, '\0'};
    utf16_be += {'\0', c};
    bare_le += {c, '\0'};
  }
  for (const std::string& bytes : {utf16_le, utf16_be, bare_le}) {
    text_file::write_or_throw(dir.file("wide.log"), bytes);
    Session t(clock);
    load_scoring_references(t);
    const ImportOutcome o = Importe_journal(t, view, dir.file("wide.log"), dir.file("wide.160"));
    EXPECT_FALSE(o.written);
    EXPECT_NE(o.message.find("UTF-16"), std::string::npos) << o.message;
  }
}

// A failed write imports nothing: the log, its file's name, the station and the caption
// stay what they were, and no summary claims contacts imported.
TEST_F(LogImportTest, FailedWriteLeavesTheSessionAsItWas) {
  Session s(clock);
  load_scoring_references(s);
  s.station.indicatif = "F6OLD";
  set_log(s, {{"05/12/2026", "G3AAA", "AL", "ABC", "1", "", ""},
              {"", "", "", "", "", "", ""}});
  Nomme_fichier(s.files, dir.file("old.160"));
  Recompte(s);
  Affiche_titre(s);
  const std::string file_before = work_file_text(s);
  const std::string caption = s.display.caption;
  const std::string score = s.display.StaticText2;
  text_file::write_or_throw(dir.file("new.log"),
                            "START-OF-LOG: 3.0\nCALLSIGN: F6NEW\n"
                            "QSO: 1832 CW 2026-12-05 2005 F6NEW 599 G3XXX 599 JOHN ABC 7\n"
                            "END-OF-LOG:\n");
  ScriptedView v;
  const ImportOutcome o =
      Importe_journal(s, v, dir.file("new.log"), dir.file("no/such/folder/new.160"));
  EXPECT_FALSE(o.written);
  EXPECT_EQ(o.message, "");
  EXPECT_EQ(o.imported, 0);
  EXPECT_EQ(v.errors.size(), 1u);  // the write's own error
  EXPECT_EQ(work_file_text(s), file_before);
  EXPECT_EQ(s.files.Chemin_fichier, dir.file("old.160"));
  EXPECT_EQ(s.display.caption, caption);
  EXPECT_EQ(s.display.StaticText2, score);
}

// The import command of both windows and --import leaves the new work file open as the Load
// button leaves it: the same log, station, country, score and OK, the last run's welcome
// gone; a cancelled dialog changes nothing.
TEST_F(LogImportTest, TheCommandOpensTheNewWorkFileAsLoadDoes) {
  text_file::write_or_throw(dir.file("new.log"),
                            "START-OF-LOG: 3.0\nCALLSIGN: F6NEW\nCATEGORY-POWER: LOW\n"
                            "NAME: JEAN DUPONT\nCLUB: ABC\n"
                            "QSO: 1832 CW 2026-12-05 2005 F6NEW 599 G3XXX 599 JOHN ABC 7\n"
                            "QSO: 1832 CW 2026-12-05 2010 F6NEW 599 DL1AA 599 HANS DARC 12\n"
                            "END-OF-LOG:\n");
  auto session = [&] {
    auto t = std::make_unique<Session>(clock);
    load_scoring_references(*t);
    Charge_clubs(*t, kSampleClubs);
    t->start.Label_bienvenue = "Fichier de la derni\xE8re fois ouvert";
    return t;
  };
  std::unique_ptr<Session> s = session();
  const ImportOutcome cancelled = Commande_import(*s, view, "", dir.file("new.160"));
  EXPECT_FALSE(cancelled.written);
  EXPECT_FALSE(text_file::exists(dir.file("new.160")));
  EXPECT_FALSE(s->start.Label_bienvenue.empty());

  const ImportOutcome o = Commande_import(*s, view, dir.file("new.log"), dir.file("new"));
  ASSERT_TRUE(o.written) << o.message;
  EXPECT_EQ(o.imported, 2);
  EXPECT_EQ(s->files.Chemin_fichier, dir.file("new.160"));
  EXPECT_EQ(s->start.Label_bienvenue, "");

  std::unique_ptr<Session> loaded = session();
  SpeedButton_fichier_chargerClick(*loaded, view, dir.file("new.160"));
  EXPECT_EQ(contacts_of(*s), contacts_of(*loaded));
  EXPECT_EQ(s->station.indicatif, "F6NEW");
  EXPECT_EQ(s->station.dxcc, loaded->station.dxcc);
  EXPECT_EQ(s->start.ComboBox_DXCC_index, loaded->start.ComboBox_DXCC_index);
  EXPECT_EQ(s->start.Club_index, loaded->start.Club_index);
  EXPECT_EQ(s->start.Label_nomfichier, loaded->start.Label_nomfichier);
  EXPECT_EQ(s->start.BitBtn_OK_enabled, loaded->start.BitBtn_OK_enabled);
  EXPECT_EQ(s->display.StaticText2, loaded->display.StaticText2);
  EXPECT_EQ(s->display.clubs_panel, loaded->display.clubs_panel);
}

// Any name already taken is refused as an existing file: a symbolic link that leads
// nowhere and a FIFO where the system has them, a folder. None of them is replaced.
TEST_F(LogImportTest, TargetNameAlreadyTakenIsRefused) {
  text_file::write_or_throw(dir.file("good.adi"),
                            "<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>");
  std::filesystem::create_directory(dir.file("folder.160"));
  std::vector<const char*> names = {"folder.160"};
  if (folders_hold_pipes_and_links()) {
    std::filesystem::create_symlink(dir.file("nowhere.160"), dir.file("link.160"));
    ASSERT_TRUE(make_named_pipe(dir.file("fifo.160")));
    names.insert(names.end(), {"link.160", "fifo.160"});
  }
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Session t(clock);
    load_scoring_references(t);
    const ImportOutcome o = Importe_journal(t, view, dir.file("good.adi"), dir.file(name));
    EXPECT_FALSE(o.written);
    EXPECT_NE(o.message.find("existe d\xE9j\xE0"), std::string::npos) << o.message;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.160")));
  if (!folders_hold_pipes_and_links()) return;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.160")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere.160")));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.160")));
}

}  // namespace
