#include "Glassmoor/InformationMgr.h"

#include "Glassmoor/NoticeWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Glassmoor {

namespace {
constexpr int kScreenMargin = 16;
constexpr int kNoticeSpacing = 8;
constexpr unsigned int kExportNoticeSucceeded = 2;

QScreen* screenOf(QWidget* parent) {
    if (parent != nullptr && parent->window()->windowHandle() != nullptr) {
        return parent->window()->windowHandle()->screen();
    }
    return QGuiApplication::primaryScreen();
}
} // namespace

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent,
                                                         bool isFilePath, bool /*reserved1*/,
                                                         bool /*reserved2*/) {
    auto* notice = new CNoticeWindow(CNoticeWindow::Kind::Information, tr("Information"), text);
    if (isFilePath) {
        notice->SetElideMiddle(true);
        notice->SetTextToolTip(QDir::toNativeSeparators(text));
    }
    Show(notice, parent);
}

void CInformationMgr::ShowExportInfoAtScreenRightBottom(const QString& path, QWidget* parent,
                                                        unsigned int type) {
    const QString title = type == kExportNoticeSucceeded ? tr("Export completed") : tr("Export");
    auto* notice = new CNoticeWindow(CNoticeWindow::Kind::Success, title, QDir::toNativeSeparators(path));
    notice->SetElideMiddle(true);
    notice->SetTextToolTip(QDir::toNativeSeparators(path));
    Show(notice, parent);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent) {
    auto* notice =
        new CNoticeWindow(CNoticeWindow::Kind::Success, tr("Snapshot saved"), QDir::toNativeSeparators(path));
    notice->SetElideMiddle(true);
    notice->SetTextToolTip(QDir::toNativeSeparators(path));
    notice->SetPicture(QPixmap(path));
    Show(notice, parent);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent) {
    Show(new CNoticeWindow(CNoticeWindow::Kind::Information, tr("Information"), text), parent);
}

void CInformationMgr::ShowLastErrorInfo(const QString& errorText, const QString& objectName,
                                        const QString& operation, QWidget* parent) {
    const QString title = operation.isEmpty() ? tr("Operation failed") : operation;
    const QString text = objectName.isEmpty() ? errorText : objectName + QStringLiteral(": ") + errorText;
    Show(new CNoticeWindow(CNoticeWindow::Kind::Error, title, text), parent);
}

void CInformationMgr::Show(CNoticeWindow* notice, QWidget* parent) {
    m_notices.push_back({notice, screenOf(parent)});
    connect(notice, &CNoticeWindow::signalClosed, this,
            [this] { QTimer::singleShot(0, this, &CInformationMgr::Restack); });
    QTimer::singleShot(m_noticeLifetimeMs, notice, &QWidget::close);
    notice->adjustSize();
    notice->show();
    Restack();
}

// Newest at the bottom; older notices move up. Closed ones leave the stack.
void CInformationMgr::Restack() {
    std::erase_if(m_notices,
                  [](const Shown& shown) { return shown.notice.isNull() || !shown.notice->isVisible(); });
    int bottom = -1;
    for (auto shown = m_notices.rbegin(); shown != m_notices.rend(); ++shown) {
        CNoticeWindow* notice = shown->notice;
        QScreen* screen = shown->screen != nullptr ? shown->screen.data() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        if (bottom < 0) {
            bottom = area.bottom() - kScreenMargin;
        }
        notice->move(area.right() - kScreenMargin - notice->width(), bottom - notice->height());
        bottom -= notice->height() + kNoticeSpacing;
    }
}

} // namespace Glassmoor
