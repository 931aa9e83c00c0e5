/*
 * Checks how the publishing settings are read from JSON text and written back. Document() builds a
 * valid text with nine sections, and tests swap one of them for their own JSON, so a refusal there
 * comes from that one change. Bad input must raise MetaDataError rather than yield a half-filled
 * document. The last test compares the written text with a stored file and reads it back.
 */
#include "publishing/all_game_meta_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace wendrimar {
namespace {

// The parser requires each of these, so a new required section has to be added here too, or the
// texts Document() builds would be refused.
const char* const kSections[] = {
    "socialMetaData",       "moreGamesPromMetaData", "internetMonitorMetaData",
    "oneGamePromoMetaData", "ratingManagerMetaData", "crossPromoMetaData",
    "adsMetaData",          "appOpenAdsMetaData",    "specialGameMetaData",
};

// A document with every section given as `{}`, and one section replaced by `section`.
std::string Document(const std::string& name = "", const std::string& section = "{}") {
    std::string text = "{";
    for (const char* key : kSections) {
        if (text.size() > 1) text += ",";
        // The section is pasted in as raw JSON, so null or [] can stand where an object belongs. A
        // name that matches no key leaves nine empty sections.
        text += "\"" + std::string(key) + "\":" + (name == key ? section : "{}");
    }
    return text + "}";
}

TEST(AllGameMetaDataTest, EmptySectionsTakeEveryDefault) {
    const AllGameMetaData document = AllGameMetaData::Parse(Document());
    EXPECT_EQ(document.adsMetaData.MediationBannerPos, 1);
    EXPECT_FLOAT_EQ(document.adsMetaData.autoAdsUiPanelDelayToShowAds, 2.6f);
    EXPECT_EQ(document.ratingManagerMetaData.minAcceptableAndroidStdRating, 4);
    EXPECT_EQ(document.appOpenAdsMetaData.AppOpenInMainMenuFreq, 1);
    EXPECT_FALSE(document.specialGameMetaData.showIntroVideoAtStart);
    EXPECT_FALSE(document.moreGamesPromMetaData.MoreGJsonFileName.has_value());
}

TEST(AllGameMetaDataTest, KeysMatchExactlyFirstThenIgnoringCase) {
    const AllGameMetaData document = AllGameMetaData::Parse(
        Document("adsMetaData", R"({"adsareon":true,"BANNERPROVIDER":1,"unknownKey":"x"})"));
    EXPECT_TRUE(document.adsMetaData.AdsAreON);
    EXPECT_EQ(document.adsMetaData.BannerProvider, 1);

    // The 1 under the exact key must win over the 0 under the differently cased one.
    const AllGameMetaData both = AllGameMetaData::Parse(
        Document("adsMetaData", R"({"bannerprovider":0,"BannerProvider":1})"));
    EXPECT_EQ(both.adsMetaData.BannerProvider, 1);

    // Section names follow the same rule.
    std::string upper = Document();
    // 11 is the length of adsMetaData. The search is case-sensitive, so it cannot hit
    // appOpenAdsMetaData. If section names had to match exactly, the renamed section would count
    // as missing and throw.
    upper.replace(upper.find("adsMetaData"), 11, "ADSMETADATA");
    EXPECT_NO_THROW(AllGameMetaData::Parse(upper));
}

TEST(AllGameMetaDataTest, NullTextsStayAbsentAndTextsAreKept) {
    const AllGameMetaData document = AllGameMetaData::Parse(Document(
        "moreGamesPromMetaData", R"({"PromoteMoreGIsON":false,"MoreGJsonFileName":null})"));
    EXPECT_FALSE(document.moreGamesPromMetaData.MoreGJsonFileName.has_value());
    const AllGameMetaData named = AllGameMetaData::Parse(
        Document("moreGamesPromMetaData", R"({"MoreGJsonFileName":"List.json"})"));
    EXPECT_EQ(named.moreGamesPromMetaData.MoreGJsonFileName.value_or(""), "List.json");
}

TEST(AllGameMetaDataTest, EveryMissingOrNullSectionFailsTheWholeDocument) {
    for (const char* key : kSections) {
        std::string missing = Document();
        const std::string member = "\"" + std::string(key) + "\":{}";
        const std::size_t at = missing.find(member);
        // specialGameMetaData comes last, with the closing brace after it, so there the comma in
        // front has to go instead. A stray comma would make the text invalid JSON, and the throw
        // would prove nothing about the missing section.
        ASSERT_NE(at, std::string::npos);
        // Remove the member and the comma that joins it to its neighbour.
        if (missing[at + member.size()] == ',')
            missing.erase(at, member.size() + 1);
        else
            missing.erase(at - 1, member.size() + 1);
        EXPECT_THROW(AllGameMetaData::Parse(missing), MetaDataError) << "missing " << key;
        EXPECT_THROW(AllGameMetaData::Parse(Document(key, "null")), MetaDataError)
            << "null " << key;
    }
}

TEST(AllGameMetaDataTest, WhatIsNoDocumentFails) {
    const char* const refused[] = {
        "",   "null", "[]", "garbage", "{\"socialMetaData\":{}",  // cut short
        "42",
    };
    for (const char* text : refused)
        EXPECT_THROW(AllGameMetaData::Parse(text), MetaDataError) << text;

    struct WrongType {
        const char* section;
        const char* body;
    };
    // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and pass unnoticed, so the
    // range has to be checked. The last row makes the section itself an array.
    const WrongType wrong[] = {
        {"adsMetaData", R"({"AdsAreON":"yes"})"},
        {"adsMetaData", R"({"BannerProvider":1.5})"},
        {"adsMetaData", R"({"BannerProvider":4294967296})"},
        {"ratingManagerMetaData", R"({"iOSAppleAppID":12})"},
        {"specialGameMetaData", R"([])"},
    };
    for (const WrongType& w : wrong)
        EXPECT_THROW(AllGameMetaData::Parse(Document(w.section, w.body)), MetaDataError)
            << w.section << " " << w.body;
}

TEST(AllGameMetaDataTest, TheCacheTextMatchesTheGoldenFile) {
    AllGameMetaData document = AllGameMetaData::Parse(Document());
    document.socialMetaData.YoutubeChannelLink = "https://video.example/wendrimar";
    // 0.1f is not exactly 0.1, so this also pins how a float is written: widened to double it
    // would read 0.10000000149011612.
    document.adsMetaData.InterstitialCoolDown = 0.1f;
    std::ifstream golden(std::string(WENDRIMAR_SOURCE_DIR) +
                         "/tests/publishing/golden/meta_data_cache.json");
    ASSERT_TRUE(golden);
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(document.ToCacheText(), expected.str());
    // What the cache holds reads back as the same document.
    EXPECT_EQ(AllGameMetaData::Parse(document.ToCacheText()).ToJson(), document.ToJson());
}

}  // namespace
}  // namespace wendrimar
