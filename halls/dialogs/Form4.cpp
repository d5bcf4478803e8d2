#include "Form4.h"

#include "Boxes.h"
#include "DesignedPlace.h"
#include "FormKit.h"
#include "Halls.h"
#include "Levels.h"
#include "Mnemonic.h"
#include "ModalResult.h"
#include "NameLabel.h"
#include "SoftButt.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int ClientWidth = 632, ClientHeight = 433;
constexpr QPoint DesignPosition(-2, -3);

constexpr int BoxWidth = 201, BoxHeight = 129;
// The boxes of levels 1 … 9, three to a row in reading order.
constexpr std::array<QPoint, HallLevelCount> BoxPlaces{{
    {8, 8},
    {218, 8},
    {426, 8},
    {8, 144},
    {218, 144},
    {426, 144},
    {8, 280},
    {218, 280},
    {426, 280},
}};

// Inside its box, place p of a level sits on the line at PlaceStep × p.
constexpr int PlaceStep = 20;
// The name column ends at 10 + 160 = 170, where the time column starts; that one ends at 194,
// inside the box width of 201.
constexpr int NameLeft = 10, NameWidth = 160;
constexpr int TimeLeft = 170, TimeWidth = 24;

}  // namespace

TForm4::TForm4(THalls& halls, QWidget* owner)
    : TDialogBase(owner, CloseOnlyWindowFlags(Qt::Dialog) | Qt::MSWindowsFixedSizeDialogHint),
      FHalls(halls)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Hall Of Fame"));
    setFixedSize(ClientWidth, ClientHeight);
    // The frame's corner goes to the design position once; later showings
    // keep wherever the player has moved the window since.
    const QScreen* screen = QGuiApplication::primaryScreen();
    move((screen ? screen->geometry().topLeft() : QPoint()) + DesignPosition);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PlaceAsDesigned(*Panel1, {0, 0, ClientWidth, ClientHeight});

    for (int level = 1; level <= HallLevelCount; ++level) {
        auto* box = new QGroupBox(
            WithoutMnemonic(QCoreApplication::translate(LevelCaptionContext, LevelInfo(level).Caption.data())), Panel1);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(level));
        PlaceAsDesigned(*box, QRect(BoxPlaces[level - 1], QSize(BoxWidth, BoxHeight)));
        // Tab walks a screen reader from level to level; the style draws no
        // focus on a box, so the screen stays as it is.
        box->setFocusPolicy(Qt::TabFocus);
        FGroupBoxes[level - 1] = box;
    }

    //: A screen reader's name for the button whose picture says "Ok".
    SoftButt1 = MakeSoftButt(Panel1, QStringLiteral("SoftButt1"), QStringLiteral("Ok"), QRect(218, 408, 97, 25),
                             tr("OK"), tr("Close the hall of fame"));
    connect(SoftButt1, &TSoftButt::clicked, this, &TForm4::SoftButt1Click);

    //: A screen reader's name for the button whose picture says "Clear".
    SoftButt2 = MakeSoftButt(Panel1, QStringLiteral("SoftButt2"), QStringLiteral("Clear"), QRect(314, 408, 105, 25),
                             tr("Clear"), tr("Clear the whole hall of fame"));
    connect(SoftButt2, &TSoftButt::clicked, this, ReportingSlot(this, &TForm4::SoftButt2Click));
}

int TForm4::ShowModal()
{
    // Read before the window shows, so that its first paint is the file's table.
    if (!FHalls.Refresh())
        return mrCancel;
    return exec();
}

void TForm4::SoftButt1Click()
{
    done(mrOk);
}

void TForm4::SoftButt2Click()
{
    if (!Confirm(this, tr("Do you really want to clear Hall of fame?")))
        return;
    if (FHalls.CreateFame())
        done(mrOk);
}

void TForm4::hideEvent(QHideEvent* event)
{
    // Minimising hides the window spontaneously while the showing goes on, so the labels must
    // survive it.
    if (!event->spontaneous())
        ReleaseLabels();
    QDialog::hideEvent(event);
}

void TForm4::FormShow()
{
    ReleaseLabels();
    FLabels.reserve(2 * HallLevelCount * HallPlaceCount);
    for (int level = 1; level <= HallLevelCount; ++level) {
        QGroupBox* box = FGroupBoxes[level - 1];
        const THallLevel& entries = FHalls[level];
        for (int p = 1; p <= HallPlaceCount; ++p) {
            auto* name =
                new TNameLabel(QString::number(p) + QStringLiteral(") "), HallNameText(entries.Names[p - 1]), box);
            // A row is as tall as the line of the fonts its name takes, so that
            // no script is cut, but never reaches into the next row.
            const int height = std::min(name->LineHeight(), PlaceStep);
            // A label clips what does not fit it, so a long name ends before the time column.
            PlaceAsDesigned(*name, {NameLeft, PlaceStep * p, NameWidth, height});
            name->show();
            FLabels.push_back(name);
            QLabel* time = MakeBoxedLabel(box, QString(), QRect(TimeLeft, PlaceStep * p, TimeWidth, height),
                                          QString::number(entries.Times[p - 1]));
            // The time sits on its name's baseline, which a taller script lowers.
            time->setContentsMargins(0, name->Lowered(), 0, 0);
            FLabels.push_back(time);
            NameRow(*name, *time, p, HallNameText(entries.Names[p - 1]), entries.Times[p - 1]);
        }
    }
    // A screen reader starts reading at the first level.
    FGroupBoxes[0]->setFocus();
}

void TForm4::NameRow(QLabel& name, QLabel& time, int place, const QString& player, int seconds) const
{
    //: The time of a place in the hall of fame, for a screen reader.
    const QString spoken = tr("%n seconds", nullptr, seconds);
    //: A whole row of the hall of fame for a screen reader: %1 the place, %2 the name, %3 the time in seconds.
    name.setAccessibleName(tr("%1) %2, %3").arg(QString::number(place), player, spoken));
    time.setAccessibleName(spoken);
}

void TForm4::ReleaseLabels()
{
    // A deleted QObject takes itself off its parent, so no box deletes a label a second time. The
    // list must be emptied too, or the next call would delete dangling pointers.
    for (QLabel* label : FLabels)
        delete label;
    FLabels.clear();
}
