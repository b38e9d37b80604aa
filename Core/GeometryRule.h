// Whether the selection allows the position and size fields of the ribbon (59395 x, 59396 y,
// 59397 width, 59398 height): a scan over the selected objects' type codes that ends at the first
// object that forbids the field. A pure function, so that its cases can be checked as a table.
#pragma once
#include <cstdint>
#include <vector>

enum class GeometryField
{
    X,
    Y,
    Width,
    Height
};

struct GeometrySelection
{
    std::vector<int32_t> typeCodes; // one per selected item, in selection order
    bool groupSelection = false;    // the document's selection state is 1 or 2
    // The text figure's attribute word that fixes its size; read only for a lone text figure.
    uint32_t textFigureSizing = 1;
};

// 0 allows the field; 1 and 2 forbid it (2: the lone object keeps its own size).
int GeometryRuleResult(GeometryField field, const GeometrySelection& selection);
