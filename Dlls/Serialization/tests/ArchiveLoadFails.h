// Whether loading these bytes raises the archive's exception, as a damaged record must.
#pragma once
#include <functional>
#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"

inline bool ArchiveLoadFails(const std::string& bytes, const std::function<void(CArchive&)>& serialize)
{
    try
    {
        ArchiveImage::Load(bytes, serialize);
    }
    catch (CArchiveException* error)
    {
        error->Delete();
        return true;
    }
    return false;
}
