// The recipe control settings sheet (code 60) through the library's dispatcher: the Channel page it
// opens on, the Block page's naming and address modes, what OK writes into the record and what it
// refuses, and the Recipe data page's grid, in-place edits and value checks.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/RecipeSettings.h"
#include "RecipeSheetFixture.h"

namespace
{
using RecipeControlSheetTest = RecipeSheetFixture;
} // namespace

// The sheet opens on the Channel page with the block counted from 1 and the channel from 0; an
// empty name without an address shows the channel's default name, and the Block page the default
// file name of the project's prefix; the alarm log's count is shown there.
TEST_F(RecipeControlSheetTest, TheSheetOpensOnTheChannelPageWithTheDefaultNames)
{
    const struct
    {
        uint32_t block, channel;
        const char* prefix; // null: the project database does not answer
        const char* name;
        const char* file;
    } cases[] = {{0, 0, nullptr, "Recipe0001", "RCP0001"},
                 {2, 5, nullptr, "Recipe0038", "RCP0038"},
                 {2, 5, "MIX", "Recipe0038", "MIX0038"},
                 {63, 15, nullptr, "Recipe1024", "RCP1024"}};
    for (const auto& c : cases)
    {
        m_prefix = c.prefix != nullptr ? c.prefix : "";
        CRecipeSettings record = NamedBlock(c.block, c.channel);
        RecipeSheetFixture::Seen seen;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            seen.page = sheet.GetActiveIndex();
            HWND page = Page(sheet);
            seen.texts = {Text(page, IDC_RCPCHAN_NAME), Text(page, IDC_RCPCHAN_BLOCK), Text(page, IDC_RCPCHAN_CHANNEL),
                          Text(page, IDC_RCPCHAN_COUNT)};
            seen.title = DialogDriver::WindowText(sheet.GetSafeHwnd());
            DialogDriver::ShowPage(sheet, 0);
            page = Page(sheet);
            seen.texts.push_back(Text(page, IDC_RCPBLOCK_FILE_NAME));
            seen.texts.push_back(Text(page, IDC_RCPBLOCK_ALARM_COUNT));
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL);
        const std::string label = std::to_string(c.block) + "/" + std::to_string(c.channel);
        EXPECT_EQ(seen.page, 1) << label;
        EXPECT_EQ(seen.title, Ui(TXT_UI_RECIPE_CONTROL_TITLE)) << label;
        const std::vector<std::string> expected = {c.name, std::to_string(c.block + 1), std::to_string(c.channel), "10",
                                                   c.file, "37"};
        EXPECT_EQ(seen.texts, expected) << label;
    }
}

// Numbered files allow the second address alone: the other two choices are cleared and disabled and
// the file name hidden; named files again enable them and keep the second-address choice. OK stores
// the mode, the naming and the registered second address; Cancel leaves the block as it was.
TEST_F(RecipeControlSheetTest, NumberedFilesAllowTheSecondAddressAloneAndOkStoresTheBlock)
{
    for (int button : {IDCANCEL, IDOK})
    {
        CRecipeSettings record = NamedBlock(1, 2);
        record.m_Blocks[1].m_DeviceUseMode = 3;
        record.m_Blocks[1].m_Reference1 = HandleOf("D10");
        std::vector<bool> states;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 0);
            HWND page = Page(sheet);
            ClickNow(page, IDC_RCPBLOCK_NUMBERED_FILES);
            states = {IsChecked(page, IDC_RCPBLOCK_MODE_SECOND), IsChecked(page, IDC_RCPBLOCK_MODE_BOTH),
                      IsEnabled(page, IDC_RCPBLOCK_MODE_BOTH), IsEnabled(page, IDC_RCPBLOCK_MODE_FIRST),
                      IsEnabled(page, IDC_RCPBLOCK_FIRST_ADDRESS), IsShown(page, IDC_RCPBLOCK_FILE_NAME)};
            ClickNow(page, IDC_RCPBLOCK_NAMED_FILES);
            states.push_back(IsEnabled(page, IDC_RCPBLOCK_MODE_BOTH));
            states.push_back(IsChecked(page, IDC_RCPBLOCK_MODE_SECOND));
            states.push_back(IsShown(page, IDC_RCPBLOCK_FILE_NAME));
            ClickNow(page, IDC_RCPBLOCK_NUMBERED_FILES);
            DialogDriver::SetControlText(page, IDC_RCPBLOCK_SECOND_ADDRESS, "D200");
            if (button == IDOK)
                EXPECT_EQ(PressOk(sheet), "");
            else
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), button);
        EXPECT_EQ(states, (std::vector<bool>{true, false, false, false, false, false, true, true, true})) << button;
        const CRecipeChannelRecord& block = record.m_Blocks[1];
        const CRecipeBlockRecord& channel = block.m_Items[2];
        if (button == IDCANCEL)
        {
            EXPECT_EQ(block.m_FileMode, 0u);
            EXPECT_EQ(block.m_DeviceUseMode, 3u);
            EXPECT_EQ(block.m_Reference2, HandleOf("D20"));
            continue;
        }
        EXPECT_EQ(block.m_FileMode, 1u);
        EXPECT_EQ(block.m_DeviceUseMode, 2u);
        EXPECT_EQ(block.m_Reference2, HandleOf("D200"));
        EXPECT_EQ(block.m_Reference1, HandleOf("D10")) << "an address not used keeps its handle";
        EXPECT_EQ(channel.m_BlockFileNaming, 1u);
        EXPECT_STREQ(channel.m_FileName, "") << "numbered files have no name";
    }
}

// OK with every page accepted: the Block page's file name reaches the channel through the Channel
// page, the channel's settings are registered and stored, and its empty values become "0". A
// cleared file name is stored as the default one; a full stop is allowed.
TEST_F(RecipeControlSheetTest, OkStoresTheChannelWithTheBlocksFileName)
{
    const struct
    {
        const char* typed;
        const char* stored;
    } names[] = {{"Mix.1", "Mix.1"}, {"", "RCP0003"}};
    for (const auto& n : names)
    {
        CRecipeSettings record = NamedBlock(0, 2);
        std::vector<std::string> addresses;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            ClickNow(page, IDC_RCPCHAN_USED);
            DialogDriver::SetControlText(page, IDC_RCPCHAN_NAME, "Flour");
            DialogDriver::SetControlText(page, IDC_RCPCHAN_ADDRESS, "D300");
            DialogDriver::ChooseListItem(page, IDC_RCPCHAN_TYPE, Ui(TXT_UI_DATA_TYPE_BIN32));
            DialogDriver::SetControlText(page, IDC_RCPCHAN_COUNT, "3");
            DialogDriver::ShowPage(sheet, 0);
            DialogDriver::SetControlText(Page(sheet), IDC_RCPBLOCK_FILE_NAME, n.typed);
            DialogDriver::ShowPage(sheet, 2);
            addresses = Column(Page(sheet), 1);
            EXPECT_EQ(PressOk(sheet), "");
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDOK);
        EXPECT_EQ(addresses, (std::vector<std::string>{"D300", "D302", "D304"})) << "two words a value";
        const CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[2];
        EXPECT_EQ(channel.m_NotUsed, 0u);
        EXPECT_STREQ(channel.m_Name, "Flour");
        EXPECT_EQ(channel.m_Reference, HandleOf("D300"));
        EXPECT_STREQ(channel.m_AddressText, "D300");
        EXPECT_EQ(channel.m_DataType, 2u);
        EXPECT_EQ(channel.m_DisplayFormat, 0u);
        EXPECT_EQ(channel.m_TextCount, 3u);
        EXPECT_EQ(channel.m_Texts, (std::vector<CString>{"0", "0", "0"}));
        EXPECT_EQ(channel.m_ValuesEdited, 1u);
        EXPECT_EQ(channel.m_BlockFileNaming, 0u);
        EXPECT_STREQ(channel.m_FileName, n.stored);
        EXPECT_STREQ(record.m_Blocks[0].m_EditedFileName, n.stored);
    }
}

// A channel not in use passes with an empty address and any count; its settings are not taken from
// the controls, but the block's naming and file name still are.
TEST_F(RecipeControlSheetTest, AChannelNotUsedIsNotCheckedButTakesTheBlocksFileName)
{
    CRecipeSettings record = NamedBlock(0, 0);
    record.m_Blocks[0].m_Items[0].m_Name = "Kept";
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        DialogDriver::SetControlText(page, IDC_RCPCHAN_COUNT, "x");
        DialogDriver::ShowPage(sheet, 0);
        DialogDriver::SetControlText(Page(sheet), IDC_RCPBLOCK_FILE_NAME, "Dough");
        EXPECT_EQ(PressOk(sheet), "");
    });
    EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDOK);
    const CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[0];
    EXPECT_EQ(channel.m_NotUsed, 1u);
    EXPECT_STREQ(channel.m_Name, "Kept");
    EXPECT_EQ(channel.m_TextCount, 10u) << "the count of a channel not used is not read";
    EXPECT_STREQ(channel.m_FileName, "Dough");
    EXPECT_EQ(channel.m_Reference, 0u);
}

// Switching the type to a 32-bit one selects decimal and disables hexadecimal; a count of 5000 is then
// refused with message 5069. Switching the channel off and on again keeps hexadecimal disabled. In the
// Rask build, whose recipe file keeps a channel's hexadecimal switch.
TEST_F(RecipeControlSheetTest, ThirtyTwoBitTypesAllowHalfTheCountAndNoHexOfSignedValues)
{
    m_series = "Rask\\RaskDlg.dll";
    CRecipeSettings record = NamedBlock(0, 0);
    CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[0];
    channel.m_NotUsed = 0;
    channel.m_Reference = HandleOf("D50");
    channel.m_DisplayFormat = 1;
    std::vector<bool> states;
    std::pair<std::string, int> answer;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        states = {IsChecked(page, IDC_RCPCHAN_HEX), IsEnabled(page, IDC_RCPCHAN_HEX)};
        DialogDriver::ChooseListItem(page, IDC_RCPCHAN_TYPE, Ui(TXT_UI_DATA_TYPE_SIGNED32));
        states.push_back(IsChecked(page, IDC_RCPCHAN_HEX));
        states.push_back(IsEnabled(page, IDC_RCPCHAN_HEX));
        states.push_back(IsChecked(page, IDC_RCPCHAN_DECIMAL));
        int low = 0, high = 0;
        ::SendDlgItemMessageA(page, IDC_RCPCHAN_COUNT_SPIN, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                              reinterpret_cast<LPARAM>(&high));
        states.push_back(high == 4096);
        ClickNow(page, IDC_RCPCHAN_NOT_USED);
        ClickNow(page, IDC_RCPCHAN_USED);
        states.push_back(IsEnabled(page, IDC_RCPCHAN_HEX));
        DialogDriver::SetControlText(page, IDC_RCPCHAN_COUNT, "5000");
        answer = PressOkWithFocus(sheet);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false, true, true, false}));
    EXPECT_EQ(answer.first, Msg(TXT_MSG_RECIPE_COUNT_4096));
    EXPECT_EQ(answer.second, IDC_RCPCHAN_COUNT);
}

// Each refusal of OK: the Part's message, the focus in the field, the sheet kept open on the page
// and the refusing page's own settings not stored.
TEST_F(RecipeControlSheetTest, OkRefusesEachBadFieldWithItsMessageAndFocus)
{
    const struct
    {
        const char* label;
        int page;
        int control;
        const char* text;
        LRESULT addressAnswer;
        int message;
        int focus;
    } cases[] = {
        {"empty first address", 0, IDC_RCPBLOCK_FIRST_ADDRESS, "", 1, TXT_MSG_ADDRESS_EMPTY, IDC_RCPBLOCK_FIRST_ADDRESS},
        {"invalid first address", 0, IDC_RCPBLOCK_FIRST_ADDRESS, "Q1", 0, TXT_MSG_ADDRESS_INVALID, IDC_RCPBLOCK_FIRST_ADDRESS},
        {"answer 4", 0, IDC_RCPBLOCK_FIRST_ADDRESS, "D1", 4, TXT_MSG_ADDRESS_STATION_INVALID, IDC_RCPBLOCK_FIRST_ADDRESS},
        {"answer 5", 0, IDC_RCPBLOCK_FIRST_ADDRESS, "D1", 5, TXT_MSG_ADDRESS_RANGE_0_255, IDC_RCPBLOCK_FIRST_ADDRESS},
        {"answer -122", 0, IDC_RCPBLOCK_FIRST_ADDRESS, "D1", -122, TXT_MSG_ADDRESS_EMPTY, IDC_RCPBLOCK_FIRST_ADDRESS},
        {"file name with a slash", 0, IDC_RCPBLOCK_FILE_NAME, "a/b", 1, TXT_MSG_RECIPE_FILE_NAME_CHARACTER, IDC_RCPBLOCK_FILE_NAME},
        {"file name with a colon", 0, IDC_RCPBLOCK_FILE_NAME, "C:x", 1, TXT_MSG_RECIPE_FILE_NAME_CHARACTER, IDC_RCPBLOCK_FILE_NAME},
        {"empty channel address", 1, IDC_RCPCHAN_ADDRESS, "", 1, TXT_MSG_ADDRESS_EMPTY, IDC_RCPCHAN_ADDRESS},
        {"count of letters", 1, IDC_RCPCHAN_COUNT, "ab", 1, TXT_MSG_RECIPE_COUNT_8192, IDC_RCPCHAN_COUNT},
        {"count 0", 1, IDC_RCPCHAN_COUNT, "0", 1, TXT_MSG_RECIPE_COUNT_8192, IDC_RCPCHAN_COUNT},
        {"count 8193", 1, IDC_RCPCHAN_COUNT, "8193", 1, TXT_MSG_RECIPE_COUNT_8192, IDC_RCPCHAN_COUNT},
    };
    for (const auto& c : cases)
    {
        CRecipeSettings record = NamedBlock(0, 0);
        record.m_Blocks[0].m_DeviceUseMode = 1;
        record.m_Blocks[0].m_Reference1 = HandleOf("D10");
        CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[0];
        channel.m_NotUsed = 0;
        channel.m_Reference = HandleOf("D50");
        const CRecipeSettings before = record;
        std::pair<std::string, int> answer;
        int pageAfter = -1;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, c.page);
            DialogDriver::SetControlText(Page(sheet), c.control, c.text);
            m_addressAnswer = c.addressAnswer;
            answer = PressOkWithFocus(sheet);
            pageAfter = sheet.GetActiveIndex();
            m_addressAnswer = 1;
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL) << c.label;
        EXPECT_EQ(answer.first, AddressMessage(c.message)) << c.label;
        EXPECT_EQ(answer.second, c.focus) << c.label;
        EXPECT_EQ(pageAfter, c.page) << c.label;
        EXPECT_EQ(record.m_Blocks[0].m_Reference1, before.m_Blocks[0].m_Reference1) << c.label;
        if (c.page == 0)
        {
            EXPECT_STREQ(record.m_Blocks[0].m_EditedFileName, "") << c.label;
        }
        EXPECT_STREQ(record.m_Blocks[0].m_Items[0].m_Name, "") << c.label;
    }
}

// A record that names no channel of its blocks opens no sheet: the message says so and the record
// stays as it was.
TEST_F(RecipeControlSheetTest, ARecordNamingNoChannelIsRefusedBeforeAnyPage)
{
    const struct
    {
        uint32_t block, channel;
    } cases[] = {{64, 0}, {0, 16}, {0xFFFFFFFF, 0}, {3, 0xFFFFFFFF}};
    for (const auto& c : cases)
    {
        CRecipeSettings record;
        record.m_CurrentBlock = c.block;
        record.m_CurrentChannel = c.channel;
        const int opened = m_driver.SheetsOpened();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL);
        EXPECT_EQ(m_driver.SheetsOpened(), opened) << c.block << "/" << c.channel;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.block << "/" << c.channel;
        EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_RECIPE_CHANNEL_OUTSIDE));
    }
}
