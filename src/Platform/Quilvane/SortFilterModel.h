#pragma once

#include <QSortFilterProxyModel>

namespace Quilvane {

// The toolkit's filtering proxy. The mode says how a row's filter-role text is matched against the
// regular expression.
class CSortFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum FilterMode : int {
        FilterModeRow = 0, // a row is listed when its own text matches; its children do not matter
    };

    explicit CSortFilterModel(QObject* parent = nullptr);

    void setFilterMode(int mode);
    int filterMode() const { return m_iFilterMode; }

private:
    int m_iFilterMode = FilterModeRow;
};

} // namespace Quilvane
