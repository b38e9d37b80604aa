// The object list's columns: the row numbers, then the visible kinds with their headers and widths;
// the lookups the cell editors and the grid ask.
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CStringArray.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The models on which the visible-condition columns are shown whatever their headers.
bool ShowsVisibleConditionColumns(int32_t model)
{
    return model == 48 || model == 52 || model == 54;
}

bool IsVisibleConditionHeader(const CString& header)
{
    // The columns are recognised by the wording of their fetched headers, upper and lower case
    // alike, so these strings and the UI texts have to be changed together.
    return header.CompareNoCase("Trigger Condition (Visible Condition)") == 0 ||
           header.CompareNoCase("Trigger Type (Visible Condition)") == 0;
}

constexpr WPARAM kFontColumnQuery = 8;
constexpr unsigned kNoSecurityChoice = 7;
} // namespace

CString CScreenEntitiesTextView::ColumnHeaderText(int32_t kind) const
{
    CString text;
    // A kind without a text number gives an empty header.
    if (const unsigned number = ColumnHeaderTextNumber(kind))
        FetchUiText(number, text);
    return text;
}

void CScreenEntitiesTextView::BuildColumns()
{
    CDWordArray& widths = m_layout.Widths();
    const int existing = m_list.m_header.GetItemCount();
    // The widths are saved into the layout before the columns go. On the first build there are
    // none to read, and the widths already in the layout are used.
    if (existing > 0)
    {
        widths.RemoveAll();
        for (int column = 0; column < existing; ++column)
        {
            // Deleting column 0 moves the next one into its place, so reading and deleting index 0
            // each time visits all columns from left to right.
            widths.Add(static_cast<DWORD>(m_list.GetColumnWidth(0)));
            m_list.DeleteColumn(0);
        }
    }
    CString rowHeader;
    FetchUiText(kRowNumberHeaderText, rowHeader);
    m_list.InsertColumn(0, rowHeader, LVCFMT_LEFT,
                        widths.GetSize() > 0 ? static_cast<int>(widths[0]) : kDefaultColumnWidth);
    // The model stays 0 if the project database writes nothing, and the visible-condition columns
    // are then left out.
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    // A kind that gets no column leaves the visible kinds as well, so that every later column still
    // shows the kind its position names.
    CDWordArray dropped;
    for (int position = 0; position < m_layout.VisibleCount(); ++position)
    {
        const CString header = ColumnHeaderText(m_layout.ColumnKind(position));
        // Positions are only collected here and removed together after the loop, since removing
        // one at once would shift those still to be visited.
        if (!ShowsVisibleConditionColumns(model) && IsVisibleConditionHeader(header))
            dropped.Add(static_cast<DWORD>(position));
    }
    m_layout.RemovePositions(dropped);
    // Column 0 is taken by the row numbers, so the kind at position 0 appears in column 1, and so
    // on.
    for (int position = 0; position < m_layout.VisibleCount(); ++position)
        m_list.InsertColumn(position + 1, ColumnHeaderText(m_layout.ColumnKind(position)), LVCFMT_LEFT,
                            kDefaultColumnWidth);
    const int stored = static_cast<int>(widths.GetSize());
    // With three stored widths, columns 1 and 2 get theirs back and column 3 takes the default.
    for (int column = 1; column <= m_layout.VisibleCount(); ++column)
        m_list.SetColumnWidth(column, column < stored ? static_cast<int>(widths[column]) : kDefaultColumnWidth);
}

LRESULT CScreenEntitiesTextView::OnSetColumns(WPARAM, LPARAM lParam)
{
    const auto* settings = ParamAs<OrderedIndexSetting>(lParam);
    EnsureInitialised();
    if (settings == nullptr || m_list.GetSafeHwnd() == nullptr)
        return 0;
    // The kinds are replaced first, then the columns built from them, then the rows filled. Each
    // step reads what the one before has left.
    m_layout.VisibleKinds().RemoveAll();
    for (int index = 0; index < settings->m_Order.GetSize(); ++index)
        m_layout.VisibleKinds().Add(settings->m_Order[index]);
    BuildColumns();
    Rebuild();
    return 1;
}

LRESULT CScreenEntitiesTextView::CopyColumnKindsTo(OrderedIndexSetting& settings) const
{
    // This is the counterpart of OnSetColumns. It gives the kinds left after BuildColumns has
    // dropped some, which can be fewer than were set.
    settings.m_Order.RemoveAll();
    for (int position = 0; position < m_layout.VisibleCount(); ++position)
        settings.m_Order.Add(static_cast<DWORD>(m_layout.ColumnKind(position)));
    return 1;
}

LRESULT CScreenEntitiesTextView::OnGetFontColumn(WPARAM wParam, LPARAM lParam)
{
    auto* column = ParamAs<int32_t>(lParam);
    if (wParam != kFontColumnQuery || column == nullptr)
        return 0;
    *column = m_layout.TextColumn();
    return 1;
}

// The drop-down choices of a security cell: no security first, then the project's group names.
LRESULT CScreenEntitiesTextView::OnGetCellChoices(WPARAM wParam, LPARAM)
{
    auto* choices = reinterpret_cast<CStringArray*>(wParam);
    if (choices == nullptr)
        return 0;
    CString none;
    FetchUiText(kNoSecurityChoice, none);
    // The choices are appended to the caller's array, which is not cleared first.
    choices->Add(none);
    CStringArray names;
    const LRESULT answer = SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NAMES, 0, Ptr(names));
    // Empty names are skipped, so a choice's place in the list is not its group number;
    // ApplySecurity looks the number up by name.
    for (int index = 0; index < names.GetSize(); ++index)
        if (!names[index].IsEmpty())
            choices->Add(names[index]);
    return answer;
}
