// The pie chart's data type through the installed "Lobi\LobiSerialization_330.dll": the four types the
// screen file has codes for store them in the low bits of the chart block's third byte, the signed
// types store no code (0 in a new record) and are saved all the same, and a chart read back takes the
// type of its stored code, or keeps the new editor record's type where the code names none.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Records/ScreenObjects/PieChartRecord.h"
#include "Screens330Fixture.h"

namespace PieChartDataTypes330Test
{
constexpr int kPartLayer = 1;
constexpr uint32_t kNewRecordsDataType = 0;

std::unique_ptr<PieChartRecord> Chart(const char* name, uint32_t dataType, int x)
{
    auto chart = std::make_unique<PieChartRecord>();
    chart->m_TypeCode = 518;
    chart->NameText() = name;
    chart->m_StartPoint = CPoint(x, 20);
    chart->m_EndPoint = CPoint(x + 59, 79);
    chart->DataKind() = dataType;
    return chart;
}

TEST_F(Screens330, APieChartStoresTheCodeOfItsDataTypeAndTheSignedTypesNone)
{
    const struct
    {
        const char* name;
        uint32_t dataType;
        uint8_t storedCode;
        uint32_t loadedType;
    } cases[] = {
        {"Bin16", 0, 2, 0},
        {"Sig16", 1, 0, kNewRecordsDataType},
        {"Bin32", 2, 10, 2},
        {"Sig32", 3, 0, kNewRecordsDataType},
        {"BCD4", 4, 1, 4},
        {"BCD8", 5, 9, 5},
    };
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    int x = 0;
    for (const auto& c : cases)
        Add(request, m_entities.AddRecord(Chart(c.name, c.dataType, x += 40)), kPartLayer);
    const std::string saved = SavedScreen(request, "charts.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
    for (const auto& c : cases)
    {
        // The kind text (the part's name) and the empty comment, each padded to the next 4 bytes, open
        // the chart block: its slice count, shape code and data-type bits.
        std::string texts(c.name);
        texts.append(4 - texts.size() % 4, '\0');
        texts.append(4, '\0');
        const size_t at = saved.find(texts);
        ASSERT_NE(at, std::string::npos) << c.name;
        EXPECT_EQ(static_cast<uint8_t>(saved[at + texts.size() + 2]) & 0x0F, c.storedCode) << c.name;
    }

    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "charts.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        auto* chart = dynamic_cast<const PieChartRecord*>(m_entities.Object(m_entities.m_createdReferences[created + i]));
        ASSERT_NE(chart, nullptr) << cases[i].name;
        EXPECT_EQ(chart->m_DataType, cases[i].loadedType) << cases[i].name;
    }
}
} // namespace PieChartDataTypes330Test
