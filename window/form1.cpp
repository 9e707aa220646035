// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QCursor>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <cmath>
#include <cstdio>
#include <optional>

#include "language.h"
#include "pictures.h"
#include "screen_reader.h"

namespace window {

const QColor Form1::kBackground = colour(game::kBackground);

namespace {

// The child's choice kept between runs in the user's file, beside the grown-up's settings.
const QString kMutedKey = QStringLiteral("sound/muted");
// Whether this device has shown a problem: the hand shows how to play on its first. It is no
// child's data, and is kept with the mute.
const QString kProblemShownKey = QStringLiteral("hand/problemShown");

// The counting ring is redrawn this often while a hold lasts, and the hand while it shows.
constexpr int kHoldFrameMs = 16;
// While no hand shows, the clock is looked at this often for the next showing.
constexpr int kHandWaitMs = 200;

std::optional<game::Key> gameKey(const QKeyEvent& event);

}  // namespace

Form1::Form1(game::RandomSource& random, QWidget* parent) : QGraphicsView(parent) {
    setWindowTitle(shown(game::kVersionText));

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

    for (const game::FormRow& row : game::formControls()) buildControl(row);
    m_celebration = new CelebrationItem([this](game::SparkPicture spark) {
        return window::picture(QLatin1String(game::pictureOf(spark)), devicePixelRatioF());
    });
    // Over every fruit and under the equation row.
    m_celebration->setZValue(kOverFruit - 1);
    m_scene.addItem(m_celebration);
    // The hand over everything: it shows only while the child does nothing.
    m_handItem = new HandItem;
    m_handItem->setZValue(kAboveEverything + 4);
    m_scene.addItem(m_handItem);

    m_game = std::make_unique<game::Game>(*this, random);
    const game::AnswerWords words = answerWords();
    m_game->setAnswerWords(words, answerRowWidths(words));
    m_game->FormCreate();
    {
        const QSettings kept = userSettings();
        m_game->setMuted(kept.value(kMutedKey, false).toBool());
        m_problemShown = kept.value(kProblemShownKey, false).toBool();
    }
    m_game->setCueListener(this);
    m_pointer = std::make_unique<game::Pointer>(*m_game, *this);
    m_keyboard = std::make_unique<game::Keyboard>(*m_game, *this, *m_pointer);
    // The recorder sees every release before the keyboard does.
    m_recorder = std::make_unique<game::ProblemRecorder>(*m_game, m_keyboard.get());
    m_pointer->setListener(m_recorder.get());
    m_door = std::make_unique<game::GrownUpsDoor>(*this);
    m_started.start();
    m_clock = [this] { return m_started.nsecsElapsed() / 1e6; };
    m_inputClock = m_clock;
    m_keyboardTimer.setInterval(game::Keyboard::kTickEveryMs);
    connect(&m_keyboardTimer, &QTimer::timeout, this, &Form1::keyboardTick);
    m_keyboardTimer.start();
    m_glideTimer.setTimerType(Qt::PreciseTimer);
    m_glideTimer.setInterval(16);
    connect(&m_glideTimer, &QTimer::timeout, this, &Form1::glideTick);
    m_holdTimer.setInterval(kHoldFrameMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &Form1::holdTick);
    connect(&m_handTimer, &QTimer::timeout, this, &Form1::handTick);
    // The lifted fruit and the ring lie over everything, the radio buttons too.
    m_lift = new LiftItem;
    m_lift->setZValue(kAboveEverything + 1);
    m_scene.addItem(m_lift);
    m_ring = new RingItem;
    m_ring->setZValue(kAboveEverything + 2);
    m_scene.addItem(m_ring);
    // The child's button with the controls; the chooser over everything but the hand.
    m_childButton = new ChildButtonItem;
    m_childButton->setZValue(kAboveEverything);
    m_scene.addItem(m_childButton);
    m_chooser = new ChooserItem;
    m_chooser->setZValue(kAboveEverything + 3);
    m_scene.addItem(m_chooser);
    m_holdRing = new HoldRingItem;
    m_holdRing->setZValue(kAboveEverything + 3);
    m_scene.addItem(m_holdRing);
    m_accessibility = std::make_unique<Accessibility>(*this);

    // Every target a finger needs stays at least 24 screen pixels wide down to this size.
    setMinimumSize(game::kLeastClientSize.width, game::kLeastClientSize.height);
    // Sized now for the screen it will most likely open on, and placed as it opens.
    placeOn(QGuiApplication::primaryScreen(), false);
}

void Form1::showEvent(QShowEvent* event) {
    // Opened on the screen the pointer is on, where the child started the program, which may not
    // be the primary one, and sized for it.
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        const QScreen* pointed = QGuiApplication::screenAt(QCursor::pos());
        placeOn(pointed != nullptr ? pointed : screen(), true);
        // The keys play at once, without a click into the window first.
        setFocus(Qt::ActiveWindowFocusReason);
        activateWindow();
    }
    QGraphicsView::showEvent(event);
}

void Form1::placeOn(const QScreen* screen, bool place) {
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
    const game::ClientSize opening = game::openingSize(room.width(), room.height());
    const QSize client(opening.width, opening.height);
    resize(client);
    if (!place) return;
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.grownBy(frame), available)
             .topLeft());
}

Form1::~Form1() {
    // The items go with the scene; the game must not outlive what it points to, nor the readers'
    // view of both.
    delete m_page;
    m_accessibility.reset();
    m_door.reset();
    m_pointer->setListener(m_keyboard.get());
    m_recorder.reset();
    m_keyboard.reset();
    m_pointer.reset();
    m_game.reset();
}

game::Control* Form1::findControl(std::string_view name) {
    if (ControlItem* control = item(name)) return control;
    auto it = m_radios.find(game::controlKey(name));
    return it == m_radios.end() ? nullptr : it->second.get();
}

ControlItem* Form1::item(std::string_view name) {
    auto it = m_controls.find(game::controlKey(name));
    return it == m_controls.end() ? nullptr : it->second;
}

void Form1::buildControl(const game::FormRow& row) {
    ControlItem* control = nullptr;
    switch (row.kind) {
        case game::ControlKind::Picture: {
            auto* picture = new PictureItem(m_stacking, row.width, row.height, row.stretched);
            picture->setDevicePixelRatio(devicePixelRatioF());
            picture->setPicture(row.picture);
            if (row.fruit != 0) picture->setCursor(Qt::OpenHandCursor);
            if (row.onClick != nullptr) picture->setCursor(Qt::PointingHandCursor);
            control = picture;
            break;
        }
        case game::ControlKind::Label: {
            auto* label = new LabelItem(m_stacking, fontFor(row.font), colourFor(row.font),
                                        row.backing, QSize(row.width, row.height));
            label->setCaption(shown(row.caption).toStdString());
            if (row.name == "Label7" || row.name == "Label9") label->centreText();
            control = label;
            break;
        }
        case game::ControlKind::RadioButton: {
            // A real radio button that takes the keyboard focus; the two form one exclusive
            // group, so checking one clears the other. The pointer's rules decide the clicks.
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
            m_radios[game::controlKey(row.name)] = std::make_unique<RadioControl>(*button, *proxy);
            return;
        }
    }
    control->setPos(game::leftInside(row, control->width()), row.top);
    control->QGraphicsItem::setVisible(row.visible);
    if (row.layer == game::Layer::OverFruit) control->setLayer(kOverFruit);
    if (!row.toolTip.empty()) control->setToolTip(shown(row.toolTip));
    m_scene.addItem(control);
    m_controls[game::controlKey(row.name)] = control;
}

bool RadioKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // The button has the focus, whoever gave it: the keyboard rules start from it.
    for (auto& [key, radio] : m_form.m_radios) {
        if (&radio->button() == watched) m_form.m_pointer->focus(radio.get());
    }
    return m_form.keyPressed(static_cast<QKeyEvent&>(*event));
}

QString Form1::recordPath() const {
    return m_recordPath.isEmpty() ? RecordStore::defaultPath() : m_recordPath;
}

RecordStore& Form1::record() {
    if (m_record == nullptr) m_record = std::make_unique<RecordStore>(recordPath());
    return *m_record;
}

void Form1::keepProblem(game::ProblemRow row) {
    record();
    row.child = m_chosenChild;
    row.endedAt = RecordStore::endedAtNow();
    if (m_record->isOpen() && m_record->add(std::move(row))) return;
    // The child plays on, and the next problem is tried again (a full disk may have room by
    // then); a grown-up who looks finds why once, not after every problem.
    if (m_recordFaultSaid) return;
    m_recordFaultSaid = true;
    std::fprintf(
        stderr, "ぽてりん: no record (%s)\n",
        m_record->isOpen() ? "a problem could not be written" : qPrintable(m_record->error()));
}

void Form1::point(const QMouseEvent& event) {
    // Whole scene pixels, whatever the view's scale: the game behaves the same at any size. An
    // event may say anything (a synthesised one, a screen far to the left), so the numbers are
    // held within the rules' limit before each conversion to int.
    const QPointF position(game::pointerCoordinate(event.position().x()),
                           game::pointerCoordinate(event.position().y()));
    const QPointF at = mapToScene(position.toPoint());
    const int x = static_cast<int>(std::floor(game::pointerCoordinate(at.x())));
    const int y = static_cast<int>(std::floor(game::pointerCoordinate(at.y())));
    game::PointerButton button = game::PointerButton::Left;
    switch (event.button()) {
        case Qt::LeftButton:
            break;
        case Qt::RightButton:
            button = game::PointerButton::Right;
            break;
        case Qt::MiddleButton:
            button = game::PointerButton::Middle;
            break;
        default:
            // The back and forward buttons and the rest: a mouse that has them plays without.
            if (event.type() != QEvent::MouseMove) return;
    }
    if (doorTakes(event.type(), button, x, y)) return;
    if (button == game::PointerButton::Left && chooserTakes(event.type(), x, y)) return;
    if (m_chooser->isVisible()) return;
    m_recorder->inputIs(event.deviceType() == QInputDevice::DeviceType::TouchScreen
                            ? game::PlacedBy::Touch
                            : game::PlacedBy::Mouse);
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            m_keyboard->pointerUsed();
            m_pointer->press(x, y, button, m_inputClock());
            showKeyboard();
            // One switch scanning by itself: the press may have been the switch on the button.
            heedChooserWord();
            break;
        case QEvent::MouseButtonDblClick:
            m_keyboard->pointerUsed();
            m_pointer->doublePress(x, y, button, m_inputClock());
            showKeyboard();
            break;
        case QEvent::MouseButtonRelease:
            m_pointer->release(x, y, button, m_inputClock());
            // A tap lifts or puts down a fruit at its release.
            showKeyboard();
            break;
        default:
            m_pointer->move(x, y);
            break;
    }
}

bool Form1::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Before the view's own handling, which would move Qt's focus with the Tab key and
            // hand the keys to a focused radio button.
            if (keyPressed(static_cast<QKeyEvent&>(*event))) return true;
            break;
        case QEvent::KeyRelease: {
            // Enter or Space let go ends a hold on the version line; the system's repeats of a
            // held key come as releases too, and end nothing.
            const auto& key = static_cast<QKeyEvent&>(*event);
            const std::optional<game::Key> released = gameKey(key);
            if (!key.isAutoRepeat() && m_door != nullptr &&
                (released == game::Key::Enter || released == game::Key::Space)) {
                m_door->release();
                holdTick();
            }
            break;
        }
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
        case QEvent::Hide:
            // The release may now go to another window: the grab ends here.
            if (m_pointer != nullptr) m_pointer->cancel();
            if (m_door != nullptr) {
                m_door->cancel();
                m_pressOnDoor = false;
                holdTick();
            }
            break;
        default:
            break;
    }
    return QGraphicsView::event(event);
}

QPoint Form1::viewPointOf(QPointF scenePoint) const { return mapFromScene(scenePoint); }

bool Form1::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel:
            handActed();
            break;
        // Every click and drag is the game's pointer rules' to decide, the radio buttons' too:
        // the scene and its items take none. A press ends the hand, and still does what it does.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            handActed();
            point(static_cast<QMouseEvent&>(*event));
            return true;
        case QEvent::MouseButtonRelease:
            point(static_cast<QMouseEvent&>(*event));
            return true;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent&>(*event).buttons() != Qt::NoButton) handActed();
            point(static_cast<QMouseEvent&>(*event));
            // The scene still hears the moves, for the cursor over what lies under the pointer.
            break;
        default:
            break;
    }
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
                showChildButton();
            },
            Qt::QueuedConnection);
    }
    return handled;
}

void Form1::cue(game::Cue cue) {
    // The answer is kept before its celebration starts: a program closed during the stars has
    // the problem already.
    if (std::optional<game::ProblemRow> row = m_recorder->cue(cue, m_inputClock())) {
        keepProblem(std::move(*row));
    }
    if (m_accessibility != nullptr) m_accessibility->cue(cue);
    switch (cue) {
        case game::Cue::ProblemScattered:
        case game::Cue::Answered:
        case game::Cue::AnsweredWithRemainder:
            showChildButton();
            break;
        default:
            break;
    }
    switch (cue) {
        case game::Cue::ProblemScattered: {
            // A new problem ends the celebration of the last one at once, and a glide.
            m_celebration->stop();
            if (m_gliding != nullptr) {
                m_gliding->setTransform(QTransform());
                m_gliding = nullptr;
            }
            const bool firstOfDevice = !m_problemShown;
            if (firstOfDevice) {
                m_problemShown = true;
                QSettings saved = userSettings();
                saved.setValue(kProblemShownKey, true);
            }
            m_hint.problemStarted(m_clock(), firstOfDevice);
            handTick();
            break;
        }
        case game::Cue::Answered:
        case game::Cue::AnsweredWithRemainder: {
            m_hint.answered();
            handTick();
            const std::vector<game::Rect> plates = game::filledPlates(*m_game);
            // Less motion: a calm glow round the full plates instead of the stars.
            m_celebration->setCalmPlates(
                m_game->settings().reduceMotion ? plates : std::vector<game::Rect>{});
            m_celebration->start(
                game::Celebration(plates, QRandomGenerator::global()->generate64()),
                cue == game::Cue::AnsweredWithRemainder, [this] { return answerParts(); });
            break;
        }
        case game::Cue::FruitGlidesBack: {
            if (m_gliding != nullptr) m_gliding->setTransform(QTransform());
            m_glide = m_game->glide();
            m_gliding = item("Image" + std::to_string(m_glide.fruit));
            m_glideStarted = m_clock();
            glideTick();
            if (m_gliding != nullptr) m_glideTimer.start();
            break;
        }
        case game::Cue::MuteToggled: {
            QSettings saved = userSettings();
            saved.setValue(kMutedKey, m_game->muted);
            break;
        }
        default:
            break;
    }
    if (!m_game->muted) m_sounds.play(cue);
}

namespace {

std::optional<game::Key> gameKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    if (game::isShortcut(held & Qt::ControlModifier, held & Qt::AltModifier,
                         held & Qt::MetaModifier)) {
        return {};
    }
    for (const GameKey& row : kGameKeys) {
        if (event.key() == row.qt) return row.key;
    }
    return {};
}

}  // namespace

bool Form1::keyPressed(const QKeyEvent& event) {
    handActed();
    const std::optional<game::Key> key = gameKey(event);
    if (!key) return false;
    if (m_page != nullptr) {
        // Tab went round the page and out of it: the game under the page hears no key.
        m_page->setFocus(Qt::TabFocusReason);
        return true;
    }
    if ((*key == game::Key::Enter || *key == game::Key::Space) &&
        m_keyboard->ring() == &m_door->versionLine()) {
        // Held, not pressed: the hold begins with the first press, not the system's repeats.
        if (!event.isAutoRepeat()) {
            m_door->keyDown(m_clock());
            holdTick();
        }
        return true;
    }
    const bool shift =
        event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier) != 0;
    m_recorder->inputIs(game::PlacedBy::Keys);
    // Under the chooser the game hears no key: the keyboard's rules give the keys to its cells.
    m_keyboard->press(*key, shift, event.isAutoRepeat(), m_inputClock());
    showKeyboard();
    heedChooserWord();
    return true;
}

void Form1::keyboardTick() {
    if (m_keyboard->tick(m_inputClock())) showKeyboard();
}

void Form1::heedChooserWord() {
    const std::optional<game::Keyboard::ChooserWord> word = m_keyboard->takeChooserWord();
    if (!word) return;
    switch (word->kind) {
        case game::Keyboard::ChooserWord::Kind::Open:
            if (m_childButton->isVisible()) openChooser();
            break;
        case game::Keyboard::ChooserWord::Kind::Choose:
            chooseFace(word->cell);
            break;
        case game::Keyboard::ChooserWord::Kind::Close:
            closeChooser();
            break;
    }
}

void Form1::glideTick() {
    if (m_gliding == nullptr) {
        m_glideTimer.stop();
        return;
    }
    // The fruit already stands where it goes; it is drawn shifted back along the way it came.
    const double ms = m_clock() - m_glideStarted;
    const game::GlidePoint at = game::glideAt(m_glide, ms, m_game->settings().reduceMotion);
    m_gliding->setTransform(
        QTransform::fromTranslate(at.left - m_glide.toLeft, at.top - m_glide.toTop));
    if (ms >= game::kGlideMs || m_game->settings().reduceMotion) {
        m_gliding->setTransform(QTransform());
        m_gliding = nullptr;
        m_glideTimer.stop();
    }
}

void Form1::showKeyboard() {
    const game::Keyboard::Lift lift = m_keyboard->lifted();
    ControlItem* lifted = lift.fruit != 0 ? item("Image" + std::to_string(lift.fruit)) : nullptr;
    if (m_liftedFrom != lifted) {
        // Where a lifted fruit lay it shows faintly, so that the child sees where Escape puts it.
        if (m_liftedFrom != nullptr) m_liftedFrom->setOpacity(1.0);
        if (lifted != nullptr) lifted->setOpacity(game::kLook.fadedOpacity);
        m_liftedFrom = lifted;
    }
    if (lifted != nullptr) {
        m_lift->lift(static_cast<PictureItem*>(lifted)->picture(),
                     {double(lift.left), double(lift.top), double(lifted->width()),
                      double(lifted->height())});
    } else {
        m_lift->setVisible(false);
    }
    if (m_accessibility != nullptr) m_accessibility->focusMoved(m_keyboard->ring());
    // A caption's label is as wide as the window's font draws it.
    const std::optional<game::RingPlace> ring = game::ringPlace(
        *m_keyboard, *this, [](const game::Control& caption) { return caption.width(); });
    // On the chooser's cells the ring lies over the chooser.
    m_ring->setZValue(kAboveEverything + (m_chooser->isVisible() ? 3.5 : 2));
    if (ring) {
        m_ring->around(ring->area, ring->tight);
    } else {
        m_ring->setVisible(false);
    }
}

void Form1::showChildButton() {
    // A record not yet made knows no child: the start screen stays as it always was, and no file
    // is made for a child who never plays.
    if (m_record == nullptr && !QFile::exists(recordPath())) return;
    if (record().isOpen()) {
        m_children = record().children();
        m_chosenChild = record().chosenChild();
    }
    const bool shows = !m_children.empty() && !m_recorder->inPlay();
    if (!shows) closeChooser();
    std::vector<ChildFace> faces = childFaces(m_children, devicePixelRatioF());
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].name == m_chosenChild) chosen = i + 1;
    }
    m_childButton->show(faces[chosen]);
    m_childButton->setVisible(shows);
    m_keyboard->setChildButtonShown(shows);
    showKeyboard();
    if (m_chooser->isVisible()) m_chooser->show(std::move(faces), static_cast<int>(chosen));
}

void Form1::openChooser() {
    std::vector<ChildFace> faces = childFaces(m_children, devicePixelRatioF());
    int chosen = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].name == m_chosenChild) chosen = static_cast<int>(i) + 1;
    }
    const int cells = static_cast<int>(faces.size());
    m_chooser->show(std::move(faces), chosen);
    m_chooser->setVisible(true);
    // The press that opened it, a switch's too, is over for the game: its release comes to the
    // chooser, and the scanning goes on.
    m_pointer->cancel();
    // The keyboard's ring goes through the cells; a lifted fruit waits under the chooser.
    m_keyboard->chooserOpened(cells, chosen);
    showKeyboard();
}

void Form1::closeChooser() {
    m_chooser->setVisible(false);
    m_keyboard->chooserClosed();
    showKeyboard();
}

void Form1::chooseFace(int face) {
    if (face < 0 || face > static_cast<int>(m_children.size())) return;
    const std::string name =
        face == 0 ? std::string() : m_children[static_cast<std::size_t>(face - 1)].name;
    if (record().chooseChild(name)) m_chosenChild = name;
    closeChooser();
    showChildButton();
}

bool Form1::chooserTakes(QEvent::Type type, int x, int y) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_chooser->isVisible() && m_game->settings().scan == game::Scanning::Auto) {
                // One switch scanning by itself: a press anywhere chooses the cell with the ring.
                m_keyboard->pointerPressed(x, y, game::PointerButton::Left, m_inputClock());
                heedChooserWord();
                m_pressOnChooser = true;
                return true;
            }
            if (m_chooser->isVisible()) {
                // A cell chooses; a press beside the panel closes the chooser as it was.
                m_keyboard->pointerUsed();
                const int face = m_chooser->faceAt(x, y);
                if (face >= 0) {
                    chooseFace(face);
                } else if (!QRectF(game::kChooserPanel.left, game::kChooserPanel.top,
                                   game::kChooserPanel.width, game::kChooserPanel.height)
                                .contains(x, y)) {
                    closeChooser();
                }
                m_pressOnChooser = true;
                return true;
            }
            if (m_childButton->isVisible() &&
                m_childButton->sceneBoundingRect().contains(QPointF(x, y))) {
                // The ring waits under the chooser until a key brings it.
                m_keyboard->pointerTakenElsewhere();
                openChooser();
                m_pressOnChooser = true;
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (!m_pressOnChooser) return m_chooser->isVisible();
            m_pressOnChooser = false;
            return true;
        default:
            return m_pressOnChooser || m_chooser->isVisible();
    }
}

bool Form1::doorTakes(QEvent::Type type, game::PointerButton button, int x, int y) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Another button pressed during the hold is nobody's either.
            if (m_pressOnDoor) return true;
            if (button != game::PointerButton::Left || !m_door->press(x, y, m_clock())) {
                return false;
            }
            // Any press hides the keyboard's ring and puts a lifted fruit back; the game's pointer
            // never hears of this one.
            m_keyboard->pointerTakenElsewhere();
            showKeyboard();
            m_pressOnDoor = true;
            break;
        case QEvent::MouseButtonRelease:
            if (!m_pressOnDoor) return false;
            m_door->release();
            if (button == game::PointerButton::Left) m_pressOnDoor = false;
            break;
        default:
            if (!m_pressOnDoor) return false;
            m_door->move(x, y);
            break;
    }
    holdTick();
    return true;
}

void Form1::holdTick() {
    const double now = m_clock();
    if (m_door->tick(now)) openGrownUpsPage();
    const std::optional<double> progress = m_door->progress(now);
    if (progress) {
        m_holdRing->show(m_door->ring(), *progress);
        if (!m_holdTimer.isActive()) m_holdTimer.start();
    } else {
        m_holdRing->setVisible(false);
        m_holdTimer.stop();
    }
}

void Form1::handActed() {
    m_hint.childActed(m_clock());
    // Only a hand on the screen needs taking away now; the timer finds the rest.
    if (m_handItem->isVisible()) handTick();
}

void Form1::handTick() {
    const std::optional<game::HandFrame> frame =
        m_hint.frame(m_clock(), *m_game, m_game->settings().reduceMotion);
    if (frame) {
        const auto* fruit =
            static_cast<const PictureItem*>(item("Image" + std::to_string(frame->fruit)));
        static const QPixmap none;
        m_handItem->show(frame, fruit != nullptr ? fruit->picture() : none,
                         window::picture(QLatin1String(game::kHandPicture), devicePixelRatioF()));
    } else {
        m_handItem->show(std::nullopt, {}, {});
    }
    if (!m_hint.active()) {
        m_handTimer.stop();
        return;
    }
    const int interval = frame ? kHoldFrameMs : kHandWaitMs;
    if (!m_handTimer.isActive() || m_handTimer.interval() != interval) m_handTimer.start(interval);
}

CelebrationItem::AnswerParts Form1::answerParts() {
    const auto digit = [this](const char* name) {
        const ControlItem* label = item(name);
        return label->isVisible() && !label->caption().empty() ? label->sceneBoundingRect()
                                                               : QRectF();
    };
    CelebrationItem::AnswerParts parts;
    parts.quotient.digit = digit("Label8");
    for (const game::Rect& plate : game::filledPlates(*m_game)) {
        parts.quotient.counted.emplace_back(plate.left, plate.top, plate.width, plate.height);
    }
    parts.remainder.digit = digit("Label10");
    for (int n = 1; n <= m_game->kosuu && n <= game::kFruitCount; ++n) {
        if (game::isFree(*m_game, n)) {
            parts.remainder.counted.push_back(
                item("Image" + std::to_string(n))->sceneBoundingRect());
        }
    }
    return parts;
}

void Form1::useSettings(SettingsLayers layers) {
    m_layers = std::move(layers);
    m_game->setSettings(m_layers.settings);
    showKeyboard();
}

void Form1::openGrownUpsPage() {
    if (m_page != nullptr) return;
    // The hold has done its work: the ring goes, the key's release goes to the page, and the
    // pointer's release, should it still come here, finds nothing held.
    m_door->cancel();
    m_pressOnDoor = false;
    m_pointer->cancel();
    m_layers.settings = m_game->settings();
    m_page = new GrownUpsPage(
        m_layers,
        [this](const game::Settings& settings, std::string_view key) {
            m_game->setSettings(settings);
            m_layers.settings = settings;
            QSettings user = userSettings();
            saveSetting(user, settings, key);
            showKeyboard();
        },
        [this] { closeGrownUpsPage(); }, this, record().isOpen() ? &record() : nullptr,
        [this] { showChildButton(); });
    m_page->setGeometry(rect());
    m_page->show();
    m_page->raise();
    m_page->setFocus(Qt::OtherFocusReason);
    holdTick();
}

void Form1::closeGrownUpsPage() {
    if (m_page == nullptr) return;
    m_page->hide();
    m_page->deleteLater();
    m_page = nullptr;
    showChildButton();
    setFocus(Qt::OtherFocusReason);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (m_page != nullptr) m_page->setGeometry(rect());
    // 1:1 at the opening size; otherwise the whole scene scales evenly to fit, centred, with the
    // background around it.
    const QSize size = viewport()->size();
    const qreal scale = std::min(size.width() / qreal(game::kClientWidth),
                                 size.height() / qreal(game::kClientHeight));
    const bool oneToOne = size == QSize(game::kClientWidth, game::kClientHeight);
    setTransform(oneToOne ? QTransform() : QTransform::fromScale(scale, scale));
    // A tap's slop and a fingertip's target are logical pixels of the screen, whatever the scale.
    if (m_pointer != nullptr && scale > 0) m_pointer->setPixelScale(oneToOne ? 1.0 : 1.0 / scale);
    setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
    setRenderHint(QPainter::Antialiasing, !oneToOne);
}

}  // namespace window
