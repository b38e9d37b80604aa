// The base of the command and display records of format 4.10 that store the 12-byte part header only
// (BarGraph, BitCommand, Calendar, ScreenCommand, KeyCommand, MessageDisplay, MultiFunctionCommand,
// NumDisplay, PictureDisplay, Lamp, PrintCommand, ScriptCommand, Timer, TrendChart, WordCommand). The
// header (12, 2, the part number, two reserved words), its numbering in the one counter of the
// command-and-display group shared with CExtendedPartFileRecord, the trigger's cross reference and the
// supported trigger kinds are those of the format-4.70 base that stores the same header, so both
// formats share it. A command stores no group numbers, so it neither gives nor takes any.
#pragma once
#include "Format410/Records/CPartFileRecord.h"
#include "Records/PartBases/CConditionPartFileRecord.h"

namespace ser410
{
class CCommandFileRecord : public ::CConditionPartFileRecord
{
public:
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
};
} // namespace ser410
