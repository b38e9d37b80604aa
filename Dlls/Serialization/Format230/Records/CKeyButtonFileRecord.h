// The key button of format 2.30 (category 7, kind 51 with the key byte 1; editor type 504): the 2.30
// button head, then 2.60's key body (the action head, the comment, the 12-byte action block with the key
// code, an address and a word). The special keys map as in 2.60; 2.30 keeps no data type in the word,
// so the key's target is always 1. Only read.
#pragma once
#include "Format230/Records/CButton230FileRecord.h"
#include "Format260/Records/CKeyButtonFileRecord.h"

namespace ser230
{
class CKeyButtonFileRecord : public CButton230FileRecord<ser260::CKeyButtonFileRecord>
{
public:
    static constexpr uint8_t kKeyTarget = 1;

    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser230
