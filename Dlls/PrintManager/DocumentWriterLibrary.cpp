#include "DocumentWriterLibrary.h"

using namespace DocumentWriter;

DocumentWriterLibrary::~DocumentWriterLibrary()
{
    if (m_library != nullptr)
        FreeLibrary(m_library);
}

template <typename Fn> bool DocumentWriterLibrary::Resolve(Fn& call, int ordinal)
{
    call = reinterpret_cast<Fn>(GetProcAddress(m_library, MAKEINTRESOURCEA(ordinal)));
    return call != nullptr;
}

bool DocumentWriterLibrary::Load(const char* libraryName)
{
    if (m_library != nullptr)
        return true;
    m_library = LoadLibraryA(libraryName);
    if (m_library == nullptr)
        return false;
    const bool complete =
        Resolve(Create, RCG_CREATE) && Resolve(Save, RCG_SAVE) && Resolve(Free, RCG_FREE) &&
        Resolve(SelectFont, RCG_SELECT_FONT) && Resolve(SelectFontCharset, RCG_SELECT_FONT_CHARSET) &&
        Resolve(AppendText, RCG_APPEND_TEXT) && Resolve(BeginBody, RCG_BEGIN_BODY) &&
        Resolve(BeginCellParagraph, RCG_BEGIN_CELL_PARAGRAPH) &&
        Resolve(ResetParagraph, RCG_RESET_PARAGRAPH) && Resolve(FormatParagraph, RCG_FORMAT_PARAGRAPH) &&
        Resolve(Prepare, RCG_PREPARE) && Resolve(BeginRow, RCG_BEGIN_ROW) &&
        Resolve(BeginCell, RCG_BEGIN_CELL) && Resolve(EndCell, RCG_END_CELL) &&
        Resolve(EndRow, RCG_END_ROW) && Resolve(BeginSection, RCG_BEGIN_SECTION) &&
        Resolve(EndSection, RCG_END_SECTION) && Resolve(Break, RCG_BREAK) &&
        Resolve(DefineCell, RCG_DEFINE_CELL) && Resolve(InsertField, RCG_INSERT_FIELD) &&
        Resolve(InsertPicture, RCG_INSERT_PICTURE);
    if (!complete)
    {
        FreeLibrary(m_library);
        m_library = nullptr;
    }
    return complete;
}
