// The font download image of request 1029 in the 4.10 layout, which the Rask 4.20 and 4.50 libraries
// write too (the series' fifteen font slots): the fonts from the highest slot down, the 0xFF filler to
// whole 64 KiB blocks, and the 256-byte closing block with 0xFF bytes, the addresses of the slots above
// 13, the unused word, slots 13 to 0, the magic, the size and the check word. The Seva 4.20 library
// writes the same image with eighteen slots (168 bytes 0xFF, slots 17 to 14 before the unused word).
#include "SideFiles410Fixture.h"

#include <vector>

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "FontImageBytes.h"

namespace FontDownload410Tests
{
using FontImageBytes::kUnused;

struct FontImageRow
{
    const char* name;
    const char* library;
    int slots;
};

// The closing block after `fontsAndFiller` bytes, the addresses given from the highest slot down.
std::string WithClosingBlock(const std::string& fontsAndFiller, const std::vector<uint32_t>& addresses)
{
    const size_t aboveGap = addresses.size() - 14;
    ExpectedBytes bytes;
    bytes.Raw(fontsAndFiller).Raw(std::string(256 - 12 - 4 * (addresses.size() + 1), '\xFF'));
    for (size_t i = 0; i < addresses.size(); ++i)
    {
        if (i == aboveGap)
            bytes.U32(kUnused);
        bytes.U32(addresses[i]);
    }
    bytes.U32(0x12345678).U32(static_cast<uint32_t>(fontsAndFiller.size()) + 256);
    return FontImageBytes::Checked(bytes);
}

const FontImageRow kLibraries[] = {
    {"Format410", "Rask\\RaskSerialization_410.dll", 15},
    {"RaskFormat420", "Rask\\RaskSerialization_420.dll", 15},
    {"SevaFormat420", "Seva\\SevaSerialization_420.dll", 18},
    {"RaskFormat450", "Rask\\RaskSerialization_450.dll", 15},
};

class FontDownload410Test : public SideFiles410Fixture, public ::testing::WithParamInterface<FontImageRow>
{
protected:
    FontDownload410Test() : SideFiles410Fixture(GetParam().library) {}

    void Font(int number, size_t size, char fill)
    {
        m_fontFiles[number] =
            m_folder.Write("font" + std::to_string(number) + ".fnt", std::string(size, fill));
    }
    void OldImage() const
    {
        CreateDirectoryA(File("CONFIGURATIONDATA\\Common").c_str(), nullptr);
        CreateDirectoryA(File("CONFIGURATIONDATA\\Common\\RuntimeSys").c_str(), nullptr);
        m_folder.Write("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin", "old");
    }
    std::string ImagePath() const
    {
        return File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin");
    }
};

TEST_P(FontDownload410Test, AnEmptyMaskGivesOneBlockStartingAt3F0000)
{
    FontDownloadRequest request;
    request.m_FontMask = 0xFFFFFFFFu << GetParam().slots; // bits above the highest slot are no fonts
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    const std::string expected =
        WithClosingBlock(std::string(65280, '\xFF'), std::vector<uint32_t>(GetParam().slots, kUnused));
    ASSERT_EQ(expected.size(), 65536u);
    EXPECT_EQ(TempFolder::Read(ImagePath()), expected);
    EXPECT_EQ(std::string(request.m_FilePath), ImagePath());
    EXPECT_EQ(request.m_FileSize, 65536u);
    EXPECT_EQ(request.m_LoadAddress, 0x3F0000u);
}

TEST_P(FontDownload410Test, FontsGoFromTheHighestSlotDownWithTheirAddresses)
{
    const int highest = GetParam().slots - 1;
    Font(3, 10000, 'c');
    Font(1, 20000, 'a');
    Font(highest, 4, 'e');
    FontDownloadRequest request;
    request.m_FontMask = (1u << 3) | (1u << 1) | (1u << highest);
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    // 4 + 10,000 + 20,000 font bytes and 35,276 filler: A = 65,280, the area from 0x3F0000.
    std::vector<uint32_t> addresses(GetParam().slots, kUnused);
    addresses[0] = 0x3F0000;                   // the highest slot
    addresses[highest - 3] = 0x3F0000 + 4;     // font 3
    addresses[highest - 1] = 0x3F0000 + 10004; // font 1
    const std::string fonts = std::string(4, 'e') + std::string(10000, 'c') + std::string(20000, 'a');
    EXPECT_EQ(TempFolder::Read(ImagePath()), WithClosingBlock(fonts + std::string(35276, '\xFF'), addresses));
    EXPECT_EQ(request.m_LoadAddress, 0x3F0000u);
    EXPECT_EQ(request.m_FileSize, 65536u);
}

// The two slots below the highest (16 and 15 of eighteen): the higher one's font first, at the image's
// start, the lower one's after it; a font over one block makes the image two blocks long.
TEST_P(FontDownload410Test, TheHigherOfTwoSlotsComesFirstAndStartsTheImage)
{
    const int higher = GetParam().slots - 2;
    Font(higher, 70000, 'h');
    Font(higher - 1, 8, 'l');
    FontDownloadRequest request;
    request.m_FontMask = (1u << higher) | (1u << (higher - 1));
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    const uint32_t start = 0x400000 - 131072;
    std::vector<uint32_t> addresses(GetParam().slots, kUnused);
    addresses[1] = start;
    addresses[2] = start + 70000;
    const std::string fonts = std::string(70000, 'h') + std::string(8, 'l');
    EXPECT_EQ(TempFolder::Read(ImagePath()),
              WithClosingBlock(fonts + std::string(131072 - 256 - fonts.size(), '\xFF'), addresses));
    EXPECT_EQ(request.m_LoadAddress, start);
    EXPECT_EQ(request.m_FileSize, 131072u);
}

TEST_P(FontDownload410Test, AFontTotalBeyondThePanelsAddressSpaceIsRefusedAndTheOldImageKept)
{
    Font(0, 0x400000 - 256, 'x'); // exactly fills the space with the closing block
    FontDownloadRequest fits;
    fits.m_FontMask = 1;
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &fits), 1);
    EXPECT_EQ(fits.m_LoadAddress, 0u);
    EXPECT_EQ(fits.m_FileSize, 0x400000u);

    OldImage();
    Font(2, 1, 'y');
    FontDownloadRequest tooLarge;
    tooLarge.m_FontMask = 1 | 4;
    EXPECT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &tooLarge), 0);
    EXPECT_EQ(TempFolder::Read(ImagePath()), "old");
}

TEST_P(FontDownload410Test, AFontThatCannotBeReadWritesNothing)
{
    m_fontFiles[5] = File("missing.fnt");
    FontDownloadRequest request;
    request.m_FontMask = 1u << 5;
    EXPECT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 0);
    EXPECT_EQ(GetFileAttributesA(ImagePath().c_str()), INVALID_FILE_ATTRIBUTES);
}

INSTANTIATE_TEST_SUITE_P(Libraries, FontDownload410Test, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<FontImageRow>& row) { return row.param.name; });
} // namespace FontDownload410Tests
