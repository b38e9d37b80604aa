// The drawn parts of a screen, kept by everything their drawing reads: the library design, the drawing
// settings, the part's size, type, colours and flags and, for a design with areas, the part's layout.
// A screen repeats a few designs at a few sizes in many parts, and composing a design shape by shape
// costs many times copying the finished part. Only a part drawn a second time is worth the test of
// whether it can be kept, which draws it twice more: the first drawing of a key goes straight to its
// target and only notes the key. A part is kept when each dot of its rectangle is either drawn
// whatever lay there before or left as it was (it is drawn over two backgrounds that differ in every
// bit of every dot: a dot must agree on both, or be each background; the second kind is kept as a
// mask), and reused only while
// every answer the drawing took from other components is still the same. The first drawing of a
// key is done on the scratch over a copy of the target's dots and then copied in: that is one of
// the two backgrounds, and the second drawing, over its inverse, is the only one the test adds.
// A simple design's first drawing can settle the test alone: its shapes only copy dots, so when
// every dot inside GDI's bounds of the drawing differs from its background and none outside does,
// the part is kept from it and never drawn for the test.
// A key seen once before its look could be kept (no scratch, no room) is tested over black and
// white instead. The window drops every
// kept part when anything but a drawing request reaches it, since that request may change a design,
// a library or a layout.
// A part that draws every dot of its drawn rectangle is kept as those dots in memory: under Wine
// setting dots from memory costs half a copy between two contexts. A part kept with a mask lies, with
// its mask, side by side with the others in rows of one bitmap, selected once into one context, since
// selecting a bitmap for each copy costs many times the copy.
#pragma once
#include <windows.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CBitmap.h"
#include "CDC.h"
#include "CPartCanvas.h"
#include "DrawingAnswers.h"

class PartBitmapCache
{
public:
    struct Entry
    {
        bool tested = false; // drawn once more since it was first seen, to be kept when it covers its rectangle
        bool kept = false;   // the part's image is kept (in `dots`, or at `place`); otherwise it is drawn afresh
        bool masked = false; // the part leaves some dots of `drawn` as they were: image and mask lie at `place`
        // The smallest rectangle of the part (from its top left corner) holding every dot it draws;
        // only that is copied. A box design leaves its last row and column as they were, and copying
        // the drawn rectangle alone saves it the masked copy's two passes.
        RECT drawn = {0, 0, 0, 0};
        POINT place = {0, 0};
        std::vector<uint32_t> dots; // the drawn rectangle's dots, row by row from the top, of a part without a mask
        DrawingAnswers answers;
        float scaleX = 0.0f; // the shapes' scale factors the drawing left behind
        float scaleY = 0.0f;
        // The first drawing's look, of the part's whole rectangle row by row: its dots, and the
        // inverse of the dots it was drawn over. Empty once tested or when there was no room.
        std::vector<uint32_t> lookDrawn;
        std::vector<uint32_t> lookUnder;
    };

    // What became of a part's first drawing on the left half of the scratch.
    enum class FirstDrawing
    {
        Kept,    // it showed the part opaque and is kept as its image: no second drawing is needed
        Looked,  // it is kept as the look the second drawing is tested against
        NotKept, // nothing is kept: no room for the look, or the scratch cannot be read
        Cleared, // the cache was full and has been emptied, the entry with it
    };

    PartBitmapCache() { m_scratchCanvas.SetTracksBounds(true); }
    ~PartBitmapCache();
    PartBitmapCache(const PartBitmapCache&) = delete;
    PartBitmapCache& operator=(const PartBitmapCache&) = delete;

    Entry* Find(const std::string& key);
    // A new entry for the key; the caller fills it.
    Entry& Add(const std::string& key);
    // The context a part is drawn on to be kept: a bitmap with room for two halves of kLargestPart square,
    // compatible with the first target; null when it cannot be made. Drawings on it use their own canvas.
    // A part's halves lie side by side from the left, the right one starting at the part's width.
    CDC* Scratch(CDC* target);
    CPartCanvas& ScratchCanvas() { return m_scratchCanvas; }
    // What the part drawn over black (left half of the scratch) and over white (right half) did to
    // each dot of width x height: a dot is drawn when it is the same on both, and left as it was
    // when it is black on the left and white on the right. `drawn` is the smallest rectangle of the
    // drawn dots (empty when there are none), `whole` tells that it holds no dot left as it was, and
    // otherwise `mask` is that rectangle's mask: white where a dot was left, black where it was drawn.
    // False for any other dot: the part's drawing depends on what lay there in another way, and it is
    // not kept.
    // With a look, the left half holds the look's own drawing (the scratch's is read for the right
    // half only) and its backgrounds are the inverse of `lookUnder` (left) and `lookUnder` (right).
    bool ScratchCover(int width, int height, RECT& drawn, bool& whole, std::vector<uint32_t>& mask,
                      const Entry* look = nullptr);
    // Copies the target's dots under the part into the left half of the scratch and their inverse
    // into the right; the part is then drawn over the left half and copied back.
    void ScratchBackground(CDC* target, const RECT& part);
    // Keeps the left half's drawing, made over the inverse of the right half's background: as the
    // part's image when `bounds` (GDI's bounds of all the drawing did, for a drawing that copies or
    // leaves each dot and never mixes it with what lay there) hold no dot left as it was and every dot
    // outside them is; otherwise, with that background, as the entry's look.
    FirstDrawing KeepFirstDrawing(Entry& entry, int width, int height, const RECT* bounds);
    // Sets the entry's look's second background into the right half of the scratch.
    bool SetLookUnder(const Entry& entry, int width, int height);
    void ForgetLook(Entry& entry);
    // Keeps the drawn rectangle of the part ScratchCover last read (drawn over black, on the left
    // half of the scratch), with its mask when one is given, and marks the entry kept; false when
    // there is no room (the cache is then emptied, the entry with it) or no bitmap can be made.
    bool KeepImage(Entry& entry, const RECT& drawn, CDC* target, const std::vector<uint32_t>* mask = nullptr);
    // Copies a kept entry's drawn dots into the target, the part's top left corner at `at`.
    void Draw(const Entry& entry, CDC* target, POINT at);
    void Clear();
    size_t Size() const { return m_entries.size(); }

    // Whether the context draws on a display surface of 24 or 32 bits a dot. Asking the device's caps
    // goes to the display driver, which under Wine costs more than copying a part, so the answer is
    // kept for the context and the bitmap it draws on.
    bool IsDisplayOfTrueColour(HDC dc);

    static constexpr int kSide = 1024; // of the bitmap the images lie in
    static constexpr int kLargestPart = 256;

private:
    bool ReadScratchRows(int width, int height);
    bool KeepLook(Entry& entry, int width, int height);
    bool IsOpaqueInBounds(int width, int height, const RECT& bounds, RECT& drawn) const;
    bool MakeImages(CDC* target);
    bool KeepDots(Entry& entry, const RECT& drawn);
    void ReleaseContext(CDC& dc, CBitmap& bitmap, HGDIOBJ previous);

    std::map<std::string, std::unique_ptr<Entry>> m_entries;
    CDC m_images;
    CBitmap m_imagesBitmap;
    HGDIOBJ m_imagesPrevious = nullptr;
    // The row being filled: its top, its height so far and where its next image goes.
    int m_rowTop = 0;
    int m_rowHeight = 0;
    int m_rowNext = 0;
    size_t m_keptDots = 0; // of all entries' `dots`, at most as many as the bitmap holds
    size_t m_lookDots = 0; // of all entries' looks, as many at most
    CDC m_scratch;
    CBitmap m_scratchBitmap;
    HGDIOBJ m_scratchPrevious = nullptr;
    CPartCanvas m_scratchCanvas{true};
    std::vector<uint32_t> m_scratchDots; // kept between tests: a fresh block this large is mapped anew each time
    int m_rowWidth = 0; // of the part whose halves m_scratchDots holds: a row of it is 2 x this many dots
    HDC m_checkedDc = nullptr;
    HGDIOBJ m_checkedSurface = nullptr;
    bool m_checkedAnswer = false;
};
