// The part sheet (code 22) of an older build on its own resource library: "Lobi\LobiDlg.dll" on the
// templates of "Lobi\LexiroEn.dll" opens every page of the lists of the parts its pages serve, in the
// detail view, without a message.
#include "Older/OlderLibraryFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "CWinApp.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace OlderPartSheetsTests
{
class OlderPartSheetsTest : public OlderLibraryFixture
{
protected:
    void SetUp() override
    {
        OlderLibraryFixture::SetUp();
        KeepStoredAddresses(0x500);
    }
};

// Each page of the kind's list shown in turn has its window; the view kinds list the view page.
TEST_F(OlderPartSheetsTest, EveryPageOfThePartsListsOpensOnTheOlderTemplates)
{
    const struct
    {
        int32_t type;
        bool view;
    } kinds[] = {
        {TYPE_BIT_BUTTON, true},
        {TYPE_SCREEN_BUTTON, true},
        {TYPE_SELECTOR_SWITCH, true},
        {TYPE_POTENTIO_METER, true},
        {TYPE_NUM_INPUT, true},
        {TYPE_CHR_INPUT, true},
        {TYPE_LAMP, true},
        {TYPE_MESSAGE_DISPLAY, true},
        {TYPE_MESSAGE_SWITCH, true},
        {TYPE_ALARM_LIST_DISPLAY, false},
        {TYPE_ALARM_LOG, false},
        {TYPE_NUM_DISPLAY, true},
        {TYPE_BAR_GRAPH, true},
        {TYPE_METER, true},
        {TYPE_CALENDAR, true},
        {TYPE_BIT_COMMAND, false},
        {TYPE_SCREEN_COMMAND, false},
        {TYPE_PRINT_BUTTON, true},
        {TYPE_MULTI_LAMP, true},
        {TYPE_MULTI_BUTTON, true},
    };
    for (const auto& kind : kinds)
    {
        std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(kind.type);
        ASSERT_NE(made, nullptr) << kind.type;
        auto& part = static_cast<PartsRecord&>(*made);
        part.m_EndPoint = CPoint(49, 29);
        part.m_CommentFlag = 1;
        std::vector<std::string> pages;
        std::vector<int> withoutWindow;
        m_driver.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                {
                    sheet.SetActivePage(i);
                    Pump();
                    CPropertyPage* page = sheet.GetPage(i);
                    pages.push_back(page->GetRuntimeClass()->m_lpszClassName);
                    if (page->GetSafeHwnd() == nullptr || sheet.GetActivePage() != page)
                        withoutWindow.push_back(i);
                }
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Run(part), IDCANCEL) << kind.type;
        EXPECT_GE(pages.size(), 3u) << kind.type;
        EXPECT_TRUE(withoutWindow.empty())
            << kind.type << ": page " << (withoutWindow.empty() ? -1 : withoutWindow[0]);
        EXPECT_EQ(m_boxes.Count(), before) << kind.type;
        bool view = false;
        for (const std::string& page : pages)
            view = view || page == "CCommonViewPPage";
        EXPECT_EQ(view, kind.view) << kind.type;
    }
}
} // namespace OlderPartSheetsTests
