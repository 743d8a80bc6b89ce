#pragma once

namespace tessarine {

// The client's skins; this client ships the dark one.
enum SkinType : int {
    SkinDark = 0,
};

// The client's settings, as far as the plug-in reads them. Reached through Corlith::CSingleton.
class CConfigMgr {
public:
    int getSkinType() const { return m_iSkinType; }

private:
    int m_iSkinType = SkinDark;
};

} // namespace tessarine
