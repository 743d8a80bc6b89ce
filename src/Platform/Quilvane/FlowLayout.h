#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

namespace Quilvane {

// Lays its widgets out left to right and wraps them onto the next row when a row is full. The two
// spacings are its own; -1 takes the style's.
class QFlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit QFlowLayout(QWidget* parent = nullptr, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~QFlowLayout() override;

    void setHorizontalSpacing(int spacing) { m_iHSpacing = spacing; }
    void setVerticalSpacing(int spacing) { m_iVSpacing = spacing; }
    int horizontalSpacing() const;
    int verticalSpacing() const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` when `apply`; returns the height that they take.
    int doLayout(const QRect& rect, bool apply) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_iHSpacing;
    int m_iVSpacing;
};

} // namespace Quilvane
