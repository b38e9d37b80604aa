// The trend chart (type code 517): sampled device values over time, one pen per channel, against a
// value scale and a time axis. Its device words (three control addresses, the common address, three
// further ones and the range words' addresses) are one address set for every routine; with texts
// from the message manager its two axis titles are registered messages. The editor draws a preview
// of scales, lines, titles, cursor, time labels and one zigzag line per channel.
#pragma once
#include <cstring>
#include <vector>

#include "ChartsAndGraphs/CAxisTitledPart.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

class CTime;

namespace TrendChartFields
{
using namespace PartEditorFields;
constexpr uint32_t kOneWordChart = 2; // the common address is the one sampled word
inline uint32_t& ChartKind(TrendChartRecord& r) { return r.m_ChartKind; }
inline double& ScaleMaximum(TrendChartRecord& r) { return r.m_ScaleMaximum; }
inline double ScaleMinimum(const TrendChartRecord& r)
{
    double value = 0.0;
    std::memcpy(&value, r.m_ScaleMinimum.data(), sizeof(value));
    return value;
}
inline void SetScaleMinimum(TrendChartRecord& r, double value) { std::memcpy(r.m_ScaleMinimum.data(), &value, sizeof(value)); }
inline uint32_t& ControlAddressFlag(TrendChartRecord& r) { return r.m_field5[0]; }
inline uint32_t& ControlAddress(TrendChartRecord& r, int n) { return r.m_field5[static_cast<size_t>(1 + n)]; } // 1 to 3
inline uint32_t& CursorLineFlag(TrendChartRecord& r) { return r.m_field6[0]; }
inline uint32_t& TimeLabelFlag(TrendChartRecord& r) { return r.m_field6[1]; }
inline uint8_t& TimeLabelFontCode(TrendChartRecord& r) { return r.m_FontKind; }
// The time labels are drawn in the panel font their code names (1 the standard font, 34 and 66 the fonts
// of the time-label size): the code is what the cursor page chooses and the screen file keeps, while the
// page's list position beside it is not kept. A chart whose cursor page never ran has the standard font.
inline uint32_t TimeLabelFontNumber(TrendChartRecord& r) { return r.m_FontKind != 0 ? r.m_FontKind : 1u; }
inline uint32_t& TimeLabelFontStyle(TrendChartRecord& r) { return r.m_field8[2]; }
inline uint32_t& TimeLabelMagnificationX(TrendChartRecord& r) { return r.m_field8[3]; }
inline uint32_t& TimeLabelMagnificationY(TrendChartRecord& r) { return r.m_field8[4]; }
inline uint8_t& TimeLabelSize(TrendChartRecord& r) { return r.m_FontSize; }
inline uint32_t& TimeDateSelection(TrendChartRecord& r) { return r.m_field10[0]; }
inline uint32_t& DateFormat(TrendChartRecord& r) { return r.m_field10[1]; }
inline uint32_t& FourDigitYear(TrendChartRecord& r) { return r.m_field10[2]; }
inline uint32_t& MonthName(TrendChartRecord& r) { return r.m_field10[3]; }
inline uint32_t& TimeFormat(TrendChartRecord& r) { return r.m_field10[4]; }
inline uint32_t& CursorPenStyle(TrendChartRecord& r) { return r.m_field11[0]; }
inline uint32_t& CursorPenWidth(TrendChartRecord& r) { return r.m_field11[1]; }
inline uint32_t& FurtherAddress(TrendChartRecord& r, int n) { return r.m_field12[static_cast<size_t>(n - 4)]; } // 4 to 6
inline uint32_t& TimeLabelColour(TrendChartRecord& r) { return r.m_field12[3]; }
inline uint32_t& CursorColour(TrendChartRecord& r) { return r.m_CursorColor; }
inline uint32_t& MinimumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[2]; }
inline uint32_t& MinimumAddress(TrendChartRecord& r) { return r.m_RangeWords[3]; }
inline uint32_t& MaximumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[4]; }
inline uint32_t& MaximumAddress(TrendChartRecord& r) { return r.m_RangeWords[5]; }
inline uint32_t& RangeAddress(TrendChartRecord& r, int n) { return r.m_RangeWords[n == 1 ? 7 : 9]; } // 1 or 2
inline uint32_t& ChannelNumber(TrendPenEntry& c) { return c.m_field1[0]; }
inline uint32_t& PenColour(TrendPenEntry& c) { return c.m_field1[1]; }
inline int32_t& PenStyle(TrendPenEntry& c) { return reinterpret_cast<int32_t&>(c.m_field1[2]); }
inline int32_t& PenWidth(TrendPenEntry& c) { return reinterpret_cast<int32_t&>(c.m_field1[3]); }
inline uint32_t& ChannelFlag(TrendPenEntry& c) { return c.m_field1[4]; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline uint32_t& DataType(DataPartsRecord& r) { return r.DataPartsRecord::m_DataType; }
// The axis blocks of the data-part level: the time axis first, the value axis after it.
inline DataLimitBlock& TimeAxis(DataPartsRecord& r) { return r.m_LimitA; }
inline DataLimitBlock& ValueAxis(DataPartsRecord& r) { return r.m_LimitB; }
inline int32_t& TitleMessage(DataLimitBlock& axis) { return reinterpret_cast<int32_t&>(axis.m_TitleMessageNumber); }
} // namespace TrendChartFields

class CTrendChart : public CAxisTitledPart<TrendChartRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CTrendChart() = default;
    CTrendChart(int mode, const TrendChartRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

    // the time labels' texts and their lengths in characters
    static CString FormatTimeText(TrendChartRecord& record, const CTime& time);
    static CString FormatDateText(TrendChartRecord& record, const CTime& time);
    static int GetTimeTextLength(TrendChartRecord& record);
    static int GetDateTextLength(TrendChartRecord& record);
    // The value scale's texts from the top down: N + 1 labels of N main divisions; none below one.
    static std::vector<CString> ValueLabels(TrendChartRecord& record);
    // While the texts are due to be fitted: the part's magnifications at which the current time's
    // text fills the design, in characters of the given width.
    static void FitFontToTimeText(TrendChartRecord& record, int characterWidth);
    // How many channels' sample lines fit the plot's height, and the row height.
    static void CountSampleRows(TrendChartRecord& record, const RECT& plot, int& rows, int& rowHeight);

protected:
    PartAddressSet AddressSet(TrendChartRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
    void TakeNamedKindDefaults(TrendChartRecord& record) override;

private:
    int DrawChart(CDC* dc, const EditorViewOptions& view);
    void DrawChannelLabel(CDC* dc, const EditorViewOptions& view, const RECT& text);
};
