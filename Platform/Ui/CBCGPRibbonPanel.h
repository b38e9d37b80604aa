// A panel of a ribbon category: elements laid out in columns (a large element takes a column of
// its own, small ones stack three to a column, a separator starts a new column), its name below
// them and an optional launch button at the name's right.
#pragma once
#include "CArray.h"
#include "CBCGPBaseRibbonElement.h"
#include "CObject.h"
#include "CString.h"

class CBCGPRibbonButton;
class CBCGPRibbonCategory;
class CDC;

class CBCGPRibbonPanel : public CObject
{
    DECLARE_DYNCREATE(CBCGPRibbonPanel)
public:
    static constexpr int kContentHeight = 66;
    static constexpr int kCaptionHeight = 18;

    CBCGPRibbonPanel() = default;
    explicit CBCGPRibbonPanel(LPCSTR name, HICON icon = nullptr);
    ~CBCGPRibbonPanel() override;
    CBCGPRibbonPanel(const CBCGPRibbonPanel&) = delete;
    CBCGPRibbonPanel& operator=(const CBCGPRibbonPanel&) = delete;

    LPCSTR GetName() const { return m_strName; }
    void SetName(LPCSTR name) { m_strName = name != nullptr ? name : ""; }
    void SetKeys(LPCSTR keys) { m_strKeys = keys != nullptr ? keys : ""; }
    LPCSTR GetKeys() const { return m_strKeys; }
    void SetCenterColumnVert(BOOL center = TRUE) { m_bCenterColumnVert = center; }
    BOOL IsCenterColumnVert() const { return m_bCenterColumnVert; }
    void SetPreserveElementOrder(BOOL preserve = TRUE) { m_bPreserveElementOrder = preserve; }
    BOOL IsPreserveElementOrder() const { return m_bPreserveElementOrder; }
    void EnableLaunchButton(UINT id, int iconIndex = -1, LPCSTR keys = nullptr);
    CBCGPRibbonButton* GetLaunchButton() const { return m_pLaunchButton; }
    CBCGPRibbonCategory* GetParentCategory() const { return m_pParent; }
    void SetParentCategory(CBCGPRibbonCategory* category);

    // The panel owns what it is given.
    virtual void Add(CBCGPBaseRibbonElement* element);
    virtual void AddSeparator();
    void Insert(CBCGPBaseRibbonElement* element, int index);
    int GetCount() const { return m_elements.GetSize(); }
    CBCGPBaseRibbonElement* GetElement(int index) const { return m_elements.GetAt(index); }
    // The elements and the launch button, for the host's drawing and mouse handling.
    void GetShownElements(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const;
    virtual CBCGPBaseRibbonElement* FindByID(UINT id) const;
    virtual void GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const;
    virtual void GetItemIDsList(CList<UINT, UINT>& ids) const;

    // Lays the panel out from (left, top); answers its width. Elements of a panel not shown get
    // empty rectangles.
    int Layout(CDC* dc, int left, int top);
    void Hide();
    const CRect& GetRect() const { return m_rect; }
    void OnDraw(CDC* dc) const;

protected:
    CString m_strName;
    CString m_strKeys;
    BOOL m_bCenterColumnVert = FALSE;
    BOOL m_bPreserveElementOrder = FALSE;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_elements;
    CBCGPRibbonButton* m_pLaunchButton = nullptr;
    CBCGPRibbonCategory* m_pParent = nullptr;
    CRect m_rect;
};
