#pragma once

class LogView;
struct Session;

// Applies the language file of Station.langue to the texts of all windows.
void Charge_langue(Session& s, LogView& view);
