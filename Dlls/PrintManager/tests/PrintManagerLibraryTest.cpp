/*
 * Checks the installed print manager library's hold on its slot and, separately, the starting
 * values and copying of the print settings. The first test goes through a real load and free
 * inside a slot table process, and the second needs no window at all.
 */
#include <gtest/gtest.h>

#include "ComponentSlotTable.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PrintManagerSeries.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
HWND SlotWindow(int slot)
{
    return GetSlotWindow(slot);
}

TEST(PrintManagerLibrary, TakesSlot11WhileLoadedAndLeavesItEmptyWhenFreed)
{
    // The slot table has to stand before the library is loaded, since the window is looked up
    // there straight after loading.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile(SevaPrintManagerSeries().libraryFile).c_str());
    ASSERT_NE(library, nullptr);
    // The handle is kept past the free to tell a destroyed window from one that merely left its
    // slot.
    HWND window = SlotWindow(SLOT_PRINT_MANAGER);
    EXPECT_TRUE(IsWindow(window));
    AfxFreeLibrary(library);
    EXPECT_EQ(SlotWindow(SLOT_PRINT_MANAGER), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST(PrintSettings, StartsWithOneCopyFullZoomsAndEverySectionOff)
{
    PrintSettings settings;
    EXPECT_EQ(settings.m_Copies, 1);
    EXPECT_EQ(settings.m_ScreenZoom, 100);
    EXPECT_EQ(settings.m_PictureZoom, 100);
    EXPECT_EQ(settings.m_LibraryZoom, 100);
    EXPECT_EQ(settings.m_OutputKind, PRINT_OUTPUT_PRINTER);
    EXPECT_EQ(settings.m_PrinterSettings, nullptr);
    for (int section = 0; section < PRINT_SECTION_COUNT; ++section)
        EXPECT_FALSE(settings.IsSectionOn(static_cast<PrintSection>(section))) << section;

    settings.m_SectionSwitches[PRINT_DEVICES] = 2; // only 1 switches a section on
    EXPECT_FALSE(settings.IsSectionOn(PRINT_DEVICES));
    settings.m_PictureNames.Add("Logo");
    settings.m_PictureNumbers.Add(7);
    settings.m_DocumentPath = "C:\\report.rtf";
    // Copied after the lists and strings are filled, so the copy has to carry their contents along
    // with the plain numbers.
    PrintSettings copy(settings);
    EXPECT_EQ(copy.m_PictureNames.GetSize(), 1);
    EXPECT_EQ(copy.m_PictureNumbers[0], 7u);
    EXPECT_EQ(copy.m_DocumentPath, settings.m_DocumentPath);
}
} // namespace
