#include "screen_reader_orca.h"

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "support/patience.h"

namespace {

constexpr const char* kStarted = "SPEECH OUTPUT: 'Screen reader on.'";

}  // namespace

OrcaScreenReader::OrcaScreenReader(const std::vector<std::string>& session) : env_(session) {
  namespace fs = std::filesystem;
  const std::string runtime = home_.file("run");
  const std::string speech_dir = home_.file("config/speech-dispatcher");
  for (const char* d : {"home", "config/speech-dispatcher", "data", "cache", "prefs",
                        "speech-logs", "run/speech-dispatcher"})
    fs::create_directories(home_.file(d));
  ::chmod(runtime.c_str(), 0700);
  const std::string socket = runtime + "/speech-dispatcher/speechd.sock";
  // The dummy voice says nothing; its sound goes to ALSA's null device, so that no sound
  // server is needed.
  write_file(speech_dir + "/speechd.conf",
             "AddModule \"dummy\" \"sd_dummy\"\nDefaultModule dummy\n"
             "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\nLogLevel 3\n");
  for (const std::string& e :
       {"HOME=" + home_.file("home"), "XDG_CONFIG_HOME=" + home_.file("config"),
        "XDG_DATA_HOME=" + home_.file("data"), "XDG_CACHE_HOME=" + home_.file("cache"),
        "XDG_RUNTIME_DIR=" + runtime, "SPEECHD_ADDRESS=unix_socket:" + socket})
    env_.push_back(e);
  try {
    speech_.start({"/usr/bin/speech-dispatcher", "--run-single", "--timeout", "0",
                   "--config-dir", speech_dir, "--communication-method", "unix_socket",
                   "--socket-path", socket, "--log-dir", home_.file("speech-logs")},
                  home_.file("speech-dispatcher.log"), env_);
  } catch (const std::exception& e) {
    error_ = e.what();
    return;
  }
  if (!wait_until([&] { return fs::exists(socket) || !speech_.running(); }) ||
      !speech_.running()) {
    error_ = "speech-dispatcher did not take clients within the bound: " +
             read_file(home_.file("speech-dispatcher.log"));
    return;
  }
  // Orca will not start while the user runs another Orca anywhere (it asks pgrep): this one
  // has a session of its own and hinders none, so its pgrep finds no other.
  const std::string bin = home_.file("bin");
  fs::create_directories(bin);
  write_file(bin + "/pgrep", "#!/bin/sh\nexit 1\n");
  fs::permissions(bin + "/pgrep", fs::perms::owner_all);
  std::vector<std::string> orca_env = env_;
  orca_env.push_back("PATH=" + bin + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));
  // Orca writes its debug file through Python's block buffer: a sentence said while Orca then
  // falls quiet would reach the file only with the next eight kilobytes. Its Python opens
  // that one file a line at a time instead, so that the file keeps up with the speech.
  const std::string python = home_.file("python");
  fs::create_directories(python);
  write_file(python + "/sitecustomize.py",
             "import builtins, os\n"
             "_open = builtins.open\n"
             "def _open_debug_file_by_line(file, mode='r', buffering=-1, *args, **kwargs):\n"
             "    if mode == 'w' and isinstance(file, str) and file == os.environ.get('KOVA_ORCA_DEBUG_FILE'):\n"
             "        buffering = 1\n"
             "    return _open(file, mode, buffering, *args, **kwargs)\n"
             "builtins.open = _open_debug_file_by_line\n");
  orca_env.push_back("PYTHONPATH=" + python);
  orca_env.push_back("KOVA_ORCA_DEBUG_FILE=" + debugLog());
  try {
    orca_.start({"/usr/bin/orca", "--user-prefs", home_.file("prefs"), "--debug-file",
                 debugLog()},
                home_.file("orca.log"), orca_env);
  } catch (const std::exception& e) {
    error_ = e.what();
    return;
  }
  auto started = [&] {
    return fs::exists(debugLog()) && read_file(debugLog()).find(kStarted) != std::string::npos;
  };
  if (!wait_until([&] { return started() || !orca_.running(); }) || !started())
    error_ = "Orca did not start within the bound: " + read_file(home_.file("orca.log"));
}

// Orca told to end says goodbye over buses that may be gone by then, and can hang there: it
// has nothing to keep, so it is killed.
OrcaScreenReader::~OrcaScreenReader() { orca_.stop(SIGKILL); }

const std::vector<std::string>& OrcaSpeech::lines() {
  // "HH:MM:SS.micro - SPEECH OUTPUT: 'sentence'" and the voice: " voice=name{...}".
  static const std::regex spoken("SPEECH OUTPUT: '(.*)'(?: voice=\\S+)? ?\\{.*\\}\\s*$");
  std::ifstream in(log_, std::ios::binary);
  if (!in) return lines_;
  in.seekg(static_cast<std::streamoff>(offset_));
  std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  offset_ += added.size();
  partial_ += added;
  std::size_t start = 0;
  for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = partial_.substr(start, end - start);
    std::smatch m;
    if (line.find("SPEECH OUTPUT: '") != std::string::npos && std::regex_search(line, m, spoken))
      lines_.push_back(m[1]);
  }
  partial_.erase(0, start);
  return lines_;
}
