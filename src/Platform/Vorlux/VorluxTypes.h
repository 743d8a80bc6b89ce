#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The client's multimedia types that playbacks carry. Plain records, copied member-wise.
namespace Vorlux {

// A shape drawn over a picture: a polygon in thousandths of the picture's width and height.
struct Sharp {
    int iShapeType = 0;
    unsigned int uColor = 0;
    std::vector<std::pair<int, int>> vcPoints;
};

// A recorded file as a playback reports it.
struct VideoFileInfo {
    std::string szFilePath; // the full path of a saved file
    std::string szFileText; // the name under which the recorder lists the file
    std::int64_t tmStartTime = -1;
    std::int64_t tmStopTime = -1;
    int iFileType = 0;
    std::int64_t iFileSize = 0;
};

struct PTZInfo {
    float fPan = 0;
    float fTilt = 0;
    float fZoom = 0;
};

struct TemperatureData {
    float fMaxTemperature = 0;
    float fMinTemperature = 0;
    float fAverageTemperature = 0;
    int iX = 0;
    int iY = 0;
};

} // namespace Vorlux
