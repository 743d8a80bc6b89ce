#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Glassmoor {

// One notice at the corner of the screen: a title, a text, an optional picture and a close button.
class CNoticeWindow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Information, Success, Error };

    CNoticeWindow(Kind kind, const QString& title, const QString& text, QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    void SetTextToolTip(const QString& toolTip);
    // Shows the text elided in the middle, for paths.
    void SetElideMiddle(bool elide);

    QString Title() const;
    QString Text() const;

signals:
    void signalClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateText();

    QLabel* m_pLabelTitle = nullptr;
    QLabel* m_pLabelText = nullptr;
    QLabel* m_pLabelPicture = nullptr;
    QString m_text;
    bool m_bElideMiddle = false;
};

} // namespace Glassmoor
