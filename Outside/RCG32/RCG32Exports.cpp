// The document writer's calls, exported by ordinal (RCG32.def). A document handle is checked against
// the documents this library made and has not freed, so a stale or foreign handle is refused rather
// than followed.
#include <mutex>
#include <set>

#include "Contracts/DocumentWriter/DocumentWriterOrdinals.h"
#include "RtfDocument.h"

namespace
{
// A static inside a function is made on first use, so the lock and the set do not depend on the
// order in which globals are initialised.
std::mutex& DocumentsLock()
{
    static std::mutex lock;
    return lock;
}

// The handles given out and not yet freed. It is read and changed only while DocumentsLock is
// held.
std::set<RtfDocument*>& Documents()
{
    static std::set<RtfDocument*> documents;
    return documents;
}

// The handle is merely compared with the set and not followed until it is found there. The lock is
// released on return and covers the set alone, so calls on the same document have to be put in
// order by the caller.
RtfDocument* Find(RcgDocument handle)
{
    std::lock_guard<std::mutex> guard(DocumentsLock());
    auto* document = static_cast<RtfDocument*>(handle);
    return Documents().count(document) != 0 ? document : nullptr;
}

// Gives 1 only when the handle is known and the call succeeded, so an unknown handle and a refused
// call look the same from outside.
template <typename Call> int With(RcgDocument handle, Call call)
{
    RtfDocument* document = Find(handle);
    return document != nullptr && call(*document) ? 1 : 0;
}
} // namespace

extern "C"
{

    RcgDocument RcgCreateDocument()
    {
        auto* document = new RtfDocument;
        if (!document->IsUsable())
        {
            // An unusable document is deleted before it enters the set, and the caller gets null
            // instead of a handle.
            delete document;
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(DocumentsLock());
        Documents().insert(document);
        return document;
    }

    int RcgFreeDocument(RcgDocument handle)
    {
        RtfDocument* document = Find(handle);
        if (document == nullptr)
            return 0;
        {
            // The handle leaves the set before the object is deleted, so a second free finds
            // nothing and returns 0. The inner block releases the lock before the delete, which
            // closes and removes the document's body file.
            std::lock_guard<std::mutex> guard(DocumentsLock());
            Documents().erase(document);
        }
        delete document;
        return 1;
    }

    int RcgSaveDocument(RcgDocument handle, const char* path)
    {
        // Saving does not end the document: it can be written to and saved again, and it still has
        // to be freed.
        return With(handle, [&](RtfDocument& d) { return d.Save(path); });
    }

    int RcgPrepare(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.Prepare(); });
    }

    int RcgBeginSection(RcgDocument handle, int kind)
    {
        // Kind 1 opens the header and kind 5 the footer; other values are refused by the document.
        return With(handle, [&](RtfDocument& d) { return d.BeginSection(kind); });
    }

    int RcgEndSection(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.EndSection(); });
    }

    int RcgBeginBody(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.BeginBody(); });
    }

    int RcgResetParagraph(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.ResetParagraph(); });
    }

    int RcgSelectFont(RcgDocument handle, const char* face, int size, int style, int)
    {
        return With(handle, [&](RtfDocument& d)
                    { return d.SelectFont(face, size, style, RtfDocument::SystemCharset()); });
    }

    int RcgSelectFontCharset(RcgDocument handle, const char* face, int size, int style, int, int charset)
    {
        // A Windows character set is a single byte, so values outside 0 to 255 are refused before
        // the handle is looked up.
        if (charset < 0 || charset > 255)
            return 0;
        return With(handle, [&](RtfDocument& d) { return d.SelectFont(face, size, style, charset); });
    }

    int RcgFormatParagraph(RcgDocument handle, int code)
    {
        return With(handle, [&](RtfDocument& d) { return d.FormatParagraph(code); });
    }

    int RcgAppendText(RcgDocument handle, const char* text)
    {
        return With(handle, [&](RtfDocument& d) { return d.AppendText(text); });
    }

    int RcgInsertField(RcgDocument handle, int kind)
    {
        if (kind != DocumentWriter::RCG_FIELD_PAGE_NUMBER)
            return 0;
        return With(handle, [](RtfDocument& d) { return d.InsertPageNumber(); });
    }

    int RcgBeginRow(RcgDocument handle, int left, int gap, int, int, int)
    {
        return With(handle, [&](RtfDocument& d) { return d.BeginRow(left, gap); });
    }

    int RcgDefineCell(RcgDocument handle, int rightEdge, int, int, COLORREF background, int left, int top,
                      int right, int bottom, int)
    {
        // The order left, top, right, bottom has to match the border words the document picks by
        // index.
        const int borders[4] = {left, top, right, bottom};
        return With(handle, [&](RtfDocument& d) { return d.DefineCell(rightEdge, background, borders); });
    }

    int RcgBeginCell(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.BeginCell(); });
    }

    int RcgBeginCellParagraph(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.BeginCellParagraph(); });
    }

    int RcgEndCell(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.EndCell(); });
    }

    int RcgEndRow(RcgDocument handle)
    {
        return With(handle, [](RtfDocument& d) { return d.EndRow(); });
    }

    int RcgBreak(RcgDocument handle, int kind)
    {
        if (kind != DocumentWriter::RCG_BREAK_PAGE)
            return 0;
        return With(handle, [](RtfDocument& d) { return d.PageBreak(); });
    }

    int RcgInsertPicture(RcgDocument handle, int format, HBITMAP bitmap, int width, int height)
    {
        if (format != DocumentWriter::RCG_PICTURE_BITMAP)
            return 0;
        // Width and height are the size on the page in twips, not the bitmap's pixels.
        return With(handle, [&](RtfDocument& d) { return d.InsertPicture(bitmap, width, height); });
    }

} // extern "C"
