/*
 * Drives one cairo PDF surface per document and the cairo context of its open page. BeginDocument
 * creates the surface, writing to a file or appending to fBytes; BeginPage sets the page size and
 * creates a context; EndPage emits the page and releases the context; EndDocument ends any open
 * page, finishes the surface and releases it. BeginPage closes a page still open, and the
 * destructor ends an open document.
 */
#include "framework/toolbox/PrintPort.h"

#include <cairo-pdf.h>

PrintPort::~PrintPort() {
    if (IsDocumentOpen()) EndDocument();
}

// The stream callback cairo uses for an in-memory document: each chunk is appended to the vector
// passed as closure, and success is always reported.
cairo_status_t PrintPort::WriteBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<UInt8>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool PrintPort::BeginDocument(const std::string& path, double pageWidth, double pageHeight) {
    // Written as !(x > 0) so NaN sizes are rejected as well as zero and negative ones.
    if (IsDocumentOpen() || !(pageWidth > 0) || !(pageHeight > 0)) return false;
    fBytes.clear();
    fPageCount = 0;
    fPageWidth = pageWidth;
    fPageHeight = pageHeight;
    cairo_surface_t* surface = path.empty()
                                   ? cairo_pdf_surface_create_for_stream(WriteBytes, &fBytes, pageWidth, pageHeight)
                                   : cairo_pdf_surface_create(path.c_str(), pageWidth, pageHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    fSurface = surface;
    return true;
}

bool PrintPort::BeginPage() { return BeginPage(fPageWidth, fPageHeight); }

bool PrintPort::BeginPage(double pageWidth, double pageHeight) {
    if (!IsDocumentOpen() || !(pageWidth > 0) || !(pageHeight > 0)) return false;
    if (fContext) EndPage();
    // The size is set before the page's context is created, so it applies to the page about to
    // begin.
    cairo_pdf_surface_set_size(fSurface, pageWidth, pageHeight);
    fContext = cairo_create(fSurface);
    ++fPageCount;
    return true;
}

void PrintPort::EndPage() {
    if (!fContext) return;
    cairo_show_page(fContext);
    cairo_destroy(fContext);
    fContext = nullptr;
}

bool PrintPort::EndDocument() {
    if (!IsDocumentOpen()) return false;
    EndPage();
    // Finishing writes out the rest of the PDF; the status is read afterwards so write errors that
    // surface only while finishing are reported.
    cairo_surface_finish(fSurface);
    const bool ok = cairo_surface_status(fSurface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(fSurface);
    fSurface = nullptr;
    return ok;
}
