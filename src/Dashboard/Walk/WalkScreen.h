#pragma once

// Finding the module's widgets on screen and checking a search against the installed site, for the
// programs that drive the real dashboard: the operator's walk and the random walk.

#include "Site/SiteData.h"

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QTest>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QLabel;

namespace dashboard::walk {

inline constexpr int kScreenWaitMs = 5000;
inline constexpr int kSearchWaitMs = 60000;

struct Kind {
    const char* tile;  // its progress tile on the home page
    const char* intro; // its introduction on the result page, with its button to view more
    const char* cards; // its card list on the result page
    const char* check; // its box on the detail page
    const char* eventType;
};

inline constexpr std::array<Kind, 4> kKinds{
    {{"m_pWidgetPosition", "m_pPisitionIntro", "m_pPositionCards", "m_pCheckPosition", "leavePosition"},
     {"m_pWidgetStreet", "m_pStreetIntro", "m_pStreetCards", "m_pCheckStreet", "cityManagement"},
     {"m_pWidgetLift", "m_pLifrIntro", "m_pLiftCards", "m_pCheckLift", "takingElevatorDetection"},
     {"m_pWidgetAccess", "m_pAccessIntro", "m_pAccessCards", "m_pCheckAccess", "fireEscapeDetection"}}};

// The street kind: the only one with more than an export block of events on one device of the built-in
// site.
inline constexpr std::size_t kStreetKind = 1;

// A failure text, or nothing when the step passed.
using Outcome = std::optional<QString>;

// The shown widget of that name in any window; the pages keep hidden twins of some names.
template <class T> T* FindShown(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        for (T* widget : window->findChildren<T*>(name)) {
            if (widget->isVisible()) {
                return widget;
            }
        }
    }
    return nullptr;
}

template <class T> T* WaitShown(const QString& name, int ms = kScreenWaitMs) {
    T* found = nullptr;
    return QTest::qWaitFor([&] { return (found = FindShown<T>(name)) != nullptr; }, ms) ? found : nullptr;
}

QString Missing(const QString& name);
// The number in a text such as a tile's tool tip, or -1.
int NumberIn(const QString& text);
// The count that a home page tile shows, or -1.
int TileCount(QWidget* tile);
QList<QLabel*> ShownCameraLabels(QWidget* cardList);

// What a search on the home page covers.
struct SearchSpan {
    std::string deviceId;
    QDateTime start;
    QDateTime end;
};

// The events of the site in the span, of one kind.
int EventsInSpan(const site::SiteData& site, const SearchSpan& span, const std::string& eventType);

// Clicks the home page's search, waits for its end and compares every kind's tile with the site; `span`
// is left as what the search covered.
Outcome SearchAndCompare(const site::SiteData& site, SearchSpan& span);

} // namespace dashboard::walk
