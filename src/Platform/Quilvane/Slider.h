#pragma once

#include <QSlider>

namespace Quilvane {

// The toolkit's slider. Besides QSlider's signals it tells the value once the operator lets go of it,
// so that a listener that is slow to apply a value is not flooded while the handle is dragged. It can
// show its value in a tool tip while it is dragged.
class CSlider : public QSlider {
    Q_OBJECT
public:
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetToolTipVisible(bool visible);

signals:
    // The value after a press of the mouse on the slider has been released, or after a key moved it.
    void SignalValueChangedReleased(int iValue);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showValueTip();

    bool m_bToolTipVisible = false;
};

} // namespace Quilvane
