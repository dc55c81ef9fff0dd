/*
 * Builds the picture's path from the work file's export base.
 */
#include "stats/picture_path.h"

#include "model/file_locations.h"

std::string stats_picture_path(const FileLocations& files) {
  if (files.Nom_fichier.empty()) return {};
  return Base_export(files) + "_stats.png";
}
