#include "Quilvane/ModelUtil.h"

#include <QAbstractItemModel>

namespace Quilvane {

int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value) {
    if (model == nullptr) {
        return 0;
    }
    int count = 0;
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.data(role) == value && index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            ++count;
        }
        count += GetCheckCount(model, index, role, value);
    }
    return count;
}

} // namespace Quilvane
