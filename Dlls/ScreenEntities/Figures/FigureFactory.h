// Builds a drawing figure of the library's type-code table from a record of its kind (null: a new
// record of the figure's kind); the table's figure rows are made of these.
#pragma once
#include <cstdint>
#include <type_traits>

#include "Entities/CScreenEntity.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

// Null for a record of another kind than the figure's.
template <class Figure, class Record> CScreenEntity* MakeFigure(int creationMode, const DataRecord* record)
{
    if (record == nullptr)
        return new Figure(creationMode, Record());
    if (const Record* typed = dynamic_cast<const Record*>(record))
        return new Figure(creationMode, *typed);
    // A figure placed by the user is built from the current style, a record of the level that every
    // styled figure's record shares: the figure's own record kind with that level copied in.
    if constexpr (std::is_base_of_v<ColouredFigureRecord, Record>)
    {
        const auto* style = dynamic_cast<const ColouredFigureRecord*>(record);
        if (creationMode == CREATION_PLACED && style != nullptr)
        {
            Record own;
            own.ColouredFigureRecord::CopyFrom(*style);
            return new Figure(creationMode, own);
        }
    }
    // A figure without style (the picture) takes only the place of the editing view's record.
    else if constexpr (std::is_base_of_v<FigureRecord, Record>)
    {
        const auto* place = dynamic_cast<const FigureRecord*>(record);
        if (creationMode == CREATION_PLACED && place != nullptr)
        {
            Record own;
            own.FigureRecord::CopyFrom(*place);
            return new Figure(creationMode, own);
        }
    }
    return nullptr;
}

// A drawing figure (codes 0 to 14) by the library's table; null for any other code, a code without a
// class yet, or a record of another kind.
CScreenEntity* CreateFigure(int32_t typeCode, int creationMode, DataRecord* record);
