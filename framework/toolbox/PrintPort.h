// A print port: a document of pages in 72 dpi points, drawn through cairo into a PDF file or
// into memory. Each page can have its own size; drawing goes to the context of the open page.
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "framework/toolbox/MacTypes.h"

class PrintPort {
public:
    PrintPort() = default;
    PrintPort(const PrintPort&) = delete;
    PrintPort& operator=(const PrintPort&) = delete;
    ~PrintPort();  // ends an open document, keeping what was drawn

    // `path` empty: the PDF is kept in memory (GetDocumentBytes). false when cairo cannot
    // create it (an unwritable path) or a document is already open.
    bool BeginDocument(const std::string& path, double pageWidth, double pageHeight);
    // A page of the document's size, or of its own; false when no document is open.
    bool BeginPage();
    bool BeginPage(double pageWidth, double pageHeight);
    cairo_t* GetContext() const { return fContext; }  // nullptr outside a page; not owned
    void EndPage();
    // Finishes the file; false when cairo reported an error (a full disk, say).
    bool EndDocument();

    bool IsDocumentOpen() const { return fSurface != nullptr; }
    SInt32 GetPageCount() const { return fPageCount; }
    const std::vector<UInt8>& GetDocumentBytes() const { return fBytes; }

private:
    static cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length);

    cairo_surface_t* fSurface = nullptr;  // owned
    cairo_t* fContext = nullptr;          // owned, while a page is open
    double fPageWidth = 0;
    double fPageHeight = 0;
    SInt32 fPageCount = 0;
    std::vector<UInt8> fBytes;
};
