#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>
#include <QString>

namespace Glassmoor {

// The client's error catalogue: a sentence for every error pair that the platform gives, and a plain
// description for pairs it does not know (a device's own status codes, say).
class CErrorInfoMgr : public QObject, public Quilvane::CUiSingleton<CErrorInfoMgr> {
    Q_OBJECT
    friend class Quilvane::CUiSingleton<CErrorInfoMgr>;

public:
    // The text of the calling thread's last error (Corlith::Error::GetLastError).
    QString GetErrorInfo() const;
    QString GetErrorInfoByCode(int module, int code) const;

private:
    CErrorInfoMgr() = default;
};

} // namespace Glassmoor

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>;
