// The editor record a stored record gives back: the record is stored, read into a fresh record of the
// same screen kind (its anchor, which travels in the object index, carried over) and converted.
#pragma once
#include <string>

#include "ArchiveImage.h"

template <class EditorRecord, class FileRecord> EditorRecord LoadedEditorRecord(FileRecord& saved)
{
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
    FileRecord loaded;
    loaded.SetScreenKind(saved.GetScreenKind());
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.m_Anchor = saved.m_Anchor;
    EditorRecord back;
    loaded.ToEditorObject(back);
    return back;
}
