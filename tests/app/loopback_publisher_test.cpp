/*
 * Checks how LoopbackPublisher turns a request path into a file on disk, and that it refuses to be
 * built on a folder that does not exist. The main test lays out two served folders with a file
 * beside them that must stay out of reach, then resolves a table of paths against them.
 */
#include "app/loopback_publisher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

struct PathCase {
    const char* path;
    const char* served;  // the file under the folder, or null when refused or missing
};

// Request paths come from whoever connects: nothing outside the served folders may come back.
TEST(LoopbackPublisherTest, ServesFilesUnderItsFoldersOnly) {
    engine::testing::TempFolder root;
    const auto served = root / "served";
    // Both folders hold net/address.txt with different contents, while doc.json is in one of them,
    // so the table shows both the precedence and the fall-through to the second folder.
    const auto variants = root / "variants";
    std::filesystem::create_directories(served / "net/geo/1.2.3.4/json");
    std::filesystem::create_directories(variants / "net");
    std::ofstream(served / "doc.json") << "{}";
    std::ofstream(served / "net/address.txt") << "1.2.3.4";
    std::ofstream(variants / "net/address.txt") << "5.6.7.8";
    std::ofstream(served / "net/geo/1.2.3.4/json/index.json") << "{}";
    std::ofstream(root / "secret.txt") << "secret";
    // The link's own path lies inside a served folder; its target shows that it leads out.
    std::filesystem::create_symlink(root / "secret.txt", served / "link.txt");

    std::ostringstream err;
    // The order of the list is the order of the search, so variants hides files of the same name
    // in served.
    LoopbackPublisher publisher({variants, served}, err);
    const PathCase cases[] = {
        {"/doc.json", "served/doc.json"},
        {"/net/address.txt", "variants/net/address.txt"},  // the first folder wins
        {"/net/geo/1.2.3.4/json/", "served/net/geo/1.2.3.4/json/index.json"},
        {"/../secret.txt", nullptr},
        {"/net/../../secret.txt", nullptr},
        {"/link.txt", nullptr},
        {"/net\\..\\..\\secret.txt", nullptr},
        {"/missing.json", nullptr},
        {"doc.json", nullptr},
    };
    for (const PathCase& c : cases) {
        std::string why;
        const auto file = publisher.Resolve(c.path, why);
        if (c.served == nullptr) {
            EXPECT_FALSE(file) << c.path;
        } else {
            ASSERT_TRUE(file) << c.path << ": " << why;
            // The temporary folder may itself be reached through a link, so the expected path is
            // made canonical before it is compared.
            EXPECT_EQ(*file, std::filesystem::canonical(root / c.served)) << c.path;
        }
    }
    // Searching backwards from position 0 can match just at the start, so this tests the prefix
    // and leaves the port open.
    EXPECT_EQ(publisher.Origin().rfind("http://127.0.0.1:", 0), 0u);
}

TEST(LoopbackPublisherTest, AMissingFolderIsRefused) {
    std::ostringstream err;
    EXPECT_THROW(LoopbackPublisher({"/no/such/folder/anywhere"}, err), std::runtime_error);
}

}  // namespace
}  // namespace wendrimar
