// The project database as other components use it: the built "PLUGINS\Ambrel.dll" loaded into a process
// that owns a slot table and a hub, every request sent through SendToSlot to slot 4. The model table's
// own consistency is checked on the table directly.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Editor/GridFrameSettings.h"
#include "ModelTable.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Values/TextItemRecord.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Monitor/MonitorPlacementRecord.h"
#include "Records/Project/PrinterList.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptEditorSettings.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "ProjectDatabase.h"
#include "RecordingWindow.h"
#include "TempFolder.h"

namespace ProjectDatabaseTests
{

// One place for the path, because the fixture, the reload test and the logging settings test each
// load the library by themselves.
std::string AmbrelPath()
{
    return InstalledFile("PLUGINS\\Ambrel.dll");
}

// Sends a request whose wParam is a plain number, such as a model code, a screen kind or an index,
// and whose lParam points at the object to fill. The return value is the handler's own answer. An
// empty slot answers 0 too, so an expected 1 shows both that the library is registered and that it
// knew the request.
LRESULT Ask(UINT message, WPARAM wParam, void* lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The same for requests that take an input object in wParam. The const belongs to this helper
// alone: WM_PDB_GET_HOST_VALUE_NAMES and WM_PDB_GET_HOST_VALUE_BOUNDS write their answer into the
// array passed here, so such an array must not really be constant.
LRESULT AskWith(UINT message, const void* wParam, void* lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

// Gives each test its own slot table and a newly loaded library. The model, the stored colours,
// the placements and the report font therefore start out unset, and tests that expect "nothing
// stored yet" rely on that. A library kept loaded between tests would carry such state over and
// make the results depend on the order of the tests.
class ProjectDatabaseTest : public ::testing::Test
{
protected:
    // The slot table has to be there before the library is loaded, because loading registers the
    // database's window in slot 4. When one of these assertions fails, googletest skips the test
    // body but still calls TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(AmbrelPath().c_str());
        ASSERT_NE(m_library, nullptr) << AmbrelPath();
    }
    // Runs before the members are destroyed, so the library empties its slot while the table of
    // m_process still exists. The null test covers a failed load in SetUp and a test that has
    // already freed the library.
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    // Holds the slot table that the requests go through; it has to outlive the loaded library.
    SlotTableProcess m_process;
    // Null whenever this fixture holds no reference to the library. A test that frees the library
    // itself must set it back to null, or TearDown would free the same handle again.
    HINSTANCE m_library = nullptr;
};

// Follows one window through loading, freeing and loading again. The slot empties only when the
// last reference to the library goes, so the test also needs the fixture's reference to be the
// sole one in the process.
TEST_F(ProjectDatabaseTest, LoadingRegistersSlot4AndFreeingEmptiesIt)
{
    // The handle is kept because the slot can no longer supply it after the library is freed, and
    // the test then checks that the window itself is gone and not merely its entry in the table.
    HWND window = GetSlotWindow(SLOT_PROJECT_DB);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindow(window));

    AfxFreeLibrary(m_library);
    // The handle is spent from here on; cleared so that TearDown cannot free it a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_DB), nullptr);
    EXPECT_FALSE(IsWindow(window));

    // A second load registers again: the program loads the database once, tests and restarts more often.
    m_library = AfxLoadLibrary(AmbrelPath().c_str());
    ASSERT_NE(m_library, nullptr);
    EXPECT_NE(GetSlotWindow(SLOT_PROJECT_DB), nullptr);
}

// Walks the current model through its states: none at the start, set, kept after a refused code,
// replaced together with its variant, and none again.
TEST_F(ProjectDatabaseTest, StartsWithoutModelAndKeepsTheModelSet)
{
    // The preset differs from MODEL_NONE, so a request that answered 1 without writing would be
    // noticed.
    int32_t model = -1;
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL, 0, &model), 1);
    EXPECT_EQ(model, MODEL_NONE);

    Ask(WM_PDB_SET_MODEL, 52, nullptr);
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL, 0, &model), 1);
    EXPECT_EQ(model, 52);

    // An unknown model is refused and the current one stays.
    EXPECT_EQ(Ask(WM_PDB_SET_MODEL, 50, nullptr), 0);
    Ask(WM_PDB_GET_MODEL, 0, &model);
    EXPECT_EQ(model, 52);

    // The default-model request hands back model and variant together.
    ASSERT_EQ(Ask(WM_PDB_SET_DEFAULT_MODEL, 36, reinterpret_cast<void*>(static_cast<LPARAM>(-2))), 1);
    // The variant is a signed 16-bit number. It was sent as the value of lParam itself and not
    // through a pointer, and -2 has to come back as -2 and not as 65534.
    int16_t variant = 0;
    Ask(WM_PDB_GET_MODEL, 0, &model);
    Ask(WM_PDB_GET_MODEL_VARIANT, 0, &variant);
    EXPECT_EQ(model, 36);
    EXPECT_EQ(variant, -2);
    // MODEL_NONE is accepted as a code of its own, unlike the unknown 50 above, so this is the way
    // back to the state without a model. The null lParam stands for variant 0 here, not for a
    // missing target.
    Ask(WM_PDB_SET_DEFAULT_MODEL, MODEL_NONE, nullptr);
    Ask(WM_PDB_GET_MODEL, 0, &model);
    EXPECT_EQ(model, MODEL_NONE);
}

// What the database is expected to say about one model. The first three values are asked for by
// model code; width, height and colour are those of the model that is current.
struct ModelCase
{
    // The code, which is also the number in the settings file's name: 13 belongs to "Brax13.INI".
    int32_t model;
    const char* extension;
    const char* settingsFile;
    int32_t width;
    int32_t height;
    // 1 for a colour panel, 0 for a monochrome one; the text kind is expected to be the same
    // number.
    int32_t colour;
};

// Asks two sorts of question. Extension, settings file and description take the model code in
// wParam and need no current model, while size, display and text kind depend on WM_PDB_SET_MODEL
// having been sent first. The list holds the 14 codes of the model table apart from 999, so a new
// model needs a row here.
TEST_F(ProjectDatabaseTest, AnswersTheFactsOfEachModel)
{
    const ModelCase cases[] = {
        {13, "BRX", "Brax13.INI", 320, 240, 0}, {14, "BRX", "Brax14.INI", 320, 240, 1},
        {15, "CMO", "Cimo15.INI", 320, 240, 0}, {16, "CMO", "Cimo16.INI", 320, 240, 1},
        {19, "MVO", "Mivo19.INI", 640, 480, 1}, {21, "LBO", "Lobi21.INI", 800, 600, 1},
        {23, "TVO", "Tavo23.INI", 300, 100, 0}, {36, "RSK", "Rask36.INI", 320, 240, 0},
        {38, "RSK", "Rask38.INI", 320, 240, 1}, {40, "RSK", "Rask40.INI", 320, 240, 0},
        {42, "RSK", "Rask42.INI", 320, 240, 1}, {48, "SVA", "Seva48.INI", 800, 600, 1},
        {52, "SVA", "Seva52.INI", 800, 600, 1}, {54, "SVA", "Seva54.INI", 800, 600, 1},
    };
    for (const ModelCase& c : cases)
    {
        // Names the model in each failure message inside the loop, as the same checks run for all
        // rows.
        SCOPED_TRACE(c.model);
        CStringArray extensions;
        ASSERT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, c.model, &extensions), 1);
        // One model has one project extension; the list for MODEL_NONE, tested further down, is
        // the one with several entries.
        ASSERT_EQ(extensions.GetSize(), 1);
        EXPECT_STREQ(extensions[0], c.extension);

        CString settingsFile;
        ASSERT_EQ(Ask(WM_PDB_GET_SETTINGS_FILE_NAME, c.model, &settingsFile), 1);
        EXPECT_STREQ(settingsFile, c.settingsFile);
        // The name just received is sent back and must lead to the same code. Two models sharing a
        // settings file name would fail here for at least one of them.
        int32_t modelOfFile = 0;
        ASSERT_EQ(AskWith(WM_PDB_GET_MODEL_OF_SETTINGS_FILE, &settingsFile, &modelOfFile), 1);
        EXPECT_EQ(modelOfFile, c.model);

        CString description;
        ASSERT_EQ(Ask(WM_PDB_GET_MODEL_DESCRIPTION, c.model, &description), 1);
        int32_t named = 0;
        ASSERT_EQ(AskWith(WM_PDB_GET_MODEL_FROM_DESCRIPTION, &description, &named), 1);
        // The description's wording is not fixed by the test. It only has to lead back to its
        // model, since dialogs and project records name a model by this text.
        EXPECT_EQ(named, c.model) << description;

        // Size and display are those of the current model.
        Ask(WM_PDB_SET_MODEL, c.model, nullptr);
        // The target is two adjacent 32-bit integers, width first and then height; a single
        // integer would be written past its end.
        int32_t size[2] = {};
        ASSERT_EQ(Ask(WM_PDB_GET_SCREEN_SIZE, 0, size), 1);
        EXPECT_EQ(size[0], c.width);
        EXPECT_EQ(size[1], c.height);
        int32_t colour = -1;
        ASSERT_EQ(Ask(WM_PDB_IS_COLOUR_DISPLAY, 0, &colour), 1);
        EXPECT_EQ(colour, c.colour);
        // The text kind has a request of its own although it equals the display's colour flag for
        // all the models listed. Starting at -1 makes an answer that was not written visible.
        int32_t textKind = -1;
        ASSERT_EQ(Ask(WM_PDB_GET_TEXT_KIND, 0, &textKind), 1);
        EXPECT_EQ(textKind, c.colour);
    }
}

// Covers the requests that work on a key, on a value number or on a sub-host type without any
// model being set. The value requests use one buffer for both directions: the caller puts the
// number in and finds the radix or the text in its place.
TEST_F(ProjectDatabaseTest, AnswersTheDatabaseHostsAndTheSubHostFiles)
{
    CString key = "LINE-B";
    HostTextEntry host;
    ASSERT_EQ(Ask(WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&key), &host), 1);
    EXPECT_STREQ(host.m_Text, "192.168.20.20");
    EXPECT_EQ(host.m_Port, 5001);
    key = "LINE-C";
    EXPECT_EQ(Ask(WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&key), &host), 0) << "an unknown key";

    // Value number, the radix its text is written in, and that default text. Value 2 shows why the
    // radix matters: "1F" is a number in base 16 only.
    const struct
    {
        uint32_t index;
        uint8_t radix;
        const char* text;
    } values[] = {{1, 10, "100"}, {2, 16, "1F"}, {3, 8, "17"}, {4, 10, "0"}};
    for (const auto& v : values)
    {
        // The upper half is filled with a mark to show how much of the buffer is written. For
        // value 2 the buffer goes in as 0xABCD0002 and comes back as 0xABCD0010, 0x10 being radix
        // 16. A handler that wrote a whole integer would wipe the mark.
        uint32_t buffer = 0xABCD0000u | v.index;
        ASSERT_EQ(Ask(WM_PDB_GET_HOST_VALUE_RADIX, 0, &buffer), 1) << v.index;
        EXPECT_EQ(buffer, 0xABCD0000u | v.radix) << "only the first byte changes";
        CString text;
        // The number goes in as decimal text and is replaced by the default text in the same
        // string, for example "2" by "1F". The string must therefore be set anew before each
        // request.
        text.Format("%u", v.index);
        ASSERT_EQ(Ask(WM_PDB_GET_HOST_VALUE_TEXT, 0, &text), 1);
        EXPECT_STREQ(text, v.text);
    }
    // The values are numbered 1 to 4, so 5 is the first number past the end.
    uint32_t outside = 5;
    EXPECT_EQ(Ask(WM_PDB_GET_HOST_VALUE_RADIX, 0, &outside), 0);
    CString outsideText = "0";
    EXPECT_EQ(Ask(WM_PDB_GET_HOST_VALUE_TEXT, 0, &outsideText), 0);

    CString type = "Sub-host A";
    CString file;
    ASSERT_EQ(Ask(WM_PDB_GET_SUBHOST_FILE, reinterpret_cast<WPARAM>(&type), &file), 1);
    // Compared by its last part, because the path begins with the program folder, which depends on
    // where the tests run. The type's text itself becomes the file's name, so a new type needs a
    // definition file of the same name.
    EXPECT_NE(std::string(file).find("CONFIGURATIONDATA\\SubHosts\\Sub-host A.def"), std::string::npos) << file;
    // An empty type would name a file that consists of the ending alone; it is refused.
    type.Empty();
    EXPECT_EQ(Ask(WM_PDB_GET_SUBHOST_FILE, reinterpret_cast<WPARAM>(&type), &file), 0);
}

// Pins the file endings and fixed paths that other components build file names from. The
// comparisons respect case, so "F2F" and "RCP" are expected in capitals and the others in small
// letters. Changing one of them means that files already saved under the old ending are no longer
// found.
TEST_F(ProjectDatabaseTest, NamesTheUserProtocolFilesAndTheProtocolsThatCarryThem)
{
    CString folder;
    ASSERT_EQ(Ask(WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, &folder), 1);
    // TestProgramFolder ends with a backslash, which is why the folder's name is appended
    // directly.
    const std::string expected = TestProgramFolder() + "UserProtocols";
    EXPECT_STREQ(folder, expected.c_str()) << "under the program folder, without a trailing backslash";
    CString extension;
    ASSERT_EQ(Ask(WM_PDB_GET_PROTOCOL_FILE_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "upf");
    ASSERT_EQ(Ask(WM_PDB_GET_COMM_SETTINGS_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "vqc");
    ASSERT_EQ(Ask(WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "ntt");
    EXPECT_EQ(Ask(WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, 0, nullptr), 0);
    ASSERT_EQ(Ask(WM_PDB_GET_MOVIE_SETTINGS_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "mvs");
    EXPECT_EQ(Ask(WM_PDB_GET_MOVIE_SETTINGS_EXTENSION, 0, nullptr), 0);
    ASSERT_EQ(Ask(WM_PDB_GET_SCRIPT_FILE_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "scp");
    ASSERT_EQ(Ask(WM_PDB_GET_DESIGN_FILE_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "rpd");
    EXPECT_EQ(Ask(WM_PDB_GET_DESIGN_FILE_EXTENSION, 0, nullptr), 0);
    // Requests that differ in their number and their text alone. A failure prints the message
    // number, since the extension by itself would not tell which request went wrong.
    const struct
    {
        UINT request;
        const char* extension;
    } containers[] = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pcn"},
                      {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcd"},
                      {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"},
                      {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pdz"},
                      {WM_PDB_GET_RECIPE_EXTENSION, "F2F"},
                      {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"},
                      {WM_PDB_GET_SOUND_LIBRARY_EXTENSION, "slb"}};
    for (const auto& c : containers)
    {
        ASSERT_EQ(Ask(c.request, 0, &extension), 1) << c.request;
        EXPECT_STREQ(extension, c.extension) << c.request;
    }
    ASSERT_EQ(Ask(WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, &extension), 1);
    EXPECT_STREQ(extension, "tgz");
    ASSERT_EQ(Ask(WM_PDB_GET_TRANSFER_TEXT, 0, &extension), 1);
    EXPECT_STREQ(extension, "RCP") << "the numbered recipe files' prefix";
    EXPECT_EQ(Ask(WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, nullptr), 0);
    CString labels;
    ASSERT_EQ(Ask(WM_PDB_GET_LOG_LABEL_FILE, 0, &labels), 1);
    const std::string labelPath(labels);
    // Everything after the last backslash is cut off, turning "...\UserProtocols" back into the
    // program folder with its backslash. The label file and the script catalog below are both
    // expected under that folder.
    EXPECT_EQ(labelPath, expected.substr(0, expected.rfind('\\') + 1) + "CONFIGURATIONDATA\\LogLabels.ini");
    CString catalog;
    ASSERT_EQ(Ask(WM_PDB_GET_SCRIPT_CATALOG_FILE, 0, &catalog), 1);
    EXPECT_EQ(std::string(catalog), expected.substr(0, expected.rfind('\\') + 1) + "CONFIGURATIONDATA\\ScriptFunctions.ini");
    EXPECT_EQ(Ask(WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, nullptr), 0);

}

// The port template: one port of each kind, each with the functions it allows; every user
// communication (16, 32, 64) is offered by some port.
// Every model has the serial ports, the O/I link, Ethernet and USB; the Seva models have the three
// network channels besides, which carry the user communications.
TEST_F(ProjectDatabaseTest, AnswersThePortTemplateWithTheFunctionsEachPortAllows)
{
    // The port kinds that the models without network channels have.
    const std::set<int32_t> everyModel = {0, 1, 2, 3, 4};
    const std::set<int32_t> withChannels = {0, 1, 2, 3, 4, 7, 8, 9};
    const struct
    {
        int32_t model;
        // A reference to one of the two sets above, which live until the end of the test.
        const std::set<int32_t>& kinds;
    } cases[] = {{48, withChannels}, {52, withChannels}, {54, withChannels}, {36, everyModel},
                 {42, everyModel},   {23, everyModel},   {21, everyModel},   {13, everyModel}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(Ask(WM_PDB_SET_MODEL, c.model, nullptr), 1) << c.model;
        // A new array for each model, so ports of the model before cannot be counted again.
        OwnedRecordArray ports;
        ASSERT_EQ(Ask(WM_PDB_GET_PROTOCOL_TYPES, 0, &ports), 1);
        std::set<int32_t> kinds;
        std::set<DWORD> functions;
        for (int i = 0; i < ports.m_Links.GetSize(); ++i)
        {
            // The array holds untyped pointers, hence the cast. It is right only as long as the
            // template is filled with LinkSetting records or types derived from it.
            const auto* port = static_cast<const LinkSetting*>(ports.m_Links[i]);
            kinds.insert(port->m_Kind);
            // A port without allowed functions could not be set to anything by the user.
            ASSERT_GT(port->AllowedFunctions().GetSize(), 0) << "kind " << port->m_Kind;
            for (int t = 0; t < port->AllowedFunctions().GetSize(); ++t)
                functions.insert(port->AllowedFunctions()[t]);
        }
        EXPECT_EQ(kinds, c.kinds) << "model " << c.model;
        // The set drops duplicates, so equal sizes mean that no kind was handed out twice.
        EXPECT_EQ(static_cast<size_t>(ports.m_Links.GetSize()), kinds.size()) << "one port per kind";
        // Checked for each model, including those without kinds 7 to 9: there one of the kinds 0
        // to 4 has to allow these functions.
        for (DWORD user : {16u, 32u, 64u})
            EXPECT_EQ(functions.count(user), 1u) << user;
    }
    EXPECT_EQ(Ask(WM_PDB_GET_PROTOCOL_TYPES, 0, nullptr), 0);
}

// The port modes are two bytes looked up by protocol name. The offered values depend on the type
// of the record passed as well: the same request fills a LinkSetting1 and refuses a LinkSetting2.
TEST_F(ProjectDatabaseTest, AnswersTheHostProtocolsPortModesAndSerial1OfferedValues)
{
    const CString protocol = "MODBUS TCP";
    const CString unknown = "No Such Protocol";
    // The request writes two bytes, so the target must have room for both. The preset 9 is none of
    // the expected modes.
    uint8_t modes[2] = {9, 9};
    ASSERT_EQ(AskWith(WM_PDB_GET_PROTOCOL_LIST_MODE, &protocol, modes), 1);
    EXPECT_EQ(modes[0], 2);
    EXPECT_EQ(modes[1], 0);
    uint8_t untouched[2] = {9, 9};
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_LIST_MODE, &unknown, untouched), 0);
    // An unknown protocol leaves the caller's bytes alone, so a page can keep what it showed
    // before.
    EXPECT_EQ(untouched[0], 9);

    LinkSetting1 serial1;
    ASSERT_EQ(AskWith(WM_PDB_GET_OFFERED_PORT_VALUES, &protocol, &serial1), 1);
    EXPECT_EQ(serial1.OfferedBlock().m_BaudRate, 19200u);
    EXPECT_EQ(serial1.OfferedBlock().m_DataBits, 8u);
    // Besides the preset block the record has to receive choices, or a list of offered values
    // would have nothing to show.
    EXPECT_GT(serial1.OfferedChoices().GetSize(), 0);
    LinkSetting2 serial2;
    EXPECT_EQ(AskWith(WM_PDB_GET_OFFERED_PORT_VALUES, &protocol, &serial2), 0) << "only SERIAL1 is offered values";
    EXPECT_EQ(AskWith(WM_PDB_GET_OFFERED_PORT_VALUES, &unknown, &serial1), 0);
}

// The language number in wParam indexes a list of 16 texts, 0 to 15. The first two, the last and
// the two nearest numbers outside are checked, so an entry added or lost in the list shows up at
// its ends.
TEST_F(ProjectDatabaseTest, AnswersATextForEachDisplayLanguageItKnows)
{
    CString text = "untouched";
    ASSERT_EQ(Ask(WM_PDB_GET_LANGUAGE_TEXT, 0, &text), 1);
    EXPECT_STREQ(text, "ENG");
    ASSERT_EQ(Ask(WM_PDB_GET_LANGUAGE_TEXT, 1, &text), 1);
    EXPECT_STREQ(text, "JPN");
    ASSERT_EQ(Ask(WM_PDB_GET_LANGUAGE_TEXT, 15, &text), 1) << "as many languages as message tables";
    EXPECT_STREQ(text, "CES");
    text = "untouched";
    EXPECT_EQ(Ask(WM_PDB_GET_LANGUAGE_TEXT, 16, &text), 0);
    // As an unsigned wParam, -1 becomes the largest number there is, so an upper bound alone is
    // enough to refuse it.
    EXPECT_EQ(Ask(WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(-1), &text), 0);
    EXPECT_STREQ(text, "untouched");
}

// Pins the width to a number instead of deriving it from the labels, so a change to the answer has
// to be made here as well.
TEST_F(ProjectDatabaseTest, TheReportsLabelColumnHoldsItsLongestLabel)
{
    int32_t width = 0;
    ASSERT_EQ(Ask(WM_PDB_GET_LABEL_COLUMN_WIDTH, 0, &width), 1);
    EXPECT_EQ(width, 28);
    EXPECT_EQ(Ask(WM_PDB_GET_LABEL_COLUMN_WIDTH, 0, nullptr), 0);
}

// No model is set, so the number limits hold regardless of the series. Kind 2, the library
// screens, which are named by title, has no highest number: the answer is 0 and the preset stays
// at -1.
TEST_F(ProjectDatabaseTest, BaseAndPopupScreensHaveTheirHighestNumberAndOtherKindsNone)
{
    const struct
    {
        WPARAM kind;
        LRESULT answer;
        int32_t highest;
    } cases[] = {{0, 1, 3000}, {1, 1, 3015}, {2, 0, -1}};
    // Each row checks the answer and the value together, since a refused kind must leave the
    // target as it was.
    for (const auto& c : cases)
    {
        int32_t highest = -1;
        EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_NUMBER_LIMIT, c.kind, &highest), c.answer) << c.kind;
        EXPECT_EQ(highest, c.highest) << c.kind;
    }
    EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, nullptr), 0);
    // The two numbers of the dialog library's code 66 are the same two limits.
    TwoNumbersRecord numbers;
    EXPECT_EQ(Ask(WM_PDB_GET_TWO_NUMBERS, 0, &numbers), 1);
    EXPECT_EQ(numbers.m_First, 3000);
    EXPECT_EQ(numbers.m_Second, 3015);
    EXPECT_EQ(Ask(WM_PDB_GET_TWO_NUMBERS, 0, nullptr), 0);
}

// This request refuses no screen kind. Kinds 0 and 2 get 1024, and the others tried, even 0xFFFF,
// get the smaller 512. A caller can use the limit without handling a refusal, in contrast to the
// screen number limit above.
TEST_F(ProjectDatabaseTest, TheVertexLimitOfEveryScreenKindIsPositive)
{
    const std::pair<uint32_t, int32_t> limits[] = {{0, 1024}, {1, 512}, {2, 1024}, {8, 512}, {0xFFFF, 512}};
    for (const auto& row : limits)
    {
        int32_t limit = 0;
        ASSERT_EQ(Ask(WM_PDB_GET_VERTEX_LIMIT, row.first, &limit), 1) << "screen kind " << row.first;
        EXPECT_EQ(limit, row.second) << "screen kind " << row.first;
    }
    EXPECT_EQ(Ask(WM_PDB_GET_VERTEX_LIMIT, 0, nullptr), 0);
}

// Kinds 12 and 13 have a transparent colour; 0 and 1 do not, and the answer 0 leaves the caller's
// colour unchanged.
TEST_F(ProjectDatabaseTest, ThePanelsPictureFormatsImportWithTheirTransparentColour)
{
    const std::pair<int32_t, LRESULT> kinds[] = {{1, 0}, {12, 1}, {13, 1}, {0, 0}};
    for (const auto& row : kinds)
    {
        COLORREF colour = 7;
        EXPECT_EQ(Ask(WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR, row.first, &colour), row.second) << row.first;
        // 0xFF04FF has the same value in its lowest and highest byte, so it reads the same whether
        // red or blue is stored first.
        EXPECT_EQ(colour, row.second != 0 ? COLORREF(0xFF04FF) : COLORREF(7)) << row.first;
    }
    EXPECT_EQ(Ask(WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR, 12, nullptr), 0);
}

// The import dialogs start from the pair last stored through 1332, whether a dialog or the model
// conversion stored it; the picture kinds' transparent colour keeps answering on its own number.
TEST_F(ProjectDatabaseTest, TheImportColourPairReadsBackWhat1332StoredLast)
{
    ImportColourPair read;
    // Two different presets, so that an answer which swapped or overwrote the fields before
    // anything was stored would be seen.
    read.m_ColourA = 7;
    read.m_ColourB = 8;
    EXPECT_EQ(Ask(WM_PDB_GET_IMPORT_COLOURS, 0, &read), 0) << "nothing stored yet";
    EXPECT_EQ(read.m_ColourA, 7u);
    EXPECT_EQ(read.m_ColourB, 8u);

    // The first colour changes and the second stays the same, as two callers might store them one
    // after the other.
    const std::pair<uint32_t, uint32_t> stores[] = {{0x123456, 0xFF04FF}, {0xFEFEFE, 0xFF04FF}};
    for (const auto& store : stores)
    {
        ImportColourPair stored;
        stored.m_ColourA = store.first;
        stored.m_ColourB = store.second;
        ASSERT_EQ(Ask(WM_PDB_SET_IMPORT_COLOURS, 0, &stored), 1) << std::hex << store.first;
        ASSERT_EQ(Ask(WM_PDB_GET_IMPORT_COLOURS, 0, &read), 1) << std::hex << store.first;
        EXPECT_EQ(read.m_ColourA, store.first);
        EXPECT_EQ(read.m_ColourB, store.second);
    }

    // The transparent colour of kind 12 comes from its own source. It happens to equal the second
    // colour stored here, but the test before this one gets it with nothing stored.
    COLORREF transparent = 0;
    EXPECT_EQ(Ask(WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR, 12, &transparent), 1);
    EXPECT_EQ(transparent, COLORREF(0xFF04FF));
    EXPECT_EQ(Ask(WM_PDB_GET_IMPORT_COLOURS, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_SET_IMPORT_COLOURS, 0, nullptr), 0);
    ASSERT_EQ(Ask(WM_PDB_GET_IMPORT_COLOURS, 0, &read), 1);
    EXPECT_EQ(read.m_ColourA, 0xFEFEFEu) << "a refused store keeps the pair";
}

// Unlike a single model's list, this one gathers the extensions of all series. Models of one
// series share an extension, so it must be taken once: 14 models give 7 entries.
TEST_F(ProjectDatabaseTest, Model999ListsTheExtensionsOfAllModelsOnce)
{
    CStringArray extensions;
    // An answered request replaces what the array held. The test after this one shows the opposite
    // for a refused model, whose array stays as it was.
    extensions.Add("left over");
    ASSERT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, MODEL_NONE, &extensions), 1);
    std::set<std::string> listed;
    // insert reports false for a text that is already in the set, which is how an extension listed
    // twice is found.
    for (int i = 0; i < extensions.GetSize(); ++i)
        EXPECT_TRUE(listed.insert(static_cast<LPCSTR>(extensions[i])).second) << extensions[i];
    EXPECT_EQ(listed, (std::set<std::string>{"BRX", "CMO", "MVO", "LBO", "TVO", "RSK", "SVA"}));

    CString settingsFile;
    ASSERT_EQ(Ask(WM_PDB_GET_SETTINGS_FILE_NAME, MODEL_NONE, &settingsFile), 1);
    // Without a model the settings file is the installation's general one, not one named after a
    // series.
    EXPECT_STREQ(settingsFile, "VQ.INI");
}

// The codes tried lie outside the table in different ways: below it, in a gap between 48 and 52,
// one short of 999, and negative. A refusal must neither empty the array nor change the text,
// because callers go on using what they had preset.
TEST_F(ProjectDatabaseTest, UnknownModelAnswersZeroAndFillsNothing)
{
    for (int32_t model : {0, 2, 50, 998, -1})
    {
        SCOPED_TRACE(model);
        CStringArray extensions;
        extensions.Add("kept");
        EXPECT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, model, &extensions), 0);
        ASSERT_EQ(extensions.GetSize(), 1);
        EXPECT_STREQ(extensions[0], "kept");

        CString text("kept");
        EXPECT_EQ(Ask(WM_PDB_GET_SETTINGS_FILE_NAME, model, &text), 0);
        EXPECT_EQ(Ask(WM_PDB_GET_MODEL_DESCRIPTION, model, &text), 0);
        EXPECT_STREQ(text, "kept");
    }
    CString unknown("No such panel");
    int32_t model = 7;
    // The way back from a text to a model refuses in the same manner: the answer is 0 and the
    // caller's number stays.
    EXPECT_EQ(AskWith(WM_PDB_GET_MODEL_FROM_DESCRIPTION, &unknown, &model), 0);
    EXPECT_EQ(model, 7);
}

// The binary project file stores the model the settings file names; a name no model has stores 0.
TEST_F(ProjectDatabaseTest, ASettingsFileNameGivesItsModelInAnyCase)
{
    // The whole name has to match, ending included; only the case of the letters is free. "Seva52"
    // without ".ini" therefore finds nothing.
    const struct
    {
        const char* name;
        LRESULT answer;
        int32_t model;
    } cases[] = {{"seva52.ini", 1, 52}, {"SEVA48.INI", 1, 48}, {"Seva52", 0, 0}, {"", 0, 0}};
    for (const auto& c : cases)
    {
        const CString name = c.name;
        // The refused rows expect 0, which is also the preset. They hold whether the request
        // writes 0 or leaves the number alone, so a caller that wants 0 for an unknown name should
        // preset it as done here.
        int32_t model = 0;
        EXPECT_EQ(AskWith(WM_PDB_GET_MODEL_OF_SETTINGS_FILE, &name, &model), c.answer) << c.name;
        EXPECT_EQ(model, c.model) << c.name;
    }
}

// Takes a few requests with different target types: a number, an array, a text, a floating-point
// number, and one with neither input nor output. Each must look at its pointer before writing
// through it; a missing check would end the test process instead of failing an expectation.
TEST_F(ProjectDatabaseTest, NullTargetsAnswerZero)
{
    EXPECT_EQ(Ask(WM_PDB_GET_MODEL, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, 52, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_GET_APP_TITLE, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_GET_VERSION, 0, nullptr), 0);
    EXPECT_EQ(AskWith(WM_PDB_GET_DEVICE_DEFINITION_FILE, nullptr, nullptr), 0);
}

// Values that belong to the installation and not to a project, so no model is set. The texts fall
// into two groups that callers treat differently: those used as they are or put behind the program
// folder, and complete paths.
TEST_F(ProjectDatabaseTest, InstallationValues)
{
    float version = 0;
    ASSERT_EQ(Ask(WM_PDB_GET_VERSION, 0, &version), 1);
    EXPECT_FLOAT_EQ(version, 4.70f);
    char formatted[16] = {};
    // One byte less than the buffer is offered because _snprintf writes no terminator when the
    // text fills the space. The array was zeroed, so its last byte ends the string in any case.
    _snprintf(formatted, sizeof(formatted) - 1, "%0.4f", version);
    // 4.70 has no exact float representation; at four decimals the difference is not visible, so
    // the text is stable.
    EXPECT_STREQ(formatted, "4.7000");
    EXPECT_EQ(Ask(WM_PDB_GET_TEXT_KIND, 0, nullptr), 0);

    const std::string programFolder = TestProgramFolder();
    CString folder;
    ASSERT_EQ(Ask(WM_PDB_GET_EXCHANGE_FOLDER, 0, &folder), 1);
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the path starts with the program folder.
    EXPECT_EQ(std::string(folder).rfind(programFolder, 0), 0u) << folder;
    // Callers append a file name directly to this folder, so the trailing backslash is part of the
    // answer.
    EXPECT_EQ(folder.Right(1), CString("\\"));
    EXPECT_EQ(GetFileAttributesA(folder) & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));

    // Texts that callers use whole, or append to the program folder themselves.
    for (UINT message : {WM_PDB_GET_APP_TITLE, WM_PDB_GET_HELP_FILE, WM_PDB_GET_LANGUAGE,
                         WM_PDB_GET_TRANSFER_TEXT, WM_PDB_GET_CSV_FILE_NAME})
    {
        CString text;
        EXPECT_EQ(Ask(message, 0, &text), 1) << message;
        EXPECT_FALSE(text.IsEmpty()) << message;
        // A colon as the second character would be a drive letter's. A caller that puts the
        // program folder in front of such a text would get an unusable path.
        EXPECT_NE(text.GetAt(1), ':') << message << " " << text;
    }
    // Folders and programs that callers use as they are: under the program folder.
    for (UINT message : {WM_PDB_GET_CONFIG_PATH, WM_PDB_GET_TAG_EDITOR_PATH, WM_PDB_GET_LIBRARY_FOLDER,
                         WM_PDB_GET_USER_LIBRARY_FOLDER})
    {
        CString path;
        ASSERT_EQ(Ask(message, 0, &path), 1) << message;
        // The same prefix check as for the exchange folder. These paths already contain the
        // program folder, so a caller must not add it again.
        EXPECT_EQ(std::string(path).rfind(programFolder, 0), 0u) << message << " " << path;
    }
}

// Documents are numbered 1 to 5 without a gap, and 6 is refused. Tool numbers are not continuous
// in this sense: 6 has a command and 1 has none, so a caller has to look at the answer and cannot
// go by a range.
TEST_F(ProjectDatabaseTest, DocumentsAndToolsByNumber)
{
    for (int document = 1; document <= 5; ++document)
    {
        CString path;
        EXPECT_EQ(Ask(WM_PDB_GET_DOCUMENT_PATH, document, &path), 1) << document;
        EXPECT_FALSE(path.IsEmpty());
    }
    CString path("kept");
    EXPECT_EQ(Ask(WM_PDB_GET_DOCUMENT_PATH, 6, &path), 0);
    EXPECT_STREQ(path, "kept");

    CStringArray command;
    ASSERT_EQ(Ask(WM_PDB_GET_TOOL_COMMAND, 6, &command), 1);
    // The command comes in two parts, of which the first must not be empty.
    ASSERT_EQ(command.GetSize(), 2);
    EXPECT_FALSE(command[0].IsEmpty());
    EXPECT_EQ(Ask(WM_PDB_GET_TOOL_COMMAND, 1, &command), 0);
}

// The same sequence for known and unknown protocols. The name is given in small letters here and
// in mixed case in later tests, so looking a protocol up must not depend on case.
TEST_F(ProjectDatabaseTest, ProtocolRequests)
{
    CString logix("ethernet/ip(logix native tag)");
    CString file;
    ASSERT_EQ(AskWith(WM_PDB_GET_DEVICE_DEFINITION_FILE, &logix, &file), 1);
    EXPECT_FALSE(file.IsEmpty());
    int32_t single = -1;
    ASSERT_EQ(AskWith(WM_PDB_IS_SINGLE_DEVICE_PROTOCOL, &logix, &single), 1);
    // 0 is a real answer meaning "more than one device"; the return value 1 tells it apart from an
    // unknown protocol, which leaves the number alone.
    EXPECT_EQ(single, 0);
    CString simple("Simple Serial");
    ASSERT_EQ(AskWith(WM_PDB_IS_SINGLE_DEVICE_PROTOCOL, &simple, &single), 1);
    EXPECT_EQ(single, 1);
    // 0xFF is not expected as a code, so it shows whether the byte was written.
    uint8_t link = 0xFF;
    ASSERT_EQ(AskWith(WM_PDB_GET_OI_LINK_CODE, &logix, &link), 1);
    EXPECT_NE(link, 0xFF);

    CString unknown("No Such Protocol");
    file = "kept";
    single = 7;
    EXPECT_EQ(AskWith(WM_PDB_GET_DEVICE_DEFINITION_FILE, &unknown, &file), 0);
    EXPECT_EQ(AskWith(WM_PDB_IS_SINGLE_DEVICE_PROTOCOL, &unknown, &single), 0);
    EXPECT_STREQ(file, "kept");
    EXPECT_EQ(single, 7);

    // The host-protocol check needs a known protocol and a model of the record to check it for.
    ProjectOpenRecord record;
    // The protocol is known, so the refusal comes from the record alone, which carries no usable
    // model code when it is newly made.
    EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &logix, &record), 0); // no model yet
    record.m_ModelCode = MODEL_NONE;
    // MODEL_NONE is a row of the model table but no panel to check a protocol for, so it is
    // refused like a missing model.
    EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &logix, &record), 0);
    record.m_ModelCode = 52;
    EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &logix, &record), 1);
    EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &unknown, &record), 0);

    // The option's number is passed through a pointer to a byte in wParam, not as the value of
    // wParam. Number 0 is valid and has a text; 200 is beyond the list.
    uint8_t option = 0;
    CString optionText;
    EXPECT_EQ(AskWith(WM_PDB_GET_CONTROLLER_MODEL_TEXT, &option, &optionText), 1);
    EXPECT_FALSE(optionText.IsEmpty());
    option = 200;
    EXPECT_EQ(AskWith(WM_PDB_GET_CONTROLLER_MODEL_TEXT, &option, &optionText), 0);
}

// The conversion requests of the workspace, in the order it sends them: the target's model code from
// its database text, the database's own test, the model-type text of the model last named.
TEST_F(ProjectDatabaseTest, ConversionRequests)
{
    ProjectOpenRecord target, source;
    source.m_ModelCode = 52;
    // The text goes straight into the target record, as the next request reads it from there.
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL_DESCRIPTION, 54, &target.m_DatabaseText), 1);
    ASSERT_EQ(AskWith(WM_PDB_GET_MODEL_FROM_DESCRIPTION, &target.m_DatabaseText, &target.m_ModelCode), 1);
    EXPECT_EQ(target.m_ModelCode, 54);
    EXPECT_EQ(AskWith(WM_PDB_CHECK_CONVERSION, &target, &source), 1); // same panel and display

    CString typeText;
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL_TYPE_TEXT, 0, &typeText), 1);
    // No model was passed to this request: it answers for model 54, which the lookup by
    // description named last.
    EXPECT_STREQ(typeText, "SEVA54");

    // A conversion needs a target and a source that are both real models with the same panel size
    // and the same kind of display. Models 40 and 36, for example, are both 320 by 240 and
    // monochrome, so the answer is 1, while 38 has the same size but is a colour panel.
    const struct
    {
        int32_t to;
        int32_t from;
        LRESULT answer;
    } cases[] = {
        {36, 52, 0},         // another panel size
        {36, 38, 0},         // a monochrome panel for a colour one
        {40, 36, 1},         // the same panel
        {13, 13, 1},         // the same model
        {MODEL_NONE, 52, 0}, // no target model
        {52, -1, 0},         // a project without a model
    };
    for (const auto& c : cases)
    {
        // Both codes are set anew for each row, as the records are shared by all of them.
        target.m_ModelCode = c.to;
        source.m_ModelCode = c.from;
        EXPECT_EQ(AskWith(WM_PDB_CHECK_CONVERSION, &target, &source), c.answer) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(AskWith(WM_PDB_CHECK_CONVERSION, &target, nullptr), 0);

    // The texts a record carries select its model; a given model-type text is kept.
    CString carriedType("SEVA52-CUSTOM");
    // The description is fetched and not written out, so the test does not depend on its wording.
    CString description;
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL_DESCRIPTION, 52, &description), 1);
    ASSERT_EQ(AskWith(WM_PDB_SET_MODEL_TEXTS, &carriedType, &description), 1);
    ASSERT_EQ(Ask(WM_PDB_GET_MODEL_TYPE_TEXT, 0, &typeText), 1);
    // The description selects model 52, whose text would otherwise follow the pattern of "SEVA54".
    // The longer text given along with it takes precedence, so a project keeps its own type text.
    EXPECT_STREQ(typeText, "SEVA52-CUSTOM");

    // Setting the current model selects it; model 999 has no model-type text.
    Ask(WM_PDB_SET_MODEL, MODEL_NONE, nullptr);
    typeText = "kept";
    EXPECT_EQ(Ask(WM_PDB_GET_MODEL_TYPE_TEXT, 0, &typeText), 0);
    EXPECT_STREQ(typeText, "kept");
}

// Two separate states are tested: the bracket around starting a project, and the flag that a new
// project is being made. The template folders depend on the second alone; the bracket is already
// closed when they are asked for.
TEST_F(ProjectDatabaseTest, ProjectStartBracketAndNewProjectTemplates)
{
    EXPECT_EQ(Ask(WM_PDB_END_PROJECT_START, 0, nullptr), 0); // nothing open
    EXPECT_EQ(Ask(WM_PDB_BEGIN_PROJECT_START, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_PDB_END_PROJECT_START, 0, nullptr), 1);
    // An end without a matching begin is refused, before the first begin as well as after the
    // bracket was closed.
    EXPECT_EQ(Ask(WM_PDB_END_PROJECT_START, 0, nullptr), 0);

    // Template folders are handed out only while a new-project request runs.
    CString folder("kept");
    EXPECT_EQ(Ask(WM_PDB_GET_TEMPLATE_FOLDER, 1, &folder), 0);
    EXPECT_STREQ(folder, "kept");
    // The flag is read through the pointer: 1 starts the new-project state and 0 below ends it. A
    // null pointer is refused and is not taken as 0.
    int32_t flag = 1;
    ASSERT_EQ(Ask(WM_PDB_SET_NEW_PROJECT, 0, &flag), 1);
    ASSERT_EQ(Ask(WM_PDB_GET_TEMPLATE_FOLDER, 1, &folder), 1);
    EXPECT_EQ(std::string(folder).rfind(TestProgramFolder(), 0), 0u) << folder;
    EXPECT_EQ(folder.Right(1), CString("\\"));
    // The default source number of a project record names no template.
    EXPECT_EQ(Ask(WM_PDB_GET_TEMPLATE_FOLDER, static_cast<WPARAM>(-1), &folder), 0);
    // After this the same template number that was just answered must be refused again.
    flag = 0;
    ASSERT_EQ(Ask(WM_PDB_SET_NEW_PROJECT, 0, &flag), 1);
    EXPECT_EQ(Ask(WM_PDB_GET_TEMPLATE_FOLDER, 1, &folder), 0);
    EXPECT_EQ(Ask(WM_PDB_SET_NEW_PROJECT, 0, nullptr), 0);
}

// Without the library every request answers 0 and the caller's presets stay.
TEST(ProjectDatabaseSlotTest, EmptySlotAnswersZeroAndKeepsPresets)
{
    // Made by hand because the fixture would load the library; here the slot table exists and slot
    // 4 stays empty.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ASSERT_EQ(GetSlotWindow(SLOT_PROJECT_DB), nullptr);
    int32_t model = MODEL_NONE;
    EXPECT_EQ(Ask(WM_PDB_GET_MODEL, 0, &model), 0);
    // The sender has to leave the caller's object alone when there is no window to ask, so
    // components can start with a usable preset and ignore the missing database.
    EXPECT_EQ(model, MODEL_NONE);
    CString title;
    EXPECT_EQ(Ask(WM_PDB_GET_APP_TITLE, 0, &title), 0);
    EXPECT_TRUE(title.IsEmpty());
    CStringArray extensions;
    EXPECT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, MODEL_NONE, &extensions), 0);
    EXPECT_EQ(extensions.GetSize(), 0);
}

// The table itself: every model code of the series is there once, each description names one model,
// and each series keeps one folder and one panel geometry.
TEST(ModelTableTest, OneRowPerModelCodeWithConsistentSeries)
{
    const std::set<int32_t> codes = {13, 14, 15, 16, 19, 21, 23, 36, 38, 40, 42, 48, 52, 54, 999};
    std::set<int32_t> seen;
    std::set<std::string> descriptions;
    for (int i = 0; i < kModelCount; ++i)
    {
        const ModelRow& row = kModels[i];
        SCOPED_TRACE(row.code);
        // insert answers false for a code that was there before; comparing the two sets at the end
        // would not notice a code listed twice.
        EXPECT_TRUE(seen.insert(row.code).second);
        EXPECT_TRUE(descriptions.insert(row.description).second);
        // The folder is derived from the series, as "Seva\" from "Seva". The row with code 999 is
        // the exception and uses the plugin folder.
        EXPECT_EQ(std::string(row.folder),
                  row.code == 999 ? std::string("PLUGINS\\") : std::string(row.series) + "\\");
        // Compares each row with those before it, so each pair is looked at once. Rows of the same
        // series must agree on both sizes; it is allowed that two series share a size.
        for (int j = 0; j < i; ++j)
        {
            if (std::string(kModels[j].series) == row.series)
            {
                EXPECT_EQ(kModels[j].panelWidth, row.panelWidth);
                EXPECT_EQ(kModels[j].panelHeight, row.panelHeight);
            }
        }
    }
    // Finds a code missing from the table as well as one that is too many. A new model has to be
    // entered in both places.
    EXPECT_EQ(seen, codes);
}

// The logging settings file lies in the project folder beside the packed project file: sharing its
// extension, it would be packed over.
TEST(ProjectDatabaseExtensions, TheLoggingSettingsFileIsNoProjectFileAndTheTransferFormat)
{
    // This test belongs to no fixture, so it creates the slot table and loads the library itself,
    // in the same order as the fixture does.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(AmbrelPath().c_str());
    ASSERT_NE(library, nullptr);
    Ask(WM_PDB_SET_MODEL, 52, nullptr);
    CString extension;
    EXPECT_EQ(Ask(WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, 0, &extension), 1);
    EXPECT_EQ(extension, "lgs");
    CStringArray projectExtensions;
    ASSERT_EQ(Ask(WM_PDB_GET_PROJECT_EXTENSIONS, 52, &projectExtensions), 1);
    // Compared without regard to case, because Windows treats "LGS" and "lgs" as the same file
    // ending.
    for (int i = 0; i < projectExtensions.GetSize(); ++i)
        EXPECT_NE(projectExtensions[i].CompareNoCase(extension), 0) << projectExtensions[i];
    EXPECT_EQ(Ask(WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, &extension), 1);
    EXPECT_EQ(extension, "VQT");
    CStringArray archive;
    EXPECT_EQ(Ask(WM_PDB_GET_ARCHIVE_EXTENSIONS, 52, &archive), 1);
    // The archive has two endings, and their order carries meaning: the first is the one for
    // writing, so the list must not be sorted.
    ASSERT_EQ(archive.GetSize(), 2);
    EXPECT_STREQ(archive[0], "VQA") << "the one written";
    EXPECT_EQ(Ask(WM_PDB_GET_ARCHIVE_EXTENSIONS, 77, &archive), 0) << "no such model";
    EXPECT_EQ(Ask(WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, 0, nullptr), 0);
    // Freed by hand while the slot table still exists; the table goes at the end of this scope.
    AfxFreeLibrary(library);
}

// The representation manager appends the backslash itself: the two library folders come without one.
TEST_F(ProjectDatabaseTest, LibraryFoldersHaveNoTrailingBackslash)
{
    for (UINT message : {WM_PDB_GET_LIBRARY_FOLDER, WM_PDB_GET_USER_LIBRARY_FOLDER})
    {
        CString folder;
        ASSERT_EQ(Ask(message, 0, &folder), 1) << message;
        ASSERT_FALSE(folder.IsEmpty());
        EXPECT_NE(folder[folder.GetLength() - 1], '\\') << static_cast<LPCSTR>(folder);
    }
}

// One palette answers both directions for every number a record stores; a number above 255 names no
// colour, and only the low byte of the caller's field takes the number found.
TEST_F(ProjectDatabaseTest, ColourNumbersAndValuesComeFromOnePalette)
{
    for (uint32_t number = 0; number <= 255; ++number)
    {
        // The preset has bits in its top byte, so the check for a zero top byte shows that the
        // whole 32-bit value is written and not three bytes of it.
        uint32_t rgb = 0xDEADBEEF;
        ASSERT_EQ(Ask(WM_PDB_COLOUR_TO_RGB, number, &rgb), 1);
        EXPECT_EQ(rgb & 0xFF000000u, 0u) << number;
        // Here it is the other way round: the upper three bytes must survive. If number 9 is
        // found, the field becomes 0xABCDEF09. A record that keeps other data beside the colour
        // number relies on this.
        uint32_t back = 0xABCDEF00;
        ASSERT_EQ(Ask(WM_PDB_RGB_TO_COLOUR, rgb, &back), 1);
        // The palette may hold a colour twice (black, white): the number found gives the same colour.
        uint32_t again = 0;
        // Masks off the mark, since a number above 255 would be refused.
        Ask(WM_PDB_COLOUR_TO_RGB, back & 0xFF, &again);
        EXPECT_EQ(again, rgb) << number;
        EXPECT_EQ(back & 0xFFFFFF00u, 0xABCDEF00u) << number;
    }
    uint32_t plain = 1;
    // 0x109 has 9 in its low byte. A handler that cut the number to a byte would answer red here
    // instead of refusing it.
    EXPECT_EQ(0, Ask(WM_PDB_COLOUR_TO_RGB, 0x100 + 9, &plain));
    ASSERT_EQ(1, Ask(WM_PDB_COLOUR_TO_RGB, 9, &plain));
    // RGB puts red in the lowest byte, so the value expected for number 9 is 0x0000FF.
    EXPECT_EQ(plain, static_cast<uint32_t>(RGB(255, 0, 0)));
}

// Model 52 has no frame, which is a proper answer: the request returns 1 and empties the path. A
// caller has to test the text for being empty and not just the return value.
TEST_F(ProjectDatabaseTest, NamesTheFrameDefinitionsOfModelsWithAPanelFrame)
{
    struct Case
    {
        int32_t model;
        const char* file;
    };
    for (const Case& c : {Case{14, "FRAMES\\BRAX14.INI"}, Case{16, "FRAMES\\CIMO16.INI"}, Case{52, ""}})
    {
        ASSERT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, c.model, 0), 1);
        // Filled beforehand to show that the empty answer for model 52 was written and not merely
        // left.
        CString path = "before";
        EXPECT_EQ(Ask(WM_PDB_GET_FRAME_DEFINITION_FILE, 0, &path), 1) << c.model;
        if (*c.file == '\0')
            EXPECT_TRUE(path.IsEmpty()) << c.model;
        else
        {
            // Beside the main program; the installation holds the file.
            EXPECT_STREQ(path.Right(static_cast<int>(strlen(c.file))), c.file) << c.model;
            // The answered path is compared by its end, and the file is then looked for in the
            // installation, so a name that no installed file has fails as well.
            EXPECT_NE(GetFileAttributesA(InstalledFile(c.file).c_str()), INVALID_FILE_ATTRIBUTES) << c.file;
        }
    }
}

// Grid settings are tied to the model for which they were stored. They are stored for 52 and then
// asked for under 14, which must give nothing, or a project would open with the grid of the one
// before.
TEST_F(ProjectDatabaseTest, KeepsTheGridSettingsOfTheOpenProject)
{
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 52, 0), 1);
    GridFrameSettings settings;
    settings.m_PitchX = 7;
    EXPECT_EQ(Ask(WM_PDB_LOAD_GRID_SETTINGS, 0, &settings), 0) << "nothing stored yet";
    // The value set by the caller is still there, so an editor can preset its own pitch and use it
    // when nothing was stored.
    EXPECT_EQ(settings.m_PitchX, 7);
    GridFrameSettings stored;
    stored.m_PitchX = 40;
    stored.m_GridKind = 1;
    EXPECT_EQ(Ask(WM_PDB_STORE_GRID_SETTINGS, 0, &stored), 1);
    EXPECT_EQ(Ask(WM_PDB_LOAD_GRID_SETTINGS, 0, &settings), 1);
    EXPECT_EQ(settings.m_PitchX, 40);
    EXPECT_EQ(settings.m_GridKind, 1);
    EXPECT_EQ(Ask(WM_PDB_LOAD_GRID_SETTINGS, 0, nullptr), 0);
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, 14, 0), 1);
    GridFrameSettings other;
    EXPECT_EQ(Ask(WM_PDB_LOAD_GRID_SETTINGS, 0, &other), 0) << "another project's model";
    // 20 is the value a newly made record has; the refused request has not touched it, and the 40
    // stored for model 52 does not show through.
    EXPECT_EQ(other.m_PitchX, 20);
}
// Takes the colour requests together as the dialogs use them: number to value, value to nearest
// number, number to text and back, and the entries of lists and of the palette dialog.
TEST_F(ProjectDatabaseTest, ColourNumbersValuesAndTexts)
{
    uint32_t value = 0;
    EXPECT_EQ(1, Ask(WM_PDB_COLOUR_TO_RGB, 15, &value));
    EXPECT_EQ(0xFFFFFFu, value);
    EXPECT_EQ(0, Ask(WM_PDB_COLOUR_TO_RGB, 256, &value)) << "no colour number 256";
    for (int number : {0, 1, 9, 100, 231, 255})
    {
        ASSERT_EQ(1, Ask(WM_PDB_COLOUR_TO_RGB, number, &value)) << number;
        uint32_t back = 0;
        EXPECT_EQ(1, Ask(WM_PDB_RGB_TO_COLOUR, value, &back));
        uint32_t again = 0;
        Ask(WM_PDB_COLOUR_TO_RGB, back, &again);
        EXPECT_EQ(value, again) << "the number of a palette value names that value: " << number;
    }
    uint32_t nearest = 0;
    // 0x0000FE is red with 254 instead of 255. The palette's red, number 9, is one step away, so
    // it is the nearest; an exact comparison would find nothing.
    Ask(WM_PDB_RGB_TO_COLOUR, 0x0000FE, &nearest);
    EXPECT_EQ(9u, nearest) << "a value off the palette gets the nearest number";

    CString text;
    EXPECT_EQ(1, Ask(WM_PDB_GET_COLOUR_TEXT, 7, &text));
    // The text is the number padded to three digits, so 7 becomes "007".
    EXPECT_STREQ("007", text);
    // A grid's colour cell: the nearest palette colour's name, in a text colour that reads on it.
    TextItemRecord named;
    EXPECT_EQ(1, Ask(WM_PDB_GET_COLOUR_NAME, 0x0000FE, &named));
    EXPECT_STREQ("009", named.m_Text);
    TextItemRecord onWhite;
    EXPECT_EQ(1, Ask(WM_PDB_GET_COLOUR_NAME, 0xFFFFFF, &onWhite));
    // Black text on white, and below white text on black: the text colour is chosen from the
    // background so that the name can be read.
    EXPECT_EQ(0u, onWhite.m_TextColour);
    TextItemRecord onBlack;
    EXPECT_EQ(1, Ask(WM_PDB_GET_COLOUR_NAME, 0x000000, &onBlack));
    EXPECT_EQ(0xFFFFFFu, onBlack.m_TextColour);
    EXPECT_EQ(0, Ask(WM_PDB_GET_COLOUR_NAME, 0, static_cast<TextItemRecord*>(nullptr)));
    // The name belongs to the nearest palette colour, but the value in the record stays the one
    // asked for. The return value is tested within the expression so that an unanswered request
    // compares 0 and fails.
    EXPECT_EQ(0xFEFEFEu, Ask(WM_PDB_GET_COLOUR_NAME, 0xFEFEFE, &named) == 1 ? named.m_ColourValue : 0u)
        << "the entry keeps the colour asked for";
    // The palette dialog's 233 cells by index: each the colour of its number, with its name.
    uint32_t expected = 0;
    // Samples the first cell, the last one and two in between. The index of a cell is also its
    // colour number, which is why the same index is used for both requests. With 233 entries the
    // last index is 232.
    for (int index : {0, 9, 100, PDB_PALETTE_ENTRIES - 1})
    {
        TextItemRecord cell;
        ASSERT_EQ(1, Ask(WM_PDB_GET_PALETTE_ENTRY, index, &cell)) << index;
        ASSERT_EQ(1, Ask(WM_PDB_COLOUR_TO_RGB, index, &expected));
        EXPECT_EQ(expected, cell.m_ColourValue) << index;
        EXPECT_FALSE(cell.m_Text.IsEmpty()) << index;
    }
    TextItemRecord outside;
    // The first index past the end, 233. It is a valid colour number but no cell of the palette
    // dialog, so this request has a smaller range than the colour requests.
    EXPECT_EQ(0, Ask(WM_PDB_GET_PALETTE_ENTRY, PDB_PALETTE_ENTRIES, &outside));
    EXPECT_EQ(0, Ask(WM_PDB_GET_PALETTE_ENTRY, static_cast<WPARAM>(-1), &outside));
    EXPECT_EQ(0, Ask(WM_PDB_GET_PALETTE_ENTRY, 0, static_cast<TextItemRecord*>(nullptr)));
    // The text must have exactly the form the database gives out: "7" is refused although 7 is a
    // colour, because its text is "007". "256" has three digits but lies beyond the last number.
    struct Case
    {
        const char* text;
        int32_t number;
    } cases[] = {{"007", 7}, {"255", 255}, {"256", -1}, {"7", -1}, {"abc", -1}};
    for (const Case& c : cases)
    {
        CString key = c.text;
        // Unlike most requests, this one writes on failure too: the preset -5 is replaced by -1
        // for a text that names no colour.
        int32_t number = -5;
        AskWith(WM_PDB_FIND_COLOUR_TEXT, &key, &number);
        EXPECT_EQ(c.number, number) << c.text;
    }
}

// The 18 font slots are numbered 0 to 17. Each has to name a file that the installation contains,
// and no two may share one.
TEST_F(ProjectDatabaseTest, NamesTheInstalledPanelFontOfEachSlotAndNoOther)
{
    std::set<std::string> files;
    for (int slot = 0; slot < 18; ++slot)
    {
        CString path;
        ASSERT_EQ(Ask(WM_PDB_GET_FONT_FILE, slot, &path), 1) << slot;
        // Beside the main program, in "FONTS"; the installation holds the file.
        const int folder = path.Find("FONTS\\");
        // Find gives -1 when the folder's name is missing; going on with that would cut the path
        // at the wrong place, so the test stops here.
        ASSERT_GE(folder, 0) << path;
        // The part from "FONTS\" on is looked up in the installation. The beginning of the
        // answered path does not matter for this check.
        const std::string installed = InstalledFile(static_cast<LPCSTR>(path.Mid(folder)));
        const DWORD attributes = GetFileAttributesA(installed.c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << installed;
        EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << installed;
        files.insert(static_cast<LPCSTR>(path));
    }
    // The set holds each path once, so fewer than 18 entries would mean that two slots name the
    // same file.
    EXPECT_EQ(files.size(), 18u) << "each slot has a file of its own";
    for (int slot : {-1, 18})
    {
        CString path = "kept";
        EXPECT_EQ(Ask(WM_PDB_GET_FONT_FILE, static_cast<WPARAM>(slot), &path), 0) << slot;
        EXPECT_STREQ(path, "kept");
    }
    EXPECT_EQ(Ask(WM_PDB_GET_FONT_FILE, 0, nullptr), 0);
}

// Checks the file's content along with its name, because a protocol's import and export names are
// read from two sections called after the protocol.
TEST_F(ProjectDatabaseTest, NamesTheDeviceNameFileWithSectionsForTheInstalledProtocols)
{
    CString path;
    ASSERT_EQ(Ask(WM_PDB_GET_DEVICE_NAME_FILE, 0, &path), 1);
    const char kFile[] = "CONFIGURATIONDATA\\Devices\\DeviceNames.def";
    EXPECT_STREQ(path.Right(static_cast<int>(strlen(kFile))), kFile);
    const std::string installed = InstalledFile(kFile);
    char items[16] = {};
    // "0" is passed as the default, which Windows returns when the file, the section or the key is
    // missing. Any other text therefore shows that the section exists and states its number of
    // items.
    GetPrivateProfileStringA("MODBUS RTU_IMPORT", "Items", "0", items, sizeof items, installed.c_str());
    EXPECT_STRNE(items, "0") << installed;
    GetPrivateProfileStringA("MODBUS RTU_EXPORT", "Items", "0", items, sizeof items, installed.c_str());
    EXPECT_STRNE(items, "0") << installed;
    EXPECT_EQ(Ask(WM_PDB_GET_DEVICE_NAME_FILE, 0, nullptr), 0);
}

// What the project report asks of a host protocol: answers for known protocols, refusals for others.
TEST_F(ProjectDatabaseTest, ProtocolReportRequests)
{
    CString modbus("modbus rtu");
    CString text;
    ASSERT_EQ(AskWith(WM_PDB_GET_PROTOCOL_TEXT, &modbus, &text), 1);
    EXPECT_NE(text.Find(';'), -1) << "a serial protocol's description names its line";
    // Must be 1 before asking. The request sets the number to 0 for a protocol without the link
    // and otherwise leaves it, so a preset of 0 would read as "no link" for any protocol.
    int32_t hasLink = 1;
    ASSERT_EQ(AskWith(WM_PDB_QUERY_OI_LINK, &modbus, &hasLink), 1);
    EXPECT_EQ(hasLink, 1);
    CString logix("Ethernet/IP(Logix Native Tag)");
    ASSERT_EQ(AskWith(WM_PDB_QUERY_OI_LINK, &logix, &hasLink), 1);
    EXPECT_EQ(hasLink, 0);

    ProjectOpenRecord settings;
    settings.m_ProtocolName = "MODBUS TCP";
    // This request takes the settings record and not a protocol name in wParam; the name is read
    // from the record.
    ASSERT_EQ(AskWith(WM_PDB_GET_CONTROLLER_TEXT, &settings, &text), 1);
    EXPECT_FALSE(text.IsEmpty());

    CStringArray labels;
    ASSERT_EQ(AskWith(WM_PDB_GET_PROTOCOL_PARAMETER_LABELS, &settings.m_ProtocolName, &labels), 1);
    // MODBUS TCP has no parameter 3, as the radix below shows, and still four labels come back.
    // The list keeps a place for each parameter, so an index into it is the parameter number less
    // one.
    EXPECT_EQ(labels.GetSize(), 4);
    CStringArray stations;
    ASSERT_EQ(AskWith(WM_PDB_GET_STATION_PARAMETER_LABELS, &settings.m_ProtocolName, &stations), 1);
    EXPECT_EQ(stations.GetSize(), 4);
    int32_t hasOption = 0;
    ASSERT_EQ(AskWith(WM_PDB_HAS_PROTOCOL_OPTION, &settings.m_ProtocolName, &hasOption), 1);
    EXPECT_EQ(hasOption, 1);

    struct Case
    {
        uint8_t parameter;
        LRESULT answer;
        uint8_t radix;
    } cases[] = {{1, 1, 10}, {2, 1, 10}, {3, 0, 3}, {0, 0, 0}, {4, 0, 4}};
    for (const Case& c : cases)
    {
        // One byte serves both directions: parameter 1 goes in and radix 10 comes out. On a
        // refusal it still holds the parameter, so a caller that ignored the answer would take 3
        // for a radix.
        uint8_t value = c.parameter;
        EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, &settings.m_ProtocolName, &value), c.answer)
            << int(c.parameter);
        EXPECT_EQ(value, c.radix) << int(c.parameter);
    }

    CStringArray names;
    ASSERT_EQ(Ask(WM_PDB_GET_LINK_DEVICE_NAMES, 0, &names), 1);
    EXPECT_GE(names.GetSize(), 1);

    CString unknown("No Such Protocol");
    text = "kept";
    hasLink = 1;
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_TEXT, &unknown, &text), 0);
    EXPECT_EQ(AskWith(WM_PDB_QUERY_OI_LINK, &unknown, &hasLink), 0);
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_PARAMETER_LABELS, &unknown, &labels), 0);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(hasLink, 1);
    // The four labels of the request answered earlier are still there, since an unknown protocol
    // does not empty the array.
    EXPECT_EQ(labels.GetSize(), 4);
    EXPECT_EQ(AskWith(WM_PDB_GET_CONTROLLER_TEXT, nullptr, &text), 0);
}

// A transfer's runtime files come from the current model's runtime folder; without a model or a
// record nothing is filled.
TEST_F(ProjectDatabaseTest, FillsTheRuntimeFilesOfATransferForTheCurrentModel)
{
    CommunicationSettings record;
    ProjectSettings project;
    EXPECT_EQ(AskWith(WM_PDB_GET_SYSTEM_FILE, nullptr, &record), 0) << "no model";
    EXPECT_TRUE(record.m_SystemFile.IsEmpty());

    Ask(WM_PDB_SET_MODEL, 54, nullptr);
    // The driver depends on the project as well as on the model, so the project's settings go
    // along in wParam; the four requests after it pass null there and are answered.
    EXPECT_EQ(AskWith(WM_PDB_GET_DRIVER_FILE, &project, &record), 1);
    EXPECT_EQ(AskWith(WM_PDB_GET_RUNTIME_VERSION, nullptr, &record), 1);
    EXPECT_EQ(AskWith(WM_PDB_GET_RUNTIME_FOLDER, nullptr, &record), 1);
    EXPECT_EQ(AskWith(WM_PDB_GET_SYSTEM_FILE, nullptr, &record), 1);
    EXPECT_EQ(AskWith(WM_PDB_GET_LOADER_FILE, nullptr, &record), 1);
    const CString& folder = record.m_RuntimeFolder;
    // "RUNTIME\54\" is 11 characters long: 7 for the name, 2 for the model code and 2 backslashes.
    // A model code of another length would need another number here.
    EXPECT_EQ(folder.Right(11), "RUNTIME\\54\\") << static_cast<LPCSTR>(folder);
    // The folder ends with a backslash, so the three file names are simply appended to it.
    EXPECT_EQ(record.m_DriverFile, folder + "DRIVER.BIN");
    EXPECT_EQ(record.m_SystemFile, folder + "SYSTEM.BIN");
    EXPECT_EQ(record.m_LoaderFile, folder + "LOADER.BIN");
    EXPECT_FALSE(record.m_RuntimeVersion.IsEmpty());

    EXPECT_EQ(AskWith(WM_PDB_GET_DRIVER_FILE, nullptr, &record), 0) << "the driver needs the project";
    EXPECT_EQ(AskWith(WM_PDB_GET_LOADER_FILE, nullptr, nullptr), 0);
}

// A protocol item is asked for by its number as text, and the same string receives the default.
// Item 4 exists without a default and gives an empty text with answer 1, while 5 and 0 are no
// items, so the string keeps the number.
TEST_F(ProjectDatabaseTest, AProtocolItemsDefaultTextComesFromItsLabel)
{
    CString modbus("MODBUS RTU"), unknown("No Such Protocol");
    struct Case
    {
        const char* item;
        LRESULT answer;
        const char* text;
    } cases[] = {{"1", 1, "1"}, {"2", 1, "300"}, {"4", 1, ""}, {"5", 0, "5"}, {"0", 0, "0"}};
    for (const Case& c : cases)
    {
        CString text = c.item;
        EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_ITEM_TEXT, &modbus, &text), c.answer) << c.item;
        EXPECT_EQ(text, CString(c.text)) << c.item;
    }
    CString text = "1";
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_ITEM_TEXT, &unknown, &text), 0);
}

// An applied project selects its model; its protocol is known by name in any case of letters.
TEST_F(ProjectDatabaseTest, AnAppliedProjectSelectsItsModelAndItsProtocolIsKnown)
{
    ProjectSettings settings;
    settings.m_ModelCode = 54;
    EXPECT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 1);
    settings.m_ModelCode = 12345;
    EXPECT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 0) << "an unknown model";
    EXPECT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, nullptr), 0);

    // The request confirms the protocol and does not supply a byte of its own: the 7 put in must
    // come back unchanged.
    BYTE model = 7;
    CString known("Modbus TCP"), unknown("No Such Protocol");
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_MODEL_BYTE, &known, &model), 1);
    EXPECT_EQ(model, 7) << "the caller's model byte stays";
    EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_MODEL_BYTE, &unknown, &model), 0);
}

// The conversion's questions: the extra file's extension by series, the save-as name's text by model,
// nothing for the model-independent row or an unknown model.
TEST_F(ProjectDatabaseTest, TheConversionsExtraExtensionAndSaveAsTextFollowTheModel)
{
    const struct
    {
        int32_t model;
        const char* extra; // nullptr: no answer
        const char* saveAs;
    } cases[] = {
        {52, "SVL", "SVA"}, {54, "SVL", "SVA"}, {13, "BXL", "BRX"}, {38, "RKL", "RSK"}, {MODEL_NONE, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        Ask(WM_PDB_SET_MODEL, static_cast<WPARAM>(c.model), nullptr);
        // Both strings start with a text that is no extension, so that a refused request which
        // still wrote something would be seen.
        CString extra = "kept";
        CString saveAs = "kept";
        EXPECT_EQ(Ask(WM_PDB_GET_EXTRA_FILE_EXTENSION, 0, &extra), c.extra ? 1 : 0) << c.model;
        EXPECT_EQ(extra, c.extra ? c.extra : "kept") << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, static_cast<WPARAM>(c.model), &saveAs), c.saveAs ? 1 : 0)
            << c.model;
        EXPECT_EQ(saveAs, c.saveAs ? c.saveAs : "kept") << c.model;
    }
    // The save-as text is the model's named in wParam, whichever model is current.
    Ask(WM_PDB_SET_MODEL, 52, nullptr);
    CString saveAs;
    EXPECT_EQ(Ask(WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, 16, &saveAs), 1);
    // Model 16 was asked for while 52 is current, so the answer must be "CMO" and not "SVA".
    EXPECT_EQ(saveAs, "CMO");
    EXPECT_EQ(Ask(WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, 77, &saveAs), 0) << "no such model";
    EXPECT_EQ(Ask(WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, 52, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_GET_EXTRA_FILE_EXTENSION, 0, nullptr), 0);
    EXPECT_EQ(Ask(WM_PDB_MUST_CONFIRM_CONVERSION, 0, nullptr), 0);
}

// A series asks before it converts an older project until the user ticks "do not show this again" in
// the conversion question, which writes CONVERT_PROJECT 0 into the installation's settings file.
TEST(ProjectDatabaseConfirmation, AskedUntilTheSettingsFileSaysNotToAskAgain)
{
    TempFolder program;
    ASSERT_TRUE(CreateDirectoryA((program.Path() + "CONFIGURATIONDATA").c_str(), nullptr));
    // The full path matters to the profile functions: given a bare file name, Windows would look
    // in its own folder.
    const std::string settings = program.Path() + "CONFIGURATIONDATA\\VQ.INI";
    ProjectDatabase database(program.Path().c_str());
    const struct
    {
        // A missing key counts as "ask", as does "1". The model decides first, though: without a
        // series nothing is asked, whatever the file says.
        int32_t model;
        const char* written; // nullptr: no key
        int32_t asked;
    } cases[] = {
        {52, nullptr, 1}, {52, "1", 1}, {52, "0", 0}, {16, "1", 1}, {MODEL_NONE, "1", 0}, {MODEL_NONE, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        // Removes what the case before has written. The row without a key would otherwise find the
        // value of an earlier one.
        DeleteFileA(settings.c_str());
        if (c.written != nullptr)
            WritePrivateProfileStringA("CONFIRMATION_MESSAGE_STATUS", "CONVERT_PROJECT", c.written, settings.c_str());
        // Set after the file is written, so the case holds whether the key is read now or when the
        // question is asked.
        database.SetModel(c.model);
        int32_t asked = -1;
        // The return value says that the question was answered, and the number says whether to ask
        // the user. It is 1 even where the number is 0.
        EXPECT_EQ(database.MustConfirmConversion(&asked), 1);
        EXPECT_EQ(asked, c.asked) << c.model << " " << (c.written ? c.written : "no key");
    }
}

// The screen list names its screen files after the current series; a library screen's extension is the
// same text as the name of screen kind 2. Without a series nothing is answered and the caller's preset
// stays.
TEST_F(ProjectDatabaseTest, ScreenFileNamesFollowTheCurrentSeries)
{
    const struct
    {
        int32_t model;
        const char* base;
        const char* popup;
        const char* screenExtension;
        const char* libraryExtension;
        const char* librarySubfolder;
    } cases[] = {{48, "B", "W", "SCS", "r2f", "Seva"}, {13, "B", "W", "SCB", "r2f", "Brax"}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(Ask(WM_PDB_SET_MODEL, c.model, nullptr), 1) << c.model;
        // The screen extension is preset with "*" to show that it is replaced and not appended to.
        CString base, popup, library, screenExtension("*"), libraryExtension, subfolder;
        EXPECT_EQ(Ask(WM_PDB_GET_KIND_TEXT, 0, &base), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_KIND_TEXT, 1, &popup), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_KIND_TEXT, 2, &library), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_EXTENSION, 0, &screenExtension), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_LIBRARY_EXTENSION, 2, &libraryExtension), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_LIBRARY_SUBFOLDER, 0, &subfolder), 1) << c.model;
        EXPECT_STREQ(base, c.base) << c.model;
        EXPECT_STREQ(popup, c.popup) << c.model;
        EXPECT_STREQ(screenExtension, c.screenExtension) << c.model;
        EXPECT_STREQ(libraryExtension, c.libraryExtension) << c.model;
        // Two requests lead to the same text and have to stay in step: the file dialogs use one
        // and the screen list the other.
        EXPECT_STREQ(library, libraryExtension) << c.model;
        EXPECT_STREQ(subfolder, c.librarySubfolder) << c.model;
        CString asKindZero;
        EXPECT_EQ(Ask(WM_PDB_GET_LIBRARY_EXTENSION, 0, &asKindZero), 1)
            << "the library check asks with code 0";
        // The kind in wParam makes no difference to this request: code 0 gives the library's
        // extension just as code 2 does.
        EXPECT_STREQ(asKindZero, libraryExtension) << c.model;
        CString other("kept");
        EXPECT_EQ(Ask(WM_PDB_GET_KIND_TEXT, 3, &other), 0) << c.model;
        EXPECT_STREQ(other, "kept");
    }

    ASSERT_EQ(Ask(WM_PDB_SET_MODEL, MODEL_NONE, nullptr), 1);
    // One preset for all four requests. If any of them wrote to it, the comparison would fail for
    // that request and for those after it.
    CString preset("*");
    for (UINT request : {WM_PDB_GET_KIND_TEXT, WM_PDB_GET_SCREEN_EXTENSION, WM_PDB_GET_LIBRARY_EXTENSION,
                         WM_PDB_GET_LIBRARY_SUBFOLDER})
    {
        EXPECT_EQ(Ask(request, 0, &preset), 0) << request;
        EXPECT_STREQ(preset, "*") << request;
    }
    // A model is set again so that the refusal below comes from the null target and not from the
    // missing series.
    ASSERT_EQ(Ask(WM_PDB_SET_MODEL, 48, nullptr), 1);
    EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_EXTENSION, 0, nullptr), 0);
}

// The limits the checks before saving compare with: the project's totals and the reserved popup numbers
// by series, the objects of a screen by its kind. A model without a series, a kind without limits and a
// null target answer 0 and write nothing.
TEST_F(ProjectDatabaseTest, ProjectAndScreenLimitsOfTheCurrentModel)
{
    const struct
    {
        int32_t model;
        int32_t screens;
        int32_t parts;
        int32_t memory;
        // 64 << 20 is 67108864 bytes, the same as the 65536 KiB in the table's row for Seva; 512
        // << 10 is 524288 bytes, the 512 KiB of Tavo.
        int32_t reservedPopups;
    } projects[] = {{48, 6000, 64000, 64 << 20, 15}, {23, 128, 2000, 512 << 10, 5}}; // memory in bytes
    for (const auto& c : projects)
    {
        ASSERT_EQ(Ask(WM_PDB_SET_MODEL, c.model, nullptr), 1) << c.model;
        // The number for base screens starts at -1, because its request is expected to be refused
        // and must leave the value alone.
        int32_t screens = 0, parts = 0, memory = 0, reserved = 0, baseReserved = -1;
        EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_TOTAL_LIMIT, 0, &screens), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_PART_TOTAL_LIMIT, 0, &parts), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_MEMORY_LIMIT, 0, &memory), 1) << c.model;
        EXPECT_EQ(Ask(WM_PDB_GET_RESERVED_POPUP_COUNT, 1, &reserved), 1) << c.model;
        // The same request answers for popup screens, kind 1, and refuses kind 0.
        EXPECT_EQ(Ask(WM_PDB_GET_RESERVED_POPUP_COUNT, 0, &baseReserved), 0) << "base screens reserve none";
        EXPECT_EQ(screens, c.screens) << c.model;
        EXPECT_EQ(parts, c.parts) << c.model;
        EXPECT_EQ(memory, c.memory) << c.model;
        EXPECT_EQ(reserved, c.reservedPopups) << c.model;
        EXPECT_EQ(baseReserved, -1);
    }

    // Model 23 is still current from the loop above. A popup screen, kind 1, is allowed half of
    // what the kinds 0 and 2 get in each of the six limits.
    const struct
    {
        WPARAM kind;
        int32_t parts, readWords, writeWords, partMarks, numberDisplays, inputs;
    } screens[] = {{0, 1000, 2048, 2048, 256, 512, 256},
                   {1, 500, 1024, 1024, 128, 256, 128},
                   {2, 1000, 2048, 2048, 256, 512, 256}};
    for (const auto& c : screens)
    {
        const std::pair<UINT, int32_t> limits[] = {{WM_PDB_GET_PART_LIMIT, c.parts},
                                                   {WM_PDB_GET_READ_WORD_LIMIT, c.readWords},
                                                   {WM_PDB_GET_WRITE_WORD_LIMIT, c.writeWords},
                                                   {WM_PDB_GET_PART_MARK_LIMIT, c.partMarks},
                                                   {WM_PDB_GET_NUMBER_DISPLAY_LIMIT, c.numberDisplays},
                                                   {WM_PDB_GET_INPUT_LIMIT, c.inputs}};
        for (const auto& limit : limits)
        {
            int32_t value = 0;
            EXPECT_EQ(Ask(limit.first, c.kind, &value), 1) << limit.first << " kind " << c.kind;
            EXPECT_EQ(value, limit.second) << limit.first << " kind " << c.kind;
        }
    }
    // Shared by the refusals below and compared once at the end; a single write by any of them
    // would show there.
    int32_t untouched = -1;
    EXPECT_EQ(Ask(WM_PDB_GET_PART_LIMIT, 5, &untouched), 0) << "a kind without limits";
    EXPECT_EQ(Ask(WM_PDB_GET_INPUT_LIMIT, 0, nullptr), 0);
    ASSERT_EQ(Ask(WM_PDB_SET_MODEL, MODEL_NONE, nullptr), 1);
    EXPECT_EQ(Ask(WM_PDB_GET_SCREEN_TOTAL_LIMIT, 0, &untouched), 0);
    EXPECT_EQ(Ask(WM_PDB_GET_RESERVED_POPUP_COUNT, 1, &untouched), 0);
    EXPECT_EQ(untouched, -1);
}

// Applying a project asks the radix of its host link: by the protocol name (1144), or of item 1 of the
// protocol of the project just selected (1137 without a name).
TEST_F(ProjectDatabaseTest, TheAppliedProjectsLinkAndItemRadixComeFromItsProtocol)
{
    const struct
    {
        const char* protocol;
        uint8_t linkRadix;
        uint8_t itemRadix;
    } cases[] = {{"MODBUS RTU", 10, 10}, {"ROC Protocol", 8, 10}, {"Simple Serial", 16, 16}};
    for (const auto& c : cases)
    {
        CString protocol(c.protocol);
        // The preset 16 is also what Simple Serial is expected to give; the other two rows are the
        // ones that show the byte being written.
        uint8_t link = 16;
        EXPECT_EQ(AskWith(WM_PDB_GET_LINK_RADIX, &protocol, &link), 1) << c.protocol;
        EXPECT_EQ(link, c.linkRadix) << c.protocol;

        ProjectSettings settings;
        settings.m_ModelCode = 48;
        settings.m_ProtocolName = c.protocol;
        ASSERT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 1) << c.protocol;
        // The item's number goes in and its radix comes out of the same byte, so it is set to 1
        // for each protocol.
        uint8_t item = 1;
        // With a null name the request falls back on the protocol of the project selected just
        // before. Without that selection there would be no protocol to ask about.
        EXPECT_EQ(Ask(WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, 0, &item), 1) << c.protocol;
        EXPECT_EQ(item, c.itemRadix) << c.protocol;
    }
    CString unknown("No Such Protocol");
    uint8_t link = 16;
    EXPECT_EQ(AskWith(WM_PDB_GET_LINK_RADIX, &unknown, &link), 0);
    EXPECT_EQ(link, 16) << "an unknown protocol leaves the caller's radix";
    EXPECT_EQ(AskWith(WM_PDB_GET_LINK_RADIX, nullptr, &link), 0);
}

// A project addressing its tags by name says so after it is applied; the next project selected starts
// without a tag source.
TEST_F(ProjectDatabaseTest, TheSelectedProjectsTagSourceIsKeptUntilTheNextProject)
{
    ProjectSettings settings;
    settings.m_ModelCode = 48;
    ASSERT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 1);
    int32_t kind = -1;
    // When asking, the return value is the source itself and not a sign of success, so 0 means "no
    // tag source" here. The number is written as well, which tells it from a refusal.
    EXPECT_EQ(Ask(WM_PDB_SET_TAG_SOURCE, 0, &kind), 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(Ask(WM_PDB_SET_TAG_SOURCE, 2, nullptr), 1);
    kind = -1;
    // Returns 2, the source just set, where the setting request above returned 1.
    EXPECT_EQ(Ask(WM_PDB_SET_TAG_SOURCE, 0, &kind), 2);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(Ask(WM_PDB_SET_TAG_SOURCE, 0, nullptr), 2);

    // The same record is selected again. That is enough to clear the source, so it has to be set
    // after the selection and not before it.
    ASSERT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 1);
    EXPECT_EQ(Ask(WM_PDB_SET_TAG_SOURCE, 0, nullptr), 0) << "the next project says its own";
}

// Model 23 was chosen for its unusual panel of 300 by 100. Kind 0 takes the panel's size and kind
// 1 a fixed small one, but the fixed size is also refused as long as no model is set.
TEST_F(ProjectDatabaseTest, LibraryPicturesAreDrawnAtThePanelSize)
{
    ASSERT_EQ(Ask(WM_PDB_SET_MODEL, 23, nullptr), 1);
    int32_t size[2] = {0, 0};
    ASSERT_EQ(Ask(WM_PDB_GET_LIBRARY_PICTURE_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], 300);
    EXPECT_EQ(size[1], 100);
    int32_t popup[2] = {0, 0};
    ASSERT_EQ(Ask(WM_PDB_GET_LIBRARY_PICTURE_SIZE, 1, popup), 1) << "the smallest popup screen";
    EXPECT_EQ(popup[0], 40);
    EXPECT_EQ(popup[1], 40);
    ASSERT_EQ(Ask(WM_PDB_SET_MODEL, MODEL_NONE, nullptr), 1);
    int32_t untouched[2] = {-1, -1};
    EXPECT_EQ(Ask(WM_PDB_GET_LIBRARY_PICTURE_SIZE, 1, untouched), 0) << "no popup size without a model";
    EXPECT_EQ(Ask(WM_PDB_GET_LIBRARY_PICTURE_SIZE, 0, untouched), 0) << "no panel without a model";
    EXPECT_EQ(untouched[0], -1);
}

// The text is relative and ends with a backslash, unlike the two library folders above, which are
// complete and end without one. Callers therefore cannot treat the three alike.
TEST_F(ProjectDatabaseTest, ThePartLibraryLivesInItsFolderUnderTheProgram)
{
    CString folder = "old";
    EXPECT_EQ(Ask(WM_PDB_GET_PART_LIBRARY_FOLDER, 0, &folder), 1);
    EXPECT_STREQ(folder, "PartLib\\");
    EXPECT_EQ(Ask(WM_PDB_GET_PART_LIBRARY_FOLDER, 0, nullptr), 0);
}

// The register monitor's list files.
TEST_F(ProjectDatabaseTest, NamesTheRegisterMonitorListExtension)
{
    CString extension = "old";
    EXPECT_EQ(Ask(WM_PDB_GET_REG_MONITOR_EXTENSION, 0, &extension), 1);
    EXPECT_EQ(extension, "csv");
    EXPECT_EQ(Ask(WM_PDB_GET_REG_MONITOR_EXTENSION, 0, nullptr), 0);
}

// The device browser's comment import has the user choose the comment file in an open dialog of the
// string resources' title and filter, starting in the project's folder; a cancel answers 0 and leaves
// the text. The new-project note (1180) is another request and opens no dialog.
TEST_F(ProjectDatabaseTest, TheCommentFileIsChosenInAFileDialogOfItsOwnRequest)
{
    // The title and the filter come from this library's texts, both for the dialog and for the
    // comparison below.
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    TempFolder project;
    const std::string folder = project.Path();
    // Plays the project manager and answers a single message, the one for the project folder. All
    // others get 0, as from a component that does not know them.
    RecordingWindow projectManager(
        [folder](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_FOLDER || lParam == 0)
                return 0;
            *reinterpret_cast<CString*>(lParam) = folder.c_str();
            return 1;
        });
    // The project manager's window must be in its slot before the request is sent, because the
    // dialog's starting folder is asked for while the request runs.
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    // Fetches the expected text from the same resources, so the test does not depend on its
    // wording. As both sides would be empty if the texts were missing, the title is also checked
    // for not being empty.
    auto uiText = [](UINT number)
    {
        CString text;
        FetchUiText(number, text);
        return std::string(text);
    };
    FileDialogAnswerer dialogs;
    const std::string chosen = project.File("Comments.csv");
    // Has to be set before the request, since the dialog appears and is answered during it.
    dialogs.Choose(chosen);
    CString path = "old";
    EXPECT_EQ(Ask(WM_PDB_CHOOSE_COMMENT_FILE, 0, &path), 1);
    EXPECT_EQ(std::string(path), chosen);
    // Stops the test when no dialog was shown, as the list read next would have no first element.
    ASSERT_EQ(dialogs.Count(), 1u);
    const FileDialogAnswerer::Dialog shown = dialogs.Dialogs().front();
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.title, uiText(TXT_UI_COMMENT_FILE_TITLE));
    EXPECT_EQ(shown.filter, uiText(TXT_UI_COMMENT_FILE_FILTER));
    EXPECT_FALSE(shown.title.empty());
    EXPECT_NE(shown.filter.find("*.csv"), std::string::npos);
    EXPECT_EQ(shown.defaultExtension, "csv");
    EXPECT_EQ(shown.initialFolder, folder);

    dialogs.Cancel();
    path = "kept";
    EXPECT_EQ(Ask(WM_PDB_CHOOSE_COMMENT_FILE, 0, &path), 0);
    EXPECT_EQ(path, "kept");
    EXPECT_EQ(Ask(WM_PDB_CHOOSE_COMMENT_FILE, 0, nullptr), 0);
    // Two dialogs so far, one chosen and one cancelled. The request with a null target must not
    // have opened a third, so the pointer has to be checked before the user is bothered.
    EXPECT_EQ(dialogs.Count(), 2u) << "no dialog without a text to fill";

    CString note = "new project";
    Ask(WM_PDB_NOTE_NEW_PROJECT, 0, &note);
    EXPECT_EQ(dialogs.Count(), 2u) << "a new project is no comment import";
    EXPECT_NE(WM_PDB_NOTE_NEW_PROJECT, WM_PDB_CHOOSE_COMMENT_FILE);
    // The window is a local object and goes away at the end of the test, while the slot table
    // lives on until the fixture is destroyed. The slot is emptied so that it does not keep a
    // handle to a destroyed window.
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    AfxFreeLibrary(texts);
}

// A monitor's placement comes back by its name alone; an unknown name leaves the record as the monitor
// preset it, and a later store replaces the earlier one.
TEST_F(ProjectDatabaseTest, MonitorPlacementsAreKeptByName)
{
    MonitorPlacementRecord host("DEBUGGER_HOST_MONITOR");
    host.m_Left = 10;
    host.m_Top = 20;
    host.m_Width = 300;
    host.m_Height = 200;
    ASSERT_EQ(Ask(WM_PDB_STORE_MONITOR_PLACEMENT, 0, &host), 1);
    MonitorPlacementRecord block("DEBUGGER_LUMP_MONITOR");
    block.m_Width = 400;
    block.m_Height = 250;
    block.m_HexColumn = 1;
    ASSERT_EQ(Ask(WM_PDB_STORE_MONITOR_PLACEMENT, 0, &block), 1);
    // Stored a second time under the same name. The later request must give 410 and not 400.
    block.m_Width = 410;
    ASSERT_EQ(Ask(WM_PDB_STORE_MONITOR_PLACEMENT, 0, &block), 1);

    // Carries just the name; the position and the size are filled in from what was stored.
    MonitorPlacementRecord asked("DEBUGGER_HOST_MONITOR");
    ASSERT_EQ(Ask(WM_PDB_LOAD_MONITOR_PLACEMENT, 0, &asked), 1);
    EXPECT_EQ(asked.m_Left, 10);
    EXPECT_EQ(asked.m_Top, 20);
    EXPECT_EQ(asked.m_Width, 300);
    EXPECT_EQ(asked.m_Height, 200);
    MonitorPlacementRecord other("DEBUGGER_LUMP_MONITOR");
    ASSERT_EQ(Ask(WM_PDB_LOAD_MONITOR_PLACEMENT, 0, &other), 1);
    EXPECT_EQ(other.m_Width, 410);
    EXPECT_EQ(other.m_HexColumn, 1);
    // This column was never switched on, so 0 here shows that the two column flags are not mixed
    // up.
    EXPECT_EQ(other.m_BinaryColumn, 0);

    MonitorPlacementRecord unknown("DEBUGGER_NO_MONITOR");
    unknown.m_Width = 77;
    EXPECT_EQ(Ask(WM_PDB_LOAD_MONITOR_PLACEMENT, 0, &unknown), 0);
    EXPECT_EQ(unknown.m_Width, 77);
    MonitorPlacementRecord nameless;
    // A record without a name could not be found again, so it is refused when storing.
    EXPECT_EQ(Ask(WM_PDB_STORE_MONITOR_PLACEMENT, 0, &nameless), 0);
    EXPECT_EQ(Ask(WM_PDB_LOAD_MONITOR_PLACEMENT, 0, nullptr), 0);
}

// Only a protocol of one device limits the monitors to connection mode 1.
TEST_F(ProjectDatabaseTest, TheConnectionModeFollowsTheProtocolsDeviceCount)
{
    CString modbus("MODBUS TCP");
    CString simple("Simple Serial");
    CString unknown("No Such Protocol");
    int32_t mode = -1;
    ASSERT_EQ(AskWith(WM_PDB_GET_CONNECTION_MODE, &modbus, &mode), 1);
    EXPECT_EQ(mode, 0);
    ASSERT_EQ(AskWith(WM_PDB_GET_CONNECTION_MODE, &simple, &mode), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(AskWith(WM_PDB_GET_CONNECTION_MODE, &unknown, &mode), 0);
}

// The array goes in with an entry of its own and must come back with exactly six widths, so it is
// cleared first and not added to.
TEST_F(ProjectDatabaseTest, GivesTheDiagramBoxWidthsOfTheLanguageInPlaceOfWhatTheArrayHeld)
{
    CDWordArray widths;
    widths.Add(999);
    ASSERT_EQ(Ask(WM_PDB_GET_DIAGRAM_BOX_WIDTHS, 0, &widths), 1);
    ASSERT_EQ(widths.GetSize(), 6);
    for (int index = 0; index < widths.GetSize(); ++index)
        EXPECT_GT(widths.GetAt(index), 20u) << "room for the box and a caption: " << index;
    EXPECT_NE(widths.GetAt(0), 999u);
    EXPECT_EQ(Ask(WM_PDB_GET_DIAGRAM_BOX_WIDTHS, 0, static_cast<CDWordArray*>(nullptr)), 0);
}

// The printer page's printers, codes 0 to 6, named as the installed string resources name them; the
// script editor's settings start with the editor's defaults and come back as the project stored them.
TEST_F(ProjectDatabaseTest, ThePrintersAreNamedByTheStringResourcesAndTheScriptEditorSettingsAreKept)
{
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    PrinterList printers;
    ASSERT_EQ(Ask(WM_PDB_GET_PRINTERS, 0, &printers), 1);
    const int names[] = {TXT_UI_PRINTER_NAME_0, TXT_UI_PRINTER_NAME_1, TXT_UI_PRINTER_NAME_2, TXT_UI_PRINTER_NAME_3,
                         TXT_UI_PRINTER_NAME_4, TXT_UI_PRINTER_NAME_5, TXT_UI_PRINTER_NAME_6};
    // Seven printers with codes and the older panel's one make 8. No model is set yet, so the list
    // is the full one.
    ASSERT_EQ(printers.GetCount(), 8);
    std::set<std::string> distinct;
    for (int code = 0; code < 7; ++code)
    {
        // Codes 0 to 2 keep their place and the later ones move up by one: code 3 stands at index
        // 4 and code 6 at index 7.
        const int index = code < 3 ? code : code + 1; // the older panel's printer lies between 2 and 3
        CString expected;
        FetchUiText(static_cast<UINT>(names[code]), expected);
        EXPECT_FALSE(expected.IsEmpty());
        EXPECT_STREQ(printers.GetAt(index)->m_Name, expected) << "code " << code;
        EXPECT_FALSE(printers.GetAt(index)->m_DetailText.IsEmpty());
        distinct.insert(static_cast<LPCSTR>(expected));
    }
    // Also guards the test itself: if the resources gave the same text for two codes, the
    // comparison of names would prove little.
    EXPECT_EQ(distinct.size(), 7u) << "the page tells the printers apart by name";
    EXPECT_EQ(distinct.count(static_cast<LPCSTR>(printers.GetAt(3)->m_Name)), 0u)
        << "the older panel's printer matches no printer text";
    EXPECT_EQ(Ask(WM_PDB_GET_PRINTERS, 0, nullptr), 0);

    // Each series lists the printers its panels print on: the older series have no code 6.
    const struct
    {
        // The count is the number of codes the series prints on, plus the older panel's printer: 6
        // and 1 for model 21, 7 and 1 for model 52.
        int32_t model;
        int count;
        bool lastIsCode6;
    } models[] = {{21, 7, false}, {13, 7, false}, {38, 8, true}, {52, 8, true}};
    CString code6;
    FetchUiText(static_cast<UINT>(TXT_UI_PRINTER_NAME_6), code6);
    for (const auto& m : models)
    {
        ASSERT_EQ(Ask(WM_PDB_SET_MODEL, static_cast<WPARAM>(m.model), nullptr), 1) << m.model;
        PrinterList listed;
        ASSERT_EQ(Ask(WM_PDB_GET_PRINTERS, 0, &listed), 1) << m.model;
        ASSERT_EQ(listed.GetCount(), m.count) << m.model;
        EXPECT_STREQ(listed.GetAt(3)->m_Name, "Legacy Parallel Printer") << m.model;
        // Compared by name, since the entry's number is its place in the list and not the
        // printer's code.
        EXPECT_EQ(listed.GetAt(m.count - 1)->m_Name == code6, m.lastIsCode6) << m.model;
        EXPECT_EQ(listed.GetAt(m.count - 1)->m_Number, m.count - 1) << m.model << ": numbered by place";
    }
    AfxFreeLibrary(texts);

    // Starts with the defaults, so loading answers 1 although nothing was stored yet, unlike the
    // grid settings, which are refused then.
    ScriptEditorSettings settings;
    ASSERT_EQ(Ask(WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS, 0, &settings), 1);
    EXPECT_GT(settings.m_LineCountLimit, 0);
    EXPECT_GT(settings.m_LineLengthLimit, 0);
    EXPECT_EQ(settings.m_TabWidth, 4);
    EXPECT_NE(settings.m_EditorFont.lfFaceName[0], '\0');
    // Differs from the default 4 checked above, so reading it back cannot succeed by chance.
    settings.m_TabWidth = 9;
    settings.m_KeywordColour = 0x123456;
    ASSERT_EQ(Ask(WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS, 0, &settings), 1);
    ScriptEditorSettings loaded;
    ASSERT_EQ(Ask(WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS, 0, &loaded), 1);
    EXPECT_EQ(loaded.m_TabWidth, 9);
    EXPECT_EQ(loaded.m_KeywordColour, 0x123456u);
    EXPECT_EQ(Ask(WM_PDB_STORE_SCRIPT_EDITOR_SETTINGS, 0, nullptr), 0);
}

// The project settings sheet's questions per host type: the system page's host kind and whether the
// host type has a station network (with the defaults of its stations).
TEST_F(ProjectDatabaseTest, AnswersTheHostKindAndTheStationNetworkOfAHostType)
{
    const struct
    {
        const char* hostType;
        int32_t kind;
        LRESULT network;
        // The default port; 502 and 44818 are the standard ports of Modbus TCP and EtherNet/IP.
        uint16_t port;
    } cases[] = {
        {"MODBUS RTU", 1, 0, 0},
        {"MODBUS TCP", 6, 1, 502},
        {"Ethernet/IP(Logix Native Tag)", 2, 1, 44818},
        {"ROC Protocol", 9, 1, 4000},
        {"Simple Serial", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        CString hostType = c.hostType;
        int32_t kind = -1;
        ASSERT_EQ(Ask(WM_PDB_GET_HOST_KIND, reinterpret_cast<WPARAM>(&hostType), &kind), 1) << c.hostType;
        EXPECT_EQ(kind, c.kind) << c.hostType;
        HostTextEntry station;
        // The request that took the key "LINE-B" earlier accepts a host type's name as well, so a
        // key and a host type must not have the same text.
        EXPECT_EQ(Ask(WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&hostType), &station), c.network) << c.hostType;
        EXPECT_EQ(station.m_Port, c.port) << c.hostType;
    }
    CString unknown = "No such host";
    int32_t kind = -1;
    EXPECT_EQ(Ask(WM_PDB_GET_HOST_KIND, reinterpret_cast<WPARAM>(&unknown), &kind), 0);
    EXPECT_EQ(kind, -1) << "nothing filled for an unknown host type";
}

// The host interface driver page's questions: the protocol's class and number, the parameters it uses
// (those with a label), the station range of a networked host type, the controller model code of its
// text, and the option default's availability.
TEST_F(ProjectDatabaseTest, AnswersTheHostInterfaceDriverPagesQuestions)
{
    const struct
    {
        const char* hostType;
        uint8_t protocolClass, protocolNumber;
        // 1 for a parameter the protocol uses, in the order of the parameter numbers. MODBUS TCP
        // lacks the third, which matches the refused radix of parameter 3 above.
        std::array<int, 4> used;
        LRESULT network;
        // 255 for MODBUS RTU is not an answer: the request is refused there and the record keeps
        // the value it was made with.
        uint16_t lastStation;
    } cases[] = {
        {"MODBUS RTU", 1, 10, {1, 1, 1, 1}, 0, 255},
        {"MODBUS TCP", 2, 11, {1, 1, 0, 1}, 1, 31},
        {"Ethernet/IP(Logix Native Tag)", 3, 20, {1, 1, 1, 1}, 1, 31},
    };
    for (const auto& c : cases)
    {
        CString hostType = c.hostType;
        uint8_t value = 0;
        ASSERT_EQ(Ask(WM_PDB_GET_PROTOCOL_CLASS, reinterpret_cast<WPARAM>(&hostType), &value), 1) << c.hostType;
        EXPECT_EQ(value, c.protocolClass) << c.hostType;
        ASSERT_EQ(Ask(WM_PDB_GET_PROTOCOL_NUMBER, reinterpret_cast<WPARAM>(&hostType), &value), 1) << c.hostType;
        EXPECT_EQ(value, c.protocolNumber) << c.hostType;
        ProjectSettings use;
        ASSERT_EQ(Ask(WM_PDB_FILL_PARAMETER_USE, reinterpret_cast<WPARAM>(&hostType), &use), 1) << c.hostType;
        // The record's fields do not follow the parameters' order. Parameters 1 to 4 are kept in
        // value 2, value 7, value 1 and value 6, so a zero for parameter 3 must appear in
        // m_HostLinkValue1.
        EXPECT_EQ((std::array<int, 4>{use.m_HostLinkValue2, use.HostLinkValue7(), use.m_HostLinkValue1,
                                      static_cast<int>(use.HostLinkValue6())}),
                  c.used)
            << c.hostType;
        ProjectSettings shown;
        // The host type is read from the record itself this time, and the range is written back
        // into the same record.
        shown.m_ProtocolName = c.hostType;
        EXPECT_EQ(Ask(WM_PDB_FILL_SHOWN_SETTINGS, 0, &shown), c.network) << c.hostType;
        EXPECT_EQ(shown.m_NumberRangeLast, c.lastStation) << c.hostType;
    }
    CString model = "Dual port";
    uint8_t code = 0;
    ASSERT_EQ(Ask(WM_PDB_GET_CONTROLLER_MODEL_CODE, reinterpret_cast<WPARAM>(&model), &code), 1);
    EXPECT_EQ(code, 2);
    model = "No such model";
    EXPECT_EQ(Ask(WM_PDB_GET_CONTROLLER_MODEL_CODE, reinterpret_cast<WPARAM>(&model), &code), 0);
    int32_t available = 0;
    EXPECT_EQ(Ask(WM_PDB_HAS_OPTION_DEFAULT, 0, &available), 1);
    EXPECT_EQ(available, 1);
}

// The picture browser's symbol editor is the one installed beside the project database.
TEST_F(ProjectDatabaseTest, NamesTheSymbolEditorInstalledBesideIt)
{
    CString path;
    ASSERT_EQ(Ask(WM_PDB_GET_SYMBOL_EDITOR_PATH, 0, &path), 1);
    EXPECT_EQ(path.CompareNoCase(InstalledFile("PLUGINS\\Zozever.exe").c_str()), 0) << static_cast<LPCSTR>(path);
    EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Ask(WM_PDB_GET_SYMBOL_EDITOR_PATH, 0, nullptr), 0);
}

// The station values of the networked host types: which values a host type has with their bases and
// kinds, the names of a choice and of a number's bounds, each value's default text in its base, and
// whether each station has a tag file; an unknown host type or a value outside 1 to 4 gets nothing.
TEST_F(ProjectDatabaseTest, AnswersTheStationValuesOfANetworkedHostType)
{
    const struct
    {
        const char* hostType;
        // 1 for a value the host type has. Those it lacks still carry a radix of 10, so the radix
        // alone does not tell whether a value exists.
        std::vector<int32_t> shown;
        std::vector<int32_t> radixes;
        std::vector<DWORD> kinds;
        int32_t tagFile;
    } cases[] = {
        {"MODBUS TCP", {1, 1, 1, 1}, {10, 16, 10, 10}, {0, 0, 2, 1}, 0},
        {"ethernet/ip(logix native tag)", {1, 0, 0, 0}, {10, 10, 10, 10}, {0, 0, 0, 0}, 1},
        {"ROC Protocol", {1, 1, 0, 0}, {10, 8, 10, 10}, {0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases)
    {
        CString hostType = c.hostType;
        ProjectSettings record;
        ASSERT_EQ(AskWith(WM_PDB_FILL_HOST_VALUES, &hostType, &record), 1) << c.hostType;
        EXPECT_EQ(std::vector<int32_t>(record.m_HostValueShown.begin(), record.m_HostValueShown.end()), c.shown);
        EXPECT_EQ(std::vector<int32_t>(record.m_HostValueRadix.begin(), record.m_HostValueRadix.end()), c.radixes);
        CDWordArray kinds;
        ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_KINDS, &hostType, &kinds), 1) << c.hostType;
        // The array has no iterators of its own in use here, so the range is built from its data
        // pointer and its size.
        EXPECT_EQ(std::vector<DWORD>(kinds.GetData(), kinds.GetData() + kinds.GetSize()), c.kinds) << c.hostType;
        int32_t tagFile = -1;
        ASSERT_EQ(AskWith(WM_PDB_USES_HOST_TAG_FILE, &hostType, &tagFile), 1);
        EXPECT_EQ(tagFile, c.tagFile) << c.hostType;
    }
    CStringArray names;
    names.Add("MODBUS TCP");
    // Here wParam is both input and output: the array brings the host type as its one entry and
    // gets the names in its place. The value's number goes in lParam as text and is not written
    // to.
    ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_NAMES, &names, const_cast<char*>("3")), 1);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_STREQ(names[1], "Little endian");
    CString modbus = "MODBUS TCP";
    CDWordArray values;
    // The same exchange with numbers: value 3 goes in and the codes of its choices come out. They
    // run parallel to the names, so code 1 at index 1 belongs to "Little endian".
    values.Add(3);
    ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_CHOICES, &modbus, &values), 1);
    ASSERT_EQ(values.GetSize(), 2);
    EXPECT_EQ(values[1], 1u);
    CStringArray bounds;
    bounds.Add("ROC Protocol");
    ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_BOUNDS, &bounds, const_cast<char*>("2")), 1);
    ASSERT_EQ(bounds.GetSize(), 2);
    // The lower bound has replaced the host type that was passed in at index 0, and the upper
    // bound follows it.
    EXPECT_STREQ(bounds[0], "1");
    EXPECT_STREQ(bounds[1], "240");
    CString roc = "ROC Protocol";
    uint32_t radix = 2;
    // With a host type in wParam the value's base is that protocol's own: 8 here, where value 2
    // had base 16 when asked for without a host type.
    ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_RADIX, &roc, &radix), 1);
    EXPECT_EQ(radix, 8u);
    CString text = "2";
    ASSERT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_TEXT, &roc, &text), 1);
    EXPECT_STREQ(text, "3");

    CStringArray unknown;
    unknown.Add("No such host");
    EXPECT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_NAMES, &unknown, const_cast<char*>("1")), 0);
    EXPECT_EQ(unknown.GetSize(), 1) << "left as it was";
    CStringArray outside;
    outside.Add("MODBUS TCP");
    EXPECT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_NAMES, &outside, const_cast<char*>("5")), 0);
    // Value 1 of MODBUS TCP is a plain number, kind 0, whereas value 3 has kind 2 and choices. The
    // refusal therefore depends on the kind of value and not just on its number.
    CStringArray numberNames;
    numberNames.Add("MODBUS TCP");
    EXPECT_EQ(AskWith(WM_PDB_GET_HOST_VALUE_NAMES, &numberNames, const_cast<char*>("1")), 0)
        << "a number has no choices";
    CString nobody = "No such host";
    ProjectSettings untouched;
    EXPECT_EQ(AskWith(WM_PDB_FILL_HOST_VALUES, &nobody, &untouched), 0);
    EXPECT_EQ(untouched.m_HostValueShown[0], 0);
}

// Each 20-dot layout conversion gets the next number of the session.
TEST_F(ProjectDatabaseTest, HandsOutTheNextNumberForEachLayoutConversion)
{
    CString first, second;
    EXPECT_EQ(Ask(WM_PDB_GET_SNAP_LAYOUT_VALUE, 0, &first), 1);
    EXPECT_EQ(Ask(WM_PDB_GET_SNAP_LAYOUT_VALUE, 0, &second), 1);
    EXPECT_EQ(std::atoi(second), std::atoi(first) + 1);
    EXPECT_GE(std::atoi(first), 1);
    EXPECT_EQ(Ask(WM_PDB_GET_SNAP_LAYOUT_VALUE, 0, nullptr), 0);
}

// The list choice dialog's list: the names, and each name's five texts; an unknown name answers 0.
TEST_F(ProjectDatabaseTest, TheChoiceListAnswersItsNamesAndTheirTexts)
{
    CStringArray names;
    ASSERT_EQ(Ask(WM_PDB_GET_LIST_NAMES, 0, &names), 1);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], CString("Serial"));
    CString name = "Serial";
    const struct
    {
        // Shown with the request's number on failure, as the five texts are otherwise hard to tell
        // apart.
        UINT request;
        const char* text;
    } cases[] = {{WM_PDB_GET_LIST_DESCRIPTION, "A serial link on the panel's port"}, {WM_PDB_GET_LIST_VALUES, "1, 2, 4"},
                 {WM_PDB_GET_LIST_SOURCE, "1,024"}, {WM_PDB_GET_LIST_TEXT_B, "COM"}, {WM_PDB_GET_LIST_TEXT_C, "RS-232C"}};
    for (const auto& c : cases)
    {
        CString text;
        EXPECT_EQ(Ask(c.request, reinterpret_cast<WPARAM>(&name), &text), 1) << c.request;
        EXPECT_EQ(text, CString(c.text)) << c.request;
    }
    CString unknown = "Parallel", text = "kept";
    EXPECT_EQ(Ask(WM_PDB_GET_LIST_SOURCE, reinterpret_cast<WPARAM>(&unknown), &text), 0);
    EXPECT_EQ(text, CString("kept"));
}

// The report font: nothing to give before one was stored, then the stored one.
TEST_F(ProjectDatabaseTest, TheReportFontIsKeptOnceStored)
{
    LOGFONTA font = {};
    font.lfHeight = -99;
    EXPECT_EQ(Ask(WM_PDB_GET_REPORT_FONT, reinterpret_cast<WPARAM>(&font), nullptr), 0);
    EXPECT_EQ(font.lfHeight, -99) << "left untouched";
    LOGFONTA stored = {};
    stored.lfHeight = 12;
    lstrcpyA(stored.lfFaceName, "Courier New");
    ASSERT_EQ(Ask(WM_PDB_SET_REPORT_FONT, reinterpret_cast<WPARAM>(&stored), nullptr), 1);
    ASSERT_EQ(Ask(WM_PDB_GET_REPORT_FONT, reinterpret_cast<WPARAM>(&font), nullptr), 1);
    EXPECT_EQ(font.lfHeight, 12);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
}

// The user communication page offers the protocol dialog and the project details page takes font 1 only
// once a project's model is selected; before that both leave the caller's value.
TEST_F(ProjectDatabaseTest, TheProtocolDialogAndTheDefaultFontFollowTheSelectedModel)
{
    int32_t offered = 7;
    uint8_t font = 9;
    EXPECT_EQ(Ask(WM_PDB_OFFERS_PROTOCOL_SETTINGS, 0, &offered), 1);
    EXPECT_EQ(offered, 0) << "no model selected yet";
    EXPECT_EQ(Ask(WM_PDB_GET_DEFAULT_FONT_NUMBER, 0, &font), 0);
    EXPECT_EQ(font, 9);
    ProjectSettings settings;
    settings.m_ModelCode = 48;
    // Selecting the project is what changes both answers; neither of the two requests takes a
    // model itself.
    ASSERT_EQ(AskWith(WM_PDB_SELECT_PROJECT_MODEL, nullptr, &settings), 1);
    EXPECT_EQ(Ask(WM_PDB_OFFERS_PROTOCOL_SETTINGS, 0, &offered), 1);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(Ask(WM_PDB_GET_DEFAULT_FONT_NUMBER, 0, &font), 1);
    EXPECT_EQ(font, 1);
    EXPECT_EQ(Ask(WM_PDB_GET_DEFAULT_FONT_NUMBER, 0, nullptr), 0);
}

// The target-address list's limit: none without a model, left as the caller set it.
TEST_F(ProjectDatabaseTest, AnswersTheTargetLimitOfTheModel)
{
    int limit = 7;
    EXPECT_EQ(Ask(WM_PDB_GET_TARGET_LIMIT, 0, &limit), 0);
    EXPECT_EQ(limit, 7);
    Ask(WM_PDB_SET_MODEL, 52, nullptr);
    EXPECT_EQ(Ask(WM_PDB_GET_TARGET_LIMIT, 0, &limit), 1);
    EXPECT_EQ(limit, 16);
    // Leaves the database without a model again, as it was at the start of the test.
    Ask(WM_PDB_SET_DEFAULT_MODEL, MODEL_NONE, nullptr);
}
// Each series' models offer their own host types: the older series' "VU DURU" is known to their
// models (and without a model) and refused, with nothing filled, for the newer series' models; a host
// type of every series answers everywhere.
TEST_F(ProjectDatabaseTest, EachSeriesModelsOfferTheirOwnHostTypes)
{
    // Covers the five older series with one model each, two of the newer ones, and the state
    // without a model, in which host types of the older series are still known.
    const struct
    {
        int32_t model;
        bool offersDuru;
    } models[] = {{13, true}, {15, true}, {19, true}, {21, true}, {23, true},
                  {38, false}, {52, false}, {MODEL_NONE, true}};
    CString duru("VU DURU");
    CString modbus("MODBUS RTU");
    for (const auto& m : models)
    {
        ASSERT_EQ(Ask(WM_PDB_SET_MODEL, static_cast<WPARAM>(m.model), nullptr), 1) << m.model;
        // One expectation for all requests that take a host type: they must agree on whether it is
        // known, or a page would show a protocol that another one refuses.
        const LRESULT offered = m.offersDuru ? 1 : 0;
        int32_t mode = -1;
        EXPECT_EQ(AskWith(WM_PDB_GET_CONNECTION_MODE, &duru, &mode), offered) << m.model;
        // 0 is the mode written for a known host type and -1 the caller's preset, so a refused
        // request is seen to have filled nothing.
        EXPECT_EQ(mode, m.offersDuru ? 0 : -1) << m.model;
        int32_t kind = -1;
        EXPECT_EQ(AskWith(WM_PDB_GET_HOST_KIND, &duru, &kind), offered) << m.model;
        EXPECT_EQ(kind, m.offersDuru ? 0 : -1) << m.model;
        CString text = "kept";
        EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_TEXT, &duru, &text), offered) << m.model;
        EXPECT_EQ(text.Find(';') >= 0, m.offersDuru) << m.model << ": list 1302 offered by the text";
        uint8_t modelByte = 0;
        EXPECT_EQ(AskWith(WM_PDB_GET_PROTOCOL_MODEL_BYTE, &duru, &modelByte), offered) << m.model;
        // The protocol check looks for a model in the record and refuses MODEL_NONE, as an earlier
        // test shows. Without a model it would fail for MODBUS RTU too and say nothing about the
        // series.
        if (m.model != MODEL_NONE)
        {
            ProjectOpenRecord project;
            project.m_ModelCode = m.model;
            EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &duru, &project), offered) << m.model;
            EXPECT_EQ(AskWith(WM_PDB_CHECK_HOST_PROTOCOL, &modbus, &project), 1) << m.model;
        }
        // A host type common to the series is asked for last, with each model, to show that the
        // refusals above are due to the host type and not to the model.
        EXPECT_EQ(AskWith(WM_PDB_GET_HOST_KIND, &modbus, &kind), 1) << m.model;
        EXPECT_EQ(AskWith(WM_PDB_GET_CONNECTION_MODE, &modbus, &mode), 1) << m.model;
    }
}

} // namespace ProjectDatabaseTests
