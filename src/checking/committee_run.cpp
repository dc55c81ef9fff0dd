#include "checking/committee_run.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "checking/log_check.h"
#include "checking/member_categories.h"
#include "checking/received_logs.h"
#include "checking/results_csv.h"
#include "checking/results_html.h"
#include "checking/sent_exchange.h"
#include "checking/ubn_report.h"
#include "session/session.h"
#include "model/text_file.h"

namespace fs = std::filesystem;

namespace {

// A committee file of the folder, or the empty text when it has none.
std::string committee_file(const std::string& folder, const char* name) {
  const std::string path = (fs::path(folder) / name).string();
  return text_file::exists(path) ? text_file::read_all(path) : std::string();
}

void make_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder))
    throw IoError(KeyedText{Txt::MsgIoCannotCreateFolder, {folder.string()}}, ec.value());
}

}  // namespace

std::string ubn_file_name(const std::string& call) {
  std::string name = call;
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  return name + ".txt";
}

CommitteeRun run_committee_check(const std::string& folder, const std::string& out_folder,
                                 Session& s, const RunProgress& progress) {
  CommitteeRun run;
  const CheckRules rules =
      read_check_rules(committee_file(folder, kRulesFileName), run.refused_rules);
  const auto members = read_members(committee_file(folder, kMembersFileName));
  ReceivedLogs received = read_received_logs(log_files_in(folder), [&](int done, int total) {
    if (progress) progress(RunStep::Reading, done, total);
  });
  if (received.logs.empty()) {
    run.no_log = true;
    run.results.unreadable = std::move(received.unreadable);
    return run;
  }
  run.results = check_logs(
      std::move(received), rules, members, s,
      [&](int done, int total) {
        if (progress) progress(RunStep::Checking, done, total);
      },
      read_member_categories(committee_file(folder, kMembersFileName)));
  write_check_results(run.results, out_folder, s);
  return run;
}

void write_check_results(const CheckResults& results, const std::string& out_folder,
                         const Session& s) {
  const fs::path out(out_folder);
  make_folder(out / "ubn");
  std::ostringstream csv;
  write_results_csv(results, csv);
  text_file::write_or_throw((out / "results.csv").string(), csv.str());
  std::ostringstream html;
  write_results_html(results, s.textes, html);
  text_file::write_or_throw((out / "results.html").string(), html.str());
  for (std::size_t i = 0; i < results.logs.size(); ++i) {
    std::ostringstream report;
    write_ubn_report(results, i, s.textes, report);
    text_file::write_or_throw((out / "ubn" / ubn_file_name(results.logs[i].call)).string(),
                              report.str());
  }
}
