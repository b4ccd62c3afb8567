// The Line Settings dialog and its sample combos: texts, entries, round trips
// of every choice, and values from project files that the combos do not offer.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "app/core/string_resources.h"
#include "app/ui/chart/chart_drawing.h"
#include "app/ui/chart_pane/color_button.h"
#include "app/ui/chart_pane/line_style_dialog.h"

namespace halvo::ui {
namespace {

// The colour defaults to blue and antialiasing is switched off, so later checks can see that the
// dialog leaves antialiasing as it was.
std::shared_ptr<core::CNode> nodeWithLook(std::uint32_t bits, core::COLORREF color = core::RGB(0, 0, 255))
{
    auto node = std::make_shared<core::CNode>();
    node->lineParams().setBitsDescriptionStyles(bits);
    node->lineParams().setColor(color);
    node->lineParams().setAntialias(false);
    return node;
}

// Finds the button by its object name "ok" and clicks it, which accepts the dialog.
void pressOk(CLineStyleSettingDialog& dialog)
{
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
}

// Collects the non-empty label texts in the order `findChildren` returns them; the expected lists
// depend on that order.
QStringList labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

TEST(LineStyleDialog, TextsInBothLanguages)
{
    // 0x00000200 sets thickness 2, with style and marker 0.
    auto node = nodeWithLook(0x00000200);
    {
        CLineStyleSettingDialog dialog(node);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Line Settings"));
        EXPECT_EQ(labelTexts(dialog), (QStringList{"Line width: ", "Line color: ", "Line style: ", "Marker: "}));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->text(), QStringLiteral("Cancel"));
    }
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    {
        CLineStyleSettingDialog dialog(node);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Настройка отображения элемента"));
        // The Russian style label has no trailing space, unlike the others; the test pins it as it
        // is.
        EXPECT_EQ(labelTexts(dialog), (QStringList{QStringLiteral("Толщина линии: "), QStringLiteral("Цвет линии: "),
                                                  QStringLiteral("Стиль линии:"), QStringLiteral("Тип маркера: ")}));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->text(), QStringLiteral("Отмена"));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("ok"))->text(), QStringLiteral("OK"));
        // The colour button's menu carries an action named "otherColor" whose text follows the
        // language.
        const QAction* other = dialog.colorButton()->menu()->findChild<QAction*>(QStringLiteral("otherColor"));
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->text(), QStringLiteral("Другой..."));
    }
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
}

TEST(LineStyleDialog, OpensOnTheNodesLookAndEveryEntryRoundTrips)
{
    // Marker 6, thickness 3, style 4.
    auto node = nodeWithLook(6u * 65536u + 3u * 256u + 4u);
    {
        CLineStyleSettingDialog dialog(node);
        EXPECT_EQ(dialog.thicknessCombo()->count(), 5);
        EXPECT_EQ(dialog.styleCombo()->count(), 5);
        EXPECT_EQ(dialog.markerCombo()->count(), 8);
        // Thickness 3 shows as index 2 because thickness entries start at 1; style and marker
        // indices equal their values.
        EXPECT_EQ(dialog.thicknessCombo()->currentIndex(), 2);
        EXPECT_EQ(dialog.styleCombo()->currentIndex(), 4);
        EXPECT_EQ(dialog.markerCombo()->currentIndex(), 6);
    }
    const struct {
        // Each row pairs a combo getter with the pen field it writes. `offset` is what is added to
        // the entry index to get the stored value.
        Controls::CLineStyleComboBox* (CLineStyleSettingDialog::*combo)() const;
        unsigned (core::Helper::CItemLineParam::*field)() const;
        int entries;
        unsigned offset;
    } combos[] = {
        {&CLineStyleSettingDialog::thicknessCombo, &core::Helper::CItemLineParam::thickness, 5, 1},
        {&CLineStyleSettingDialog::styleCombo, &core::Helper::CItemLineParam::style, 5, 0},
        {&CLineStyleSettingDialog::markerCombo, &core::Helper::CItemLineParam::marker, 8, 0},
    };
    for (const auto& c : combos) {
        for (int entry = 0; entry < c.entries; ++entry) {
            // Every entry gets a fresh dialog on the same node, so each one opens on the look the
            // previous OK left behind.
            CLineStyleSettingDialog dialog(node);
            (dialog.*c.combo)()->setCurrentIndex(entry);
            pressOk(dialog);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            // For example, thickness entry 4 with offset 1 must store thickness 5.
            EXPECT_EQ((node->pen().*c.field)(), static_cast<unsigned>(entry) + c.offset) << "entry " << entry;
        }
    }
    EXPECT_FALSE(node->pen().isAntialias());  // kept as it was
}

TEST(LineStyleDialog, ValuesTheCombosDoNotOfferAreKeptOnOk)
{
    // Thickness 0 and 6 and style 7, as project files may carry them.
    for (std::uint32_t bits : {0x00020007u, 0x00030600u, 0x00010000u}) {
        auto node = nodeWithLook(bits);
        CLineStyleSettingDialog dialog(node);
        pressOk(dialog);
        EXPECT_EQ(node->pen().bitsDescriptionStyles(), bits);
        EXPECT_EQ(node->pen().color(), core::RGB(0, 0, 255));
    }
    // A choice in one combo changes only its field.
    auto node = nodeWithLook(0x00020007u);
    CLineStyleSettingDialog dialog(node);
    dialog.thicknessCombo()->setCurrentIndex(4);
    pressOk(dialog);
    // Thickness entry 4 stores 5 in bits 8–15: 0x00020007 becomes 0x00020507, with marker 2 and
    // style 7 unchanged.
    EXPECT_EQ(node->pen().bitsDescriptionStyles(), 0x00020507u);
}

TEST(LineStyleDialog, CancelAndColourChanges)
{
    auto node = nodeWithLook(0x00010200u, core::RGB(255, 0, 0));
    {
        CLineStyleSettingDialog dialog(node);
        dialog.markerCombo()->setCurrentIndex(3);
        dialog.colorButton()->setColor(Qt::green);
        // Rejecting after changing a marker and the colour must leave both the style word and the
        // colour untouched.
        dialog.reject();
    }
    EXPECT_EQ(node->pen().bitsDescriptionStyles(), 0x00010200u);
    EXPECT_EQ(node->pen().color(), core::RGB(255, 0, 0));

    CLineStyleSettingDialog dialog(node);
    dialog.colorButton()->setColor(QColor(0, 128, 0));
    // The active look reflects the colour before OK, so the samples can be drawn in it.
    EXPECT_EQ(dialog.getActiveLineParam().color(), core::RGB(0, 128, 0));
    // The samples are drawn in the chosen colour.
    QImage sample(60, 20, QImage::Format_RGB32);
    {
        QPainter painter(&sample);
        dialog.styleCombo()->drawEntry(painter, QRect(0, 0, 60, 20), 0, false);
    }
    // The centre of style entry 0 is drawn in the chosen green.
    EXPECT_EQ(sample.pixel(30, 10), qRgb(0, 128, 0));
    pressOk(dialog);
    EXPECT_EQ(node->pen().color(), core::RGB(0, 128, 0));
}

TEST(LineStyleCombo, EntriesAreOneAndAHalfTextHeightsAndSamplesFollowTheType)
{
    auto node = nodeWithLook(0x00000200u);
    CLineStyleSettingDialog dialog(node);
    // Every entry must be 1.5 times the height of "W" in the combo's font, truncated to whole
    // pixels.
    const int expected =
        static_cast<int>(1.5 * QFontMetrics(dialog.thicknessCombo()->font()).size(0, QStringLiteral("W")).height());
    for (auto* combo : {dialog.thicknessCombo(), dialog.styleCombo(), dialog.markerCombo()}) {
        QStyleOptionViewItem option;
        option.initFrom(combo->view());
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_EQ(combo->view()->itemDelegate()->sizeHint(option, combo->model()->index(i, 0)).height(),
                      expected);
    }
    // Thickness entry 4 draws a 5 pixel line; marker entry 1 a disc in the middle.
    QImage image(60, 21, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        // Entry 4 is thickness 5, so column 20 should hold exactly 5 blue pixels.
        dialog.thicknessCombo()->drawEntry(painter, QRect(0, 0, 60, 21), 4, false);
    }
    int coloured = 0;
    for (int y = 0; y < 21; ++y)
        coloured += image.pixel(20, y) == qRgb(0, 0, 255);
    EXPECT_EQ(coloured, 5);
    {
        QPainter painter(&image);
        // The last argument draws the entry as highlighted, which adds the dark blue frame checked
        // below.
        dialog.markerCombo()->drawEntry(painter, QRect(0, 0, 60, 21), 0, true);
    }
    EXPECT_EQ(image.pixel(30, 10), qRgb(255, 255, 255));  // hollow square: white centre
    EXPECT_EQ(image.pixel(2, 5), qRgb(0, 0, 150));        // the highlight frame, 2 pixels in
    // Without a type the entry says so.
    Controls::CLineStyleComboBox untyped(&dialog);
    {
        QPainter painter(&image);
        // A combo built without a type draws no blue sample in the middle.
        untyped.drawEntry(painter, QRect(0, 0, 60, 21), 0, false);
    }
    EXPECT_NE(image.pixel(30, 10), qRgb(0, 0, 255));
}

TEST(LineDrawing, EmptyAndOnePointPolylines)
{
    core::Helper::CItemLineParam look;
    // Marker 1, thickness 2, style 0.
    look.setBitsDescriptionStyles(1u * 65536u + 2u * 256u);
    look.setColor(core::RGB(0, 0, 255));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // An empty point list must leave every pixel white.
        Helper::drawLines(painter, look, {}, true);
    }
    EXPECT_EQ(image, [] {
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());
    {
        QPainter painter(&image);
        // A single point draws only its marker. The pixel 5 below the centre stays white.
        Helper::drawLines(painter, look, {QPoint(20, 20)}, true);
    }
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 255));  // the disc marker
    EXPECT_EQ(image.pixel(20, 25), qRgb(255, 255, 255));
}

TEST(LineDrawing, StylesBeyondTheFiveAreSolid)
{
    // Gaps along the middle row of a 3-pixel sample of each style.
    auto gaps = [](unsigned style) {
        core::Helper::CItemLineParam look;
        look.setBitsDescriptionStyles(8u * 65536u + 3u * 256u + style);  // marker 8: none
        look.setColor(core::RGB(0, 0, 255));
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Helper::drawLineForCombo(painter, look, QRect(0, 0, 100, 20), true);
        }
        int white = 0;
        for (int x = 10; x < 90; ++x)
            white += image.pixel(x, 10) == qRgb(255, 255, 255);
        return white;
    };
    EXPECT_EQ(gaps(0), 0);
    for (unsigned style : {1u, 2u, 3u, 4u})
        EXPECT_GT(gaps(style), 0) << style;
    // Style values past the five offered, here 5, 9 and 15, are drawn like style 0.
    for (unsigned style : {5u, 9u, 15u})
        EXPECT_EQ(gaps(style), 0) << style;
}

}  // namespace
}  // namespace halvo::ui
