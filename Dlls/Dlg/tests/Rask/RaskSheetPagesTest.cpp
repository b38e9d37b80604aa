// The pages each part sheet (code 22) builds from its list in the installed Seva and Rask libraries:
// the Rask lists leave the label, date and time cursor and some trigger-condition pages out, the
// other lists are the same.
#include "PartSheetPageFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Frame/CBasePSheet.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace RaskSheetPagesTests
{
using Classes = std::vector<std::string>;

// Every page the sheet's list built, shown or not, by run-time class name. The sheet is the library's
// own object, so its class is told by name, not by this program's class record.
Classes ListedPageClasses(CPropertySheet& sheet)
{
    Classes classes;
    if (std::string(sheet.GetRuntimeClass()->m_lpszClassName) != "CPartsObjectPSheet")
        return classes;
    const auto& listed = static_cast<CBasePSheet&>(sheet);
    for (int i = 0; i < listed.GetListedPageCount(); ++i)
        classes.emplace_back(listed.GetListedPage(i)->GetRuntimeClass()->m_lpszClassName);
    return classes;
}

class RaskSheetPagesTest : public PartSheetPageFixture
{
protected:
    Classes PagesOf(const char* library, PartsRecord& record)
    {
        UseSeriesLibrary(library);
        Classes classes;
        RunOnFirstPage(
            record, [&](CPropertySheet& sheet, HWND) { classes = ListedPageClasses(sheet); }, IDCANCEL);
        return classes;
    }
};

// Each Rask list is the Seva list without the pages the table names, in the same order.
TEST_F(RaskSheetPagesTest, EachListBuildsItsPagesInOrder)
{
    const Classes barSeva = {"CBarGraphGeneralPPage", "CBarGraphBarPPage",    "CCommonViewPPage",
                             "CCommonCommentPPage",   "CCommonDataOverPPage", "CScalePPage",
                             "CLabelPPage",           "CTriggerConditionPPage", "COptionsPPage"};
    const Classes trendSeva = {"CTrendChartGeneralPPage", "CCommonViewPPage",     "CTrendChartPenLogPPage",
                               "CTrendChartPenDevicePPage", "CCommonCommentPPage", "CCommonDataOverPPage",
                               "CScalePPage",              "CTriggerConditionPPage", "COptionsPPage",
                               "CLabelPPage",              "CDateAndTimeCursorPPage"};
    const struct
    {
        const char* kind;
        std::function<std::unique_ptr<PartsRecord>()> make;
        Classes seva; // empty: not spelled out here
        Classes dropped;
    } cases[] = {
        {"bar graph", [] { return std::make_unique<BarGraphRecord>(); }, barSeva, {"CLabelPPage"}},
        {"trend chart", [] { return std::make_unique<TrendChartRecord>(); }, trendSeva,
         {"CLabelPPage", "CDateAndTimeCursorPPage"}},
        {"multi-state lamp", [] { return std::make_unique<MultiLampRecord>(); }, {}, {"CTriggerConditionPPage"}},
        {"message switch", [] { return std::make_unique<MessageSwitchRecord>(); }, {}, {"CTriggerConditionPPage"}},
        {"numerical display", [] { return std::make_unique<NumDisplayRecord>(); }, {}, {}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> sevaRecord = c.make();
        const Classes seva = PagesOf("Seva\\SevaDlg.dll", *sevaRecord);
        std::unique_ptr<PartsRecord> raskRecord = c.make();
        const Classes rask = PagesOf("Rask\\RaskDlg.dll", *raskRecord);
        if (!c.seva.empty())
        {
            EXPECT_EQ(seva, c.seva) << c.kind;
        }
        EXPECT_NE(std::find(seva.begin(), seva.end(), "CTriggerConditionPPage"), seva.end()) << c.kind;
        Classes expected;
        for (const std::string& page : seva)
            if (std::find(c.dropped.begin(), c.dropped.end(), page) == c.dropped.end())
                expected.push_back(page);
        EXPECT_EQ(expected.size(), seva.size() - c.dropped.size()) << c.kind << ": the Seva list has each dropped page";
        EXPECT_EQ(rask, expected) << c.kind;
    }
}
} // namespace RaskSheetPagesTests
