// The font download file of request 1029 as the format-2.40 builds take it (wParam the font mask, lParam
// the text receiving the path), through the worker on a window of the 2.30 profile given the 2.40 layout
// row, over the installed Lobi 2.30 library's doubles of the hub and the project database. The expected
// images are built from the file's table: the fonts from 7 down to 0, 0xFF padding to whole 128 KiB
// blocks, 208 bytes 0xFF, the word 0xFFFFFFFF, the eight entries (0x400000 - S + offset, or 0xFFFFFFFF
// for a font of size 0), the magic, the size S and the XOR of every word before it.
#include "SideFiles410Fixture.h"

#include <map>
#include <string>

#include "ExpectedBytes.h"
#include "FontImageBytes.h"
#include "Format230/Files/FontDownloadByMask.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"

namespace FontDownloadByMaskTests
{
using FontImageBytes::kUnused;

constexpr uint32_t kBlock = 131072;

// The image of the given fonts (number to contents) from the file's table.
std::string ExpectedImage(const std::map<int, std::string>& fonts)
{
    std::string data;
    uint32_t entries[8];
    std::map<int, uint32_t> offsets;
    for (int n = 7; n >= 0; --n)
    {
        const auto font = fonts.find(n);
        offsets[n] = static_cast<uint32_t>(data.size());
        if (font != fonts.end())
            data += font->second;
    }
    const uint32_t t = static_cast<uint32_t>(data.size());
    const uint32_t size = (t + 256 + kBlock - 1) / kBlock * kBlock;
    for (int n = 7; n >= 0; --n)
    {
        const auto font = fonts.find(n);
        entries[7 - n] = font == fonts.end() || font->second.empty() ? kUnused : 0x400000 - size + offsets[n];
    }
    ExpectedBytes bytes;
    bytes.Raw(data).Raw(std::string(size - t - 256, '\xFF')).Raw(std::string(208, '\xFF')).U32(kUnused);
    for (uint32_t entry : entries)
        bytes.U32(entry);
    bytes.U32(0x12345678).U32(size);
    return FontImageBytes::Checked(bytes);
}

uint32_t WordAt(const std::string& image, size_t offset)
{
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<uint8_t>(image[offset + i]);
    return word;
}

class FontDownloadByMaskTest : public SideFiles410Fixture
{
protected:
    FontDownloadByMaskTest() : SideFiles410Fixture("Lobi\\LobiSerialization_230.dll")
    {
        m_profile.layouts.fontImage = &CFontDownloadFile::kLayout240;
        m_build.profile = &m_profile;
    }

    void Font(int number, const std::string& contents)
    {
        m_fontFiles[number] = m_folder.Write("font" + std::to_string(number) + ".fnt", contents);
        m_fonts[number] = contents;
    }
    LRESULT Write(WPARAM mask, CString& path)
    {
        CSerializerWnd window(m_build);
        return ser230::WriteFontDownloadFileByMask(window, mask, reinterpret_cast<LPARAM>(&path));
    }
    std::string ImagePath() const
    {
        return File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin");
    }
    void OldImage() const
    {
        CreateDirectoryA(File("CONFIGURATIONDATA\\Common").c_str(), nullptr);
        CreateDirectoryA(File("CONFIGURATIONDATA\\Common\\RuntimeSys").c_str(), nullptr);
        m_folder.Write("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin", "old");
    }

    FormatProfile m_profile = ser230::kLobi230Profile;
    SerializerBuild m_build = ser230::kLobi230Profile.Requests();
    std::map<int, std::string> m_fonts; // the fonts written, selected or not
};

struct ImageCase
{
    const char* name;
    uint32_t mask;
    std::map<int, size_t> fontSizes; // the font files there are, selected or not
    uint32_t size;                   // S
};

const ImageCase kImages[] = {
    {"NoFont", 0, {}, kBlock},
    {"BitsAbove7AreNoFonts", 0xFFFFFF00u, {{0, 10}}, kBlock},
    {"FontZeroAlone", 1, {{0, 1000}}, kBlock},
    {"FontsSevenAndZero", 0x81, {{7, 3000}, {0, 1000}, {3, 50}}, kBlock},
    {"FontsFillingTheBlockLeaveNoPadding", 0x06, {{2, 100000}, {1, kBlock - 256 - 100000}}, kBlock},
    {"OneByteMoreTakesASecondBlock", 0x06, {{2, 100000}, {1, kBlock - 256 - 100000 + 1}}, 2 * kBlock},
    {"AnEmptySelectedFontIsUnused", 0x30, {{5, 0}, {4, 8}}, kBlock},
    {"EveryFont", 0xFF, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 70000}}, kBlock},
};

class FontImageCase : public FontDownloadByMaskTest, public ::testing::WithParamInterface<ImageCase>
{
};

// Each image is the table's, ends in its size word, and its words, the check word with them, XOR to 0.
TEST_P(FontImageCase, TheImageIsTheTablesAndThePathIsHandedBack)
{
    std::map<int, std::string> selected;
    char fill = 'a';
    for (const auto& [number, size] : GetParam().fontSizes)
    {
        Font(number, std::string(size, fill++));
        if ((GetParam().mask >> number) & 1)
            selected[number] = m_fonts[number];
    }
    CString path;
    ASSERT_EQ(Write(GetParam().mask, path), 1);
    EXPECT_EQ(std::string(path), ImagePath());
    const std::string image = TempFolder::Read(ImagePath());
    EXPECT_EQ(image.size(), GetParam().size);
    EXPECT_EQ(image, ExpectedImage(selected));
    EXPECT_EQ(FontImageBytes::XorOfWords(image), 0u);
}

INSTANTIATE_TEST_SUITE_P(Images, FontImageCase, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<ImageCase>& row) { return row.param.name; });

// The Part's own figures: font 0 of 1000 bytes at 0x3E0000 after 129816 bytes of padding; with font 7
// before it, font 0 follows at 0x3E0000 + the size of font 7.
TEST_F(FontDownloadByMaskTest, TheEntriesAreThePanelAddressesBelow4MiB)
{
    Font(0, std::string(1000, 'z'));
    CString path;
    ASSERT_EQ(Write(1, path), 1);
    std::string image = TempFolder::Read(ImagePath());
    ASSERT_EQ(image.size(), kBlock);
    EXPECT_EQ(image.substr(1000, 129816), std::string(129816, '\xFF'));
    EXPECT_EQ(WordAt(image, kBlock - 256 + 208), kUnused);
    EXPECT_EQ(WordAt(image, kBlock - 256 + 212), kUnused);      // font 7
    EXPECT_EQ(WordAt(image, kBlock - 256 + 240), 0x3E0000u);    // font 0, the last entry
    EXPECT_EQ(WordAt(image, kBlock - 256 + 244), 0x12345678u);
    EXPECT_EQ(WordAt(image, kBlock - 256 + 248), kBlock);

    Font(7, std::string(3000, 's'));
    ASSERT_EQ(Write(0x81, path), 1);
    image = TempFolder::Read(ImagePath());
    EXPECT_EQ(image.substr(0, 4), "ssss");
    EXPECT_EQ(WordAt(image, kBlock - 256 + 212), 0x3E0000u);
    EXPECT_EQ(WordAt(image, kBlock - 256 + 240), 0x3E0000u + 3000u);
}

// A font that cannot be read (missing, or named by a path too long for the system) writes nothing:
// the answer is 0, the text stays and an older image is kept whole.
TEST_F(FontDownloadByMaskTest, AFontThatCannotBeReadLeavesTheOldImageAndTheText)
{
    OldImage();
    Font(6, "font six");
    const std::string tooLong = File(std::string(300, 'x') + ".fnt");
    const std::string missing = File("missing.fnt");
    for (const std::string& unreadable : {missing, tooLong, std::string()})
    {
        m_fontFiles[2] = unreadable;
        CString path = "given";
        EXPECT_EQ(Write(0x44, path), 0) << unreadable;
        EXPECT_EQ(std::string(path), "given") << unreadable;
        EXPECT_EQ(TempFolder::Read(ImagePath()), "old") << unreadable;
    }
}

// With no configuration folder, or one that makes the file's path too long to write, nothing is
// written and no path handed back; a null text answers 0 before any work.
TEST_F(FontDownloadByMaskTest, NoPlaceToWriteTheImageAnswersZero)
{
    Font(0, "f");
    CString path;
    m_configFolder.clear();
    EXPECT_EQ(Write(1, path), 0);
    EXPECT_TRUE(path.IsEmpty());
    m_configFolder = File(std::string(250, 'c')) + "\\";
    EXPECT_EQ(Write(1, path), 0);
    EXPECT_TRUE(path.IsEmpty());
    CSerializerWnd window(m_build);
    EXPECT_EQ(ser230::WriteFontDownloadFileByMask(window, 1, 0), 0);
    EXPECT_EQ(GetFileAttributesA(ImagePath().c_str()), INVALID_FILE_ATTRIBUTES);
}
} // namespace FontDownloadByMaskTests
