// What the screen documents need of the serializer's service window: the components they ask, by slot
// and message. The window implements it and keeps the current document; SlotTableDocumentHost sends
// through the slot table for the document tests, which call the documents without a window.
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
};

// The host of a caller that has no service window of its own (the tests and the benchmark).
class SlotTableDocumentHost : public ScreenDocumentHost
{
public:
    SlotTableDocumentHost();
    ~SlotTableDocumentHost() override;

    LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Deletes the current document and keeps the given one (null: none).
    void SetCurrentDocument(std::unique_ptr<CScreenArchiveDocument> document);
    CScreenArchiveDocument* GetCurrentDocument() { return m_document.get(); }

private:
    std::unique_ptr<CScreenArchiveDocument> m_document;
};
