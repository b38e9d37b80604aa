// The device browser's tag panels on tag documents the installed device manager loads through Wine's
// MSXML: the controller-tag scopes, tree and details with their index and member-bit fields, the point
// trees, data formats and manual entry, and picks end to end: the device manager's address help (1038)
// runs code 53 of the installed dialog library, the test selects as a user would inside the browser's
// loop and presses Select, and the caller's record receives the text and address.
#include "DeviceBrowserFixture.h"

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "DeviceBrowser/CControllerTagPanel.h"
#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "DeviceBrowser/CRocPointPanel.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "DialogSeries.h"
#include "FileDialogAnswerer.h"
#include "Frame/DialogLibraryState.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/DWordListRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TagDimensions.h"
#include "TempFolder.h"

namespace
{
constexpr int kSelect = 1138;
constexpr int kScopeBox = 1129;
constexpr int kTagTree = 5295;
constexpr int kTagText = 5217;
constexpr int kMemberBit = 5387;
constexpr int kMemberBitSpin = 5386;
constexpr int kTypeTree = 5332;
constexpr int kParameterTree = 5331;
constexpr int kLogical = 5333;
constexpr int kDataType = 5336;
constexpr int kTriple = 5340;
constexpr int kManual = 5368;
constexpr int kBitAccess = 5370;
constexpr int kDataFormat = 5373;
constexpr int kManualText = 5374;
constexpr int kBitNumber = 5192;
constexpr UINT kActInLoop = WM_APP + 40;

const char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
const char kRocProtocol[] = "ROC Protocol";

// Two scopes of one id (the last is shown), an unknown element and a tag-less Device passed through,
// a structure with a member, attribute names in any case.
const char kHostTags[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TagInfo>
  <Scopes>
    <Scope id="Controller">
      <Device tag="Motor" datatype="DINT[10]" IsUserDefined="N" dim="[10]" comment="drive" Used="N"/>
      <device TAG="Speed" datatype="INT" IsUserDefined="N" dim="" comment="rpm" Used="N"/>
      <Device tag="Late" dim="[4]" datatype="DINT[4]" IsUserDefined="N"/>
      <Device tag="Recipe" datatype="Batch[2,3]" IsUserDefined="Y" dim="[2,3]">
        <Device tag="Recipe.Step" datatype="DINT" IsUserDefined="N" dim=""/>
      </Device>
      <Folder><Device tag="Hidden" datatype="BOOL"/></Folder>
      <Device datatype="BOOL"><Device tag="Orphan" datatype="BOOL"/></Device>
      <Device tag="Wide" datatype="INT[2,x,4,5]" IsUserDefined="N" dim="[2,x,4,5]"/>
    </Scope>
    <Scope id="Main" tag="Main"><Device tag="Counter" datatype="INT"/></Scope>
    <Scope id="Main"><Device tag="Later" datatype="INT" IsUserDefined="N" dim=""/></Scope>
  </Scopes>
</TagInfo>
)";

const char kPoints[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TagInfo>
  <Scopes>
    <Scope id="CONTROLLER">
      <Device tag="12 - Discrete Inputs">
        <Device tag="12.3 - Status" datatype="BIN[1]" IsUserDefined="N" comment="state"/>
        <Device tag="12.4 - Filter.7" DataType="UINT8" datatype="UINT8" IsUserDefined="N"/>
        <Device tag="12.6 - Mode.word" datatype="INT16" IsUserDefined="N"/>
      </Device>
      <Device tag="14 - Counters"><Device tag="14.2 - Count.300" datatype="UINT32" IsUserDefined="N"/></Device>
      <Device tag="NoDash"/>
    </Scope>
  </Scopes>
</TagInfo>
)";

std::vector<std::string> Labels(HWND tree, HTREEITEM item)
{
    std::vector<std::string> labels;
    for (; item != nullptr; item = TreeView_GetNextSibling(tree, item))
    {
        char text[128] = {};
        TVITEMA data = {};
        data.mask = TVIF_TEXT;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = sizeof(text);
        TreeView_GetItem(tree, &data);
        labels.emplace_back(text);
    }
    return labels;
}

HTREEITEM FindItem(HWND tree, HTREEITEM item, const std::string& label)
{
    for (; item != nullptr; item = TreeView_GetNextSibling(tree, item))
    {
        if (Labels(tree, item).front() == label)
            return item;
        if (HTREEITEM found = FindItem(tree, TreeView_GetChild(tree, item), label))
            return found;
    }
    return nullptr;
}

int SpinUpper(HWND dialog, int spin)
{
    int low = 0;
    int high = 0;
    ::SendDlgItemMessageA(dialog, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                          reinterpret_cast<LPARAM>(&high));
    return high;
}

class DeviceBrowserTagsTest : public DeviceBrowserFixture
{
protected:
    void SetUp() override
    {
        DeviceBrowserFixture::SetUp();
        LoadInstalledLibraries();
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if ((message == WM_PM_GET_PROJECT_FOLDER || message == WM_PM_GET_PROJECT_NAME) && lParam != 0)
                {
                    *reinterpret_cast<CString*>(lParam) =
                        message == WM_PM_GET_PROJECT_NAME ? "Line" : m_folder.Path().c_str();
                    return 1;
                }
                if (message != WM_PM_GET_PROJECT_SETTINGS || lParam == 0)
                    return 0;
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_ProtocolName = m_protocol.c_str();
                settings->m_ProjectFolder = m_folder.Path().c_str();
                settings->m_ProjectName = "Line";
                settings->m_field114 = m_tagFolder.c_str();
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_actor.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                if (message != kActInLoop || !m_act)
                    return 0;
                // Messages are pumped while the browser is made, too: act once it is shown in its loop.
                const HWND browser = FindBrowser();
                if ((browser == nullptr || !::IsWindowVisible(browser)) && wParam < 500)
                {
                    ::Sleep(2);
                    ::PostMessageA(m_actor.Handle(), kActInLoop, wParam + 1, 0);
                    return 0;
                }
                // The user chooses the controller in the device-kind box, as the tags are its.
                if (::SendDlgItemMessageA(browser, 5231, CB_GETCURSEL, 0, 0) != 0)
                {
                    ::SendDlgItemMessageA(browser, 5231, CB_SETCURSEL, 0, 0);
                    ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(5231, CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(::GetDlgItem(browser, 5231)));
                }
                auto act = std::move(m_act);
                m_act = nullptr;
                act(browser);
                // A pick the steps did not end is closed, so that its test fails instead of waiting.
                if (::IsWindowVisible(browser))
                    Press(browser, 1139);
                return 0;
            });
    }
    // A controller-tag project whose host 0 has the tag file (null: the serializer writes what is missing).
    void OpenLogixProject(const char* tags = kHostTags)
    {
        m_protocol = kLogixProtocol;
        OpenDefinitions("LogixTag.def");
        if (tags != nullptr)
            m_folder.Write("Line.Host0.tag", tags);
        int32_t kind = 2;
        CString base = m_folder.File("Line").c_str();
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind),
                   reinterpret_cast<LPARAM>(&base));
    }
    // A point project whose default point document is the test's.
    void OpenRocProject()
    {
        m_protocol = kRocProtocol;
        OpenDefinitions("Roc.def");
        ::CreateDirectoryA(m_folder.File("ConfigurationData").c_str(), nullptr);
        ::CreateDirectoryA(m_folder.File("ConfigurationData\\EmersonROCProtocol").c_str(), nullptr);
        ::CreateDirectoryA(m_folder.File("a").c_str(), nullptr);
        ::CreateDirectoryA(m_folder.File("a\\b").c_str(), nullptr);
        m_folder.Write("ConfigurationData\\EmersonROCProtocol\\floboss107.host.tag", kPoints);
        CString from = m_folder.File("a\\b\\").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&from), 0),
                  1);
        // The data formats come from a definition file of the test's (the installed files' format lines
        // are another change's): keys 1 to 5, then 7 after the gap that ends the list.
        m_folder.Write("Roc.def", "[PLCDEVICE]\n1=BIN, bits\n2=UINT8, bytes\n3=INT16\n4=UINT32, long\n"
                                  "5=FLOAT, real\n7=NEVER, after the gap\n");
        const HWND database = GetSlotWindow(SLOT_PROJECT_DB);
        const std::string definitionFile = m_folder.File("Roc.def");
        m_database.SetScript(
            [database, definitionFile](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_DEVICE_DEFINITION_FILE)
                    return ::SendMessageA(database, message, wParam, lParam);
                const auto* protocol = reinterpret_cast<const CString*>(wParam);
                if (protocol == nullptr || protocol->Compare(kRocProtocol) != 0 || lParam == 0)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = definitionFile.c_str();
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }
    // The browser window alone on a picking request the device manager fills.
    void OpenBrowser(int32_t usage = 0, int32_t bitDefault = 0)
    {
        DeviceBrowserRequest request;
        ASSERT_EQ(
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&request)),
            1);
        request.m_Context = DM_BROWSER_ADDRESS_FIELD;
        request.m_Usage = usage;
        request.m_SpareValue = bitDefault;
        OpenBrowserWindow(request);
    }
    CControllerTagPanel& Logix() { return *dynamic_cast<CControllerTagPanel*>(m_browser.TagPanel()); }
    CRocPointPanel& Roc() { return *dynamic_cast<CRocPointPanel*>(m_browser.TagPanel()); }
    static void ChooseScope(HWND window, const char* scope)
    {
        ::SendDlgItemMessageA(window, kScopeBox, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(scope));
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kScopeBox, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, kScopeBox)));
    }
    static void SelectLabel(HWND window, int tree, const std::string& label)
    {
        const HWND control = ::GetDlgItem(window, tree);
        HTREEITEM item = FindItem(control, TreeView_GetRoot(control), label);
        ASSERT_NE(item, nullptr) << label;
        TreeView_SelectItem(control, item);
    }
    static LRESULT Spin(HWND window, int spin, int delta)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(window, spin);
        change.hdr.idFrom = static_cast<UINT_PTR>(spin);
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        return ::SendMessageA(window, WM_NOTIFY, static_cast<WPARAM>(spin),
                              reinterpret_cast<LPARAM>(&change));
    }
    static void Tick(HWND window, int box, bool ticked)
    {
        ::CheckDlgButton(window, box, ticked ? BST_CHECKED : BST_UNCHECKED);
        Press(window, box);
    }
    // Address help for a field of the usage, with the steps a user takes once the picker's loop runs;
    // answers the device manager's result.
    LRESULT Pick(AddressTextRequest& field, std::function<void(HWND)> act,
                 WPARAM kind = DM_BROWSER_ADDRESS_FIELD)
    {
        m_act = std::move(act);
        ::PostMessageA(m_actor.Handle(), kActInLoop, 0, 0);
        const LRESULT result =
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, kind, reinterpret_cast<LPARAM>(&field));
        m_act = nullptr;
        return result;
    }

    TempFolder m_folder;
    std::string m_protocol = kLogixProtocol;
    // The project's tag-editor folder: not empty while the project is linked to the tag editor.
    std::string m_tagFolder;
    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    RecordingWindow m_loader;
    RecordingWindow m_actor;
    std::function<void(HWND)> m_act;
};

// ---- the text rules ------------------------------------------------------------------------------

TEST(DeviceBrowserTagRules, DimensionsAreTheFirstBracketsDecimalPiecesAtMostThree)
{
    const struct
    {
        const char* text;
        int count;
        int sizes[3];
    } cases[] = {
        {"[10]", 1, {10, 0, 0}},     {"DINT[2,3]", 2, {2, 3, 0}},
        {"[4,5,6,7]", 3, {4, 5, 6}}, {"[2,x,4]", 3, {2, 0, 4}},
        {"10", 0, {0, 0, 0}},        {"[10", 0, {0, 0, 0}},
        {"]1[2]", 1, {2, 0, 0}},     {"[99999999999,2]", 2, {-1, 2, 0}}, // an overlong size passes no bound
    };
    for (const auto& c : cases)
    {
        int sizes[3] = {0, 0, 0};
        EXPECT_EQ(ParseArrayDimensions(c.text, sizes), c.count) << c.text;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sizes[i], c.sizes[i]) << c.text << " size " << i;
    }
}

TEST(DeviceBrowserTagRules, AParameterTagsBitAndParameterParts)
{
    const struct
    {
        const char* tag;
        int bit;
        bool hasParameter;
        const char* parameter;
    } cases[] = {
        {"12.3 - Status.7", 7, true, "3"},
        {"12.3 - Status.word", 255, true, "3"},
        {"12.3 - Status.300", 44, true, "3"},
        {"12.3 - Status.5[2]", 5, true, "3"},
        {"12.3 Status", 255, true, ""},
        {"NoDot", 255, false, ""},
        {"12.", 0, true, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CRocPointPanel::ParameterBit(c.tag), c.bit) << c.tag;
        CString parameter;
        EXPECT_EQ(CRocPointPanel::ParameterPart(c.tag, parameter), c.hasParameter) << c.tag;
        EXPECT_EQ(static_cast<LPCSTR>(parameter), std::string(c.parameter)) << c.tag;
    }
}

TEST(DeviceBrowserTagRules, APointsKeyPacksTypeLogicalParameterAndTheHighBits)
{
    const struct
    {
        uint8_t type, logical, parameter, bit;
        uint32_t key;
    } cases[] = {
        {12, 4, 9, 255, 0x0C040900u},     {12, 4, 9, 20, 0x0C040901u}, {12, 4, 9, 15, 0x0C040900u},
        {255, 255, 255, 31, 0xFFFFFF01u}, {0, 0, 0, 16, 0x00000001u},
    };
    for (const auto& c : cases)
    {
        RocTagRecord point;
        point.m_PointType = c.type;
        point.m_Index = c.logical;
        point.m_Logical = c.parameter;
        point.m_Bit = c.bit;
        EXPECT_EQ(CRocPointPanel::PointKey(point), c.key)
            << int(c.type) << "," << int(c.logical) << "," << int(c.parameter) << " bit " << int(c.bit);
    }
}

// ---- controller tags -----------------------------------------------------------------------------

// The scope box lists every Scope's id in document order; a scope shows its own tags, of equal ids the
// last; unknown elements and tag-less Devices pass their children on; names match in any case.
TEST_F(DeviceBrowserTagsTest, ScopesAndTreesFollowTheDocument)
{
    OpenLogixProject();
    OpenBrowser();
    const HWND window = Window();
    ASSERT_NE(m_browser.TagPanel(), nullptr);
    EXPECT_EQ(m_browser.DisplayMode(), 2);
    EXPECT_TRUE(Shown(window, kTagTree));
    EXPECT_TRUE(Shown(window, kScopeBox));
    EXPECT_FALSE(Shown(window, 1125)) << "the area box belongs to plain addresses";
    const std::vector<CString> scopes = {"Controller", "Main", "Main"};
    EXPECT_EQ(Logix().Scopes(), scopes);
    EXPECT_EQ(::SendDlgItemMessageA(window, kScopeBox, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SelectedText(window, kScopeBox), "Controller");

    const HWND tree = ::GetDlgItem(window, kTagTree);
    const std::vector<std::string> roots = {"Motor", "Speed", "Late", "Recipe", "Hidden", "Orphan", "Wide"};
    EXPECT_EQ(Labels(tree, TreeView_GetRoot(tree)), roots);
    HTREEITEM recipe = FindItem(tree, TreeView_GetRoot(tree), "Recipe");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(Labels(tree, TreeView_GetChild(tree, recipe)), std::vector<std::string>{"Recipe.Step"});
    TVITEMA data = {};
    data.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    data.stateMask = 0xFFFF;
    data.hItem = recipe;
    TreeView_GetItem(tree, &data);
    EXPECT_EQ(data.iImage, 1);
    EXPECT_EQ(data.iSelectedImage, 14);
    EXPECT_EQ(data.state & 0x0400u, 0x0400u);

    ChooseScope(window, "Main");
    EXPECT_EQ(Labels(tree, TreeView_GetRoot(tree)), std::vector<std::string>{"Later"})
        << "the last Scope of the id, without a tag of its own, puts its tags at the root";
    EXPECT_EQ(Logix().Tag().m_Scope, "Main");

    // Loading again keeps the chosen scope; a name no scope has falls back to the first line.
    Logix().LoadTagDocument("main");
    EXPECT_EQ(Labels(tree, TreeView_GetRoot(tree)), std::vector<std::string>{"Later"});
    Logix().LoadTagDocument("Nowhere");
    EXPECT_EQ(SelectedText(window, kScopeBox), "Controller");
    EXPECT_EQ(Labels(tree, TreeView_GetRoot(tree)).size(), roots.size());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A device without a document, and a document without any Scope: nothing in the box or the tree.
// An older build's browser has no tag modes: a project of controller tags shows its plain addresses.
TEST_F(DeviceBrowserTagsTest, AnOlderBuildShowsATagProjectsPlainAddresses)
{
    ASSERT_EQ(LobiDialogSeries().projectManagerMessages->SeriesNumberOf(WM_PM_GET_PROJECT_SETTINGS),
              WM_PM_GET_PROJECT_SETTINGS)
        << "the project's settings reach the browser under the same number";
    OpenLogixProject();
    DialogLibraryState::SetSeries(LobiDialogSeries());
    OpenBrowser();
    const HWND window = Window();
    const int mode = m_browser.DisplayMode();
    const bool tagTree = Shown(window, kTagTree);
    const bool areaBox = Shown(window, 1125);
    DialogLibraryState::SetSeries(SevaDialogSeries());
    EXPECT_NE(mode, 2);
    EXPECT_FALSE(tagTree);
    EXPECT_TRUE(areaBox);
}

TEST_F(DeviceBrowserTagsTest, NoDocumentOrNoScopeLeavesBoxAndTreeEmpty)
{
    OpenLogixProject("<TagInfo><Device tag=\"Loose\" datatype=\"INT\"/></TagInfo>");
    OpenBrowser();
    const HWND window = Window();
    EXPECT_EQ(::SendDlgItemMessageA(window, kScopeBox, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(TreeView_GetCount(::GetDlgItem(window, kTagTree)), 0u);
    ::SetDlgItemTextA(window, 5109, "7");
    Logix().LoadTagDocument("");
    EXPECT_EQ(Logix().Document(), nullptr) << "host 7 has no tag file";
    EXPECT_EQ(TreeView_GetCount(::GetDlgItem(window, kTagTree)), 0u);
}

// Host files the serializer writes for a project without them: documents without a Scope, shown as an
// empty scope box and tree, without a message.
TEST_F(DeviceBrowserTagsTest, HostFilesTheSerializerWritesShowNoScopes)
{
    HINSTANCE serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(serializer, nullptr);
    OpenLogixProject(nullptr);
    EXPECT_NE(::GetFileAttributesA(m_folder.File("Line.Host0.tag").c_str()), INVALID_FILE_ATTRIBUTES);
    OpenBrowser();
    EXPECT_NE(Logix().Document(), nullptr);
    EXPECT_EQ(::SendDlgItemMessageA(Window(), kScopeBox, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(TreeView_GetCount(::GetDlgItem(Window(), kTagTree)), 0u);
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_browser.DestroyWindow();
    AfxFreeLibrary(serializer);
}

// Typing a station in the controller-tag view loads that device's tags; the system menu's close empties
// the tag tree before the window closes.
TEST_F(DeviceBrowserTagsTest, TheStationReloadsTheTagsAndTheSystemCloseEmptiesTheTree)
{
    OpenLogixProject();
    OpenBrowser();
    const HWND window = Window();
    ASSERT_NE(Logix().Document(), nullptr);
    const HWND station = ::GetDlgItem(window, 5109);
    ::EnableWindow(station, TRUE);
    ::SetWindowTextA(station, "7");
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5109, EN_CHANGE), reinterpret_cast<LPARAM>(station));
    EXPECT_EQ(Logix().Document(), nullptr) << "host 7 has no tag file";
    ::SetWindowTextA(station, "0");
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(5109, EN_CHANGE), reinterpret_cast<LPARAM>(station));
    ASSERT_NE(Logix().Document(), nullptr);
    EXPECT_GT(TreeView_GetCount(::GetDlgItem(window, kTagTree)), 0u);
    SelectLabel(window, kTagTree, "Motor");

    ::SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(TreeView_GetCount(::GetDlgItem(window, kTagTree)), 0u);
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_EQ(Logix().Tag().m_Name, "Motor") << "emptying the tree selects nothing on the way";
}

// Choosing a tag shows its data type, its index groups by dimension and its member bit by type; the
// index spins stop at 0 and at the last element, the member-bit spin at the type's highest bit.
TEST_F(DeviceBrowserTagsTest, ATagsDetailsSetTheIndexAndMemberBitFields)
{
    OpenLogixProject();
    OpenBrowser();
    const HWND window = Window();
    SelectLabel(window, kTagTree, "Motor");
    EXPECT_EQ(ControlText(window, kTagText), "DINT[10]");
    EXPECT_EQ(Logix().Tag().m_Name, "Motor");
    EXPECT_EQ(Logix().Tag().m_Comment, "drive");
    EXPECT_EQ(Logix().Tag().m_Parent, "Controller");
    EXPECT_EQ(Logix().DimensionCount(), 1);
    EXPECT_TRUE(Shown(window, 5322));
    EXPECT_FALSE(Shown(window, 5325));
    EXPECT_FALSE(Shown(window, 5328));
    EXPECT_EQ(ControlText(window, 5322), "9");
    EXPECT_EQ(SpinUpper(window, 5323), 9);
    EXPECT_TRUE(Shown(window, kMemberBit));
    EXPECT_EQ(Logix().MemberBitLimit(), 31);
    EXPECT_EQ(ControlText(window, kMemberBit), "") << "use kind 0 without the bit default";

    EXPECT_EQ(Spin(window, 5323, 1), 0);
    EXPECT_EQ(ControlText(window, 5322), "9") << "the last element is the top";
    ::SetDlgItemTextA(window, 5322, "0");
    EXPECT_EQ(Spin(window, 5323, -1), 1) << "below the first element is refused";
    EXPECT_EQ(ControlText(window, 5322), "0");
    EXPECT_EQ(Spin(window, 5323, 1), 0);
    EXPECT_EQ(ControlText(window, 5322), "1");

    SelectLabel(window, kTagTree, "Speed");
    EXPECT_EQ(Logix().DimensionCount(), 0);
    EXPECT_FALSE(Shown(window, 5322));
    EXPECT_EQ(Logix().MemberBitLimit(), 15);
    ::SetDlgItemTextA(window, kMemberBit, "15");
    EXPECT_EQ(Spin(window, kMemberBitSpin, 1), 0);
    EXPECT_EQ(ControlText(window, kMemberBit), "15");

    SelectLabel(window, kTagTree, "Late");
    EXPECT_EQ(Logix().DimensionCount(), 0) << "dim ahead of datatype takes no effect";
    EXPECT_FALSE(Shown(window, 5322));

    SelectLabel(window, kTagTree, "Recipe");
    EXPECT_EQ(Logix().DimensionCount(), 2);
    EXPECT_FALSE(Shown(window, 5322)) << "a structure shows no index groups";
    EXPECT_EQ(Logix().Tag().m_UsedMark, "Y");

    SelectLabel(window, kTagTree, "Recipe.Step");
    EXPECT_EQ(Logix().Tag().m_Parent, "Recipe");

    SelectLabel(window, kTagTree, "Wide");
    EXPECT_EQ(Logix().DimensionCount(), 3) << "a fourth dimension is ignored";
    EXPECT_EQ(ControlText(window, 5322), "1");
    EXPECT_EQ(ControlText(window, 5328), "3");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The member-bit check: an empty field passes only for use kind 0 without the bit default; a bit above
// the type's highest is refused with 590 and its text selected.
TEST_F(DeviceBrowserTagsTest, TheMemberBitCheckRefusesWith590)
{
    const struct
    {
        int32_t usage;
        int32_t bitDefault;
        const char* text;
        int accepted;
    } cases[] = {
        {0, 0, "", 1},   {0, 1, "", 0},   {3, 0, "", 0},  {0, 0, "15", 1},
        {0, 0, "16", 0}, {3, 0, "-1", 0}, {3, 0, "x", 0},
    };
    OpenLogixProject();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        if (m_browser.GetSafeHwnd() != nullptr)
            m_browser.DestroyWindow();
        OpenBrowser(c.usage, c.bitDefault);
        SelectLabel(Window(), kTagTree, "Speed");
        ::SetDlgItemTextA(Window(), kMemberBit, c.text);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Logix().CheckMemberBit(), c.accepted);
        if (c.accepted == 1)
            EXPECT_EQ(m_boxes.Count(), before);
        else
        {
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_MEMBER_BIT_INVALID));
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(Window(), kMemberBit));
        }
    }
}

// Picks through the device manager's address help: an index outside the tag's size is refused with
// 575 and the browser stays in its loop; the corrected pick hands back the scope-qualified text once
// (the refused try appended nothing), the tag's key in an address of kind 2 and its device.
TEST_F(DeviceBrowserTagsTest, AControllerTagPickHandsItsTextBackThroughAddressHelp)
{
    OpenLogixProject();
    AddressTextRequest field;
    field.m_Usage = 1;
    field.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    field.m_AddressText = "old";
    const LRESULT picked =
        Pick(field,
             [this](HWND browser)
             {
                 ASSERT_NE(browser, nullptr);
                 SelectLabel(browser, kTagTree, "Motor");
                 ::SetDlgItemTextA(browser, 5322, "12");
                 Press(browser, kSelect);
                 ASSERT_EQ(m_boxes.Count(), 1u);
                 EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_INDEX_OUT_OF_RANGE));
                 EXPECT_TRUE(::IsWindowVisible(browser)) << "a refused pick stays open";
                 ::SetDlgItemTextA(browser, 5322, "3");
                 Press(browser, kSelect);
             });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(field.m_AddressText, "0:Motor[3]");
    ASSERT_EQ(field.m_SpareTexts.GetSize(), 1);
    EXPECT_EQ(field.m_SpareTexts[0], "0:Motor[3]");
    EXPECT_EQ(field.m_Address.m_AddressKind, DM_TEXT_CONTROLLER_TAG);
    EXPECT_EQ(field.m_Address.m_DeviceNumber, 4) << "the DINT area";
    const HWND browser = FindBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(TreeView_GetCount(::GetDlgItem(browser, kTagTree)), 0u) << "the hand-back empties the tag tree";

    AddressTextRequest program;
    program.m_Usage = 1;
    program.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    EXPECT_EQ(Pick(program,
                   [](HWND window)
                   {
                       ChooseScope(window, "Main");
                       SelectLabel(window, kTagTree, "Later");
                       Press(window, kSelect);
                   }),
              1);
    EXPECT_EQ(program.m_AddressText, "0:Program:Main.Later");
    EXPECT_EQ(program.m_Address.m_DeviceNumber, 3) << "the INT area";
}

// The Rask build takes the index of a one-dimensional array only: a tag of three dimensions shows no
// index group and is handed back whole, one of one dimension as its element.
TEST_F(DeviceBrowserTagsTest, TheRaskBuildComposesOneIndexOnly)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    OpenLogixProject();
    const struct
    {
        const char* tag;
        bool indexShown;
        const char* picked;
    } cases[] = {{"Wide", false, "0:Wide"}, {"Motor", true, "0:Motor[3]"}};
    for (const auto& c : cases)
    {
        AddressTextRequest field;
        field.m_Usage = 1;
        field.m_TextKind = DM_TEXT_CONTROLLER_TAG;
        bool indexShown = !c.indexShown;
        EXPECT_EQ(Pick(field,
                       [&](HWND browser)
                       {
                           ASSERT_NE(browser, nullptr);
                           SelectLabel(browser, kTagTree, c.tag);
                           indexShown = Shown(browser, 5322);
                           ::SetDlgItemTextA(browser, 5322, "3");
                           Press(browser, kSelect);
                       }),
                  1)
            << c.tag;
        EXPECT_EQ(indexShown, c.indexShown) << c.tag;
        EXPECT_EQ(std::string(field.m_AddressText), c.picked);
    }
}

// The Rask tag tree has no scope level: no scope box, the tags of every scope at the root in document
// order (a scope's own tag makes no item), and a program tag handed back under its own name. A station
// typed loads no tags there while it is typed.
TEST_F(DeviceBrowserTagsTest, TheRaskTagTreeHasNoScopeLevel)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    OpenLogixProject();
    AddressTextRequest field;
    field.m_Usage = 1;
    field.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    bool treeShown = false, scopeShown = true;
    std::vector<std::string> roots;
    UINT itemsAfterTyping = 0;
    EXPECT_EQ(Pick(field,
                   [&](HWND browser)
                   {
                       ASSERT_NE(browser, nullptr);
                       treeShown = Shown(browser, kTagTree);
                       scopeShown = Shown(browser, kScopeBox);
                       const HWND tree = ::GetDlgItem(browser, kTagTree);
                       roots = Labels(tree, TreeView_GetRoot(tree));
                       const HWND station = ::GetDlgItem(browser, 5109);
                       char kept[16] = {};
                       ::GetWindowTextA(station, kept, sizeof kept);
                       ::EnableWindow(station, TRUE);
                       ::SetWindowTextA(station, "7"); // a host without a tag file
                       ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(5109, EN_CHANGE), reinterpret_cast<LPARAM>(station));
                       itemsAfterTyping = TreeView_GetCount(tree);
                       ::SetWindowTextA(station, kept);
                       SelectLabel(browser, kTagTree, "Later");
                       Press(browser, kSelect);
                   }),
              1);
    EXPECT_TRUE(treeShown);
    EXPECT_FALSE(scopeShown);
    EXPECT_EQ(roots, (std::vector<std::string>{"Motor", "Speed", "Late", "Recipe", "Hidden", "Orphan", "Wide",
                                               "Counter", "Later"}));
    EXPECT_EQ(itemsAfterTyping, 10u) << "the nine roots and Recipe's member stay";
    EXPECT_EQ(std::string(field.m_AddressText), "0:Later");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// How each series' browser finds an address text its entries do not list, with that series' own
// library and device manager: the Seva build shows the caller's address for it, the Rask build has the
// device manager read the text in the browser's kind and area; and leaving the comment edit in the
// controller tag view looks the fields' address up in the selected area in the Rask build only.
class DeviceBrowserUnlistedTextTest : public DeviceBrowserTagsTest
{
protected:
    struct Row
    {
        const char* library;
        const char* manager;
        const DialogSeries& series;
        bool readsUnlistedText;
    };
    static std::vector<Row> Rows()
    {
        return {{"Seva\\SevaDlg.dll", "Seva\\SevaDeviceManager.dll", SevaDialogSeries(), false},
                {"Rask\\RaskDlg.dll", "Rask\\RaskDeviceManager.dll", RaskDialogSeries(), true}};
    }
    // The row's library, its browser gone with the last project as the core's close has it.
    void UseLibrary(const Row& row)
    {
        UseSeriesLibrary(row.library);
        m_createDialog(DLG_PROJECT_CLOSED, nullptr);
    }
    // The row's library and device manager in their slots; the fixture's manager comes back after.
    void UseRow(const Row& row)
    {
        UseLibrary(row);
        ReleaseRowManager();
        m_rowManager = AfxLoadLibrary(InstalledFile(row.manager).c_str());
        ASSERT_NE(m_rowManager, nullptr) << row.manager;
        ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr) << row.manager;
    }
    void ReleaseRowManager()
    {
        if (m_rowManager == nullptr)
            return;
        AfxFreeLibrary(m_rowManager);
        m_rowManager = nullptr;
        s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_managerWindow);
    }
    void TearDown() override
    {
        if (m_createDialog != nullptr)
            m_createDialog(DLG_PROJECT_CLOSED, nullptr);
        ReleaseRowManager();
        DeviceBrowserTagsTest::TearDown();
    }
    static std::string SelectedLine(HWND browser, int box)
    {
        const LRESULT line = ::SendDlgItemMessageA(browser, box, CB_GETCURSEL, 0, 0);
        char text[128] = {};
        if (line >= 0)
            ::SendDlgItemMessageA(browser, box, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text));
        return text;
    }
    static std::string ItemText(HWND browser, int id)
    {
        char text[128] = {};
        ::GetDlgItemTextA(browser, id, text, sizeof text);
        return text;
    }

    HINSTANCE m_rowManager = nullptr;
};

TEST_F(DeviceBrowserUnlistedTextTest, AnUnlistedTextIsReadInTheBrowsersKindAndAreaWhereTheSeriesSaysSo)
{
    for (const Row& row : Rows())
    {
        UseRow(row);
        m_protocol = "Modbus RTU";
        OpenDefinitions("ModbusRtu.def");
        // The field's text names D 100, its own address X 7: no registered entry lists either.
        AddressTextRequest field;
        field.m_AddressText = "D 100";
        field.m_Address.m_DeviceNumber = 0x01;
        field.m_Address.m_AddressNumber = 7;
        std::string area, number;
        Pick(field,
             [&](HWND browser)
             {
                 area = SelectedLine(browser, 1125);
                 number = ItemText(browser, 1126);
             });
        if (row.readsUnlistedText)
        {
            EXPECT_EQ(area.substr(0, 2), "D:") << row.library << ": " << area;
            EXPECT_EQ(number, "100") << row.library;
        }
        else
        {
            EXPECT_EQ(area.substr(0, 2), "X:") << row.library << ": " << area;
            EXPECT_EQ(number, "7") << row.library;
        }
    }
}

// The installed Rask device manager lists no areas for a native-tag project's tag view (it has no
// native controller tags), so both libraries run here over the Seva one's tag document.
TEST_F(DeviceBrowserUnlistedTextTest, LeavingTheCommentInTheTagViewLooksUpTheSelectedAreaWhereTheSeriesSaysSo)
{
    for (const Row& row : Rows())
    {
        UseLibrary(row);
        OpenLogixProject();
        const MessageRoutes* routes = row.series.deviceManagerMessages;
        const UINT format = routes != nullptr ? routes->SeriesNumberOf(WM_DM_FORMAT_ADDRESS_TEXT)
                                              : WM_DM_FORMAT_ADDRESS_TEXT;
        const HWND manager = GetSlotWindow(SLOT_DEVICE_MANAGER);
        RecordingWindow counting([manager](UINT message, WPARAM wParam, LPARAM lParam)
                                 { return ::SendMessageA(manager, message, wParam, lParam); });
        AddressTextRequest field;
        field.m_Usage = 1;
        field.m_TextKind = DM_TEXT_CONTROLLER_TAG;
        bool tagView = false, areaSelected = false;
        Pick(field,
             [&](HWND browser)
             {
                 tagView = Shown(browser, kTagTree);
                 areaSelected = ::SendDlgItemMessageA(browser, 1125, CB_GETCURSEL, 0, 0) >= 0;
                 ::SetDlgItemTextA(browser, 1128, "left");
                 s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, counting.Handle());
                 ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(1128, EN_KILLFOCUS),
                                reinterpret_cast<LPARAM>(::GetDlgItem(browser, 1128)));
                 s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, manager);
             });
        ASSERT_TRUE(tagView) << row.library;
        ASSERT_TRUE(areaSelected) << row.library;
        EXPECT_EQ(counting.Count(format), row.readsUnlistedText ? 1 : 0) << row.library;
    }
}

// A bit field (use kind 3) takes a member bit as "name.bit" in the BOOL area; a tag without member bit
// is refused there by the device manager's check and the browser stays open; a word field (use kind 2)
// is offered no member bit at all.
TEST_F(DeviceBrowserTagsTest, AMemberBitMakesABitTagForABitField)
{
    OpenLogixProject();
    AddressTextRequest refused;
    refused.m_Usage = 3;
    refused.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    refused.m_AddressText = "kept";
    EXPECT_EQ(Pick(refused,
                   [this](HWND browser)
                   {
                       ChooseScope(browser, "Main");
                       SelectLabel(browser, kTagTree, "Later");
                       EXPECT_FALSE(Shown(browser, kMemberBit));
                       Press(browser, kSelect);
                       EXPECT_EQ(m_boxes.Count(), 1u) << "the device manager said why";
                       EXPECT_TRUE(::IsWindowVisible(browser));
                   }),
              0);
    EXPECT_EQ(refused.m_AddressText, "kept");

    AddressTextRequest bit;
    bit.m_Usage = 3;
    bit.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    EXPECT_EQ(Pick(bit,
                   [](HWND browser)
                   {
                       EXPECT_EQ(SelectedText(browser, kScopeBox), "Main") << "the browser keeps the scope";
                       ChooseScope(browser, "Controller");
                       SelectLabel(browser, kTagTree, "Speed");
                       EXPECT_EQ(ControlText(browser, kMemberBit), "0");
                       ::SetDlgItemTextA(browser, kMemberBit, "5");
                       Press(browser, kSelect);
                   }),
              1);
    EXPECT_EQ(bit.m_AddressText, "0:Speed.5");
    EXPECT_EQ(bit.m_Address.m_DeviceNumber, 1) << "the BOOL area";

    AddressTextRequest word;
    word.m_Usage = 2;
    word.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    EXPECT_EQ(Pick(word,
                   [](HWND browser)
                   {
                       ChooseScope(browser, "Controller");
                       SelectLabel(browser, kTagTree, "Speed");
                       EXPECT_FALSE(Shown(browser, kMemberBit));
                       Press(browser, kSelect);
                   }),
              1);
    EXPECT_EQ(word.m_AddressText, "0:Speed");
    EXPECT_EQ(word.m_Address.m_DeviceNumber, 3) << "the INT area";
}

// ---- points --------------------------------------------------------------------------------------

// The point-type tree holds the outermost tagged Devices; choosing a type fills the parameter tree
// with the labels after the first "." and selects its first item, whose data type is shown.
TEST_F(DeviceBrowserTagsTest, PointTypesFillTheParameterTreeAndTheFields)
{
    OpenRocProject();
    OpenBrowser();
    const HWND window = Window();
    ASSERT_NE(m_browser.TagPanel(), nullptr);
    EXPECT_EQ(m_browser.DisplayMode(), 3);
    const HWND types = ::GetDlgItem(window, kTypeTree);
    const std::vector<std::string> roots = {"12 - Discrete Inputs", "14 - Counters", "NoDash"};
    EXPECT_EQ(Labels(types, TreeView_GetRoot(types)), roots);
    EXPECT_EQ(TreeView_GetCount(types), 3u) << "the parameters are no point types";
    const std::vector<std::string> formats = {"BIN", "UINT8", "INT16", "UINT32", "FLOAT"};
    std::vector<std::string> listed;
    for (int i = 0; i < ::SendDlgItemMessageA(window, kDataFormat, CB_GETCOUNT, 0, 0); ++i)
    {
        char text[64] = {};
        ::SendDlgItemMessageA(window, kDataFormat, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        listed.emplace_back(text);
    }
    EXPECT_EQ(listed, formats) << "the first fields of the PLCDEVICE keys up to the first missing one";
    EXPECT_EQ(SelectedText(window, kDataFormat), "BIN");

    SelectLabel(window, kTypeTree, "12 - Discrete Inputs");
    const HWND parameters = ::GetDlgItem(window, kParameterTree);
    const std::vector<std::string> labels = {"3 - Status", "4 - Filter.7", "6 - Mode.word"};
    EXPECT_EQ(Labels(parameters, TreeView_GetRoot(parameters)), labels);
    EXPECT_EQ(Roc().Point().m_PointType, 12);
    EXPECT_EQ(ControlText(window, kDataType), "BIN[1]");
    EXPECT_EQ(ControlText(window, kTriple), "12,0,3");
    EXPECT_EQ(Roc().Point().m_Bit, 255);

    SelectLabel(window, kParameterTree, "4 - Filter.7");
    EXPECT_EQ(Roc().Point().m_Bit, 7);
    EXPECT_EQ(ControlText(window, kTriple), "12,0,4");
    ::SetDlgItemTextA(window, kLogical, "255");
    EXPECT_EQ(Spin(window, 5334, 1), 0);
    EXPECT_EQ(ControlText(window, kLogical), "255");
    ::SetDlgItemTextA(window, kLogical, "0");
    EXPECT_EQ(Spin(window, 5334, -1), 1);

    SelectLabel(window, kTypeTree, "14 - Counters");
    EXPECT_EQ(Labels(parameters, TreeView_GetRoot(parameters)), std::vector<std::string>{"2 - Count.300"});
    EXPECT_EQ(Roc().Point().m_Bit, 44) << "bit 300 taken modulo 256";
    EXPECT_EQ(ControlText(window, kDataType), "UINT32");

    SelectLabel(window, kTypeTree, "NoDash");
    EXPECT_EQ(Roc().Point().m_PointText, "NoDash");
    EXPECT_EQ(Roc().Point().m_PointType, 14) << "a type without \"-\" changes only its tag text";
}

// Manual entry: ticking it offers "0,0,0" and the format box in place of the trees; unticking selects
// "BIN" and clears the bit access.
TEST_F(DeviceBrowserTagsTest, ManualEntrySwitchesTheFields)
{
    OpenRocProject();
    OpenBrowser();
    const HWND window = Window();
    Tick(window, kManual, true);
    EXPECT_EQ(ControlText(window, kManualText), "0,0,0");
    EXPECT_FALSE(Enabled(window, kTypeTree));
    EXPECT_FALSE(Enabled(window, kLogical));
    EXPECT_TRUE(Enabled(window, kDataFormat));
    Tick(window, kBitAccess, true);
    EXPECT_EQ(ControlText(window, kBitNumber), "0");
    ::SendDlgItemMessageA(window, kDataFormat, CB_SETCURSEL, 2, 0);
    Tick(window, kManual, false);
    EXPECT_TRUE(Enabled(window, kTypeTree));
    EXPECT_FALSE(Checked(window, kBitAccess));
    EXPECT_EQ(ControlText(window, kBitNumber), "");
    EXPECT_EQ(SelectedText(window, kDataFormat), "BIN");
}

// Manual point texts as a pick would compose them: refusals name their message and leave the field
// focused; accepted texts register the point and give the text after the station.
TEST_F(DeviceBrowserTagsTest, ManualPointTextsComposeOrAreRefused)
{
    const struct
    {
        int32_t usage;
        const char* manual;
        const char* bit; // null: bit access unticked
        const char* format;
        int refusal; // 0: accepted
        const char* text;
        uint32_t key;
    } cases[] = {
        {0, "12,4,9", nullptr, "BIN", 0, "0:12.9[4]:BIN", 0x0C040900u},
        {3, "12,4,9", "20", "BIN", 0, "0:12.9.20[4]:BIN", 0x0C040901u},
        {0, "12,4,3", nullptr, "BIN", 0, "0:12.3 - Status[4]", 0x0C040300u},
        {0, "12,256,3", nullptr, "BIN", TXT_MSG_BROWSER_MANUAL_POINT_INVALID, "", 0},
        {0, "12,4", nullptr, "BIN", TXT_MSG_BROWSER_MANUAL_POINT_INVALID, "", 0},
        {0, "12,a,3", nullptr, "BIN", TXT_MSG_BROWSER_MANUAL_POINT_INVALID, "", 0},
        {0, "12,4,3,1", nullptr, "BIN", TXT_MSG_BROWSER_MANUAL_POINT_INVALID, "", 0},
        {3, "12,4,9", "32", "BIN", TXT_MSG_BROWSER_MANUAL_BIT_INVALID, "", 0},
        {3, "12,4,9", "", "BIN", TXT_MSG_BROWSER_MANUAL_BIT_INVALID, "", 0},
        {3, "12,4,9", nullptr, "BIN", TXT_MSG_BROWSER_BIT_REQUIRED, "", 0},
        {2, "12,4,9", "1", "INT16", TXT_MSG_BROWSER_WORD_REQUIRED, "", 0},
        {2, "12,5,9", nullptr, "INT16", 0, "0:12.9[5]:INT16", 0x0C050900u},
    };
    OpenRocProject();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.manual);
        if (m_browser.GetSafeHwnd() != nullptr)
            m_browser.DestroyWindow();
        OpenBrowser(c.usage);
        const HWND window = Window();
        Tick(window, kManual, true);
        ::SetDlgItemTextA(window, kManualText, c.manual);
        if (c.bit != nullptr)
        {
            Tick(window, kBitAccess, true);
            ::SetDlgItemTextA(window, kBitNumber, c.bit);
        }
        ::SendDlgItemMessageA(window, kDataFormat, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(c.format));
        DeviceBrowserRequest request;
        request.m_Usage = c.usage;
        request.m_TextKind = DM_TEXT_ROC_TAG;
        request.m_AddressText = "before";
        DeviceAddress current;
        const size_t boxes = m_boxes.Count();
        const bool composed = m_browser.TagPanel()->Compose(request, current);
        EXPECT_EQ(composed, c.refusal == 0);
        if (c.refusal != 0)
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.refusal));
            EXPECT_EQ(request.m_AddressText, "before");
            EXPECT_EQ(request.m_SpareTexts.GetSize(), 0);
            continue;
        }
        EXPECT_EQ(m_boxes.Count(), boxes);
        EXPECT_EQ(request.m_AddressText, c.text);
        EXPECT_EQ(request.m_Address.m_AddressNumber, c.key);
        EXPECT_EQ(request.m_Address.m_AddressKind, DM_TEXT_ROC_TAG);
        RocTagRecord registered;
        registered.m_Name = Roc().Point().m_Name;
        EXPECT_EQ(
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&registered), 0), 1)
            << "the device manager keeps the point";
        EXPECT_EQ(static_cast<uint32_t>(registered.m_AddressNumber), c.key);
    }
}

// A stored point the trees do not hold is shown in the manual fields: station and logical number from
// the text, the triple, and the bit part when the field takes bits.
TEST_F(DeviceBrowserTagsTest, AStoredPointIsShownInTheManualFields)
{
    const struct
    {
        int32_t usage;
        const char* text;
        const char* station;
        const char* logical;
        const char* manual;
        bool bit;
        const char* bitText;
    } cases[] = {
        {3, "1:12.3.5", "1", "0", "12,0,3", true, "5"},
        {3, "1:12.3.40", "1", "0", "12,0,3", false, ""},
        {3, "1:300.3", "1", "0", "300,0,300", false, ""},
        {2, "2:12.3", "2", "0", "12,0,3", false, ""},
        {0, "1:12.3[4]:BIN", "1", "4", "12,4,3", false, ""},
        {0, "1:12.3.7[9]:BIN", "1", "9", "12,9,3", true, "7"},
        {2, "1:a.b", "1", "0", ",0,", false, ""},
    };
    OpenRocProject();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        if (m_browser.GetSafeHwnd() != nullptr)
            m_browser.DestroyWindow();
        OpenBrowser(c.usage);
        const HWND window = Window();
        Roc().ShowAddressText(c.text);
        EXPECT_EQ(ControlText(window, 5109), c.station);
        EXPECT_EQ(ControlText(window, kLogical), c.logical);
        EXPECT_TRUE(Checked(window, kManual));
        EXPECT_EQ(ControlText(window, kManualText), c.manual);
        EXPECT_EQ(Checked(window, kBitAccess), c.bit);
        EXPECT_EQ(ControlText(window, kBitNumber), c.bitText);
    }
}

// A point picked from the trees through address help; a point the device manager does not register
// is refused with 178 and the browser stays open (the caller's old text is never taken for a pick).
TEST_F(DeviceBrowserTagsTest, APointPickRegistersItOrStaysOpen)
{
    OpenRocProject();
    RecordingWindow refusing(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_REGISTER_ROC_TAG)
                return 0;
            return ::SendMessageA(m_managerWindow, message, wParam, lParam);
        });
    AddressTextRequest field;
    // use kind 0 without the bit default: no area check (the installed definition file names its areas
    // by their descriptions, not by the data types the check compares)
    field.m_Usage = 0;
    field.m_TextKind = DM_TEXT_ROC_TAG;
    field.m_AddressText = "old";
    const LRESULT picked =
        Pick(field,
             [&](HWND browser)
             {
                 SelectLabel(browser, kTypeTree, "12 - Discrete Inputs");
                 SelectLabel(browser, kParameterTree, "6 - Mode.word");
                 ::SetDlgItemTextA(browser, kLogical, "2");
                 s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, refusing.Handle());
                 Press(browser, kSelect);
                 s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_managerWindow);
                 ASSERT_EQ(m_boxes.Count(), 1u);
                 EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED));
                 EXPECT_TRUE(::IsWindowVisible(browser));
                 Press(browser, kSelect);
             });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(field.m_AddressText, "0:12.6 - Mode.word[2]") << "the logical number appended once";
    EXPECT_EQ(field.m_Address.m_AddressNumber, 0x0C020600u);
    EXPECT_EQ(field.m_Address.m_DeviceNumber, 3) << "the INT16 area";
}

// ---- the tag editor (command 5218) ---------------------------------------------------------------

// What the browser hands the tag editor from a tag view, seen on its way to the installed device
// manager, and the item file that manager writes for the tag editor.
class DeviceBrowserTagEditorTest : public DeviceBrowserTagsTest
{
protected:
    struct Shown
    {
        int32_t kind = -1;
        int32_t announcedKind = -1;
        int32_t announcedDevice = -1;
        int32_t device = -1;
        DeviceAddress address;
        std::string name;
        std::string scope;
    };
    void SetUp() override
    {
        DeviceBrowserTagsTest::SetUp();
        m_tagFolder = "C:\\TAGS";
        m_watcher.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_SHOW_DEVICE_TYPE && wParam != 0)
                {
                    const auto* entry = reinterpret_cast<const BrowserAddressEntry*>(wParam);
                    m_shown.kind = entry->m_Address.m_AddressKind;
                    m_shown.address = entry->m_Address;
                    m_shown.name = static_cast<LPCSTR>(entry->m_TagName);
                    m_shown.scope = static_cast<LPCSTR>(entry->m_DeviceText);
                    m_shown.device = lParam != 0 ? *reinterpret_cast<const int32_t*>(lParam) : -1;
                }
                if (message == WM_DM_VALIDATE_ADDRESS && lParam != 0)
                    m_validated = static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText);
                return ::SendMessageA(m_managerWindow, message, wParam, lParam);
            });
        const RecordingWindow::Script hub = m_hub.GetScript();
        m_hub.SetScript(
            [this, hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_ANNOUNCE_TAG_FILES && wParam != 0 && lParam != 0)
                {
                    m_shown.announcedKind = *reinterpret_cast<const int32_t*>(wParam);
                    m_shown.announcedDevice = *reinterpret_cast<const int32_t*>(lParam);
                }
                return hub(message, wParam, lParam);
            });
        RegisterSlot(SLOT_TAG_EDITOR, m_tagEditor.Handle());
    }
    // The exchange folder the device manager writes the tag editor's item into.
    void TakeExchangeFolder()
    {
        const HWND database = GetSlotWindow(SLOT_PROJECT_DB);
        const std::string folder = m_exchange.Path();
        m_exchangeDatabase.SetScript(
            [database, folder](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_EXCHANGE_FOLDER || lParam == 0)
                    return ::SendMessageA(database, message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = folder.c_str();
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_exchangeDatabase.Handle());
    }
    void ShowInTagEditor(HWND window = nullptr)
    {
        s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_watcher.Handle());
        Press(window != nullptr ? window : Window(), 5218);
        s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_managerWindow);
    }
    std::string WrittenItem() const { return TempFolder::Read(m_exchange.File("WM_SHOW_DEVICE_TYPE.LParam.xml")); }

    TempFolder m_exchange;
    RecordingWindow m_exchangeDatabase;
    RecordingWindow m_watcher;
    RecordingWindow m_tagEditor;
    Shown m_shown;
    std::string m_validated;
};

// The controller-tag view of the installed library's browser, during a pick: the device manager reads
// the device out of "station:tag" (the INT area of "Speed"), and the tag editor gets the tag view's
// kind, the station in decimal and the chosen scope.
TEST_F(DeviceBrowserTagEditorTest, TheControllerTagViewShowsTheTagsDeviceAndScope)
{
    OpenLogixProject();
    TakeExchangeFolder();
    AddressTextRequest field;
    field.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    std::vector<std::string> scopes;
    Pick(field,
         [&](HWND browser)
         {
             SelectLabel(browser, kTagTree, "Speed");
             m_hub.Clear();
             ShowInTagEditor(browser);
             scopes.push_back(m_shown.scope);
             ChooseScope(browser, "Main");
             ShowInTagEditor(browser);
             scopes.push_back(m_shown.scope);
         });
    EXPECT_EQ(scopes, (std::vector<std::string>{"Controller", "Main"}));
    EXPECT_EQ(m_validated, "0:Speed") << "an empty station field is station 0; the chosen tag stays";
    EXPECT_EQ(m_shown.kind, 2);
    EXPECT_EQ(m_shown.address.m_AddressKind, 2);
    EXPECT_EQ(m_shown.address.m_DeviceNumber, 3) << "the INT area";
    EXPECT_EQ(m_shown.name, "PLCDEVICE");
    EXPECT_EQ(m_shown.device, 0);
    EXPECT_EQ(m_shown.announcedKind, 2) << "the hub hands the project over first";
    EXPECT_EQ(m_shown.announcedDevice, 0);
    EXPECT_EQ(m_tagEditor.Count(WM_SHOW_DEVICE_TYPE), 2);
    const std::string item = WrittenItem();
    EXPECT_NE(item.find("<DeviceID>3</DeviceID>"), std::string::npos) << item;
    EXPECT_NE(item.find("<Tag>PLCDEVICE</Tag>"), std::string::npos) << item;
    EXPECT_NE(item.find("<ProgramFileName>" + UiTextOf(TXT_UI_HOST_DEVICE) + "0</ProgramFileName>"),
              std::string::npos)
        << item;
}

// The point view: the station is read in decimal whatever the project's radix (16 here), and the
// device manager names the host by it; the internal device's line shows kind 1 without a station.
TEST_F(DeviceBrowserTagEditorTest, ThePointViewNamesTheHostByTheStationInDecimal)
{
    OpenRocProject();
    TakeExchangeFolder();
    OpenBrowser();
    ASSERT_EQ(m_browser.DisplayMode(), 3);
    const HWND window = Window();
    ::SetDlgItemTextA(window, 5109, "12");
    ShowInTagEditor();
    EXPECT_EQ(m_validated, "12:") << "the point view has no controller tag to name";
    EXPECT_EQ(m_shown.kind, 3);
    EXPECT_EQ(m_shown.device, 12);
    EXPECT_EQ(m_shown.announcedDevice, 12);
    EXPECT_EQ(m_shown.name, "PLCDEVICE");
    EXPECT_EQ(m_shown.scope, "") << "no scope line is chosen in the point view";
    const std::string item = WrittenItem();
    EXPECT_NE(item.find("<ProgramFileName>" + UiTextOf(TXT_UI_HOST_DEVICE) + "12</ProgramFileName>"),
              std::string::npos)
        << item;

    ::SendDlgItemMessageA(window, 5231, CB_SETCURSEL, 1, 0);
    m_shown = Shown();
    ShowInTagEditor();
    EXPECT_EQ(m_shown.kind, 1);
    EXPECT_EQ(m_shown.device, -1) << "no station for the internal device";
    EXPECT_EQ(m_shown.name, "");
}

// Not linked to the tag editor: the device manager's help in its place, and no item is written.
TEST_F(DeviceBrowserTagEditorTest, WithoutTheTagEditorLinkTheTagViewAsksForHelp)
{
    OpenLogixProject();
    TakeExchangeFolder();
    OpenBrowser();
    SelectLabel(Window(), kTagTree, "Motor");
    m_tagFolder.clear();
    ShowInTagEditor();
    EXPECT_EQ(m_shown.kind, -1);
    EXPECT_EQ(m_tagEditor.Count(WM_SHOW_DEVICE_TYPE), 0);
    EXPECT_TRUE(WrittenItem().empty());
}

// ---- plain addresses -----------------------------------------------------------------------------

// The device-address way: an address no area holds is refused with 178 and the loop goes on; a good
// one is formatted by the device manager and handed back with its address.
TEST_F(DeviceBrowserTagsTest, APlainAddressPickIsCheckedAndFormatted)
{
    m_protocol = "Modbus RTU";
    OpenDefinitions("ModbusRtu.def");
    AddressTextRequest field;
    field.m_AddressText = "";
    const LRESULT picked =
        Pick(field,
             [this](HWND browser)
             {
                 ::SetDlgItemTextA(browser, 1126, "FFFFFFF");
                 Press(browser, kSelect);
                 ASSERT_EQ(m_boxes.Count(), 1u);
                 EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED));
                 ::SetDlgItemTextA(browser, 1126, "10");
                 Press(browser, kSelect);
             });
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(field.m_AddressText.IsEmpty());
    EXPECT_EQ(field.m_Address.m_AddressNumber, 0x10u);
    ASSERT_EQ(field.m_SpareTexts.GetSize(), 1);
    EXPECT_EQ(field.m_SpareTexts[0], field.m_AddressText);
}

// ---- the usage list's rows -----------------------------------------------------------------------

class DeviceBrowserRowPickTest : public DeviceBrowserTagsTest
{
protected:
    void SetUp() override
    {
        DeviceBrowserTagsTest::SetUp();
        m_protocol = "Modbus RTU";
        OpenDefinitions("ModbusRtu.def");
    }
    // Registers each address as a user does (typed, then Register); the list's row texts.
    static std::vector<std::string> RegisterRows(HWND browser, std::initializer_list<const char*> addresses)
    {
        for (const char* address : addresses)
        {
            ::SetDlgItemTextA(browser, 1126, address);
            Press(browser, 1130);
        }
        const HWND list = ::GetDlgItem(browser, CDeviceUsageList::kControlId);
        std::vector<std::string> rows;
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
        {
            char text[64] = {};
            ListView_GetItemText(list, row, 0, text, sizeof(text));
            rows.emplace_back(text);
        }
        return rows;
    }
    static void SelectRows(HWND browser, std::initializer_list<int> rows)
    {
        const HWND list = ::GetDlgItem(browser, CDeviceUsageList::kControlId);
        ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int row : rows)
            ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
};

// The comment import through the installed project database: the file the user chooses in its dialog
// is read by the device manager and the serializer; the registered address takes its comment after the
// question, an address no area holds is shown (220) and skipped. A cancelled choice reads nothing.
TEST_F(DeviceBrowserRowPickTest, TheCommentImportReadsTheFileChosenInTheProjectDatabase)
{
    HINSTANCE serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(serializer, nullptr);
    int questions = 0;
    m_loader.SetScript(
        [this, &questions](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == DLG_CONFIRMATION)
            {
                ++questions;
                return IDYES;
            }
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(lParam));
        });
    OpenBrowser();
    const HWND window = Window();
    const std::vector<std::string> rows = RegisterRows(window, {"10"});
    ASSERT_EQ(rows.size(), 1u);
    m_folder.Write("Comments.csv", rows[0] + ",Inlet valve\r\nNOWHERE 5,lost\r\n");
    FileDialogAnswerer dialogs;
    dialogs.Choose(m_folder.File("Comments.csv"));
    Press(window, 1141);
    ASSERT_EQ(dialogs.Count(), 1u) << "the project database asks for the file";
    EXPECT_EQ(questions, 1);
    const int entry = m_browser.FindEntryByAddressText(rows[0].c_str(), 0);
    ASSERT_GE(entry, 0);
    const auto* registered = static_cast<const BrowserAddressEntry*>(m_browser.OwnRequest().m_Addresses[entry]);
    EXPECT_EQ(registered->m_Comment, "Inlet valve");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_IMPORT_NO_AREA));

    m_folder.Write("Comments.csv", rows[0] + ",Outlet valve\r\n");
    dialogs.Cancel();
    Press(window, 1141);
    EXPECT_EQ(dialogs.Count(), 2u);
    EXPECT_EQ(questions, 1) << "nothing read, nothing asked";
    EXPECT_EQ(registered->m_Comment, "Inlet valve");
    m_browser.DestroyWindow();
    AfxFreeLibrary(serializer);
}

// A several-rows pick: one selected row is no such pick (the fields, here an address no area holds,
// are refused with 178 and the loop goes on); three hand back their texts in order, not the fields,
// the field keeping its own single text, and the list's widths are kept.
TEST_F(DeviceBrowserRowPickTest, SeveralSelectedRowsHandBackTheirTextsAndKeepTheWidths)
{
    AddressTextRequest field;
    field.m_AddressText = "the field's own";
    std::vector<std::string> rows;
    const LRESULT picked = Pick(
        field,
        [&](HWND browser)
        {
            rows = RegisterRows(browser, {"10", "11", "12"});
            ASSERT_EQ(rows.size(), 3u);
            ASSERT_NE(rows[0], rows[1]);
            ::SetDlgItemTextA(browser, 1126, "FFFFFFF");
            SelectRows(browser, {1});
            Press(browser, kSelect);
            ASSERT_EQ(m_boxes.Count(), 1u);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED));
            ASSERT_TRUE(::IsWindowVisible(browser));
            SelectRows(browser, {2, 0, 1});
            ListView_SetColumnWidth(::GetDlgItem(browser, CDeviceUsageList::kControlId), 1, 123);
            Press(browser, kSelect);
        },
        DM_BROWSER_COPY_BACK);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(m_boxes.Count(), 1u);
    ASSERT_EQ(field.m_SpareTexts.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(field.m_SpareTexts[i], rows[static_cast<size_t>(i)].c_str()) << i;
    EXPECT_EQ(field.m_AddressText, "the field's own") << "no single address is picked";
    ASSERT_GE(m_storedWidths["DEVICE_BROWSER"].size(), 2u);
    EXPECT_EQ(m_storedWidths["DEVICE_BROWSER"][1], 123u);
}

// A double click on an address row of a pick: the click before it shows the row's address in the
// fields, the double click runs Select on them, and the caller gets that row's address.
TEST_F(DeviceBrowserRowPickTest, ADoubleClickedAddressRowIsPicked)
{
    AddressTextRequest field;
    std::vector<std::string> rows;
    const LRESULT picked =
        Pick(field,
             [&](HWND browser)
             {
                 rows = RegisterRows(browser, {"10", "11"});
                 ASSERT_EQ(rows.size(), 2u);
                 ::SetDlgItemTextA(browser, 1126, "FFFFFFF");
                 const HWND list = ::GetDlgItem(browser, CDeviceUsageList::kControlId);
                 SelectRows(browser, {0});
                 NMHDR click = {list, CDeviceUsageList::kControlId, NM_CLICK};
                 ::SendMessageA(browser, WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
                 RECT bounds = {};
                 ListView_GetItemRect(list, 0, &bounds, LVIR_BOUNDS);
                 NMITEMACTIVATE twice = {};
                 twice.hdr = {list, CDeviceUsageList::kControlId, static_cast<UINT>(NM_DBLCLK)};
                 twice.iItem = 0;
                 twice.ptAction = {ListView_GetColumnWidth(list, 0) + 4, (bounds.top + bounds.bottom) / 2};
                 ::SendMessageA(browser, WM_NOTIFY, twice.hdr.idFrom, reinterpret_cast<LPARAM>(&twice));
             });
    EXPECT_EQ(picked, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field.m_AddressText, rows[0].c_str());
    EXPECT_EQ(field.m_Address.m_AddressNumber, 0x10u);
}
} // namespace
