// What the screen documents need of the serializer's service window: the components they ask (by
// slot and message) and the place of the current document, which lives until the next screen
// request replaces it. The window implements it; SlotTableDocumentHost sends through the slot table.
#pragma once
#include <windows.h>

#include <memory>

class CScreenArchiveDocument;

class ScreenDocumentHost
{
public:
    virtual ~ScreenDocumentHost() = default;

    // One synchronous request to the component in the slot; 0 when the slot is empty.
    virtual LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Deletes the current document and keeps the given one (null: none).
    virtual void SetCurrentDocument(std::unique_ptr<CScreenArchiveDocument> document) = 0;
    virtual CScreenArchiveDocument* GetCurrentDocument() = 0;
};

// The host of a caller that has no service window of its own (the tests and the benchmark).
class SlotTableDocumentHost : public ScreenDocumentHost
{
public:
    SlotTableDocumentHost();
    ~SlotTableDocumentHost() override;

    LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetCurrentDocument(std::unique_ptr<CScreenArchiveDocument> document) override;
    CScreenArchiveDocument* GetCurrentDocument() override { return m_document.get(); }

private:
    std::unique_ptr<CScreenArchiveDocument> m_document;
};
