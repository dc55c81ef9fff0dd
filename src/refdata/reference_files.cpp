#include "refdata/reference_files.h"

#include <filesystem>

#include "model/log_view.h"
#include "model/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "refdata/club_list.h"
#include "refdata/country_table.h"
#include "refdata/reference_limits.h"

namespace {

// The file of that name in the folder, letter case ignored: the lists come from a
// platform where names match without regard to case, and the update stores the club
// list as "KOVA_CLUBS.txt". When several names differ only in case, the newest wins,
// as a fresh download would have replaced the older copy there. Empty when none.
std::string find_ignoring_case(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const std::string wanted = text::upper_ascii(name);
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return {};
  std::string best;
  fs::file_time_type best_time{};
  for (const fs::directory_entry& e : it) {
    if (text::upper_ascii(e.path().filename().string()) != wanted) continue;
    std::error_code fe;
    if (!e.is_regular_file(fe)) continue;
    fs::file_time_type t = e.last_write_time(fe);
    if (fe) continue;
    if (best.empty() || t > best_time) {
      best = e.path().string();
      best_time = t;
    }
  }
  return best;
}

// Reads the file and hands its bytes to load; a file over the limit is reported instead
// and left out.
template <typename Load>
void load_within(LogView& view, const std::string& path, std::size_t max_bytes, Load load) {
  std::string bytes;
  try {
    bytes = text_file::read_all(path, max_bytes);
  } catch (const text_file::FileTooLarge& e) {
    view.showError(e.what());
    return;
  }
  load(bytes);
}

}  // namespace

bool Charge_references(Session& s, LogView& view) {
  const std::string& folder = s.files.Dossier_programme;

  std::string clubs = find_ignoring_case(folder, "KOVA_CLUBS.TXT");
  if (clubs.empty()) {
    view.showError("File 'KOVA_CLUBS.TXT' not found ");
    return false;
  }
  load_within(view, clubs, kMaxReferenceListBytes,
              [&](std::string_view bytes) { Charge_clubs(s, bytes); });

  std::string officials = find_ignoring_case(folder, "KOVA_OFF_STN.txt");
  if (officials.empty())
    view.showError("File 'KOVA_OFF_STN.txt' not found ");
  else
    load_within(view, officials, kMaxReferenceListBytes,
                [&](std::string_view bytes) { Charge_officiels(s, bytes); });

  std::string cty = find_ignoring_case(folder, "CTY.DAT");
  if (cty.empty()) {
    view.showError("CTY.dat file not found");
    return false;
  }
  load_within(view, cty, kMaxCountryFileBytes,
              [&](std::string_view bytes) { Charge_CTY(s, bytes); });
  return true;
}
