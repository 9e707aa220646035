// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "pictures.h"

namespace window {

const QColor Form1::kBackground(25, 25, 112);

namespace {

const QString kMutedKey = QStringLiteral("sound/muted");

// The child's choices kept between runs, in the user's configuration folder
// ($XDG_CONFIG_HOME/poterin/poterin.conf).
QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("poterin"),
                     QStringLiteral("poterin"));
}

}  // namespace

Form1::Form1(game::RandomSource& random, QWidget* parent) : QGraphicsView(parent) {
    setWindowTitle(QString::fromUtf8(game::kVersionText));

    m_scene.setSceneRect(0, 0, game::kClientWidth, game::kClientHeight);
    m_scene.setBackgroundBrush(kBackground);
    // Items stand still between moves and there are few of them: no index to keep up.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(&m_scene);
    setBackgroundBrush(kBackground);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    // A drag repaints one rectangle around where the fruit was and is: with a single rectangle to
    // clip to, the pictures are copied straight onto the frame, where the two overlapping
    // rectangles of the least exact region went through the slower span-by-span blend.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    // drawBackground fills every pixel the scene leaves, so nothing is filled under it first: a
    // whole-window fill less in the first frame, and in every frame of a drag.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    for (const game::ControlSpec& row : game::formControls()) buildControl(row);
    m_celebration = new CelebrationItem([this](game::SparkPicture spark) {
        return window::picture(
            spark == game::SparkPicture::Star ? QStringLiteral("star") : QStringLiteral("sparkle"),
            devicePixelRatioF());
    });
    // Over every fruit and under the equation row.
    m_celebration->setZValue(kOverFruit - 1);
    m_scene.addItem(m_celebration);

    m_game = std::make_unique<game::Game>(*this, random);
    m_game->FormCreate();
    m_game->setMuted(settings().value(kMutedKey, false).toBool());
    m_game->setCueListener(this);
    for (int n = 1; n <= game::kFruitCount; ++n) {
        bindFruit(static_cast<PictureItem&>(*item("Image" + std::to_string(n))), n);
    }

    placeOn(QGuiApplication::primaryScreen());
}

void Form1::placeOn(const QScreen* screen) {
    const QSize designed(game::kClientWidth, game::kClientHeight);
    if (screen == nullptr) {
        resize(designed);
        return;
    }
    // Until the window is shown the window manager has not said how thick its frame is; the frame
    // the game was laid out with (1280 × 800 outside, 1264 × 762 inside) is kept free for it.
    const QMargins frame(8, 30, 8, 8);
    const QRect available = screen->availableGeometry();
    const QSize room = available.size().shrunkBy(frame);
    // A school laptop's 1366 × 768 has no room for the designed size: the window opens as large
    // as fits, in the game's proportions, so that the whole game is in sight.
    const qreal scale = std::min(
        {1.0, room.width() / qreal(designed.width()), room.height() / qreal(designed.height())});
    const QSize client(int(designed.width() * scale), int(designed.height() * scale));
    resize(client);
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.grownBy(frame), available)
             .topLeft());
}

Form1::~Form1() {
    // The items go with the scene; the game must not outlive what it points to.
    m_game.reset();
}

game::Control* Form1::findControl(std::string_view name) { return item(name); }

ControlItem* Form1::item(std::string_view name) {
    auto it = m_controls.find(game::controlKey(name));
    return it == m_controls.end() ? nullptr : it->second;
}

void Form1::buildControl(const game::ControlSpec& row) {
    ControlItem* control = nullptr;
    switch (row.kind) {
        case game::ControlKind::Picture: {
            auto* picture = new PictureItem(m_stacking, row.width, row.height, row.stretched);
            picture->setPictureSource(
                [this](const QString& name) { return window::picture(name, devicePixelRatioF()); });
            if (!row.picture.empty()) picture->setPicture(row.picture);
            if (row.onClick != nullptr) {
                picture->onClick = [this, handler = row.onClick] { (m_game.get()->*handler)(); };
                picture->setCursor(Qt::PointingHandCursor);
            }
            control = picture;
            break;
        }
        case game::ControlKind::Label: {
            auto* label = new LabelItem(m_stacking, fontFor(row.font), colourFor(row.font));
            label->setCaption(row.caption);
            control = label;
            break;
        }
        case game::ControlKind::RadioButton: {
            // A real radio button that takes the keyboard focus; the two form one exclusive
            // group, so choosing one clears the other and a click on the checked one does nothing.
            auto* button = new QRadioButton;
            button->setObjectName(QString::fromStdString(row.name));
            button->setFixedSize(row.width, row.height);
            button->setChecked(row.checked);
            button->setAttribute(Qt::WA_NoSystemBackground);
            m_radioGroup.addButton(button);
            QGraphicsProxyWidget* proxy = m_scene.addWidget(button);
            proxy->setPos(row.left, row.top);
            proxy->setZValue(kAboveEverything);
            (m_radio1 == nullptr ? m_radio1 : m_radio2) = button;
            button->installEventFilter(&m_radioKeys);
            QObject::connect(button, &QRadioButton::toggled,
                             [this, handler = row.onClick](bool checked) {
                                 if (checked) (m_game.get()->*handler)();
                             });
            return;
        }
    }
    control->setPos(row.left, row.top);
    control->QGraphicsItem::setVisible(row.visible);
    if (row.layer == game::Layer::OverFruit) control->setLayer(kOverFruit);
    if (!row.toolTip.empty()) control->setToolTip(QString::fromStdString(row.toolTip));
    m_scene.addItem(control);
    m_controls[game::controlKey(row.name)] = control;
}

void Form1::bindFruit(PictureItem& fruit, int number) {
    fruit.onPress = [this, number] { m_game->PressFruit(number); };
    fruit.onMove = [this, number](int x, int y) { m_game->MoveFruit(number, x, y); };
    fruit.onRelease = [this, number] { m_game->ReleaseFruit(number); };
    fruit.setCursor(Qt::OpenHandCursor);
}

bool RadioKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // Each radio button lives in a scene item of its own, where the toolkit's arrow-key walk
    // through a group does not reach: the arrows choose the other button here.
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            for (QAbstractButton* button : m_group.buttons()) {
                if (button == watched) continue;
                button->setChecked(true);
                button->setFocus(Qt::TabFocusReason);
                return true;
            }
            return false;
        default:
            return false;
    }
}

QPoint Form1::viewPointOf(QPointF scenePoint) const { return mapFromScene(scenePoint); }

bool Form1::viewportEvent(QEvent* event) {
    const bool handled = QGraphicsView::viewportEvent(event);
    if (event->type() == QEvent::Paint && !m_iconGiven) {
        m_iconGiven = true;
        // Decoding the icon in all its sizes takes longer than the rest of the first frame: the
        // window manager gets it right after that frame, and the child sees the game sooner.
        // The sounds come after that: their module brings the sound server's libraries.
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowIcon(applicationIcon());
                m_sounds.load(Sounds::modulePath());
            },
            Qt::QueuedConnection);
    }
    return handled;
}

void Form1::cue(game::Cue cue) {
    switch (cue) {
        case game::Cue::ProblemScattered:
            // A new problem ends the celebration of the last one at once.
            m_celebration->stop();
            break;
        case game::Cue::Answered:
        case game::Cue::AnsweredWithRemainder: {
            const std::vector<game::Rect> plates = game::filledPlates(*m_game);
            m_celebration->start(
                game::Celebration(plates, QRandomGenerator::global()->generate64()));
            break;
        }
        case game::Cue::MuteToggled: {
            QSettings saved = settings();
            saved.setValue(kMutedKey, m_game->muted);
            break;
        }
        default:
            break;
    }
    if (!m_game->muted) m_sounds.play(cue);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // M switches the sound, as the speaker picture does, wherever the keyboard focus is.
    if (event->key() == Qt::Key_M && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_game->toggleMute();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // 1:1 at the opening size; otherwise the whole scene scales evenly to fit, centred, with the
    // background around it.
    const QSize size = viewport()->size();
    const qreal scale = std::min(size.width() / qreal(game::kClientWidth),
                                 size.height() / qreal(game::kClientHeight));
    const bool oneToOne = size == QSize(game::kClientWidth, game::kClientHeight);
    setTransform(oneToOne ? QTransform() : QTransform::fromScale(scale, scale));
    setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
    setRenderHint(QPainter::Antialiasing, !oneToOne);
}

}  // namespace window
