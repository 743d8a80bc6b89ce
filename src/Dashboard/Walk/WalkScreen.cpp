/*
 * Reads what the home page shows and holds it against the site data. SearchAndCompare leads: it
 * finds the search widgets, notes the device and time span, clicks, waits for the search to end,
 * then compares TileCount with EventsInSpan for one kind after another. The reading helpers answer
 * -1 where they find no number; no real count can equal that, so an unreadable tile ends as a
 * mismatch.
 */
#include "Dashboard/Walk/WalkScreen.h"

#include "Glassmoor/ModelRoles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace dashboard::walk {

QString Missing(const QString& name) {
    return QStringLiteral("%1 is not on screen").arg(name);
}

// Only the first run of digits counts: "12 of 40" gives 12. A run too large for an int gives 0,
// because toInt fails, and not -1.
int NumberIn(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)")).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int TileCount(QWidget* tile) {
    for (const QLabel* label : tile->findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QStringLiteral("m_pLabelNum"))) {
            return NumberIn(label->toolTip());
        }
    }
    return -1;
}

QList<QLabel*> ShownCameraLabels(QWidget* cardList) {
    QList<QLabel*> shown;
    for (QLabel* label : cardList->findChildren<QLabel*>(QStringLiteral("m_pLabelCamera"))) {
        if (label->isVisible()) {
            shown << label;
        }
    }
    return shown;
}

// Both ends belong to the span, so an event at exactly span.start or span.end is counted.
int EventsInSpan(const site::SiteData& site, const SearchSpan& span, const std::string& eventType) {
    return static_cast<int>(std::count_if(site.events.begin(), site.events.end(), [&](const auto& event) {
        return event.device == span.deviceId && event.type == eventType && event.time >= span.start &&
               event.time <= span.end;
    }));
}

Outcome SearchAndCompare(const site::SiteData& site, SearchSpan& span) {
    auto* search = FindShown<QAbstractButton>(QStringLiteral("m_pBtnSearch"));
    auto* devices = FindShown<QComboBox>(QStringLiteral("m_pComDevice"));
    auto* start = FindShown<QDateTimeEdit>(QStringLiteral("m_pDateTime"));
    if (search == nullptr || devices == nullptr || start == nullptr) {
        return Missing(QStringLiteral("the search bar"));
    }
    span.deviceId = devices->currentData(Glassmoor::ModelRole::kDeviceId).toString().toStdString();
    span.start = start->dateTime();
    span.end = QDateTime::currentDateTime();
    QTest::mouseClick(search, Qt::LeftButton);
    // Two waits are needed: just after the click the button may still be enabled from before, so
    // an enabled button alone would not show that the search is over. Seeing it disabled first
    // proves that the search began.
    if (!QTest::qWaitFor([search] { return !search->isEnabled(); }, kScreenWaitMs) ||
        !QTest::qWaitFor([search] { return search->isEnabled(); }, kSearchWaitMs)) {
        return QStringLiteral("the search did not run to its end");
    }
    for (const Kind& kind : kKinds) {
        auto* tile = FindShown<QWidget>(QString::fromLatin1(kind.tile));
        if (tile == nullptr) {
            return Missing(QString::fromLatin1(kind.tile));
        }
        const int expected = EventsInSpan(site, span, kind.eventType);
        const int shown = TileCount(tile);
        if (shown != expected) {
            return QStringLiteral("%1 shows %2 events where the site holds %3")
                .arg(QString::fromLatin1(kind.eventType))
                .arg(shown)
                .arg(expected);
        }
    }
    return std::nullopt;
}

} // namespace dashboard::walk
