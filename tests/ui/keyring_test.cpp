#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/keyring_password_store.h"

namespace {

// A desktop without a keyring (no session bus): nothing is kept, and the reason is given.
TEST(KeyringPasswordStore, WithoutAKeyringNothingIsKeptAndTheReasonIsGiven) {
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = old ? old : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  KeyringPasswordStore store;
  std::string reason;
  EXPECT_FALSE(store.write("f6abc@example.org@127.0.0.1:587", "secret", reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(store.read("f6abc@example.org@127.0.0.1:587"), "");
  store.forget("f6abc@example.org@127.0.0.1:587");
  if (old)
    ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  else
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
