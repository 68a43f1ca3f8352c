/*
 * Checks that a catalogue survives being encoded to bytes and decoded again, and that bytes which
 * can't be used are refused with a fitting reason. A tiny hand-made catalogue feeds all the tests.
 * The first two work in memory, where an empty string from DecodeCatalogue means success and other
 * text says what is wrong; the last goes through Save and Load on a temporary file and reads the
 * reasons from the log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/models/ModelFile.h"
#include "content/models/ToyCatalogue.h"
#include "content/models/ToySetupRules.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

// A small catalogue with one of everything, so the file tests run in no time.
ToyCatalogue SmallCatalogue() {
    ToyModel toy;
    toy.id = "box";
    toy.displayName = "Box";
    toy.mode = GameModes::Slime;
    toy.index = 0;
    toy.slotNames = {"Body"};
    toy.mesh = BoxMesh(glm::vec3(1.0f), "box");
    toy.lowMesh = BoxMesh(glm::vec3(1.0f), "box_Low");
    toy.largeMesh = BoxMesh(glm::vec3(1.2f), "box_Large");
    toy.stars = {StarPoint{{0.5f, 0.1f, 0.2f}, {1, 0, 0}}};
    toy.camera.Platform_Y = -0.5f;
    toy.camera.IsSoftBody = true;
    ToyCatalogue::ToySets toys;
    // Toys are stored by mode, and the other modes stay empty, which the round trip checks with
    // Soap.
    toys[static_cast<size_t>(GameModes::Slime)].push_back(toy);
    KnifeModel knife{"k",
                     "Knife",
                     {"Blade", "Handle"},
                     BoxMesh(glm::vec3(2.0f), "k"),
                     BoxMesh(glm::vec3(2.0f), "k_Low"),
                     {0.1f, -0.5f, 0},
                     {2, -0.4f, 0}};
    TableModel table{"t", "Table", BoxMesh(glm::vec3(9.0f), "t")};
    return ToyCatalogue(std::move(toys), {knife}, {table});
}

// For the refusal cases: hands back the decoder's reason and drops whatever was decoded.
std::string Decode(const std::vector<uint8_t>& bytes) {
    ToyCatalogue out;
    return DecodeCatalogue(bytes, out);
}

TEST(ModelFile, RoundTripKeepsEveryField) {
    ToyCatalogue decoded;
    ASSERT_EQ(DecodeCatalogue(EncodeCatalogue(SmallCatalogue()), decoded), "");
    const ToyModel& toy = decoded.Toys(GameModes::Slime).at(0);
    EXPECT_EQ(toy.id, "box");
    EXPECT_EQ(toy.slotNames, std::vector<std::string>{"Body"});
    // Compared exactly, not within a tolerance: the floats must come back unchanged.
    EXPECT_EQ(toy.mesh->positions, SmallCatalogue().Toys(GameModes::Slime)[0].mesh->positions);
    EXPECT_EQ(toy.mesh->subMeshes, SmallCatalogue().Toys(GameModes::Slime)[0].mesh->subMeshes);
    EXPECT_EQ(toy.mesh->uvs.size(), toy.mesh->positions.size());
    ASSERT_TRUE(toy.largeMesh);
    // A mesh the toy never had has to come back as null, not as an empty mesh.
    EXPECT_FALSE(toy.soapCellMesh);
    EXPECT_EQ(toy.stars.at(0).position, glm::vec3(0.5f, 0.1f, 0.2f));
    EXPECT_FLOAT_EQ(toy.camera.Platform_Y, -0.5f);
    EXPECT_TRUE(toy.camera.IsSoftBody);
    EXPECT_TRUE(decoded.Toys(GameModes::Soap).empty());
    EXPECT_EQ(decoded.Knives().at(0).edgeEnd, glm::vec3(2, -0.4f, 0));
    // A box has six sides of two triangles each.
    EXPECT_EQ(decoded.Tables().at(0).mesh->TriangleCount(), 12u);
}

TEST(ModelFile, RefusesDamagedOrForeignBytes) {
    const std::vector<uint8_t> good = EncodeCatalogue(SmallCatalogue());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> otherVersion = good;
    // Byte 8 belongs to the version number. The reason must then be the version, although the
    // bytes no longer match what was encoded.
    otherVersion[8] = static_cast<uint8_t>(kModelFileVersion + 1);
    std::vector<uint8_t> flipped = good;
    // Flips a single bit in the middle of the data, far from the tag and the version.
    flipped[good.size() / 2] ^= 0x40;
    std::vector<uint8_t> truncated(good.begin(), good.end() - 100);
    std::vector<uint8_t> foreign = good;
    foreign[0] = 'X';
    const Case cases[] = {
        {"empty", {}, "not a model file"},          {"foreign tag", foreign, "not a model file"},
        {"other version", otherVersion, "version"}, {"flipped bit", flipped, "checksum"},
        {"truncated", truncated, "checksum"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Decode(c.bytes).find(c.reason), std::string::npos) << c.what << ": " << Decode(c.bytes);
}

TEST(ModelFile, LoadLogsWhyAFileIsNotUsed) {
    const auto path = std::filesystem::temp_directory_path() / "bw_models_test.bwm";
    std::vector<std::string> lines;
    // SetSink returns the sink it replaces, which is put back once the loads are done.
    auto previous = log::SetSink([&](log::Level, const std::string& line) { lines.push_back(line); });

    // A file left by an earlier run would let the first load succeed.
    std::filesystem::remove(path);
    EXPECT_FALSE(ToyCatalogue::Load(path.string()));
    ASSERT_TRUE(SmallCatalogue().Save(path.string()));
    EXPECT_TRUE(ToyCatalogue::Load(path.string()));
    std::filesystem::resize_file(path, 20);
    EXPECT_FALSE(ToyCatalogue::Load(path.string()));

    log::SetSink(previous);
    std::filesystem::remove(path);
    // One line for the absent file and one for the file cut to 20 bytes; the save and the good
    // load in between log nothing. Stopping here on a mismatch protects the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing"), std::string::npos);
    EXPECT_NE(lines[1].find("not used"), std::string::npos);
}

}  // namespace
}  // namespace bw
