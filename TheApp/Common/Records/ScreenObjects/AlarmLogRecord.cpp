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
        m_Columns[i].m_TimeFormatCode = kColumnDefaults[i].word;
        m_Columns[i].m_TitleMessageNumber = 0;
        FetchUiText(kColumnDefaults[i].titleText, m_Columns[i].m_Title);
    }
}

// The titles come from the source, so the copy asks the string component nothing.
AlarmLogRecord::~AlarmLogRecord() = default;

AlarmLogRecord& AlarmLogRecord::CopyFrom(const AlarmLogRecord& source)
{
    return *this = source;
}

uint32_t AlarmLogRecord::OptionFlag(int option) const
{
    return option >= 1 && option <= 9 ? m_DetailFlags[static_cast<size_t>(option - 1)] : 0;
}
