#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace Glassmoor {

class CNoticeWindow;

// The client's notices: small windows stacked at the bottom right of the client's main window (the
// outermost window above the parent), where the operator is looking, and following it when it moves or
// changes size. Without a shown window they sit at the corner of the screen. Each closes by itself after
// a while or at its close button. Reached through Quilvane::CUiSingleton.
class CInformationMgr : public QObject, public Quilvane::CUiSingleton<CInformationMgr> {
    Q_OBJECT
    friend class Quilvane::CUiSingleton<CInformationMgr>;

public:
    // An information notice. `isFilePath` marks a text that is a saved file's path, shown elided in the
    // middle with the whole path as its tool tip; the two further flags are kept for the client's callers
    // and change nothing here.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool isFilePath = false,
                                            bool reserved1 = false, bool reserved2 = false);
    // The notice of a finished export with the workbook's path. The type selects the title.
    void ShowExportInfoAtScreenRightBottom(const QString& path, QWidget* parent, unsigned int type);
    // The notice of a saved snapshot, with the picture.
    void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    // A notice that also belongs in the client's event list.
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    // The failure of an operation on an object: "<operation> failed" on "<object>", with the reason.
    void ShowLastErrorInfo(const QString& errorText, const QString& objectName, const QString& operation,
                           QWidget* parent);

    // How long a notice stays before it closes by itself. A host (or a test that reads the notices on a
    // slow machine) may keep them longer.
    static constexpr int kNoticeLifetimeMs = 6000;
    void SetNoticeLifetime(int milliseconds) { m_noticeLifetimeMs = milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CInformationMgr() = default;

    void Show(CNoticeWindow* notice, QWidget* parent);
    void Restack();

    struct Shown {
        QPointer<CNoticeWindow> notice;
        QPointer<QWidget> host; // the main window whose corner holds the notice; null: the screen's
    };
    std::vector<Shown> m_notices;
    int m_noticeLifetimeMs = kNoticeLifetimeMs;
};

} // namespace Glassmoor

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Quilvane::CUiSingleton<Glassmoor::CInformationMgr>;
