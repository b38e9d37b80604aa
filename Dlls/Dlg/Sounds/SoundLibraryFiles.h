// The files of the project's sound library folder while the sound manager runs. Nothing the user can
// still cancel is lost: an import that replaces a file keeps the old one aside, a new name is only
// noted, and a sound removed from the table leaves its file; OK carries the names out and sweeps the
// files no sound names, Cancel takes the imports out and brings the replaced files back.
#pragma once
#include <vector>

#include "CString.h"

class SoundLibraryFiles
{
public:
    // The folder ends with "\"; an empty one (no project) takes no file and sweeps nothing.
    explicit SoundLibraryFiles(const CString& folder) : m_folder(folder) {}

    CString Folder() const { return m_folder; }
    // Where the content of a name is now: under an older name while a new name is only noted.
    CString PathOf(const CString& name) const;
    bool Exists(const CString& name) const;

    // Copies the file into the library under the name; false (the folder as it was) when either file
    // cannot be opened or the copy fails.
    bool Import(const CString& sourcePath, const CString& name);
    // The file of the old name takes the new name on OK.
    void Rename(const CString& oldName, const CString& newName);
    // Copies the library file of the name into the folder (a file of that name is replaced).
    bool Export(const CString& name, const CString& targetFolder) const;
    // The names imported during this run, in copy order.
    std::vector<CString> ImportedNames() const;

    // OK: the new names carried out, then every file that none of the names names deleted (letter
    // case aside, as the file system compares), the kept-aside files with them.
    void Commit(const std::vector<CString>& namesInUse);
    // Cancel: the imported files deleted, the replaced ones back, the old names kept.
    void Revert();

private:
    struct Imported
    {
        CString name;
        CString keptAside;    // empty when the import replaced no file
        CString replacedName; // the name the kept-aside file comes back under
    };
    struct NewName
    {
        CString newName;
        CString originalName;
        CString currentFile;     // the original, or a file moved aside when an import needed its name
        bool superseded = false; // an import took the new name: the rename is not carried out
    };

    CString FullPath(const CString& name) const { return m_folder + name; }
    CString FreeName(const CString& stem) const;
    NewName* PendingTo(const CString& newName);
    NewName* PendingFrom(const CString& originalName);
    void MakeRoomFor(const CString& name, Imported& imported);

    CString m_folder;
    std::vector<Imported> m_imported;
    std::vector<NewName> m_newNames;
};
