#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// The floor that the game's start-up is measured against: a main window whose
// menu bar holds one menu and nothing else. The menu's title makes the toolkit
// load its fonts, as the game's menus do; without it the floor skips that and
// the comparison would flatter the floor.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    window.resize(147, 210);
    window.show();
    return QApplication::exec();
}
