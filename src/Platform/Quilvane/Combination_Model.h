#pragma once

#include <QStandardItemModel>

namespace Quilvane {

// The toolkit's item model: a tree of items that hold any role, headers included, which the client's
// resource models fill.
class CCombination_Model : public QStandardItemModel {
    Q_OBJECT
public:
    explicit CCombination_Model(QObject* parent = nullptr);
};

} // namespace Quilvane
