#pragma once
#include <curl/curl.h>

// libcurl's functions, the library loaded when the first download or mail needs it.
// Linked at start, libcurl and its TLS, Kerberos and LDAP libraries cost the program more
// than its whole first window: loaded late, they are paid after that window is seen.
struct CurlLibrary {
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
};

// The library, loaded and initialised once, from any thread; null when it cannot be
// loaded, with the reason in `why`.
const CurlLibrary* curl_library(const char** why = nullptr);
