#pragma once

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>

namespace Reelwright {

class CRenderWindow;

// Where a playback's pictures appear: a native window laid over each play window, so that nothing that
// the widget itself paints shows through. Lives on the GUI thread; the engine's thread hands it pictures.
class CVideoSurface : public QObject {
    Q_OBJECT
public:
    CVideoSurface();
    ~CVideoSurface() override;

    // Shows the playback over the widget with that native handle under `id`; false when there is no such
    // widget or the id shows another one.
    bool AddWindow(unsigned int id, WId handle);
    // Takes the pictures off every window.
    void Hide();

    // Any thread: the picture to show now, and the largest size that a window shows it at.
    void Present(const QImage& picture);
    QImage CurrentPicture() const;
    QSize DisplayBounds() const;
    // Any thread: the part of the picture to show, in fractions of its width and height.
    void SetRegion(const QRectF& region);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* host);
    void UpdateBounds();
    void Repaint();

    struct Shown {
        QPointer<QWidget> host;
        // The window goes with the host's native window when the host is destroyed first.
        QPointer<CRenderWindow> window;
    };
    QMap<unsigned int, Shown> m_windows;
    mutable std::mutex m_mutex;
    QImage m_picture;
    QRectF m_region{0, 0, 1, 1};
    std::atomic<int> m_boundsWidth{0};
    std::atomic<int> m_boundsHeight{0};
    std::atomic<bool> m_repaintPending{false};
};

} // namespace Reelwright
