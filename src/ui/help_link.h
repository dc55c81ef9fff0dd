#pragma once

class HelpWindow;
class QWidget;
struct Session;

// Opens the guide in the interface language at one of its sections (an id in the page), in
// the help window of the window `from` belongs to, so that the help of a window starts
// where that window is described.
HelpWindow* open_help(QWidget* from, const Session& s, const char* section);

// F1 in a window opens the guide at that section.
void add_help_key(QWidget* window, const Session& s, const char* section);
