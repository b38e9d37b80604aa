// The editor's figure of a stored 2.70 figure record, as the editor would hand it to a save: the record
// of its type code read from the bytes and turned into its editor record.
#pragma once
#include <memory>

#include "Goldens270.h"
#include "Records/ScreenObjects/FigureRecord.h"

std::unique_ptr<FigureRecord> EditorFigureOf(const golden270::StoredFigure& stored);
