// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays, on the start screen: the button with the chosen child's picture and name, and the
// chooser that opens over the game with everyone's. Where each stands is game/record_view.h's; the
// items only draw.
#pragma once

#include <QGraphicsItem>
#include <QPixmap>
#include <QString>
#include <vector>

#include "record.h"

namespace window {

// One choice as it is drawn: a child's picture and name, or everyone's (no picture of their own:
// the first children's pictures side by side).
struct ChildFace {
    QString name;
    std::vector<QPixmap> pictures;
};

// The children's faces as the window draws them: everyone (みんな) first, then each child.
std::vector<ChildFace> childFaces(const std::vector<game::Child>& children, qreal pixelRatio);

class ChildButtonItem final : public QGraphicsItem {
public:
    ChildButtonItem();
    void show(ChildFace face);
    const ChildFace& face() const { return m_face; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    ChildFace m_face;
};

// The chooser over the whole game: the game dimmed, the panel, its title, and a cell per face.
class ChooserItem final : public QGraphicsItem {
public:
    ChooserItem();
    // `chosen`: the index of the face chosen now, 0 for everyone.
    void show(std::vector<ChildFace> faces, int chosen);
    // The face's index at a point of the scene, or -1 for none.
    int faceAt(int x, int y) const;
    const std::vector<ChildFace>& faces() const { return m_faces; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    std::vector<ChildFace> m_faces;
    int m_chosen = 0;
};

}  // namespace window
