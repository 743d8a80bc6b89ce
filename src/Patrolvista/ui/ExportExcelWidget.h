#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QSpacerItem;
class QVBoxLayout;

namespace Ui {
class CExportWidget;
}

namespace Patrolvue {

// The export range chooser: a pop-up with an arrow on top and one radio button per block of
// kBlockSize records, from which the detail page exports one block at a time.
class CExportExcelWidget : public QWidget {
    Q_OBJECT
public:
    explicit CExportExcelWidget(QWidget* parent);
    ~CExportExcelWidget() override;

    void setTotalCount(int total);
    // Replaces the radio buttons for the stored total; a checked button is lost with them.
    void rebuildRangeButtons();
    // The checked block's first record (from 0) and its size; false when no button is checked.
    bool getExportRange(int& start, int& count) const;

    static constexpr int kBlockSize = 500;

signals:
    void signalExportClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // The body starts below the arrow, which stands kArrowHeight high between kArrowLeft and kArrowRight
    // with its tip in the middle.
    static constexpr int kArrowHeight = 10;
    static constexpr int kArrowLeft = 80;
    static constexpr int kArrowRight = 100;
    static constexpr int kArrowTip = (kArrowLeft + kArrowRight) / 2;

private:
    void removeRangeButtons();
    static QPainterPath arrowPath();
    QRectF bodyRect() const;

    static constexpr qreal kCornerRadius = 2.0;
    static constexpr int kWidth = 236;
    static constexpr int kHeight = 180;
    static constexpr int kSpacerWidth = 20;
    static constexpr int kSpacerHeight = 1;

    std::unique_ptr<Ui::CExportWidget> m_pUi;
    int m_iTotalCount = 0;
    QButtonGroup* m_pButtonGroup = nullptr;
    QVBoxLayout* m_pRadioLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr; // owned by the radio layout
    QColor m_bgColor;
};

} // namespace Patrolvue
