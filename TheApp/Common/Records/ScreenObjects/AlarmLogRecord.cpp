#include "Records/ScreenObjects/AlarmLogRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "UiText.h"

namespace
{
struct ColumnDefault
{
    uint8_t kind;
    uint32_t width;
    uint32_t word;
    UINT titleText;
};

constexpr ColumnDefault kColumnDefaults[6] = {
    {11, 5, 0, 41}, {6, 5, 0, 5002}, {5, 5, 0, 298}, {12, 3, 0, 5410}, {1, 5, 2, 5252}, {1, 5, 2, 5253},
};
} // namespace

AlarmLogRecord::AlarmLogRecord()
{
    m_KindName = "AlarmLog";
    m_TypeCode = TYPE_ALARM_LOG;
    for (size_t i = 0; i < m_Columns.size(); ++i)
    {
        m_Columns[i].m_Kind = kColumnDefaults[i].kind;
        m_Columns[i].m_Width = kColumnDefaults[i].width;
        m_Columns[i].m_field3 = kColumnDefaults[i].word;
        m_Columns[i].m_field5 = 0;
        FetchUiText(kColumnDefaults[i].titleText, m_Columns[i].m_Title);
    }
}

// The titles come from the source, so the copy asks the string component nothing.
AlarmLogRecord::AlarmLogRecord(const AlarmLogRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

AlarmLogRecord::~AlarmLogRecord() = default;

AlarmLogRecord& AlarmLogRecord::CopyFrom(const AlarmLogRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_Colours = source.m_Colours;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_Columns = source.m_Columns;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    return *this;
}
