// A picture file that a creator names for a part's design, read only from inside the configuration
// folder: the name loses its leading dots, blanks and separators, is joined to the folder and made
// canonical, and is refused when the result lies outside the folder (a "..\" that climbs out) or the
// name carries a drive. Every import of a design picture goes through this check.
#pragma once
#include <cstdint>

#include "CString.h"

class DesignPictureFile
{
public:
    // Operations: true when the file lies inside the folder (given with or without a trailing
    // backslash); the attributes are valid only then.
    bool Resolve(const CString& configFolder, const CString& fileName);

    // Attributes
    const CString& Path() const { return m_path; }
    // The base name without folder and extension, followed by "_%".
    const CString& PictureName() const { return m_pictureName; }
    // 1 BMP, 12 NMF, 13 SBP by the extension; 0 for a file the picture library does not take.
    int32_t FileKind() const { return m_fileKind; }

private:
    static bool Canonical(const CString& path, CString& out);

    CString m_path;
    CString m_pictureName;
    int32_t m_fileKind = 0;
};
