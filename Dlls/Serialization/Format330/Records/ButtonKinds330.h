// The button kinds of format 3.30 whose kind sections are the 4.10 ones with the kind text and the
// comment in their two texts.
#pragma once
#include "Format330/Records/BitOperationForm330.h"
#include "Format330/Records/ButtonKind330.h"
#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CKeyButtonFileRecord.h"
#include "Format410/Records/CPrintButtonFileRecord.h"
#include "Format410/Records/CScreenButtonFileRecord.h"
#include "Format410/Records/CScriptButtonFileRecord.h"
#include "Format410/Records/CWordButtonFileRecord.h"

namespace ser330
{
// The kind number is drawn as the record is filled, after its document numbered every record: a key
// part of the same screen takes its number of the shared type-51 counter first.
class CBitButtonFileRecord : public ButtonKind330<ser410::CBitButtonFileRecord>
{
public:
    CBitButtonFileRecord() { m_Form.m_WordConstant = kNewBlockCopyWord; }
    int32_t AssignObjectNumber() override { return ser410::CButtonFileRecord::AssignObjectNumber(); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        ButtonKind330<ser410::CBitButtonFileRecord>::FromEditorObject(editorRecord);
        m_Form.NextNumber();
    }
};
// Operations 1 and 4 and a floating logical operation have no stored layout in format 3.30: their
// save is refused with the part's name, never stored as another operation.
class CWordButtonFileRecord : public ButtonKind330<ser410::CWordButtonFileRecord>
{
public:
    CWordButtonFileRecord();
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
using CScreenButtonFileRecord = ButtonKind330<ser410::CScreenButtonFileRecord>;
using CKeyButtonFileRecord = ButtonKind330<ser410::CKeyButtonFileRecord>;
// read only: a screen's save stores no script button of its own
using CScriptButtonFileRecord = ButtonKind330<ser410::CScriptButtonFileRecord>;
// the print operation already holds the kind text and the comment
using CPrintButtonFileRecord = ButtonHead330<ser410::CPrintButtonFileRecord>;
} // namespace ser330
