#pragma once

class QWidget;
struct Session;

// Opens the guide in the interface language at one of its sections (an id in the page),
// so that the help of a window starts where that window is described.
void open_help(const Session& s, const char* section);

// F1 in a window opens the guide at that section.
void add_help_key(QWidget* window, const Session& s, const char* section);
