// Compiled with the headers the export library sees: the logging stands below it.
#include "logging/score.h"
