/*
 * Keeps the filter mode and has the rows filtered anew on each set.
 */
#include "Quilvane/SortFilterModel.h"

namespace Quilvane {

CSortFilterModel::CSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CSortFilterModel::setFilterMode(int mode) {
    m_iFilterMode = mode;
    invalidateFilter();
}

} // namespace Quilvane
