// Numbers of the framework's own resources, shared by its code and Framework.rc.
#pragma once

// Shown when a document or its frame cannot be made.
#define AFX_IDP_FAILED_TO_CREATE_DOC 61700
