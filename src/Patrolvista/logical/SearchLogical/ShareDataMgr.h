#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>
#include <QString>

#include <string>

namespace Patrolvue {

// What one page tells the next: the time span and device of the last search started on the home page,
// and the kind chosen with "view more" on the result page. GUI thread only.
class CShareDataMgr : public QObject, public Quilvane::CObjectSingleton<CShareDataMgr> {
    Q_OBJECT
public:
    explicit CShareDataMgr(QObject* parent);

    void setSearchTime(const QString& start, const QString& end);
    void getSearchTime(QString& start, QString& end) const;
    void setDeviceId(const std::string& deviceId);
    std::string getDeviceId() const;
    void setSelectedKind(const int& kind);
    int getSelectedKind() const;

private:
    QString m_strStartTime;
    QString m_strEndTime;
    std::string m_strDeviceId;
    int m_iSelectedKind = 0;
};

} // namespace Patrolvue
