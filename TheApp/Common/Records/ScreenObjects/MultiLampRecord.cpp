#include "Records/ScreenObjects/MultiLampRecord.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kStateText = 52;
constexpr UINT kSecondText = 72;
constexpr UINT kThirdText = 5355;
constexpr uint32_t kColourDisplayStateColour = 0x00FF00;
constexpr uint32_t kMonochromeStateColour = 0xCCCCCC;

bool IsColourDisplay()
{
    HWND database = GetSlotWindow(SLOT_PROJECT_DB);
    if (database == nullptr)
        return false;
    int32_t colour = 0;
    SendMessageA(database, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    return colour != 0;
}
} // namespace

MultiLampStateRecord::MultiLampStateRecord(uint32_t field5) : m_field5(field5) {}

MultiLampStateRecord::MultiLampStateRecord(const MultiLampStateRecord& source)
{
    CopyFrom(source);
}

MultiLampStateRecord::~MultiLampStateRecord() = default;

MultiLampStateRecord& MultiLampStateRecord::CopyFrom(const MultiLampStateRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    return *this;
}

DefaultTextsRecord::DefaultTextsRecord()
{
    FetchUiText(kStateText, m_StateText);
    m_StateColour = IsColourDisplay() ? kColourDisplayStateColour : kMonochromeStateColour;
    FetchUiText(kSecondText, m_field9);
    FetchUiText(kThirdText, m_field10);
}

MultiLampRecord::MultiLampRecord()
{
    SetKind(TYPE_MULTI_LAMP);
    DefaultTextsRecord first;
    m_StateTexts.Add(first);
    m_DefaultStateText = first;
    m_field6[2] = 0;
}

MultiLampRecord::MultiLampRecord(const MultiLampRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

MultiLampRecord::~MultiLampRecord() = default;

MultiLampRecord& MultiLampRecord::CopyFrom(const MultiLampRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_StateTemplate.CopyFrom(source.m_StateTemplate);
    m_field6 = source.m_field6;
    m_StateTexts.Copy(source.m_StateTexts);
    m_DefaultStateText = source.m_DefaultStateText;
    return *this;
}
