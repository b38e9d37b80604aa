#include "CodexaLaunch.h"

#include "CBaseDlg.h"
#include "CPartsObjectPSheet.h"
#include "CTextInputReceiver.h"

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
