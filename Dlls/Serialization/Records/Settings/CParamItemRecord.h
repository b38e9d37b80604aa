// The base of the parameter items of the network block: the stored value of one entry of the
// project's typed-value list, one class per item type 0 to 6. The items are made from the entries'
// types before a save and before a load, so a stored block always reads with the present types.
#pragma once
#include <cstdint>
#include <memory>

#include "CArchive.h"
#include "CString.h"
#include "Records/Project/TypedSetting.h"
#include "Records/Settings/StoredBlockGuard.h"

class CParamItemRecord
{
public:
    // construction
    explicit CParamItemRecord(int32_t type) : ItemType(type) {}
    CParamItemRecord(const CParamItemRecord&) = delete;
    CParamItemRecord& operator=(const CParamItemRecord&) = delete;
    virtual ~CParamItemRecord() = default;
    // The item of a type 0 to 6; null for any other type.
    static std::unique_ptr<CParamItemRecord> Create(int32_t type);

    // overridables, in slot order
    virtual CParamItemRecord& Assign(const CParamItemRecord& other);
    // 1, or 0 after a failure other than a file error, which goes on to the caller.
    virtual int Serialize(CArchive& ar) = 0;
    virtual int GetSize() = 0;
    // The entry's value becomes the item's; an entry of another kind keeps its own.
    virtual void ToEditorObject(TypedSetting& entry) = 0;
    virtual void FromEditorObject(const TypedSetting& entry) = 0;
    virtual CParamItemRecord& AssignFrom(const CParamItemRecord& other) = 0;

    // attributes
    CString ItemName; // copied, never stored
    int32_t ItemType = -1;
};
