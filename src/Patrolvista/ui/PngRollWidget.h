#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class PngRollWidget;
}

namespace Patrolvue {

// A rolling picture behind the running search: its background cycles through the frames 2 to 30, one
// every 50 ms; frame 1 is the still picture before the first tick and after a stop.
class CPngRollWidget : public QWidget {
    Q_OBJECT
public:
    explicit CPngRollWidget(QWidget* parent);
    ~CPngRollWidget() override;

    void start();
    void stop();

private slots:
    void onRollTimeOut();

private:
    void showFrame(int iFrame);

    static constexpr int kIntervalMs = 50;
    static constexpr int kFirstFrame = 1;
    static constexpr int kLastFrame = 30;

    std::unique_ptr<Ui::PngRollWidget> m_pUi;
    QTimer* m_pTimer = nullptr;
    int m_iFrame = kFirstFrame;
};

} // namespace Patrolvue
