/*
 * Runs one set of checks on two preference stores, one in memory and one in an SQLite file, so
 * that both behave alike to game code. Each test is instantiated once per store kind, and the
 * fixture builds the store through that kind's factory in a temporary folder. Tests write through
 * the open store and pass their reads as a function, which for the file store runs a second time
 * on a newly opened store. The last test reads the trace the store writes to instead of the
 * values.
 */
#include "engine/files/preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/files/memory_preferences.h"
#include "engine/files/sqlite_preferences.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

// The behaviour game code relies on, checked against both stores. For the SQLite store every
// check is made again after closing and reopening the file.
struct StoreKind {
    // Becomes the suffix of the test names, so it must be unique among the kinds and hold only
    // letters, digits or underscores.
    const char* name;
    // Whether the values outlive the store object. False for the memory store, where a new object
    // would have nothing to read back.
    bool reopens;
    std::function<std::unique_ptr<Preferences>(const std::filesystem::path&, Log&, Trace*)> make;
};

const StoreKind kStores[] = {
    {"Memory", false,
     [](const std::filesystem::path&, Log& log, Trace* trace) -> std::unique_ptr<Preferences> {
         // The folder is ignored; it is there only so that both factories have the same signature.
         return std::make_unique<MemoryPreferences>(log, trace);
     }},
    {"Sqlite", true,
     [](const std::filesystem::path& folder, Log& log,
        Trace* trace) -> std::unique_ptr<Preferences> {
         // The file name is fixed, so a second call with the same folder opens the data the first
         // store wrote.
         return std::make_unique<SqlitePreferences>(folder / "prefs.sqlite", log, trace);
     }},
};

class PreferencesTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { prefs_ = GetParam().make(folder_.path(), log_, &trace_); }

    // Runs `check` on the open store and, for a file store, again on a freshly opened one.
    void CheckNowAndAfterReopen(const std::function<void(Preferences&)>& check) {
        // The check may run twice, so it should only read: a write in it would change what the
        // second run finds.
        check(*prefs_);
        if (!GetParam().reopens) return;
        // The old store is destroyed before the new one is made. Assigning directly would open the
        // file a second time while the first store still had it open, and would not show that
        // closing keeps the data.
        prefs_.reset();
        prefs_ = GetParam().make(folder_.path(), log_, &trace_);
        SCOPED_TRACE("after reopening");
        check(*prefs_);
    }

    // prefs_ is declared last and so destroyed first, while the folder, log and trace it was given
    // still exist.
    testing::TempFolder folder_;
    Log log_;
    Trace trace_;
    std::unique_ptr<Preferences> prefs_;
};

TEST_P(PreferencesTest, KeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    prefs_->SetInt("coins", 12);
    prefs_->SetFloat("sensitivity", 0.75f);
    prefs_->SetString("name", "Ada");
    prefs_->SetInt("retyped", 3);
    // The second write replaces the number under the same key, type included; reading it as an int
    // then gives the default.
    prefs_->SetString("retyped", "now text");

    CheckNowAndAfterReopen([](Preferences& p) {
        EXPECT_EQ(p.GetInt("coins"), 12);
        // No conversion takes place: the stored 12 read as a float gives the caller's 9.5, not
        // 12.0.
        EXPECT_EQ(p.GetFloat("coins", 9.5f), 9.5f);
        EXPECT_EQ(p.GetString("coins", "d"), "d");

        EXPECT_EQ(p.GetFloat("sensitivity"), 0.75f);
        EXPECT_EQ(p.GetInt("sensitivity", -1), -1);
        EXPECT_EQ(p.GetString("sensitivity", "d"), "d");

        EXPECT_EQ(p.GetString("name"), "Ada");
        EXPECT_EQ(p.GetInt("name", 4), 4);
        EXPECT_EQ(p.GetFloat("name", 2.0f), 2.0f);

        EXPECT_EQ(p.GetString("retyped"), "now text");
        EXPECT_EQ(p.GetInt("retyped", 8), 8);

        EXPECT_FALSE(p.HasKey("missing"));
        // Without a default of its own, a read of a missing key gives 0, 0.0 or an empty string.
        EXPECT_EQ(p.GetInt("missing"), 0);
        EXPECT_EQ(p.GetInt("missing", 5), 5);
        EXPECT_EQ(p.GetFloat("missing"), 0.0f);
        EXPECT_EQ(p.GetString("missing"), "");
        EXPECT_TRUE(p.HasKey("coins"));
        EXPECT_TRUE(p.HasKey("sensitivity"));
        EXPECT_TRUE(p.HasKey("name"));
    });
}

TEST_P(PreferencesTest, ExtremeValuesAndOddKeysRoundTripExactly) {
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-7f,
                            3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The length is passed because a plain literal would end at the embedded nul, leaving "nul" of
    // the 10 characters.
    const std::string strings[] = {"", std::string("nul\0inside", 10), "line\nbreak", "Ünïcödé ✓",
                                   std::string(100000, 'x')};
    // Keys are data: quotes and SQL in a key must not change what the store does.
    const std::string keys[] = {"", "key'); DROP TABLE prefs; --", "\"quoted\"", "sp ace",
                                std::string("k\0ey", 4)};

    // The prefixes i, f and s keep the three arrays apart. A key holds one type, so sharing the
    // names "0", "1" and so on would let a later array overwrite an earlier one.
    for (std::size_t i = 0; i < std::size(ints); ++i)
        prefs_->SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        prefs_->SetFloat("f" + std::to_string(i), floats[i]);
    prefs_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < std::size(strings); ++i)
        prefs_->SetString("s" + std::to_string(i), strings[i]);
    // Each key gets its own number, from 100 up, so two keys that a store confuses, for example by
    // cutting one off at its nul, show up as a wrong value.
    for (std::size_t i = 0; i < std::size(keys); ++i)
        prefs_->SetInt(keys[i], static_cast<int>(i) + 100);

    CheckNowAndAfterReopen([&](Preferences& p) {
        // The defaults, 7 here and in the float loop, do not occur in the arrays, so a lost key
        // cannot pass as a stored value.
        for (std::size_t i = 0; i < std::size(ints); ++i)
            EXPECT_EQ(p.GetInt("i" + std::to_string(i), 7), ints[i]) << i;
        // Compared bit by bit because -0.0f == 0.0f is true, and a store that dropped the sign
        // would pass an ordinary comparison.
        for (std::size_t i = 0; i < std::size(floats); ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.GetFloat("f" + std::to_string(i), 7.0f)),
                      std::bit_cast<std::uint32_t>(floats[i]))
                << floats[i];
        // NaN is unequal even to itself, so it is kept out of the array and tested on its own.
        EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
        for (std::size_t i = 0; i < std::size(strings); ++i)
            EXPECT_EQ(p.GetString("s" + std::to_string(i), "default"), strings[i]) << i;
        for (std::size_t i = 0; i < std::size(keys); ++i)
            EXPECT_EQ(p.GetInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
    });
}

TEST_P(PreferencesTest, DeleteKeyAndDeleteAll) {
    prefs_->SetInt("a", 1);
    prefs_->SetFloat("b", 2.0f);
    prefs_->SetString("c", "3");
    prefs_->DeleteKey("a");
    // Deleting an absent key must do nothing, without throwing or touching the other keys.
    prefs_->DeleteKey("never written");
    // Save has not been called at this point, so the file store has to keep writes and deletes
    // when it is simply closed.
    CheckNowAndAfterReopen([](Preferences& p) {
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("a", 9), 9);
        EXPECT_TRUE(p.HasKey("b"));
        EXPECT_TRUE(p.HasKey("c"));
    });

    // After the check above, a file store is a reopened one, so this empties data read from disk
    // and not only values written by the same object.
    prefs_->DeleteAll();
    CheckNowAndAfterReopen([](Preferences& p) {
        EXPECT_FALSE(p.HasKey("b"));
        EXPECT_FALSE(p.HasKey("c"));
    });

    // The store keeps working after being emptied.
    prefs_->SetInt("a", 4);
    prefs_->Save();
    CheckNowAndAfterReopen([](Preferences& p) { EXPECT_EQ(p.GetInt("a"), 4); });
}

TEST_P(PreferencesTest, WritesAndDeletesAreTraced) {
    prefs_->SetInt("PlayerPrefsCoins", 12);
    // The trace shows the short form 0.1, not the longer decimal expansion of the nearest float.
    prefs_->SetFloat("Sensitivity", 0.1f);
    prefs_->SetString("Name", "say \"hi\"\n");
    prefs_->DeleteKey("PlayerPrefsCoins");
    // Two keys are still stored here, yet DeleteAll leaves a single event and not one per key.
    prefs_->DeleteAll();
    (void)prefs_->GetInt("Sensitivity");  // reads are not traced

    std::vector<Trace::Event> events = trace_.EventsOfKind("pref");
    std::vector<std::string> texts;
    for (const auto& e : events) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"PlayerPrefsCoins = 12", "Sensitivity = 0.1",
                                               "Name = \"say \\\"hi\\\"\\n\"",
                                               "PlayerPrefsCoins deleted", "all keys deleted"}));
    // Stops the test on a wrong count, since the comparison above lets it go on and events[4]
    // would then be out of range.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].fields.at("key"), "PlayerPrefsCoins");
    EXPECT_EQ(events[0].fields.at("type"), "int");
    EXPECT_EQ(events[0].fields.at("value"), "12");
    // The field holds the raw string, while the event's text shows it quoted and escaped.
    EXPECT_EQ(events[2].fields.at("value"), "say \"hi\"\n");
    // Deleting all keys is told apart from the other events by its "op" field.
    EXPECT_EQ(events[4].fields.at("op"), "delete_all");
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
