#pragma once
// The libcurl calls the engine makes, resolved from the library at its first
// use instead of at link time: a start that reads only local files never
// loads libcurl and the libraries it pulls in. Internal to engine/net; the
// header gives the types and constants only.

#include <curl/curl.h>

#include <string>

namespace engine::detail {

struct CurlApi {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  CURLcode (*easy_pause)(CURL* easy, int bitmask);
  void (*easy_cleanup)(CURL* easy);
  curl_slist* (*slist_append)(curl_slist* list, const char* text);
  void (*slist_free_all)(curl_slist* list);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
  CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned count, int timeoutMs, int* ready);
  CURLMcode (*multi_wakeup)(CURLM* multi);
  CURLMcode (*multi_cleanup)(CURLM* multi);
};

// The table, loaded (and curl_global_init run) once, by the first caller of
// any thread; the others wait for that load. Null when the library cannot be
// loaded: one error line says why, and CurlLoadError() keeps it.
const CurlApi* Curl();
const std::string& CurlLoadError();
// Starts the load on a thread of its own, once; Curl() then waits for it
// rather than loading again.
void LoadCurlAhead();
// Waits for a load LoadCurlAhead started (before a fork: a child must not
// inherit a load in progress).
void WaitForCurlAhead();

// Tests: loads a library as Curl() does, into a table of the caller's; the
// error text on failure (the library or a function missing).
bool LoadCurlFrom(const char* library, CurlApi& api, std::string& error);
// Tests, in a forked child only: forget the loaded table and load from library
// at the next use.
void ReloadCurlForTest(const char* library);

}  // namespace engine::detail
