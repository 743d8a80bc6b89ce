#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"

#include <atomic>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <memory>

namespace Reelpane {

const std::string kEmptyText;
const std::string kZeroText = "0";
const std::string kOneText = "1";

PlaybackServiceRegistry& PlaybackServiceRegistry::Instance() {
    static std::atomic<PlaybackServiceRegistry*> instance{nullptr};
    static boost::mutex mutex;
    static std::unique_ptr<PlaybackServiceRegistry> owner; // deletes the registry at exit
    if (instance.load() == nullptr) {
        boost::unique_lock<boost::mutex> lock(mutex);
        if (instance.load() == nullptr) {
            owner.reset(new PlaybackServiceRegistry);
            instance = owner.get();
        }
    }
    return *instance;
}

std::string IFileRecorder::FileNameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

IFileRecorder* PlaybackServiceRegistry::GetFileRecorder() const {
    return m_pSavedFileService != nullptr ? m_pSavedFileService->GetFileRecorder() : nullptr;
}

} // namespace Reelpane
