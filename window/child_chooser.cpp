// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_chooser.h"

#include <QCursor>
#include <QPainter>

#include "form.h"
#include "language.h"
#include "pictures.h"
#include "plate_layout.h"
#include "record_view.h"

namespace window {

namespace {

// Draws the choice of who plays, on a button and in a chooser over the game. childFaces() puts
// everyone at index 0 and the child at index i of the list at i + 1; the chosen index and faceAt()
// count the same way, so callers must map back by one. Each item keeps what its show() was given
// until the next call, and paints from that. show() does not make an item visible: both start
// hidden, and the owner calls setVisible(). paint() and faceAt() take their cells from the same
// chooserCell() with the same count, so a press meets the face drawn there.
QRectF rectOf(const game::Rect& rect, const game::Rect& origin = {}) {
    return QRectF(rect.left - origin.left, rect.top - origin.top, rect.width, rect.height);
}

// The pictures of a face, side by side and overlapping a little, filling `area`.
void drawPictures(QPainter& painter, const ChildFace& face, const QRectF& area) {
    const int count = static_cast<int>(face.pictures.size());
    const game::RectF whole{area.left(), area.top(), area.width(), area.height()};
    for (int i = 0; i < count; ++i) {
        const game::RectF at = game::sideBySide(whole, count, i);
        const QPixmap& picture = face.pictures[static_cast<std::size_t>(i)];
        // The source rectangle is in the pixmap's own pixels, so the whole picture fills its place
        // at any pixel ratio.
        painter.drawPixmap(QRectF(at.left, at.top, at.width, at.height), picture, picture.rect());
    }
}

void drawName(QPainter& painter, const QString& name, const QRectF& area, const QColor& ink) {
    QFont font = fontFor(game::FontRole::Caption);
    // The letters take 0.7 of the height, rounded down: an area 24 high gets 16 pixels.
    font.setPixelSize(static_cast<int>(area.height() * 0.7));
    painter.setFont(font);
    painter.setPen(ink);
    // Measured with the very font that draws it, so a long name ends in an ellipsis inside the
    // area.
    const QString fitted =
        QFontMetrics(font).elidedText(name, Qt::ElideRight, static_cast<int>(area.width()));
    painter.drawText(area, Qt::AlignCenter, fitted);
}

const QColor kCard(255, 252, 240);
const QColor kCardChosen(255, 228, 150);
const QColor kInk(30, 30, 40);
const QColor kEdge(200, 170, 110);

}  // namespace

std::vector<ChildFace> childFaces(const std::vector<game::Child>& children, qreal pixelRatio) {
    // Everyone's face is there even without children, so the list is never empty and index 0 can
    // be used unchecked.
    std::vector<ChildFace> faces(1);
    faces[0].name = shown(game::kEveryoneName);
    for (const std::string& picture : game::everyonesPictures(children)) {
        faces[0].pictures.push_back(window::picture(QString::fromStdString(picture), pixelRatio));
    }
    for (const game::Child& child : children) {
        // The local name hides the function picture(), so the call needs its namespace.
        const QPixmap picture = window::picture(QString::fromStdString(child.picture), pixelRatio);
        faces.push_back({QString::fromStdString(child.name), {picture}});
    }
    return faces;
}

// ---- the button ----

ChildButtonItem::ChildButtonItem() {
    // The item stands at the button's place in the scene and draws from its own 0, 0; paint()
    // therefore takes this origin off the picture's and the name's rectangles.
    setPos(game::kChildButton.left, game::kChildButton.top);
    setCursor(Qt::PointingHandCursor);
    setVisible(false);
}

void ChildButtonItem::show(ChildFace face) {
    m_face = std::move(face);
    update();
}

QRectF ChildButtonItem::boundingRect() const {
    return QRectF(0, 0, game::kChildButton.width, game::kChildButton.height);
}

void ChildButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(QPen(kEdge, 2));
    painter->setBrush(kCard);
    // Half of the 2 pixel pen falls outside the outline. Drawn 1 pixel in, the edge stays within
    // boundingRect().
    painter->drawRoundedRect(boundingRect().adjusted(1, 1, -1, -1), 12, 12);
    drawPictures(*painter, m_face, rectOf(game::kChildButtonPicture, game::kChildButton));
    drawName(*painter, m_face.name, rectOf(game::kChildButtonName, game::kChildButton), kInk);
}

// ---- the chooser ----

ChooserItem::ChooserItem() { setVisible(false); }

void ChooserItem::show(std::vector<ChildFace> faces, int chosen) {
    m_faces = std::move(faces);
    // Not checked against the list: an index outside it only leaves no cell highlighted.
    m_chosen = chosen;
    update();
}

int ChooserItem::faceAt(int x, int y) const {
    const int count = static_cast<int>(m_faces.size());
    for (int i = 0; i < count; ++i) {
        const game::Rect cell = game::chooserCell(i, count);
        // The right and bottom edges are left out: a cell at 100 that is 50 wide takes 100 to 149.
        // Neighbours that touch never both claim a point.
        if (x >= cell.left && x < cell.left + cell.width && y >= cell.top &&
            y < cell.top + cell.height) {
            return i;
        }
    }
    return -1;
}

QRectF ChooserItem::boundingRect() const {
    return QRectF(0, 0, game::kClientWidth, game::kClientHeight);
}

void ChooserItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The game shows dimmed under the chooser: it is still there when the chooser closes.
    painter->fillRect(boundingRect(), QColor(0, 0, 0, 110));
    const QRectF panel = rectOf(game::kChooserPanel);
    painter->setPen(QPen(kEdge, 3));
    painter->setBrush(QColor(255, 246, 225));
    painter->drawRoundedRect(panel, 20, 20);
    const int count = static_cast<int>(m_faces.size());
    // The title in the strip above the first row.
    const double firstTop = count > 0 ? game::chooserCell(0, count).top : panel.bottom();
    QFont title = fontFor(game::FontRole::Caption);
    title.setPixelSize(30);
    painter->setFont(title);
    painter->setPen(kInk);
    // The title gets at most 64 pixels and less when the first row starts sooner: with a row 40
    // below the panel's top it is centred in those 40. Without faces firstTop is the panel's
    // bottom.
    painter->drawText(
        QRectF(panel.left(), panel.top(), panel.width(), std::min(64.0, firstTop - panel.top())),
        Qt::AlignCenter, shown(game::record_words::kWhoPlays));
    for (int i = 0; i < count; ++i) {
        const game::Rect cell = game::chooserCell(i, count);
        // Set anew for each cell, because drawName() leaves the painter with the ink pen.
        painter->setPen(QPen(kEdge, i == m_chosen ? 4 : 1.5));
        painter->setBrush(i == m_chosen ? kCardChosen : kCard);
        painter->drawRoundedRect(rectOf(cell), 12, 12);
        const ChildFace& face = m_faces[static_cast<std::size_t>(i)];
        drawPictures(*painter, face, rectOf(game::chooserCellPicture(cell)));
        drawName(*painter, face.name, rectOf(game::chooserCellName(cell)), kInk);
    }
}

}  // namespace window
