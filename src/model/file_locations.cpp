#include "model/file_locations.h"

void locate_work_file(FileLocations& files, const std::string& path) {
  files.Chemin_fichier = path;
  auto slash = path.find_last_of('/');
  files.Dossier_travail = slash == std::string::npos ? std::string() : path.substr(0, slash);
  files.Nom_fichier = slash == std::string::npos ? path : path.substr(slash + 1);
}

void Nomme_fichier(FileLocations& files, const std::string& path) {
  locate_work_file(files, path);
  auto dot = files.Nom_fichier.find('.');
  if (dot != std::string::npos) files.Nom_fichier.erase(dot);
  files.Nom_fichier += ".160";
  files.Chemin_fichier = files.Dossier_travail + "/" + files.Nom_fichier;
}

void set_program_folder(FileLocations& files, std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  files.Dossier_programme = folder;
  files.Dossier_files = folder + "Files";
  files.Dossier_langues = folder + "Langues";
}

std::string Base_export(const FileLocations& files) {
  return files.Dossier_travail + "/" + files.Nom_fichier.substr(0, files.Nom_fichier.find('.'));
}
