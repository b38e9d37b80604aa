// The screen-object record bases: defaults of each level, copies that carry every level's texts,
// lists and sub-records (and only the level asked for), the font record, and the type table.
#include "Records/ScreenObjects/ScreenObjectRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// A data part whose every level holds values that differ from the defaults.
void FillAllLevels(DataPartsRecord& record)
{
    record.m_Objects.InsertAt(new CObjectGroupItem(501, 7, "first"), 0, -1);
    record.m_Objects.InsertAt(new CObjectGroupItem(502, 8, "second"), 0, -1);
    record.m_OwnerKey = 11;
    record.m_Operation = 171;
    record.m_Text = "request";
    record.m_TypeCode = 507;
    record.m_EndPoint = CPoint(30, 40);
    record.FigureRecord::m_field11 = {"figure a", "figure b"};
    record.m_CheckOption = 1;
    record.m_Colour2 = 0x123456;
    record.m_Number = 123;
    record.m_KindName = "NumInput";
    record.m_Font.m_StyleName = "Bold";
    record.m_Font.m_LogFont.lfHeight = -24;
    record.m_SecondFont.m_FontSize = {5, 6};
    record.m_Comment = "comment";
    record.m_ReferenceHandle = 99;
    record.m_Trigger.m_Note = "trigger";
    record.m_Trigger.m_ConditionKind = 3;
    record.PartsRecord::m_ConditionTexts = {"parts a", "parts b"};
    record.PartsRecord::m_ConditionTagHandles[0].Add(1);
    record.PartsRecord::m_ConditionTagHandles[1].Add(2);
    record.PartsRecord::m_ConditionTagHandles[1].Add(3);
    record.DataPartsRecord::m_TagTexts = {"data a", "data b", "data c"};
    record.DataPartsRecord::m_field5 = "data d";
    record.DataPartsRecord::m_field12 = "data e";
    record.m_LimitA.m_TitleText = "limit a";
    record.m_LimitB.m_TitleText = "limit b";
    record.m_LimitB.m_TotalDigits = 1;
    record.m_LimitB.m_DecimalDigits = 2;
    record.DataPartsRecord::m_Scale1LabelColor = 16;
    record.DataPartsRecord::m_ScaleFontPointSize = 9;
    record.DataPartsRecord::m_ScaleFontKind = 9;
}

void ExpectAllLevels(const DataPartsRecord& record)
{
    ASSERT_EQ(record.m_Objects.GetItemCount(), 2);
    CObjectGroupItem item;
    ASSERT_TRUE(record.m_Objects.GetAt(1, item));
    EXPECT_EQ(item.GetReference(), 502u);
    EXPECT_EQ(item.GetName(), CString("second"));
    EXPECT_EQ(record.m_OwnerKey, 11u);
    EXPECT_EQ(record.m_Operation, 171u);
    EXPECT_EQ(record.m_Text, CString("request"));
    EXPECT_EQ(record.m_TypeCode, 507);
    EXPECT_EQ(record.m_EndPoint, CPoint(30, 40));
    EXPECT_EQ(record.FigureRecord::m_field11[1], CString("figure b"));
    EXPECT_EQ(record.m_CheckOption, 1u);
    EXPECT_EQ(record.m_Colour2, 0x123456u);
    EXPECT_EQ(record.m_Number, 123);
    EXPECT_EQ(record.m_KindName, CString("NumInput"));
    EXPECT_EQ(record.m_Font.m_StyleName, CString("Bold"));
    EXPECT_EQ(record.m_Font.m_LogFont.lfHeight, -24);
    EXPECT_EQ(record.m_SecondFont.m_FontSize.cy, 6);
    EXPECT_EQ(record.m_Comment, CString("comment"));
    EXPECT_EQ(record.m_ReferenceHandle, 99u);
    EXPECT_EQ(record.m_Trigger.m_Note, CString("trigger"));
    EXPECT_EQ(record.m_Trigger.m_ConditionKind, 3u);
    EXPECT_EQ(record.PartsRecord::m_ConditionTexts[1], CString("parts b"));
    ASSERT_EQ(record.PartsRecord::m_ConditionTagHandles[1].GetSize(), 2);
    EXPECT_EQ(record.PartsRecord::m_ConditionTagHandles[1][1], 3u);
    EXPECT_EQ(record.PartsRecord::m_ConditionTagHandles[0][0], 1u);
    EXPECT_EQ(record.DataPartsRecord::m_TagTexts[2], CString("data c"));
    EXPECT_EQ(record.DataPartsRecord::m_field5, CString("data d"));
    EXPECT_EQ(record.DataPartsRecord::m_field12, CString("data e"));
    EXPECT_EQ(record.m_LimitA.m_TitleText, CString("limit a"));
    EXPECT_EQ(record.m_LimitB.m_TitleText, CString("limit b"));
    EXPECT_EQ(record.m_LimitB.m_TotalDigits, 1);
    EXPECT_EQ(record.m_LimitB.m_DecimalDigits, 2);
    EXPECT_EQ(record.DataPartsRecord::m_Scale1LabelColor, 16u);
    EXPECT_EQ(record.DataPartsRecord::m_ScaleFontPointSize, 9);
    EXPECT_EQ(record.DataPartsRecord::m_ScaleFontKind, 9);
}
} // namespace

TEST(ScreenObjectRecord, DefaultsOfEachLevel)
{
    ButtonPartsRecord button;
    DataPartsRecord data;
    const PartsRecord* levels[] = {&button, &data};
    for (const PartsRecord* record : levels)
    {
        EXPECT_EQ(record->m_Objects.GetItemCount(), 0);
        EXPECT_EQ(record->m_TypeCode, -1);
        EXPECT_EQ(record->m_StartPoint, CPoint(0, 0));
        EXPECT_EQ(record->FigureRecord::m_StartPageIndex, -1);
        EXPECT_EQ(record->FigureRecord::m_field7, -1);
        EXPECT_EQ(record->FigureRecord::m_field8, 3u);
        EXPECT_EQ(record->m_SnapPending, -1);
        EXPECT_EQ(record->m_SetValueWord, 0xFFFF);
        EXPECT_EQ(record->m_AppearanceMode, -1);
        EXPECT_EQ(record->m_Colour1, 0xFFFFFFu);
        EXPECT_EQ(record->m_Colour3, 0xFFFFFFu);
        EXPECT_EQ(record->PartAppearanceRecord::m_OnColour2, 0u);
        EXPECT_EQ(record->PartAppearanceRecord::m_OnFillPattern, 1u);
        EXPECT_EQ(record->PartAppearanceRecord::m_CommonAddressMode, -1);
        EXPECT_TRUE(record->m_KindName.IsEmpty());
        const std::array<uint32_t, 7> fontWords = {record->m_FontNumber, record->m_FontSizeCode, record->m_StyleWord,
                                                   record->m_HorizontalMagnification, record->m_VerticalMagnification,
                                                   record->m_VerticalTextFlag, record->PartsRecord::m_MessageOption};
        EXPECT_EQ(fontWords, (std::array<uint32_t, 7>{0, 0, 1, 1, 1, 0, 0}));
        EXPECT_EQ(record->PartsRecord::m_MessageOptionValue, 3);
        EXPECT_EQ(record->PartsRecord::m_TextSize, 8);
        EXPECT_EQ(record->PartsRecord::m_LabelByte, 1);
        EXPECT_EQ(record->PartsRecord::m_OperationKind, -1);
        EXPECT_EQ(record->PartsRecord::m_VerticalAlignment, 1u);
        EXPECT_EQ(record->m_TransientIndex, -1);
        EXPECT_EQ(record->m_Trigger.m_SecondConditionKind, 65u);
    }
    EXPECT_EQ(button.m_TextKindByte, 0);
    EXPECT_EQ(data.PartsRecord::m_TextKindByte, 1);
    EXPECT_EQ(button.PartsRecord::m_HorizontalAlignment, 1u);
    EXPECT_EQ(data.PartsRecord::m_HorizontalAlignment, 0u);
    EXPECT_EQ(button.m_ButtonColour, 0xFFFFFFu);
    EXPECT_EQ(data.DataPartsRecord::m_SecondColour, 0xFF0000u);
    EXPECT_EQ(data.DataPartsRecord::m_field13, (std::array<int32_t, 3>{0, 0, -1}));
    EXPECT_EQ(data.m_LimitA.m_TotalDigits, 6);
    EXPECT_EQ(data.m_LimitA.m_DecimalDigits, 3);
    EXPECT_EQ(data.m_LimitB.m_MajorDivisionCount, 1);
    EXPECT_EQ(data.m_LimitB.m_MinorDivisionCount, 1);
    EXPECT_EQ(data.DataPartsRecord::m_ScaleFontPointSize, 8);
    EXPECT_EQ(data.DataPartsRecord::m_ScaleFontKind, 0);
}

TEST(ScreenObjectRecord, CopyCarriesEveryLevelAndStaysIndependent)
{
    DataPartsRecord source;
    FillAllLevels(source);
    source.m_TransientIndex = 5;

    DataPartsRecord constructed(source);
    ExpectAllLevels(constructed);
    EXPECT_EQ(constructed.m_TransientIndex, -1) << "the copy constructor leaves the transient index at -1";

    DataPartsRecord assigned;
    assigned.m_TransientIndex = 8;
    assigned.CopyFrom(source);
    ExpectAllLevels(assigned);
    EXPECT_EQ(assigned.m_TransientIndex, 8) << "CopyFrom keeps the destination's transient index";

    source.m_Objects.RemoveAll();
    source.m_Text = "changed";
    source.m_Comment.Empty();
    source.PartsRecord::m_ConditionTagHandles[1].RemoveAll();
    source.m_Font.m_StyleName = "Italic";
    ExpectAllLevels(constructed);
}

TEST(ScreenObjectRecord, CopyOntoItselfChangesNothing)
{
    DataPartsRecord record;
    FillAllLevels(record);
    record.CopyFrom(record);
    ExpectAllLevels(record);
    const ScreenObjectRecord& root = record;
    record.ScreenObjectRecord::CopyFrom(root);
    ExpectAllLevels(record);
}

TEST(ScreenObjectRecord, FigureLevelCopyLeavesDeeperLevelsAlone)
{
    DataPartsRecord source;
    FillAllLevels(source);
    DataPartsRecord destination;
    FigureRecord& asFigure = destination;
    asFigure.CopyFrom(static_cast<const FigureRecord&>(source));

    EXPECT_EQ(destination.m_Objects.GetItemCount(), 2);
    EXPECT_EQ(destination.m_Text, CString("request"));
    EXPECT_EQ(destination.m_TypeCode, 507);
    EXPECT_EQ(destination.FigureRecord::m_field11[0], CString("figure a"));
    EXPECT_EQ(destination.m_Colour2, 0xFFFFFFu);
    EXPECT_TRUE(destination.m_KindName.IsEmpty());
    EXPECT_TRUE(destination.m_Comment.IsEmpty());
    EXPECT_EQ(destination.m_Font.m_StyleName, CString("Regular"));
    EXPECT_TRUE(destination.m_LimitA.m_TitleText.IsEmpty());
}

TEST(ScreenObjectRecord, ObjectListCopyHasItsOwnItemsAndSections)
{
    ScreenObjectRecord source;
    ObjectGroupLayout screen = {2, 0, 100, 1, 100, 99};
    source.m_Objects.SetLayout(screen);
    source.m_Objects.InsertAt(new CObjectGroupItem(200, 0, ""), 0, -1);
    source.m_Objects.InsertAt(new CObjectGroupItem(300, 0, ""), 1, -1);
    source.m_Objects.InsertAt(new CObjectGroupItem(201, 0, ""), 0, 0);
    source.m_Objects.m_UseCount = 4;

    ScreenObjectRecord copy(source);
    const CObjectGroupList& list = copy.m_Objects;
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetSectionCount(), 2u);
    EXPECT_EQ(list.GetSectionSize(0), 2);
    EXPECT_EQ(list.GetSectionStart(1), 2);
    EXPECT_EQ(list.m_GroupBeginRef, 100u);
    EXPECT_EQ(list.m_UseCount, 0u) << "the use count belongs to the list, not to its content";
    EXPECT_EQ(list.GetSize(), 4) << "the item array keeps its trailing null entry";
    EXPECT_EQ(list[3], nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(list[i], source.m_Objects[i]) << "item " << i << " is a new item";
    CObjectGroupItem item;
    ASSERT_TRUE(list.GetAt(0, item));
    EXPECT_EQ(item.GetReference(), 201u);
    EXPECT_FALSE(list.GetAt(3, item));
    EXPECT_FALSE(copy.m_Objects.InsertAt(new CObjectGroupItem(1, 0, ""), 0, 2))
        << "position = size is refused";
}

TEST(FontRecord, DefaultDescribesTenPixelArial)
{
    FontRecord font;
    const LOGFONTA& lf = font.m_LogFont;
    EXPECT_EQ(lf.lfHeight, -10);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfCharSet, 1);
    EXPECT_EQ(lf.lfOutPrecision, 2);
    EXPECT_EQ(lf.lfClipPrecision, 0);
    EXPECT_EQ(lf.lfQuality, 1);
    EXPECT_EQ(lf.lfPitchAndFamily, 1);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfFaceName[31], 0);
    EXPECT_EQ(font.m_StyleName, CString("Regular"));
    EXPECT_EQ(font.m_BitmapSize, 0);
    EXPECT_EQ(font.m_CharacterSpacing, 0);
    EXPECT_EQ(font.m_LineSpacing, 0);
    EXPECT_EQ(font.m_CodePage, -1);
    EXPECT_EQ(font.m_RegisterPending, 0);
}

TEST(FontRecord, DiffersAtAnyMember)
{
    FontRecord font;
    font.m_StyleName = "Bold";
    FontRecord copy(font);
    EXPECT_EQ(font.Differs(font), 0);
    EXPECT_EQ(font.Differs(copy), 0);

    struct Case
    {
        const char* name;
        void (*change)(FontRecord&);
    } cases[] = {
        {"style name case", [](FontRecord& f) { f.m_StyleName = "bold"; }},
        {"face name", [](FontRecord& f) { std::strcpy(f.m_LogFont.lfFaceName, "Arian"); }},
        {"byte after the face name", [](FontRecord& f) { f.m_LogFont.lfFaceName[20] = 'x'; }},
        {"8-bit value", [](FontRecord& f) { f.m_field3 = 1; }},
        {"size height", [](FontRecord& f) { f.m_FontSize.cy = 1; }},
        {"character spacing", [](FontRecord& f) { f.m_CharacterSpacing = 1; }},
        {"line spacing", [](FontRecord& f) { f.m_LineSpacing = 1; }},
        {"code page", [](FontRecord& f) { f.m_CodePage = 932; }},
        {"register-pending marker", [](FontRecord& f) { f.m_RegisterPending = 1; }},
    };
    for (const Case& c : cases)
    {
        FontRecord changed(font);
        c.change(changed);
        EXPECT_EQ(font.Differs(changed), 1) << c.name;
        EXPECT_EQ(changed.Differs(font), 1) << c.name;
    }
}

TEST(ScreenObjectTypes, EveryRowRoundTrips)
{
    int count = 0;
    const ScreenObjectType* types = GetScreenObjectTypes(count);
    ASSERT_EQ(count, 15 + 31);
    int figures = 0;
    for (int i = 0; i < count; ++i)
    {
        const ScreenObjectType& type = types[i];
        EXPECT_EQ(FindScreenObjectType(type.m_TypeCode), &type) << type.m_TypeCode;
        if (type.m_TypeCode <= 14)
        {
            ++figures;
            EXPECT_EQ(type.m_Level, ScreenObjectLevel::Figure) << type.m_TypeCode;
            EXPECT_EQ(KindOfTypeCode(type.m_TypeCode), nullptr) << type.m_TypeCode;
            continue;
        }
        ASSERT_NE(type.m_KindName, nullptr) << type.m_TypeCode;
        EXPECT_NE(type.m_Level, ScreenObjectLevel::Figure) << type.m_TypeCode;
        EXPECT_EQ(TypeCodeOfKind(KindOfTypeCode(type.m_TypeCode)), type.m_TypeCode) << type.m_KindName;
    }
    EXPECT_EQ(figures, 15);
}

TEST(ScreenObjectTypes, UnusedCodesAndUnknownKindsAreRefused)
{
    const int32_t unused[] = {-1, 15, 16, 66, 500, 525, 527, 528, 529, 532, 533, 537, 540, 542, 544};
    for (int32_t code : unused)
    {
        EXPECT_EQ(FindScreenObjectType(code), nullptr) << code;
        EXPECT_EQ(KindOfTypeCode(code), nullptr) << code;
    }
    EXPECT_EQ(TypeCodeOfKind("bitbutton"), -1) << "kinds compare case-sensitively";
    EXPECT_EQ(TypeCodeOfKind(""), -1);
    EXPECT_EQ(TypeCodeOfKind(nullptr), -1);
    EXPECT_EQ(TypeCodeOfKind("MultiFunctionCommand"), 536);
}
