/*
 * Lets the 2.00 popup screen fill the request first, so the size and kind set afterwards are
 * final.
 */
#include "Format220/Documents/CPopupScreenDocument220.h"

#include "Service/IScreenArchiveDocument.h"
#include "Format220/Documents/ScreenSize220.h"

namespace ser220
{
void CPopupScreenDocument220::ApplyToRequest()
{
    CPopupScreenDocument200::ApplyToRequest();
    GiveScreenSize(m_header, *m_request);
    m_request->m_ScreenKind = kPopupScreenKind;
}
} // namespace ser220
