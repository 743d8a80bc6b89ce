#include "Reelpane/controller/Playback/Base/PlaybackAbilityManager.h"

#include "Gauntry/PlaybackAbilities.h"

#include <QMutex>

#include <atomic>
#include <memory>

namespace Reelpane {

CPlaybackAbilityManager::~CPlaybackAbilityManager() = default;

CPlaybackAbilityManager* CPlaybackAbilityManager::Instance() {
    static std::atomic<CPlaybackAbilityManager*> instance{nullptr};
    static QMutex mutex;
    static std::unique_ptr<CPlaybackAbilityManager> owner; // deletes the manager at exit
    if (instance.load() == nullptr) {
        QMutexLocker lock(&mutex);
        if (instance.load() == nullptr) {
            owner.reset(new CPlaybackAbilityManager);
            instance = owner.get();
        }
    }
    return instance;
}

void CPlaybackAbilityManager::AddPlayback(Reelwright::CBasePlayback* playback) {
    if (!m_playbacks.contains(playback)) {
        m_playbacks.append(playback);
    }
}

void CPlaybackAbilityManager::RemovePlayback(Reelwright::CBasePlayback* playback) {
    m_playbacks.removeAll(playback);
}

bool CPlaybackAbilityManager::IsSkyglintChannel(const kestrix::ICamera* camera) {
    if (camera == nullptr) {
        return false;
    }
    Gauntry::ChannelInfoAbility ability{std::string()};
    int error = 0;
    return Gauntry::ChannelInfoAbility::GetChannelInfoAbility(ability, error, camera->GetLoginHandle(0),
                                                              camera->GetChannelNo(), "") &&
           ability.bSkyglint;
}

} // namespace Reelpane
