#pragma once

class LogView;
struct Session;

// Loads, from the program folder, the club list, the official stations and CTY.DAT, in
// that order, filling the start window's club and country lists. False when the program
// cannot go on (country file or club list missing); the message has been shown.
bool Charge_references(Session& s, LogView& view);
