/*
 * Loads libcurl at run time, fills a table of its easy and slist functions from the library's
 * symbols, and runs curl_global_init once. curl_library keeps the outcome, the table or the reason
 * for failure, in a function-local static.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <string>

namespace {

struct Loaded {
  CurlLibrary functions{};
  bool ok = false;
  std::string why;
};

template <typename F>
bool resolve(void* handle, const char* name, F& target) {
  target = reinterpret_cast<F>(::dlsym(handle, name));
  return target != nullptr;
}

Loaded load() {
  Loaded l;
  // The library Debian's libcurl4 installs, then the GnuTLS build of libcurl3-gnutls.
  void* handle = nullptr;
  // The first name that opens wins. RTLD_NOW binds every symbol at once, so a library with unmet
  // dependencies fails here rather than at a later call.
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
    if ((handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!handle) {
    const char* error = ::dlerror();
    l.why = error ? error : "libcurl.so.4 not found";
    return l;
  }
  CurlLibrary& f = l.functions;
  CURLcode (*global_init)(long) = nullptr;
  // && stops at the first missing symbol. The table may then be half filled, but ok stays false,
  // so it is never handed out.
  const bool all =
      resolve(handle, "curl_global_init", global_init) &&
      resolve(handle, "curl_easy_init", f.easy_init) &&
      resolve(handle, "curl_easy_cleanup", f.easy_cleanup) &&
      resolve(handle, "curl_easy_setopt", f.easy_setopt) &&
      resolve(handle, "curl_easy_perform", f.easy_perform) &&
      resolve(handle, "curl_easy_getinfo", f.easy_getinfo) &&
      resolve(handle, "curl_easy_strerror", f.easy_strerror) &&
      resolve(handle, "curl_slist_append", f.slist_append) &&
      resolve(handle, "curl_slist_free_all", f.slist_free_all);
  if (!all) {
    l.why = "libcurl lacks a function the program needs";
    return l;
  }
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.why = "libcurl could not be initialised";
    return l;
  }
  l.ok = true;
  return l;
}

}  // namespace

const CurlLibrary* curl_library(const char** why) {
  // A failed load is remembered too and never retried; why then points into this static string for
  // the rest of the run.
  static const Loaded loaded = load();  // once, whichever thread comes first
  if (!loaded.ok && why) *why = loaded.why.c_str();
  return loaded.ok ? &loaded.functions : nullptr;
}
