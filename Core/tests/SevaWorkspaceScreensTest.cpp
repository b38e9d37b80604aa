// The Seva workspace's screen windows as the project manager and the other components open and use
// them: screen documents through the templates of their kind, the active view's and document's
// requests, the main frame's view options, the structure diagram and the workspace settings dialog.
#include <gtest/gtest.h>

#include "CMDIChildWnd.h"
#include "Screens/CScreenDocTemplate.h"
#include "Screens/CSevaBaseScreenChildFrame.h"
#include "Screens/CSevaBaseScreenDoc.h"
#include "Screens/CSevaBaseScreenView.h"
#include "Screens/CSevaLibraryScreenDoc.h"
#include "Frame/CSevaMainFrame.h"
#include "Screens/CSevaScreenView.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Screens/ScreenObjectCache.h"
#include "CoreResources.h"
#include "UserSettings.h"
#include "WorkspaceFixture.h"

namespace
{
// The object the serializer loads into every screen (references up to 100 are the list's markers).
constexpr uint32_t kLoadedObject = 1077;

ScreenFileRequest Screen(uint32_t key, uint32_t kind, int32_t number, const char* name)
{
    ScreenFileRequest record;
    record.m_OwnerKey = key;
    record.ScreenKind() = kind;
    record.ScreenNumber() = number;
    record.ScreenName() = name;
    record.ScreenWidth() = 800;
    record.ScreenHeight() = 600;
    return record;
}

class SevaWorkspaceScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_GET_MAIN_WINDOW && m_frame != nullptr)
                {
                    *reinterpret_cast<HWND*>(lParam) = m_frame->GetSafeHwnd();
                    return 1;
                }
                if (message != WM_HUB_GET_COMMON_TEXT)
                    return 0;
                static const char* const kinds[] = {"Base", "Popup", "Library"};
                if (wParam > 2)
                    return 0;
                TextAt(lParam) = kinds[wParam];
                return 1;
            });
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return AnswerProjectManager(message, wParam, lParam); });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_SCREEN || !m_serializerLoads)
                    return 0;
                reinterpret_cast<ScreenFileRequest*>(lParam)->m_Objects.InsertAt(
                    new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
                return 1;
            });
        m_undo.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_UNDO_CREATE_STACK)
                    m_undoStacks.push_back(static_cast<uint32_t>(lParam));
                return 1;
            });
        m_entities.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        m_host.Register(SLOT_UNDO_REDO, m_undo);
        m_host.Register(SLOT_SCREEN_ENTITIES, m_entities);
        m_host.Register(SLOT_DIALOG_LOADER, m_dialogs);
        m_host.Register(SLOT_ONLINE, m_online);
        m_coreHost.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                LRESULT result = 0;
                m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                return result;
            });
        m_host.Register(SLOT_CORE, m_coreHost);

        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
        AfxGetApp()->m_pMainWnd = m_frame;
        ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
    }
    void TearDown() override
    {
        m_workspace.DeletePreviewDocument();
        delete AfxGetApp()->m_pDocManager;
        AfxGetApp()->m_pDocManager = nullptr;
        AfxGetApp()->m_pMainWnd = nullptr;
        m_frame->DestroyWindow();
        EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
    }

    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_CURRENT_SCREEN_SIZE:
            reinterpret_cast<int32_t*>(lParam)[0] = 640;
            reinterpret_cast<int32_t*>(lParam)[1] = 480;
            return 1;
        case WM_PM_GET_SCREEN_LINKS:
        {
            auto* diagram = reinterpret_cast<StructureDiagramRecord*>(lParam);
            auto* caller = new ScreenNodeRecord;
            caller->m_OwnerKey = 5;
            diagram->m_FirstNodes.Add(caller);
            auto* overlay = new ScreenFileRequest(Screen(5, 0, 12, "Old"));
            diagram->m_Screens.Add(overlay);
            return m_fillsDiagram;
        }
        case WM_PM_FIND_SCREEN:
            m_foundScreen = {static_cast<int32_t>(wParam), static_cast<int32_t>(lParam)};
            return 4711;
        case WM_PM_GET_SCREEN_RECORD:
            if (wParam == 4711)
                reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenName() = "Found";
            return 1;
        }
        return 0;
    }

    LRESULT Ask(UINT message, WPARAM wParam, void* lParam)
    {
        LRESULT result = 0;
        EXPECT_TRUE(
            m_workspace.HandleComponentMessage(message, wParam, reinterpret_cast<LPARAM>(lParam), &result))
            << message;
        return result;
    }

    int ScreenWindowCount() { return m_workspace.CountScreenWindows(); }

    CSevaScreenView* ActiveView() { return dynamic_cast<CSevaScreenView*>(m_frame->GetActiveScreenView()); }

    WorkspaceHost m_host;
    RecordingWindow m_projectManager;
    RecordingWindow m_serializer;
    RecordingWindow m_undo;
    RecordingWindow m_entities;
    RecordingWindow m_dialogs;
    RecordingWindow m_online;
    RecordingWindow m_coreHost;
    CSevaWorkspace m_workspace;
    CSevaMainFrame* m_frame = nullptr;
    bool m_serializerLoads = true;
    LRESULT m_fillsDiagram = 1;
    std::vector<uint32_t> m_undoStacks;
    std::vector<int32_t> m_foundScreen;
};

TEST_F(SevaWorkspaceScreensTest, ANewScreenOpensAWindowOfItsKindOnce)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main (1)");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    auto* document = dynamic_cast<CSevaBaseScreenDoc*>(m_frame->GetActiveScreenDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(ScreenObjectCache::Instance().IsCached(3));
    EXPECT_EQ(m_undoStacks, std::vector<uint32_t>{3});
    EXPECT_EQ(document->GetScreenRecord().ScreenWidth(), 800);

    // The same screen again: refused, and no second window is left behind.
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 0);
    EXPECT_EQ(ScreenWindowCount(), 1);
    EXPECT_EQ(m_undoStacks.size(), 1u);
}

TEST_F(SevaWorkspaceScreensTest, ScreenKindsChooseTheirTemplates)
{
    ScreenFileRequest library = Screen(4, CSevaWorkspace::kLibraryScreenKind, 0, "Lib");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &library), 1);
    EXPECT_NE(dynamic_cast<CSevaLibraryScreenDoc*>(m_frame->GetActiveScreenDocument()), nullptr);
    ScreenFileRequest unknown = Screen(5, 5, 0, "");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &unknown), 0);
    EXPECT_EQ(m_workspace.GetDocTemplate(5), nullptr);
    EXPECT_EQ(ScreenWindowCount(), 1);
}

TEST_F(SevaWorkspaceScreensTest, TitlesNameNumberNameAndKindWithoutParentheses)
{
    auto* document = new CSevaBaseScreenDoc;
    EXPECT_EQ(document->GetScreenRecord().ScreenWidth(), 640) << "a new document asks for the current size";
    EXPECT_EQ(document->GetScreenRecord().ScreenHeight(), 480);
    document->UpdateDetail(FALSE, Screen(1, 0, 7, "Start (main)"));
    EXPECT_STREQ(document->GetTitle(), " 7 Start main [Base]");
    EXPECT_STREQ(document->GetScreenRecord().ScreenName(), "Start main");
    auto* library = new CSevaLibraryScreenDoc;
    library->UpdateDetail(TRUE, Screen(2, 2, 9, "(Parts)"));
    EXPECT_STREQ(library->GetTitle(), "Parts [Library]");
    EXPECT_TRUE(library->IsModified());
    delete document;
    delete library;
}

TEST_F(SevaWorkspaceScreensTest, AStoredScreenLoadsThroughTheSerializerOrLeavesNoWindow)
{
    EditorViewOptions options;
    options.m_Word3 = 0;
    m_frame->SetViewOptions(options);
    ScreenFileRequest screen = Screen(6, CSevaWorkspace::kPopupScreenKind, 2, "Pop");
    screen.m_ZoomFactor = 2.0f;
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &screen), 1);
    m_frame->GetViewOptions(options);
    EXPECT_EQ(options.m_Word3, 1);
    auto* document = dynamic_cast<CDocumentEx*>(m_frame->GetActiveScreenDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetObjectList()->GetItemCount(), 1);
    EXPECT_FLOAT_EQ(document->GetZoom(), 2.0f);
    EXPECT_EQ(document->GetScreenNumber(), 2);

    m_serializerLoads = false;
    ScreenFileRequest missing = Screen(8, CSevaWorkspace::kBaseScreenKind, 4, "Gone");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &missing), 0);
    EXPECT_EQ(ScreenWindowCount(), 1) << "a screen that did not load leaves no empty window";
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(8));
}

TEST_F(SevaWorkspaceScreensTest, TheActiveViewAndDocumentAnswerTheirRequests)
{
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1089, 0, nullptr), 0) << "no active view";
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1064, 0, nullptr), 0);
    int32_t size[2] = {-1, -1};
    EXPECT_EQ(Ask(WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], -1) << "left untouched without a document";

    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &screen), 1);
    auto* document = dynamic_cast<CDocumentEx*>(m_frame->GetActiveScreenDocument());
    document->GetSelection().InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1089, 0, nullptr), 1);
    EXPECT_EQ(document->GetSelection().GetItemCount(), 0);

    EXPECT_EQ(Ask(WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], 800);
    EXPECT_EQ(size[1], 600);
    int32_t state = 9;
    EXPECT_EQ(Ask(WM_CORE_SET_ACTIVE_VIEW_STATE, 0, &state), 1);
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_EQ(ActiveView()->GetUndoState(), 9);

    // The user's delete releases the selected object and takes it out of the screen.
    document->GetSelection().InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1064, 0, nullptr), 1);
    EXPECT_EQ(document->GetObjectList()->GetItemCount(), 0);
    EXPECT_EQ(m_entities.Count(WM_SE_RELEASE_OBJECTS), 1);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 1);
}

TEST_F(SevaWorkspaceScreensTest, TheInputOrderFlagAndTheViewOptionsComeFromTheMainFrame)
{
    EditorViewOptions options;
    options.m_ShowInputOrder = 1;
    options.m_ShowAddresses = 1;
    m_frame->SetViewOptions(options);
    EXPECT_EQ(Ask(WM_CORE_GET_VIEW_FLAG, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_CORE_CLEAR_VIEW_FLAG, 0, nullptr), 1);
    EXPECT_EQ(Ask(WM_CORE_GET_VIEW_FLAG, 0, nullptr), 0);
    EditorViewOptions copy;
    EXPECT_EQ(Ask(WM_CORE_GET_VIEW_OPTIONS, 0, &copy), 1);
    EXPECT_EQ(copy.m_ShowAddresses, 1);
    EXPECT_EQ(copy.m_ShowInputOrder, 0);
}

TEST_F(SevaWorkspaceScreensTest, TheStructureDiagramOpensOnceAndIsForgottenWithItsWindow)
{
    EXPECT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 1);
    HWND frame = nullptr;
    EXPECT_EQ(Ask(WM_CORE_GET_STRUCTURE_DIAGRAM, 0, &frame), 1);
    EXPECT_NE(frame, nullptr);
    EXPECT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 0) << "brought to the top instead";
    EXPECT_EQ(ScreenWindowCount(), 1);

    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(Ask(WM_CORE_GET_STRUCTURE_DIAGRAM, 0, &frame), 0);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(m_workspace.GetDiagramDocument(), nullptr);
}

TEST_F(SevaWorkspaceScreensTest, TheDiagramShowsAScreenAndTakesItsChangedRecord)
{
    ScreenFileRequest shown = Screen(9, 0, 30, "Top");
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 0) << "no diagram open";
    ASSERT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 1);
    m_fillsDiagram = 3;
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 3);
    auto* view = dynamic_cast<CSevaStructureDiagramView*>(m_frame->GetActiveScreenView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRebuildCount(), 0) << "a diagram the project manager did not fill is not rebuilt";
    m_fillsDiagram = 1;
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 1);
    EXPECT_EQ(view->GetRebuildCount(), 1);
    StructureDiagramRecord* diagram = m_workspace.GetDiagramDocument()->GetDiagram();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->m_Root->m_OwnerKey, 9u);

    ScreenFileRequest changed = Screen(5, 0, 12, "");
    EXPECT_EQ(Ask(WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, &changed), 1);
    EXPECT_STREQ(static_cast<ScreenFileRequest*>(diagram->m_Screens.GetAt(0))->ScreenName(), "12");
    changed.ScreenName() = "Alarm";
    Ask(WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, &changed);
    EXPECT_STREQ(static_cast<ScreenFileRequest*>(diagram->m_Screens.GetAt(0))->ScreenName(), "12 Alarm");
    EXPECT_STREQ(static_cast<ScreenNodeRecord*>(diagram->m_FirstNodes.GetAt(0))->ScreenName(), "Alarm");

    ScreenFileRequest project;
    EXPECT_EQ(Ask(WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, &project), 1);
    EXPECT_EQ(m_foundScreen, (std::vector<int32_t>{30, 0}));
    EXPECT_STREQ(project.ScreenName(), "Found");
}

TEST_F(SevaWorkspaceScreensTest, ConfirmedWorkspaceSettingsReachThePanesThatShowThem)
{
    m_dialogs.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 103)
                return 0;
            reinterpret_cast<OrderedIndexSetting*>(lParam)->m_field1 = 0;
            return IDOK;
        });
    EXPECT_EQ(Ask(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
    EXPECT_EQ(m_workspace.UserSettingsRecord().m_OrderedIndex.m_field1, 0u);
    EXPECT_EQ(m_online.Count(1069), 1);
    EXPECT_EQ(m_projectManager.Count(1048), 0) << "the screen list's word did not change";

    m_dialogs.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return IDCANCEL; });
    EXPECT_EQ(Ask(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
    EXPECT_EQ(m_online.Count(1069), 1) << "a cancelled dialog changes nothing";
}

TEST_F(SevaWorkspaceScreensTest, NewTemplatesReplaceTheOldDocumentManagerWithItsWindows)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
    EXPECT_EQ(ScreenWindowCount(), 0);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(3)) << "the closed document gave its screen back";
    EXPECT_NE(m_workspace.GetDocTemplate(CSevaWorkspace::kStructureDiagramKind), nullptr);
}
} // namespace

namespace
{
TEST_F(SevaWorkspaceScreensTest, EditorCommandsWorkOnTheRealMainFrameAndItsActiveScreen)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    constexpr UINT kToggleShowPartName = 25507;
    EXPECT_TRUE(m_workspace.OnCmdMsg(kToggleShowPartName, CN_COMMAND, nullptr, nullptr));
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    EXPECT_EQ(options.m_ShowNames, 1);

    // The preview window disables the main window for as long as it is open.
    constexpr UINT kPreview = 32794;
    EXPECT_TRUE(m_workspace.OnCmdMsg(kPreview, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(::IsWindowEnabled(m_frame->GetSafeHwnd()));
    HWND preview = ::FindWindowA("SevaPreviewFrame", nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(::GetWindow(preview, GW_OWNER), m_frame->GetSafeHwnd());
    ::SendMessageA(preview, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(preview));
    EXPECT_TRUE(::IsWindowEnabled(m_frame->GetSafeHwnd()));
    EXPECT_EQ(ScreenWindowCount(), 1) << "the screen's own window stays";
}

TEST_F(SevaWorkspaceScreensTest, TheScreenFrameEditsItsDocumentsObjectListForOtherComponents)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    HWND frame = nullptr;
    ::SendMessageA(m_frame->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                   reinterpret_cast<LPARAM>(&frame));
    ASSERT_NE(frame, nullptr);
    auto* document = dynamic_cast<CDocumentEx*>(m_frame->GetActiveScreenDocument());
    CObjectGroupList& objects = *document->GetObjectList();
    auto listOf = [](std::initializer_list<uint32_t> references)
    {
        CObjectGroupList list(FALSE);
        list.SetLayout(CScreenDocBase::ListLayout());
        for (uint32_t reference : references)
            list.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
        return list;
    };
    auto send = [frame](UINT message, WPARAM wParam, const void* lParam)
    { return ::SendMessageA(frame, message, wParam, reinterpret_cast<LPARAM>(lParam)); };
    for (UINT message : {WM_CORE_FRAME_GET_SELECTION, WM_CORE_FRAME_REMOVE_OBJECTS,
                         WM_CORE_FRAME_MERGE_OBJECTS, WM_CORE_FRAME_SET_SELECTION})
        EXPECT_EQ(send(message, 0, nullptr), 0) << message;

    // Merged plainly, then as a group: the selection is the merged list, with the group's markers.
    ASSERT_EQ(objects.GetItemCount(), 0) << "a new screen starts empty";
    CObjectGroupList plain = listOf({2001});
    document->SetModifiedFlag(FALSE);
    EXPECT_EQ(send(WM_CORE_FRAME_MERGE_OBJECTS, 1, &plain), 1);
    EXPECT_TRUE(document->IsModified());
    CObjectGroupList grouped = listOf({2002, 2003});
    EXPECT_EQ(send(WM_CORE_FRAME_MERGE_OBJECTS, 0, &grouped), 1);
    EXPECT_EQ(objects.GetObjectCount(), 3);
    EXPECT_EQ(objects.GetItemCount(), 5) << "the two merged last stand in a group";
    CObjectGroupList selection = listOf({});
    EXPECT_EQ(send(WM_CORE_FRAME_GET_SELECTION, 0, &selection), 1);
    EXPECT_EQ(selection.GetItemCount(), 4);
    EXPECT_EQ(selection.GetObjectCount(), 2);
    // A list handed to the frame becomes the selection as it stands; the objects stay, and the main
    // frame's position and size fields take the common rectangle the library measures of it.
    int measuredObjects = 0;
    m_entities.SetScript(
        [&measuredObjects](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SE_GET_COMMON_RECT_2)
                return 1;
            measuredObjects = reinterpret_cast<FigureRecord*>(wParam)->m_Objects.GetObjectCount();
            reinterpret_cast<CommonRectAnswer*>(lParam)->m_Rect = RECT{10, 20, 110, 70};
            return 1;
        });
    CObjectGroupList handed = listOf({2001});
    EXPECT_EQ(send(WM_CORE_FRAME_SET_SELECTION, 0, &handed), 1);
    EXPECT_EQ(document->GetSelection().GetObjectCount(), 1);
    EXPECT_EQ(document->GetSelection().ContainsObject(2001), 1);
    EXPECT_EQ(objects.GetObjectCount(), 3);
    EXPECT_EQ(measuredObjects, 1);
    const SelectionSummary& summary = m_frame->GetSelectionSummary();
    EXPECT_STREQ(summary.FieldText(59395), "10");
    EXPECT_STREQ(summary.FieldText(59398), "50");

    // Replaced objects take the places of the old ones, inside their group too.
    const int groupedAt = objects.IndexOf(2003);
    CObjectGroupList oldObjects = listOf({2001, 2003});
    CObjectGroupList newObjects = listOf({3001, 3003});
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, reinterpret_cast<WPARAM>(&oldObjects), &newObjects), 1);
    EXPECT_EQ(objects.IndexOf(3001), 0);
    EXPECT_EQ(objects.IndexOf(3003), groupedAt);
    EXPECT_EQ(objects.ContainsObject(2001), -1);
    EXPECT_EQ(document->GetSelection().GetObjectCount(), 2);
    CObjectGroupList unknown = listOf({9999});
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, reinterpret_cast<WPARAM>(&unknown), &newObjects), 0);
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, 0, &newObjects), 0);

    // Removing the group's objects takes the emptied group with them and empties the passed list.
    CObjectGroupList removed = listOf({2002, 3003});
    EXPECT_EQ(send(WM_CORE_FRAME_REMOVE_OBJECTS, 0, &removed), 1);
    EXPECT_EQ(removed.GetItemCount(), 0);
    EXPECT_EQ(objects.GetItemCount(), 1);
    EXPECT_EQ(objects.IndexOf(3001), 0);
}

TEST(ScreenSelectionStateTest, TheSelectionsGroupShapeIsTheState)
{
    struct Case
    {
        std::vector<uint32_t> figures;
        std::vector<uint32_t> parts;
        int32_t groupId;
        int state;
    };
    // 100 begins a group, 99 ends it (the screen layout's markers); groupId is the markers' id.
    const Case cases[] = {
        {{}, {}, 0, 0},
        {{5, 6}, {}, 0, 0},
        {{100, 5, 6, 99}, {}, 0, 1},
        {{100, 100, 5, 99, 99}, {}, 0, 1},
        {{}, {100, 7, 99}, 0, 1},
        {{100, 5, 99}, {100, 7, 99}, 3, 2},
        {{100, 5, 99}, {100, 7, 99}, 0, 0},
        {{100, 5, 99, 7}, {}, 0, 0},
        {{100, 5, 99, 100, 6, 99}, {}, 0, 0},
    };
    for (const Case& entry : cases)
    {
        CScreenDocBase document;
        for (uint32_t section : {0u, 1u})
        {
            for (uint32_t reference : section == 0 ? entry.figures : entry.parts)
            {
                int32_t value = reference == 100 || reference == 99 ? entry.groupId : 0;
                document.GetSelection().InsertAt(new CObjectGroupItem(reference, value, ""), section, -1);
            }
        }
        EXPECT_EQ(document.GetSelectionState(), entry.state)
            << entry.figures.size() << " figures, " << entry.parts.size() << " parts, id " << entry.groupId;
        document.GetSelection().RemoveAll();
    }
}
} // namespace

namespace
{
// A screen document whose initialisation fails, and one whose class cannot be made.
class RefusingScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(RefusingScreenDoc)
public:
    BOOL OnNewDocument() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingScreenDoc, CDocument)

class UncreatableScreenDoc : public CDocumentEx
{
    DECLARE_DYNAMIC(UncreatableScreenDoc)
};
IMPLEMENT_DYNAMIC(UncreatableScreenDoc, CDocument)

TEST_F(SevaWorkspaceScreensTest, AScreenTemplateThatCannotOpenLeavesNoWindow)
{
    MessageBoxAnswerer boxes;
    struct Case
    {
        CRuntimeClass* documentClass;
        size_t boxes;
    };
    for (const Case& entry :
         {Case{RUNTIME_CLASS(RefusingScreenDoc), 0}, Case{RUNTIME_CLASS(UncreatableScreenDoc), 1}})
    {
        CScreenDocTemplate screenTemplate(IDR_SEVA_SCREEN, entry.documentClass,
                                          RUNTIME_CLASS(CSevaBaseScreenChildFrame),
                                          RUNTIME_CLASS(CSevaBaseScreenView));
        ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
        EXPECT_EQ(screenTemplate.OpenScreenDocument(nullptr, TRUE, &screen), nullptr);
        EXPECT_EQ(ScreenWindowCount(), 0);
        EXPECT_EQ(screenTemplate.GetFirstDocPosition(), nullptr);
        EXPECT_EQ(boxes.Count(), entry.boxes);
    }
    EXPECT_EQ(boxes.Last().text, "Failed to create empty document.");
}
} // namespace
