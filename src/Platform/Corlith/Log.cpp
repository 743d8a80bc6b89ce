#include "Corlith/Log.h"

#include <log4cxx/consoleappender.h>
#include <log4cxx/patternlayout.h>

namespace Corlith::details {

CLog::CLog() : m_logger(log4cxx::Logger::getLogger("Patrolvue")) {
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    if (root->getAllAppenders().empty()) {
        const auto layout =
            std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d{ISO8601} %-5p [%F:%L %M] %m%n"));
        const auto console =
            std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemErr());
        // The terminal shows what went wrong; the journal of what the operator did stays out of it.
        console->setThreshold(log4cxx::Level::getWarn());
        root->addAppender(console);
        root->setLevel(log4cxx::Level::getInfo());
    }
}

void CLog::Error(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where) {
    Write(log4cxx::Level::getError(), tag, text, where);
}

void CLog::Warn(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where) {
    Write(log4cxx::Level::getWarn(), tag, text, where);
}

void CLog::Info(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where) {
    Write(log4cxx::Level::getInfo(), tag, text, where);
}

void CLog::Debug(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where) {
    Write(log4cxx::Level::getDebug(), tag, text, where);
}

void CLog::Write(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& text,
                 const log4cxx::spi::LocationInfo& where) {
    if (!m_logger->isEnabledFor(level)) {
        return;
    }
    m_logger->forcedLog(level, tag.empty() ? text : "[" + tag + "] " + text, where);
}

} // namespace Corlith::details

template class Corlith::CSingleton<Corlith::details::CLog>;
