#pragma once

// The beginnings of the device's event-search request lines, by which a test's device hook picks out
// the request that it holds, fails or counts.

namespace testsupport {

inline constexpr const char* kCapabilityLine = "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities";
inline constexpr const char* kCreateLine = "POST /Korvex/Tvor/Management/EventSearchAsync?";
inline constexpr const char* kProgressLine = "GET /Korvex/Tvor/Management/EventSearchAsync/progress/";
inline constexpr const char* kResultLine = "POST /Korvex/Tvor/Management/EventSearchAsync/result";
inline constexpr const char* kDeleteLine = "PUT /Korvex/Tvor/Management/EventSearchAsync/delete";

} // namespace testsupport
