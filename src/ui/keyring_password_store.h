#pragma once
#include "ports/password_store.h"

// The desktop's keyring (Secret Service or KWallet) through QtKeychain. Each call waits
// for its answer, at most a few seconds; without a keyring nothing is kept and write()
// says why. Never falls back to a file.
class KeyringPasswordStore : public PasswordStore {
 public:
  std::string read(const std::string& account) override;
  bool write(const std::string& account, const std::string& password,
             std::string& reason) override;
  void forget(const std::string& account) override;
};
