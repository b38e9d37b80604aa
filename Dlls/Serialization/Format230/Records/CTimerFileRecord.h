// The timer of format 2.30 (category 2, kind 58; editor type 524): the 2.30 command head, the object
// block, the comment, then 16 bytes whose 16-bit values at 0 and 4 are the timer's two settings; the
// rest is carried (m_KeptBytes): the editor's interval source, option and address stay, and the checks
// see a constant interval. The label's
// address sources are the editor's 1 and 2 (Format230/Records/LabelBlock230.h). Its conversion is 2.60's.
// Only read.
#pragma once
#include <array>
#include <cstdint>

#include "Format230/Records/CCommand230FileRecord.h"
#include "Format260/Records/CTimerFileRecord.h"

namespace ser230
{
class CTimerFileRecord : public CCommand230FileRecord<ser260::CTimerFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    // Bytes 2, 3, 6 and 7 of the first eight, then the second eight.
    std::array<uint8_t, 12> m_KeptBytes = {};
};
} // namespace ser230
