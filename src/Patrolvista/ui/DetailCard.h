#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class DetailCard;
}

namespace Patrolvue {

// One found event as a card: its picture, camera name, capture time and event type. A left press on it
// is reported by signalMouseClicked.
class CDetailCard : public QWidget {
    Q_OBJECT
public:
    explicit CDetailCard(QWidget* parent);
    ~CDetailCard() override;

    void setRecord(const tagSearchResultInfo& record);
    int getRecordNumber() const;
    // Scales the pictures of those cards whose picture label has changed size since they last scaled,
    // side by side, so that a page of cards about to paint waits for one scaling, not for each in turn.
    static void updateScaledPictures(const QList<CDetailCard*>& cards);

signals:
    void signalMouseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Scales the picture to the picture label's size, once for each size that it paints at. Not before:
    // a card is sized after its record is set, and a full-HD picture costs as much to scale as to decode.
    void updateScaledPicture();
    // The size that the picture is to be scaled to; empty when the scaled picture is up to date.
    QSize pendingScaleSize() const;
    static QImage scaledPicture(const QImage& picture, const QSize& size);
    void paintPicture();
    // Texts that do not fit end in an ellipsis; the whole text is the tool tip.
    void updateTexts();
    static void setFittedText(QLabel* label, const QString& text, int width);

    static constexpr const char* kEmptyPicture = ":/Image/Images/Patrolvista/Image/empty_picture.png";
    // Across the card: its border of 1 on each side and the text rows' margins of 6 on each side.
    static constexpr int kTextMargins = 14;
    // The text labels' least width, as the form gives it.
    static constexpr int kLabelMinimumWidth = 40;

    std::unique_ptr<Ui::DetailCard> m_pUi;
    tagSearchResultInfo m_record;
    bool m_bHover = false;
    QPixmap m_pixPicture;
    QPixmap m_pixScaled;
    QString m_strCamera;
    QString m_strTime;
    QString m_strType;
};

} // namespace Patrolvue
