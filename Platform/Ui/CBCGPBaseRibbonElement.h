// One element of the ribbon or of the ribbon status bar: a command id, a text, a rectangle in its
// host window, and the states the command-update pass sets (enabled, checked). Elements carry only
// command ids: a click notifies the command to the frame that owns the host, which routes it as any
// menu command. The kit owns the elements once they are added and deletes them.
#pragma once
#include <windows.h>

#include "CArray.h"
#include "CList.h"
#include "CObject.h"
#include "CRect.h"
#include "CString.h"

class CBCGPRibbonBar;
class CBCGPRibbonCategory;
class CBCGPRibbonCommandsListBox;
class CBCGPRibbonElementHost;
class CBCGPRibbonPanel;
class CBCGPToolBarImages;
class CCmdTarget;
class CDC;
class CWnd;

class CBCGPBaseRibbonElement : public CObject
{
    DECLARE_DYNAMIC(CBCGPBaseRibbonElement)
public:
    CBCGPBaseRibbonElement();
    ~CBCGPBaseRibbonElement() override;
    CBCGPBaseRibbonElement(const CBCGPBaseRibbonElement&) = delete;
    CBCGPBaseRibbonElement& operator=(const CBCGPBaseRibbonElement&) = delete;

    // attributes
    UINT GetID() const { return m_nID; }
    virtual void SetID(UINT id) { m_nID = id; }
    LPCSTR GetText() const { return m_strText; }
    virtual void SetText(LPCSTR text);
    LPCSTR GetToolTipText() const { return m_strToolTip; }
    void SetToolTipText(LPCSTR text) { m_strToolTip = text; }
    LPCSTR GetDescription() const { return m_strDescription; }
    void SetDescription(LPCSTR text) { m_strDescription = text; }
    void SetKeys(LPCSTR keys, LPCSTR menuKeys = nullptr);
    LPCSTR GetKeys() const { return m_strKeys; }
    BOOL IsDisabled() const { return m_bIsDisabled; }
    BOOL IsChecked() const { return m_bIsChecked; }
    BOOL IsPressed() const { return m_bIsPressed; }
    BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
    BOOL IsQATMode() const { return m_bQuickAccessMode; }
    void SetQuickAccessMode(BOOL on) { m_bQuickAccessMode = on; }
    BOOL IsFloatyMode() const { return m_bFloatyMode; }
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL visible) { m_bIsVisible = visible; }
    virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
    virtual BOOL HasFocus() const { return FALSE; }
    virtual BOOL IsSeparator() const { return FALSE; }
    // Whether the element takes the whole height of its panel (a large button).
    virtual BOOL IsLargeLayout() const { return FALSE; }
    virtual BOOL HasLargeMode() const { return FALSE; }
    virtual BOOL HasCompactMode() const { return FALSE; }
    virtual BOOL CanBeStretched() { return TRUE; }
    virtual BOOL CanBeAddedToQAT() const;
    const CRect& GetRect() const { return m_rect; }

    // the tree the element sits in
    void SetHost(CBCGPRibbonElementHost* host);
    // The host given, else the parent element's, else the bar of the category.
    CBCGPRibbonElementHost* GetHost() const;
    // The window the element draws in; null before it is placed on a bar.
    CWnd* GetParentWnd() const;
    // The ribbon bar the element belongs to, through its host, category or parent element.
    CBCGPRibbonBar* GetTopLevelRibbonBar() const;
    CBCGPRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
    CBCGPRibbonCategory* GetParentCategory() const { return m_pParent; }
    CBCGPBaseRibbonElement* GetParentElement() const { return m_pParentElement; }
    void SetParentCategory(CBCGPRibbonCategory* category);
    void SetParentPanel(CBCGPRibbonPanel* panel) { m_pParentPanel = panel; }
    void SetParentElement(CBCGPBaseRibbonElement* parent) { m_pParentElement = parent; }
    // The image strips that the element's indexes refer to: its own, else its parent's.
    virtual const CBCGPToolBarImages* GetImages(BOOL large) const;
    // Every element below this one (sub-items, group members), not this one.
    virtual void GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& children) const;

    // layout and drawing
    virtual CSize GetRegularSize(CDC* dc);
    // FALSE where the regular size never depends on the text: a new text then only redraws.
    virtual BOOL SizeFollowsText() const { return TRUE; }
    virtual CSize GetCompactSize(CDC* dc) { return GetRegularSize(dc); }
    virtual CSize GetIntermediateSize(CDC* dc) { return GetRegularSize(dc); }
    // Places the element; its windows (edit controls) follow in OnAfterChangeRect.
    virtual void SetRect(const CRect& rect);
    virtual void OnAfterChangeRect(CDC* dc);
    virtual void OnDraw(CDC* dc);
    virtual void OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL selected,
                              BOOL highlighted);
    // A line of a commands list for the element (its text without "&", a separator's the kit's
    // text), with the element as item data; the line's index, or -1.
    virtual int AddToListBox(CBCGPRibbonCommandsListBox* list, BOOL deep);
    // The width of the small image the element shows on a list; 0 without one.
    virtual int GetSmallImageWidth() const { return 0; }
    virtual void OnShow(BOOL show);
    virtual void Redraw();
    virtual void OnRTLChanged(BOOL isRTL);
    virtual void DestroyCtrl() {}

    // mouse, keys and focus
    // The element under the point: this one, or a member for a group; null outside.
    virtual CBCGPBaseRibbonElement* HitTest(CPoint point);
    virtual void OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    virtual void OnMouseMove(CPoint point);
    virtual void OnHighlight(BOOL highlight);
    virtual void OnSetFocus(BOOL set);
    virtual void OnEnable(BOOL enable);
    virtual BOOL OnKey(BOOL isMenuKey);
    virtual BOOL OnAutoRepeat() { return FALSE; }

    // commands
    // Sends the element's command to the frame that owns its host; FALSE without one.
    virtual BOOL NotifyCommand(BOOL withDelay = FALSE);
    // Asks the target's update handlers for the element's state (and its children's).
    virtual void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler);
    virtual void SetEnabledState(BOOL enabled);
    virtual void SetCheckedState(BOOL checked) { m_bIsChecked = checked; }
    // This element and every element below it with the id.
    virtual void GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements);
    // This element or the first below it with the id; null when none.
    virtual CBCGPBaseRibbonElement* FindByID(UINT id);
    virtual void GetItemIDsList(CList<UINT, UINT>& ids) const;
    virtual void CopyFrom(const CBCGPBaseRibbonElement& source);

protected:
    // The text's extent in the look's font.
    CSize TextExtent(CDC* dc, LPCSTR text) const;
    CSize MeasuredRegularSize();
    void DrawTextIn(CDC* dc, LPCSTR text, CRect rect, UINT format) const;

    UINT m_nID = 0;
    CString m_strText;
    CString m_strToolTip;
    CString m_strDescription;
    CString m_strKeys;
    CRect m_rect;
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsChecked = FALSE;
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bIsFocused = FALSE;
    BOOL m_bIsDroppedDown = FALSE;
    BOOL m_bQuickAccessMode = FALSE;
    BOOL m_bFloatyMode = FALSE;
    BOOL m_bIsVisible = TRUE;
    CBCGPRibbonElementHost* m_pHost = nullptr;
    CBCGPRibbonCategory* m_pParent = nullptr;
    CBCGPRibbonPanel* m_pParentPanel = nullptr;
    CBCGPBaseRibbonElement* m_pParentElement = nullptr;
};
