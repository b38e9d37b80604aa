// The selection that the core passes about: the selected objects, a value list and owned records
// of the selection's holder.
#pragma once

#include "CDWordArray.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/DataRecord.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class SelectionListRecord
{
public:
    // construction
    SelectionListRecord() = default;
    SelectionListRecord(const SelectionListRecord& source);
    SelectionListRecord& operator=(const SelectionListRecord& source) { return SelectionListRecord::CopyFrom(source); }
    virtual ~SelectionListRecord();

    // operations
    // Takes the source's objects and values. The owned records are of the holder's own classes
    // and cannot be copied here: the destination's are deleted and its list left empty.
    virtual SelectionListRecord& CopyFrom(const SelectionListRecord& source);

    // attributes
    CObjectGroupList m_Objects;
    CDWordArray m_Values;
    OwnedPtrArray<DataRecord> m_Records;
};

#pragma pack(pop)
