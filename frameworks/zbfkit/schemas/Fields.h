#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "frameworks/zbfkit/schemas/Serializable.h"

// The shapes that recur when the schema classes read and write their fields.
namespace zbf::fields {

using KindTest = bool (zol::JsonValue::*)() const;

// A number truncated toward zero, and held at the ends of the int range; the fallback for any other kind.
int intOf(const zol::JsonValue& value, int fallback);
// The empty text for any other kind.
std::string textOf(const zol::JsonValue& value);

// These throw std::runtime_error, whose text names the field as `parentPath` followed by the key.
int requiredInt(const zol::JsonValue& object, const char* key, const std::string& parentPath = "");
std::string requiredText(const zol::JsonValue& object, const char* key, const std::string& parentPath = "");
[[noreturn]] void throwWrongType(const std::string& path);
[[noreturn]] void throwWrongValue(const std::string& path);

// The "type" field of the API and compute records, whose error has one blank where the others have two.
std::string typeText(const zol::JsonValue& object);

inline void readUnlessNull(Serializable& target, const zol::JsonValue& value) {
    if (!value.isNull()) target.fromJson(value);
}

// A value that is no array has no elements.
template <class T, class Read>
void appendElements(std::vector<T>& list, const zol::JsonValue& array, Read read) {
    for (size_t i = 0; i < array.size(); ++i) list.push_back(read(array[i]));
}

// Objects that the list already holds are read into, not replaced.
template <class T>
void readObjects(std::vector<T>& list, const zol::JsonValue& array) {
    list.resize(array.size());
    for (size_t i = 0; i < list.size(); ++i) list[i].fromJson(array[i]);
}

// An array also when the list is empty.
template <class T>
zol::JsonValue arrayOf(const std::vector<T>& list) {
    zol::JsonValue array;
    array.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if constexpr (std::is_base_of_v<Serializable, T>) {
            array[i] = list[i].toJson();
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            array[i] = arrayOf(list[i]);
        } else {
            array[i] = list[i];
        }
    }
    return array;
}

template <class T>
void writeUnlessEmpty(zol::JsonValue& object, const char* key, const std::vector<T>& list) {
    if (!list.empty()) object[key] = arrayOf(list);
}

// For an enumeration that counts from 0 and is written by name: its value, or -1 for an unknown name.
template <size_t N>
int indexOfName(const char* const (&names)[N], const std::string& name) {
    const auto found = std::find(names, names + N, name);
    return found == names + N ? -1 : static_cast<int>(found - names);
}

// The empty text for an unknown value.
template <size_t N>
std::string nameAt(const char* const (&names)[N], int value) {
    return static_cast<size_t>(value) < N ? names[value] : "";
}

}  // namespace zbf::fields
