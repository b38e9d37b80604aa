/*
 * Looks a type code up among the screen record classes and calls the maker its row names; a code
 * without a row, or a row without that maker, gives null instead of a record.
 */
#include "SideFiles/ObjectsFileKinds.h"

#include "Format470/ScreenRecordClasses.h"

namespace
{
CFileRecord* MakeRecord470(int32_t typeCode)
{
    const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
    return row != nullptr && row->m_MakeRecord != nullptr ? row->m_MakeRecord() : nullptr;
}

ScreenObjectRecord* MakeEditorRecord470(int32_t typeCode)
{
    const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
    return row != nullptr && row->m_MakeEditorRecord != nullptr ? row->m_MakeEditorRecord() : nullptr;
}
} // namespace

const ObjectsFileKinds& ObjectsFileKinds::Format470()
{
    static const ObjectsFileKinds kinds = {&MakeRecord470, &MakeEditorRecord470};
    return kinds;
}
