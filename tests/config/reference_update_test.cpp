/*
 * Tests the update of the two reference lists: where the update address comes from, how each
 * download is reported, and when a downloaded list replaces the one in place. The first tests use
 * a fake downloader; the rest run the real downloader against a local HTTP server that serves a
 * temporary site folder. Each update test writes SETUP_KOVA.ini with a site address, then calls
 * start_window_activate, which fetches the club list and then the station list and shows one
 * report in the scripted view. expect_files then checks the end state: the bytes of both lists,
 * and no extra file left in the program folder.
 */
#include "config/reference_update.h"

#include "config/language.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "model/file_locations.h"
#include "model/program_layout.h"
#include "session/session.h"
#include "platform/curl_downloader.h"
#include "support/session_test.h"
#include "support/http_test_server.h"
#include "support/local_smtp_server.h"
#include "support/patience.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

// Expected report lines, one success and one failure per list; each ends in LF then CR, and a full
// report is the first list's line followed by the second's.
const std::string kOk1 = " Mise \xE0 jour de KOVA_CLUBS.txt r\xE9ussie\n\r";
// The failure line used when the downloader itself returns false, as opposed to the refusals with
// a check's reason in the later tests.
const std::string kFail1 =
    " Mise \xE0 jour de KOVA_CLUBS.txt: \xE9"
    "chec (le site de mise \xE0 jour n'a pas fourni le fichier)\n\r";
const std::string kOk2 = " Mise \xE0 jour de KOVA_OFF_STN.txt r\xE9ussie\n\r";
const std::string kFail2 =
    " Mise \xE0 jour de KOVA_OFF_STN.txt: \xE9"
    "chec (le site de mise \xE0 jour n'a pas fourni le fichier)\n\r";

// Records the requests and answers from a list of results; a success writes a small
// list to the path.
class FakeDownloader : public Downloader {
 public:
  // One answer per call, taken in call order; any call past the end of this list fails.
  std::vector<bool> results;
  std::vector<std::pair<std::string, std::string>> requests;
  bool download(const std::string& url, const std::string& path) override {
    requests.emplace_back(url, path);
    // The size test comes first, so a call beyond results answers false without indexing past the
    // vector.
    bool ok = requests.size() <= results.size() && results[requests.size() - 1];
    // A one-line list is enough for the update to report success, since no old list exists in
    // these tests.
    if (ok) write_file(path, "F5KOV\r\n");
    return ok;
  }
};

struct ReferenceUpdateTest : SessionTest {

  // Points the session's file locations at the temporary folder, so the paths checked below all
  // lie in dir.
  void SetUp() override { set_program_folder(s.files, dir.path()); }
};

TEST_F(ReferenceUpdateTest, UpdateAddressFromTheSettingsFileOrBuiltIn) {
  // With no SETUP_KOVA.ini in the folder yet, the built-in address is used.
  EXPECT_EQ(Base_mise_a_jour(s.files), kBuiltInUpdateSite);
  EXPECT_EQ(std::string(kBuiltInUpdateSite).substr(0, 8), "https://");
  EXPECT_NE(std::string(kBuiltInUpdateSite).find(".example.org/Concours/KOVA_160Z/"),
            std::string::npos);
  const struct Case {
    const char* ini;
    const char* base;
  } cases[] = {
      {"[Lien_Site]\r\nsite_BD=http://site.example/KOVA/\r\n", "http://site.example/KOVA/"},
      {"[lien_site]\r\nSITE_BD = http://other.example/\r\n", "http://other.example/"},
      {"[Lien_Site]\r\nautre=x\r\n", "??"},
      {"[Autre]\r\nsite_BD=http://wrong.example/\r\n", "??"},
      {"", "??"},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same settings file, so no case sees the previous one's keys.
    write_file(dir.file("SETUP_KOVA.ini"), c.ini);
    EXPECT_EQ(Base_mise_a_jour(s.files), c.base) << c.ini;
  }
}

TEST_F(ReferenceUpdateTest, DownloadsBothFilesAndReportsEachInOrder) {
  write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://site.example/K/\r\n");
  // All four pairs of outcomes, so the report lines are shown to follow the download order
  // whichever of the two fails.
  const struct Case {
    std::vector<bool> results;
    std::string report;
  } cases[] = {
      {{true, true}, kOk1 + kOk2},
      {{true, false}, kOk1 + kFail2},
      {{false, true}, kFail1 + kOk2},
      {{false, false}, kFail1 + kFail2},
  };
  for (const Case& c : cases) {
    // A fresh fake per case, so its request log starts empty.
    FakeDownloader downloader;
    downloader.results = c.results;
    // The view is shared by all cases, so its reports are cleared before each update.
    view.infos.clear();
    start_window_activate(s, view, downloader);
    // Both lists go into one report, shown once.
    ASSERT_EQ(view.infos.size(), 1u);
    EXPECT_EQ(view.infos[0], c.report);
    ASSERT_EQ(downloader.requests.size(), 2u);
    // The URL is the base address, which ends in '/', followed by the file name.
    EXPECT_EQ(downloader.requests[0].first, "http://site.example/K/KOVA_CLUBS.txt");
    // Each file is fetched beside the old one, which it replaces once checked.
    EXPECT_EQ(downloader.requests[0].second, dir.path() + "/KOVA_CLUBS.txt.download");
    EXPECT_EQ(downloader.requests[1].first, "http://site.example/K/KOVA_OFF_STN.txt");
    EXPECT_EQ(downloader.requests[1].second, dir.path() + "/KOVA_OFF_STN.txt.download");
  }
  // Every busy state raised by the four updates was lowered again, failures included.
  EXPECT_EQ(view.busy_depth, 0);
}

// The real downloader against a real HTTP server on this machine.
struct RealDownloadTest : ReferenceUpdateTest {
  // The served site folder; dir stays the program folder, so a fetch never touches the files the
  // server sends.
  TempDir site;
  CurlDownloader downloader{2, 10};

  void SetUp() override {
    ReferenceUpdateTest::SetUp();
    // The server path that update_from's address points at.
    std::filesystem::create_directories(site.path() + "/Concours/KOVA_160Z");
    // Old lists whose bytes the tests expect back whenever an update is refused or fails.
    write_file(dir.file("KOVA_CLUBS.txt"), "old clubs\r\n");
    write_file(dir.file("KOVA_OFF_STN.txt"), "old stations\r\n");
  }
  void publish(const std::string& name, const std::string& bytes) {
    write_file(site.path() + "/Concours/KOVA_160Z/" + name, bytes);
  }
  // Runs the update against the server on that port; the report it showed.
  std::string update_from(int port) {
    write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://127.0.0.1:" +
                                               std::to_string(port) + "/Concours/KOVA_160Z/\r\n");
    view.infos.clear();
    start_window_activate(s, view, downloader);
    // Any count other than one report becomes a text no expected report can equal, so the failure
    // message shows the count.
    return view.infos.size() == 1 ? view.infos[0]
                                  : "reports shown: " + std::to_string(view.infos.size());
  }
  // The reference files hold these bytes, and no temporary file was left beside them.
  void expect_files(const std::string& clubs, const std::string& stations) {
    EXPECT_EQ(read_file(dir.file("KOVA_CLUBS.txt")), clubs);
    EXPECT_EQ(read_file(dir.file("KOVA_OFF_STN.txt")), stations);
    // Any other name, such as a leftover .download or partial file, fails here.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      std::string name = e.path().filename().string();
      EXPECT_TRUE(name == "KOVA_CLUBS.txt" || name == "KOVA_OFF_STN.txt" ||
                  name == "SETUP_KOVA.ini")
          << name;
    }
  }
};

TEST_F(RealDownloadTest, BothFilesReplaceTheOldOnes) {
  publish("KOVA_CLUBS.txt", "CLUB1\r\nCLUB2\r\n");
  publish("KOVA_OFF_STN.txt", "F5KOV\r\n");
  // The server is started after publishing and checked ready before any request.
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  EXPECT_EQ(update_from(server.port()), kOk1 + kOk2);
  expect_files("CLUB1\r\nCLUB2\r\n", "F5KOV\r\n");
}

// What a server can send with success that is no list: each refused with its reason,
// the old file untouched, nothing left beside it; the other list is still updated.
TEST_F(RealDownloadTest, FilesThatAreNoListLeaveTheOldOneAndSayWhy) {
  std::string oversize;
  while (oversize.size() <= (600u << 10)) oversize += "CLUB-CW\r\n";
  const struct Case {
    const char* what;
    std::string body;
    std::string reason;
  } cases[] = {
      {"oversize", oversize, "fichier trop volumineux (plus de 524288 octets)"},
      {"hotel login page",
       "<!DOCTYPE html>\n<html><head><title>Welcome</title></head>\n"
       "<body><form action=\"/login\">Room number</form></body></html>\n",
       "page web au lieu de la liste"},
      {"NUL-filled", std::string(4096, '\0'), "fichier binaire (octets nuls)"},
      {"blank lines", "\r\n\r\n   \r\n", "liste vide"},
  };
  for (const Case& c : cases) {
    publish("KOVA_CLUBS.txt", c.body);
    publish("KOVA_OFF_STN.txt", "F5KOV\r\n");
    // A previous case replaced the station list, so its old bytes are put back first.
    write_file(dir.file("KOVA_OFF_STN.txt"), "old stations\r\n");
    HttpTestServer server(site.path());
    ASSERT_TRUE(server.ready());
    const std::string refused = " Mise \xE0 jour de KOVA_CLUBS.txt: \xE9"
                                "chec (" +
                                c.reason + ")\n\r";
    EXPECT_EQ(update_from(server.port()), refused + kOk2) << c.what;
    // The club list keeps its old bytes while the station list, served alongside, is still
    // updated.
    expect_files("old clubs\r\n", "F5KOV\r\n");
  }
}

// Text that is neither markup nor binary, from a real server through the real download
// path: only a real list replaces the one in place; every other answer leaves both lists
// byte for byte as they were and the report says why.
TEST_F(RealDownloadTest, OnlyARealListReplacesTheListsInPlace) {
  // Real lists from the source tree; per the trailing comments, 30 clubs and 5 calls are in place
  // before each case.
  const std::string clubs = read_file(KOVA_SOURCE_DIR "/data/KOVA_CLUBS.TXT");  // 30 clubs
  const std::string stations = read_file(KOVA_SOURCE_DIR "/data/KOVA_OFF_STN.txt");  // 5 calls
  std::string new_clubs = clubs;
  // Replaces one entry with two, so the new club list is one entry longer than the one in place.
  new_clubs.replace(new_clubs.find("BEACON\r\n"), 8, "BEACON-2\r\nNORD-EST\r\n");
  const std::string new_stations = stations + "Q7NEW\r\n";
  const auto report = [](const std::string& clubs_end, const std::string& stations_end) {
    return " Mise \xE0 jour de KOVA_CLUBS.txt" + clubs_end +
           "\n\r Mise \xE0 jour de KOVA_OFF_STN.txt" + stations_end + "\n\r";
  };
  // The literal is split after each \xE9 because 'c' and 'e' are hex digits that the escape would
  // otherwise swallow.
  const std::string failed = ": \xE9" "chec (";
  const std::string not_clubs = failed + "ce n'est pas une liste de clubs, ligne refus\xE9" "e : ";
  const std::string not_calls =
      failed + "ce n'est pas une liste d'indicatifs, ligne refus\xE9" "e : ";
  const std::string shorter =
      failed + "liste bien plus courte que celle en place, entr\xE9" "es : ";
  const struct Case {
    const char* what;
    std::string clubs_body, stations_body;
    std::string report;
    bool replaced;
  } cases[] = {
      {"JSON error", "{\"error\":\"Account suspended\"}", "{\"error\":\"Account suspended\"}",
       report(not_clubs + "\"{\"error\":\"Account suspen...\")",
              not_calls + "\"{\"error\":\"Account suspen...\")"),
       false},
      {"a few lines of punctuation", "%%$#@!~^&*\r\n;;;\r\n", "...\r\n!!\r\n",
       report(not_clubs + "\"%%$#@!~^&*\")", not_calls + "\"...\")"), false},
      {"captive portal notice", "Please sign in to continue\r\n", "Please sign in to continue\r\n",
       report(not_clubs + "\"Please sign in to contin...\")",
              not_calls + "\"Please sign in to contin...\")"),
       false},
      {"2 entries replacing 30", "ALPHA-CW\r\nBEACON\r\n", "Q1KOVA\r\n",
       report(shorter + "2 / 30)", shorter + "1 / 5)"), false},
      {"valid lists", new_clubs, new_stations, report(" r\xE9ussie", " r\xE9ussie"), true},
  };
  for (const Case& c : cases) {
    // Both lists are restored each round, since the valid case replaces them.
    write_file(dir.file("KOVA_CLUBS.txt"), clubs);
    write_file(dir.file("KOVA_OFF_STN.txt"), stations);
    publish("KOVA_CLUBS.txt", c.clubs_body);
    publish("KOVA_OFF_STN.txt", c.stations_body);
    HttpTestServer server(site.path());
    ASSERT_TRUE(server.ready());
    EXPECT_EQ(update_from(server.port()), c.report) << c.what;
    if (c.replaced)
      expect_files(new_clubs, new_stations);
    else
      expect_files(clubs, stations);
  }
}

// The reason of a refusal is worded in the interface language.
TEST_F(RealDownloadTest, TheReasonIsInTheInterfaceLanguage) {
  // Reads the language files from the source tree, so the reasons come out translated.
  s.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  write_file(dir.file("KOVA_CLUBS.txt"), read_file(KOVA_SOURCE_DIR "/data/KOVA_CLUBS.TXT"));
  publish("KOVA_CLUBS.txt", "Account suspended\r\n");
  publish("KOVA_OFF_STN.txt", "Q1KOVA\r\n");
  // One server serves all three language cases; only the interface language changes between
  // updates.
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  const struct Case {
    int langue;
    std::string failed;
    std::string reason;
  } cases[] = {
      {2, "Update of KOVA_CLUBS.txt: failed", "not a club list, line refused: \"Account suspended\""},
      {3, "Aktualisierung von KOVA_CLUBS.txt: fehlgeschlagen",
       "keine Clubliste, abgelehnte Zeile: \"Account suspended\""},
      {4, "Bijwerken van KOVA_CLUBS.txt: mislukt",
       "geen clublijst, geweigerde regel: \"Account suspended\""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(choose_language(s, view, c.langue));
    const std::string shown = update_from(server.port());
    // Searched rather than compared, since only the first list's line is checked; "Account
    // suspended" is under 24 characters, so it is quoted uncut.
    EXPECT_NE(shown.find(c.failed + " (" + c.reason + ")"), std::string::npos) << shown;
  }
}

// The downloader stops a body larger than its limit, whatever the check would say.
TEST_F(RealDownloadTest, BodyOverTheDownloaderLimitIsStopped) {
  publish("KOVA_CLUBS.txt", std::string(5000, 'A'));
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  // The third argument is a body limit in bytes: 5000 bytes fail under a 4096 limit and pass under
  // a 5000 one, so a body exactly at the limit is kept.
  CurlDownloader limited(2, 10, 4096);
  const std::string url = server.url() + "Concours/KOVA_160Z/KOVA_CLUBS.txt";
  // Here the downloader writes straight to the list's own path, and on failure the old bytes stay.
  EXPECT_FALSE(limited.download(url, dir.file("KOVA_CLUBS.txt")));
  expect_files("old clubs\r\n", "old stations\r\n");
  CurlDownloader roomy(2, 10, 5000);
  EXPECT_TRUE(roomy.download(url, dir.file("KOVA_CLUBS.txt")));
  EXPECT_EQ(read_file(dir.file("KOVA_CLUBS.txt")), std::string(5000, 'A'));
}

TEST_F(RealDownloadTest, PartialFilesOfADownloadThatWasKilledAreRemoved) {
  // What a kill leaves: the downloader's partial file of the fetched copy.
  write_file(dir.file("KOVA_CLUBS.txt.download.part-Ab12Cd"), "CLU");
  write_file(dir.file("KOVA_OFF_STN.txt.download.part-x9Y8z7"), "F5");
  publish("KOVA_CLUBS.txt", "CLUB1\r\n");
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  EXPECT_EQ(update_from(server.port()), kOk1 + kFail2);
  expect_files("CLUB1\r\n", "old stations\r\n");
}

TEST_F(RealDownloadTest, MissingFileOnTheSiteKeepsTheOldOne) {
  publish("KOVA_CLUBS.txt", "CLUB1\r\n");
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  EXPECT_EQ(update_from(server.port()), kOk1 + kFail2);
  expect_files("CLUB1\r\n", "old stations\r\n");
}

TEST_F(RealDownloadTest, ServerDownFailsBothAndKeepsTheOldFiles) {
  int port = 0;
  {
    HttpTestServer server(site.path());
    ASSERT_TRUE(server.ready());
    port = server.port();
  }  // stopped: nothing listens on that port any more
  publish("KOVA_CLUBS.txt", "CLUB1\r\n");
  EXPECT_EQ(update_from(port), kFail1 + kFail2);
  expect_files("old clubs\r\n", "old stations\r\n");
}

TEST_F(RealDownloadTest, EmptyFileAndUnusableAddressesAreFailures) {
  // An empty body counts as a failed download.
  publish("KOVA_CLUBS.txt", "");
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  const std::string base = server.url() + "Concours/KOVA_160Z/";
  EXPECT_FALSE(downloader.download(base + "KOVA_CLUBS.txt", dir.file("KOVA_CLUBS.txt")));
  EXPECT_FALSE(downloader.download("??KOVA_CLUBS.txt", dir.file("KOVA_CLUBS.txt")));
  EXPECT_FALSE(
      downloader.download("file://" + dir.file("KOVA_OFF_STN.txt"), dir.file("KOVA_CLUBS.txt")));
  EXPECT_EQ(read_file(dir.file("KOVA_CLUBS.txt")), "old clubs\r\n");
}

// A server that takes the connection and never answers: the time limit ends the wait.
TEST_F(RealDownloadTest, SilentServerFailsWithinTheTimeLimit) {
  // Accepts the connection and never answers.
  SilentListener silent;
  // One-second limits, so the silent server fails this download quickly.
  CurlDownloader impatient(1, 1);
  std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/KOVA_CLUBS.txt";
  EXPECT_FALSE(impatient.download(url, dir.file("KOVA_CLUBS.txt")));
  expect_files("old clubs\r\n", "old stations\r\n");
}

// Both files share one time budget, and a cancel from another thread ends a download at
// once: a silent server cannot hold the update for longer than its budget.
TEST_F(RealDownloadTest, ASharedDeadlineOrACancelEndsTheDownloads) {
  SilentListener silent;
  write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://127.0.0.1:" +
                                             std::to_string(silent.port()) + "/\r\n");
  // The two url and path pairs an update would fetch, here both pointing at the silent listener.
  const std::vector<ReferenceDownload> downloads = reference_downloads(s);
  ASSERT_EQ(downloads.size(), 2u);
  {
    CurlDownloader patient(3, 60);  // each file alone could wait a minute
    // One 1.5-second deadline covers both fetches, so the second starts with whatever the first
    // left.
    patient.setDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    for (const ReferenceDownload& d : downloads) EXPECT_FALSE(fetch_reference(d, patient));
    // Far below the minute one file alone could take, however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
  }
  {
    CurlDownloader patient(3, 60);
    // Cancels from another thread after 300 ms, while the first fetch is still waiting.
    std::thread canceller([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      patient.cancel();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fetch_reference(downloads[0], patient));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    // Joined before patient goes out of scope, since the thread holds it by reference and a
    // joinable thread must not be destroyed.
    canceller.join();
  }
  expect_files("old clubs\r\n", "old stations\r\n");
}

TEST_F(RealDownloadTest, FollowsRedirects) {
  HttpTestServer server(site.path());
  ASSERT_TRUE(server.ready());
  // The server answers a folder without its final "/" with a redirect to its listing.
  EXPECT_TRUE(downloader.download(server.url() + "Concours/KOVA_160Z", dir.file("listing")));
  EXPECT_NE(read_file(dir.file("listing")).find("<html"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ReferenceUpdateTest, AReadOnlyProgramFolderReceivesNoDownload) {
  write_file(dir.file("SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://shipped.example/\r\n");
  std::filesystem::create_directory(dir.file("user"));
  // The program folder is marked read-only, so the layout chosen below puts the lists in the user
  // folder.
  ProgramFolders folders(dir.path());
  folders.program_writable = false;
  folders.user = {dir.file("user"), dir.file("docs")};
  choose_layout(s.files, folders);
  // The address still comes from the settings file shipped in the program folder, while both paths
  // lie in the user folder.
  const std::vector<ReferenceDownload> shipped_site = reference_downloads(s);
  ASSERT_EQ(shipped_site.size(), 2u);
  EXPECT_EQ(shipped_site[0].url, "http://shipped.example/KOVA_CLUBS.txt");
  EXPECT_EQ(shipped_site[0].path, dir.file("user/KOVA_CLUBS.txt"));
  EXPECT_EQ(shipped_site[1].path, dir.file("user/KOVA_OFF_STN.txt"));
  // The user's own update settings win over the shipped ones.
  write_file(dir.file("user/SETUP_KOVA.ini"), "[Lien_Site]\r\nsite_BD=http://own.example/\r\n");
  EXPECT_EQ(Base_mise_a_jour(s.files), "http://own.example/");
}

}  // namespace
