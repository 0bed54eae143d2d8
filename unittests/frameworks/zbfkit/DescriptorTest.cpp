#include "frameworks/zbfkit/schemas/Descriptor.h"

#include <gmock/gmock.h>

#include <climits>

#include "unittests/support/Failure.h"
#include "unittests/support/Json.h"

using support::failureOf;
using support::parse;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string with(const std::string& members) {
    return R"({"version":1,"test_id":"t","factory_method":"f",)" + members + "}";
}

zbf::ApiDefinition api(const std::string& members) {
    zbf::ApiDefinition definition;
    definition.fromJson(parse("{" + members + "}"));
    return definition;
}

}  // namespace

TEST(Descriptor, PrintsItsDefaults) {
    const std::string expected =
        R"({"version":1,"test_id":"","factory_method":"","data_prefix":"","env":{"width":0,"height":0,"read_path":"",)"
        R"("write_path":"","graphics":{"versions":[],"config":{"red_size":5,"green_size":6,"blue_size":5,)"
        R"("depth_size":16,"alpha_size":-1,"samples":-1,"stencil_size":-1,"exact":false,"vsync":true},)"
        R"("fullscreen":false,"deviceid":""},"compute":{"type":"UNSET","config_index":0,"iter_count":-1,"dump":false,)"
        R"("warmup":true,"fastmath":true,"verify":false,"verifyEps":0.0},"locale":"","device":"","os":"",)"
        R"("timestamp":""},"raw_config":null,"jclass":""})";
    EXPECT_EQ(zbf::Descriptor().toJsonString(false), expected);
    EXPECT_EQ(zbf::DescriptorList().toJsonString(false), "null");
}

TEST(Descriptor, ReadsAndPrintsEveryField) {
    const std::string text =
        R"([{"version":2,"test_id":"a","factory_method":"b","data_prefix":"c","preload_libs":["d","e"],"env":{)"
        R"("width":640,"height":480,"read_path":"f","write_path":"g","graphics":{"versions":[{"type":"ES","major":3,)"
        R"("minor":1,"extensions":["h"]},{"type":"DX12","major":12,"minor":0}],"config":{"red_size":1,"green_size":2,)"
        R"("blue_size":3,"depth_size":4,"alpha_size":5,"samples":6,"stencil_size":7,"exact":true,"vsync":false},)"
        R"("fullscreen":true,"deviceid":"i"},"compute":{"type":"MTL","config_index":8,"iter_count":9,"dump":true,)"
        R"("warmup":false,"fastmath":false,"verify":true,"verifyEps":0.25},"locale":"j","device":"k","os":"l",)"
        R"("timestamp":"m"},"raw_config":{"z":[1,{}],"a":null},"jclass":"n"}])";
    zbf::DescriptorList list;
    ASSERT_TRUE(list.fromJsonString(text, nullptr));
    EXPECT_EQ(list.toJsonString(false), text);
    EXPECT_EQ(list.descriptors()[0].env().compute().type(), 4);
    EXPECT_EQ(list.descriptors()[0].env().graphics().versions()[1].type(), 256);
}

TEST(Descriptor, NamesTheFirstBrokenRule) {
    const std::pair<std::string, std::string> cases[] = {
        {"null", "Object is null."},
        {"[]", "Value of required field is null: 'version'"},
        {R"({"version":"1"})", "Type of required field  is incorrect: 'version'"},
        {R"({"version":1})", "Value of required field is null: 'test_id'"},
        {R"({"version":1,"test_id":"","factory_method":0})", "Type of required field  is incorrect: 'factory_method'"},
        {with(R"("preload_libs":["a",3])"), "preload_libs array must contain strings"},
        {with(R"("env":{"graphics":{"versions":[{}]}})"), "Type of required field is incorrect: 'type'"},
        {with(R"("env":{"graphics":{"versions":[{"type":"gl"}]}})"), "Incorrect api type string"},
        {with(R"("env":{"compute":{}})"), "Required field is null: 'type'"},
        {with(R"("env":{"compute":{"type":3}})"), "Type of required field is incorrect: 'type'"},
        {with(R"("env":{"compute":{"type":"OpenCL"}})"), "Value of required field is incorrect: 'type'"},
    };
    for (const auto& [text, expected] : cases) {
        zbf::Descriptor descriptor;
        std::string error;
        EXPECT_FALSE(zbf::fromJsonString(text, descriptor, &error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
    EXPECT_FALSE(zbf::Descriptor().fromJsonString("{", nullptr));
}

TEST(Descriptor, TruncatesAndSaturatesNumbers) {
    const std::pair<std::string, int> cases[] = {
        {"1.9", 1}, {"-2.5", -2}, {"1e300", INT_MAX}, {"-4294967296", INT_MIN}, {R"("640")", 0}};
    for (const auto& [number, expected] : cases) {
        zbf::Environment env;
        env.fromJson(parse(R"({"width":)" + number + "}"));
        EXPECT_EQ(env.width(), expected) << number;
    }
}

TEST(Descriptor, ASecondReadKeepsAndAppends) {
    const std::string versions = R"("versions":[{"type":"GL","extensions":["A",1]}])";
    zbf::Descriptor descriptor;
    descriptor.fromJson(
        parse(with(R"("preload_libs":["a"],"data_prefix":"p","env":{"graphics":{"deviceid":"d",)" + versions + "}}")));
    descriptor.fromJson(parse(with(R"("preload_libs":"b","env":{"graphics":{"deviceid":7,)" + versions + "}}")));
    EXPECT_FALSE(descriptor.fromJsonString(with(R"("preload_libs":["c",3])"), nullptr));

    EXPECT_THAT(descriptor.preloadLibs(), ElementsAre("a"));
    EXPECT_EQ(descriptor.dataPrefix(), "p");
    EXPECT_EQ(descriptor.env().graphics().deviceid(), "d");
    EXPECT_THAT(descriptor.env().graphics().versions().at(0).extensions(), ElementsAre("A", "", "A", ""));
}

TEST(Descriptor, PrintsNoNameForAnUnknownType) {
    zbf::Compute compute;
    compute.setType(9);
    EXPECT_TRUE(compute.toJson()["type"].isNull());
    zbf::ApiDefinition definition;
    definition.setType(3);
    EXPECT_THAT(definition.toJsonString(false), HasSubstr(R"("type":"")"));
    EXPECT_EQ(definition.toString(), "Unknown API -1.-1");
}

TEST(Descriptor, LooksUpRawConfigByKind) {
    zbf::Descriptor d;
    EXPECT_EQ(d.rawConfigNumber("n", 5), 5);
    d.setRawConfig(
        parse(R"({"n":2.5,"b":true,"s":"25","null":null,"ns":[1,0],"bs":[true,false],"ss":["a"],"mixed":["a",1]})"));

    EXPECT_TRUE(d.hasRawConfig("n"));
    EXPECT_FALSE(d.hasRawConfig("null"));
    EXPECT_EQ(d.rawConfigNumber("n"), 2.5);
    EXPECT_EQ(d.rawConfigNumber("s", 7), 7);
    EXPECT_TRUE(d.rawConfigBool("b"));
    EXPECT_FALSE(d.rawConfigBool("n", false));
    EXPECT_EQ(d.rawConfigString("s"), "25");
    EXPECT_EQ(d.rawConfigString("n", "none"), "none");
    EXPECT_THAT(d.rawConfigNumberArray("ns"), ElementsAre(1, 0));
    EXPECT_THAT(d.rawConfigBoolArray("bs"), ElementsAre(true, false));
    EXPECT_THAT(d.rawConfigStringArray("ss"), ElementsAre("a"));

    EXPECT_EQ(failureOf([&] { d.rawConfigNumber("s"); }), "'s' not set or invalid type");
    EXPECT_EQ(failureOf([&] { d.rawConfigNumberArray("n"); }), "'n' not set or not array type");
    EXPECT_EQ(failureOf([&] { d.rawConfigNumberArray("ss"); }), "array element is not number value");
    EXPECT_EQ(failureOf([&] { d.rawConfigBoolArray("ns"); }), "array element is not boolean value");
    EXPECT_EQ(failureOf([&] { d.rawConfigStringArray("mixed"); }), "array element is not type of string");
}

TEST(ApiDefinition, ReadsAndWritesReadableVersions) {
    zbf::ApiDefinition definition = api(R"("type":"ES","extensions":["A","B"])");
    definition.setVersionFromString("OpenGL ES 3.1 Mesa 22");
    EXPECT_EQ(definition.toString(), "OpenGL ES 3.1 extensions: A, B");
}

TEST(ApiDefinition, ComparesExtensionsOnlyAtEqualVersions) {
    const zbf::ApiDefinition offered = api(R"("type":"GL","major":4,"minor":3,"extensions":["A","B"])");
    const std::pair<std::string, bool> cases[] = {
        {R"("type":"ES","major":3,"minor":0)", false},
        {R"("type":"GL","major":5,"minor":0)", false},
        {R"("type":"GL","major":4,"minor":4)", false},
        {R"("type":"GL","major":3,"minor":9,"extensions":["C"])", true},
        {R"("type":"GL","major":4,"minor":3,"extensions":["B","A"])", true},
        {R"("type":"GL","major":4,"minor":3,"extensions":["A","C"])", false},
    };
    for (const auto& [required, expected] : cases) EXPECT_EQ(offered.isCompatible(api(required)), expected) << required;
}
