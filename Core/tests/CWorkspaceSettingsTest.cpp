// The workspace's user settings and its other settings-file requests, through the messages the core
// sends, against settings files of the test's own configuration folder.
#include <gtest/gtest.h>

#include "CDWordArray.h"
#include "CIniFile.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Values/DWordListRecord.h"
#include "Records/Communication/EthernetSetting.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UserSettings.h"
#include "WorkspaceFixture.h"
#include "Contracts/Core/WorkspaceValueId.h"

namespace CWorkspaceSettingsTests
{
// Each test writes an INI file into the host's folder, builds a TestWorkspace and sends it core
// messages, then checks the answer, the target behind lParam, or the file text. The string,
// database and font manager components are recording windows put into the host's slots, so a test
// decides what they answer. A workspace created after a write starts from that file, which is why
// most tests write first and build second.
class CWorkspaceSettingsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on with a host that
    // is not ready. The windows are registered here, before any test builds its workspace.
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM text)
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return LRESULT(0);
                // The resource number is put into the text itself, so a test can tell which string
                // was asked for: number 12 gives "UI 12".
                TextAt(text).Format("UI %d", static_cast<int>(number));
                return LRESULT(1);
            });
        // The lambda captures the fixture, not its values, so a change to m_model or
        // m_listFileKnown during a test counts from the next database request on.
        m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_FONT_MANAGER, m_fontManager);
    }

    // Answers the two database requests these tests depend on. Anything else gets 0, and so does
    // the file name request once m_listFileKnown is false; lParam is then left untouched.
    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PDB_GET_MODEL)
        {
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            return 1;
        }
        if (message == WM_PDB_GET_SETTINGS_FILE_NAME && m_listFileKnown)
        {
            // The name is built from the number the workspace passes in wParam, while
            // ModelListFile() builds it from m_model. The two agree only if the workspace asks for
            // the current model, 36 giving "Model36.INI".
            TextAt(lParam).Format("Model%d.INI", static_cast<int>(wParam));
            return 1;
        }
        return 0;
    }

    void WriteSettings(const std::string& text) { WriteTextFile(m_host.SettingsFile(), text); }
    std::string ModelListFile() const
    {
        return m_host.ConfigFolder() + "Model" + std::to_string(m_model) + ".INI";
    }

    // Reads one setting that is a single 32-bit word. Ids that fill something larger, such as the
    // paths, the three increments or the whole record, need a target of their own type and must
    // not come through here.
    static uint32_t Value(CWorkspace& workspace, int id)
    {
        // The start value shows up in the comparison if the message answers 1 without writing
        // anything.
        uint32_t value = 0xDEAD;
        EXPECT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, id, reinterpret_cast<LPARAM>(&value)), 1) << id;
        return value;
    }

    WorkspaceHost m_host;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    RecordingWindow m_fontManager;
    // Model 36 is one for which columns 5 and 6 are dropped from the object list. A test that
    // needs another model sets this before it calls ModelListFile() or builds the workspace.
    int32_t m_model = 36;
    bool m_listFileKnown = true;
};

// No settings file is written here, so every value must come from the defaults. The ordered-index
// word is -1 in the record and is compared as its unsigned form.
TEST_F(CWorkspaceSettingsTest, MissingSettingsFileGivesTheDefaults)
{
    TestWorkspace workspace;
    const struct
    {
        int id;
        uint32_t expected;
    } cases[] = {{WSV_AUTO_SAVE_TIME, 15},
                 {WSV_SHOW_WORKSPACE, 1},
                 {WSV_SHOW_IMAGE_NAME, 1},
                 {WSV_OPERATION_MODE, 0},
                 {WSV_AUTO_SAVE, 0},
                 {WSV_NOTATION_MODE, 0},
                 {WSV_ORDERED_INDEX_WORD, static_cast<uint32_t>(-1)}};
    for (const auto& c : cases)
        EXPECT_EQ(Value(workspace, c.id), c.expected) << "value id " << c.id;

    // Slot 1 takes the address increment and slot 2 the station increment. Slot 0 is not part of
    // the answer, so its 77 must survive.
    int32_t increments[3] = {77, 0, 0};
    ASSERT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, WSV_INCREMENTS, reinterpret_cast<LPARAM>(increments)),
              1);
    EXPECT_EQ(increments[0], 77); // left alone
    EXPECT_EQ(increments[1], 1);
    EXPECT_EQ(increments[2], 0);

    // The fields are first set to values that differ from the defaults, so the checks pass only if
    // the load overwrites them and does not just leave what the record was built with.
    CommunicationSettings comm;
    comm.m_BaudRate = 0;
    comm.m_PortName = "USB";
    comm.m_InitializeAddressData = 0;
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&comm)), 1);
    EXPECT_EQ(comm.m_BaudRate, 9600u);
    EXPECT_STREQ(comm.m_PortName, "COM1");
    EXPECT_EQ(comm.m_InitializeAddressData, 1u);
}

TEST_F(CWorkspaceSettingsTest, FileValuesAreReadWithTheirRules)
{
    // Three rules are covered. Flags and modes turn any non-zero number into 1, so "7" and "-3"
    // both give 1. The zoom factor and the tool box page keep their number. A save time that is
    // zero, negative or empty falls back to 15, while 30 is kept.
    const struct
    {
        const char* key;
        const char* text;
        int id;
        uint32_t expected;
    } cases[] = {
        {"OperationMode", "7", WSV_OPERATION_MODE, 1},
        {"PropertySettingMode", "-3", WSV_PROPERTY_SETTING_MODE, 1},
        {"NotationMode", "0", WSV_NOTATION_MODE, 0},
        {"AutoSave", "5", WSV_AUTO_SAVE, 1},
        {"ShowWorkspace", "0", WSV_SHOW_WORKSPACE, 0},
        {"ShowWorkspace", "x", WSV_SHOW_WORKSPACE, 0}, // not a number reads as 0
        {"ThumbNailZoomFactor", "3", WSV_THUMBNAIL_ZOOM, 3},
        {"ToolBoxPage", "4", WSV_TOOL_BOX_PAGE, 4},
        {"PinoCompatible", "2", WSV_PINO_COMPATIBLE, 1},
        {"AutoSaveTime", "30", WSV_AUTO_SAVE_TIME, 30},
        {"AutoSaveTime", "0", WSV_AUTO_SAVE_TIME, 15}, // a timer without pause is never kept
        {"AutoSaveTime", "-5", WSV_AUTO_SAVE_TIME, 15},
        {"AutoSaveTime", "", WSV_AUTO_SAVE_TIME, 15},
    };
    for (const auto& c : cases)
    {
        // The file holds just the one key of this row, and each row gets a new workspace, so no
        // value can carry over from the row before.
        WriteSettings(std::string("[UserSettings]\r\n") + c.key + "=" + c.text + "\r\n");
        TestWorkspace workspace;
        EXPECT_EQ(Value(workspace, c.id), c.expected) << c.key << "=" << c.text;
    }
}

// The record goes whole to the user settings pages and the device manager: each key sits in the word
// of its own name, other than its default.
TEST_F(CWorkspaceSettingsTest, EachKeyLandsInTheRecordWordItNames)
{
    WriteSettings("[UserSettings]\r\nIncrementStationNo=5\r\nOperationMode=1\r\nPropertySettingMode=1\r\n"
                  "EnableIncrementStationNo=1\r\nTextAutoResize=1\r\nMinimizePropertiesOnClickPreviewButton=1\r\n"
                  "EnableAddSpaceBetDevSymbolAndAddr=0\r\nEnableImeToDeviceSettings=1\r\nPinoCompatible=1\r\n"
                  "PreviousVersionFnsCompatible=1\r\nShowWorkspace=0\r\nThumbNail=1\r\nThumbNailZoomFactor=3\r\n"
                  "SeperateObjList=1\r\nSeparatePartsRepresentationList=1\r\nSeperateToolBoxList=1\r\n"
                  "ShowImageName=0\r\nToolBoxPage=4\r\n");
    TestWorkspace workspace;
    ProjectFlagsSetting record;
    // For this id lParam points to a whole ProjectFlagsSetting, not to a single word.
    ASSERT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&record)), 1);
    const OrderedIndexSetting& panes = record.m_OrderedIndex;
    // The table copies the words by value, so it has to be built after the message has filled the
    // record. Built earlier it would hold the constructor's values.
    const struct
    {
        const char* key;
        uint32_t word;
        uint32_t expected;
    } cases[] = {
        {"IncrementStationNo", record.m_StationNumberIncrement, 5},
        {"OperationMode", record.m_OperationMode, 1},
        {"PropertySettingMode", record.m_PropertySettingMode, 1},
        {"EnableIncrementStationNo", record.m_StationIncrementInForce, 1},
        {"TextAutoResize", record.m_TextAutoResize, 1},
        {"MinimizePropertiesOnClickPreviewButton", record.m_MinimizePropertiesOnPreview, 1},
        {"EnableAddSpaceBetDevSymbolAndAddr", record.m_SpaceBetweenSymbolAndAddress, 0},
        {"EnableImeToDeviceSettings", record.m_ImeInDeviceSettings, 1},
        {"PinoCompatible", record.m_PinoCompatible, 1},
        {"PreviousVersionFnsCompatible", record.m_PreviousVersionCompatible, 1},
        {"ShowWorkspace", panes.m_ShowWorkspace, 0},
        {"ThumbNail", panes.m_ThumbNail, 1},
        {"ThumbNailZoomFactor", panes.m_ThumbNailZoomFactor, 3},
        {"SeperateObjList", panes.m_SeparateObjectList, 1},
        {"SeparatePartsRepresentationList", panes.m_SeparatePartsList, 1},
        {"SeperateToolBoxList", panes.m_SeparateToolBox, 1},
        {"ShowImageName", panes.m_ShowImageName, 0},
        {"ToolBoxPage", panes.m_ToolBoxPage, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.word, c.expected) << c.key;
    EXPECT_EQ(panes.m_field3, -1); // the words no key keeps stay as built
    EXPECT_EQ(panes.m_PartKindIndex, 0);
    EXPECT_EQ(panes.m_PartLibraryIndex, 0);
}

// An increment is reported only while its enable key is set. The address increment is 5 in the
// file but switched off, so 0 is given; the station increment is switched on, so its 3 comes
// through.
TEST_F(CWorkspaceSettingsTest, IncrementsAreGivenOnlyWhereTheyAreInForce)
{
    WriteSettings("[UserSettings]\r\nEnableIncrementAddress=0\r\nIncrementAddress=5\r\n"
                  "EnableIncrementStationNo=1\r\nIncrementStationNo=3\r\n");
    TestWorkspace workspace;
    // Starting at -1 separates a slot that was written with 0 from one that was never written.
    int32_t increments[3] = {-1, -1, -1};
    ASSERT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, WSV_INCREMENTS, reinterpret_cast<LPARAM>(increments)),
              1);
    EXPECT_EQ(increments[0], -1);
    EXPECT_EQ(increments[1], 0);
    EXPECT_EQ(increments[2], 3);
}

// A refused request answers 0 and changes nothing, whether the id is unknown, the target is null
// or the setting can be read but not set.
TEST_F(CWorkspaceSettingsTest, RefusedIdsLeaveTargetAndSettingsAlone)
{
    TestWorkspace workspace;
    uint32_t target = 0xABCD;
    EXPECT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, 999, reinterpret_cast<LPARAM>(&target)), 0);
    EXPECT_EQ(target, 0xABCDu);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE, WSV_AUTO_SAVE_TIME, 0), 0);
    // The casts make each element an int, which the deduced braced list needs beside the literal
    // 999. Apart from 999, these ids answer WM_CORE_GET_VALUE, yet setting them is refused.
    for (int readOnly : {int(WSV_OPERATION_MODE), int(WSV_AUTO_SAVE_TIME), int(WSV_NOTATION_MODE),
                         int(WSV_DEFAULT_PATH), 999})
        EXPECT_EQ(workspace.SendMessage(WM_CORE_SET_VALUE, readOnly, 1), 0) << readOnly;
    // Both values are still the defaults, so the refused attempts to set 1 had no effect.
    EXPECT_EQ(Value(workspace, WSV_OPERATION_MODE), 0u);
    EXPECT_EQ(Value(workspace, WSV_AUTO_SAVE_TIME), 15u);

    // This second get message has its own set of ids. It answers the property setting mode,
    // replacing the 0xABCD left in target with 0, and refuses id 51.
    EXPECT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE_52, WSV_PROPERTY_SETTING_MODE,
                                    reinterpret_cast<LPARAM>(&target)),
              1);
    EXPECT_EQ(target, 0u);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_GET_VALUE_52, 51, reinterpret_cast<LPARAM>(&target)), 0);
}

TEST_F(CWorkspaceSettingsTest, SavedSettingsReadBackInANewWorkspace)
{
    WriteSettings("[UserSettings]\r\nDefaultPath=C:\\Projects\r\nOperationMode=1\r\n"
                  "[CommunicationSettings]\r\nBaud Rate=38400\r\n");
    ProjectFlagsSetting saved;
    {
        // The inner scope destroys this workspace before the next one is built, so the second can
        // know the values only from the file.
        TestWorkspace workspace;
        for (int id : {WSV_AUTO_SAVE, WSV_THUMBNAIL, WSV_SEPARATE_TOOL_BOX, WSV_PINO_COMPATIBLE})
            EXPECT_EQ(workspace.SendMessage(WM_CORE_SET_VALUE, id, 1), 1) << id;
        // The page is stored as a number and must come back as 6, unlike the flags above, which
        // are all set to 1.
        workspace.SendMessage(WM_CORE_SET_VALUE, WSV_TOOL_BOX_PAGE, 6);
        workspace.SendMessage(WM_CORE_SET_VALUE, WSV_ORDERED_INDEX_WORD, 9);
        workspace.SaveUserSettings();
        // The font manager window has no script and is used only to count messages: by the end of
        // the save it has received message 1047 exactly once.
        EXPECT_EQ(m_fontManager.Count(1047), 1);
        workspace.SendMessage(WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&saved));
    }
    TestWorkspace reread;
    // The first four were set by message. The operation mode was never set that way, since it is
    // refused there; its 1 comes from the file written at the start and has to survive the save.
    for (int id :
         {WSV_AUTO_SAVE, WSV_THUMBNAIL, WSV_SEPARATE_TOOL_BOX, WSV_PINO_COMPATIBLE, WSV_OPERATION_MODE})
        EXPECT_EQ(Value(reread, id), 1u) << id;
    EXPECT_EQ(Value(reread, WSV_TOOL_BOX_PAGE), 6u);
    EXPECT_EQ(Value(reread, WSV_ORDERED_INDEX_WORD), static_cast<uint32_t>(-1)); // memory only
    CString path;
    // Path ids take a CString as their target, so the Value helper does not fit here.
    reread.SendMessage(WM_CORE_GET_VALUE, WSV_DEFAULT_PATH, reinterpret_cast<LPARAM>(&path));
    EXPECT_STREQ(path, "C:\\Projects");

    std::string text = TempFolder::Read(m_host.SettingsFile());
    EXPECT_NE(text.find("AutoSave=1"), std::string::npos);
    EXPECT_NE(text.find("Baud Rate=38400"), std::string::npos); // other sections stay
    // The keys are written in the file's order.
    size_t previous = 0;
    // The search is by substring and finds the first match, and "IncrementAddress=" also occurs
    // inside "EnableIncrementAddress=". The positions rise only because the shorter key is written
    // earlier in the file. The same holds for "IncrementStationNo=" and its enable key. Each
    // position must also be above 0, as the section header comes first.
    for (const char* key : {"DefaultPath=", "AutoSavePath=", "PropertySettingMode=", "IncrementAddress=",
                            "AutoSaveTime=", "EnableIncrementAddress=", "IncrementStationNo=", "ToolBoxPage=",
                            "NotationMode=", "EnableImeToDeviceSettings="})
    {
        size_t position = text.find(key);
        ASSERT_NE(position, std::string::npos) << key;
        EXPECT_GT(position, previous) << key;
        previous = position;
    }
}

TEST_F(CWorkspaceSettingsTest, WholeRecordIsCopiedBothWays)
{
    TestWorkspace workspace;
    ProjectFlagsSetting record;
    // Word returns a reference into the record, so the assignment changes the record itself. The
    // default for this setting is 1, which makes the 0 read back later meaningful.
    UserSettings::Word(record, UserSetting::ShowImageName) = 0;
    UserSettings::AutoSavePath(record) = "D:\\Backup";
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&record)),
              1);
    // A null record is refused with 0. The checks below come after this call, so they also show
    // that the refusal leaves the record taken before it in place.
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SET_VALUE, WSV_ALL_SETTINGS, 0), 0);
    EXPECT_EQ(Value(workspace, WSV_SHOW_IMAGE_NAME), 0u);
    CString path;
    workspace.SendMessage(WM_CORE_GET_VALUE, WSV_AUTO_SAVE_PATH, reinterpret_cast<LPARAM>(&path));
    EXPECT_STREQ(path, "D:\\Backup");
}

// The initialize flag is read from the file but never written. It is saved here as 0, the key does
// not appear in the file, and the next load therefore gives the default of 1. The other fields
// come back as they were saved.
TEST_F(CWorkspaceSettingsTest, CommunicationSettingsRoundTripWithoutTheReadOnlyKey)
{
    TestWorkspace workspace;
    CommunicationSettings out;
    out.m_BaudRate = 115200;
    out.m_PortName = "Ethernet";
    out.m_CommunicateWith = 2;
    out.m_Debugger = 1;
    out.m_PlusTime = 40;
    out.m_InitializeAddressData = 0;
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SAVE_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(TempFolder::Read(m_host.SettingsFile()).find("Initialize LK"), std::string::npos);
    CommunicationSettings in;
    workspace.SendMessage(WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&in));
    EXPECT_EQ(in.m_BaudRate, 115200u);
    EXPECT_STREQ(in.m_PortName, "Ethernet");
    EXPECT_EQ(in.m_CommunicateWith, 2u);
    EXPECT_EQ(in.m_Debugger, 1u);
    EXPECT_EQ(in.m_PlusTime, 40u);
    EXPECT_EQ(in.m_InitializeAddressData, 1u);
}

// The settings are kept between loads; a file written meanwhile, by the workspace or by anyone else,
// is read again.
TEST_F(CWorkspaceSettingsTest, CommunicationSettingsFollowTheFileWhateverWroteIt)
{
    TestWorkspace workspace;
    // Each call fills a newly built record, so a value from an earlier load cannot stay behind and
    // make a later check pass.
    auto load = [&workspace]
    {
        CommunicationSettings settings;
        workspace.SendMessage(WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        return settings;
    };
    WriteSettings("[CommunicationSettings]\r\nBaud Rate=19200\r\nPort Name=COM2\r\nCommunicate With=2\r\n");
    EXPECT_EQ(load().m_BaudRate, 19200u);
    EXPECT_EQ(load().m_CommunicateWith, 2u) << "read again unchanged";

    // The file is replaced while the workspace is alive and no message tells it so. The next load
    // must notice by itself and give 38400, not the 19200 it read before.
    WriteSettings("[CommunicationSettings]\r\nBaud Rate=38400\r\nPort Name=USB\r\nCommunicate With=3\r\n");
    CommunicationSettings written = load();
    EXPECT_EQ(written.m_BaudRate, 38400u) << "another writer's file";
    EXPECT_STREQ(written.m_PortName, "USB");
    EXPECT_EQ(written.m_CommunicateWith, 3u);

    // Only this field changes, from 3 to 0, and it goes through the workspace's own save. The load
    // that follows must not answer from what was kept before that save.
    written.m_CommunicateWith = 0;
    workspace.SendMessage(WM_CORE_SAVE_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&written));
    EXPECT_EQ(load().m_CommunicateWith, 0u) << "the workspace's own write";

    ::DeleteFileA(m_host.SettingsFile().c_str());
    // With the file gone, the load must give up the kept 38400 and return the default baud rate.
    EXPECT_EQ(load().m_BaudRate, 9600u) << "no file: the defaults";
}

TEST_F(CWorkspaceSettingsTest, LimitsTakeTheirDefaultsAndBounds)
{
    // The trigger edit limit is held between 120 and 512: 600 becomes 512, 10 becomes 120 and 300
    // stays. A missing key gives 120, the same as the lower bound. For the row height and the
    // highest port, the rows show the default and a plain value from the file.
    const struct
    {
        const char* file;
        UINT request;
        int32_t expected;
    } cases[] = {
        {"", WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, 120},
        {"[TRG_CONDTN_EDIT_LIMIT]\r\nCharLen=600\r\n", WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, 512},
        {"[TRG_CONDTN_EDIT_LIMIT]\r\nCharLen=10\r\n", WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, 120},
        {"[TRG_CONDTN_EDIT_LIMIT]\r\nCharLen=300\r\n", WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, 300},
        {"", WM_CORE_LOAD_LIST_ROW_HEIGHT, 20},
        {"[LIST_ROW_HEIGHT]\r\nHeight=32\r\n", WM_CORE_LOAD_LIST_ROW_HEIGHT, 32},
        {"", WM_CORE_LOAD_MAX_COM_PORT, 4},
        {"[MAX_COM]\r\nMAXCOMPORT=9\r\n", WM_CORE_LOAD_MAX_COM_PORT, 9},
    };
    for (const auto& c : cases)
    {
        // An empty string here writes an empty file, so those rows test a missing key and not a
        // missing file.
        WriteSettings(c.file);
        TestWorkspace workspace;
        // No row expects -7, so a request that answers 1 without storing a value fails the check
        // below.
        int32_t value = -7;
        EXPECT_EQ(workspace.SendMessage(c.request, 0, reinterpret_cast<LPARAM>(&value)), 1);
        EXPECT_EQ(value, c.expected) << c.request << " with \"" << c.file << "\"";
    }
}

TEST_F(CWorkspaceSettingsTest, MissingInformationGivesTheNotRegisteredText)
{
    // The user name is present but empty, which counts as missing. The company section has a key
    // of the same name with a value, so the two requests must each look in their own section.
    WriteSettings("[USER_INFORMATION]\r\nName=\r\n[COMPANY_INFORMATION]\r\nName=Works Ltd\r\n");
    TestWorkspace workspace;
    CString text = "old";
    // The key name travels in wParam and the target text in lParam. The answer is 0, yet the
    // target is still written: "old" is replaced by the text for "not registered". A caller must
    // not take 0 to mean an untouched string.
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_USER_INFO, reinterpret_cast<WPARAM>("Name"),
                                    reinterpret_cast<LPARAM>(&text)),
              0);
    CString expected;
    expected.Format("UI %d", static_cast<int>(TXT_UI_NOT_REGISTERED));
    EXPECT_STREQ(text, expected);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_COMPANY_INFO, reinterpret_cast<WPARAM>("Name"),
                                    reinterpret_cast<LPARAM>(&text)),
              1);
    EXPECT_STREQ(text, "Works Ltd");
}

TEST_F(CWorkspaceSettingsTest, AddressListLoadsAppendAndSaveNumbersTheEntries)
{
    // Each entry leaves out different keys, so both the values read and the defaults for missing
    // keys are checked. Entry 1 has no subnet mask; entry 2 has only that.
    WriteTextFile(m_host.AddressFile(),
                  "[IPADDRESSES]\r\nCOUNT=2\r\n"
                  "[1]\r\nIP Address=192.168.0.5\r\nPort Number=8000\r\nComment=line\r\n"
                  "[2]\r\nSubnet Mask=255.255.0.0\r\n");
    TestWorkspace workspace;
    CommunicationPortList list;
    workspace.SendMessage(WM_CORE_LOAD_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&list));
    ASSERT_EQ(list.m_Entries.GetSize(), 2);
    auto* first = static_cast<NetworkAddressSetting*>(list.m_Entries[0]);
    auto* second = static_cast<NetworkAddressSetting*>(list.m_Entries[1]);
    EXPECT_STREQ(first->m_IpAddress, "192.168.0.5");
    EXPECT_STREQ(first->m_SubnetMask, "0.0.0.0");
    EXPECT_EQ(first->m_PortNumber, 8000);
    EXPECT_STREQ(first->m_Comment, "line");
    EXPECT_STREQ(second->m_IpAddress, "0.0.0.0");
    EXPECT_STREQ(second->m_SubnetMask, "255.255.0.0");
    EXPECT_EQ(second->m_PortNumber, 0);

    // Loading does not clear the list, so the same two entries are added again and the size
    // becomes 4. A caller who wants only the file's entries must pass an empty list.
    workspace.SendMessage(WM_CORE_LOAD_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&list));
    EXPECT_EQ(list.m_Entries.GetSize(), 4);

    // A saved list of three reads back as three; an empty list writes nothing.
    first->m_DefaultGateway = "10.0.0.1";
    // The higher index goes first, because removing entry 1 would shift the ones after it. Old
    // entries 0 and 2 remain, so two are saved, and first still points to a live entry.
    list.m_Entries.DeleteAt(3);
    list.m_Entries.DeleteAt(1);
    workspace.SendMessage(WM_CORE_SAVE_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&list));
    CommunicationPortList empty;
    // Saving an empty list answers 1 but leaves the file alone, which is why the reread below
    // still finds the two entries saved just before.
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SAVE_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&empty)), 1);
    CommunicationPortList reread;
    workspace.SendMessage(WM_CORE_LOAD_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&reread));
    ASSERT_EQ(reread.m_Entries.GetSize(), 2);
    EXPECT_STREQ(static_cast<NetworkAddressSetting*>(reread.m_Entries[0])->m_DefaultGateway, "10.0.0.1");
}

// COUNT says how many entries there are; one the file lacks reads as the defaults.
TEST_F(CWorkspaceSettingsTest, AddressFileGivesCountEntriesTheMissingOnesWithDefaults)
{
    // COUNT decides the number of entries, not the sections found: a negative count gives none,
    // and two billion is cut to 256, so a damaged file cannot make the list grow without limit.
    const struct
    {
        const char* file;
        int entries;
    } cases[] = {
        {"", 0},
        {"[IPADDRESSES]\r\nCOUNT=-4\r\n[1]\r\nIP Address=1.2.3.4\r\n", 0},
        {"[IPADDRESSES]\r\nCOUNT=3\r\n[1]\r\nIP Address=1.2.3.4\r\n[2", 3}, // cut in a section name
        {"[IPADDRESSES]\r\nCOUNT=2000000000\r\n[1]\r\nIP Address=1.2.3.4\r\n", 256}, // bounded
    };
    for (const auto& c : cases)
    {
        WriteTextFile(m_host.AddressFile(), c.file);
        TestWorkspace workspace;
        CommunicationPortList list;
        EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_IP_ADDRESS_LIST, 0, reinterpret_cast<LPARAM>(&list)), 1);
        ASSERT_EQ(list.m_Entries.GetSize(), c.entries) << c.file;
        // The rows with 0 entries have nothing to look at. The others have at least three, so
        // indexes 0 and 2 exist.
        if (c.entries < 3)
            continue;
        EXPECT_STREQ("1.2.3.4", static_cast<NetworkAddressSetting*>(list.m_Entries[0])->m_IpAddress);
        // Sections are numbered from 1 and the list from 0, so index 2 belongs to section [3],
        // which neither file contains.
        auto* missing = static_cast<NetworkAddressSetting*>(list.m_Entries[2]);
        EXPECT_STREQ("0.0.0.0", missing->m_IpAddress) << c.file;
        EXPECT_STREQ("0.0.0.0", missing->m_SubnetMask) << c.file;
        EXPECT_STREQ("0.0.0.0", missing->m_DefaultGateway) << c.file;
        EXPECT_STREQ("", missing->m_Comment) << c.file;
        EXPECT_EQ(0, missing->m_PortNumber) << c.file;
    }
}

TEST_F(CWorkspaceSettingsTest, TransferTargetsRoundTrip)
{
    TestWorkspace workspace;
    CommunicationPortList target;
    auto* entry = new NetworkAddressSetting;
    entry->m_IpAddress = "172.16.1.9";
    entry->m_PortNumber = 5001;
    // The entry is handed to the list through TakeOwnership, and the test does not delete it
    // afterwards.
    target.m_Entries.Add(TakeOwnership(entry));
    workspace.SendMessage(WM_CORE_SAVE_TARGET_IP_ADDRESS, 0, reinterpret_cast<LPARAM>(&target));
    CommunicationPortList loaded;
    workspace.SendMessage(WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, reinterpret_cast<LPARAM>(&loaded));
    ASSERT_EQ(loaded.m_Entries.GetSize(), 1);
    auto* address = static_cast<NetworkAddressSetting*>(loaded.m_Entries[0]);
    EXPECT_STREQ(address->m_IpAddress, "172.16.1.9");
    EXPECT_EQ(address->m_PortNumber, 5001);
    EXPECT_STREQ(address->m_SubnetMask, "255.255.255.255"); // the record's own default

    // The slave written is the one whose selection flag is set, station 1 when none is.
    for (int selected : {-1, 2})
    {
        EthernetSetting slave;
        // Each slot gets a number that identifies it: slot 2 holds 12. The value read back thus
        // tells which slot was saved.
        for (size_t i = 0; i < slave.m_SlaveNumbers.size(); ++i)
            slave.m_SlaveNumbers[i] = static_cast<uint16_t>(10 + i);
        // For -1 no flag is set at all, which is the case that falls back to station 1.
        if (selected >= 0)
            slave.m_SlaveSelected[selected] = 1;
        slave.m_MasterIpAddress = "10.1.1.1";
        slave.m_PortNumber = 7;
        workspace.SendMessage(WM_CORE_SAVE_TARGET_SLAVE, 0, reinterpret_cast<LPARAM>(&slave));
        EthernetSetting read;
        workspace.SendMessage(WM_CORE_LOAD_TARGET_SLAVE, 0, reinterpret_cast<LPARAM>(&read));
        // The loaded slave lands in slot 0 whatever slot it was saved from: choosing slot 2 gives
        // 12 there.
        EXPECT_EQ(read.m_SlaveNumbers[0], selected >= 0 ? 12 : 1) << selected;
        EXPECT_STREQ(read.m_MasterIpAddress, "10.1.1.1");
        EXPECT_EQ(read.m_PortNumber, 7u);
    }
}

TEST_F(CWorkspaceSettingsTest, ObjectListDropsTheSevaColumnsForOtherModels)
{
    const struct
    {
        int32_t model;
        std::vector<DWORD> expected;
    } cases[] = {{36, {0, 1, 2}}, {52, {0, 5, 1, 6, 2}}};
    for (const auto& c : cases)
    {
        // The model must be set before the next two lines, since both the file written here and
        // the one the workspace asks for depend on it.
        m_model = c.model;
        WriteTextFile(ModelListFile(), "[OBJECT_LIST]\r\nVISIBLE=0,5,1,6,2\r\nWIDTHS=40,50\r\n");
        TestWorkspace workspace;
        CDWordArray visible;
        CDWordArray widths;
        EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_OBJECT_LIST_LAYOUT, reinterpret_cast<WPARAM>(&visible),
                                        reinterpret_cast<LPARAM>(&widths)),
                  1);
        std::vector<DWORD> got(visible.GetData(), visible.GetData() + visible.GetSize());
        EXPECT_EQ(got, c.expected) << "model " << c.model;
        // The widths are not filtered with the columns: both models get the two widths from the
        // file.
        EXPECT_EQ(widths.GetSize(), 2);
    }
}

TEST_F(CWorkspaceSettingsTest, ColumnWidthsGoToTheFileTheKindNames)
{
    TestWorkspace workspace;
    DWordListRecord widths;
    // Kind 1 selects the general settings file. The record further down keeps the kind it was
    // built with, and its widths go to the model's list file. Both use the key "TagList", so only
    // the file tells them apart.
    widths.m_Kind = 1;
    widths.m_Key = "TagList";
    for (DWORD width : {60, 120, 80})
        widths.m_Values.Add(width);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SAVE_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&widths)), 1);
    EXPECT_NE(TempFolder::Read(m_host.SettingsFile()).find("TagList=60,120,80"), std::string::npos);

    DWordListRecord modelList;
    modelList.m_Key = "TagList";
    modelList.m_Values.Add(5);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_SAVE_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&modelList)), 1);
    EXPECT_NE(TempFolder::Read(ModelListFile()).find("TagList=5"), std::string::npos);

    DWordListRecord loaded;
    loaded.m_Kind = 1;
    loaded.m_Key = "TagList";
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&loaded)), 1);
    EXPECT_EQ(loaded.m_Values.GetSize(), 3);

    // Without a list file from the database nothing is read or written.
    m_listFileKnown = false;
    DWordListRecord unnamed;
    unnamed.m_Key = "TagList";
    // The kind is left as built, so this load needs a file name from the database. Since the
    // database now answers 0, the load answers 0 as well and adds no widths.
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_COLUMN_WIDTHS, 0, reinterpret_cast<LPARAM>(&unnamed)), 0);
    EXPECT_EQ(unnamed.m_Values.GetSize(), 0);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_LOAD_COLUMN_WIDTHS, 0, 0), 0);
}

TEST_F(CWorkspaceSettingsTest, MessageFilterTakesSystemNoticesAndTheCoreRange)
{
    TestWorkspace workspace;
    LRESULT result = 5;
    // These system notices are claimed by the filter and answered with 0, which replaces the 5
    // that result started with.
    for (UINT notice : {WM_SYSCOLORCHANGE, WM_SETTINGCHANGE, WM_DEVMODECHANGE, WM_DISPLAYCHANGE})
    {
        EXPECT_TRUE(workspace.HandleComponentMessage(notice, 0, 0, &result)) << notice;
        EXPECT_EQ(result, 0) << notice;
    }
    uint32_t value = 0;
    // A core message given to the filter is carried out in full: its answer arrives through
    // result, and the value is written to the target as it would be with SendMessage.
    EXPECT_TRUE(workspace.HandleComponentMessage(WM_CORE_GET_VALUE, WSV_AUTO_SAVE_TIME,
                                                 reinterpret_cast<LPARAM>(&value), &result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(value, 15u);
    EXPECT_FALSE(workspace.HandleComponentMessage(WM_USER + 7, 0, 0, &result)); // no handler
    EXPECT_FALSE(workspace.HandleComponentMessage(WM_PAINT, 0, 0, &result));
    EXPECT_FALSE(workspace.HandleComponentMessage(0x8400, 0, 0, &result));
    EXPECT_TRUE(workspace.HandleComponentMessage(CWorkspace::ClipboardCopyMessage(), 0, 0, &result));
    EXPECT_EQ(result, 1);
}

TEST_F(CWorkspaceSettingsTest, DialogCommandRunsLibraryDialog37)
{
    // The script answers 4 only for code 37, so getting 4 back proves that this code was passed
    // on. The window is declared before the workspace and therefore outlives it.
    RecordingWindow dialogs([](UINT, WPARAM code, LPARAM) { return LRESULT(code == 37 ? 4 : 0); });
    m_host.Register(SLOT_DIALOG_LOADER, dialogs);
    TestWorkspace workspace;
    EXPECT_EQ(workspace.RunDialog37(), 4);
    EXPECT_TRUE(workspace.OnCmdMsg(CWorkspace::kCommandDialog37, CN_COMMAND, nullptr, nullptr));
    // One run comes from the direct call and one from the menu command, so both ways must reach
    // the dialog loader.
    EXPECT_EQ(dialogs.Count(WM_DLGLOADER_RUN_DIALOG), 2);
}

TEST_F(CWorkspaceSettingsTest, OwnsOnePreviewDocumentAtATime)
{
    TestWorkspace workspace;
    EXPECT_EQ(nullptr, workspace.GetPreviewDocument());
    EXPECT_EQ(1, workspace.DeletePreviewDocument()); // nothing to delete answers 1 as well

    EXPECT_EQ(1, workspace.CreatePreviewDocument());
    CPreviewScreenDoc* first = workspace.GetPreviewDocument();
    ASSERT_NE(nullptr, first);
    // Creating again while a document exists also answers 1 and leaves a document in place.
    // Comparing the pointer with first would not show whether it was replaced, because a freed
    // address can be used again.
    EXPECT_EQ(1, workspace.CreatePreviewDocument());
    EXPECT_NE(nullptr, workspace.GetPreviewDocument());

    // One delete is enough after two creates, so the second create did not leave another document
    // waiting behind the first.
    EXPECT_EQ(1, workspace.DeletePreviewDocument());
    EXPECT_EQ(nullptr, workspace.GetPreviewDocument());
}
} // namespace CWorkspaceSettingsTests
