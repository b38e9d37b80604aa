// The format-4.10 objects file (requests 1083 and 1084, and its version through 1087): the later
// format's layout of head, block information, records and trailer, with the figures stored by this
// format's record classes (its polygon and text figure differ from the later ones).
#pragma once
#include <windows.h>

#include "Format410/Records/CRecordFactory.h"
#include "SideFiles/ObjectsFileKinds.h"

class CSerializerWnd;

namespace ser410
{
const ObjectsFileKinds& ObjectsFileKinds410();
LRESULT ExportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1083
LRESULT ImportObjectsFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1084
// The version of an objects file read over this format's figures; the other kinds' headers are laid
// out as the later format's and read by the window's own handler.
LRESULT ReadFileVersion(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1087
// The export (1083) and import (1084) of an objects file of another older format's figures, laid out as
// this format's.
LRESULT ExportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam);
LRESULT ImportObjectsFileOf(const ObjectsFileKinds& kinds, WPARAM wParam, LPARAM lParam);
// The version request (1087) of such a format: an objects file's read over its figures.
LRESULT ReadFileVersionOf(const ObjectsFileKinds& kinds, CSerializerWnd& window, WPARAM wParam, LPARAM lParam);

// The kinds of an objects file whose figures a format's record table makes, made once; the figures of
// an objects file belong to no screen of their own.
template <const CRecordFactory& (*kRecords)()> const ObjectsFileKinds& ObjectsFileKindsOf()
{
    static const ObjectsFileKinds kinds = {
        [](int32_t typeCode) -> CFileRecord* { return kRecords().CreateRecord(typeCode, kBaseScreenKind); },
        [](int32_t typeCode) -> ScreenObjectRecord* { return kRecords().CreateEditorRecord(typeCode); }};
    return kinds;
}
} // namespace ser410
