#pragma once
#include <functional>
#include <string>
#include <vector>

#include "checking/check_results.h"

// The files a committee received, read through the import readers: one station per file,
// its call from the log's header, else from the file's name. A file that cannot be read is
// kept with its reason; of two files from one call the later one (last modified, then by
// name) is used and both are named.
struct ReceivedLogs {
  std::vector<StationLog> logs;  // in call order
  std::vector<UnreadableLog> unreadable;
  std::vector<ReplacedLog> replaced;
};

// The files of the folder that may be logs: every plain file but the hidden ones and the
// committee's own files (the rules and the members list), in name order.
std::vector<std::string> log_files_in(const std::string& folder);

// The rules file and the members list a folder may hold beside the logs.
inline constexpr const char* kRulesFileName = "rules.ini";
inline constexpr const char* kMembersFileName = "members.csv";

// Reads the files; progress(done, total) is told after each.
ReceivedLogs read_received_logs(const std::vector<std::string>& files,
                                const std::function<void(int, int)>& progress = {});
