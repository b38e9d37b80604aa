#include "ObjectPages/Key/CKeyCodeCharacterPage.h"

#include "ObjectPages/Key/KeyCodeConverterRegistry.h"
#include "ObjectPages/Key/KeyValueTable.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

BEGIN_MESSAGE_MAP(CKeyCodeCharacterPage, CKeyCodePage)
    ON_COMMAND_RANGE(KeyValueTable::kFirstCharacterIndex, KeyValueTable::kLastKeyIndex, OnKey)
END_MESSAGE_MAP()

CKeyCodeCharacterPage::CKeyCodeCharacterPage(KeyButtonRecord* record, CDialog* host, UINT templateId)
    : CKeyCodePage(templateId, record, host)
{
}

BOOL CKeyCodeCharacterPage::OnInitDialog()
{
    CKeyCodePage::OnInitDialog();
    PrepareKeys();
    m_currentIndex = -1;
    if (!m_record->m_KeyText.IsEmpty() || m_record->m_KeyCode != 0)
        for (int index = KeyValueTable::kFirstCharacterIndex; index <= KeyValueTable::kLastKeyIndex; ++index)
            if (static_cast<int64_t>(KeyCodeConverterRegistry::Library().KeyCodeOfIndex(index)) == m_record->m_KeyCode)
            {
                m_currentIndex = index;
                break;
            }
    return TRUE;
}

BOOL CKeyCodeCharacterPage::TakePageData()
{
    UpdateData(TRUE);
    return TRUE;
}

int CKeyCodeCharacterPage::KeyIndexOfControl(int control) const
{
    return control >= KeyValueTable::kFirstCharacterIndex && control <= KeyValueTable::kLastKeyIndex ? control : 0;
}
