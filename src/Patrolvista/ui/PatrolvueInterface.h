#pragma once

#include "Hearthgate/AIInterface.h"

#include <QPointer>

namespace Patrolvue {

// The module's entry object: the card's name and icon, and the module's widget, made once.
class Q_DECL_EXPORT CPatrolvueInterface : public hearthgate::IAIInterface {
public:
    // Defined in the source, so that the module exports them with the rest of the object.
    CPatrolvueInterface();
    // Copies share the one widget.
    CPatrolvueInterface(const CPatrolvueInterface& other);
    CPatrolvueInterface& operator=(const CPatrolvueInterface& other);
    // The widget belongs to the parent that the dashboard gave; it is never deleted here.
    ~CPatrolvueInterface() override;

    QString getObjectName() const override;
    QString getAIName() const override;
    QString getAIIconUrl() const override;
    // The first call makes the widget with `parent`; later calls return it and ignore their parent.
    // Once the parent has deleted it, the next call makes a new one.
    hearthgate::IAIWidget* getAIWidget(QWidget* parent) override;

private:
    QPointer<hearthgate::IAIWidget> m_pWidget;
};

} // namespace Patrolvue
