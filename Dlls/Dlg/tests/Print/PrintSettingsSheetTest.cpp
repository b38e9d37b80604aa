// The print-out settings sheet (code 58) through the library's dispatcher: the Print page's printers
// from a stand-in enumeration, the document entry, the section switches and their pages, the copies and
// the document file, and what reaches the record after OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "PrinterAccess.h"
#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "FileDialogAnswerer.h"
#include "Records/Print/PrintSettings.h"
#include "CPropertyPage.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolFilesDialogRecord.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"
#include "Records/Screens/ScreenListRecord.h"
#include "ScreenDialogsFixture.h"

namespace PrintSettingsSheetTests
{
// The part of a printer's data that the page shows. FakeEnumerate turns each entry into a
// PRINTER_INFO_2A and leaves the other fields zero.
struct FakePrinter
{
    const char* name;
    const char* port;
    const char* driver;
    DWORD status;
};
// Office is reported by both enumerations; the first call of each is answered "too small" once.
const FakePrinter kLocal[] = {{"Office", "LPT1:", "Office driver", 0}, {"Label", "USB001", "Label driver", PRINTER_STATUS_PAPER_OUT}};
// Remote carries two status bits at once, which the page shows as "Ready", while Label above has a
// single one and shows "Paper out".
const FakePrinter kEvery[] = {{"Office", "LPT1:", "Office driver", 0}, {"Remote", "\\\\host\\q", "Remote driver", PRINTER_STATUS_PAUSED | PRINTER_STATUS_BUSY}};
// The switch and the counter stand outside the fixture because FakeEnumerate is a free function.
// They keep their values from one test to the next, so SetUp resets both.
bool s_enumerationFails = false;
int s_calls = 0;

// Behaves like EnumPrinters: a buffer that is too small gets the wanted size and
// ERROR_INSUFFICIENT_BUFFER, and the caller has to come again with that size. Every call is
// counted, the refused ones too, so two enumerations make four calls.
BOOL FakeEnumerate(DWORD flags, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned)
{
    ++s_calls;
    // This error is not the one that asks for a larger buffer, so a second call with more room
    // would not help. The two output numbers are left untouched.
    if (s_enumerationFails)
    {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Just the exact local flag gives the local list; any other flags or combination give the
    // second one. Both hold Office, so the page has to drop one of the two.
    const FakePrinter* printers = flags == PRINTER_ENUM_LOCAL ? kLocal : kEvery;
    const DWORD wanted = 2 * sizeof(PRINTER_INFO_2A) + 4200;
    if (size < wanted)
    {
        *needed = wanted;
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* infos = reinterpret_cast<PRINTER_INFO_2A*>(buffer);
    for (int i = 0; i < 2; ++i)
    {
        // Clears the fields that are not filled below, so the page meets null pointers there, for
        // example for the comment, and not leftovers of the buffer.
        infos[i] = {};
        // The texts stay in the constant tables and are not copied behind the structures, so these
        // pointers remain valid after the caller has released its buffer.
        infos[i].pPrinterName = const_cast<LPSTR>(printers[i].name);
        infos[i].pPortName = const_cast<LPSTR>(printers[i].port);
        infos[i].pDriverName = const_cast<LPSTR>(printers[i].driver);
        infos[i].Status = printers[i].status;
    }
    *returned = 2;
    return TRUE;
}

// Plays a properties dialog ended with OK. The settings are one DEVMODEA filled with 0x5A, a
// pattern that the copies test looks for in the record to tell that these bytes arrived.
int FakeProperties(HWND, const CString&, const std::vector<BYTE>&, std::vector<BYTE>& chosen)
{
    chosen.assign(sizeof(DEVMODEA), 0x5A);
    return IDOK;
}

// Office asks for 16 bytes more than FakeProperties delivers, so the record's block has to be
// larger than the chosen settings and its tail has to be filled. Other printers report 0.
LONG FakeSettingsSize(const CString& printer)
{
    return printer == "Office" ? static_cast<LONG>(sizeof(DEVMODEA) + 16) : 0;
}

// Gives the page on show at the moment of the call. After another page has been shown the handle
// has to be fetched again, or clicks would still go to the former page.
HWND Page(CPropertySheet& sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
}

// CB_SELECTSTRING changes the selection without telling the parent, so the notification is sent by
// hand; without it the page would not react. The search starts from the top and takes the first
// entry that begins with the text.
void Choose(HWND page, int combo, const char* text)
{
    ::SendDlgItemMessageA(page, combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

// The click goes to the button itself, so a check box also changes its tick before the page is
// told. The call returns after the page has handled it.
void ClickNow(HWND page, int button)
{
    ::SendMessageA(::GetDlgItem(page, button), BM_CLICK, 0, 0);
}

// Reads the entries in the order shown. CB_GETLBTEXT knows no buffer size, so the texts used in
// these tests must stay below 128 characters.
std::vector<std::string> Items(HWND page, int combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < ::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0); ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Over the Seva build and over the older one, which builds the sheet alike.
class PrintSettingsSheetTest : public ScreenDialogsFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        m_series = GetParam();
        s_enumerationFails = false;
        s_calls = 0;
        m_kept = AfxSetPrinterAccess({FakeEnumerate, FakeProperties, FakeSettingsSize});
        m_library[0].m_Title = "Frame";
        m_library[1].m_Title = "Logo";
        m_pictures.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // A choice is made only for the request that carries 85 in wParam; any other request
            // is answered as if nothing had been chosen.
            if (message != WM_PIC_CHOOSE || wParam != 85)
                return 0;
            auto* chosen = reinterpret_cast<PictureChoiceSet*>(lParam);
            // Pump is handed over twice with the same number, so the page has to drop the repeated
            // one. Names and numbers go into two arrays that belong together by index.
            for (auto [name, number] : {std::pair<const char*, DWORD>{"Pump", 3}, {"Valve", 8}, {"Pump", 3}})
            {
                chosen->m_SecondTexts.Add(name);
                chosen->m_Numbers.Add(number);
            }
            return 1;
        });
        m_protocols.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PROTO_EDIT || wParam != PROTO_EDIT_CHOOSE_SEVERAL)
                return 0;
            auto* choice = reinterpret_cast<ProtocolChoiceRecord*>(lParam);
            // The two protocols named Scale are separate objects, so a page comparing addresses
            // would list both; they can be recognised as the same by name alone.
            for (const char* name : {"Scale", "Scale", "Reader"})
            {
                auto* protocol = new CommInterfaceSetting;
                protocol->m_ProtocolName = name;
                // The choice record takes over each protocol, so nothing is deleted here.
                choice->m_Protocols.Add(TakeOwnership(protocol));
            }
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        s_process->Table().RegisterSlot(SLOT_PROTOCOL_MANAGER, m_protocols.Handle());
        // Serves the screen lists and the project name. The pointer is cast before the message is
        // known, which is harmless because it is read as a screen list only within the three list
        // requests; for the project name the same lParam points to a CString.
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
            if (message == WM_PM_LIST_ALL_SCREENS)
            {
                // The record holds the addresses of the elements as DWORD values. This needs
                // 32-bit pointers and a vector that does not grow while the sheet is open, since
                // growing would move the elements.
                for (ScreenViewInfo& entry : m_screens)
                    list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
                return 1;
            }
            if (message == WM_PM_CHOOSE_LIBRARY_SCREENS)
            {
                // The mark is noted before the choice is answered, so cancelled requests appear in
                // m_libraryMarks as well.
                m_libraryMarks.push_back(list->m_DialogParams[3]);
                // Both lists are emptied before the cancel is reported. A cancelled request thus
                // returns an emptied record, and the page has to restore the screens it listed
                // before.
                list->m_Screens.RemoveAll();
                list->m_ChosenScreens.RemoveAll();
                if (!m_libraryChosen)
                    return 0;
                for (ScreenViewInfo& entry : m_library)
                {
                    list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
                    list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
                }
                return 1;
            }
            if (message == WM_PM_CHOOSE_SCREENS_TO_OPEN)
            {
                // Replaces the former choice by the screens at the indices in m_picked. Repeated
                // indices are passed on, so dropping duplicates is left to the page.
                list->m_ChosenScreens.RemoveAll();
                for (int index : m_picked)
                    list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screens[index])));
                return 1;
            }
            if (message != WM_PM_GET_PROJECT_NAME)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "Line5";
            return 1;
        });
    }
    void TearDown() override
    {
        for (int slot : {SLOT_PICTURE_MANAGER, SLOT_PROTOCOL_MANAGER})
            s_process->Table().RegisterSlot(slot, nullptr);
        AfxSetPrinterAccess(m_kept);
        ScreenDialogsFixture::TearDown();
    }
    PrinterAccess m_kept = {};
    FileDialogAnswerer m_files;
    // The project's screens as the screen list lists them: bases before popups; screen 7 is not in a
    // primary list.
    std::vector<ScreenViewInfo> m_screens = MakeScreens();
    // Indices into m_screens, not screen numbers; a test sets them before it presses Add.
    std::vector<int> m_picked;
    std::vector<ScreenViewInfo> m_library = std::vector<ScreenViewInfo>(2);
    // Set to false, it makes the next library choice end as cancelled.
    bool m_libraryChosen = true;
    std::vector<int32_t> m_libraryMarks;
    RecordingWindow m_pictures;
    RecordingWindow m_protocols;
    // Keys run from 40 by index, so Keypad at index 2 has key 42. Main and Keypad both have number
    // 1 and differ in kind, which shows whether a page tells base screen 1 from popup screen 1.
    static std::vector<ScreenViewInfo> MakeScreens()
    {
        const struct
        {
            const char* title;
            uint32_t kind;
            int32_t number;
            uint32_t primary;
        } rows[] = {{"Main", 0, 1, 1}, {"Trend", 0, 7, 0}, {"Keypad", 1, 1, 1}, {"Alarm", 1, 4, 1}};
        std::vector<ScreenViewInfo> screens(4);
        for (size_t i = 0; i < screens.size(); ++i)
        {
            screens[i].m_ScreenKey = static_cast<uint32_t>(40 + i);
            screens[i].m_Title = rows[i].title;
            screens[i].m_ScreenKind = rows[i].kind;
            screens[i].m_ScreenNumber = rows[i].number;
            screens[i].m_Open = rows[i].primary;
        }
        return screens;
    }
};

// Each printer once, the document entry last; the record's printer chosen with its details; OK only
// while a section is on; the document entry switches the output kind and the button.
TEST_P(PrintSettingsSheetTest, ThePrintPageListsThePrintersAndFollowsTheChoice)
{
    PrintSettings record;
    record.m_PrinterName = "Label";
    record.m_DocumentPath = "C:\\Reports\\old.rtf";
    std::vector<std::string> printers;
    std::string details, remote, document, button, backButton;
    bool okAtStart = true, okWithSection = false, okWithout = true;
    int32_t kindAtDocument = -1, kindBack = -1;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        printers = Items(page, IDC_PRN_PRINTER);
        // Joins printer, status, driver and port into one string, so a single comparison covers
        // all four fields and a failure shows which of them is off.
        details = Text(page, IDC_PRN_PRINTER) + "|" + Text(page, IDC_PRN_STATUS) + "|" + Text(page, IDC_PRN_DRIVER) + "|" +
                  Text(page, IDC_PRN_PORT);
        okAtStart = IsEnabled(sheet.GetSafeHwnd(), IDOK);
        // Switches one section on and off again; OK has to follow both times, not just at the
        // first click.
        ClickNow(page, IDC_PRN_MESSAGES);
        okWithSection = IsEnabled(sheet.GetSafeHwnd(), IDOK);
        ClickNow(page, IDC_PRN_MESSAGES);
        okWithout = IsEnabled(sheet.GetSafeHwnd(), IDOK);
        Choose(page, IDC_PRN_PRINTER, "Remote");
        remote = Text(page, IDC_PRN_STATUS);
        Choose(page, IDC_PRN_PRINTER, "Rich Text document");
        document = Text(page, IDC_PRN_PORT) + "|" + Text(page, IDC_PRN_COMMENT);
        button = Text(page, IDC_PRN_PROPERTIES);
        // The record is read while the sheet is still open, so this checks that the output kind is
        // written at the moment of the choice and not when OK is pressed.
        kindAtDocument = record.m_OutputKind;
        Choose(page, IDC_PRN_PRINTER, "Office");
        backButton = Text(page, IDC_PRN_PROPERTIES);
        kindBack = record.m_OutputKind;
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDCANCEL);
    EXPECT_EQ(printers, (std::vector<std::string>{"Office", "Label", "Remote", "Rich Text document"}));
    EXPECT_EQ(s_calls, 4) << "each enumeration retried once with the size asked for";
    EXPECT_EQ(details, "Label|Paper out|Label driver|USB001");
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okWithSection);
    EXPECT_FALSE(okWithout);
    EXPECT_EQ(remote, "Ready") << "several status bits";
    // The page shows the folder of the record's path with "*.rtf" in place of the file name:
    // "C:\Reports\old.rtf" becomes "C:\Reports\*.rtf".
    EXPECT_EQ(document, "C:\\Reports\\*.rtf|Rich Text document");
    EXPECT_EQ(button, "&File...");
    EXPECT_EQ(kindAtDocument, PRINT_OUTPUT_DOCUMENT);
    EXPECT_EQ(backButton, "&Properties...");
    EXPECT_EQ(kindBack, PRINT_OUTPUT_PRINTER);
}

// Copies outside 1 to 100 are refused on the copies box; a printer's own settings reach the record in
// the size its driver gives; the report font's height is in whole points.
TEST_P(PrintSettingsSheetTest, OkChecksTheCopiesAndWritesThePrinterAndItsSettings)
{
    PrintSettings record;
    record.m_PrinterName = "Office";
    std::vector<std::string> refusals;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        ClickNow(page, IDC_PRN_PROJECT_INFO);
        ClickNow(page, IDC_PRN_MESSAGES);
        // One value below the range, one above it, an empty box and a text that is no number; all
        // four must give the same message.
        for (const char* copies : {"0", "101", "", "x"})
        {
            ::SetDlgItemTextA(page, IDC_PRN_COPIES, copies);
            // Counting from before the press shows that each refusal brings exactly one box. Where
            // it does not, the text "no single box" makes the comparison below fail with a
            // readable reason.
            const size_t before = m_boxes.Count();
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
            refusals.push_back(m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box");
            // Adds where the focus landed, so the expected string also proves that the user is put
            // back on the copies box after each refusal.
            refusals.back() += ::GetDlgCtrlID(::GetFocus()) == IDC_PRN_COPIES ? " @copies" : " @elsewhere";
        }
        // Brings in the 0x5A settings. This has to happen before the accepted OK, as the checks on
        // the record's printer settings depend on them.
        ClickNow(page, IDC_PRN_PROPERTIES);
        ::SetDlgItemTextA(page, IDC_PRN_COPIES, "100");
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDOK);
    for (const std::string& refusal : refusals)
        EXPECT_EQ(refusal, "Enter a value from 1 to 100. @copies");
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(record.m_Copies, 100);
    // Two sections were clicked, so two of the nine switches are on and the others stay 0.
    EXPECT_EQ(record.m_SectionSwitches, (std::array<int32_t, PRINT_SECTION_COUNT>{1, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(record.m_PrinterName, CString("Office"));
    EXPECT_EQ(record.m_DriverName, CString("Office driver"));
    EXPECT_EQ(record.m_PortName, CString("LPT1:"));
    EXPECT_EQ(record.m_OutputKind, PRINT_OUTPUT_PRINTER);
    // The block is read through this pointer below, so the test stops here if there is none.
    ASSERT_NE(record.m_PrinterSettings, nullptr);
    // The DEVMODEA part comes from the properties dialog and the 16 bytes behind it are zero, so
    // the byte at index sizeof(DEVMODEA) is the first one the dialog did not supply.
    EXPECT_EQ(record.m_PrinterSettingsSize, sizeof(DEVMODEA) + 16) << "the driver's size, not the dialog's";
    EXPECT_EQ(reinterpret_cast<const BYTE*>(record.m_PrinterSettings)[0], 0x5A);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(record.m_PrinterSettings)[sizeof(DEVMODEA)], 0) << "the rest zeroed";
    EXPECT_EQ(record.m_ReportFont.lfHeight, 13) << "130 tenths without the font dialog";
    // The settings block stays with the record after the sheet has closed, so the test that owns
    // the record has to release it.
    record.FreePrinterSettings();
}

// A document needs its file: a cancelled choice keeps the sheet open, a chosen one ends it with the path.
TEST_P(PrintSettingsSheetTest, ADocumentIsNotAcceptedWithoutItsFile)
{
    PrintSettings record;
    record.m_PrinterName = "Rich Text document";
    bool stayedOpen = false;
    // The answers are used in this order: the first OK meets the cancelled file choice and the
    // second one the chosen path.
    m_files.Cancel();
    m_files.Choose("C:\\Reports\\Line5.rtf");
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        // A section has to be on, since OK is disabled without one and the file would not be asked
        // for.
        ClickNow(page, IDC_PRN_ALL_SCREENS);
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        stayedOpen = ::IsWindow(sheet.GetSafeHwnd()) && ::IsWindowVisible(sheet.GetSafeHwnd());
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDOK);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_files.Count(), 2u);
    const auto dialog = m_files.Dialogs().front();
    EXPECT_FALSE(dialog.open);
    EXPECT_EQ(dialog.filter, "Rich Text File (*.rtf)|*.rtf||");
    EXPECT_EQ(dialog.defaultExtension, "rtf");
    EXPECT_EQ(dialog.fileName, "Line5.rtf");
    EXPECT_EQ(record.m_DocumentPath, CString("C:\\Reports\\Line5.rtf"));
    EXPECT_EQ(record.m_OutputKind, PRINT_OUTPUT_DOCUMENT);
    EXPECT_EQ(record.m_PrinterName, CString("Rich Text document"));
}

// Without the printers the page says so once and lists nothing, not even the document entry.
TEST_P(PrintSettingsSheetTest, AFailedEnumerationListsNothing)
{
    s_enumerationFails = true;
    PrintSettings record;
    // Starts at a count that cannot come from an empty list, so the check fails if the sheet did
    // not open.
    size_t items = 99;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        items = Items(Page(sheet), IDC_PRN_PRINTER).size();
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDCANCEL);
    EXPECT_EQ(items, 0u);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "The printers could not be listed.");
}

// Turns each row into "number|name|kind", so one comparison checks the contents and the order of
// the rows together.
std::vector<std::string> ListRows(HWND list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
    {
        char number[16] = {}, name[64] = {}, kind[64] = {};
        ListView_GetItemText(list, row, 0, number, sizeof number);
        ListView_GetItemText(list, row, 1, name, sizeof name);
        ListView_GetItemText(list, row, 2, kind, sizeof kind);
        rows.push_back(std::string(number) + "|" + name + "|" + kind);
    }
    return rows;
}

// The Screen page joins the sheet with its section: the filter and the primary lists choose its rows,
// screens added one by one are listed once, the scale is checked while rows exist, and OK chooses the
// listed screens by number and kind.
TEST_P(PrintSettingsSheetTest, TheScreenPageChoosesTheListedScreens)
{
    PrintSettings record;
    record.m_PrinterName = "Office";
    // Three stored widths to be corrected or kept: 9 is below 10 and becomes 60, 120 stays, and
    // the kind column is 80 whatever was stored.
    m_storedWidths["PRINT"] = {9, 120, 30};
    int pagesBefore = 0, pagesAfter = 0;
    std::vector<std::string> all, popups, primary, added;
    std::vector<int> widths;
    std::string refusal;
    bool objectsAfterImageOnly = true;
    // Keypad, Main and Keypad again. The list must keep the order of the picks and drop the
    // repeated one, which gives Keypad and then Main.
    m_picked = {2, 0, 2};
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND print = Page(sheet);
        pagesBefore = sheet.GetPageCount();
        ClickNow(print, IDC_PRN_SCREENS);
        pagesAfter = sheet.GetPageCount();
        // The page's controls are reached through the current page, so it is shown before its
        // handle is taken.
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        HWND list = ::GetDlgItem(page, IDC_PRNSCR_LIST);
        for (int column = 0; column < 3; ++column)
            widths.push_back(ListView_GetColumnWidth(list, column));
        all = ListRows(list);
        Choose(page, IDC_PRNSCR_FILTER, "Popup Screen");
        popups = ListRows(list);
        Choose(page, IDC_PRNSCR_FILTER, "All");
        // Leaves out Trend, the one screen whose primary mark is 0, while the filter still stands
        // on "All".
        ClickNow(page, IDC_PRNSCR_PRIMARY);
        primary = ListRows(list);
        ClickNow(page, IDC_PRNSCR_ADDED);
        ClickNow(page, IDC_PRNSCR_ADD);
        added = ListRows(list);
        ClickNow(page, IDC_PRNSCR_OBJECTS);
        ClickNow(page, IDC_PRNSCR_IMAGE_ONLY);
        // False needs both: the object list box has lost its tick and can no longer be clicked.
        // Either one alone would leave the flag true.
        objectsAfterImageOnly = ::IsDlgButtonChecked(page, IDC_PRNSCR_OBJECTS) == BST_CHECKED || IsEnabled(page, IDC_PRNSCR_OBJECTS);
        ::SetDlgItemTextA(page, IDC_PRNSCR_SCALE, "401");
        // 401 is just above the range and 400 is its upper end, so the two presses of OK test both
        // sides of the limit.
        const size_t before = m_boxes.Count();
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        refusal = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box";
        ::SetDlgItemTextA(page, IDC_PRNSCR_SCALE, "400");
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDOK);
    EXPECT_EQ(pagesBefore, 1);
    EXPECT_EQ(pagesAfter, 2);
    EXPECT_EQ(widths, (std::vector<int>{60, 120, 80})) << "a width below 10 is 60, the kind column 80";
    EXPECT_EQ(all, (std::vector<std::string>{"1|Main|Base Screen", "7|Trend|Base Screen", "1|Keypad|Popup Screen", "4|Alarm|Popup Screen"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"1|Keypad|Popup Screen", "4|Alarm|Popup Screen"}));
    EXPECT_EQ(primary, (std::vector<std::string>{"1|Main|Base Screen", "1|Keypad|Popup Screen", "4|Alarm|Popup Screen"}));
    EXPECT_EQ(added, (std::vector<std::string>{"1|Keypad|Popup Screen", "1|Main|Base Screen"})) << "each screen once, base 1 and popup 1 apart";
    EXPECT_FALSE(objectsAfterImageOnly);
    EXPECT_EQ(refusal, "Enter a value from 20 to 400.");
    EXPECT_EQ(record.m_ScreenZoom, 400);
    EXPECT_EQ(record.m_PictureOnlySwitch, 1);
    EXPECT_EQ(record.m_ObjectListSwitch, 0);
    ASSERT_EQ(record.m_ScreenChoice.m_ChosenScreens.GetSize(), 2);
    // The stored value is the address of an element of m_screens, so it is turned back into a
    // pointer. Keys 42 and 40 are indices 2 and 0, the order in which the screens were added.
    EXPECT_EQ(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(record.m_ScreenChoice.m_ChosenScreens[0]))->m_ScreenKey, 42u);
    EXPECT_EQ(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(record.m_ScreenChoice.m_ChosenScreens[1]))->m_ScreenKey, 40u);
    EXPECT_EQ(m_storedWidths["PRINT"], (std::vector<int>{60, 120, 80}));
}

// Reads the class names from the page objects and not from windows, so pages that have not been
// shown yet are covered too.
std::vector<std::string> PageClasses(CPropertySheet& sheet)
{
    std::vector<std::string> classes;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return classes;
}

// The list box counterpart of Items, with the same limit: the message copies without a length, so
// the texts must fit into 128 characters.
std::vector<std::string> ListBoxItems(HWND page, int list)
{
    std::vector<std::string> items;
    for (int i = 0; i < ::SendDlgItemMessageA(page, list, LB_GETCOUNT, 0, 0); ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// The section pages keep the tab order Print, Screen, Picture, Library, user communication whatever
// order their sections were switched on in; a section switched off loses its chosen items.
TEST_P(PrintSettingsSheetTest, SectionPagesKeepTheirOrderAndLoseTheirChoiceWhenSwitchedOff)
{
    PrintSettings record;
    record.m_PrinterName = "Office";
    std::vector<std::string> tabs, withLibrary, pictures, protocols;
    size_t namesAfterOff = 99, protocolsAfterOff = 99;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND print = Page(sheet);
        // Switched on as Picture, Screen, user communication, which is not the tab order. Adding
        // each new page at the end would give a different sequence from the one expected.
        ClickNow(print, IDC_PRN_PICTURES);
        ClickNow(print, IDC_PRN_SCREENS);
        ClickNow(print, IDC_PRN_USER_COMM);
        tabs = PageClasses(sheet);
        ClickNow(print, IDC_PRN_LIBRARY);
        withLibrary = PageClasses(sheet);
        DialogDriver::ShowPageOfClass(sheet, "CPrnPicturePPage");
        ClickNow(Page(sheet), IDC_PRNPIC_ADD);
        // The second click brings the same three choices again, so six names have to shrink to
        // two. Duplicates are dropped within one choice and against the rows already listed.
        ClickNow(Page(sheet), IDC_PRNPIC_ADD);
        pictures = ListBoxItems(Page(sheet), IDC_PRNPIC_LIST);
        DialogDriver::ShowPageOfClass(sheet, "CPrnUserCommPPage");
        ClickNow(Page(sheet), IDC_PRNUC_ADD);
        protocols = ListBoxItems(Page(sheet), IDC_PRNUC_LIST);
        // The section switches are on the first page, and Page gives the page on show, so it has
        // to be brought back before they are clicked.
        DialogDriver::ShowPage(sheet, 0);
        ClickNow(Page(sheet), IDC_PRN_PICTURES);
        ClickNow(Page(sheet), IDC_PRN_USER_COMM);
        // The sum of both array sizes is 0 only if names and numbers were both emptied. It is read
        // before Cancel, so the loss comes from switching the section off and not from closing the
        // sheet.
        namesAfterOff = static_cast<size_t>(record.m_PictureNames.GetSize() + record.m_PictureNumbers.GetSize());
        protocolsAfterOff = static_cast<size_t>(record.m_UserProtocols.GetSize());
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDCANCEL);
    EXPECT_EQ(tabs, (std::vector<std::string>{"CPrnPrintPPage", "CPrnScreenPPage", "CPrnPicturePPage", "CPrnUserCommPPage"}));
    EXPECT_EQ(withLibrary, (std::vector<std::string>{"CPrnPrintPPage", "CPrnScreenPPage", "CPrnPicturePPage",
                                                     "CPrnLibraryPPage", "CPrnUserCommPPage"}));
    EXPECT_EQ(pictures, (std::vector<std::string>{"Pump", "Valve"})) << "a picture chosen twice is listed once";
    EXPECT_EQ(protocols, (std::vector<std::string>{"Scale", "Reader"}));
    EXPECT_EQ(namesAfterOff, 0u);
    EXPECT_EQ(protocolsAfterOff, 0u);
}

// Pictures removed leave the record in step; the scale is checked while it can be edited; a cancelled
// library choice keeps the screens listed before, which OK then chooses.
TEST_P(PrintSettingsSheetTest, PictureAndLibraryPagesKeepTheRecordInStepWithTheirLists)
{
    PrintSettings record;
    record.m_PrinterName = "Office";
    std::string refusal;
    bool scaleOffWhenEmpty = false;
    std::vector<std::string> libraryAfterCancel;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND print = Page(sheet);
        ClickNow(print, IDC_PRN_PICTURES);
        ClickNow(print, IDC_PRN_LIBRARY);
        DialogDriver::ShowPageOfClass(sheet, "CPrnLibraryPPage");
        HWND library = Page(sheet);
        ClickNow(library, IDC_PRNLIB_ADD);
        // The first choice has listed Frame and Logo; from here on the library choice counts as
        // cancelled, so the second click tests what happens to those two.
        m_libraryChosen = false;
        ClickNow(library, IDC_PRNLIB_ADD);
        libraryAfterCancel = ListBoxItems(library, IDC_PRNLIB_LIST);
        DialogDriver::ShowPageOfClass(sheet, "CPrnPicturePPage");
        HWND pictures = Page(sheet);
        ClickNow(pictures, IDC_PRNPIC_ADD);
        ::SendDlgItemMessageA(pictures, IDC_PRNPIC_LIST, LB_SETSEL, TRUE, 0);
        // Row 0 was selected just before, so Pump goes and Valve stays. One row has to remain for
        // the refusal below, because the scale is checked only while the list has rows.
        ClickNow(pictures, IDC_PRNPIC_REMOVE);
        ::SetDlgItemTextA(pictures, IDC_PRNPIC_SCALE, "19");
        const size_t before = m_boxes.Count();
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        refusal = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box";
        ::SendDlgItemMessageA(pictures, IDC_PRNPIC_LIST, LB_SETSEL, TRUE, 0);
        ClickNow(pictures, IDC_PRNPIC_REMOVE);
        // After the last row is gone, the scale box and the remove button must both be off. The
        // box still holds the refused 19, yet the next OK is accepted.
        scaleOffWhenEmpty = !IsEnabled(pictures, IDC_PRNPIC_SCALE) && !IsEnabled(pictures, IDC_PRNPIC_REMOVE);
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Run(DLG_PRINT_SETTING_PSHEET, &record), IDOK);
    // Both requests carried the mark 85, the cancelled one included, and the check after this one
    // finds the record's field back at 0.
    EXPECT_EQ(m_libraryMarks, (std::vector<int32_t>{85, 85}));
    EXPECT_EQ(record.m_LibraryScreenChoice.m_DialogParams[3], 0) << "the mark only during the request";
    EXPECT_EQ(libraryAfterCancel, (std::vector<std::string>{"Frame", "Logo"}));
    ASSERT_EQ(record.m_LibraryScreenChoice.m_ChosenScreens.GetSize(), 2) << "a cancelled choice keeps the listed screens";
    EXPECT_EQ(refusal, "Enter a value from 20 to 400.");
    EXPECT_TRUE(scaleOffWhenEmpty);
    // Names and numbers must shrink together, as they belong to each other by index.
    EXPECT_EQ(record.m_PictureNames.GetSize(), 0);
    EXPECT_EQ(record.m_PictureNumbers.GetSize(), 0);
    EXPECT_EQ(record.m_PictureZoom, 100) << "an empty list's scale is not checked; the page writes the one it holds";
}
// Runs each test against both libraries. No name generator is given, so the two runs are told
// apart by their index, 0 and 1, in the test names.
INSTANTIATE_TEST_SUITE_P(EachBuild, PrintSettingsSheetTest,
                         ::testing::Values("Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"));
} // namespace PrintSettingsSheetTests
