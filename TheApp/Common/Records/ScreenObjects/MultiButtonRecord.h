// The record of a multi button: the sub-operations it carries out, in order, each an owned record
// of an operation kind, and the kind a new sub-operation gets.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"

#pragma pack(push, 1)

class MultiButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    MultiButtonRecord();
    MultiButtonRecord(const MultiButtonRecord& source);
    MultiButtonRecord& operator=(const MultiButtonRecord& source) { return MultiButtonRecord::CopyFrom(source); }
    ~MultiButtonRecord() override;

    // operations: copies the button levels and every word, each sub-operation deeply, so that a
    // saved copy keeps the default sub-kind and the two words after it.
    virtual MultiButtonRecord& CopyFrom(const MultiButtonRecord& source);

    // The printed report's name of the operation mode, a word of the parts level.
    uint32_t& OperationMode() { return PartsRecord::m_LabelFlag; }

    // attributes
    SubOperationList m_SubOperations;
    uint32_t m_DefaultSubKind = TYPE_BIT_COMMAND;
    uint32_t m_Reserved = 0;
    uint32_t m_SecondSpareWord = 0;
};

#pragma pack(pop)

static_assert(sizeof(MultiButtonRecord) == 830, "MultiButtonRecord layout");
