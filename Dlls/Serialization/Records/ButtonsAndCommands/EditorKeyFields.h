// The key fields of the two editor records that carry a key operation, the key button and the key
// command, and the copy between them that a group's key member needs.
#pragma once
#include "Records/ButtonsAndCommands/KeyOperationForm.h"

class KeyButtonRecord;
class KeyCommandRecord;

namespace EditorKeyFields
{
KeyFields Of(KeyButtonRecord& button);
KeyFields Of(KeyCommandRecord& command);
void Copy(const KeyFields& to, const KeyFields& from);
} // namespace EditorKeyFields
