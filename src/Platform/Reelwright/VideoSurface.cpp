/*
 * Shows pictures in native child windows laid over host widgets. Present stores the picture under
 * m_mutex and queues one Repaint to the surface's thread, where each window then fetches the
 * current picture as it paints. m_windows has no lock and must be used on that thread only; the
 * picture and region are guarded by the mutex, and the bounds are atomics that another thread can
 * read.
 */
#include "Reelwright/VideoSurface.h"

#include <QEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QWindow>

namespace Reelwright {

// One native window that paints the surface's current picture, centred and scaled to fit, on black.
class CRenderWindow : public QRasterWindow {
public:
    CRenderWindow(const CVideoSurface* surface, QWindow* parent) : m_surface(surface) { setParent(parent); }

    // The region is in fractions of the picture, so it holds for pictures of any size.
    void SetRegion(const QRectF& region) { m_region = region; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Black is painted first, for the bars beside the picture and for the time before there is
        // one.
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
        const QImage picture = m_surface->CurrentPicture();
        if (picture.isNull()) {
            return;
        }
        // For a 1920x1080 picture, the region (0.5, 0, 0.5, 1) selects the right half, 960x1080.
        // In a window of 800x600 that is fitted to 533x600 and starts at x 133.
        const QRectF source(m_region.x() * picture.width(), m_region.y() * picture.height(),
                            m_region.width() * picture.width(), m_region.height() * picture.height());
        const QSize fitted = source.size().toSize().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture, source);
    }

private:
    const CVideoSurface* m_surface;
    QRectF m_region{0, 0, 1, 1};
};

CVideoSurface::CVideoSurface() = default;

CVideoSurface::~CVideoSurface() {
    // A host that is already gone has no filter left to remove, and deleting a null window does
    // nothing.
    for (const Shown& shown : std::as_const(m_windows)) {
        if (shown.host) {
            shown.host->removeEventFilter(this);
        }
        delete shown.window.data();
    }
}

bool CVideoSurface::AddWindow(unsigned int id, WId handle) {
    // Finds only widgets of this process. The host also needs a native window of its own, to be
    // the parent of the render window.
    QWidget* host = QWidget::find(handle);
    if (host == nullptr || host->windowHandle() == nullptr) {
        return false;
    }
    if (const auto shown = m_windows.find(id); shown != m_windows.end()) {
        // A window whose host is gone frees its id for another.
        if (shown->host) {
            // Adding the same host again under its id succeeds without a second window; a
            // different host is refused while the first one lives.
            return shown->host == host;
        }
        delete shown->window.data();
        m_windows.erase(shown);
    }
    auto* window = new CRenderWindow(this, host->windowHandle());
    {
        // A new window starts with the region that is already in force.
        std::lock_guard lock(m_mutex);
        window->SetRegion(m_region);
    }
    m_windows.insert(id, Shown{host, window});
    host->installEventFilter(this);
    // The event filter sees only later changes, so the first size is set here.
    Follow(host);
    window->show();
    return true;
}

void CVideoSurface::Hide() {
    for (const Shown& shown : std::as_const(m_windows)) {
        if (shown.window) {
            shown.window->hide();
        }
    }
}

void CVideoSurface::Present(const QImage& picture) {
    {
        std::lock_guard lock(m_mutex);
        m_picture = picture;
    }
    // One repaint at a time is enough: it paints whichever picture is current by then.
    if (!m_repaintPending.exchange(true)) {
        QMetaObject::invokeMethod(this, &CVideoSurface::Repaint, Qt::QueuedConnection);
    }
}

QImage CVideoSurface::CurrentPicture() const {
    std::lock_guard lock(m_mutex);
    return m_picture;
}

QSize CVideoSurface::DisplayBounds() const {
    return {m_boundsWidth.load(), m_boundsHeight.load()};
}

void CVideoSurface::SetRegion(const QRectF& region) {
    {
        std::lock_guard lock(m_mutex);
        m_region = region;
    }
    // The stored region serves windows added later; existing windows are changed on the surface's
    // own thread.
    QMetaObject::invokeMethod(
        this,
        [this, region] {
            for (const Shown& shown : std::as_const(m_windows)) {
                if (shown.window) {
                    shown.window->SetRegion(region);
                }
            }
            Repaint();
        },
        Qt::QueuedConnection);
}

bool CVideoSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        Follow(qobject_cast<QWidget*>(watched));
    }
    // The event is passed on, so the host still handles its own resize or show.
    return QObject::eventFilter(watched, event);
}

void CVideoSurface::Follow(QWidget* host) {
    for (const Shown& shown : std::as_const(m_windows)) {
        if (shown.host == host && shown.window) {
            shown.window->setGeometry(QRect(QPoint(0, 0), host->size()));
        }
    }
    UpdateBounds();
}

void CVideoSurface::UpdateBounds() {
    // Without a window this stays QSize's invalid -1 by -1, which counts as empty.
    QSize bounds;
    for (const Shown& shown : std::as_const(m_windows)) {
        if (shown.window) {
            // Sizes are in device pixels, and each side is enlarged separately: 800x600 at a ratio
            // of 1.5 gives 1200x900, and a second window of 600x1000 at ratio 1 makes it
            // 1200x1000.
            bounds = bounds.expandedTo(shown.window->size() * shown.window->devicePixelRatio());
        }
    }
    m_boundsWidth = bounds.width();
    m_boundsHeight = bounds.height();
}

void CVideoSurface::Repaint() {
    // Cleared before the updates, so a picture presented from here on queues another repaint.
    // Clearing it afterwards could leave that picture unpainted.
    m_repaintPending = false;
    for (const Shown& shown : std::as_const(m_windows)) {
        if (shown.window && shown.window->isVisible()) {
            shown.window->update();
        }
    }
}

} // namespace Reelwright
