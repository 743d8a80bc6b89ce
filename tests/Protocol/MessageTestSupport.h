#pragma once

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace protocoltest {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

inline Tree ParseText(const std::string& text) {
    Tree tree(cJSON_Parse(text.c_str()), &cJSON_Delete);
    EXPECT_NE(tree, nullptr) << text;
    return tree;
}

inline Tree Own(cJSON* tree) {
    return Tree(tree, &cJSON_Delete);
}

inline std::string Print(const cJSON* tree) {
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree), &cJSON_free);
    return text ? text.get() : "";
}

// The keys of an object in document order.
inline std::vector<std::string> Keys(const cJSON* object) {
    std::vector<std::string> keys;
    for (const cJSON* child = object != nullptr ? object->child : nullptr; child != nullptr;
         child = child->next) {
        keys.emplace_back(child->string);
    }
    return keys;
}

template <class Message> std::string Build(const Message& message) {
    const Tree tree = Own(message.Serialize());
    return Print(tree.get());
}

} // namespace protocoltest
