#pragma once
#include "config/ini_file.h"

struct RadioSettings;

// The [Radio] and [CW] sections of the settings file. A missing key, or a value out of its
// range, takes its default; an empty message takes that key's default message.
void read_radio_settings(const ini_file::Ini& ini, RadioSettings& r);
void write_radio_settings(ini_file::Ini& ini, const RadioSettings& r);
