#include "Form3.h"

#include "Boxes.h"
#include "CellGrid.h"
#include "DesignedPlace.h"
#include "FormKit.h"
#include "Game.h"
#include "ModalResult.h"
#include "Placement.h"
#include "ScreenRefusal.h"
#include "SoftButt.h"
#include "SoftPann.h"
#include "SpinEdit.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

TSpinEdit* MakeSpinEdit(QWidget* parent, const QString& name, const QRect& place)
{
    auto* edit = new TSpinEdit(parent);
    edit->setObjectName(name);
    edit->setRange(MinFieldSide, MaxFieldSide);
    edit->setValue(MinFieldSide);
    PlaceAsDesigned(*edit, place);
    return edit;
}

// The side an edit gives: below the smallest board it reads as the smallest
// and shows so at once; above the largest it is left as typed for the
// screen tests to judge.
int ReadSide(TSpinEdit& edit)
{
    const int side = std::max(edit.TypedValue(), MinFieldSide);
    if (side <= MaxFieldSide)
        edit.setValue(side);
    return side;
}

}  // namespace

TForm3::TForm3(TGame& game, QWidget* owner)
    : TDialogBase(owner, CloseOnlyWindowFlags(Qt::Dialog), dkSwallowed),
      FGame(game)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Choose Field Size"));

    SoftPann1 = new TSoftPann(this);
    SoftPann1->setObjectName(QStringLiteral("SoftPann1"));

    GroupBox2 = new QGroupBox(tr("Field Size"), SoftPann1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    PlaceAsDesigned(*GroupBox2, {8, 8, 113, 121});

    Label1 = MakeFittedLabel(GroupBox2, QStringLiteral("Label1"), QPoint(8, 16), tr("Field Width"));
    SpinEdit1 = MakeSpinEdit(GroupBox2, QStringLiteral("SpinEdit1"), {8, 32, 89, 22});

    Bevel1 = new QFrame(GroupBox2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    PlaceAsDesigned(*Bevel1, {0, 64, 113, 2});

    Label2 = MakeFittedLabel(GroupBox2, QStringLiteral("Label2"), QPoint(8, 72), tr("Field Height"));
    SpinEdit2 = MakeSpinEdit(GroupBox2, QStringLiteral("SpinEdit2"), {8, 88, 89, 22});
    // A screen reader names each edit by its own label, not by the box both share.
    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(SpinEdit2);

    //: A screen reader's name for the button whose picture says "Ok".
    SoftButt1 = MakeSoftButt(SoftPann1, QStringLiteral("SoftButt1"), QStringLiteral("Ok"), QRect(24, 136, 81, 33),
                             tr("OK"), tr("Play on a board of this size"));
    connect(SoftButt1, &TSoftButt::clicked, this, ReportingSlot(this, &TForm3::SoftButt1Click));

    resize(ClientSize);
    SpinEdit1->setFocus();
    // Centred on the desktop once; later showings keep the place the user left it at.
    PlaceOnFirstShow(*this, CentredOnDesktopOf(*this));
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SoftPann1->setGeometry(rect());
}

void TForm3::FormShow()
{
    FTag = 0;
}

void TForm3::SoftButt1Click()
{
    const int width = ReadSide(*SpinEdit1);
    const int height = ReadSide(*SpinEdit2);
    const QSize primary = QGuiApplication::primaryScreen()->geometry().size();
    if (FieldSizeDialogRefuses({primary.width(), primary.height()}, width, height)) {
        ShowMessage(this, QCoreApplication::translate(GameNoticeContext, ScreenRefusalText));
        return;
    }
    // A side above the largest board can only be one still being typed in
    // the edit that holds the focus; the board takes the largest instead.
    const int storedWidth = std::min(width, MaxFieldSide);
    const int storedHeight = std::min(height, MaxFieldSide);
    SpinEdit1->setValue(storedWidth);
    SpinEdit2->setValue(storedHeight);
    FGame.ChooseCustomSize(storedWidth, storedHeight);
    FTag = 1;
    done(mrOk);
}
