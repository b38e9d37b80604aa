// The character input of format 2.80 (kind 508): the 2.70 record, but that the option block's byte 1
// holds the input's place in the screen's input sequence and bit 4 of its byte 0 the editor's option
// 4; bit 5 stays as loaded and a load leaves the editor's option 5, as in 2.70.
#pragma once
#include "Format270/Records/CChrInputFileRecord.h"

namespace ser280
{
class CChrInputFileRecord : public ser270::CChrInputFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser280
