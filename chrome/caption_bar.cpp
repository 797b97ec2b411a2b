#include "chrome/caption_bar.h"

#include <QWidget>

#include "chrome/caption_areas.h"
#include "chrome/caption_geometry.h"
#include "chrome/program_pictures.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/shaped_window.h"
#include "runtime/tooltip.h"
#include "runtime/window_script.h"

void DrawCaptionButton(DrawingBoard* board, CaptionButton which, bool hot) {
  const FramePicture picture =
      which == CaptionButton::kClose ? (hot ? FramePicture::kCloseHot : FramePicture::kClose)
                                     : (hot ? FramePicture::kMinimizeHot : FramePicture::kMinimize);
  const QRect r = CaptionButtonRect(which, board->DrawingWidth());
  board->DrawPicture(FrameImage(picture, board->devicePixelRatioF()), r.x(), r.y(), r.width(), r.height());
}

void UpdateCaptionHover(WindowRef window, ControlRef board) {
  appState.captionWindow = window;
  appState.captionBoard = board;
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;

  if (InCloseArea(PointerPosition(), window->frameGeometry())) {
    SetToolTipText(b, InWindowScript(QStringLiteral("关闭")));
    DrawCaptionButton(b, CaptionButton::kClose, true);
  } else {
    DrawCaptionButton(b, CaptionButton::kClose, false);
    SetToolTipText(b, QString());
  }
  if (window != appState.mainFrameWindow) return;
  if (InMinimizeArea(PointerPosition(), window->frameGeometry())) {
    SetToolTipText(b, InWindowScript(QStringLiteral("最小化")));
    DrawCaptionButton(b, CaptionButton::kMinimize, true);
  } else {
    DrawCaptionButton(b, CaptionButton::kMinimize, false);
  }
}

void ClearCaptionHover(WindowRef window, ControlRef board) {
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;
  DrawCaptionButton(b, CaptionButton::kClose, false);
  if (window == appState.mainFrameWindow) DrawCaptionButton(b, CaptionButton::kMinimize, false);
  SetToolTipText(b, QString());
}

void OnCaptionPress(WindowRef window, ControlRef board) {
  appState.captionWindow = window;
  appState.captionBoard = board;
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;

  if (window == appState.mainFrameWindow) {
    DrawCaptionButton(b, CaptionButton::kMinimize, false);
    if (InMinimizeArea(PointerPosition(), window->frameGeometry())) MinimizeWindow(window);
  }
  if (InDragArea(PointerPosition(), window->frameGeometry()))
    StartWindowMove(window, PointerPosition());
  if (InCloseArea(PointerPosition(), window->frameGeometry())) DestroyWindow(window);
}
