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

MultiLampStateRecord::~MultiLampStateRecord() = default;

MultiLampStateRecord& MultiLampStateRecord::CopyFrom(const MultiLampStateRecord& source)
{
    return *this = source;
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

MultiLampRecord::~MultiLampRecord() = default;

MultiLampRecord& MultiLampRecord::CopyFrom(const MultiLampRecord& source)
{
    return *this = source;
}
