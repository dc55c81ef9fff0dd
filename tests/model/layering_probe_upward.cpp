// Compiled with the headers the export library sees: the shell stands above it.
#include "shell/log_window_logic.h"
