#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QWidget>

#include <memory>

class QLabel;
class QMovie;

namespace Ui {
class ProgressWidget;
}

namespace Patrolvue {

// The progress tile of one event kind on the home page: the kind's animation with the task's progress
// laid over it, the kind's title and the number of anomalies found so far.
class CProgressWidget : public QWidget {
    Q_OBJECT
public:
    explicit CProgressWidget(QWidget* parent);
    ~CProgressWidget() override;

    void setSearchKind(const int& kind);
    // A search starts: the texts are reset and the animation runs.
    void start();
    void setProgress(const tagProgressInfo& info);
    // The search has ended or was cancelled: the animation closes at its next turn past the opening.
    void setFinished();
    void setCancelled();

public slots:
    void onFrameChanged(int iFrame);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepWidthWhateverTheTexts();
    // The kind's animation, stopped at its still picture.
    void loadAnimation();
    void onAnimationClosed();
    // The jump to the close decodes every frame before it, some 50 ms; the home page's tiles end
    // together, so each takes its turn on another frame, and the event loop never waits for all of them.
    bool isClosingTurn(int iFrame) const;
    void resetDisplay();
    void showAbnormalTitle();
    void setCount(const QString& countHtml, int count);

    // The animation's phases by frame: the opening plays before the per-cent label shows, frames
    // kLoopStartFrame to kClosingFrame loop while the search runs, and the close starts at kClosingFrame.
    static constexpr int kProgressShownFrame = 100;
    static constexpr int kLoopStartFrame = 250;
    static constexpr int kClosingFrame = 370;
    static constexpr int kAnimationSize = 236;
    static constexpr int kTiles = kLastSearchKind - kFirstSearchKind + 1;
    static constexpr int kProgressWidth = 120;
    static constexpr int kProgressHeight = 32;
    static constexpr int kProgressBottomGap = 10;

    std::unique_ptr<Ui::ProgressWidget> m_pUi;
    std::unique_ptr<QMovie> m_pMovie;
    int m_iKind = SearchKindUnknown;
    QLabel* m_pLabelProgress = nullptr;
    bool m_bAbnormalShown = false;
    bool m_bFinished = false;
    bool m_bCancelled = false;
};

} // namespace Patrolvue
