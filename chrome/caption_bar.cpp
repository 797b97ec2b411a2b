#include "chrome/caption_bar.h"

#include <QWidget>

#include "chrome/caption_areas.h"
#include "chrome/program_pictures.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/shaped_window.h"
#include "runtime/tooltip.h"

namespace {

void DrawButton(DrawingBoard* b, FramePicture picture, int rightOffset) {
  b->DrawPicture(FrameImage(picture, b->devicePixelRatioF()), b->DrawingWidth() - rightOffset, 10, 20, 21);
}

}  // namespace

void UpdateCaptionHover(WindowRef window, ControlRef board) {
  appState.captionWindow = window;
  appState.captionBoard = board;
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;

  if (InCloseArea(PointerPosition(), window->frameGeometry())) {
    SetToolTipText(b, QStringLiteral("关闭"));
    DrawButton(b, FramePicture::kCloseHot, 24);
  } else {
    DrawButton(b, FramePicture::kClose, 24);
    SetToolTipText(b, QString());
  }
  if (window != appState.mainFrameWindow) return;
  if (InMinimizeArea(PointerPosition(), window->frameGeometry())) {
    SetToolTipText(b, QStringLiteral("最小化"));
    DrawButton(b, FramePicture::kMinimizeHot, 44);
  } else {
    DrawButton(b, FramePicture::kMinimize, 44);
  }
}

void ClearCaptionHover(WindowRef window, ControlRef board) {
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;
  DrawButton(b, FramePicture::kClose, 24);
  if (window == appState.mainFrameWindow) DrawButton(b, FramePicture::kMinimize, 44);
  SetToolTipText(b, QString());
}

void OnCaptionPress(WindowRef window, ControlRef board) {
  appState.captionWindow = window;
  appState.captionBoard = board;
  auto* b = qobject_cast<DrawingBoard*>(board);
  if (!window || !b) return;

  if (window == appState.mainFrameWindow) {
    DrawButton(b, FramePicture::kMinimize, 44);
    if (InMinimizeArea(PointerPosition(), window->frameGeometry())) MinimizeWindow(window);
  }
  if (InDragArea(PointerPosition(), window->frameGeometry()))
    StartWindowMove(window, PointerPosition());
  if (InCloseArea(PointerPosition(), window->frameGeometry())) DestroyWindow(window);
}
