#pragma once

#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"

#include <QPointer>

namespace Reelpane {

// What a related object offers: it drops what it keeps of the playback.
class IPlaybackRelated {
public:
    virtual ~IPlaybackRelated() = default;
    virtual void ClearRelated() = 0;
};

// A playback controller that works with two related objects, such as a search panel and a time line,
// and can clear them together with itself.
class CBaseCameraWithSearchController : public CBaseCameraPlaybackController {
public:
    using CBaseCameraPlaybackController::CBaseCameraPlaybackController;
    using CBaseCameraPlaybackController::Clear;

    void SetFirstRelated(QObject* related) { m_pFirstRelated = related; }
    QObject* GetFirstRelated() const { return m_pFirstRelated.data(); }
    void SetSecondRelated(QObject* related) { m_pSecondRelated = related; }
    QObject* GetSecondRelated() const { return m_pSecondRelated.data(); }

    virtual void Clear(bool alsoRelated);

private:
    QPointer<QObject> m_pFirstRelated;
    QPointer<QObject> m_pSecondRelated;
};

} // namespace Reelpane
