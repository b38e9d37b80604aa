#include "Format230/Records/CKeyButtonFileRecord.h"

#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace ser230
{
// Sets the fixed key target after the base conversion, so it stands whatever that wrote;
// editorRecord must be a KeyButtonRecord.
void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CButton230FileRecord<ser260::CKeyButtonFileRecord>::ToEditorObject(editorRecord);
    static_cast<KeyButtonRecord&>(editorRecord).KeyTarget() = kKeyTarget;
}
} // namespace ser230
