#pragma once

#include "Corlith/Singleton.h"
#include "Kestrix/Element.h"

#include <cstdint>
#include <string>

namespace Reelpane {

// Tells the client about every file that a playback saved; returns the text under which it lists it.
class IFileRecorder {
public:
    virtual ~IFileRecorder() = default;
    // The name under which a saved file is reported: the part of its path after the last "/" or "\\".
    static std::string FileNameOf(const std::string& path);
    virtual std::string RecordClip(const std::string& cameraGuid, const std::string& cameraText,
                                   const std::string& fileName, const std::string& path,
                                   const std::string& fileText, std::int64_t now, std::int64_t start,
                                   std::int64_t stop) = 0;
    virtual std::string RecordPicture(const std::string& cameraGuid, const std::string& cameraText,
                                      const std::string& fileName, const std::string& path,
                                      std::int64_t now) = 0;
};

// The client's settings for captured pictures.
class ICaptureSettings {
public:
    static constexpr int kBitmapFormat = 1;
    virtual ~ICaptureSettings() = default;
    virtual int GetPictureFormat() const = 0;
};

class ISavedFileService {
public:
    virtual ~ISavedFileService() = default;
    virtual IFileRecorder* GetFileRecorder() = 0;
    virtual ICaptureSettings* GetCaptureSettings() = 0;
    virtual std::string GetSaveFolder() const = 0;
};

class IElementService {
public:
    virtual ~IElementService() = default;
    virtual kestrix::ElementPtr GetElement(const std::string& deviceId, const std::string& elementGuid) = 0;
};

// The two optional services of the client that the playback library consults. Owned by the client;
// both are null until it sets them.
class PlaybackServiceRegistry : public Corlith::CNoncopyable, public Corlith::CNonThreadSafe {
public:
    static PlaybackServiceRegistry& Instance();

    IElementService* GetElementService() const { return m_pElementService; }
    void SetElementService(IElementService* service) { m_pElementService = service; }
    ISavedFileService* GetSavedFileService() const { return m_pSavedFileService; }
    void SetSavedFileService(ISavedFileService* service) { m_pSavedFileService = service; }

    // The recorder of the saved-file service; null without either.
    IFileRecorder* GetFileRecorder() const;

private:
    PlaybackServiceRegistry() = default;

    IElementService* m_pElementService = nullptr;
    ISavedFileService* m_pSavedFileService = nullptr;
};

// The library's string constants.
extern const std::string kEmptyText;
extern const std::string kZeroText;
extern const std::string kOneText;

} // namespace Reelpane
