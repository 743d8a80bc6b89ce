#include "Protocol/JSONStruct/HTTP/FieldValidators.h"

#include "MessageTestSupport.h"
#include "Protocol/JSONStruct/HTTP/ChannelInfo.h"
#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>

namespace {

using namespace protocoltest;

TEST(CheckNotEmpty, FailsOnlyOnEmptyValuesAndClearsTheErrorFirst) {
    std::string error = "stale";
    EXPECT_TRUE(protocol::CheckNotEmpty(error, "name", std::string(" ")));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::CheckNotEmpty(error, "name", std::string()));
    EXPECT_EQ(error, "name can't be empty!");
    EXPECT_FALSE(protocol::CheckNotEmpty(error, "ids", std::vector<int>{}));
    EXPECT_EQ(error, "ids can't be empty!");
    EXPECT_TRUE(protocol::CheckNotEmpty(error, "ids", std::vector<std::string>{""}));
    EXPECT_FALSE(protocol::CheckNotEmpty(error, "list", std::vector<protocol::BatchSendData>{}));
    EXPECT_EQ(error, "list can't be empty!");
}

TEST(CheckEnumValue, AcceptsOnlyListedValues) {
    std::string error = "stale";
    EXPECT_TRUE(protocol::CheckEnumValue(error, "mode", 2, {1, 2}));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(protocol::CheckEnumValue(error, "mode", 3, {1, 2}));
    EXPECT_EQ(error, "Unknown mode value.");
    EXPECT_FALSE(protocol::CheckEnumValue(error, "kind", std::string("On"), {"on", "off"}));
    EXPECT_EQ(error, "Unknown kind value.");
}

TEST(CheckRange, ReportsTheBoundThatWasCrossedAndKeepsAnEarlierErrorOnSuccess) {
    std::string error;
    EXPECT_FALSE(protocol::CheckRange(error, "port", 0, 1, 65535));
    EXPECT_EQ(error, "port is lesser than 1.");
    EXPECT_FALSE(protocol::CheckRange(error, "port", 70000, 1, 65535));
    EXPECT_EQ(error, "port is greater than 65535.");
    error = "earlier";
    EXPECT_TRUE(protocol::CheckRange(error, "port", 80, 1, 65535));
    EXPECT_EQ(error, "earlier");

    const auto high = static_cast<std::int8_t>(0xE9);
    EXPECT_FALSE(protocol::CheckRange(error, "letter", high, std::int8_t{'a'}, std::int8_t{'z'}));
    EXPECT_EQ(error, "letter is lesser than 97.");
    EXPECT_FALSE(protocol::CheckRange(error, "s", std::int8_t{-5}, std::int8_t{-3}, std::int8_t{3}));
    EXPECT_EQ(error, "s is lesser than -3.");
}

TEST(CheckFormat, MatchesTheWholeLocalFormAndReportsEmptinessFirst) {
    std::string error;
    EXPECT_FALSE(protocol::CheckFormat(error, "alias", "", "^.{1,64}$"));
    EXPECT_EQ(error, "alias can't be empty!");
    EXPECT_TRUE(protocol::CheckFormat(error, "code", "12", "[0-9]+"));
    EXPECT_FALSE(protocol::CheckFormat(error, "code", "12a", "[0-9]+"));
    EXPECT_EQ(error, "code not match format!");
    // Six two-byte characters are twelve bytes in code page 936; seven are too many.
    EXPECT_TRUE(protocol::CheckFormat(error, "n", "北北北北北北", "^.{1,12}$"));
    EXPECT_FALSE(protocol::CheckFormat(error, "n", "北北北北北北北", "^.{1,12}$"));
}

TEST(CheckInvalidChar, GivesTheMessageInTheLocalCodePage) {
    std::string error = "earlier";
    EXPECT_TRUE(protocol::CheckInvalidChar(error, "name", "gate 1"));
    EXPECT_EQ(error, "earlier");
    EXPECT_FALSE(protocol::CheckInvalidChar(error, "name", "gate/1"));
    EXPECT_EQ(error, "name contain invalid char [/:*?\xA1\xB0<>|].");
}

TEST(CheckName, CountsTheBytesOfTheLocalForm) {
    std::string error;
    std::string sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen += "北";
    }
    EXPECT_TRUE(protocol::CheckName(error, "name", sixteen));
    EXPECT_FALSE(protocol::CheckName(error, "name", sixteen + "北"));
    EXPECT_EQ(error, "name length is greater than 32.");
    EXPECT_FALSE(protocol::CheckName(error, "name", ""));
    EXPECT_EQ(error, "name can't be empty!");
    EXPECT_FALSE(protocol::CheckName(error, "name", "a|b"));
    EXPECT_EQ(error, "name contain invalid char [/:*?\xA1\xB0<>|].");
}

TEST(PresenceValidators, LookAtTheKeysThatParsesFound) {
    const protocol::BatchSendData parsed(ParseText(R"({"ID": "1", "inBuffer": ""})").get());
    const protocol::BatchSendData fresh;
    std::string error = "stale";
    EXPECT_TRUE(protocol::CheckFieldExist(error, parsed, "id", true));
    EXPECT_FALSE(protocol::CheckFieldExist(error, parsed, "ID", true));
    EXPECT_EQ(error, "ID field not exist!");
    EXPECT_FALSE(protocol::CheckFieldExist(error, parsed, "inBufferEncoding", false));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(protocol::CheckFieldsExist(error, fresh, {}));
    EXPECT_FALSE(protocol::CheckFieldsExist(error, parsed, {"id", "x", "y"}));
    EXPECT_EQ(error, "x field not exist!");
    EXPECT_TRUE(protocol::CheckAnyFieldExist(error, parsed));
    EXPECT_FALSE(protocol::CheckAnyFieldExist(error, fresh));
    EXPECT_EQ(error, "no field exist!");
}

TEST(ChannelExtraCheck, JudgesOnlyParsedCodes) {
    std::string error = "stale";
    protocol::ChannelExtra byCode;
    byCode.fishEyeType = 9;
    EXPECT_TRUE(byCode.Check(error));
    EXPECT_EQ(error, "");

    const protocol::ChannelExtra badFishEye(ParseText(R"({"fishEyeType": 4})").get());
    EXPECT_FALSE(badFishEye.Check(error));
    EXPECT_EQ(error, "Unknown fishEyeType value.");

    const protocol::ChannelExtra badEye(
        ParseText(R"({"fishEyeType": 1, "skyglintEyeInfo": {"type": 2}})").get());
    EXPECT_FALSE(badEye.Check(error));
    EXPECT_EQ(error, "Unknown type value.");

    const protocol::ChannelExtra good(
        ParseText(R"({"fishEyeType": 3, "skyglintEyeInfo": {"type": 1}})").get());
    EXPECT_TRUE(good.Check(error));
    EXPECT_EQ(std::string(good.GetNodeName()), "channelExtra");
}

// Every fish-eye code and eye type, present or absent, against the codes each allows: fish-eye types 1 to 3
// and eye types 0 and 1. The fish-eye type is judged first; an absent key is never judged.
TEST(ChannelExtraCheck, JudgesEveryCodeAgainstItsAllowedSet) {
    const std::set<int> fishEyeTypes = {1, 2, 3};
    const std::set<int> eyeTypes = {0, 1};
    const std::optional<int> values[] = {std::nullopt, -1, 0, 1, 2, 3, 4};
    for (const std::optional<int>& fishEye : values) {
        for (const std::optional<int>& eye : values) {
            std::string text = "{";
            if (fishEye) {
                text += R"("fishEyeType": )" + std::to_string(*fishEye) + ",";
            }
            text += R"("skyglintEyeInfo": {)";
            if (eye) {
                text += R"("type": )" + std::to_string(*eye);
            }
            text += "}}";
            SCOPED_TRACE(text);
            const protocol::ChannelExtra extra(ParseText(text).get());
            std::string expected;
            if (fishEye && fishEyeTypes.count(*fishEye) == 0) {
                expected = "Unknown fishEyeType value.";
            } else if (eye && eyeTypes.count(*eye) == 0) {
                expected = "Unknown type value.";
            }
            std::string error = "earlier";
            EXPECT_EQ(extra.Check(error), expected.empty());
            EXPECT_EQ(error, expected);

            error = "earlier";
            EXPECT_EQ(extra.skyglintEyeInfo.Check(error), !eye || eyeTypes.count(*eye) != 0);
        }
    }

    // A parsed key is judged by what its member holds when the check runs.
    protocol::ChannelExtra changed(ParseText(R"({"fishEyeType": 1, "skyglintEyeInfo": {"type": 0}})").get());
    changed.skyglintEyeInfo.type = 5;
    std::string error;
    EXPECT_FALSE(changed.Check(error));
    EXPECT_EQ(error, "Unknown type value.");
}

// Each validator with a value it passes and one it fails for each message it can write. Every call starts
// from an error text left by an earlier rule: the validators that clear it first leave it empty when they
// pass, and the other two leave it as it was.
TEST(Validators, EachPassesAndFailsWithItsMessageAndClearsTheErrorAsItShould) {
    const protocol::BatchSendData parsed(ParseText(R"({"id": "1"})").get());
    const protocol::BatchSendData fresh;
    const std::string invalidChar = "f contain invalid char [/:*?\xA1\xB0<>|].";
    using Call = std::function<bool(std::string&)>;
    struct Row {
        const char* validator;
        Call pass;
        Call fail;
        std::string message;
        bool clears;
    };
    const Row rows[] = {
        {"CheckNotEmpty text", [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::string(" ")); },
         [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::string()); }, "f can't be empty!", true},
        {"CheckNotEmpty text list",
         [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::vector<std::string>{""}); },
         [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::vector<std::string>{}); },
         "f can't be empty!", true},
        {"CheckNotEmpty int list",
         [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::vector<int>{0}); },
         [](auto& e) { return protocol::CheckNotEmpty(e, "f", std::vector<int>{}); }, "f can't be empty!",
         true},
        {"CheckEnumValue int",
         [](auto& e) {
             return protocol::CheckEnumValue(e, "f", 2, {1, 2});
         },
         [](auto& e) {
             return protocol::CheckEnumValue(e, "f", 3, {1, 2});
         },
         "Unknown f value.", true},
        {"CheckEnumValue text",
         [](auto& e) {
             return protocol::CheckEnumValue(e, "f", std::string("on"), {"on", "off"});
         },
         [](auto& e) {
             return protocol::CheckEnumValue(e, "f", std::string("On"), {"on", "off"});
         },
         "Unknown f value.", true},
        {"CheckRange int below", [](auto& e) { return protocol::CheckRange(e, "f", 1, 1, 65535); },
         [](auto& e) { return protocol::CheckRange(e, "f", 0, 1, 65535); }, "f is lesser than 1.", false},
        {"CheckRange int above", [](auto& e) { return protocol::CheckRange(e, "f", 65535, 1, 65535); },
         [](auto& e) { return protocol::CheckRange(e, "f", 65536, 1, 65535); }, "f is greater than 65535.",
         false},
        {"CheckRange byte below",
         [](auto& e) {
             return protocol::CheckRange(e, "f", std::int8_t{'a'}, std::int8_t{'a'}, std::int8_t{'z'});
         },
         [](auto& e) {
             return protocol::CheckRange(e, "f", static_cast<std::int8_t>(0xE9), std::int8_t{'a'},
                                         std::int8_t{'z'});
         },
         "f is lesser than 97.", false},
        {"CheckRange byte above",
         [](auto& e) {
             return protocol::CheckRange(e, "f", std::int8_t{'z'}, std::int8_t{'a'}, std::int8_t{'z'});
         },
         [](auto& e) {
             return protocol::CheckRange(e, "f", std::int8_t{'{'}, std::int8_t{'a'}, std::int8_t{'z'});
         },
         "f is greater than 122.", false},
        {"CheckRange byte with a negative bound",
         [](auto& e) {
             return protocol::CheckRange(e, "f", std::int8_t{-3}, std::int8_t{-3}, std::int8_t{3});
         },
         [](auto& e) {
             return protocol::CheckRange(e, "f", std::int8_t{-4}, std::int8_t{-3}, std::int8_t{3});
         },
         "f is lesser than -3.", false},
        {"CheckFormat empty", [](auto& e) { return protocol::CheckFormat(e, "f", "12", "[0-9]+"); },
         [](auto& e) { return protocol::CheckFormat(e, "f", "", "[0-9]*"); }, "f can't be empty!", true},
        {"CheckFormat mismatch", [](auto& e) { return protocol::CheckFormat(e, "f", "12", "[0-9]+"); },
         [](auto& e) { return protocol::CheckFormat(e, "f", "12a", "[0-9]+"); }, "f not match format!", true},
        {"CheckInvalidChar", [](auto& e) { return protocol::CheckInvalidChar(e, "f", "gate 1"); },
         [](auto& e) { return protocol::CheckInvalidChar(e, "f", "gate:1"); }, invalidChar, false},
        {"CheckName empty", [](auto& e) { return protocol::CheckName(e, "f", "gate 1"); },
         [](auto& e) { return protocol::CheckName(e, "f", ""); }, "f can't be empty!", true},
        {"CheckName invalid", [](auto& e) { return protocol::CheckName(e, "f", "gate 1"); },
         [](auto& e) { return protocol::CheckName(e, "f", "gate?1"); }, invalidChar, true},
        {"CheckName long", [](auto& e) { return protocol::CheckName(e, "f", std::string(32, 'g')); },
         [](auto& e) { return protocol::CheckName(e, "f", std::string(33, 'g')); },
         "f length is greater than 32.", true},
        {"CheckFieldExist reported",
         [&](auto& e) { return protocol::CheckFieldExist(e, parsed, "id", true); },
         [&](auto& e) { return protocol::CheckFieldExist(e, parsed, "inBuffer", true); },
         "inBuffer field not exist!", true},
        {"CheckFieldExist unreported",
         [&](auto& e) { return protocol::CheckFieldExist(e, parsed, "id", false); },
         [&](auto& e) { return protocol::CheckFieldExist(e, parsed, "inBuffer", false); }, "", true},
        {"CheckFieldsExist", [&](auto& e) { return protocol::CheckFieldsExist(e, parsed, {"id"}); },
         [&](auto& e) {
             return protocol::CheckFieldsExist(e, parsed, {"id", "inBuffer", "x"});
         },
         "inBuffer field not exist!", true},
        {"CheckAnyFieldExist", [&](auto& e) { return protocol::CheckAnyFieldExist(e, parsed); },
         [&](auto& e) { return protocol::CheckAnyFieldExist(e, fresh); }, "no field exist!", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.validator);
        std::string error = "earlier";
        EXPECT_TRUE(row.pass(error));
        EXPECT_EQ(error, row.clears ? "" : "earlier");
        error = "earlier";
        EXPECT_FALSE(row.fail(error));
        EXPECT_EQ(error, row.message);
    }

    // Each character that the message names is refused.
    for (const char c : std::string("/:*?\"<>|")) {
        std::string error;
        EXPECT_FALSE(protocol::CheckInvalidChar(error, "f", std::string("gate") + c)) << c;
    }
}

} // namespace
