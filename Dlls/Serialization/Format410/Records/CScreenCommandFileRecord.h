// The go-to-screen command of format 4.10 (kind 523): the 12-byte command head, the trigger block,
// then the screen change of the go-to-screen button with the name and the comment. These are the
// bytes of the format-4.70 go-to-screen command, whose record this class takes over; format 4.10
// knows the editor's change kinds 0 to 11 only.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Format410/Records/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"

namespace ser410
{
class CScreenCommandFileRecord : public ::CScreenCommandFileRecord
{
public:
    CScreenCommandFileRecord() { m_Change.m_Kinds = CScreenButtonFileRecord::kChangeKinds; }
    CScreenCommandFileRecord(const CScreenCommandFileRecord& source) : ::CScreenCommandFileRecord(source)
    {
        m_Change.m_Kinds = CScreenButtonFileRecord::kChangeKinds;
    }
};
} // namespace ser410
