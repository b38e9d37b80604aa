/*
 * Loads the page's template from the module it was given, or the kit's own, and creates the child
 * window.
 */
#include "CBCGPPropertyPage.h"

#include "UiResources.h"

IMPLEMENT_DYNAMIC(CBCGPPropertyPage, CDialog)

CBCGPPropertyPage::CBCGPPropertyPage(UINT templateId) : CDialog(templateId) {}

BOOL CBCGPPropertyPage::CreatePage(CWnd* sheet)
{
    SetTemplateInstance(m_hTemplateModule != nullptr ? m_hTemplateModule : UiGetResourceHandle());
    return Create(GetTemplateID(), sheet);
}
