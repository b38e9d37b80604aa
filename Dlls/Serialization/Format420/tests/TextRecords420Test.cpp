// The font steps of the 4.20 numeric display and input, character input, calendar and multi lamp, the button's
// label place in a size font and the picture display's interval mode, each through a record the series'
// 4.20 documents make: the Seva records keep the editor's font type or kind and store a size font's
// size in the group's last byte (0 before it); the Rask 4.20 records keep the 4.10 font type 1 and the
// magnification codes. The interval mode is format 4.20's in both series.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "CUsedTagSet.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CCalendarFileRecord.h"
#include "Format410/Records/CChrInputFileRecord.h"
#include "Format410/Records/CMessageDisplayFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CMultiLampFileRecord.h"
#include "Format410/Records/CNumDisplayFileRecord.h"
#include "Format410/Records/CNumInputFileRecord.h"
#include "Format410/Records/CPictureDisplayFileRecord.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records410.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace TextRecords420Test
{
constexpr uint8_t kFontSize = 20;
constexpr int32_t kUntouchedCode = 4;
constexpr uint8_t kUntouchedSize = 8;

template <class Record> std::unique_ptr<Record> Made(const SerializerSeries& series, int32_t typeCode)
{
    CFileRecord* made = ser420::Format420Documents(series).CreateRecord(typeCode, 0);
    auto* record = dynamic_cast<Record*>(made);
    if (record == nullptr)
        delete made;
    return std::unique_ptr<Record>(record);
}

// The editor's codes and size a load leaves or overwrites.
void Prefill(PartsRecord& part)
{
    MagnifyY(part) = kUntouchedCode;
    MagnifyX(part) = kUntouchedCode;
    OutlineFontSize(part) = kUntouchedSize;
}

void Place(PartsRecord& part)
{
    part.m_StartPoint = CPoint(10, 20);
    part.m_EndPoint = CPoint(69, 59);
    Font1(part) = 2;
    Font2(part) = 1;
}

struct FontCase
{
    const char* name;
    const SerializerSeries* series;
    uint8_t editorType;            // the editor's font kind or type
    int32_t second, first;         // the editor's magnification codes
    uint8_t storedType, storedSecond, storedFirst;
    bool readsSize;                // the load gives the size and leaves the codes
};

// Where a kind keeps its font: the editor's font type or kind, and the record's stored type and two
// magnification bytes.
template <class Record, class Editor> struct FontKind
{
    int32_t typeCode;
    uint8_t& (*editorType)(Editor&);
    std::array<uint8_t, 3> (*stored)(const Record&);
};

class TextRecords420 : public ::testing::Test
{
protected:
    // Stores the case's editor values, then loads them into an editor of other values: the Seva
    // records give back the stored type when typeBack is set, the Rask ones leave the editor's.
    template <class Record, class Editor>
    void Check(const FontKind<Record, Editor>& kind, const FontCase& c, bool typeBack)
    {
        SCOPED_TRACE(c.name);
        auto record = Made<Record>(*c.series, kind.typeCode);
        ASSERT_NE(nullptr, record);
        Editor editor;
        Place(editor);
        kind.editorType(editor) = c.editorType;
        MagnifyY(editor) = c.second;
        MagnifyX(editor) = c.first;
        OutlineFontSize(editor) = kFontSize;
        record->FromEditorObject(editor);
        EXPECT_EQ((std::array<uint8_t, 3>{c.storedType, c.storedSecond, c.storedFirst}), kind.stored(*record));

        Editor back;
        Prefill(back);
        kind.editorType(back) = 7;
        m_services.m_fontTypesAsked.clear();
        record->ToEditorObject(back);
        if (typeBack)
        {
            EXPECT_EQ(c.series == &kSevaSerializerSeries ? c.storedType : 7, kind.editorType(back));
        }
        EXPECT_EQ(c.readsSize ? kFontSize : kUntouchedSize, OutlineFontSize(back));
        EXPECT_EQ(c.readsSize ? kUntouchedCode : c.storedSecond, MagnifyY(back));
        EXPECT_EQ(c.readsSize ? kUntouchedCode : c.storedFirst, MagnifyX(back));
        EXPECT_EQ(c.storedType, kind.stored(*record)[0]) << "the load changes no byte";
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
};

uint8_t& DisplayFontKind(NumDisplayRecord& editor)
{
    return PartFontCode(editor);
}
uint8_t& InputFontType(NumInputRecord& editor)
{
    return NumInputFields::FontCode(editor);
}
uint8_t& CharacterFontType(ChrInputRecord& editor)
{
    return ChrInputFields::FontCode(editor);
}
uint8_t& CalendarFontType(CalendarRecord& editor)
{
    return PartFontCode(editor);
}

const FontKind<ser410::CNumDisplayFileRecord, NumDisplayRecord> kNumDisplay = {
    515, &DisplayFontKind, [](const ser410::CNumDisplayFileRecord& r)
    { return std::array<uint8_t, 3>{r.m_Body.m_FontCode, r.m_Body.m_VerticalScale, r.m_Body.m_HorizontalScale}; }};
const FontKind<ser410::CNumInputFileRecord, NumInputRecord> kNumInput = {
    507, &InputFontType, [](const ser410::CNumInputFileRecord& r)
    { return std::array<uint8_t, 3>{r.m_Setting.m_FontCode, r.m_Setting.m_VerticalScale, r.m_Setting.m_HorizontalScale}; }};
const FontKind<ser410::CChrInputFileRecord, ChrInputRecord> kChrInput = {
    508, &CharacterFontType, [](const ser410::CChrInputFileRecord& r)
    { return std::array<uint8_t, 3>{r.m_Setting.m_FontCode, r.m_Setting.m_VerticalScale, r.m_Setting.m_HorizontalScale}; }};
const FontKind<ser410::CCalendarFileRecord, CalendarRecord> kCalendar = {
    520, &CalendarFontType, [](const ser410::CCalendarFileRecord& r)
    { return std::array<uint8_t, 3>{r.m_Display.m_FontCode, r.m_Display.m_VerticalScale, r.m_Display.m_HorizontalScale}; }};

// Font kind 1 is drawn with magnifications; any other kind is a size font.
TEST_F(TextRecords420, TheNumericDisplayKeepsItsFontKindBySeries)
{
    const FontCase cases[] = {
        {"SevaSizeFont", &kSevaSerializerSeries, 0, 2, 3, 0, 0, kFontSize, true},
        {"SevaFontKind2", &kSevaSerializerSeries, 2, 3, 3, 2, 0, kFontSize, true},
        {"SevaMagnified", &kSevaSerializerSeries, 1, 2, 5, 1, 2, 1, false},
        {"RaskWritesKind1AndCodes", &kRaskSerializerSeries, 0, 2, 3, 1, 2, 3, false},
    };
    for (const FontCase& c : cases)
        Check(kNumDisplay, c, true);
}

// The size fonts of the numeric input are 34, 50 and 66; the font manager is asked with the stored font
// type, whose size choice a request of no type would lose.
TEST_F(TextRecords420, TheNumericInputKeepsItsFontTypeBySeriesAndAsksItsFontWithIt)
{
    const FontCase cases[] = {
        {"SevaFont66", &kSevaSerializerSeries, 66, 2, 3, 66, 0, kFontSize, true},
        {"SevaFont34", &kSevaSerializerSeries, 34, 2, 3, 34, 0, kFontSize, true},
        {"SevaMagnified", &kSevaSerializerSeries, 1, 2, 5, 1, 2, 1, false},
        {"RaskWritesType1AndCodes", &kRaskSerializerSeries, 66, 2, 3, 1, 2, 3, false},
    };
    for (const FontCase& c : cases)
    {
        Check(kNumInput, c, true);
        ASSERT_FALSE(m_services.m_fontTypesAsked.empty());
        EXPECT_EQ(c.storedType, m_services.m_fontTypesAsked.back());
    }
}

// The character input's size fonts are 34 and 50 of its own font type; 66 is magnified.
TEST_F(TextRecords420, TheCharacterInputStoresASizeFontsSizeBySeries)
{
    const FontCase cases[] = {
        {"SevaFont50", &kSevaSerializerSeries, 50, 2, 3, 50, 0, kFontSize, true},
        {"SevaFont66IsMagnified", &kSevaSerializerSeries, 66, 2, 3, 66, 2, 3, false},
        {"SevaCode5NotStored", &kSevaSerializerSeries, 34, 2, 5, 34, 0, kFontSize, true},
        {"RaskFont50IsMagnified", &kRaskSerializerSeries, 50, 2, 3, 50, 2, 3, false},
    };
    for (const FontCase& c : cases)
        Check(kChrInput, c, false);
}

// The calendar's font type 1 is magnified, any other a size font; the Seva calendar keeps its design
// kinds 1, which no conversion reads, the Rask one 0.
TEST_F(TextRecords420, TheCalendarKeepsItsFontTypeBySeries)
{
    const FontCase cases[] = {
        {"SevaFont34", &kSevaSerializerSeries, 34, 2, 3, 34, 0, kFontSize, true},
        {"SevaMagnified", &kSevaSerializerSeries, 1, 8, 7, 1, 8, 1, false},
        {"RaskWritesType1AndCodes", &kRaskSerializerSeries, 34, 2, 3, 1, 2, 3, false},
    };
    for (const FontCase& c : cases)
    {
        Check(kCalendar, c, false);
        auto record = Made<ser410::CCalendarFileRecord>(*c.series, 520);
        CalendarRecord editor;
        Place(editor);
        record->FromEditorObject(editor);
        const uint8_t designKind = c.series == &kSevaSerializerSeries ? 1 : 0;
        EXPECT_EQ(designKind, record->m_Design.m_DesignKind1);
        EXPECT_EQ(designKind, record->m_Design.m_DesignKind2);
    }
}

// The multi lamp's size fonts are 34 and 50 of the font manager's answer (66 is magnified), and its
// Windows-font label (font type 16) stores 255 in both bytes, read back as code 1: in the Seva lamp
// alone.
TEST_F(TextRecords420, TheMultiLampStoresASizeFontsSizeBySeries)
{
    constexpr uint32_t kPanelFont = 3;
    constexpr size_t kSecondByte = 54, kFirstByte = 55;
    const struct
    {
        const char* name;
        const SerializerSeries* series;
        uint8_t fontType;
        uint8_t storedSecond, storedFirst;
        bool readsSize;
    } cases[] = {
        {"SevaFont34", &kSevaSerializerSeries, 34, 0, kFontSize, true},
        {"SevaFont66IsMagnified", &kSevaSerializerSeries, 66, 2, 1, false},
        {"SevaWindowsFont", &kSevaSerializerSeries, 16, 255, 255, false},
        {"RaskFont34IsMagnified", &kRaskSerializerSeries, 34, 2, 1, false},
        {"RaskWindowsFontIsMagnified", &kRaskSerializerSeries, 16, 2, 1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_services.m_typeOfFont = {{kPanelFont, c.fontType}};
        m_services.m_fontOfType = {{c.fontType, kPanelFont}};
        auto record = Made<ser410::CMultiLampFileRecord>(*c.series, 534);
        ASSERT_NE(nullptr, record);
        MultiLampRecord editor;
        editor.m_StartPoint = CPoint(0, 0);
        editor.m_EndPoint = CPoint(99, 39);
        MultiLampEditorFields::TextFontNumber(editor) = kPanelFont;
        editor.HeightScale() = 2;
        editor.WidthScale() = 5;
        editor.PartsRecord::m_TextSize = kFontSize;
        LampStateRecord state;
        MultiLampEditorFields::StateText(state) = "On";
        editor.m_StateTexts.Add(state);
        editor.m_StateCount = 1;
        record->FromEditorObject(editor);
        EXPECT_EQ(c.storedSecond, record->m_Display[kSecondByte]);
        EXPECT_EQ(c.storedFirst, record->m_Display[kFirstByte]);

        MultiLampRecord back;
        back.HeightScale() = kUntouchedCode;
        back.WidthScale() = kUntouchedCode;
        back.PartsRecord::m_TextSize = kUntouchedSize;
        record->ToEditorObject(back);
        const auto read = [](uint8_t stored) { return stored == 255 ? 1 : static_cast<int32_t>(stored); };
        EXPECT_EQ(c.readsSize ? kFontSize : kUntouchedSize, back.PartsRecord::m_TextSize);
        EXPECT_EQ(c.readsSize ? kUntouchedCode : read(c.storedSecond), static_cast<int32_t>(back.HeightScale()));
        EXPECT_EQ(c.readsSize ? kUntouchedCode : read(c.storedFirst), static_cast<int32_t>(back.WidthScale()));
    }
}

// The message display takes the later formats' font step, whose size fonts are the series row's: 34
// and 50 of the font manager's answer in the Seva display, none in the Rask one.
TEST_F(TextRecords420, TheMessageDisplayStoresASizeFontsSizeBySeries)
{
    constexpr int32_t kPanelFont = 3;
    for (const SerializerSeries* series : {&kSevaSerializerSeries, &kRaskSerializerSeries})
    {
        SCOPED_TRACE(series->name);
        m_services.m_typeOfFont = {{kPanelFont, 50}};
        m_services.m_fontOfType = {{50, kPanelFont}};
        auto record = Made<ser410::CMessageDisplayFileRecord>(*series, 511);
        ASSERT_NE(nullptr, record);
        MessageDisplayRecord editor;
        Place(editor);
        Font1(editor) = kPanelFont;
        MagnifyY(editor) = 2;
        MagnifyX(editor) = 3;
        OutlineFontSize(editor) = kFontSize;
        record->FromEditorObject(editor);
        const bool seva = series == &kSevaSerializerSeries;
        EXPECT_EQ(seva ? 0 : 2, record->m_Body.m_VerticalScale);
        EXPECT_EQ(seva ? kFontSize : 3, record->m_Body.m_HorizontalScale);

        MessageDisplayRecord back;
        Prefill(back);
        record->ToEditorObject(back);
        EXPECT_EQ(seva ? kFontSize : kUntouchedSize, OutlineFontSize(back));
        EXPECT_EQ(seva ? kUntouchedCode : 2, MagnifyY(back));
        EXPECT_EQ(seva ? kUntouchedCode : 3, MagnifyX(back));
    }
}

// The Seva message parts start and store both design kinds 1, the Rask ones 0; either way the design
// comes from the design lists, so a load gives the same design in both series.
template <class Record, class Editor, class BodyMember> void CheckMessageDesignKinds(int32_t typeCode, BodyMember body)
{
    int32_t loadedDesign[2] = {};
    for (const SerializerSeries* series : {&kSevaSerializerSeries, &kRaskSerializerSeries})
    {
        SCOPED_TRACE(series->name);
        const bool seva = series == &kSevaSerializerSeries;
        const uint8_t kind = seva ? 1 : 0;
        auto record = Made<Record>(*series, typeCode);
        ASSERT_NE(nullptr, record);
        EXPECT_EQ((std::array<uint8_t, 2>{kind, kind}),
                  (std::array<uint8_t, 2>{((*record).*body).m_DesignKind1, ((*record).*body).m_DesignKind2}));
        Editor editor;
        Place(editor);
        DesignType(editor) = 2;
        record->FromEditorObject(editor);
        EXPECT_EQ((std::array<uint8_t, 2>{kind, kind}),
                  (std::array<uint8_t, 2>{((*record).*body).m_DesignKind1, ((*record).*body).m_DesignKind2}));
        Editor back;
        Prefill(back);
        DesignType(back) = 7;
        record->ToEditorObject(back);
        loadedDesign[seva ? 0 : 1] = DesignType(back);
    }
    EXPECT_EQ(0, loadedDesign[0]) << "a stored part loads as a design of the lists";
    EXPECT_EQ(loadedDesign[1], loadedDesign[0]);
}

TEST_F(TextRecords420, TheMessagePartsKeepTheirDesignKindsBySeries)
{
    {
        SCOPED_TRACE("MessageDisplay");
        CheckMessageDesignKinds<ser410::CMessageDisplayFileRecord, MessageDisplayRecord>(
            511, &ser410::CMessageDisplayFileRecord::m_Body);
    }
    {
        SCOPED_TRACE("MessageSwitch");
        CheckMessageDesignKinds<ser410::CMessageSwitchFileRecord, MessageSwitchRecord>(
            512, &ser410::CMessageSwitchFileRecord::m_Body);
    }
}

// A label of two lines of 2 and 3 characters in a dot font of size 8 on a button 60 dots wide and 40
// high, centred on its text both ways: 3 x 8 wide, 2 x 8 x 2 high, whatever the magnification bytes.
TEST_F(TextRecords420, ASevaButtonPlacesADotFontLabelByItsSize)
{
    constexpr int32_t kPanelFont = 3;
    for (const uint8_t fontType : {uint8_t{34}, uint8_t{66}})
    {
        SCOPED_TRACE(fontType);
        m_services.m_typeOfFont = {{kPanelFont, fontType}};
        m_services.m_fontOfType = {{fontType, kPanelFont}};
        ButtonPartsRecord editor;
        editor.m_TypeCode = 501;
        editor.m_StartPoint = CPoint(0, 0);
        editor.m_EndPoint = CPoint(59, 39);
        editor.PanelFontNumber() = kPanelFont;
        editor.m_OffStateText = "ab\r\nabc";
        ButtonEditorFields::MagnificationY(editor) = 2;
        ButtonEditorFields::MagnificationX(editor) = 2;
        ButtonEditorFields::FontHeight(editor) = 8;
        ButtonEditorFields::HorizontalAlignment(editor) = 5;
        ButtonEditorFields::VerticalAlignment(editor) = 8;
        Button410 record;
        record.SetScreenKind(0);
        record.SetProfile(ser420::kSeva420Profile);
        record.FromEditorObject(editor);
        // 66 keeps its magnification codes, and its text is as wide as the second byte says
        const uint8_t size = fontType == 34 ? 8 : 2;
        EXPECT_EQ(size, record.m_ButtonLabelBlock.m_HorizontalScale);
        EXPECT_EQ((59 - 3 * size) / 2, record.m_ButtonLabelBlock.m_TextX);
        EXPECT_EQ((39 - 2 * size * 2) / 2, record.m_ButtonLabelBlock.m_TextY);
    }
}

TEST_F(TextRecords420, BothSeriesStoreTheIntervalOfAnAnimatedPictureDisplay)
{
    for (const SerializerSeries* series : {&kSevaSerializerSeries, &kRaskSerializerSeries})
    {
        SCOPED_TRACE(series->name);
        auto record = Made<ser410::CPictureDisplayFileRecord>(*series, 510);
        ASSERT_NE(nullptr, record);
        PictureDisplayRecord editor;
        editor.m_StartPoint = CPoint(10, 20);
        editor.m_EndPoint = CPoint(49, 39);
        editor.SwitchingMode() = 2;
        editor.Interval() = 5;
        record->FromEditorObject(editor);
        EXPECT_EQ(2, record->m_Pictures.m_SwitchingMode);
        const UsedTagEntry& interval = record->m_SwitchingRef;
        EXPECT_EQ(50, interval.m_DeviceNumber);
        EXPECT_EQ(0, interval.m_StationNumber);
        EXPECT_EQ(0, interval.m_BitNumber);
        EXPECT_EQ(0, interval.m_Reserved);
        EXPECT_EQ(5u, editor.Interval());
        EXPECT_EQ(0x11, record->m_Geometry.m_Flags);

        record->m_SwitchingRef.m_DeviceNumber = 59;
        PictureDisplayRecord back;
        record->ToEditorObject(back);
        EXPECT_EQ(2u, back.SwitchingMode());
        EXPECT_EQ(5u, back.Interval());

        // the interval names no address; the same bytes as a selection address would
        CUsedTagSet animated;
        record->CollectUsedTagRefs(animated);
        record->m_Pictures.m_SwitchingMode = 0;
        CUsedTagSet selected;
        record->CollectUsedTagRefs(selected);
        EXPECT_EQ(animated.GetCount() + 1, selected.GetCount());
    }
}
} // namespace TextRecords420Test
