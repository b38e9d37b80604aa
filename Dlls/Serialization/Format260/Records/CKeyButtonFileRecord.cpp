/*
 * Reads a key button as the shared 2.60 button head followed by the key's action blocks, which
 * fill the members the later conversion works on. Conversion to the editor runs head first, then
 * key, then two static mappings for the key code and data type. The reference pass enters through
 * the head template, which puts the comment in the name before it calls back here.
 */
#include "Format260/Records/CKeyButtonFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace ser260
{
int32_t CKeyButtonFileRecord::KeyCodeToModel(int32_t stored)
{
    return KeyOperationForm::MapKeyCode(stored);
}

uint8_t CKeyButtonFileRecord::DataTypeToModel(uint8_t stored)
{
    return stored == 2 || stored == 6 ? stored : 1;
}

void CKeyButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    // Must precede the comment's read below, because reading the head's texts empties the comment.
    ReadButtonHead(ar);
    m_ExtraText.Empty();
    m_Key.m_StoresKeyTexts = false;
    ar.ReadExact(&m_Key.m_Head, sizeof m_Key.m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Key.m_Operation, sizeof m_Key.m_Operation);
    ar.ReadExact(&m_Key.m_FixedRef, sizeof m_Key.m_FixedRef);
    ar.ReadExact(&m_Key.m_Target, sizeof m_Key.m_Target);
}

uint32_t CKeyButtonFileRecord::GetRecordSize() const
{
    return ButtonHeadSize() + sizeof m_Key.m_Head + PaddedSize(m_ObjectComment) + sizeof m_Key.m_Operation +
           sizeof m_Key.m_FixedRef + sizeof m_Key.m_Target;
}

void CKeyButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& button = static_cast<KeyButtonRecord&>(editorRecord);
    ButtonHeadToEditor(button);
    KeyToEditor(*this, m_Key, button);
    // Set after KeyToEditor so that the 2.60 mappings decide both fields: a stored data type of 6
    // stays 6, while 3 becomes 1.
    button.KeyCode() = KeyCodeToModel(m_Key.m_Operation.m_KeyCode);
    button.KeyTarget() = DataTypeToModel(m_Key.m_Target.m_TargetCode);
}

// Calls the common button's collection by its qualified name, not the direct base's, and then adds
// the checks itself.
BOOL CKeyButtonFileRecord::ButtonCrossReferences(int unused, CCrossRefRegistry& registry)
{
    ::CButtonFileRecord::AddCrossReferences(unused, registry);
    CountButtonOnScreen(registry);
    CollectOwnAddressRange(registry);
    AddConditionChecks(registry);
    return TRUE;
}
} // namespace ser260
