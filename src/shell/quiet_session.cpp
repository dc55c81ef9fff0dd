/*
 * Lets the core run without a window: CollectedMessages gathers error texts as UTF-8 lines, and
 * load_references_quietly sets the folder layout before reading the reference lists.
 */
#include "shell/quiet_session.h"

#include "session/session.h"
#include "model/text_util.h"
#include "session/reference_files.h"

void CollectedMessages::showError(const std::string& text) {
  // A newline goes before each error but the first, so errors holds one trimmed message a line.
  errors += (errors.empty() ? "" : "\n") + utf8_of(text::trim(text));
}

std::string utf8_of(const std::string& windows1252) {
  std::string out;
  for (char32_t u : text::shown_unicode(windows1252)) text::append_utf8(out, u);
  return out;
}

bool load_references_quietly(Session& s, const ProgramFolders& folders, std::string& error) {
  choose_layout(s.files, folders);
  CollectedMessages references;
  if (Charge_references(s, references)) return true;
  error = "the reference files cannot be read: " + references.errors;
  return false;
}
