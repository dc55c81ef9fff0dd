/*
 * Derives the paths kept in FileLocations: the work file's folder, name and full path, the
 * program's folders, and the stem of the export files. locate_work_file splits a path at its last
 * "/". Nomme_fichier builds on it, rewrites the name to end in ".160" and joins folder and name
 * again. Base_export reads that name back and strips the same extension.
 */
#include "model/file_locations.h"

#include <algorithm>
#include <cctype>
#include <string_view>

void locate_work_file(FileLocations& files, const std::string& path) {
  files.Chemin_fichier = path;
  auto slash = path.find_last_of('/');
  // A path with no "/" gives an empty folder and the whole path as the name.
  files.Dossier_travail = slash == std::string::npos ? std::string() : path.substr(0, slash);
  files.Nom_fichier = slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

constexpr std::string_view kWorkExtension = ".160";

bool is_file_type(std::string_view ext) {
  // The work extension's own letters start with a digit, so they are accepted before the rule that
  // wants a leading letter.
  if (ext == kWorkExtension.substr(1)) return true;
  if (ext.empty() || ext.size() > 4 || !std::isalpha(static_cast<unsigned char>(ext[0])))
    return false;
  return std::all_of(ext.begin(), ext.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool ends_with_work_extension(const std::string& name) {
  // A name that is just ".160", or shorter, is not taken as having the extension, so the stem is
  // never empty.
  if (name.size() <= kWorkExtension.size()) return false;
  return name.compare(name.size() - kWorkExtension.size(), kWorkExtension.size(),
                      kWorkExtension) == 0;
}

}  // namespace

void Nomme_fichier(FileLocations& files, const std::string& path) {
  locate_work_file(files, path);
  std::string& name = files.Nom_fichier;
  auto dot = name.find_last_of('.');
  // dot > 0 keeps a leading dot as part of the name. "F6ABC.2026" has the extension "2026", which
  // is led by a digit, so it stays and the name becomes "F6ABC.2026.160". "log.txt" becomes
  // "log.160".
  if (dot != std::string::npos && dot > 0 && is_file_type(std::string_view(name).substr(dot + 1)))
    name.erase(dot);
  name += kWorkExtension;
  files.Chemin_fichier = files.Dossier_travail + "/" + files.Nom_fichier;
}

void set_program_folder(FileLocations& files, std::string folder) {
  // This adds the trailing "/" the struct promises, so "Files" and "Langues" join without a
  // separator. An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  files.Dossier_programme = folder;
  files.Dossier_files = folder + "Files";
  files.Dossier_langues = folder + "Langues";
  files.Dossier_utilisateur = folder;
  // The user folder is set to the program folder, which is the portable layout, so installe is
  // cleared.
  files.installe = false;
}

std::string Base_export(const FileLocations& files) {
  const std::string& name = files.Nom_fichier;
  std::size_t stem = ends_with_work_extension(name) ? name.size() - kWorkExtension.size()
                                                    : name.size();
  return files.Dossier_travail + "/" + name.substr(0, stem);
}
