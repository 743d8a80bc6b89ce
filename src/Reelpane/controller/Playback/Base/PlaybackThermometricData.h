#pragma once

#include "Reelwright/PlaybackRecords.h"

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <memory>
#include <mutex>

namespace Reelpane {

// Turns the temperature rules that a thermal camera's stream carries into polygons in picture pixels.
// The engine's thread delivers the rules; the polygons reach the GUI thread by a queued signal.
class CPlaybackThermometricData : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlockSize = 8540;
    static constexpr int kMaxRules = 21;

    // The temperatures of one rule, each to one decimal.
    struct RuleTemperature {
        float fA = 0;
        float fB = 0;
        float fC = 0;
        float fD = 0;
        float fE = 0;
        int iBlockValue = 0;
        bool bInvalid = true;
        int iRuleKind = 0;
    };

    CPlaybackThermometricData();
    ~CPlaybackThermometricData() override;

    // Any thread.
    void SetPictureSize(int width, int height);
    // The engine's thread: `length` bytes of rule data. Only the delivered bytes are read.
    void OnThermometricData(const char* block, int length);
    bool ClearThermometricData() { return true; }
    RuleTemperature GetRuleTemperature(int rule) const;
    bool SetShowMode(int mode);
    void SetRuleFilter(int filter) { m_iRuleFilter = filter; }

signals:
    void SignalRealPlaybackRect(QMap<int, QPolygon> mapRects);

private:
    int ReadInt(int offset) const;
    float ReadFloat(int offset) const;
    bool Holds(int offset, int size) const;

    mutable std::mutex m_mutex;
    std::unique_ptr<char[]> m_block;
    int m_iLength = 0; // the bytes of the last delivery that the block holds
    int m_iShowMode = -1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bNoData = false;
    int m_iReserved = 0;
    int m_iRuleFilter = -1;
};

// The engine's callback for thermometric data; `user` is the CPlaybackThermometricData.
void ThermometricDataCallback(long port, Reelwright::AdditionDataInfo* info, void* user);

} // namespace Reelpane
