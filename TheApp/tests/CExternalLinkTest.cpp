/*
 * Drives a link object through the window messages that a launching program, a tag editor and the
 * application's own hub would send, and checks what comes out the other end. Most tests build an
 * ExternalLinkHost, set the answers its fake components will give, place a request file in the
 * exchange folder, and send the message. The request's text travels in a file named after the
 * message, so that file must be written before the message is sent. Results are read back from the
 * fakes' recorded messages and notes, from the rewritten exchange files, or from messages posted
 * to the application thread. Opening and creating a project take two steps: a posted request with
 * a pending request code, then a report that it is done.
 */
#include "CExternalLink.h"
#include "CDWordArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExpressionTexts.h"
#include "ExternalLinkFixture.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "LauncherAnswers.h"
#include "MessageBoxAnswerer.h"
#include "ParameterFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"

#include <gtest/gtest.h>

using namespace linktest;

namespace
{
// Lets a braced list be compared with a fake's recorded messages. The comparison covers order and
// length, so an extra or reordered message fails as well. The call's parentheses also keep the
// commas of the list from splitting the arguments of EXPECT_EQ.
std::vector<UINT> Of(std::initializer_list<UINT> messages)
{
    return std::vector<UINT>(messages);
}

// Takes the value before the key, the reverse of WriteKeyValue. ASSERT_TRUE returns only from this
// helper: when the write fails, the failure is recorded but the calling test goes on.
void WriteRequest(ExternalLinkHost& host, const std::string& name, const char* value, const char* key = "")
{
    ASSERT_TRUE(ParameterFile::WriteKeyValue(host.ExchangeFile(name).c_str(), key, value));
}

// The smallest descriptor the create test needs. Its file name, C:\Work\Line1.prj, is what the
// expected tag-file name .Line1.tag is derived from.
const char kDescriptor[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Project>"
                           "<FileName>C:\\Work\\Line1.prj</FileName><ComponentModel>M1</ComponentModel>"
                           "</Project>";
} // namespace

// --- the hub's own requests

TEST(CExternalLink, AnswersTheApplicationsStateThroughTheHub)
{
    ExternalLinkHost host;
    host.host.launched = TRUE;
    host.host.launchFolder = "C:\\Launch\\";
    // Starts at -1 so that a written 0 or 1 can be told from a variable that was not touched.
    int32_t launched = -1;
    EXPECT_EQ(1, host.SendToHub(WM_HUB_IS_LAUNCHED, 0, reinterpret_cast<LPARAM>(&launched)));
    EXPECT_EQ(1, launched);
    CString folder;
    // This request answers 0 even though it fills in the folder, while the exchange-folder request
    // below answers 1. The return value therefore does not show whether text was delivered.
    EXPECT_EQ(0, host.SendToHub(WM_HUB_GET_LAUNCH_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)));
    EXPECT_STREQ("C:\\Launch\\", folder);
    EXPECT_EQ(1, host.SendToHub(WM_HUB_GET_EXCHANGE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)));
    EXPECT_STREQ(host.exchange.c_str(), folder);
    int32_t started = -1;
    EXPECT_EQ(1, host.SendToHub(WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started)));
    EXPECT_EQ(0, started);
    // Null pointers are not written through.
    EXPECT_EQ(1, host.SendToHub(WM_HUB_IS_LAUNCHED));
    EXPECT_EQ(1, host.SendToHub(WM_HUB_GET_TAG_FILE_NAME));
}

TEST(CExternalLink, DerivesTheTagFileNameAndTellsTheProjectManagerOfAChange)
{
    // The stored name keeps only the part from the last name before the extension. Line1.host2.tag
    // gives .host2.tag, while a bare Line1 or Line1.prj gives .Line1.tag. An empty text leaves the
    // initial .host1.tag in place. A ping goes out only when the stored name really differs.
    const struct
    {
        const char* text;
        const char* stored;
        int pings;
    } cases[] = {
        {"Line1.host1.tag", ".host1.tag", 0}, // the current name: no change
        {"Line1", ".Line1.tag", 1},           {"Line1.prj", ".Line1.tag", 1},
        {"Line1.host2.tag", ".host2.tag", 1}, {"", ".host1.tag", 0},
    };
    for (const auto& entry : cases)
    {
        // A new host for each case restores the initial name .host1.tag and a ping count of zero,
        // on which the expected counts rest.
        ExternalLinkHost host;
        CString text = entry.text;
        EXPECT_EQ(1, host.SendToHub(WM_HUB_SET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&text)));
        CString stored;
        host.SendToHub(WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&stored));
        EXPECT_STREQ(entry.stored, stored) << entry.text;
        EXPECT_EQ(entry.pings, host.projectManager->Count(WM_PM_PING)) << entry.text;
    }
}

TEST(CExternalLink, WritesAParameterFileFromValueBarKey)
{
    // The split is at the last bar: a|b|c gives the key c and the value a|b. Text without a bar is
    // all key, with an empty value.
    const struct
    {
        const char* text;
        const char* outline;
    } cases[] = {
        {"C:\\Work\\Folder\\|TCE", "IComString Key=TCE Value=C:\\Work\\Folder\\"},
        {"a|b|c", "IComString Key=c Value=a|b"},
        {"OnlyKey", "IComString Key=OnlyKey Value="},
    };
    for (const auto& entry : cases)
    {
        ExternalLinkHost host;
        CString name = "X.LParam.xml";
        CString text = entry.text;
        // WPARAM carries the file's name, relative to the exchange folder, and LPARAM the text to
        // split.
        host.SendToHub(WM_HUB_WRITE_PARAMETER_FILE, reinterpret_cast<WPARAM>(&name),
                       reinterpret_cast<LPARAM>(&text));
        EXPECT_EQ(entry.outline, host.Outline(host.ExchangeFile("X.LParam.xml"))) << entry.text;
    }
}

TEST(ExpressionTexts, ReplacesWholeNamesOnlyAndEmptiesBothLists)
{
    // A name is replaced only where it stands whole between separators such as + ( ) [ ] , = and
    // %, so A1 is left alone inside A10. A name that occurs twice is replaced both times.
    const struct
    {
        const char* expression;
        const char* result;
    } cases[] = {
        {"A1+A10", "B2+A10"},
        {"(A1)=[A1,C]", "(B2)=[B2,D]"},
        {"A10%A1", "A10%B2"},
        {"X", "X"},
    };
    for (const auto& entry : cases)
    {
        // The two lists are paired by position: A1 becomes B2 and C becomes D.
        NameReplacementPair pair;
        pair.oldNames.Add("A1");
        pair.oldNames.Add("C");
        pair.newNames.Add("B2");
        pair.newNames.Add("D");
        CString expression = entry.expression;
        ExternalLinkHost host;
        host.SendToHub(WM_HUB_REPLACE_NAMES_IN_EXPRESSION, reinterpret_cast<WPARAM>(&expression),
                       reinterpret_cast<LPARAM>(&pair));
        EXPECT_STREQ(entry.result, expression) << entry.expression;
        // Both lists come back empty even for X, where nothing matched. A caller that needs the
        // names again has to keep its own copy.
        EXPECT_EQ(0, pair.oldNames.GetSize());
        EXPECT_EQ(0, pair.newNames.GetSize());
    }
}

TEST(ExpressionTexts, ConvertsTheOldSpecialPrefixesOfQualifyingProjects)
{
    // The S is dropped from SM and SD at the start of an address, and from SM after a W: WSM10
    // becomes WM10. Addresses that begin with L keep theirs, so LSM100 and LSD3 stay as they are.
    const struct
    {
        const char* address;
        const char* converted;
    } prefixes[] = {
        {"SM8005", "M8005"}, {"LSM100", "LSM100"}, {"WSM10", "WM10"},
        {"SD12", "D12"},     {"LSD3", "LSD3"},     {"D100", "D100"},
    };
    for (const auto& entry : prefixes)
    {
        CString address = entry.address;
        ConvertSpecialPrefixes(address);
        EXPECT_STREQ(entry.converted, address) << entry.address;
    }

    const char ethernet[] = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";
    const char serial[] = "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)";
    // All conditions must hold together. The Ethernet name qualifies at version 3.42 but not at
    // 3.43, nor with version 0, nor when the flag is 0. The serial name qualifies with port kind 1
    // but not with 2, and another protocol does not qualify even at a version that would pass.
    const struct
    {
        const char* protocol;
        int portKind;
        int versionFlag;
        const char* version;
        BOOL qualifies;
    } projects[] = {
        {ethernet, 4, 1, "3.42", TRUE},     {ethernet, 4, 1, "3.43", FALSE}, {ethernet, 4, 1, "0", FALSE},
        {ethernet, 4, 0, "3.00", FALSE},    {serial, 1, 1, "2.5", TRUE},     {serial, 2, 1, "2.5", FALSE},
        {"MODBUS TCP", 0, 1, "2.5", FALSE},
    };
    for (const auto& entry : projects)
        EXPECT_EQ(entry.qualifies,
                  UsesOldSpecialPrefixes(entry.protocol, entry.portKind, entry.versionFlag, entry.version))
            << entry.protocol << " " << entry.portKind << " " << entry.version;
}

TEST(CExternalLink, RegistersOnlyALiveLauncherWindow)
{
    ExternalLinkHost host;
    // The slot is emptied first, so the null check below shows that neither refused handle was
    // stored.
    host.slots.Table().UnregisterSlot(host.launcher->Handle());
    // An arbitrary number that is assumed not to name an existing window. It is refused just as a
    // null handle is.
    EXPECT_FALSE(host.link.RegisterLauncher(reinterpret_cast<HWND>(0x1234567)));
    EXPECT_FALSE(host.link.RegisterLauncher(nullptr));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_LAUNCHER));
    EXPECT_TRUE(host.link.RegisterLauncher(host.launcher->Handle()));
    EXPECT_EQ(host.launcher->Handle(), GetSlotWindow(SLOT_LAUNCHER));
}

// --- the launching program's requests

TEST(CExternalLink, OpenProjectWithoutItsFileDoesNothing)
{
    ExternalLinkHost host;
    // No open request at all; a create request cut short.
    host.folder.Write("MSGDATA\\WM_CREATE_PROJECT.LParam.xml", "<Project><FileName>cut");
    // SendToHub answers 0 for a successful open as well, so the refusal shows only in the empty
    // post queue and in a request code that stays 0.
    for (UINT message : {WM_OPEN_PROJECT, WM_CREATE_PROJECT})
    {
        EXPECT_EQ(0, host.SendToHub(message)) << message;
        EXPECT_TRUE(host.TakePosted().empty()) << message;
        EXPECT_EQ(0, host.host.requestCode);
    }
    EXPECT_TRUE(host.core->Messages().empty());
    EXPECT_TRUE(host.tagEditor->Messages().empty());
}

TEST(CExternalLink, OpenProjectIsPostedThenFinishedWithTheTagFilesOfTheLaunchFolder)
{
    ExternalLinkHost host;
    std::string launch = host.folder.Path() + "Launch\\";
    std::string project = host.folder.Path() + "Work\\";
    CreateDirectoryA(launch.c_str(), nullptr);
    CreateDirectoryA(project.c_str(), nullptr);
    // The three files have different contents so that the copies checked later can be matched to
    // their sources.
    host.folder.Write("Launch\\Line1.Qen.tag", "internal");
    host.folder.Write("Launch\\Line1.host1.tag", "host");
    host.folder.Write("Launch\\Line1.rpl", "devices");
    host.host.launchFolder = launch.c_str();
    WriteRequest(host, "WM_OPEN_PROJECT.LParam.xml", "C:\\Projects\\Line1.prj");

    EXPECT_EQ(0, host.SendToHub(WM_OPEN_PROJECT));
    // The open request is posted to the application thread and not carried out inside the call. At
    // this point only the path has been handed over and code 26 marks the request as pending; the
    // device manager has heard nothing yet.
    std::vector<ExternalLinkHost::Posted> posted = host.TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(WM_APPTHREAD_EXTERNAL_OPEN_PROJECT, posted[0].message);
    EXPECT_EQ("C:\\Projects\\Line1.prj", posted[0].text);
    EXPECT_EQ(26, host.host.requestCode);
    EXPECT_TRUE(host.deviceManager->Messages().empty());

    // The application opened the project and reports back.
    host.host.projectOpen = TRUE;
    host.projectName = "Line1";
    host.projectFolder = project.c_str();
    // WPARAM repeats the pending code, 26 for an open, and LPARAM tells whether it succeeded. This
    // call clears the code and triggers the copying, the device merge and the announcements.
    host.SendToHub(WM_HUB_EXTERNAL_REQUEST_DONE, 26, 1);
    EXPECT_EQ(0, host.host.requestCode);
    EXPECT_EQ(Of({WM_CORE_RUN_COMMAND}), host.core->Messages());
    // The tag files are copied from the launch folder to the folder of the opened project, which
    // here differs from the folder in the request.
    EXPECT_EQ("internal", TempFolder::Read(project + "Line1.Qen.tag"));
    EXPECT_EQ("host", TempFolder::Read(project + "Line1.host1.tag"));
    EXPECT_EQ(Of({WM_DM_MERGE_DEVICE_TAG_DATA, WM_DM_APPLY_OFFLINE_REPLACEMENT}), host.deviceManager->Messages());
    // Unlike the tag files, which are checked at their destination, the .rpl file is checked at
    // its source: it must be gone from the launch folder once the request is finished.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((launch + "Line1.rpl").c_str()));
    // The order matters to the receiver: the editor is told to close what it has, then gets the
    // working path, and only then the files that are named relative to it.
    EXPECT_EQ(Of({WM_EXT_CLOSE, WM_SET_WORKING_PATH, WM_ADD_FILE, WM_ADD_FILE}), host.tagEditor->Messages());
    // Note 0 is the internal file in section PDDEVICE and note 1 the host file in section
    // PLCDEVICE.
    std::vector<std::string> added = host.tagEditor->Notes(WM_ADD_FILE);
    EXPECT_EQ("ProgramFile Name=UI40325 Section=PDDEVICE TagFileName=Line1.Qen.tag HostPLCName=MODBUS TCP "
              "CSVFileName= Type=1",
              added[0]);
    EXPECT_EQ("ProgramFile Name=UI40326 Section=PLCDEVICE TagFileName=Line1.host1.tag HostPLCName=MODBUS TCP "
              "CSVFileName= Type=1",
              added[1]);
}

TEST(CExternalLink, OpenProjectOfTheOpenProjectReopensNothingButReannounces)
{
    ExternalLinkHost host;
    host.host.projectOpen = TRUE;
    host.projectName = "Line1";
    // Folder and name together give C:\Projects\Line1.prj, the very path requested below, which is
    // how the link can tell that the project is already open.
    host.projectPath = "C:\\Projects\\";
    WriteRequest(host, "WM_OPEN_PROJECT.LParam.xml", "C:\\Projects\\Line1.prj");
    host.SendToHub(WM_OPEN_PROJECT);
    EXPECT_TRUE(host.TakePosted().empty());
    EXPECT_EQ(0, host.host.requestCode);
    EXPECT_TRUE(host.core->Messages().empty());
    // With nothing to wait for, the merge and the announcements happen within the same call,
    // without a done report. Count is used here, so other device-manager messages would not fail
    // the test.
    EXPECT_EQ(1, host.deviceManager->Count(WM_DM_MERGE_DEVICE_TAG_DATA));
    EXPECT_EQ(Of({WM_EXT_CLOSE, WM_SET_WORKING_PATH, WM_ADD_FILE, WM_ADD_FILE}), host.tagEditor->Messages());
}

TEST(CExternalLink, ACopyWithoutAProjectFolderWritesNothingBesideTheProgram)
{
    ExternalLinkHost host;
    host.host.launchFolder = (host.folder.Path() + "Launch\\").c_str();
    host.host.projectOpen = TRUE;
    // With an empty project folder, a joined path would shrink to the bare name Line1.Qen.tag,
    // which Windows resolves against the current directory. That is the path checked below.
    host.projectName = "Line1"; // no project folder
    // Code 25 is the create request. Finishing it sends the device manager a legacy import, where
    // finishing an open sends a merge and an offline replacement.
    host.SendToHub(WM_HUB_EXTERNAL_REQUEST_DONE, 25, 1);
    EXPECT_EQ(Of({WM_DM_IMPORT_LEGACY_DEVICES}), host.deviceManager->Messages());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("Line1.Qen.tag"));
}

TEST(CExternalLink, CreateProjectSetsTheTagFileNameAndIsPosted)
{
    ExternalLinkHost host;
    host.folder.Write("MSGDATA\\WM_CREATE_PROJECT.LParam.xml", kDescriptor);
    host.SendToHub(WM_CREATE_PROJECT);
    std::vector<ExternalLinkHost::Posted> posted = host.TakePosted();
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(WM_APPTHREAD_EXTERNAL_CREATE_PROJECT, posted[0].message);
    EXPECT_EQ(25, host.host.requestCode);
    // The name is already set when the request is posted, before the application reports any
    // result.
    EXPECT_STREQ(".Line1.tag", host.link.GetTagFileName());

    // A failed create leaves no project: nothing is copied or announced.
    host.SendToHub(WM_HUB_EXTERNAL_REQUEST_DONE, 25, 0);
    EXPECT_EQ(0, host.host.requestCode);
    // The core command goes out even after a failure. Success decides only about the steps that
    // need a project.
    EXPECT_EQ(Of({WM_CORE_RUN_COMMAND}), host.core->Messages());
    EXPECT_TRUE(host.tagEditor->Messages().empty());

    // An update request needs only a file name in its descriptor. The name is derived anew from
    // it, with folder and extension dropped, and replaces the one left by the create request.
    host.folder.Write("MSGDATA\\WM_UPDATE_PROGRAM_FILE.LParam.xml",
                      "<Project><FileName>D:\\Other\\Line7.prj</FileName></Project>");
    host.SendToHub(WM_UPDATE_PROGRAM_FILE);
    EXPECT_STREQ(".Line7.tag", host.link.GetTagFileName());
}

TEST(CExternalLink, RefreshIsRelayedByItsKeyOnlyWhenTheDeviceManagerAgrees)
{
    // Only an answer of exactly 1 lets the refresh through; 2 is refused like 0. The key then
    // picks the receiver: WCF goes to the launcher, TCE to the tag editor, and WVQ to neither of
    // them.
    const struct
    {
        LRESULT deviceAnswer;
        const char* key;
        int toLauncher;
        int toTagEditor;
    } cases[] = {
        {1, "WCF", 1, 0}, {1, "TCE", 0, 1}, {1, "WVQ", 0, 0}, {0, "WCF", 0, 0}, {2, "TCE", 0, 0},
    };
    for (const auto& entry : cases)
    {
        ExternalLinkHost host;
        host.deviceAnswer = entry.deviceAnswer;
        WriteRequest(host, "WM_REFRESH_CRW.LParam.xml", "C:\\Cross.xml", entry.key);
        host.SendToHub(WM_REFRESH_CRW);
        // The device manager is asked once in each case, whether or not a relay follows.
        EXPECT_EQ(1, host.deviceManager->Count(WM_DM_REFRESH_CROSS_REFERENCE));
        EXPECT_EQ(entry.toLauncher, host.launcher->Count(WM_REFRESH_CRW)) << entry.key;
        EXPECT_EQ(entry.toTagEditor, host.tagEditor->Count(WM_REFRESH_CRW)) << entry.key;
        // The addition binds more tightly than the conditional, so the sum of the two counts is
        // the condition. A relayed file is rewritten with the key WVQ; otherwise the file keeps
        // the key it arrived with.
        std::string expected = entry.toLauncher + entry.toTagEditor
                                   ? "IComString Key=WVQ Value=C:\\Cross.xml"
                                   : std::string("IComString Key=") + entry.key + " Value=C:\\Cross.xml";
        EXPECT_EQ(expected, host.Outline(host.ExchangeFile("WM_REFRESH_CRW.LParam.xml"))) << entry.key;
    }
}

TEST(CExternalLink, PassesThePlainRequestsOn)
{
    // Each message is translated into one request for one component. Both core commands end in the
    // same request.
    const struct
    {
        UINT message;
        int slot;
        UINT request;
    } cases[] = {
        {WM_EXT_RUN_CORE_COMMAND, SLOT_CORE, WM_CORE_RUN_COMMAND},
        {WM_EXT_RUN_CORE_COMMAND_2, SLOT_CORE, WM_CORE_RUN_COMMAND},
        {WM_EXT_DM_REQUEST_1044, SLOT_DEVICE_MANAGER, WM_DM_UPDATE_DEVICE},
        {WM_EXT_DM_REQUEST_1046, SLOT_DEVICE_MANAGER, WM_DM_REPLACE_DEVICE},
        {WM_EXT_DM_REQUEST_1050, SLOT_DEVICE_MANAGER, WM_DM_CLEAR_TAG_EDITOR_SHOWN},
        {WM_EXT_PM_REQUEST_1085, SLOT_PROJECT_MANAGER, WM_PM_SAVE_COPY},
    };
    for (const auto& entry : cases)
    {
        ExternalLinkHost host;
        EXPECT_EQ(0, host.SendToHub(entry.message));
        // The whole message list of the chosen fake is compared, so the request must be the only
        // thing that component receives.
        FakeComponent& target = entry.slot == SLOT_CORE             ? *host.core
                                : entry.slot == SLOT_DEVICE_MANAGER ? *host.deviceManager
                                                                    : *host.projectManager;
        EXPECT_EQ(Of({entry.request}), target.Messages()) << entry.message;
    }
    ExternalLinkHost host;
    host.SendToHub(WM_EXT_CLOSE);
    EXPECT_EQ(Of({WM_CLOSE}), host.mainWindow->Messages());
    // A number in the range that the link does not know goes on to the hub's own map.
    LRESULT result = 0;
    EXPECT_FALSE(host.link.HandleMessage(6100, 0, 0, &result));
}

TEST(CExternalLink, AnswersWhetherTheProjectHoldsUnsavedChanges)
{
    // The answer is written to the exchange file, not returned. It uses a StringCDC element with a
    // capitalised True or False, unlike the lower-case true and false of the delete confirmation.
    for (int32_t modified : {0, 1})
    {
        ExternalLinkHost host;
        host.modified = modified;
        host.SendToHub(WM_VQ_PROGRAM_FILE_MODIFIED);
        EXPECT_EQ(modified ? "StringCDC Value=True" : "StringCDC Value=False",
                  host.Outline(host.ExchangeFile("WM_VQ_PROGRAM_FILE_MODIFIED.LParam.xml")));
    }
    // A save tells the launching program the program file changed.
    ExternalLinkHost host;
    CString path = "C:\\Projects\\Line1.prj";
    // The same exchange file serves both directions: here it carries the saved path in an
    // IComString element with an empty key, not a True or False answer.
    host.SendToHub(WM_EXT_PROGRAM_FILE_CHANGED, 0, reinterpret_cast<LPARAM>(&path));
    EXPECT_EQ(Of({WM_VQ_PROGRAM_FILE_MODIFIED}), host.launcher->Messages());
    EXPECT_EQ("IComString Key= Value=C:\\Projects\\Line1.prj",
              host.Outline(host.ExchangeFile("WM_VQ_PROGRAM_FILE_MODIFIED.LParam.xml")));
}

TEST(CExternalLink, SetsTheBackupFolderOfTheAutosavePath)
{
    ExternalLinkHost host;
    WriteRequest(host, "WM_SET_AUTOSAVE_BACKUP_PATH.LParam.xml", "D:\\Backup\\Line1.prj");
    host.SendToHub(WM_SET_AUTOSAVE_BACKUP_PATH);
    // Only the folder part is passed on, with its trailing backslash and without the file name.
    EXPECT_EQ(std::vector<std::string>{"D:\\Backup\\"}, host.projectManager->Notes(WM_PM_SET_COPY_FOLDER));
}

// --- the tag editor's reports

TEST(CExternalLink, KeepsTheTagEditorsReportsAndHandsThemToTheDeviceManager)
{
    ExternalLinkHost host;
    WriteRequest(host, "WM_ABTAG_FILE_UPDATED.LParam.xml", "Line1.host1.tag");
    host.SendToHub(WM_ABTAG_FILE_UPDATED);
    WriteRequest(host, "WM_ABTAG_RENAMED.LParam.xml", "Line1.host2.tag");
    host.SendToHub(WM_ABTAG_RENAMED);
    EXPECT_EQ(Of({WM_DM_RELOAD_HOST_TAG_FILE, WM_DM_RENAME_HOST_TAGS}), host.deviceManager->Messages());
    CString text;
    // The text kept under 1205 is still the one from the update report, so the rename report that
    // came after it did not overwrite it.
    EXPECT_NE(0, host.SendToHub(WM_HUB_GET_TEXT_1205, reinterpret_cast<WPARAM>(&text)));
    EXPECT_STREQ("Line1.host1.tag", text);
    // Filled with a marker first, so that the empty text below proves the request wrote to it. The
    // answer is nonzero even when the kept text is empty.
    text = "x";
    EXPECT_NE(0, host.SendToHub(WM_HUB_GET_TEXT_1201, reinterpret_cast<WPARAM>(&text)));
    EXPECT_STREQ("", text);

    // Without its file a report is ignored and what was kept stays.
    DeleteFileA(host.ExchangeFile("WM_ABTAG_FILE_UPDATED.LParam.xml").c_str());
    host.SendToHub(WM_ABTAG_FILE_UPDATED);
    // Still two messages, so the report without a file was not handed on.
    EXPECT_EQ(2u, host.deviceManager->Messages().size());
    host.SendToHub(WM_HUB_GET_TEXT_1205, reinterpret_cast<WPARAM>(&text));
    EXPECT_STREQ("Line1.host1.tag", text);
}

TEST(CExternalLink, AnswersADeleteConfirmationWithTheDeviceManagersAnswer)
{
    for (LRESULT answer : {LRESULT(0), LRESULT(1)})
    {
        ExternalLinkHost host;
        host.deviceAnswer = answer;
        // The question arrives with the key WCF, but the reply goes back to the editor under TCE
        // with the device manager's answer as its value.
        WriteRequest(host, "WM_ABTAG_DELETE_CONFIRMATION.LParam.xml", "Line1.host3.tag", "WCF");
        host.SendToHub(WM_ABTAG_DELETE_CONFIRMATION);
        EXPECT_EQ(Of({WM_DM_MARK_MODIFIED}), host.deviceManager->Messages());
        EXPECT_EQ(std::vector<std::string>{answer ? "IComString Key=TCE Value=true"
                                                  : "IComString Key=TCE Value=false"},
                  host.tagEditor->Notes(WM_ABTAG_DELETE_CONFIRMATION));
    }
}

// --- tag-file announcements

TEST(TagFileAnnouncer, AnnouncesTheHostFilesOfTheProtocolKind)
{
    // Kind 3 announces 16 host files ending at host15 and kind 2 announces 32 ending at host31,
    // which fits numbering from 0. MODBUS TCP has the single file host1 and Simple Serial has
    // none. When not launched, the entry name is UI40326 with the number appended, so host15
    // becomes UI4032615; when launched, plain names such as host1 and the project name are used.
    const struct
    {
        const char* protocol;
        int32_t kind;
        BOOL launched;
        size_t hostFiles;
        const char* lastHost;
    } cases[] = {
        {"ROC Protocol", 3, FALSE, 16, "Name=UI4032615 Section=PLCDEVICE TagFileName=Line1.host15.tag"},
        {"Ethernet/IP(Logix Native Tag)", 2, FALSE, 32,
         "Name=UI4032631 Section=PLCDEVICE TagFileName=Line1.host31.tag"},
        {"MODBUS TCP", 1, TRUE, 1, "Name=host1 Section=PLCDEVICE TagFileName=Line1.host1.tag"},
        {"Simple Serial", 1, FALSE, 0, ""},
    };
    for (const auto& entry : cases)
    {
        ExternalLinkHost host;
        host.host.launched = entry.launched;
        host.projectName = "Line1";
        host.protocolName = entry.protocol;
        host.protocolKind = entry.kind;
        host.SendToHub(WM_HUB_ANNOUNCE_TAG_FILES);
        std::vector<std::string> added = host.tagEditor->Notes(WM_ADD_FILE);
        // The extra one is the internal tag file, which is announced first even when the protocol
        // has no host files. ASSERT keeps the index and back() below from reading an empty list.
        ASSERT_EQ(1 + entry.hostFiles, added.size()) << entry.protocol;
        EXPECT_EQ(0u, added[0].find(entry.launched ? "ProgramFile Name=Line1 Section=PDDEVICE"
                                                   : "ProgramFile Name=UI40325 Section=PDDEVICE"))
            << added[0];
        // Without host files the last note would be the internal file, so there is no host entry
        // to compare.
        if (entry.hostFiles)
        {
            EXPECT_NE(std::string::npos, added.back().find(entry.lastHost)) << added.back();
        }
    }
}

TEST(TagFileAnnouncer, ImportsAndClearsTheListedHosts)
{
    ExternalLinkHost host;
    // The project data comes from this record and not from the host's own project fields, which
    // stay unset here.
    ProjectSettings record;
    record.m_ProjectName = "Line1";
    record.m_ProjectFolder = "C:\\Work\\";
    record.m_ProtocolName = "MODBUS TCP";
    record.m_HostImportFileName = "D:\\tags.csv";
    CDWordArray hosts;
    hosts.Add(1);
    hosts.Add(3);
    host.SendToHub(WM_HUB_UPDATE_TAG_FILE_LIST, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&hosts));
    // Each listed host gets an import message of its own, after the working path and a single
    // added file.
    EXPECT_EQ(Of({WM_SET_WORKING_PATH, WM_ADD_FILE, WM_IMPORT_FILE, WM_IMPORT_FILE}),
              host.tagEditor->Messages());
    EXPECT_EQ(std::vector<std::string>{"IComString Key=WorkingPath Value=C:\\Work\\"},
              host.tagEditor->Notes(WM_SET_WORKING_PATH));
    // The import text joins the tag file and the source file with a bar. The second import is host
    // 3, hence UI40326 followed by 3.
    EXPECT_NE(std::string::npos,
              host.tagEditor->Notes(WM_IMPORT_FILE)[1].find("Name=UI403263 Section=PLCDEVICE "
                                                            "TagFileName=Line1.host3.tag|D:\\tags.csv"));

    host.tagEditor->Clear();
    host.SendToHub(WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&hosts));
    CDWordArray none;
    // An empty list still sends a clear request, with an empty value.
    host.SendToHub(WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&none));
    // Clearing uses one message for all hosts, joined with bars, where importing uses one per
    // host. The outer parentheses are needed because the preprocessor would otherwise split the
    // braced list at its comma.
    EXPECT_EQ((std::vector<std::string>{"IComString Key=ClearABTagFile Value=host1|host3",
                                        "IComString Key=ClearABTagFile Value="}),
              host.tagEditor->Notes(WM_CLEAR_ABTAG_FILE));
}

// A host tag import while the user has closed the tag editor starts it again; one that cannot be
// started says so, and a clear before the import adds no box of its own.
TEST(TagFileAnnouncer, AnImportWithTheTagEditorClosedThatCannotStartItSaysSo)
{
    ExternalLinkHost host;
    host.slots.Table().UnregisterSlot(host.tagEditor->Handle());
    // Points to a program that does not exist, so the attempt to start the editor must fail.
    host.tagEditorPath = host.folder.File("missing.exe");
    ProjectSettings record;
    record.m_ProjectName = "Line1";
    record.m_HostImportFileName = "D:\\tags.csv";
    CDWordArray hosts;
    hosts.Add(1);
    // Has to exist before the messages are sent: a modal box waits for an answer and would
    // otherwise hold up the test.
    MessageBoxAnswerer boxes;
    host.SendToHub(WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&hosts));
    // The clear runs first, so the single box counted after the import can only come from the
    // import.
    EXPECT_EQ(0u, boxes.Count());
    host.SendToHub(WM_HUB_UPDATE_TAG_FILE_LIST, reinterpret_cast<WPARAM>(&record),
                   reinterpret_cast<LPARAM>(&hosts));
    // ASSERT stops here when no box appeared, since Last() below needs one.
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("MSG" + std::to_string(TXT_MSG_TAG_IMPORT_WITHOUT_EDITOR), boxes.Last().text);
    EXPECT_TRUE(host.tagEditor->Messages().empty());
    EXPECT_NE(std::string::npos,
              host.Outline(host.ExchangeFile("WM_IMPORT_FILE.LParam.xml")).find("Line1.host1.tag|D:\\tags.csv"))
        << "the request's file is written all the same";
}

TEST(TagFileAnnouncer, WritesItsFilesEvenWithoutATagEditor)
{
    ExternalLinkHost host;
    // Only the slot is removed. The fake itself lives on, so its empty message list can still be
    // checked.
    host.slots.Table().UnregisterSlot(host.tagEditor->Handle());
    host.projectName = "Line1";
    host.SendToHub(WM_HUB_ANNOUNCE_TAG_FILES);
    EXPECT_TRUE(host.tagEditor->Messages().empty());
    // All added files share this one file name, so what is found here is the host entry, announced
    // after the internal file.
    EXPECT_NE(std::string::npos,
              host.Outline(host.ExchangeFile("WM_ADD_FILE.LParam.xml")).find("Line1.host1.tag"));
}
