// The memory card, project details and user communication pages of the project settings sheet (code
// 20) from the installed library: what each page's checks refuse and what OK writes into the record,
// the rename of the project file as a table (and a second rename after the first was taken), the
// size line's colour against the model's limit, the font list, the interfaces' protocols checked and
// dropped by port use, and the conditions committed by tag name; the colour static on its own.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "CustomControls/CColorStatic.h"
#include "ProjectSettings/CFileDetailsPPage.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/SubCommand.h"
#include "SlotTableProcess.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ProjectCardDetailsPagesTests
{
// Opens the real project settings sheet against scripted windows that stand in for the project
// database, project manager, font manager and hub, so a test sets what the pages are told by
// changing a member. A test fills a ProjectSettings record, calls RunOnPage with a page's class
// name and an action, and then compares the record and the message boxes with what it expects. The
// scripts read the members when a message arrives, so a member has to be set before the sheet that
// depends on it runs. The derived fixtures add a dialog loader, and one of them the installed
// protocol and serializer libraries, on top of the same slots.
class ProjectPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the slots, the hub window and the libraries' entry
        // point used below come from it.
        PartSheetPageFixture::SetUp();
        // An address the page stores is answered with 40, the number the card page test later
        // expects in m_Addr116.
        KeepStoredAddresses(40);
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            switch (message)
            {
            case WM_PDB_GET_MODEL:
                *reinterpret_cast<int32_t*>(lParam) = 50;
                return 1;
            // The rename tests rest on this extension: typing "Taken" meets the file Taken.vqp,
            // and "Line2.VQP" loses its ending although the case differs.
            case WM_PDB_GET_SAVE_AS_EXTENSION_TEXT:
                *reinterpret_cast<CString*>(lParam) = "vqp";
                return 1;
            // The limit is read from the member at the time of asking, so one test can run several
            // sheets with a different limit for each.
            case WM_PDB_GET_MEMORY_LIMIT:
                *reinterpret_cast<uint32_t*>(lParam) = m_limit;
                return 1;
            case WM_PDB_OFFERS_PROTOCOL_SETTINGS:
                *reinterpret_cast<int32_t*>(lParam) = m_offered;
                return 1;
            case WM_PDB_SET_TAG_SOURCE:
                // The sender may pass no target, so the kind is written only through a pointer
                // that is there and is given as the answer as well.
                if (lParam != 0)
                    *reinterpret_cast<int32_t*>(lParam) = m_tagKind;
                return m_tagKind;
            default:
                return 0;
            }
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // The project's folder is a temporary one of the test, so a file written into it
            // decides whether a typed name already exists.
            if (message == WM_PM_GET_PROJECT_FILE_FOLDER)
            {
                *reinterpret_cast<CString*>(lParam) = m_projectFolder.Path().c_str();
                return 1;
            }
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                // The host type is the one setting filled in; the other fields of the caller's
                // record stay as they were.
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_ProtocolName = m_hostType.c_str();
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_fonts.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_FONT_GET_FONT_LIST)
                return 0;
            auto* list = reinterpret_cast<CFontEntryList*>(lParam);
            // Font numbers run from 10 in list order, so a number cannot be mistaken for a list
            // index: the second name, index 1, has number 11.
            for (size_t i = 0; i < m_fontNames.size(); ++i)
            {
                auto* entry = new FontEntry;
                entry->m_FirstText = m_fontNames[i].c_str();
                entry->m_FontNumber = static_cast<uint8_t>(10 + i);
                list->m_Entries.Add(entry);
            }
            return 1;
        });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The text is taken before the message is looked at, so a nonzero wParam is read as a
            // CString pointer for every message but the folder size one. A further message whose
            // wParam is something else has to be excluded here too, or the cast reads through a
            // value that is no pointer.
            const std::string text = wParam != 0 && message != WM_HUB_GET_FOLDER_SIZE
                                         ? std::string(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)))
                                         : std::string();
            switch (message)
            {
            // Plain ASCII letters and digits pass. An empty text fails, and so does "AB-C" because
            // of its hyphen.
            case WM_HUB_VALIDATE_ALNUM:
                *reinterpret_cast<int32_t*>(lParam) =
                    !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
                                         std::string::npos
                        ? 1
                        : 0;
                return 1;
            // Only these characters make a path invalid here: "Li|ne" is refused for its bar,
            // while an empty text, a colon or a backslash passes.
            case WM_HUB_VALIDATE_FILE_PATH:
                *reinterpret_cast<int32_t*>(lParam) = text.find_first_of("*?\"<>|") == std::string::npos ? 1 : 0;
                return 1;
            // The size line test looks for this number in its grouped form, "1,234,567".
            case WM_HUB_GET_FOLDER_SIZE:
                *reinterpret_cast<uint32_t*>(lParam) = 1234567;
                return 1;
            default:
                // Messages this script does not handle get the fixture's general hub answer, so
                // replacing the hub's script here does not silence the rest.
                return AnswerHub(message, wParam, lParam);
            }
        });
    }
    // Queues the work first and then opens the sheet, since the call that creates the dialog
    // returns only once the sheet is closed. The action runs with the wanted page active and gets
    // that page's window handle.
    int RunOnPage(ProjectSettings& record, const char* pageClass, const PageAction& action, int button = IDOK)
    {
        m_driver.QueueSheet([pageClass, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(ShowPageOfClass(sheet, pageClass)) << pageClass;
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, button);
            // A refused OK leaves the sheet open, and the call below would then not return, so
            // Cancel follows. That is why tests recognise a refusal by a result other than IDOK,
            // while an accepted OK still yields IDOK.
            if (button != IDCANCEL)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    static void SetText(HWND page, int id, const std::string& text) { ::SetDlgItemTextA(page, id, text.c_str()); }
    static void SetCheck(HWND page, int id, bool on) { ::CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }
    // The text colour the static draws with, as its dialog asks it.
    static COLORREF DrawnColour(HWND page, int id)
    {
        // The device context is first given the odd colour 1, 2, 3, so a page that sets no colour
        // can be told from one that does. The page, as the control's parent, is then sent the same
        // request the control would send when painting.
        HWND control = ::GetDlgItem(page, id);
        HDC dc = ::GetDC(control);
        ::SetTextColor(dc, RGB(1, 2, 3));
        ::SendMessageA(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
        // The colour has to be read before the context is released, because it is kept in the
        // context and not in the control.
        const COLORREF colour = ::GetTextColor(dc);
        ::ReleaseDC(control, dc);
        return colour;
    }

    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    RecordingWindow m_fonts;
    TempFolder m_projectFolder;
    // Names the font manager answers with, in list order; empty unless a test fills it, so the
    // font list then has no entries.
    std::vector<std::string> m_fontNames;
    std::string m_hostType;
    // The highest 32-bit value, which no 32-bit size can exceed, so the size line has no reason to
    // turn red unless a test lowers it.
    uint32_t m_limit = 0xFFFFFFFFu;
    // Whether the database offers the protocol settings; at 0 the user communication page hides
    // its edit button.
    int32_t m_offered = 1;
    // Answer to the tag source question. The tests about controller data named by tag set it to 2.
    int32_t m_tagKind = 0;
};

// The folder and the address checks in order; a refused page writes nothing, an accepted one the
// address with the options shown, and an address switched off stores 0 for it and every option.
TEST_F(ProjectPagesTest, TheCardPageChecksTheFolderAndTheAddressBeforeItWrites)
{
    // The refusals are listed in the order the checks run: folder empty, folder invalid, address
    // empty, address invalid, no option chosen. Each row passes the checks of the rows above it,
    // so its message shows which check stopped the page.
    const struct
    {
        const char* folder;
        bool used;
        const char* address;
        int options; // bit 0 option 1 ... bit 3 option 4
        int message; // 0: accepted
    } cases[] = {
        {"", false, "", 0, TXT_MSG_FOLDER_NAME_EMPTY},
        {"AB-C", false, "", 0, TXT_MSG_FOLDER_NAME_INVALID},
        {"CARD1", true, "", 15, TXT_MSG_ADDRESS_EMPTY},
        {"CARD1", true, "BAD", 15, TXT_MSG_ADDRESS_INVALID},
        {"CARD1", true, "D100", 0, TXT_MSG_CARD_NO_OPTION},
        {"CARD1", true, "D100", 5, 0},
        {"CARD2", false, "", 0, 0},
    };
    for (const auto& c : cases)
    {
        // The record starts with values the page has to change or leave alone visibly. "OLD" and
        // 77 must survive a refusal, and the options stored as 1 must become 0 for the case
        // without an address.
        ProjectSettings record;
        record.m_Text124 = "OLD";
        record.m_Opt112b0 = 0;
        record.m_Opt113b0 = record.m_Opt113b1 = record.m_Opt113All = 1;
        record.m_Addr116 = 77;
        record.m_Opt115b6 = 1;
        // Boxes pile up over the cases, so the count before the run tells whether this case raised
        // one. The stored addresses are emptied instead, because an accepted case expects exactly
        // one.
        const size_t boxes = m_boxes.Count();
        m_stored.clear();
        const int result = RunOnPage(record, "CCFCardPPage", [&](CPropertySheet&, HWND page) {
            SetText(page, IDC_CARD_FOLDER, c.folder);
            if (c.used)
            {
                // The record starts with the address off, so one click switches it on. The options
                // have to be set after it, as the click itself turns them on.
                Click(page, IDC_CARD_ADDRESS_USED);
                SetText(page, IDC_CARD_ADDRESS, c.address);
                const int boxesIds[4] = {IDC_CARD_OPTION_1, IDC_CARD_OPTION_2, IDC_CARD_OPTION_3, IDC_CARD_OPTION_4};
                // Sets each box on or off from its bit. With options 5, binary 0101, boxes 1 and 3
                // are checked and boxes 2 and 4 are cleared.
                for (int i = 0; i < 4; ++i)
                    SetCheck(page, boxesIds[i], (c.options >> i & 1) != 0);
            }
        });
        const std::string label = std::string(c.folder) + "/" + c.address + "/" + std::to_string(c.options);
        if (c.message != 0)
        {
            EXPECT_NE(result, IDOK) << label;
            ASSERT_GT(m_boxes.Count(), boxes) << label;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << label;
            EXPECT_STREQ(record.m_Text124, "OLD") << label;
            EXPECT_EQ(record.m_Addr116, 77u) << label;
            continue;
        }
        ASSERT_EQ(result, IDOK) << label;
        EXPECT_STREQ(record.m_Text124, c.folder) << label;
        EXPECT_EQ(record.m_Opt112b0, c.used ? 1u : 0u) << label;
        // The four boxes do not lie side by side in the record: the third is kept in m_Opt113All
        // and the fourth in m_Opt115b6. The array puts them back in box order so that bit i can be
        // compared with entry i.
        const uint32_t options[4] = {record.m_Opt113b0, record.m_Opt113b1, record.m_Opt113All,
                                     record.m_Opt115b6};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(options[i], (c.options >> i & 1) != 0 ? 1u : 0u) << label << " option " << i + 1;
        if (c.used)
        {
            // The address goes to the device side once, and the record keeps the number handed
            // back, 40, and not the text.
            ASSERT_EQ(m_stored.size(), 1u) << label;
            EXPECT_EQ(m_stored[0], "5:D100");
            EXPECT_EQ(record.m_Addr116, 40u);
        }
        else
            EXPECT_EQ(record.m_Addr116, 0u) << label;
    }
}

// The older builds' page has three output choices: the fourth stays hidden, takes no part in the
// at-least-one rule and keeps its stored word.
TEST_F(ProjectPagesTest, TheOlderBuildsCardPageHasThreeOutputChoices)
{
    // Has to come before the first sheet is opened, so that the page under test is the one of this
    // library.
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    const struct
    {
        int options; // bit 0 option 1 ... bit 2 option 3
        int message;
    } cases[] = {{0, TXT_MSG_CARD_NO_OPTION}, {4, 0}};
    // With no box checked the page is refused although the record's fourth option is 1, which
    // shows that the hidden choice does not count. With 4, binary 100, the third choice alone is
    // enough.
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_Text124 = "OLD";
        record.m_Opt112b0 = 0;
        record.m_Opt113b0 = record.m_Opt113b1 = record.m_Opt113All = 1;
        record.m_Addr116 = 77;
        record.m_Opt115b6 = 1;
        // Starts as true, the opposite of what is expected, so the check below fails if the action
        // never runs.
        bool fourthShown = true, fourthChecked = false;
        const size_t boxes = m_boxes.Count();
        const int result = RunOnPage(record, "CCFCardPPage", [&](CPropertySheet&, HWND page) {
            Click(page, IDC_CARD_ADDRESS_USED);
            // The control's own style bit is read, since IsWindowVisible would also depend on
            // whether the windows above it are shown.
            fourthShown = (::GetWindowLongA(::GetDlgItem(page, IDC_CARD_OPTION_4), GWL_STYLE) & WS_VISIBLE) != 0;
            fourthChecked = Checked(page, IDC_CARD_OPTION_4);
            SetText(page, IDC_CARD_ADDRESS, "D100");
            const int boxesIds[3] = {IDC_CARD_OPTION_1, IDC_CARD_OPTION_2, IDC_CARD_OPTION_3};
            for (int i = 0; i < 3; ++i)
                SetCheck(page, boxesIds[i], (c.options >> i & 1) != 0);
        });
        EXPECT_FALSE(fourthShown);
        EXPECT_FALSE(fourthChecked) << "the switch sets the series' choices only";
        EXPECT_EQ(record.m_Opt115b6, 1u) << "the hidden choice is neither read nor written";
        if (c.message != 0)
        {
            EXPECT_NE(result, IDOK);
            ASSERT_GT(m_boxes.Count(), boxes);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message));
            EXPECT_EQ(record.m_Opt113b0, 1u);
            continue;
        }
        ASSERT_EQ(result, IDOK) << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");
        // The first option was 1 in the record and its box was cleared, so the 0 shows that the
        // page wrote it; the third stays 1 because its box was checked.
        EXPECT_EQ(record.m_Opt113b0, 0u);
        EXPECT_EQ(record.m_Opt113All, 1u);
    }
}

// A new record's folder is the default text; the edit takes 8 characters; the address switch sets all
// four options on and clears them off; an address out of range names its range, checked in tag-name
// mode for a controller-native host type.
TEST_F(ProjectPagesTest, TheCardPageDefaultsAndTheOutOfRangeAnswerInTagNameMode)
{
    ProjectSettings record;
    std::string folder;
    LRESULT limit = 0;
    bool allOn = false, allOff = true;
    // The four clicks switch the address on, off, on and off again. The boxes are read after the
    // third and the fourth, so the switch is seen setting the options again after it has cleared
    // them once.
    RunOnPage(record, "CCFCardPPage", [&](CPropertySheet&, HWND page) {
        folder = ControlText(page, IDC_CARD_FOLDER);
        limit = ::SendDlgItemMessageA(page, IDC_CARD_FOLDER, EM_GETLIMITTEXT, 0, 0);
        Click(page, IDC_CARD_ADDRESS_USED);
        Click(page, IDC_CARD_ADDRESS_USED);
        Click(page, IDC_CARD_ADDRESS_USED);
        allOn = Checked(page, IDC_CARD_OPTION_1) && Checked(page, IDC_CARD_OPTION_4);
        Click(page, IDC_CARD_ADDRESS_USED);
        // Despite its name this is true while one of the two boxes is still checked, which is why
        // it is expected to be false.
        allOff = Checked(page, IDC_CARD_OPTION_1) || Checked(page, IDC_CARD_OPTION_4);
    }, IDCANCEL);
    EXPECT_EQ(folder, UiTextOf(TXT_UI_CARD_DEFAULT_FOLDER));
    EXPECT_EQ(limit, 8);
    EXPECT_TRUE(allOn);
    EXPECT_FALSE(allOff);

    // The page learns the host type from the project manager while it runs, so it is set before
    // the next sheet opens.
    m_hostType = "Ethernet/IP(Logix Native Tag)";
    // The device side refuses any address it is asked to validate, so "Tank_Level" fails there and
    // the page has to answer with its range message.
    m_devices.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_DM_VALIDATE_ADDRESS ? static_cast<LRESULT>(0x80004005) : 0;
    });
    ProjectSettings tagged;
    EXPECT_NE(RunOnPage(tagged, "CCFCardPPage", [&](CPropertySheet&, HWND page) {
        Click(page, IDC_CARD_ADDRESS_USED);
        SetText(page, IDC_CARD_ADDRESS, "Tank_Level");
    }), IDOK);
    CString expected;
    // The message is a pattern with two places for numbers, so the expected text is built from the
    // library's own wording and does not depend on the language.
    expected.Format(MessageTextOf(TXT_MSG_ADDRESS_OUT_OF_RANGE).c_str(), 65534, 65535);
    EXPECT_EQ(m_boxes.Last().text, std::string(expected));
    const std::vector<WPARAM> modes = m_devices.WParamsOf(WM_DM_TAG_ADDRESS_MODE);
    EXPECT_GE(modes.size(), 2u) << "tag-name mode switched on and off around the check";
    // The switch was clicked on in the page, but the refusal keeps that out of the record.
    EXPECT_EQ(tagged.m_Opt112b0, 0u);
}

// Grouped works on the digits as text and needs no open page. A comma appears from the fourth
// digit on: "999" stays, "1000" becomes "1,000". A minus sign is not counted as a digit, so
// "-1234" gives "-1,234", and an empty text stays empty.
TEST(FileDetailsNumbers, SizesAreGroupedInThreesFromTheRight)
{
    const struct
    {
        const char* digits;
        const char* grouped;
    } cases[] = {{"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"1234567", "1,234,567"}, {"-1234", "-1,234"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(CFileDetailsPPage::Grouped(c.digits), c.grouped) << c.digits;
}

// The rename checks: the name with or without the project extension is the same name, a name that is
// no file path is refused with message 6 and the page not left, an existing file asks (No keeps the
// page), and a name left as it was asks nothing.
TEST_F(ProjectPagesTest, TheProjectFileRenameIsCheckedBeforeItIsTaken)
{
    // The file lies in the folder the project manager answers and has the extension the database
    // answers, so typing "Taken" meets an existing file while the other names do not.
    m_projectFolder.Write("Taken.vqp", "x");
    const struct
    {
        const char* typed;
        int answer; // the question's answer; 0 when no question is expected
        const char* stored; // null: refused
        int message;        // the stop message of a refusal
    } cases[] = {
        {"Line1", 0, "Line1", 0},      {"Line2", 0, "Line2", 0},   {"Line2.VQP", 0, "Line2", 0},
        {"Li|ne", 0, nullptr, TXT_MSG_TREE_PROJECT_NAME_INVALID}, {"Taken", IDNO, nullptr, 0},
        {"Taken", IDYES, "Taken", 0},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_ProjectName = "Line1";
        const size_t boxes = m_boxes.Count();
        // The answer has to be waiting before the sheet opens, because the question comes up while
        // OK is being handled.
        if (c.answer != 0)
            m_boxes.Queue(c.answer);
        const int result = RunOnPage(record, "CFileDetailsPPage", [&](CPropertySheet&, HWND page) {
            SetText(page, IDC_FDET_FILE_NAME, c.typed);
        });
        const size_t asked = m_boxes.Count() - boxes;
        if (c.stored != nullptr)
        {
            EXPECT_EQ(result, IDOK) << c.typed;
            EXPECT_STREQ(record.m_ProjectName, c.stored) << c.typed;
            // Counting the boxes shows more than the stored name does: "Line1", "Line2" and
            // "Line2.VQP" are taken without a question, and "Taken" with exactly one.
            EXPECT_EQ(asked, c.answer != 0 ? 1u : 0u) << c.typed;
            continue;
        }
        EXPECT_NE(result, IDOK) << c.typed;
        EXPECT_STREQ(record.m_ProjectName, "Line1") << c.typed;
        ASSERT_GE(asked, 1u) << c.typed;
        // Answering No to the question refuses the page without a stop message, so there is no
        // text to compare in that case.
        if (c.message != 0)
        {
            // The first box of this run is the one at the earlier count, and it is used because
            // further boxes may follow it before the sheet closes.
            EXPECT_EQ(m_boxes.Boxes()[boxes].text, MessageTextOf(c.message)) << c.typed;
        }
    }
}

// A name taken once, the page left and the name changed again: the second name is checked and stored.
TEST_F(ProjectPagesTest, ASecondRenameAfterTheFirstWasTakenIsCheckedAndStored)
{
    ProjectSettings record;
    record.m_ProjectName = "Line1";
    // A file exists for the second name only, so the one queued Yes belongs to "Second", and a
    // question about "First" would show up in the count at the end.
    m_projectFolder.Write("Second.vqp", "x");
    m_boxes.Queue(IDYES);
    const size_t boxes = m_boxes.Count();
    const int result = RunOnPage(record, "CFileDetailsPPage", [&](CPropertySheet& sheet, HWND page) {
        SetText(page, IDC_FDET_FILE_NAME, "First");
        // Going to another page makes the details page take "First", so coming back gives the page
        // a name that differs from the one it was opened with.
        ASSERT_TRUE(ShowPageOfClass(sheet, "CCFCardPPage"));
        ASSERT_TRUE(ShowPageOfClass(sheet, "CFileDetailsPPage"));
        // The window is asked for again from the sheet, since the active page has changed twice
        // since the action began.
        SetText(sheet.GetActivePage()->GetSafeHwnd(), IDC_FDET_FILE_NAME, "Second");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(record.m_ProjectName, "Second");
    EXPECT_EQ(m_boxes.Count() - boxes, 1u) << "the second name's existing file was asked about";
}

// The size line: a first size of 0 shows the second twice; drawn red only above the model's limit.
TEST_F(ProjectPagesTest, TheSizeLineShowsBothSizesAndTurnsRedAboveTheLimit)
{
    // The red cases turn on the first size: 1234567 is above the limit 1234566 and equal to the
    // limit 1234567, and equal is not red. The second size, 2000000, is above both limits and yet
    // does not colour the last case.
    const struct
    {
        uint32_t first, second, limit;
        const char* firstShown;
        const char* secondShown;
        bool red;
    } cases[] = {
        {0, 2048, 5000, "2,048", "2,048", false},
        {1234567, 2000000, 1234566, "1,234,567", "2,000,000", true},
        {1234567, 2000000, 1234567, "1,234,567", "2,000,000", false},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.ProjectDataSize() = c.first;
        record.m_ProjectFileSize = c.second;
        m_limit = c.limit;
        std::string line, folderLine;
        COLORREF colour = 0;
        // The texts and the colour belong to the open page's controls, so they are copied out
        // inside the action; Cancel then closes the sheet, as nothing needs to be written.
        RunOnPage(record, "CFileDetailsPPage", [&](CPropertySheet&, HWND page) {
            line = ControlText(page, IDC_FDET_SIZE);
            folderLine = ControlText(page, IDC_FDET_FOLDER_SIZE);
            colour = DrawnColour(page, IDC_FDET_SIZE);
        }, IDCANCEL);
        CString expected;
        expected.Format(UiTextOf(TXT_UI_FDET_SIZES).c_str(), c.firstShown, c.secondShown);
        EXPECT_EQ(line, std::string(expected)) << c.first;
        // The folder size comes from the hub's fixed answer, so the same grouped number is
        // expected in every case.
        EXPECT_NE(folderLine.find("1,234,567"), std::string::npos) << folderLine;
        // Anything but pure red counts as not red, so the check does not depend on the system's
        // text colour.
        EXPECT_EQ(colour == RGB(255, 0, 0), c.red) << c.first << " limit " << c.limit;
    }
}

// The font list leaves out its last five entries; the record's font is preselected, and OK stores the
// number of the one chosen; five fonts or fewer list none and OK keeps the record's number.
TEST_F(ProjectPagesTest, TheFontListLeavesOutTheLastFiveAndOkStoresTheChosenNumber)
{
    // Seven names get the numbers 10 to 16. Without the last five, "Standard" (10) and "Large"
    // (11) remain, so the list counts two.
    m_fontNames = {"Standard", "Large", "A", "B", "C", "D", "E"};
    ProjectSettings record;
    record.ProjectFontNumber() = 11; // "Large"
    LRESULT count = 0;
    std::string selected;
    RunOnPage(record, "CFileDetailsPPage", [&](CPropertySheet&, HWND page) {
        count = ::SendDlgItemMessageA(page, IDC_FDET_FONT, CB_GETCOUNT, 0, 0);
        selected = SelectedText(page, IDC_FDET_FONT);
        ::SendDlgItemMessageA(page, IDC_FDET_FONT, CB_SETCURSEL, 0, 0);
        SetText(page, IDC_FDET_TEXT_1, "first text");
    });
    EXPECT_EQ(count, 2);
    EXPECT_EQ(selected, "Large");
    // The first line, "Standard", was chosen before OK, so the number moves from 11 to 10.
    EXPECT_EQ(record.ProjectFontNumber(), 10);
    EXPECT_STREQ(record.DetailsText1(), "first text");

    // Exactly five names leave nothing to list. The record's 3 is none of the numbers 10 to 14 the
    // manager gives out, so finding it afterwards shows that OK did not replace it with a listed
    // font.
    m_fontNames = {"A", "B", "C", "D", "E"};
    ProjectSettings few;
    few.ProjectFontNumber() = 3;
    RunOnPage(few, "CFileDetailsPPage", [&](CPropertySheet&, HWND page) {
        count = ::SendDlgItemMessageA(page, IDC_FDET_FONT, CB_GETCOUNT, 0, 0);
    });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(few.ProjectFontNumber(), 3);
}

// A descriptive text longer than the page's 40 characters, as an older project's wider field keeps
// one: OK takes it unchanged; edited, still too long, OK says in a box how many characters the field
// takes, with the focus in it, and keeps the sheet open; with 40 characters it is taken.
TEST_F(ProjectPagesTest, ADescriptiveTextIsTakenAsStoredButAnEditedOneAtMostFortyCharacters)
{
    // Three characters over the page's limit of 40, so the stored text would be refused if OK
    // checked texts nobody has edited.
    const std::string stored(43, 'x');
    const struct
    {
        const char* label;
        std::string typed; // empty: left as it is
        bool taken;
    } cases[] = {
        {"unchanged", "", true},
        {"edited, 42 characters", std::string(42, 'x'), false},
        {"edited, 40 characters", std::string(40, 'y'), true},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.DetailsText2() = stored.c_str();
        const size_t boxes = m_boxes.Count();
        bool focused = false;
        // A refused OK is pressed here, where the focus can be seen, and the sheet is then cancelled.
        const int result = RunOnPage(
            record, "CFileDetailsPPage",
            [&](CPropertySheet& sheet, HWND page) {
                // Leaves the control untouched, so that OK meets the stored 43 characters as they
                // were loaded.
                if (c.typed.empty())
                    return;
                SetText(page, IDC_FDET_TEXT_2, c.typed);
                // A text that should be taken needs nothing further here, as RunOnPage presses OK
                // after the action.
                if (c.taken)
                    return;
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), IDOK)));
                // The focus is read while the sheet is still open, right after the refused OK has
                // returned.
                focused = ::GetFocus() == ::GetDlgItem(page, IDC_FDET_TEXT_2);
            },
            c.taken ? IDOK : IDCANCEL);
        EXPECT_EQ(c.taken ? IDOK : IDCANCEL, result) << c.label;
        // Three outcomes are covered: an untouched text stays at 43 characters, an accepted edit
        // replaces it, and a refused edit leaves the stored text in place.
        EXPECT_STREQ(record.DetailsText2(), c.taken ? (c.typed.empty() ? stored : c.typed).c_str() : stored.c_str())
            << c.label;
        if (c.taken)
        {
            EXPECT_EQ(boxes, m_boxes.Count()) << c.label;
            continue;
        }
        // Exactly one box, because OK was pressed once in the action and the refused case ends
        // with Cancel, not with a second OK.
        ASSERT_EQ(boxes + 1, m_boxes.Count()) << c.label;
        CString text;
        text.Format(MessageTextOf(TXT_MSG_TEXT_TOO_LONG).c_str(), 40);
        EXPECT_EQ(std::string(text), m_boxes.Last().text) << c.label;
        EXPECT_TRUE(focused) << c.label;
    }
}

// The older builds' list leaves out the font manager's last entry only.
TEST_F(ProjectPagesTest, TheOlderBuildsFontListLeavesOutTheLastEntryOnly)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    // Seven names again, numbers 10 to 16. Only "E" drops out, so six are listed and "D", number
    // 15 at index 5, can be preselected.
    m_fontNames = {"Standard", "Large", "A", "B", "C", "D", "E"};
    ProjectSettings record;
    record.ProjectFontNumber() = 15; // "D"
    LRESULT count = 0;
    std::string selected;
    RunOnPage(record, "CFileDetailsPPage", [&](CPropertySheet&, HWND page) {
        count = ::SendDlgItemMessageA(page, IDC_FDET_FONT, CB_GETCOUNT, 0, 0);
        selected = SelectedText(page, IDC_FDET_FONT);
        ::SendDlgItemMessageA(page, IDC_FDET_FONT, CB_SETCURSEL, 4, 0);
    });
    EXPECT_EQ(count, 6);
    EXPECT_EQ(selected, "D");
    // Index 4 was chosen before OK, and 10 + 4 is 14.
    EXPECT_EQ(record.ProjectFontNumber(), 14) << "the fifth entry, \"C\"";
}

// The colour static: colours set and read back (-1 the system's), the blink periods, each timer tick
// flipping the phase that blinks with a notification on the phase turned on, and no timer after
// blinking stops.
TEST(ColorStatic, ColoursBlinkPhasesAndNotifications)
{
    // Before it is attached to a window, the control already answers with the system's button text
    // colour.
    CColorStatic control;
    EXPECT_EQ(control.GetTextColor(), ::GetSysColor(COLOR_BTNTEXT));
    HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The child's identifier 1027 is passed in the menu parameter; it comes back below as the
    // wParam of the notification.
    HWND child = ::CreateWindowExA(0, "STATIC", "size", WS_CHILD, 0, 0, 10, 10, parent, reinterpret_cast<HMENU>(1027),
                                   nullptr, nullptr);
    // From here on messages sent to the child window reach the control's own handlers, which the
    // timer messages below depend on.
    ASSERT_TRUE(control.SubclassWindow(child));
    control.SetTextColor(RGB(255, 0, 0));
    EXPECT_EQ(control.GetTextColor(), RGB(255, 0, 0));
    control.SetTextColor(static_cast<COLORREF>(-1));
    EXPECT_EQ(control.GetTextColor(), ::GetSysColor(COLOR_BTNTEXT));
    control.SetBkColor(RGB(0, 0, 255));
    EXPECT_EQ(control.DrawnBkColor(), RGB(0, 0, 255));
    const struct
    {
        // 0, 1 and 2 select the fixed periods 2000, 1000 and 500 milliseconds; 750 is taken as
        // milliseconds directly.
        UINT period, ms;
    } periods[] = {{0, 2000}, {1, 1000}, {2, 500}, {750, 750}};
    for (const auto& p : periods)
        EXPECT_EQ(CColorStatic::PeriodOf(p.period), p.ms);

    // The colours and the receiver of the notice are set before blinking starts, so the first
    // phase already draws with the first colour. The text colour was put back to the system's
    // above, so 1, 1, 1 can only come from the blink pair.
    control.SetTextBlinkColors(RGB(1, 1, 1), RGB(2, 2, 2));
    control.SetNotify(parent, 1024);
    control.SetTextBlink(TRUE, 2);
    EXPECT_NE(control.Timer(), 0u);
    // Timer ticks are sent by hand from here on, so the phases change in a known order and the
    // test does not wait half a second for each.
    EXPECT_EQ(control.DrawnTextColor(), RGB(1, 1, 1));
    ::SendMessageA(child, WM_TIMER, control.Timer(), 0);
    EXPECT_EQ(control.TextPhase(), 1);
    EXPECT_EQ(control.DrawnTextColor(), RGB(2, 2, 2));
    MSG posted;
    // The notice is posted and not sent, so it is fetched from the queue. The filter admits
    // message 1024 for the parent alone, so a real tick waiting for the child is not taken out
    // here.
    ASSERT_TRUE(::PeekMessageA(&posted, parent, 1024, 1024, PM_REMOVE));
    EXPECT_EQ(posted.wParam, 1027u);
    ::SendMessageA(child, WM_TIMER, control.Timer(), 0);
    EXPECT_EQ(control.TextPhase(), 0);
    EXPECT_FALSE(::PeekMessageA(&posted, parent, 1024, 1024, PM_REMOVE)) << "no notice for the phase turned off";
    ::SendMessageA(child, WM_TIMER, 77, 0);
    EXPECT_EQ(control.TextPhase(), 0) << "another timer is not the blink's";
    control.SetTextBlink(FALSE, 0);
    EXPECT_EQ(control.Timer(), 0u);
    // With blinking off, the control goes back to its ordinary colour, which is still the
    // system's. Destroying the parent then destroys the child with it.
    EXPECT_EQ(control.DrawnTextColor(), ::GetSysColor(COLOR_BTNTEXT));
    ::DestroyWindow(parent);
}

// A record whose ports use the given user-communication functions, with the three interfaces of the
// given protocols (an empty name stands for none, UI text 377).
void UserCommRecord(ProjectSettings& record, std::initializer_list<int> uses, std::vector<std::string> protocols,
                    const std::string& none, const std::vector<std::string>& interfaceNames)
{
    for (int use : uses)
    {
        // A new port is handed to the record's list through TakeOwnership, so this function does
        // not delete it.
        auto* port = new LinkSetting3;
        port->Function() = use;
        record.PortList().m_Links.Add(TakeOwnership(port));
    }
    // The flag is set only when ports are given. A caller that adds its own ports afterwards has
    // to set it itself, as the protocol check test does.
    record.m_UserCommFlag = uses.size() > 0 ? 1 : 0;
    // Protocols and interface names are matched by index, so interfaceNames needs at least as many
    // entries as protocols; surplus names are not used.
    for (size_t i = 0; i < protocols.size(); ++i)
    {
        auto* entry = new CommInterfaceSetting;
        entry->m_ProtocolName = (protocols[i].empty() ? none : protocols[i]).c_str();
        entry->m_InterfaceName = interfaceNames[i].c_str();
        record.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(entry));
    }
}

// Gives the protocol names in interface order, one per interface. An interface without a protocol
// appears with the text that stands for none, not as an empty string. The cast relies on the list
// holding CommInterfaceSetting objects.
std::vector<std::string> ProtocolsOf(const ProjectSettings& record)
{
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < record.m_CommInterfaces.m_Interfaces.GetSize(); ++i)
        names.push_back(static_cast<LPCSTR>(static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[i])->m_ProtocolName));
    return names;
}

// Apply refuses a protocol given twice (384) and a used interface without protocol, naming the port
// that uses it and the interface; an empty interface list passes; OK drops the protocol of every
// interface no port uses.
TEST_F(ProjectPagesTest, TheUserCommunicationPageChecksProtocolsAndDropsUnusedOnes)
{
    const std::string none = UiTextOf(TXT_UI_USER_PROTOCOL);
    // The three names belong to the function numbers 16, 32 and 64 in that order, so a port with
    // function 32 uses the second interface.
    const std::vector<std::string> interfaces = {UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_16), UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_32),
                                                 UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_64)};
    const struct
    {
        std::vector<std::string> protocols;
        std::vector<int> uses;
        int message;
        // With uses 16 and 64, "P1" and "P3" stay and the empty middle one does no harm, as no
        // port uses it. With 16 alone, "P2" and "P3" are replaced by the text for none.
        std::vector<std::string> after; // the protocols after OK
    } cases[] = {
        {{"P1", "P1", ""}, {16, 32}, TXT_MSG_UCOMM_DUPLICATE_PROTOCOL, {}},
        {{"", "P2", ""}, {16, 32}, TXT_MSG_UCOMM_PROTOCOL_MISSING_AT, {}},
        {{"P1", "P2", "P3"}, {16}, 0, {"P1", none, none}},
        {{"P1", "", "P3"}, {16, 64}, 0, {"P1", none, "P3"}},
        {{}, {16}, 0, {}},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        // No uses are passed, since the ports here also need a port kind, which the helper does
        // not set; they are added just below.
        UserCommRecord(record, {}, c.protocols, none, interfaces);
        for (size_t p = 0; p < c.uses.size(); ++p)
        {
            auto* port = new LinkSetting3;
            // The first use is placed on the first network channel and the next on the one after,
            // which fixes the port name the missing protocol message has to contain.
            port->m_Kind = CommInterface::PORT_NET_CHANNEL1 + static_cast<int>(p); // the network channels
            port->Function() = c.uses[p];
            record.PortList().m_Links.Add(TakeOwnership(port));
        }
        record.m_UserCommFlag = 1;
        const size_t boxes = m_boxes.Count();
        // Nothing is done on the page; pressing OK alone sets off the checks.
        const int result = RunOnPage(record, "CUserCommPPage", [](CPropertySheet&, HWND) {});
        const std::string label = std::to_string(c.protocols.size()) + " interfaces, first " +
                                  (c.protocols.empty() ? "" : c.protocols[0]) + ", uses " + std::to_string(c.uses.size());
        if (c.message != 0)
        {
            EXPECT_NE(result, IDOK) << label;
            ASSERT_GT(m_boxes.Count(), boxes) << label;
            CString expected = MessageTextOf(c.message).c_str();
            // This message is a pattern for the port name and the interface name. In its case the
            // first port has function 16 and the first interface has no protocol, so those two are
            // the names expected.
            if (c.message == TXT_MSG_UCOMM_PROTOCOL_MISSING_AT) // the first channel's, of the first interface
                expected.Format(MessageTextOf(c.message).c_str(), UiTextOf(TXT_UI_COMM_PORT_CHANNEL1).c_str(),
                                interfaces[0].c_str());
            EXPECT_EQ(m_boxes.Last().text, static_cast<LPCSTR>(expected)) << label;
            continue;
        }
        EXPECT_EQ(result, IDOK) << label;
        EXPECT_EQ(ProtocolsOf(record), c.after) << label;
    }
}

// The buttons: an interface that is not one of the three leaves them disabled; without the project
// database's offer the edit button is hidden while the protocol can still be chosen.
TEST_F(ProjectPagesTest, TheUserCommunicationButtonsFollowTheInterfaceAndTheOffer)
{
    const std::string none = UiTextOf(TXT_UI_USER_PROTOCOL);
    ProjectSettings foreign;
    UserCommRecord(foreign, {16}, {"P1"}, none, {"Other interface"});
    bool chooseEnabled = true;
    // No row is selected by the test, so the button is read in the state the page gives it on
    // opening.
    RunOnPage(foreign, "CUserCommPPage", [&](CPropertySheet&, HWND page) {
        chooseEnabled = Enabled(page, IDC_UCP_CHOOSE);
    }, IDCANCEL);
    EXPECT_FALSE(chooseEnabled);

    // The offer is withdrawn before the second sheet opens, because the page asks the database
    // while it runs.
    m_offered = 0;
    ProjectSettings record;
    UserCommRecord(record, {16}, {"P1"}, none, {UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_16)});
    bool editShown = true, removeEnabled = false;
    RunOnPage(record, "CUserCommPPage", [&](CPropertySheet&, HWND page) {
        editShown = Shown(page, IDC_UCP_EDIT);
        chooseEnabled = Enabled(page, IDC_UCP_CHOOSE);
        removeEnabled = Enabled(page, IDC_UCP_REMOVE);
        Click(page, IDC_UCP_REMOVE);
        // Stays true only if the button was enabled before the click and is disabled after it, so
        // one flag covers both halves.
        removeEnabled = removeEnabled && !Enabled(page, IDC_UCP_REMOVE);
    }, IDCANCEL);
    EXPECT_FALSE(editShown);
    EXPECT_TRUE(chooseEnabled);
    EXPECT_TRUE(removeEnabled) << "remove is offered for a protocol, and not once it is removed";
    // The sheet was cancelled and the protocol is gone all the same, so removing does not wait for
    // OK.
    EXPECT_EQ(ProtocolsOf(record), std::vector<std::string>({none})) << "the page edits the record at once";
}

// In a project naming controller data by tag, Apply commits the condition text of every command of a
// used interface's protocol and empties it; a condition the library refuses refuses the page, keeps
// its text and commits nothing.
TEST_F(ProjectPagesTest, TagNameConditionsAreCommittedOnApplyOrRefuseThePage)
{
    // Makes the database report a project that names controller data by tag, the case in which the
    // page deals with condition texts.
    m_tagKind = 2;
    for (const LRESULT check : {LRESULT{1}, LRESULT{0}})
    {
        int stores = 0;
        // Set again in each pass, because the script refers to that pass's own counter and check
        // answer. A check of 1 accepts the condition and 0 refuses it.
        m_triggers.SetScript([&](UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message == WM_TRIG_CHECK_CONDITION)
                return check;
            if (message == WM_TRIG_STORE_CONDITION)
                return ++stores;
            return 0;
        });
        ProjectSettings record;
        UserCommRecord(record, {16}, {"P1"}, UiTextOf(TXT_UI_USER_PROTOCOL), {UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_16)});
        auto* protocol = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[0]);
        auto* command = new UserCommSetting;
        // The command needs both a condition kind and a text, since the text is what the page has
        // to commit and then empty.
        command->m_Trigger.m_ConditionKind = 1;
        command->m_Trigger.m_TriggerText = "Tank_Full";
        protocol->m_UserComms.Add(TakeOwnership(command));
        const int result = RunOnPage(record, "CUserCommPPage", [](CPropertySheet&, HWND) {});
        // Read from the record again after the sheet has closed, so the check looks at what the
        // record holds now and not at the pointer the test created.
        const auto* kept = static_cast<UserCommSetting*>(static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[0])->m_UserComms[0]);
        if (check == 1)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(stores, 1);
            EXPECT_STREQ(kept->m_Trigger.m_TriggerText, "");
        }
        else
        {
            EXPECT_NE(result, IDOK);
            // The counter at 0 shows that the check comes before the storing, so a refused
            // condition leaves nothing behind.
            EXPECT_EQ(stores, 0);
            EXPECT_STREQ(kept->m_Trigger.m_TriggerText, "Tank_Full");
        }
    }
}

// The page with the installed protocol manager and serializer over a user protocol folder of the
// test's own, and a dialog loader that runs the installed library's codes.
class UserCommPageWithProtocolsTest : public ProjectPagesTest
{
protected:
    void SetUp() override
    {
        ProjectPagesTest::SetUp();
        // The libraries are loaded with the process's own hub in the slot, and the test's hub
        // takes its place again once they are in. TearDown makes the same change before it frees
        // them.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_protocols = AfxLoadLibrary(InstalledFile("Seva\\SevaProtocolManager.dll").c_str());
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // The windows are expected to be in their slots as a result of loading the libraries;
        // without them the messages sent to these slots in the test would reach nobody.
        ASSERT_NE(GetSlotWindow(SLOT_PROTOCOL_MANAGER), nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
        // A dialog the page asks for by code is opened through the same entry point as the sheet
        // itself, so the real dialog runs inside it.
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            return message == WM_DLGLOADER_RUN_DIALOG ? m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record)) : 0;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        // Takes the place of the base fixture's script, so the model, the extension, the limit and
        // the tag source are now answered with 0. The protocol settings are not offered, which
        // hides the edit button.
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            switch (message)
            {
            case WM_PDB_GET_USER_PROTOCOL_FOLDER:
                *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                return 1;
            case WM_PDB_GET_PROTOCOL_FILE_EXTENSION:
                *reinterpret_cast<CString*>(lParam) = "usr";
                return 1;
            case WM_PDB_OFFERS_PROTOCOL_SETTINGS:
                *reinterpret_cast<int32_t*>(lParam) = 0;
                return 1;
            default:
                return 0;
            }
        });
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        // The slot is emptied before the library behind it is freed, so it does not keep a window
        // whose code is gone.
        s_process->Table().RegisterSlot(SLOT_PROTOCOL_MANAGER, nullptr);
        // A handle is null when its library did not load or SetUp stopped early, as TearDown runs
        // in that case too. The protocol manager goes before the two serializers.
        for (HINSTANCE library : {m_protocols, m_serializer470, m_serializer})
            if (library != nullptr)
                AfxFreeLibrary(library);
        ProjectPagesTest::TearDown();
    }

    TempFolder m_folder;
    RecordingWindow m_loader;
    HINSTANCE m_protocols = nullptr;
    HINSTANCE m_serializer = nullptr;
    HINSTANCE m_serializer470 = nullptr;
};

// With the protocol dialog not offered, the protocol is still chosen from the files: the chosen
// protocol's commands come into the interface, whose name stays.
TEST_F(UserCommPageWithProtocolsTest, AProtocolIsChosenFromTheFilesWhileTheEditButtonIsHidden)
{
    // The protocol file is made by the installed serializer itself, so the test needs no stored
    // sample. The values 42 and "Start" are what should come back through the page.
    CommInterfaceSetting pump;
    pump.m_ProtocolName = "Pump";
    pump.m_ProtocolValue = 42;
    auto* command = new UserCommSetting;
    command->m_CommandName = "Start";
    pump.m_UserComms.Add(TakeOwnership(command));
    pump.m_FilePath = m_folder.File("Pump.usr").c_str();
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_TEMPLATE_FILE, 0, reinterpret_cast<LPARAM>(&pump)), 1);
    // The manager reads the folder after the file has been written; in the other order "Pump"
    // would not be among the protocols to choose from.
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES, 0, 0);

    const std::string interfaceName = UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_16);
    ProjectSettings record;
    UserCommRecord(record, {16}, {""}, UiTextOf(TXT_UI_USER_PROTOCOL), {interfaceName});
    bool editShown = true;
    std::string shownProtocol;
    // Queued before the sheet opens, because this dialog appears while the page's action is still
    // running.
    m_driver.Queue([](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // A start index of -1 searches the whole list for an exact match. The item found is then
        // both selected and given the caret before the pick button is pressed.
        const LRESULT item = ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>("Pump"));
        ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_SETSEL, TRUE, item);
        ::SendDlgItemMessageA(window, IDC_UPF_PROTOCOLS, LB_SETCARETINDEX, static_cast<WPARAM>(item), FALSE);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_UPF_PICK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_UPF_PICK)));
    });
    const int result = RunOnPage(record, "CUserCommPPage", [&](CPropertySheet&, HWND page) {
        editShown = Shown(page, IDC_UCP_EDIT);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_UCP_CHOOSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_UCP_CHOOSE)));
        // The message for the choose button returns only after the inner dialog has closed, so the
        // cell already shows the chosen protocol.
        shownProtocol = ListCellText(page, IDC_UCP_INTERFACES, 0, 1);
    });
    EXPECT_FALSE(editShown);
    EXPECT_EQ(shownProtocol, "Pump");
    ASSERT_EQ(result, IDOK);
    const auto* chosen = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[0]);
    EXPECT_STREQ(chosen->m_ProtocolName, "Pump");
    // The copied protocol must not bring its own interface name along: "pump" had none set, while
    // the record's interface was named.
    EXPECT_EQ(std::string(chosen->m_InterfaceName), interfaceName);
    EXPECT_EQ(chosen->m_ProtocolValue, 42);
    ASSERT_EQ(chosen->m_UserComms.GetSize(), 1);
    EXPECT_STREQ(static_cast<UserCommSetting*>(chosen->m_UserComms[0])->m_CommandName, "Start");
}
// The user communication page's double clicks, with a dialog loader that edits what it is given and
// answers as the case says.
class UserCommDoubleClickTest : public ProjectPagesTest
{
protected:
    void SetUp() override
    {
        ProjectPagesTest::SetUp();
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            // For both dialog codes handled here the record passed is a command; an element is
            // reached through the command's current index.
            auto* command = reinterpret_cast<UserCommSetting*>(record);
            if (code == DLG_USER_COMM_SETTING)
            {
                // Comparing addresses tells whether the page handed over the record's own command
                // or a copy of it.
                m_editedWasStored = command == m_stored;
                command->m_CommandName = "Edited";
            }
            // The change is made whatever the answer will be, so with an answer other than 1 it is
            // up to the page to bring the old text back.
            if (code == DLG_DATA_SETTINGS)
                command->m_SubCommands[static_cast<int>(command->m_CurrentSubCommand)]->m_DescriptionText = "Changed";
            return m_answer;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_tagKind = 2; // the project names controller data by tag
    }
    // One interface the page can edit, holding the commands "Start" (elements "A" and "B") and "Stop".
    void FillRecord(ProjectSettings& record)
    {
        UserCommRecord(record, {16}, {"P1"}, UiTextOf(TXT_UI_USER_PROTOCOL), {UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_16)});
        auto* protocol = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[0]);
        for (const char* name : {"Start", "Stop"})
        {
            auto* command = new UserCommSetting;
            command->m_CommandName = name;
            protocol->m_UserComms.Add(TakeOwnership(command));
        }
        // Points into the record, so it is valid only as long as that record exists and its
        // command is not replaced. The elements added below go to "Start" alone; "Stop" has none.
        m_stored = static_cast<UserCommSetting*>(protocol->m_UserComms[0]);
        for (const char* text : {"A", "B"})
        {
            auto* element = new TextSubCommand;
            element->m_DescriptionText = text;
            element->m_Text = text;
            m_stored->m_SubCommands.Add(TakeOwnership(element));
        }
    }
    static void SelectRow(HWND page, int list, int row, bool selected)
    {
        // The mask covers the selected state only, so the row's focus and other states stay as
        // they are.
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED;
        item.state = selected ? LVIS_SELECTED : 0;
        ::SendDlgItemMessageA(page, list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    static void DoubleClickCommand(HWND page, int row)
    {
        // Builds the notification the list would send to its parent on a double click. It names
        // the row but does not select it, so a test that needs a selection calls SelectRow first.
        NMITEMACTIVATE activate = {};
        activate.hdr.hwndFrom = ::GetDlgItem(page, IDC_UCP_COMMANDS);
        activate.hdr.idFrom = IDC_UCP_COMMANDS;
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = row;
        ::SendMessageA(page, WM_NOTIFY, IDC_UCP_COMMANDS, reinterpret_cast<LPARAM>(&activate));
    }
    // Selects the line and then reports the double click to the page. LB_SETCURSEL raises no
    // selection notice of its own, and an index of -1 clears the selection.
    static void DoubleClickElement(HWND page, int index)
    {
        ::SendDlgItemMessageA(page, IDC_UCP_ELEMENTS, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_UCP_ELEMENTS, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_UCP_ELEMENTS)));
    }

    RecordingWindow m_loader;
    // The loader's answer for a dialog; 1 means accepted, and the tests use 2 as an answer that is
    // not.
    LRESULT m_answer = 1;
    // Hides the inherited member of the same name, so in this fixture m_stored is the record's
    // first command and not the list of stored addresses.
    UserCommSetting* m_stored = nullptr;
    // Starts as true, so the expectation of a copy fails if the command dialog is never run.
    bool m_editedWasStored = true;
};

// Without a chosen interface, or without a chosen element, a double click runs no dialog.
TEST_F(UserCommDoubleClickTest, ADoubleClickWithNothingChosenRunsNoDialog)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        ProjectSettings record;
        FillRecord(record);
        // The loader's window is shared by both passes, so its messages are cleared before
        // counting.
        m_loader.Clear();
        RunOnPage(record, "CUserCommPPage", [&](CPropertySheet&, HWND page) {
            // First a command is selected but no element; then the interface is deselected and
            // both kinds of double click are tried. A dialog run by any of the three would show up
            // in the one count below.
            SelectRow(page, IDC_UCP_COMMANDS, 0, true);
            DoubleClickElement(page, -1);
            SelectRow(page, IDC_UCP_INTERFACES, 0, false);
            DoubleClickCommand(page, 0);
            DoubleClickElement(page, 0);
        }, IDCANCEL);
        EXPECT_EQ(m_loader.Count(WM_DLGLOADER_RUN_DIALOG), 0) << library;
    }
}

// A command is edited on a copy (code 85) and an element in place (code 86); each edit is kept only
// when the dialog answers 1, and a refused element edit leaves the element as it was. Only the newer
// build switches the tag-name address mode on around the command dialog.
TEST_F(UserCommDoubleClickTest, EachBuildKeepsACommandOrElementEditOnlyWhenTheDialogAnswersOne)
{
    const struct
    {
        const char* library;
        LRESULT answer;
        size_t modeSwitches; // tag-name address mode on and off again
    } cases[] = {{"Seva\\SevaDlg.dll", 1, 2}, {"Seva\\SevaDlg.dll", 2, 2}, {"Lobi\\LobiDlg.dll", 1, 0},
                 {"Lobi\\LobiDlg.dll", 2, 0}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        const std::string label = std::string(c.library) + " answering " + std::to_string(c.answer);
        m_answer = c.answer;
        ProjectSettings record;
        FillRecord(record);
        // Clears the device messages of the case before, so the number of mode switches belongs to
        // this sheet alone.
        m_devices.Clear();
        std::string commandShown, elementShown;
        LRESULT elementLines = 0, elementSelected = 0;
        RunOnPage(record, "CUserCommPPage", [&](CPropertySheet&, HWND page) {
            // The command's row is selected before its double click and once more after it, so the
            // elements of "Start" are the ones shown when the second element is double-clicked.
            SelectRow(page, IDC_UCP_COMMANDS, 0, true);
            DoubleClickCommand(page, 0);
            commandShown = ListCellText(page, IDC_UCP_COMMANDS, 0, 6);
            SelectRow(page, IDC_UCP_COMMANDS, 0, true);
            DoubleClickElement(page, 1);
            char text[32] = {};
            ::SendDlgItemMessageA(page, IDC_UCP_ELEMENTS, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
            elementShown = text;
            // An accepted edit gives three lines, "A", "Changed" and the empty one, and the
            // selection moves from index 1 to index 2.
            elementLines = ::SendDlgItemMessageA(page, IDC_UCP_ELEMENTS, LB_GETCOUNT, 0, 0);
            elementSelected = ::SendDlgItemMessageA(page, IDC_UCP_ELEMENTS, LB_GETCURSEL, 0, 0);
        });
        EXPECT_FALSE(m_editedWasStored) << label << ": the command dialog works on a copy";
        EXPECT_EQ(m_devices.WParamsOf(WM_DM_TAG_ADDRESS_MODE).size(), c.modeSwitches) << label;
        auto* protocol = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces[0]);
        auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[0]);
        // The cast holds because FillRecord adds only TextSubCommand elements; index 1 is "B".
        auto* element = static_cast<TextSubCommand*>(command->m_SubCommands[1]);
        if (c.answer == 1)
        {
            EXPECT_STREQ(command->m_CommandName, "Edited") << label;
            EXPECT_EQ(commandShown, "Edited") << label;
            EXPECT_STREQ(element->m_DescriptionText, "Changed") << label;
            EXPECT_EQ(elementShown, "Changed") << label;
            EXPECT_EQ(elementLines, 3) << label << ": an empty line after the elements";
            EXPECT_EQ(elementSelected, 2) << label << ": the line after the last element edited";
            continue;
        }
        EXPECT_STREQ(command->m_CommandName, "Start") << label;
        EXPECT_EQ(commandShown, "Start") << label;
        // The loader had already written "Changed" into the element, so finding "B" shows that the
        // page restored it, in the record and in the list.
        EXPECT_STREQ(element->m_DescriptionText, "B") << label;
        EXPECT_STREQ(element->m_Text, "B") << label;
        EXPECT_EQ(elementShown, "B") << label;
    }
}
} // namespace ProjectCardDetailsPagesTests
