#pragma once

// One reader and one writer for every message. A message is a plain struct; beside it stands one table
// of its keys and members, in the order the keys are read:
//
//     const protocol::FieldTable<DeviceUpgrade>& DeviceUpgrade::Fields() {
//         static const protocol::FieldTable<DeviceUpgrade> table{
//             protocol::Field<&DeviceUpgrade::state>("state"),
//             protocol::Field<&DeviceUpgrade::code>("code"),
//         };
//         return table;
//     }
//
// A message that departs from the common rule says so in its table: `.WrittenAs(name)` for a key written
// under another name, `.ReadOnly()` for a key that is read and never written, `.Unrecorded()` for a key
// that is not recorded as present, `WriteOrder({...})` for a write order of its own, and `Custom(...)`
// for a member that is not a plain value (a map kept from a list, say).

#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"
#include "Protocol/JSONStruct/HTTP/JSONReading.h"

#include <cjson/cJSON.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace protocol {

// How a member's value is built: a scalar is skipped when its key is ignored; a nested message and a list
// are built first and dropped when their key is ignored. A list whose array cannot be allocated ends the
// whole build there.
enum class FieldKind { Scalar, Nested, List };

template <class T> inline constexpr bool kIsMessage = std::is_base_of_v<IJSONStruct, T>;

// Reading and building one kind of member. `item` is the JSON value found under the key, or null when
// the key is absent: a list is emptied either way, everything else keeps its value when absent.
template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::Scalar;
    static void Read(std::string& value, const cJSON* item) {
        if (item != nullptr) {
            value = json::ReadString(item);
        }
    }
    static cJSON* Build(const std::string& value) { return cJSON_CreateString(value.c_str()); }
};

template <> struct FieldCodec<int> {
    static constexpr FieldKind kind = FieldKind::Scalar;
    static void Read(int& value, const cJSON* item) {
        if (item != nullptr) {
            value = json::ReadInt(item);
        }
    }
    static cJSON* Build(int value) { return cJSON_CreateNumber(value); }
};

template <> struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Scalar;
    static void Read(bool& value, const cJSON* item) {
        if (item != nullptr) {
            value = json::ReadBool(item);
        }
    }
    static cJSON* Build(bool value) { return cJSON_CreateBool(value ? 1 : 0); }
};

template <> struct FieldCodec<double> {
    static constexpr FieldKind kind = FieldKind::Scalar;
    static void Read(double& value, const cJSON* item) {
        if (item != nullptr) {
            value = json::ReadDouble(item);
        }
    }
    static cJSON* Build(double value) { return cJSON_CreateNumber(value); }
};

// A nested message keeps what the item does not mention; an item that is not an object changes nothing.
template <class T> struct FieldCodec<T, std::enable_if_t<kIsMessage<T>>> {
    static constexpr FieldKind kind = FieldKind::Nested;
    static void Read(T& value, const cJSON* item) {
        if (cJSON_IsObject(item)) {
            value.Parse(item);
        }
    }
    static cJSON* Build(const T& value) { return value.Serialize(); }
};

namespace details {
// Makes room for every child at once: growing one element at a time would move each element several times,
// and moving a message copies its set of present keys.
template <class T> void ReserveForChildren(std::vector<T>& values, const cJSON* item) {
    std::size_t count = 0;
    for (const cJSON* child = item->child; child != nullptr; child = child->next) {
        ++count;
    }
    values.reserve(count);
}

// Reads a list with `read`. When memory runs out on the way, what the list held is given back before the
// failure goes on up, so that there is memory again for whoever handles it: a list of a million elements
// can be most of what the process holds.
template <class T, class Read> void ReleasedWhenOutOfMemory(std::vector<T>& values, Read read) {
    try {
        read();
    } catch (const std::bad_alloc&) {
        std::vector<T>().swap(values);
        throw;
    }
}

// Appends each element's item to a new array; an element whose item cannot be made is left out.
template <class T, class MakeItem> cJSON* BuildArray(const std::vector<T>& values, MakeItem makeItem) {
    cJSON* array = cJSON_CreateArray();
    if (array == nullptr) {
        return nullptr;
    }
    for (const T& value : values) {
        if (cJSON* item = makeItem(value)) {
            cJSON_AddItemToArray(array, item);
        }
    }
    return array;
}
} // namespace details

// Each child of the item becomes one element: the members of an object are taken as elements, and a child
// that is not an object gives a default element.
template <class T> struct FieldCodec<std::vector<T>, std::enable_if_t<kIsMessage<T>>> {
    static constexpr FieldKind kind = FieldKind::List;
    static void Read(std::vector<T>& values, const cJSON* item) {
        values.clear();
        if (item == nullptr) {
            return;
        }
        details::ReleasedWhenOutOfMemory(values, [&values, item] {
            details::ReserveForChildren(values, item);
            for (const cJSON* child = item->child; child != nullptr; child = child->next) {
                T& element = values.emplace_back();
                if (cJSON_IsObject(child)) {
                    element.Parse(child);
                }
            }
        });
    }
    static cJSON* Build(const std::vector<T>& values) {
        return details::BuildArray(values, [](const T& value) { return value.Serialize(); });
    }
};

template <class T>
struct FieldCodec<std::vector<T>,
                  std::enable_if_t<std::is_same_v<T, int> || std::is_same_v<T, std::string>>> {
    static constexpr FieldKind kind = FieldKind::List;
    static void Read(std::vector<T>& values, const cJSON* item) {
        values.clear();
        if (item == nullptr) {
            return;
        }
        details::ReleasedWhenOutOfMemory(values, [&values, item] {
            details::ReserveForChildren(values, item);
            for (const cJSON* child = item->child; child != nullptr; child = child->next) {
                T& element = values.emplace_back();
                FieldCodec<T>::Read(element, child);
            }
        });
    }
    static cJSON* Build(const std::vector<T>& values) {
        return details::BuildArray(values, [](const T& value) { return FieldCodec<T>::Build(value); });
    }
};

// One row of a message's table.
template <class Msg> struct FieldSpec {
    const char* key = nullptr;      // looked up (letter case ignored) and recorded in existFields
    const char* writeKey = nullptr; // written under; null for a key that is never written
    bool recorded = true;
    FieldKind kind = FieldKind::Scalar;
    void (*read)(Msg&, const cJSON* item) = nullptr; // item is null when the key is absent
    cJSON* (*build)(const Msg&) = nullptr;

    constexpr FieldSpec WrittenAs(const char* name) const {
        FieldSpec row = *this;
        row.writeKey = name;
        return row;
    }
    constexpr FieldSpec ReadOnly() const { return WrittenAs(nullptr); }
    constexpr FieldSpec Unrecorded() const {
        FieldSpec row = *this;
        row.recorded = false;
        return row;
    }
};

namespace details {
// Folds an ASCII letter to lower case and leaves every other byte, as keys are matched.
char AsciiLower(char c);

template <class Member> struct MemberTraits;
template <class C, class T> struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};
} // namespace details

// A plain member bound to its key.
template <auto Member, class Msg = typename details::MemberTraits<decltype(Member)>::Class>
constexpr FieldSpec<Msg> Field(const char* key) {
    using Codec = FieldCodec<typename details::MemberTraits<decltype(Member)>::Type>;
    return FieldSpec<Msg>{key,
                          key,
                          true,
                          Codec::kind,
                          [](Msg& message, const cJSON* item) { Codec::Read(message.*Member, item); },
                          [](const Msg& message) -> cJSON* { return Codec::Build(message.*Member); }};
}

// A member with its own reading and building; `read` is also called, with null, when the key is absent.
template <class Msg>
constexpr FieldSpec<Msg> Custom(const char* key, FieldKind kind, void (*read)(Msg&, const cJSON*),
                                cJSON* (*build)(const Msg&)) {
    return FieldSpec<Msg>{key, key, true, kind, read, build};
}

namespace details {

// The parses running on this thread, counted so that only the outermost handles running out of memory.
// An envelope that reads a payload holds one too, so that the failure reaches it and it gives false.
class ParseNesting {
public:
    ParseNesting() noexcept;
    ~ParseNesting();
    ParseNesting(const ParseNesting&) = delete;
    ParseNesting& operator=(const ParseNesting&) = delete;

    bool Outermost() const noexcept { return m_outermost; }

private:
    bool m_outermost;
};

// Finds the JSON children that a table's keys name, in one pass over the object. It matches as cJSON's
// case-insensitive lookup does: ASCII letters folded, unnamed children skipped, the first match in
// document order taken.
class KeyIndex {
public:
    void Add(const char* key, std::size_t field);
    void Locate(const cJSON* node, std::span<const cJSON*> found) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<std::size_t>, Hash, std::equal_to<>> m_fields;
};

// The positions of the written keys, in the order given; every written key must appear once.
std::vector<std::size_t> ResolveWriteOrder(std::span<const char* const> writeKeys,
                                           std::initializer_list<const char*> order);

bool AddToObject(cJSON* object, const char* key, cJSON* item);

} // namespace details

template <class Msg> class FieldTable {
public:
    FieldTable(std::initializer_list<FieldSpec<Msg>> fields) : m_fields(fields) {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            m_index.Add(m_fields[i].key, i);
            if (m_fields[i].writeKey != nullptr) {
                m_writeOrder.push_back(i);
            }
        }
    }

    // Writes the keys in this order instead of the reading order.
    FieldTable& WriteOrder(std::initializer_list<const char*> order) {
        std::vector<const char*> writeKeys;
        for (const FieldSpec<Msg>& field : m_fields) {
            writeKeys.push_back(field.writeKey);
        }
        m_writeOrder = details::ResolveWriteOrder(writeKeys, order);
        return *this;
    }

    void Parse(Msg& message, const cJSON* node) const {
        if (node == nullptr) {
            return;
        }
        constexpr std::size_t kInline = 64;
        std::array<const cJSON*, kInline> inlineFound{};
        std::vector<const cJSON*> heapFound;
        std::span<const cJSON*> found(inlineFound.data(), m_fields.size());
        if (m_fields.size() > kInline) {
            heapFound.assign(m_fields.size(), nullptr);
            found = heapFound;
        }
        m_index.Locate(node, found);
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const FieldSpec<Msg>& field = m_fields[i];
            field.read(message, found[i]);
            if (found[i] != nullptr && field.recorded) {
                message.existFields.emplace(field.key);
            }
        }
    }

    cJSON* Serialize(const Msg& message) const {
        cJSON* object = cJSON_CreateObject();
        if (object == nullptr) {
            return nullptr;
        }
        for (const std::size_t i : m_writeOrder) {
            const FieldSpec<Msg>& field = m_fields[i];
            if (field.kind == FieldKind::Scalar && message.IsIgnored(field.writeKey)) {
                continue;
            }
            cJSON* item = field.build(message);
            if (item == nullptr) {
                if (field.kind == FieldKind::List) {
                    return object;
                }
                continue;
            }
            if (message.IsIgnored(field.writeKey)) {
                cJSON_Delete(item);
                continue;
            }
            details::AddToObject(object, field.writeKey, item);
        }
        return object;
    }

private:
    std::vector<FieldSpec<Msg>> m_fields;
    std::vector<std::size_t> m_writeOrder;
    details::KeyIndex m_index;
};

// Reads and builds a message through its table `Derived::Fields()`. Parse never throws: a parse that runs
// out of memory (a list of a million elements, say) stops there, and the lists it was reading are left
// empty. Inside an envelope the failure goes on to the envelope, which gives false for it.
template <class Derived, class Base> class Message : public Base {
public:
    void Parse(const cJSON* node) override {
        const details::ParseNesting nesting;
        if (!nesting.Outermost()) {
            Derived::Fields().Parse(static_cast<Derived&>(*this), node);
            return;
        }
        try {
            Derived::Fields().Parse(static_cast<Derived&>(*this), node);
        } catch (const std::bad_alloc&) {
            // What had been read stays; the lists on the way were given back as the failure passed them.
        }
    }
    cJSON* Serialize() const override {
        return Derived::Fields().Serialize(static_cast<const Derived&>(*this));
    }
};

} // namespace protocol

// Declares what every message has besides its members: the constructor from an optional node, which
// parses it once the members hold their defaults, and the table of its keys.
#define PROTOCOL_MESSAGE(Type)                                                                               \
    explicit Type(const cJSON* node = nullptr) {                                                             \
        Parse(node);                                                                                         \
    }                                                                                                        \
    static const ::protocol::FieldTable<Type>& Fields()
