/*
 * Asks for the name behind a ranked time and puts the result into the hall of fame. ShowModalFor
 * keeps the level and seconds and runs the dialog only if the time earns a place; the show event
 * then leads to FormShow, which ranks the time again and fills the label. SoftButt1Click inserts
 * the entry at that place, writes the hall and closes with mrOk. The place and the entered flag
 * belong to one showing, so FormShow has to run before the button acts.
 */
#include "WinForm.h"

#include "Art.h"
#include "Halls.h"
#include "Placement.h"
#include "Ranking.h"
#include "SoftButt.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

namespace {

constexpr int NameLength = 13;
const char* const Caption = "Congratulations!!!";
const char* const RankText = "You has been ranked as Number ";

QLabel* MakeLabel(QWidget* parent, const char* name, QRect box, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

// C++ initialises members in the order the class declares them, not in the order of this list, so
// Panel1 must be declared before the three children built on it.
TWinForm::TWinForm(THalls& halls, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(MakeLabel(this, "Label1", QRect(51, 16, 164, 24), Qt::AlignLeft)),
      Label2(MakeLabel(this, "Label2", QRect(0, 48, 258, 13), Qt::AlignHCenter)),
      Panel1(new QFrame(this)),
      Label3(MakeLabel(Panel1, "Label3", QRect(0, 8, 209, 13), Qt::AlignHCenter)),
      Edit1(new QLineEdit(Panel1)),
      SoftButt1(new TSoftButt(Panel1)),
      FHalls(halls)
{
    setObjectName(QStringLiteral("WinForm"));
    setWindowTitle(QLatin1String(Caption));
    setBackgroundRole(QPalette::Button);
    resize(OuterWidth, OuterHeight);

    QFont big = font();
    big.setPixelSize(19);
    big.setBold(true);
    Label1->setFont(big);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    Label1->setText(QLatin1String(Caption));

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(24, 72, 209, 97);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    Label3->setText(QStringLiteral("Please enter your name:"));
    // A screen reader names the edit by the label that asks for the name.
    Label3->setBuddy(Edit1);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(44, 32, 121, 21);
    Edit1->setMaxLength(NameLength);

    SoftButt1->setObjectName(QStringLiteral("SoftButt1"));
    SoftButt1->setGeometry(72, 64, 65, 25);
    SoftButt1->setIcon(ArtIcon(QStringLiteral("Ok")));
    // The size is in device-independent pixels: a 40-pixel-wide picture with a device pixel ratio
    // of 2 asks for an icon 20 wide, not 40.
    SoftButt1->setIconSize(ArtPixmap(QStringLiteral("Ok")).deviceIndependentSize().toSize());
    SoftButt1->setAccessibleName(QStringLiteral("OK"));
    SoftButt1->setAccessibleDescription(QStringLiteral("Enter your name in the hall of fame"));
    connect(SoftButt1, &TSoftButt::clicked, this, &TWinForm::SoftButt1Click);

    // Centred on the screen once, with the outer size kept whatever frame the
    // window manager draws; later showings leave it where it was.
    PlaceOnFirstShow(
        *this, [this](QSize outer) { return CentreFrameOn(ScreenOf(*this)->geometry(), outer); },
        QSize(OuterWidth, OuterHeight));
}

int TWinForm::ShowModalFor(int level, std::int32_t seconds)
{
    // Place 0 means the time is not ranked; the dialog is then never shown and the stored level
    // and seconds stay as they were.
    if (FindRankPlace(FHalls[level], seconds) == 0)
        return mrCancel;
    FLevel = level;
    FSeconds = seconds;
    return exec();
}

void TWinForm::reject()
{
    // QDialog brings Escape and a window close here; both end with the result an unranked time
    // gives.
    done(mrCancel);
}

void TWinForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Running FormShow then would clear FEntered in mid-showing and let one result be inserted
    // twice.
    if (!event->spontaneous())
        FormShow();
}

void TWinForm::FormShow()
{
    FRankPlace = FindRankPlace(FHalls[FLevel], FSeconds);
    FEntered = false;
    Label2->setText(QLatin1String(RankText) + QString::number(FRankPlace));
    Edit1->setFocus(Qt::OtherFocusReason);
    // The name from an earlier showing stays in the edit; selected, it is replaced by the first
    // key typed or accepted as it is.
    Edit1->selectAll();
}

void TWinForm::SoftButt1Click()
{
    if (Edit1->text().isEmpty() || FRankPlace == 0)
        return;
    // Once inserted, the entry is not inserted again in this showing: if the dialog is still open
    // after the write, another press only repeats the write.
    if (!FEntered) {
        InsertEntry(FHalls[FLevel], FRankPlace, FSeconds, Edit1->text().toStdString());
        FEntered = true;
    }
    FHalls.WriteHall();
    done(mrOk);
}
