/*
 * Returns the text of the build's KOVA_VERSION macro.
 */
#include "model/version.h"

std::string Version_programme() { return KOVA_VERSION; }
