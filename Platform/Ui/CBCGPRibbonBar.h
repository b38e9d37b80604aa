// The ribbon bar at the top of a ribbon frame: the application button (its menu is the main
// category's panel), the quick-access toolbar beside it, the tab row of the categories (context
// categories only while their context is shown; elements added to the tabs at its right end), and
// the panels of the active category below. The bar owns its categories and their elements. Finding
// an element by id searches the shown categories and the quick-access toolbar; the customize lists
// take every command of every category, hidden elements included.
#pragma once
#include <vector>

#include "CArray.h"
#include "CBCGPKeyboardShortcuts.h"
#include "CBCGPRibbonElementHost.h"
#include "CList.h"

class CBCGPBaseRibbonElement;
class CFrameWnd;
class CBCGPRibbonButton;
class CBCGPRibbonCategory;
class CBCGPRibbonMainButton;
class CBCGPRibbonMainPanel;
class CBCGPRibbonQATDefaultState;

// Registered message the ribbon sends its frame when the user asks to customize it (lParam the bar).
extern const UINT BCGM_ON_RIBBON_CUSTOMIZE;

class CBCGPRibbonBar : public CBCGPRibbonElementHost
{
    DECLARE_DYNAMIC(CBCGPRibbonBar)
public:
    static constexpr int kTopRowHeight = 26;
    static constexpr int kTabRowHeight = 24;
    static constexpr int kPanelsHeight = 96;
    static constexpr int kQATButtonSize = 22;
    static constexpr int kQATBelowRowHeight = 26;
    static constexpr int kQATSeparatorWidth = 6;

    explicit CBCGPRibbonBar(BOOL replaceFrameCaption = TRUE);
    ~CBCGPRibbonBar() override;

    // A child of the frame; the frame lays it out at its top.
    BOOL Create(CWnd* parentWnd, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 59398);
    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }

    // the application button and the main category
    void SetMainButton(CBCGPRibbonMainButton* button, CSize size);
    CBCGPRibbonMainButton* GetMainButton() const { return m_pMainButton; }
    CBCGPRibbonMainPanel* AddMainCategory(LPCSTR name, UINT smallImagesResId, UINT largeImagesResId,
                                          CSize smallImageSize = CSize(16, 16),
                                          CSize largeImageSize = CSize(32, 32));
    CBCGPRibbonCategory* GetMainCategory() const { return m_pMainCategory; }
    CBCGPRibbonMainPanel* GetMainPanel() const { return m_pMainPanel; }
    // The application menu as a popup at the application button; the chosen command is sent.
    void ShowMainMenu();

    // categories
    CBCGPRibbonCategory* AddCategory(LPCSTR name, UINT smallImagesResId, UINT largeImagesResId,
                                     CSize smallImageSize = CSize(16, 16),
                                     CSize largeImageSize = CSize(32, 32), int index = -1,
                                     CRuntimeClass* categoryClass = nullptr);
    CBCGPRibbonCategory* AddContextCategory(LPCSTR name, LPCSTR contextName, UINT contextId, int colour,
                                            UINT smallImagesResId, UINT largeImagesResId,
                                            CSize smallImageSize = CSize(16, 16),
                                            CSize largeImageSize = CSize(32, 32),
                                            CRuntimeClass* categoryClass = nullptr);
    int GetCategoryCount() const { return m_categories.GetSize(); }
    CBCGPRibbonCategory* GetCategory(int index) const { return m_categories.GetAt(index); }
    CBCGPRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    BOOL SetActiveCategory(CBCGPRibbonCategory* category, BOOL forceRestore = FALSE);
    BOOL GetContextName(UINT contextId, CString& name) const;
    void ShowContextCategories(UINT contextId, BOOL show = TRUE);
    // Whether the category has a tab now: not the main one, and its context (if any) shown.
    BOOL IsCategoryShown(const CBCGPRibbonCategory* category) const;

    // the tab row's own elements (owned by the bar)
    void AddToTabs(CBCGPBaseRibbonElement* element);
    int GetTabElementCount() const { return m_tabElements.GetSize(); }
    CBCGPBaseRibbonElement* GetTabElement(int index) const { return m_tabElements.GetAt(index); }

    // the quick-access toolbar
    // The defaults (the reset of the customize page goes back to them); the toolbar then shows the
    // commands kept from the last run (LoadQuickAccessState), else the defaults.
    void SetQuickAccessDefaultState(const CBCGPRibbonQATDefaultState& state);
    // The visible default commands in order.
    void GetQuickAccessDefaultCommands(CList<UINT, UINT>& commands) const;
    // Its commands, kept as ids (0 a separator): the toolbar shows those the ribbon has (once it is
    // laid out, so that categories added later count) and that may go on the toolbar.
    void SetQuickAccessCommands(const CList<UINT, UINT>& commands, BOOL recalc = TRUE);
    void GetQuickAccessCommands(CList<UINT, UINT>& commands) const;
    BOOL IsQuickAccessToolbarOnTop() const { return m_bQuickAccessToolbarOnTop; }
    // Above the tab row, or in a row of its own below the panels.
    void SetQuickAccessToolbarOnTop(BOOL onTop);
    // The toolbar's commands and position between runs, in the application's registry key (see
    // CBCGPRibbonBarState.cpp); FALSE when nothing is kept or it cannot be written.
    BOOL SaveQuickAccessState() const;
    BOOL LoadQuickAccessState(CList<UINT, UINT>& commands, BOOL& onTop) const;
    // Forgets what was kept, so the next run starts from the defaults.
    BOOL EraseQuickAccessState() const;
    // The key the state is kept under: "Software\<key>\<profile>\Settings\RibbonBar-<id>".
    CString GetQuickAccessStateKey() const;
    // The keys the keyboard dialog gave the frame's commands, kept under the same key; the frame
    // takes the kept ones when the quick-access defaults are set.
    CBCGPKeyboardShortcuts& GetKeyboardShortcuts() { return m_keyboardShortcuts; }
    // The frame that holds the bar (its accelerator table), or null.
    CFrameWnd* GetOwnerFrame() const;
    // Gives the frame a table of the shortcuts and keeps them for the next run.
    BOOL ApplyKeyboardShortcuts();

    // switches
    void EnableToolTips(BOOL enable = TRUE, BOOL enableDescription = TRUE);
    BOOL IsToolTipEnabled() const { return m_bToolTip; }
    BOOL IsToolTipDescrEnabled() const { return m_bToolTipDescr; }
    void EnablePrintPreview(BOOL enable = TRUE) { m_bPrintPreview = enable; }
    BOOL IsPrintPreviewEnabled() const { return m_bPrintPreview; }

    // finding elements
    // The first element with the id on a shown category (hidden elements too unless visibleOnly),
    // then on the quick-access toolbar (unless excluded), then the tabs; null when none.
    CBCGPBaseRibbonElement* FindByID(UINT id, BOOL visibleOnly = TRUE, BOOL excludeQAT = FALSE) const;
    // Every element with the id: categories with their hidden elements, the toolbar and the tabs.
    void GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const;
    // The command ids of every category in order (the main one first), each once; with hiddenOnly
    // only those of the hidden elements.
    void GetItemIDsList(CList<UINT, UINT>& ids, BOOL hiddenOnly = FALSE) const;

    // host
    int CalcFixedHeight() override;
    void RecalcLayout() override;
    void GetShownElements(std::vector<CBCGPBaseRibbonElement*>& elements) override;
    void GetUpdatedElements(std::vector<CBCGPBaseRibbonElement*>& elements) override;

protected:
    void OnDrawBackground(CDC* dc, const CRect& client) override;
    BOOL OnClickOutsideElements(CPoint point) override;
    BOOL AreToolTipsEnabled() const override { return m_bToolTip; }
    // With descriptions on, the element's description follows its tip on a line of its own.
    CString ToolTipOf(const CBCGPBaseRibbonElement& element) const override;
    // A right click on the quick-access row or the tab row asks the frame to customize the ribbon.
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
    void DeleteQuickAccessCopies();
    // Makes the toolbar's copies from the kept ids.
    void BuildQuickAccessCopies();
    // The top of the toolbar's buttons: the top row, or the row below the panels.
    int QuickAccessTop() const;
    // The arrows at the panels' ends while the panels are scrolled or can scroll; empty otherwise.
    CRect LeftScrollArrow() const;
    CRect RightScrollArrow() const;
    void ScrollPanels(int distance);
    static void DrawScrollArrow(CDC* dc, const CRect& arrow, BOOL towardsRight);

private:
    BOOL m_bReplaceFrameCaption;
    CBCGPRibbonMainButton* m_pMainButton = nullptr;
    CSize m_mainButtonSize = CSize(45, 45);
    CBCGPRibbonCategory* m_pMainCategory = nullptr;
    CBCGPRibbonMainPanel* m_pMainPanel = nullptr;
    CArray<CBCGPRibbonCategory*, CBCGPRibbonCategory*> m_categories;
    CBCGPRibbonCategory* m_pActiveCategory = nullptr;
    struct Context
    {
        UINT id;
        CString name;
        BOOL shown;
    };
    std::vector<Context> m_contexts;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_tabElements;
    std::vector<UINT> m_quickAccessIds;
    std::vector<CBCGPBaseRibbonElement*> m_quickAccess;
    std::vector<UINT> m_quickAccessDefaults;
    UINT m_nBarId = 59398;
    BOOL m_bQuickAccessToolbarOnTop = TRUE;
    BOOL m_bToolTip = FALSE;
    BOOL m_bToolTipDescr = FALSE;
    BOOL m_bPrintPreview = TRUE;
    CBCGPKeyboardShortcuts m_keyboardShortcuts;
    // Panels wider than the bar scroll sideways by its arrows: how far they are scrolled, and how far
    // they can be.
    int m_panelScroll = 0;
    int m_panelScrollLimit = 0;
};
