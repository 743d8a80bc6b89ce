#pragma once

#include "Corlith/Singleton.h"

#include <QObject>

#include <atomic>

namespace tessarine {

// The client's configuration, as far as modules read it: the skin that the client wears. Reached through
// Corlith::CSingleton.
class CConfigMgr : public QObject {
    Q_OBJECT
    friend class Corlith::CSingleton<CConfigMgr>;

public:
    enum SkinType : int {
        SkinDark = 0,
        SkinLight = 1,
    };

    int getSkinType() const { return m_iSkinType; }
    // The host sets the skin; modules that follow it hear of the change.
    void setSkinType(int skinType);

signals:
    void signalSkinTypeChanged(int skinType);

private:
    CConfigMgr() = default;

    std::atomic<int> m_iSkinType{SkinDark};
};

} // namespace tessarine
