#pragma once

#include "Corlith/Singleton.h"
#include "Corlith/StringUtil.h"

#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <string>

namespace Corlith::details {

// The client's logger. Every line carries the source location of its logging statement. Unless the
// process has configured log4cxx itself, lines go to standard error.
class CLog {
public:
    CLog();

    void Error(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where);
    void Warn(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where);
    void Info(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where);
    // Below the default level: written only where the process turns debugging lines on.
    void Debug(const std::string& tag, const std::string& text, const log4cxx::spi::LocationInfo& where);

    log4cxx::LoggerPtr Logger() const { return m_logger; }

private:
    void Write(const log4cxx::LevelPtr& level, const std::string& tag, const std::string& text,
               const log4cxx::spi::LocationInfo& where);

    log4cxx::LoggerPtr m_logger;
};

} // namespace Corlith::details

// One for the whole process, held here (see Corlith::CSingleton).
extern template class Corlith::CSingleton<Corlith::details::CLog>;

// The formatter checks the arguments against the format at compile time.
#define CORLITH_LOG_ERROR(tag, ...)                                                                          \
    ::Corlith::CSingleton<::Corlith::details::CLog>::Instance().Error(                                       \
        (tag), ::Corlith::StringUtil::FormatString(__VA_ARGS__), LOG4CXX_LOCATION)
#define CORLITH_LOG_WARN(tag, ...)                                                                           \
    ::Corlith::CSingleton<::Corlith::details::CLog>::Instance().Warn(                                        \
        (tag), ::Corlith::StringUtil::FormatString(__VA_ARGS__), LOG4CXX_LOCATION)
#define CORLITH_LOG_INFO(tag, ...)                                                                           \
    ::Corlith::CSingleton<::Corlith::details::CLog>::Instance().Info(                                        \
        (tag), ::Corlith::StringUtil::FormatString(__VA_ARGS__), LOG4CXX_LOCATION)
#define CORLITH_LOG_DEBUG(tag, ...)                                                                          \
    ::Corlith::CSingleton<::Corlith::details::CLog>::Instance().Debug(                                       \
        (tag), ::Corlith::StringUtil::FormatString(__VA_ARGS__), LOG4CXX_LOCATION)
