#pragma once
#include <stdexcept>
#include <string>

#include "model/program_texts.h"

// The one failure of the file layer: carries the text shown to the operator, as a text of
// the language files and its values (what() gives it in French, the program's own
// language, for logs and the command line), and the system's error number when one caused
// it (0 otherwise), so that a caller rewording the message can still name the cause.
class IoError : public std::runtime_error {
 public:
  explicit IoError(KeyedText text, int error_number = 0)
      : std::runtime_error(fill_in(std::string(program_text(text.which).french), text.values)),
        text_(std::move(text)),
        error_number_(error_number) {}
  // A message already worded in the interface language.
  explicit IoError(const std::string& message, int error_number = 0)
      : std::runtime_error(message), error_number_(error_number) {}
  // Empty for a message already worded.
  const KeyedText& text() const { return text_; }
  int error_number() const { return error_number_; }

 private:
  KeyedText text_;
  int error_number_;
};
