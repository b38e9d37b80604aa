// The button records that also stand as a sub-operation of a multi-function button (the print and
// script buttons): there the button's extra text is the operation's comment. A button converted for a
// later place of a group fills a command record, which holds no button fields: such a record takes
// only the part's name, position and comment.
#pragma once
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

class CSubOperationButtonFileRecord : public CButtonFileRecord
{
public:
    // construction
    CSubOperationButtonFileRecord() = default;
    CSubOperationButtonFileRecord(const CSubOperationButtonFileRecord& source);

    // attributes
    // Stored after the extra text: empty, and a loaded one dropped, unless the kind keeps it.
    CString m_SecondText;

protected:
    // The button base's conversion into a button record; a command record takes the part's name,
    // position and comment. Answers the button record, or nullptr for a command record.
    ButtonPartsRecord* ButtonToEditor(ScreenObjectRecord& editorRecord);
    // As ButtonToEditor, with the extra text as the comment.
    ButtonPartsRecord* SubOperationToEditor(ScreenObjectRecord& editorRecord);
    // Whether the kind keeps its second text (else it stores it empty).
    virtual bool KeepsSecondText() const;
    // The stored length of the kind block: 8, the extra text and the second text.
    uint8_t KindBlockLength() const;
    // The extra text and the second text after the kind block.
    void SerializeTexts(CArchive& ar);
    uint32_t StoredTextsSize() const;
};
