// The service window's tables and numbering in-process, and the Seva library as other components
// reach it: loaded from the installation folder, in slot 1 while loaded, gone when freed.
#include <gtest/gtest.h>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "MessageMap.h"
#include "Module.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// A frame that counts its deletions, so that the unload can be seen to delete each object once.
class CountedFrame : public CGroupFrame
{
public:
    explicit CountedFrame(int* deletions) : CGroupFrame(0), m_deletions(deletions) {}
    ~CountedFrame() override { ++*m_deletions; }

private:
    int* m_deletions;
};
} // namespace

TEST(ReferenceCounterTest, NumbersStartAt101AndAFailedCreationGivesOnlyTheLastNumberBack)
{
    ReferenceCounter counter;
    EXPECT_EQ(101u, counter.Issue());
    uint32_t failed = counter.Issue();
    counter.GiveBack(failed);
    EXPECT_EQ(102u, counter.Issue()) << "the failed number is issued again";

    // A creation inside a nested message issued 104 after 103 failed: 103 is dropped, never reissued.
    uint32_t outer = counter.Issue();
    uint32_t nested = counter.Issue();
    counter.GiveBack(outer);
    EXPECT_EQ(105u, counter.Issue());
    EXPECT_EQ(104u, nested);

    ReferenceCounter fresh;
    fresh.GiveBack(100);
    EXPECT_EQ(101u, fresh.Next()) << "never below the first number";
}

TEST(ScreenEntitiesWndTest, StartValuesAndTheObjectTable)
{
    CScreenEntitiesWnd window(SevaScreenEntitiesSeries());
    EXPECT_EQ(77, window.m_creationContext);
    EXPECT_EQ(-1, window.m_contextValue);
    EXPECT_EQ(1, window.m_pasteFlag);
    EXPECT_EQ(1.0f, window.m_viewOptions.m_Zoom);
    EXPECT_EQ(0xFFFFFFu, window.m_figureStyle.m_LineColour);

    int deletions = 0;
    EXPECT_EQ(101u, window.AddObject(new CountedFrame(&deletions)));
    EXPECT_EQ(0u, window.AddObject(nullptr)) << "a creation that yields nothing takes no number";
    EXPECT_EQ(102u, window.AddObject(new CountedFrame(&deletions)));
    EXPECT_EQ(101u, window.AddFigureCopy(new CountedFrame(&deletions))) << "the copies count on their own";
    EXPECT_NE(nullptr, window.LookupObject(102));
    EXPECT_EQ(nullptr, window.LookupObject(103));
    EXPECT_TRUE(window.DeleteObject(101));
    EXPECT_FALSE(window.DeleteObject(101));
    EXPECT_EQ(1, deletions);
}

TEST(ScreenEntitiesWndTest, DestroyingTheWindowDeletesEveryRemainingObjectOnce)
{
    int deletions = 0;
    {
        CScreenEntitiesWnd window(SevaScreenEntitiesSeries());
        for (int i = 0; i < 40; ++i)
            window.AddObject(new CountedFrame(&deletions));
        window.AddFigureCopy(new CountedFrame(&deletions));
    }
    EXPECT_EQ(41, deletions);
}

// Whether the map chain holds a window-message entry for the number, as the dispatch looks it up.
static bool HasEntry(const AFX_MSGMAP* map, UINT message)
{
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry)
            if (entry->nMessage == message && entry->nCode == 0)
                return true;
    return false;
}

TEST(ScreenEntitiesWndTest, EveryRequestOfTheContractHasItsHandler)
{
#define NAMED(message)                                                                                       \
    {                                                                                                        \
        message, #message                                                                                    \
    }
    struct Request
    {
        UINT message;
        const char* name;
    };
    const Request requests[] = {
        NAMED(WM_SE_EDIT_SELECTION),
        NAMED(WM_SE_EXCHANGE_VIEW_SCALE),
        NAMED(WM_SE_APPLY_RECORD),
        NAMED(WM_SE_DRAW_TRACKERS),
        NAMED(WM_SE_PICK_AT_POINT),
        NAMED(WM_SE_TEST_CORNERS_IN_RECT),
        NAMED(WM_SE_HIT_TEST),
        NAMED(WM_SE_DRAW_DRAG_OUTLINE),
        NAMED(WM_SE_MOVE_OBJECTS),
        NAMED(WM_SE_DRAW_MOVE_PREVIEW),
        NAMED(WM_SE_RESIZE_OBJECTS),
        NAMED(WM_SE_RELEASE_OBJECTS),
        NAMED(WM_SE_REGISTER_OBJECTS),
        NAMED(WM_SE_REFRESH_DESIGNS),
        NAMED(WM_SE_DRAW_OBJECTS),
        NAMED(WM_SE_QUERY_OBJECT),
        NAMED(WM_SE_BEGIN_POINT_EDIT),
        NAMED(WM_SE_END_POINT_EDIT),
        NAMED(WM_SE_EDIT_POINT),
        NAMED(WM_SE_EDIT_NEW_OBJECTS),
        NAMED(WM_SE_ATTACH_DESIGN),
        NAMED(WM_SE_NOTIFY_OBJECT),
        NAMED(WM_SE_REBUILD_PART),
        NAMED(WM_SE_GET_DESIGN_LIBRARY),
        NAMED(WM_SE_IS_GROUP_EDITABLE),
        NAMED(WM_SE_MARK_OBJECTS),
        NAMED(WM_SE_SAVE_STATE),
        NAMED(WM_SE_REGISTER_ADDRESSES),
        NAMED(WM_SE_LOCK),
        NAMED(WM_SE_UNLOCK),
        NAMED(WM_SE_GET_LOCK_COUNT),
        NAMED(WM_SE_DRAW_OBJECTS_UNSCALED),
        NAMED(WM_SE_APPLY_DIALOG_CHANGES),
        NAMED(WM_SE_DELETE_OBJECTS),
        NAMED(WM_SE_DROP_COMPOSITE_ITEM),
        NAMED(WM_SE_GET_RECORD),
        NAMED(WM_SE_SET_RECORD),
        NAMED(WM_SE_SET_STATE),
        NAMED(WM_SE_DRAW_OBJECTS_TO),
        NAMED(WM_SE_SET_CONTEXT_VALUE),
        NAMED(WM_SE_TAKE_CONTEXT_VALUE),
        NAMED(WM_SE_GET_TYPE_CODES),
        NAMED(WM_SE_COPY_FIGURES),
        NAMED(WM_SE_DRAW_FITTED),
        NAMED(WM_SE_CREATE_FIGURE_FROM_RECORD),
        NAMED(WM_SE_GET_TYPE_CODE),
        NAMED(WM_SE_GET_RECORDS),
        NAMED(WM_SE_DELETE_LISTED),
        NAMED(WM_SE_FORGET_INPUT_ORDER),
        NAMED(WM_SE_APPLY_NAMED_RECORD),
        NAMED(WM_SE_CHANGE_PART_DESIGN),
        NAMED(WM_SE_FORWARD_DESIGN_QUERY),
        NAMED(WM_SE_GET_OBJECT_TYPE),
        NAMED(WM_SE_RECREATE_PARTS),
        NAMED(WM_SE_TEST_LIST_OPTION),
        NAMED(WM_SE_EDIT_LIST_NUMBERS),
        NAMED(WM_SE_CHECK_LIST_NUMBERS),
        NAMED(WM_SE_GET_LIST_OPTION),
        NAMED(WM_SE_LOAD_LIBRARY_SCREEN),
        NAMED(WM_SE_MARK_OBJECTS_2),
        NAMED(WM_SE_APPLY_TO_OBJECT),
        NAMED(WM_SE_IS_SCREEN_LINKED),
        NAMED(WM_SE_LIST_SCREEN_LINKS),
        NAMED(WM_SE_GET_LIST_RECT),
        NAMED(WM_SE_FLIP_90),
        NAMED(WM_SE_FLIP_0),
        NAMED(WM_SE_ROTATE_MINUS_90),
        NAMED(WM_SE_ROTATE_PLUS_90),
        NAMED(WM_SE_GET_RECORD_OF_ITEM),
        NAMED(WM_SE_ALIGN_LEFT),
        NAMED(WM_SE_ALIGN_CENTER),
        NAMED(WM_SE_ALIGN_RIGHT),
        NAMED(WM_SE_ALIGN_TOP),
        NAMED(WM_SE_ALIGN_MIDDLE),
        NAMED(WM_SE_ALIGN_BOTTOM),
        NAMED(WM_SE_DISTRIBUTE_HORIZONTALLY),
        NAMED(WM_SE_DISTRIBUTE_VERTICALLY),
        NAMED(WM_SE_SAME_WIDTH),
        NAMED(WM_SE_SAME_HEIGHT),
        NAMED(WM_SE_CREATE_FROM_RECORD),
        NAMED(WM_SE_QUERY_OBJECT_AT),
        NAMED(WM_SE_SET_STYLE_12),
        NAMED(WM_SE_SET_STYLE_13),
        NAMED(WM_SE_SET_STYLE_9),
        NAMED(WM_SE_SET_STYLE_10),
        NAMED(WM_SE_SET_STYLE_11),
        NAMED(WM_SE_SET_STYLE_14),
        NAMED(WM_SE_SET_STYLE_15),
        NAMED(WM_SE_SET_STYLE_16),
        NAMED(WM_SE_TEST_STYLE_APPLIES),
        NAMED(WM_SE_GET_STYLE),
        NAMED(WM_SE_SET_STYLE_17),
        NAMED(WM_SE_GET_STYLE_OF_TYPE),
        NAMED(WM_SE_REFRESH_KEYPAD),
        NAMED(WM_SE_COLLECT_REFERENCES),
        NAMED(WM_SE_GET_KEY_GROUP_KIND),
        NAMED(WM_SE_TEST_STYLE_APPLIES_2),
        NAMED(WM_SE_CREATE_FROM_RECORD_7),
        NAMED(WM_SE_SET_RECORDS),
        NAMED(WM_SE_QUERY_18),
        NAMED(WM_SE_EDIT_STATE_FONT),
        NAMED(WM_SE_PICK_STATE_MESSAGE),
        NAMED(WM_SE_QUERY_19),
        NAMED(WM_SE_QUERY_23),
        NAMED(WM_SE_SET_VALUE),
        NAMED(WM_SE_GET_RECT_AND_NAME),
        NAMED(WM_SE_LIST_BY_KIND),
        NAMED(WM_SE_SET_VALUE_AND_TARGET),
        NAMED(WM_SE_RECALCULATE),
        NAMED(WM_SE_GET_OBJECT_RECT),
        NAMED(WM_SE_PREPARE_OBJECTS),
        NAMED(WM_SE_VALIDATE_OBJECTS),
        NAMED(WM_SE_RESET_KIND_DESIGNS),
        NAMED(WM_SE_SET_KIND_DEFAULTS),
        NAMED(WM_SE_GET_KIND_DEFAULTS),
        NAMED(WM_SE_SYNC_KIND_DEFAULTS),
        NAMED(WM_SE_GET_COMMON_RECT),
        NAMED(WM_SE_SET_POSITION),
        NAMED(WM_SE_QUERY_168),
        NAMED(WM_SE_GET_COMMON_RECT_2),
        NAMED(WM_SE_MOVE_TO),
        NAMED(WM_SE_RENUMBER_INPUTS),
        NAMED(WM_SE_DRAG_OBJECTS),
        NAMED(WM_SE_PASTE_OBJECTS),
        NAMED(WM_SE_COPY_OBJECTS),
        NAMED(WM_SE_CUT_OBJECTS),
        NAMED(WM_SE_GET_COPIED_COUNT),
        NAMED(WM_SE_COPY_OBJECTS_AT),
        NAMED(WM_SE_PASTE_OBJECTS_AT),
    };
#undef NAMED
    // The map is the window's own; the test reads it as the dispatch does.
    struct MapOf : CScreenEntitiesWnd
    {
        using CScreenEntitiesWnd::CScreenEntitiesWnd;
        using CScreenEntitiesWnd::GetMessageMap;
    };
    MapOf window(SevaScreenEntitiesSeries());
    for (const Request& request : requests)
        EXPECT_TRUE(HasEntry(window.GetMessageMap(), request.message)) << request.name;
    // Numbers outside the set fall to the default procedure, which answers 0.
    for (UINT outside : {1084u, WM_SE_RELEASE_ADDRESS_HANDLE})
        EXPECT_FALSE(HasEntry(window.GetMessageMap(), outside)) << outside;
}

TEST(ScreenEntitiesWndTest, PlatformDrawingModeByVersionWord)
{
    EXPECT_EQ(91, CScreenEntitiesWnd::PlatformDrawingMode(0x80000004u));
    EXPECT_EQ(90, CScreenEntitiesWnd::PlatformDrawingMode(0x00000004u)) << "the NT family of version 4";
    EXPECT_EQ(90, CScreenEntitiesWnd::PlatformDrawingMode(0x23F00206u));
}

TEST(ScreenEntitiesLibraryTest, LoadsIntoSlot1AnswersDefaultsAndLeavesWhenFreed)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(nullptr, library) << path;
    HWND window = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, 1084, 0, 0)) << "numbers outside the set answer 0";
    auto* service = dynamic_cast<CComponentWnd*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(nullptr, service);
    EXPECT_EQ(0, service->Initialize()) << "a second initialisation leaves the window as it is";
    EXPECT_EQ(window, GetSlotWindow(SLOT_SCREEN_ENTITIES));

    AfxFreeLibrary(library);
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
    EXPECT_FALSE(IsWindow(window));
}
