/*
 * Passes component requests on to the slot table and owns the current document: setting another
 * one, or a null pointer, destroys the one held before.
 */
#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenDocumentHost.h"
#include "SlotTable.h"

SlotTableDocumentHost::SlotTableDocumentHost() = default;
SlotTableDocumentHost::~SlotTableDocumentHost() = default;

LRESULT SlotTableDocumentHost::SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(slot, message, wParam, lParam);
}

void SlotTableDocumentHost::SetCurrentDocument(std::unique_ptr<CScreenArchiveDocument> document)
{
    m_document = std::move(document);
}
