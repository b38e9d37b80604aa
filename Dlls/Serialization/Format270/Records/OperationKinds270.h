// The button and command kinds of format 2.70, the record design the later older formats keep: the 3.30
// kinds (a 12-byte button head with a reserved word and revision 1, the part's name and comment in the kind
// section) with what 2.70 stores otherwise. The bit operation's mode block keeps its first byte as
// constructed or read (1) and never takes the editor's option, which travels only with the block copy;
// a key button of the keys whose value the panel fixes gives the editor value 1 (the profile's
// fixedValueKeys). The buttons store no security levels (the profile's securityLevels).
#pragma once
#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format330/Records/CWordCommandFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Contracts/Serializer/SerializerTexts.h"

namespace ser270
{
// The editor's option of a bit operation stays as it was, and the stored mode block as it was read.
template <class Kind, class Editor> class KeptBitOption : public Kind
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        const BitOptionBlock kept = this->m_Form.m_Option;
        Kind::FromEditorObject(editorRecord);
        this->m_Form.m_Option = kept;
    }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& editor = dynamic_cast<Editor&>(editorRecord);
        const uint8_t kept = editor.OperationOption();
        Kind::ToEditorObject(editorRecord);
        if (this->m_Form.m_Header.m_Code == BitOperationForm::kBitOperationCode)
            editor.OperationOption() = kept;
    }
};

// The bit button and bit command draw their kind number twice in a save, where the 3.30 records they
// stand on draw once: when the document numbers every record, the next number of the type-51 counter
// whatever their operation, and again when each is filled, the next number of its operation's counter
// (51 or 52), which is the one stored. Drawing once would give the later key buttons and word parts of
// the screen other numbers.
//
// Bit 2 of the button's flags is set for action 3 alone, whatever button mode the editor names, so that
// the stored bits give that action back.
class CBitButtonFileRecord : public KeptBitOption<ser330::CBitButtonFileRecord, BitButtonRecord>
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // a record made for the save holds operation 51, so its first draw is of that counter
    int32_t AssignObjectNumber() override { return ser410::CBitButtonFileRecord::AssignObjectNumber(); }
};

class CBitCommandFileRecord : public KeptBitOption<ser330::CBitCommandFileRecord, BitCommandRecord>
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        KeptBitOption<ser330::CBitCommandFileRecord, BitCommandRecord>::FromEditorObject(editorRecord);
        m_Form.NextNumber();
    }
};

class CKeyButtonFileRecord : public ser330::CKeyButtonFileRecord
{
public:
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The keys whose value the panel fixes at 1.
    static bool HasFixedValue(int32_t keyCode);
};
// The word operations format 2.70 stores: one constant (action kind 51: operation 0), the copy (52) and
// the arithmetic (56) and logical (57) operations. The operations 1 to 4, which the later formats keep
// (operation 2 with its two constants in action kind 51), have no 2.70 layout and are refused with the
// part's name, and so is a floating logical operation.
bool IsStoredWordOperation(int32_t operation, int32_t dataType);

template <class Kind, class Editor> class StoredWordOperations : public Kind
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        auto& word = const_cast<Editor&>(dynamic_cast<const Editor&>(editorRecord));
        if (!IsStoredWordOperation(word.OperationCode(), word.DataType()))
        {
            this->m_ObjectName = CPartFileRecord::EditorName(editorRecord);
            this->RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
        }
        Kind::FromEditorObject(editorRecord);
    }
};
using CWordButtonFileRecord = StoredWordOperations<ser330::CWordButtonFileRecord, WordButtonRecord>;
using CWordCommandFileRecord = StoredWordOperations<ser330::CWordCommandFileRecord, WordCommandRecord>;
// The screen change of format 2.70 stores one address after a popup target, the screen number's, and an
// address flag of 1 for it, 0 without it; the target's position is the block's alone. It knows the change kinds 0 to 5 and 10 (the profile's
// screenChangeKinds): a later kind, which has no 2.70 form, is refused with the part's name rather than
// stored as another change.
template <class Kind, class Editor> class OneAddressScreenChange : public Kind
{
public:
    OneAddressScreenChange()
    {
        this->m_Change.m_StoresPositionAddresses = false;
        this->m_Change.m_AddressFlagBits = false;
    }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        auto& change = const_cast<Editor&>(dynamic_cast<const Editor&>(editorRecord));
        this->m_Change.BoundKinds(this->Profile().recordFields);
        if (!this->m_Change.StoresKind(change.ScreenOperationKind()))
        {
            this->m_ObjectName = CPartFileRecord::EditorName(editorRecord);
            this->RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
        }
        Kind::FromEditorObject(editorRecord);
    }
};
using CScreenButtonFileRecord = OneAddressScreenChange<ser330::CScreenButtonFileRecord, ScreenButtonRecord>;
using CScreenCommandFileRecord = OneAddressScreenChange<ser410::CScreenCommandFileRecord, ScreenCommandRecord>;
} // namespace ser270
