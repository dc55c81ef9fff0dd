/*
 * Loads the reference files at start: the club list, which is required, the official stations
 * list, which is optional, and CTY.DAT, each read under a size limit. The country file is handled
 * in two steps. read_country_file builds a CountryFileRead without touching the session, and
 * install_country_file moves it in, so parsing can run apart from the window. Charge_listes only
 * checks that a country file exists, so a missing one stops start before the slower parse.
 */
#include "session/reference_files.h"

#include <filesystem>

#include "model/log_view.h"
#include "session/session.h"
#include "session/country_lookup.h"
#include "session/club_lists.h"
#include "model/text_file.h"
#include "model/program_layout.h"
#include "model/text_util.h"
#include "refdata/club_list.h"
#include "refdata/country_table.h"
#include "refdata/reference_limits.h"

namespace {

// Reads the file and hands its bytes to load; a file over the limit is reported instead
// and left out.
template <typename Load>
void load_within(LogView& view, const std::string& path, std::size_t max_bytes, Load load) {
  std::string bytes;
  try {
    // FileTooLarge is the only exception caught here; any other, such as an unreadable file,
    // passes to the caller.
    bytes = text_file::read_all(path, max_bytes);
  } catch (const text_file::FileTooLarge& e) {
    view.showError(e.what());
    return;
  }
  load(bytes);
}

}  // namespace

bool Charge_listes(Session& s, LogView& view) {
  // A missing club list ends loading at once, before the officials or the country file are looked
  // for.
  std::string clubs = user_or_shipped_file(s.files, "KOVA_CLUBS.TXT");
  if (clubs.empty()) {
    view.showError(s.textes.text(Txt::MsgListNotFound, {"KOVA_CLUBS.TXT"}));
    return false;
  }
  load_within(view, clubs, kMaxReferenceListBytes,
              [&](std::string_view bytes) { Charge_clubs(s, bytes); });

  std::string officials = user_or_shipped_file(s.files, "KOVA_OFF_STN.txt");
  if (officials.empty())
    view.showError(s.textes.text(Txt::MsgListNotFound, {"KOVA_OFF_STN.txt"}));
  else
    load_within(view, officials, kMaxReferenceListBytes,
                [&](std::string_view bytes) { Charge_officiels(s, bytes); });
  // Only existence is checked here; Charge_pays reads the file.
  return country_file_found(s, view);
}

bool country_file_found(const Session& s, LogView& view) {
  if (!country_file_path(s.files).empty()) return true;
  view.showError(s.textes.text(Txt::MsgCountryFileNotFound));
  return false;
}

std::string country_file_path(const FileLocations& files) {
  return user_or_shipped_file(files, "CTY.DAT");
}

CountryFileRead read_country_file(const std::string& path) {
  CountryFileRead read;
  // An empty path leaves present false, so install_country_file then does nothing.
  if (path.empty()) return read;  // reported when the lists were loaded
  read.present = true;
  std::string bytes;
  try {
    bytes = text_file::read_all(path, kMaxCountryFileBytes);
  } catch (const text_file::FileTooLarge& e) {
    read.too_large = e.what();
    return read;
  }
  read.table.load(bytes, read.entity_items);
  return read;
}

void install_country_file(Session& s, LogView& view, CountryFileRead read) {
  if (!read.present) return;
  if (!read.too_large.empty()) {
    view.showError(read.too_large);
    return;
  }
  // The table is replaced, but the entity items are appended to what the combo already holds.
  s.refs.Table_pays = std::move(read.table);
  std::vector<std::string>& items = s.start.ComboBox_DXCC_items;
  items.insert(items.end(), std::make_move_iterator(read.entity_items.begin()),
               std::make_move_iterator(read.entity_items.end()));
}

void Charge_pays(Session& s, LogView& view) {
  install_country_file(s, view, read_country_file(country_file_path(s.files)));
}

bool Charge_references(Session& s, LogView& view) {
  if (!Charge_listes(s, view)) return false;
  Charge_pays(s, view);
  return true;
}
