// The lamp of format 2.70 (kind 509): the 4.10 lamp's bytes, whose label block also counts the second
// label's part (its padded text and, for labels of the image font, the image part) where the later
// formats write 0. The lamp stores no security levels (the profile's securityLevels).
#pragma once
#include "Format410/Records/CLampFileRecord.h"

namespace ser270
{
class CLampFileRecord : public ser410::CLampFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // The format keeps no separate-texts flag: a lamp of two different texts has separate texts.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser270
