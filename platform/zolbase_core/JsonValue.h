#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/zolbase_core/Result.h"
#include "zolbase_core_export.h"

namespace zol {

// A JSON value with value semantics: a copy shares nothing with its source.
class ZOLBASE_CORE_EXPORT JsonValue {
    // A template, so that the index 0 is not taken for a null key.
    template <class T>
    using IfIndex = std::enable_if_t<std::is_integral_v<T>, bool>;

public:
    JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue(const std::string& text);
    ~JsonValue();

    JsonValue& operator=(JsonValue other) noexcept;
    JsonValue& operator=(int number);
    JsonValue& operator=(double number);
    JsonValue& operator=(bool boolean);
    JsonValue& operator=(const char* text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBoolean() const;

    // The content, to be read after the matching test. A C string lives as long as the value stays unchanged.
    double number() const { return numberD(0); }
    const char* string() const { return stringD(""); }
    bool boolean() const { return booleanD(false); }

    // The content, or the fallback when the value is of another kind.
    double numberD(double fallback) const;
    const char* stringD(const char* fallback) const;
    bool booleanD(bool fallback) const;

    // Makes the value an object if it is none, and adds a null member if the key is new.
    JsonValue& operator[](const char* key);
    // A null value when there is no such member.
    const JsonValue& operator[](const char* key) const { return find(key); }
    const JsonValue& find(const char* key) const;

    // Throws std::out_of_range unless the index is below size().
    template <class Index, IfIndex<Index> = true>
    JsonValue& operator[](Index index) {
        return element(static_cast<size_t>(index));
    }
    template <class Index, IfIndex<Index> = true>
    const JsonValue& operator[](Index index) const {
        return element(static_cast<size_t>(index));
    }

    // The number of elements of an array; 0 for any other kind.
    size_t size() const;
    // Both make the value an array if it is none.
    void resize(size_t count);
    void push_back(JsonValue value);

    // A text that is no JSON, or is nested deeper than 256, goes to `result` and leaves the value unchanged.
    void fromString(const char* text, Result& result);
    // Always strict JSON: a non-finite number prints as null and invalid UTF-8 is replaced. Keys keep their order.
    void toString(std::string& text, bool indented) const;

private:
    struct Content;
    class Builder;

    JsonValue& element(size_t index) const;

    std::unique_ptr<Content> content;  // none for null
};

}  // namespace zol
