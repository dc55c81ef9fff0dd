#pragma once
#include <string>
#include <vector>

#include "model/program_texts.h"

// A UDP socket to cwdaemon. Sending never waits; cwdaemon's echo replies, and the refusal
// of a port where nothing listens, are picked up by replies() without waiting.
class CwdaemonLink {
 public:
  CwdaemonLink(const std::string& host, int port);
  ~CwdaemonLink();
  CwdaemonLink(const CwdaemonLink&) = delete;
  CwdaemonLink& operator=(const CwdaemonLink&) = delete;

  // False, with the reason, when the message could not go out (unknown host, refused port).
  bool send(const std::string& bytes);
  // The echo replies received since the last call, without their line end.
  std::vector<std::string> replies();
  // Why the last send or receive failed; empty when nothing failed.
  const KeyedText& error() const { return error_; }

 private:
  int fd_ = -1;
  KeyedText error_;
};
