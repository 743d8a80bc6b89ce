#include "support/LogCapture.h"

#include "Corlith/Log.h"

#include <log4cxx/spi/loggingevent.h>

namespace testsupport {

class LogCapture::Appender : public log4cxx::AppenderSkeleton {
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_linesMutex);
        return m_lines;
    }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& /*pool*/) override {
        std::lock_guard lock(m_linesMutex);
        m_lines.push_back(event->getMessage());
    }

private:
    mutable std::mutex m_linesMutex;
    std::vector<std::string> m_lines;
};

LogCapture::LogCapture() : m_appender(std::make_shared<Appender>()) {
    Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger()->addAppender(m_appender);
}

LogCapture::~LogCapture() {
    Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger()->removeAppender(m_appender);
}

std::vector<std::string> LogCapture::Lines() const {
    return m_appender->Lines();
}

std::string LogCapture::All() const {
    std::string all;
    for (const std::string& line : Lines()) {
        all += line + "\n";
    }
    return all;
}

bool LogCapture::Contains(const std::string& text) const {
    return All().find(text) != std::string::npos;
}

} // namespace testsupport
