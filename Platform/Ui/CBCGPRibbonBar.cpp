/*
 * Builds the ribbon's categories and toolbar, places them, paints them and answers clicks on tabs
 * and scroll arrows. RecalcLayout is the centre: it sets the rectangles that painting and hit
 * testing read later, so a change to categories, contexts, toolbar or scroll position shows its
 * effect after the next layout. The quick-access toolbar is held twice, as a list of command ids
 * and as button copies built from those ids the ribbon can resolve. The ids are the lasting
 * record; the copies are thrown away and rebuilt when the resolvable ids change in number.
 */
#include "CBCGPRibbonBar.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonMainButton.h"
#include "CBCGPRibbonMainPanel.h"
#include "CBCGPRibbonQATDefaultState.h"
#include "CBCGPRibbonSeparator.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonBar, CBCGPRibbonElementHost)

const UINT BCGM_ON_RIBBON_CUSTOMIZE = ::RegisterWindowMessageA("BCGM_ON_RIBBON_CUSTOMIZE");

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonBar, CBCGPRibbonElementHost)
    VQ_WM_ENTRY(WM_RBUTTONUP, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kTabPadding = 10;
// Clears the main button: at its default width of 45 it spans 2 to 47, and the toolbar and tabs
// begin at 52.
constexpr int kLeftOfRows = 52;
constexpr int kPanelsLeft = 2;
constexpr int kScrollArrowWidth = 14;
constexpr int kScrollStep = 160;

} // namespace

CBCGPRibbonBar::CBCGPRibbonBar(BOOL replaceFrameCaption) : m_bReplaceFrameCaption(replaceFrameCaption) {}

CBCGPRibbonBar::~CBCGPRibbonBar()
{
    // The main button is not deleted here, so whoever passed it to SetMainButton still owns it.
    // Tab elements, categories and toolbar copies belong to the bar.
    DeleteQuickAccessCopies();
    for (int index = 0; index < m_tabElements.GetSize(); ++index)
        delete m_tabElements[index];
    for (int index = 0; index < m_categories.GetSize(); ++index)
        delete m_categories[index];
    delete m_pMainCategory;
}

BOOL CBCGPRibbonBar::Create(CWnd* parentWnd, DWORD style, UINT id)
{
    if (parentWnd == nullptr)
        return FALSE;
    m_nBarId = id;
    // The width starts at 0 and comes from the frame's layout; the height already counts the extra
    // toolbar row when there is one.
    CRect rect(0, 0, 0, CalcFixedHeight());
    // The low 16 bits of a window style are class-specific, so they are cleared and the general
    // WS_ bits are kept.
    return CWnd::Create(nullptr, nullptr, (style | WS_CHILD | WS_CLIPCHILDREN) & ~0xFFFFu, rect, parentWnd,
                        id);
}

void CBCGPRibbonBar::SetMainButton(CBCGPRibbonMainButton* button, CSize size)
{
    m_pMainButton = button;
    m_mainButtonSize = size;
    if (button != nullptr)
        button->SetHost(this);
}

CBCGPRibbonMainPanel* CBCGPRibbonBar::AddMainCategory(LPCSTR name, UINT smallImagesResId,
                                                      UINT largeImagesResId, CSize smallImageSize,
                                                      CSize largeImageSize)
{
    // A second call replaces the first main category, so panel and category pointers handed out
    // earlier must not be used afterwards.
    delete m_pMainCategory;
    m_pMainCategory = new CBCGPRibbonCategory(this, name, smallImagesResId, largeImagesResId, smallImageSize,
                                              largeImageSize);
    // The cast relies on AddPanel creating an object of the runtime class passed to it.
    m_pMainPanel = static_cast<CBCGPRibbonMainPanel*>(
        m_pMainCategory->AddPanel(name, nullptr, RUNTIME_CLASS(CBCGPRibbonMainPanel)));
    return m_pMainPanel;
}

void CBCGPRibbonBar::ShowMainMenu()
{
    HWND owner = GetCommandWindow();
    if (m_pMainPanel == nullptr || owner == nullptr)
        return;
    HMENU menu = m_pMainPanel->BuildMenu();
    // The menu opens 2 pixels in from the left, at the button's lower edge: y is 47 for a button
    // 45 high.
    POINT corner = {2, m_mainButtonSize.cy + 2};
    ::ClientToScreen(m_hWnd, &corner);
    // With TPM_RETURNCMD the choice comes back as the result and no WM_COMMAND is sent by the
    // menu; 0 means it was closed without a choice. The command is sent only after the menu is
    // destroyed.
    UINT command = static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON,
                                                      corner.x, corner.y, 0, owner, nullptr));
    ::DestroyMenu(menu);
    if (command != 0)
        ::SendMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

CBCGPRibbonCategory* CBCGPRibbonBar::AddCategory(LPCSTR name, UINT smallImagesResId, UINT largeImagesResId,
                                                 CSize smallImageSize, CSize largeImageSize, int index,
                                                 CRuntimeClass*)
{
    auto* category = new CBCGPRibbonCategory(this, name, smallImagesResId, largeImagesResId, smallImageSize,
                                             largeImageSize);
    // An index outside the list appends, so -1 and an index equal to the count both put the
    // category last.
    if (index < 0 || index >= m_categories.GetSize())
        m_categories.Add(category);
    else
        m_categories.InsertAt(index, category);
    // The first category added here opens by default. No layout runs at this point; the tab gets
    // its place at the next RecalcLayout.
    if (m_pActiveCategory == nullptr)
        m_pActiveCategory = category;
    return category;
}

CBCGPRibbonCategory* CBCGPRibbonBar::AddContextCategory(LPCSTR name, LPCSTR contextName, UINT contextId, int,
                                                        UINT smallImagesResId, UINT largeImagesResId,
                                                        CSize smallImageSize, CSize largeImageSize,
                                                        CRuntimeClass*)
{
    auto* category = new CBCGPRibbonCategory(this, name, smallImagesResId, largeImagesResId, smallImageSize,
                                             largeImageSize);
    category->SetContextID(contextId);
    m_categories.Add(category);
    // Several categories can share one context. The first call with an id records its name, hidden
    // at the start, and a later call's contextName is ignored: ids 7, 7 and 9 make two entries.
    // The new category does not become the active one.
    BOOL known = FALSE;
    for (const Context& context : m_contexts)
        known = known || context.id == contextId;
    if (!known)
        m_contexts.push_back({contextId, CString(contextName != nullptr ? contextName : ""), FALSE});
    return category;
}

BOOL CBCGPRibbonBar::SetActiveCategory(CBCGPRibbonCategory* category, BOOL)
{
    // A tab that is not shown cannot be opened, so a context has to be shown through
    // ShowContextCategories before its category is activated.
    if (category == nullptr || !IsCategoryShown(category))
        return FALSE;
    if (category != m_pActiveCategory)
        m_panelScroll = 0; // another tab shows its panels from their start
    m_pActiveCategory = category;
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CBCGPRibbonBar::GetContextName(UINT contextId, CString& name) const
{
    for (const Context& context : m_contexts)
        if (context.id == contextId)
        {
            name = context.name;
            return TRUE;
        }
    return FALSE;
}

void CBCGPRibbonBar::ShowContextCategories(UINT contextId, BOOL show)
{
    for (Context& context : m_contexts)
        if (context.id == contextId)
            context.shown = show;
    // Hiding the context of the open tab would leave its panels without a tab, so the first
    // category in the list takes over.
    if (m_pActiveCategory != nullptr && !IsCategoryShown(m_pActiveCategory))
        m_pActiveCategory = m_categories.GetSize() > 0 ? m_categories[0] : nullptr;
    RecalcLayout();
}

BOOL CBCGPRibbonBar::IsCategoryShown(const CBCGPRibbonCategory* category) const
{
    if (category == nullptr || category == m_pMainCategory)
        return FALSE;
    // Context id 0 means the category belongs to no context and keeps its tab.
    if (category->GetContextID() == 0)
        return TRUE;
    for (const Context& context : m_contexts)
        if (context.id == category->GetContextID())
            return context.shown;
    // A category whose context id has no entry in m_contexts counts as hidden.
    return FALSE;
}

void CBCGPRibbonBar::AddToTabs(CBCGPBaseRibbonElement* element)
{
    if (element == nullptr)
        return;
    element->SetHost(this);
    m_tabElements.Add(element);
}

void CBCGPRibbonBar::SetQuickAccessDefaultState(const CBCGPRibbonQATDefaultState& state)
{
    // The defaults are stored before the saved state is tried, because
    // GetQuickAccessDefaultCommands reads them when nothing was kept.
    m_quickAccessDefaults.clear();
    for (int index = 0; index < state.GetCount(); ++index)
        if (state.IsVisible(index))
            m_quickAccessDefaults.push_back(state.GetCommand(index));
    CList<UINT, UINT> commands;
    BOOL onTop = TRUE;
    // The position is set before SetQuickAccessCommands, whose layout then already uses the right
    // row. When loading fails, the position stays as it was.
    if (LoadQuickAccessState(commands, onTop))
        m_bQuickAccessToolbarOnTop = onTop;
    else
        GetQuickAccessDefaultCommands(commands);
    SetQuickAccessCommands(commands);
    CFrameWnd* frame = GetOwnerFrame();
    if (m_keyboardShortcuts.Load(GetQuickAccessStateKey()) && frame != nullptr)
        frame->SetAcceleratorTable(m_keyboardShortcuts.MakeTable());
}

void CBCGPRibbonBar::GetQuickAccessDefaultCommands(CList<UINT, UINT>& commands) const
{
    // The ids are appended; a list that already holds commands keeps them.
    for (UINT id : m_quickAccessDefaults)
        commands.AddTail(id);
}

void CBCGPRibbonBar::SetQuickAccessToolbarOnTop(BOOL onTop)
{
    m_bQuickAccessToolbarOnTop = onTop;
    RecalcLayout();
}

void CBCGPRibbonBar::DeleteQuickAccessCopies()
{
    for (CBCGPBaseRibbonElement* copy : m_quickAccess)
        delete copy;
    m_quickAccess.clear();
}

void CBCGPRibbonBar::SetQuickAccessCommands(const CList<UINT, UINT>& commands, BOOL recalc)
{
    // Ids the ribbon cannot resolve yet are kept too, so that a category added later can supply
    // them. Passing FALSE for recalc leaves the layout to the caller.
    m_quickAccessIds.clear();
    for (POSITION position = commands.GetHeadPosition(); position != nullptr;)
        m_quickAccessIds.push_back(commands.GetNext(position));
    BuildQuickAccessCopies();
    if (recalc)
        RecalcLayout();
}

// The toolbar shows copies of the elements, drawn small with the images of their categories; a
// kept id the ribbon no longer has shows nothing.
void CBCGPRibbonBar::BuildQuickAccessCopies()
{
    // This deletes the old buttons, so element pointers taken from the toolbar do not outlive a
    // rebuild, and RecalcLayout can cause one.
    DeleteQuickAccessCopies();
    for (UINT id : m_quickAccessIds)
    {
        // Id 0 stands for a separator in the list and is handled before the lookup.
        if (id == 0)
        {
            auto* separator = new CBCGPRibbonSeparator(FALSE);
            separator->SetHost(this);
            m_quickAccess.push_back(separator);
            continue;
        }
        // Hidden elements and hidden contexts are searched as well, so a command keeps its button
        // while its tab is away. Leaving out the toolbar keeps the search from finding a copy made
        // earlier in this loop.
        CBCGPBaseRibbonElement* original = FindByID(id, FALSE, TRUE);
        if (original == nullptr || !original->CanBeAddedToQAT())
            continue;
        auto* copy = new CBCGPRibbonButton;
        copy->CopyFrom(*original);
        copy->SetParentCategory(original->GetParentCategory());
        copy->SetQuickAccessMode(TRUE);
        copy->SetHost(this);
        m_quickAccess.push_back(copy);
    }
}

void CBCGPRibbonBar::GetQuickAccessCommands(CList<UINT, UINT>& commands) const
{
    // The tests here have to match those in BuildQuickAccessCopies: RecalcLayout compares this
    // list's length with the number of copies, and a difference in the rules would make it rebuild
    // on each layout.
    for (UINT id : m_quickAccessIds)
    {
        if (id == 0)
        {
            commands.AddTail(0u);
            continue;
        }
        CBCGPBaseRibbonElement* original = FindByID(id, FALSE, TRUE);
        if (original != nullptr && original->CanBeAddedToQAT())
            commands.AddTail(id);
    }
}

void CBCGPRibbonBar::EnableToolTips(BOOL enable, BOOL enableDescription)
{
    m_bToolTip = enable;
    m_bToolTipDescr = enableDescription;
}

CBCGPBaseRibbonElement* CBCGPRibbonBar::FindByID(UINT id, BOOL visibleOnly, BOOL excludeQAT) const
{
    // The main category is searched on its own because IsCategoryShown is false for it.
    if (m_pMainCategory != nullptr)
        if (CBCGPBaseRibbonElement* found = m_pMainCategory->FindByID(id, visibleOnly))
            return found;
    for (int index = 0; index < m_categories.GetSize(); ++index)
    {
        if (visibleOnly && !IsCategoryShown(m_categories[index]))
            continue;
        if (CBCGPBaseRibbonElement* found = m_categories[index]->FindByID(id, visibleOnly))
            return found;
    }
    // Since 0 marks separators, it is not looked up among the toolbar's entries. A button copy is
    // returned only when no searched category had the id.
    if (!excludeQAT && id != 0)
        for (CBCGPBaseRibbonElement* copy : m_quickAccess)
            if (copy->GetID() == id)
                return copy;
    // Tab elements are searched last, whatever visibleOnly says.
    for (int index = 0; index < m_tabElements.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = m_tabElements[index]->FindByID(id))
            return found;
    return nullptr;
}

void CBCGPRibbonBar::GetElementsByID(UINT id,
                                     CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    if (m_pMainCategory != nullptr)
        m_pMainCategory->GetElementsByID(id, elements);
    for (int index = 0; index < m_categories.GetSize(); ++index)
        m_categories[index]->GetElementsByID(id, elements);
    // A command on the toolbar therefore yields both its original and its copy, unlike FindByID,
    // which stops at the first match. Separators are kept out of a search for 0.
    for (CBCGPBaseRibbonElement* copy : m_quickAccess)
        if (id != 0)
            copy->GetElementsByID(id, elements);
    for (int index = 0; index < m_tabElements.GetSize(); ++index)
        m_tabElements[index]->GetElementsByID(id, elements);
}

void CBCGPRibbonBar::GetItemIDsList(CList<UINT, UINT>& ids, BOOL hiddenOnly) const
{
    // Toolbar copies and tab elements are left out; the list is made from the categories.
    if (m_pMainCategory != nullptr)
        m_pMainCategory->GetItemIDsList(ids, hiddenOnly);
    for (int index = 0; index < m_categories.GetSize(); ++index)
        m_categories[index]->GetItemIDsList(ids, hiddenOnly);
}

int CBCGPRibbonBar::CalcFixedHeight()
{
    // That is 26 + 24 + 96 = 146 with the toolbar on top, and 172 with its own row below the
    // panels.
    return kTopRowHeight + kTabRowHeight + kPanelsHeight +
           (m_bQuickAccessToolbarOnTop ? 0 : kQATBelowRowHeight);
}

int CBCGPRibbonBar::QuickAccessTop() const
{
    // Below the panels the buttons start at 146 + 2 = 148; at 22 high they leave 2 pixels free
    // above and below in the 26-pixel row.
    return m_bQuickAccessToolbarOnTop ? 2 : kTopRowHeight + kTabRowHeight + kPanelsHeight + 2;
}

void CBCGPRibbonBar::RecalcLayout()
{
    // Setters may run before Create: they change the state, and the rectangles follow at the first
    // layout with a window.
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    HDC screen = ::GetDC(m_hWnd);
    // Text is measured with this font selected, because a DC fresh from GetDC would measure with
    // its default font and give other tab widths.
    HGDIOBJ oldFont = ::SelectObject(screen, CBCGPVisualManager::Font());
    CDC dc;
    dc.Attach(screen);
    if (m_pMainButton != nullptr)
        m_pMainButton->SetRect(CRect(2, 2, 2 + m_mainButtonSize.cx, 2 + m_mainButtonSize.cy));
    // Ids 101, 0 and 205 with 205 still unknown give two entries and two copies. Once a category
    // brings 205, the list has three, the counts differ and the copies are rebuilt.
    CList<UINT, UINT> resolvable;
    GetQuickAccessCommands(resolvable);
    if (static_cast<size_t>(resolvable.GetCount()) != m_quickAccess.size())
        BuildQuickAccessCopies(); // categories added since hold more of the commands
    // The row below the panels has no main button beside it, so it starts at 4.
    int x = m_bQuickAccessToolbarOnTop ? kLeftOfRows : 4;
    const int top = QuickAccessTop();
    for (CBCGPBaseRibbonElement* copy : m_quickAccess)
    {
        // Starting at 52, a button spans 52 to 74, a separator after it 75 to 81, and the next
        // button begins at 82.
        const int width = copy->IsSeparator() ? kQATSeparatorWidth : kQATButtonSize;
        copy->SetRect(CRect(x, top, x + width, top + kQATButtonSize));
        x += width + 1;
    }
    x = kLeftOfRows;
    const int tabTop = kTopRowHeight;
    for (int index = 0; index < m_categories.GetSize(); ++index)
    {
        CBCGPRibbonCategory* category = m_categories[index];
        if (!IsCategoryShown(category))
        {
            // An empty rectangle takes the tab out of both painting and hit testing, and the
            // following tabs close the gap.
            category->m_rectTab = CRect();
            continue;
        }
        SIZE text = {0, 0};
        ::GetTextExtentPoint32A(screen, category->GetName(), static_cast<int>(strlen(category->GetName())),
                                &text);
        // A name 40 pixels wide makes a 60-pixel tab, from 52 to 112, and the next one starts at
        // 113.
        category->m_rectTab = CRect(x, tabTop, x + text.cx + 2 * kTabPadding, tabTop + kTabRowHeight);
        x = category->m_rectTab.right + 1;
    }
    // These are placed from the right edge inwards, last one first, so they read left to right in
    // the order they were added. In a client 800 wide, a last element 20 wide spans 776 to 796,
    // and the one before it ends at 774.
    int right = client.right - 4;
    for (int index = m_tabElements.GetSize() - 1; index >= 0; --index)
    {
        CSize size = m_tabElements[index]->GetRegularSize(&dc);
        m_tabElements[index]->SetRect(CRect(right - size.cx, tabTop + 1, right, tabTop + kTabRowHeight - 1));
        right -= size.cx + 2;
    }
    const int panelsTop = kTopRowHeight + kTabRowHeight + 2;
    for (int index = 0; index < m_categories.GetSize(); ++index)
        if (m_categories[index] != m_pActiveCategory)
            m_categories[index]->Layout(&dc, kPanelsLeft, panelsTop, FALSE);
    if (m_pActiveCategory != nullptr)
    {
        // Laid out unscrolled for its width first: what does not fit can be scrolled to, with room for
        // the arrows at both ends.
        const int right = m_pActiveCategory->Layout(&dc, kPanelsLeft, panelsTop, TRUE);
        // Panels ending at 900 in a client 800 wide give a limit of 900 - 800 + 28 = 128; panels
        // that fit give 0, and neither arrow appears.
        m_panelScrollLimit = right > client.right ? right - client.right + 2 * kScrollArrowWidth : 0;
        // ScrollPanels adds its step unchecked and relies on this clamp: with a limit of 128, a
        // step of 160 from 0 stops at 128, and a step back stops at 0. Widening the window lowers
        // the limit and pulls the position back too.
        m_panelScroll = std::max(0, std::min(m_panelScroll, m_panelScrollLimit));
        if (m_panelScroll != 0)
            m_pActiveCategory->Layout(&dc, kPanelsLeft - m_panelScroll, panelsTop, TRUE);
    }
    // The wrapper gives up the handle before ReleaseDC, since a DC from GetDC has to be released
    // and not deleted.
    dc.Detach();
    ::SelectObject(screen, oldFont);
    ::ReleaseDC(m_hWnd, screen);
}

void CBCGPRibbonBar::GetShownElements(std::vector<CBCGPBaseRibbonElement*>& elements)
{
    if (m_pMainButton != nullptr)
        elements.push_back(m_pMainButton);
    elements.insert(elements.end(), m_quickAccess.begin(), m_quickAccess.end());
    for (int index = 0; index < m_tabElements.GetSize(); ++index)
        elements.push_back(m_tabElements[index]);
    if (m_pActiveCategory == nullptr)
        return;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> panelElements;
    m_pActiveCategory->GetPanelElements(panelElements);
    // While an arrow is absent its rectangle is empty, and IntersectRect finds no overlap with it,
    // so no element is dropped for it. One that an arrow covers even partly is left out whole.
    const CRect arrows[] = {LeftScrollArrow(), RightScrollArrow()};
    for (int index = 0; index < panelElements.GetSize(); ++index)
    {
        // An element under a scroll arrow leaves the click to the arrow.
        const RECT rect = panelElements[index]->GetRect();
        RECT common;
        if (!::IntersectRect(&common, &rect, &arrows[0]) && !::IntersectRect(&common, &rect, &arrows[1]))
            elements.push_back(panelElements[index]);
    }
}

CRect CBCGPRibbonBar::LeftScrollArrow() const
{
    const int top = kTopRowHeight + kTabRowHeight + 1;
    return m_panelScroll > 0 ? CRect(0, top, kScrollArrowWidth, top + kPanelsHeight) : CRect();
}

CRect CBCGPRibbonBar::RightScrollArrow() const
{
    // The limit is 0 when the panels fit, so this one test covers both panels that fit and panels
    // scrolled to their end.
    if (m_hWnd == nullptr || m_panelScroll >= m_panelScrollLimit)
        return CRect();
    CRect client;
    GetClientRect(&client);
    const int top = kTopRowHeight + kTabRowHeight + 1;
    return CRect(client.right - kScrollArrowWidth, top, client.right, top + kPanelsHeight);
}

void CBCGPRibbonBar::ScrollPanels(int distance)
{
    // The layout must come before the repaint, as it clamps the position and moves the elements.
    m_panelScroll += distance;
    RecalcLayout();
    Invalidate(TRUE);
}

void CBCGPRibbonBar::DrawScrollArrow(CDC* dc, const CRect& arrow, BOOL towardsRight)
{
    CBCGPVisualManager::FillFramed(dc, arrow, CBCGPVisualManager::BarFace());
    const int middle = (arrow.top + arrow.bottom) / 2;
    // For the left arrow, spanning 0 to 14, the tip lies at x 4 and the back edge at 10; the right
    // arrow mirrors this.
    const int tip = towardsRight ? arrow.right - 4 : arrow.left + 4;
    const int back = towardsRight ? arrow.left + 4 : arrow.right - 4;
    const POINT triangle[] = {{back, middle - 6}, {tip, middle}, {back, middle + 6}};
    HDC hdc = dc->GetSafeHdc();
    // DC_BRUSH is a stock object that takes its colour from the DC, so there is no brush to
    // delete, only the old one to put back.
    HGDIOBJ oldBrush = ::SelectObject(hdc, ::GetStockObject(DC_BRUSH));
    ::SetDCBrushColor(hdc, CBCGPVisualManager::Text());
    ::Polygon(hdc, triangle, 3);
    ::SelectObject(hdc, oldBrush);
}

void CBCGPRibbonBar::GetUpdatedElements(std::vector<CBCGPBaseRibbonElement*>& elements)
{
    elements.insert(elements.end(), m_quickAccess.begin(), m_quickAccess.end());
    for (int index = 0; index < m_tabElements.GetSize(); ++index)
        elements.push_back(m_tabElements[index]);
    // Unlike GetShownElements, this covers every category with a tab, open or not, and ignores the
    // scroll arrows.
    for (int category = 0; category < m_categories.GetSize(); ++category)
    {
        if (!IsCategoryShown(m_categories[category]))
            continue;
        CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> panelElements;
        m_categories[category]->GetPanelElements(panelElements);
        for (int index = 0; index < panelElements.GetSize(); ++index)
            elements.push_back(panelElements[index]);
    }
}

void CBCGPRibbonBar::OnDrawBackground(CDC* dc, const CRect& client)
{
    // The painting order matters: bar, panel area, the line between them, then the tabs, whose
    // active one covers part of that line.
    CBCGPVisualManager::Fill(dc, client, CBCGPVisualManager::BarFace());
    const int panelsTop = kTopRowHeight + kTabRowHeight;
    CBCGPVisualManager::Fill(dc, CRect(client.left, panelsTop, client.right, client.bottom),
                             CBCGPVisualManager::ActiveTab());
    CBCGPVisualManager::Fill(dc, CRect(client.left, panelsTop, client.right, panelsTop + 1),
                             CBCGPVisualManager::Frame());
    HDC hdc = dc->GetSafeHdc();
    for (int index = 0; index < m_categories.GetSize(); ++index)
    {
        const CBCGPRibbonCategory* category = m_categories[index];
        if (category->m_rectTab.IsRectEmpty())
            continue;
        CRect tab = category->m_rectTab;
        if (category == m_pActiveCategory)
        {
            // The active tab reaches one pixel past its bottom, onto the line at y 50. The second
            // fill covers that row between the side borders, so the tab opens into the panel area.
            CBCGPVisualManager::FillFramed(dc, CRect(tab.left, tab.top + 2, tab.right, tab.bottom + 1),
                                           CBCGPVisualManager::ActiveTab());
            CBCGPVisualManager::Fill(dc, CRect(tab.left + 1, tab.bottom, tab.right - 1, tab.bottom + 1),
                                     CBCGPVisualManager::ActiveTab());
        }
        ::SetTextColor(hdc, CBCGPVisualManager::Text());
        ::DrawTextA(hdc, category->GetName(), -1, &tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->OnDrawPanels(dc);
    // The arrows are painted after the panels, so they stay visible over elements scrolled beneath
    // them.
    if (!LeftScrollArrow().IsRectEmpty())
        DrawScrollArrow(dc, LeftScrollArrow(), FALSE);
    if (!RightScrollArrow().IsRectEmpty())
        DrawScrollArrow(dc, RightScrollArrow(), TRUE);
}

CString CBCGPRibbonBar::ToolTipOf(const CBCGPBaseRibbonElement& element) const
{
    CString tip = CBCGPRibbonElementHost::ToolTipOf(element);
    CString description = element.GetDescription();
    // With both texts present, the tip "Open" and the description "Opens a file" become two lines.
    if (m_bToolTipDescr && !description.IsEmpty())
        tip += "\n" + description;
    return tip;
}

void CBCGPRibbonBar::OnRButtonUp(UINT, CPoint point)
{
    HWND frame = GetCommandWindow();
    // With the toolbar below, its row begins at y 146. Clicks from 50 to 145, on the panels, send
    // nothing.
    const BOOL onQuickAccessRow =
        !m_bQuickAccessToolbarOnTop && point.y >= kTopRowHeight + kTabRowHeight + kPanelsHeight;
    if (frame != nullptr && (point.y < kTopRowHeight + kTabRowHeight || onQuickAccessRow))
        ::SendMessageA(frame, BCGM_ON_RIBBON_CUSTOMIZE, 0, reinterpret_cast<LPARAM>(this));
}

BOOL CBCGPRibbonBar::OnClickOutsideElements(CPoint point)
{
    // A TRUE result means the click was used. Absent arrows and hidden tabs have empty rectangles,
    // which contain no point, so they need no test of their own.
    if (LeftScrollArrow().PtInRect(point))
    {
        ScrollPanels(-kScrollStep);
        return TRUE;
    }
    if (RightScrollArrow().PtInRect(point))
    {
        ScrollPanels(kScrollStep);
        return TRUE;
    }
    for (int index = 0; index < m_categories.GetSize(); ++index)
        if (m_categories[index]->m_rectTab.PtInRect(point))
            return SetActiveCategory(m_categories[index]);
    return FALSE;
}
