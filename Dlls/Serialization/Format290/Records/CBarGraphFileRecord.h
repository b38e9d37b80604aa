// The bar graph of format 2.90 (kind 516, stored part code 14): the 3.30 record, with the part block and
// the trigger in front of its class section, its range from constants or addresses and the parts option,
// but that the two words after the control bit's address stay as the record holds them (zero when made)
// and a limit that is off stores zeros, as in 2.70.
#pragma once
#include "Format330/Records/CBarGraphFileRecord.h"

namespace ser290
{
class CBarGraphFileRecord : public ser330::CBarGraphFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // The editor's value the two words would hold stays as it was.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser290
