// DrawingBoard: a control that keeps everything drawn on it.
//
// Drawing operations paint into an image the board owns; a paint event only
// copies that image to the screen, so what is drawn persists until it is
// drawn over or erased, whatever covers or uncovers the board. Coordinates
// are pixels of the drawing area, (0, 0) its top-left corner.
//
// Pen state: a line colour, a fill colour, a text colour and a font (the
// board's widget font; SetFontSize and SetFontBold change it). A new board
// has a white background, black line and text colours and a white fill.
// Enlarging the board (also while it is hidden) keeps what is drawn and
// fills the new area with the background colour.
//
// The image holds the screen's pixels: at a device pixel ratio of 2 each
// board pixel is 2 x 2 of them, so that text and pictures made for that ratio
// (a picture whose own device pixel ratio is 2) are drawn sharp.
//
// A board that shows focus (SetShowsFocus) draws a frame along its edges in
// the desktop's highlight colour while it has the keyboard focus; the frame
// is not part of what the board holds.
//
// Signals: leftPressed when the left mouse button goes down on the board, and
// mouseMoved on every pointer move over it (also while a button is held),
// each with the position in the drawing area.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "runtime/colour.h"

class DrawingBoard : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingBoard(QWidget* parent = nullptr);

  void SetLineColour(const QColor& colour) { lineColour_ = colour; }
  void SetFillColour(const QColor& colour) { fillColour_ = colour; }
  void SetTextColour(const QColor& colour) { textColour_ = colour; }
  QColor LineColour() const { return lineColour_; }
  QColor FillColour() const { return fillColour_; }
  QColor TextColour() const { return textColour_; }

  // SetBackgroundColour: the colour EraseRect and newly uncovered area use;
  // what is already drawn is not changed.
  void SetBackgroundColour(const QColor& colour) { background_ = colour; }
  QColor BackgroundColour() const { return background_; }

  // SetFontSize: the font's size in points at 96 pixels per inch (9 points is
  // a character height of 12 pixels, 11 points 15 pixels).
  void SetFontSize(int points);
  // SetFontBold: bold on or off, the size unchanged.
  void SetFontBold(bool bold);

  // DrawLine: a one-pixel line from (x1, y1) to (x2, y2), both ends drawn,
  // in the line colour.
  void DrawLine(int x1, int y1, int x2, int y2);

  // FillRect: fills the rectangle with corners (x1, y1) and (x2, y2) in the
  // fill colour, without an outline. The corners may come in any order; the
  // smaller coordinates are inside, the larger ones outside (x1 <= x < x2),
  // so filling (X+1, Y+1)..(X+w, Y+h) leaves grid lines at X+w and Y+h alone.
  void FillRect(int x1, int y1, int x2, int y2);

  // EraseRect: paints the rectangle (left, top, width, height) in the
  // background colour. A width or height of 0 or less erases nothing.
  void EraseRect(int left, int top, int width, int height);
  // EraseRects: EraseRect for each rectangle (left, top, width, height),
  // in one go.
  void EraseRects(const QList<QRect>& areas);

  // WriteText: writes text in the text colour and the current font with the
  // top-left corner of its line box at (x, y); nothing is painted behind it.
  void WriteText(int x, int y, const QString& text);

  // TextWidth: the width in pixels that WriteText would cover with text.
  int TextWidth(const QString& text) const;

  // DrawPicture: draws picture stretched (or shrunk) into the rectangle
  // (left, top, width, height). An empty picture draws nothing. At a whole
  // device pixel ratio each screen pixel takes the nearest picture pixel, so
  // pure colours stay pure; between two (1.25, 1.5, 1.75) the picture is
  // first scaled smoothly to the screen pixels the rectangle covers
  // (ScreenPixelsOf), so the frame is not ragged where nearest sampling
  // would drop every third or fourth pixel.
  void DrawPicture(const QImage& picture, int left, int top, int width, int height);

  // Snapshot: a copy of what the board holds, at the given size (the part
  // outside the board is the background colour); without a size, the
  // drawing area's size. One pixel a board pixel, whatever the screen.
  QImage Snapshot() const;
  QImage Snapshot(int width, int height) const;

  // ScreenSnapshot: what the board holds at the screen's resolution (its
  // device pixel ratio set), for a check of the pictures and text at 2x.
  QImage ScreenSnapshot() const;

  // HeldPicture: a copy of the screen pixels the board holds wholly inside
  // `area` (board pixels), at the resolution it is held (its device pixel
  // ratio set). PutHeldPicture writes such a copy back, pixel for pixel, for
  // an area whose top-left corner is (left, top); it writes nothing and
  // returns false when the board is no longer held at the copy's
  // resolution. At a ratio between whole numbers an area's edges cut through
  // screen pixels; those stay as they are, and the copy fits any area whose
  // corner lies on the same fraction of a screen pixel (ScreenPhaseOf).
  QImage HeldPicture(const QRect& area) const;
  // ScreenPixelsOf: the screen pixels of the held image whose centres lie in
  // `area` (board pixels): its edges rounded to the nearest screen pixel.
  QRect ScreenPixelsOf(const QRect& area) const;
  // ScreenPixelsWithin: those wholly inside `area`.
  QRect ScreenPixelsWithin(const QRect& area) const;
  // ScreenPixelsTouched: those `area` covers any part of.
  QRect ScreenPixelsTouched(const QRect& area) const;
  // ScreenPhaseOf: where (x, y) falls inside its screen pixel, in 1/1024ths
  // of one across and down (0 at a whole device pixel ratio).
  QPoint ScreenPhaseOf(int x, int y) const;
  bool PutHeldPicture(const QImage& picture, int left, int top);

  // ChangeStamp: a number that every change of what the board holds replaces
  // with a new one, never used before by any board; equal stamps mean
  // nothing was drawn or erased in between.
  quint64 ChangeStamp() const { return changeStamp_; }

  // SetAccessibleValue: the board's value for screen readers; a new value is
  // announced to them (Qt's accessibility "value changed" event, which Qt
  // passes on only while a screen reader listens) and by the signal
  // accessibleValueChanged.
  void SetAccessibleValue(const QString& value);
  QString AccessibleValue() const { return accessibleValue_; }

  // SetShowsFocus: whether the focus frame is drawn while the board has focus.
  void SetShowsFocus(bool shows) { showsFocus_ = shows; }

  // DrawingWidth, DrawingHeight: the size of the drawing area in pixels.
  int DrawingWidth() const { return width(); }
  int DrawingHeight() const { return height(); }

 signals:
  void leftPressed(QPoint position);
  void mouseMoved(QPoint position);
  void accessibleValueChanged(const QString& value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void EnsureImageCovers(int width, int height);
  void NoteChange();

  QImage image_;
  QColor lineColour_ = QtColour(kBlackRgb);
  QColor fillColour_ = QtColour(kWhiteRgb);
  QColor textColour_ = QtColour(kBlackRgb);
  QColor background_ = QtColour(kWhiteRgb);
  bool showsFocus_ = false;
  QString accessibleValue_;
  quint64 changeStamp_ = 0;
};
