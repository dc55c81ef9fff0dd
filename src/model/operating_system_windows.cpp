// The Windows side of the operating system's seam: wide names and calls throughout, so that
// any name the file system holds works, whatever the ANSI code page.
#ifdef _WIN32

#include <windows.h>
#include <io.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

#include "model/operating_system.h"

namespace os {

namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

// A known folder of the user (documents, roaming application data); empty when unknown.
std::string known_folder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  std::string folder;
  if (::SHGetKnownFolderPath(id, 0, nullptr, &found) == S_OK) folder = from_path(found);
  ::CoTaskMemFree(found);
  return folder;
}

}  // namespace

std::filesystem::path to_path(const std::string& utf8) { return std::filesystem::path(wide(utf8)); }

std::string from_path(const std::filesystem::path& path) {
  std::wstring text = path.wstring();
  for (wchar_t& c : text)
    if (c == L'\\') c = L'/';
  return utf8(text);
}

std::vector<std::string> arguments(int, char**) {
  int argc = 0;
  LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  std::vector<std::string> out;
  for (int i = 0; argv && i < argc; ++i) out.push_back(utf8(argv[i]));
  ::LocalFree(argv);
  return out;
}

std::string executable_folder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      break;
    }
    name.resize(name.size() * 2);
  }
  return from_path(std::filesystem::path(name).parent_path());
}

bool folder_writable(const std::string& folder) {
  // Windows grants the right to write through the folder's access list, which a read-only
  // attribute does not show: a file is made there and removed at once.
  const std::wstring probe = wide(folder + "/.kova-write-probe");
  const HANDLE h = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(h);
  return true;
}

std::string user_data_folder() { return known_folder(FOLDERID_RoamingAppData); }

std::string user_documents_folder() { return known_folder(FOLDERID_Documents); }

bool standard_error_is_terminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

std::tm local_time(std::time_t moment) {
  std::tm tm{};
  ::localtime_s(&tm, &moment);
  return tm;
}

}  // namespace os

#endif  // _WIN32
