/*
 * Prepares a property sheet for one record: SetData turns the type code into sheet flags, a start
 * page and the list of pages. It has to run before the sheet is created, because Windows reads the
 * flags in m_psh at creation.
 */
#include "CPartsObjectPSheet.h"

#include "Records/ScreenObjects/FigureRecord.h"

IMPLEMENT_DYNAMIC(CPartsObjectPSheet, CBasePSheet)

namespace
{
// The commands and the script command have no Apply button.
bool HasPreview(int typeCode)
{
    switch (typeCode)
    {
    case 521:
    case 522:
    case 523:
    case 524:
    case 530:
    case 531:
        return false;
    default:
        return true;
    }
}
} // namespace

CPartsObjectPSheet::CPartsObjectPSheet()
{
    ::ZeroMemory(&m_ExchangeFont, sizeof(m_ExchangeFont));
}

CPartsObjectPSheet::~CPartsObjectPSheet() = default;

void CPartsObjectPSheet::SetData(FigureRecord* record)
{
    if (record == nullptr)
        return;
    m_PreviewFlag = HasPreview(record->m_TypeCode) ? 1 : 0;
    m_psh.dwFlags |= PSH_HASHELP;
    // Type code 521, for example, gives m_PreviewFlag 0 and so no Apply button.
    if (m_PreviewFlag == 0)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_StartPage = record->m_StartPageIndex;
    m_ExtraButtonState = 0;
    AddPagesFromList(CountIdOf(record->m_TypeCode), record);
}

BOOL CPartsObjectPSheet::OnInitDialog()
{
    m_WindowsFontFlag = 0;
    return CBasePSheet::OnInitDialog();
}
