// The message parts' fonts in format 4.50 against 4.70: a 4.50 message display or message switch
// magnifies every font (a size font of the Seva series too) and stores the font code 8 as it is, where
// the Seva 4.70 build keeps a size font's size in its second magnification byte and stores code 8 as 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace MessageFonts450Test
{
using namespace NumericEditorFields;

constexpr int32_t kSizeFont = 5;  // of type 34, a size font where the series knows them
constexpr int32_t kCodeEight = 6; // of type 2, the code 8

class MessageFonts450 : public ::testing::Test
{
protected:
    MessageFonts450()
    {
        m_services.m_typeOfFont.insert({{kSizeFont, 34}, {kCodeEight, 2}});
        m_services.m_codeOfFont.insert({{kSizeFont, 1}, {kCodeEight, 8}});
    }

    // The bytes of the stored body (font code, font type, vertical and horizontal bytes) of the part
    // made by the profile's factory from the editor record, and the same after a load and a store.
    template <class FileRecord, class EditorRecord>
    std::array<uint8_t, 4> Stored(const FormatProfile& profile, int32_t typeCode, EditorRecord& part)
    {
        std::unique_ptr<CFileRecord> made(profile.records.makeRecord(typeCode, 0));
        made->SetProfile(profile);
        auto& record = dynamic_cast<FileRecord&>(*made);
        record.FromEditorObject(part);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        std::unique_ptr<CFileRecord> loaded(profile.records.makeRecord(typeCode, 0));
        loaded->SetProfile(profile);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { loaded->Serialize(ar); }));
        const auto& body = record.m_Body;
        return {body.m_SizeCode, body.m_FontNumber, body.m_VerticalScale, body.m_HorizontalScale};
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
};

template <class EditorRecord> void FillFont(EditorRecord& part, int32_t font)
{
    part.m_EndPoint = CPoint(100, 40);
    Font1(part) = font;
    MagnifyX(part) = 3;
    MagnifyY(part) = 2;
    OutlineFontSize(part) = 20;
}

// (profile, font, stored code, type, vertical and horizontal bytes)
struct FontCase
{
    const FormatProfile* profile;
    int32_t font;
    std::array<uint8_t, 4> stored;
};
const FontCase kCases[] = {
    {&ser450::kSeva450Profile, kSizeFont, {1, 34, 2, 3}}, {&ser450::kRask450Profile, kSizeFont, {1, 34, 2, 3}},
    {&kSeva470Profile, kSizeFont, {1, 34, 0, 20}},        {&ser450::kSeva450Profile, kCodeEight, {8, 2, 2, 3}},
    {&ser450::kRask450Profile, kCodeEight, {8, 2, 2, 3}}, {&kSeva470Profile, kCodeEight, {2, 2, 2, 3}},
};

TEST_F(MessageFonts450, AMessageDisplayOfTheOlderFormatMagnifiesEveryFontAndKeepsCodeEight)
{
    for (const FontCase& c : kCases)
    {
        MessageDisplayRecord display;
        display.DisplayText() = "ab";
        FillFont(display, c.font);
        const std::string name = std::string(c.profile->series->name) + " " + c.profile->version;
        EXPECT_EQ(c.stored, (Stored<CMessageDisplayFileRecord>(*c.profile, TYPE_MESSAGE_DISPLAY, display)))
            << name << " font " << c.font;
    }
}

TEST_F(MessageFonts450, AMessageSwitchOfTheOlderFormatMagnifiesEveryFontAndKeepsCodeEight)
{
    for (const FontCase& c : kCases)
    {
        MessageSwitchRecord messages;
        TextBlockRecord entry;
        entry.EntryText() = "ab";
        messages.m_Entries.Add(entry);
        FillFont(messages, c.font);
        const std::string name = std::string(c.profile->series->name) + " " + c.profile->version;
        EXPECT_EQ(c.stored, (Stored<CMessageSwitchFileRecord>(*c.profile, TYPE_MESSAGE_SWITCH, messages)))
            << name << " font " << c.font;
    }
}

// Read back, a 4.50 record takes both magnifications from its bytes whatever its font type; the editor's
// size stays as it was.
TEST_F(MessageFonts450, AStoredSizeFontIsReadByItsMagnificationsInTheOlderFormat)
{
    for (const FormatProfile* profile : {&ser450::kSeva450Profile, &kSeva470Profile})
    {
        MessageDisplayRecord display;
        display.DisplayText() = "ab";
        FillFont(display, kSizeFont);
        std::unique_ptr<CFileRecord> made(profile->records.makeRecord(TYPE_MESSAGE_DISPLAY, 0));
        made->SetProfile(*profile);
        auto& record = dynamic_cast<CMessageDisplayFileRecord&>(*made);
        record.FromEditorObject(display);
        record.m_Body.m_VerticalScale = 4;
        record.m_Body.m_HorizontalScale = 5;
        MessageDisplayRecord back;
        MagnifyX(back) = MagnifyY(back) = 1;
        OutlineFontSize(back) = 12;
        record.ToEditorObject(back);
        const bool older = profile != &kSeva470Profile;
        EXPECT_EQ(older ? 5u : 1u, static_cast<uint32_t>(MagnifyX(back))) << profile->version;
        EXPECT_EQ(older ? 4u : 1u, static_cast<uint32_t>(MagnifyY(back))) << profile->version;
        EXPECT_EQ(older ? 12 : 5, static_cast<int>(OutlineFontSize(back))) << profile->version;
    }
}
} // namespace MessageFonts450Test
