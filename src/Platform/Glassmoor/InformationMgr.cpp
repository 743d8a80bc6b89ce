#include "Glassmoor/InformationMgr.h"

#include "Glassmoor/NoticeWindow.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

namespace Glassmoor {

namespace {
constexpr int kCornerMargin = 16;
constexpr int kNoticeSpacing = 8;
constexpr unsigned int kExportNoticeSucceeded = 2;

// The outermost window above the parent: a dialog or pop-up of the module still belongs to the
// client's main window, and its corner is where the operator looks for what happened.
QWidget* hostOf(QWidget* parent) {
    if (parent == nullptr) {
        return nullptr;
    }
    QWidget* window = parent->window();
    while (window->parentWidget() != nullptr) {
        window = window->parentWidget()->window();
    }
    return window;
}

// Where the notices of a host stand: its client area, kept on its screen; the screen without one.
QRect cornerArea(const QWidget* host) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (host != nullptr && host->windowHandle() != nullptr && host->windowHandle()->screen() != nullptr) {
        screen = host->windowHandle()->screen();
    }
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    if (host == nullptr || !host->isVisible() || host->isMinimized()) {
        return available;
    }
    const QRect window(host->mapToGlobal(QPoint(0, 0)), host->size());
    const QRect visible = window.intersected(available);
    return visible.isEmpty() ? window : visible;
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
    QWidget* host = hostOf(parent);
    if (host != nullptr) {
        // Installing again replaces the earlier installation, so a host is watched once.
        host->installEventFilter(this);
    }
    m_notices.push_back({notice, host});
    connect(notice, &CNoticeWindow::signalClosed, this,
            [this] { QTimer::singleShot(0, this, &CInformationMgr::Restack); });
    QTimer::singleShot(m_noticeLifetimeMs, notice, &QWidget::close);
    notice->adjustSize();
    notice->show();
    Restack();
}

bool CInformationMgr::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        Restack();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Newest at the bottom of its host's corner; older notices of that host move up. Closed ones leave.
void CInformationMgr::Restack() {
    std::erase_if(m_notices,
                  [](const Shown& shown) { return shown.notice.isNull() || !shown.notice->isVisible(); });
    std::map<const QWidget*, int> bottoms;
    for (auto shown = m_notices.rbegin(); shown != m_notices.rend(); ++shown) {
        CNoticeWindow* notice = shown->notice;
        const QWidget* host = shown->host.data();
        const QRect area = cornerArea(host);
        if (area.isEmpty()) {
            continue;
        }
        const auto bottom = bottoms.try_emplace(host, area.bottom() - kCornerMargin).first;
        const int right = area.right() - kCornerMargin;
        const int left = std::max(area.left() + kCornerMargin, right - notice->width());
        notice->move(left, bottom->second - notice->height());
        bottom->second -= notice->height() + kNoticeSpacing;
    }
}

} // namespace Glassmoor

template class Quilvane::CUiSingleton<Glassmoor::CInformationMgr>;
