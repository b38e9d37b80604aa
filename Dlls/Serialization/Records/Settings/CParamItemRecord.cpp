/*
 * Chooses the item class for an entry's type number and copies the two fields that the item
 * classes share.
 */
#include "Records/Settings/CParamItemRecord.h"

#include "Records/Settings/CParamItemType6Record.h"
#include "Records/Settings/CParamRangedItemRecord.h"
#include "Records/Settings/CParamValueItemRecord.h"

std::unique_ptr<CParamItemRecord> CParamItemRecord::Create(int32_t type)
{
    switch (type)
    {
    case 0:
        return std::make_unique<CParamItemType0Record>();
    case 1:
        return std::make_unique<CParamItemType1Record>();
    case 2:
        return std::make_unique<CParamItemType2Record>();
    case 3:
        return std::make_unique<CValueEntry3>();
    case 4:
        return std::make_unique<CValueEntry4>();
    case 5:
        return std::make_unique<CValueParameterFileRecord>();
    case 6:
        return std::make_unique<CParamItemType6Record>();
    // CParamItemBlock::Build relies on this null to pass over an entry of another type.
    default:
        return nullptr;
    }
}

// Copies the type and name but no value; the values are left to AssignFrom, which the type-2 item
// combines with this call.
CParamItemRecord& CParamItemRecord::Assign(const CParamItemRecord& other)
{
    if (&other != this)
    {
        ItemType = other.ItemType;
        ItemName = other.ItemName;
    }
    return *this;
}
