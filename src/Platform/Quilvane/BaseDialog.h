#pragma once

#include "Quilvane/WidgetSizeFactory.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QAbstractButton;
class QHBoxLayout;

namespace Quilvane {

// The client's styled dialog: a frameless window with a title bar (title and close button) that drags
// the dialog, and a content widget that a form is built into. It sizes itself for its screen.
class CBaseDialog : public QDialog, public CWidgetSizeFactory {
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    QWidget* GetSetUpUiWidget() const { return m_pContentWidget; }
    QPushButton* GetCloseBtn() const { return m_pBtnClose; }
    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetCloseBtnVisible(bool visible);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QWidget* SizedWidget() override { return this; }

    // Where a subclass may add widgets below the content (the bottom bar of CBaseDialogWithBottom).
    QWidget* GetFrameWidget() const { return m_pFrame; }

private:
    QWidget* m_pFrame = nullptr;
    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QWidget* m_pContentWidget = nullptr;
    QPoint m_dragOffset;
    bool m_bDragging = false;
};

// The styled dialog with a bottom bar of OK and Cancel buttons. By default OK accepts and Cancel and the
// close button reject; `ReConnect` gives a button another handler.
class CBaseDialogWithBottom : public CBaseDialog {
    Q_OBJECT
public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    QPushButton* GetConfirmBtn() const { return m_pBtnConfirm; }
    QPushButton* GetCancelBtn() const { return m_pBtnCancel; }

    // Disconnects every handler of the sender's signal and connects the receiver's member in their place.
    static bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                          const char* member);

private:
    QPushButton* m_pBtnConfirm = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

} // namespace Quilvane
