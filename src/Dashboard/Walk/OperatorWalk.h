#pragma once

#include "Dashboard/Walk/WalkScreen.h"
#include "Hearthgate/AIInterface.h"
#include "Site/SiteData.h"

#include <QDateTime>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace dashboard {

class CDashboardWindow;

// The operator's walk: the real dashboard window with the module, driven by mouse clicks on the widgets
// of each screen as an operator would, each step checked against the installed site and kept as a
// screenshot under <output>/screens; the export lands in <output>/export.
class COperatorWalk {
public:
    struct Failure {
        QString step;
        QString text;
    };

    COperatorWalk(const QString& output, site::SiteData site,
                  std::unique_ptr<hearthgate::IAIInterface> module);
    ~COperatorWalk();
    COperatorWalk(const COperatorWalk&) = delete;
    COperatorWalk& operator=(const COperatorWalk&) = delete;

    // Takes every step in order and stops at the first that fails.
    std::optional<Failure> Run();
    // Whether each step leaves a screenshot; on by default. A measure of the screens' own speed turns them
    // off, since writing a full-screen picture holds the event loop for longer than any screen does.
    void KeepScreenshots(bool keep) { m_bScreenshots = keep; }
    // Told the name of each step as it begins ("open-card", ...), so that a measure can say where it was.
    void OnStep(std::function<void(const QString&)> observer) { m_stepObserver = std::move(observer); }
    // The block of events that the export wrote, as the chooser names it ("1-500").
    const QString& ExportedBlock() const { return m_exportedBlock; }

private:
    using Outcome = walk::Outcome;

    Outcome OpenCard();
    Outcome StartAndCancelSearch();
    Outcome SearchAgain();
    Outcome OpenResults();
    Outcome ViewMore();
    Outcome PlayClip();
    Outcome CheckClip(); // from inside the event pop-up
    Outcome FilterByCameraAndKind();
    Outcome TurnPage();
    Outcome ExportFirstBlock();

    // The events of the site that the search covers, of one kind.
    int ExpectedCount(const std::string& eventType) const;
    // The events of the site that the detail page's kinds and checked cameras cover, leaving out the
    // camera `without`.
    int FilteredCount(const QString& without = QString()) const;
    // The events of the searched device that a card's text ("camera time") stands for.
    int EventsLike(const QString& card) const;
    bool IsSiteCamera(const QString& name) const;
    // Keeps the screen as it is now as the walk's next screenshot.
    void Grab(const QString& step);

    site::SiteData m_site;
    QDir m_output;
    std::unique_ptr<CDashboardWindow> m_pWindow;
    walk::SearchSpan m_span;
    QString m_exportedBlock;
    int m_iScreens = 0;
    bool m_bScreenshots = true;
    std::function<void(const QString&)> m_stepObserver;
};

} // namespace dashboard
