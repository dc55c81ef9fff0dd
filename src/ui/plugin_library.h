#pragma once
#include <QString>

// The program's plugins: shared libraries beside the executable (libNAME.so) holding what
// start-up should not load, found when first needed. An executable linked with a plugin
// (the tests) uses it in place.

// The address of `entry` in plugin `name`, loading it at the first call; nullptr with the
// reason in `error` when the plugin or its entry is missing.
void* plugin_entry(const char* name, const char* entry, QString* error = nullptr);
