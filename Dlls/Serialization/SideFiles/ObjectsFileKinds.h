// Which file record and which editor record a figure's type code makes in an objects file: the
// record classes of the screen document of the format the file is written in. Both answer null for
// a type code the format does not store.
#pragma once
#include <cstdint>

class CFileRecord;
class ScreenObjectRecord;

struct ObjectsFileKinds
{
    CFileRecord* (*m_MakeRecord)(int32_t typeCode);
    ScreenObjectRecord* (*m_MakeEditorRecord)(int32_t typeCode);

    // The record classes of format 4.70 and the current format.
    static const ObjectsFileKinds& Format470();
};
