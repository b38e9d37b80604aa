/*
 * Converts a word command for format 3.30 with the word button's operation check, placed ahead of
 * the 4.10 conversion.
 */
#include "Format330/Records/CWordCommandFileRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format330/Records/WordOperation330.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser330
{
CWordCommandFileRecord::CWordCommandFileRecord()
{
    StartNewWordForm(m_Form);
}

void CWordCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // Const is cast away only to call the accessors; both values are just read here.
    auto& command = const_cast<WordCommandRecord&>(static_cast<const WordCommandRecord&>(editorRecord));
    if (!IsStoredWordOperation(command.OperationCode(), command.DataType()))
    {
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    ser410::CWordCommandFileRecord::FromEditorObject(editorRecord);
}
} // namespace ser330
