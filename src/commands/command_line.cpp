/*
 * Reads the command line and writes the help. kOptions is the one table that both help_text and
 * read_command_line use, and offered hides its Windows-only options from the terminal program.
 * read_command_line first sorts the arguments into options with their values and loose files. Then
 * help, then version, end the run before any command is looked at. At most one command may be
 * given; it decides how many files must follow, and every path is made absolute.
 */
#include "commands/command_line.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "model/operating_system.h"

namespace {

// One option of the program.
struct Option {
  // Tested by its first character: "" means the option has no short form.
  const char* short_name;  // one letter, or empty
  const char* name;
  // A non-empty value name makes read_command_line demand a value and makes the help show it as
  // "<name>".
  const char* value;  // the name of its value, or empty when it takes none
  const char* description;
  // True for an option that only the windowed program lists and accepts.
  bool windows_program_only;
};

// The help lists the options in this order.
const Option kOptions[] = {
    {"h", "help", "", "Displays help on commandline options.", false},
    {"v", "version", "", "Displays version information.", false},
    {"", "stats", "work-file",
     "Print the statistics of a work file, tab-separated, and end without a window: contacts, "
     "dupes, points, multipliers, score, best_10min and best_60min (contacts per hour and "
     "start), one hour line per UTC hour (contacts, points, new multipliers), and an "
     "outside_days line naming the dated contacts outside the contest days, if any. Only logged "
     "contacts count: not a call typed on the entry row.",
     false},
    {"", "stats-png", "work-file",
     "Write the statistics picture of a work file to the PNG file given after it "
     "(--stats-png FILE.160 OUT.png), without a window or a display.",
     true},
    {"", "import", "log",
     "Import an ADIF (.adi, .adif) or Cabrillo log into a new work file given after it "
     "(--import LOG NEW.160), print one line (contacts imported, left out, duplicates) and end "
     "without a window; the contacts left out are listed on standard error with their line. "
     "An existing work file is never replaced. A log that cannot be read writes nothing and "
     "ends with 1.",
     false},
    {"", "check-logs", "folder",
     "Check every log of a folder against the others, as a contest committee does, and write "
     "the results into the folder given after it (--check-logs FOLDER OUT): results.csv, "
     "results.html and ubn/CALL.txt, the report of each station. The folder's rules.ini and "
     "members.csv, when there, give the rules and what each member sent. The progress goes to "
     "standard error log by log, on a terminal or when the folder holds 50 logs or more. Ends "
     "with 1 when the folder holds no log.",
     false},
    {"", "export", "work-file",
     "Write the text report (.TXT), the ADIF file (.ADI) and the Cabrillo log (.LOG) of a work "
     "file beside it, as the log window's export does, print their names and end without a "
     "window. Contacts without a readable date or time are left out of the files and named on "
     "standard error. Ends with 1 when the work file cannot be read or a file cannot be "
     "written.",
     false},
};

// The commands, each of which ends the program; asked one at a time.
const char* const kCommands[] = {"stats", "stats-png", "import", "check-logs", "export"};

// Help lines are wrapped at 79 characters.
constexpr std::size_t kLineWidth = 79;

bool offered(ProgramKind kind, const Option& o) {
  return kind == ProgramKind::Windows || !o.windows_program_only;
}

std::string names_of(const Option& o) {
  // {"h", "help", ""} gives "-h, --help"; {"", "import", "log"} gives "--import <log>".
  std::string names = *o.short_name ? std::string("-") + o.short_name + ", " : "";
  names += std::string("--") + o.name;
  if (*o.value) names += std::string(" <") + o.value + ">";
  return names;
}

// "  names   description", the description wrapped into the rest of the line.
void entry(std::ostringstream& out, const std::string& names, const std::string& description,
           std::size_t column) {
  std::string line = "  " + names;
  std::istringstream words(description);
  bool first = true;
  for (std::string word; words >> word; first = false) {
    // When a blank and the next word would pass 79 characters, the line is written out and the
    // word starts a fresh line padded to the column; a word longer than the whole width still goes
    // on a line of its own.
    if (!first && line.size() + 1 + word.size() > kLineWidth) {
      out << line << "\n";
      line.clear();
      first = true;
    }
    // The column comes from the widest names, so resize only pads here and never cuts names.
    if (first) line.resize(column, ' ');
    else line += ' ';
    line += word;
  }
  out << line << "\n";
}

const Option* find_long(ProgramKind kind, const std::string& name) {
  // An option the program kind does not offer is treated as unknown.
  for (const Option& o : kOptions)
    if (name == o.name && offered(kind, o)) return &o;
  return nullptr;
}

const Option* find_short(char letter) {
  // The kind is not checked: only help and version have a short name, and every kind offers both.
  for (const Option& o : kOptions)
    if (*o.short_name && letter == o.short_name[0]) return &o;
  return nullptr;
}

// The path made absolute from the current folder, "." and ".." taken out, with no
// trailing "/".
std::string absolute(const std::string& path) {
  // The error is dropped so that a path that cannot be made absolute does not throw.
  std::error_code ignored;
  std::filesystem::path p = std::filesystem::absolute(os::to_path(path), ignored);
  std::string full = os::from_path(p.lexically_normal());
  while (full.size() > 1 && full.back() == '/' && full[full.size() - 2] != ':') full.pop_back();
  return full;
}

// "--a, --b and --c".
std::string in_a_row(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

std::string commands_offered(ProgramKind kind) {
  std::vector<std::string> names;
  for (const char* c : kCommands)
    if (offered(kind, *find_long(ProgramKind::Windows, c))) names.push_back(std::string("--") + c);
  return in_a_row(names);
}

}  // namespace

std::string help_text(ProgramKind kind, const std::string& executable) {
  const bool windows = kind == ProgramKind::Windows;
  std::ostringstream out;
  out << "Usage: " << executable << " [options]" << (windows ? " [work-file]" : "") << "\n";
  if (windows)
    out << "Contest logger for the KOVA 160 m CW contest: station data, a QSO grid with\n"
           "real-time and deferred entry, duplicate and club checks, score, text report,\n"
           "ADIF and Cabrillo exports, and mailing of the Cabrillo log.\n";
  else
    out << "Commands of the contest logger for the KOVA 160 m CW contest, without a window:\n"
           "the committee's check of the received logs, the import of a log, the statistics\n"
           "and the exports of a work file.\n";
  std::size_t widest = 0;
  for (const Option& o : kOptions)
    if (offered(kind, o)) widest = std::max(widest, names_of(o).size());
  // Two blanks of indent, the widest names, then two blanks before the descriptions.
  const std::size_t column = 2 + widest + 2;
  out << "\nOptions:\n";
  for (const Option& o : kOptions)
    if (offered(kind, o)) entry(out, names_of(o), o.description, column);
  if (windows) {
    out << "\nArguments:\n";
    entry(out, "work-file", "A work file (.160) to open: the start window shows it loaded.",
          column);
  }
  return out.str();
}

CommandLineReading read_command_line(ProgramKind kind, const std::string& name,
                                     const std::vector<std::string>& arguments) {
  CommandLineReading reading;
  // Each failure ends the run with exit code 1 and one line on the error stream, and returns a
  // copy of the reading as it stands.
  auto fail = [&](const std::string& why) {
    reading.ends = true;
    reading.exit_code = 1;
    reading.err = name + ": " + why + "\n";
    return reading;
  };
  std::vector<std::pair<const Option*, std::string>> given;
  std::vector<std::string> files;
  bool options_end = false;
  // arguments[0] is the executable, so reading starts at 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // After "--", or for "-" alone or anything not starting with '-', the argument is a file.
    if (options_end || a.size() < 2 || a[0] != '-') {
      files.push_back(a);
    } else if (a == "--") {
      options_end = true;
    } else if (a[1] == '-') {
      // "--check-logs=LOGS" gives its value after '='; without '=' the value is the next argument,
      // whatever it looks like: "--import -x" takes "-x" as the log.
      const std::size_t equals = a.find('=');
      const std::string option =
          a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      const Option* o = find_long(kind, option);
      if (!o) return fail("Unknown option '" + option + "'.");
      // An option that takes no value refuses "=", even "--help=".
      if (!*o->value && equals != std::string::npos)
        return fail("Unexpected value after '--" + option + "'.");
      std::string value;
      if (equals != std::string::npos) value = a.substr(equals + 1);
      else if (*o->value && i + 1 < arguments.size()) value = arguments[++i];
      else if (*o->value) return fail("Missing value after '--" + option + "'.");
      given.emplace_back(o, value);
    } else {
      // Short options may be joined: "-hv".
      for (std::size_t k = 1; k < a.size(); ++k) {
        const Option* o = find_short(a[k]);
        if (!o) return fail("Unknown option '" + a.substr(k, 1) + "'.");
        given.emplace_back(o, "");
      }
    }
  }
  // The option's last value, or null when it was not given; a flag's value is empty but its
  // pointer is not null.
  auto value_of = [&](const char* option) -> const std::string* {
    const std::string* found = nullptr;
    for (const auto& [o, value] : given)
      if (std::string(o->name) == option) found = &value;
    return found;
  };
  // Help wins over version and over any command or file, whatever their order; only an unknown
  // option or a missing value fails before it.
  if (value_of("help")) {
    reading.ends = true;
    // The usage line names the executable as it was called, or name when there are no arguments.
    reading.out = help_text(kind, arguments.empty() ? name : arguments.front());
    return reading;
  }
  if (value_of("version")) {
    reading.ends = true;
    reading.out = name + " " + KOVA_VERSION + "\n";
    return reading;
  }
  std::vector<std::string> commands;
  for (const char* c : kCommands)
    if (value_of(c)) commands.push_back(std::string("--") + c);
  // Two commands give, for example, "--stats and --export are asked one at a time."
  if (commands.size() > 1) return fail(in_a_row(commands) + " are asked one at a time.");
  CommandLine& line = reading.line;
  if (const std::string* folder = value_of("check-logs")) {
    // Each command checks how many loose files follow it: --check-logs, --import and --stats-png
    // need exactly one, --stats and --export none.
    if (files.size() != 1)
      return fail("--check-logs takes the folder of logs and the folder to write.");
    line.check_folder = absolute(*folder);
    line.check_out = absolute(files.front());
  } else if (const std::string* log = value_of("import")) {
    if (files.size() != 1) return fail("--import takes a log and the new work file to write.");
    line.import_log = absolute(*log);
    line.import_target = absolute(files.front());
  } else if (const std::string* stats = value_of("stats")) {
    if (!files.empty()) return fail("--stats takes one work file and nothing else.");
    line.stats_file = absolute(*stats);
  } else if (const std::string* picture = value_of("stats-png")) {
    if (files.size() != 1) return fail("--stats-png takes a work file and the PNG file to write.");
    line.picture_file = absolute(*picture);
    line.picture_out = absolute(files.front());
  } else if (const std::string* work_file = value_of("export")) {
    if (!files.empty()) return fail("--export takes one work file and nothing else.");
    line.export_file = absolute(*work_file);
  } else if (kind == ProgramKind::Terminal) {
    // The terminal program has no window to open, so it needs a command.
    return fail("a command is needed: " + commands_offered(kind) + " (--help says more).");
  } else {
    // The windowed program opens at most one work file; with none given, no work file is set.
    if (files.size() > 1) return fail("only one work file can be opened.");
    if (!files.empty()) line.work_file = absolute(files.front());
  }
  return reading;
}
