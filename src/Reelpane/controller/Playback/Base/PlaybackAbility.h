#pragma once

#include "Gauntry/PlaybackAbilities.h"
#include "Kestrix/Element.h"

#include <QVector>

class QWidget;

namespace Reelpane {

// What a camera and its device offer to playback, read from the device when a camera is bound. A base of
// the playback controller.
class CPlaybackAbility {
public:
    // The part that a playback's status saves and restores whole.
    struct AbilitySnapshot {
        bool bReversePlayback = false;
        bool bTag = false;
        bool bMotionDetection = false;
        bool bTranscoding = false;
        bool bTraversingPlane = false;
        bool bIntrusionDetection = false;
        bool bFisheye = false;
        int iFisheyeMountType = -1;
        bool bListedDeviceType = false;
        bool bFurtherRecord = false;
        bool bPOS = false;
    };

    void InitCameraAbility(const kestrix::ICamera* camera, QWidget* parent);
    void InitRecordAbility(const kestrix::ICamera* camera, QWidget* parent);
    void ResetAbility();

    AbilitySnapshot GetAbilitySnapshot() const { return m_snapshot; }
    void SetAbilitySnapshot(const AbilitySnapshot& snapshot) { m_snapshot = snapshot; }

    static bool IsListedDeviceType(int deviceType);

    bool IsSupportReversePlayback() const { return m_snapshot.bReversePlayback; }
    bool IsSupportTag() const { return m_snapshot.bTag; }
    bool IsSupportTranscoding() const { return m_snapshot.bTranscoding; }
    bool IsSupportMotionDetection() const { return m_snapshot.bMotionDetection; }
    bool IsSupportTraversingPlane() const { return m_snapshot.bTraversingPlane; }
    bool IsSupportIntrusionDetection() const { return m_snapshot.bIntrusionDetection; }
    bool IsSupportVCASearch() const {
        return IsSupportMotionDetection() || IsSupportTraversingPlane() || IsSupportIntrusionDetection();
    }
    bool IsPelorixDevice() const { return m_bPelorixDevice; }
    void SetPelorixDevice(bool pelorix) { m_bPelorixDevice = pelorix; }
    bool IsFisheye() const { return m_snapshot.bFisheye; }
    int GetFisheyeMountType() const { return m_snapshot.iFisheyeMountType; }
    void SetFisheyeMountType(int mountType) { m_snapshot.iFisheyeMountType = mountType; }
    bool IsListedDevice() const { return m_snapshot.bListedDeviceType; }
    bool IsFurtherRecord() const { return m_snapshot.bFurtherRecord; }
    bool IsFurtherRecordOrListedDevice() const { return IsFurtherRecord() || IsListedDevice(); }
    bool IsSupportPOS() const { return m_snapshot.bPOS; }
    bool IsTraversingPlaneOnEitherLogin() const { return m_bTraversingPlaneEither; }
    bool IsIntrusionOnEitherLogin() const { return m_bIntrusionEither; }
    QVector<Gauntry::VideoResolutionEntryOfPlayConvert> GetResolutionList() const { return m_vecResolution; }

protected:
    CPlaybackAbility() = default;
    ~CPlaybackAbility();

private:
    void ReadRecordAbility(const Gauntry::RecordAbility& record, bool firstLogin);

    bool m_bTraversingPlaneEither = false;
    bool m_bIntrusionEither = false;
    AbilitySnapshot m_snapshot;
    QVector<Gauntry::VideoResolutionEntryOfPlayConvert> m_vecResolution;
    Gauntry::HumanFeature m_struFirstHuman;
    Gauntry::ObjectFeature m_struFirstObject;
    Gauntry::HumanFeature m_struSecondHuman;
    Gauntry::ObjectFeature m_struSecondObject;
    bool m_bPelorixDevice = false;
};

} // namespace Reelpane
