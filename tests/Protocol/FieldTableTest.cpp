/*
 * Tests the table-driven reading and writing of messages on two small message types made for the
 * purpose, one nested in the other. A table ties each member to its JSON key; Parse follows it to
 * fill members and the presence set existFields, and Serialize follows it, in the write order and
 * subject to ignoreMode and ignoreItems, to build a cJSON tree. Further tests cover running out of
 * memory during a build, copying and moving, and the refusal of a wrong write order.
 */
#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include "AllocationLimit.h"
#include "MessageTestSupport.h"
#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

using namespace protocoltest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The message that Sample nests, both singly and in a list. It passes itself to its base as a
// template argument and defines Fields() outside the class, which is how the base can reach the
// table of the concrete type.
struct Inner : protocol::Message<Inner, protocol::IReturnData> {
    std::string func;
    std::vector<int> numbers;

    PROTOCOL_MESSAGE(Inner);
};

// The table is a function-local static: it is built on the first call and then shared by all
// objects, so it must hold nothing that belongs to a single message.
const protocol::FieldTable<Inner>& Inner::Fields() {
    static const protocol::FieldTable<Inner> table{
        protocol::Field<&Inner::func>("func"),
        protocol::Field<&Inner::numbers>("numbers"),
    };
    return table;
}

// One member of every kind, and one of each departure a message may make from the common rule.
struct Sample : protocol::Message<Sample, protocol::IInboundData> {
    std::string func;
    int count = 0;
    bool flag = false;
    double real = 0;
    Inner inner;
    std::vector<Inner> inners;
    std::vector<std::string> texts;
    // Read from input but never written, so it must not be named in the write order.
    std::string remark;
    // Read under "iVideoInNum" and written under "videoInNum"; a message does not read back its
    // own output for this member.
    int videoInNum = 0;
    // Read and written like other lists, but its key never enters existFields.
    std::vector<int> states;

    PROTOCOL_MESSAGE(Sample);
    const char* GetNodeName() const override { return "sample"; }
};

const protocol::FieldTable<Sample>& Sample::Fields() {
    using M = Sample;
    // The write order lists nine of the ten members, leaving out the read-only remark, and uses
    // the written name "videoInNum". It puts count before func, unlike the table, so a test can
    // tell the two orders apart.
    static const protocol::FieldTable<M> table =
        protocol::FieldTable<M>{
            protocol::Field<&M::func>("func"),
            protocol::Field<&M::count>("count"),
            protocol::Field<&M::flag>("flag"),
            protocol::Field<&M::real>("real"),
            protocol::Field<&M::inner>("inner"),
            protocol::Field<&M::inners>("inners"),
            protocol::Field<&M::texts>("texts"),
            protocol::Field<&M::remark>("remark").ReadOnly(),
            protocol::Field<&M::videoInNum>("iVideoInNum").WrittenAs("videoInNum"),
            protocol::Field<&M::states>("states").Unrecorded(),
        }
            .WriteOrder(
                {"count", "func", "flag", "real", "inner", "inners", "texts", "videoInNum", "states"});
    return table;
}

TEST(MessageParse, LooksKeysUpIgnoringCaseAndRecordsTheMessagesOwnLiteral) {
    // With two keys that differ only in case, the first one in the input wins, so func is "first".
    // The set holds "count" for the input's "Count".
    Sample sample(ParseText(R"({"FUNC": "first", "func": "second", "Count": 3})").get());
    EXPECT_EQ(sample.func, "first");
    EXPECT_EQ(sample.count, 3);
    EXPECT_THAT(sample.existFields, UnorderedElementsAre("func", "count"));
}

TEST(MessageParse, ReadsValuesOfAnyJsonTypeAsTheRulesSay) {
    // Each row gives one JSON value and what a text, an integer, a flag and a real number are to
    // make of it.
    struct Case {
        const char* value;
        std::string func;
        int count;
        bool flag;
        double real;
    };
    // Integers are cut towards zero and held within the range of int, so 1e20 gives INT_MAX. A
    // flag is on for true and for numbers whose integer part is 1: 1.5 counts, 2 does not. true
    // gives the integer 1 but the real number 0. Texts are not converted, so "7" gives the number
    // 0.
    const Case cases[] = {
        {"5", "", 5, false, 5},
        {"null", "", 0, false, 0},
        {"true", "", 1, true, 0},
        {"false", "", 0, false, 0},
        {"3.9", "", 3, false, 3.9},
        {"-3.9", "", -3, false, -3.9},
        {"1e20", "", INT_MAX, false, 1e20},
        {"-1e20", "", INT_MIN, false, -1e20},
        {"1.5", "", 1, true, 1.5},
        {"2", "", 2, false, 2},
        {"\"7\"", "7", 0, false, 0},
        {"\"true\"", "true", 0, false, 0},
        {"[1]", "", 0, false, 0},
        {"{}", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        const std::string v = c.value;
        // The raw value is pasted under four keys at once, so a single parse covers a whole row.
        Sample sample(
            ParseText(R"({"func":)" + v + R"(,"count":)" + v + R"(,"flag":)" + v + R"(,"real":)" + v + "}")
                .get());
        EXPECT_EQ(sample.func, c.func) << v;
        EXPECT_EQ(sample.count, c.count) << v;
        EXPECT_EQ(sample.flag, c.flag) << v;
        EXPECT_DOUBLE_EQ(sample.real, c.real) << v;
        // All four keys are recorded in every row, even for null or a value of the wrong type:
        // presence means that the key was there, not that the value fitted.
        EXPECT_THAT(sample.existFields, UnorderedElementsAre("func", "count", "flag", "real")) << v;
    }
}

TEST(MessageParse, ReadsTheTreeThatSerializeMadeWithoutPrinting) {
    Sample source;
    source.flag = true;
    source.count = 9;
    source.inner.func = "nested";
    // The tree is read directly, without printing and parsing again. This matters for flags:
    // cJSON's parser also sets valueint to 1 for true, while the creating functions set only the
    // type, so a reader relying on valueint alone would lose the flag here.
    const Tree tree = Own(source.Serialize());
    Sample copy(tree.get());
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.count, 9);
    EXPECT_EQ(copy.inner.func, "nested");
}

TEST(MessageParse, OverlaysScalarsAndNestedMembersButReplacesLists) {
    Sample sample(ParseText(R"({"count": 5, "inner": {"func": "kept", "numbers": [1, 2]},
                               "inners": [{"func": "a"}], "texts": ["x"]})")
                      .get());
    // An empty object still counts as a parse: the message's own lists are emptied. The numbers
    // inside inner survive because inner is absent and so is not parsed itself. existFields keeps
    // the keys of the first input, as it gathers over several parses.
    sample.Parse(ParseText("{}").get());
    EXPECT_EQ(sample.count, 5);
    EXPECT_EQ(sample.inner.func, "kept");
    EXPECT_THAT(sample.inner.numbers, ElementsAre(1, 2));
    EXPECT_TRUE(sample.inners.empty());
    EXPECT_TRUE(sample.texts.empty());
    EXPECT_THAT(sample.existFields, UnorderedElementsAre("count", "inner", "inners", "texts"));

    // Null is not the same as an empty object; it changes nothing.
    sample.Parse(nullptr);
    EXPECT_EQ(sample.count, 5);
}

TEST(MessageParse, LeavesANestedMemberGivenAnythingButAnObjectAsItWas) {
    Sample sample(ParseText(R"({"inner": {"func": "kept", "numbers": [4]}})").get());
    // The same sample takes all four values in turn, so none of them may do damage. The array
    // holds a valid object with func "x", which must not be picked out of it.
    for (const char* value : {"\"text\"", "[{\"func\": \"x\"}]", "7", "null"}) {
        sample.Parse(ParseText(std::string(R"({"inner": )") + value + "}").get());
        EXPECT_EQ(sample.inner.func, "kept") << value;
        EXPECT_THAT(sample.inner.numbers, ElementsAre(4)) << value;
    }
    EXPECT_EQ(sample.existFields.count("inner"), 1U);
}

TEST(MessageParse, TakesTheChildrenOfAListItemAsElements) {
    // Elements that are not objects still take their place as default messages with an empty
    // presence set. The object stays at index 1, as in the input, and the texts keep three
    // entries.
    Sample fromArray(ParseText(R"({"inners": [1, {"func": "b"}, "c"], "texts": ["a", 2, null]})").get());
    ASSERT_EQ(fromArray.inners.size(), 3U);
    EXPECT_EQ(fromArray.inners[0].func, "");
    EXPECT_TRUE(fromArray.inners[0].existFields.empty());
    EXPECT_EQ(fromArray.inners[1].func, "b");
    EXPECT_THAT(fromArray.inners[1].existFields, UnorderedElementsAre("func"));
    EXPECT_THAT(fromArray.texts, ElementsAre("a", "", ""));

    // An object given for a list is walked like an array: its children become elements in order,
    // and their names "one" and "two" are dropped. The 5 has no children and gives an empty list.
    Sample fromObject(
        ParseText(R"({"inners": {"one": {"func": "1"}, "two": {"func": "2"}}, "texts": 5})").get());
    ASSERT_EQ(fromObject.inners.size(), 2U);
    EXPECT_EQ(fromObject.inners[1].func, "2");
    EXPECT_TRUE(fromObject.texts.empty());
}

// Each child of a list is read as a member of the list's kind reads a value; an item without children (any
// scalar) gives an empty list, and the key still counts as present.
TEST(MessageParse, ReadsEachChildOfAListAsItsKindReadsAValue) {
    // One element with the integer and the text expected from it.
    struct Child {
        const char* value;
        int number;
        const char* text;
    };
    const Child children[] = {
        {"3.9", 3, ""},   {"-3.9", -3, ""}, {"1e20", INT_MAX, ""}, {"-1e20", INT_MIN, ""}, {"true", 1, ""},
        {"false", 0, ""}, {"null", 0, ""},  {"\"7\"", 0, "7"},     {"[1]", 0, ""},         {"{}", 0, ""},
    };
    // The input and both expected lists grow from one table, so they cannot get out of step when a
    // row is added.
    std::string array = "[";
    std::vector<int> numbers;
    std::vector<std::string> texts;
    for (const Child& child : children) {
        // The string starts as "[", so a length above 1 means that an element is already there and
        // a comma is needed.
        array += std::string(array.size() > 1 ? "," : "") + child.value;
        numbers.push_back(child.number);
        texts.emplace_back(child.text);
    }
    array += "]";
    const Inner inner(ParseText(R"({"numbers": )" + array + "}").get());
    EXPECT_EQ(inner.numbers, numbers);
    // The same array serves texts and inners. Of its ten children only {} is an object, but each
    // of them must yield an element.
    const Sample sample(ParseText(R"({"texts": )" + array + R"(, "inners": )" + array + "}").get());
    EXPECT_EQ(sample.texts, texts);
    ASSERT_EQ(sample.inners.size(), std::size(children));
    EXPECT_EQ(sample.inners.back().existFields.size(), 0U); // {} is an object with nothing in it

    for (const char* scalar : {"5", "\"text\"", "true", "null"}) {
        const std::string v = scalar;
        // For 5 this makes {"numbers": 5, "texts": 5, "inners": 5, "inner": {"numbers": 5}}.
        // Sample has no key "numbers", so the outer one must go unrecorded, while the one within
        // inner is recorded there.
        std::string text = "{";
        for (const char* key : {"numbers", "texts", "inners"}) {
            text.append("\"").append(key).append("\": ").append(v).append(", ");
        }
        text.append(R"("inner": {"numbers": )").append(v).append("}}");
        const Sample listed(ParseText(text).get());
        EXPECT_TRUE(listed.texts.empty()) << v;
        EXPECT_TRUE(listed.inners.empty()) << v;
        EXPECT_TRUE(listed.inner.numbers.empty()) << v;
        EXPECT_THAT(listed.existFields, UnorderedElementsAre("texts", "inners", "inner")) << v;
        EXPECT_THAT(listed.inner.existFields, UnorderedElementsAre("numbers")) << v;
    }
}

TEST(MessageParse, KeepsTheDeparturesOfATable) {
    // Both spellings are in the input, and only "iVideoInNum" is read, so the value is 4 and not
    // 9. The set holds that read key, and "states" is missing from it although the list was
    // filled.
    Sample sample(
        ParseText(R"({"remark": "note", "iVideoInNum": 4, "videoInNum": 9, "states": [1, true]})").get());
    EXPECT_EQ(sample.remark, "note");
    EXPECT_EQ(sample.videoInNum, 4);
    EXPECT_THAT(sample.states, ElementsAre(1, 1));
    EXPECT_THAT(sample.existFields, UnorderedElementsAre("remark", "iVideoInNum"));

    // The written name by itself is an unknown key on input: nothing is set and nothing is
    // recorded.
    Sample onlyWrittenName(ParseText(R"({"videoInNum": 9})").get());
    EXPECT_EQ(onlyWrittenName.videoInNum, 0);
    EXPECT_TRUE(onlyWrittenName.existFields.empty());
}

TEST(MessageSerialize, WritesEveryKeyInTheWriteOrderWithItsValue) {
    Sample sample;
    // Two members that depart from the rule get values: the 4 must come out under "videoInNum",
    // and the remark must not appear at all.
    sample.videoInNum = 4;
    sample.remark = "never written";
    const Tree tree = Own(sample.Serialize());
    EXPECT_THAT(Keys(tree.get()), ElementsAre("count", "func", "flag", "real", "inner", "inners", "texts",
                                              "videoInNum", "states"));
    EXPECT_EQ(Print(tree.get()),
              R"({"count":0,"func":"","flag":false,"real":0,"inner":{"func":"","numbers":[]},)"
              R"("inners":[],"texts":[],"videoInNum":4,"states":[]})");
}

TEST(MessageSerialize, LeavesOutWhatTheIgnoreFeaturesName) {
    Sample sample;
    // Ignored names are compared exactly, unlike keys on input: "Count" does not match, so count
    // is still written. A renamed member is left out by its written name.
    sample.ignoreItems = {"func", "Count", "inner", "videoInNum"};
    EXPECT_THAT(Keys(Own(sample.Serialize()).get()),
                ElementsAre("count", "flag", "real", "inners", "texts", "states"));

    // In this mode the list names what is kept, so an empty list leaves out everything.
    sample.ignoreMode = protocol::SerializationIgnoreItemFeatures::IgnoreUnlistedItems;
    sample.ignoreItems = {};
    EXPECT_EQ(Build(sample), "{}");

    // inner is kept whole: func and numbers appear although the outer list names neither, because
    // a nested message follows its own settings.
    sample.ignoreItems = {"inner"};
    sample.inner.func = "x";
    EXPECT_EQ(Build(sample), R"({"inner":{"func":"x","numbers":[]}})");

    // With a mode the code does not know, the list has no effect and all nine keys are written.
    sample.ignoreMode = 7;
    EXPECT_EQ(Keys(Own(sample.Serialize()).get()).size(), 9U);
}

TEST(MessageSerialize, AnOuterIgnoreListNeverReachesIntoANestedMessage) {
    Sample sample;
    // "func" is a key of both messages and "numbers" only of the nested one. The nested output
    // must hold both, as a member and as a list element.
    sample.ignoreItems = {"func", "numbers"};
    sample.inners.resize(1);
    const Tree tree = Own(sample.Serialize());
    EXPECT_EQ(Print(cJSON_GetObjectItem(tree.get(), "inner")), R"({"func":"","numbers":[]})");
    EXPECT_EQ(Print(cJSON_GetObjectItem(tree.get(), "inners")), R"([{"func":"","numbers":[]}])");
}

// A build that runs out of memory gives null only for the object itself, never adds a null item, and stops
// where a list's array cannot be made: some failure leaves exactly the keys written before each list.
TEST(MessageSerialize, StopsAtAListWhoseArrayCannotBeMade) {
    // Each list gets one element, so the build also passes through the making of elements and not
    // only of empty arrays.
    Sample sample;
    sample.inners.resize(1);
    sample.texts = {"t"};
    sample.states = {1};
    const std::vector<std::string> order = {"count",  "func",  "flag",       "real",  "inner",
                                            "inners", "texts", "videoInNum", "states"};
    std::set<std::vector<std::string>> outcomes;
    // Each round makes a later allocation fail, the first, then the second and so on, until a
    // build finishes without a failure. No fixed count is needed, so the loop adapts when the
    // message gains a member.
    for (long n = 1;; ++n) {
        Tree tree = Own(nullptr);
        bool failed = false;
        {
            // The inner block ends the life of this object before the results are examined. The
            // tree is declared outside it in order to outlive it, and Failed() has to be asked
            // while the object still exists.
            const FailingAllocation failing(n, FailingAllocation::Through::CJSON);
            tree = Own(sample.Serialize());
            failed = failing.Failed();
        }
        if (!failed) {
            EXPECT_EQ(Keys(tree.get()), order);
            break;
        }
        // The first allocation is that of the object itself, the one case in which the whole
        // result is null.
        if (n == 1) {
            EXPECT_EQ(tree, nullptr);
            continue;
        }
        ASSERT_NE(tree, nullptr) << "allocation " << n;
        std::vector<std::string> keys;
        for (const cJSON* child = tree->child; child != nullptr; child = child->next) {
            // An item attached without its name would show as a null string here.
            ASSERT_NE(child->string, nullptr) << "allocation " << n;
            keys.emplace_back(child->string);
        }
        // What was written stands in the write order.
        auto at = order.begin();
        for (const std::string& key : keys) {
            // Each search starts from the place of the previous key. Gaps are allowed, since a
            // member that could not be made is skipped, but a key that belongs earlier is not
            // found.
            at = std::find(at, order.end(), key);
            ASSERT_NE(at, order.end()) << key << ", allocation " << n;
        }
        outcomes.insert(keys);
    }
    for (const char* list : {"inners", "texts", "states"}) {
        // For "texts" these are the six keys from count to inners. Some failure must have left
        // exactly them, which shows that the build stopped at the list and did not go on to the
        // later keys.
        const std::vector<std::string> before(order.begin(), std::find(order.begin(), order.end(), list));
        EXPECT_EQ(outcomes.count(before), 1U) << list;
    }
}

TEST(IgnoreFeatures, IsIgnoredComparesBytesAndNeverIgnoresTheEmptyKey) {
    protocol::BatchSendData data;
    // The empty key is put on the list on purpose: it must be written even so. The same holds for
    // a null key.
    data.ignoreItems = {"Func", ""};
    EXPECT_FALSE(data.IsIgnored("func"));
    EXPECT_TRUE(data.IsIgnored("Func"));
    EXPECT_FALSE(data.IsIgnored(""));
    EXPECT_FALSE(data.IsIgnored(nullptr));
    // The mode turns the meaning of the list round, so the unlisted "func" is now ignored, but the
    // empty key is still exempt.
    data.ignoreMode = protocol::SerializationIgnoreItemFeatures::IgnoreUnlistedItems;
    EXPECT_TRUE(data.IsIgnored("func"));
    EXPECT_FALSE(data.IsIgnored(""));
}

TEST(IgnoreFeatures, AddHelpersAddOnlyKeysThatAreNotIgnored) {
    protocol::BatchSendData data;
    data.ignoreItems = {"skip"};
    const Tree object = Own(cJSON_CreateObject());
    EXPECT_TRUE(data.AddBoolIfNotIgnored(object.get(), "b", true));
    EXPECT_TRUE(data.AddNumberIfNotIgnored(object.get(), "n", 2.5));
    EXPECT_TRUE(data.AddStringIfNotIgnored(object.get(), "s", "t"));
    // The new item passes to the helper whether it is added or refused, so the caller must not
    // delete it in either case.
    EXPECT_TRUE(data.AddItemIfNotIgnored(object.get(), "o", cJSON_CreateObject()));
    // A refused key returns false and leaves the object unchanged; the printed text at the end
    // holds only the four accepted keys.
    EXPECT_FALSE(data.AddBoolIfNotIgnored(object.get(), "skip", true));
    EXPECT_FALSE(data.AddNumberIfNotIgnored(object.get(), "skip", 1));
    EXPECT_FALSE(data.AddStringIfNotIgnored(object.get(), "skip", "t"));
    EXPECT_FALSE(data.AddItemIfNotIgnored(object.get(), "skip", cJSON_CreateArray())); // deleted, not leaked
    EXPECT_EQ(Print(object.get()), R"({"b":true,"n":2.5,"s":"t","o":{}})");
}

TEST(MessageValue, CopyCopiesEverythingAndMoveTakesTextsAndListsButKeepsThePresenceSet) {
    // Text, number and both kinds of list are filled, along with the ignore settings below,
    // because copying and moving treat them differently.
    Sample source(ParseText(R"({"func": "f", "count": 2, "texts": ["a"], "inners": [{"func": "e"}]})").get());
    source.ignoreMode = 1;
    source.ignoreItems = {"func"};

    const Sample copy(source);
    EXPECT_EQ(copy.func, "f");
    EXPECT_EQ(copy.inners.at(0).func, "e");
    EXPECT_EQ(copy.ignoreItems, source.ignoreItems);
    EXPECT_EQ(copy.existFields, source.existFields);

    // The move takes the texts and lists but copies numbers and the presence set, so the source
    // ends with an empty func and still has count 2 and its existFields.
    const Sample moved(std::move(source));
    EXPECT_EQ(moved.func, "f");
    EXPECT_EQ(moved.count, 2);
    EXPECT_EQ(moved.ignoreMode, 1);
    EXPECT_THAT(moved.ignoreItems, ElementsAre("func"));
    // The moved-from message is left in the documented state.
    EXPECT_TRUE(source.func.empty());                 // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source.texts.empty());                // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source.ignoreItems.empty());          // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.count, 2);                       // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.existFields, moved.existFields); // NOLINT(bugprone-use-after-move)
}

TEST(FieldTable, RefusesAWriteOrderThatDoesNotNameEveryWrittenKeyOnce) {
    using M = Inner;
    // A fresh table is made for each order, so a refused attempt cannot affect the next one.
    const auto make = [](std::initializer_list<const char*> order) {
        protocol::FieldTable<M> table{protocol::Field<&M::func>("func"),
                                      protocol::Field<&M::numbers>("numbers")};
        table.WriteOrder(order);
    };
    // Any order of the full set is accepted. The refused ones cover three separate mistakes: a
    // missing key, a repeated key that makes the count right but leaves out numbers, and a name
    // that is not in the table.
    EXPECT_NO_THROW(make({"numbers", "func"}));
    EXPECT_THROW(make({"func"}), std::logic_error);
    EXPECT_THROW(make({"func", "func"}), std::logic_error);
    EXPECT_THROW(make({"func", "numbers", "other"}), std::logic_error);
}

} // namespace
