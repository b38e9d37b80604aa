// The clipboard exchange: named formats, the data-available flag and the drag effect, objects
// copied to the clipboard and pasted back, pasted blocks checked before they are read, and the
// text lines of the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CArchive.h"
#include "CClipboardExchange.h"
#include "ClipboardBlockHeader.h"
#include "ClipboardObject.h"
#include "OfferedData.h"

namespace ClipboardExchangeTests
{
constexpr char kFormat[] = "ClipboardExchangeTestObject";

// Three words and a text, in version 3 of its layout.
class CPlacedObject : public ClipboardObject
{
public:
    uint32_t GetClipboardVersion() const override { return 3; }
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
        {
            archive << x << y << kind << static_cast<uint32_t>(name.size());
            archive.Write(name.data(), static_cast<UINT>(name.size()));
            return;
        }
        uint32_t length = 0;
        archive >> x >> y >> kind >> length;
        std::string text(length, '\0');
        archive.ReadExact(&text[0], length);
        name = text;
    }
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    std::string name;
};

std::string Header(uint32_t payload, uint32_t version)
{
    ClipboardBlockHeader header;
    header.m_PayloadSize = payload;
    header.m_Version = version;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}

std::string Words(std::initializer_list<uint32_t> words)
{
    std::string bytes;
    for (uint32_t word : words)
        bytes.append(reinterpret_cast<const char*>(&word), 4);
    return bytes;
}

class ClipboardExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CClipboardExchange::InitOle()); }
    void TearDown() override { OleSetClipboard(nullptr); }
};

TEST_F(ClipboardExchangeTest, FormatsByNameAndTheDragEffectOfTheDataFound)
{
    CClipboardExchange exchange;
    EXPECT_FALSE(exchange.AddFormat(""));
    EXPECT_FALSE(exchange.AddFormat(nullptr));
    EXPECT_EQ(UINT(CF_TEXT), CClipboardExchange::FormatOfName("CF_TEXT")) << "the predefined text format";
    EXPECT_TRUE(exchange.AddFormat(kFormat));
    EXPECT_TRUE(exchange.AddFormat("CF_TEXT"));

    OfferedData text(CF_TEXT, std::string("x\0", 2));
    EXPECT_EQ(DROPEFFECT_NONE, exchange.DragEffect(MK_CONTROL)) << "nothing checked yet";
    EXPECT_TRUE(exchange.CheckDataObject(text.Data()));
    EXPECT_EQ("CF_TEXT", std::string(exchange.GetAvailableFormatName(text.Data())));
    EXPECT_EQ(DROPEFFECT_COPY, exchange.DragEffect(MK_CONTROL | MK_LBUTTON));
    EXPECT_EQ(DROPEFFECT_MOVE, exchange.DragEffect(MK_LBUTTON));

    OfferedData foreign(RegisterClipboardFormatA("SomeOtherFormat"), "abc");
    EXPECT_FALSE(exchange.CheckDataObject(foreign.Data()));
    EXPECT_EQ(DROPEFFECT_NONE, exchange.DragEffect(MK_CONTROL));
    EXPECT_EQ("", std::string(exchange.GetAvailableFormatName(foreign.Data())));
    EXPECT_FALSE(exchange.CheckDataObject(nullptr));
}

TEST_F(ClipboardExchangeTest, AnObjectCopiedToTheClipboardPastesBackWhole)
{
    CClipboardExchange exchange;
    ASSERT_TRUE(exchange.AddFormat(kFormat));
    CPlacedObject copied;
    copied.x = -20;
    copied.y = 480;
    copied.kind = 16;
    copied.name = "Lamp 7";
    ASSERT_TRUE(exchange.CopyObject(TRUE, kFormat, &copied, nullptr));
    EXPECT_TRUE(exchange.IsClipboardDataAvailable());
    EXPECT_EQ(kFormat, std::string(exchange.GetAvailableFormatName(nullptr)));

    CPlacedObject pasted;
    ASSERT_TRUE(exchange.PasteObject(&pasted, nullptr, kFormat));
    EXPECT_EQ(-20, pasted.x);
    EXPECT_EQ(480, pasted.y);
    EXPECT_EQ(16, pasted.kind);
    EXPECT_EQ("Lamp 7", pasted.name);
    EXPECT_FALSE(exchange.PasteObject(&pasted, nullptr, "CF_TEXT")) << "no data in that format";
    EXPECT_FALSE(exchange.PasteObject(nullptr, nullptr, kFormat));
    EXPECT_FALSE(exchange.CopyObject(TRUE, "", &copied, nullptr));
}

TEST_F(ClipboardExchangeTest, APastedBlockIsCheckedBeforeItIsReadAndNeverReadPastItsEnd)
{
    const UINT format = CClipboardExchange::FormatOfName(kFormat);
    const std::string body = Words({5, 6, 7, 2}) + "ab";
    struct Case
    {
        const char* what;
        std::string block;
        bool pasted;
    } cases[] = {
        {"a whole block", Header(18, 3) + body, true},
        {"a whole block with zeros after it", Header(18, 3) + body + std::string(30, '\0'), true},
        {"no header", std::string("\x12\0\0", 3), false},
        {"a payload longer than the block", Header(400, 3) + body, false},
        {"a payload size that wraps", Header(0xFFFFFFF9u, 3) + body, false},
        {"another version", Header(18, 2) + body, false},
        {"a text longer than the payload", Header(18, 3) + Words({5, 6, 7, 40}) + "ab" + std::string(60, 'z'),
         false},
        {"a payload the object reads only in part", Header(22, 3) + body + "more", false},
        {"a block that any program put there", std::string("hello, world"), false},
    };
    for (const Case& c : cases)
    {
        OfferedData offered(format, c.block);
        CClipboardExchange exchange;
        CPlacedObject object;
        EXPECT_EQ(c.pasted, exchange.PasteObject(&object, offered.Data(), kFormat) == TRUE) << c.what;
        if (c.pasted)
        {
            EXPECT_EQ("ab", object.name) << c.what;
        }
    }
}

TEST_F(ClipboardExchangeTest, TheTextLinesEndAtLineBreaksAZeroOrTheThousandthCharacter)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {std::string("a\r\nb\0", 5), {"a", "b"}},   {std::string("a\r\nb\r\n\0", 7), {"a", "b", ""}},
        {std::string("a\rb\nc\0", 6), {"a\rb\nc"}}, {std::string(1500, 'q') + '\0', {std::string(1000, 'q')}},
        {std::string("no end"), {"no end"}},
    };
    CClipboardExchange exchange;
    for (const Case& c : cases)
    {
        OfferedData offered(CF_TEXT, c.text);
        CStringArray lines;
        ASSERT_TRUE(exchange.GetClipboardTextLines(&lines, offered.Data())) << c.text.substr(0, 20);
        std::vector<std::string> got;
        for (int i = 0; i < lines.GetSize(); ++i)
            got.push_back(std::string(lines[i]));
        EXPECT_EQ(c.lines, got) << c.text.substr(0, 20);
    }
    OfferedData none(RegisterClipboardFormatA("SomeOtherFormat"), "abc");
    CStringArray lines;
    EXPECT_FALSE(exchange.GetClipboardTextLines(&lines, none.Data()));
    EXPECT_FALSE(exchange.GetClipboardTextLines(nullptr, none.Data()));
}
} // namespace ClipboardExchangeTests
