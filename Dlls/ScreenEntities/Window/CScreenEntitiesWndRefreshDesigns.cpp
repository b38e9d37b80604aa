// Re-applying part designs: the listed objects are copied and remade from their records where they
// stand, with the addresses they hold, and the representation manager moves each design to the
// remade object. The user's copy buffer survives the round.
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kRebuildPaste = 39;
} // namespace

LRESULT CScreenEntitiesWnd::OnRefreshDesigns(WPARAM, LPARAM lParam)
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
    SendToSlot(SLOT_REPRESENTATION, WM_REP_COPY_PART_LAYOUTS, reinterpret_cast<WPARAM>(&oldReferences), lParam);
    ClearCopyBuffer();
    m_copyBuffer.swap(kept);
    return 1;
}
