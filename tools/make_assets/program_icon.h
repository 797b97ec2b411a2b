// The program icon: a calendar page with a red band, two binder rings and
// the letter Q, drawn anew for every size instead of scaling one bitmap.
//
// PixelIcon:    the icon drawn pixel by pixel, for 16, 22, 24 and 32 pixels
//               (the 32-pixel one is also the window's icon). Given any other
//               size it returns the 32-pixel icon.
// PaintedIcon:  the icon painted from its shapes with 8 x 8 samples a pixel,
//               for 48 pixels and more; `size` is the side in pixels.
// IconSvg:      the same shapes as a scalable SVG document, 256 x 256 units.
// Notes:        Pixels outside the page and its rings have alpha 0 and are
//               white.
#pragma once

#include <string>

#include "image.h"

Image PixelIcon(int size);
Image PaintedIcon(int size);
std::string IconSvg();
