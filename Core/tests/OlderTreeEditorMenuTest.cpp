// The older cores name the project tree's menu of the editors' nodes by a number of their own (the help
// topic of kind 113): each series' resource library must hold that menu, or a right click on the
// pictures', messages' or scripts' node shows nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "InstallationFolder.h"
#include "OlderCoreSeries.h"

namespace OlderTreeEditorMenuTests
{
constexpr int32_t kEditorNodeMenuKind = 113;
constexpr UINT kOpenCommand = 32889;
constexpr UINT kRefreshAllCommand = 33041;

int32_t EditorNodeMenu(const SeriesTable& series)
{
    for (int32_t index = 0; index < series.workspace.helpTopicCount; ++index)
        if (series.workspace.helpTopics[index].kind == kEditorNodeMenuKind)
            return series.workspace.helpTopics[index].topic;
    return 0;
}

TEST(OlderTreeEditorMenuTest, EachOlderSeriesResourceLibraryHoldsTheMenuItsCoreNames)
{
    for (const SeriesTable* series : {&TavoSeries(), &LobiSeries(), &MivoSeries(), &CimoSeries(), &BraxSeries()})
    {
        SCOPED_TRACE(series->name);
        const int32_t number = EditorNodeMenu(*series);
        ASSERT_NE(number, 0) << "the core names its own menu";
        HMODULE library = ::LoadLibraryExA((InstallationFolder() + series->folder + "LexiroEn.dll").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(library, nullptr);
        HMENU menu = ::LoadMenuA(library, MAKEINTRESOURCEA(number));
        HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
        EXPECT_NE(popup, nullptr) << "menu " << number;
        if (popup != nullptr)
        {
            EXPECT_EQ(::GetMenuItemID(popup, 0), kOpenCommand);
            EXPECT_EQ(::GetMenuItemID(popup, ::GetMenuItemCount(popup) - 1), kRefreshAllCommand);
        }
        if (menu != nullptr)
            ::DestroyMenu(menu);
        ::FreeLibrary(library);
    }
}
} // namespace OlderTreeEditorMenuTests
