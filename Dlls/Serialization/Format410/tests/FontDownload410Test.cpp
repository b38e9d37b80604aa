// The font download image of request 1029 in the 4.10 layout, which the Rask 4.50 library writes too
// (the series' fifteen font slots): fifteen font slots, the fonts from 14
// down to 0, the 0xFF filler to whole 64 KiB blocks, and the 256-byte closing block with 180 bytes
// 0xFF, font 14's address, the unused word, fonts 13 to 0, the magic, the size and the check word.
#include "SideFiles410Fixture.h"

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "FontImageBytes.h"

namespace FontDownload410Tests
{
using FontImageBytes::kUnused;

// The closing block after `fontsAndFiller` bytes, the addresses given for fonts 14 down to 0.
std::string WithClosingBlock(const std::string& fontsAndFiller, const uint32_t (&addresses)[15])
{
    ExpectedBytes bytes;
    bytes.Raw(fontsAndFiller).Raw(std::string(180, '\xFF')).U32(addresses[0]).U32(kUnused);
    for (int i = 1; i < 15; ++i)
        bytes.U32(addresses[i]);
    bytes.U32(0x12345678).U32(static_cast<uint32_t>(fontsAndFiller.size()) + 256);
    return FontImageBytes::Checked(bytes);
}

struct FontImageRow
{
    const char* name;
    const char* library;
};

const FontImageRow kLibraries[] = {
    {"Format410", "Rask\\RaskSerialization_410.dll"},
    {"RaskFormat450", "Rask\\RaskSerialization_450.dll"},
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
    request.m_FontMask = 0xFFFF8000; // bits above 14 are no fonts of this format
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t none[15];
    std::fill(std::begin(none), std::end(none), kUnused);
    const std::string expected = WithClosingBlock(std::string(65280, '\xFF'), none);
    ASSERT_EQ(expected.size(), 65536u);
    EXPECT_EQ(TempFolder::Read(ImagePath()), expected);
    EXPECT_EQ(std::string(request.m_FilePath), ImagePath());
    EXPECT_EQ(request.m_FileSize, 65536u);
    EXPECT_EQ(request.m_LoadAddress, 0x3F0000u);
}

TEST_P(FontDownload410Test, FontsGoFromFourteenDownWithTheirAddresses)
{
    Font(3, 10000, 'c');
    Font(1, 20000, 'a');
    Font(14, 4, 'e');
    FontDownloadRequest request;
    request.m_FontMask = (1u << 3) | (1u << 1) | (1u << 14);
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    // 4 + 10,000 + 20,000 font bytes and 35,276 filler: A = 65,280, the area from 0x3F0000.
    uint32_t addresses[15];
    std::fill(std::begin(addresses), std::end(addresses), kUnused);
    addresses[0] = 0x3F0000;              // font 14
    addresses[14 - 3] = 0x3F0000 + 4;     // font 3
    addresses[14 - 1] = 0x3F0000 + 10004; // font 1
    const std::string fonts = std::string(4, 'e') + std::string(10000, 'c') + std::string(20000, 'a');
    EXPECT_EQ(TempFolder::Read(ImagePath()), WithClosingBlock(fonts + std::string(35276, '\xFF'), addresses));
    EXPECT_EQ(request.m_LoadAddress, 0x3F0000u);
    EXPECT_EQ(request.m_FileSize, 65536u);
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
