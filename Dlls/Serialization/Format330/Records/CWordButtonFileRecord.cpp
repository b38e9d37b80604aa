#include "Format330/Records/ButtonKinds330.h"

#include <algorithm>
#include <iterator>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace ser330
{
namespace
{
const int32_t kUnstoredOperations[] = {1, 4};
} // namespace

bool CWordButtonFileRecord::IsStoredOperation(int32_t operation)
{
    return std::find(std::begin(kUnstoredOperations), std::end(kUnstoredOperations), operation) ==
           std::end(kUnstoredOperations);
}

void CWordButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& button = static_cast<const WordButtonRecord&>(editorRecord);
    if (!IsStoredOperation(const_cast<WordButtonRecord&>(button).OperationCode()))
    {
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_UNKNOWN_OPERATION);
    }
    ButtonKind330<ser410::CWordButtonFileRecord>::FromEditorObject(editorRecord);
}
} // namespace ser330
