#pragma once

// The contest committee's log-checking address, where the report mail goes by default.
inline constexpr const char* kAdresse_correcteur = "kova160-logs@example.org";
