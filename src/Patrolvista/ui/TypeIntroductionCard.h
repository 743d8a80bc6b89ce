#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TypeIntroductionCard;
}

namespace Patrolvue {

// The introduction tile of one event kind: its icon, name and description, and a button to view more
// of its events.
class CTypeIntroductionCard : public QWidget {
    Q_OBJECT
public:
    explicit CTypeIntroductionCard(QWidget* parent);
    ~CTypeIntroductionCard() override;

    // Kinds other than 1 to 4 leave the card as it is.
    void setSearchKind(const int& kind);
    void setViewMoreVisible(bool bVisible);

signals:
    void signalBtnMoreClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name in the width that its label has, ending in an ellipsis when it is too long.
    void fitName();

    std::unique_ptr<Ui::TypeIntroductionCard> m_pUi;
    QString m_strName;
};

} // namespace Patrolvue
