// The window's painter of a printed page: a page model (printing/page_model.h)
// drawn onto a QPainter (a QPrinter's page, a QPdfWriter, a QImage) exactly
// as the model says, in the page's face. The layout is made once,
// in printing/; nothing here moves, sizes or words a mark.
#pragma once

#include <QRectF>
#include <QStringList>

#include "printing/page_model.h"

class QPainter;

// PageFontFamilies: the faces of the page's texts, in order of preference:
// the page's own (the one qorvel-cal prints it in), then the window's Song
// face (runtime/song_font.h maps 宋体 to the installed ones).
QStringList PageFontFamilies(const Page& page);

// PaintPage: the page drawn into `target`, a rectangle in the painter's
// device pixels that stands for the whole sheet (its corner the page's
// top-left, its width the page's width).
//
// Given:    painter   an active painter; its state is restored afterwards
//           page      the laid-out page: boxes, then lines, then texts
//           target    where the sheet lies; its height should keep the
//                     sheet's proportions (the width sets the scale)
// Notes:    A text whose face comes out wider than its box is drawn
//           narrower rather than cross it, as the page model asks of every
//           writer. No ground is painted: the device's own is the paper.
void PaintPage(QPainter& painter, const Page& page, const QRectF& target);
