#include "AboutBox.h"

#include "Art.h"
#include "DesignedPlace.h"
#include "FormKit.h"
#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"

#include <QFrame>
#include <QLabel>

TAboutBox::TAboutBox(QWidget* parent) : TDialogBase(parent, CloseOnlyWindowFlags(Qt::Dialog))
{
    //: The about box's title; the dots are the game's own.
    setWindowTitle(tr("About..."));
    setFixedSize(219, 120);
    // Centred on the screen once; later showings keep the place the user left it at.
    PlaceOnFirstShow(*this, CentredOnScreenOf(*this));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A lowered outer and a raised inner bevel: an etched box.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    PlaceAsDesigned(*Panel1, {8, 8, 201, 73});

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(ArtPixmap(QStringLiteral("Icon")));
    ProgramIcon->setScaledContents(true);
    PlaceAsDesigned(*ProgramIcon, {8, 8, 41, 41});

    ProductName =
        MakeFittedLabel(Panel1, QStringLiteral("ProductName"), QPoint(56, 8), QStringLiteral("Quenby Marvolet"));
    //: The game's version number is 1.0 in every language.
    Version = MakeFittedLabel(Panel1, QStringLiteral("Version"), QPoint(56, 32), tr("Version 1.0"));
    Copyright = MakeFittedLabel(Panel1, QStringLiteral("Copyright"),
                                //: Followed by a small heart picture, then "by the Marvolet team".
                                QPoint(8, 56), tr("Built with"));

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ArtPixmap(QStringLiteral("Maker")));
    PlaceAsDesigned(*Image1, {56, 56, 8, 7});
    //: The small picture of a heart in the about box, read between "Built with" and "by the Marvolet team".
    Image1->setAccessibleName(tr("heart"));

    Comments = MakeFittedLabel(Panel1, QStringLiteral("Comments"), QPoint(67, 56), tr("by the Marvolet team"));

    //: A screen reader's name for the button whose picture says "Ok".
    SoftButt1 = MakeSoftButt(this, QStringLiteral("SoftButt1"), QStringLiteral("Ok"), QRect(72, 88, 73, 25), tr("OK"),
                             tr("Close the about box"));
    connect(SoftButt1, &TSoftButt::clicked, this, &TAboutBox::SoftButt1Click);
}

void TAboutBox::SoftButt1Click()
{
    // Ends the dialog with mrOk as its result.
    done(mrOk);
}
