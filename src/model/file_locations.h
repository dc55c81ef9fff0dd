#pragma once
#include <string>

// Where the program and the current work file live. Folders use "/" as separator.
struct FileLocations {
  std::string Dossier_programme;  // with trailing "/"
  std::string Dossier_files;      // Dossier_programme + "Files"
  std::string Dossier_langues;    // Dossier_programme + "Langues"
  // Where the program writes its settings and downloaded lists, with trailing "/": the
  // program folder when it is writable, else the user's data folder.
  std::string Dossier_utilisateur;
  bool installe = false;          // program folder read-only, user's folders in use
  std::string Dossier_travail;    // folder of the work file, no trailing "/"
  std::string Nom_fichier;        // file name, ending in ".160"
  std::string Chemin_fichier;     // full path of the work file
  std::string Chemin_cabrillo;    // path of the last Cabrillo log written
  // The work file of the last run, from the settings file: opened again at start, and kept
  // there until another work file is created or loaded.
  std::string Dernier_fichier;
};

// Stem shared by the three export files: work folder + "/" + the work file's name without
// its final ".160" ("F6ABC.2026.160" gives "F6ABC.2026", never F6ABC's own exports).
std::string Base_export(const FileLocations& files);

// Sets the three work-file values from a path, its file name kept as it is.
void locate_work_file(FileLocations& files, const std::string& path);
// Derives the three work-file values from a path chosen in a file dialog: the whole name
// is kept and ends in ".160". A final file-type extension (".160", or one to four letters
// and digits led by a letter, such as ".txt") is replaced; any other dot belongs to the
// name, so "F6ABC.2026" gives "F6ABC.2026.160" and never touches "F6ABC.160".
void Nomme_fichier(FileLocations& files, const std::string& path);
// Sets the program folder and its two sub-folders from the executable's folder; the
// settings and work files stay beside it (the portable layout).
void set_program_folder(FileLocations& files, std::string folder);
