// Makes the drawing figures by type code: one row per code with the figure's maker, which takes
// the creation mode and the record to build from (null: a new record of the figure's kind). The
// service window creates every figure through it.
#pragma once
#include <cstdint>

class CScreenEntity;
class DataRecord;

// Null for a code that names no drawing figure, or a record of another kind than the figure's.
CScreenEntity* CreateFigure(int32_t typeCode, int creationMode, const DataRecord* record);
// 1 when CreateFigure knows the code.
int IsFigureTypeCode(int32_t typeCode);
