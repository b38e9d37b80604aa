/*
 * Turns golden bytes into an editor figure; one factory makes both the file record and the editor
 * record from the same type code.
 */
#include "EditorFigures270.h"

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format270/Records/RecordFactory270.h"

std::unique_ptr<FigureRecord> EditorFigureOf(const golden270::StoredFigure& stored)
{
    const ser410::CRecordFactory& factory = ser270::Format270Records();
    std::unique_ptr<CFileRecord> record(factory.CreateRecord(stored.typeCode, 0));
    ArchiveImage::Load(stored.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    // The cast is unchecked, so the type code must be one whose editor record is a FigureRecord.
    std::unique_ptr<FigureRecord> editor(static_cast<FigureRecord*>(factory.CreateEditorRecord(stored.typeCode)));
    record->ToEditorObject(*editor);
    return editor;
}
