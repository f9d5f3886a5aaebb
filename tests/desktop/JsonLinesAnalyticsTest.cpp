/*
 * Checks the analytics log as text on disk: each accepted event becomes one line of JSON added to
 * the end of the file, while a refused event adds none. The outcome comes back as Sent,
 * InvalidEvent or Failed, and a failed write is also logged.
 */
#include "platform/desktop/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/headless/TemporaryFolder.h"

namespace kestrava {
namespace {

// A file that can't be opened gives no lines, so an empty result covers both a missing and an
// empty file.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(JsonLinesAnalytics, AppendsOneObjectPerEventWithParametersInOrderAndTheirKinds) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder("analytics");
    JsonLinesAnalytics analytics(folder.FilePath("analytics.jsonl"));
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"_HeroXP", 1200},
                                                    {"_Ach_Unlocked", std::string("knife")},
                                                    {"_Ach_Poster1", std::string("0")}}),
              AnalyticsResult::Sent);
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"_Score", -3}, {"_Text", std::string("\"quoted\"\n")}}),
              AnalyticsResult::Sent);
    const std::vector<std::string> lines = Lines(analytics.Path());
    ASSERT_EQ(lines.size(), 2u);
    // Compared as raw text because parsing into nlohmann's default object would lose the order of
    // the keys.
    EXPECT_EQ(lines[0],
              R"({"event":"achievement","parameters":[{"name":"_HeroXP","kind":"integer","value":1200},)"
              R"({"name":"_Ach_Unlocked","kind":"string","value":"knife"},)"
              R"({"name":"_Ach_Poster1","kind":"string","value":"0"}]})");
    const auto second = nlohmann::json::parse(lines[1]);
    // The value holds a real line break. It must be escaped in the file, or this event would
    // spread over two lines and the count of 2 above would fail.
    EXPECT_EQ(second["parameters"][1]["value"], "\"quoted\"\n");
    EXPECT_EQ(second["parameters"][0]["kind"], "integer");
}

TEST(JsonLinesAnalytics, RefusesAMalformedEventAndReportsAFileThatCannotBeWritten) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder("analytics");
    JsonLinesAnalytics analytics(folder.FilePath("analytics.jsonl"));
    // The same parameter name twice makes the event malformed.
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"_Score", 1}, {"_Score", 2}}),
              AnalyticsResult::InvalidEvent);
    EXPECT_TRUE(Lines(analytics.Path()).empty());
    // The parent folder doesn't exist and isn't created for the event, so the write fails.
    JsonLinesAnalytics nowhere(folder.FilePath("missing/analytics.jsonl"));
    Log::Clear();
    EXPECT_EQ(nowhere.CustomEvent("achievement", {{"_Score", 1}}), AnalyticsResult::Failed);
    EXPECT_TRUE(Log::Contains("Analytics event not recorded"));
}

}  // namespace
}  // namespace kestrava
