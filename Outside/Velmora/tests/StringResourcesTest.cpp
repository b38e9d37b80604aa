// The string resources as other components use them: the built "PLUGINS\Velmora.dll" loaded into a
// process that owns a slot table and a hub, every text fetched through slot 15. The tables are checked
// directly against the list of text numbers the code uses.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "CString.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "StringTables.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "Contracts/ProjectManager/ScreenWarningTexts.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "Contracts/ResourceLibrary/TableStringIds.h"

namespace StringResourcesTests
{

std::string VelmoraPath()
{
    return InstalledFile("PLUGINS\\Velmora.dll");
}

CString Fetch(UINT message, UINT number, LRESULT* answer = nullptr)
{
    CString text;
    LRESULT result = SendToSlot(SLOT_STRING_RESOURCES, message, number, reinterpret_cast<LPARAM>(&text));
    if (answer != nullptr)
        *answer = result;
    return text;
}

class StringResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(VelmoraPath().c_str());
        ASSERT_NE(m_library, nullptr) << VelmoraPath();
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(StringResourcesTest, LoadingRegistersSlot15AndFreeingEmptiesIt)
{
    HWND window = GetSlotWindow(SLOT_STRING_RESOURCES);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_IS_READY, 0, 0), 0);

    AfxFreeLibrary(m_library);
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_STRING_RESOURCES), nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_IS_READY, 0, 0), 0);
}

// Texts whose wording callers rely on: the separator joined into paths, the formats filled by one
// argument, the reserved names the hub matches.
TEST_F(StringResourcesTest, TextsCallersRelyOn)
{
    LRESULT answer = 0;
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_PATH_SEPARATOR, &answer), "\\");
    EXPECT_EQ(answer, 1);
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_RESERVED_BIT_BUTTON), "BitButton");
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_RESERVED_POTENTIOMETER), "PotentioMeter");

    CString path;
    path.Format(Fetch(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_PROJECT_OPEN_FAILED), "C:\\Projects\\Line1.SVA");
    EXPECT_NE(path.Find("C:\\Projects\\Line1.SVA"), -1) << path;
    CString question;
    question.Format(Fetch(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_STOP_ONLINE_MODE),
                    static_cast<LPCSTR>(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_CMD_NEW_PROJECT)));
    EXPECT_NE(question.Find("\"New Project\""), -1) << question;
    CString count;
    count.Format(Fetch(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_CAPACITY_WARNING), 120);
    EXPECT_NE(count.Find("120"), -1) << count;

    EXPECT_FALSE(Fetch(WM_STR_GET_TEXT3, TXT3_PANEL_REFUSES_FILE, &answer).IsEmpty());
    EXPECT_EQ(answer, 1);

    // The device manager's texts: the answers of its address checks and the symbol of filter kind 11.
    EXPECT_FALSE(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_DM_BAD_STATION_SHAPE).IsEmpty());
    EXPECT_FALSE(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_DM_STATION_OUT_OF_RANGE).IsEmpty());
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_DM_FILTER_DEVICE_SYMBOL), "PD");
}

// Each request reads its own table: a number known to one table is unknown to the others.
TEST_F(StringResourcesTest, ReportTextsAndKeyNamesComeThroughTheSlot)
{
    LRESULT answer = 0;
    EXPECT_EQ(Fetch(WM_STR_GET_PRINT_TEXT, 100, &answer), "Yes");
    EXPECT_EQ(answer, 1);
    // the key labels: a character key's byte in hexadecimal, a word key's word
    EXPECT_EQ(Fetch(WM_STR_GET_MESSAGE_TEXT, 65290), "0x30");
    EXPECT_EQ(Fetch(WM_STR_GET_MESSAGE_TEXT, 65535), "0xFF");
    EXPECT_EQ(Fetch(WM_STR_GET_MESSAGE_TEXT, 1121 + 64267), "Enter");
    EXPECT_TRUE(Fetch(WM_STR_GET_PRINT_TEXT, 17, &answer).IsEmpty());
    EXPECT_EQ(answer, 0);
}

// The report's formats take exactly the arguments their callers pass.
TEST(StringTablesTest, ReportFormatsHoldTheirCallersConversions)
{
    const struct
    {
        uint32_t number;
        const char* conversion;
    } formats[] = {{15001, "%s"}, {518, "%d"}, {1009, "%d"}, {10005, "%d"}, {12012, "%d"}};
    for (const auto& format : formats)
    {
        const std::string text = LookUpText(kPrintTexts, format.number);
        EXPECT_EQ(text.find('%'), text.find(format.conversion)) << format.number;
        EXPECT_EQ(text.find('%', text.find('%') + 1), std::string::npos) << format.number;
    }
}

// The conversion letters of a format in their order ("%d: %s" gives "ds"); "%%" is no conversion.
std::string ConversionsOf(const std::string& text)
{
    std::string letters;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
    {
        if (at + 1 < text.size() && text[at + 1] != '%')
            letters += text[at + 1];
    }
    return letters;
}

// The formats with several arguments take them in the order their callers pass them.
TEST(StringTablesTest, ReportFormatsWithSeveralArgumentsTakeThemInTheCallersOrder)
{
    const struct
    {
        uint32_t number;
        const char* conversions;
    } formats[] = {{524, "dsssss"}, {530, "dds"}, {537, "dss"}, {10007, "sdssdd"}};
    for (const auto& format : formats)
        EXPECT_EQ(ConversionsOf(LookUpText(kPrintTexts, format.number)), format.conversions) << format.number;
}

TEST_F(StringResourcesTest, UnknownNumberLeavesTheTextEmpty)
{
    const struct
    {
        UINT message;
        UINT number;
    } cases[] = {
        {WM_STR_GET_UI_TEXT, 0},
        {WM_STR_GET_UI_TEXT, 99999},
        {WM_STR_GET_UI_TEXT, TXT_MSG_STOP_ONLINE_MODE},
        {WM_STR_GET_MESSAGE_TEXT, 0},
        {WM_STR_GET_MESSAGE_TEXT, 40000},
        {WM_STR_GET_TEXT3, TXT_MSG_SAVE_CHANGES},
    };
    for (const auto& c : cases)
    {
        LRESULT answer = -1;
        EXPECT_TRUE(Fetch(c.message, c.number, &answer).IsEmpty()) << c.message << " " << c.number;
        EXPECT_EQ(answer, 0) << c.message << " " << c.number;
    }
    // A null text is refused, not written through.
    EXPECT_EQ(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_PATH_SEPARATOR, 0), 0);
}

// Without the library the slot is empty and a fetched text stays as the caller preset it.
TEST(StringResourcesSlotTest, EmptySlotLeavesTheTextAlone)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CString text("preset");
    EXPECT_EQ(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_PATH_SEPARATOR,
                         reinterpret_cast<LPARAM>(&text)),
              0);
    EXPECT_STREQ(text, "preset");
    EXPECT_EQ(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_IS_READY, 0, 0), 0);
}

struct NumberedText
{
    const char* name;
    unsigned number;
};

#define VQ_NUMBERED_TEXT(name, number) {#name, number},
const NumberedText kUsedUiTexts[] = {VQ_UI_TEXTS(VQ_NUMBERED_TEXT)};
const NumberedText kUsedMessageTexts[] = {VQ_MESSAGE_TEXTS(VQ_NUMBERED_TEXT)};
const NumberedText kUsedTexts3[] = {VQ_TEXTS3(VQ_NUMBERED_TEXT)};
const NumberedText kToolBoxTexts[] = {VQ_TOOLBOX_UI_TEXTS(VQ_NUMBERED_TEXT)};
#undef VQ_NUMBERED_TEXT

template <size_t N> void ExpectEveryNumberHasAText(const TextTable& table, const NumberedText (&used)[N])
{
    for (const NumberedText& entry : used)
    {
        const char* text = LookUpText(table, entry.number);
        EXPECT_TRUE(text != nullptr && *text != '\0')
            << entry.name << " (" << entry.number << ") has no text";
    }
}

TEST(StringTablesTest, EveryNumberTheCodeUsesHasAText)
{
    ExpectEveryNumberHasAText(kUiTexts, kUsedUiTexts);
    ExpectEveryNumberHasAText(kMessageTexts, kUsedMessageTexts);
    ExpectEveryNumberHasAText(kTexts3, kUsedTexts3);
    ExpectEveryNumberHasAText(kUiTexts, kToolBoxTexts);
}

// A second row of a number would never be found: each number has one row.
TEST(StringTablesTest, EachNumberHasOneRow)
{
    for (const TextTable* table : {&kUiTexts, &kMessageTexts, &kTexts3, &kPrintTexts})
    {
        std::set<uint32_t> numbers;
        for (int i = 0; i < table->count; ++i)
            EXPECT_TRUE(numbers.insert(table->rows[i].number).second) << "number " << table->rows[i].number;
    }
}

// Uses that mean different things each read their own text: a caption is no message, a column's data
// type no display format, a refusal no label of a range message, a script's users no file error, a
// tag's refusal no screen-saving error.
TEST(StringTablesTest, UsesOfDifferentMeaningReadDifferently)
{
    const struct
    {
        const TextTable* table;
        unsigned first;
        unsigned second;
    } pairs[] = {
        {&kUiTexts, TXT_UI_PALETTE_EXPAND, TXT_UI_DM_IMPORTED_ENTRY_WITHOUT_DEVICE},
        {&kUiTexts, TXT_UI_MONITOR_COLUMN_TYPE, TXT_UI_DEVLOG_COLUMN_FORMAT},
        {&kMessageTexts, TXT_MSG_MSGSWITCH_FIRST_ROW_EMPTY, TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX},
        {&kMessageTexts, TXT_MSG_ALOG_PLACE_WIDTH, TXT_MSG_VARIABLE_ADDRESS_INVALID},
        {&kMessageTexts, TXT_MSG_SCRIPT_USED_8, TXT_MSG_SER_PART_TOO_LONG},
        {&kMessageTexts, TXT_MSG_SCRIPT_USED_6, TXT_MSG_SER_EXPRESSION_FAILED},
        {&kMessageTexts, TXT_MSG_SCRIPT_USED_6_8, TXT_MSG_SER_SCREEN_DAMAGED},
        {&kMessageTexts, TXT_MSG_DM_TAG_BIT_NOT_READABLE, TXT_MSG_SER_KIND_NOT_STORED},
        {&kMessageTexts, TXT_MSG_DM_TAG_NOT_A_BIT, TXT_MSG_SER_TOO_MANY_LINKED_SCREENS},
        {&kMessageTexts, TXT_MSG_DM_TAG_WORD_NOT_READABLE, TXT_MSG_SER_SCREEN_NOT_WRITTEN},
        {&kMessageTexts, TXT_MSG_DM_TAG_NOT_A_WORD, TXT_MSG_SER_HEX_KEYS_DIFFER},
    };
    for (const auto& pair : pairs)
    {
        const char* first = LookUpText(*pair.table, pair.first);
        const char* second = LookUpText(*pair.table, pair.second);
        ASSERT_TRUE(first != nullptr && second != nullptr) << pair.first << " " << pair.second;
        EXPECT_STRNE(first, second) << pair.first << " and " << pair.second << " share a text";
    }
}

// The serializer's sheets compare labels and coded-value texts exactly: each needs a text of its own.
TEST(StringTablesTest, SerializerTextsAreDistinctAndNonEmpty)
{
#define VQ_SERIALIZER_NUMBERED_TEXT(name, number) {#name, number},
    const NumberedText uiTexts[] = {VQ_SERIALIZER_UI_TEXTS(VQ_SERIALIZER_NUMBERED_TEXT)};
    const NumberedText messageTexts[] = {VQ_SERIALIZER_MESSAGE_TEXTS(VQ_SERIALIZER_NUMBERED_TEXT)};
#undef VQ_SERIALIZER_NUMBERED_TEXT
    ExpectEveryNumberHasAText(kUiTexts, uiTexts);
    ExpectEveryNumberHasAText(kMessageTexts, messageTexts);
    std::set<std::string> seen;
    for (const NumberedText& entry : uiTexts)
    {
        const char* text = LookUpText(kUiTexts, entry.number);
        EXPECT_TRUE(text == nullptr || seen.insert(text).second)
            << entry.name << " repeats \"" << text << "\"";
    }
}

// A screen warning asks OK or Cancel: an empty one asked the user about nothing (a Tavo screen with a
// part past its lower edge stopped its save at an empty box).
TEST(StringTablesTest, EveryScreenWarningHasAText)
{
#define VQ_SCREEN_WARNING_NUMBERED_TEXT(name, number) {#name, number},
    const NumberedText warnings[] = {VQ_SCREEN_WARNING_TEXTS(VQ_SCREEN_WARNING_NUMBERED_TEXT)};
#undef VQ_SCREEN_WARNING_NUMBERED_TEXT
    ExpectEveryNumberHasAText(kMessageTexts, warnings);
}

// The project manager's questions and notices: an empty one asked the user about nothing (a Rask
// project's exit asked an empty Yes/No/Cancel question for each changed screen).
TEST(StringTablesTest, EveryProjectManagerMessageHasAText)
{
#define VQ_PROJECT_MANAGER_NUMBERED_TEXT(name, number) {#name, number},
    const NumberedText messages[] = {VQ_PROJECT_MANAGER_MESSAGE_TEXTS(VQ_PROJECT_MANAGER_NUMBERED_TEXT)};
#undef VQ_PROJECT_MANAGER_NUMBERED_TEXT
    ExpectEveryNumberHasAText(kMessageTexts, messages);
}

// The font-list label is written under one number and checked under another.
TEST(StringTablesTest, TheFontListLabelHasOneTextUnderBothItsNumbers)
{
    const char* written = LookUpText(kUiTexts, TXT_UI_SER_LABEL_FONT_LIST);
    const char* checked = LookUpText(kUiTexts, TXT_UI_SER_LABEL_FONT_LIST_READ);
    ASSERT_NE(nullptr, written);
    ASSERT_NE(nullptr, checked);
    EXPECT_STREQ(written, checked);
}

// A file dialog's type list is built from these descriptions, each followed by its pattern: a
// description that held entries of its own split the list, and the separator chosen by the entry's
// place no longer matched it. Each is one entry, naming its pattern.
TEST(StringTablesTest, AFileTypeDescriptionIsOneEntryOfTheTypeList)
{
    const struct
    {
        unsigned number;
        const char* pattern;
    } types[] = {{TXT_UI_TEXT_TABLE_COMMA_TYPE, "(*.csv)"}, {TXT_UI_TEXT_TABLE_SEMICOLON_TYPE, "(*.csv)"},
                 {TXT_UI_TB_FILTER_TEXT_COMMA, "(*.txt)"},  {TXT_UI_TB_FILTER_TEXT_SEMICOLON, "(*.txt)"},
                 {TXT_UI_TB_FILTER_UNICODE_TAB, "(*.txt)"}, {TXT_UI_TB_FILTER_ALL, "(*.*)"}};
    for (const auto& type : types)
    {
        const char* text = LookUpText(kUiTexts, type.number);
        ASSERT_NE(nullptr, text) << type.number;
        EXPECT_EQ(nullptr, strchr(text, '|')) << type.number << ": " << text;
        EXPECT_NE(nullptr, strstr(text, type.pattern)) << type.number << ": " << text;
    }
}

// A Windows font's style is read by comparing it with these four texts, so each must name one style
// only: no two of them alike, and no kind text equal to one of them.
TEST(StringTablesTest, StyleNamesDifferFromEachOtherAndFromTheKindTexts)
{
    const unsigned styles[] = {TXT_UI_FONT_STYLE_BOLD_ITALIC, TXT_UI_FONT_STYLE_ITALIC, TXT_UI_FONT_STYLE_BOLD, TXT_UI_FONT_STYLE_REGULAR};
    for (const NumberedText& entry : kUsedUiTexts)
    {
        const CString text = LookUpText(kUiTexts, entry.number);
        for (unsigned style : styles)
            if (entry.number != style)
            {
                EXPECT_NE(text.CompareNoCase(LookUpText(kUiTexts, style)), 0)
                    << entry.name << " reads as the style " << style;
            }
    }
}

// What the serializer writes under one number and reads back under another holds the same words in
// both places; the files' message texts take the path or stand alone.
TEST_F(StringResourcesTest, PairedSerializerTextsAgreeAndTheFileMessagesAreThere)
{
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN),
                 Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_LABEL_TEXT_SOURCE));
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_GROUP_BEGIN), Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_GROUP_BEGIN_READ));
    EXPECT_STREQ(Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_GROUP_END), Fetch(WM_STR_GET_UI_TEXT, TXT_UI_SER_GROUP_END_READ));
    for (UINT number = TXT3_SER_FIRST_STATE_OR_FONT_KIND; number <= TXT3_SER_LAST_STATE_OR_FONT_KIND; ++number)
    {
        const CString written = Fetch(WM_STR_GET_TEXT3, number);
        EXPECT_FALSE(written.IsEmpty()) << number;
        EXPECT_STREQ(written, Fetch(WM_STR_GET_UI_TEXT, number)) << number;
    }
    CString missing;
    missing.Format(Fetch(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_SER_FILE_MISSING), "C:\\P\\B0001.SCR");
    EXPECT_NE(std::string(missing).find("C:\\P\\B0001.SCR"), std::string::npos) << missing;
    CString inUse;
    inUse.Format(Fetch(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_SER_LIST_FILE_IN_USE), "C:\\P\\RegMonitor\\A.csv");
    EXPECT_NE(std::string(inUse).find("C:\\P\\RegMonitor\\A.csv"), std::string::npos) << inUse;
    for (UINT number : {UINT(TXT_MSG_SER_DISK_FULL), UINT(TXT_MSG_SER_SIDE_FILE_DISK_FULL)})
        EXPECT_FALSE(Fetch(WM_STR_GET_MESSAGE_TEXT, number).IsEmpty()) << number;
}

// The settings table writes a project trigger's kind as the report text of its number and reads it
// back by comparing with the resource library's string of that number: both hold the same words.
TEST_F(StringResourcesTest, TheTriggerKindNamesAreTheResourceLibrarysStringsOfTheSameNumbers)
{
    HINSTANCE resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
    ASSERT_NE(resources, nullptr);
    AfxSetResourceHandle(resources);
    for (UINT number = IDS_TRIGGER_KIND_BIT_ON; number <= IDS_TRIGGER_KIND_CONDITION; ++number)
    {
        CString loaded;
        EXPECT_TRUE(loaded.LoadString(number)) << number;
        EXPECT_FALSE(loaded.IsEmpty()) << number;
        EXPECT_STREQ(Fetch(WM_STR_GET_PRINT_TEXT, number), loaded) << number;
    }
    AfxSetResourceHandle(nullptr);
    AfxFreeLibrary(resources);
}
} // namespace StringResourcesTests
