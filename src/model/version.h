#pragma once
#include <string>

// The program's version, compiled in from the build.
std::string Version_programme();
