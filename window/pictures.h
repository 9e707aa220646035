// The pictures, fonts and icon the window shows; the pictures are compiled into the program.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "form.h"

namespace window {

// A picture by its name in the form table ("apple", "plate9"), in the rendering that suits a
// screen of the given device pixel ratio: the one drawn at twice the size on high-density screens.
QPixmap picture(const QString& name, qreal devicePixelRatio = 1.0);

QFont fontFor(game::FontRole role);
QColor colourFor(game::FontRole role);

// The fruit tart, in every size it was drawn at.
QIcon applicationIcon();

}  // namespace window
