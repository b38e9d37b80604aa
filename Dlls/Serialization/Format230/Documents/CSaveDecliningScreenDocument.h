// A screen document of a build whose screen save writes nothing: its save answers 0, so the window's
// save tells what it tells before the save (and a library screen's bracket) but none of the
// saved-screen notifications, and leaves the screen file as it was. Everything else is the wrapped
// document's.
#pragma once
#include <memory>

#include "Service/IScreenArchiveDocument.h"

class CSaveDecliningScreenDocument : public IScreenArchiveDocument
{
public:
    explicit CSaveDecliningScreenDocument(IScreenArchiveDocument* wrapped) : m_wrapped(wrapped) {}

    // Null when there is no document to wrap (a screen kind without one).
    static IScreenArchiveDocument* Wrap(IScreenArchiveDocument* document);

    int Save(ScreenFileRequest*) override { return 0; }
    int Load(ScreenFileRequest* request) override { return m_wrapped->Load(request); }
    void SetCreateMode7(int on) override { m_wrapped->SetCreateMode7(on); }
    void SetStoreInPlace(int on) override { m_wrapped->SetStoreInPlace(on); }
    int HandOverObjects() override { return m_wrapped->HandOverObjects(); }
    int RemapSecurityGroups() override { return m_wrapped->RemapSecurityGroups(); }
    int ReadVersion(CString& version, ScreenFileRequest* request) override
    {
        return m_wrapped->ReadVersion(version, request);
    }
    int ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) override
    {
        return m_wrapped->ExportTexts(request, passThrough, csv, format);
    }
    int ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) override
    {
        return m_wrapped->ImportTexts(request, context, csv, format);
    }
    int ApplyImportedRecords() override { return m_wrapped->ApplyImportedRecords(); }
    int CollectCrossReferences(CCrossRefRegistry& registry) override
    {
        return m_wrapped->CollectCrossReferences(registry);
    }

private:
    std::unique_ptr<IScreenArchiveDocument> m_wrapped;
};
