#pragma once
#include <string>

// Where a mail password is kept when the operator asks for it: the desktop's keyring,
// never a file. Tests give a fake.
class PasswordStore {
 public:
  virtual ~PasswordStore() = default;
  // The password kept for that account; empty when there is none (or no keyring).
  virtual std::string read(const std::string& account) = 0;
  // Keeps the password; false, with the reason, when no keyring takes it.
  virtual bool write(const std::string& account, const std::string& password,
                     std::string& reason) = 0;
  // Removes a kept password, if any.
  virtual void forget(const std::string& account) = 0;
};
