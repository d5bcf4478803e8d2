// Every text fits its box in every language the game has: built with a
// language's catalogues installed as the program installs them, each window
// keeps its English size, the menu bar its English height, and the ink of
// every title, label, button text and menu item, drawn with the fallback
// fonts it needs, stays inside its own box and off its neighbours'.

#include "Boxes.h"
#include "Catalogues.h"
#include "Form1.h"
#include "ScreenRefusal.h"
#include "WinForm.h"

#include "Form1Fixture.h"
#include "Ink.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QAction>
#include <QDir>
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

#include <functional>
#include <map>
#include <optional>

namespace {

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
    QRectF Ink;
    QRect Box;
    QList<std::pair<QString, QRect>> Neighbours;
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

// How far the ink reaches past the box on each side, and which neighbours it covers.
QStringList Faults(const TShownText& shown)
{
    QStringList faults;
    if (shown.Ink.isEmpty())
        return faults;
    const QRectF box(shown.Box);
    const std::pair<const char*, qreal> sides[] = {
        {"left", box.left() - shown.Ink.left()},
        {"right", shown.Ink.right() - box.right()},
        {"top", box.top() - shown.Ink.top()},
        {"bottom", shown.Ink.bottom() - box.bottom()},
    };
    for (const auto& [side, past] : sides)
        if (past > 0)
            faults << QStringLiteral("%1: \"%2\" overflows its %3×%4 box by %5 on the %6")
                          .arg(shown.Who, shown.Text)
                          .arg(shown.Box.width())
                          .arg(shown.Box.height())
                          .arg(Px(past), QString::fromLatin1(side));
    for (const auto& [name, neighbour] : shown.Neighbours) {
        const QRectF covered = shown.Ink & QRectF(neighbour);
        if (!covered.isEmpty())
            faults
                << QStringLiteral("%1: \"%2\" runs %3 into %4").arg(shown.Who, shown.Text, Px(covered.width()), name);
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
    int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (label.buddy())
        flags |= Qt::TextShowMnemonic;
    return TShownText{Who(label), label.text(), TextInk(label.text(), label.font(), drawn, flags, scale), label.rect(),
                      SiblingBoxes(label)};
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
    return TShownText{Who(box), box.title(), TextInk(box.title(), box.font(), title, flags, scale), box.rect(),
                      neighbours};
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
    return TShownText{Who(button), button.text(), TextInk(button.text(), button.font(), contents, flags, scale),
                      contents, SiblingBoxes(button)};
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
    QStringList Faults;
};

void MeasureMenus(const QMenuBar& bar, qreal scale, TMeasured& measured)
{
    measured.Look.MenuBarHeight = bar.height();
    const QList<QAction*> titles = bar.actions();
    for (QAction* title : titles) {
        const QRect place = bar.actionGeometry(title);
        if (place.isEmpty() || place.right() >= bar.width()) {
            measured.Faults << QStringLiteral("%1: the title \"%2\" does not fit the bar's %3 px")
                                   .arg(Who(bar), title->text())
                                   .arg(bar.width());
            continue;
        }
        QList<std::pair<QString, QRect>> neighbours;
        for (QAction* other : titles)
            if (other != title)
                neighbours.append({QStringLiteral("the title \"%1\"").arg(other->text()), bar.actionGeometry(other)});
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        measured.Faults << Faults(
            {Who(bar), title->text(), TextInk(title->text(), bar.font(), place, flags, scale), place, neighbours});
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
            // Qt sizes a menu to its widest item, text and shortcut; what can
            // still go wrong is a line taller than its item.
            const QString text = item->text().section(u'\t', 0, 0);
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
            QRectF ink = TextInk(text, menu->font(), place, flags, scale);
            ink.setLeft(place.left());
            ink.setRight(place.right());
            measured.Faults << Faults({ItemName(*menu, i), text, ink, place, {}});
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

using TOpen = std::function<void(TFormFixture&)>;

void Trigger(TFormFixture& form, const char* action)
{
    form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

// The window of class window as the player opens it, measured while it is up.
std::optional<TMeasured> Opened(const TOpen& open, const QString& window, qreal scale)
{
    TFormFixture form;
    form->show();
    std::optional<TMeasured> measured;
    const TModalAnswerer answerer([&](QWidget* modal) {
        if (!modal->inherits(qPrintable(window)))
            return false;
        measured = Measure(*modal, scale);
        modal->close();
        return true;
    });
    open(form);
    if (!answerer.Done())
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(qPrintable(window)))
                measured = Measure(*top, scale);
    return measured;
}

}  // namespace

Q_DECLARE_METATYPE(TOpen)

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();

private:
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
    // A box sizes itself to its message; every other window has its size.
    QTest::addColumn<bool>("sized");
    QTest::addColumn<qreal>("scale");

    const std::tuple<const char*, TOpen, const char*, bool> windows[] = {
        {"main window", [](TFormFixture&) {}, "TForm1", true},
        {"field size dialog", [](TFormFixture& form) { Trigger(form, "D10"); }, "TForm3", true},
        {"hall of fame", [](TFormFixture& form) { Trigger(form, "Halloffame1"); }, "TForm4", true},
        {"about box", [](TFormFixture& form) { Trigger(form, "About1"); }, "TAboutBox", true},
        {"help window", [](TFormFixture& form) { Trigger(form, "Index1"); }, "THelpWindow", true},
        {"congratulations",
         [](TFormFixture& form) {
             TWinForm win(form.Halls(), form.Form());
             win.ShowModalFor(1, 1, 1);
         },
         "TWinForm", true},
        {"confirm box",
         [](TFormFixture& form) {
             static_cast<void>(Confirm(
                 form.Form(), QCoreApplication::translate("TForm4", "Do you really want to clear Hall of fame?")));
         },
         "QMessageBox", false},
        {"message box",
         [](TFormFixture& form) {
             ShowMessage(form.Form(),
                         QCoreApplication::translate("TWinForm", "Your time is no longer among the five best."));
         },
         "QMessageBox", false},
        {"notice", [](TFormFixture& form) { form->ShowNotice(ScreenRefusalText); }, "QMessageBox", false},
        {"error box",
         [](TFormFixture&) {
             try {
                 throw 1;
             } catch (...) {
                 ReportCurrentError();
             }
         },
         "QMessageBox", false},
    };
    for (const QString& language : Languages())
        for (const auto& [name, open, window, sized] : windows)
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s, %s, scale %g", qPrintable(language), name, scale)
                    << language << QString::fromLatin1(name) << open << QString::fromLatin1(window) << sized << scale;
}

void TestFit::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(TOpen, open);
    QFETCH(QString, window);
    QFETCH(bool, sized);
    QFETCH(qreal, scale);

    if (!FEnglish.count(name)) {
        const std::optional<TMeasured> english = Opened(open, window, 1);
        QVERIFY2(english, "the window did not open in English");
        FEnglish[name] = english->Look;
    }
    const TLook& english = FEnglish.at(name);

    std::optional<TMeasured> measured;
    {
        // Removed again when it goes, as a translator removes itself.
        TCatalogues catalogues{QLocale(language)};
        catalogues.Install();
        measured = Opened(open, window, scale);
    }
    QVERIFY2(measured, "the window did not open");
    QStringList faults = measured->Faults;
    const TLook& look = measured->Look;
    if (sized && look.Size != english.Size)
        faults << QStringLiteral("the window is %1×%2, not %3×%4 as in English")
                      .arg(look.Size.width())
                      .arg(look.Size.height())
                      .arg(english.Size.width())
                      .arg(english.Size.height());
    if (look.MenuBarHeight != english.MenuBarHeight)
        faults << QStringLiteral("the menu bar is %1 px tall, not %2 as in English")
                      .arg(look.MenuBarHeight)
                      .arg(english.MenuBarHeight);
    for (const auto& [item, height] : english.ItemHeights)
        if (const auto shown = look.ItemHeights.find(item); shown != look.ItemHeights.end() && shown->second != height)
            faults << QStringLiteral("%1 is %2 px tall, not %3 as in English").arg(item).arg(shown->second).arg(height);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

MARVOLET_TEST_MAIN(TestFit, taProgram)

#include "tst_fit.moc"
