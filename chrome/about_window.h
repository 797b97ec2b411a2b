// The About window: the program's name and version, a short description and
// the maker's contact points, in the program's own frame, modal.
#pragma once

#include <QString>

#include "runtime/app_state.h"

// AboutText: the text of the About window's 编辑框1: nine lines joined by
// CR LF (none after the last): empty; 14 blanks and "QorvelV3.5"; empty;
// the description in two lines of 4 blanks and a clause each (it breaks
// after "亲朋好友，", so that no line holds a lone word); empty; 4 blanks and
// the messenger contact line; empty; 4 blanks, "欢迎访问公司网站" and the
// website address. Every line fits the box's width, so none wraps.
QString AboutText();

// CreateAboutWindow: a new About window of 425 x 377 at (50, 50), caption
// "版本信息", application-modal, with all its controls (named as laid out:
// 画板1, 图片框1, 标签1, 标签4, 超级链接框2, 标签3, 超级链接框1, 编辑框1)
// and its caption board's events bound. Not shown yet; it deletes itself
// when it is closed.
WindowRef CreateAboutWindow();

// OnAboutWindowCreated: skins the About window (ApplyWindowSkin with its
// 画板1 and the program icon: it gets a close button only) and writes the
// About text into its 编辑框1.
void OnAboutWindowCreated(WindowRef about);

// OpenAboutWindow: handler of a left press on the main window's 图片框2:
// creates the About window, runs its "created" handler and returns when the
// window has been destroyed by its close button. Meanwhile the main window
// takes no input.
void OpenAboutWindow();
