// A ribbon category (a tab): its panels, the hidden elements that exist only to be listed in the
// customize lists and put on the quick-access toolbar, and its small and large image strips. A
// context category has a context id and name and shows only while its context is shown.
#pragma once
#include "CArray.h"
#include "CBCGPToolBarImages.h"
#include "CList.h"
#include "CObject.h"
#include "CRect.h"
#include "CString.h"

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;
class CBCGPRibbonPanel;
class CDC;

class CBCGPRibbonCategory : public CObject
{
    DECLARE_DYNCREATE(CBCGPRibbonCategory)
public:
    CBCGPRibbonCategory() = default;
    CBCGPRibbonCategory(CBCGPRibbonBar* parentBar, LPCSTR name, UINT smallImagesResId, UINT largeImagesResId,
                        CSize smallImageSize = CSize(16, 16), CSize largeImageSize = CSize(32, 32));
    ~CBCGPRibbonCategory() override;
    CBCGPRibbonCategory(const CBCGPRibbonCategory&) = delete;
    CBCGPRibbonCategory& operator=(const CBCGPRibbonCategory&) = delete;

    LPCSTR GetName() const { return m_strName; }
    void SetName(LPCSTR name) { m_strName = name != nullptr ? name : ""; }
    UINT GetContextID() const { return m_uiContextID; }
    void SetContextID(UINT id) { m_uiContextID = id; }
    CBCGPRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    void SetParentRibbonBar(CBCGPRibbonBar* bar) { m_pParentRibbonBar = bar; }
    const CBCGPToolBarImages* GetImages(BOOL large) const { return large ? &m_largeImages : &m_smallImages; }
    UINT GetImagesResId(BOOL large) const { return large ? m_largeImagesResId : m_smallImagesResId; }
    // Loads the small or large strip again, masking out this colour in place of light magenta.
    void SetImagesTransparentColor(BOOL large, COLORREF colour);

    // A new panel at the end (index -1) or before the index; the category owns it.
    CBCGPRibbonPanel* AddPanel(LPCSTR name, HICON icon = nullptr, CRuntimeClass* panelClass = nullptr,
                               BOOL autoDestroyIcon = TRUE, int index = -1);
    int GetPanelCount() const { return m_panels.GetSize(); }
    CBCGPRibbonPanel* GetPanel(int index) const { return m_panels.GetAt(index); }
    // An element only listed, never shown on a panel; the category owns it.
    void AddHidden(CBCGPBaseRibbonElement* element);
    int GetHiddenCount() const { return m_hidden.GetSize(); }
    CBCGPBaseRibbonElement* GetHidden(int index) const { return m_hidden.GetAt(index); }

    // The first panel element with the id; hidden elements too unless visibleOnly.
    CBCGPBaseRibbonElement* FindByID(UINT id, BOOL visibleOnly = TRUE) const;
    void GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const;
    // The panels' command ids in order, then the hidden elements' (only those with hiddenOnly).
    void GetItemIDsList(CList<UINT, UINT>& ids, BOOL hiddenOnly = FALSE) const;
    // Every element of the panels (not the hidden ones), for drawing, the mouse and the idle update.
    void GetPanelElements(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const;

    // Lays the panels out from (left, top) when shown, else empties every rectangle; answers the right
    // edge of the last panel (left when none is shown).
    int Layout(CDC* dc, int left, int top, BOOL shown);
    void OnDrawPanels(CDC* dc) const;
    // The category's tab in the tab row, set by the bar.
    CRect m_rectTab;

protected:
    CBCGPRibbonBar* m_pParentRibbonBar = nullptr;
    CString m_strName;
    UINT m_uiContextID = 0;
    UINT m_smallImagesResId = 0;
    UINT m_largeImagesResId = 0;
    CBCGPToolBarImages m_smallImages;
    CBCGPToolBarImages m_largeImages;
    CArray<CBCGPRibbonPanel*, CBCGPRibbonPanel*> m_panels;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_hidden;
};
