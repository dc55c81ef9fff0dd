/*
 * Runs one committee check of a folder and writes its results. run_committee_check reads the
 * optional rules and members files. It reads every other file as a log while reporting progress,
 * and merges the unreadable and skipped entries into one list sorted by name. It then hands the
 * logs to check_logs and fills blank club fields from the members list. Last, write_check_results
 * writes the station reports, the CSV and the HTML page. When no log can be read, it returns early
 * with no_log set and writes nothing.
 */
#include "checking/committee_run.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>

#include "checking/log_check.h"
#include "checking/member_categories.h"
#include "checking/members_list.h"
#include "checking/received_logs.h"
#include "checking/results_csv.h"
#include "checking/results_html.h"
#include "checking/sent_exchange.h"
#include "checking/ubn_report.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace fs = std::filesystem;

namespace {

// A committee file of the folder, or the empty text when it has none.
std::string committee_file(const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name;
  // A missing file gives empty text, so read_check_rules sees no lines and every rule keeps its
  // default.
  return text_file::exists(path) ? text_file::read_all(path) : std::string();
}

void make_folder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(os::to_path(folder), ec);
  // Success needs both no error and a directory actually standing at the path.
  if (!ec && fs::is_directory(os::to_path(folder))) return;
  // A file in the way gives no error of its own on some systems.
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  throw IoError(KeyedText{Txt::MsgIoCannotCreateFolder,
                          {std::to_string(ec.value()), text::shown_name(folder), ec.message()}},
                ec.value());
}

}  // namespace

CommitteeRun run_committee_check(const std::string& folder, const std::string& out_folder,
                                 Session& s, const RunProgress& progress) {
  CommitteeRun run;
  const CheckRules rules =
      read_check_rules(committee_file(folder, kRulesFileName), run.refused_rules);
  const std::string members_path = folder + "/" + kMembersFileName;
  MembersList members;
  if (text_file::exists(members_path)) {
    members = read_members_list(text_file::read_all(members_path));
    // members_read keeps -1 when the folder has no members file, which tells an absent list from
    // an empty one.
    run.members_read = static_cast<int>(members.members.size());
  }
  run.refused_members = members.refused;
  FolderContents contents = folder_contents(folder, out_folder);
  ReceivedLogs received = read_received_logs(contents.files, [&](int done, int total) {
    // done counts from 1, so done - 1 is the file just read.
    if (progress) progress(RunStep::Reading, done, total, contents.files[static_cast<std::size_t>(done - 1)]);
  });
  // Every entry of the folder left out, in name order.
  auto& left_out = received.unreadable;
  left_out.insert(left_out.end(), std::make_move_iterator(contents.skipped.begin()),
                  std::make_move_iterator(contents.skipped.end()));
  // A stable sort keeps entries with the same name in the order they were gathered.
  std::stable_sort(left_out.begin(), left_out.end(),
                   [](const UnreadableLog& a, const UnreadableLog& b) { return a.file < b.file; });
  if (received.logs.empty()) {
    run.no_log = true;
    run.results.unreadable = std::move(received.unreadable);
    return run;
  }
  // The check counts every log, then cross-checks every log: two passes told apart.
  std::vector<std::string> calls;
  for (const StationLog& l : received.logs) calls.push_back(l.call);
  const int n = static_cast<int>(calls.size());
  run.results = check_logs(
      std::move(received), rules, comparable_members(members), s,
      [&](int done, int) {
        if (!progress) return;
        // check_logs reports done from 1 to 2n over its two passes. With n = 5, done 7 is
        // cross-checking log 2 (at = 2, name calls[1]).
        const bool counting = done <= n;
        const int at = counting ? done : done - n;
        progress(counting ? RunStep::Counting : RunStep::CrossChecking, at, n,
                 calls[static_cast<std::size_t>(at - 1)]);
      },
      read_member_categories(committee_file(folder, kMembersFileName)));
  // One club column for every log: the header's club, else the members list's.
  for (LogCheck& l : run.results.logs)
    if (const auto m = members.members.find(l.call); text::trim(l.club).empty() && m != members.members.end())
      l.club = m->second.club;
  // The member counts are copied into the results so the written files can show them.
  run.results.members_listed = run.members_read;
  run.results.refused_members = run.refused_members;
  write_check_results(run.results, out_folder, s);
  return run;
}

void write_check_results(const CheckResults& results, const std::string& out_folder,
                         const Session& s) {
  // Paths are UTF-8 with "/" between folders, as everywhere in the program.
  const std::string& out = out_folder;
  const std::string reports = out + "/" + kReportsFolderName;
  // The output folder is made before the reports folder inside it.
  make_folder(out);
  make_folder(reports);
  // The reports first: the page links to them.
  for (std::size_t i = 0; i < results.logs.size(); ++i) {
    std::ostringstream report;
    write_ubn_report(results, i, s.textes, report);
    text_file::write_or_throw(reports + "/" + ubn_file_name(results.logs[i].call),
                              report.str());
  }
  std::ostringstream csv;
  write_results_csv(results, csv);
  text_file::write_or_throw(out + "/" + kResultsCsvName, csv.str());
  std::ostringstream html;
  write_results_html(results, s.textes, html);
  text_file::write_or_throw(out + "/" + kResultsHtmlName, html.str());
}
