// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, fonts and icon the window shows; the pictures are compiled into the program.
#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "form.h"

namespace window {

// A picture by its name in the form table ("apple", "plate9"), in the rendering that suits a
// screen of the given device pixel ratio: the one drawn at twice the size on high-density screens.
QPixmap picture(const QString& name, qreal devicePixelRatio = 1.0);

// Pictures with words are drawn in `language` ("en") from now on where the build rendered them
// so; an empty language, Japanese, draws them as the game was written.
void setPictureLanguage(const QString& language);

// The form table's text style of a role, as Qt draws it.
QFont fontFor(game::FontRole role);
QColor colourFor(game::FontRole role);
QColor colour(game::Colour colour);

// The fruit tart, in every size it was drawn at.
QIcon applicationIcon();

// A compiled-in picture (":/pictures/apple.pixels") as the program keeps it, its pixels still
// where they lie in the program; a null image if it is missing or not in that form.
QImage compiledInImage(const QString& path);
// The same for the bytes of one picture in that form (picture_pixels.h): null if they are cut
// short, from another machine, in a format the window does not draw or not on a 4-byte boundary.
QImage picturePixels(QByteArrayView bytes);

}  // namespace window
