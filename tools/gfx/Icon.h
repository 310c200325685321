#pragma once
// The program's icon: a ball on a pitch in a rounded square. Drawn twice from
// the same geometry: as a picture of any size and as an SVG document, so that
// the desktop's scalable icon and its PNG sizes look alike.
#include <QByteArray>
#include <QImage>

namespace v3gfx {

// The icon at size x size pixels, transparent around the square.
QImage IconPicture(int size);
// The same icon as an SVG document (256 x 256 user units).
QByteArray IconSvg();

}  // namespace v3gfx
