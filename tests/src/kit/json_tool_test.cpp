/*
 * Checks JSON formatting, conversion of records to and from text, tolerant field reading and file
 * writing. The formatter works on raw text, so its cases give exact output strings. The record
 * types differ on purpose: two use the project macro, which keeps declared order and accepts
 * mismatched values, while the plain one follows the JSON library's own rules. File tests run
 * inside a test runtime, which supplies the data folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "src/kit/JsonTool.h"
#include "support/TestRuntime.h"

using JRB::Common::JsonTool;

namespace {

TEST(JsonToolTest, FormatJsonCases) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // Existing whitespace is kept on top of the added indent, so in the whitespace case the key
    // follows five spaces: four of indent and one from the input. An empty object still gets an
    // indented blank line. In the escaped backslash case the second backslash is itself escaped,
    // so the quote after it closes the string.
    const std::vector<Case> cases = {
        {"the six-line example", R"({"a":1,"b":[2]})", "{\n    \"a\": 1,\n    \"b\": [\n        2\n    ]\n}"},
        {"empty object", "{}", "{\n    \n}"},
        {"punctuation inside strings", R"({"k":"x{,}[:]"})", "{\n    \"k\": \"x{,}[:]\"\n}"},
        {"escaped quote stays inside", R"({"k":"a\",b"})", "{\n    \"k\": \"a\\\",b\"\n}"},
        {"escaped backslash ends the string", R"({"k":"a\\","n":1})", "{\n    \"k\": \"a\\\\\",\n    \"n\": 1\n}"},
        {"whitespace kept", "{ \"a\" :1}", "{\n     \"a\" : 1\n}"},
        {"nested", R"([{"a":{}}])", "[\n    {\n        \"a\": {\n            \n        }\n    }\n]"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonTool::FormatJson(c.in), c.out) << c.what;
}

struct Inner {
    int n = 0;
    ZUBBY_JSON_RECORD(Inner, n)
};
// zeta is declared before alpha so that declared order and alphabetical order differ.
struct Record {
    std::string zeta = "z";
    int alpha = 1;
    bool flag = false;
    std::vector<Inner> items;
    ZUBBY_JSON_RECORD(Record, zeta, alpha, flag, items)
};
// Declared b before a, yet written a first: nlohmann::json sorts object keys by default.
struct PlainRecord {
    int b = 2, a = 1;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PlainRecord, b, a)
};

TEST(JsonToolTest, SerializeKeepsDeclaredOrderAndRoundTrips) {
    Record r;
    r.items = {{1}, {2}};
    std::string text = JsonTool::SerializeObject(r);
    EXPECT_LT(text.find("zeta"), text.find("alpha")) << text;
    EXPECT_NE(text.find("\n    \"alpha\": 1,"), std::string::npos) << text;
    auto back = JsonTool::DeserializeObject<Record>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->items.size(), 2u);
    EXPECT_EQ(back->items[1].n, 2);
}

TEST(JsonToolTest, RecordsWithoutTheMacroStillSerialize) {
    EXPECT_EQ(JsonTool::SerializeObject(PlainRecord{}), "{\n    \"a\": 1,\n    \"b\": 2\n}");
}

TEST(JsonToolTest, DeserializeKeepsDefaultsIgnoresUnknownAndToleratesMismatches) {
    // The number 3 becomes the string "3", while "yes" does not fit a bool and leaves the default
    // false.
    auto r = JsonTool::DeserializeObject<Record>(R"({"alpha":5,"unknown":true,"zeta":3,"flag":"yes"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->alpha, 5);
    EXPECT_EQ(r->zeta, "3");
    EXPECT_FALSE(r->flag);
    engine::LogCapture log;
    EXPECT_FALSE(JsonTool::DeserializeObject<Record>("{not json"));
    EXPECT_FALSE(JsonTool::DeserializeObject<PlainRecord>(R"({"a":"five"})")) << "a strict record that does not fit";
    EXPECT_EQ(log.count("JsonTool:"), 2);
}

// The defaults are chosen so that a field left alone can be told from one that was read.
struct Reply {
    std::string code = "none";
    int count = 7;
    bool ok = false;
    std::vector<int> list;
};

TEST(JsonToolTest, ReadFieldToleratesMismatchedTypes) {
    auto j = nlohmann::json::parse(R"({"code":0,"count":"many","ok":1,"list":"x"})");
    Reply r;
    JsonTool::ReadField(j, "code", r.code);
    JsonTool::ReadField(j, "count", r.count);
    // Numbers turn into strings but not into bools: 1 leaves ok false.
    JsonTool::ReadField(j, "ok", r.ok);
    JsonTool::ReadField(j, "list", r.list);
    JsonTool::ReadField(j, "absent", r.count);
    EXPECT_EQ(r.code, "0") << "a number read into a string member";
    EXPECT_EQ(r.count, 7);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.list.empty());
    // A value that is not an object has no fields, so the member keeps its earlier "0".
    JsonTool::ReadField(nlohmann::json::array(), "code", r.code);
    EXPECT_EQ(r.code, "0");
}

TEST(JsonToolTest, JsonFilesGoUnderTheDataFolderOnly) {
    testing_support::TestRuntime t{"json-files"};
    std::string dir = engine::Application::persistentDataPath();
    // The name is given without an extension; ".json" is added when the file is written.
    EXPECT_TRUE(JsonTool::CreateJsonFile("/config", "{\"a\":1}"));
    EXPECT_EQ(engine::Files::readText(dir + "/config.json").value_or(""), "{\"a\":1}");
    EXPECT_TRUE(JsonTool::SaveJson("/config", "{}"));
    EXPECT_EQ(engine::Files::readText(dir + "/config.json").value_or(""), "{}");
    engine::LogCapture log;
    EXPECT_FALSE(JsonTool::CreateJsonFile("/../escape", "{}"));
    EXPECT_FALSE(engine::Files::exists(dir + "/../escape.json"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "refused"));
}

}  // namespace
