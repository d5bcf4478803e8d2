#include "WinForm.h"

#include "Boxes.h"
#include "CodePointLimit.h"
#include "DesignedPlace.h"
#include "FormKit.h"
#include "Halls.h"
#include "ModalResult.h"
#include "Placement.h"
#include "ProgramFont.h"
#include "SoftButt.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

constexpr int NameLength = 13;
// The heading's font size, in pixels as designed rather than points, to fit
// its label; a script whose own font is smaller takes it smaller alike.
constexpr int HeadingPixelSize = 19;
QString Caption()
{
    //: The title and heading of the box that a ranked win opens; the three marks are the game's own.
    return TWinForm::tr("Congratulations!!!");
}

}  // namespace

TWinForm::TWinForm(THalls& halls, QWidget* owner)
    : TDialogBase(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, dkSwallowed),
      Label1(MakeBoxedLabel(this, QStringLiteral("Label1"), QRect(51, 16, 164, 24), QString())),
      Label2(MakeBoxedLabel(this, QStringLiteral("Label2"), QRect(0, 48, 258, 13), QString(), Qt::AlignHCenter)),
      Panel1(new QFrame(this)),
      Label3(MakeBoxedLabel(Panel1, QStringLiteral("Label3"), QRect(0, 8, 209, 13), tr("Please enter your name:"),
                            Qt::AlignHCenter)),
      Edit1(new QLineEdit(Panel1)),
      //: A screen reader's name for the button whose picture says "Ok".
      SoftButt1(MakeSoftButt(Panel1, QStringLiteral("SoftButt1"), QStringLiteral("Ok"), QRect(72, 64, 65, 25), tr("OK"),
                             tr("Enter your name in the hall of fame"))),
      FHalls(halls)
{
    setObjectName(QStringLiteral("WinForm"));
    setWindowTitle(Caption());
    setBackgroundRole(QPalette::Button);
    resize(OuterWidth, OuterHeight);

    QFont big = font();
    big.setPixelSize(HeadingPixelSize * font().pixelSize() / ProgramFontPixelSize);
    big.setBold(true);
    Label1->setFont(big);
    // On the button face a label would paint in the button's text colour;
    // the heading keeps its own.
    Label1->setForegroundRole(QPalette::WindowText);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    Label1->setText(Caption());

    Panel1->setObjectName(QStringLiteral("Panel1"));
    PlaceAsDesigned(*Panel1, {24, 72, 209, 97});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    // A screen reader names the edit by the label that asks for the name.
    Label3->setBuddy(Edit1);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    PlaceAsDesigned(*Edit1, {44, 32, 121, 21});
    new TCodePointLimit(Edit1, NameLength);

    connect(SoftButt1, &TSoftButt::clicked, this, ReportingSlot(this, &TWinForm::SoftButt1Click));

    // Centred on the screen once, with the outer size kept whatever frame the
    // window manager draws; later showings leave it where it was.
    PlaceOnFirstShow(*this, CentredOnScreenOf(*this), QSize(OuterWidth, OuterHeight));
}

int TWinForm::ShowModalFor(int level, std::int32_t seconds)
{
    return ShowModalFor(level, seconds, FHalls.RankPlace(level, seconds));
}

int TWinForm::ShowModalFor(int level, std::int32_t seconds, int place)
{
    if (place == 0)
        return mrCancel;
    FLevel = level;
    FSeconds = seconds;
    FRankPlace = place;
    return exec();
}

void TWinForm::FormShow()
{
    //: %1 is the place earned in the level's five best, 1 to 5. The grammar is the game's own.
    Label2->setText(tr("You has been ranked as Number %1").arg(FRankPlace));
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TWinForm::SoftButt1Click()
{
    if (Edit1->text().isEmpty())
        return;
    // Another copy of the game may have changed the table since this one was
    // shown: the entry goes where the rank rule puts it in the file as it is.
    const THalls::TEntry entry = FHalls.Enter(FLevel, FSeconds, Edit1->text().toStdString());
    switch (entry.Outcome) {
    case THalls::TOutcome::Done:
        FRankPlace = entry.Place;
        done(mrOk);
        return;
    case THalls::TOutcome::Ended:  // the program ends, or a first Ok is still under way
        return;
    case THalls::TOutcome::Declined:
        break;
    }
    ShowMessage(this, tr("Your time is no longer among the five best."));
    done(mrCancel);
}
