#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QFrame>
#include <QList>
#include <QSize>

namespace Quilvane {
class CScrollArea;
class QFlowLayout;
} // namespace Quilvane

namespace Patrolvue {

class CBlankPictureFrame;
class CDetailCard;

// A scrolling flow of event cards, sized so that `rows` x `columns` cards fill the list. It numbers the
// records that it shows from 1, in the order added, and reports a clicked card by that number. While it
// is empty it shows a placeholder.
class CDetaiCardList : public QFrame {
    Q_OBJECT
public:
    // Mode 1 leaves a margin around the cards; any other mode none.
    enum LayoutMode : int {
        LayoutModePlain = 0,
        LayoutModeFramed = 1,
    };

    explicit CDetaiCardList(QWidget* parent);

    void setLayoutMode(int iMode, int iRows, int iColumns);
    int addCard(const tagSearchResultInfo& record);
    QList<int> addCards(const QList<tagSearchResultInfo>& records);
    bool clearAll();
    void removeAllCards();
    bool removeCard(int iRecordNumber);
    bool removeCards(const QList<int>& recordNumbers);
    void setCardSize(int iWidth, int iHeight);
    void setFlowMargins(int iLeft, int iTop, int iRight, int iBottom);
    void setFlowSpacing(int iHorizontal, int iVertical);

signals:
    void signalPicClickedWithIndex(int iIndex);

public slots:
    void onPicClicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void computeCardSize();
    void updateContentHeight();
    void restoreScrollPosition();
    void showPlaceholder(bool bShow);

    static constexpr int kSpacing = 10;
    static constexpr int kFramedHorizontalMargin = 11;
    static constexpr int kFramedVerticalMargin = 13;
    // What the framed mode keeps free of cards across and down the list.
    static constexpr int kFramedWidthAllowance = 14;
    static constexpr int kFramedHeightAllowance = 2 * kFramedVerticalMargin;

    QList<CDetailCard*> m_listCards;
    QList<tagSearchResultInfo> m_listRecords;
    Quilvane::CScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pInnerWidget = nullptr;
    Quilvane::QFlowLayout* m_pFlowLayout = nullptr;
    QSize m_cardSize;
    int m_iSpacing = kSpacing;
    int m_iRecordCounter = 0;
    int m_iCardWidth = 0;
    int m_iCardHeight = 0;
    CBlankPictureFrame* m_pPlaceholder = nullptr;
    double m_dRate = 0.0;
    int m_iRows = 1;
    int m_iColumns = 4;
    int m_iLayoutMode = LayoutModePlain;
};

} // namespace Patrolvue
