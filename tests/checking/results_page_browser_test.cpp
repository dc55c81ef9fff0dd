// The results page of a checked folder as a browser shows and prints it: Debian's Chromium,
// headless, prints the page to PDF and takes screenshots; the PDF's text (pdftotext) must
// show the full category names, the calls the links are on, the clock corrections and the
// ranking's header on every printed page of a long ranking; at a phone's width the page is
// no wider than the screen (the ranking scrolls within its box).
#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "checking/cabrillo_text.h"
#include "checking/committee_run.h"
#include "checking/logs_folder_fixture.h"
#include "model/text_util.h"

namespace {

// A command's standard output; the command is bounded by timeout(1), so that a browser
// that hangs fails the test instead of stopping it.
std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* p = popen(("timeout -k 10 120 " + command + " 2>/dev/null").c_str(), "r")) {
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, p)) > 0;) out.append(block, n);
    pclose(p);
  }
  return out;
}

bool have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The width and height of a PNG, from its header; {0, 0} for a file that is no PNG.
std::pair<int, int> png_size(const std::string& path) {
  const std::string bytes = std::filesystem::exists(path) ? read_file(path) : std::string();
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) return {0, 0};
  const auto at = [&](std::size_t i) {
    return (static_cast<unsigned char>(bytes[i]) << 24) | (static_cast<unsigned char>(bytes[i + 1]) << 16) |
           (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
  };
  return {static_cast<int>(at(16)), static_cast<int>(at(20))};
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "2026-12-05 HHMM", minute counted from 20:00.
std::string moment(int minute) {
  return "2026-12-05 " + two_digits(20 + minute / 60) + two_digits(minute % 60);
}

std::string with_category(std::string cabrillo, const std::string& category) {
  const std::string b = "CATEGORY: B: KOVA 10W< P <150W\r\n";
  return cabrillo.replace(cabrillo.find(b), b.size(), category.empty() ? "" : "CATEGORY: " + category + "\r\n");
}

// A folder as a committee receives it: F5AAA, whose clock is 7 minutes ahead, worked by 90
// stations of category B (a ranking longer than a printed page), one of category A, one of
// D, one that names no category, a listener and a letter that is no log.
struct ResultsPageBrowserTest : LogsFolderTest {
  std::string page;
  std::vector<std::string> calls;
  void SetUp() override {
    if (!have("chromium")) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    LogsFolderTest::SetUp();
    std::vector<std::string> hub;
    for (int i = 0; i < 94; ++i) {
      const std::string call = "F6A" + std::string(1, static_cast<char>('A' + i / 26)) +
                               std::string(1, static_cast<char>('A' + i % 26));
      const std::string nr = std::to_string(i + 20);
      hub.push_back(moment(i + 7) + " F5AAA 599 JEAN ABC 12 " + call + " 599 PAUL ABC " + nr);
      std::string log = cabrillo_text(call, {moment(i) + " " + call + " 599 PAUL ABC " + nr + " F5AAA 599 JEAN ABC 12"});
      if (i == 0) log = with_category(log, "A: KOVA P>=150W");
      if (i == 1) log = with_category(log, "D: Not KOVA mbr.");
      if (i == 2) log = with_category(log, "");
      if (i == 3) log.replace(log.find("CLUB: ABC"), 9, "CLUB: <b>Cr\xC3\xAApes & Co</b>");
      write_file(dir.file("in/" + call + ".log"), log);
      calls.push_back(call);
    }
    write_file(dir.file("in/F5AAA.log"), cabrillo_text("F5AAA", hub));
    write_file(dir.file("in/ONL383.log"),
               with_category(cabrillo_text("ONL383", {moment(4) + " ONL383 599 MARC NM F6AAE 599 PAUL ABC 24"}),
                             "E: SWL"));
    write_file(dir.file("in/letter.txt"), "Dear committee, my log follows.\r\n");
    const CommitteeRun run = run_committee_check(dir.file("in"), dir.file("out"), s);
    ASSERT_EQ(run.results.logs.size(), 96u);
    page = dir.file("out/results.html");
  }

  // Headless Chromium on a page, with a profile of the test's own.
  std::string chromium(const std::string& args, const std::string& file) {
    return output_of("chromium --headless --no-sandbox --disable-gpu --no-first-run --no-default-browser-check "
                     "--user-data-dir=" + dir.file("profile") + " " + args + " file://" + file);
  }
};

TEST_F(ResultsPageBrowserTest, PrintedPagesShowTheCategoriesTheLinksTheClocksAndTheHeaderOnEachPage) {
  chromium("--no-pdf-header-footer --print-to-pdf=" + dir.file("results.pdf"), page);
  const std::string text = output_of("pdftotext -layout " + dir.file("results.pdf") + " -");
  ASSERT_FALSE(text.empty()) << "Chromium printed no PDF";
  if (const char* keep = std::getenv("KOVA_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(dir.file("results.pdf"), std::string(keep) + "/results.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  for (const char* shown :
       {"Cat\xC3\xA9gorie A : membres KOVA, 150 W ou plus",
        "Cat\xC3\xA9gorie B : membres KOVA, plus de 10 W et moins de 150 W",
        "Cat\xC3\xA9gorie D : stations non membres de KOVA", "Cat\xC3\xA9gorie E : \xC3\xA9" "couteurs (SWL)",
        "Journaux sans cat\xC3\xA9gorie", "Horloges corrig\xC3\xA9" "es", "<b>Cr\xC3\xAApes & Co</b>", "letter.txt",
        "96 journaux re\xC3\xA7us", "R\xC3\xA8gles appliqu\xC3\xA9" "es"})
    EXPECT_TRUE(text::contains(text, shown)) << shown << "\n" << text;
  // The clock corrected: the station and its minutes on one line.
  EXPECT_TRUE(std::regex_search(text, std::regex("F5AAA +\\+7\\b"))) << text;
  // Every call is shown, on a link to a report the check wrote.
  const std::string html = read_file(page);
  for (const std::string& call : calls) {
    EXPECT_TRUE(text::contains(text, call)) << call;
    EXPECT_TRUE(text::contains(html, "<a href=\"ubn/" + call + ".txt\">" + call + "</a>")) << call;
    EXPECT_TRUE(std::filesystem::exists(dir.file("out/ubn/" + call + ".txt"))) << call;
  }
  // Each printed page that holds rows of the long ranking holds its header.
  std::vector<std::string> pages;
  std::istringstream split(text);
  for (std::string p; std::getline(split, p, '\f');) pages.push_back(p);
  int with_rows = 0;
  for (const std::string& p : pages) {
    if (!text::contains(p, "F6A")) continue;
    ++with_rows;
    EXPECT_TRUE(text::contains(p, "Multis") && text::contains(p, "Score contr\xC3\xB4l\xC3\xA9")) << p;
  }
  EXPECT_GE(with_rows, 2) << "the ranking is not longer than a printed page";
}

TEST_F(ResultsPageBrowserTest, AtAPhonesWidthThePageIsNoWiderThanTheScreen) {
  // The page in a frame of a phone's width (a headless window is never narrower than 500
  // pixels); a script of the test puts the widths the browser laid out into the title.
  write_file(dir.file("out/phone.html"),
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0}"
             "iframe{width:390px;height:1200px;border:0}</style></head><body>"
             "<iframe id=\"f\" src=\"results.html\"></iframe><script>"
             "document.getElementById('f').onload=function(){var d=this.contentDocument;"
             "document.title=d.documentElement.scrollWidth+'x'+d.documentElement.clientWidth+'x'+"
             "d.querySelector('.wide').scrollWidth+'x'+d.querySelector('.wide').clientWidth;}"
             "</script></body></html>");
  const std::string dom = chromium("--allow-file-access-from-files --window-size=500,1200 "
                                   "--virtual-time-budget=10000 --dump-dom", dir.file("out/phone.html"));
  const std::size_t at = dom.find("<title>");
  ASSERT_NE(at, std::string::npos) << dom.substr(0, 500);
  std::istringstream sizes(dom.substr(at + 7, dom.find("</title>") - at - 7));
  int page_width = 0, screen = 0, table_width = 0, box = 0;
  char x = 0;
  sizes >> page_width >> x >> screen >> x >> table_width >> x >> box;
  ASSERT_GT(screen, 300) << dom.substr(at, 80);
  EXPECT_LE(page_width, screen) << "the page is wider than the phone";
  EXPECT_LE(box, screen);
  EXPECT_GT(table_width, box) << "the ranking scrolls within its box";
  // The screenshots, at a desk's and a phone's width.
  chromium("--window-size=1280,1600 --screenshot=" + dir.file("desk.png"), page);
  chromium("--allow-file-access-from-files --window-size=500,1200 --virtual-time-budget=10000 "
           "--screenshot=" + dir.file("phone.png"), dir.file("out/phone.html"));
  EXPECT_EQ(png_size(dir.file("desk.png")), std::make_pair(1280, 1600));
  EXPECT_EQ(png_size(dir.file("phone.png")), std::make_pair(500, 1200));
  EXPECT_GT(std::filesystem::file_size(dir.file("desk.png")), 10'000u) << "a blank screenshot";
  if (const char* keep = std::getenv("KOVA_KEEP_SCREENSHOTS"))
    for (const char* shot : {"desk.png", "phone.png"})
      std::filesystem::copy_file(dir.file(shot), std::string(keep) + "/results_" + shot,
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

#endif  // _WIN32
