#include "Reelpane/controller/Playback/Base/PlaybackThermometricData.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Reelpane {

namespace {

constexpr int kRuleCountOffset = 71;
constexpr int kBlockValueOffset = 40;
constexpr int kRuleSize = 208;
constexpr int kRuleKindOffset = 116;
constexpr int kTemperatureOffsets[] = {156, 160, 164, 168};
constexpr int kPointCountOffset = 188;
constexpr int kPointsOffset = 192;
constexpr int kPointSize = 8;
constexpr float kPerMille = 1000.0F;
constexpr std::int64_t kPerMilleDivisor = 1000;
constexpr float kZero = 0.00001F;

enum RuleKind : int { RuleKindFull = 1, RuleKindSpot = 3 };

bool IsZero(float value) {
    return value >= -kZero && value <= kZero;
}

// A point's pixel: its thousandths of the picture's extent, truncated towards zero. Worked out in whole
// numbers, since a fraction such as 0.175 has no exact binary form and its product with the extent would
// fall just short of the pixel it names. A pixel beyond the range of an int is held at that range's end.
int ToPixel(int extent, std::int32_t perMille) {
    const std::int64_t pixel = static_cast<std::int64_t>(extent) * perMille / kPerMilleDivisor;
    return static_cast<int>(
        std::clamp<std::int64_t>(pixel, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float OneDecimal(float value) {
    return QString::number(static_cast<double>(value), 'f', 1).toFloat();
}

} // namespace

CPlaybackThermometricData::CPlaybackThermometricData() : m_block(new char[kBlockSize]()) {}

CPlaybackThermometricData::~CPlaybackThermometricData() = default;

void CPlaybackThermometricData::SetPictureSize(int width, int height) {
    std::lock_guard lock(m_mutex);
    m_iWidth = width;
    m_iHeight = height;
}

bool CPlaybackThermometricData::SetShowMode(int mode) {
    std::lock_guard lock(m_mutex);
    m_iShowMode = mode;
    return true;
}

bool CPlaybackThermometricData::Holds(int offset, int size) const {
    return offset >= 0 && size >= 0 && offset + size <= m_iLength;
}

int CPlaybackThermometricData::ReadInt(int offset) const {
    std::int32_t value = 0;
    std::memcpy(&value, m_block.get() + offset, sizeof(value));
    return value;
}

float CPlaybackThermometricData::ReadFloat(int offset) const {
    float value = 0;
    std::memcpy(&value, m_block.get() + offset, sizeof(value));
    return value;
}

void CPlaybackThermometricData::OnThermometricData(const char* block, int length) {
    if (block == nullptr) {
        return;
    }
    QMap<int, QPolygon> rects;
    {
        std::lock_guard lock(m_mutex);
        std::memset(m_block.get(), 0, kBlockSize);
        m_iLength = 0;
        if (length <= 0) {
            m_bNoData = true;
            return;
        }
        m_bNoData = false;
        m_iLength = std::min(length, kBlockSize);
        std::memcpy(m_block.get(), block, static_cast<size_t>(m_iLength));
        // A delivery too short for its rule count holds no rules, and its empty result is still sent.
        int remaining =
            Holds(kRuleCountOffset, 1) ? static_cast<unsigned char>(m_block[kRuleCountOffset]) : 0;
        // The count only ends the walk once it has been used up: a count of 0 keeps every rule with points.
        for (int rule = 0; rule < kMaxRules; ++rule) {
            const int base = kRuleSize * rule;
            if (!Holds(base + kPointCountOffset, 4)) {
                break;
            }
            // Only the points that the delivered data holds are read.
            const int available = (m_iLength - (base + kPointsOffset)) / kPointSize;
            const int points = std::clamp(ReadInt(base + kPointCountOffset), 0, std::max(0, available));
            QPolygon polygon;
            for (int point = 0; point < points; ++point) {
                const int offset = base + kPointsOffset + kPointSize * point;
                const std::int32_t rawX = ReadInt(offset);
                const std::int32_t rawY = ReadInt(offset + 4);
                if (IsZero(static_cast<float>(rawX) / kPerMille) &&
                    IsZero(static_cast<float>(rawY) / kPerMille)) {
                    continue;
                }
                polygon.append(QPoint(ToPixel(m_iWidth, rawX), ToPixel(m_iHeight, rawY)));
            }
            if (!polygon.isEmpty()) {
                rects.insert(rule, polygon);
                if (--remaining == 0) {
                    break;
                }
            }
        }
    }
    emit SignalRealPlaybackRect(rects);
}

CPlaybackThermometricData::RuleTemperature CPlaybackThermometricData::GetRuleTemperature(int rule) const {
    RuleTemperature result;
    // The index is checked before it gives an offset: a far-off index has no offset in an int.
    if (rule < 0 || rule >= kMaxRules) {
        return result;
    }
    std::lock_guard lock(m_mutex);
    const int base = kRuleSize * rule;
    if (m_bNoData || !Holds(base + kTemperatureOffsets[3], 4)) {
        return result;
    }
    result.iBlockValue = Holds(kBlockValueOffset, 4) ? ReadInt(kBlockValueOffset) : 0;
    result.iRuleKind = ReadInt(base + kRuleKindOffset);
    const float t156 = OneDecimal(ReadFloat(base + kTemperatureOffsets[0]));
    const float t160 = OneDecimal(ReadFloat(base + kTemperatureOffsets[1]));
    const float t164 = OneDecimal(ReadFloat(base + kTemperatureOffsets[2]));
    const float t168 = OneDecimal(ReadFloat(base + kTemperatureOffsets[3]));
    if (result.iRuleKind == RuleKindSpot) {
        result.bInvalid = IsZero(t164);
        result.fE = result.bInvalid ? 0 : t164;
        return result;
    }
    const bool full = result.iRuleKind == RuleKindFull;
    result.bInvalid = IsZero(t160) && IsZero(t156) && IsZero(t164) && (!full || IsZero(t168));
    if (!result.bInvalid) {
        result.fA = t160;
        result.fB = t156;
        result.fC = t164;
        result.fD = full ? t168 : 0;
    }
    return result;
}

void ThermometricDataCallback(long, Reelwright::AdditionDataInfo* info, void* user) {
    if (info == nullptr || user == nullptr || info->pData == nullptr) {
        return;
    }
    // Only what the engine delivered is read, never a whole block beyond it.
    const int length = std::min(info->iDataLength, CPlaybackThermometricData::kBlockSize);
    static_cast<CPlaybackThermometricData*>(user)->OnThermometricData(info->pData, length);
}

} // namespace Reelpane
