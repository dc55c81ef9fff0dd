#pragma once

class LogView;
struct Session;

// Reads KOVA_160.ini: language (applied at once), window geometry, grid layout.
void Lit_config(Session& s, LogView& view);
// Writes KOVA_160.ini safely; throws IoError "Impossible d'écrire dans <path>".
void Ecrit_config(Session& s);
