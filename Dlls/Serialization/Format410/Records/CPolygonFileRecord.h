// The closed polygon of format 4.10 (type code 2, shape class 3, sub-type 2, 28 + 4n bytes for n
// vertices): the style block, the vertex count, the vertices and the first vertex again. The bytes, the
// conversions and the row are format 4.70's; a polygon without a vertex is refused instead, since its
// count of 0 would read back as a record of one point.
#pragma once
#include "Format410/Records/CStyledFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"

namespace ser410
{
class CPolygonFileRecord : public ::CPolygonFigureFileRecord
{
public:
    // Shows the refusal and fails the save with an archive error when the editor's polygon has no
    // vertex; the record is left as it was.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
} // namespace ser410
