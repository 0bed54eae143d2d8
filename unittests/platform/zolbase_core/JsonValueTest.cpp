#include "platform/zolbase_core/JsonValue.h"

#include <gmock/gmock.h>

#include <cmath>

#include "unittests/support/Failure.h"
#include "unittests/support/Json.h"

using support::failureOf;
using support::parse;
using support::print;
using testing::HasSubstr;
using zol::JsonValue;

TEST(JsonValue, PrintsKeysInTheOrderAssigned) {
    JsonValue value;
    value["z"] = 1;
    value["a"]["inner"] = true;
    value["m"].push_back(std::string("text"));
    value["m"].resize(2);
    value["empty"].resize(0);
    value["z"] = 2.5;
    EXPECT_EQ(print(value), R"({"z":2.5,"a":{"inner":true},"m":["text",null],"empty":[]})");
}

TEST(JsonValue, KeepsWhatItParsed) {
    const std::string text = R"({"b":[1,-2,0.5,18446744073709551615],"a":{"":null},"c":"é\n","d":{}})";
    EXPECT_EQ(print(parse(text)), text);
    EXPECT_EQ(print(parse(R"({"a":1,"a":null})")), R"({"a":null})");
}

TEST(JsonValue, ConvertsNoKindIntoAnother) {
    const JsonValue value = parse(R"({"n":3,"s":"4","b":true,"list":[7]})");
    EXPECT_EQ(value["n"].numberD(-1), 3);
    EXPECT_EQ(value["s"].numberD(-1), -1);
    EXPECT_STREQ(value["n"].stringD("none"), "none");
    EXPECT_FALSE(value["n"].booleanD(false));
    EXPECT_TRUE(value["missing"]["deeper"].isNull());
    EXPECT_TRUE(value["list"]["key"].isNull());
    EXPECT_EQ(value.size(), 0u);
    EXPECT_THROW(value["list"][1], std::out_of_range);
}

TEST(JsonValue, CopiesShareNothing) {
    JsonValue source = parse(R"({"list":[1]})");
    const JsonValue copy = source;
    source["list"][0] = 2;
    source = source["list"];
    source.push_back(source[0]);
    EXPECT_EQ(print(copy), R"({"list":[1]})");
    EXPECT_EQ(print(source), "[2,2]");
}

TEST(JsonValue, AlwaysPrintsStrictJson) {
    JsonValue value;
    value["nan"] = std::nan("");
    value["inf"] = HUGE_VAL;
    value["bad\xFF"] = "cut\xC3";
    EXPECT_EQ(print(value), "{\"nan\":null,\"inf\":null,\"bad\xEF\xBF\xBD\":\"cut\xEF\xBF\xBD\"}");
}

TEST(JsonValue, ReportsBadTextAndStaysUnchanged) {
    for (const char* text : {"", "{", "[1,]", "1 2", "1e999", "\"\xFF\""}) {
        JsonValue value(std::string("before"));
        zol::Result result;
        value.fromString(text, result);
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_EQ(failureOf([&] { value.fromString(text, zol::Result::throwing()); }), result.error());
        EXPECT_STREQ(value.string(), "before");
    }
}

TEST(JsonValue, RefusesNestingDeeperThan256) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(print(parse(nested(256))), nested(256));
    EXPECT_THAT(failureOf([&] { parse(nested(257)); }), HasSubstr("nesting"));
    EXPECT_THAT(failureOf([&] { parse(nested(1000000)); }), HasSubstr("nesting"));
}
