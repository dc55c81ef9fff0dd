#pragma once
#include <functional>
#include <string>
#include <vector>

#include "checking/check_results.h"

// The files a committee received, read through the import readers: one station per file,
// its call from the log's header, else from the file's name. A file that cannot be read, or
// whose call is not a call, is kept with its reason; of two files from one call the later
// one (last modified, then by name) is used and both are named.
struct ReceivedLogs {
  std::vector<StationLog> logs;  // in call order
  TextPool texts;                // the texts of their contacts
  std::vector<UnreadableLog> unreadable;
  std::vector<ReplacedLog> replaced;
};

// What a folder holds: the plain files that may be logs, in name order, and every other
// entry with the reason it is not read (folders, hidden files, pipes, devices, broken links,
// earlier results). Nothing is opened. The committee's own files (the rules, the members
// list) are in neither list; nor, when out_folder is the folder itself or one of its
// subfolders, is what this check writes there.
struct FolderContents {
  std::vector<std::string> files;
  std::vector<UnreadableLog> skipped;
};
FolderContents folder_contents(const std::string& folder, const std::string& out_folder = {});

// The plain files of folder_contents(folder).
std::vector<std::string> log_files_in(const std::string& folder);

// The rules file and the members list a folder may hold beside the logs.
inline constexpr const char* kRulesFileName = "rules.ini";
inline constexpr const char* kMembersFileName = "members.csv";

// The files a check writes into its output folder.
inline constexpr const char* kResultsCsvName = "results.csv";
inline constexpr const char* kResultsHtmlName = "results.html";
inline constexpr const char* kReportsFolderName = "ubn";

// The longest call a station is ranked under ("VP2E/W1ABC/QRP" has 14 characters).
inline constexpr std::size_t kMaxCallLength = 16;

// Whether a text can be a station's call: one to kMaxCallLength letters, digits and "/"
// ("-" and "_" too, as a file's name gives them), nothing else.
CallFault call_fault(const std::string& call);

// Reads the files; progress(done, total) is told after each.
ReceivedLogs read_received_logs(const std::vector<std::string>& files,
                                const std::function<void(int, int)>& progress = {});
