#include "chrome/apply_window_skin.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "chrome/caption_bar.h"
#include "chrome/caption_buttons.h"
#include "chrome/caption_geometry.h"
#include "chrome/program_pictures.h"
#include "runtime/colour.h"
#include "runtime/drawing_board.h"
#include "runtime/message_box.h"
#include "runtime/shaped_window.h"
#include "runtime/window_script.h"

void ApplyWindowSkin(WindowRef window, ControlRef board, const QImage& icon) {
  // The window this skin works on; the first one is the main frame.
  appState.captionWindow = window;
  appState.captionBoard = board;
  if (appState.mainFrameKnown == 0) {
    appState.mainFrameWindow = window;
    appState.mainFrameKnown = 5;
  }
  if (!window) return;

  // Size test.
  if (window->width() <= 160 || window->height() <= 40) {
    DestroyWindow(window);
    ShowMessageBox(InWindowScript(QStringLiteral("窗口宽度>160,窗口高度>40。")), InWindowScript(QStringLiteral("提示信息")));
    return;
  }
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!b) return;

  // The board: visible (it always keeps what is drawn), borderless, over
  // the whole client area, on top while the frame is drawn.
  b->show();
  RemoveWindowBorder(window);
  b->setGeometry(0, 0, window->width(), window->height());
  b->raise();

  // White caption text; the window's background colour behind it. Pure
  // black is the transparent colour, so a black background is nudged off it
  // (otherwise the whole client area would become a hole).
  b->SetTextColour(QtColour(kWhiteRgb));
  QColor background = window->palette().color(QPalette::Window);
  if (background.rgb() == QtRgb(kFrameHoleRgb)) background = QtColour(kFrameBlackRgb);
  b->SetBackgroundColour(background);
  b->EraseRect(0, 0, b->DrawingWidth(), b->DrawingHeight());

  // The eight frame images, W and H read before each; the 2x artwork on a
  // screen of a higher device pixel ratio. The outline is cut from the
  // plain pictures, laid out alike: the window's own pixels at any ratio
  // (the 2x artwork scaled to 1.5 blends the holes' edges).
  const qreal ratio = b->devicePixelRatioF();
  QImage outline(window->width(), window->height(), QImage::Format_RGB32);
  outline.fill(background);
  QPainter outlinePainter(&outline);
  auto draw = [b, ratio, &outlinePainter](FramePicture which, auto rect) {
    const int w = b->DrawingWidth(), h = b->DrawingHeight();
    const QRect r = rect(w, h);
    b->DrawPicture(FrameImage(which, ratio), r.x(), r.y(), r.width(), r.height());
    outlinePainter.drawImage(r, FrameImage(which));
  };
  draw(FramePicture::kTopLeft, [](int, int) { return QRect(0, 0, 50, 34); });
  draw(FramePicture::kTop, [](int w, int) { return QRect(50, 0, w - 170, 34); });
  draw(FramePicture::kTopRight, [](int w, int) { return QRect(w - 120, 0, 120, 34); });
  draw(FramePicture::kLeft, [](int, int h) { return QRect(0, 34, 5, h - 39); });
  draw(FramePicture::kRight, [](int w, int h) { return QRect(w - 5, 34, 5, h - 39); });
  draw(FramePicture::kBottomLeft, [](int, int h) { return QRect(0, h - 5, 5, 5); });
  draw(FramePicture::kBottom, [](int w, int h) { return QRect(5, h - 5, w - 10, 5); });
  draw(FramePicture::kBottomRight, [](int w, int h) { return QRect(w - 5, h - 5, 5, 5); });

  // Show the window and cut its outline from the frame's black pixels.
  window->show();
  outlinePainter.end();
  SetWindowShape(window, outline, QtRgb(kFrameHoleRgb));

  // Icon and caption text.
  int textX = 8;
  if (!icon.isNull()) {
    b->DrawPicture(icon, 8, 10, 16, 16);
    textX = 30;
  }
  const QString caption = window->windowTitle();
  if (!caption.isEmpty()) b->WriteText(textX, 12, caption);

  // Caption buttons: minimize only on the main frame window.
  if (window == appState.mainFrameWindow) DrawCaptionButton(b, CaptionButton::kMinimize, false);
  DrawCaptionButton(b, CaptionButton::kClose, false);
  AddCaptionButtons(window, b, window == appState.mainFrameWindow);

  // The window's background picture, inside the frame.
  const QImage picture = window->property("backgroundPicture").value<QImage>();
  if (!picture.isNull()) b->DrawPicture(picture, 5, 40, b->DrawingWidth() - 10, b->DrawingHeight() - 45);

  // Beneath every other control.
  b->lower();
}
