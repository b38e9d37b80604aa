// The packed form of whole files: golden groups for literals, short and long runs and high bytes,
// unpacking of groups a packer of ours would never write, round trips, and damaged or missing input
// that leaves the target as it was.
#include <gtest/gtest.h>

#include <string>

#include "SideFiles/CPictureLibraryCodec.h"
#include "TempFolder.h"

namespace
{
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    char cell[4];
    for (unsigned char c : bytes)
    {
        snprintf(cell, sizeof cell, "%02X ", c);
        text += cell;
    }
    return text;
}

class PictureLibraryCodecTest : public ::testing::Test
{
protected:
    std::string Compress(const std::string& plain)
    {
        CPictureLibraryCodec codec;
        EXPECT_EQ(1, codec.CompressFile(m_folder.Write("plain.bin", plain).c_str(), Target()));
        return TempFolder::Read(m_folder.File("target.bin"));
    }
    // The bytes packed straight from memory, by a codec that has packed another file first: nothing of
    // that earlier packing may reach this one.
    std::string CompressHeld(const std::string& plain)
    {
        CPictureLibraryCodec codec;
        const std::string earlier = m_folder.Write("other.bin", "earlier bytes, some repeated: zzzz");
        EXPECT_EQ(1, codec.CompressFile(earlier.c_str(), Target()));
        EXPECT_EQ(1, codec.CompressBytes(plain.data(), static_cast<uint32_t>(plain.size()), Target()));
        return TempFolder::Read(m_folder.File("target.bin"));
    }
    std::string Expand(const std::string& packed)
    {
        CPictureLibraryCodec codec;
        EXPECT_EQ(1, codec.ExpandFile(m_folder.Write("packed.bin", packed).c_str(), Target()));
        return TempFolder::Read(m_folder.File("target.bin"));
    }
    CString Target() const { return m_folder.File("target.bin").c_str(); }

    TempFolder m_folder;
};

struct GoldenCase
{
    const char* name;
    std::string plain;
    std::string packed;
};

TEST_F(PictureLibraryCodecTest, PacksToGoldenGroupsAndBack)
{
    const GoldenCase cases[] = {
        {"empty file", "", ""},
        {"one byte 0x41", "A", Bytes({0xC1, 0, 0, 0, 0, 0, 0, 0x80})},
        // literal 0x80 (a zero), a run of 127 copies, a run of the remaining 72, both flagged
        {"200 zero bytes", std::string(200, '\0'), Bytes({0x80, 0x7F, 0x48, 0, 0, 0, 0, 0xB0})},
        {"one byte 0xFF", Bytes({0xFF}), Bytes({0xFF, 0, 0, 0, 0, 0, 0, 0xC0})},
        // a short run carries bit 6 and no flag
        {"AAAB", "AAAB", Bytes({0xC1, 0x42, 0xC2, 0, 0, 0, 0, 0x80})},
        // 64 further copies is the first long run
        {"65 times 0x90", std::string(65, '\x90'), Bytes({0x90, 0x40, 0, 0, 0, 0, 0, 0xE0})},
        // eight literals fill one group and open a second
        {"ABCDEFGH", "ABCDEFGH",
         Bytes({0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0x80, 0xC8, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const GoldenCase& c : cases)
    {
        EXPECT_EQ(Hex(c.packed), Hex(Compress(c.plain))) << c.name;
        EXPECT_EQ(Hex(c.packed), Hex(CompressHeld(c.plain))) << c.name << ", from memory";
        EXPECT_EQ(Hex(c.plain), Hex(Expand(c.packed))) << c.name;
    }
}

TEST_F(PictureLibraryCodecTest, UnpacksRunsBeforeAnyLiteralAsZeroBytesAndFlaggedRunsAsLongCounts)
{
    // a run before the first literal repeats 0; a flagged code below 0x80 is a long count
    EXPECT_EQ(Hex(Bytes({0, 0, 0x41, 0x41})), Hex(Expand(Bytes({0x42, 0xC1, 0x41, 0, 0, 0, 0, 0x80}))));
    EXPECT_EQ(std::string(1 + 100, 'A'), Expand(Bytes({0xC1, 0x64, 0, 0, 0, 0, 0, 0xA0})));
}

TEST_F(PictureLibraryCodecTest, RoundTripsMixedFilesAsWholeGroups)
{
    std::string plain;
    for (int i = 0; i < 5000; ++i)
        plain += static_cast<char>((i % 300 < 150) ? (i * 37) & 0xFF : 0xAA); // literals, then long runs
    plain += std::string(127 + 127 + 1, '\x7F') + std::string(126, '\0');
    const std::string packed = Compress(plain);
    EXPECT_EQ(0u, packed.size() % CPictureLibraryCodec::GROUP_SIZE);
    EXPECT_LT(packed.size(), plain.size());
    EXPECT_TRUE(Expand(packed) == plain);
}

TEST_F(PictureLibraryCodecTest, RefusesDamagedOrMissingInputAndKeepsTheTarget)
{
    const std::string oldTarget = "old target";
    m_folder.Write("target.bin", oldTarget);
    CPictureLibraryCodec codec;
    const std::string cutInsideGroup = Bytes({0xC1, 0x42, 0xC2, 0, 0, 0, 0, 0x80, 0xC3, 0x45});
    EXPECT_EQ(0, codec.ExpandFile(m_folder.Write("cut.bin", cutInsideGroup).c_str(), Target()));
    EXPECT_EQ(0, CPictureLibraryCodec().ExpandFile(m_folder.File("missing.bin").c_str(), Target()));
    EXPECT_EQ(0, CPictureLibraryCodec().CompressFile(m_folder.File("missing.bin").c_str(), Target()));
    EXPECT_EQ(oldTarget, TempFolder::Read(m_folder.File("target.bin")));
    EXPECT_EQ(0, CPictureLibraryCodec().CompressFile(m_folder.Write("a.bin", "A").c_str(),
                                                     m_folder.File("no such folder\\t.bin").c_str()));
}
} // namespace
