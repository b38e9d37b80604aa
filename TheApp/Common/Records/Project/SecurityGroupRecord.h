// The project's security groups as the security data file keeps them: each group's number and name and
// the places where the group is used (usage references: screen kind, screen number, two further
// numbers, object number, part name). The security component hands them out, the serializer writes
// and reads them.
#pragma once

#include "Records/OwnedPtrArray.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Values/IndexedTextRecord.h"

class SecurityGroupRecord
{
public:
    // construction
    SecurityGroupRecord() = default;
    SecurityGroupRecord(const SecurityGroupRecord& source) = default;
    SecurityGroupRecord& operator=(const SecurityGroupRecord& source) = default;
    virtual ~SecurityGroupRecord();

    // attributes
    IndexedNameSetting m_Head; // the group number and name
    OwnedPtrArray<IndexedTextRecord> m_Uses;
};

// The security data: the groups in order, owned.
class SecurityDataRecord
{
public:
    // construction
    SecurityDataRecord() = default;
    SecurityDataRecord(const SecurityDataRecord& source) = default;
    SecurityDataRecord& operator=(const SecurityDataRecord& source) = default;
    virtual ~SecurityDataRecord();

    // attributes
    int GetCount() const { return static_cast<int>(m_Groups.GetSize()); }
    SecurityGroupRecord& At(int index) const { return *static_cast<SecurityGroupRecord*>(m_Groups[index]); }

    OwnedPtrArray<SecurityGroupRecord> m_Groups;
};
