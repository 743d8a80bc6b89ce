#pragma once

#include <QString>
#include <QWidget>

namespace hearthgate {

// The widget that an analysis module shows in the client's dashboard.
class IAIWidget : public QWidget {
    Q_OBJECT
public:
    explicit IAIWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void saveState() = 0;
    virtual void readState() = 0;
    virtual void onConfigBtnClicked() = 0;
    virtual void onMinmumBtnClicked() = 0;
    virtual void onCloseBtnClicked() = 0;
};

// The entry object of an analysis module, which the dashboard shows as a card.
class IAIInterface {
public:
    virtual ~IAIInterface() = default;
    virtual QString getObjectName() = 0;
    virtual QString getAIName() = 0;
    virtual QString getAIIconUrl() = 0;
    // The module's widget, made on the first call with the given parent and kept by the module.
    virtual IAIWidget* getAIWidget(QWidget* parent) = 0;
};

} // namespace hearthgate
