#pragma once
#include <QString>
#include <optional>
#include <string>

#include "shell/start_window_logic.h"

class LogView;
struct Session;

// The start window's edit boxes by control name.
std::optional<StartEdit> start_edit_named(const QString& name);
// The focus left a control: its exit handler runs.
void start_control_exited(Session& s, const QString& name);
