// The bit button and bit command of format 2.90 draw their kind number twice in a save: when the document
// numbers every record, the next number of the type-51 counter whatever their operation, and again when
// each is filled, the next number of its operation's counter (51 or 52), which is the one stored. The 2.70
// records they stand on draw once, the button only as it is filled and the command only as it is numbered,
// so that the key buttons and word parts of a 2.90 screen would take other numbers.
#pragma once
#include "Format270/Records/OperationKinds270.h"

namespace ser290
{
class CBitButtonFileRecord : public ser270::CBitButtonFileRecord
{
public:
    // a record made for the save holds operation 51, so its first draw is of that counter
    int32_t AssignObjectNumber() override { return ser410::CBitButtonFileRecord::AssignObjectNumber(); }
};

class CBitCommandFileRecord : public ser270::CBitCommandFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        ser270::CBitCommandFileRecord::FromEditorObject(editorRecord);
        m_Form.NextNumber();
    }
};
} // namespace ser290
