// The Windows side of the operating system's seam: wide names and calls throughout, so that
// any name the file system holds works, whatever the ANSI code page.
#ifdef _WIN32

#include <windows.h>
#include <io.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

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

namespace {

// The errno number of a Windows error, so that the messages name it as on POSIX systems.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    default:
      return EIO;
  }
}

bool attributes(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return ::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data) != 0;
}

}  // namespace

bool is_regular_file(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  return attributes(path, data) && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool name_taken(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  return attributes(path, data);
}

long long modified_ns(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!attributes(path, data)) return -1;
  // 100-nanosecond steps since 1601, counted from 1970 as on POSIX systems: since 1601 in
  // nanoseconds would overflow (and turn negative, which says "cannot be seen").
  const unsigned long long steps =
      (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime;
  constexpr long long kStepsFrom1601To1970 = 116444736000000000LL;
  return (static_cast<long long>(steps) - kStepsFrom1601To1970) * 100;
}

std::vector<std::string> names_in_folder(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE h = ::FindFirstFileW(wide(folder + "/*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(utf8(name));
  } while (::FindNextFileW(h, &found));
  ::FindClose(h);
  return names;
}

bool remove_file(const std::string& path) { return ::DeleteFileW(wide(path).c_str()) != 0; }

namespace {

// The volume and index of a file or a folder (folders open only with backup semantics).
bool file_id(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE h = ::CreateFileW(wide(path).c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool seen = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  return seen;
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  return file_id(a, ia) && file_id(b, ib) && ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

namespace {

// A new file named prefix and six random letters or digits, open for writing; the name
// chosen in temp.
HANDLE create_temporary(const std::string& prefix, std::string& temp, DWORD& error) {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = prefix;
    for (int i = 0; i < 6; ++i) temp += kChars[pick(random)];
    const HANDLE h = ::CreateFileW(wide(temp).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

DWORD write_all(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace

int replace_file(const std::string& path, const std::string& temp_prefix,
                 std::initializer_list<std::string_view> pieces, bool& created) {
  std::string temp;
  DWORD error = 0;
  const HANDLE h = create_temporary(temp_prefix, temp, error);
  created = h != INVALID_HANDLE_VALUE;
  if (!created) return errno_of(error);
  for (std::string_view bytes : pieces)
    if (!error) error = write_all(h, bytes);
  if (!error && !::FlushFileBuffers(h)) error = ::GetLastError();
  if (!::CloseHandle(h) && !error) error = ::GetLastError();
  // One step replaces the old file, written through to the disk before it returns; the old
  // file is never deleted first, so that a crash leaves the old file or the new one.
  if (!error && !::MoveFileExW(wide(temp).c_str(), wide(path).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = ::GetLastError();
  if (error) {
    ::DeleteFileW(wide(temp).c_str());
    // Windows refuses a folder in the way as any access; POSIX systems say what it is.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (error == ERROR_ACCESS_DENIED && attributes(path, data) &&
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return EISDIR;
    return errno_of(error);
  }
  return 0;
}

bool holds_durably(const std::string& path, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view bytes : pieces) size += bytes.size();
  // Write access, for FlushFileBuffers; others may go on reading.
  const HANDLE h = ::CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER length{};
  bool same = ::GetFileSizeEx(h, &length) && static_cast<std::size_t>(length.QuadPart) == size;
  char block[64 * 1024];
  for (auto piece = pieces.begin(); same && piece != pieces.end(); ++piece) {
    for (std::string_view rest = *piece; same && !rest.empty();) {
      DWORD n = 0;
      same = ::ReadFile(h, block, static_cast<DWORD>(std::min(rest.size(), sizeof block)), &n,
                        nullptr) && n > 0 && std::memcmp(block, rest.data(), n) == 0;
      if (same) rest.remove_prefix(n);
    }
  }
  same = same && ::FlushFileBuffers(h);
  ::CloseHandle(h);
  return same;
}

}  // namespace os

#endif  // _WIN32
