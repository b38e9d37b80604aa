// Dragging rows of the object list to another place in the drawing order: the drag image and the drop
// highlight follow the mouse, and the drop moves the objects within their group level by the
// document's step moves, as the move buttons do. The objects without a row (type code 16) stay out of
// the document while the steps are counted, and go back to their places afterwards.
#include <algorithm>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/SelectionTypeCodes.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kCompositeObject = 16;
constexpr unsigned kMoveRefused = 5105;
constexpr POINT kDragHotSpot = {-10, -14};

// The entries of a list taken out of the document: each item with its index in the list.
struct TakenOut
{
    CObjectGroupItem item;
    uint32_t section;
    int position; // within its section
};
} // namespace

void CScreenEntitiesTextView::OnBeginDrag(const NMLISTVIEW& info)
{
    if (m_list.GetItemCount() == 0)
        return;
    m_draggedRow = info.iItem;
    POINT corner = {0, 0};
    HIMAGELIST image = m_list.CreateDragImage(info.iItem, &corner);
    if (image == nullptr)
        return;
    m_dragImage.DeleteImageList();
    m_dragImage.Attach(image);
    m_dragImage.BeginDrag(0, kDragHotSpot);
    POINT at = info.ptAction;
    ::ClientToScreen(m_list.m_hWnd, &at);
    CImageList::DragEnter(::GetDesktopWindow(), at);
    m_dragging = TRUE;
    m_dropIndex = -1;
    m_dropWindow = m_list.m_hWnd;
    ::SetCapture(m_hWnd);
}

void CScreenEntitiesTextView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging)
    {
        POINT screen = point;
        ::ClientToScreen(m_hWnd, &screen);
        CImageList::DragMove(screen);
        CImageList::DragShowNolock(FALSE);
        HWND under = ::WindowFromPoint(screen);
        if (under != m_dropWindow && m_dropWindow != nullptr)
        {
            ::SendMessageA(m_dropWindow, LVM_SETITEMSTATE, static_cast<WPARAM>(m_dropIndex), 0);
            if (m_dropWindow == m_list.m_hWnd)
                m_list.SetItemState(m_dropIndex, 0, LVIS_DROPHILITED);
            ::UpdateWindow(m_dropWindow);
            m_dropIndex = -1;
        }
        m_dropWindow = under;
        if (under == m_list.m_hWnd)
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
            m_list.SetItemState(m_dropIndex, 0, LVIS_DROPHILITED);
            POINT client = screen;
            ::ScreenToClient(m_list.m_hWnd, &client);
            m_dropIndex = m_list.HitTest(CPoint(client));
            m_list.SetItemState(m_dropIndex, LVIS_DROPHILITED, LVIS_DROPHILITED);
            m_list.UpdateWindow();
        }
        else
            ::SetCursor(::LoadCursor(nullptr, IDC_NO));
        CImageList::DragShowNolock(TRUE);
    }
    CFormView::OnMouseMove(nFlags, point);
}

void CScreenEntitiesTextView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_dragging)
    {
        ::ReleaseCapture();
        m_dragging = FALSE;
        CImageList::DragLeave(::GetDesktopWindow());
        CImageList::EndDrag();
        m_dragImage.DeleteImageList();
        POINT screen = point;
        ::ClientToScreen(m_hWnd, &screen);
        if (::WindowFromPoint(screen) == m_list.m_hWnd)
            MoveDraggedRows();
        else
            m_list.SetItemState(-1, 0, LVIS_DROPHILITED);
    }
    CFormView::OnLButtonUp(nFlags, point);
}

// The position of an entry at its level: outside groups every object and whole group counts once;
// inside a group the entry counts among the group's members (inside is then 1).
int CScreenEntitiesTextView::LevelPosition(uint32_t reference, int start, int& inside) const
{
    CScreenDocBase* document = Document();
    inside = 0;
    if (document == nullptr || document->GetObjectList() == nullptr)
        return -1;
    const CObjectGroupList& objects = *document->GetObjectList();
    int position = 0;
    int members = 0;
    for (int index = 0; index < objects.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        objects.GetItemKind(index, item, kind);
        if (item.GetReference() == reference && index >= start)
        {
            if (kind == ITEM_GROUP_END && inside == 1)
            {
                inside = 0;
                --position;
            }
            else if (inside == 1)
                position = members;
            break;
        }
        if (kind == ITEM_GROUP_BEGIN)
        {
            inside = 1;
            ++position;
        }
        else if ((kind == ITEM_OBJECT || kind == ITEM_GROUPED_OBJECT) && inside == 0)
            ++position;
        else if (kind == ITEM_GROUP_END)
            inside = 0;
        if (inside == 1)
            ++members;
    }
    return position;
}

// Counted in the section of the entry, whose top level a drop below the last row moves to the end of:
// a count over both sections would ask for steps past the section's end.
int CScreenEntitiesTextView::TopLevelCount(int entry) const
{
    CScreenDocBase* document = Document();
    if (document == nullptr || document->GetObjectList() == nullptr)
        return 0;
    const CObjectGroupList& objects = *document->GetObjectList();
    const uint32_t section = objects.FindSection(entry);
    const int first = objects.GetSectionStart(section);
    const int end = first + objects.GetSectionSize(section);
    int count = 0;
    for (int index = first; index < end; ++index)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        objects.GetItemKind(index, item, kind);
        if (kind == ITEM_OBJECT || kind == ITEM_GROUP_BEGIN)
            ++count;
    }
    return count;
}

namespace
{
// Takes the composite objects out of the document's list, noting where each stood.
std::vector<TakenOut> TakeOutCompositeObjects(CScreenDocBase& document)
{
    std::vector<TakenOut> taken;
    CObjectGroupList rest(*document.GetObjectList());
    CDWordArray codes;
    if (!GetSelectionTypeCodes(rest, codes))
        return taken;
    for (int index = rest.GetItemCount() - 1; index >= 0; --index)
    {
        if (codes[index] != kCompositeObject)
            continue;
        TakenOut entry;
        rest.GetAt(index, entry.item);
        entry.section = rest.FindSection(index);
        entry.position = index - rest.GetSectionStart(entry.section);
        taken.insert(taken.begin(), entry);
        rest.RemoveAt(index);
    }
    if (taken.empty())
        return taken;
    document.ReleaseAll(TRUE);
    document.AppendObjects(rest);
    return taken;
}

// Puts them back where they stood, in their order.
void PutBackCompositeObjects(CScreenDocBase& document, const std::vector<TakenOut>& taken)
{
    for (const TakenOut& entry : taken)
    {
        CObjectGroupList& objects = *document.GetObjectList();
        const int size = objects.GetSectionSize(entry.section);
        objects.InsertAt(new CObjectGroupItem(entry.item), entry.section, entry.position <= size ? entry.position : -1);
    }
}
} // namespace

bool CScreenEntitiesTextView::StepEntry(int entry, int steps, bool forward)
{
    CScreenDocBase* document = Document();
    if (steps == 0)
        return true;
    CDWordArray indices;
    indices.Add(static_cast<DWORD>(entry));
    return document != nullptr && (forward ? document->MoveEntriesForward(indices, steps)
                                           : document->MoveEntriesBackward(indices, steps)) != 0;
}

// A drop inside the selection gathers the selected entries at the drop row in their order: those
// above it, the nearest first, each moved down to stand right before the ones gathered there; those
// below it, the nearest first, each moved up to stand right after them. No entry passes another
// selected one, so the entry indexes of the rows and the drop row's position hold throughout.
bool CScreenEntitiesTextView::GatherAtDropRow(const std::vector<int>& rows, int base, int drop)
{
    std::vector<int> above;
    std::vector<int> below;
    for (int row : rows)
        if (row < m_dropIndex)
            above.insert(above.begin(), row);
        else if (row > m_dropIndex)
            below.push_back(row);
    auto positionOf = [&](int row)
    {
        int inside = 0;
        return LevelPosition(RowRecord(row) != nullptr ? RowRecord(row)->reference : 0u, base + row, inside);
    };
    auto gather = [&](const std::vector<int>& side, bool forward)
    {
        int gathered = 0;
        for (int row : side)
        {
            const int steps = forward ? drop - gathered - positionOf(row) - 1 : positionOf(row) - (drop + gathered) - 1;
            if (steps < 0 || !StepEntry(base + row, steps, forward))
                return false;
            ++gathered;
        }
        return true;
    };
    return gather(above, true) && gather(below, false);
}

// The move of the dropped rows. Each step move keeps groups whole and never leaves a group; a drop
// on another level or across the sections is refused.
void CScreenEntitiesTextView::MoveDraggedRows()
{
    CScreenDocBase* document = Document();
    if (m_dropIndex == m_draggedRow || document == nullptr || document->GetObjectList() == nullptr)
        return;
    const std::vector<TakenOut> taken = TakeOutCompositeObjects(*document);
    m_list.SetItemState(m_dropIndex, 0, LVIS_DROPHILITED);
    const int base = ShowsFigures() ? 0 : SectionSize(0);
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row != -1; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    if (rows.empty())
        rows.push_back(m_draggedRow);
    auto referenceOf = [&](int row) { return RowRecord(row) != nullptr ? RowRecord(row)->reference : 0u; };
    auto step = [this](int entry, int steps, bool forward) { return StepEntry(entry, steps, forward); };
    bool moved = false;
    int dropInside = 0;
    const int drop = m_dropIndex >= 0 ? LevelPosition(referenceOf(m_dropIndex), base + m_dropIndex, dropInside) : -1;
    if (rows.size() == 1)
    {
        int inside = 0;
        const int entry = base + rows[0];
        const int position = LevelPosition(referenceOf(rows[0]), entry, inside);
        if (inside == dropInside)
        {
            if (m_dropIndex < 0)
                moved = step(entry, TopLevelCount(entry) - (position + 1), true);
            else
                moved = position < drop ? step(entry, drop - position, true) : step(entry, position - drop, false);
        }
    }
    else
    {
        bool sameSection = true;
        for (int row : rows)
            sameSection = sameSection && RowRecord(row) != nullptr &&
                          RowRecord(row)->sectionFlag == RowRecord(rows.front())->sectionFlag;
        int inside = 0;
        const int first = LevelPosition(referenceOf(rows.front()), base + rows.front(), inside);
        int lastInside = 0;
        const int last = LevelPosition(referenceOf(rows.back()), base + rows.back(), lastInside);
        const bool dropInsideSelection = m_dropIndex > rows.front() && m_dropIndex < rows.back();
        bool sameLevel = inside == dropInside;
        for (int row : rows)
        {
            int rowInside = 0;
            LevelPosition(referenceOf(row), base + row, rowInside);
            sameLevel = sameLevel && rowInside == inside;
        }
        if (sameSection && sameLevel && dropInsideSelection)
            moved = GatherAtDropRow(rows, base, drop);
        else if (sameSection && inside == dropInside && lastInside == inside)
        {
            // Gather the selection into one block behind the last entry, then move the block.
            moved = true;
            for (size_t index = rows.size() - 1; index-- > 0 && moved;)
            {
                int ignored = 0;
                const int entry = base + rows[index];
                const int own = LevelPosition(referenceOf(rows[index]), entry, ignored);
                // (the following entry has moved already: it is found by its reference)
                const bool marker = RowRecord(rows[index + 1])->IsMarkerRow();
                const int next = LevelPosition(referenceOf(rows[index + 1]), marker ? base + rows[index + 1] : 0, ignored);
                moved = step(entry, next - own - 1, true);
            }
            const int blockStart = base + rows.back() - static_cast<int>(rows.size()) + 1;
            CDWordArray block;
            for (size_t index = 0; index < rows.size(); ++index)
                block.Add(static_cast<DWORD>(blockStart + static_cast<int>(index)));
            const int firstOfBlock = last - static_cast<int>(rows.size()) + 1;
            if (moved)
            {
                const int steps = m_dropIndex < 0 ? TopLevelCount(blockStart) - (last + 1)
                                  : first < drop ? drop - last : firstOfBlock - drop;
                const bool forward = m_dropIndex < 0 || first < drop;
                moved = steps <= 0 || (forward ? document->MoveEntriesForward(block, steps)
                                               : document->MoveEntriesBackward(block, steps)) != 0;
            }
        }
    }
    PutBackCompositeObjects(*document, taken);
    Rebuild();
    if (moved)
    {
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this);
        return;
    }
    ShowMessage(kMoveRefused, MB_ICONERROR);
}
