/*
 * Lets the 2.00 base screen fill the request first, so the size and kind set afterwards are final.
 */
#include "Format220/Documents/CBaseScreenDocument220.h"

#include "Service/IScreenArchiveDocument.h"
#include "Format220/Documents/ScreenSize220.h"

namespace ser220
{
void CBaseScreenDocument220::ApplyToRequest()
{
    CBaseScreenDocument200::ApplyToRequest();
    GiveScreenSize(m_header, *m_request);
    m_request->m_ScreenKind = kBaseScreenKind;
}
} // namespace ser220
