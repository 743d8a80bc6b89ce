#pragma once

#include "Kestrix/Element.h"
#include "Quilvane/ObjectSingleton.h"

#include <QList>

namespace Reelwright {
class CBasePlayback;
}

namespace Reelpane {

// The engines of the process that play backwards: only one may at a time.
class CPlaybackAbilityManager : public Quilvane::CUiSingleton<CPlaybackAbilityManager> {
    friend class Quilvane::CUiSingleton<CPlaybackAbilityManager>;

public:
    ~CPlaybackAbilityManager() override;

    static CPlaybackAbilityManager* Instance();

    void AddPlayback(Reelwright::CBasePlayback* playback);
    void RemovePlayback(Reelwright::CBasePlayback* playback);
    bool HasPlayback() const { return !m_playbacks.isEmpty(); }

    // True when the camera's channel is a panoramic channel of its device.
    static bool IsSkyglintChannel(const kestrix::ICamera* camera);

private:
    CPlaybackAbilityManager() = default;

    QList<Reelwright::CBasePlayback*> m_playbacks;
};

} // namespace Reelpane
