// The sound library the stand-in keeps while it is loaded, edited through the dialog library's sound
// manager (code 137) on a copy: the copy is kept only when the dialog answers OK. An empty library is
// first filled from the project's sound folder, each file a sound under the number of its name
// ("<number>_<tag>.wav") or the next free one, so that the dialog's sweep of unnamed files keeps them.
// The library's numbers, triggers and addresses live in the project's sound library file, which the
// current-format serializer writes and reads.
#pragma once
#include <vector>

#include "CString.h"
#include "Records/Sounds/SoundLibraryRecord.h"

class SoundLibrarySession
{
public:
    // The dialog's result (1 OK, 2 Cancel, 0 without a dialog library); the number to open on and,
    // after OK, the chosen sound's number and file.
    int Run(int32_t& number, CString& fileName);
    const SoundLibraryRecord& Library() const { return m_library; }

    // A sound as the part pages list it: its number and its name, the file name without the extension.
    struct NamedSound
    {
        int32_t number;
        CString name;
    };
    // The library's sounds in number order; an empty library first takes the sound folder's files, as
    // the dialog would show them. None without a project.
    std::vector<NamedSound> Sounds();
    // The number of the first sound of that name (compared as the file system compares names), or 0.
    int32_t NumberOf(const CString& name);
    bool Holds(int32_t number) const;

    // The project's sound library file written from the library, or read into it in place of what it
    // held; the serializer's answer.
    int Save() const;
    int Load();

    static void CopyInto(const SoundLibraryRecord& source, SoundLibraryRecord& target);

private:
    void FillFromFolder(const CString& projectFolder);

    SoundLibraryRecord m_library;
};
