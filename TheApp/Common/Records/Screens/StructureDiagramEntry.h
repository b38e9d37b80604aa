// A screen of the structure diagram: the part type that links it (513, 514 and 543 mark a group entry),
// its text, and the screens a group entry leads to, owned by the entry.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Screens/ScreenFileRequest.h"

#pragma pack(push, 1)

class StructureDiagramEntry : public ScreenFileRequest
{
public:
    // construction
    StructureDiagramEntry() = default;
    StructureDiagramEntry(const StructureDiagramEntry& source) = default;
    StructureDiagramEntry& operator=(const StructureDiagramEntry& source) = default;
    ~StructureDiagramEntry() override;

    // operations
    // Deletes the sub-entries and empties the list.
    virtual void RemoveSubEntries();
    // The screen levels, then the sub-entries deeply, the link type and the text.
    virtual StructureDiagramEntry& CopyFrom(const StructureDiagramEntry& source);

    // attributes
    int32_t m_LinkTypeCode = -1;
    CString m_DisplayText;
    OwnedPtrArray<StructureDiagramEntry> m_SubEntries;
};

#pragma pack(pop)
