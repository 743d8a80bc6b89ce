#pragma once

// What the envelope targets add to their input: a secret key with a value that the fuzzer has not seen,
// planted somewhere in the text in one of the spellings that the envelopes must recognise, and a check
// that no log line written meanwhile holds that value.
//
// The input is the text followed by three control bytes: the key's spelling, the separator and value form,
// and where in the text the pair goes. A shorter input is taken as text alone.

#include "Corlith/Log.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>
#include <log4cxx/spi/loggingevent.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport {

// Keeps the lines of the run in memory; none reaches the terminal.
class LineCapture : public log4cxx::AppenderSkeleton {
public:
    void close() override {}
    bool requiresLayout() const override { return false; }
    std::vector<std::string> lines;

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& /*pool*/) override {
        lines.push_back(event->getMessage());
    }
};

inline std::shared_ptr<LineCapture>& CapturedLines() {
    static std::shared_ptr<LineCapture> capture;
    return capture;
}

inline void CaptureLog() {
    const log4cxx::LoggerPtr logger = Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger();
    CapturedLines() = std::make_shared<LineCapture>();
    logger->addAppender(CapturedLines());
    logger->setAdditivity(false);
    logger->setLevel(log4cxx::Level::getError());
}

// Each key starts after a blank, so that it never continues a name of the text into a longer key.
inline constexpr std::array<std::string_view, 10> kKeys = {
    R"( "password")",         R"( "PassWord")",         R"( "pass\u0077ord")", R"( "\u0070assword")",
    R"( "stream\u004Bey")",   R"( 'appSecret')",        R"( accessToken)",     R"( "pushSecret\u0000x")",
    R"( "verificationCode")", R"( "tokenFileContent")",
};
inline constexpr std::array<std::string_view, 6> kSeparators = {":",        " : ",   " ",
                                                                "/* , */:", "\v:\f", "//,\n:"};
// `@` stands for the secret.
inline constexpr std::array<std::string_view, 8> kValues = {
    R"("@")", R"("a, @")", R"("x\", @")", "@", R"(["a", "@"])", R"({"k": "@", "j": ["@"]})", "'@'", R"("@)",
};

struct Planted {
    std::string text;
    std::string secret; // empty when nothing was planted
};

inline Planted Plant(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kControl = 3;
    Planted planted{std::string(reinterpret_cast<const char*>(data), size), {}};
    if (size < kControl) {
        return planted;
    }
    const std::uint8_t* control = data + size - kControl;
    planted.text.resize(size - kControl);
    // A value that the text does not hold already, so that finding it in a line can only mean a leak.
    for (int n = 0; planted.secret.empty() || planted.text.find(planted.secret) != std::string::npos; ++n) {
        planted.secret = "Qv7" + std::to_string(n) + "zK";
    }
    std::string value(kValues[(control[1] / kSeparators.size()) % kValues.size()]);
    for (std::size_t mark = value.find('@'); mark != std::string::npos; mark = value.find('@', mark)) {
        value.replace(mark, 1, planted.secret);
    }
    std::string pair(kKeys[control[0] % kKeys.size()]);
    pair += kSeparators[control[1] % kSeparators.size()];
    pair += value;
    constexpr std::size_t kPositions = 256;
    const std::size_t at = planted.text.size() * control[2] / (kPositions - 1);
    planted.text.insert(at, pair);
    return planted;
}

inline void ClearLines() {
    CapturedLines()->lines.clear();
}

// Stops the run when a line holds the planted secret.
inline void CheckLines(const Planted& planted) {
    if (planted.secret.empty()) {
        return;
    }
    for (const std::string& line : CapturedLines()->lines) {
        if (line.find(planted.secret) != std::string::npos) {
            std::abort();
        }
    }
}

} // namespace fuzzsupport
