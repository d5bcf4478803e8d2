#include "WinForm.h"

#include "Art.h"
#include "Halls.h"
#include "Ranking.h"
#include "SoftButt.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {

constexpr int NameLength = 13;
const char* const Caption = "Congratulations!!!";
const char* const RankText = "You has been ranked as Number ";
const char* const NoLongerRankedText = "Your time is no longer among the five best.";

QLabel* MakeLabel(QWidget* parent, const char* name, QRect box, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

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

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(44, 32, 121, 21);
    Edit1->setMaxLength(NameLength);

    SoftButt1->setObjectName(QStringLiteral("SoftButt1"));
    SoftButt1->setGeometry(72, 64, 65, 25);
    SoftButt1->setIcon(ArtIcon(QStringLiteral("Ok")));
    SoftButt1->setIconSize(ArtPixmap(QStringLiteral("Ok")).deviceIndependentSize().toSize());
    SoftButt1->setAccessibleName(QStringLiteral("OK"));
    SoftButt1->setAccessibleDescription(QStringLiteral("Enter your name in the hall of fame"));
    connect(SoftButt1, &TSoftButt::clicked, this, &TWinForm::SoftButt1Click);
}

int TWinForm::ShowModalFor(int level, std::int32_t seconds)
{
    if (FindRankPlace(FHalls[level], seconds) == 0)
        return mrCancel;
    FLevel = level;
    FSeconds = seconds;
    return exec();
}

void TWinForm::reject()
{
    done(mrCancel);
}

void TWinForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!FPlaced) {
        FPlaced = true;
        FFirstShowing = true;
        FitFrame();
        CentreOnScreen();
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
    }
    FormShow();
}

void TWinForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous() || !FFirstShowing)
        return;
    FFirstShowing = false;
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
}

bool TWinForm::eventFilter(QObject* watched, QEvent* event)
{
    if (FFirstShowing && (event->type() == QEvent::Expose || event->type() == QEvent::Move)
        && CurrentFrame() != FFittedFrame) {
        const bool unmoved = geometry().topLeft() == FCentredAt;
        FitFrame();
        if (unmoved)
            CentreOnScreen();
    }
    return QDialog::eventFilter(watched, event);
}

void TWinForm::FormShow()
{
    FRankPlace = FindRankPlace(FHalls[FLevel], FSeconds);
    Label2->setText(QLatin1String(RankText) + QString::number(FRankPlace));
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TWinForm::SoftButt1Click()
{
    if (Edit1->text().isEmpty())
        return;
    // Another copy of the game may have changed the table since this one was
    // shown: the entry goes where the rank rule puts it in the file as it is.
    const std::string name = Edit1->text().toStdString();
    const bool entered = FHalls.Update([&](THallTable& table) {
        THallLevel& level = table.at(static_cast<std::size_t>(FLevel - 1));
        const std::uint8_t place = FindRankPlace(level, FSeconds);
        if (place == 0)
            return false;
        InsertEntry(level, place, FSeconds, name);
        return true;
    });
    if (entered) {
        done(mrOk);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QLatin1String(NoLongerRankedText),
                    QMessageBox::Ok, this);
    box.exec();
    done(mrCancel);
}

QMargins TWinForm::CurrentFrame() const
{
    const QRect inner = geometry(), outer = frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void TWinForm::FitFrame()
{
    FFittedFrame = CurrentFrame();
    resize(OuterWidth - FFittedFrame.left() - FFittedFrame.right(),
           OuterHeight - FFittedFrame.top() - FFittedFrame.bottom());
}

void TWinForm::CentreOnScreen()
{
    const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
    if (!where)
        where = QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect area = where->geometry();
    move(area.x() + (area.width() - OuterWidth) / 2, area.y() + (area.height() - OuterHeight) / 2);
    FCentredAt = geometry().topLeft();
}
