#pragma once

// What the benchmarks share: full-HD pictures made at run time, a site with one device whose events
// show them, the conditions of a search, and the line that puts a measure beside its limit.

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace benchsite {

inline constexpr int kPageSize = 20;
inline constexpr const char* kDeviceId = "bench";

// Before the application: windows draw off screen unless a platform is chosen.
void DrawOffscreen();
std::vector<QString> MakePictures(const QTemporaryDir& folder, int count);
// Events of the first kind, one every 0.8 s, showing the pictures in turn.
void InstallSite(int events, const std::vector<QString>& pictures);
Patrolvue::tagSearchCondition Condition(int kind);
// Prints the measure beside its limit; false when it is over.
bool Report(const char* what, double value, double limit, const char* unit);
// Resident memory of the process, and the most it has held since it started.
double ResidentMegabytes();
double PeakMegabytes();

} // namespace benchsite
