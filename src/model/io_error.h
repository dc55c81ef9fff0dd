#pragma once
#include <stdexcept>
#include <string>

// The one failure of the file layer: carries the text shown to the operator, and the
// system's error number when one caused it (0 otherwise), so that a caller rewording the
// message can still name the cause.
class IoError : public std::runtime_error {
 public:
  explicit IoError(const std::string& message, int error_number = 0)
      : std::runtime_error(message), error_number_(error_number) {}
  int error_number() const { return error_number_; }

 private:
  int error_number_;
};
