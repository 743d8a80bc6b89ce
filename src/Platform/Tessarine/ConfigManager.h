#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>

#include <atomic>

namespace tessarine {

// The client's configuration, as far as modules read it: the skin that the client wears.
class CConfigManager : public QObject, public Quilvane::CUiSingleton<CConfigManager> {
    Q_OBJECT
    friend class Quilvane::CUiSingleton<CConfigManager>;

public:
    enum SkinType : int {
        SkinDark = 0,
        SkinLight = 1,
    };

    int GetSkinType() const { return m_iSkinType; }
    // The host sets the skin; modules that follow it hear of the change.
    void SetSkinType(int skinType);

signals:
    void signalSkinTypeChanged(int skinType);

private:
    CConfigManager() = default;

    std::atomic<int> m_iSkinType{SkinDark};
};

} // namespace tessarine
