#include "frameworks/zbfkit/schemas/ResultGroup.h"

#include <gmock/gmock.h>

#include "unittests/support/Json.h"

using support::parse;
using testing::ElementsAre;

namespace {

std::string groupWith(const std::string& members) {
    return R"({"results":[{"version":1,"test_id":"t","result_id":"r","status":"OK","error_string":"")" + members +
           "}]}";
}

}  // namespace

TEST(ResultGroup, ReadsAndPrintsEveryField) {
    const std::string text =
        R"({"configuration":"a","results":[{"version":4,"benchmark_version":"b","test_id":"c","result_id":"d",)"
        R"("status":"INCOMPATIBLE","error_string":"e","score":1.5,"unit":"f","load_time":2,"elapsed_time":3,)"
        R"("measured_time":4,"compute_result":{"configId":5,"platformId":6,"deviceId":7,"iteration_count":8,)"
        R"("device_vendor":"g","device_name":"h","device_type":"i","device_driver":"j"},"gfx_result":{"fps":9.5,)"
        R"("frame_count":10,"egl_config_id":11,"vendor":"k","renderer":"l","graphics_version":"m","surface_width":12,)"
        R"("surface_height":13,"is_vsync_limited":true,"extra_data":["n"],"frametimes":[14],"cpufreqs":[[15,16],[]]},)"
        R"("desc":)" +
        zbf::Descriptor().toJsonString(false) +
        R"(}],"test_id":"o","charts":[{"chart_id":"p","domain_axis":"q","sample_axis":"r","domain":{"name":"s",)"
        R"("values":[0.5]},"values":[{"name":"t","values":[]}]}],"flags":["u"]})";
    zbf::ResultGroup group;
    ASSERT_TRUE(group.fromJsonString(text, nullptr));
    EXPECT_EQ(group.toJsonString(false), text);
    EXPECT_EQ(group.results()[0].status(), 1);
}

TEST(ResultGroup, LeavesOutWhatIsNotSet) {
    zbf::ResultGroup group;
    EXPECT_EQ(group.toJsonString(false), R"({"configuration":"","results":[]})");

    zbf::Result result;
    result.setTestId("first");
    result.computeResult().setDeviceVendor("does not count");
    result.gfxResult().frametimes().push_back(1);
    group.addResult(result);
    const zol::JsonValue json = group.toJson();
    EXPECT_STREQ(json["test_id"].string(), "first");
    EXPECT_STREQ(json["results"][0]["status"].string(), "FAILED");
    EXPECT_TRUE(json["results"][0]["compute_result"].isNull());
    EXPECT_TRUE(json["results"][0]["gfx_result"].isNull());

    result.computeResult().setIterationCount(0);
    result.setStatus(7);
    EXPECT_TRUE(result.toJson()["compute_result"].isObject());
    EXPECT_EQ(result.statusToString(), "");
}

TEST(ResultGroup, NamesTheFirstBrokenRule) {
    const std::pair<std::string, std::string> cases[] = {
        {"null", "Object is null: json for object 'TestResult'"},
        {"{}", "Type of required field  is incorrect: 'results'"},
        {R"({"results":[{}]})", "Value of required field is null: 'results[].version'"},
        {groupWith(R"(,"version":2.9)"), "Value of required field is null: 'results[].benchmark_version'"},
        {groupWith(R"(,"result_id":1)"), "Type of required field  is incorrect: 'results[].result_id'"},
        {groupWith(R"(,"status":"ok")"), "Value of required field is incorrect: 'results[].status'"},
        {groupWith(R"(,"compute_result":[])"), "Type of required field  is incorrect: 'results[].compute_result'"},
        {groupWith(R"(,"compute_result":{})"), "Value of required field is null: 'results[].compute_result.configId'"},
        {groupWith(R"(,"desc":{})"), "Value of required field is null: 'version'"},
        {R"({"results":[],"charts":{}})", "results[].charts is not an array"},
        {R"({"results":[],"configuration":1})", "Type of required field  is incorrect: 'results[].configuration'"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(zbf::ResultGroup().fromJsonString(text, &error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(ResultGroup, ReadsOptionalFieldsLeniently) {
    zbf::ResultGroup group;
    group.fromJson(parse(R"({"results":[],"flags":["a",1],"charts":[{"values":[{"values":[1,"x"]}]}]})"));
    group.fromJson(parse(groupWith(R"(,"score":"9")")));
    EXPECT_EQ(group.testId(), "t");
    EXPECT_EQ(group.results()[0].score(), -1.0);
    EXPECT_EQ(group.results()[0].benchmarkVersion(), "1.0.0");
    EXPECT_THAT(group.flags(), ElementsAre("a", ""));
    EXPECT_THAT(group.charts().at(0).values().at(0).values(), ElementsAre(1, -1));

    zbf::GfxResult& gfx = group.results()[0].gfxResult();
    for (int i = 0; i < 2; ++i) gfx.fromJson(parse(R"({"frametimes":[1.9,"x"]})"));
    EXPECT_THAT(gfx.frametimes(), ElementsAre(1, 0, 1, 0));

    EXPECT_FALSE(group.fromJsonString("null", nullptr));
    EXPECT_TRUE(group.results().empty());
}

TEST(ResultGroup, MergesEachIdOnce) {
    const auto groupOf = [](std::initializer_list<const char*> ids, const std::string& mark) {
        zbf::ResultGroup group;
        for (const char* id : ids) {
            zbf::Result result;
            result.setResultId(id);
            result.setUnit(mark);
            group.addResult(result);
            group.addChart({id, mark, "", {}});
        }
        return group;
    };
    zbf::ResultGroup group = groupOf({"a"}, "own");
    group.merge(groupOf({"a", "b", "b"}, "other"));
    group.merge(group);

    std::string held;
    for (const zbf::Result& result : group.results()) held += result.resultId() + ":" + result.unit() + " ";
    for (const zbf::Chart& chart : group.charts()) held += chart.chartId() + ":" + chart.sampleAxis() + " ";
    EXPECT_EQ(held, "a:own b:other a:own b:other ");
}
