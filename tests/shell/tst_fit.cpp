// Every text fits its box in every language the game has: built with a
// language's catalogues installed as the program installs them, each window
// keeps its English size, the menu bar its English height, and the ink of
// every title, label, button text and menu item, drawn with the fallback
// fonts it needs, stays inside its own box and off its neighbours'.

#include "Catalogues.h"
#include "Form1.h"
#include "ProgramFont.h"

#include "Ink.h"
#include "PlayerWindows.h"
#include "PseudoLanguage.h"
#include "TestMain.h"

#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The height of the windows' one-line labels.
constexpr int LabelHeight = 13;

// The languages whose catalogues are built in, English among them.
QStringList Languages()
{
    QStringList languages;
    const QString prefix = QStringLiteral("marvolet_");
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

// What of a window must stay as in English.
struct TLook {
    QSize Size;
    int MenuBarHeight = 0;
    // Each menu item's height, by its menu and its place there.
    std::map<QString, int> ItemHeights;
};

// A text of a widget, where it is drawn, and the boxes it must keep off.
struct TShownText {
    QString Who;
    QString Text;
    QFont Font;
    QRectF Ink;
    QRect Box;
    QList<std::pair<QString, QRect>> Neighbours;
    // The parent that clips the box, and its rectangle; none for a window.
    std::pair<QString, QRect> Within;
};

QString Who(const QWidget& widget)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

QString Px(qreal pixels)
{
    return QString::number(pixels, 'f', 1) + QStringLiteral(" px");
}

// The boxes of widget's siblings, in widget's own coordinates.
QList<std::pair<QString, QRect>> SiblingBoxes(const QWidget& widget)
{
    QList<std::pair<QString, QRect>> boxes;
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return boxes;
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling && sibling != &widget && !sibling->isWindow() && sibling->isVisibleTo(parent))
            boxes.append({Who(*sibling), sibling->geometry().translated(-widget.pos())});
    }
    return boxes;
}

// The widget's parent and the area inside its frame, in widget's own coordinates.
std::pair<QString, QRect> ParentArea(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return {};
    QRect area = parent->contentsRect();
    // A group box keeps room for its title, whose own ink is held off the
    // box's children; what its children draw must stay inside its frame.
    if (const auto* box = qobject_cast<const QGroupBox*>(parent)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        area = box->style()
                   ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
                   .adjusted(option.lineWidth, option.lineWidth, -option.lineWidth, -option.lineWidth);
    }
    return {Who(*parent), area.translated(-widget.pos())};
}

// A text that does not fit, and whether only along its line: a longer
// text than its box takes, where the pseudo-language is expected to end.
struct TFault {
    QString Text;
    bool Along = false;
};

using TFaults = QList<TFault>;

// How far the ink reaches past the box on each side, and which neighbours it covers.
TFaults Faults(const TShownText& shown)
{
    TFaults faults;
    // A missing glyph's box would fit as well as the letter it stands for.
    if (!FontsCover(shown.Text, shown.Font))
        faults << TFault{
            QStringLiteral("%1: no installed font draws every character of \"%2\"").arg(shown.Who, shown.Text)};
    if (shown.Ink.isEmpty())
        return faults;
    const QRectF box(shown.Box);
    const std::tuple<const char*, qreal, bool> sides[] = {
        {"left", box.left() - shown.Ink.left(), true},
        {"right", shown.Ink.right() - box.right(), true},
        {"top", box.top() - shown.Ink.top(), false},
        {"bottom", shown.Ink.bottom() - box.bottom(), false},
    };
    for (const auto& [side, past, along] : sides)
        if (past > 0)
            faults << TFault{QStringLiteral("%1: \"%2\" overflows its %3×%4 box by %5 on the %6")
                                 .arg(shown.Who, shown.Text)
                                 .arg(shown.Box.width())
                                 .arg(shown.Box.height())
                                 .arg(Px(past), QString::fromLatin1(side)),
                             along};
    if (const auto& [parent, area] = shown.Within; !parent.isEmpty()) {
        const QRectF inside = shown.Ink & QRectF(area);
        const qreal outAlong = shown.Ink.width() - inside.width();
        const qreal out = std::max(outAlong, shown.Ink.height() - inside.height());
        if (out > 0)
            faults << TFault{QStringLiteral("%1: \"%2\" runs %3 out of %4").arg(shown.Who, shown.Text, Px(out), parent),
                             outAlong == out};
    }
    for (const auto& [name, neighbour] : shown.Neighbours) {
        const QRectF covered = shown.Ink & QRectF(neighbour);
        // A neighbour that shares the text's rows is reached along its line.
        const QRectF rows(QRectF(neighbour).left(), shown.Box.top(), neighbour.width(), shown.Box.height());
        const bool beside = !(rows & QRectF(neighbour)).isEmpty();
        if (!covered.isEmpty())
            faults << TFault{
                QStringLiteral("%1: \"%2\" runs %3 into %4").arg(shown.Who, shown.Text, Px(covered.width()), name),
                beside};
    }
    return faults;
}

// A label draws its text as QLabel does, in its contents less its margin.
std::optional<TShownText> LabelText(const QLabel& label, qreal scale)
{
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return std::nullopt;
    const int margin = label.margin();
    const QRect drawn = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // A label aligns by its text's own direction, not its window's; a name
    // row lays itself out in its window's, its name an isolated run.
    const Qt::LayoutDirection direction = label.inherits("TNameLabel")   ? label.layoutDirection()
                                          : label.text().isRightToLeft() ? Qt::RightToLeft
                                                                         : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, label.alignment()));
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (label.buddy())
        flags |= Qt::TextShowMnemonic;
    const QRectF ink = TextInk(label.text(), label.font(), drawn, flags, scale);
    return TShownText{Who(label),   label.text(),        label.font(),     ink,
                      label.rect(), SiblingBoxes(label), ParentArea(label)};
}

// The title of a group box sits where the style puts it and must stay inside
// the box, off the box's own children as well as its siblings.
std::optional<TShownText> GroupTitle(const QGroupBox& box, qreal scale)
{
    if (box.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int flags = Qt::TextShowMnemonic | Qt::AlignLeft | int(box.alignment());
    QList<std::pair<QString, QRect>> neighbours = SiblingBoxes(box);
    for (const QObject* object : box.children())
        if (const auto* child = qobject_cast<const QWidget*>(object); child && child->isVisibleTo(&box))
            neighbours.append({Who(*child), child->geometry()});
    const QRectF ink = TextInk(box.title(), box.font(), title, flags, scale);
    return TShownText{Who(box), box.title(), box.font(), ink, box.rect(), neighbours, ParentArea(box)};
}

// A push button's text must stay off its bevel: inside the style's contents.
std::optional<TShownText> ButtonText(const QPushButton& button, qreal scale)
{
    if (button.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QRectF ink = TextInk(button.text(), button.font(), contents, flags, scale);
    return TShownText{Who(button), button.text(),        button.font(),     ink,
                      contents,    SiblingBoxes(button), ParentArea(button)};
}

QString ItemName(const QMenu& menu, int place)
{
    return QStringLiteral("%1 item %2").arg(menu.objectName()).arg(place);
}

// Every menu under the bar, submenus included.
QList<QMenu*> Menus(const QMenuBar& bar)
{
    QList<QMenu*> menus;
    QList<QAction*> actions = bar.actions();
    while (!actions.isEmpty()) {
        QAction* action = actions.takeFirst();
        if (QMenu* menu = action->menu()) {
            menus << menu;
            actions << menu->actions();
        }
    }
    return menus;
}

struct TMeasured {
    TLook Look;
    TFaults Faults;
};

void MeasureMenus(const QMenuBar& bar, qreal scale, TMeasured& measured)
{
    measured.Look.MenuBarHeight = bar.height();
    const QList<QAction*> titles = bar.actions();
    for (QAction* title : titles) {
        const QRect place = bar.actionGeometry(title);
        // A title the bar cannot hold goes behind its extension button.
        if (place.isEmpty() || !bar.rect().contains(place)) {
            measured.Faults << TFault{
                QStringLiteral("%1: the title \"%2\" at %3,%4 %5×%6 is not inside the bar's %7×%8")
                    .arg(Who(bar), title->text())
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height())
                    .arg(bar.width())
                    .arg(bar.height()),
                place.height() <= bar.height()};
            continue;
        }
        QList<std::pair<QString, QRect>> neighbours;
        for (QAction* other : titles)
            if (other != title)
                neighbours.append({QStringLiteral("the title \"%1\"").arg(other->text()), bar.actionGeometry(other)});
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        measured.Faults << Faults({Who(bar),
                                   title->text(),
                                   bar.font(),
                                   TextInk(title->text(), bar.font(), place, flags, scale),
                                   place,
                                   neighbours,
                                   {Who(bar), bar.rect()}});
    }
    for (QMenu* menu : Menus(bar)) {
        menu->ensurePolished();
        const QList<QAction*> items = menu->actions();
        for (int i = 0; i < items.size(); ++i) {
            const QAction* item = items.at(i);
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QRect place = menu->actionGeometry(items.at(i));
            measured.Look.ItemHeights[ItemName(*menu, i)] = place.height();
            const QString text = item->text().section(u'\t', 0, 0);
            const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
            QRectF ink = TextInk(text, menu->font(), place, flags, scale);
            const qreal shortcutWidth = TextInk(shortcut, menu->font(), place, flags, scale).width();
            if (ink.width() + shortcutWidth > place.width())
                measured.Faults << TFault{
                    QStringLiteral("%1: \"%2\" with its shortcut %3 is %4 wider than the menu's %5 px")
                        .arg(ItemName(*menu, i), text, shortcut)
                        .arg(Px(ink.width() + shortcutWidth - place.width()))
                        .arg(place.width()),
                    true};
            // Qt sizes a menu to its widest item, so only a line taller than its item can leave it.
            ink.setLeft(place.left());
            ink.setRight(place.right());
            measured.Faults << Faults({ItemName(*menu, i), text, menu->font(), ink, place, {}, {}});
        }
    }
}

TMeasured Measure(const QWidget& window, qreal scale)
{
    TMeasured measured;
    measured.Look.Size = window.size();
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        std::optional<TShownText> shown;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            shown = LabelText(*label, scale);
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            shown = GroupTitle(*box, scale);
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            shown = ButtonText(*button, scale);
        if (shown)
            measured.Faults << Faults(*shown);
    }
    if (const auto* bar = window.findChild<const QMenuBar*>())
        MeasureMenus(*bar, scale, measured);
    return measured;
}

// Where a label's ink lands as the label paints it, and where the fit
// reckons it, in device pixels; the label's ink when it reaches no further
// than its box.
std::optional<std::pair<QRect, QRect>> DrawnAndReckoned(const QLabel& label, qreal scale)
{
    const std::optional<TShownText> shown = LabelText(label, scale);
    if (!shown || shown->Ink.isEmpty() || !QRectF(shown->Box).contains(shown->Ink))
        return std::nullopt;
    const QRectF& ink = shown->Ink;
    const QRect reckoned(qRound(ink.x() * scale), qRound(ink.y() * scale), qRound(ink.width() * scale),
                         qRound(ink.height() * scale));
    return std::pair{InkBounds(Rendered(label, scale)), reckoned};
}

// A selectable label, as a message box's, lays its text out as a document,
// which may place it half a pixel from where a painter puts it.
bool WithinDevicePixel(const QRect& drawn, const QRect& reckoned)
{
    const QMargins apart(drawn.left() - reckoned.left(), drawn.top() - reckoned.top(), drawn.right() - reckoned.right(),
                         drawn.bottom() - reckoned.bottom());
    return std::max({std::abs(apart.left()), std::abs(apart.top()), std::abs(apart.right()), std::abs(apart.bottom())})
           <= 1;
}

// What of a window's look differs from its English look: its size, its menu
// bar's height and, where sameItems holds, its menu items' heights.
QStringList LookFaults(const TLook& english, const TLook& look, bool sized, int menuBarHeight, bool sameItems)
{
    QStringList faults;
    if (sized && look.Size != english.Size)
        faults << QStringLiteral("the window is %1×%2, not %3×%4 as in English")
                      .arg(look.Size.width())
                      .arg(look.Size.height())
                      .arg(english.Size.width())
                      .arg(english.Size.height());
    if (look.MenuBarHeight != menuBarHeight)
        faults << QStringLiteral("the menu bar is %1 px tall, not %2").arg(look.MenuBarHeight).arg(menuBarHeight);
    if (sameItems)
        for (const auto& [item, height] : english.ItemHeights)
            if (const auto shown = look.ItemHeights.find(item);
                shown != look.ItemHeights.end() && shown->second != height)
                faults << QStringLiteral("%1 is %2 px tall, not %3 as in English")
                              .arg(item)
                              .arg(shown->second)
                              .arg(height);
    return faults;
}

}  // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void pseudoLanguageKeepsTheBoxes_data();
    void pseudoLanguageKeepsTheBoxes();
    void scriptFontHoldsItsLines_data();
    void scriptFontHoldsItsLines();
    void inkIsReckonedWhereItIsDrawn_data();
    void inkIsReckonedWhereItIsDrawn();

private:
    // The window's look in English, measured once; null when it did not open.
    const TLook* English(const QString& name, const TOpen& open, const QString& window);

    // Each window's look in English, measured once.
    std::map<QString, TLook> FEnglish;
};

void TestFit::initTestCase()
{
    QVERIFY2(Languages().contains(QStringLiteral("en")), "the English catalogue is not built in");
}

void TestFit::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TOpen>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sized");
    QTest::addColumn<int>("menuBarHeight");
    QTest::addColumn<qreal>("scale");

    for (const QString& language : Languages())
        for (const TPlayerWindow& window : PlayerWindows())
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s, %s, scale %g", qPrintable(language), window.Name, scale)
                    << language << QString::fromLatin1(window.Name) << window.Open
                    << QString::fromLatin1(window.ClassName) << window.Sized << window.MenuBarHeight << scale;
}

void TestFit::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(TOpen, open);
    QFETCH(QString, window);
    QFETCH(bool, sized);
    QFETCH(int, menuBarHeight);
    QFETCH(qreal, scale);

    const TLook* english = English(name, open, window);
    QVERIFY2(english, "the window did not open in English");
    std::optional<TMeasured> measured;
    {
        // Removed again when it goes, as a translator removes itself.
        TCatalogues catalogues{QLocale(language)};
        catalogues.Install();
        static_cast<void>(Opened(open, window, [&](const QWidget& shown) { measured = Measure(shown, scale); }));
    }
    QVERIFY2(measured, "the window did not open");
    // A script with its own font may have taller menu items; with the
    // program's font a taller item means a fallback font's line crept in.
    const bool ownFont = ProgramFont(QLocale(language)) != ProgramFont(QLocale(QLocale::English));
    QStringList faults = LookFaults(*english, measured->Look, sized, menuBarHeight, !ownFont);
    for (const TFault& fault : std::as_const(measured->Faults))
        faults << fault.Text;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestFit::pseudoLanguageKeepsTheBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TOpen>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sized");
    QTest::addColumn<int>("menuBarHeight");
    QTest::addColumn<qreal>("scale");
    for (const TPlayerWindow& window : PlayerWindows())
        for (const qreal scale : {1.0, 2.0})
            QTest::addRow("%s, scale %g", window.Name, scale)
                << QString::fromLatin1(window.Name) << window.Open << QString::fromLatin1(window.ClassName)
                << window.Sized << window.MenuBarHeight << scale;
}

// Texts 40 % longer than English cannot all fit boxes that English fills, and
// a translator rewords those; the boxes must not move or grow for them, and
// the marks above and below the letters must stay inside.
void TestFit::pseudoLanguageKeepsTheBoxes()
{
    QFETCH(QString, name);
    QFETCH(TOpen, open);
    QFETCH(QString, window);
    QFETCH(bool, sized);
    QFETCH(int, menuBarHeight);
    QFETCH(qreal, scale);

    const TLook* english = English(name, open, window);
    QVERIFY2(english, "the window did not open in English");
    std::optional<TMeasured> measured;
    {
        TPseudoLanguage pseudo;
        QCoreApplication::installTranslator(&pseudo);
        static_cast<void>(Opened(open, window, [&](const QWidget& shown) { measured = Measure(shown, scale); }));
        QCoreApplication::removeTranslator(&pseudo);
    }
    QVERIFY2(measured, "the window did not open");
    QStringList faults = LookFaults(*english, measured->Look, sized, menuBarHeight, true);
    QStringList longer;
    for (const TFault& fault : std::as_const(measured->Faults))
        (fault.Along ? longer : faults) << fault.Text;
    if (!longer.isEmpty())
        qInfo("%s", qPrintable(QStringLiteral("too long to fit, as expected:\n") + longer.join(u'\n')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

const TLook* TestFit::English(const QString& name, const TOpen& open, const QString& window)
{
    if (!FEnglish.count(name)
        && !Opened(open, window, [&](const QWidget& shown) { FEnglish[name] = Measure(shown, 1).Look; }))
        return nullptr;
    return &FEnglish.at(name);
}

void TestFit::scriptFontHoldsItsLines_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("sample");
    const QStringList liberation{QStringLiteral("Liberation Sans")};
    QTest::newRow("English") << "en" << liberation << "Ågjy|(QÉ)";
    QTest::newRow("Polish") << "pl" << liberation << "ŻÓŁĆ żółć";
    QTest::newRow("Hebrew") << "he" << liberation << "שם השחקן";
    QTest::newRow("Arabic") << "ar" << QStringList{"Liberation Sans", "Noto Naskh Arabic UI"}
                            << "مستوى الصعوبة أفضل خمسة";
    QTest::newRow("Simplified Chinese") << "zh_CN" << QStringList{"Noto Sans CJK SC"} << "游戏难度(&G)";
    QTest::newRow("Traditional Chinese") << "zh_TW" << QStringList{"Noto Sans CJK TC"} << "遊戲難度(&G)";
    QTest::newRow("Japanese") << "ja" << QStringList{"Noto Sans CJK JP"} << "ゲーム難易度(&G)";
    QTest::newRow("Korean") << "ko" << QStringList{"Noto Sans CJK KR"} << "게임 난이도(&G)";
}

// A script's own faces are installed, and a line of its glyphs stays inside
// a 13-px label as the labels draw it, at the top of their box.
void TestFit::scriptFontHoldsItsLines()
{
    QFETCH(QString, language);
    QFETCH(QStringList, families);
    QFETCH(QString, sample);
    const QFont font = ProgramFont(QLocale(language));
    QCOMPARE(font.families(), families);
    for (const QString& family : std::as_const(families))
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family + QStringLiteral(" is not installed")));
    const QRect label(0, 0, 200, LabelHeight);
    for (const qreal scale : {1.0, 2.0}) {
        const QRectF ink = TextInk(sample, font, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, scale);
        QVERIFY2(
            QRectF(label).contains(ink),
            qPrintable(
                QStringLiteral("at scale %1 the ink reaches %2 to %3").arg(scale).arg(ink.top()).arg(ink.bottom())));
    }
}

void TestFit::inkIsReckonedWhereItIsDrawn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<TOpen>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<qreal>("scale");
    // English, and Arabic for windows that read from the right.
    for (const char* language : {"en", "ar"})
        for (const TPlayerWindow& window : PlayerWindows())
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s, %s, scale %g", language, window.Name, scale)
                    << QString::fromLatin1(language) << window.Open << QString::fromLatin1(window.ClassName) << scale;
}

void TestFit::inkIsReckonedWhereItIsDrawn()
{
    QFETCH(QString, language);
    QFETCH(TOpen, open);
    QFETCH(QString, window);
    QFETCH(qreal, scale);

    TCatalogues catalogues{QLocale(language)};
    catalogues.Install();

    QStringList mismatches;
    int compared = 0;
    QVERIFY(Opened(open, window, [&](const QWidget& shown) {
        for (const QLabel* label : shown.findChildren<const QLabel*>()) {
            if (!label->isVisibleTo(&shown))
                continue;
            if (const auto inks = DrawnAndReckoned(*label, scale)) {
                ++compared;
                if (!WithinDevicePixel(inks->first, inks->second))
                    mismatches << QStringLiteral("%1 \"%2\": drawn at %3,%4 %5×%6, reckoned at %7,%8 %9×%10")
                                      .arg(Who(*label), label->text())
                                      .arg(inks->first.x())
                                      .arg(inks->first.y())
                                      .arg(inks->first.width())
                                      .arg(inks->first.height())
                                      .arg(inks->second.x())
                                      .arg(inks->second.y())
                                      .arg(inks->second.width())
                                      .arg(inks->second.height());
            }
        }
    }));
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
    if (compared == 0)
        QSKIP("the window shows no text label");
}

MARVOLET_TEST_MAIN(TestFit, taProgram)

#include "tst_fit.moc"
