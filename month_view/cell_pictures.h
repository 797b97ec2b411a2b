// The pictures of drawn day cells: a cell drawn again with the same contents,
// on an interior of the same colour, is copied from its picture instead of
// being laid out and shaped again, pixel for pixel what drawing it gives.
//
// A picture is a cell's interior (what lies between its grid lines) at the
// resolution the board holds it, filed under everything its drawing reads:
// the contents (CellContents), the interior's colour before drawing, the
// cell's size, the board's device pixel ratio, where the interior starts
// inside a screen pixel (at a ratio between whole numbers, 1.5, cells start
// on a whole screen pixel or half-way into one, and text drawn from either
// lands differently) and the font the drawing starts from. Nothing needs forgetting when a preference, the script, the
// holiday data or an anniversary changes: each of those changes the key.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <functional>

class DrawingBoard;

// CellContents: all that the drawing of a day cell reads of the day and of
// the grid's settings. Texts are in the window's script; an empty text is
// not written.
struct CellContents {
  int day = 0;                 // the day number
  QRgb numberInk = 0;
  bool pairsShown = false;     // 干支选框: the number moves left for the pair
  bool officerShown = false;   // 月建选框: the lower line moves to the left edge
  QString pair;                // the day's stem-branch pair
  QString officer;
  QRgb officerInk = 0;
  QString badgeMark;           // 休, 班 or 半 in the holiday badge, or empty
  QRgb badgeInk = 0;
  bool anniversary = false;    // the anniversary mark
  QString lowerLine;
  QRgb lowerLineInk = 0;

  bool operator==(const CellContents&) const = default;
};

struct CellPictureKey {
  CellContents contents;
  QRgb interior = 0;           // the interior's colour before drawing
  int cellWidth = 0, cellHeight = 0;
  qreal ratio = 1;             // the board's device pixel ratio
  QPoint phase;                // DrawingBoard::ScreenPhaseOf the interior's corner
  QFont font;                  // the board's font when the drawing starts

  bool operator==(const CellPictureKey&) const = default;
};
size_t qHash(const CellPictureKey& key, size_t seed = 0);

// CellPicture: the interior as drawn, and the text colour and font the
// drawing leaves the board with.
struct CellPicture {
  QImage interior;
  QColor textColour;
  QFont font;
};

// FindCellPicture: the picture kept under the key, or null.
const CellPicture* FindCellPicture(const CellPictureKey& key);

// KeepCellPicture: keeps a picture under the key. The pictures of about a
// year of months are kept; past that, all are forgotten and kept anew.
void KeepCellPicture(const CellPictureKey& key, CellPicture picture);

// ForgetCellPictures: forgets every picture, so that each cell is drawn
// afresh (a freshly opened window starts so).
void ForgetCellPictures();

// Whether a cell's interior is the board's background colour and nothing
// else, as ClearGridCells leaves it, so that a picture of the cell drawn on
// the background may be copied into it. A cell drawn since, or anything
// drawn on the board by someone else, makes this false until the next
// erasing.
//
// NoteCellsErased: the first `cells` interiors of the board have just been
//                  erased.
// CellStillErased: cell `cell` is still so.
// NoteCellsDrawn:  cells have just been drawn on, by the drawing of one
//                  cell, on a board whose change stamp was `stampBefore`
//                  before; `covered(k)` says whether cell k's interior was
//                  (the drawn cell's own, and any a drawing went over into).
void NoteCellsErased(const DrawingBoard& board, int cells);
bool CellStillErased(const DrawingBoard& board, int cell);
void NoteCellsDrawn(const DrawingBoard& board, quint64 stampBefore, const std::function<bool(int)>& covered);
