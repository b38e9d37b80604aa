/*
 * Converts a word button for format 3.30, checking its operation against its data type before the
 * 4.10 conversion runs.
 */
#include "Format330/Records/ButtonKinds330.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format330/Records/WordOperation330.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace ser330
{
CWordButtonFileRecord::CWordButtonFileRecord()
{
    StartNewWordForm(m_Form);
}

void CWordButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& button = const_cast<WordButtonRecord&>(static_cast<const WordButtonRecord&>(editorRecord));
    if (!IsStoredWordOperation(button.OperationCode(), button.DataType()))
    {
        // The name is set first because the base conversion has not run yet and the refusal names
        // the part.
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    ButtonKind330<ser410::CWordButtonFileRecord>::FromEditorObject(editorRecord);
}
} // namespace ser330
