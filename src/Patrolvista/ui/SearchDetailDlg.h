#pragma once

#include <QWidget>

namespace Patrolvue {

// The detail page: the cards of the chosen kinds and cameras, twenty to a page, and the export.
class CSearchDetailDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSearchDetailDlg(QWidget* parent);

    // Entered from the page `iFromPage`.
    void initPage(int iFromPage);

signals:
    void signalChangePage(int iEnumType);
    // The searched device is being removed from the client.
    void signalDeviceRemoved();
};

} // namespace Patrolvue
