#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// The least a Qt Widgets program with a main window costs: the floor that
// the game's start-up is measured against.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    window.menuBar();
    window.show();
    return app.exec();
}
