// The document writer's calls, imported by ordinal from its library ("RCG32.dll" in the program folder).
// The library is loaded whole or not at all: a missing library or a missing ordinal leaves it unloaded.
#pragma once
#include <windows.h>

#include "Contracts/DocumentWriter/DocumentWriterOrdinals.h"

class DocumentWriterLibrary
{
public:
    // construction
    DocumentWriterLibrary() = default;
    ~DocumentWriterLibrary();
    DocumentWriterLibrary(const DocumentWriterLibrary&) = delete;
    DocumentWriterLibrary& operator=(const DocumentWriterLibrary&) = delete;

    // operations
    bool Load(const char* libraryName);
    bool IsLoaded() const { return m_library != nullptr; }

    // the calls, valid once loaded
    DocumentWriter::CreateFn Create = nullptr;
    DocumentWriter::TextFn Save = nullptr;
    DocumentWriter::DocumentFn Free = nullptr;
    DocumentWriter::SelectFontFn SelectFont = nullptr;
    DocumentWriter::SelectFontCharsetFn SelectFontCharset = nullptr;
    DocumentWriter::TextFn AppendText = nullptr;
    DocumentWriter::DocumentFn BeginBody = nullptr;
    DocumentWriter::DocumentFn BeginCellParagraph = nullptr;
    DocumentWriter::DocumentFn ResetParagraph = nullptr;
    DocumentWriter::IntFn FormatParagraph = nullptr;
    DocumentWriter::DocumentFn Prepare = nullptr;
    DocumentWriter::BeginRowFn BeginRow = nullptr;
    DocumentWriter::DocumentFn BeginCell = nullptr;
    DocumentWriter::DocumentFn EndCell = nullptr;
    DocumentWriter::DocumentFn EndRow = nullptr;
    DocumentWriter::IntFn BeginSection = nullptr;
    DocumentWriter::DocumentFn EndSection = nullptr;
    DocumentWriter::IntFn Break = nullptr;
    DocumentWriter::DefineCellFn DefineCell = nullptr;
    DocumentWriter::IntFn InsertField = nullptr;
    DocumentWriter::InsertPictureFn InsertPicture = nullptr;

private:
    template <typename Fn> bool Resolve(Fn& call, int ordinal);

    HMODULE m_library = nullptr;
};
