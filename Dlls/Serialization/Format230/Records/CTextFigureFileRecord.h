// The text figure of format 2.30 (tag 3, editor type 13): a 32-byte block, then the padded text. The
// block is the 2.60 text header without its last four bytes (the kept byte, the frame byte, the second
// flag and a kept byte), so the editor's frame and fixed-frame settings stay; the rest converts as 2.60
// converts it. It is only read (a 2.30 screen is never written).
#pragma once
#include "Format260/Records/CTextFigureFileRecord.h"

namespace ser230
{
class CTextFigureFileRecord : public ser260::CTextFigureFileRecord
{
public:
    static constexpr uint32_t kBlockSize = 32;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
