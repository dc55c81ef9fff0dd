#pragma once
#include "refdata/log_calls.h"
#include "refdata/call_history.h"
#include "refdata/call_index.h"

// What helps the operator enter a call: the master list of active calls, the calls of
// this log, and the call history of earlier contests.
struct CallAids {
  CallIndex master;
  LogCalls log_calls;
  CallHistory history;
};
