#pragma once

// The client's interfaces of an analysis module. The dashboard loads a module, asks the module's
// exported function for its entry object, shows a card with the object's name and icon, and asks it for
// the module's widget when the operator opens the card.

#include <QString>
#include <QWidget>

namespace hearthgate {

// The module's widget. The dashboard calls these when it saves its layout and when the operator uses the
// buttons of the module's frame.
class IAIWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void saveState() = 0;
    virtual void readState() = 0;

public slots:
    virtual void onConfigBtnClicked() = 0;
    virtual void onMinmumBtnClicked() = 0;
    virtual void onCloseBtnClicked() = 0;
};

// The module's entry object.
class IAIInterface {
public:
    virtual ~IAIInterface() = default;
    // The object name of the module's card, by which the skin styles it.
    virtual QString getObjectName() const = 0;
    virtual QString getAIName() const = 0;
    // A resource path of the card's icon.
    virtual QString getAIIconUrl() const = 0;
    // The module's widget, made on the first call with the given parent.
    virtual IAIWidget* getAIWidget(QWidget* parent) = 0;

protected:
    IAIInterface() = default;
    IAIInterface(const IAIInterface&) = default;
    IAIInterface& operator=(const IAIInterface&) = default;
};

// Every module exports a C function of this name and type, which makes its entry object. The dashboard
// owns what it returns.
inline constexpr const char* kCreateAIInterfaceSymbol = "CreateAIInterface";
using CreateAIInterfaceFunction = IAIInterface* (*)();

} // namespace hearthgate
