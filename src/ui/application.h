#pragma once

#include <string>

// Creates the four windows in their order and runs the event loop; a work file given is
// opened in the start window.
int run_application(int argc, char** argv, const std::string& work_file = {});
