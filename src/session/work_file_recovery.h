#pragma once
#include <string>

class LogView;
struct Session;

// Whether bytes hold a whole work file: every line ended, and as many as its table needs.
bool is_complete_work_file(const std::string& bytes);
// A save killed before its rename leaves a complete temporary copy beside the work file.
// The newest such copy written after the work file and holding a whole work file; empty
// when there is none.
std::string newer_complete_copy(const std::string& path);
// The file a load should read: that copy when the operator accepts to recover it (asked
// in the interface language), else path itself.
std::string recovered_copy_or(const Session& s, LogView& view, const std::string& path);
