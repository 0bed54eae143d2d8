#include "platform/zolbase_core/JsonValue.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zol {
namespace {

using Json = nlohmann::ordered_json;
using Array = std::vector<JsonValue>;

// The map keeps lookups fast in an object of any size, and references to members valid while others are added.
struct Object {
    std::map<std::string, JsonValue, std::less<>> members;
    std::vector<std::string> order;
};

// Copying, printing and destroying a value all recurse, so the depth must stay far from the end of the stack.
constexpr size_t kMaxDepth = 256;

}  // namespace

struct JsonValue::Content {
    std::variant<bool, int64_t, uint64_t, double, std::string, Array, Object> data;

    template <class T>
    static T* get(const JsonValue& value) {
        return value.content ? std::get_if<T>(&value.content->data) : nullptr;
    }

    template <class T>
    static JsonValue& set(JsonValue& value, T data) {
        value.content = std::make_unique<Content>(Content{std::move(data)});
        return value;
    }

    template <class T>
    static T& become(JsonValue& value) {
        if (!get<T>(value)) set(value, T());
        return std::get<T>(value.content->data);
    }

    static Json printable(const JsonValue& value) {
        if (!value.content) return nullptr;
        return std::visit([](const auto& data) { return convert(data); }, value.content->data);
    }

    template <class Scalar>
    static Json convert(const Scalar& scalar) {
        return scalar;
    }

    static Json convert(const Array& array) {
        Json::array_t result;
        for (const JsonValue& element : array) result.push_back(printable(element));
        return result;
    }

    static Json convert(const Object& object) {
        Json::object_t result;
        result.reserve(object.order.size());
        for (const std::string& key : object.order) result.emplace_back(key, printable(object.members.at(key)));
        return result;
    }

    static JsonValue& member(JsonValue& value, const std::string& key) {
        Object& object = become<Object>(value);
        const auto [entry, isNew] = object.members.try_emplace(key);
        if (isNew) object.order.push_back(key);
        return entry->second;
    }
};

// Builds a value from the events of the parser, which itself does not recurse.
class JsonValue::Builder final : public Json::json_sax_t {
public:
    JsonValue root;
    std::string error;

    bool null() override {
        nextSlot() = JsonValue();
        return true;
    }
    bool boolean(bool value) override { return store(value); }
    bool number_integer(int64_t value) override { return store(value); }
    bool number_unsigned(uint64_t value) override { return store(value); }
    bool number_float(double value, const std::string&) override { return store(value); }
    bool string(std::string& value) override { return store(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(size_t) override { return open(Object()); }
    bool start_array(size_t) override { return open(Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        pendingKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& exception) override {
        error = exception.what();
        return false;
    }

private:
    JsonValue& nextSlot() {
        if (containers.empty()) return root;
        if (Array* array = Content::get<Array>(*containers.back())) return array->emplace_back();
        return Content::member(*containers.back(), pendingKey);
    }

    template <class T>
    bool store(T data) {
        Content::set(nextSlot(), std::move(data));
        return true;
    }

    template <class Container>
    bool open(Container empty) {
        if (containers.size() == kMaxDepth) {
            error = "parse error: nesting deeper than " + std::to_string(kMaxDepth);
            return false;
        }
        containers.push_back(&Content::set(nextSlot(), std::move(empty)));
        return true;
    }

    bool close() {
        containers.pop_back();
        return true;
    }

    std::vector<JsonValue*> containers;
    std::string pendingKey;
};

JsonValue::JsonValue() = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(const JsonValue& other) {
    if (other.content) content = std::make_unique<Content>(*other.content);
}

JsonValue::JsonValue(const std::string& text) {
    Content::set(*this, text);
}

JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    content = std::move(other.content);
    return *this;
}

JsonValue& JsonValue::operator=(int number) {
    return Content::set(*this, int64_t{number});
}

JsonValue& JsonValue::operator=(double number) {
    return Content::set(*this, number);
}

JsonValue& JsonValue::operator=(bool boolean) {
    return Content::set(*this, boolean);
}

JsonValue& JsonValue::operator=(const char* text) {
    return Content::set(*this, std::string(text));
}

bool JsonValue::isNull() const {
    return !content;
}

bool JsonValue::isObject() const {
    return Content::get<Object>(*this);
}

bool JsonValue::isArray() const {
    return Content::get<Array>(*this);
}

bool JsonValue::isString() const {
    return Content::get<std::string>(*this);
}

bool JsonValue::isNumber() const {
    return Content::get<double>(*this) || Content::get<int64_t>(*this) || Content::get<uint64_t>(*this);
}

bool JsonValue::isBoolean() const {
    return Content::get<bool>(*this) != nullptr;
}

double JsonValue::numberD(double fallback) const {
    if (const auto* real = Content::get<double>(*this)) return *real;
    if (const auto* integer = Content::get<int64_t>(*this)) return static_cast<double>(*integer);
    if (const auto* natural = Content::get<uint64_t>(*this)) return static_cast<double>(*natural);
    return fallback;
}

const char* JsonValue::stringD(const char* fallback) const {
    const auto* text = Content::get<std::string>(*this);
    return text ? text->c_str() : fallback;
}

bool JsonValue::booleanD(bool fallback) const {
    const bool* value = Content::get<bool>(*this);
    return value ? *value : fallback;
}

JsonValue& JsonValue::operator[](const char* key) {
    return Content::member(*this, key);
}

const JsonValue& JsonValue::find(const char* key) const {
    static const JsonValue null;
    const Object* object = Content::get<Object>(*this);
    if (!object) return null;
    const auto entry = object->members.find(key);
    return entry == object->members.end() ? null : entry->second;
}

JsonValue& JsonValue::element(size_t index) const {
    Array* array = Content::get<Array>(*this);
    if (!array) throw std::out_of_range("JSON value is no array");
    return array->at(index);
}

size_t JsonValue::size() const {
    const Array* array = Content::get<Array>(*this);
    return array ? array->size() : 0;
}

void JsonValue::resize(size_t count) {
    Content::become<Array>(*this).resize(count);
}

void JsonValue::push_back(JsonValue value) {
    Content::become<Array>(*this).push_back(std::move(value));
}

void JsonValue::fromString(const char* text, Result& result) {
    Builder builder;
    if (Json::sax_parse(text, &builder)) {
        *this = std::move(builder.root);
    } else {
        result.fail(builder.error);
    }
}

void JsonValue::toString(std::string& text, bool indented) const {
    text = Content::printable(*this).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zol
