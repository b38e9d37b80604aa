/*
 * Turns a folder and a file name into a full path, a picture name and a kind number. Resolve trims
 * the name, makes both the folder and the joined path canonical and compares the two as prefix and
 * whole. The members are written only after that check, so a refused name leaves the values of the
 * previous call in place.
 */
#include "PartBases/DesignPictureFile.h"

#include <windows.h>

#include <cstring>

namespace
{
struct PictureExtension
{
    const char* extension;
    int32_t kind;
};

const PictureExtension kExtensions[] = {{"BMP", 1}, {"NMF", 12}, {"SBP", 13}};

// Leading dots and blanks go, and the separators they leave in front, so the rest joins the folder.
CString RelativePart(const CString& name)
{
    // One pass only: "..\..\a.bmp" becomes "..\a.bmp", so climbing parts can remain and the folder
    // comparison in Resolve has to catch them.
    CString trimmed(name);
    trimmed.TrimLeft('.');
    trimmed.TrimLeft();
    while (!trimmed.IsEmpty() && (trimmed[0] == '\\' || trimmed[0] == '/'))
        trimmed = trimmed.Mid(1);
    return trimmed;
}
} // namespace

bool DesignPictureFile::Canonical(const CString& path, CString& out)
{
    char buffer[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, buffer, nullptr);
    // A path too long for the buffer returns the size it needs, so the buffer must not be read
    // then.
    if (length == 0 || length >= MAX_PATH)
        return false;
    out = buffer;
    return true;
}

bool DesignPictureFile::Resolve(const CString& configFolder, const CString& fileName)
{
    const CString name = RelativePart(fileName);
    if (configFolder.IsEmpty() || name.IsEmpty() || name.Find(':') >= 0)
        return false;
    CString folder;
    if (!Canonical(configFolder, folder))
        return false;
    // The closing backslash ends the prefix at a folder border; without it C:\Cfg would also
    // accept C:\Cfg2\a.bmp.
    if (folder.Right(1) != "\\")
        folder += "\\";
    CString path;
    if (!Canonical(folder + name, path) || path.GetLength() <= folder.GetLength() ||
        path.Left(folder.GetLength()).CompareNoCase(folder) != 0 || path.Right(1) == "\\")
        return false;

    m_path = path;
    // The last dot splits the name: "Pump.v2.bmp" gives the picture name "Pump.v2_%" and, in upper
    // case, the extension BMP, kind 1.
    const int slash = path.ReverseFind('\\');
    CString base = path.Mid(slash + 1);
    const int dot = base.ReverseFind('.');
    CString extension = dot >= 0 ? base.Mid(dot + 1) : CString();
    if (dot >= 0)
        base = base.Left(dot);
    m_pictureName = base + "_%";
    extension.MakeUpper();
    m_fileKind = 0;
    for (const PictureExtension& entry : kExtensions)
        if (extension == entry.extension)
            m_fileKind = entry.kind;
    return true;
}
