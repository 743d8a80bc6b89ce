#pragma once

#include "Reelwright/PlaybackRecords.h"

#include <QObject>

namespace Reelpane {

// What every playback controller offers beside its Qt object.
class CAbstractPlaybackController : public QObject {
    Q_OBJECT
public:
    explicit CAbstractPlaybackController(QObject* parent) : QObject(parent) {}

    virtual int GetPort() = 0;
    virtual bool RegisterDrawFun(Reelwright::DrawFun draw, long user, unsigned int flags) = 0;
    virtual bool SetDisplayRegion(float left, float top, float right, float bottom) = 0;
};

} // namespace Reelpane
