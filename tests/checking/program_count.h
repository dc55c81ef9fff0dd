#pragma once
// What the operator's program counts for a received log, by the roads of the command line:
// the log imported into a new work file (--import), that file read back and counted as
// --stats counts it, and the text report's total line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "checking/check_results.h"
#include "export/text_report.h"
#include "logging/score.h"
#include "logging/station_count.h"
#include "session/session.h"
#include "session/work_file.h"
#include "shell/log_import.h"
#include "stats/contest_stats.h"
#include "support/scripted_view.h"

struct ProgramCount {
  LogScore imported;       // as the import counted it, then --stats read it back
  std::string text_report;
};

// s holds the reference lists; work_file must not exist yet.
inline ProgramCount program_count(Session& s, const std::string& log, const std::string& work_file) {
  ProgramCount out;
  ScriptedView view;
  const ImportOutcome imported = Importe_journal(s, view, log, work_file);
  EXPECT_TRUE(imported.written) << log << ": " << imported.message;
  Charge_fichier(s, view, work_file);
  count_log_of_its_station(s);
  const ContestStats stats = contest_stats(s);
  out.imported.qsos = stats.contacts;
  out.imported.valid = s.log.Qso_valides;
  out.imported.points = stats.points;
  out.imported.multipliers = stats.multipliers;
  out.imported.score = stats.score;
  std::ostringstream report;
  write_text_report(s, report);
  out.text_report = report.str();
  return out;
}
