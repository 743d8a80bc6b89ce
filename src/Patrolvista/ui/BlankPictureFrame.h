#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class CBlankPictureFrame;
}

namespace Patrolvue {

// What an empty card list shows: a note that nothing abnormal was found.
class CBlankPictureFrame : public QFrame {
    Q_OBJECT
public:
    explicit CBlankPictureFrame(QWidget* parent);
    ~CBlankPictureFrame() override;

    void setText(const QString& text);

private:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 134;

    std::unique_ptr<Ui::CBlankPictureFrame> m_pUi;
};

} // namespace Patrolvue
