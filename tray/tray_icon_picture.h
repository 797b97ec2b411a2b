// The tray icon: a calendar leaf drawn for one day, at any size the desktop
// asks for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include "core/date_value.h"

// TrayIconImage: the leaf for a day.
//
// Given:    size        the icon's side in logical pixels (16, 22, 32, 64 ..)
//           ratio       the device pixel ratio (1, 1.25, 1.5, 2 ..): the
//                       image has size * ratio pixels a side (rounded)
//                       and this ratio set
//           dayNumber   the Gregorian day of the month, 1..31
//           lunarLabel  the lunar day (十五), or the festival or term of
//                       the day; drawn under the number, in the Song face,
//                       on images of 48 device pixels and more only (48 and
//                       64 at ratio 1, 24 and up at ratio 2), where it can be
//                       read
// Returns:  a transparent square with a white leaf, a red band along its
//           top, a grey outline and the day number in black, drawn at the
//           device resolution (never a scaled copy of a smaller or larger
//           one).
QImage TrayIconImage(int size, qreal ratio, int dayNumber, const QString& lunarLabel);

// TrayIconPixels: the same leaf `pixels` device pixels a side, with `ratio`
// set (a screen of 1.5 asking for 33 pixels gets 33, not 32 or 34).
QImage TrayIconPixels(int pixels, qreal ratio, int dayNumber, const QString& lunarLabel);

// TrayIconLabel: what a day's leaf shows under the number: the grid's lower
// line (almanac/lower_line.h, without the folk days, as the grid shows it
// by default): the lunar festival, the term, the month's name and length on
// its first day, the Gregorian festival, the lunar day; empty outside the
// lunar year table.
QString TrayIconLabel(DateValue day);

// TrayIconFor: the icon of a day with its images at 16, 22, 24, 32, 48 and
// 64 pixels, each also at ratio 2. Each image is drawn when the desktop
// first asks for it; what it is given is what an icon holding all of them
// would give, except between whole ratios (1.25, 1.5, 1.75), where the leaf
// is drawn at the screen pixels asked for (TrayIconPixels).
QIcon TrayIconFor(DateValue day);

// TrayIconImages: the images of TrayIconFor(day) for a StatusNotifierItem
// host, which takes images by their size in pixels and knows no ratio: one
// per size, the 1x image of each side (16, 22, 24, 32, 48, 64), and the 2x
// image of a side where no 1x image has its size (44, 96, 128 pixels),
// smallest first.
QList<QImage> TrayIconImages(DateValue day);
