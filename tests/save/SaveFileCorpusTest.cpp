#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/SaveFileRoundTrip.h"

namespace kestrava {
namespace {

// The fuzzer's seed files. A seed named ok-... is a table some writer may emit and must be read;
// one named bad-... breaks a rule of the format and must be refused. Either kind must keep the
// promises the fuzzer checks.
const std::filesystem::path kCorpus = std::filesystem::path(KESTRAVA_SOURCE_DIR) / "fuzz/corpus/save";

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveFileCorpus, EverySeedIsReadOrRefusedAsItsNameSaysAndKeepsTheFuzzersPromises) {
    std::vector<std::filesystem::path> seeds;
    for (const auto& item : std::filesystem::directory_iterator(kCorpus)) {
        if (item.is_regular_file()) {
            seeds.push_back(item.path());
        }
    }
    std::sort(seeds.begin(), seeds.end());
    int accepted = 0;
    int refused = 0;
    for (const std::filesystem::path& seed : seeds) {
        const std::string name = seed.filename().string();
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = ReadBytes(seed);
        ASSERT_FALSE(bytes.empty());

        const SaveRoundTripOutcome outcome = CheckSaveFileRoundTrip(bytes);
        EXPECT_EQ(outcome.fault, "");
        if (name.starts_with("ok-")) {
            EXPECT_TRUE(outcome.accepted) << ReadSaveFile(bytes).error;
            ++accepted;
        } else if (name.starts_with("bad-")) {
            EXPECT_FALSE(outcome.accepted);
            ++refused;
        } else {
            ADD_FAILURE() << "a seed's name starts with ok- or bad-, to say what the reader must do";
        }
    }
    // A corpus folder that moved or lost its seeds must not pass as an empty loop.
    EXPECT_GE(accepted, 5) << kCorpus;
    EXPECT_GE(refused, 5) << kCorpus;
}

}  // namespace
}  // namespace kestrava
