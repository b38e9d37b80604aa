// The browser's comment import (command 1141) and address entry (command 5141) on a browser window of
// the installed library's class: the project database names the file, a device manager double reads it
// into entries, the confirmation dialog's answers are scripted; the registered entries take the
// comments, new addresses are added, unknown ones are shown and skipped, and only a finished import
// hands the edits over. The address entry hands the area's display rule to the parts dialog.
#include "DeviceBrowserFixture.h"

#include <string>
#include <vector>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DisplayRulesReceiver.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "SlotTable.h"

namespace
{
constexpr int kImportComments = 1141;

// One row of the scripted comment file. The device manager double copies address and comment as
// they stand and puts device into m_DeviceNumber. The one row with device 0, X9, is the one the
// first test expects to be reported and skipped.
struct ReadLine
{
    const char* address;
    const char* comment;
    uint8_t device;
};

// Four scripted windows stand in for the browser's partners, and each script answers from the
// members below. The scripts capture this and read those members when a message arrives, so a test
// may change m_file, m_answers, m_withRule or m_tagFolder between two commands on an open browser
// and the next command sees the new value.
class DeviceBrowserCommandsTest : public DeviceBrowserFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the scripts below are laid over what it
        // prepares. The tests call Open afterwards, so the slots are already filled when the
        // browser window is created.
        DeviceBrowserFixture::SetUp();
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // wParam points to the CString with the file name and lParam to the CPtrArray that
            // takes the rows. A CPtrArray holds bare pointers and deletes nothing, so the entries
            // made here pass to the side that supplied the array.
            if (message == WM_DM_IMPORT_ADDRESS_LIST)
            {
                m_readFile = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                for (const ReadLine& line : m_file)
                {
                    auto* entry = new BrowserAddressEntry;
                    entry->m_AddressText = line.address;
                    entry->m_Comment = line.comment;
                    // The same text for each row, X9 included, so it cannot be what sets an
                    // unknown address apart.
                    entry->m_DeviceText = "D";
                    entry->m_Address.m_DeviceNumber = line.device;
                    reinterpret_cast<CPtrArray*>(lParam)->Add(entry);
                }
                return 1;
            }
            // Only a request with wParam 0 gets the area; another value falls through to the 0 at
            // the end. As this is the sole area listed, the tests can rely on it being the
            // selected one without choosing it.
            if (message == WM_DM_LIST_DEVICES_FOR_BROWSER && wParam == 0)
            {
                auto* area = new DeviceListEntry;
                area->m_DisplayText = "N: Integer file";
                area->m_Symbol = "N";
                area->m_DeviceNumber = 7;
                area->m_FirstRangeStart = 0;
                // This text ties the area to its display rule: it must equal the key under which
                // the rule table below stores the rule.
                area->m_ExtraText = "KIND_N";
                reinterpret_cast<DeviceBrowserRequest*>(lParam)->m_Devices.Add(TakeOwnership(area));
                return 1;
            }
            // With m_withRule off the message falls through and is answered with 0, and the
            // receiver is never called. That is how a test gets an area without a rule.
            if (message == WM_DM_GET_DISPLAY_RULES && m_withRule)
            {
                // The table is a local, so the receiver has to copy whatever it wants to keep
                // before TakeDisplayRules returns.
                DisplayRuleTable rules;
                DisplayRule& rule = rules["KIND_N"];
                // The last two numbers of a part come back in the parts dialog's request as its
                // maximum and base: 255 and 3 here, 999 and 4 for the second part. A third part is
                // not filled in, and the test expects it to be marked unused.
                rule.m_Parts[0] = {1, 3, "File", 0, 255, 3};
                rule.m_Parts[1] = {1, 3, "Element", 0, 999, 4};
                rule.m_Separators = {':', '/', 0};
                reinterpret_cast<DisplayRulesReceiver*>(lParam)->TakeDisplayRules(rules);
                return 1;
            }
            if (message == WM_DM_SHOW_DEVICE_TYPE)
            {
                const auto* entry = reinterpret_cast<const BrowserAddressEntry*>(wParam);
                m_shownDevices.emplace_back(entry->m_Address.m_AddressKind, entry->m_Address.m_DeviceNumber);
                return 1;
            }
            if (message == WM_DM_SHOW_ADDRESS_HELP)
            {
                m_helpContexts.push_back(wParam);
                return 1;
            }
            if (message == WM_DM_APPLY_BROWSER_EDITS)
            {
                ++m_handedOver;
                return 1;
            }
            return 0;
        });
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // Returning 0 without touching the caller's string plays a user who chose no file.
            if (message != WM_PDB_CHOOSE_COMMENT_FILE || !m_fileChosen)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "C:\\COMMENTS.CSV";
            return 1;
        });
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message == WM_DLGLOADER_RUN_DIALOG && code == DLG_ADDRESS_PARTS)
            {
                auto* parts = reinterpret_cast<AddressPartsRequest*>(lParam);
                // The request is copied before its number is overwritten, so m_parts keeps what
                // the browser asked with ("3:4") while the browser gets "7:12" back.
                m_parts.push_back(*parts);
                parts->m_AddressNumber = "7:12";
                // Cancel is answered on purpose: the address field must take the composed number
                // even then.
                return IDCANCEL;
            }
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_CONFIRMATION)
                return 0;
            const auto* question = reinterpret_cast<const MonitorItemRecord*>(lParam);
            m_questions.push_back(static_cast<LPCSTR>(question->m_Texts[CONFIRM_TEXT_MESSAGE]));
            m_yesToAllOffered.push_back(question->m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] != CONFIRM_DISABLED);
            // A question beyond the scripted answers is cancelled, which ends the import. It also
            // keeps front() from being called on an empty vector.
            if (m_answers.empty())
                return IDCANCEL;
            const int answer = m_answers.front();
            m_answers.erase(m_answers.begin());
            return answer;
        });
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            // This is the only setting filled in. An empty folder stands for a project that is not
            // linked to the tag editor.
            reinterpret_cast<ProjectSettings*>(lParam)->m_field114 = m_tagFolder.c_str();
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    // A browser whose own request holds the registered addresses with their comments.
    void Open(std::initializer_list<std::pair<const char*, const char*>> registered)
    {
        // The request is gone once Open returns, so results must be read from the browser's own
        // request, as Entries does.
        DeviceBrowserRequest request;
        request.m_Context = DM_BROWSER_WHOLE_PROJECT;
        for (const auto& address : registered)
        {
            auto* entry = new BrowserAddressEntry;
            entry->m_AddressText = address.first;
            entry->m_Comment = address.second;
            entry->m_Address.m_DeviceNumber = 1;
            request.m_Addresses.Add(TakeOwnership(entry));
        }
        OpenBrowserWindow(request);
    }
    // SendMessage returns only after the command has been handled, questions included, so a test
    // can check the results on the next line.
    void Import() { ::SendMessageA(m_browser.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kImportComments, BN_CLICKED), 0); }

    // The own request's entries as "text=comment" with a "+" for one to be registered.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        const CPtrArray& addresses = m_browser.OwnRequest().m_Addresses.Pointers();
        for (int i = 0; i < addresses.GetSize(); ++i)
        {
            const auto* entry = static_cast<const BrowserAddressEntry*>(addresses[i]);
            std::string text = std::string(entry->m_AddressText) + "=" + std::string(entry->m_Comment);
            if ((entry->m_StateBits & BrowserAddressEntry::kNewAddress) != 0)
                text += "+";
            // A "*" marks an entry whose texts were edited. An added address is expected to carry
            // "+" alone, as in "D300=new+".
            if ((entry->m_StateBits & BrowserAddressEntry::kTextsEdited) != 0)
                text += "*";
            entries.push_back(text);
        }
        return entries;
    }

    RecordingWindow m_database;
    RecordingWindow m_loader;
    bool m_fileChosen = true;
    std::vector<ReadLine> m_file;
    std::string m_readFile;
    // Used up from the front, one for each confirmation question.
    std::vector<int> m_answers;
    std::vector<std::string> m_questions;
    std::vector<bool> m_yesToAllOffered;
    int m_handedOver = 0;
    bool m_withRule = true;
    RecordingWindow m_projectManager;
    std::string m_tagFolder;
    std::vector<std::pair<int32_t, int>> m_shownDevices;
    std::vector<WPARAM> m_helpContexts;
    std::vector<AddressPartsRequest> m_parts;
};

TEST_F(DeviceBrowserCommandsTest, YesToAllTakesEveryCommentAddsNewAddressesAndSkipsUnknownOnes)
{
    Open({{"D100", "old"}, {"D200", "old too"}});
    // D100 raises the only question. X9 brings the message box, D200 takes its comment under the
    // answer already given, and D300 is not registered, so it is added without a question.
    m_file = {{"D100", "pump", 1}, {"X9", "?", 0}, {"D200", "fan", 1}, {"D300", "new", 1}};
    m_answers = {CONFIRM_YES_TO_ALL};

    Import();

    EXPECT_EQ("C:\\COMMENTS.CSV", m_readFile);
    EXPECT_EQ((std::vector<std::string>{"D100=pump*", "D200=fan*", "D300=new+"}), Entries());
    ASSERT_EQ(1u, m_questions.size()) << "yes to all asks once";
    CString question;
    question.Format(MessageTextOf(TXT_MSG_MONITOR_ADDRESS_LISTED).c_str(), "D100");
    EXPECT_EQ(std::string(static_cast<LPCSTR>(question)), m_questions[0]);
    EXPECT_TRUE(m_yesToAllOffered[0]);
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ(MessageTextOf(TXT_MSG_BROWSER_IMPORT_NO_AREA), m_boxes.Last().text);
    EXPECT_EQ(1, m_handedOver);
    EXPECT_EQ(0, m_browser.Modified()) << "the device manager took the edits";
}

TEST_F(DeviceBrowserCommandsTest, NoSkipsAnAddressAndCancelEndsWithoutHandingOver)
{
    Open({{"D100", "old"}, {"D200", "old too"}, {"D300", "third"}});
    m_file = {{"D100", "pump", 1}, {"D200", "fan", 1}, {"D300", "valve", 1}, {"D400", "new", 1}};
    // No leaves D100 at "old", Yes gives D200 "fan", and Cancel at D300 stops the loop. D400 is
    // therefore never added, although a new address needs no question.
    m_answers = {IDNO, IDYES, IDCANCEL};

    Import();

    EXPECT_EQ((std::vector<std::string>{"D100=old", "D200=fan*", "D300=third"}), Entries());
    EXPECT_EQ(3u, m_questions.size());
    EXPECT_EQ(0, m_handedOver);
    EXPECT_EQ(1, m_browser.Modified()) << "the comment taken stays pending";
}

TEST_F(DeviceBrowserCommandsTest, OneReadAddressIsNotOfferedYesToAllAndNoFileReadsNothing)
{
    Open({{"D100", "old"}});
    m_file = {{"D100", "pump", 1}};
    m_answers = {IDYES};
    Import();
    EXPECT_EQ((std::vector<bool>{false}), m_yesToAllOffered);
    EXPECT_EQ((std::vector<std::string>{"D100=pump*"}), Entries());

    m_fileChosen = false;
    // The first import filled both recorders, so they are reset; otherwise the checks below would
    // see its values.
    m_readFile.clear();
    m_handedOver = 0;
    Import();
    EXPECT_TRUE(m_readFile.empty());
    EXPECT_EQ(0, m_handedOver);
}
// The dialog composes the number whatever it answers; an area without a display rule opens nothing.
TEST_F(DeviceBrowserCommandsTest, TheAddressEntryHandsTheAreasRuleAndNumberToThePartsDialog)
{
    Open({});
    ASSERT_NE(m_browser.SelectedArea(), nullptr);
    const HWND window = m_browser.GetSafeHwnd();
    ::SetDlgItemTextA(window, 1126, "3:4");
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5141, BN_CLICKED), 0);

    ASSERT_EQ(1u, m_parts.size());
    // The reference holds only while m_parts does not grow, so it is not used after the second
    // command.
    const AddressPartsRequest& asked = m_parts[0];
    EXPECT_EQ(std::string("3:4"), static_cast<LPCSTR>(asked.m_AddressNumber));
    EXPECT_EQ(std::string("N"), static_cast<LPCSTR>(asked.m_AreaText));
    // The handle is the area's m_DeviceNumber, 7, as the device manager double listed it.
    EXPECT_EQ(7u, asked.m_DeviceHandle);
    EXPECT_EQ(std::string("File"), static_cast<LPCSTR>(asked.m_PartCaption1));
    EXPECT_EQ(255u, asked.m_PartMaximum1);
    EXPECT_EQ(3u, asked.m_PartBase1);
    EXPECT_EQ(999u, asked.m_PartMaximum2);
    EXPECT_EQ(4u, asked.m_PartBase2);
    EXPECT_EQ(1u, asked.m_Part2Used);
    EXPECT_EQ(0u, asked.m_Part3Used);
    EXPECT_EQ(0u, asked.m_ChoiceUsed);
    EXPECT_EQ(':', asked.m_Separator1);
    // The rule's second separator is passed on even though no third part follows it.
    EXPECT_EQ('/', asked.m_Separator2);
    char shown[32] = {};
    ::GetDlgItemTextA(window, 1126, shown, sizeof shown);
    EXPECT_STREQ("7:12", shown);

    m_withRule = false;
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5141, BN_CLICKED), 0);
    // Still one request: without a rule the command must not run the parts dialog again.
    EXPECT_EQ(1u, m_parts.size());
}
// Linked, the hub hands the project to the tag editor before the device manager shows the area's
// device there; not linked, the device manager's help takes its place.
TEST_F(DeviceBrowserCommandsTest, TheTagEditorShowsTheAreasDeviceOnlyWhileLinked)
{
    Open({});
    const HWND window = m_browser.GetSafeHwnd();
    m_tagFolder = "C:\\TAGS";
    // Opening the browser may already have sent messages to the hub; clearing them lets the count
    // below cover this command alone.
    m_hub.Clear();
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5218, BN_CLICKED), 0);
    // The pair is the address kind, 0, and the area's device number, 7.
    EXPECT_EQ((std::vector<std::pair<int32_t, int>>{{0, 7}}), m_shownDevices);
    EXPECT_EQ(1, m_hub.Count(WM_HUB_ANNOUNCE_TAG_FILES));
    EXPECT_TRUE(m_helpContexts.empty());

    m_tagFolder.clear();
    // The linked run left its device here, so it must go before the check that nothing is shown.
    m_shownDevices.clear();
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5218, BN_CLICKED), 0);
    EXPECT_TRUE(m_shownDevices.empty());
    EXPECT_EQ(std::vector<WPARAM>{DM_ADDRESS_HELP_MODE}, m_helpContexts);
}
} // namespace
