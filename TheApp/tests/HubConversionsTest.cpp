// The hub's conversions, project closing, series libraries and shared flags, sent as messages to
// SLOT_HUB with stand-in components for the core, the project manager and the serializer.
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "HubTestFixture.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "InstallationFolder.h"
#include "TempFolder.h"

namespace
{
// A port entry as the core's library makes it: its copies are the copier's own LinkSetting1.
struct CoreMadePort : LinkSetting1
{
};

// What a conversion step found in a record's first port entry: 1 for a copy of the core's entry that
// is no longer the core's own object, 0 for anything else.
int HoldsOwnCopyOfCorePort(const ProjectSettings& record)
{
    // A record without ports counts as 0, so an empty list cannot pass for a good copy.
    if (record.m_Links.m_Links.GetSize() == 0)
        return 0;
    const LinkSetting* port = record.m_Links.m_Links.GetAt(0);
    // This cast also succeeds for the core's own entry, because CoreMadePort derives from
    // LinkSetting1; the second cast tells the two apart. A core entry gives 0, and a plain copy
    // gives 1 if it still carries the 7 that the fake core stored.
    const auto* serial = dynamic_cast<const LinkSetting1*>(port);
    const bool coreMade = dynamic_cast<const CoreMadePort*>(port) != nullptr;
    return serial != nullptr && !coreMade && serial->Function() == 7 ? 1 : 0;
}

// The application's side of a conversion: records the closes and opens, answers as told.
class FakeConversionHost : public ConversionHost
{
public:
    int CloseCurrentProject(int questionText) override
    {
        // Closes are recorded even when the answer refuses them, so a test can see that the
        // question was asked.
        m_closeTexts.push_back(questionText);
        Note("close " + std::to_string(questionText));
        return m_closeAnswer;
    }
    int OpenConvertedProject(ProjectOpenRecord& record) override
    {
        // Examined during the call, when it matters whose objects the record holds; looking at it
        // after the conversion would say nothing about this moment.
        m_openedOwnPorts.push_back(HoldsOwnCopyOfCorePort(record));
        m_openedFolders.push_back(std::string(record.m_ProjectFolder));
        m_openedProtocols.push_back(std::string(record.m_ProtocolName));
        Note("open");
        return m_openAnswer;
    }
    void AnnounceTagFiles(const ProjectOpenRecord&) override
    {
        ++m_announcements;
        Note("announce");
    }
    // Does nothing without a journal, so the simpler tests can use this host without providing
    // one.
    void Note(const std::string& step)
    {
        if (m_journal != nullptr)
            m_journal->push_back(step);
    }

    // Not owned. The sequence fixture points it at the list its fake components write to, so that
    // the steps of the application and of the components stand in one common order.
    std::vector<std::string>* m_journal = nullptr;

    // The answers default to success; a test sets them before it sends the request.
    int m_closeAnswer = 1;
    int m_openAnswer = 1;
    std::vector<int> m_closeTexts;
    std::vector<std::string> m_openedFolders;
    std::vector<std::string> m_openedProtocols;
    std::vector<int> m_openedOwnPorts; // HoldsOwnCopyOfCorePort of each opened record
    int m_announcements = 0;
};

// Puts the fake application behind the hub's conversions. The other slots stay empty unless a test
// or a derived fixture places fake components there.
class HubConversionsTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        m_hub.GetConversions().SetConversionHost(&m_app);
    }

    int32_t Flag(UINT message)
    {
        // Differs from the 0 and 1 the flags report, so a request that answers without writing the
        // value cannot pass for a cleared or a set flag.
        int32_t value = -7;
        EXPECT_NE(0, Send(message, 0, reinterpret_cast<LPARAM>(&value)));
        return value;
    }

    FakeConversionHost m_app;
};

TEST_F(HubConversionsTest, OneShotFlagReportsAZeroOnce)
{
    // The flag reads 1 before anything is set. Taking the 0 puts it back to 1, so a second reader
    // no longer sees it.
    EXPECT_EQ(1, Flag(WM_HUB_TAKE_ONE_SHOT_FLAG));
    int32_t zero = 0;
    EXPECT_NE(0, Send(WM_HUB_SET_ONE_SHOT_FLAG, 0, reinterpret_cast<LPARAM>(&zero)));
    EXPECT_EQ(0, Flag(WM_HUB_TAKE_ONE_SHOT_FLAG));
    EXPECT_EQ(1, Flag(WM_HUB_TAKE_ONE_SHOT_FLAG));
}

TEST_F(HubConversionsTest, ExternalRequestCodeIsFilledAndAnswered)
{
    // The code arrives twice, in the caller's variable and as the answer itself, and both have to
    // be 26.
    m_host.SetExternalRequestCode(26);
    int32_t code = 0;
    EXPECT_EQ(26, Send(WM_HUB_GET_EXTERNAL_REQUEST, 0, reinterpret_cast<LPARAM>(&code)));
    EXPECT_EQ(26, code);
}

TEST_F(HubConversionsTest, CloseProjectPassesTheQuestionTextAndAnswersTheClose)
{
    // The first close is refused and the second allowed, so the hub has to pass on the host's
    // answer, not one of its own.
    m_app.m_closeAnswer = 0;
    EXPECT_EQ(0, Send(WM_HUB_CLOSE_PROJECT, 105));
    m_app.m_closeAnswer = 1;
    EXPECT_EQ(1, Send(WM_HUB_CLOSE_PROJECT, 7));
    EXPECT_EQ((std::vector<int>{105, 7}), m_app.m_closeTexts);
}

TEST_F(HubConversionsTest, ForwardToSlot5AnswersZeroWithoutASerializerAndPassesLParamOnToOne)
{
    // Sent before the fake serializer exists, while the slot is still empty; the same request is
    // repeated once the slot is filled.
    EXPECT_EQ(0, Send(WM_HUB_FORWARD_TO_SLOT5, 0, 1234));
    LPARAM seen = 0;
    FakeComponent serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER,
                             [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 seen = lParam;
                                 // Answers 5 to message 1039 and 0 to others, so the 5 below
                                 // proves both that the request arrived and under which number.
                                 return message == 1039 ? 5 : 0;
                             });
    EXPECT_EQ(5, Send(WM_HUB_FORWARD_TO_SLOT5, 0, 1234));
    EXPECT_EQ(1234, seen);
}

// No series library is installed next to the tests: every load leaves its handle null.
TEST_F(HubConversionsTest, SeriesLibrariesOfAMissingSeriesLeaveTheSetIncomplete)
{
    struct Case
    {
        int32_t model;
        LRESULT loadAnswer;
    };
    for (const Case& c : {Case{99, 0}, Case{38, 0}, Case{52, 0}})
    {
        ProjectOpenRecord record;
        record.m_ModelCode = c.model;
        EXPECT_EQ(c.loadAnswer, Send(WM_HUB_LOAD_SERIES_LIBRARIES, 0, reinterpret_cast<LPARAM>(&record)))
            << c.model;
        SeriesLibrarySet set;
        // Filled with ones beforehand, so the zeros checked below must have been written by the
        // hub and cannot be left from an untouched set.
        set.m_Libraries.fill(0xFFFFFFFF);
        EXPECT_EQ(0, Send(WM_HUB_GET_SERIES_LIBRARIES, 0, reinterpret_cast<LPARAM>(&set))) << c.model;
        for (uint32_t handle : set.m_Libraries)
            EXPECT_EQ(0u, handle) << c.model;
        // Freeing answers 1 even though nothing was loaded, so a caller may free after a failed
        // load.
        EXPECT_EQ(1, Send(WM_HUB_FREE_SERIES_LIBRARIES, 0, 0)) << c.model;
    }
}

// A core and project manager that answer every conversion request with 1 and report the folders.
class HubConversionSequenceTest : public HubConversionsTest
{
protected:
    void SetUp() override
    {
        HubConversionsTest::SetUp();
        // The application and the components now write to the same list, which the sequence tests
        // compare as a whole.
        m_app.m_journal = &m_journal;
    }

    LRESULT Core(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Each request is noted before it is handled, so refused ones appear in the journal too.
        m_coreMessages.push_back(message);
        m_journal.push_back("core " + std::to_string(message));
        if (message == WM_CORE_GET_PROJECT_SETTINGS || message == WM_CORE_UPDATE_PROJECT_SETTINGS)
        {
            // wParam carries the new project's record and lParam the open project's. Both requests
            // fill them alike, which serves conversions with and without a caller's record.
            reinterpret_cast<ProjectOpenRecord*>(wParam)->m_ProjectFolder = m_newFolder.c_str();
            reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ProjectFolder = m_oldFolder.c_str();
            // the protocol chosen in the converted project's settings, and the open project's
            reinterpret_cast<ProjectOpenRecord*>(wParam)->m_ProtocolName = m_newProtocol.c_str();
            reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ProtocolName = m_oldProtocol.c_str();
            // Gives each record one port made as CoreMadePort, with 7 as a recognizable content.
            // HoldsOwnCopyOfCorePort later looks for exactly this 7 in an entry that is no longer
            // a CoreMadePort.
            for (LPARAM record : {static_cast<LPARAM>(wParam), lParam})
            {
                reinterpret_cast<ProjectOpenRecord*>(record)
                    ->m_Links.m_Links.AddNew<CoreMadePort>()
                    ->Function() = 7;
            }
            // The flags are read in the middle of the conversion, because they are 0 again by the
            // time its answer reaches the test.
            int32_t active = 0;
            Send(WM_HUB_GET_CONVERSION_ACTIVE, 0, reinterpret_cast<LPARAM>(&active));
            m_conversionActive = active;
            Send(WM_HUB_GET_COPY_CONVERSION_ACTIVE, 0, reinterpret_cast<LPARAM>(&active));
            m_copyConversionActive = active;
        }
        // Counts the saves and fails from the chosen one on: with 2, the first save gives 1 >= 2
        // and succeeds, the second gives 2 >= 2 and fails. The default of 1000 lets these tests'
        // saves pass.
        if (message == WM_CORE_SAVE_PROJECT)
            return ++m_saves >= m_failingSave ? 0 : 1;
        // Names the target serializer relative to the program folder. Until InstallSerializer
        // changes it, the name leads to no file, so the load fails.
        if (message == WM_CORE_LOAD_SERIALIZER)
            reinterpret_cast<LibraryListMap*>(lParam)->SetAt(SLOT_CURRENT_SERIALIZER, m_serializer.c_str());
        return 1;
    }

    TempFolder m_temp;
    // Both folders are built from m_temp and therefore have to be declared after it. Neither
    // exists on disk until a test or the hub makes it.
    std::string m_oldFolder = m_temp.Path() + "old\\";
    std::string m_newFolder = m_temp.Path() + "new\\";
    std::string m_serializer = "Series\\Missing.dll";
    std::string m_oldProtocol = "MODBUS TCP";
    std::string m_newProtocol = "Ethernet/IP(Logix Native Tag)";
    int m_saves = 0;
    int m_failingSave = 1000;
    // Starts at -1, so a conversion that never reached the core can be told from one that ran with
    // the flag at 0.
    int32_t m_conversionActive = -1;
    int32_t m_copyConversionActive = -1;
    std::vector<UINT> m_coreMessages;
    FakeComponent m_core{m_process.Table(), SLOT_CORE, [this](UINT message, WPARAM wParam, LPARAM lParam) {
                             return Core(message, wParam, lParam);
                         }};
    // The project manager notes each request; on the archive requests it notes the two records'
    // folders and whether the target serializer answers in the current owner's slot too.
    LRESULT ProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_journal.push_back("pm " + std::to_string(message));
        // The sum runs from 0 to 2; with 2 both the old and the new record hold copies of their
        // own.
        if (message == WM_PM_COMPLETE_MODEL_CONVERSION || message == WM_PM_SYNC_TAG_FILES)
            m_completedOwnPorts.push_back(
                HoldsOwnCopyOfCorePort(*reinterpret_cast<const ProjectOpenRecord*>(wParam)) +
                HoldsOwnCopyOfCorePort(*reinterpret_cast<const ProjectOpenRecord*>(lParam)));
        if (message == WM_PM_COMPLETE_MODEL_CONVERSION || message == WM_PM_COMPLETE_KIND_CONVERSION)
        {
            m_archiveFolders = std::string(reinterpret_cast<ProjectOpenRecord*>(wParam)->m_ProjectFolder) +
                               "|" +
                               std::string(reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ProjectFolder);
            // The slots are compared during the request, since they are empty again after the
            // conversion. The null check is needed because two empty slots would also be equal.
            HWND serializer = GetSlotWindow(SLOT_CURRENT_SERIALIZER);
            m_serializerOwnsCurrentSlot =
                serializer != nullptr && serializer == GetSlotWindow(SLOT_CURRENT_OWNER);
        }
        return 1;
    }
    // The conversion serializer of the test libraries, installed as the target series' serializer.
    void InstallSerializer()
    {
        CreateDirectoryA((ProgramFolder() + "Seva").c_str(), nullptr);
        // Changes the name the fake core hands out, so it has to happen before the conversion is
        // started.
        m_serializer = "Seva\\SevaSerialization.dll";
        ASSERT_TRUE(CopyFileA((TestProgramFolder() + "ConversionSerializer.dll").c_str(),
                              (ProgramFolder() + m_serializer).c_str(), FALSE));
    }
    void MakeOldProject()
    {
        CreateDirectoryA(m_oldFolder.c_str(), nullptr);
        HANDLE file = CreateFileA((m_oldFolder + "Project.dat").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    // Builds the same text that the fakes write to the journal, so expected and noted steps can be
    // compared directly.
    static std::string Step(const char* component, UINT message)
    {
        return std::string(component) + " " + std::to_string(message);
    }

    std::vector<std::string> m_journal;
    std::string m_archiveFolders;
    bool m_serializerOwnsCurrentSlot = false;
    std::vector<int> m_completedOwnPorts; // HoldsOwnCopyOfCorePort of the old and the new record there
    FakeComponent m_projectManager{m_process.Table(), SLOT_PROJECT_MANAGER,
                                   [this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return ProjectManager(message, wParam, lParam); }};
    FakeComponent m_tagEditor{m_process.Table(), SLOT_TAG_EDITOR,
                              [this](UINT message, WPARAM, LPARAM)
                              {
                                  // Noted in the same form as the other components, which shows
                                  // where the tag editor is closed among the conversion's last
                                  // steps.
                                  m_journal.push_back(Step("tag editor", message));
                                  return 1;
                              }};
};

TEST_F(HubConversionSequenceTest, ConversionOpensTheCopyWithTheTargetSerializerAndSavesIt)
{
    InstallSerializer();
    MakeOldProject();
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT));

    // The old project is saved and the target serializer is asked for while the project is still
    // open. Only then is it closed and the copy opened. The second save writes the converted
    // project, before the tag editor is closed and the tag files are announced.
    EXPECT_EQ((std::vector<std::string>{
                  Step("core", WM_CORE_GET_PROJECT_SETTINGS), Step("pm", WM_PM_CLOSE_ALL_SCREENS),
                  Step("core", WM_CORE_SAVE_PROJECT), Step("core", WM_CORE_LOAD_SERIALIZER), "close 105",
                  "open", Step("core", WM_CORE_UPDATE_MAIN_FRAME), Step("pm", WM_PM_COMPLETE_MODEL_CONVERSION),
                  Step("core", WM_CORE_SAVE_PROJECT), Step("tag editor", WM_EXT_CLOSE), "announce"}),
              m_journal);
    EXPECT_EQ(m_oldFolder + "|" + m_newFolder, m_archiveFolders); // old record first, then the new
    EXPECT_TRUE(m_serializerOwnsCurrentSlot);
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_SERIALIZER)); // freed before the save
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_OWNER));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((m_newFolder + "Project.dat").c_str()));
    EXPECT_EQ((std::vector<std::string>{m_newFolder}), m_app.m_openedFolders);
    // The count is back at 0 after success; the test with the missing serializer checks the same
    // for a conversion that stops early.
    EXPECT_EQ(0, Flag(WM_HUB_GET_CONVERSION_ACTIVE));
}

TEST_F(HubConversionSequenceTest, ConversionFromARecordOpensTheArchiveOfTheCallersRecord)
{
    InstallSerializer();
    MakeOldProject();
    ProjectOpenRecord old;
    // The caller's record brings only the target model. Its folder and protocol come from the fake
    // core, as in the other conversions.
    old.m_ConversionModelCode = 52;
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT_KIND, 177, reinterpret_cast<LPARAM>(&old)));

    // Differs from the plain conversion in two places: no main frame update follows the opening,
    // and the project manager gets the completion request for a kind conversion.
    EXPECT_EQ((std::vector<std::string>{
                  Step("core", WM_CORE_GET_PROJECT_SETTINGS), Step("pm", WM_PM_CLOSE_ALL_SCREENS),
                  Step("core", WM_CORE_SAVE_PROJECT), Step("core", WM_CORE_LOAD_SERIALIZER), "close 105",
                  "open", Step("pm", WM_PM_COMPLETE_KIND_CONVERSION), Step("core", WM_CORE_SAVE_PROJECT),
                  Step("tag editor", WM_EXT_CLOSE), "announce"}),
              m_journal);
    EXPECT_EQ(m_oldFolder + "|" + m_newFolder, m_archiveFolders);
    EXPECT_TRUE(m_serializerOwnsCurrentSlot);
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((m_newFolder + "Project.dat").c_str()));
    EXPECT_EQ(0, Flag(WM_HUB_GET_CONVERSION_ACTIVE)); // this sequence leaves the count alone
}

TEST_F(HubConversionSequenceTest, ConversionStopsWhenTheTargetSerializerDoesNotLoad)
{
    // Neither a serializer nor an old project is set up, so the conversion ends at the load of the
    // missing library.
    EXPECT_EQ(0, Send(WM_HUB_CONVERT_PROJECT));
    // These two were noted by the fake core while the conversion ran: the plain conversion raises
    // its own flag and leaves the copy conversion's at 0.
    EXPECT_EQ(1, m_conversionActive);
    EXPECT_EQ(0, m_copyConversionActive);
    EXPECT_EQ(0, Flag(WM_HUB_GET_CONVERSION_ACTIVE));
    // Closed with the application's question text; the new project was never opened.
    EXPECT_EQ((std::vector<int>{105}), m_app.m_closeTexts);
    EXPECT_TRUE(m_app.m_openedFolders.empty());
    EXPECT_EQ(0, m_app.m_announcements);
}

// The copy opens with the host protocol chosen in its settings, not the old project's.
TEST_F(HubConversionSequenceTest, CopyConversionOpensTheNewProjectAndAnnouncesItsTagFiles)
{
    MakeOldProject();
    // No serializer is installed here, and the copy conversion still succeeds, unlike the plain
    // one in the test above.
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT_COPY));
    EXPECT_EQ(1, m_copyConversionActive);
    EXPECT_EQ(0, Flag(WM_HUB_GET_COPY_CONVERSION_ACTIVE));
    EXPECT_EQ((std::vector<std::string>{m_newFolder}), m_app.m_openedFolders);
    // The fake core gives the two records different protocols, so mixing up the records would show
    // here.
    EXPECT_EQ((std::vector<std::string>{m_newProtocol}), m_app.m_openedProtocols);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((m_newFolder + "Project.dat").c_str()));
    EXPECT_EQ(1, m_app.m_announcements);
}

// The core fills the records with settings objects its own library made, and closing the project frees
// that library: the project opens and the project manager completes with copies of the main program's.
TEST_F(HubConversionSequenceTest, TheRecordsHoldTheirOwnCopiesOfTheCoresPortEntriesOnceTheProjectCloses)
{
    InstallSerializer();
    MakeOldProject();
    // Both kinds of conversion run in a row, so each list gets one entry from each; a conversion
    // that passed on the core's own objects would leave a smaller number in its place.
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT));
    EXPECT_EQ(1, Send(WM_HUB_CONVERT_PROJECT_COPY));
    EXPECT_EQ((std::vector<int>{1, 1}), m_app.m_openedOwnPorts);
    EXPECT_EQ((std::vector<int>{2, 2}), m_completedOwnPorts); // the old record's and the new one's
}

TEST_F(HubConversionSequenceTest, AFailedFinalSaveDeletesTheCopyButNeverTheOriginal)
{
    // The old folder is made without a Project.dat; this test cares about which folder survives,
    // not about what was copied.
    CreateDirectoryA(m_oldFolder.c_str(), nullptr);
    m_failingSave = 2; // the save of the old project works, the converted one's fails
    ProjectOpenRecord newRecord;
    EXPECT_EQ(0, Send(WM_HUB_CONVERT_PROJECT_KIND_COPY, 177, reinterpret_cast<LPARAM>(&newRecord)));
    // The request's wParam is found in the caller's record, which shows that the hub works on that
    // record here, not on a copy.
    EXPECT_EQ(177u, newRecord.m_OperationCode);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_newFolder.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_oldFolder.c_str()));

    // A core that left the new record on the old folder: the failed save keeps that folder.
    m_saves = 0;
    m_newFolder = m_oldFolder;
    EXPECT_EQ(0, Send(WM_HUB_CONVERT_PROJECT_KIND_COPY, 0, reinterpret_cast<LPARAM>(&newRecord)));
    // New and old folder are the same now, so deleting the failed copy would take the original
    // project with it.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_oldFolder.c_str()));
    // One announcement for each of the two requests, although both failed.
    EXPECT_EQ(2, m_app.m_announcements);
}
// The record the core is asked to fill for a conversion from the caller's record: the caller's
// copy with the target model, its database text and model text, and the conversion's mark.
TEST_F(HubConversionsTest, ConversionFromARecordAsksTheCoreWithTheTargetModelAndAlwaysEndsWithTheTagEditor)
{
    // Takes a copy of the record during the request, so that it can be examined after the
    // conversion has ended.
    ProjectOpenRecord seen;
    std::vector<UINT> tagEditorMessages;
    FakeComponent database(m_process.Table(), SLOT_PROJECT_DB,
                           [](UINT message, WPARAM model, LPARAM text) -> LRESULT
                           {
                               // Puts the model number into the text, so "model 52" below proves
                               // that the hub asked for the target model and not for the record's
                               // own 38.
                               if (message == WM_PDB_GET_MODEL_DESCRIPTION)
                                   reinterpret_cast<CString*>(text)->Format("model %d",
                                                                            static_cast<int>(model));
                               return 1;
                           });
    FakeComponent core(m_process.Table(), SLOT_CORE,
                       [&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                       {
                           if (message != WM_CORE_GET_PROJECT_SETTINGS)
                               return 1;
                           seen.CopyFrom(*reinterpret_cast<ProjectOpenRecord*>(wParam));
                           return 0; // the core refuses: nothing is closed or opened
                       });
    FakeComponent tagEditor(m_process.Table(), SLOT_TAG_EDITOR,
                            [&](UINT message, WPARAM, LPARAM) -> LRESULT
                            {
                                tagEditorMessages.push_back(message);
                                return 1;
                            });
    ProjectOpenRecord old;
    // Model and target differ, so the checks can tell which of them the hub put into the copy for
    // the core.
    old.m_ModelCode = 38;
    old.m_ConversionModelCode = 52;
    old.m_ConversionTargetText = "Target Type";
    old.m_ProjectName = "Plant";
    EXPECT_EQ(0, Send(WM_HUB_CONVERT_PROJECT_KIND, 177, reinterpret_cast<LPARAM>(&old)));

    EXPECT_EQ(52, seen.m_ModelCode);
    EXPECT_STREQ("model 52", seen.m_DatabaseText);
    EXPECT_STREQ("Target Type", seen.m_ModelTypeText);
    EXPECT_EQ(1u, seen.m_SettingsFetched);
    EXPECT_EQ(177u, seen.m_OperationCode);
    EXPECT_STREQ("Plant", seen.m_ProjectName);
    EXPECT_EQ(38, old.m_ModelCode); // the caller's record stays as it was
    // The core refused before anything was closed, so the application was never asked to close its
    // project.
    EXPECT_TRUE(m_app.m_closeTexts.empty());
    // The tag editor is closed and the tag files are announced even though the conversion came to
    // nothing.
    EXPECT_EQ((std::vector<UINT>{WM_EXT_CLOSE}), tagEditorMessages);
    EXPECT_EQ(1, m_app.m_announcements);
}
// Stand-ins for the series libraries: a harmless library of the build copied under each name into
// the program folder, so that the loads succeed and the handles can be told apart.
class HubSeriesLibrariesTest : public HubConversionsTest
{
protected:
    // Copies the stand-in as <series>\<series><name>.dll for each name.
    void Install(const std::string& series, const std::vector<std::string>& names)
    {
        // For the series "Rask" and the name "DeviceManager" the file becomes
        // Rask\RaskDeviceManager.dll.
        std::string folder = ProgramFolder() + series + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        for (const std::string& name : names)
            ASSERT_TRUE(CopyFileA(StandIn().c_str(), (folder + series + name + ".dll").c_str(), FALSE))
                << name;
    }
    void InstallTriggerConditions()
    {
        CreateDirectoryA((ProgramFolder() + "PLUGINS").c_str(), nullptr);
        // This library lies in PLUGINS and carries no series name, so one installation serves
        // whichever series a test uses.
        ASSERT_TRUE(CopyFileA(StandIn().c_str(), (ProgramFolder() + "PLUGINS\\Trevanth.dll").c_str(), FALSE));
    }
    static std::string StandIn() { return TestProgramFolder() + "ModuleFixtureA.dll"; }
    LRESULT Load(ProjectOpenRecord& record)
    {
        return Send(WM_HUB_LOAD_SERIES_LIBRARIES, 0, reinterpret_cast<LPARAM>(&record));
    }
    LRESULT Get(SeriesLibrarySet& set)
    {
        return Send(WM_HUB_GET_SERIES_LIBRARIES, 0, reinterpret_cast<LPARAM>(&set));
    }
};

TEST_F(HubSeriesLibrariesTest, ASeriesWithoutSoundAndScriptManagersGivesFourHandlesAndAnIncompleteSet)
{
    // Three series libraries and the trigger conditions make the four handles expected below; the
    // sound and script managers are left out.
    Install("Rask", {"DeviceManager", "ProtocolManager", "Serialization"});
    InstallTriggerConditions();
    std::vector<std::string> deviceManagerRequests;
    FakeComponent database(m_process.Table(), SLOT_PROJECT_DB,
                           [](UINT message, WPARAM protocol, LPARAM file) -> LRESULT
                           {
                               // Derives the file from the protocol it is asked about, so
                               // "Logix.def" at the device manager proves that the record's
                               // protocol reached the database.
                               if (message == WM_PDB_GET_DEVICE_DEFINITION_FILE)
                                   *reinterpret_cast<CString*>(file) =
                                       *reinterpret_cast<CString*>(protocol) + ".def";
                               return 1;
                           });
    FakeComponent deviceManager(
        m_process.Table(), SLOT_DEVICE_MANAGER,
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_SET_TAG_PROTOCOL_KIND)
                deviceManagerRequests.push_back("kind " +
                                                std::to_string(*reinterpret_cast<uint32_t*>(lParam)));
            if (message == WM_DM_OPEN)
                deviceManagerRequests.push_back(std::string(*reinterpret_cast<CString*>(lParam)));
            // Differs from the 9 of the protocol manager, so the answer of the load shows which
            // component was asked last.
            return 7;
        });
    // The protocol manager sees an emptied table and fills it with its own entry.
    int entriesSeen = -1;
    FakeComponent protocolManager(m_process.Table(), SLOT_PROTOCOL_MANAGER,
                                  [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                  {
                                      if (message != WM_PROTO_GET_TABLE)
                                          return 0;
                                      auto* table = reinterpret_cast<ProjectArraySetting*>(lParam);
                                      // Counted before the new entry is added, so it tells whether
                                      // the hub emptied the table first.
                                      entriesSeen = table->m_Interfaces.GetSize();
                                      // Named through the plain pointer before the table takes
                                      // ownership; from then on the table frees it.
                                      auto* entry = new CommInterfaceSetting;
                                      entry->m_ProtocolName = "Host link";
                                      table->m_Interfaces.Add(TakeOwnership(entry));
                                      return 9;
                                  });
    ProjectOpenRecord record;
    record.m_ModelCode = 40;
    record.m_ProtocolName = "Logix";
    record.m_TagProtocolKind = 2;
    // Without this entry the table would be empty anyway, and the 0 seen by the protocol manager
    // would prove nothing.
    record.m_ProtocolTable.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>()); // a stale entry
    EXPECT_EQ(9, Load(record)); // the last request's answer: the protocol manager's
    // The tag protocol kind has to reach the device manager before the definition file is opened.
    EXPECT_EQ((std::vector<std::string>{"kind 2", "Logix.def"}), deviceManagerRequests);
    EXPECT_EQ(0, entriesSeen);
    // Has to hold before the entry is read below; a count of 2 would mean that the stale entry had
    // survived.
    ASSERT_EQ(1, record.m_ProtocolTable.m_Interfaces.GetSize());
    EXPECT_STREQ("Host link",
                 static_cast<CommInterfaceSetting*>(record.m_ProtocolTable.m_Interfaces[0])->m_ProtocolName);

    SeriesLibrarySet set;
    // The answer tells whether the set is complete: four of six handles still give 0, but the
    // handles that were loaded are filled in all the same.
    EXPECT_EQ(0, Get(set));
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(0u, set.m_Libraries[i]) << i;
    EXPECT_EQ(0u, set.m_Libraries[4]);
    EXPECT_EQ(0u, set.m_Libraries[5]);

    // With the record passed along, freeing also empties its protocol table, the entry added
    // during the load included.
    EXPECT_EQ(1, Send(WM_HUB_FREE_SERIES_LIBRARIES, 0, reinterpret_cast<LPARAM>(&record)));
    EXPECT_EQ(0, record.m_ProtocolTable.m_Interfaces.GetSize());
    EXPECT_EQ(0, Get(set));
    for (uint32_t handle : set.m_Libraries)
        EXPECT_EQ(0u, handle);
}

TEST_F(HubSeriesLibrariesTest, ASevaModelHoldsAllSixLibraries)
{
    // Five series libraries, and with the trigger conditions below six, so no handle stays null
    // and the set counts as complete.
    Install("Seva", {"DeviceManager", "ProtocolManager", "Serialization", "SoundManager", "ScriptManager"});
    InstallTriggerConditions();
    ProjectOpenRecord record;
    record.m_ModelCode = 54;
    // The answer is not checked, since it comes from component requests and no component is set up
    // here; completeness is asked for separately.
    Load(record);
    SeriesLibrarySet set;
    EXPECT_EQ(1, Get(set));
    // Sent without a record this time: the libraries are freed all the same, as the next request
    // shows.
    EXPECT_EQ(1, Send(WM_HUB_FREE_SERIES_LIBRARIES));
    EXPECT_EQ(0, Get(set));
}
} // namespace
