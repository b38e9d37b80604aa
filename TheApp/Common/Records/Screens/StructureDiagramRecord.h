// The structure diagram of the current screen, which the project manager fills for it: the screens that
// lead to it, the targets it leads to, its overlay screens (their name field the display text) and
// the current screen's own entry, all owned by the record.
#pragma once

#include "Records/OwnedPtrArray.h"
#include "Records/Screens/StructureDiagramEntry.h"

#pragma pack(push, 1)

class StructureDiagramRecord
{
public:
    // construction
    StructureDiagramRecord() = default;
    StructureDiagramRecord(const StructureDiagramRecord& source);
    StructureDiagramRecord& operator=(const StructureDiagramRecord& source);
    virtual ~StructureDiagramRecord();

    // operations
    // Deletes the elements of the three lists.
    void EmptyLists();

    // attributes
    OwnedPtrArray<StructureDiagramEntry> m_Callers;
    OwnedPtrArray<StructureDiagramEntry> m_Callees;
    OwnedPtrArray<ScreenFileRequest> m_Overlays; // in overlay order
    StructureDiagramEntry* m_Current = nullptr;  // owned
};

#pragma pack(pop)
