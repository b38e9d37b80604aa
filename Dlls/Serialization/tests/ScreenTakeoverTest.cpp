// Screen files taken over through the installed format-4.70 serializer's slot, with the current
// serializer in its slot as a service window over scripted documents: a folder's popups before its base
// screens, each loaded and stored again inside the device manager's project-copy scope and the screen
// objects' lock, then handed to the project manager; one template copied into the project folder. A
// screen that does not load or store is not taken over, and the project folder stays as it was.
#include "ServiceWindowFixture.h"

#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "TempFolder.h"

namespace ScreenTakeoverTests
{
// One row of the list sent to the project manager, with its own copies of the texts, so that it
// can be compared after the request has returned.
struct ListedScreen
{
    std::string path;
    std::string name;
    int32_t kind;
    int32_t number;
    uint32_t group;
    bool operator==(const ListedScreen& other) const
    {
        return path == other.path && name == other.name && kind == other.kind && number == other.number &&
               group == other.group;
    }
};
// Lets a failed comparison print the fields of a row. It has to stay in the namespace of
// ListedScreen for the test library to find it.
std::ostream& operator<<(std::ostream& out, const ListedScreen& screen)
{
    return out << screen.path << " " << screen.name << " kind " << screen.kind << " number " << screen.number
               << " group " << screen.group;
}

// The project database, the project manager and the screen objects are windows scripted here,
// while the device manager is a component of the base fixture. The scripts read the members when a
// message arrives, so a test can change an answer between two requests.
class ScreenTakeoverTest : public ServiceWindowFixture
{
protected:
    ScreenTakeoverTest()
        : ServiceWindowFixture(SevaCurrentBuild()),
          m_database(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  auto* text = reinterpret_cast<CString*>(lParam);
                  // The extension and the kind's letter are what the screen file names in these
                  // tests are made of: kind 1 gives names like P0003.scr, any other kind names
                  // like B0012.scr. With m_templateKnown off, the request for the template folder
                  // falls through to 0 and the text is left alone.
                  if (message == WM_PDB_GET_SCREEN_EXTENSION)
                      *text = "scr";
                  else if (message == WM_PDB_GET_KIND_TEXT)
                      *text = wParam == 1 ? "P" : "B";
                  else if (message == WM_PDB_GET_TEMPLATE_FOLDER && m_templateKnown)
                      *text = m_templates.Path().c_str();
                  else
                      return 0;
                  return 1;
              }),
          m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // Each pop hands out the next group number, so two screens taken over in one
                  // request get 40 and 41 in the order they were handled.
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
                  else if (message == WM_PM_POP_PENDING_SCREEN)
                      *reinterpret_cast<int32_t*>(lParam) = m_nextGroup++;
                  else if (message == WM_PM_ADD_SCREENS)
                      return AddScreens(*reinterpret_cast<CScreenIndexRecord*>(lParam));
                  else
                      return 0;
                  return 1;
              }),
          m_objects(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The wParam of a notification is a record's address, which differs from run to
                  // run. It is logged as 0 so that a test can compare the whole log with fixed
                  // values.
                  m_log.push_back(
                      {SLOT_SCREEN_ENTITIES, message, message == WM_SE_NOTIFY_OBJECT ? 0 : wParam});
                  if (message != WM_SE_NOTIFY_OBJECT)
                      return 1;
                  auto& statistics = *reinterpret_cast<ObjectListsRecord*>(lParam);
                  // The size and the group are noted during the message, while the caller's
                  // records are at hand. The outside count of 2 is written back into the caller's
                  // statistics, where the template test looks for it.
                  m_notifiedSizes.push_back({statistics.ScreenWidth(), statistics.ScreenHeight()});
                  m_notifiedGroups.push_back(reinterpret_cast<ScreenObjectRecord*>(wParam)->m_Operation);
                  statistics.OutsideCount() = 2;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_objects.Handle());
        AddComponent(SLOT_DEVICE_MANAGER);
        // A stored screen counts as stored once the components told of it agree.
        Answer(SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS, 1);
    }
    void SetUp() override
    {
        // A failed check here keeps the test body from running, but TearDown still runs, which is
        // why it tests the handle before freeing it.
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        ASSERT_NE(m_version470, nullptr);
    }
    void TearDown() override
    {
        if (m_version470 != nullptr)
            AfxFreeLibrary(m_version470);
    }
    LRESULT AddScreens(const CScreenIndexRecord& screens)
    {
        // A row is opened for every request, even one without screens. That lets a test tell an
        // empty list that was sent from no list at all.
        m_listed.emplace_back();
        for (int i = 0; i < screens.GetCount(); ++i)
        {
            const ScreenFileRequest& screen = *screens.GetScreen(i);
            // The owner key of the request is what the tests compare as the group number.
            m_listed.back().push_back({static_cast<LPCSTR>(screen.m_FilePath),
                                       static_cast<LPCSTR>(screen.m_FileName), screen.m_ScreenKind,
                                       screen.m_ScreenNumber, screen.m_OwnerKey});
        }
        return m_addAnswer;
    }
    static LRESULT Send470(UINT request, WPARAM wParam, const void* lParam)
    {
        // The pointer crosses as a plain integer, so its type is not checked. Both requests sent
        // in these tests pass a CString here.
        return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    // The device manager's and screen objects' requests around the loads and stores, in order.
    std::vector<LoggedRequest> Brackets() const
    {
        // Keeps the order of the shared log, so the result shows how the requests to the two slots
        // interleave. Requests of other slots, and other messages of these two, are left out.
        std::vector<LoggedRequest> brackets;
        for (const LoggedRequest& request : m_log)
        {
            const bool scope = request.slot == SLOT_DEVICE_MANAGER &&
                               (request.message == WM_DM_ENTER_SCOPE || request.message == WM_DM_LEAVE_SCOPE);
            const bool objects = request.slot == SLOT_SCREEN_ENTITIES &&
                                 (request.message == WM_SE_LOCK || request.message == WM_SE_UNLOCK ||
                                  request.message == WM_SE_NOTIFY_OBJECT);
            if (scope || objects)
                brackets.push_back(request);
        }
        return brackets;
    }

    // The folders and answers are declared before the windows whose scripts use them, so they are
    // built first and destroyed last.
    TempFolder m_project;
    TempFolder m_templates;
    bool m_templateKnown = true;
    int32_t m_nextGroup = 40;
    // Given back as the project manager's answer, so a test can follow it through to the answer of
    // the import request.
    LRESULT m_addAnswer = 1;
    std::vector<std::vector<ListedScreen>> m_listed;
    std::vector<std::pair<uint32_t, uint32_t>> m_notifiedSizes;
    std::vector<uint32_t> m_notifiedGroups;
    RecordingWindow m_database;
    RecordingWindow m_projects;
    RecordingWindow m_objects;
    HINSTANCE m_version470 = nullptr;
};

TEST_F(ScreenTakeoverTest, AFoldersPopupsComeBeforeItsBaseScreensAndAllGoToTheProjectManager)
{
    // The base screen is written first and its name also sorts first, so the expected order cannot
    // come about from either. The text file must not show up in the list.
    m_project.Write("B0012.scr", "base");
    m_project.Write("P0003.scr", "popup");
    m_project.Write("Notes.txt", "not a screen");
    const std::string folder = m_project.Path();
    // The folder is given once with its closing separator and once without it, and the same full
    // paths are expected from both.
    for (const std::string& given : {folder, folder.substr(0, folder.size() - 1)})
    {
        m_listed.clear();
        // The group numbers start again for the second pass, so one expected list fits both.
        m_nextGroup = 40;
        m_addAnswer = 7;
        const CString text = given.c_str();
        EXPECT_EQ(Send470(WM_SER_IMPORT_SCREEN_FILES, 0, &text), 7) << "the project manager's answer";
        ASSERT_EQ(m_listed.size(), 1u);
        // Kind and number follow from the file name: P0003.scr is kind 1 with number 3, B0012.scr
        // kind 0 with number 12. The groups 40 and 41 follow the order of handling, popup first.
        const std::vector<ListedScreen> expected = {{folder + "P0003.scr", "P0003.scr", 1, 3, 40},
                                                    {folder + "B0012.scr", "B0012.scr", 0, 12, 41}};
        EXPECT_EQ(m_listed[0], expected) << given;
    }
    // The calls are not cleared between the passes, so two folders of two screens with three calls
    // each make twelve. The notified groups below add up over both passes in the same way.
    EXPECT_EQ(s_document.calls, (std::vector<std::string>{
                                    "Load", "HandOverObjects", "Save", "Load", "HandOverObjects", "Save",
                                    "Load", "HandOverObjects", "Save", "Load", "HandOverObjects", "Save"}));
    EXPECT_EQ(m_notifiedGroups, (std::vector<uint32_t>{40, 41, 40, 41}));
}

TEST_F(ScreenTakeoverTest, EachScreenIsStoredAgainInsideTheCopyScopeAndTheLock)
{
    m_project.Write("P0001.scr", "popup");
    const CString folder = m_project.Path().c_str();
    ASSERT_EQ(Send470(WM_SER_IMPORT_SCREEN_FILES, 0, &folder), 1);
    // The order is not a plain nesting: the copy scope is entered before the lock and also left
    // before the unlock. The notification comes last, when both have been given up.
    const std::vector<LoggedRequest> expected = {
        {SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_PROJECT_COPY},
        {SLOT_SCREEN_ENTITIES, WM_SE_LOCK, 2},
        {SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, 7}, // the current serializer's load hands the objects over
        {SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, 7},
        {SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY},
        {SLOT_SCREEN_ENTITIES, WM_SE_UNLOCK, 2},
        {SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT, 0},
    };
    EXPECT_EQ(Brackets(), expected);
}

TEST_F(ScreenTakeoverTest, AnEmptyFolderStillAddsAnEmptyListAndNoFolderTextAddsNothing)
{
    // No test file was written to the template folder here, so it serves as the empty one.
    const CString empty = m_templates.Path().c_str();
    EXPECT_EQ(Send470(WM_SER_IMPORT_SCREEN_FILES, 0, &empty), 1);
    ASSERT_EQ(m_listed.size(), 1u);
    EXPECT_TRUE(m_listed[0].empty());
    const CString none;
    EXPECT_EQ(Send470(WM_SER_IMPORT_SCREEN_FILES, 0, &none), 0);
    // The count has not grown, so the second request never reached the project manager.
    EXPECT_EQ(m_listed.size(), 1u);
}

// A screen that did not load is not stored over its file, and neither it nor one that did not store is
// listed: the request answers 0 and the screens that did convert still reach the list.
TEST_F(ScreenTakeoverTest, AScreenThatDoesNotLoadOrStoreIsNotTakenOver)
{
    const struct
    {
        const char* label;
        int loadAnswer;
        int saveAnswer;
        std::vector<std::string> calls;
    } cases[] = {
        {"not loaded", 0, 1, {"Load"}},
        {"not stored", 1, 0, {"Load", "HandOverObjects", "Save"}},
    };
    m_project.Write("B0004.scr", "base");
    const CString folder = m_project.Path().c_str();
    for (const auto& test : cases)
    {
        // All cases run in one fixture, so the list and the calls of the previous case have to be
        // cleared. m_notifiedGroups is not cleared, as no case may add to it.
        m_listed.clear();
        s_document.calls.clear();
        s_document.loadAnswer = test.loadAnswer;
        s_document.saveAnswer = test.saveAnswer;
        // The project manager still answers 1 for the list it is sent, so the 0 shows that one
        // failed screen decides the answer.
        EXPECT_EQ(Send470(WM_SER_IMPORT_SCREEN_FILES, 0, &folder), 0) << test.label;
        ASSERT_EQ(m_listed.size(), 1u) << test.label;
        EXPECT_TRUE(m_listed[0].empty()) << test.label;
        // The calls show how far each case went: a failed load ends after Load, while a failed
        // store has gone through all three steps.
        EXPECT_EQ(s_document.calls, test.calls) << test.label;
        EXPECT_TRUE(m_notifiedGroups.empty()) << test.label;
        EXPECT_EQ(TempFolder::Read(m_project.File("B0004.scr")), "base") << test.label;
    }
}

TEST_F(ScreenTakeoverTest, ATemplateReplacesAFileOfItsNameAndIsTakenOver)
{
    // The two files share a name but differ in content, so the text read back shows which one is
    // in the project folder.
    m_templates.Write("P0005.scr", "template");
    m_project.Write("P0005.scr", "stale");
    ScreenFileRequest record;
    record.m_ScreenKind = 1;
    record.m_Width = 320;
    record.m_Height = 240;
    const CString name = "P0005.scr";
    ASSERT_EQ(Send470(WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&record), &name), 1);
    EXPECT_EQ(TempFolder::Read(m_project.File("P0005.scr")), "template");
    EXPECT_STREQ(record.m_FilePath, m_project.File("P0005.scr").c_str());
    // The test gives the record no number, so the 5 comes from the name P0005.scr.
    EXPECT_EQ(record.m_ScreenNumber, 5);
    ASSERT_EQ(m_notifiedSizes.size(), 1u);
    // The size set in the record above has travelled to the screen objects with the notification.
    EXPECT_EQ(m_notifiedSizes[0], (std::pair<uint32_t, uint32_t>{320, 240}));
    EXPECT_EQ(record.m_ObjectLists.OutsideCount(), 2u) << "the objects' counts become the screen's";
    EXPECT_EQ(s_document.calls, (std::vector<std::string>{"Load", "HandOverObjects", "Save"}));
    EXPECT_EQ(TempFolder::Read(m_project.File("P0005.scr.old")), "") << "nothing is left beside it";
}

TEST_F(ScreenTakeoverTest, ATemplateThatIsNotTakenOverLeavesTheProjectFolderAndTheRecordAsTheyWere)
{
    // P0006 exists in both folders, P0007 only among the templates and P0008 in neither, which
    // gives the cases below their different starting points.
    m_templates.Write("P0006.scr", "template");
    m_templates.Write("P0007.scr", "template");
    m_project.Write("P0006.scr", "own screen");
    const struct
    {
        const char* label;
        const char* file;
        bool templateKnown;
        int loadAnswer;
        int saveAnswer;
        const char* left; // the project folder's file afterwards
    } cases[] = {
        {"not loaded over a file of its name", "P0006.scr", true, 0, 1, "own screen"},
        {"not stored over a file of its name", "P0006.scr", true, 1, 0, "own screen"},
        {"not loaded", "P0007.scr", true, 0, 1, ""},
        {"no such template", "P0008.scr", true, 1, 1, ""},
        {"no template folder", "P0007.scr", false, 1, 1, ""},
    };
    for (const auto& test : cases)
    {
        // All three settings are assigned on every pass, so no case inherits the failure of the
        // one before it.
        m_templateKnown = test.templateKnown;
        s_document.loadAnswer = test.loadAnswer;
        s_document.saveAnswer = test.saveAnswer;
        ScreenFileRequest record;
        record.m_ScreenKind = 1;
        // The number 99 and the path "before" are values that a takeover would replace, as
        // P0006.scr would give number 6. Finding them afterwards shows that the record was not
        // written to.
        record.m_ScreenNumber = 99;
        record.m_FilePath = "before";
        const CString name = test.file;
        EXPECT_EQ(Send470(WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&record), &name), 0)
            << test.label;
        EXPECT_EQ(TempFolder::Read(m_project.File(test.file)), test.left) << test.label;
        EXPECT_STREQ(record.m_FilePath, "before") << test.label;
        EXPECT_EQ(record.m_ScreenNumber, 99) << test.label;
    }
    // Checked once after the loop, this covers all five cases: none of them got as far as telling
    // the screen objects.
    EXPECT_TRUE(m_notifiedSizes.empty());
}
} // namespace ScreenTakeoverTests
