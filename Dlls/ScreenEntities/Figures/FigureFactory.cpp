/*
 * Guards the library's record-based creation: only type codes from the line to the picture, both
 * included, reach it.
 */
#include "Figures/FigureFactory.h"

#include "ScreenObjectFactory.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CScreenEntity* CreateFigure(int32_t typeCode, int creationMode, DataRecord* record)
{
    if (typeCode < TYPE_LINE || typeCode > TYPE_PICTURE)
        return nullptr;
    return ScreenObjectFactory::Library().CreateFromRecord(typeCode, creationMode, record);
}
