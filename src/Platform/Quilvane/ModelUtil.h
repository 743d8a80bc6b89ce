#pragma once

#include <QModelIndex>
#include <QVariant>

class QAbstractItemModel;

namespace Quilvane {

// The number of checked rows below `root`, at any depth, among those whose `role` holds `value`.
int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value);

} // namespace Quilvane
