// The pie chart (type code 518): the shares of several device values, one item each, drawn in the
// editor in equal shares as the sectors of a pie or as bands, in each item's colour and fill
// pattern. Every item's address is registered; the item list may have any length.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/PieChartRecord.h"

class CBrush;
class CPen;

namespace PieChartFields
{
using namespace PartEditorFields;
constexpr uint32_t kPieStyle = 2;
constexpr uint32_t kRowsStyle = 1; // bands from top to bottom; any other style: columns
inline uint32_t& ChartStyle(PieChartRecord& r) { return r.m_ChartStyle; }
inline uint32_t& DataType(PieChartRecord& r) { return r.m_DataType; }
inline uint32_t& ItemAddress(PieSectorEntry& item) { return item.m_Values[0]; }
inline uint32_t& ItemColour(PieSectorEntry& item) { return item.m_Values[1]; }
inline uint32_t& ItemBackground(PieSectorEntry& item) { return item.m_Values[2]; }
inline int32_t& ItemPattern(PieSectorEntry& item) { return reinterpret_cast<int32_t&>(item.m_Values[3]); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace PieChartFields

class CPieChart : public CRecordPart<PieChartRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CPieChart() = default;
    CPieChart(int mode, const PieChartRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

protected:
    PartAddressSet AddressSet(PieChartRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
    bool SavesCopyBeforeDefaults() const override { return true; }
    // A rebuilt pie chart keeps every setting it brings.
    void TakeNamedKindDefaults(PieChartRecord&) override {}

private:
    int DrawChart(CDC* dc, const EditorViewOptions& view);
    int DrawPie(CDC* dc, const RECT& area);
    int DrawSector(CDC* dc, int index, int centreX, int centreY, int radiusX, int radiusY, float start, float sweep);
    int DrawBands(CDC* dc, RECT area);
    int DrawBand(CDC* dc, const RECT& band, int index);
    int SelectItemTools(CDC* dc, int index, CBrush& brush, CPen& pen);
    uint32_t FirstItemAddress();
};
