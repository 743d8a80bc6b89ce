/*
 * Checks small helpers for errors, text, encodings, identifiers, logging and observers, each test
 * on its own without a fixture. Two of them start a thread, to show that the last error belongs to
 * one thread and that log lines from another thread still arrive. Both join the thread before
 * looking at the results.
 */
#include "Corlith/Encoding.h"
#include "Corlith/Encrypt.h"
#include "Corlith/ErrorCode.h"
#include "Corlith/GuidUtil.h"
#include "Corlith/Log.h"
#include "Corlith/ObserverableWrap.h"
#include "Corlith/StringUtil.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

using Corlith::Error::ErrorCode;

TEST(LastError, IsKeptPerThread) {
    Corlith::Error::SetLastError({68, 4});
    // Starts as {1, 1}, so the {0, 0} found later must have come from the worker's own empty
    // error.
    ErrorCode seenByWorker{1, 1};
    std::thread worker([&seenByWorker] {
        seenByWorker = Corlith::Error::GetLastError();
        Corlith::Error::SetLastError({64, 7});
    });
    worker.join();
    EXPECT_EQ(seenByWorker, (ErrorCode{0, 0}));
    EXPECT_EQ(Corlith::Error::GetLastError(), (ErrorCode{68, 4}));
    Corlith::Error::ClearLastError();
    EXPECT_EQ(Corlith::Error::GetLastError(), (ErrorCode{}));
}

TEST(FormatString, FormatsTextLongerThanAnyFixedBuffer) {
    const std::string part(100000, 'x');
    const std::string text = Corlith::StringUtil::FormatString("[%s-%d]", part.c_str(), -7);
    // The first hyphen belongs to the format, the second is the sign of -7.
    EXPECT_EQ(text, "[" + part + "--7]");
    EXPECT_EQ(Corlith::StringUtil::FormatString("%s", ""), "");
}

TEST(StringEraseInvalidChar, RemovesWhatAFileNameMayNotHold) {
    EXPECT_EQ(Corlith::StringUtil::StringEraseInvalidChar("a\\b/c:d*e?f\"g<h>i|j\tk"), "abcdefghijk");
    EXPECT_EQ(Corlith::StringUtil::StringEraseInvalidChar("北门 gate-1.jpg"), "北门 gate-1.jpg");
}

TEST(Encoding, ConvertsToCodePage936AndBack) {
    const std::string north = "北门";
    const std::string local = Corlith::UTF8ToLocal(north);
    // Two bytes for each character here, against three in UTF-8.
    EXPECT_EQ(local, "\xB1\xB1\xC3\xC5");
    EXPECT_EQ(Corlith::LocalToUTF8(local), north);
    EXPECT_EQ(Corlith::UTF8ToLocal("\xE2\x80\x9C"), "\xA1\xB0"); // the full-width left quotation mark
    EXPECT_EQ(Corlith::UTF8ToLocal("abc"), "abc");
}

TEST(Encrypt, Base64RoundTripsAnyBytes) {
    // The length is given because the first byte is zero and would end a C string. The space ends
    // the escape \x10, which would otherwise take the "f" as a further hex digit.
    const std::string bytes("\0\xFF\x10 false", 9);
    EXPECT_EQ(Corlith::Encrypt::Base64Encode("false"), "ZmFsc2U=");
    EXPECT_EQ(Corlith::Encrypt::Base64Decode(Corlith::Encrypt::Base64Encode(bytes)), bytes);
    EXPECT_EQ(Corlith::Encrypt::Base64Decode("MTI="), "12");
}

TEST(GuidUtil, CreatesDistinctGuids) {
    std::set<std::string> guids;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Corlith::GuidUtil::CreateGuid();
        // 32 hex digits and four hyphens.
        EXPECT_EQ(guid.size(), 36U);
        guids.insert(guid);
    }
    EXPECT_EQ(guids.size(), 100U);
}

TEST(Log, WritesTaggedLinesFromAnyThread) {
    testsupport::LogCapture capture;
    CORLITH_LOG_ERROR("", "createEventAsyncTask failed, error code: [%d-%d]", 68, 4);
    // Joined at once, so this line is sure to come second; the empty tag above leaves out the
    // brackets.
    std::thread([] { CORLITH_LOG_INFO("worker", "%s", "from a worker"); }).join();
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "createEventAsyncTask failed, error code: [68-4]");
    EXPECT_EQ(lines[1], "[worker] from a worker");
}

struct Counter {
    int calls = 0;
};

TEST(ObserverableWrap, NotifiesOnlyRegisteredObserversOnce) {
    Corlith::CObserverableWrap<Counter> subject;
    Counter first;
    Counter second;
    subject.RegisterObserver(&first);
    // Registering twice counts once: first.calls ends at 1, not 2.
    subject.RegisterObserver(&first);
    subject.RegisterObserver(&second);
    subject.UnregisterObserver(&second);
    subject.NotifyObservers([](Counter& counter) { ++counter.calls; });
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(subject.HasObserver(&first));
    EXPECT_FALSE(subject.HasObserver(&second));
}

} // namespace
