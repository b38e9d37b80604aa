// The device browser's content through the slot: the devices of the request's filter, the addresses in
// use with their reference lines, and the run of the browser for an address field.
#include "DeviceManagerFixture.h"

#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{

// Opens the default definitions for each test and reads the request's untyped pointer arrays. The
// casts rely on m_Devices holding DeviceListEntry and m_Addresses holding BrowserAddressEntry
// objects, and Address does not check its index, so a test asserts the size first.
class DeviceBrowserContentTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
    }
    static std::vector<std::string> Symbols(const DeviceBrowserRequest& request)
    {
        std::vector<std::string> symbols;
        for (int i = 0; i < request.m_Devices.GetSize(); ++i)
            symbols.emplace_back(
                static_cast<LPCSTR>(static_cast<DeviceListEntry*>(request.m_Devices[i])->m_Symbol));
        return symbols;
    }
    static const BrowserAddressEntry& Address(const DeviceBrowserRequest& request, int index)
    {
        return *static_cast<BrowserAddressEntry*>(request.m_Addresses[index]);
    }
};

TEST_F(DeviceBrowserContentTest, TheFilterKindChoosesDevicesAndAddresses)
{
    // A word and one of its bits, both given a use because the browser lists addresses in use.
    // Each filter below must then pick exactly one of them.
    const AddressHandle word = Register("DR100");
    const AddressHandle bit = Register("DR100.3");
    ReferenceUse use{4, 4, 0, 0};
    SendWith(WM_DM_ADD_ADDRESS_USE, word, use);
    SendWith(WM_DM_ADD_ADDRESS_USE, bit, use);
    DeviceBrowserRequest wordUsage;
    wordUsage.m_Usage = 1;
    EXPECT_EQ(SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, wordUsage), 1);
    // The order counts too, as the whole vector is compared.
    const std::vector<std::string> words = {"DR", "HX", "FR", "LK", "OU", "OX", "Z", "EB", "OG", "PD", "PL"};
    EXPECT_EQ(Symbols(wordUsage), words) << "kind 1 leaves out the bit devices";
    ASSERT_EQ(wordUsage.m_Addresses.GetSize(), 1);
    EXPECT_EQ(Address(wordUsage, 0).m_AddressText, "DR 0100");

    DeviceBrowserRequest bitUsage;
    bitUsage.m_Usage = 3;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, bitUsage);
    ASSERT_EQ(bitUsage.m_Addresses.GetSize(), 1);
    EXPECT_EQ(Address(bitUsage, 0).m_AddressText, "DR 0100.03");

    DeviceBrowserRequest none;
    none.m_Usage = 12;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, none);
    EXPECT_EQ(none.m_Devices.GetSize(), 0) << "filter kinds above 11 offer nothing";
}

TEST_F(DeviceBrowserContentTest, ReferenceLinesListSettingsFirstThenScreensWithTheirObjects)
{
    // Screen 40 is base screen 12; usage kind 4 is the recipe settings.
    m_projectManager->m_script = [](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        // The screen's number goes into the upper 16 bits and its kind into the lower ones: 12 <<
        // 16 is screen 12 of kind 0, which the browser shows as "12 Base Screen".
        if (message == WM_PM_GET_SCREEN_NUMBER_AND_KIND && wParam == 40)
        {
            *reinterpret_cast<int32_t*>(lParam) = 12 << 16;
            // Sets the answer to 1 and returns true in one statement, which tells the double that
            // the script has dealt with the message.
            return (answer = 1) != 0;
        }
        if (message == WM_PM_GET_SCREEN_TITLE && wParam == 4)
        {
            *reinterpret_cast<CString*>(lParam) = "Recipes";
            return (answer = 1) != 0;
        }
        return false;
    };
    // The expected labels come from the installed string library, so it must be loaded before the
    // request is filled and freed only afterwards.
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    const AddressHandle handle = Register("DR100");
    ReferenceUse recipe{4, 4, 0, 0};
    SendWith(WM_DM_ADD_ADDRESS_USE, handle, recipe);
    // The names are chosen for the sorting: by character code "B" (66) would come before "a" (97),
    // and "B" is also the first to be added, so only an order that ignores case puts "a" first.
    m_screenObjects->m_ObjectNames = {{501, "B"}, {502, "a"}};
    ScreenObjectRecord object;
    object.m_OwnerKey = 40;
    object.m_Objects.InsertAt(new CObjectGroupItem(501, 1 << 16, ""), 0, -1);
    SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, object);
    ScreenObjectRecord other;
    // The same owner as the first object, so both must end up under a single screen line.
    other.m_OwnerKey = 40;
    other.m_Objects.InsertAt(new CObjectGroupItem(502, 2 << 16, ""), 0, -1);
    SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, other);

    DeviceBrowserRequest request;
    EXPECT_EQ(SendWith(WM_DM_GET_BROWSER_DEVICES, 0, request), 1);
    EXPECT_EQ(request.m_Context, DM_BROWSER_WHOLE_PROJECT);
    ASSERT_EQ(request.m_Addresses.GetSize(), 1);
    const BrowserAddressEntry& entry = Address(request, 0);
    std::vector<std::string> lines;
    for (int i = 0; i < entry.m_ReferenceTexts.GetSize(); ++i)
        lines.emplace_back(static_cast<LPCSTR>(entry.m_ReferenceTexts[i]));
    const std::vector<std::string> expected = {"Recipe settings", "12 Base Screen", "a", "B"};
    EXPECT_EQ(lines, expected) << "settings first, then the screen and its objects in case-insensitive order";
    ASSERT_EQ(entry.m_SectionStarts.GetSize(), 3);
    EXPECT_EQ(entry.m_SectionStarts[0], 0u);
    EXPECT_EQ(entry.m_SectionStarts[1], 1u);
    EXPECT_EQ(entry.m_SectionStarts[2], 4u);
    EXPECT_EQ(entry.m_References.GetSize(), 4);
    AfxFreeLibrary(texts);
}

// The alarm log's control, table, notification and extra addresses (usage kinds 17 to 20) are each
// labelled with the alarm log settings' own text, the one its sheet and project tree node show.
TEST_F(DeviceBrowserContentTest, TheAlarmLogsUsesAreLabelledAsTheAlarmLogSettings)
{
    // The title given here, "Alarm log", differs from the expected "Alarm log settings", so the
    // test can tell a label from a title.
    m_projectManager->m_script = [](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_SCREEN_TITLE || wParam < 17 || wParam > 20)
            return false;
        *reinterpret_cast<CString*>(lParam) = "Alarm log";
        return (answer = 1) != 0;
    };
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    const AddressHandle handle = Register("DR100");
    // The four uses share one address and number and differ in their kind; they are not merged, so
    // the same label appears four times.
    for (uint32_t kind : {17u, 18u, 19u, 20u})
    {
        ReferenceUse use{kind, kind, 1, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    }
    DeviceBrowserRequest request;
    EXPECT_EQ(SendWith(WM_DM_GET_BROWSER_DEVICES, 0, request), 1);
    ASSERT_EQ(request.m_Addresses.GetSize(), 1);
    const BrowserAddressEntry& entry = Address(request, 0);
    std::vector<std::string> lines;
    for (int i = 0; i < entry.m_ReferenceTexts.GetSize(); ++i)
        lines.emplace_back(static_cast<LPCSTR>(entry.m_ReferenceTexts[i]));
    EXPECT_EQ(lines, std::vector<std::string>(4, "Alarm log settings"));
    AfxFreeLibrary(texts);
}

// A script's use of an address (usage kind and sub-kind 6, the script's number) is labelled with the
// text of the project tree's scripts node.
TEST_F(DeviceBrowserContentTest, AScriptsUseIsLabelledAsTheScripts)
{
    // The title names the single script, "Script 3", while the reference line must read "Scripts".
    m_projectManager->m_script = [](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_SCREEN_TITLE || wParam != 6)
            return false;
        *reinterpret_cast<CString*>(lParam) = "Script 3";
        return (answer = 1) != 0;
    };
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    const AddressHandle handle = Register("DR100");
    ReferenceUse script{6, 6, 3, 0};
    SendWith(WM_DM_ADD_ADDRESS_USE, handle, script);
    DeviceBrowserRequest request;
    EXPECT_EQ(SendWith(WM_DM_GET_BROWSER_DEVICES, 0, request), 1);
    ASSERT_EQ(request.m_Addresses.GetSize(), 1);
    const BrowserAddressEntry& entry = Address(request, 0);
    ASSERT_EQ(entry.m_ReferenceTexts.GetSize(), 1);
    EXPECT_STREQ(entry.m_ReferenceTexts[0], "Scripts");
    AfxFreeLibrary(texts);
}

TEST_F(DeviceBrowserContentTest, TheBrowserRunsForAnAddressFieldAndCopiesTheChoiceBack)
{
    SlotDouble loader(m_process.Table(), SLOT_DIALOG_LOADER);
    // The answer with which the browser's choice is taken over. The script refers to this
    // variable, so changing it further down makes the same double cancel.
    LRESULT browserAnswer = 1138;
    loader.m_script = [&browserAnswer](UINT message, WPARAM code, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != 53)
            return false;
        answer = browserAnswer;
        // On any other answer the dialog counts as run, but the request stays as it came in.
        if (answer != 1138)
            return true;
        auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
        request->m_AddressText = "DR 0200";
        request->m_ChosenComment = "speed";
        request->m_HostNumber = 2;
        return true;
    };
    // The scope stays open across the browser and the registration after it, because the chosen
    // comment is kept for an address that is not registered yet.
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_DIALOG);
    AddressTextRequest field;
    field.m_AddressText = "DR100";
    EXPECT_EQ(SendWith(WM_DM_SHOW_ADDRESS_HELP, DM_BROWSER_ADDRESS_FIELD, field), 1);
    EXPECT_EQ(field.m_AddressText, "DR 0200");
    int32_t host = 0;
    SendWith(WM_DM_GET_HOST_NUMBER, 0, host);
    EXPECT_EQ(host, 2);

    // The comment typed for the address waits for its registration while the dialog is open.
    AddressTextRequest typed;
    // The address the browser chose, in the same spelling, so that the waiting comment "speed"
    // finds it.
    typed.m_AddressText = "DR 0200";
    AddressHandle handle = 0;
    Send(WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&typed), reinterpret_cast<LPARAM>(&handle));
    CString comment;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS_COMMENT, handle, comment), 1);
    EXPECT_EQ(comment, "speed");
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_DIALOG);

    browserAnswer = IDCANCEL;
    field.m_AddressText = "DR100";
    EXPECT_EQ(SendWith(WM_DM_SHOW_ADDRESS_HELP, DM_BROWSER_ADDRESS_FIELD, field), 0);
    EXPECT_EQ(field.m_AddressText, "DR100") << "a cancel leaves the field's request";
}

// The browser opened and closed again leaves the project unchanged; a host chosen in it changes it.
TEST_F(DeviceBrowserContentTest, OnlyAHostChangedInTheBrowserMarksTheProjectModified)
{
    SlotDouble loader(m_process.Table(), SLOT_DIALOG_LOADER);
    // Host 0 is the one in force at the start, so the first rounds choose nothing new. The script
    // refers to the variable and sees the later change to 3.
    int32_t chosenHost = 0;
    loader.m_script = [&chosenHost](UINT message, WPARAM code, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != 53)
            return false;
        reinterpret_cast<DeviceBrowserRequest*>(lParam)->m_HostNumber = chosenHost;
        // The dialog is cancelled every time, yet the host is still taken over at the end: unlike
        // the address text, it does not depend on the answer.
        answer = IDCANCEL;
        return true;
    };
    auto modified = [this]
    {
        // Starts at -1 so that a message nobody answers is not mistaken for an unmodified project.
        int32_t flag = -1;
        SendWith(WM_DM_GET_MODIFIED, 0, flag);
        return flag;
    };
    // Cleared once before the rounds, so that what happened during opening does not count.
    Send(WM_DM_SET_MODIFIED, 0, 0);
    ASSERT_EQ(modified(), 0);
    for (WPARAM context : {WPARAM{DM_BROWSER_WHOLE_PROJECT}, WPARAM{DM_BROWSER_ADDRESS_FIELD}})
    {
        AddressTextRequest field;
        SendWith(WM_DM_SHOW_ADDRESS_HELP, context, field);
        EXPECT_EQ(modified(), 0) << context;
    }
    chosenHost = 3;
    Send(WM_DM_SHOW_ADDRESS_HELP, DM_BROWSER_WHOLE_PROJECT);
    EXPECT_EQ(modified(), 1);
    int32_t host = 0;
    SendWith(WM_DM_GET_HOST_NUMBER, 0, host);
    EXPECT_EQ(host, 3);
}

TEST_F(DeviceBrowserContentTest, TagEditorModeStartsTheEditorWhenItDoesNotRun)
{
    AddressTextRequest field;
    EXPECT_EQ(SendWith(WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, field), 0);
    // Starts at a value that is not expected, so the 0 below must have been written by the call.
    int32_t shown = 5;
    SendWith(WM_DM_GET_TAG_EDITOR_SHOWN, 0, shown);
    EXPECT_EQ(shown, 0);
}
} // namespace
