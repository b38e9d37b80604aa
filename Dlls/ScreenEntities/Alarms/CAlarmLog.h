// The alarm log display (type code 514): on the panel a table of the logged alarms, with a message
// column and up to three date and time columns. The editor draws the design, a dotted outline of the
// table, separator lines, the column titles and sample rows: the current time in each date column and
// consecutive alarm messages in the message column. It holds no device address; while its titles are
// messages, the four title messages are its references besides the design and the display group.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace AlarmLogFields
{
using namespace PartEditorFields;
// The column entries in their stored order.
constexpr int kMessageColumn = 0;
constexpr int kSecondDateColumn = 1;
constexpr int kThirdDateColumn = 2;
constexpr int kFirstDateColumn = 3;
inline uint8_t& ColumnWidth(AlarmLogColumn& c)
{
    return c.m_Kind;
}
inline uint32_t& DateCode(AlarmLogColumn& c)
{
    return c.m_Width;
}
inline uint32_t& TimeCode(AlarmLogColumn& c)
{
    return c.m_TimeFormatCode;
}
inline CString& TitleText(AlarmLogColumn& c)
{
    return c.m_Title;
}
inline int32_t& TitleMessage(AlarmLogColumn& c)
{
    return reinterpret_cast<int32_t&>(c.m_TitleMessageNumber);
}
inline uint32_t& SeparatorLinesFlag(AlarmLogRecord& r)
{
    return r.OptionalColourFlag();
}
inline uint32_t& LineColour(AlarmLogRecord& r)
{
    return r.OptionalColour();
}
inline uint32_t& TitlesFlag(AlarmLogRecord& r)
{
    return r.ColumnFontFlag();
}
// Whether a date column is shown, by its column entry.
inline uint32_t& DateColumnFlag(AlarmLogRecord& r, int column)
{
    if (column == kFirstDateColumn)
        return r.m_ShowColumn1;
    return column == kSecondDateColumn ? r.m_ShowColumn3 : r.m_ShowColumn4;
}
inline uint32_t& TitleColour(AlarmLogRecord& r)
{
    return r.m_TitleColour;
}
// The text colour of a date column, by its column entry.
inline uint32_t& ColumnColour(AlarmLogRecord& r, int column)
{
    return r.m_Colours[column == kFirstDateColumn ? 0 : column == kSecondDateColumn ? 1 : 2];
}
inline uint32_t& ChannelSelectionFlag(AlarmLogRecord& r)
{
    return r.AlarmSetFlag();
}
inline int16_t& RowHeightField(AlarmLogRecord& r)
{
    return reinterpret_cast<int16_t&>(r.m_RowHeight);
}
inline uint32_t& ExtendedSettings(PartsRecord& r)
{
    return r.m_CommentFlag;
}
} // namespace AlarmLogFields

// The table as one drawing lays it out, in device pixels.
struct AlarmLogLayout
{
    RECT table = {};
    RECT layer = {};
    int16_t rowHeight = 0;
    int16_t rows = 0;
    int characterCount = 0;
};

class CAlarmLog : public CRecordPart<AlarmLogRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CAlarmLog() = default;
    CAlarmLog(int mode, const AlarmLogRecord& record);

    // The steps of drawing. The layout answers 0, and is not filled, without the design's list layer.
    int GetTableLayout(const EditorViewOptions& view, AlarmLogLayout* layout);
    // The current local time in a date or time format code; empty for a code outside the table.
    static CString FormatDate(uint32_t code);
    static CString FormatTime(uint32_t code);
    // The first alarm channel of the sample: the lowest selected one, else 0.
    int StartChannel();

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int GetBoundingRect(RECT* out, int code) override;
    int SelectStartPage(int item) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;

protected:
    // The sheet offers the display group alone.
    void PrepareEditedCopy(AlarmLogRecord& edited) override { edited.m_MultiObjectFlag = 1; }
    PartAddressSet AddressSet(AlarmLogRecord&) override { return {}; }
    // No address is collected; the log only counts itself.
    void CheckKindAddresses(ObjectListsRecord& check, int32_t&) override { check.AlarmLogCount() += 1; }
    void MoveKindReferences(AlarmLogRecord& oldRecord, AlarmLogRecord& newRecord) override;
    bool TakesObjectSerial() const override { return false; }
    void TakeNamedKindDefaults(AlarmLogRecord& record) override;

private:
    static int ChangeTitleMessages(AlarmLogRecord& record, bool add);
    int ColumnX(const AlarmLogLayout& layout, int column);
    int FirstRowY(const AlarmLogLayout& layout);
    bool RowsCanBePlaced();
    void DrawTableBody(CDC* dc, const EditorViewOptions& view);
    void DrawDateColumn(CDC* dc, const EditorViewOptions& view, const AlarmLogLayout& layout, int column);
    void DrawMessageColumn(CDC* dc, const EditorViewOptions& view, const AlarmLogLayout& layout);
    void DrawColumnTitle(CDC* dc, const EditorViewOptions& view, int column, int x, int y, COLORREF before);
    void DrawSeparatorLines(CDC* dc, const AlarmLogLayout& layout);
    void GetRecordFont(const EditorViewOptions& view, LOGFONTA* out);
    void DrawLabelsBelow(CDC* dc, const EditorViewOptions& view);

    // Whether the table is drawn in a monochrome panel's two colours, asked at each drawing.
    bool m_monochrome = false;
};
