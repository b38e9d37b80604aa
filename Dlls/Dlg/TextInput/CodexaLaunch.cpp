#include "TextInput/CodexaLaunch.h"

#include "Frame/CBaseDlg.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"

CWinThread* StartCodexaInput(CBaseDlg& dialog, int windowsFont)
{
    return CTextInputReceiver::Start(dialog.GetSafeHwnd(), windowsFont, dialog.m_ExchangeText,
                                     dialog.m_ExchangeFont);
}

CWinThread* StartCodexaInput(CPartsObjectPSheet& sheet)
{
    CPropertyPage* page = sheet.GetActivePage();
    if (page == nullptr || page->GetSafeHwnd() == nullptr)
        return nullptr;
    return CTextInputReceiver::Start(page->GetSafeHwnd(), sheet.m_WindowsFontFlag, sheet.m_ExchangeText,
                                     sheet.m_ExchangeFont);
}
