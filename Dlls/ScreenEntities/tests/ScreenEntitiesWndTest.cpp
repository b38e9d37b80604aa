// The service window's tables and numbering in-process, and the Seva library as other components
// reach it: loaded from the installation folder, in slot 1 while loaded, gone when freed.
#include <gtest/gtest.h>

#include "CGroupFrame.h"
#include "CScreenEntitiesWnd.h"
#include "InstallationFolder.h"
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
