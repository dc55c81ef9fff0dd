/*
 * Picks between the portable and the installed layout and finds the program's files in whichever
 * is in use. choose_layout fills FileLocations once at start. prepare_user_folders then creates
 * the user's folders and seeds them with shipped copies. user_or_shipped_file and
 * layout_description read the same fields afterwards. The installe flag is the switch every one of
 * them tests: while it is false, only the program folder is used. Names are matched through
 * find_ignoring_case, which scans a folder and compares upper-cased names.
 */
#include "model/program_layout.h"

#include <filesystem>
#include <system_error>

#include "model/io_error.h"
#include "model/session_fields.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace {

std::string with_slash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string cannot_create_text(const std::string& folder, const std::error_code& ec) {
  return IoError(KeyedText{Txt::MsgIoCannotCreateFolder,
                           {std::to_string(ec.value()), text::shown_name(folder), ec.message()}})
      .what();
}

}  // namespace

void choose_layout(FileLocations& files, const ProgramFolders& folders) {
  set_program_folder(files, folders.program);
  // A writable program folder keeps the portable layout, and so does a missing user data folder;
  // installe stays false and the program folder is the only place for files.
  if (folders.program_writable || folders.user.data.empty()) return;
  files.installe = true;
  files.Dossier_utilisateur = with_slash(folders.user.data);
  // Without a documents folder the work files still get a folder of their own.
  const std::string documents =
      folders.user.documents.empty() ? files.Dossier_utilisateur : with_slash(folders.user.documents);
  // E.g. documents "/home/u/Documents" gives Dossier_files "/home/u/Documents/KOVA160", without a
  // final slash.
  files.Dossier_files = documents + kUserWorkFolder;
}

std::string prepare_user_folders(const FileLocations& files,
                                 const std::vector<std::string>& copied_once) {
  if (!files.installe) return {};
  namespace fs = std::filesystem;
  std::string problems;
  for (const std::string& folder : {files.Dossier_files, files.Dossier_utilisateur}) {
    std::error_code ec;
    // An existing folder is not an error; a failure on one folder is recorded and the loop still
    // tries the other.
    fs::create_directories(os::to_path(folder), ec);
    if (ec) problems += cannot_create_text(folder, ec) + "\n";
  }
  std::error_code ec;
  if (!fs::is_directory(os::to_path(files.Dossier_utilisateur), ec)) return problems;  // said above
  for (const std::string& name : copied_once) {
    // A copy already there, in any letter case, is kept, so a downloaded or edited list is never
    // overwritten by the shipped one.
    if (!find_ignoring_case(files.Dossier_utilisateur, name).empty()) continue;
    const std::string shipped = find_ignoring_case(files.Dossier_programme, name);
    if (shipped.empty()) continue;
    try {
      text_file::write_or_throw(files.Dossier_utilisateur + name, text_file::read_all(shipped));
    } catch (const IoError& e) {
      problems += std::string(e.what()) + "\n";
    }
  }
  return problems;
}

std::string find_ignoring_case(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const std::string wanted = text::upper_ascii(name);
  std::error_code ec;
  // An empty folder name scans the current directory; a folder that cannot be opened yields an
  // empty result.
  fs::directory_iterator it(os::to_path(folder.empty() ? "." : folder), ec);
  if (ec) return {};
  std::string best;
  fs::file_time_type best_time{};
  for (const fs::directory_entry& e : it) {
    if (text::upper_ascii(os::from_path(e.path().filename())) != wanted) continue;
    std::error_code fe;
    if (!e.is_regular_file(fe)) continue;
    fs::file_time_type t = e.last_write_time(fe);
    if (fe) continue;
    // Only a strictly newer time replaces the pick, so among equal times the first entry listed
    // stays.
    if (best.empty() || t > best_time) {
      best = os::from_path(e.path());
      best_time = t;
    }
  }
  return best;
}

std::string user_or_shipped_file(const FileLocations& files, const std::string& name) {
  if (files.installe) {
    std::string own = find_ignoring_case(files.Dossier_utilisateur, name);
    if (!own.empty()) return own;
  }
  return find_ignoring_case(files.Dossier_programme, name);
}

std::string layout_description(const FileLocations& files, const LanguageTexts& texts) {
  if (!files.installe)
    return texts.text(Txt::MsgPortableLayout, {text::shown_name(files.Dossier_programme)});
  return texts.text(Txt::MsgInstalledLayout, {text::shown_name(files.Dossier_utilisateur),
                                              text::shown_name(files.Dossier_files)});
}
