// The font download image of format 2.60 through request 1029 of the installed Lobi 2.60 library: the
// fonts in use from 13 down to 0, the 0xFF filler to whole blocks of 128 KiB, and the 272-byte trailer
// of 204 bytes 0xFF, the fourteen load addresses, the magic, the length word A + 256 and the check
// word, built from the table; the request's load address 0x3FFF00 - A and length A + 256.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <string>

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "FontImageBytes.h"

namespace
{
using FontImageBytes::kUnused;
using FontImageBytes::WithClosingBlock;

constexpr size_t kTrailerFill = 204;

class FontDownload260Test : public SideFiles410Fixture
{
protected:
    FontDownload260Test() : SideFiles410Fixture("Lobi\\LobiSerialization_260.dll") {}

    void Font(int number, size_t size, char fill)
    {
        m_fontFiles[number] = m_folder.Write("font" + std::to_string(number) + ".fnt", std::string(size, fill));
    }
    std::string Image() const
    {
        return TempFolder::Read(File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin"));
    }
};

TEST_F(FontDownload260Test, NoFontGivesOneBlockOfFillerAndUnusedAddresses)
{
    FontDownloadRequest request;
    request.m_FontMask = 1u << 14; // no font of this format
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t none[14];
    std::fill(std::begin(none), std::end(none), kUnused);
    const std::string image = Image();
    EXPECT_EQ(image.size(), 130816u + 272u);
    EXPECT_EQ(image, WithClosingBlock(std::string(130816, '\xFF'), none, kTrailerFill));
    EXPECT_EQ(request.m_FileSize, 131072u);
    EXPECT_EQ(request.m_LoadAddress, 0x3FFF00u - 130816u);
}

// Fonts 13 and 0 of 2000 and 1000 bytes: font 13 first, font 0 after it, both in the one block.
TEST_F(FontDownload260Test, FontsGoFromThirteenDownWithTheirLoadAddresses)
{
    Font(13, 2000, 'm');
    Font(0, 1000, 'a');
    FontDownloadRequest request;
    request.m_FontMask = 1u | (1u << 13);
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t addresses[14];
    std::fill(std::begin(addresses), std::end(addresses), kUnused);
    addresses[0] = 0x3FFF00u - 130816u;         // font 13
    addresses[13] = 0x3FFF00u - 130816u + 2000; // font 0
    const std::string fonts = std::string(2000, 'm') + std::string(1000, 'a');
    EXPECT_EQ(Image(), WithClosingBlock(fonts + std::string(130816 - 3000, '\xFF'), addresses, kTrailerFill));
    EXPECT_EQ(request.m_LoadAddress, 0x3FFF00u - 130816u);
    EXPECT_EQ(request.m_FileSize, 131072u);
}

// Font data of exactly 0x20000 - 256 bytes needs no fill; one byte more takes a second block.
TEST_F(FontDownload260Test, FontsFillingTheBlockNeedNoFillerAndOneByteMoreTakesTheNextBlock)
{
    Font(5, 0x20000 - 256, 'f');
    FontDownloadRequest request;
    request.m_FontMask = 1u << 5;
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t addresses[14];
    std::fill(std::begin(addresses), std::end(addresses), kUnused);
    addresses[13 - 5] = 0x3FFF00u - (0x20000u - 256u);
    EXPECT_EQ(Image(), WithClosingBlock(std::string(0x20000 - 256, 'f'), addresses, kTrailerFill));
    EXPECT_EQ(request.m_FileSize, 0x20000u);

    Font(5, 0x20000 - 255, 'g');
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    EXPECT_EQ(Image().size(), 2u * 0x20000u - 256u + 272u);
    EXPECT_EQ(request.m_FileSize, 2u * 0x20000u);
    EXPECT_EQ(request.m_LoadAddress, 0x400000u - 2u * 0x20000u);
}

// A selected font whose file cannot be read answers 0 and leaves the request as it was.
TEST_F(FontDownload260Test, AnUnreadableFontAnswersZero)
{
    m_fontFiles[2] = File("missing.fnt");
    FontDownloadRequest request;
    request.m_FontMask = 1u << 2;
    EXPECT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 0);
    EXPECT_EQ(request.m_FileSize, 0u);
}
} // namespace
