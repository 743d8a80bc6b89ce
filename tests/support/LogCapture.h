#pragma once

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Collects the lines that the client's logger writes while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // The lines written at exactly that level.
    std::vector<std::string> LinesAt(const log4cxx::LevelPtr& level) const;
    std::string All() const;
    bool Contains(const std::string& text) const;

private:
    class Appender;
    std::shared_ptr<Appender> m_appender;
};

} // namespace testsupport
