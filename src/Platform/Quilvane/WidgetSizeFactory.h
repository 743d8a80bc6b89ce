#pragma once

#include <QSize>

class QWidget;

namespace Quilvane {

// What a window of the toolkit offers to size itself for the screen that it is on: a size designed for a
// full-HD screen is kept where it fits, and shrinks to the available area of a smaller screen instead of
// running off it.
class CWidgetSizeFactory {
public:
    virtual ~CWidgetSizeFactory() = default;

    // `designed`, each side at most that of the available area of the window's screen.
    QSize FittedSize(const QSize& designed);
    // Fixes the window's size at the fitted size of `designed`.
    void SetFittedFixedSize(const QSize& designed);

protected:
    CWidgetSizeFactory() = default;
    CWidgetSizeFactory(const CWidgetSizeFactory&) = delete;
    CWidgetSizeFactory& operator=(const CWidgetSizeFactory&) = delete;

    // The window that is sized.
    virtual QWidget* SizedWidget() = 0;
};

} // namespace Quilvane
