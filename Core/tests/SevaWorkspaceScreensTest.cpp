// The Seva workspace's screen windows as the project manager and the other components open and use
// them: screen documents through the templates of their kind, the active view's and document's
// requests, the main frame's view options, the structure diagram and the workspace settings dialog.
#include <gtest/gtest.h>

#include <string>

#include "CCmdUI.h"
#include "CDWordArray.h"
#include "CMDIChildWnd.h"
#include "Screens/CScreenDocTemplate.h"
#include "Screens/CSevaBaseScreenChildFrame.h"
#include "Screens/CSevaPopupScreenChildFrame.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "Screens/CSevaBaseScreenDoc.h"
#include "Screens/CSevaBaseScreenView.h"
#include "Screens/CPreviewScreenFrame.h"
#include "Screens/CSevaLibraryScreenDoc.h"
#include "Frame/CSevaMainFrame.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/CSevaPartRepresentationView.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Screens/CChildFrame.h"
#include "CDocument.h"
#include "MailAccess.h"
#include "OleInit.h"
#include "Screens/CSevaScreenView.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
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
#include "Screens/ScreenDocumentMessages.h"
#include "Screens/ScreenObjectCache.h"
#include "CoreResources.h"
#include "UserSettings.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "WorkspaceFixture.h"

namespace SevaWorkspaceScreensTests
{
// A view that never gets a window.
class WindowlessView : public CView
{
};

// The object the serializer loads into every screen (references up to 100 are the list's markers).
constexpr uint32_t kLoadedObject = 1077;

// Fills only the key, kind, number, name and the fixed 800 by 600 size. Path, zoom, view handle
// and object list keep the record's defaults, so a test that depends on one of those sets it
// itself. Several tests expect 800 and 600 back, so changing the size here changes their
// expectations too.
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

// Runs a real workspace and main frame among recording windows that play the other components. A
// test sends its request straight into the workspace with Ask, the workspace and its windows put
// their own questions to the recording windows, and the scripts answer from the members below. A
// test therefore steers the outcome by assigning a member before it asks.
class SevaWorkspaceScreensTest : public ::testing::Test
{
protected:
    // The order matters: the scripts and registrations come first, so that windows created later
    // find their components; then the resource handle, which the main frame loads from; then the
    // main window, and last the document templates.
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // Extends the host's hub with the main window question and the kind texts. An answer of 0
        // means the question was not taken here.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // m_frame is null until SetUp has made the frame. An earlier question falls
                // through to the next check and gets 0, with the caller's handle untouched.
                if (message == WM_HUB_GET_MAIN_WINDOW && m_frame != nullptr)
                {
                    *reinterpret_cast<HWND*>(lParam) = m_frame->GetSafeHwnd();
                    return 1;
                }
                if (message != WM_HUB_GET_COMMON_TEXT)
                    return 0;
                // Indexed by the screen kind, and the source of the bracketed end of the titles:
                // kind 0 gives [Base], kind 2 gives [Library]. The range check below keeps a
                // higher kind from reading past the array.
                static const char* const kinds[] = {"Base", "Popup", "Library"};
                if (wParam > 2)
                    return 0;
                TextAt(lParam) = kinds[wParam];
                return 1;
            });
        // The scripts capture the fixture and read its members at the time of each message, so a
        // change of m_closeAnswer in the middle of a test counts from the next question on.
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return AnswerProjectManager(message, wParam, lParam); });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The count and the path are copied during the call, because the record's object
                // list is filled for the save and emptied again afterwards; reading it later would
                // show nothing.
                if (message == WM_SER_SAVE_SCREEN)
                {
                    auto* saved = reinterpret_cast<ScreenFileRequest*>(lParam);
                    m_savedObjects = saved->m_Objects.GetObjectCount();
                    m_savedPath = static_cast<LPCSTR>(saved->m_FilePath);
                    return m_saveAnswer;
                }
                // Every other message, and a load while m_serializerLoads is false, gets 0, which
                // the workspace takes as a failed load. A successful load puts exactly one object
                // into section 0, so a stored screen starts with one object and a new one with
                // none.
                if (message != WM_SER_LOAD_SCREEN || !m_serializerLoads)
                    return 0;
                reinterpret_cast<ScreenFileRequest*>(lParam)->m_Objects.InsertAt(
                    new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
                return 1;
            });
        // Keeps the screen key that arrives in lParam for each stack created, and answers 1 to
        // everything, so pushes succeed too. Pushes are counted through the recording window, not
        // here.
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
        // Leads messages sent to the core's window back into the workspace under test, as when a
        // screen frame asks for the grid flag. An unhandled message answers 0 here without
        // complaint, whereas Ask reports it as a failure.
        m_coreHost.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                LRESULT result = 0;
                m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                return result;
            });
        m_host.Register(SLOT_CORE, m_coreHost);
        // The structure diagram's frame loads its tool bar from the resource library.
        m_resources = ::LoadLibraryA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        // Set before LoadFrame, which looks up the resources of IDR_SEVA_FRAME through this
        // handle.
        AfxSetResourceHandle(m_resources);

        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
        // The static functions of CSevaChildFrame and the activated frames find the main frame
        // through this pointer. Tests that exchange it put m_frame back before they end.
        AfxGetApp()->m_pMainWnd = m_frame;
        ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
    }
    // Takes things down in reverse: documents and their windows go while the main frame still
    // stands, then the frame, and the resource library last, because the windows were built from
    // it.
    void TearDown() override
    {
        m_workspace.DeletePreviewDocument();
        m_workspace.DeleteDocumentManager();
        AfxGetApp()->m_pMainWnd = nullptr;
        m_frame->DestroyWindow();
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_resources);
        // Checks every test for a leaked hold: each opened screen must have given its cache entry
        // back once its document is gone.
        EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
    }

    // Plays the project manager. Messages without a case get 0, so a question added to the
    // workspace is refused here until a case is written for it.
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // Records every window announced, in order. A failed open announces twice: first the new
        // frame, then the window the project manager had before, which
        // AFailedOpenTakesItsFrameBackFromTheScreenList reads from the sequence.
        case WM_PM_SET_OPENING_FRAME:
            m_openingFrames.push_back(reinterpret_cast<HWND>(wParam));
            return 1;
        case WM_PM_GET_SCREEN_WINDOW:
            *reinterpret_cast<HWND*>(lParam) = m_keptWindow;
            return 1;
        // 0 refuses the close and keeps the frame, 1 lets it go on.
        case WM_PM_SCREEN_WINDOW_CLOSING:
            return m_closeAnswer;
        case WM_PM_IS_LIBRARY_SCREEN:
            return m_libraryScreen;
        case WM_PM_SAVE_SCREEN_AS_DIALOG:
            *reinterpret_cast<int32_t*>(lParam) = m_savedAsElsewhere;
            return 1;
        // lParam points to two words, width then height. A new document starts with these 640 by
        // 480 until a record with its own size reaches it.
        case WM_PM_GET_CURRENT_SCREEN_SIZE:
            reinterpret_cast<int32_t*>(lParam)[0] = 640;
            reinterpret_cast<int32_t*>(lParam)[1] = 480;
            return 1;
        // Adds one caller and one overlay on every request, whatever m_fillsDiagram says; only the
        // answer differs. Both carry key 5, so a single changed record with that key can be
        // followed through both lists.
        case WM_PM_GET_SCREEN_LINKS:
        {
            auto* diagram = reinterpret_cast<StructureDiagramRecord*>(lParam);
            auto* caller = new StructureDiagramEntry;
            caller->m_OwnerKey = 5;
            diagram->m_Callers.Add(TakeOwnership(caller));
            auto* overlay = new ScreenFileRequest(Screen(5, 0, 12, "Old"));
            diagram->m_Overlays.Add(TakeOwnership(overlay));
            return m_fillsDiagram;
        }
        // The screen's number comes in wParam and its kind in lParam. The answered key 4711 is the
        // one that the record question below knows, which ties the two steps of the lookup
        // together.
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

    // Separates two outcomes: the return value of HandleComponentMessage says whether the
    // workspace knows the message at all, and a false one fails the test; the returned result is
    // the answer itself, where 0 can be a proper refusal.
    LRESULT Ask(UINT message, WPARAM wParam, void* lParam)
    {
        LRESULT result = 0;
        EXPECT_TRUE(
            m_workspace.HandleComponentMessage(message, wParam, reinterpret_cast<LPARAM>(lParam), &result))
            << message;
        return result;
    }

    int ScreenWindowCount() { return m_workspace.CountScreenWindows(); }

    // Null both when no window is active and when the active view is of another class, as with the
    // structure diagram's view.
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
    // Created in SetUp and ended by DestroyWindow in TearDown, without a delete.
    CSevaMainFrame* m_frame = nullptr;
    HMODULE m_resources = nullptr;
    bool m_serializerLoads = true;
    // The answer to the request for the screen's links: with 1 the diagram's view rebuilds its
    // trees, with 3 it leaves them as they are.
    LRESULT m_fillsDiagram = 1;
    std::vector<uint32_t> m_undoStacks;
    // The last screen looked up, as number and then kind.
    std::vector<int32_t> m_foundScreen;
    std::vector<HWND> m_openingFrames; // the windows the project manager was told to keep
    HWND m_keptWindow = nullptr;
    LRESULT m_closeAnswer = 1;
    LRESULT m_libraryScreen = 0;
    int32_t m_savedAsElsewhere = 1; // the save-as answer word: 0 when stored in place
    LRESULT m_saveAnswer = 1;
    // -1 means that no save has been seen, which differs from a save with an empty list.
    int m_savedObjects = -1;
    std::string m_savedPath;
};

TEST_F(SevaWorkspaceScreensTest, ANewScreenOpensAWindowOfItsKindOnce)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main (1)");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    auto* document = dynamic_cast<CSevaBaseScreenDoc*>(m_frame->GetActiveScreenDocument());
    ASSERT_NE(document, nullptr);
    // WM_CORE_OPEN_SCREEN makes a new screen without loading anything, so the document counts as
    // changed from the start. The EX message with 'S' is the one that goes through the serializer.
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(ScreenObjectCache::Instance().IsCached(3));
    EXPECT_EQ(m_undoStacks, std::vector<uint32_t>{3});
    EXPECT_EQ(document->GetScreenRecord().ScreenWidth(), 800);

    // The same screen again: refused, and no second window is left behind.
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 0);
    // The second attempt does create a frame before the cached key 3 makes it fail, so the count
    // of 1 shows that this frame was removed again, and the one undo stack shows that the failure
    // came before a second was created.
    EXPECT_EQ(ScreenWindowCount(), 1);
    EXPECT_EQ(m_undoStacks.size(), 1u);
}

TEST_F(SevaWorkspaceScreensTest, ScreenKindsChooseTheirTemplates)
{
    ScreenFileRequest library = Screen(4, CSevaWorkspace::kLibraryScreenKind, 0, "Lib");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &library), 1);
    EXPECT_NE(dynamic_cast<CSevaLibraryScreenDoc*>(m_frame->GetActiveScreenDocument()), nullptr);
    // Kind 5 has no template. The request is then refused before a window exists, and the library
    // screen stays the only one open.
    ScreenFileRequest unknown = Screen(5, 5, 0, "");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &unknown), 0);
    EXPECT_EQ(m_workspace.GetDocTemplate(5), nullptr);
    EXPECT_EQ(ScreenWindowCount(), 1);
}

TEST_F(SevaWorkspaceScreensTest, TitlesNameNumberNameAndKindWithoutParentheses)
{
    // These documents are made without a template or frame, so nothing else ends them and the test
    // deletes them itself.
    auto* document = new CSevaBaseScreenDoc;
    EXPECT_EQ(document->GetScreenRecord().ScreenWidth(), 640) << "a new document asks for the current size";
    EXPECT_EQ(document->GetScreenRecord().ScreenHeight(), 480);
    // Number 7, kind 0 and "Start (main)" become " 7 Start main [Base]": the one-digit number is
    // led by a blank, the parentheses are dropped from the name, and the kind text stands in
    // brackets. The stored name loses its parentheses as well, not just the title.
    document->UpdateDetail(FALSE, Screen(1, 0, 7, "Start (main)"));
    EXPECT_STREQ(document->GetTitle(), " 7 Start main [Base]");
    EXPECT_STREQ(document->GetScreenRecord().ScreenName(), "Start main");
    auto* library = new CSevaLibraryScreenDoc;
    // A library's title leaves the number out: 9 and "(Parts)" give "Parts [Library]". The first
    // argument is the modified state the document takes over.
    library->UpdateDetail(TRUE, Screen(2, 2, 9, "(Parts)"));
    EXPECT_STREQ(library->GetTitle(), "Parts [Library]");
    EXPECT_TRUE(library->IsModified());
    delete document;
    delete library;
}

TEST_F(SevaWorkspaceScreensTest, AStoredScreenLoadsThroughTheSerializerOrLeavesNoWindow)
{
    EditorViewOptions options;
    // Cleared beforehand, so that the 1 read back below can only stem from the opening.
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

    // From here on the load fails after the window has been made. The popup from the first half
    // remains, hence a count of 1 and not 0, and key 8 must not stay behind in the cache.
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
    // Preset to -1 because the size request answers 1 even without a document. A caller cannot
    // tell from the answer that nothing was written and has to preset its words in the same way.
    int32_t size[2] = {-1, -1};
    EXPECT_EQ(Ask(WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], -1) << "left untouched without a document";

    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &screen), 1);
    auto* document = dynamic_cast<CDocumentEx*>(m_frame->GetActiveScreenDocument());
    // The selection names the loaded object by its reference, separately from the document's
    // object list. Request 1089 empties the selection and leaves the object in the list, which the
    // delete further down relies on.
    document->GetSelection().InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1089, 0, nullptr), 1);
    EXPECT_EQ(document->GetSelection().GetItemCount(), 0);

    EXPECT_EQ(Ask(WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], 800);
    EXPECT_EQ(size[1], 600);
    // The state travels by pointer in lParam, and 9 is just a value that can be recognised in the
    // view.
    int32_t state = 9;
    EXPECT_EQ(Ask(WM_CORE_SET_ACTIVE_VIEW_STATE, 0, &state), 1);
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_EQ(ActiveView()->GetUndoState(), 9);

    // The user's delete releases the selected object and takes it out of the screen.
    document->GetSelection().InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    // Unlike 1089, this request removes the object from the screen itself. It is released once to
    // the screen entities and one undo entry is pushed; the count of one would show a delete that
    // ran twice.
    EXPECT_EQ(Ask(WM_CORE_VIEW_REQUEST_1064, 0, nullptr), 1);
    EXPECT_EQ(document->GetObjectList()->GetItemCount(), 0);
    EXPECT_EQ(m_entities.Count(WM_SE_RELEASE_OBJECTS), 1);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 1);
}

TEST_F(SevaWorkspaceScreensTest, TheInputOrderFlagAndTheViewOptionsComeFromTheMainFrame)
{
    EditorViewOptions options;
    options.m_ShowInputOrder = 1;
    // A second flag is set so that the copy read at the end shows the clearing touched the input
    // order alone.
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

TEST_F(SevaWorkspaceScreensTest, ClearingTheInputOrderFlagRedrawsTheFrameOnlyWhenTheFlagWasSet)
{
    // A hidden window collects no update region, so without this the test would see no redraw in
    // either round. SW_SHOWNA shows the frame without activating it.
    m_frame->ShowWindow(SW_SHOWNA);
    const HWND frame = m_frame->GetSafeHwnd();
    // With 1 the clearing has to leave an invalid area, with 0 it must not. The flag reads 0
    // afterwards in both rounds, so only the update region tells them apart.
    for (const int32_t flag : {1, 0})
    {
        EditorViewOptions options;
        options.m_ShowInputOrder = flag;
        m_frame->SetViewOptions(options);
        ::RedrawWindow(frame, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
        // The frame must be fully valid before the request; otherwise an area left by showing the
        // window or setting the options would pass for the redraw.
        ASSERT_FALSE(::GetUpdateRect(frame, nullptr, FALSE));
        EXPECT_EQ(Ask(WM_CORE_CLEAR_VIEW_FLAG, 0, nullptr), 1);
        EXPECT_EQ(Ask(WM_CORE_GET_VIEW_FLAG, 0, nullptr), 0);
        EXPECT_EQ(::GetUpdateRect(frame, nullptr, FALSE) != FALSE, flag == 1) << "the flag was " << flag;
    }
}

TEST_F(SevaWorkspaceScreensTest, TheStructureDiagramOpensOnceAndIsForgottenWithItsWindow)
{
    EXPECT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 1);
    HWND frame = nullptr;
    EXPECT_EQ(Ask(WM_CORE_GET_STRUCTURE_DIAGRAM, 0, &frame), 1);
    EXPECT_NE(frame, nullptr);
    // The answer 0 here means that no new diagram was made, not that the request failed: the
    // window count below stays at 1.
    EXPECT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 0) << "brought to the top instead";
    EXPECT_EQ(ScreenWindowCount(), 1);

    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    // frame still holds the old handle at this point, so the null found afterwards shows that the
    // request overwrites it even when it answers 0.
    EXPECT_EQ(Ask(WM_CORE_GET_STRUCTURE_DIAGRAM, 0, &frame), 0);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(m_workspace.GetDiagramDocument(), nullptr);
}

TEST_F(SevaWorkspaceScreensTest, TheDiagramShowsAScreenAndTakesItsChangedRecord)
{
    ScreenFileRequest shown = Screen(9, 0, 30, "Top");
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 0) << "no diagram open";
    ASSERT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 1);
    // An answer other than 1 goes back to the asker unchanged, here 3, while the view's callers
    // tree stays empty. With 1 the same request builds the tree and it gets its one caller.
    m_fillsDiagram = 3;
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 3);
    auto* view = dynamic_cast<CSevaStructureDiagramView*>(m_frame->GetActiveScreenView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetCallersTree(), nullptr);
    EXPECT_EQ(view->GetCallersTree()->GetCount(), 0u) << "a diagram the project manager did not fill is not rebuilt";
    m_fillsDiagram = 1;
    EXPECT_EQ(Ask(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, &shown), 1);
    ASSERT_NE(view->GetCallersTree(), nullptr);
    EXPECT_EQ(view->GetCallersTree()->GetCount(), 1u);
    StructureDiagramRecord* diagram = m_workspace.GetDiagramDocument()->GetDiagram();
    ASSERT_NE(diagram, nullptr);
    // The record passed with the request, key 9, becomes the diagram's current screen; callers and
    // overlays are what the project manager added around it.
    EXPECT_EQ(diagram->m_Current->m_OwnerKey, 9u);

    // Key 5 matches the overlay and the caller. The overlay's name is put together from number and
    // name, so an empty name leaves "12" and "Alarm" gives "12 Alarm", while the caller's entry
    // takes the bare name "Alarm".
    ScreenFileRequest changed = Screen(5, 0, 12, "");
    EXPECT_EQ(Ask(WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, &changed), 1);
    EXPECT_STREQ(static_cast<ScreenFileRequest*>(diagram->m_Overlays.GetAt(0))->ScreenName(), "12");
    changed.ScreenName() = "Alarm";
    Ask(WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, &changed);
    EXPECT_STREQ(static_cast<ScreenFileRequest*>(diagram->m_Overlays.GetAt(0))->ScreenName(), "12 Alarm");
    EXPECT_STREQ(static_cast<StructureDiagramEntry*>(diagram->m_Callers.GetAt(0))->ScreenName(), "Alarm");

    // Runs in two steps: the current screen's number 30 and kind 0 are looked up, which yields key
    // 4711, and the record of that key is read into project. Its name "Found" shows that both
    // steps took place.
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
            // Edits the settings in place through lParam and confirms, as the sheet would when the
            // user changes one word. One changed word is enough to tell which windows are
            // notified.
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 103)
                return 0;
            reinterpret_cast<OrderedIndexSetting*>(lParam)->m_ShowWorkspace = 0;
            return IDOK;
        });
    EXPECT_EQ(Ask(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
    EXPECT_EQ(m_workspace.UserSettingsRecord().m_OrderedIndex.m_ShowWorkspace, 0u);
    EXPECT_EQ(m_online.Count(1069), 1);
    EXPECT_EQ(m_projectManager.Count(1048), 0) << "the screen list's word did not change";

    // The request answers 1 for a cancelled dialog as well, so the answer does not tell whether
    // settings were changed. The notification count staying at 1 does.
    m_dialogs.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return IDCANCEL; });
    EXPECT_EQ(Ask(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
    EXPECT_EQ(m_online.Count(1069), 1) << "a cancelled dialog changes nothing";
}

// The sheet starts from what the panes show, so confirming it keeps the object list's columns and
// the parts palette's choice, which the workspace writes at closing and the palette reads at its next load.
TEST_F(SevaWorkspaceScreensTest, TheWorkspaceSheetStartsFromTheObjectListsColumnsAndThePalettesChoice)
{
    // Both panes must be present as their real classes, because the sheet's starting values are
    // collected from these views and not from the stored user settings.
    auto* parts = dynamic_cast<CSevaPartRepresentationView*>(
        m_frame->GetPaneView(CSevaMainFrame::PaneView::PartRepresentation));
    auto* text = dynamic_cast<CScreenEntitiesTextView*>(m_frame->GetPaneView(CSevaMainFrame::PaneView::ObjectText));
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(text, nullptr);
    ::SendMessageA(parts->GetSafeHwnd(), WM_PARTREP_RELOAD, 0, 0);
    // Index 3 is only a valid choice with more than three entries. Selecting it in code sends no
    // change notification, so the workspace has to read the combo box itself when it opens the
    // sheet.
    ASSERT_GT(parts->KindCombo().GetCount(), 3);
    parts->KindCombo().SetCurSel(3);
    OrderedIndexSetting shown;
    // Emptied first, so that the list holds exactly the three columns added here, in this order.
    // The order is part of what the sheet has to show.
    shown.m_Order.RemoveAll();
    for (DWORD kind : {OBJCOL_ADDRESS, OBJCOL_NAME, OBJCOL_TEXT})
        shown.m_Order.Add(kind);
    ASSERT_EQ(::SendMessageA(text->GetSafeHwnd(), WM_TEXTVIEW_SET_COLUMNS, 0, reinterpret_cast<LPARAM>(&shown)), 1);

    std::vector<DWORD> sheetColumns;
    int32_t sheetKind = -1;
    // Copies the values during the dialog call and confirms without changing anything. The lambda
    // refers to the locals above, so no dialog may run once the test body has returned.
    m_dialogs.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != 103)
                return 0;
            const auto* settings = reinterpret_cast<OrderedIndexSetting*>(lParam);
            for (int index = 0; index < settings->m_Order.GetSize(); ++index)
                sheetColumns.push_back(settings->m_Order[index]);
            sheetKind = settings->m_PartKindIndex;
            return IDOK;
        });
    EXPECT_EQ(Ask(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
    EXPECT_EQ(sheetColumns, (std::vector<DWORD>{OBJCOL_ADDRESS, OBJCOL_NAME, OBJCOL_TEXT}));
    EXPECT_EQ(sheetKind, 3);
    EXPECT_EQ(m_workspace.UserSettingsRecord().m_OrderedIndex.m_PartKindIndex, 3);
    // The library index is compared with the palette's own combo box because the number of
    // libraries, and with it the selected index, is not fixed by this test.
    EXPECT_EQ(m_workspace.UserSettingsRecord().m_OrderedIndex.m_PartLibraryIndex, parts->LibraryCombo().GetCurSel());

    // Without the panes' views the collections answer 0 and leave the record as it was.
    ProjectFlagsSetting untouched;
    // 9 marks the record, so that a collection which wrote a default would show.
    untouched.m_OrderedIndex.m_PartKindIndex = 9;
    WindowlessView absent; // the frame takes it as no view
    m_frame->SetPaneView(CSevaMainFrame::PaneView::PartRepresentation, &absent);
    EXPECT_EQ(m_frame->CollectPartViewSettings(untouched), 0);
    EXPECT_EQ(untouched.m_OrderedIndex.m_PartKindIndex, 9);
    // absent stands on the stack, so the frame has to let go of it before the test body ends.
    m_frame->SetPaneView(CSevaMainFrame::PaneView::PartRepresentation, nullptr);
}

// A screen window asks the core for the grid-display flag, which the grid-frame manager's settings hold.
TEST_F(SevaWorkspaceScreensTest, AScreenFrameReadsTheGridFlagFromTheCore)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    auto* child = dynamic_cast<CChildFrame*>(m_frame->MDIGetActive());
    ASSERT_NE(child, nullptr);
    // Two rounds with different values show that the frame asks anew each time and does not keep
    // the first answer.
    for (int32_t shown : {1, 0})
    {
        RecordingWindow grid(
            [shown](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_GRID_LOAD_SETTINGS)
                    return 0;
                reinterpret_cast<GridFrameSettings*>(lParam)->m_GridShown = shown;
                return 1;
            });
        m_host.Register(SLOT_GRID_FRAME, grid);
        EXPECT_EQ(child->GetGridFrameValue(), shown);
        // grid is destroyed at the end of each round, so it must leave the host first; the next
        // round then registers its own window in the same slot.
        m_host.Unregister(grid);
    }
}

TEST_F(SevaWorkspaceScreensTest, NewTemplatesReplaceTheOldDocumentManagerWithItsWindows)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    // The second call rebuilds the templates while a screen is open. The old manager closes its
    // windows on the way, and the released key 3 shows that the document really ended and was not
    // just hidden.
    ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
    EXPECT_EQ(ScreenWindowCount(), 0);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(3)) << "the closed document gave its screen back";
    EXPECT_NE(m_workspace.GetDocTemplate(CSevaWorkspace::kStructureDiagramKind), nullptr);
}

// The document manager's deletion closes the open screens and gives them back; the pane views, which
// share the active screen's document, leave it first, so that the main frame they stand in stays.
TEST_F(SevaWorkspaceScreensTest, DeletingTheDocumentManagerClosesTheOpenScreensAndKeepsTheMainFrame)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &screen), 1);
    ASSERT_NE(ActiveView(), nullptr);
    // TearDown makes the same call again after this test, so the deletion has to cope with a
    // manager that is already gone.
    m_workspace.DeleteDocumentManager();
    EXPECT_EQ(AfxGetApp()->m_pDocManager, nullptr);
    EXPECT_EQ(ScreenWindowCount(), 0);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(3));
    EXPECT_TRUE(::IsWindow(m_frame->GetSafeHwnd()));
}

TEST_F(SevaWorkspaceScreensTest, EditorCommandsWorkOnTheRealMainFrameAndItsActiveScreen)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    constexpr UINT kToggleShowPartName = 25507;
    // The command is given to the workspace, not to the frame, and its effect is read back from
    // the frame's options, which shows that the two are connected.
    EXPECT_TRUE(m_workspace.OnCmdMsg(kToggleShowPartName, CN_COMMAND, nullptr, nullptr));
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    EXPECT_EQ(options.m_ShowNames, 1);

    // The preview window disables the main window for as long as it is open.
    constexpr UINT kPreview = 32794;
    EXPECT_TRUE(m_workspace.OnCmdMsg(kPreview, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(::IsWindowEnabled(m_frame->GetSafeHwnd()));
    // The preview is a top-level window owned by the main frame and not one of its MDI children,
    // so it is found by its class and does not add to the screen window count.
    HWND preview = ::FindWindowA(CPreviewScreenFrame::kWindowClass, nullptr);
    ASSERT_NE(preview, nullptr);
    // The owner is what gets disabled while the preview is open, and closing has to enable it
    // again; otherwise the main window would be left without input.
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
        // The passed lists need the screen documents' own layout, since it decides which
        // references are group markers. With another layout the merged markers would not be
        // understood as a group.
        list.SetLayout(CScreenDocBase::ListLayout());
        for (uint32_t reference : references)
            list.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
        return list;
    };
    auto send = [frame](UINT message, WPARAM wParam, const void* lParam)
    { return ::SendMessageA(frame, message, wParam, reinterpret_cast<LPARAM>(lParam)); };
    // Each of these requests takes a list in lParam and has to refuse a null one.
    for (UINT message : {WM_CORE_FRAME_GET_SELECTION, WM_CORE_FRAME_REMOVE_OBJECTS,
                         WM_CORE_FRAME_MERGE_OBJECTS, WM_CORE_FRAME_SET_SELECTION})
        EXPECT_EQ(send(message, 0, nullptr), 0) << message;

    // Merged plainly, then as a group: the selection is the merged list, with the group's markers.
    ASSERT_EQ(objects.GetItemCount(), 0) << "a new screen starts empty";
    CObjectGroupList plain = listOf({2001});
    // A new screen already counts as modified, so the flag is cleared first; the TRUE two lines
    // below then comes from the merge.
    document->SetModifiedFlag(FALSE);
    EXPECT_EQ(send(WM_CORE_FRAME_MERGE_OBJECTS, 1, &plain), 1);
    EXPECT_TRUE(document->IsModified());
    CObjectGroupList grouped = listOf({2002, 2003});
    // wParam 0 merges as a group, 1 merges plainly. One plain object, two grouped ones and the
    // begin and end markers make five items but three objects, so item and object counts are not
    // interchangeable.
    EXPECT_EQ(send(WM_CORE_FRAME_MERGE_OBJECTS, 0, &grouped), 1);
    EXPECT_EQ(objects.GetObjectCount(), 3);
    EXPECT_EQ(objects.GetItemCount(), 5) << "the two merged last stand in a group";
    CObjectGroupList selection = listOf({});
    EXPECT_EQ(send(WM_CORE_FRAME_GET_SELECTION, 0, &selection), 1);
    // The selection now covers just the last merge: two objects and their two markers. The plainly
    // merged object 2001 has left it.
    EXPECT_EQ(selection.GetItemCount(), 4);
    EXPECT_EQ(selection.GetObjectCount(), 2);
    // A list handed to the frame becomes the selection as it stands; the objects stay, and the main
    // frame's position and size fields take the common rectangle the library measures of it.
    int measuredObjects = 0;
    m_entities.SetScript(
        [&measuredObjects](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The other messages still have to succeed, because this script replaces the fixture's
            // whole script and not just one answer.
            if (message != WM_SE_GET_COMMON_RECT_2)
                return 1;
            measuredObjects = reinterpret_cast<FigureRecord*>(wParam)->m_Objects.GetObjectCount();
            // Left 10 and top 20 with right 110 and bottom 70 give a width of 100 and a height of
            // 50. The fields checked below show the left edge as "10" and the height as "50".
            reinterpret_cast<CommonRectAnswer*>(lParam)->m_Rect = RECT{10, 20, 110, 70};
            return 1;
        });
    CObjectGroupList handed = listOf({2001});
    EXPECT_EQ(send(WM_CORE_FRAME_SET_SELECTION, 0, &handed), 1);
    EXPECT_EQ(document->GetSelection().GetObjectCount(), 1);
    // ContainsObject answers 1 when the object is found and -1 when it is not. Both count as true
    // in a condition, so the result has to be compared.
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
    // The old list travels in wParam and the new one in lParam, and they are paired by position:
    // 2001 becomes 3001 and 2003 becomes 3003. The selection then holds the two new objects.
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, reinterpret_cast<WPARAM>(&oldObjects), &newObjects), 1);
    EXPECT_EQ(objects.IndexOf(3001), 0);
    EXPECT_EQ(objects.IndexOf(3003), groupedAt);
    EXPECT_EQ(objects.ContainsObject(2001), -1);
    EXPECT_EQ(document->GetSelection().GetObjectCount(), 2);
    CObjectGroupList unknown = listOf({9999});
    // Old objects that the screen does not hold, or no old list at all, make the request answer 0.
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, reinterpret_cast<WPARAM>(&unknown), &newObjects), 0);
    EXPECT_EQ(send(WM_CORE_FRAME_UPDATE_OBJECTS, 0, &newObjects), 0);

    // Removing the group's objects takes the emptied group with them and empties the passed list.
    CObjectGroupList removed = listOf({2002, 3003});
    // Of five items, the two objects and the two markers of their emptied group go, which leaves
    // 3001 alone at index 0. The passed list comes back empty, so a sender that still needs its
    // references has to copy them first.
    EXPECT_EQ(send(WM_CORE_FRAME_REMOVE_OBJECTS, 0, &removed), 1);
    EXPECT_EQ(removed.GetItemCount(), 0);
    EXPECT_EQ(objects.GetItemCount(), 1);
    EXPECT_EQ(objects.IndexOf(3001), 0);
}

// State 1 means that one group encloses the whole selection within a single section, 2 that
// figures and parts each form one group under the same id other than 0, and 0 everything else.
// Nested groups still count as one, while a loose object or a second group beside the first gives
// 0.
TEST(ScreenSelectionStateTest, TheSelectionsGroupShapeIsTheState)
{
    struct Case
    {
        // The figures go into section 0 of the selection and the parts into section 1.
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
                // Only the markers carry the group id; the objects between them get 0. The two
                // rows with a group in both sections differ in this id alone: 3 gives state 2, and
                // 0 gives state 0.
                int32_t value = reference == 100 || reference == 99 ? entry.groupId : 0;
                document.GetSelection().InsertAt(new CObjectGroupItem(reference, value, ""), section, -1);
            }
        }
        EXPECT_EQ(document.GetSelectionState(), entry.state)
            << entry.figures.size() << " figures, " << entry.parts.size() << " parts, id " << entry.groupId;
        document.GetSelection().RemoveAll();
    }
}

// A screen document whose initialisation fails, and one whose class cannot be made.
class RefusingScreenDoc : public CDocumentEx
{
    DECLARE_DYNCREATE(RefusingScreenDoc)
public:
    // Fails the opening after the document has been made. This path is a plain refusal and shows
    // no message box.
    BOOL OnNewDocument() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingScreenDoc, CDocument)

class UncreatableScreenDoc : public CDocumentEx
{
    // DECLARE_DYNAMIC gives the class its runtime information but no way to create an object from
    // it, so the template gets no document at all.
    DECLARE_DYNAMIC(UncreatableScreenDoc)
};
IMPLEMENT_DYNAMIC(UncreatableScreenDoc, CDocument)

TEST_F(SevaWorkspaceScreensTest, AScreenTemplateThatCannotOpenLeavesNoWindow)
{
    // Declared before the templates are used, because an unanswered message box would stop the
    // test. It lives across both rounds, so the expected numbers are running totals: 0 after the
    // refusing class, 1 after the uncreatable one.
    MessageBoxAnswerer boxes;
    struct Case
    {
        CRuntimeClass* documentClass;
        size_t boxes;
    };
    for (const Case& entry :
         {Case{RUNTIME_CLASS(RefusingScreenDoc), 0}, Case{RUNTIME_CLASS(UncreatableScreenDoc), 1}})
    {
        // Each round has its own template, which is not among the workspace's, so its document
        // list shows exactly what this one attempt left behind.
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

// The frame of an opened screen as the project manager and the components address it.
class SevaScreenFrameTest : public SevaWorkspaceScreensTest
{
protected:
    // Opens through the serializer, so the screen holds the one object kLoadedObject, and then
    // asks the main frame for the window of the active screen. A failed opening is reported but
    // does not end the test, so a caller that needs the window checks the handle.
    HWND Open(ScreenFileRequest& screen)
    {
        EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &screen), 1);
        HWND frame = nullptr;
        ::SendMessageA(m_frame->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                       reinterpret_cast<LPARAM>(&frame));
        return frame;
    }
    CDocumentEx* Document() { return dynamic_cast<CDocumentEx*>(m_frame->GetActiveScreenDocument()); }
    // Accepts a pointer to const for convenience, but many of the requests write their answer
    // through it. Requests that carry a plain number in lParam are sent with SendMessageA
    // directly.
    static LRESULT Send(HWND frame, UINT message, WPARAM wParam, const void* lParam)
    {
        return ::SendMessageA(frame, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
};

TEST_F(SevaScreenFrameTest, TheScreenListBindsTheRecordAndReadsTheDocument)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(m_openingFrames, std::vector<HWND>{frame}) << "the new frame hands the screen list its window";

    ScreenFileRequest changed = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Renamed (2)");
    changed.m_ZoomFactor = 1.5f;
    // Request 6025 binds a record to the open screen: name and zoom go from the record into the
    // document, and the view's handle comes back in m_Window2. Later requests find the document
    // through that handle.
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, &changed), 1);
    HWND view = nullptr;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_GET_VIEW_HWND, 0, &view), 1);
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(changed.m_Window2)), view);
    EXPECT_FLOAT_EQ(Document()->GetZoom(), 1.5f);
    EXPECT_FALSE(Document()->IsModified()) << "6025 sets the modified flag to its wParam";

    CString title;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_GET_DOC_TITLE, 0, &title), 1);
    EXPECT_STREQ(title, " 3 Renamed 2 [Base]");
    // The window text has to follow the document's title, or the caption would still show the name
    // from the opening.
    char caption[64] = {};
    ::GetWindowTextA(frame, caption, sizeof caption);
    EXPECT_STREQ(caption, " 3 Renamed 2 [Base]");

    int32_t modified = -1;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_IS_MODIFIED, 0, &modified), 1);
    EXPECT_EQ(modified, 0);
    // The new state stands in lParam itself. IS_MODIFIED, by contrast, expects a pointer there and
    // writes the state through it.
    EXPECT_EQ(::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1), 1);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_IS_MODIFIED, 0, &modified), 1);
    EXPECT_EQ(modified, 1);

    CString path = "C:\\Project\\BS0003.o2f";
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SET_DOC_PATH, 0, &path), 1);
    CString empty;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SET_DOC_PATH, 0, &empty), 1) << "an empty path is ignored";
    CString read;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_GET_DOC_PATH, 0, &read), 1);
    EXPECT_STREQ(read, path);

    int32_t size[2] = {0, 0};
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_GET_SCREEN_SIZE, 0, size), 1);
    EXPECT_EQ(size[0], 800);
    EXPECT_EQ(size[1], 600);
    uint32_t key = 0;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_GET_SCREEN_KEY, 0, &key), 1);
    EXPECT_EQ(key, 3u);
    float zoom = 2.0f;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SET_ZOOM, 0, &zoom), 1);
    EXPECT_FLOAT_EQ(Document()->GetZoom(), 2.0f);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_INVALIDATE, 0, nullptr), 1);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_BRING_TO_TOP, 0, nullptr), 1);
}

// 6029 writes the screen the record's view shows through the current serializer, only when it
// has changes; 6067 registers the addresses again and leaves the document unmodified.
TEST_F(SevaScreenFrameTest, AnOpenScreenIsWrittenThroughTheCurrentSerializerWhenModified)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    // wParam 1 marks the document as modified, which the first save needs. The copy is made
    // afterwards on purpose: it must carry the view handle that this request writes into
    // m_Window2.
    ASSERT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 1, &screen), 1);
    ScreenFileRequest copy(screen);
    copy.m_FilePath = "C:\\Project\\BS0003.o2f";

    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, &copy), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SCREEN), 1);
    // One object is the one loaded at the opening. The copy itself has none, so its list has to be
    // filled from the cache for the call.
    EXPECT_EQ(m_savedObjects, 1) << "the cached objects go to the serializer";
    EXPECT_EQ(m_savedPath, "C:\\Project\\BS0003.o2f");
    EXPECT_EQ(copy.m_Objects.GetItemCount(), 0) << "the record's list is emptied again";
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, &copy), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SCREEN), 1) << "an unmodified screen is not written";

    Document()->SetModifiedFlag(TRUE);
    // With the serializer refusing, the request answers 0 and the modified flag stays, so the
    // changes can still be saved by another attempt.
    m_saveAnswer = 0;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, &copy), 0);
    EXPECT_TRUE(Document()->IsModified()) << "a failed save keeps the changes marked";
    ScreenFileRequest viewless(copy);
    viewless.m_Window2 = 0;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, &viewless), 0) << "no view, no document";
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_SCREEN_REQUEST_6029, 0, nullptr), 0);

    // The document is still modified from the failed save above, so the FALSE below is the work of
    // this request.
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_DOC_REQUEST_6067, 0, &copy), 1);
    EXPECT_EQ(m_entities.Count(WM_SE_REGISTER_ADDRESSES), 1);
    EXPECT_FALSE(Document()->IsModified());
}

TEST_F(SevaScreenFrameTest, ObjectStatesUndoEntriesAndMouseModesReachTheDocumentAndView)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    // Stored in the document under the object's reference, which comes in wParam. Removing it
    // works once; a second removal and a null state both answer 0.
    ObjectStateRecord link;
    link.m_LinkKind = 2;
    link.m_ScreenNumber = 9;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECT_REQUEST_6069, kLoadedObject, &link), 1);
    ASSERT_NE(Document()->FindObjectState(kLoadedObject), nullptr);
    EXPECT_EQ(Document()->FindObjectState(kLoadedObject)->m_ScreenNumber, 9);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECT_REQUEST_6070, kLoadedObject, nullptr), 1);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECT_REQUEST_6070, kLoadedObject, nullptr), 0) << "nothing stored";
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECT_REQUEST_6069, kLoadedObject, nullptr), 0);

    ScreenObjectRecord converted;
    converted.m_Objects.InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    // The 17 in wParam is passed on as the wParam of the undo push.
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6097, 17, &converted), 1);
    EXPECT_EQ(m_undo.WParamsOf(WM_UNDO_PUSH), std::vector<WPARAM>{17});
    EXPECT_EQ(converted.m_OwnerKey, 0u) << "the view pushes a copy; the sender's record stays";

    // The mouse mode is the number in lParam, not a pointer.
    EXPECT_EQ(::SendMessageA(frame, WM_CORE_FRAME_VIEW_REQUEST_6050, 0, 3), 1);
    EXPECT_EQ(ActiveView()->GetMouseMode(), 3);
    m_frame->SetToolState(1);
    EXPECT_EQ(ActiveView()->GetMouseMode(), 1) << "the main frame's tool state reaches every view";

    CObjectGroupList first;
    first.SetLayout(CScreenDocBase::ListLayout());
    first.InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    // Takes out the objects named by the list. It answers 0 when none of them is on the screen any
    // more, which the repeated call shows.
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0, &first), 1);
    EXPECT_EQ(Document()->GetObjectList()->GetObjectCount(), 0);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_OBJECTS_REQUEST_6075, 0, &first), 0) << "already gone";
}

// A pane view of the main frame, counting the refreshes and detachments it is sent.
class PaneViewStub : public CView
{
public:
    PaneViewStub() = default;
    int m_refreshes = 0;
    int m_detachments = 0;

protected:
    LRESULT OnRefresh(WPARAM, LPARAM)
    {
        ++m_refreshes;
        return 1;
    }
    LRESULT OnDetach(WPARAM, LPARAM)
    {
        ++m_detachments;
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaneViewStub, CView)
ON_MESSAGE(WM_PANE_REFRESH, OnRefresh)
ON_MESSAGE(WM_TEXTVIEW_DETACH, OnDetach)
END_MESSAGE_MAP()

// The main window as the frames ask it for its pane views.
class PaneListingWindow : public CWnd
{
public:
    HWND m_pane = nullptr;

protected:
    LRESULT OnGetPaneWindows(WPARAM, LPARAM lParam)
    {
        // The handle is stored as a 32-bit word. Windows keeps window handles within 32
        // significant bits, so the value can be widened back.
        reinterpret_cast<CDWordArray*>(lParam)->Add(
            static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_pane)));
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaneListingWindow, CWnd)
ON_MESSAGE(WM_CORE_MAIN_GET_PANE_WINDOWS, OnGetPaneWindows)
END_MESSAGE_MAP()

// An activated frame attaches the main frame's pane views to its document and has them rebuild; a
// closing frame detaches them first, so that the document's close leaves them and their window.
TEST_F(SevaScreenFrameTest, PaneViewsFollowTheActiveScreenAndLeaveItBeforeItCloses)
{
    PaneListingWindow lister;
    ASSERT_TRUE(lister.CreateEx(0, nullptr, "panes", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Becomes a child window of lister and goes when lister is destroyed at the end.
    auto* pane = new PaneViewStub;
    ASSERT_TRUE(pane->Create(nullptr, "", WS_CHILD, RECT{0, 0, 50, 50}, &lister, 1));
    lister.m_pane = pane->GetSafeHwnd();

    ScreenFileRequest first = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "First");
    HWND firstFrame = Open(first);
    CDocument* firstDocument = Document();
    ScreenFileRequest second = Screen(4, CSevaWorkspace::kBaseScreenKind, 4, "Second");
    HWND secondFrame = Open(second);
    CDocument* secondDocument = Document();

    // Switched only after both screens are open. Before this the real main frame answered, so the
    // stub has no refresh yet and the first activation counts as 1.
    AfxGetApp()->m_pMainWnd = &lister; // the frames ask the application's main window
    static_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(firstFrame))->MDIActivate();
    EXPECT_EQ(pane->GetDocument(), firstDocument);
    EXPECT_EQ(pane->m_refreshes, 1);
    static_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(secondFrame))->MDIActivate();
    EXPECT_EQ(pane->GetDocument(), secondDocument) << "the pane moves to the active screen";
    EXPECT_EQ(pane->m_refreshes, 2);

    // Closing the second frame has to send the detachment before its document ends; the document
    // would otherwise close its remaining views, and the pane with them.
    EXPECT_EQ(::SendMessageA(secondFrame, WM_CORE_FRAME_CLOSE, CSevaChildFrame::kCloseWithoutQuestion, 0), 1);
    EXPECT_FALSE(::IsWindow(secondFrame));
    EXPECT_EQ(pane->m_detachments, 1);
    EXPECT_TRUE(::IsWindow(lister.GetSafeHwnd())) << "the pane's own window stays";
    EXPECT_TRUE(::IsWindow(pane->GetSafeHwnd()));
    // Put back before TearDown. Closing the second screen may have activated the first and
    // attached the pane to it, so whichever document holds the pane gives it up before its window
    // is destroyed.
    AfxGetApp()->m_pMainWnd = m_frame;
    if (CDocument* attached = pane->GetDocument())
        attached->RemoveView(pane);
    lister.DestroyWindow();
}

// Command 32863: offered but on library screens; once the screen list stored the screen under
// another number, the addresses are registered again and the frame closes through the screen list.
TEST_F(SevaScreenFrameTest, SavingUnderAnotherNumberClosesTheFrame)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    // Builds a menu with this one command, lets the frame's update handler work on it and reads
    // the grey state. The project manager is asked on every call, so changing m_libraryScreen
    // takes effect at once.
    auto enabled = [frame]()
    {
        HMENU menu = ::CreatePopupMenu();
        ::AppendMenuA(menu, MF_STRING, CSevaChildFrame::kSaveScreenAsCommand, "Save as");
        CCmdUI item;
        item.m_nID = CSevaChildFrame::kSaveScreenAsCommand;
        item.m_hMenu = menu;
        item.DoUpdate(CWnd::FromHandlePermanent(frame), FALSE);
        const bool on = (::GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED) == 0;
        ::DestroyMenu(menu);
        return on;
    };
    EXPECT_TRUE(enabled());
    m_libraryScreen = 1;
    EXPECT_FALSE(enabled()) << "a library screen";
    m_libraryScreen = 0;

    // Answer word 0 means the screen was stored under its own number: nothing is registered and
    // the frame stays open. Word 1 in the second run registers the addresses once, asks the
    // project manager once and closes.
    m_savedAsElsewhere = 0;
    ::SendMessageA(frame, WM_COMMAND, CSevaChildFrame::kSaveScreenAsCommand, 0);
    EXPECT_TRUE(::IsWindow(frame)) << "stored in place: the frame stays";
    EXPECT_EQ(m_entities.Count(WM_SE_REGISTER_ADDRESSES), 0);
    m_savedAsElsewhere = 1;
    ::SendMessageA(frame, WM_COMMAND, CSevaChildFrame::kSaveScreenAsCommand, 0);
    EXPECT_EQ(m_entities.Count(WM_SE_REGISTER_ADDRESSES), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SCREEN_WINDOW_CLOSING), 1);
    EXPECT_FALSE(::IsWindow(frame));
}

// A new screen window, with no sibling above it in the z-order, opens at the client's top-left corner.
TEST_F(SevaScreenFrameTest, ANewFrameOpensAtTheTopLeft)
{
    auto positionOf = [](HWND frame)
    {
        // GetWindowRect answers in screen coordinates, so the two corners are mapped into the
        // parent's client area. There the top-left corner is 0,0 wherever the main window stands.
        RECT window = {};
        ::GetWindowRect(frame, &window);
        ::MapWindowPoints(nullptr, ::GetParent(frame), reinterpret_cast<POINT*>(&window), 2);
        return POINT{window.left, window.top};
    };
    ScreenFileRequest first = Screen(4, CSevaWorkspace::kBaseScreenKind, 4, "First");
    const POINT firstAt = positionOf(Open(first));
    EXPECT_EQ(firstAt.x, 0);
    EXPECT_EQ(firstAt.y, 0);
}

// Command 26003 sizes the frame to show the whole screen at its zoom, or maximises it when that does
// not fit into the main frame.
TEST_F(SevaScreenFrameTest, TheFrameFitsItselfToItsScreen)
{
    ScreenFileRequest small = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Small");
    small.ScreenWidth() = 120;
    small.ScreenHeight() = 90;
    HWND frame = Open(small);
    // Comes before the zoom, because 6025 also takes the record's own zoom over and would undo a
    // factor set earlier.
    ASSERT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, &small), 1);
    // At twice the size the 120 by 90 screen needs a client area of 240 by 180, the base of the
    // two expectations below.
    float zoom = 2.0f;
    ASSERT_EQ(Send(frame, WM_CORE_FRAME_SET_ZOOM, 0, &zoom), 1);
    ::SendMessageA(frame, WM_COMMAND, CChildFrame::kFitFrameCommand, 0);
    RECT client = {};
    ::GetClientRect(frame, &client);
    EXPECT_FALSE(::IsZoomed(frame));
    // The frame size adds the sizing border once more to the window rectangle of the zoomed screen.
    EXPECT_EQ(client.right, 240 + ::GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(client.bottom, 180 + ::GetSystemMetrics(SM_CYFRAME));

    // The record has the same key, so the open frame gets a new size instead of a second window.
    // 8000 by 6000 cannot fit into the main frame, and the command maximises.
    ScreenFileRequest large = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Large");
    large.ScreenWidth() = 8000;
    large.ScreenHeight() = 6000;
    ASSERT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, &large), 1);
    ::SendMessageA(frame, WM_COMMAND, CChildFrame::kFitFrameCommand, 0);
    EXPECT_TRUE(::IsZoomed(frame));
}

// The screen views' style commands keep their current values in the main frame through the frame.
TEST_F(SevaScreenFrameTest, DrawingValuesLiveInTheMainFrame)
{
    const struct
    {
        int property;
        int32_t set;
        // Differs from the written value for properties 11 and 12: the main frame keeps nothing
        // for them and they read 0.
        int32_t read;
    } cases[] = {{9, 0x0000FF, 0x0000FF},
                 {10, 0x00FF00, 0x00FF00},
                 {11, 7, 0},
                 {14, 1, 1},
                 {15, 2, 2},
                 {16, 3, 3},
                 {12, 5, 0}};
    for (const auto& c : cases)
    {
        // Written through the static function and read both through it and from the main frame,
        // which shows that the child frames hold no copy of their own.
        CSevaChildFrame::SetDrawingValue(c.property, &c.set);
        EXPECT_EQ(CSevaChildFrame::GetDrawingValue(c.property), c.read) << "property " << c.property;
        EXPECT_EQ(m_frame->GetDrawingValue(c.property), c.read) << "property " << c.property;
    }
    EXPECT_EQ(CSevaChildFrame::GetDrawingValue(9), 0x0000FF) << "a later property leaves the others";
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_EQ(CSevaChildFrame::GetDrawingValue(9), 0) << "no main frame";
    AfxGetApp()->m_pMainWnd = m_frame;
}

// The views read the main frame's all-layers flag and its three spare view flags through their frame;
// nothing sets the spare ones.
TEST_F(SevaScreenFrameTest, TheViewFlagsComeFromTheMainFrame)
{
    for (BOOL shown : {TRUE, FALSE})
    {
        m_frame->SetShowAllOverlayScreens(shown);
        EXPECT_EQ(CSevaChildFrame::IsShowAllOverlayScreens(), shown);
    }
    // Switched on first, so that the spare flags are seen to stay off beside it and the answer
    // without a main frame is not just the flag's own FALSE.
    m_frame->SetShowAllOverlayScreens(TRUE);
    // Runs one past each end on purpose: -1 and kSpareViewFlagCount lie outside the range and have
    // to answer FALSE like the indexes within it.
    for (int index = -1; index <= CSevaMainFrame::kSpareViewFlagCount; ++index)
        EXPECT_FALSE(CSevaChildFrame::GetSpareViewFlag(index)) << index;
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_FALSE(CSevaChildFrame::IsShowAllOverlayScreens()) << "no main frame";
    AfxGetApp()->m_pMainWnd = m_frame;
    m_frame->SetShowAllOverlayScreens(FALSE);
}

// The objects' check against the screen's rectangle counts into the screen list's record.
TEST_F(SevaScreenFrameTest, TheScreensObjectsCheckThemselvesAgainstItsRectangle)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    std::vector<uint32_t> checked;
    m_entities.SetScript(
        [&checked](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SE_NOTIFY_OBJECT)
                return 1;
            auto* request = reinterpret_cast<ScreenObjectRecord*>(wParam);
            auto* check = reinterpret_cast<ObjectListsRecord*>(lParam);
            // The request carries the operation and the screen's one object, the check record the
            // width and height to test against: 171, 1, 800, 600.
            checked = {request->m_Operation, static_cast<uint32_t>(request->m_Objects.GetObjectCount()),
                       check->ScreenWidth(), check->ScreenHeight()};
            // The 4 written here has to arrive in the caller's statistics under COUNT_COOS.
            check->OutsideCount() = 4;
            return 1;
        });
    ScreenObjectStatistics counts;
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_DOC_REQUEST_6030, 0, &counts), 1);
    EXPECT_EQ(checked, (std::vector<uint32_t>{171, 1, 800, 600}));
    EXPECT_EQ(counts.Count(COUNT_COOS), 4);
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_DOC_REQUEST_6030, 0, nullptr), 0);
}

// Without a document or view the requests that need one answer 0, and the simple ones leave their
// answers untouched.
TEST_F(SevaScreenFrameTest, AFrameWithoutDocumentAnswersZeroAndChangesNothing)
{
    // Never gets a window. SendMessage on the object still reaches its handlers, as the answers of
    // 1 further down show, so each request can be tried without a document or view.
    CSevaChildFrame frame;
    ScreenFileRequest record = Screen(3, 0, 3, "Main");
    CObjectGroupList list;
    float zoom = 2.0f;
    ObjectStateRecord state;
    ScreenObjectStatistics counts;
    const struct
    {
        UINT message;
        const void* lParam;
    } needingDocument[] = {
        {WM_CORE_FRAME_VIEW_REQUEST_6025, &record},
        {WM_CORE_FRAME_SCREEN_REQUEST_6029, &record},
        {WM_CORE_FRAME_DOC_REQUEST_6030, &counts},
        {WM_CORE_FRAME_VIEW_REQUEST_6050, nullptr},
        {WM_CORE_FRAME_REMOVE_OBJECTS, &list},
        {WM_CORE_FRAME_MERGE_OBJECTS, &list},
        {WM_CORE_FRAME_SET_ZOOM, &zoom},
        {WM_CORE_FRAME_DOC_REQUEST_6067, &record},
        {WM_CORE_FRAME_OBJECT_REQUEST_6069, &state},
        {WM_CORE_FRAME_OBJECT_REQUEST_6070, nullptr},
        {WM_CORE_FRAME_OBJECT_REQUEST_6074, &record},
        {WM_CORE_FRAME_OBJECTS_REQUEST_6075, &list},
        {WM_CORE_FRAME_VIEW_REQUEST_6097, &record},
        {WM_CORE_FRAME_SET_SELECTION, &list},
        {WM_CORE_FRAME_UPDATE_OBJECTS, &list},
        {WM_CORE_FRAME_CLEAR_OBJECTS, nullptr},
        {WM_CORE_FRAME_PAINT_CAPTION, nullptr},
    };
    for (const auto& request : needingDocument)
        EXPECT_EQ(frame.SendMessage(request.message, 0, reinterpret_cast<LPARAM>(request.lParam)), 0)
            << request.message;

    CString text = "kept";
    int32_t words[2] = {-1, -1};
    // Preset to something other than null, so that the null afterwards shows the request wrote it.
    // The other answers are preset to show the opposite, that nothing was written.
    HWND view = reinterpret_cast<HWND>(1);
    EXPECT_EQ(frame.SendMessage(WM_CORE_FRAME_GET_VIEW_HWND, 0, reinterpret_cast<LPARAM>(&view)), 1);
    EXPECT_EQ(view, nullptr);
    for (UINT message : {WM_CORE_FRAME_GET_DOC_TITLE, WM_CORE_FRAME_GET_DOC_PATH, WM_CORE_FRAME_SET_DOC_PATH})
        EXPECT_EQ(frame.SendMessage(message, 0, reinterpret_cast<LPARAM>(&text)), 1) << message;
    for (UINT message : {WM_CORE_FRAME_IS_MODIFIED, WM_CORE_FRAME_GET_SCREEN_SIZE})
        EXPECT_EQ(frame.SendMessage(message, 0, reinterpret_cast<LPARAM>(words)), 1) << message;
    EXPECT_EQ(frame.SendMessage(WM_CORE_FRAME_SET_MODIFIED, 0, 1), 1);
    uint32_t key = 7;
    // The key request answers 0 here, unlike the other simple reads, so its caller can tell a
    // missing document from a real key.
    EXPECT_EQ(frame.SendMessage(WM_CORE_FRAME_GET_SCREEN_KEY, 0, reinterpret_cast<LPARAM>(&key)), 0);
    EXPECT_EQ(key, 7u);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(words[0], -1);
}

TEST_F(SevaScreenFrameTest, AFrameClosesOnlyWhenTheScreenListAgreesAndAt6046WithoutAsking)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND frame = Open(screen);
    m_closeAnswer = 0;
    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(frame)) << "a refused close keeps the frame";
    // The question names the closing frame by its handle in wParam and is put once per attempt.
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_SCREEN_WINDOW_CLOSING), std::vector<WPARAM>{WPARAM(frame)});
    m_closeAnswer = 1;
    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(frame));
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(3)) << "the document's hold ended with it";

    // Both values of wParam close without the question, so the refusal used above could not keep
    // this frame open.
    for (WPARAM how : {WPARAM(CSevaChildFrame::kCloseWithoutQuestion), WPARAM(0)})
    {
        ScreenFileRequest again = Screen(4, CSevaWorkspace::kBaseScreenKind, 4, "Next");
        HWND next = Open(again);
        // Forgets the questions recorded earlier in the test, so that the count below covers this
        // close alone.
        m_projectManager.Clear();
        EXPECT_EQ(::SendMessageA(next, WM_CORE_FRAME_CLOSE, how, 0), 1);
        EXPECT_FALSE(::IsWindow(next)) << how;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SCREEN_WINDOW_CLOSING), 0) << "6046 never asks";
        EXPECT_EQ(ScreenWindowCount(), 0);
    }
}

// Base, popup and library screens and the structure diagram stand for automation objects: each holds
// the application's lock while its document exists. The diagram closes first, so the screen that was
// active when it opened is no longer the active one when it closes.
TEST_F(SevaScreenFrameTest, EveryScreenAndTheDiagramHoldTheApplicationsLockWhileOpen)
{
    // Taken as a base, because the lock count may not be 0 when the test starts. Later values are
    // compared relative to it.
    const LONG before = AfxOleGetLockCount();
    std::vector<HWND> frames;
    for (uint32_t kind : {CSevaWorkspace::kBaseScreenKind, CSevaWorkspace::kPopupScreenKind, CSevaWorkspace::kLibraryScreenKind})
    {
        // Adding the kind gives each screen a key of its own; a shared key would be refused as
        // already cached.
        ScreenFileRequest screen = Screen(3 + kind, kind, 3 + kind, "Held");
        frames.push_back(Open(screen));
        ASSERT_NE(frames.back(), nullptr) << kind;
        EXPECT_EQ(before + static_cast<LONG>(frames.size()), AfxOleGetLockCount()) << kind;
    }
    ASSERT_EQ(Ask(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, nullptr), 1);
    // Three screens and the diagram make four locks, and the application may not exit while they
    // are held.
    EXPECT_EQ(before + 4, AfxOleGetLockCount());
    EXPECT_FALSE(AfxOleCanExitApp());
    HWND diagram = nullptr;
    ASSERT_EQ(Ask(WM_CORE_GET_STRUCTURE_DIAGRAM, 0, &diagram), 1);
    ::SendMessageA(diagram, WM_CLOSE, 0, 0);
    EXPECT_EQ(before + 3, AfxOleGetLockCount()) << "the diagram's document went with its window";
    // Counts down from the three screens, so that after the last close the lock count is back at
    // its starting value.
    LONG held = before + 3;
    for (HWND frame : frames)
    {
        EXPECT_EQ(Send(frame, WM_CORE_FRAME_CLOSE, CSevaChildFrame::kCloseWithoutQuestion, nullptr), 1);
        EXPECT_FALSE(::IsWindow(frame));
        EXPECT_EQ(--held, AfxOleGetLockCount()) << "a screen's document went with its window";
    }
    // The screen that was active when the diagram opened takes its document along too.
    for (uint32_t kind : {CSevaWorkspace::kBaseScreenKind, CSevaWorkspace::kPopupScreenKind, CSevaWorkspace::kLibraryScreenKind})
    {
        CDocTemplate* kindTemplate = m_workspace.GetDocTemplate(kind);
        EXPECT_EQ(kindTemplate->GetFirstDocPosition(), nullptr) << "a document of kind " << kind << " is left";
    }
}

namespace
{
// Kept outside the fixture because RecordMail is a free function and has no test object to write
// to.
std::vector<std::string> s_mailed;
BOOL MailThere()
{
    return TRUE;
}
// Keeps the subject, which is all the test compares, and sends nothing.
ULONG RecordMail(HWND, const CString& subject, const CString&, const CString&)
{
    s_mailed.push_back(static_cast<LPCSTR>(subject));
    return 0;
}
} // namespace

// The ribbon frame routes the mail-send command through the active screen's view to its document,
// which mails itself under its title.
TEST_F(SevaScreenFrameTest, TheMailSendCommandReachesTheActiveScreensDocument)
{
    // The replacement applies to the whole program, so the previous functions are kept and put
    // back at the end.
    const MailAccess previous = AfxSetMailAccess(MailAccess{MailThere, RecordMail});
    s_mailed.clear();
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_NE(Open(screen), nullptr);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SEND_MAIL, 0);
    ASSERT_EQ(s_mailed.size(), 1u);
    EXPECT_EQ(s_mailed[0], std::string(Document()->GetTitle()));
    EXPECT_FALSE(s_mailed[0].empty());
    AfxSetMailAccess(previous);
}

// A screen that does not open leaves no window, and the screen list keeps the window it had.
TEST_F(SevaScreenFrameTest, AFailedOpenTakesItsFrameBackFromTheScreenList)
{
    ScreenFileRequest screen = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    ASSERT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 1);
    HWND first = m_openingFrames.at(0);
    // Makes the project manager answer that it already keeps the first window for this screen, the
    // state the failed attempt has to restore.
    m_keptWindow = first;
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN, 0, &screen), 0) << "the key is cached already";
    // The three entries are the first frame, the frame of the refused second attempt, and the
    // first frame again, handed back once the attempt has failed.
    ASSERT_EQ(m_openingFrames.size(), 3u);
    EXPECT_NE(m_openingFrames[1], first);
    EXPECT_EQ(m_openingFrames[2], first) << "the screen list's window is given back";
    EXPECT_TRUE(ScreenObjectCache::Instance().IsCached(3)) << "the failed document released no hold";
    // A use count of 1 is the open document's own hold. With 0 the screen's objects would be lost
    // under an open window, and with 2 they would stay after it closed.
    EXPECT_EQ(ScreenObjectCache::Instance().Find(3)->m_UseCount, 1u);

    // Without an earlier window there is nothing to give back, so the project manager is told null
    // and does not keep the handle of a frame that is gone.
    m_keptWindow = nullptr;
    m_serializerLoads = false;
    ScreenFileRequest missing = Screen(8, CSevaWorkspace::kBaseScreenKind, 4, "Gone");
    EXPECT_EQ(Ask(WM_CORE_OPEN_SCREEN_EX, 'S', &missing), 0);
    EXPECT_EQ(m_openingFrames.back(), nullptr);
    EXPECT_EQ(ScreenWindowCount(), 1);
}

TEST_F(SevaScreenFrameTest, OnlyALibraryScreensFrameClearsItsObjects)
{
    ScreenFileRequest base = Screen(3, CSevaWorkspace::kBaseScreenKind, 3, "Main");
    HWND baseFrame = Open(base);
    // The refusal must also leave the objects alone, so the loaded one is counted afterwards.
    EXPECT_EQ(Send(baseFrame, WM_CORE_FRAME_CLEAR_OBJECTS, 0, nullptr), 0);
    EXPECT_EQ(Document()->GetObjectList()->GetObjectCount(), 1);

    ScreenFileRequest library = Screen(5, CSevaWorkspace::kLibraryScreenKind, 0, "Parts");
    HWND libraryFrame = Open(library);
    // Selected as well, because the clearing has to empty the selection too; it would otherwise
    // refer to objects that have been released.
    Document()->GetSelection().InsertAt(new CObjectGroupItem(kLoadedObject, 0, ""), 0, -1);
    m_entities.Clear();
    EXPECT_EQ(Send(libraryFrame, WM_CORE_FRAME_CLEAR_OBJECTS, 0, nullptr), 1);
    EXPECT_EQ(m_entities.Count(WM_SE_RELEASE_OBJECTS), 1) << "the objects go back to the library";
    EXPECT_EQ(Document()->GetObjectList()->GetItemCount(), 0);
    EXPECT_EQ(Document()->GetSelection().GetItemCount(), 0);
}

TEST_F(SevaScreenFrameTest, APopupScreensFrameKeepsItsCaptionTextAndPaintsIt)
{
    ScreenFileRequest popup = Screen(6, CSevaWorkspace::kPopupScreenKind, 2, "Keypad");
    HWND frame = Open(popup);
    auto* popupFrame = dynamic_cast<CSevaPopupScreenChildFrame*>(CWnd::FromHandlePermanent(frame));
    ASSERT_NE(popupFrame, nullptr);
    // Hands the frame the record whose title it keeps as caption text: number 2, "Keypad" and the
    // popup kind give " 2 Keypad [Popup]".
    ASSERT_EQ(Send(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, &popup), 1);
    EXPECT_STREQ(popupFrame->GetCaptionText(), " 2 Keypad [Popup]");
    // Painting asks the project manager for the title font under the screen's key 6. The fixture
    // has no case for that question and answers 0, so the frame also has to paint without being
    // given a font.
    EXPECT_EQ(Send(frame, WM_CORE_FRAME_PAINT_CAPTION, 0, nullptr), 1);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_GET_SCREEN_TITLE_FONT), std::vector<WPARAM>{6});
}
} // namespace SevaWorkspaceScreensTests
