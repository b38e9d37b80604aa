// The pictures the manager keeps: every ".bmp" file of one folder, numbered from 1 in the order of their
// names, held as 32-bit top-down pixels with a use count each. A file that cannot be read as a bitmap is
// left out; the numbers of the others stay consecutive. An imported picture takes the number after the
// largest (one imported again in its place keeps its own); it is the open project's, which keeps it in its picture data, and goes when another project
// is opened.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "CString.h"

struct StoredPicture
{
    CString name; // the file's name without ".bmp"
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // width * height, top row first
    uint32_t uses = 0;
    bool onCard = false; // marked in the picture library browser for the panel's memory card
};

class PictureStore
{
public:
    // Construction: reads the folder (with a trailing backslash) once.
    explicit PictureStore(const CString& folder);

    // Attributes: null for a number the store does not hold (0 among them).
    const StoredPicture* Find(int32_t number) const;
    // Numbers in ascending order.
    std::vector<int32_t> Numbers() const;
    // The number of the picture of that name (compared without regard to case), 0 when none.
    int32_t FindByName(const CString& name) const;

    // Operations: false, and no change, for an unknown number or a release without a use.
    bool AddUse(int32_t number);
    bool ReleaseUse(int32_t number);
    // Reads the file as a bitmap and keeps it under the name; its number, or 0 and no change when the
    // file cannot be read. A picture of the project's own that it replaces (its number given) keeps its
    // number, its uses and its memory-card mark.
    int32_t Import(const CString& path, const CString& name, int32_t replacing = 0);
    // A project's own picture, from the bitmap file its picture data holds, under its number: false, and
    // no change, for a number the store holds or bytes that are no 32-bit bitmap file.
    bool TakeBitmapFile(int32_t number, const CString& name, const std::vector<uint8_t>& file);
    bool IsInstalled(int32_t number) const { return number > 0 && number <= m_lastInstalled; }
    // The installation's pictures alone again, none marked for the card: those imported or taken since
    // construction go.
    void KeepInstalledOnly();
    // The memory-card mark of a picture: false, and no change, for an unknown number.
    bool MarkForCard(int32_t number, bool onCard);
    // The picture browser's changes: false, and no change, for an unknown number.
    bool Remove(int32_t number);
    bool Rename(int32_t number, const CString& name);

private:
    static bool ReadBitmap(const CString& path, StoredPicture& picture);

    std::map<int32_t, StoredPicture> m_pictures;
    int32_t m_lastInstalled = 0; // the installation's pictures are those numbered up to this
};
