// The text parameter item (type 6): a text in a field of the width the entry declares, padded with
// zeros to the width and then by (width mod 4) more. The item never takes more than the room its
// block has left, and a text longer than its field is cut to it, so that no later item moves.
#pragma once
#include "Records/Settings/CParamItemRecord.h"

class CParamItemType6Record : public CParamItemRecord
{
public:
    CParamItemType6Record() : CParamItemRecord(6) {}

    // The block gives the bytes it has left before each Serialize.
    void SetRoom(int room) { m_room = room; }

    int Serialize(CArchive& ar) override;
    int GetSize() override;
    void ToEditorObject(TypedSetting& entry) override;
    // Takes the text and the declared length, which is the field width.
    void FromEditorObject(const TypedSetting& entry) override;
    CParamItemRecord& AssignFrom(const CParamItemRecord& other) override;

    CString Text;
    int32_t FieldWidth = 0;
    int32_t ByteCount = 0;

private:
    int StoredBytes() const;
    int TextBytes() const;

    int m_room = 32;
};
