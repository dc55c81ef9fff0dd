#pragma once
#include <stdexcept>
#include <string>

// The one failure of the file layer: carries the text shown to the operator.
class IoError : public std::runtime_error {
 public:
  explicit IoError(const std::string& message) : std::runtime_error(message) {}
};
