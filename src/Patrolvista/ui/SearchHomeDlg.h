#pragma once

#include <QWidget>

namespace Patrolvue {

// The home page: a device and a start time, the search with its progress tiles, and the way on to the
// results.
class CSearchHomeDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchHomeDlg(QWidget* parent);

    // Entered from the page `iFromPage`: the page takes the coordinator's reports again.
    void connectSearchManager(int iFromPage);
    // The searched device is gone: its results can no longer be opened.
    void disableDetailButton();

signals:
    void signalChangePage(int iEnumType);
    // A new search is starting.
    void signalReSearch();
};

} // namespace Patrolvue
