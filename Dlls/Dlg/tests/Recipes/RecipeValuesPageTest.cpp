// The recipe control sheet's Recipe data page: the grid of values with their addresses, the edit in
// place in the value column, the value checks on OK, and the CSV files it exports and imports
// through the installed serializer.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecipeSheetFixture.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace RecipeValuesPageTests
{
using RecipeValuesPageTest = RecipeSheetFixture;

// Channel 1 of block 0 in use at D100 with these values of the type.
CRecipeSettings Channel(uint32_t type, std::vector<CString> values, uint32_t format = 0)
{
    CRecipeSettings record = RecipeSheetFixture::NamedBlock(0, 1);
    CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[1];
    channel.m_NotUsed = 0;
    channel.m_Reference = RecipeSheetFixture::HandleOf("D100");
    channel.m_DataType = type;
    channel.m_DisplayFormat = format;
    channel.m_TextCount = static_cast<uint16_t>(values.size());
    channel.m_Texts = std::move(values);
    return record;
}

std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// One row a value: its number, its address (a word each for 16-bit types, two for 32-bit ones), and
// the value, an empty one shown and stored as "0" and a float in its display form. A channel not in
// use, or without an address, shows no rows.
TEST_F(RecipeValuesPageTest, TheGridShowsEveryValueWithItsAddress)
{
    const struct
    {
        const char* label;
        uint32_t type;
        bool used;
        bool address;
        std::vector<std::string> addresses;
        std::vector<std::string> values;
    } cases[] = {
        {"16-bit", 0, true, true, {"D100", "D101", "D102"}, {"0", "2.50", "x"}},
        {"float", 6, true, true, {"D100", "D102", "D104"}, {"0", "2.5", "x"}},
        {"not used", 0, false, true, {}, {}},
        {"no address", 0, true, false, {}, {}},
    };
    for (const auto& c : cases)
    {
        CRecipeSettings record = Channel(c.type, {"", "2.50", "x"});
        record.m_Blocks[0].m_Items[1].m_NotUsed = c.used ? 0 : 1;
        if (!c.address)
            record.m_Blocks[0].m_Items[1].m_Reference = 0;
        std::vector<std::string> headings, numbers, addresses, values;
        bool importEnabled = false;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 2);
            HWND page = Page(sheet);
            headings = DialogDriver::ColumnHeadings(::GetDlgItem(page, IDC_RCPDATA_GRID));
            numbers = Column(page, 0);
            addresses = Column(page, 1);
            values = Column(page, 2);
            importEnabled = IsEnabled(page, IDC_RCPDATA_IMPORT);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL) << c.label;
        EXPECT_EQ(headings, (std::vector<std::string>{Ui(TXT_UI_KEY_COLUMN_ROW),
                                                      Ui(TXT_UI_RECIPE_VALUE_ADDRESS),
                                                      Ui(TXT_UI_TABLE_COLUMN_DATA)}))
            << c.label;
        EXPECT_EQ(addresses, c.addresses) << c.label;
        EXPECT_EQ(values, c.values) << c.label;
        EXPECT_EQ(numbers.size(), c.values.size()) << c.label;
        if (!numbers.empty())
        {
            EXPECT_EQ(numbers.back(), "3") << c.label;
        }
        EXPECT_EQ(importEnabled, c.used) << c.label;
        if (!c.values.empty())
        {
            EXPECT_STREQ(record.m_Blocks[0].m_Items[1].m_Texts[0], "0") << c.label;
        }
    }
}

// A double click on a value opens the edit over it (empty for "0"); Enter stores the text, a float
// in its display form; Escape keeps the cell; a click elsewhere discards the edit; the other columns
// open none. OK then refuses the value that is no number of the type, on this page with its row.
TEST_F(RecipeValuesPageTest, ValuesAreEditedInPlaceAndCheckedOnOk)
{
    CRecipeSettings record = Channel(6, {"", "2", "3"});
    struct
    {
        std::string startText, afterEnter, afterEscape, afterClickAway;
        bool openedOnAddress = true;
        std::pair<std::string, int> refusal;
        int refusedRow = -1, pageAfterRefusal = -1;
        std::string afterSecondEnter;
    } seen;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 2);
        HWND page = Page(sheet);
        HWND edit = ::GetDlgItem(page, IDC_RCPDATA_EDIT);
        DoubleClickCell(page, 0, 2);
        seen.startText = EditShown(page) ? Text(page, IDC_RCPDATA_EDIT) : "(no edit)";
        ::SetWindowTextA(edit, "1.50000");
        PressKey(sheet, edit, VK_RETURN);
        seen.afterEnter = Column(page, 2)[0];
        DoubleClickCell(page, 1, 2);
        ::SetWindowTextA(edit, "99");
        PressKey(sheet, edit, VK_ESCAPE);
        seen.afterEscape = Column(page, 2)[1] + (EditShown(page) ? " shown" : "");
        DoubleClickCell(page, 1, 1);
        seen.openedOnAddress = EditShown(page);
        DoubleClickCell(page, 2, 2);
        ::SetWindowTextA(edit, "77");
        MSG click = {};
        click.hwnd = ::GetDlgItem(page, IDC_RCPDATA_IMPORT);
        click.message = WM_LBUTTONDOWN;
        sheet.PreTranslateMessage(&click);
        seen.afterClickAway = Column(page, 2)[2] + (EditShown(page) ? " shown" : "");
        DoubleClickCell(page, 2, 2);
        ::SetWindowTextA(edit, "1.5e+3");
        PressKey(sheet, edit, VK_RETURN);
        DialogDriver::ShowPage(sheet, 1);
        seen.refusal = PressOkWithFocus(sheet);
        seen.pageAfterRefusal = sheet.GetActiveIndex();
        page = Page(sheet);
        seen.refusedRow = static_cast<int>(::SendDlgItemMessageA(page, IDC_RCPDATA_GRID, LVM_GETNEXTITEM, -1, LVNI_SELECTED));
        DoubleClickCell(page, 2, 2);
        ::SetWindowTextA(edit, "12345678");
        PressKey(sheet, edit, VK_RETURN);
        seen.afterSecondEnter = Column(page, 2)[2];
        EXPECT_EQ(PressOk(sheet), "");
    });
    EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDOK);
    EXPECT_EQ(seen.startText, "");
    EXPECT_EQ(seen.afterEnter, "1.5");
    EXPECT_EQ(seen.afterEscape, "2");
    EXPECT_FALSE(seen.openedOnAddress);
    EXPECT_EQ(seen.afterClickAway, "3");
    EXPECT_EQ(seen.refusal.first, Msg(TXT_MSG_RECIPE_VALUE_REFUSED));
    EXPECT_EQ(seen.refusal.second, IDC_RCPDATA_GRID);
    EXPECT_EQ(seen.pageAfterRefusal, 2);
    EXPECT_EQ(seen.refusedRow, 2);
    EXPECT_EQ(seen.afterSecondEnter, "1.234568E+7");
    const CRecipeBlockRecord& channel = record.m_Blocks[0].m_Items[1];
    EXPECT_EQ(channel.m_Texts, (std::vector<CString>{"1.5", "2", "1.234568E+7"}));
    EXPECT_EQ(channel.m_ValuesEdited, 1u);
}

// OK's checks by type and display format, each on the whole text: a BCD value that looks
// hexadecimal, or a number followed by other characters, is refused with message 5071.
TEST_F(RecipeValuesPageTest, OkChecksEveryValueWhollyInTheChannelsFormat)
{
    const struct
    {
        uint32_t type;
        uint32_t format;
        const char* value;
        bool accepted;
    } cases[] = {{0, 1, "FFFF", true}, {0, 1, "10000", false}, {0, 0, "65535", true}, {1, 0, "-32769", false},
                 {4, 0, "12AB", false}, {4, 0, "9999", true},  {5, 0, "123x", false}, {3, 0, "-", false},
                 {6, 0, "1.5E+3", true}, {6, 0, "1.5e+3", false}, {2, 1, "FFFFFFFF", true}};
    for (const auto& c : cases)
    {
        // hexadecimal values in the Rask build, the one whose recipe file keeps a channel's hexadecimal switch
        m_series = c.format == 1 ? "Rask\\RaskDlg.dll" : nullptr;
        CRecipeSettings record = Channel(c.type, {c.value}, c.format);
        std::string refusal = "(not pressed)";
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            refusal = PressOk(sheet);
            if (!refusal.empty())
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        const int result = Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record);
        const std::string label = std::string(c.value) + " type " + std::to_string(c.type);
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << label;
        EXPECT_EQ(refusal, c.accepted ? "" : Msg(TXT_MSG_RECIPE_VALUE_REFUSED)) << label;
    }
}

// The page with the installed serializer writing and reading the CSV files in a folder of its own.
class RecipeCsvFilesTest : public RecipeSheetFixture
{
protected:
    void SetUp() override
    {
        RecipeSheetFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        for (HINSTANCE library : {m_serializer470, m_serializer})
            if (library != nullptr)
                AfxFreeLibrary(library);
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        RecipeSheetFixture::TearDown();
    }
    std::string PathOf(const std::string& name) const { return m_folder.File(name); }

    TempFolder m_folder;
    FileDialogAnswerer m_files;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
};

// Export offers the channel's default file name in the last CSV folder and writes the values; an
// existing file is asked about, No asks for another file; a write the serializer fails is reported.
TEST_F(RecipeCsvFilesTest, ExportWritesTheValuesAndReportsAFailedWrite)
{
    CRecipeSettings record = Channel(0, {"1", "22", "333"});
    record.m_CsvPath = m_folder.Path().c_str();
    Write(PathOf("old.csv"), "kept\r\n");
    m_files.Choose(PathOf("old.csv"));
    m_files.Choose(PathOf("new.csv"));
    m_files.Choose(PathOf("missing\\deep.csv"));
    m_boxes.Queue(IDNO);
    std::vector<std::string> boxes;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 2);
        HWND page = Page(sheet);
        const size_t before = m_boxes.Count();
        ClickNow(page, IDC_RCPDATA_EXPORT);
        ClickNow(page, IDC_RCPDATA_EXPORT);
        for (size_t i = before; i < m_boxes.Count(); ++i)
            boxes.push_back(m_boxes.Boxes()[i].text);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL);
    const std::vector<FileDialogAnswerer::Dialog> dialogs = m_files.Dialogs();
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_FALSE(dialogs[0].open);
    EXPECT_EQ(dialogs[0].fileName, "RCP0002");
    EXPECT_EQ(dialogs[0].initialFolder, m_folder.Path());
    EXPECT_EQ(dialogs[0].filter, Ui(TXT_UI_RECIPE_CSV_FILTER));
    EXPECT_EQ(Read(PathOf("old.csv")), "kept\r\n");
    EXPECT_EQ(Read(PathOf("new.csv")), "1,\r\n22,\r\n333,\r\n");
    ASSERT_GE(boxes.size(), 2u);
    CString asked;
    asked.Format(Msg(TXT_MSG_RECIPE_FILE_EXISTS).c_str(), PathOf("old.csv").c_str());
    EXPECT_EQ(boxes.front(), static_cast<LPCSTR>(asked));
    CString failed;
    failed.Format(Msg(TXT_MSG_RECIPE_EXPORT_FAILED).c_str(), PathOf("missing\\deep.csv").c_str());
    EXPECT_EQ(boxes.back(), static_cast<LPCSTR>(failed));
    EXPECT_STREQ(record.m_CsvPath, PathOf("missing\\deep.csv").c_str());
}

// Import takes only a CSV file the serializer reads whole: another extension is refused before the
// serializer is asked; a file of more or fewer lines than the channel's values, or with a line that is
// no value, leaves every value as it was; a good file's values (its last line ended or not) are shown
// and kept, and its path becomes the next dialogs' folder.
TEST_F(RecipeCsvFilesTest, ImportTakesOnlyAWholeCsvFileOfValues)
{
    Write(PathOf("values.txt"), "5,\r\n6,\r\n7,\r\n");
    Write(PathOf("bad.csv"), "5,\r\nabc,\r\n7,\r\n");
    Write(PathOf("good.CSV"), "5,\r\n6,\r\n7,\r\n");
    Write(PathOf("short.csv"), "5,\r\n6,\r\n");
    Write(PathOf("long.csv"), "5,\r\n6,\r\n7,\r\n8,\r\n");
    Write(PathOf("unended.csv"), "5,\r\n6,\r\n7,");
    const struct
    {
        const char* name;
        bool taken;
    } cases[] = {{"values.txt", false}, {"bad.csv", false}, {"short.csv", false},
                 {"long.csv", false},   {"good.CSV", true}, {"unended.csv", true}};
    for (const auto& c : cases)
    {
        CRecipeSettings record = Channel(0, {"1", "2", "3"});
        m_files.Choose(PathOf(c.name));
        std::vector<std::string> shown;
        std::string box;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 2);
            HWND page = Page(sheet);
            const size_t before = m_boxes.Count();
            ClickNow(page, IDC_RCPDATA_IMPORT);
            box = m_boxes.Count() > before ? m_boxes.Last().text : "";
            shown = Column(page, 2);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_RECIPE_CONTROL_SETTING_PSHEET, &record), IDCANCEL) << c.name;
        const std::vector<CString> expected = c.taken ? std::vector<CString>{"5", "6", "7"} : std::vector<CString>{"1", "2", "3"};
        EXPECT_EQ(record.m_Blocks[0].m_Items[1].m_Texts, expected) << c.name;
        EXPECT_EQ(shown, (std::vector<std::string>{static_cast<LPCSTR>(expected[0]), static_cast<LPCSTR>(expected[1]),
                                                   static_cast<LPCSTR>(expected[2])}))
            << c.name;
        EXPECT_EQ(box, c.taken ? "" : Msg(TXT_MSG_RECIPE_CSV_REFUSED)) << c.name;
        EXPECT_STREQ(record.m_CsvPath, c.taken ? PathOf(c.name).c_str() : "") << c.name;
    }
}
} // namespace RecipeValuesPageTests
