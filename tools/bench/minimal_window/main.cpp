// The yardstick for the start-up benchmark: the smallest Qt Widgets window of
// the same client size and title, built the same way as the game.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zanter"));
    window.setFixedSize(530, 392);
    window.show();
    return QApplication::exec();
}
