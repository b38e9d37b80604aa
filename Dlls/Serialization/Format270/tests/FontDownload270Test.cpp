// The font download image of format 2.70 through request 1029 of the installed Cimo 2.70 library: the
// fonts in use from 13 down to 0, the 0xFF filler to whole blocks of 128 KiB, and the closing block
// of 188 bytes 0xFF, the fourteen load addresses, the magic, the size and the check word, built from
// the table; the request's load address and size.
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

class FontDownload270Test : public SideFiles410Fixture
{
protected:
    FontDownload270Test() : SideFiles410Fixture("Cimo\\CimoSerialization_270.dll") {}

    void Font(int number, size_t size, char fill)
    {
        m_fontFiles[number] = m_folder.Write("font" + std::to_string(number) + ".fnt", std::string(size, fill));
    }
    std::string Image() const
    {
        return TempFolder::Read(File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin"));
    }
};

TEST_F(FontDownload270Test, NoFontGivesOneBlockOfFillerAndUnusedAddresses)
{
    FontDownloadRequest request;
    request.m_FontMask = 1u << 14; // no font of this format
    ASSERT_EQ(Ask(WM_SER_WRITE_FONT_DOWNLOAD_FILE, nullptr, &request), 1);
    uint32_t none[14];
    std::fill(std::begin(none), std::end(none), kUnused);
    EXPECT_EQ(Image(), WithClosingBlock(std::string(130816, '\xFF'), none));
    EXPECT_EQ(request.m_FileSize, 131072u);
    EXPECT_EQ(request.m_LoadAddress, 0x3FFF00u - 130816u);
}

// Fonts 13 and 0 of 2000 and 1000 bytes: font 13 first, font 0 after it, both in the one block.
TEST_F(FontDownload270Test, FontsGoFromThirteenDownWithTheirLoadAddresses)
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
    EXPECT_EQ(Image(), WithClosingBlock(fonts + std::string(130816 - 3000, '\xFF'), addresses));
    EXPECT_EQ(request.m_LoadAddress, 0x3FFF00u - 130816u);
    EXPECT_EQ(request.m_FileSize, 131072u);
}
} // namespace
