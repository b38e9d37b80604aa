// What the structure diagram reads from an entry's screen kind and link type: base-like and
// popup-like targets (panel system screens count with the screens they stand for) and the group
// entries of the parts that lead to a list of screens (the series' table names their kinds).
#pragma once
#include <cstdint>

#include "Records/Screens/StructureDiagramEntry.h"
#include "SeriesTable.h"

namespace DiagramEntryKinds
{
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kPopupScreen = 1;
constexpr int32_t kNoScreen = -1;
// Images of the small list: 0 base, 1 popup, then the groups'.
constexpr int kBaseImage = 0;
constexpr int kPopupImage = 1;

inline bool IsBaseLike(int32_t kind)
{
    return kind == 0 || kind == 9 || kind == 13;
}
inline bool IsPopupLike(int32_t kind)
{
    return kind == 1 || kind == 10 || kind == 11 || kind == 12;
}
inline bool IsPanelSystemScreen(int32_t kind)
{
    return kind >= 9 && kind <= 13;
}
inline bool IsEditorScreen(int32_t kind)
{
    return kind == kBaseScreen || kind == kPopupScreen;
}
// The small image of a group entry, -1 for other entries.
inline int GroupImage(const StructureDiagramEntry& entry)
{
    const CoreViewSeries& views = CoreSeries().views;
    for (int32_t row = 0; row < views.diagramContainerCount; ++row)
        if (views.diagramContainers[row].typeCode == entry.m_LinkTypeCode)
            return views.diagramContainers[row].image;
    return -1;
}
inline bool IsGroup(const StructureDiagramEntry& entry)
{
    return GroupImage(entry) >= 0;
}
inline const StructureDiagramEntry* FirstSubEntry(const StructureDiagramEntry& entry)
{
    return entry.m_SubEntries.GetSize() > 0
               ? static_cast<const StructureDiagramEntry*>(entry.m_SubEntries.GetAt(0))
               : nullptr;
}
} // namespace DiagramEntryKinds
