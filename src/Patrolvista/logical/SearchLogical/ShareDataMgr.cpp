#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"

namespace Patrolvue {

CShareDataMgr::CShareDataMgr(QObject* parent)
    : QObject(parent), Quilvane::CObjectSingleton<CShareDataMgr>(parent) {}

void CShareDataMgr::setSearchTime(const QString& start, const QString& end) {
    m_strStartTime = start;
    m_strEndTime = end;
}

void CShareDataMgr::getSearchTime(QString& start, QString& end) const {
    start = m_strStartTime;
    end = m_strEndTime;
}

void CShareDataMgr::setDeviceId(const std::string& deviceId) {
    m_strDeviceId = deviceId;
}

std::string CShareDataMgr::getDeviceId() const {
    return m_strDeviceId;
}

void CShareDataMgr::setSelectedKind(const int& kind) {
    m_iSelectedKind = kind;
}

int CShareDataMgr::getSelectedKind() const {
    return m_iSelectedKind;
}

} // namespace Patrolvue
