// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <algorithm>

#include "celebration.h"
#include "hand_hint.h"
#include "sharing.h"
#include "text.h"

namespace game {

// The space after β is a full-width one, written as it is: lupdate misreads \u escapes.
const char* const kVersionText = GAME_TEXT("ぽてりん Ver0.00β　2010.05.22 ぽてりん工房");

namespace {

// A control of `kind` with its upper-left corner at (left, top); the builders below add the rest.
FormRow placed(std::string name, ControlKind kind, int left, int top) {
    FormRow row;
    row.name = std::move(name);
    row.kind = kind;
    row.left = left;
    row.top = top;
    return row;
}

FormRow picture(std::string name, int left, int top, int width, int height, std::string pictureName,
                void (Game::*onClick)() = nullptr) {
    FormRow row = placed(std::move(name), ControlKind::Picture, left, top);
    row.width = width;
    row.height = height;
    row.picture = std::move(pictureName);
    row.onClick = onClick;
    return row;
}

FormRow icon(std::string name, int left, std::string pictureName, void (Game::*onClick)()) {
    // The icon row shows the 80-pixel fruit pictures at half size.
    FormRow row = picture(std::move(name), left, 709, 40, 40, std::move(pictureName), onClick);
    row.stretched = true;
    row.iconRow = true;
    return row;
}

FormRow label(std::string name, int left, int top, FontRole font, std::string caption,
              bool visible = true) {
    // A line of text keeps inside the window's bottom edge: the version line's letters were cut
    // off at 753.
    top = std::min(top, kClientHeight - kEdgeMargin - lineHeight(font));
    FormRow row = placed(std::move(name), ControlKind::Label, left, top);
    row.font = font;
    row.caption = std::move(caption);
    row.visible = visible;
    return row;
}

FormRow speaker() {
    FormRow row = picture("Speaker", 1197, 256, 48, 48, "speaker-on", &Game::toggleMute);
    row.toolTip = GAME_TEXT("おとを けす・だす（M）");
    return row;
}

FormRow radio(std::string name, int top, bool checked, void (Game::*onClick)()) {
    FormRow row = placed(std::move(name), ControlKind::RadioButton, 1199, top);
    row.width = 17;
    row.height = 17;
    row.font = FontRole::Caption;
    row.checked = checked;
    row.onClick = onClick;
    row.layer = Layer::Window;
    return row;
}

void addPlates(std::vector<FormRow>& controls, const PlateGroup& group) {
    for (int k = 1; k <= group.plateCount; ++k) {
        const Offset at = group.platePositions[k - 1];
        FormRow row = picture("sImage" + std::to_string(group.divisor) + std::to_string(k), at.x,
                              at.y, group.width, group.height, platePicture(group.divisor));
        row.stretched = true;
        row.visible = false;
        controls.push_back(std::move(row));
    }
}

std::vector<FormRow> buildForm() {
    std::vector<FormRow> controls;

    // The fruit pool starts lowest, under the plates; the scatter and the judge raise what they
    // move. Its place in the form is of no account until the scatter gives it one.
    for (int n = 1; n <= kFruitCount; ++n) {
        FormRow row = picture("Image" + std::to_string(n), 0, 0, 76, 80, "apple");
        row.stretched = true;
        row.visible = false;
        row.fruit = n;
        controls.push_back(std::move(row));
    }

    for (FormRow& row : std::vector<FormRow>{
             icon("Image65", 1170, "strawberry", &Game::Image65Click),
             icon("Image66", 1032, "pastry", &Game::Image66Click),
             icon("Image67", 986, "apple", &Game::Image67Click),
             icon("Image68", 940, "doughnut", &Game::Image68Click),
             icon("Image69", 1078, "persimmon", &Game::Image69Click),
             icon("Image70", 1124, "riceball", &Game::Image70Click),
             icon("Image71", 1216, "parfait", &Game::Image71Click),
         }) {
        controls.push_back(std::move(row));
    }

    addPlates(controls, *plateGroup(9));

    // The problem-and-answer row: Label2 stays empty and shows; the others wait for a problem.
    for (auto [number, left] : std::vector<std::pair<int, int>>{{2, 16},
                                                                {3, 31},
                                                                {4, 54},
                                                                {5, 87},
                                                                {6, 120},
                                                                {7, 150},
                                                                {8, 190},
                                                                {9, 220},
                                                                {10, 300}}) {
        FormRow row =
            label("Label" + std::to_string(number), left, 11, FontRole::Answer, "", number == 2);
        // The scatter puts fruit over the row's place: the digits stay on top and readable, and
        // take no clicks, so a fruit under them is still pressed through them.
        row.layer = Layer::OverFruit;
        controls.push_back(std::move(row));
    }

    // The check under the answer row, over the fruit as the row is, on a patch that keeps it
    // readable wherever fruit lie.
    FormRow check = label(kCheckLine, 31, 48, FontRole::Check, "", false);
    check.layer = Layer::OverFruit;
    check.backing = Backing::Soft;
    controls.push_back(std::move(check));

    for (int divisor : {8, 7, 6, 5, 4, 3}) addPlates(controls, *plateGroup(divisor));

    // The running totals, one badge per plate: the set-up puts each on its plate's rim.
    for (int plate = 1; plate <= kMaxPlates; ++plate) {
        FormRow badge =
            label(kBadgePrefix + std::to_string(plate), 0, 0, FontRole::Count, "", false);
        badge.width = kBadgeDiameter;
        badge.height = kBadgeDiameter;
        badge.layer = Layer::OverFruit;
        badge.backing = Backing::Badge;
        controls.push_back(std::move(badge));
    }

    for (FormRow& row : std::vector<FormRow>{
             picture("Image72", 1105, 8, 73, 73, "easy", &Game::Image72Click),
             picture("Image73", 1105, 87, 73, 73, "normal", &Game::Image73Click),
             picture("Image74", 1105, 166, 73, 73, "hard", &Game::Image74Click),
             //: The remainder choice's heading; 8 letters reach the window's edge.
             label("Label11", 1199, 166, FontRole::Caption, GAME_TEXT("あまり")),
             //: The remainder choice's first answer, "without"; 5 letters fit.
             label("Label12", 1217, 188, FontRole::Caption, GAME_TEXT("なし")),
             //: The remainder choice's second answer, "with"; 5 letters fit.
             label("Label13", 1217, 210, FontRole::Caption, GAME_TEXT("あり")),
             icon("Image75", 893, "sandwich", &Game::Image75Click),
             label("Label14", 998, 753, FontRole::Version, kVersionText),
             picture("Image76", 1184, 15, 73, 30, "blank"),
             picture("Image78", 1184, 51, 73, 30, "blank"),
             picture("Image77", 1184, 94, 73, 30, "equation-shown", &Game::Image77Click),
             picture("Image79", 1184, 130, 73, 30, "equation-hidden", &Game::Image79Click),
             icon("Image80", 848, "", nullptr),
             // The sound switch: in the column, below the remainder choice and above the reach of
             // every plate (the highest stand at 305), right of the fruit band (up to 1110); low
             // enough that the radio buttons' column above it holds two fingertips on a phone.
             speaker(),
             // The window's own controls lie over every picture and label.
             radio("RadioButton1", 187, true, &Game::RadioButton1Click),
             radio("RadioButton2", 210, false, &Game::RadioButton2Click),
         }) {
        controls.push_back(std::move(row));
    }
    return controls;
}

std::vector<PictureRow> buildPictures() {
    std::vector<PictureRow> list;
    for (const char* fruit : {"strawberry", "pastry", "apple", "doughnut", "persimmon", "riceball",
                              "parfait", "sandwich"}) {
        list.push_back({fruit, kFruitSize, kFruitSize, true});
    }
    for (const PlateGroup& group : PlateLayout) {
        list.push_back(
            {platePicture(group.divisor), group.pictureWidth, group.pictureHeight, true});
    }
    for (const char* face : {"easy", "normal", "hard"}) list.push_back({face, 73, 73, false});
    //: On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn
    //: smaller.
    list.push_back({"equation-shown", 73, 30, false, GAME_TEXT("式あり")});
    //: The same, on the face that hides the row.
    list.push_back({"equation-hidden", 73, 30, false, GAME_TEXT("式なし")});
    list.push_back({"blank", 73, 30, true});
    list.push_back({"speaker-on", 48, 48, true});
    list.push_back({"speaker-off", 48, 48, true});
    list.push_back({pictureOf(SparkPicture::Star), 40, 40, true});
    list.push_back({pictureOf(SparkPicture::Dot), 24, 24, true});
    list.push_back({kHandPicture, HandHint::kHandWidth, HandHint::kHandHeight, true});
    list.push_back({kTurnPicture, kTurnPictureSize, kTurnPictureSize, true});
    return list;
}

}  // namespace

ClientSize openingSize(int roomWidth, int roomHeight) {
    const double scale =
        std::min({1.0, roomWidth / double(kClientWidth), roomHeight / double(kClientHeight)});
    return {int(kClientWidth * scale), int(kClientHeight * scale)};
}

const TextStyle& textStyle(FontRole role) {
    // The digits must come from the same face as the kana: the Japanese faces stand in the list
    // itself, not only in the system's per-glyph fallback. Tahoma is proportional, and so is its
    // stand-in, which keeps "あまり" clear of the remainder 80 pixels to its right (the
    // fixed-width Gothic runs into it).
    static const std::vector<std::string> gothic = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic",
                                                    "IPAPGothic", "Noto Sans CJK JP"};
    static const std::vector<std::string> tahoma = {"Tahoma", "IPAPGothic", "IPAGothic",
                                                    "Noto Sans CJK JP"};
    static const TextStyle window{12, gothic, false, {0, 0, 128}};
    static const TextStyle answer{29, tahoma, true, {255, 255, 255}};
    static const TextStyle caption{16, gothic, false, {255, 255, 255}};
    static const TextStyle version{11, gothic, false, {255, 255, 0}};
    static const TextStyle check{22, tahoma, true, {255, 255, 255}};
    static const TextStyle count{20, tahoma, true, kBackground};
    switch (role) {
        case FontRole::Answer:
            return answer;
        case FontRole::Caption:
            return caption;
        case FontRole::Version:
            return version;
        case FontRole::Check:
            return check;
        case FontRole::Count:
            return count;
        case FontRole::Window:
            break;
    }
    return window;
}

int lineHeight(FontRole role) { return textStyle(role).pixelSize + 1; }

int leftInside(const FormRow& row, int width) {
    if (row.kind != ControlKind::Label) return row.left;
    return std::min(row.left, kClientWidth - kEdgeMargin - width);
}

const std::vector<FormRow>& formControls() {
    static const std::vector<FormRow> controls = buildForm();
    return controls;
}

const std::vector<PictureRow>& pictures() {
    static const std::vector<PictureRow> list = buildPictures();
    return list;
}

const std::vector<AppIconRow>& appIcons() {
    // The small sizes come from a simpler, bolder drawing that still reads at 16 pixels; a browser
    // tab shows 32, a phone's home screen 180 and an installed app 192 and 512.
    static const std::vector<AppIconRow> list = {
        {16, "tart-small", true, false}, {24, "tart-small", true, false},
        {32, "tart-small", true, true},  {48, "tart", true, false},
        {64, "tart", true, true},        {128, "tart", true, false},
        {180, "tart", false, true},      {192, "tart", false, true},
        {512, "tart", false, true},
    };
    return list;
}

}  // namespace game
