#pragma once
#include <string>

struct FileLocations;

// The statistics picture beside the work file: NAME_stats.png for NAME.160 (the system's
// path, UTF-8); empty while no work file is named.
std::string stats_picture_path(const FileLocations& files);
