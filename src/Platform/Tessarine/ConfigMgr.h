#pragma once

#include "Corlith/Singleton.h"

namespace tessarine {

// The client's configuration, as far as modules read it: the skin that the client wears. Reached through
// Corlith::CSingleton.
class CConfigMgr {
    friend class Corlith::CSingleton<CConfigMgr>;

public:
    enum SkinType : int {
        SkinDark = 0,
        SkinLight = 1,
    };

    // This host ships the dark skin only.
    int getSkinType() const { return SkinDark; }

private:
    CConfigMgr() = default;
};

} // namespace tessarine

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Corlith::CSingleton<tessarine::CConfigMgr>;
