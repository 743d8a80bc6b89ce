#include "CatalogueHarness.h"

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <gmock/gmock.h>

#include <cctype>
#include <limits>
#include <random>

namespace catalogue {

namespace {

using protocoltest::Own;

constexpr int kMaxNesting = 8;
constexpr int kFirstDistinctNumber = 100;

Tree Copy(const cJSON* node) {
    return Own(cJSON_Duplicate(node, 1));
}

// Puts one empty object in every empty array, so that a parse makes one element there.
bool SeedEmptyArrays(cJSON* node) {
    bool seeded = false;
    for (cJSON* child = node->child; child != nullptr; child = child->next) {
        if (cJSON_IsArray(child) && child->child == nullptr) {
            cJSON_AddItemToArray(child, cJSON_CreateObject());
            seeded = true;
        } else {
            seeded = SeedEmptyArrays(child) || seeded;
        }
    }
    return seeded;
}

int CountFlags(const cJSON* node) {
    int count = cJSON_IsBool(node) ? 1 : 0;
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        count += CountFlags(child);
    }
    return count;
}

// Hands out the distinct values: every string and number its own, and flag number i the bit `pass` of i,
// or true in the last pass.
struct Distinct {
    int pass = 0;
    int flagBits = 0;
    int number = kFirstDistinctNumber;
    int flag = 0;

    void Fill(cJSON* node) {
        for (cJSON* child = node->child; child != nullptr; child = child->next) {
            if (cJSON_IsString(child)) {
                cJSON_SetValuestring(child, ("v" + std::to_string(number++)).c_str());
            } else if (cJSON_IsNumber(child)) {
                cJSON_SetNumberHelper(child, number++);
            } else if (cJSON_IsBool(child)) {
                const bool on = pass < flagBits ? ((flag >> pass) & 1) != 0 : true;
                child->type = on ? cJSON_True : cJSON_False;
                ++flag;
            } else {
                Fill(child);
            }
        }
    }
};

std::string ChildPath(const std::string& parent, const cJSON* node, const cJSON* child) {
    if (cJSON_IsArray(node)) {
        return parent + "[]";
    }
    return parent.empty() ? child->string : parent + "." + child->string;
}

void CollectLost(const cJSON* expected, const cJSON* actual, const std::string& path,
                 std::set<std::string>& lost) {
    if (cJSON_IsObject(expected) || cJSON_IsArray(expected)) {
        const cJSON* actualChild = actual != nullptr ? actual->child : nullptr;
        for (const cJSON* child = expected->child; child != nullptr; child = child->next) {
            const cJSON* match = cJSON_IsArray(expected)
                                     ? actualChild
                                     : cJSON_GetObjectItemCaseSensitive(actual, child->string);
            CollectLost(child, match, ChildPath(path, expected, child), lost);
            if (actualChild != nullptr) {
                actualChild = actualChild->next;
            }
        }
        return;
    }
    if (actual == nullptr || !cJSON_Compare(expected, actual, 1)) {
        lost.insert(path);
    }
}

void UpperCaseKeys(cJSON* node) {
    for (cJSON* child = node->child; child != nullptr; child = child->next) {
        if (child->string != nullptr) {
            for (char* c = child->string; *c != '\0'; ++c) {
                *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            }
        }
        UpperCaseKeys(child);
    }
}

// A random tree over the shape's own keys and a few strangers, so that values land where the message
// looks.
class RandomTrees {
public:
    RandomTrees(const cJSON* shape, unsigned seed) : m_random(seed) { CollectKeys(shape); }

    Tree Next() { return Own(Make(0, true)); }

private:
    void CollectKeys(const cJSON* node) {
        for (const cJSON* child = node->child; child != nullptr; child = child->next) {
            if (child->string != nullptr) {
                m_keys.emplace_back(child->string);
            }
            CollectKeys(child);
        }
        m_keys.emplace_back("stranger");
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    const std::string& AnyKey() {
        return m_keys[static_cast<std::size_t>(Pick(static_cast<int>(m_keys.size())))];
    }

    static constexpr int kMostObjectChildren = 8;
    static constexpr int kMostArrayChildren = 4;
    static constexpr int kScalarKinds = 5; // the kinds below the two containers
    static constexpr int kKinds = 7;

    cJSON* Make(int depth, bool object) {
        if (object) {
            cJSON* node = cJSON_CreateObject();
            const int children = Pick(kMostObjectChildren);
            for (int i = 0; i < children; ++i) {
                cJSON_AddItemToObject(node, AnyKey().c_str(), MakeAny(depth + 1));
            }
            return node;
        }
        cJSON* node = cJSON_CreateArray();
        const int children = Pick(kMostArrayChildren);
        for (int i = 0; i < children; ++i) {
            cJSON_AddItemToArray(node, MakeAny(depth + 1));
        }
        return node;
    }

    cJSON* MakeAny(int depth) {
        const int kind = Pick(depth >= kMaxNesting ? kScalarKinds : kKinds);
        switch (kind) {
        case 0:
            return cJSON_CreateNull();
        case 1:
            return cJSON_CreateBool(Pick(2));
        case 2:
            return cJSON_CreateNumber(std::uniform_real_distribution<double>(-1e10, 1e10)(m_random));
        case 3:
            return cJSON_CreateNumber(Pick(4));
        case 4:
            return cJSON_CreateString(AnyKey().c_str());
        case 5:
            return Make(depth, false);
        default:
            return Make(depth, true);
        }
    }

    std::mt19937 m_random;
    std::vector<std::string> m_keys;
};

// Objects and arrays nested far deeper than any message goes.
Tree DeepTree(const cJSON* shape) {
    constexpr int kDepth = 500;
    Tree tree = Copy(shape);
    for (cJSON* child = tree->child; child != nullptr; child = child->next) {
        cJSON* deep = cJSON_CreateObject();
        cJSON* inner = deep;
        for (int i = 0; i < kDepth; ++i) {
            cJSON* next = (i % 2 == 0) ? cJSON_CreateArray() : cJSON_CreateObject();
            if (cJSON_IsArray(inner)) {
                cJSON_AddItemToArray(inner, next);
            } else {
                cJSON_AddItemToObject(inner, child->string, next);
            }
            inner = next;
        }
        cJSON_ReplaceItemViaPointer(tree.get(), child, deep);
        child = deep;
    }
    return tree;
}

} // namespace

Tree FullShape(const Entry& entry) {
    Tree shape = entry.construct(nullptr).output;
    for (int round = 0; round < kMaxNesting && SeedEmptyArrays(shape.get()); ++round) {
        shape = entry.construct(shape.get()).output;
    }
    return shape;
}

int FlagPasses(const cJSON* shape) {
    int bits = 0;
    while ((1 << bits) < CountFlags(shape) + 1) {
        ++bits;
    }
    return bits + 1;
}

Tree WithDistinctValues(const cJSON* shape, int pass) {
    Tree values = Copy(shape);
    Distinct distinct;
    distinct.pass = pass;
    distinct.flagBits = FlagPasses(shape) - 1;
    distinct.Fill(values.get());
    return values;
}

std::set<std::string> LostPaths(const cJSON* expected, const cJSON* actual) {
    std::set<std::string> lost;
    CollectLost(expected, actual, "", lost);
    return lost;
}

std::vector<Tree> HostileValues() {
    std::vector<Tree> values;
    for (const char* text : {"null",
                             "true",
                             "false",
                             "0",
                             "1",
                             "2",
                             "-1",
                             "1.5",
                             "-2147483649",
                             "4294967296",
                             "1e300",
                             "-1e300",
                             "\"\"",
                             "\"text\"",
                             "\"true\"",
                             "\"1\"",
                             "{}",
                             "[]",
                             "[null]",
                             "[1, \"a\", true, {}, []]",
                             "[[[]]]",
                             "[{\"no\": 1}, {\"guid\": 2}]",
                             "{\"a\": {\"b\": [1]}}",
                             "{\"\": 1}"}) {
        values.push_back(protocoltest::ParseText(text));
    }
    values.push_back(Own(cJSON_CreateNumber(std::numeric_limits<double>::quiet_NaN())));
    values.push_back(Own(cJSON_CreateNumber(std::numeric_limits<double>::infinity())));
    values.push_back(Own(cJSON_CreateString(std::string(10000, 'x').c_str())));
    return values;
}

void ForEachHostileVariant(const cJSON* shape, const std::function<void(const cJSON*)>& visit) {
    const std::vector<Tree> values = HostileValues();
    // Each variant is a fresh copy that differs from the shape in one place only.
    std::vector<std::vector<int>> paths;
    std::function<void(const cJSON*, std::vector<int>)> collect = [&](const cJSON* node,
                                                                      std::vector<int> path) {
        int index = 0;
        for (const cJSON* child = node->child; child != nullptr; child = child->next, ++index) {
            path.push_back(index);
            paths.push_back(path);
            collect(child, path);
            path.pop_back();
        }
    };
    collect(shape, {});
    for (const std::vector<int>& path : paths) {
        for (const Tree& value : values) {
            Tree variant = Copy(shape);
            cJSON* parent = variant.get();
            for (std::size_t depth = 0; depth + 1 < path.size(); ++depth) {
                parent = cJSON_GetArrayItem(parent, path[depth]);
            }
            cJSON_ReplaceItemViaPointer(parent, cJSON_GetArrayItem(parent, path.back()),
                                        cJSON_Duplicate(value.get(), 1));
            visit(variant.get());
        }
    }
}

void ExpectTable(std::initializer_list<TableRow> rows) {
    for (const TableRow& row : rows) {
        const Entry& entry = row.entry;
        EXPECT_EQ(protocoltest::Print(FullShape(entry).get()), row.shape) << entry.name;
        EXPECT_STREQ(entry.nodeName != nullptr ? entry.nodeName() : nullptr, row.nodeName) << entry.name;
        if (entry.checkEmpty == nullptr) {
            EXPECT_TRUE(row.check == CheckKind::Default) << entry.name << " is a response and has no Check";
            continue;
        }
        std::string error = resourcetest::kEarlierError;
        if (row.check == CheckKind::Default) {
            EXPECT_TRUE(entry.checkEmpty(error)) << entry.name;
            EXPECT_EQ(error, resourcetest::kEarlierError) << entry.name;
        } else {
            EXPECT_FALSE(entry.checkEmpty(error)) << entry.name;
        }
    }
}

std::string Wrapped(const char* key, const std::string& payload) {
    return std::string(R"({")") + key + R"(":)" + payload + "}";
}

TEST_P(CatalogueMessage, EveryKeyBringsBackItsOwnValue) {
    const Entry& entry = GetParam();
    const Tree shape = FullShape(entry);
    ASSERT_TRUE(cJSON_IsObject(shape.get()));
    for (int pass = 0; pass < FlagPasses(shape.get()); ++pass) {
        const Tree input = WithDistinctValues(shape.get(), pass);
        const Outcome outcome = entry.construct(input.get());
        EXPECT_EQ(LostPaths(input.get(), outcome.output.get()), entry.notReturned)
            << "pass " << pass << " input " << protocoltest::Print(input.get()) << "\noutput "
            << protocoltest::Print(outcome.output.get());
        // A key written under another name than it is read is not read at all, so it is not recorded either.
        std::set<std::string> unrecorded;
        for (const std::string& key : protocoltest::Keys(input.get())) {
            if (outcome.recorded.count(key) == 0 && entry.notReturned.count(key) == 0) {
                unrecorded.insert(key);
            }
        }
        EXPECT_EQ(unrecorded, entry.unrecorded);
    }
}

TEST_P(CatalogueMessage, SurvivesAnyJsonValue) {
    const Entry& entry = GetParam();
    const Tree shape = FullShape(entry);
    const std::vector<std::string> keys = protocoltest::Keys(shape.get());
    const Tree filled = WithDistinctValues(shape.get(), 0);
    const auto exercise = [&](const cJSON* input) {
        // Once over a filled message and once under one, so that the input meets members with content.
        const Tree over = entry.exercise(filled.get(), input);
        ASSERT_TRUE(cJSON_IsObject(over.get())) << protocoltest::Print(input);
        ASSERT_EQ(protocoltest::Keys(over.get()), keys) << protocoltest::Print(input);
        const Tree under = entry.exercise(input, filled.get());
        ASSERT_EQ(protocoltest::Keys(under.get()), keys) << protocoltest::Print(input);
    };

    for (const Tree& value : HostileValues()) {
        exercise(value.get());
    }
    ForEachHostileVariant(shape.get(), exercise);

    Tree shouting = Copy(filled.get());
    UpperCaseKeys(shouting.get());
    exercise(shouting.get());
    exercise(DeepTree(shape.get()).get());

    constexpr int kRandomTrees = 200;
    RandomTrees random(shape.get(), 20260314U);
    for (int i = 0; i < kRandomTrees; ++i) {
        exercise(random.Next().get());
    }
}

// The slip the round trip is there to catch: a key bound to the member of its neighbour, which leaves one
// member read and written under two keys.
struct Doubled : protocol::Message<Doubled, protocol::IReturnData> {
    std::string first;
    std::string second;
    bool on = false;
    bool off = false;

    PROTOCOL_MESSAGE(Doubled);
};

const protocol::FieldTable<Doubled>& Doubled::Fields() {
    static const protocol::FieldTable<Doubled> table{
        protocol::Field<&Doubled::first>("first"),
        protocol::Field<&Doubled::first>("second"),
        protocol::Field<&Doubled::on>("on"),
        protocol::Field<&Doubled::on>("off"),
    };
    return table;
}

TEST(CatalogueHarness, RoundTripNamesAKeyBoundToItsNeighboursMember) {
    const Entry doubled = MakeEntry<Doubled>("Doubled");
    const Tree shape = FullShape(doubled);
    EXPECT_EQ(protocoltest::Print(shape.get()), R"({"first":"","second":"","on":false,"off":false})");
    std::set<std::string> lost;
    for (int pass = 0; pass < FlagPasses(shape.get()); ++pass) {
        const Tree input = WithDistinctValues(shape.get(), pass);
        const std::set<std::string> found =
            LostPaths(input.get(), doubled.construct(input.get()).output.get());
        lost.insert(found.begin(), found.end());
    }
    // The later key wins the shared member, so the earlier one comes back with its neighbour's value.
    EXPECT_EQ(lost, (std::set<std::string>{"first", "on"}));
}

} // namespace catalogue
