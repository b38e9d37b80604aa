// The structure diagram that the project manager fills from a root node: two node lists, a list
// of screen records and the root, all owned by the record.
#pragma once

#include "Records/OwnedPtrArray.h"
#include "Records/Screens/ScreenNodeRecord.h"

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
    OwnedPtrArray<ScreenNodeRecord> m_FirstNodes;
    OwnedPtrArray<ScreenNodeRecord> m_SecondNodes;
    OwnedPtrArray<ScreenFileRequest> m_Screens;
    ScreenNodeRecord* m_Root = nullptr; // owned
};

#pragma pack(pop)
