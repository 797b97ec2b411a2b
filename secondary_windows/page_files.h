// A laid-out page (printing/page_model.h) as the bytes of a file, drawn by
// the window's painter (secondary_windows/page_painter.h): the pages as a
// PDF through QPdfWriter, a page as a PNG through QImage. Writing the bytes
// whole is core/file_writing.h's.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "printing/page_model.h"

// PagesAsPdf: the pages as one PDF document, a sheet each at the page's
// own size, the texts as text (a reader can select and search them) with
// their faces embedded. `title` is the document's title.
QByteArray PagesAsPdf(const std::vector<Page>& pages, const QString& title);

// PageAsPng: the page as a PNG picture on a white ground, 96 pixels to the
// inch times `pixelRatio` (the screen's: an A4 page at 1 is 794 x 1123
// pixels, as qorvel-cal print writes it), its resolution recorded in the
// file.
QByteArray PageAsPng(const Page& page, double pixelRatio);
