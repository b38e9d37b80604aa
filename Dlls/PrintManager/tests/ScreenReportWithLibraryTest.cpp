// The screen report's object list and part sections with the installed screen-object library answering:
// the objects' type codes, records and list texts are the library's own. The core holds the screen's
// cached list; the project manager gives the screen its extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CBaseScreenReportWriter.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "PartWriterFixture.h"
#include "PrintManagerSeries.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kScreen = 3;
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;

LRESULT AnswerScreenExtent(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam != kScreen || lParam == 0)
        return 0;
    if (message == WM_PM_GET_SCREEN_DIMENSIONS)
    {
        reinterpret_cast<int32_t*>(lParam)[0] = 640;
        reinterpret_cast<int32_t*>(lParam)[1] = 480;
        return 1;
    }
    if (message == WM_PM_GET_SCREEN_ZOOM)
    {
        *reinterpret_cast<float*>(lParam) = 1.0f;
        return 1;
    }
    return 0;
}

class ScreenReportWithLibraryTest : public PartWriterFixture
{
protected:
    ScreenReportWithLibraryTest()
    {
        PutDouble(SLOT_PROJECT_MANAGER, m_projects);
        PutDouble(SLOT_CORE, m_core);
        m_cached.SetLayout({2, 0, 100, 1, kBegin, kEnd});
        m_screen.OwnerScreenKey() = kScreen;
    }
    void SetUp() override
    {
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaScreenEntities.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    // Makes the part in the library and puts it at the end of the screen's parts.
    void Place(PartsRecord& record, const char* comment)
    {
        record.m_OwnerKey = kScreen;
        record.m_StartPoint = CPoint(10, 10);
        record.m_EndPoint = CPoint(90, 70);
        record.m_Comment = comment;
        CObjectGroupItem item;
        ObjectPacket packet(&record, &item);
        uint32_t reference = 0;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                             reinterpret_cast<LPARAM>(&reference)),
                  1)
            << comment;
        m_cached.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
    }
    void Mark(uint32_t marker, const char* name) { m_cached.InsertAt(new CObjectGroupItem(marker, 0, name), 1, -1); }

    HINSTANCE m_library = nullptr;
    CObjectGroupList m_cached{FALSE};
    RecordingWindow m_projects{AnswerScreenExtent};
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_GET_SCREEN_OBJECTS)
                                   return 0;
                               reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects = m_cached;
                               return 1;
                           }};
    ScreenFileRequest m_screen;
};

int Count(const CallList& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(ScreenReportWithLibraryTest, EveryPartOfTheScreenGetsItsKindsSectionFilledByTheLibrary)
{
    LampRecord lamp;
    BitButtonRecord button;
    TrendChartRecord chart;
    chart.m_Pens.Add(TrendPenEntry{{1, 0, 0, 1, 0}});
    Mark(kBegin, "Pumps");
    Place(lamp, "pump lamp");
    Mark(kEnd, "Pumps");
    Place(button, "start button");
    Place(chart, "level chart");
    CBaseScreenReportWriter writer(&m_settings, SevaPrintManagerSeries());

    ASSERT_EQ(writer.PrintObjectSections(&m_screen, 1), 1);
    const struct
    {
        int title;
        const char* kind;
        const char* comment;
    } parts[] = {{5801, "Lamp", "pump lamp"}, {4001, "BitButton", "start button"}, {4817, "TrendChart", "level chart"}};
    for (const auto& part : parts)
    {
        EXPECT_EQ(Count(Calls(), Heading(part.title)), 1) << part.kind;
        EXPECT_EQ(Count(From(Calls(), Heading(part.title)), Row(1005, part.kind, 0)), 1) << part.kind;
        EXPECT_EQ(Count(Calls(), Row(3243, part.comment, 0)), 1) << part.kind << ": the library's record";
    }

    // The part line shows the number and the kind's text in place of the library's own kind text.
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (wParam != 524)
                return AnswerPrintText(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = "%d|%s|%s";
            return 1;
        });
    Device().Clear();
    ASSERT_EQ(writer.PrintObjectList(&m_screen), 1);
    const CallList lines = Before(From(Calls(), Heading(523)), "DrawRule(");
    ASSERT_EQ(lines.size(), 6u) << "the heading, the group's two markers and three parts";
    EXPECT_EQ(lines[1], "PrintTextLine(\"T537\",0)");
    EXPECT_EQ(lines[3], "PrintTextLine(\"T537\",0)");
    const struct
    {
        size_t line;
        const char* number;
        const char* kindText;
    } partLines[] = {{2, "2|", "|T6001\",0)"}, {4, "4|", "|T4002\",0)"}, {5, "5|", "|T7426\",0)"}};
    for (const auto& part : partLines)
    {
        const std::string& line = lines[part.line];
        EXPECT_EQ(line.rfind(std::string("PrintTextLine(\"") + part.number, 0), 0u) << line;
        EXPECT_EQ(line.size() - line.rfind(part.kindText), std::string(part.kindText).size()) << line;
    }
}
} // namespace
