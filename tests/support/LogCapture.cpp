/*
 * Attaches an appender to the client's logger for the lifetime of a LogCapture and keeps each
 * message with its level in memory. Logging threads append while the test reads, so both sides
 * take the same mutex and readers get copies.
 */
#include "support/LogCapture.h"

#include "Corlith/Log.h"

#include <log4cxx/spi/loggingevent.h>

namespace testsupport {

class LogCapture::Appender : public log4cxx::AppenderSkeleton {
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

    std::vector<std::string> Lines(const log4cxx::LevelPtr& level = nullptr) const {
        std::lock_guard lock(m_linesMutex);
        std::vector<std::string> lines;
        for (const auto& [lineLevel, text] : m_lines) {
            // Levels are compared for equality, not as a threshold: asking for warnings leaves
            // errors out. A null level takes every line.
            if (level == nullptr || lineLevel == level->toInt()) {
                lines.push_back(text);
            }
        }
        return lines;
    }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& /*pool*/) override {
        std::lock_guard lock(m_linesMutex);
        m_lines.emplace_back(event->getLevel()->toInt(), event->getMessage());
    }

private:
    mutable std::mutex m_linesMutex;
    std::vector<std::pair<int, std::string>> m_lines;
};

LogCapture::LogCapture() : m_appender(std::make_shared<Appender>()) {
    Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger()->addAppender(m_appender);
}

LogCapture::~LogCapture() {
    // The logger holds its own shared pointer to the appender, which would go on collecting if it
    // were not removed here.
    Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger()->removeAppender(m_appender);
}

std::vector<std::string> LogCapture::Lines() const {
    return m_appender->Lines();
}

std::vector<std::string> LogCapture::LinesAt(const log4cxx::LevelPtr& level) const {
    return m_appender->Lines(level);
}

std::string LogCapture::All() const {
    std::string all;
    for (const std::string& line : Lines()) {
        // Lines "a" and "b" become "a\nb\n", so Contains() can also match text that runs across
        // lines.
        all += line + "\n";
    }
    return all;
}

bool LogCapture::Contains(const std::string& text) const {
    return All().find(text) != std::string::npos;
}

} // namespace testsupport
