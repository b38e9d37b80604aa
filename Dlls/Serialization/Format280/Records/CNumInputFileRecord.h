// The numeric input of format 2.80 (kind 507): the 2.70 record, but that the option block's byte 1
// holds the input's place in the screen's input sequence and bit 4 of its byte 0 the editor's option
// D; bit 5 stays as loaded and a load leaves the editor's option E, as in 2.70.
#pragma once
#include "Format270/Records/CNumInputFileRecord.h"

namespace ser280
{
class CNumInputFileRecord : public ser270::CNumInputFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser280
