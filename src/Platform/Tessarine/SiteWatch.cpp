#include "Tessarine/SiteWatch.h"

#include <utility>

namespace tessarine {

namespace {

class CSiteWatch : public site::ISiteObserver {
public:
    explicit CSiteWatch(std::function<void(const site::SiteChange&)> onChange)
        : m_onChange(std::move(onChange)) {
        site::CSite::Instance().RegisterObserver(this);
    }
    ~CSiteWatch() override { site::CSite::Instance().UnregisterObserver(this); }
    CSiteWatch(const CSiteWatch&) = delete;
    CSiteWatch& operator=(const CSiteWatch&) = delete;

private:
    void OnSiteChanged(const site::SiteChange& change) override { m_onChange(change); }

    std::function<void(const site::SiteChange&)> m_onChange;
};

} // namespace

std::shared_ptr<void> WatchSite(std::function<void(const site::SiteChange&)> onChange) {
    return std::make_shared<CSiteWatch>(std::move(onChange));
}

} // namespace tessarine
