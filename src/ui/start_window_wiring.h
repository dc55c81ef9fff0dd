#pragma once
#include <QString>
#include <string>

class LogView;
struct Session;
struct StartControls;

// Routes the start window's control events, by control name, to the core's handlers.
void start_edit_changed(Session& s, LogView& view, const QString& name, const std::string& text,
                        std::string StartControls::*field);
void start_control_exited(Session& s, LogView& view, const QString& name);
void start_club_picked(Session& s, LogView& view, int index);
void start_classe_picked(Session& s, LogView& view, int index);
void start_dxcc_picked(Session& s, LogView& view, int index);
void start_flag_clicked(Session& s, LogView& view, const QString& code);
// Enter moves on from the station fields of the completeness rule.
bool start_enter_moves_focus(const QString& name);
