/*
 * Adds mail-send command routing to the document behaviour inherited from CDocumentEx.
 */
#include "Screens/CSevaBaseScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenDoc, CDocument)

BEGIN_MESSAGE_MAP(CSevaBaseScreenDoc, CDocumentEx)
ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()
