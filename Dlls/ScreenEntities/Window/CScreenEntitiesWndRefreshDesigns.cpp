// Re-applying part designs: the listed objects are copied and remade from their records where they
// stand, with the addresses they hold, and the representation manager moves each design to the
// remade object. The user's copy buffer survives the round.
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"
#include "Window/ObjectListWalker.h"

namespace
{
constexpr int kRebuildPaste = 39;
// The copies of a drag with Ctrl follow the pointer: they stay where the originals are until the view
// moves them.
constexpr WPARAM kCopiesMovedByCaller = 106;
} // namespace

LRESULT CScreenEntitiesWnd::OnRefreshDesigns(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    std::vector<std::pair<DataRecord*, uint32_t>> kept;
    kept.swap(m_copyBuffer);
    SendMessage(WM_SE_COPY_OBJECTS, kRebuildPaste, lParam);
    FigureRecord oldReferences;
    oldReferences.m_OwnerKey = record->m_OwnerKey;
    oldReferences.m_Objects = record->m_Objects;
    record->m_Objects.RemoveAll();
    PasteCopyBuffer(kRebuildPaste, *record);
    // Duplicated in place, the copies would hide under their originals: they land a grid unit off, as a
    // paste into the same screen does.
    if (wParam != kCopiesMovedByCaller)
        OffsetCopies(record->m_Objects);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_COPY_PART_LAYOUTS, reinterpret_cast<WPARAM>(&oldReferences), lParam);
    ClearCopyBuffer();
    m_copyBuffer.swap(kept);
    return 1;
}

void CScreenEntitiesWnd::OffsetCopies(const CObjectGroupList& copies)
{
    ObjectListWalker walker(copies);
    ListedItem item;
    while (walker.Next(item))
        if (item.kind == ITEM_OBJECT || item.kind == ITEM_GROUPED_OBJECT)
            if (CScreenEntity* copy = LookupObject(item.reference))
                PlacePasted(*copy, 0, true);
}
