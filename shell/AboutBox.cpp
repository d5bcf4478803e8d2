#include "AboutBox.h"

#include "Art.h"
#include "Placement.h"
#include "SoftButt.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint pos)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(pos);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(219, 120);
    // Centred on the screen once; later showings keep the place the user left it at.
    PlaceOnFirstShow(*this, [this](QSize outer) { return CentreFrameOn(ScreenOf(*this)->geometry(), outer); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A lowered outer and a raised inner bevel: an etched box.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(8, 8, 201, 73);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(ArtPixmap(QStringLiteral("Icon")));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setGeometry(8, 8, 41, 41);

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Quenby Marvolet"), {56, 8});
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version 1.0"), {56, 32});
    Copyright = MakeLabel(Panel1, "Copyright", QStringLiteral("Built with"), {8, 56});

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ArtPixmap(QStringLiteral("Maker")));
    Image1->setGeometry(56, 56, 8, 7);

    Comments = MakeLabel(Panel1, "Comments", QStringLiteral("by the Marvolet team"), {67, 56});

    SoftButt1 = new TSoftButt(this);
    SoftButt1->setObjectName(QStringLiteral("SoftButt1"));
    SoftButt1->SetGlyph(ArtPixmap(QStringLiteral("Ok")));
    SoftButt1->setAccessibleName(QStringLiteral("OK"));
    SoftButt1->setAccessibleDescription(QStringLiteral("Close the about box"));
    SoftButt1->setGeometry(72, 88, 73, 25);
    connect(SoftButt1, &TSoftButt::clicked, this, &TAboutBox::SoftButt1Click);
}

void TAboutBox::SoftButt1Click()
{
    done(1);
}
