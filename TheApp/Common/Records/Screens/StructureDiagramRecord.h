// The structure diagram that the project manager fills from a root node: two node lists, a list
// of screen records and the root, all owned by the record.
#pragma once

#include "CPtrArray.h"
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
    CPtrArray m_FirstNodes;             // ScreenNodeRecord*
    CPtrArray m_SecondNodes;            // ScreenNodeRecord*
    CPtrArray m_Screens;                // ScreenFileRequest*
    ScreenNodeRecord* m_Root = nullptr; // owned
};

#pragma pack(pop)
