#pragma once

// Sequences of validator calls that requests of several families run alike. Each stops at the first rule
// broken and leaves that validator's message in the error; when all hold, the error is empty.

#include "Protocol/JSONStruct/HTTP/FieldValidators.h"
#include "Protocol/JSONStruct/HTTP/IJSONStruct.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace protocol {

// The field was parsed and holds a value: a text, or a list with at least one entry.
template <class Value>
bool CheckPresentNotEmpty(std::string& error, const IJSONStruct& request, const std::string& name,
                          const Value& value) {
    return CheckFieldExist(error, request, name, true) && CheckNotEmpty(error, name, value);
}

// One command word out of a fixed set in "cmd", for the targets listed under `targetsName`. Only the list's
// presence and size matter: the targets themselves are the service's to judge.
template <class Target>
bool CheckCommandForTargets(std::string& error, const IJSONStruct& request, const std::string& cmd,
                            const std::set<std::string>& commands, const std::string& targetsName,
                            const std::vector<Target>& targets) {
    return CheckPresentNotEmpty(error, request, "cmd", cmd) && CheckEnumValue(error, "cmd", cmd, commands) &&
           CheckPresentNotEmpty(error, request, targetsName, targets);
}

// A field that a modification request validates only when its input held it.
struct OptionalFormat {
    const char* name;
    const std::string& value;
    const char* pattern;
};

// A modification must change something, and each field it changes must match its pattern.
bool CheckPresentFormats(std::string& error, const IJSONStruct& request,
                         std::initializer_list<OptionalFormat> fields);

} // namespace protocol
